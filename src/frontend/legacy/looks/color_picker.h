#pragma once

#include "platform/render/material.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// A tap on the picture on its object gives a material the colour under the finger.
class PlayerColorChanger : public Component {
 public:
  void onTap() override;

  MaterialRef itemColor;
};

/// Starts its slider at 0, and does nothing with it.
class UniformColorChange : public Component {
 public:
  void onStart() override { speedSet->setValue(0); }

  Handle<ui::Slider> speedSet;
};

/// A strip of hair colours, as wide as its parent, whose button is named "colorPicker".
ui::Widget& addColorPicker(ui::Widget& parent, MaterialRef itemColor);
/// The picker by itself, for the hair of the look editor's model.
void buildColorPicker(Object& root);

}  // namespace dunmarra
