#include "platform/render/renderer.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/render/display.h"
#include "platform/render/flat/canvas.h"
#include "platform/render/gl/device.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"

namespace dunmarra {
namespace {

// A driver keeps some memory for good, which the leak checker takes for lost once the driver is unloaded. Keeping it
// loaded is better than a suppression, which would also hide what we fail to free. ThreadSanitizer, which can't see
// into the driver, is told to leave what it calls alone, and stops short at a driver that it then finds unloaded.
void keepDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

void clearScreen(gl::Device& device, std::optional<Rect> area) {
  device.screen->bindResolved();
  if (area) {
    const glm::ivec2 size = device.screen->size();
    const glm::ivec4 box(area->x, static_cast<float>(size.y) - area->bottom(), area->width, area->height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
  }
  glClearColor(kDefaultBackground.r, kDefaultBackground.g, kDefaultBackground.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

Renderer::Renderer() : device_(std::make_unique<gl::Device>()) {
  keepDriverLoaded();
  textures::startPaintingAhead();
}

Renderer::~Renderer() {
  textures::stopPaintingAhead();
  device_.reset();
  gl::Name::abandonAll();
}

FrameStats Renderer::draw(const std::function<void(Canvas&)>& paintFlat) {
  gl::Device& device = *device_;
  const glm::ivec2 size = display::size();
  if (!device.screen || device.screen->size() != size) {
    device.screen.emplace(size);
    mayRepeat_ = false;
  }
  device.stats = {};

  // The widgets are painted first, so that a picture that would come out as the last one did need not be drawn.
  device.atlas.beginFrame();
  device.flat.begin(size);
  Canvas canvas(device);
  if (paintFlat) paintFlat(canvas);
  device.drawStages();

  // Under a screen that covers the whole display, as one that loads does, the scene would not show.
  const Camera* camera = device.flat.coversAll() ? nullptr : Camera::main();
  // At time scale 0 nothing but a widget is expected to move: a paused game then costs next to nothing. A scene that
  // changes only slowly, such as the backdrop of the menus, is drawn anew only so often.
  const bool paused = clock::timeScale() == 0;
  const bool keepsScene = camera && (paused || camera->redrawSeconds > 0);
  if (!keepsScene) device.scene.forgetStill();
  // Where this picture differs from the last one, if that is known. The rest of the last one stands.
  std::optional<Rect> area;
  if (keepsScene) {
    const Color background = camera->background.withAlpha(1);
    const std::optional<Rect> changed = mayRepeat_ ? device.flat.changed() : std::nullopt;
    // While the widgets change all over, as when a screen opens, a slow view waits for twice as long, so that the
    // new screen is not held up by it.
    const double youngerThan = paused ? 0 : camera->redrawSeconds * (changed ? 1 : 2);
    if (device.scene.repeatsStill(*camera, *device.screen, background, youngerThan)) area = changed;
    if (area && area->empty()) {
      device.endFrame();
      return {.repeated = true};
    }
    device.scene.drawStill(*device.screen, background, area);
  } else if (camera) {
    device.scene.draw(*camera, *device.screen, camera->background.withAlpha(1));
  } else {
    if (mayRepeat_ && clearedLast_) area = device.flat.changed();
    if (area && area->empty()) {
      device.endFrame();
      return {.repeated = true};
    }
    clearScreen(device, area);
  }
  clearedLast_ = !camera;

  device.screen->bindResolved();
  device.flat.finish(area);
  device.screen->present();
  device.endFrame();
  mayRepeat_ = true;
  return device.stats;
}

void Renderer::finish() {
  glFinish();
}

Image Renderer::capture() {
  return device_->screen ? device_->screen->read() : Image();
}

}  // namespace dunmarra
