#pragma once

#include <string_view>
#include <vector>

#include "art/theme/style.h"
#include "platform/ui/controls.h"

// Widgets that only show something.
namespace dunmarra::theme {

/// A bare bar, empty at first.
ui::Slider& meter(ui::Widget& parent, Color color = kLime, const ui::Layout& layout = {.width = kFill, .height = 14});

struct Bar {
  ui::Widget& column;
  ui::Label& caption;
  /// At the right end, empty at first.
  ui::Label& value;
  ui::Slider& slider;
};

/// A meter with a caption and a figure above it.
Bar bar(ui::Widget& parent, std::string_view caption, Color color = kLime, float width = kFill);

/// One statistic of two teams: a figure at each end, and bars that show each team's share.
class Comparison : public ui::Widget {
 public:
  Comparison();

  void setValues(int own, int other, std::string_view unit = {});

  Handle<ui::Label> ownLabel;
  Handle<ui::Label> otherLabel;
  Handle<ui::Slider> ownBar;
  Handle<ui::Slider> otherBar;
};

Comparison& comparison(ui::Widget& parent, std::string_view caption);

/// A large figure over its caption, in a well. Returns the figure.
ui::Label& statistic(ui::Widget& parent, std::string_view icon, std::string_view caption, float width = kFill);

/// A coin and a gold figure. Returns the figure; its object's parent holds both.
ui::Label& coinAmount(ui::Widget& parent, int coins = 0, float textSize = 30);

class Stars : public ui::Widget {
 public:
  Stars();
  void setEarned(int count);

  std::vector<Handle<ui::Sprite>> sprites;
};

Stars& stars(ui::Widget& parent, int earned = 0, float size = 40, int total = 3);

/// Darkens the whole of `parent` and puts a padlock on it. It is a column, so a price can follow the padlock.
ui::Panel& lock(ui::Widget& parent, float radius = kSmallRadius);

struct ItemLock {
  Object& cover;
  ui::Label& price;
};

/// A padlock and a price in the corners of a slot. The goods stay bright: nobody buys what he can't see.
ItemLock itemLock(ui::Widget& slot);

/// A short word or number on a pill. Returns the label; its object's parent is the pill.
ui::Label& badge(ui::Widget& parent, std::string_view key, Color color = kLime);
/// The same, over the top right corner of `parent`.
ui::Label& cornerBadge(ui::Widget& parent, std::string_view key, Color color = kRed);

struct Crest {
  ui::Widget& column;
  /// Named by team code; empty at first.
  ui::Sprite& sprite;
  ui::Label& code;
};

/// A team's crest with its code under it.
Crest crest(ui::Widget& parent, float size = 120);

struct ScoreLine {
  ui::Widget& row;
  Crest own;
  /// Such as "2-1".
  ui::Label& goals;
  Crest other;
};

ScoreLine scoreLine(ui::Widget& parent, float crestSize = 120);

struct Speech {
  /// A column.
  ui::Panel& bubble;
  ui::Label& words;
};

/// A white bubble whose tail points left, to whoever speaks.
Speech speechBubble(ui::Widget& parent, std::string_view speech, float width, float textSize);

struct Manager {
  ui::Widget& row;
  ui::Sprite& figure;
  ui::Panel& bubble;
  ui::Label& speech;
};

/// The team manager from the waist up, `height` tall, with a speech bubble to his right.
Manager manager(ui::Widget& parent, std::string_view speech, float height = 420, float bubbleWidth = 520);

/// A picture in front of slowly turning rays: a trophy, a prize.
ui::Sprite& showpiece(ui::Widget& parent, std::string_view sprite, float size = 240);

}  // namespace dunmarra::theme
