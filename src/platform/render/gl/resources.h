#pragma once

#include <optional>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/math/rect.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

// The renderer's own side of OpenGL. Nothing outside `render/` includes these headers.
namespace dunmarra::gl {

/// Owns one GL object. Textures and meshes can outlive the context; their objects have then gone with it.
class Name {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit Name(Kind kind);
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name();

  operator GLuint() const { return id_; }
  bool stale() const;

  /// Makes every name that exists stale.
  static void abandonAll();

 private:
  Kind kind_;
  GLuint id_ = 0;
  int era_;
};

/// Its pixels have their opacity multiplied in.
class DeviceTexture : public DeviceCopy {
 public:
  /// Uploads it if need be.
  static DeviceTexture& of(Texture& texture);

  DeviceTexture(glm::ivec2 size, TextureOptions options);
  void write(const Image& image, glm::ivec2 corner);

  /// How many have been made so far.
  static uint64_t madeCount();

  const Name name{Name::Kind::Texture};
};

/// A buffer of vertices with one of indices.
class Geometry {
 public:
  struct Attribute {
    GLint count;
    GLenum type;
    size_t offset;
  };

  Geometry(std::span<const Attribute> attributes, GLsizei stride);

  template <class V>
  void fill(const std::vector<V>& vertices, const std::vector<uint32_t>& indices, GLenum usage) {
    fill(std::as_bytes(std::span(vertices)), indices, usage);
  }
  void draw(size_t firstIndex, size_t indexCount, size_t copies = 1) const;
  bool stale() const { return array_.stale(); }

 private:
  void fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

  Name array_{Name::Kind::VertexArray};
  Name vertices_{Name::Kind::Buffer};
  Name indices_{Name::Kind::Buffer};
};

/// For `Vertex`.
Geometry makeMeshGeometry();

struct Bounds {
  Vec3 center{0};
  Vec3 halfSize{0};

  static Bounds of(const MeshData& mesh, std::span<const uint32_t> indices);
  /// The upright box round this one at that place.
  Bounds placed(const Mat4& place) const;
};

class DeviceMesh : public DeviceCopy {
 public:
  /// A run of indices.
  struct Part {
    size_t material = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    Bounds bounds;
  };

  /// Uploads it if need be.
  static DeviceMesh& of(Mesh& mesh);

  explicit DeviceMesh(const MeshData& data);

  Geometry geometry = makeMeshGeometry();
  /// One for each material that the mesh uses.
  std::vector<Part> parts;
  Part whole;
};

class Target;

/// A copy of a resolved picture, which stands in for the next one when that would come out the same.
class Still {
 public:
  explicit Still(glm::ivec2 size);

  glm::ivec2 size() const { return size_; }

 private:
  friend class Target;

  glm::ivec2 size_;
  DeviceTexture picture_;
  Name framebuffer_{Name::Kind::Framebuffer};
};

/// A picture to draw into: multisampled for a camera's view, then resolved for flat drawing and for use as a texture.
class Target {
 public:
  explicit Target(glm::ivec2 size);

  glm::ivec2 size() const { return size_; }
  GLuint texture() const { return picture_.name; }

  void bindMultisampled() const;
  void resolve() const;
  void bindResolved() const;
  /// Into the context's own frame buffer.
  void present() const;
  /// The resolved picture, into a still of the same size, or back from one: wholly, or in an area of display pixels.
  void keepIn(const Still& still) const;
  void restoreFrom(const Still& still, std::optional<Rect> area = std::nullopt) const;
  /// Opaque.
  Image read() const;

 private:
  void copy(GLuint from, GLuint to, std::optional<Rect> area = std::nullopt) const;

  glm::ivec2 size_;
  DeviceTexture picture_;
  Name samples_{Name::Kind::Renderbuffer};
  Name depth_{Name::Kind::Renderbuffer};
  Name multisampled_{Name::Kind::Framebuffer};
  Name resolved_{Name::Kind::Framebuffer};
};

}  // namespace dunmarra::gl
