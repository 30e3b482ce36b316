#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/math.h"
#include "platform/render/renderer.h"

struct SDL_Window;

namespace dunmarra {

/// The game's window on the desktop, with its renderer.
class Window {
 public:
  struct Options {
    std::string title;
    /// In the desktop's units, of which a dense display has several pixels each.
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
  };

  /// "1280x720". Nothing for any other form, or for a size that no display has.
  static std::optional<glm::ivec2> parseSize(std::string_view text);

  /// Null, with one log line, when it cannot be done.
  static std::unique_ptr<Window> open(const Options& options);
  ~Window();

  void setIcon(std::string_view sprite);
  void toggleFullscreen();
  /// Asks for the keyboard, if another window has it. A window manager would hand it over on a click; without one,
  /// a window that opened takes the keys with it and leaves them to nobody as it closes.
  void takeKeyboard();
  /// Pixels to one unit of the desktop.
  Vec2 density() const;

  /// Makes `display::size()` the window's own, which the user may have changed.
  void publishSize();
  /// Draws the scene and the widgets, and waits for the display.
  void showPicture();
  /// Something covered the window: its picture must be drawn again.
  void exposed();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::optional<Renderer> renderer_;
};

}  // namespace dunmarra
