/*
 * Opens a desktop window with an OpenGL ES 3.0 context and keeps the renderer that draws into it.
 * The parts depend on one another in a fixed order: SDL's video, the window, the context, the size
 * in pixels, then the renderer, and they are taken down the other way round. The window is
 * measured both in the desktop's units and in pixels, which differ on a dense display; what goes
 * to `display` is in pixels.
 */
#include "platform/window/window.h"

#include <charconv>

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/render/flat/sprites.h"
#include "platform/ui/screen.h"

namespace dunmarra {
namespace {

constexpr int kLeastSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kIconSide = 128;

bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

bool startDesktopVideo() {
  // Left to itself, SDL would settle for a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Unless told otherwise, SDL keeps the screen saver off for as long as the program runs.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The mouse becomes a finger in our own code, and must not do so twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The attributes have to be set before the window is made, because SDL chooses the window's pixel
// format by them.
SDL_Window* createSurface(const std::string& title, glm::ivec2 size, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // The renderer keeps depth and samples in a frame buffer of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | flags);
}

/// A window larger than the display would be drawn whole all the same: 8192 x 8192 took 3 GB.
glm::ivec2 fittedToDisplay(glm::ivec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  // Each side is cut on its own, so the shape may change: 1280x1024 on a display with 1920x1000 to
  // spare becomes 1280x1000.
  const glm::ivec2 fitted = glm::min(size, glm::ivec2{usable.w, usable.h});
  if (fitted != size) {
    log::info("The display shows at most {}x{}, so the window is {}x{}", usable.w, usable.h, fitted.x, fitted.y);
  }
  return fitted;
}

glm::ivec2 pixelsOf(SDL_Window* window) {
  glm::ivec2 pixels{0};
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  // At least one pixel each way, so that no one has to cope with a size of zero.
  return glm::max(pixels, 1);
}

}  // namespace

std::optional<glm::ivec2> Window::parseSize(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // All the characters must be used up, so the "720p" of "1280x720p" fails. An empty side, or a
    // number too large for an int, leaves `value` at 0, which is under the least side and fails as
    // well.
    return end == digits.end() && value >= kLeastSide && value <= kLargestSide ? value : 0;
  };
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const glm::ivec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::unique_ptr<Window> Window::open(const Options& options) {
  if (!startDesktopVideo()) {
    log::error("there is no display to open a window on ({})", SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // From here on an early return lets the destructor release whatever has been made. A failed
  // start of SDL returned above, before there was a `Window` whose destructor would quit it.
  std::unique_ptr<Window> made(new Window);
  made->window_ = createSurface(options.title, fittedToDisplay(options.size), flags);
  if (made->window_) made->context_ = SDL_GL_CreateContext(made->window_);
  if (!made->context_) {
    log::error("OpenGL ES 3.0 is not available ({})", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(made->window_, kLeastSide, kLeastSide);
  SDL_GL_SetSwapInterval(1);
  // The renderer is made last, when the context is current and the size is known.
  made->publishSize();
  made->renderer_.emplace();
  return made;
}

Window::~Window() {
  // As a member it would outlive this body, and would then be destroyed after the context it draws
  // with.
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(std::string_view sprite) {
  Image icon = sprites::paint(sprite, kIconSide, kIconSide);
  // The surface borrows the pixels of `icon`, so `icon` must outlive it. SDL takes a copy for the
  // window, and freeing the surface leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            4 * icon.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::toggleFullscreen() {
  // The flag for desktop fullscreen contains this bit, so the test holds for both kinds.
  const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::takeKeyboard() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) SDL_SetWindowInputFocus(window_);
}

Vec2 Window::density() const {
  glm::ivec2 units{0};
  SDL_GetWindowSize(window_, &units.x, &units.y);
  // A window of 1280 units drawn with 2560 pixels gives 2. The units are kept at 1 or more, so
  // nothing is divided by zero.
  return Vec2(pixelsOf(window_)) / Vec2(glm::max(units, 1));
}

void Window::publishSize() {
  const glm::ivec2 pixels = pixelsOf(window_);
  display::setSize(pixels.x, pixels.y);
}

void Window::showPicture() {
  // With a swap interval of 1 it is the swap that waits for the display, so a repeated picture
  // returns at once.
  if (!renderer_->draw(ui::paint).repeated) SDL_GL_SwapWindow(window_);
}

void Window::exposed() {
  renderer_->forgetPicture();
}

}  // namespace dunmarra
