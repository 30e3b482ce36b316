/*
 * Checks where widgets land on the display and how text is measured, broken, translated and typed
 * out. The layout tests hang rows, columns, groups or labels under a fresh layer, run layOut() and
 * compare screen rects with figures worked out by hand, running it again after a change before
 * they read more. Where a test sets no display size, its figures belong to 1280 x 720, at which
 * one layout unit is one pixel.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/base/paths.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/ui/controls.h"
#include "platform/ui/localisation.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "support/harness.h"

namespace dunmarra::ui {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

Layer& newLayer() {
  return scene::createObject("Screen").add<Layer>();
}

MATCHER_P(IsAt, rect, "") {
  *result_listener << "which is at " << arg->screenRect().x << ", " << arg->screenRect().y << " and "
                   << arg->screenRect().width << " x " << arg->screenRect().height;
  return glm::distance(arg->screenRect().origin(), rect.origin()) < 0.05F &&
         glm::distance(arg->screenRect().size(), rect.size()) < 0.05F;
}

TEST(Layout, AnchorsFollowTheShapeOfTheDisplay) {
  auto& corner = group(newLayer(), {.width = 100, .height = 50, .anchor = Anchor::BottomRight, .offset = {-10, -20}});
  // Sizes scale by the lesser of width / 1280 and height / 720. At 640 x 480 that is min(0.5,
  // 0.67) = 0.5, so the box is 50 x 25 and starts at 640 - 5 - 50 = 585. At 3360 x 1440 it is
  // min(2.63, 2) = 2.
  const std::pair<glm::ivec2, Rect> cases[] = {
      {{1280, 720}, {1170, 650, 100, 50}}, {{640, 480}, {585, 445, 50, 25}}, {{3360, 1440}, {3140, 1300, 200, 100}}};
  for (const auto& [size, rect] : cases) {
    display::setSize(size.x, size.y);
    layOut();
    EXPECT_THAT(&corner, IsAt(rect));
  }
}

TEST(Layout, ARowSharesWhatIsLeftAmongItsActiveChildren) {
  // Padding leaves 500 x 80 inside. The fixed child and two gaps take 100 + 40, and the 360 left
  // over gives 180 to each of the two filling children.
  auto& line = row(newLayer(), {.width = 520, .height = 100, .anchor = Anchor::TopLeft, .gap = 20, .padding = 10});
  auto& fixed = group(line, {.width = 100, .height = 40});
  auto& first = group(line, {.width = kFill, .height = kFill});
  auto& badge = group(line, {.width = 8, .height = 8, .anchor = Anchor::TopRight, .floating = true});
  auto& second = line.object().addChild("looked through").addChild().add<Widget>(Layout{kFill, kFill});
  layOut();
  EXPECT_THAT(&fixed, IsAt(Rect{10, 30, 100, 40}));
  EXPECT_THAT(&first, IsAt(Rect{130, 10, 180, 80}));
  EXPECT_THAT(&second, IsAt(Rect{330, 10, 180, 80}));
  EXPECT_THAT(&badge, IsAt(Rect{512, 0, 8, 8}));

  fixed.object().setActive(false);
  // What the cap withholds from one child goes to the other: 500 - 20 - 50 = 430, starting at 10 +
  // 50 + 20 = 80. The inactive child gives up its gap too.
  first.layout.maxWidth = 50;
  layOut();
  EXPECT_THAT(&second, IsAt(Rect{80, 10, 430, 80}));
}

TEST(Layout, AColumnFitsItsChildrenAndATweenDisplacesThem) {
  // With no size given, the column wraps its children: 90 + 2 * 5 wide and 20 + 60 + 10 + 2 * 5
  // high. Upwards, the first child lies lowest, at y = 310 + 100 - 5 - 20 = 385.
  auto& stack = column(newLayer(), {.flow = Flow::ColumnUpwards, .gap = 10, .padding = 5, .align = Align::End});
  auto& first = group(stack, {.width = 40, .height = 20});
  group(stack, {.width = 90, .height = 60});
  layOut();
  EXPECT_THAT(&stack, IsAt(Rect{590, 310, 100, 100}));
  EXPECT_THAT(&first, IsAt(Rect{645, 385, 40, 20}));

  stack.object().setLocalPosition({100, 50, 0});
  stack.object().setLocalScale(Vec3{2});
  stack.object().setEulerAngles({0, 0, 90});
  layOut();
  // The stack's centre moves from (640, 360) to (740, 310), as local y points up. The child's
  // centre was 25 right of it and 35 below; doubled and turned a quarter anticlockwise, that is 70
  // right and 50 above, so (810, 260).
  EXPECT_THAT(&first, IsAt(Rect{790, 220, 40, 80}));
}

TEST(Layout, TheLongestTextGivesWayFirstAndItsLinesPushTheRestDown) {
  auto& stack = column(newLayer(), {.width = 400});
  auto& line = row(stack);
  auto& name = add<Label>(line, "Coach", TextStyle{});
  auto& speech = add<Label>(line, "Three of your players are tired, so bring on fresh legs", TextStyle{.wrap = true});
  auto& under = group(stack, {.width = 10, .height = 10});
  layOut();

  EXPECT_EQ(name.fit().scale, 1);
  EXPECT_EQ(speech.fit().scale, 1);
  EXPECT_EQ(speech.fit().lines.size(), 2);
  EXPECT_NEAR(line.size().x, 400, 0.05F);
  EXPECT_NEAR(under.screenRect().y - stack.screenRect().y, 2 * fonts::lineHeight(Font::Body, 24), 0.05F);
}

TEST(Label, ShrinksToFitAndIsCutOffOnlyAsALastResort) {
  auto& label = add<Label>(newLayer(), "Championship", TextStyle{});
  const float natural = fonts::textWidth("Championship", Font::Body, 24);
  const auto fitIn = [&](float share) {
    label.layout.width = natural * share;
    layOut();
    EXPECT_LE(label.textBounds().width, label.size().x + 0.5F);
    return label.fit();
  };
  EXPECT_EQ(fitIn(1).scale, 1);
  // A scale of 0.81 would fit as well, yet 0.8 is expected: scales go in steps, not by the exact
  // ratio.
  EXPECT_NEAR(fitIn(0.81F).scale, 0.8F, 0.001F);
  EXPECT_FALSE(fitIn(0.61F).cutOff);
  EXPECT_TRUE(fitIn(0.5F).cutOff);
  EXPECT_THAT(label.fit().lines, ElementsAre(testing::MatchesRegex("Champi.*…")));

  label.setText(std::string(200000, 'W'));
  EXPECT_THAT(fitIn(0.5F).lines, ElementsAre(testing::MatchesRegex("W+…"))) << "And in good time.";

  label.setText("Cup");
  EXPECT_THAT(fitIn(0.5F).lines, ElementsAre("Cup"));
}

TEST(Languages, HaveAGlyphForEveryLetterAndTheirOwnForms) {
  std::map<std::string_view, std::vector<uint8_t>> forms;
  for (const std::string_view name : {"chinese", "french", "german", "italian", "japanese", "russian", "spanish"}) {
    localisation::selectLanguage(text::capitals(name));
    const std::string file = files::read(paths::asset("translations/" + std::string(name) + ".json")).value();
    for (const Font font : {Font::Body, Font::BodyBold, Font::Title}) {
      EXPECT_TRUE(fonts::hasGlyphs(file + text::capitals(file), font)) << name;
    }
    forms[name] = fonts::paint("直", Font::Body, 32, kWhite).rgba;
  }
  EXPECT_NE(forms["chinese"], forms["japanese"]);
}

TEST(Label, FillsInValuesAndRemembersOnlyALanguageThatIsAName) {
  auto& label = add<Label>(newLayer(), "", TextStyle{});
  // A value that was filled in is not searched for places again, or RMD would land in the braces
  // of the first value.
  label.setKey("{} against {}", {"{}", "RMD"});
  EXPECT_EQ(label.text(), "{} against RMD");
  label.setNumber(-7);
  localisation::selectLanguage("LATIN");
  EXPECT_EQ(label.text(), "-7");
  EXPECT_EQ(prefs::getString("Language"), "LATIN");

  localisation::selectLanguage("../settings");
  EXPECT_EQ(localisation::language(), "ENGLISH");
}

TEST(Text, BreaksWhereEachScriptAllows) {
  const auto within = [](std::string_view sample, std::string_view text) {
    return text::breakLines(text, Font::Body, 20, fonts::textWidth(sample, Font::Body, 20) + 1);
  };
  EXPECT_EQ(within("one two", "one two three\n\nsix"), (Lines{"one two", "three", "", "six"}));
  EXPECT_EQ(within("ab", "Weltmeisterschaft a"), (Lines{"Weltmeisterschaft", "a"}));
  EXPECT_EQ(within("knock-", "knock-out 10-12"), (Lines{"knock-", "out", "10-12"}));
  EXPECT_EQ(within("Bravo", "Bravo ! Oui"), (Lines{"Bravo !", "Oui"}));
  EXPECT_EQ(within("比赛开", "比赛开始了。好"), (Lines{"比赛开", "始了。", "好"}));
  EXPECT_EQ(within("勝った", "勝った。「次」へ"), (Lines{"勝った。", "「次」へ"}));
  // A katakana word is not split even where it is wider than the line: the limit is six
  // characters, and the second line has nine.
  EXPECT_EQ(within("次はワールド", "次はワールドカップだ。さあ"), (Lines{"次は", "ワールドカップだ。", "さあ"}));
}

TEST(Text, CapitalsCoverTheLanguagesOfTheGame) {
  // In Unicode ÷ sits among the small Latin letters and must not be shifted to ×, while ё lies
  // further from its capital than ж does, so one fixed offset would not do.
  EXPECT_EQ(text::capitals("Fußball, cœur, año, più ÷ ёж Я 足球"), "FUSSBALL, CŒUR, AÑO, PIÙ ÷ ЁЖ Я 足球");
}

TEST(Typewriter, TypesWhileTheGameIsPausedAndStartsOverOnlyWhenRestarted) {
  auto& label = add<Label>(newLayer(), "Привет", TextStyle{});
  // Six letters at six a second take one second. Counted in UTF-8 bytes the word would be twelve
  // long and take two.
  auto& typewriter = label.object().add<Typewriter>(6);
  clock::setTimeScale(0);
  test::wait(0.9F);
  EXPECT_FALSE(typewriter.finished());
  test::wait(0.2F);
  EXPECT_TRUE(typewriter.finished());
  label.setText("Да");
  test::tick();
  EXPECT_TRUE(typewriter.finished()) << "it goes on from the letter that it had reached";
  typewriter.restart();
  test::tick();
  EXPECT_FALSE(typewriter.finished());
}

TEST(ModelView, ItsStageIsActiveAndLivesAsItDoes) {
  // These are handles and not references because they are still asked about after the objects are
  // gone, when they test false.
  Handle<ModelView> shown;
  Handle<Object> neverShownStage;
  Object& screen = scene::build("Screen", [&](Object& root) {
    auto& layer = root.add<Layer>();
    shown = add<ModelView>(layer, Layout{});
    auto& hidden = add<ModelView>(layer, Layout{});
    hidden.object().setActive(false);
    neverShownStage = hidden.stage();
  });
  const Handle<Object> stage = shown->stage();
  EXPECT_TRUE(stage->active());
  EXPECT_FALSE(neverShownStage->active());
  EXPECT_EQ(Camera::main(), nullptr);

  screen.setActive(false);
  EXPECT_FALSE(stage->active());
  screen.destroy();
  test::tick(3);
  EXPECT_FALSE(stage);
  EXPECT_FALSE(neverShownStage);
}

}  // namespace
}  // namespace dunmarra::ui
