#include "art/stadium/stadium.h"
#include "art/theme/theme.h"
#include "frontend/menu_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/names.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {

using namespace theme;

void buildMenuScene() {
  art::buildStadiumBackdrop();
  // A match stops the music, and a competition comes back from it without passing the main menu. The sound service
  // is made here at the latest, so that the own team's strengths are loaded before any screen reads them.
  SoundEffectManager::instance().playMenuBackgroundSound();
  scene::instantiate(templates::kHeader);
  scene::createObject("MenuManager").add<MenuManager>();
}

void buildLoadingMenu(Object& root) {
  const Page screen =
      page(root, {.backdrop = Backdrop::Covered, .layer = {.depth = ui::Depth::Loading, .modal = true}});
  auto& column = ui::column(screen.layer, {.gap = kSpaceXL});
  ui::add<ui::Sprite>(column, "logo", ui::Layout{.width = 560});

  auto& line = ui::row(column, {.gap = kSpaceM});
  tween::rotateBy(icon(line, "ball", 44, kLime).object(), {0, 0, -360},
                  {.ease = tween::Ease::Linear, .loop = tween::Loop::Restart, .ignoreTimeScale = true});
  text(line, "Loading...", kHeading);
}

}  // namespace dunmarra
