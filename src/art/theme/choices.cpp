/*
 * Builds tappable slots, rows, toggles and tabs, and the lines of a form, from the theme's boxes
 * and text. A tappable face and the ui::Button with the caller's action share one object. Nothing
 * here wires that button to the look, so the owner calls setSelected, setOn or select once it has
 * acted on a tap. Selectable keeps its state in a flag, Tabs in the flags of its segments, and
 * Toggle in its sprite name.
 */
#include "art/theme/choices.h"

#include "art/theme/buttons.h"

namespace dunmarra::theme {
namespace {

constexpr std::string_view kOnSprite = "Btn_ON";
constexpr std::string_view kOffSprite = "Btn_OFF";

constexpr float kTabsRadius = 16;
constexpr BoxStyle kLitSegment{.fill = kWhite, .fillEnd = rgb(0xC9DAF7), .radius = kTabsRadius};

Selectable& tappable(ui::Widget& parent, ui::ButtonOptions action, const ui::Layout& layout) {
  auto& face = ui::add<Selectable>(parent, kRowBox, kMarkedBox, layout);
  face.object().add<ui::Button>(std::move(action));
  return face;
}

}  // namespace

Selectable::Selectable(const BoxStyle& plain, const BoxStyle& marked, const ui::Layout& layout)
    : ui::Panel(plain, layout), plain_(plain), marked_(marked) {}

// Replaces the whole style, so a change made directly to `style` lasts only until the next call. A
// lasting change of look has to go into the two styles given to the constructor.
void Selectable::setSelected(bool selected) {
  selected_ = selected;
  style = selected ? marked_ : plain_;
}

Selectable& slot(ui::Widget& parent, ui::ButtonOptions action, float size) {
  return tappable(parent, std::move(action), {.width = size, .height = size});
}

Selectable& listRow(ui::Widget& parent, ui::ButtonOptions action, float height) {
  return tappable(parent, std::move(action),
                  {.width = kFill, .height = height, .flow = ui::Flow::Row, .gap = 12, .padding = {kSpaceM, 0}});
}

Toggle::Toggle() : ui::Sprite(kOffSprite, {.width = 104, .height = kTouchSize}) {}

// The sprite name is the only record of the state, so any name other than kOnSprite reads as off.
bool Toggle::on() const {
  return spriteName() == kOnSprite;
}

void Toggle::setOn(bool on) {
  setSpriteName(on ? kOnSprite : kOffSprite);
}

Toggle& toggle(ui::Widget& parent, ui::ButtonOptions action) {
  auto& widget = ui::add<Toggle>(parent);
  widget.object().add<ui::Button>(std::move(action));
  return widget;
}

Tabs::Tabs(float width)
    : ui::Panel(rounded(kWellBox, kTabsRadius), {.width = width, .height = kTouchSize, .flow = ui::Flow::Row}) {}

ui::Label& Tabs::add(std::string_view key, ui::ButtonOptions action) {
  auto& face = ui::add<Selectable>(*this, BoxStyle{}, kLitSegment,
                                   ui::Layout{.width = kFill, .height = kTouchSize, .padding = {kSpaceS, 0}});
  face.object().add<ui::Button>(std::move(action));
  auto& label = text(face, key, sized(kCaption, 24), {.width = kFill});
  segments_.push_back({face, label});
  // Comes after push_back because select walks segments_ and would find nothing to light before.
  // Later segments leave the choice as it is.
  if (segments_.size() == 1) select(0);
  return label;
}

void Tabs::select(int index) {
  for (int position = 0; const Segment& segment : segments_) {
    // Compares first and counts on afterwards: with three segments, select(1) tests 0, 1 and 2 and
    // lights the second. An index of -1 or 3 matches none.
    const bool lit = position++ == index;
    segment.face->setSelected(lit);
    segment.label->style.color = lit ? kNavy : kMuted;
  }
}

Tabs& tabs(ui::Widget& parent, float width) {
  return ui::add<Tabs>(parent, width);
}

Picker picker(ui::Widget& parent, ui::Handler previous, ui::Handler next, float contentWidth) {
  // A row that fits its content can't hold a part that fills it, so the row fills its parent
  // exactly when the content does.
  auto& row = ui::row(parent, {.width = contentWidth == kFill ? kFill : kFit, .gap = kSpaceS});
  Object& previousButton = iconButton(row, "previous", std::move(previous)).object;
  auto& content = ui::column(row, {.width = contentWidth, .gap = kSpaceXS});
  Object& nextButton = iconButton(row, "next", std::move(next)).object;
  return {row, content, previousButton, nextButton};
}

ui::Widget& settingRow(ui::Widget& parent, std::string_view iconName, std::string_view caption) {
  auto& row = box(parent, rounded(kRowBox, 16),
                  {.width = kFill, .height = 84, .flow = ui::Flow::Row, .gap = kSpaceM, .padding = {20, 0, 12, 4}});
  icon(row, iconName, 36, kSky);
  // The caption takes the spare width, which pushes a control added afterwards to the right end.
  paragraph(row, caption, aligned(sized(kHeading, 26), Align::Start));
  return row;
}

ui::TextInput& textField(ui::Widget& parent, std::string_view caption, ui::TextInput::Options options, float width) {
  auto& column = ui::column(parent, {.width = width, .gap = kSpaceXS});
  text(column, caption, aligned(kCaption, Align::Start), {.width = kFill});
  BoxStyle style = kWellBox;
  // Changes a local copy, so the other wells keep their border.
  style.border = kSky.withAlpha(0.5F);
  auto& frame = box(column, style, {.width = kFill, .flow = ui::Flow::Row, .gap = kSpaceS, .padding = {kSpaceM, 0}});
  auto& field = ui::add<ui::TextInput>(frame, std::move(options), aligned(sized(kBody, 28), Align::Start),
                                       ui::Layout{.width = kFill, .height = kTouchSize});
  icon(frame, "edit", 24, kMuted);
  return field;
}

}  // namespace dunmarra::theme
