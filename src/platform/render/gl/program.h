#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/render/gl/resources.h"

namespace dunmarra::gl {

/// Bones, or copies of a mesh, in one draw call. Fits the uniforms that every device has.
inline constexpr size_t kMostMatrices = 48;
inline constexpr size_t kMostMaterials = 8;

class Program {
 public:
  /// Each stage is put together from files in `assets/shaders/`. A fault in them is logged and reported.
  Program(std::string_view definitions, std::initializer_list<std::string> vertexFiles,
          std::initializer_list<std::string> fragmentFiles);

  /// False for one that did not compile.
  bool use() const;
  GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  void attach(GLenum stage, std::string_view definitions, std::initializer_list<std::string> files);

  Name name_{Name::Kind::Program};
  bool linked_ = false;
};

/// A material's shader is compiled once for each of these that it is drawn with.
struct SurfaceVariant {
  bool skinned = false;
  bool solid = false;
  size_t textures = 0;

  bool operator==(const SurfaceVariant&) const = default;
};

struct SurfaceProgram {
  SurfaceProgram(std::string_view shader, SurfaceVariant variant);

  std::string shader;
  SurfaceVariant variant;
  Program program;
  GLint matrices = program.uniform("uMatrices");
  GLint colors = program.uniform("uColors");
  GLint finishes = program.uniform("uFinishes");
  GLint parameters = program.uniform("uParameters");
  /// Its surfaces move with the time alone, as a flag waves.
  bool timed = program.uniform("uTime") >= 0;
  /// The view whose camera and light it has been given.
  uint64_t view = 0;
};

class SurfacePrograms {
 public:
  SurfaceProgram& get(std::string_view shader, SurfaceVariant variant);

 private:
  std::deque<SurfaceProgram> compiled_;
};

}  // namespace dunmarra::gl
