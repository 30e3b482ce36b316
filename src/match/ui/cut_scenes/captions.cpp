/*
 * Writes the texts over a cut-scene, inside a frame of two black bars. addLetterbox comes first:
 * it builds the layer, ties the skip handler to a tap and to the keys, and returns the space that
 * the two caption functions take as their parent. Those read the teams from shared state at the
 * moment they are called, so the teams have to be chosen by then.
 */
#include "match/ui/cut_scenes/captions.h"

#include "frontend/widgets/readouts.h"
#include "match/ui/graphics/effects.h"
#include "match/ui/graphics/scoreboard.h"
#include "state/controller_script.h"
#include "state/game_constants.h"

namespace dunmarra {
namespace {

using namespace theme;
using input::Key;

constexpr float kBarHeight = 60;

/// A button has one key, and these are the others.
class SkipKeys : public Component {
 public:
  explicit SkipKeys(ui::Handler skip) : skip_(std::move(skip)) {}

  void onFrame() override {
    // The keys belong to an ad for as long as it holds the game.
    if (clock::frameTime() == 0) return;
    if (input::keyPressed(Key::Enter) || input::keyPressed(Key::Escape)) skip_.call(object());
  }

 private:
  ui::Handler skip_;
};

}  // namespace

ui::Widget& addLetterbox(Object& root, const ui::Handler& skip) {
  auto& layer = root.add<ui::Layer>();
  root.add<SkipKeys>(skip);
  ui::group(layer, kOverParent).object().add<ui::Button>(ui::ButtonOptions{.tap = skip, .key = Key::Space});

  const auto addBar = [&layer](Anchor edge, Align justify) -> ui::Widget& {
    return box(layer, {.fill = kNight},
               {.width = kFill,
                .height = kBarHeight,
                .anchor = edge,
                .flow = ui::Flow::Row,
                .gap = 12,
                .padding = {kSpaceL, 0},
                .justify = justify});
  };
  auto& top = addBar(Anchor::Top, Align::Start);
  box(top, {.fill = kRed, .radius = 7}, {.width = 14, .height = 14});
  text(top, "Live", sized(kHeading, 24));
  ui::spacer(top);
  ui::add<ui::Sprite>(top, "logo", ui::Layout{.height = 44});

  auto& bottom = addBar(Anchor::Bottom, Align::End);
  keyHint(bottom, Key::Space);
  text(bottom, "Tap to skip", tinted(sized(kHeading, 22), kPale));
  icon(bottom, "skip", 28, kLime);
  // The padding keeps the captions clear of the bars: a bar's 60 plus kSpaceL at the top and at
  // the bottom.
  return ui::group(layer, {.width = kFill, .height = kFill, .padding = {kSpaceXL, kBarHeight + kSpaceL}});
}

ui::Widget& addFixtureCaption(ui::Widget& frame) {
  auto& caption = ui::column(frame, {.width = 860, .anchor = Anchor::Bottom});
  badge(caption, competitionTitle());
  // The board's place for the goals holds VS, as nothing has been played yet.
  scoreboard(caption, 124).goalLabel->setKey("VS");
  slideIn(caption, {0, -120}, 0.5F);
  return caption;
}

ui::Widget& addTeamCaption(ui::Widget& frame, Side side) {
  const bool user = side == Side::User;
  // For the opponent this one code serves as both crest and name, while the user's crest and club
  // name come from two places. The explicit std::string gives both branches of the choice one
  // type.
  const std::string code = user ? std::string(ownCrest()) : ControllerScript::teamCode(ControllerScript::team2);
  auto& caption = box(frame, rounded(kPanelBox, kSmallRadius),
                      {.height = 84,
                       .anchor = user ? Anchor::BottomLeft : Anchor::BottomRight,
                       .flow = ui::Flow::Row,
                       .gap = kSpaceM,
                       .padding = {12, 0, kSpaceXL, 0},
                       .minWidth = 360});
  icon(caption, code, 116);
  auto& lines = ui::column(caption, {.align = Align::Start});
  text(lines, user ? "Your team" : "Opponent", tinted(kCaption, user ? kLime : kSky));
  text(lines, "", kTitle).setText(user ? GameConstants::getClubName() : code);
  // The card comes in from its own side: from 200 to the left for the user, and from 200 to the
  // right for the opponent.
  slideIn(caption, {user ? -200 : 200, 0}, 0.15F);
  return caption;
}

}  // namespace dunmarra
