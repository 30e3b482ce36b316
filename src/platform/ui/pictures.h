#pragma once

#include <string>
#include <string_view>

#include "platform/render/camera.h"
#include "platform/render/flat/canvas.h"
#include "platform/ui/widget.h"

namespace dunmarra::ui {

/// A rounded rectangle.
class Panel : public Widget {
 public:
  explicit Panel(const BoxStyle& style, const Layout& layout = {}) : Widget(layout), style(style) {}

  BoxStyle style;

 protected:
  void paint(Canvas& canvas) override;
};

enum class Scaling { Contain, Cover, Stretch };

/// A sprite by name; an empty name shows nothing. A size left at `kFit` follows the sprite's own shape.
class Sprite : public Widget {
 public:
  explicit Sprite(std::string_view name, const Layout& layout = {}, Color color = kWhite);

  const std::string& spriteName() const { return name_; }
  void setSpriteName(std::string_view name);
  /// Clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

  Color color;
  Fill::Way fillWay = Fill::Way::Rightwards;
  Scaling scaling = Scaling::Contain;
  /// Above 0, the sprite is drawn as a nine-slice with this border.
  float sliceBorder = 0;

 protected:
  void paint(Canvas& canvas) override;
  void expectPainting(Canvas& canvas) override;
  Need contentNeed(Axis axis) override;

 private:
  std::string name_;
  Vec2 naturalSize_{0};
  float fillAmount_ = 1;
};

/// A texture: a download, a video, a kit's swatch.
class Picture : public Widget {
 public:
  explicit Picture(TextureRef texture, const Layout& layout = {}) : Widget(layout), texture(std::move(texture)) {}

  TextureRef texture;
  Rect uv{0, 0, 1, 1};
  Scaling scaling = Scaling::Contain;

 protected:
  void paint(Canvas& canvas) override;
  Need contentNeed(Axis axis) override;

 private:
  Vec2 naturalSize() const;
};

/// Shows 3D objects within the layout. They stand on a stage of its own, which is active and lives as it does.
class ModelView : public Widget {
 public:
  explicit ModelView(const Layout& layout) : Widget(layout) {}
  ~ModelView() override;

  /// The parent for the models.
  Object& stage() { return *stage_; }
  Camera& camera() { return *camera_; }

  void onAttach() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  void paint(Canvas& canvas) override;

 private:
  Handle<Object> stage_;
  Handle<Camera> camera_;
};

}  // namespace dunmarra::ui
