/*
 * Holds the strings that name scenes and templates as compile-time constants, so that a slip in a
 * constant's name fails to compile, where a slip in a repeated literal would show only at run
 * time. The two namespaces keep the lists apart, since a scene and a template may share a
 * constant's name. The constants leave out the folder that many values start with, so read the
 * value, not the name, to know the full path. Each view points at a string literal, which lives as
 * long as the program, so a copy of the view can be kept without copying the text. Within each
 * block the entries stand in byte order of their values, capitals before small letters.
 */
#pragma once

#include <string_view>

// The paths of the templates and the names of the scenes, each spelt once. Saved data, scripts and screens address
// them by their spelling, so odd ones stay as they are (ARCHITECTURE.md, "Names that must not change").
namespace dunmarra::scenes {

inline constexpr std::string_view kAdTestScene = "AdTestScene";
// The underscore belongs to the value only, here and in `kTrainingMatch`; a value cannot be worked
// out from its constant's name.
inline constexpr std::string_view kFootballMatch = "Football_Match";
// From here to `kTouchControls` the folder is part of the scene's name: `kTesting` equals
// "Legacy/Testing", and a comparison with "Testing" alone fails.
inline constexpr std::string_view kCameraSwitch = "Legacy/CameraSwitch";
inline constexpr std::string_view kCharacterFollow = "Legacy/CharacterFollow";
inline constexpr std::string_view kChaseCamera = "Legacy/ChaseCamera";
inline constexpr std::string_view kGKHandler = "Legacy/GKHandler";
inline constexpr std::string_view kMyCamera = "Legacy/MyCamera";
inline constexpr std::string_view kScenery = "Legacy/Scenery";
inline constexpr std::string_view kShootTest = "Legacy/ShootTest";
inline constexpr std::string_view kSmoothFollow = "Legacy/SmoothFollow";
inline constexpr std::string_view kTesting = "Legacy/Testing";
inline constexpr std::string_view kTouchControls = "Legacy/TouchControls";
// `templates` has a `kMainMenu` too, with the value "Menus/MainMenu". Code that opens both
// namespaces with using-directives must still qualify this name, or it is ambiguous.
inline constexpr std::string_view kMainMenu = "MainMenu";
// Begins with the whole of `kMainMenu`'s value, so scene names have to be compared in full: a test
// for the prefix "MainMenu" would take both.
inline constexpr std::string_view kMainMenuScene = "MainMenuScene";
inline constexpr std::string_view kMapScene = "MapScene";
// A different name from `kTeamSelectionScene` below; the two are not interchangeable.
inline constexpr std::string_view kSelectTeams = "SelectTeams";
inline constexpr std::string_view kStartScene = "StartScene";
inline constexpr std::string_view kTeamSelectionScene = "TeamSelectionScene";
inline constexpr std::string_view kTrainingMatch = "Training_Match";
// The space is part of the name.
inline constexpr std::string_view kVictoryScene = "Victory Scene";
// Stands last because small letters sort after capitals. The constant's capital N is not in the
// value.
inline constexpr std::string_view kNewscene = "newscene";

}  // namespace dunmarra::scenes

