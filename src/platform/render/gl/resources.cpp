/*
 * Owns the GL objects behind textures, meshes and render targets, and makes them anew once their
 * context has gone. Each `Name` remembers the era it was made in, and `abandonAll` starts a new
 * era, which turns earlier names stale. The `of` functions check for that before they hand out a
 * device copy, uploading again if need be. Targets draw into multisampled buffers, resolve those
 * into a texture, and pass pictures on by blitting. Most functions here leave what they bound in
 * place, and several steps rely on it.
 */
#include "platform/render/gl/resources.h"

#include <bit>
#include <cstddef>
#include <limits>

namespace dunmarra::gl {
namespace {

// The colour and depth buffers of one frame buffer must agree on this, or it is incomplete.
constexpr int kSamples = 4;

int presentEra = 0;
// Only ever grows, even across contexts, so an unchanged count means that no texture name can have
// been reused in between.
uint64_t texturesMade = 0;

// Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9, and (25728 + 127) / 255 gives 101.
// The pixels come by value, so the caller's image keeps its plain colours.
std::vector<uint8_t> premultiplied(std::vector<uint8_t> rgba) {
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * alpha + 127) / 255;
  }
  return rgba;
}

// Works on whichever frame buffer is bound, so the caller binds its own first.
void attachSamples(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Name::Name(Kind kind) : kind_(kind), era_(presentEra) {
  switch (kind_) {
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
  }
}

Name::~Name() {
  // After a context is lost, the new one may give the same number to another object, which
  // deleting a stale name would destroy.
  if (stale()) return;
  switch (kind_) {
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
  }
}

bool Name::stale() const {
  return era_ != presentEra;
}

// Deletes nothing. It belongs after the old context has gone; called while that still lives, it
// would leak every object.
void Name::abandonAll() {
  ++presentEra;
}

DeviceTexture& DeviceTexture::of(Texture& texture) {
  auto* existing = static_cast<DeviceTexture*>(texture.deviceCopy.get());
  if (existing && !existing->name.stale()) return *existing;

  static const Image kNothing(1, 1);
  // Storage can't have a size of zero, so an empty image is stood in for by one pixel.
  const Image& image = texture.image().rgba.empty() ? kNothing : texture.image();
  auto copy = std::make_unique<DeviceTexture>(glm::ivec2(image.width, image.height), texture.options());
  copy->write(image, {0, 0});
  // Acts on the bound texture, which `write` has just left bound. The smaller levels are averaged
  // from premultiplied colours, so clear pixels don't tint their neighbours.
  if (texture.options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  texture.deviceCopy = std::move(copy);
  return static_cast<DeviceTexture&>(*texture.deviceCopy);
}

DeviceTexture::DeviceTexture(glm::ivec2 size, TextureOptions options) {
  ++texturesMade;
  // Halving down to a single pixel: 300 by 200 has 300 as its longer side, whose bit width is 9,
  // for the widths 300, 150, 75, 37, 18, 9, 4, 2 and 1.
  const auto levels = options.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels), GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

uint64_t DeviceTexture::madeCount() {
  return texturesMade;
}

// Fills the first level alone; any mipmaps stay as they were until generated again. The image must
// fit within the storage at that corner, since its size is fixed.
void DeviceTexture::write(const Image& image, glm::ivec2 corner) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied(image.rgba).data());
}

// The vertex array records the index buffer and, for each attribute, the vertex buffer bound at
// that moment, so all three are bound before the loop. An attribute's place in the list is its
// location in the shader. Whole numbers aren't normalised: a byte of 3 arrives as 3.0.
Geometry::Geometry(std::span<const Attribute> attributes, GLsizei stride) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (GLuint location = 0; const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, GL_FALSE, stride,
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
  // The index buffer's binding belongs to the vertex array, so this must come before the upload
  // below, which would otherwise overwrite another geometry's indices. The vertex buffer's does
  // not, and is bound by hand.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::draw(size_t firstIndex, size_t indexCount, size_t copies) const {
  glBindVertexArray(array_);
  // GL takes the start in bytes: index 6 lies at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(copies));
}

