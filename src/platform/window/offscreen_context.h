#pragma once

struct SDL_Window;

namespace dunmarra {

/// An OpenGL ES 3.0 context that needs no display, current while this lives. It suits any `display::size()`.
/// Declare it before the `Renderer`.
class OffscreenContext {
 public:
  /// Ends the program if the machine has no driver for it.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace dunmarra
