/*
 * Checks the reading of team files, the shirt colours in the team picker and the look editor for
 * seven kinds of item. The editor tests open it through openEditor, press its buttons by name with
 * tap, and then compare what worn finds on the model and what the preferences keep with the
 * expected values. Each round of an editor table loads the backdrop scene again, so that it starts
 * without the model and the editor of the round before. Coins and stored looks are set before the
 * editor opens.
 */
#include <gmock/gmock.h>

#include "frontend/header/header_menu.h"
#include "frontend/legacy/friendly/friendly_menu.h"
#include "frontend/legacy/looks/look_editor_menu.h"
#include "platform/base/paths.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "playtest/driver.h"
#include "state/game_constants.h"
#include "state/names.h"
#include "support/harness.h"

namespace dunmarra {
namespace {

using playtest::tap;

std::string teamWith(std::string_view colors) {
  return fmt::format("<?xml version='1.0'?><team><players><player/></players><colors>{}</colors></team>", colors);
}

TEST(TeamFile, AFaultyOneIsLoggedOnce) {
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "<c red='255' green='51' blue='0'/>";
  // The row cut at 90 characters ends in mid-tag: the text before the colours takes 63 characters
  // and the first colour 34 more, so the cut falls inside that first element.
  const struct {
    std::string xml;
    // No value means that the file is refused as a whole. Nine colours are no reason to refuse it:
    // eight are kept, and the surplus costs one log line, just as a refusal does.
    std::optional<size_t> colors;
  } cases[] = {
      {teamWith(nine), 8},
      {"", {}},
      {teamWith(nine).substr(0, 90), {}},
      {"<team><players/></team>", {}},
      {"<team><colors/></team>", {}},
      {teamWith("<c red='1' green='2'/>"), {}},
      {teamWith("<c red='1' green='2x' blue='3'/>"), {}},
      {teamWith("<c red='256' green='2' blue='3'/>"), {}},
      {teamWith("<c red='nan' green='2' blue='3'/>"), {}},
  };
  const std::string path = paths::dataFolder() + "/team.xml";
  for (const auto& [xml, colors] : cases) {
    SCOPED_TRACE(xml);
    files::writeSafely(path, xml);
    // Starts after the write, so that only what the reading logs is counted.
    const test::LogCapture log;
    const std::optional<TeamFile> team = readTeamFile(path);
    EXPECT_EQ(log.lines.size(), 1U);
    ASSERT_EQ(team.has_value(), colors.has_value());
    if (team) {
      // Decimal 255, 51, 0 in the XML is hexadecimal FF, 33, 00.
      EXPECT_EQ(team->colors, std::vector(*colors, rgb(0xFF3300)));
    }
  }
}

TEST(TeamPicker, EveryTeamColoursItsOwnPlayerOnly) {
  test::loadScene(scenes::kSelectTeams);
  SelectTeamManager& home = *scene::find<SelectTeamManager>();
  const auto shirtOf = [](SelectTeamManager& picker) { return picker.meshPlayer->materials.front()->color; };
  // The lambda returns the colour by value, so this keeps the visitors' shirt as it was before the
  // home side changes.
  const Color visitors = shirtOf(*home.otherManager);

  const test::LogCapture log;
  for (size_t i = 0; i < SelectTeamManager::shieldSprites.size(); ++i) home.Up();
  EXPECT_THAT(log.lines, testing::IsEmpty());
  EXPECT_EQ(shirtOf(*home.otherManager), visitors);

  home.SetTeamColors("Brazil");
  // Brazil logs nothing and the unknown name one line; the shirt then still has the colour that
  // Brazil gave it.
  home.SetTeamColors("Atlantis");
  EXPECT_EQ(log.lines.size(), 1U);
  EXPECT_EQ(shirtOf(home), rgb(0xFFDC28));
}

Object& openEditor(const LookKind& kind) {
  // The category has to be set before the template is instantiated, as the editor gets no other
  // word of which kind to show.
  LookEditorState::customMenuState = kind.category;
  Object& editor = scene::instantiate(templates::kPostCustomizationMenu);
  test::tick(2);
  return editor;
}

/// The path of what the model wears of that kind; empty for nothing.
std::string worn(const LookKind& kind) {
  // Hair pieces are objects of their own, found by tag; the other kinds only swap the texture of a
  // material, so the material is asked.
  if (!kind.isHairPiece()) return (art::lookMaterials().*kind.material)->texture->path();
  const Object* piece = scene::findWithTag(kind.pieceTag);
  return piece ? piece->templatePath() : "";
}

TEST(LookEditor, EveryCategoryIsTriedOnBoughtAndKept) {
  const struct {
    const char* path;
    const char* flag;
    int price;
    const char* key;
    const char* value;
  } cases[] = {
      {"Textures/Gloves/gloves_3", "Glove_3", 70, "Gloves", "3"},
      {"Prefabs/Mustache/Mustache_3", "Moustache_3", 60, "Moustache", "Mustache_3"},
      {"Prefabs/Beard/Beard_3", "Beard_3", 80, "Beard", "Beard_3"},
      {"Textures/SkinColor/Skin_3", "Skin_3", 200, "Skin", "3"},
      {"Prefabs/Hair/Hair_3", "Hair_3", 80, "Hairs", "Hair_3"},
      {"Textures/Shorts/Shorts_3", "Short_3", 80, "Shorts", "3"},
      {"Textures/BodyTattoos/BodyTattoos_3", "Tattoo_3", 70, "Tattoo", "3"},
  };
  for (size_t i = 0; const auto& expected : cases) {
    SCOPED_TRACE(expected.path);
    // The rows are matched to lookKinds() by position alone, so a kind inserted or moved there
    // needs the same change in this table.
    const LookKind& kind = lookKinds()[i++];
    test::loadScene("Gallery/Stadium/Backdrop");
    // The balance is exactly the price, so the zero checked at the end shows that the item was
    // charged once and in full.
    GameConstants::updateCoins(expected.price);
    openEditor(kind);
    tap("2");
    // A second item is tried on over the first, which must leave one model wearing only the later
    // choice.
    tap("3");
    test::wait(0.3F);
    EXPECT_EQ(scene::findAllWithTag("MyPlayer").size(), 1U);
    EXPECT_EQ(worn(kind), expected.path);

    tap("buyButtonClicked");
    tap("backButtonClicked");
    EXPECT_EQ(GameConstants::getCoins(), 0);
    EXPECT_TRUE(GameConstants::isItemUnlocked(expected.flag));
    EXPECT_EQ(prefs::getString(expected.key), expected.value);
  }
}

TEST(LookEditor, OnlyTheBackButtonKeepsAChangeBoughtOrNotAndAResetHoldsToTheEnd) {
  const LookKind& beards = lookKinds()[2];
  const struct {
    std::vector<std::string_view> taps;
    std::string_view stored;
  } cases[] = {
      {{"4", "backButtonClicked"}, "Beard_4"},
      {{"1", "cancelButtonClicked"}, "Beard_2"},
      {{"defaultResetButtonClicked", "cancelButtonClicked"}, "Beard_2"},
      {{"defaultResetButtonClicked"}, "Beard_2"},
      {{"1", "defaultResetButtonClicked", "backButtonClicked"}, ""},
      {{"defaultResetButtonClicked", "1", "backButtonClicked"}, ""},
  };
  for (const auto& [taps, stored] : cases) {
    SCOPED_TRACE(testing::PrintToString(taps));
    test::loadScene("Gallery/Stadium/Backdrop");
    const Handle<Object> homeButton = scene::instantiate(templates::kHeader).get<HeaderMenuListener>()->homeButton;
    GameConstants::setBeard("Beard_2");
    const Handle<Object> editor = openEditor(beards);
    EXPECT_EQ(worn(beards), "Prefabs/Beard/Beard_2");
    EXPECT_FALSE(homeButton->activeSelf());

    for (const std::string_view button : taps) tap(button);
    test::wait(0.3F);
    // The handle turns null once a button has closed the editor. In the row that taps nothing but
    // the reset it is still open, and destroying it must leave the stored beard alone.
    if (editor) editor->destroy();
    test::wait(0.3F);
    EXPECT_EQ(GameConstants::getBeard(), stored);
    EXPECT_TRUE(homeButton->activeSelf());
    EXPECT_EQ(scene::findWithTag("MyPlayer"), nullptr);
  }
}

}  // namespace
}  // namespace dunmarra
