/*
 * Answers what is on the screen in two ways: as data read from the widgets, and as pictures
 * painted in an offscreen context. The text and control queries ask for a layout before they read,
 * and describeScreen joins their results with the scene and any match found. Pictures go through
 * one shared easel, which drawPicture creates on demand, finishDrawing and savePicture use, and
 * stopDrawing frees.
 */
#include "playtest/view.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "match/play/actors/ball.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/overlay.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "platform/window/offscreen_context.h"
#include "playtest/driver.h"
#include "playtest/match/bots.h"
#include "playtest/match/observer.h"

namespace dunmarra::playtest {
namespace {

// Members are built in order and destroyed in reverse, so the context outlives the renderer. Keep
// it first.
struct Easel {
  OffscreenContext context;
  Renderer renderer;
};

std::unique_ptr<Easel> easel;

std::vector<const ui::Label*> visibleLabels() {
  std::vector<const ui::Label*> labels;
  for (const ui::Widget* widget : ui::layOut()) {
    const auto* label = dynamic_cast<const ui::Label*>(widget);
    if (label && isVisible(*label)) labels.push_back(label);
  }
  return labels;
}

// A match fails if either end splits a run of letters or digits. For "10" in "100 10", the hit at
// 0 ends between two zeros, so the search goes on and accepts the hit at 4. Case matters, and
// empty words match at once.
bool containsWords(std::string_view text, std::string_view words) {
  const auto joins = [text](size_t at) {
    // The parameter is unsigned because isalnum is undefined for negative char values.
    const auto isWordByte = [](unsigned char byte) { return std::isalnum(byte) != 0; };
    return at > 0 && at < text.size() && isWordByte(text[at - 1]) && isWordByte(text[at]);
  };
  for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
    if (!joins(at) && !joins(at + words.size())) return true;
  }
  return false;
}

bool answersToTaps(const ui::Widget& widget) {
  // A button on the widget's object settles the answer, even when it is unavailable; the widget's
  // own type counts only without one.
  if (const auto* button = widget.object().get<ui::Button>()) return button->running() && button->available();
  if (const auto* slider = dynamic_cast<const ui::Slider*>(&widget)) return slider->takesFingers();
  return dynamic_cast<const ui::TextInput*>(&widget) != nullptr;
}

nlohmann::ordered_json describeMatch(const CoreGame& game) {
  const Vec3 ball = game.ball->position();
  const auto rounded = [](float value) { return std::round(value * 100.0) / 100; };
  return {{"state", nameOf(game.GetState())},
          {"minute", CoreGame::gameTime},
          {"score", {game.score_local, game.score_visiting}},
          {"ball", {rounded(ball.x), rounded(ball.y), rounded(ball.z)}}};
}

}  // namespace

const ui::Layer* layerOf(const ui::Widget& widget) {
  return widget.object().getInParents<ui::Layer>();
}

std::vector<const Object*> screensAt(ui::Depth depth) {
  std::vector<const Object*> screens;
  for (const ui::Layer* layer : ui::Layer::all()) {
    const Object* root = &layer->object().root();
    // Roots without a template are left out, and a root with several layers at this depth is
    // listed once.
    const bool counts = layer->running() && layer->depth() == depth && !root->templatePath().empty();
    if (counts && std::ranges::count(screens, root) == 0) screens.push_back(root);
  }
  return screens;
}

bool isVisible(const ui::Label& label) {
  // A dialog that has only begun to pop in has no size yet, but its texts count.
  const Rect rect = label.screenRect().inset(-1);
  // The alphas are multiplied, so either one at 0 hides the label.
  return !label.text().empty() && label.shownTint().a * label.style.color.a > 0 &&
         !rect.intersection(label.screenClip()).empty();
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const ui::Label* label : visibleLabels()) texts.push_back(label->text());
  return texts;
}

bool showsText(std::string_view text) {
  return std::ranges::any_of(visibleLabels(), [text](const ui::Label* label) {
    // With the capitals style, "Play" is found as "Play" or "PLAY", but not as "play".
    return containsWords(label->text(), text) ||
           (label->style.capitals && containsWords(ui::text::capitals(label->text()), text));
  });
}

std::vector<ui::Widget*> controlsWithinReach() {
  // Called for its effect: reach must be worked out from fresh positions.
  ui::layOut();
  std::vector<ui::Widget*> controls;
  for (ui::Widget* widget : ui::widgetsWithinReach()) {
    if (answersToTaps(*widget)) controls.push_back(widget);
  }
  return controls;
}

std::vector<std::string> controlNames() {
  std::vector<std::string> names;
  for (const ui::Widget* control : controlsWithinReach()) names.push_back(control->object().name());
  for (const overlay::Button& button : overlay::buttons()) names.push_back(button.text);
  return names;
}

std::string describeScreen() {
  nlohmann::ordered_json description{{"scene", scene::name()},
                                     {"screens", scene::openTemplates()},
                                     {"texts", visibleTexts()},
                                     {"buttons", controlNames()}};
  if (const CoreGame* game = findMatch()) description["match"] = describeMatch(*game);
  // Indent -1 keeps everything on one line, and replace swaps invalid UTF-8 for U+FFFD where dump
  // would otherwise throw.
  return description.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

FrameStats drawPicture() {
  if (!easel) easel = std::make_unique<Easel>();
  return easel->renderer.draw(ui::paint);
}

// Needs an earlier drawPicture with no stopDrawing since, as it uses the easel unchecked.
void finishDrawing() {
  easel->renderer.finish();
}

void savePicture(const std::string& path) {
  // Draws a fresh frame to capture, and makes sure that the easel exists for the next line.
  drawPicture();
  if (!easel->renderer.capture().savePng(path)) fail("{} cannot be written", path);
}

void stopDrawing() {
  easel.reset();
}

}  // namespace dunmarra::playtest