Geometry makeMeshGeometry() {
  static constexpr Geometry::Attribute kAttributes[] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                        {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                        {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                        {4, GL_FLOAT, offsetof(Vertex, color)},
                                                        {2, GL_UNSIGNED_BYTE, offsetof(Vertex, bones)},
                                                        {1, GL_FLOAT, offsetof(Vertex, secondBoneWeight)},
                                                        {1, GL_UNSIGNED_BYTE, offsetof(Vertex, material)}};
  // A `Name` can be neither copied nor moved, so the geometry is built straight in the caller's
  // object.
  return {kAttributes, sizeof(Vertex)};
}

Bounds Bounds::of(const MeshData& mesh, std::span<const uint32_t> indices) {
  // Without this, the starting values below would come out as a box of negative infinite size.
  if (indices.empty()) return {};
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (const uint32_t index : indices) {
    low = glm::min(low, mesh.vertices[index].position);
    high = glm::max(high, mesh.vertices[index].position);
  }
  return {(low + high) / 2.0F, (high - low) / 2.0F};
}

Bounds Bounds::placed(const Mat4& place) const {
  // Absolute values add up how far each turned axis reaches. Half sizes of (3, 1, 1) after a
  // quarter turn about y become (1, 1, 3). The translation moves the centre alone.
  return {place * Vec4(center, 1),
          glm::abs(place[0]) * halfSize.x + glm::abs(place[1]) * halfSize.y + glm::abs(place[2]) * halfSize.z};
}

DeviceMesh& DeviceMesh::of(Mesh& mesh) {
  const auto* existing = static_cast<DeviceMesh*>(mesh.deviceCopy.get());
  // A copy that is still good is returned without a look at the mesh's data.
  if (!existing || existing->geometry.stale()) mesh.deviceCopy = std::make_unique<DeviceMesh>(mesh.data());
  return static_cast<DeviceMesh&>(*mesh.deviceCopy);
}

// Sorts triangles by material so that each material is one run of indices. Triangles of materials
// 2, 0 and 2 give a part for 0 with 3 indices from 0, and one for 2 with 6 from 3; material 1 gets
// none. A triangle goes by its first vertex, and leftover indices short of a triangle are dropped.
DeviceMesh::DeviceMesh(const MeshData& data) {
  std::vector<std::vector<uint32_t>> byMaterial;
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const size_t material = data.vertices[data.indices[i]].material;
    byMaterial.resize(std::max(byMaterial.size(), material + 1));
    byMaterial[material].insert(byMaterial[material].end(), &data.indices[i], &data.indices[i] + 3);
  }

  std::vector<uint32_t> indices;
  for (size_t material = 0; material < byMaterial.size(); ++material) {
    const std::vector<uint32_t>& run = byMaterial[material];
    // Comes before the insertion, while the size of `indices` is still where this run starts.
    if (!run.empty()) parts.push_back({material, indices.size(), run.size(), Bounds::of(data, run)});
    indices.insert(indices.end(), run.begin(), run.end());
  }
  whole = {.indexCount = indices.size(), .bounds = Bounds::of(data, indices)};
  geometry.fill(data.vertices, indices, GL_STATIC_DRAW);
}

Still::Still(glm::ivec2 size) : size_(size), picture_(size, {.mipmaps = false}) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.name, 0);
}

Target::Target(glm::ivec2 size) : size_(size), picture_(size, {.mipmaps = false}) {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
  attachSamples(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  attachSamples(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.name, 0);
}

void Target::bindMultisampled() const {
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
  // The viewport belongs to the context, not to the frame buffer, so it is set at each binding.
  glViewport(0, 0, size_.x, size_.y);
}

void Target::resolve() const {
  copy(multisampled_, resolved_);
  // A phone then never writes the samples out to memory.
  const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  // `copy` has left the multisampled buffer bound for reading, so that is the one let go. Its
  // contents are undefined from here on, and the next view must clear it.
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
}

void Target::bindResolved() const {
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glViewport(0, 0, size_.x, size_.y);
}

void Target::present() const {
  copy(resolved_, 0);
}

void Target::keepIn(const Still& still) const {
  copy(resolved_, still.framebuffer_);
}

void Target::restoreFrom(const Still& still, std::optional<Rect> area) const {
  copy(still.framebuffer_, resolved_, area);
}

// Leaves `from` bound for reading and `to` for drawing. Source and destination boxes are the same,
// as resolving samples demands, so nothing is scaled and both sides need the same size. A scissor
// test left on would clip the copy.
void Target::copy(GLuint from, GLuint to, std::optional<Rect> area) const {
  glm::ivec4 box(0, 0, size_);
  // The rows of a frame buffer run from the bottom.
  if (area) box = glm::ivec4(area->x, size_.y - static_cast<int>(area->bottom()), area->right(), size_.y - area->y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(box.x, box.y, box.z, box.w, box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Target::read() const {
  Image image(size_.x, size_.y);
  bindResolved();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const auto row = [&](int y) { return image.rgba.begin() + ptrdiff_t{4} * size_.x * y; };
  // GL gives the bottom row first and an image starts at the top. Of five rows, 0 swaps with 4 and
  // 1 with 3, and the middle one stays.
  for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
  for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

}  // namespace dunmarra::gl
