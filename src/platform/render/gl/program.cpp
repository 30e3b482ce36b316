/*
 * Puts GL programs together from shader files under a generated header. A surface's variant
 * becomes a block of definitions, both stages are compiled with it, and the result is linked.
 * Faults are logged and leave a program that `use` refuses, so its answer comes before any uniform
 * is set. Surface programs are compiled when first asked for and then kept.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <fstream>
#include <iterator>

#include "platform/base/catalog.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace dunmarra::gl {
namespace {

using Message = std::array<char, 2048>;

std::ifstream openShader(std::string_view file) {
  return std::ifstream(paths::asset(fmt::format("shaders/{}", file)));
}

std::string vertexFileOf(std::string_view shader) {
  const std::string own = fmt::format("{}.vert", shader);
  return openShader(own) ? own : "shared/still.vert";
}

// With two textures, `TEXTURES` is 2 and `PICK_TEXTURE` becomes `PICK(0) PICK(1)`; with none, it
// is defined as nothing.
std::string definitionsOf(SurfaceVariant variant) {
  std::string picks;
  for (size_t i = 0; i < variant.textures; ++i) picks += fmt::format(" PICK({})", i);
  return fmt::format(
      "#define SKINNED {:d}\n#define SOLID {:d}\n#define TEXTURES {}\n#define PICK_TEXTURE{}\n"
      "#define MOST_MATRICES {}\n#define MOST_MATERIALS {}\n",
      variant.skinned, variant.solid, variant.textures, picks, kMostMatrices, kMostMaterials);
}

}  // namespace

Program::Program(std::string_view definitions, std::initializer_list<std::string> vertexFiles,
                 std::initializer_list<std::string> fragmentFiles) {
  attach(GL_VERTEX_SHADER, definitions, vertexFiles);
  attach(GL_FRAGMENT_SHADER, definitions, fragmentFiles);
  glLinkProgram(name_);
  GLint status = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &status);
  linked_ = status == GL_TRUE;
  // Besides telling whether linking worked, this makes the program current, which the
  // `glUniform1i` calls below need.
  if (!use()) {
    Message message{};
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    log::error("{}", message.data());
    reportMissingAsset("working shader", *std::rbegin(fragmentFiles));
    return;
  }
  // Sampler `i` reads unit `i` for good, as a program keeps its uniforms. A sampler that the
  // shader lacks has location -1, which GL ignores.
  for (size_t unit = 0; unit < kMostMaterials; ++unit) {
    glUniform1i(uniform(fmt::format("uTextures[{}]", unit).c_str()), static_cast<GLint>(unit));
  }
}

bool Program::use() const {
  if (linked_) glUseProgram(name_);
  return linked_;
}

void Program::attach(GLenum stage, std::string_view definitions, std::initializer_list<std::string> files) {
  // GLSL wants `#version` on the very first line, so the definitions follow it. `BETWEEN_STAGES`
  // lets one file declare the same variables as outputs of one stage and inputs of the other.
  std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define BETWEEN_STAGES {}\n{}",
                                   stage == GL_VERTEX_SHADER ? "out" : "in", definitions);
  for (const std::string& file : files) {
    std::ifstream stream = openShader(file);
    if (!stream) log::error("Can't read the shader {}", file);
    // A message then gives the line within the file.
    source += "\n#line 1\n";
    source.append(std::istreambuf_iterator<char>(stream), {});
  }

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint status = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  // A shader that failed is attached all the same: linking then fails too, and the constructor
  // reports it.
  if (status != GL_TRUE) {
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    log::error("{}: {}", *std::rbegin(files), message.data());
  }
  glAttachShader(name_, shader);
  // Only marks the shader, which lives on for as long as it is attached to the program.
  glDeleteShader(shader);
}

SurfaceProgram::SurfaceProgram(std::string_view shader, SurfaceVariant variant)
    : shader(shader),
      variant(variant),
      program(definitionsOf(variant), {"shared/inputs.glsl", "shared/surface.vert", vertexFileOf(shader)},
              {"shared/inputs.glsl", "shared/surface.frag", this->shader + ".frag"}) {}

// A program that failed is kept as well, so it is not compiled again at every draw. The deque
// leaves references given out earlier valid as it grows.
SurfaceProgram& SurfacePrograms::get(std::string_view shader, SurfaceVariant variant) {
  for (SurfaceProgram& program : compiled_) {
    if (program.variant == variant && program.shader == shader) return program;
  }
  return compiled_.emplace_back(shader, variant);
}

}  // namespace dunmarra::gl
