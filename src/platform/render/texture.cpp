/*
 * Keeps textures in a catalog by path and paints each one as late as it can. A texture is a
 * preparation still to run, a painting under way on the pool, or finished pixels. Asking for the
 * image brings it to the last of these from either of the others, painting ahead takes it from the
 * first to the second, and letting go returns it from the last to the first.
 */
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

// Preparing this kind just hands back a copy of the painter, which stays here for a repaint after
// letGo.
Texture::Texture(std::function<Image()> paint, TextureOptions options, std::string path)
    : prepare_([paint = std::move(paint)] { return paint; }),
      reprepare_(prepare_),
      mayPaintAhead_(false),
      options_(options),
      path_(std::move(path)) {}

Texture::Texture(std::function<Painting()> prepare, TextureOptions options, std::string path)
    : prepare_(std::move(prepare)),
      reprepare_(prepare_),
      mayPaintAhead_(true),
      options_(options),
      path_(std::move(path)) {}

const Image& Texture::image() {
  // As a painting here would, one ahead passes on what it threw.
  if (paintingAhead_) image_ = std::move(std::exchange(paintingAhead_, std::nullopt)->result());
  // The first call prepares and the second paints. Emptying prepare_ makes later calls return the
  // stored pixels.
  if (prepare_) image_ = std::exchange(prepare_, nullptr)()();
  return image_;
}

void Texture::paintAhead() {
  if (!prepare_ || !mayPaintAhead_ || !paintsAhead) return;
  paintingAhead_.emplace(std::exchange(prepare_, nullptr)());
}

void Texture::replace(Image image) {
  paintingAhead_.reset();
  prepare_ = nullptr;
  reprepare_ = nullptr;
  image_ = std::move(image);
  deviceCopy.reset();
}

void Texture::letGo() {
  // While prepare_ is set, the picture is still to be painted and there is nothing to free.
  if (!reprepare_ || prepare_ || paintingAhead_) return;
  prepare_ = reprepare_;
  image_ = Image();
  deviceCopy.reset();
}

void textures::define(std::string path, std::function<Image()> paint, TextureOptions options) {
  auto texture = std::make_shared<Texture>(std::move(paint), options, path);
  catalog().add(std::move(path), std::move(texture));
}

void textures::define(std::string path, std::function<Painting()> prepare, TextureOptions options) {
  auto texture = std::make_shared<Texture>(std::move(prepare), options, path);
  catalog().add(std::move(path), std::move(texture));
}

void textures::startPaintingAhead() {
  paintsAhead = true;
}

void textures::stopPaintingAhead() {
  paintsAhead = false;
}

void textures::letGoOfUnheld() {
  catalog().forEach([](const TextureRef& texture) {
    // A count of 1 is the catalog's own reference.
    if (texture.use_count() == 1) texture->letGo();
  });
}

TextureRef textures::get(std::string_view path) {
  const TextureRef* found = catalog().find(path);
  return found ? *found : nullptr;
}

}  // namespace dunmarra
