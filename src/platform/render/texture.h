#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/workers.h"
#include "platform/render/device_copy.h"
#include "platform/render/image.h"

namespace dunmarra {

struct TextureOptions {
  bool repeat = false;
  bool mipmaps = true;
};

/// A picture for the renderer, painted the first time that it is needed: with no window, never.
/// Texture coordinate (0, 0) is the picture's top left corner.
class Texture {
 public:
  /// Painted on the game's thread, where it is first needed.
  explicit Texture(std::function<Image()> paint, TextureOptions options = {}, std::string path = {});
  /// `prepare` runs on the game's thread, reads whatever the picture is made from, and gives back its painting,
  /// which `paintAhead` may hand to the pool.
  explicit Texture(std::function<Painting()> prepare, TextureOptions options = {}, std::string path = {});

  /// Empty unless it came from `textures::get`.
  const std::string& path() const { return path_; }
  const TextureOptions& options() const { return options_; }
  const Image& image();
  /// Starts painting it on the pool, for a picture that will soon need it, once a renderer is there; `image` then
  /// waits for that. Only a texture made from a preparation is painted ahead.
  void paintAhead();
  /// For a picture that changes, such as a video.
  void replace(Image image);
  /// Frees its pixels and its copy on the device, to be painted again when it is next shown. Does nothing to one that
  /// cannot be painted again, or whose painting ahead is not yet taken.
  void letGo();

  /// The renderer's.
  std::unique_ptr<DeviceCopy> deviceCopy;

 private:
  std::function<Painting()> prepare_;
  /// What prepares it again after `letGo`.
  std::function<Painting()> reprepare_;
  /// Whether `prepare_` gives a painting that may run on the pool.
  bool mayPaintAhead_;
  std::optional<workers::Job<Image>> paintingAhead_;
  TextureOptions options_;
  std::string path_;
  Image image_;
};

using TextureRef = std::shared_ptr<Texture>;

namespace textures {

void define(std::string path, std::function<Image()> paint, TextureOptions options = {});
void define(std::string path, std::function<Painting()> prepare, TextureOptions options = {});
/// An unknown path is reported and gives null.
TextureRef get(std::string_view path);
/// From now on `paintAhead` paints: with no window, no texture is ever needed.
void startPaintingAhead();
/// From now on nothing is painted ahead: for the renderer's end.
void stopPaintingAhead();
/// Lets go of the pixels of every texture of `get` that nothing but the list of textures holds, as a scene change
/// leaves them. Kits and pitches are painted for the teams and grounds that a match brings, and would otherwise add
/// up over a session.
void letGoOfUnheld();

}  // namespace textures
}  // namespace dunmarra
