#include "platform/render/texture.h"

#include <utility>

#include "platform/base/catalog.h"

namespace dunmarra {
namespace {

bool paintsAhead = false;

Catalog<TextureRef>& catalog() {
  static Catalog<TextureRef> all("texture");
  return all;
}

}  // namespace

Texture::Texture(std::function<Image()> paint, TextureOptions options, std::string path)
    : paint_(std::move(paint)), options_(options), path_(std::move(path)) {}

const Image& Texture::image() {
  if (painting_.valid()) image_ = painting_.get();
  if (paint_) image_ = std::exchange(paint_, nullptr)();
  return image_;
}

void Texture::paintAhead() {
  if (paint_ && paintsAhead) painting_ = std::async(std::launch::async, std::exchange(paint_, nullptr));
}

void Texture::replace(Image image) {
  if (painting_.valid()) painting_.wait();
  painting_ = {};
  paint_ = nullptr;
  image_ = std::move(image);
  deviceCopy.reset();
}

void textures::define(std::string path, std::function<Image()> paint, TextureOptions options) {
  auto texture = std::make_shared<Texture>(std::move(paint), options, path);
  catalog().add(std::move(path), std::move(texture));
}

void textures::startPaintingAhead() {
  paintsAhead = true;
}

TextureRef textures::get(std::string_view path) {
  const TextureRef* found = catalog().find(path);
  return found ? *found : nullptr;
}

}  // namespace dunmarra
