#pragma once

#include "platform/render/material.h"
#include "platform/scene/clock.h"
#include "platform/ui/pictures.h"

namespace dunmarra {

/// Slides a material's texture sideways.
class Scroll : public Component {
 public:
  Scroll(MaterialRef material, float unitsPerSecond) : material_(std::move(material)), speed_(unitsPerSecond) {}

  void onFrame() override {
    material_->textureOffset = {scroll_, 0};
    scroll_ -= clock::frameTime() * speed_;
  }

 private:
  MaterialRef material_;
  float speed_;
  float scroll_ = 0;
};

/// Fills one sprite, in green, as far as another is filled.
class CircularProgressBar : public Component {
 public:
  void onStart() override { child->color = rgb(0x00FF00); }
  void onFrame() override { child->setFillAmount(parent->fillAmount()); }

  Handle<ui::Sprite> child;
  Handle<ui::Sprite> parent;
};

}  // namespace dunmarra
