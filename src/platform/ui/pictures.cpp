#include "platform/ui/pictures.h"

#include "platform/render/flat/sprites.h"
#include "platform/scene/scene.h"

namespace dunmarra::ui {
namespace {

/// Where a picture of that shape goes. To cover the room, it may stick out of it.
Rect scaled(Vec2 shape, const Rect& room, Scaling scaling) {
  if (scaling == Scaling::Stretch || shape.x <= 0 || shape.y <= 0) return room;
  const Vec2 ratio = room.size() / shape;
  const Vec2 size = shape * (scaling == Scaling::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
  return {room.center().x - size.x / 2, room.center().y - size.y / 2, size.x, size.y};
}

Need needOfPicture(const Widget& widget, Vec2 shape, Axis axis) {
  const Layout& layout = widget.layout;
  if (shape.x <= 0 || shape.y <= 0 || along({layout.width, layout.height}, axis) == kFill) return {};
  float length = shape.x;
  if (axis == Axis::Vertical) {
    length = widget.contentBounds().width * shape.y / shape.x;
  } else if (layout.height >= 0) {
    length = (layout.height - layout.padding.top - layout.padding.bottom) * shape.x / shape.y;
  }
  return {length, length};
}

/// Keeps a stage in step with a view that has not been shown yet, and so gets no calls of its own.
class StageLink : public Component {
 public:
  explicit StageLink(ModelView& view) : view_(view) {}

  void onCreate() override { object().setActive(view_ && view_->object().active()); }
  void strike() { object().destroy(); }

 private:
  Handle<ModelView> view_;
};

}  // namespace

void Panel::paint(Canvas& canvas) {
  canvas.box(bounds(), style);
}

Sprite::Sprite(std::string_view name, const Layout& layout, Color color) : Widget(layout), color(color) {
  setSpriteName(name);
}

void Sprite::setSpriteName(std::string_view name) {
  if (name == name_) return;
  name_ = name;
  naturalSize_ = name.empty() ? Vec2{0} : sprites::naturalSize(name);
}

Need Sprite::contentNeed(Axis axis) {
  return sliceBorder > 0 && !shownChildren().empty() ? Need{} : needOfPicture(*this, naturalSize_, axis);
}

void Sprite::paint(Canvas& canvas) {
  if (name_.empty() || fillAmount_ == 0) return;
  if (sliceBorder > 0) return canvas.nineSlice(bounds(), name_, sliceBorder, color);
  if (scaling == Scaling::Cover) canvas.setClip(screenClip().intersection(screenRect()));
  canvas.sprite(scaled(naturalSize_, contentBounds(), scaling), name_, color, {fillAmount_, fillWay});
}

void Sprite::expectPainting(Canvas& canvas) {
  if (!name_.empty() && sliceBorder == 0)
    canvas.expectSprite(scaled(naturalSize_, contentBounds(), scaling).size(), name_);
}

Vec2 Picture::naturalSize() const {
  if (!texture) return Vec2{0};
  const Image& image = texture->image();
  return glm::abs(Vec2(image.width, image.height) * uv.size());
}

Need Picture::contentNeed(Axis axis) {
  // Asking for the size paints the texture, which a game without a window is spared where it can be.
  return along({layout.width, layout.height}, axis) == kFill ? Need{} : needOfPicture(*this, naturalSize(), axis);
}

void Picture::paint(Canvas& canvas) {
  if (!texture) return;
  if (scaling == Scaling::Cover) canvas.setClip(screenClip().intersection(screenRect()));
  canvas.texture(scaled(naturalSize(), contentBounds(), scaling), *texture, kWhite, uv);
}

ModelView::~ModelView() {
  // Only a view that was never shown still has its stage. Nothing may be destroyed from a destructor.
  if (stage_ && !stage_->doomed()) {
    if (auto* link = stage_->get<StageLink>()) link->callAfter(0, &StageLink::strike);
  }
}

void ModelView::onAttach() {
  stage_ = scene::createObject("Stage");
  stage_->keepAcrossScenes();
  stage_->add<Stage>();
  stage_->add<StageLink>(*this);
  camera_ = stage_->addChild("StageCamera").add<Camera>();
}

void ModelView::onEnable() {
  stage_->setActive(true);
}

void ModelView::onDisable() {
  stage_->setActive(false);
}

void ModelView::onDestroy() {
  stage_->destroy();
}

void ModelView::paint(Canvas& canvas) {
  canvas.view(contentBounds(), *camera_);
}

}  // namespace dunmarra::ui
