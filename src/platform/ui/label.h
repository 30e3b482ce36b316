#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/flat/font.h"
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
  /// Empty after `setText` or `setNumber`.
  const std::string& key() const { return key_; }

  /// How the text is set in the room that the last layout gave it.
  struct Fit {
    std::vector<std::string> lines;
    /// Of the style's size.
    float scale = 1;
    /// Too long even at the smallest scale, so it ends in an ellipsis.
    bool cutOff = false;
  };
  const Fit& fit();
  /// Where the lines are, in its own space.
  Rect textBounds();

  /// Draws only that many letters, each in its final place.
  void reveal(int letters) { revealed_ = letters; }

  TextStyle style;

 protected:
  void paint(Canvas& canvas) override;
  Need contentNeed(Axis axis) override;

 private:
  /// What the measures below were taken for.
  struct Measured {
    int revision = -1;
    Font font = Font::Body;
    float size = 0;
    bool wrap = false;
    bool capitals = false;
    bool operator==(const Measured&) const = default;
  };

  void measure();
  float lineLeft(float lineWidth) const;

  std::string key_;
  std::vector<std::string> arguments_;
  mutable std::string text_;
  mutable int languageRevision_ = -1;
  mutable int revision_ = 0;
  int revealed_ = std::numeric_limits<int>::max();

  Measured measured_;
  std::string shownText_;
  float naturalWidth_ = 0;
  float countedWidth_ = -1;
  int lineCount_ = 1;
  Vec2 fittedRoom_{-1};
  Fit fit_;
};

/// Reveals the label on its object letter by letter, whatever the time scale, each time that it is enabled or
/// restarted.
class Typewriter : public Component {
 public:
  explicit Typewriter(float lettersPerSecond = 40);
  void restart();
  bool finished() const;

  void onEnable() override { restart(); }
  void onFrame() override;
  void onDisable() override;

 private:
  float lettersPerSecond_;
  float letters_ = 0;
  std::string typing_;
  Handle<Label> label_;
};

}  // namespace dunmarra::ui
