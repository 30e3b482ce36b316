/*
 * Inspects the laid-out screen and describes its faults in text. An audit first checks the wording
 * of the labels, once, and then repeats the check of places while the game ticks, until nothing is
 * wrong or the time is up. For places, labels and controls are reduced to named rectangles, which
 * are compared with their clip areas and with one another. The widest audit repeats this for the
 * combinations of language and display size, and puts both in front of the fault.
 */
#include "playtest/audit.h"

#include <array>
#include <cctype>

#include "platform/render/display.h"
#include "platform/ui/controls.h"
#include "platform/ui/localisation.h"
#include "platform/ui/screen.h"
#include "playtest/driver.h"
#include "playtest/view.h"
#include "state/game_constants.h"

namespace dunmarra::playtest {
namespace {

using Faults = std::vector<std::string>;

// The aspect ratios are 4:3, 20:9 and 16:9.
constexpr std::array<glm::ivec2, 3> kShapes{{{1024, 768}, {2400, 1080}, {1280, 720}}};
constexpr float kArrivalSeconds = 1;
constexpr float kLeastTextScale = 0.7F;
// In reference pixels.
constexpr float kLeastShrunkSize = 14;
constexpr float kLeastTouchSize = 64;
constexpr float kTolerance = 0.5F;
// The share of a font's size that is blank above and under a line.
constexpr float kLineMargin = 0.2F;
// A fainter text is a decoration, which others may lie on.
constexpr float kLeastReadOpacity = 0.3F;

/// Something that takes up a part of the display.
struct Spot {
  const ui::Widget* widget;
  Rect rect;
  std::string name;
};

// Cut-off and shrinking are exclusive, but the other checks add up, so one label can give several
// faults. A label of size 40 at scale 0.8 passes with 32 reference pixels, while one of size 16 at
// the same scale fails with 12.8. A small label that is not shrunk passes, because the size limit
// applies below scale 1.
void checkWording(ui::Label& label, Faults& faults) {
  const std::string& text = label.text();
  const ui::Label::Fit& fit = label.fit();
  if (fit.cutOff) {
    faults.push_back(fmt::format("text \"{}\" is cut off", text));
  } else if (fit.scale < kLeastTextScale || (fit.scale < 1 && fit.scale * label.style.size < kLeastShrunkSize)) {
    faults.push_back(fmt::format("text \"{}\" is shrunk to {:.0f} %", text, fit.scale * 100));
  }
  if (isUntranslated(label)) {
    faults.push_back(fmt::format("text \"{}\" is untranslated in {}", label.key(), localisation::language()));
  }
  // Braces left in the shown text mean that a placeholder was not filled. Labels without a key are
  // exempt, since their text comes from no entry and may contain braces itself.
  if (!label.key().empty() && text.find("{}") != std::string::npos) {
    faults.push_back(fmt::format("text \"{}\" lacks a value", text));
  }
  const auto canBeDrawn = [&label](const std::string& line) { return fonts::hasGlyphs(line, label.style.font); };
  if (!std::ranges::all_of(fit.lines, canBeDrawn)) faults.push_back(fmt::format("text \"{}\" lacks a glyph", text));
}

// The search begins at the parent, so a scroll view is not excused by its own scrolling, just by
// that of a list around it.
bool isScrolledAlong(const ui::Widget& widget, ui::Axis axis) {
  for (const Object* object = widget.object().parent(); object; object = object->parent()) {
    if (const auto* list = object->get<ui::ScrollView>(); list && list->axis() == axis) return true;
  }
  return false;
}

bool sticksOut(const Spot& spot) {
  // The negative inset widens the clip area by half a reference pixel, so rounding does not count
  // as sticking out.
  const Rect room = spot.widget->screenClip().inset(-kTolerance * ui::pixelScale());
  const Rect& rect = spot.rect;
  // The axes are judged apart: a row in a vertical list may run past the top or bottom, but not
  // past the sides.
  return ((rect.x < room.x || rect.right() > room.right()) && !isScrolledAlong(*spot.widget, ui::Axis::Horizontal)) ||
         ((rect.y < room.y || rect.bottom() > room.bottom()) && !isScrolledAlong(*spot.widget, ui::Axis::Vertical));
}

// Also true when both are on the same object.
bool isInside(const ui::Widget& inner, const ui::Widget& outer) {
  const Object* object = &inner.object();
  while (object && object != &outer.object()) object = object->parent();
  return object != nullptr;
}

bool overlap(const Spot& a, const Spot& b) {
  // Both rectangles are cut to their visible parts first, so items scrolled out of view cannot
  // collide. The inset then ignores a sliver along the edge.
  const Rect shared =
      a.rect.intersection(a.widget->screenClip()).intersection(b.rect).intersection(b.widget->screenClip());
  return !shared.inset(kTolerance * ui::pixelScale()).empty();
}

/// `mayOverlap` is given the lower of two spots first.
void checkSpots(const std::vector<Spot>& spots, bool (*mayOverlap)(const ui::Widget&, const ui::Widget&),
                Faults& faults) {
  // Visits a pair once, with the earlier spot as the lower one. The list must therefore run from
  // the bottom to the top, or mayOverlap gets its arguments swapped.
  for (auto spot = spots.begin(); spot != spots.end(); ++spot) {
    if (sticksOut(*spot)) faults.push_back(spot->name + " is off the screen or clipped");
    for (auto lower = spots.begin(); lower != spot; ++lower) {
      if (overlap(*lower, *spot) && !mayOverlap(*lower->widget, *spot->widget)) {
        faults.push_back(lower->name + " and " + spot->name + " overlap");
      }
    }
  }
}

Spot spotOf(ui::Label& label) {
  const Rect lines = label.textBounds();
  // Takes the blank band off the top and bottom: size 40 at scale 0.5 loses 4 units at either end.
  // Without it, closely set lines would be reported as overlapping.
  const Vec2 margin{0, kLineMargin * label.style.size * label.fit().scale};
  const Vec2 a = label.toScreen(lines.origin() + margin);
  const Vec2 b = label.toScreen(lines.origin() + lines.size() - margin);
  // The corners may change places on the way to the screen, so the least coordinates and absolute
  // differences are used.
  const Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  return {&label, rect, fmt::format("text \"{}\"", label.text())};
}

Faults placeFaults() {
  Faults faults;
  std::vector<Spot> texts;
  std::vector<Spot> buttons;
  // Positions must be current before they are read, since the game has ticked since the last
  // attempt.
  ui::layOut();
  for (ui::Widget* widget : ui::widgetsWithinReach()) {
    auto* label = dynamic_cast<ui::Label*>(widget);
    // The two opacities multiply: a tint of 0.5 on a colour of 0.5 gives 0.25, which is below the
    // limit and left out.
    if (label && !label->text().empty() && label->shownTint().a * label->style.color.a >= kLeastReadOpacity) {
      texts.push_back(spotOf(*label));
    }
    // The analyzer takes a failed cast for a null widget, which none within reach is.
    const auto* button = widget->object().get<ui::Button>();  // NOLINT(clang-analyzer-core.CallAndMessage)
    // A button that is not running takes no part, but a text input counts with or without one.
    if (!(button && button->running()) && !dynamic_cast<ui::TextInput*>(widget)) continue;
    // A backdrop lies behind other controls by design and would be reported against them.
    if (ui::isBackdrop(*widget)) continue;

    buttons.push_back({widget, widget->screenRect(), fmt::format("button \"{}\"", widget->object().name())});
    const bool held = button && button->pressed();
    // While pressed, a button is measured by its own size, so an effect of the press on its size
    // on the screen does not make it too small.
    const Vec2 size = held ? widget->size() : widget->screenRect().size() / ui::pixelScale();
    if (std::min(size.x, size.y) < kLeastTouchSize - kTolerance) {
      faults.push_back(fmt::format("{} is too small: {:.0f} x {:.0f}", buttons.back().name, size.x, size.y));
    }
  }
  // A screen may cover the texts of another, and a card that is a button may have a button of its own.
  checkSpots(
      texts, [](const ui::Widget& lower, const ui::Widget& upper) { return layerOf(lower) != layerOf(upper); }, faults);
  // Only the upper one may lie inside the lower. The reverse, a card over its own button, is
  // reported.
  checkSpots(
      buttons, [](const ui::Widget& lower, const ui::Widget& upper) { return isInside(upper, lower); }, faults);
  return faults;
}

}  // namespace

bool isUntranslated(const ui::Label& label) {
  // A key such as "12:30" has no letters and needs no entry. The byte is unsigned because isalpha
  // is undefined for negative values.
  const bool hasWords = std::ranges::any_of(label.key(), [](unsigned char byte) { return std::isalpha(byte) != 0; });
  return hasWords && !localisation::isTranslated(label.key());
}

std::vector<std::string> audit() {
  Faults faults;
  for (ui::Widget* widget : ui::layOut()) {
    if (auto* label = dynamic_cast<ui::Label*>(widget)) checkWording(*label, faults);
  }
  Faults places;
  // Each attempt overwrites places, so after a timeout it holds the faults of the last attempt and
  // not a sum of them. A clean screen passes on the first attempt, without a tick.
  waitUntil([&places] { return (places = placeFaults()).empty(); }, kArrivalSeconds);
  faults.insert(faults.end(), places.begin(), places.end());
  return faults;
}

std::vector<std::string> auditAll() {
  // Copied by value, since the loops below change both settings.
  const std::string languageBefore = localisation::language();
  const glm::ivec2 sizeBefore = display::size();
  Faults faults;
  for (const std::string_view language : GameConstants::lang) {
    localisation::selectLanguage(language);
    for (const glm::ivec2 shape : kShapes) {
      display::setSize(shape.x, shape.y);
      for (const std::string& fault : audit()) {
        faults.push_back(fmt::format("{} at {}x{}: {}", language, shape.x, shape.y, fault));
      }
    }
  }
  localisation::selectLanguage(languageBefore);
  display::setSize(sizeBefore.x, sizeBefore.y);
  return faults;
}

}  // namespace dunmarra::playtest
