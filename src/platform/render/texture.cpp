#include "platform/render/texture.h"

#include <chrono>
#include <utility>
#include <vector>

#include "platform/base/catalog.h"

namespace dunmarra {
namespace {

bool paintsAhead = false;

// Every painting started ahead, so that the renderer's end can wait for those still running: a painter uses the
// fonts and other program-wide things, which must outlive it. Only the game's thread starts or waits for them. The
// list is never destroyed, as a renderer made before it may end after the program's other statics.
std::vector<std::shared_future<void>>& paintingsAhead() {
  static auto& all = *new std::vector<std::shared_future<void>>;
  return all;
}

Catalog<TextureRef>& catalog() {
  static Catalog<TextureRef> all("texture");
  return all;
}

}  // namespace

Texture::Texture(std::function<Image()> paint, TextureOptions options, std::string path)
    : paint_(paint), repaint_(std::move(paint)), options_(options), path_(std::move(path)) {}

const Image& Texture::image() {
  if (painting_.valid()) {
    // As a painting here would, one ahead passes on what it threw.
    std::exchange(painting_, {}).get();
    image_ = std::move(*std::exchange(paintedAhead_, nullptr));
  }
  if (paint_) image_ = std::exchange(paint_, nullptr)();
  return image_;
}

void Texture::paintAhead() {
  if (!paint_ || !paintsAhead) return;
  paintedAhead_ = std::make_shared<Image>();
  painting_ = std::async(std::launch::async, [painted = paintedAhead_, paint = std::exchange(paint_, nullptr)] {
                *painted = paint();
              }).share();
  // A finished painting's thread may still be on its way out: waiting joins it, so that none is left unjoined.
  std::erase_if(paintingsAhead(), [](const std::shared_future<void>& painting) {
    const bool done = painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (done) painting.wait();
    return done;
  });
  paintingsAhead().push_back(painting_);
}

void Texture::replace(Image image) {
  if (painting_.valid()) painting_.wait();
  painting_ = {};
  paintedAhead_ = nullptr;
  paint_ = nullptr;
  repaint_ = nullptr;
  image_ = std::move(image);
  deviceCopy.reset();
}

void Texture::letGo() {
  if (!repaint_ || paint_ || painting_.valid()) return;
  paint_ = repaint_;
  image_ = Image();
  deviceCopy.reset();
}

void textures::define(std::string path, std::function<Image()> paint, TextureOptions options) {
  auto texture = std::make_shared<Texture>(std::move(paint), options, path);
  catalog().add(std::move(path), std::move(texture));
}

void textures::startPaintingAhead() {
  paintsAhead = true;
}

void textures::stopPaintingAhead() {
  paintsAhead = false;
  // Waiting for a thread of std::async also joins it.
  for (const std::shared_future<void>& painting : paintingsAhead()) painting.wait();
  paintingsAhead().clear();
}

void textures::letGoOfUnheld() {
  catalog().forEach([](const TextureRef& texture) {
    if (texture.use_count() == 1) texture->letGo();
  });
}

TextureRef textures::get(std::string_view path) {
  const TextureRef* found = catalog().find(path);
  return found ? *found : nullptr;
}

}  // namespace dunmarra