namespace dunmarra::templates {

// This one and the next have no folder, so a template's path need not contain a slash.
inline constexpr std::string_view kAdController = "AdController";
inline constexpr std::string_view kNativeAndroidRateDialogMenu = "NativeAndroidRateDialogMenu";

// The space is part of the path, as in `kVictoryScene`.
inline constexpr std::string_view kRainEffect = "Effects/Rain Effect";

// Four paths made of a set, "KickOff" or "Set1", and a side. "Oppnent" is spelt this way in both
// the constants and the values; a change to a value would make it a different path, while a change
// to a constant's name touches only the code.
inline constexpr std::string_view kKickOffOppnentTeamPositions = "GroundPositions/KickOffOppnentTeamPositions";
inline constexpr std::string_view kKickOffPlayerTeamPositions = "GroundPositions/KickOffPlayerTeamPositions";
inline constexpr std::string_view kSet1OppnentTeamPositions = "GroundPositions/Set1OppnentTeamPositions";
inline constexpr std::string_view kSet1PlayerTeamPositions = "GroundPositions/Set1PlayerTeamPositions";

inline constexpr std::string_view kBuildTeamMenu = "Menus/BuildTeamMenu";
inline constexpr std::string_view kCareerMenu = "Menus/CareerMenu";
inline constexpr std::string_view kCountrySelectionMenu = "Menus/CountrySelectionMenu";
// Not the same path as `kPlayerCustomizationMenu` below, although the names say nearly the same.
inline constexpr std::string_view kCustomizePlayerMenu = "Menus/CustomizePlayerMenu";
inline constexpr std::string_view kEarnCoinsMenu = "Menus/EarnCoinsMenu";
inline constexpr std::string_view kFormationMenu = "Menus/FormationMenu";
inline constexpr std::string_view kLanguageSettings = "Menus/LanguageSettings";
inline constexpr std::string_view kLeaguaeLevelsMenu = "Menus/LeaguaeLevelsMenu";
// Differs from the next entry only in the case of three letters. Comparison of views is
// case-sensitive, so these are two paths, and a lookup that ignored case would mix them up.
inline constexpr std::string_view kMAINMenu = "Menus/MAINMenu";
inline constexpr std::string_view kMainMenu = "Menus/MainMenu";
inline constexpr std::string_view kMapSelectionMenu = "Menus/MapSelectionMenu";
inline constexpr std::string_view kPlayModeMenu = "Menus/PlayModeMenu";
inline constexpr std::string_view kPlayerAchievementsMenu = "Menus/PlayerAchievementsMenu";
inline constexpr std::string_view kPlayerCustomizationMenu = "Menus/PlayerCustomizationMenu";
inline constexpr std::string_view kPlayerGymMenu = "Menus/PlayerGymMenu";
inline constexpr std::string_view kPlayerLineUpMenu = "Menus/PlayerLineUpMenu";
inline constexpr std::string_view kPlayerProfileMenu = "Menus/PlayerProfileMenu";
inline constexpr std::string_view kPostCustomizationMenu = "Menus/PostCustomizationMenu";
inline constexpr std::string_view kStoreMenu = "Menus/StoreMenu";
inline constexpr std::string_view kSuddenDeathTournament = "Menus/SuddenDeathTournament";
inline constexpr std::string_view kSummaryMenu = "Menus/SummaryMenu";
inline constexpr std::string_view kTeamSelectMenu = "Menus/TeamSelectMenu";
inline constexpr std::string_view kTitleScreen = "Menus/TitleScreen";
inline constexpr std::string_view kTournamentMenu = "Menus/TournamentMenu";
inline constexpr std::string_view kTutorialMenu = "Menus/TutorialMenu";
inline constexpr std::string_view kVersusMenu = "Menus/VersusMenu";
// The values of this entry and the next start with a small "wc", which puts them after
// "VersusMenu"; the constants write "Wc".
inline constexpr std::string_view kWcGroupStage = "Menus/wcGroupStage";
inline constexpr std::string_view kWcKnockOuts = "Menus/wcKnockOuts";

inline constexpr std::string_view kColorPicker = "Prefabs/ColorPicker";
inline constexpr std::string_view kEnvironmentCamera = "Prefabs/EnvironmentCamera";
inline constexpr std::string_view kKitParade = "Prefabs/KitParade";
inline constexpr std::string_view kMenuCamera = "Prefabs/MenuCamera";
inline constexpr std::string_view kOpponentStand = "Prefabs/OpponentStand";
// The underscore is in the value only.
inline constexpr std::string_view kPlayerMenu = "Prefabs/Player_Menu";
inline constexpr std::string_view kTournamentManager = "Prefabs/TournamentManager";

inline constexpr std::string_view kAlertDialog = "SubMenus/AlertDialog";
inline constexpr std::string_view kBeardPack = "SubMenus/BeardPack";
inline constexpr std::string_view kEntryFeeDialog = "SubMenus/EntryFeeDialog";
inline constexpr std::string_view kGlovePack = "SubMenus/GlovePack";
inline constexpr std::string_view kHairsPack = "SubMenus/HairsPack";
inline constexpr std::string_view kHeader = "SubMenus/Header";
inline constexpr std::string_view kInsufficientAmoutDialog = "SubMenus/InsufficientAmoutDialog";
// One of three values that end in "MatchEndMenuManager", with "KO", "Quick" and "WC" in front.
// They are separate from the three "MatchEndMenu_" values below.
inline constexpr std::string_view kKOMatchEndMenuManager = "SubMenus/KOMatchEndMenuManager";
inline constexpr std::string_view kLoadingMenu = "SubMenus/LoadingMenu";
// In these three the constant drops the underscore before the last word: `kMatchEndMenuQuick` is
// "SubMenus/MatchEndMenu_Quick".
inline constexpr std::string_view kMatchEndMenuLeaguae = "SubMenus/MatchEndMenu_Leaguae";
inline constexpr std::string_view kMatchEndMenuQuick = "SubMenus/MatchEndMenu_Quick";
inline constexpr std::string_view kMatchEndMenuTournament = "SubMenus/MatchEndMenu_Tournament";
inline constexpr std::string_view kMoreGamesSlidingMenu = "SubMenus/MoreGamesSlidingMenu";
inline constexpr std::string_view kMoustachePack = "SubMenus/MoustachePack";
inline constexpr std::string_view kNoVideoDialog = "SubMenus/NoVideoDialog";
inline constexpr std::string_view kPauseMenu = "SubMenus/PauseMenu";
inline constexpr std::string_view kPlayerEfficiencyMenu = "SubMenus/PlayerEfficiencyMenu";
inline constexpr std::string_view kQuickMatchEndMenuManager = "SubMenus/QuickMatchEndMenuManager";
inline constexpr std::string_view kRateMenuSupport = "SubMenus/RateMenuSupport";
inline constexpr std::string_view kRateUsMenu = "SubMenus/RateUsMenu";
inline constexpr std::string_view kRemoveBreakTimeVideoDialog = "SubMenus/RemoveBreakTimeVideoDialog";
inline constexpr std::string_view kSettingsMenu = "SubMenus/SettingsMenu";
inline constexpr std::string_view kShortsPack = "SubMenus/ShortsPack";
inline constexpr std::string_view kSkinColorPack = "SubMenus/SkinColorPack";
inline constexpr std::string_view kSummaryPanel = "SubMenus/SummaryPanel";
inline constexpr std::string_view kTattooPack = "SubMenus/TattooPack";
// Lies in another folder than `kVersusMenu`, which is "Menus/VersusMenu".
inline constexpr std::string_view kVersusMenu3d = "SubMenus/VersusMenu3d";
inline constexpr std::string_view kWCMatchEndMenuManager = "SubMenus/WCMatchEndMenuManager";
inline constexpr std::string_view kWaitingBoard = "SubMenus/WaitingBoard";
// From here on the last part of the value starts with a small letter and the constant with a
// capital one: "koFinalDialog" here, against "KOMatchEndMenuManager" above.
inline constexpr std::string_view kKoFinalDialog = "SubMenus/koFinalDialog";
inline constexpr std::string_view kLeaguaeFinalDialog = "SubMenus/leaguaeFinalDialog";
inline constexpr std::string_view kWcFinalDialog = "SubMenus/wcFinalDialog";
inline constexpr std::string_view kWcLooseAlert = "SubMenus/wcLooseAlert";
inline constexpr std::string_view kWcLossMenu = "SubMenus/wcLossMenu";

}  // namespace dunmarra::templates
