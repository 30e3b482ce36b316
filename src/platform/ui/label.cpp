/*
 * Holds a text or a translation key, fits the text into the room that layout gives it, and draws
 * it. The setters only record what is wanted: `text` translates when it is read, `measure` works
 * out the natural size, `fit` shrinks or cuts, and `paint` draws the lines of that fit. Each stage
 * is kept until its input changes, which the text's revision, the style and the room tell. The
 * typewriter limits how many letters of its object's label are painted.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <ranges>

#include "platform/ui/localisation.h"
#include "platform/ui/text.h"

namespace dunmarra::ui {
namespace {

constexpr float kLeastScale = 0.6F;
// Together with the full size this makes 17 sizes, each 0.025 below the one before.
constexpr int kShrinkSteps = 16;
constexpr float kUnlimited = 1e9F;
// Keeps the rounding of a layout from shrinking or wrapping a text that was given just the room it asked for.
constexpr float kSlack = 0.25F;
// Of the font's size.
constexpr float kShadowDrop = 0.06F;
constexpr std::string_view kEllipsis = "…";

// Fills the gaps in order: "{} of {}" with "3" and "10" gives "3 of 10". Only the rest of the
// pattern is searched, so a "{}" inside an argument stays as it is. Arguments too many are
// dropped, and gaps too many remain.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    const size_t gap = pattern.find("{}");
    if (gap == std::string_view::npos) break;
    text.append(pattern.substr(0, gap)).append(argument);
    pattern.remove_prefix(gap + 2);
  }
  return text.append(pattern);
}

float widestOf(const std::vector<std::string>& lines, Font font, float size) {
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, fonts::textWidth(line, font, size));
  return widest;
}

/// How many lines a height has room for. The blank space above the first and under the last may stick out.
size_t linesIn(float height, Font font, float size) {
  // The first line needs only the font's size, each further one a line height. At size 20 and line
  // height 24, a height of 50 holds 1 + 30.25 / 24, rounded down to 2. The test in front keeps a
  // negative number out of the cast.
  return height + kSlack < size ? 0 : 1 + static_cast<size_t>((height + kSlack - size) / fonts::lineHeight(font, size));
}

void endInEllipsis(std::string& line, Font font, float size, float width) {
  const float room = width - fonts::textWidth(kEllipsis, font, size);
  const auto fits = [&](int letters) {
    return fonts::textWidth(text::firstLetters(line, letters), font, size) <= room;
  };
  // By halving, since a text from a file or a server can be of any length.
  const auto counts = std::views::iota(1, text::countLetters(line) + 1);
  // The counts start at 1, so the distance from the start is the number of letters that fit. It is
  // 0 when not even one does, and the ellipsis then stands alone.
  const auto kept = static_cast<int>(std::ranges::partition_point(counts, fits) - counts.begin());
  line.resize(text::firstLetters(line, kept).size());
  line += kEllipsis;
}

/// For lines that are only counted or measured. Widgets live on the main thread alone.
std::vector<std::string>& scratchLines() {
  // Each call gives the same vector, so its lines must be used before another text is broken.
  static std::vector<std::string> lines;
  return lines;
}

/// Into `fit`, whose lines are written over.
void fitText(std::string_view shown, const TextStyle& style, Vec2 room, Label::Fit& fit) {
  const float width = room.x + kSlack;
  fit.cutOff = false;
  float size = style.size;
  for (int step = 0; step <= kShrinkSteps; ++step) {
    fit.scale = lerp(1.0F, kLeastScale, static_cast<float>(step) / kShrinkSteps);
    size = style.size * fit.scale;
    // Broken anew at every size, since smaller letters may need fewer lines.
    text::breakLines(shown, style.font, size, style.wrap ? width : kUnlimited, fit.lines);
    const bool shortEnough = fit.lines.size() <= linesIn(room.y, style.font, size);
    if (shown.empty() || (shortEnough && widestOf(fit.lines, style.font, size) <= width)) return;
  }

  // The lines and the size are now those of the last, smallest step. At least one line is kept,
  // even in a room too low for it.
  fit.cutOff = true;
  const size_t kept = std::max<size_t>(1, linesIn(room.y, style.font, size));
  const bool losesLines = fit.lines.size() > kept;
  if (losesLines) fit.lines.resize(kept);
  for (std::string& line : fit.lines) {
    // The last line kept gets the ellipsis even if it is short, to show that more followed.
    const bool endsEarly = losesLines && &line == &fit.lines.back();
    if (endsEarly || fonts::textWidth(line, style.font, size) > width) endInEllipsis(line, style.font, size, width);
  }
}

}  // namespace

Label::Label(std::string_view key, const TextStyle& style, const Layout& layout)
    : Widget(layout), style(style), key_(key) {}

void Label::setKey(std::string_view key, std::initializer_list<std::string> arguments) {
  if (key.empty()) return setText({});
  if (key == key_ && std::ranges::equal(arguments, arguments_)) return;
  key_ = key;
  arguments_ = arguments;
  // Makes the next `text` translate, which also raises the revision.
  languageRevision_ = -1;
}

void Label::setText(std::string_view text) {
  // Cleared even if the text is the same, or a change of language would write the old key's
  // translation over it.
  key_.clear();
  if (text == text_) return;
  text_ = text;
  ++revision_;
}

void Label::setNumber(int number) {
  setText(std::to_string(number));
}

// Though const, this refreshes the kept translation, so a new language shows at the next read
// without another call to `setKey`.
const std::string& Label::text() const {
  if (!key_.empty() && languageRevision_ != localisation::revision()) {
    languageRevision_ = localisation::revision();
    text_ = fillIn(localisation::translate(key_), arguments_);
    ++revision_;
  }
  return text_;
}

void Label::measure() {
  const std::string& plain = text();
  // Whatever changes the size of the text must be part of this, or old measurements stay in use.
  // Colour, shadow and alignment do not.
  const Measured now{revision_, style.font, style.size, style.wrap, style.capitals};
  if (std::exchange(measured_, now) == now) return;
  // Assigned, not built anew, so that a text which changes every frame keeps its memory.
  if (style.capitals) {
    shownText_ = text::capitals(plain);
  } else {
    shownText_ = plain;
  }
  // The fit and the wrapped line count belong to the old text. These values make `fit` and
  // `contentNeed` work them out again.
  fittedRoom_ = Vec2{-1};
  countedWidth_ = -1;
  // A clock or a counter changes all the time, and should not allocate for it.
  if (shownText_.find('\n') == std::string::npos) {
    naturalWidth_ = fonts::textWidth(shownText_, style.font, style.size);
    lineCount_ = 1;
    return;
  }
  std::vector<std::string>& lines = scratchLines();
  text::breakLines(shownText_, style.font, style.size, kUnlimited, lines);
  naturalWidth_ = widestOf(lines, style.font, style.size);
  lineCount_ = static_cast<int>(lines.size());
}

Need Label::contentNeed(Axis axis) {
  measure();
  if (axis == Axis::Horizontal) return {naturalWidth_, 0};

  // The height of a wrapped text depends on its width, so the width must be settled before this
  // axis is asked for.
  const float width = contentBounds().width + kSlack;
  if (style.wrap && std::exchange(countedWidth_, width) != width) {
    text::breakLines(shownText_, style.font, style.size, width, scratchLines());
    lineCount_ = static_cast<int>(scratchLines().size());
  }
  const float lineHeight = fonts::lineHeight(style.font, style.size);
  return {lineHeight * static_cast<float>(lineCount_), lineHeight};
}

const Label::Fit& Label::fit() {
  // Must come first, as it voids the kept fit when the text or the style has changed.
  measure();
  const Vec2 room = contentBounds().size();
  if (std::exchange(fittedRoom_, room) != room) fitText(shownText_, style, room, fit_);
  return fit_;
}

float Label::lineLeft(float lineWidth) const {
  const Rect room = contentBounds();
  // The alignment counts halves of the spare room. A line of 80 in a room of 200 that starts at
  // -100 begins at -100 for 0, -40 for 1 and 20 for 2.
  return room.x + (room.width - lineWidth) * static_cast<float>(style.align) / 2;
}

Rect Label::textBounds() {
  const float size = style.size * fit().scale;
  const float width = widestOf(fit_.lines, style.font, size);
  const float height = fonts::lineHeight(style.font, size) * static_cast<float>(fit_.lines.size());
  return {lineLeft(width), contentBounds().center().y - height / 2, width, height};
}

void Label::paint(Canvas& canvas) {
  // Also brings `fit_` up to date, which the lines below read directly.
  float top = textBounds().y;
  const float size = style.size * fit_.scale;
  int lettersLeft = revealed_;
  for (const std::string& line : fit_.lines) {
    const std::string_view part = text::firstLetters(line, lettersLeft);
    // Measured over the whole line, so that it does not slide while its letters appear.
    const float left = lineLeft(fonts::textWidth(line, style.font, size));
    if (style.shadow.a > 0) canvas.text({left, top + size * kShadowDrop}, part, style.font, size, style.shadow);
    canvas.text({left, top}, part, style.font, size, style.color);
    // With 7 letters revealed, a line of 5 is drawn whole and the next shows 2.
    lettersLeft -= text::countLetters(part);
    top += fonts::lineHeight(style.font, size);
  }
}

Typewriter::Typewriter(float lettersPerSecond) : lettersPerSecond_(lettersPerSecond) {}

void Typewriter::restart() {
  // `onFrame` and `onDisable` use the label found here.
  label_ = object().get<Label>();
  typing_ = label_->text();
  letters_ = 0;
  label_->reveal(0);
}

bool Typewriter::finished() const {
  return label_ && typing_ == label_->text() && letters_ >= static_cast<float>(text::countLetters(typing_));
}

void Typewriter::onFrame() {
  // A new text that nobody restarted it for goes on from the letter that it had reached.
  if (typing_ != label_->text()) typing_ = label_->text();
  // Kept as a fraction, so that at half a letter a tick one appears every second tick.
  letters_ += lettersPerSecond_ * clock::kTickSeconds;
  label_->reveal(finished() ? std::numeric_limits<int>::max() : static_cast<int>(letters_));
}

// Shows the whole text, so that a label whose typewriter stops halfway is not left cut short.
void Typewriter::onDisable() {
  label_->reveal(std::numeric_limits<int>::max());
}

}  // namespace dunmarra::ui
