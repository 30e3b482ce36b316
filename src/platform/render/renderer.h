#pragma once

#include <functional>
#include <memory>

#include "platform/render/image.h"

namespace dunmarra {

class Canvas;
namespace gl {
struct Device;
}

struct FrameStats {
  int triangles = 0;
  int drawCalls = 0;
  /// Nothing has changed since the last picture, which still stands: none was drawn.
  bool repeated = false;
};

/// Draws pictures of the scene. Needs a current OpenGL ES 3.0 context for as long as it lives. Drawing never
/// changes the game.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// At `display::size()`, multisampled, into the context's own frame buffer: the main camera's view, and then
  /// whatever `paintFlat` paints.
  FrameStats draw(const std::function<void(Canvas&)>& paintFlat);
  /// The picture that was drawn last.
  Image capture();
  /// Returns once the device has drawn all that it was given.
  void finish();
  /// The context's frame buffer has lost the picture, as a window that was covered does: the next one is drawn whole.
  void forgetPicture() { mayRepeat_ = false; }

 private:
  std::unique_ptr<gl::Device> device_;
  bool mayRepeat_ = false;
  /// The last picture had no scene behind its widgets.
  bool clearedLast_ = false;
};

}  // namespace dunmarra
