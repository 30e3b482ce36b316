#pragma once

#include <string_view>
#include <vector>

#include "art/theme/style.h"
#include "platform/ui/controls.h"

// Widgets with which the user chooses. None of them changes by itself: the handler of a tap decides, and tells it.
namespace dunmarra::theme {

/// A panel with a second look, for when it is selected or the user's own.
class Selectable : public ui::Panel {
 public:
  Selectable(const BoxStyle& plain, const BoxStyle& marked, const ui::Layout& layout);

  bool selected() const { return selected_; }
  void setSelected(bool selected);

 private:
  BoxStyle plain_;
  BoxStyle marked_;
  bool selected_ = false;
};

/// An empty square that can be tapped, for an item of a grid. Its children are placed by their anchors.
Selectable& slot(ui::Widget& parent, ui::ButtonOptions action, float size = 112);
/// An empty row that can be tapped, as wide as its parent.
Selectable& listRow(ui::Widget& parent, ui::ButtonOptions action, float height = kTouchSize);

class Toggle : public ui::Sprite {
 public:
  Toggle();

  bool on() const;
  void setOn(bool on);
};

Toggle& toggle(ui::Widget& parent, ui::ButtonOptions action);

/// Segments side by side, of which one is lit: tabs, or a choice among a few values.
class Tabs : public ui::Panel {
 public:
  explicit Tabs(float width);

  /// Its label is returned for a text that is a number. The first segment starts out selected.
  ui::Label& add(std::string_view key, ui::ButtonOptions action);
  /// Out of range, none is lit.
  void select(int index);

 private:
  struct Segment {
    Handle<Selectable> face;
    Handle<ui::Label> label;
  };
  std::vector<Segment> segments_;
};

Tabs& tabs(ui::Widget& parent, float width = kFill);

struct Picker {
  ui::Widget& row;
  /// Between the arrows, for a crest, a label or a model.
  ui::Widget& content;
  Object& previous;
  Object& next;
};

/// Two arrows around whatever they step through.
Picker picker(ui::Widget& parent, ui::Handler previous, ui::Handler next, float contentWidth = 200);

/// A line of a form: an icon and a caption at the left. Add the control to the row that it returns.
ui::Widget& settingRow(ui::Widget& parent, std::string_view icon, std::string_view caption);

/// A field with its caption above it.
ui::TextInput& textField(ui::Widget& parent, std::string_view caption, ui::TextInput::Options options,
                         float width = kFill);

}  // namespace dunmarra::theme
