#pragma once

#include <string>
#include <string_view>

#include "platform/render/font.h"
#include "platform/ui/widget.h"

namespace dunmarra::ui {

struct TextStyle {
  Font font = Font::Body;
  float size = 24;
  Color color = kWhite;
  Align align = Align::Center;
  /// Breaks lines at the widget's width. Text that still does not fit shrinks, down to 60 %.
  bool wrap = false;
  /// Shown in capitals, in any language.
  bool capitals = false;
  Color shadow = kClear;
};

class Label : public Widget {
 public:
  /// `key` is English text, shown in the selected language.
  Label(std::string_view key, const TextStyle& style, const Layout& layout = {});

  /// English text, shown in the selected language, also after that changes. Each "{}" in it takes one argument.
  void setKey(std::string_view key, std::initializer_list<std::string> arguments = {});
  /// Shown as it is: a number, a name, a team code. Allocates nothing when the text has not changed.
  void setText(std::string_view text);
  void setNumber(int number);
  /// In the selected language, before any capitals.
  const std::string& text() const;

  TextStyle style;
};

/// Reveals the label on its object letter by letter, whatever the time scale, each time that it is enabled.
class Typewriter : public Component {
 public:
  explicit Typewriter(float lettersPerSecond = 40);
  void restart();
  bool finished() const;
};

}  // namespace dunmarra::ui
