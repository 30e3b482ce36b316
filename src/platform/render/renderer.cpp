#include "platform/render/renderer.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/render/display.h"
#include "platform/render/flat/canvas.h"
#include "platform/render/gl/device.h"

namespace dunmarra {
namespace {

// A driver keeps some memory for good, which the leak checker takes for lost once the driver is unloaded. Keeping it
// loaded is better than a suppression, which would also hide what we fail to free.
void keepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
  for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

void drawScene(gl::Device& device) {
  if (const Camera* camera = Camera::main()) {
    device.scene.draw(*camera, *device.screen, camera->background.withAlpha(1));
    return;
  }
  device.screen->bindResolved();
  glClearColor(kDefaultBackground.r, kDefaultBackground.g, kDefaultBackground.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() : device_(std::make_unique<gl::Device>()) {
  keepDriverLoaded();
}

Renderer::~Renderer() {
  device_.reset();
  gl::Name::abandonAll();
}

FrameStats Renderer::draw(const std::function<void(Canvas&)>& paintFlat) {
  gl::Device& device = *device_;
  const glm::ivec2 size = display::size();
  if (!device.screen || device.screen->size() != size) device.screen.emplace(size);
  device.stats = {};
  drawScene(device);

  device.atlas.beginFrame();
  device.flat.begin(size);
  Canvas canvas(device);
  if (paintFlat) paintFlat(canvas);
  device.screen->bindResolved();
  device.flat.finish();

  device.screen->present();
  device.endFrame();
  return device.stats;
}

Image Renderer::capture() {
  return device_->screen ? device_->screen->read() : Image();
}

}  // namespace dunmarra
