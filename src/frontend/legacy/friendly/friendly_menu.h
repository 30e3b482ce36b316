#pragma once

#include <array>

#include "frontend/legacy/friendly/team_file.h"
#include "platform/render/effects.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/controls.h"
#include "state/stored.h"

// A friendly between two national teams, which are picked in a scene of their own and travel in the preferences.
namespace dunmarra {

/// On the button that leads to the pickers.
class FriendlyMatch : public Component {
 public:
  void onTap() override;

 private:
  Routine LoadScene(std::string name);
};

/// Picks one side's team by its shield, which is the sprite on its object.
class SelectTeamManager : public Component {
 public:
  /// Each name is also that of the team's shield and of its file.
  static constexpr auto shieldSprites = std::to_array<std::string_view>(
      {"France", "England", "Spain", "Brazil", "Argentina", "Italy", "EEUU", "Germany"});

  explicit SelectTeamManager(const stored::Text& side) : localOrVisiting_PlayerSetting(side) {}

  void onStart() override;
  void Up() { step(1); }
  void Down() { step(-1); }
  /// A team whose file can't be read leaves the colours as they are.
  void SetTeamColors(std::string_view team);

  const stored::Text localOrVisiting_PlayerSetting;
  Handle<SelectTeamManager> otherManager;
  Handle<SkinnedMeshRenderer> meshPlayer;
  Handle<ParticleSystem> ps;
  Handle<ui::Label> teamName;

 private:
  void step(int direction);
  void IndexChanged();

  Handle<ui::Sprite> escudo_;
  int index_ = 0;
  std::array<Color, TeamFile::kMostColors> colorsTeam_{};
};

/// On an arrow button of a picker.
template <void (SelectTeamManager::*Step)()>
class PickerArrow : public Component {
 public:
  void onTap() override { ((*selectTeamManager).*Step)(); }

  Handle<SelectTeamManager> selectTeamManager;
};

using OnClickUp = PickerArrow<&SelectTeamManager::Up>;
using OnClickDown = PickerArrow<&SelectTeamManager::Down>;

/// Shows the team that is stored for one side, if any, on the sprite of its object.
class AskShield : public Component {
 public:
  void onStart() override;

  Handle<ui::Label> teamName;

 protected:
  explicit AskShield(const stored::Text& side) : side_(side) {}

 private:
  stored::Text side_;
};

class AskLocalShield : public AskShield {
 public:
  AskLocalShield() : AskShield(stored::kHomeNation) {}
};

class AskVisitShield : public AskShield {
 public:
  AskVisitShield() : AskShield(stored::kVisitingNation) {}
};

/// The ways out of the friendly's two screens.
class FriendlyMenu : public Component {
 public:
  void backButtonClicked();
  /// From the pickers to the fixture.
  void doneButtonClicked();
};

/// The fixture: the two stored shields, and the way to the pickers.
void buildTeamSelectMenu(Object& root);
void buildTeamSelectionScene();
/// The two pickers.
void buildSelectTeamsScene();

}  // namespace dunmarra
