#pragma once

#include <string>
#include <string_view>

#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/ui/widget.h"

namespace dunmarra::ui {

/// A rounded rectangle.
class Panel : public Widget {
 public:
  explicit Panel(const BoxStyle& style, const Layout& layout = {});

  BoxStyle style;
};

enum class Scaling { Contain, Cover, Stretch };

/// A sprite by name; an empty name shows nothing. A size left at `kFit` follows the sprite's own shape.
class Sprite : public Widget {
 public:
  explicit Sprite(std::string_view name, const Layout& layout = {}, Color color = kWhite);

  const std::string& spriteName() const;
  void setSpriteName(std::string_view name);
  /// Clamped to 0..1.
  float fillAmount() const;
  void setFillAmount(float amount);

  Color color;
  Fill::Way fillWay = Fill::Way::Rightwards;
  Scaling scaling = Scaling::Contain;
  /// Above 0, the sprite is drawn as a nine-slice with this border.
  float sliceBorder = 0;
};

/// A texture: a download, a video, a kit's swatch.
class Picture : public Widget {
 public:
  explicit Picture(TextureRef texture, const Layout& layout = {});

  TextureRef texture;
  Rect uv{0, 0, 1, 1};
  Scaling scaling = Scaling::Contain;
};

/// Shows 3D objects within the layout. They stand on a stage of its own, which is active and lives as it does.
class ModelView : public Widget {
 public:
  explicit ModelView(const Layout& layout);

  /// The parent for the models.
  Object& stage();
  Camera& camera();
};

}  // namespace dunmarra::ui
