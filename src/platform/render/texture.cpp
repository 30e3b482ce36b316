#include "platform/render/texture.h"

#include <utility>

#include "platform/base/catalog.h"

namespace dunmarra {
namespace {

Catalog<TextureRef>& catalog() {
  static Catalog<TextureRef> all("texture");
  return all;
}

}  // namespace

Texture::Texture(std::function<Image()> paint, TextureOptions options, std::string path)
    : paint_(std::move(paint)), options_(options), path_(std::move(path)) {}

const Image& Texture::image() {
  if (paint_) image_ = std::exchange(paint_, nullptr)();
  return image_;
}

void Texture::replace(Image image) {
  paint_ = nullptr;
  image_ = std::move(image);
  deviceCopy.reset();
}

void textures::define(std::string path, std::function<Image()> paint, TextureOptions options) {
  auto texture = std::make_shared<Texture>(std::move(paint), options, path);
  catalog().add(std::move(path), std::move(texture));
}

TextureRef textures::get(std::string_view path) {
  const TextureRef* found = catalog().find(path);
  return found ? *found : nullptr;
}

}  // namespace dunmarra
