/*
 * Tests the tools that play the game by script: the audit, which looks for layout faults on a
 * screen, and the runner, which executes command lines and reports failures. Small screens are
 * built in code, each with one deliberate fault or with something that merely resembles one.
 * Script lines go through failureOf, which turns a Failure into text to compare. Lines run one
 * after another act on the same live scene, so later ones depend on what earlier ones opened,
 * tapped or stored.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/localisation.h"
#include "playtest/audit.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/harness.h"

namespace dunmarra::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ui::Layout;
using ui::Widget;

Widget& button(Widget& parent, std::string name, const Layout& layout = {64, 64}, const ui::Handler& tap = {}) {
  Widget& face = ui::group(parent, layout);
  face.object().add<ui::Button>(ui::ButtonOptions{.tap = tap, .name = std::move(name)});
  return face;
}

ui::Label& label(Widget& parent, std::string_view key, const Layout& layout = {}) {
  return ui::add<ui::Label>(parent, key, ui::TextStyle{}, layout);
}

// The screen is destroyed before returning, so one case's widgets cannot show up as faults in the
// next.
std::vector<std::string> auditOf(void (*build)(Widget& layer)) {
  Object& screen = scene::build("Screen", [build](Object& root) { build(root.add<ui::Layer>()); });
  auto faults = audit();
  screen.destroy();
  return faults;
}

TEST(Audit, FindsEachFault) {
  const std::pair<const char*, void (*)(Widget&)> cases[] = {
      {"is cut off", [](Widget& layer) { label(layer, "Championship", {.width = 60}); }},
      {"is cut off", [](Widget& layer) { label(layer, "One\nTwo\nThree", {.height = 30}); }},
      {"is shrunk", [](Widget& layer) { label(layer, "Championship", {.width = 100}); }},
      {"lacks a glyph", [](Widget& layer) { label(layer, "\U0001F600"); }},
      {"lacks a value", [](Widget& layer) { label(layer, "{} coins"); }},
      {"off the screen",
       [](Widget& layer) {
         label(layer, "Play", {.offset = {630, 0}});
       }},
      {"off the screen",
       [](Widget& layer) {
         label(layer, "Play", {.offset = {0, 2000}});
       }},
      {"off the screen",
       [](Widget& layer) {
         button(layer, "a", {64, 64, ui::Anchor::Top, {0, -2}});
       }},
      {"too small",
       [](Widget& layer) {
         // Width does not make up for height: 200 by 62 is still too small. The next case shows
         // that scale counts as well, as 64 at 0.8 comes to about 51.
         button(layer, "a", {200, 62});
       }},
      {"too small", [](Widget& layer) { button(layer, "a").object().setLocalScale(Vec3{0.8F}); }},
      {"overlap", [](Widget& layer) { button(layer, "a"), button(layer, "b").layout.offset.x = 60; }},
      {"overlap", [](Widget& layer) { label(layer, "Home"), label(layer, "Away").layout.offset.y = 10; }},
      {"untranslated", [](Widget& layer) { label(layer, "Play"); }},
  };
  for (const auto& [fault, build] : cases) {
    // An untranslated key can only be found in a language other than the English of the keys. The
    // other cases use English so that this fault does not join the expected one.
    localisation::selectLanguage(std::string_view(fault) == "untranslated" ? "LATIN" : "ENGLISH");
    // Exactly one fault is expected, so a case that sets off a second rule fails too.
    EXPECT_THAT(auditOf(build), ElementsAre(HasSubstr(fault)));
  }
}

TEST(Audit, AcceptsWhatOnlyLooksLikeAFault) {
  localisation::selectLanguage("LATIN");
  const auto faults = auditOf([](Widget& layer) {
    button(layer, "backdrop", {ui::kFill, ui::kFill});
    auto& list = ui::add<ui::ScrollView>(layer, ui::Axis::Vertical, Layout{300, 200});
    auto& rows = ui::column(list);
    // Twenty rows of 64 are far taller than the list's 200, so most of them lie outside its view
    // and must not count as overlapping or off the screen.
    for (int i = 0; i < 20; ++i) label(button(button(rows, "row", {300, 64}), "lock"), "").setKey("{}%", {"5"});
    // Half the list, 100, plus half the button, 32, gives 132: the two touch without overlapping.
    button(layer, "under the list", {64, 64, ui::Anchor::Center, {0, 132}});
    label(layer, "", {.anchor = ui::Anchor::TopLeft}).setText("Müller 足球");
  });
  EXPECT_THAT(faults, testing::IsEmpty());
}

struct Shop : Component {
  void buy(Object& row) { receipt->setText("Bought " + row.name()); }
  void leave() { closeScreen(); }
  Handle<ui::Label> receipt;
};

void buildShop(Object& root) {
  auto& shop = root.add<Shop>();
  auto& layer = root.add<ui::Layer>(ui::LayerOptions{.depth = ui::Depth::Loading, .modal = true});
  shop.receipt = label(layer, "100 coins", {.anchor = ui::Anchor::Top});
  auto& rows = ui::column(ui::add<ui::ScrollView>(layer, ui::Axis::Vertical, Layout{300, 200}));
  // Row 11 begins far below the visible 200, so tapping it by name also needs the list to be
  // scrolled.
  for (int i = 0; i < 12; ++i) button(rows, std::to_string(i), {300, 64}, HANDLER(shop, buy));
  // The button is given no name, and the scripts find it under that of its handler, `leave`.
  button(layer, "", {64, 64, ui::Anchor::TopLeft}, HANDLER(shop, leave));
}

// Gives the message of the failure, or an empty string if the line passed. Other exceptions are
// not caught and end the test.
std::string failureOf(std::string_view line) {
  try {
    runLine(line);
  } catch (const Failure& failure) {
    return failure.what();
  }
  return {};
}

TEST(Script, EachLinePassesOrFailsAsItShould) {
  scene::registerTemplate("Shop", buildShop);
  // The rows form one session: "Bought 11" needs the tap before it, and the last row finds nothing
  // to press because the shop was closed again. An empty second string means the line has to pass.
  const std::pair<const char*, const char*> lines[] = {
      {"open Shop  # a comment", ""},
      {"expect text \"100 coins\"", ""},
      {"expect text 10", "not so"},
      {"expect no screen Shop", "not so"},
      {"expect no screen Shopp", "no such template"},
      {"tap 11", ""},
      {"expect text \"Bought 11\"", ""},
      {"tap 12", "not within reach"},
      {"until text Sold 0.5", "not within 0.5 s"},
      {"set pref Skill 0.5", ""},
      {"expect pref Skill 0.50", ""},
      {"expect pref Skill 1", "it is 0.5"},
      {"expect pref Coins 0", "not stored"},
      {"release 3", "not held"},
      {"lift", "not down"},
      {"wait soon", "number"},
      {"wait", "usage: wait SECONDS"},
      {"expect text \"open", "quote"},
      {"jump", "no such command"},
      {"tap leave", ""},
      {"expect no button leave", ""},
      {"open Shop", ""},
      {"time tap leave", ""},
      {"expect no screen Shop", ""},
      {"monkey 1", "nothing to press"},
  };
  for (const auto& [line, failure] : lines) {
    const std::string got = failureOf(line);
    // The two cases are kept apart because searching for an empty string succeeds in any text and
    // would hide an unexpected failure.
    EXPECT_TRUE(*failure ? got.find(failure) != std::string::npos : got.empty()) << line << ": " << got;
  }
}

TEST(Script, TheMonkeyFailsOnAScreenWhoseButtonsOnlyLeadBackToIt) {
  struct Hall : Component {
    void enterShop() { scene::instantiate("Shop"); }
  };
  scene::registerTemplate("Shop", buildShop);
  Object& hall = scene::createObject("Hall");
  // The hall's one button opens the shop, and leaving the shop leads back to the hall, so the
  // monkey can press on without getting anywhere.
  button(hall.add<ui::Layer>(), "", {64, 64}, HANDLER(hall.add<Hall>(), enterShop));
  EXPECT_THAT(failureOf("monkey 1000"), HasSubstr("nothing leads away"));
}

TEST(Script, TheMonkeyFailsOnEachOddity) {
  const std::pair<const char*, void (*)()> cases[] = {
      {"the balance is -1", [] { runLine("set pref COINS_KEY -1"); }},
      {"the header shows 200 coins", [] { runLine("set pref COINS_KEY 7"); }},
      {"SubMenus/Header is open twice", [] { runLine("open SubMenus/Header"); }},
      {"MainMenu is within reach under PlayerGymMenu", [] { runLine("open Menus/PlayerGymMenu"); }},
      {"stuck at 0", [] { clock::setTimeScale(0); }},
      {"runs on under a pause",
       [] {
         runLine("load Football_Match");
         runLine("open SubMenus/PauseMenu");
         clock::setTimeScale(1);
       }},
  };
  for (const auto& [complaint, spoil] : cases) {
    // Every case starts again from the same prefs and a freshly loaded main menu, which also
    // undoes what the case before it spoilt.
    for (const char* line : {"set pref FirstMatch 1", "set pref COINS_KEY 200", "load MainMenuScene", "wait 1"}) {
      runLine(line);
    }
    // With no presses the monkey only checks the state. Passing here shows that the complaint
    // below comes from `spoil` alone.
    ASSERT_EQ(failureOf("monkey 0"), "");
    spoil();
    EXPECT_THAT(failureOf("monkey 0"), HasSubstr(complaint));
  }
}

TEST(Script, StopsAtAMissingAssetAndSaysWhereAndWhatWasShown) {
  scene::registerTemplate("Shop", buildShop);
  std::istringstream script("open Shop\n\nopen Nowhere\ntap leave\n");
  const test::LogCapture log(log::Level::Error);
  // The unknown template is asked for on purpose. Without this the teardown would fail the test
  // over it.
  test::expectMissingAssets(1);
  EXPECT_FALSE(runScript(script));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Nowhere"), HasSubstr("line 3: open Nowhere"), HasSubstr("100 coins")));
}

}  // namespace
}  // namespace dunmarra::playtest
