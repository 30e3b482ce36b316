/*
 * Starts SDL's offscreen video driver and makes a hidden window, which is there to carry an OpenGL
 * ES 3.0 context; a failure at any step ends in the same fatal log line.
 */
#include "platform/window/offscreen_context.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/render/display.h"

namespace dunmarra {

OffscreenContext::OffscreenContext() {
  // The override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const glm::ivec2 size = display::size();
    window_ = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) log::fatal(fmt::format("no OpenGL ES 3.0 to draw with: {}", SDL_GetError()));
}

OffscreenContext::~OffscreenContext() {
  // The reverse of the order in which they were made.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace dunmarra
