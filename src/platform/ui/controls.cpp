/*
 * Turns finger events into the state of buttons, sliders, text inputs, scroll views and the
 * on-screen stick. The finger callbacks change that state at once and call the handlers; ticks,
 * layout and painting read it later. So a scroll view coasts in `onFrame` but settles its range in
 * `contentShift`, and the stick sends its lean to the input feed and places its knob from
 * `input::axes`. All text inputs share one focus.
 */
#include "platform/ui/controls.h"

#include "platform/input/feed.h"
#include "platform/ui/text.h"

namespace dunmarra::ui {
namespace {

constexpr float kSpringBackTicks = 7;

constexpr float kPlaceholderOpacity = 0.45F;
constexpr float kCaretWidth = 2;
constexpr int kCaretBlinkTicks = 32;

// What is left of a flick's speed after each tick.
constexpr float kCoastKeep = 0.94F;
// Fingers report unevenly, so a flick's speed is a running average in which the last tick weighs this much.
constexpr float kFlickWeight = 0.4F;
// Below this a coast ends, since multiplying the speed alone would never bring it to 0.
constexpr float kRestingStep = 0.2F;
constexpr float kBriskStep = 3;

constexpr float kStickDeadZone = 0.12F;

Handle<TextInput> focusedInput;

void invoke(const Handler& handler, Object& source) {
  if (handler) handler.call(source);
}

}  // namespace

// Button

void Button::onAttach() {
  const std::string_view name = options_.name.empty() ? options_.tap.name : options_.name;
  if (!name.empty()) object().setName(std::string(name));
}

// A press under way ends here with its release handler. The finger that lifts later finds no
// holder, so it makes no tap.
void Button::setAvailable(bool available) {
  available_ = available;
  if (!available) letGo();
}

// Three ticks after the release this gives 1 - 3/7, about 0.57, and from the seventh tick on 0.
float Button::pressDepth() const {
  if (pressed()) return 1;
  return releaseTick_ ? clamp01(1 - static_cast<float>(clock::ticks() - *releaseTick_) / kSpringBackTicks) : 0;
}

void Button::onFingerDown(Vec2 /*pixel*/) {
  if (holders_++ > 0) return;
  invoke(options_.press, object());
  object().send(&Component::onPointerPress);
}

// Only the last holder to lift ends the press and can tap. With a finger and a key on the button,
// the first to lift just takes the count from 2 to 1.
void Button::onFingerUp(bool tapped) {
  if (holders_ != 1) {
    holders_ = std::max(0, holders_ - 1);
    return;
  }
  letGo();
  // Asked after `letGo`, because the release handler may have stopped the button.
  if (!tapped || !running()) return;
  // The components first: the handler may close the screen, and they would never hear of it.
  object().send(&Component::onTap);
  invoke(options_.tap, object());
}

void Button::letGo() {
  // The count is cleared before the handler runs, so a handler that hides the button comes back
  // here to 0 and the release is not reported twice.
  if (std::exchange(holders_, 0) == 0) return;
  releaseTick_ = clock::ticks();
  invoke(options_.release, object());
}

// Slider

void Slider::onFingerMove(Vec2 pixel) {
  const Rect bar = contentBounds();
  const float before = value_;
  // With a bar from -100 that is 200 wide, a finger at -50 gives 0.25. Beyond the ends the value
  // stays clamped, and `onChange` is not called again.
  if (!bar.empty()) setValue((toLocal(pixel).x - bar.x) / bar.width);
  if (value_ != before) invoke(onChange, object());
}

void Slider::paint(Canvas& canvas) {
  Rect bar = contentBounds();
  canvas.box(bar, track);
  // The least width below would otherwise show some fill at 0.
  if (value_ == 0) return;
  // Never so short that its round ends would fold over.
  bar.width = std::max(bar.width * value_, std::min({2 * fill.radius, bar.height, bar.width}));
  canvas.box(bar, fill);
}

// TextInput

TextInput::TextInput(Options options, const TextStyle& style, const Layout& layout)
    : Widget(layout), options_(std::move(options)), style_(style) {}

void TextInput::onAttach() {
  if (!options_.name.empty()) object().setName(options_.name);
  label_ = add<Label>(*this, "", style_, Layout{.width = kFill});
}

TextInput* TextInput::inFocus() {
  // Focus is given up here, when somebody asks, and not at the moment the input stops running.
  if (focusedInput && !focusedInput->running()) dropFocus();
  return focusedInput.get();
}

void TextInput::dropFocus() {
  focusedInput = nullptr;
}

void TextInput::onFingerUp(bool tapped) {
  if (tapped) focusedInput = this;
}

// Cuts to the greatest length, but neither filters letters as `type` does nor calls `onChange`.
void TextInput::setText(std::string_view text) {
  text_ = text::firstLetters(text, options_.maxLetters);
}

bool TextInput::accepts(std::string_view letter) const {
  const char first = letter.front();
  if (text::countLetters(text_) >= options_.maxLetters) return false;
  if (options_.digitsOnly) return first >= '0' && first <= '9';
  // Unsigned, because the bytes of a letter beyond ASCII may be negative as `char` and would pass
  // for control characters.
  return static_cast<unsigned char>(first) >= ' ' && fonts::hasGlyphs(letter, style_.font);
}

// Works letter by letter, so the limit holds in the middle of a long input and "a\bb" adds just
// "b". `onChange` comes once for the whole batch, and not at all if the text ends as it began.
void TextInput::type(std::string_view letters) {
  if (letters.empty()) return;
  const std::string before = text_;
  while (!letters.empty()) {
    const std::string_view letter = text::firstLetters(letters, 1);
    letters.remove_prefix(letter.size());
    if (letter == "\b") {
      text::dropLastLetter(text_);
    } else if (accepts(letter)) {
      text_ += letter;
    }
  }
  if (text_ != before) invoke(onChange, object());
}

void TextInput::prepare() {
  const bool showsPlaceholder = text_.empty() && !focused();
  label_->tint = kWhite.withAlpha(showsPlaceholder ? kPlaceholderOpacity : 1);
  if (showsPlaceholder) {
    label_->setKey(options_.placeholderKey);
  } else {
    label_->setText(text_);
  }
}

void TextInput::paint(Canvas& canvas) {
  if (!focused() || clock::ticks() / kCaretBlinkTicks % 2 == 1) return;
  const Vec2 middle = contentBounds().center();
  const float left = middle.x + label_->textBounds().right() + kCaretWidth;
  canvas.box({left, middle.y - style_.size / 2, kCaretWidth, style_.size}, {.fill = style_.color});
}

// ScrollView

ScrollView::ScrollView(Axis axis, const Layout& layout) : Widget(layout), axis_(axis) {
  clips = true;
}

void ScrollView::scrollTo(const Widget& descendant) {
  target_ = descendant;
}

// The range is that of the last layout. Before the first one it is 0, and nothing moves.
void ScrollView::scrollBy(float distance) {
  offset_ = std::clamp(offset_ + distance, 0.0F, range_);
}

bool ScrollView::coasting() const {
  return !fingerAt_ && std::abs(stepPerTick_) > kBriskStep;
}

void ScrollView::onFingerDown(Vec2 pixel) {
  fingerAt_ = along(toLocal(pixel), axis_);
  offsetLastTick_ = offset_;
  stepPerTick_ = 0;
}

void ScrollView::onFingerMove(Vec2 pixel) {
  const float now = along(toLocal(pixel), axis_);
  // The content follows the finger: from 50 to 44 adds 6 to the offset.
  scrollBy(fingerAt_.value_or(now) - now);
  fingerAt_ = now;
}

void ScrollView::onFingerUp(bool /*tapped*/) {
  fingerAt_.reset();
}

void ScrollView::onFrame() {
  if (fingerAt_) {
    // At 10 a tick from rest, the speed reads 4, then 6.4. A finger that holds still lets it sink
    // again, so lifting it then starts no flick.
    stepPerTick_ = lerp(stepPerTick_, offset_ - std::exchange(offsetLastTick_, offset_), kFlickWeight);
  } else if (stepPerTick_ != 0) {
    scrollBy(stepPerTick_);
    const bool stops = offset_ == 0 || offset_ == range_ || std::abs(stepPerTick_) < kRestingStep;
    stepPerTick_ = stops ? 0 : stepPerTick_ * kCoastKeep;
  }
}

Vec2 ScrollView::contentShift() {
  const float content = shownChildren().empty() ? 0 : along(shownChildren().front()->size(), axis_);
  range_ = std::max(0.0F, content - along(contentBounds().size(), axis_));
  if (target_ && target_->running()) {
    // A target 50 long at 400 in a view of 300 asks for 400 + (50 - 300) / 2 = 275. If the range
    // is 200, `scrollBy(0)` brings that down to 200, as it does an offset left over from longer
    // content.
    offset_ = along(cornerOf(*target_) + (target_->size() - size()) / 2.0F, axis_);
    stepPerTick_ = 0;
  }
  target_ = nullptr;
  scrollBy(0);

  Vec2 shift{0};
  along(shift, axis_) = -offset_;
  return shift;
}

// VirtualStick

void VirtualStick::onFingerDown(Vec2 pixel) {
  middle_ = base ? toLocal(base->toScreen(Vec2{0})) : Vec2{0};
  // Beside the base, the middle becomes the finger's own place, so the stick starts without a
  // lean.
  if (base && !base->bounds().contains(base->toLocal(pixel))) {
    baseShift_ = toLocal(pixel) - middle_;
    middle_ += baseShift_;
  }
  onFingerMove(pixel);
}

void VirtualStick::onFingerMove(Vec2 pixel) {
  // The y axis is turned over, as the axes point up. With a travel of 50, a finger 60 right and 80
  // below leans (1.2, -1.6), which is cut to length 1: (0.6, -0.8).
  const Vec2 lean = (toLocal(pixel) - middle_) / travel_ * Vec2{1, -1};
  const float length = glm::length(lean);
  input::feed::onScreenStick(length < kStickDeadZone ? Vec2{0} : lean / std::max(1.0F, length));
}

void VirtualStick::onFingerUp(bool /*tapped*/) {
  baseShift_ = Vec2{0};
  input::feed::onScreenStick(Vec2{0});
}

void VirtualStick::prepare() {
  const Vec2 shift{baseShift_.x, -baseShift_.y};
  if (base) base->object().setLocalPosition({shift, 0});
  if (!knob) return;
  // A knob that is a child of the base already moves with it, and would be shifted twice.
  const bool ridesOnBase = base && knob->object().parent() == &base->object();
  knob->object().setLocalPosition({input::axes() * travel_ + (ridesOnBase ? Vec2{0} : shift), 0});
}

}  // namespace dunmarra::ui
