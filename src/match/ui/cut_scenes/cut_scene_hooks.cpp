/*
 * Ends the cut-scenes and moves on to what follows them. mycutscene and CutSceneButton are reached
 * by a skip as well as by the end of the pictures, and disableMe shows again what onStart has
 * hidden.
 */
#include "match/ui/cut_scenes/cut_scene_hooks.h"

#include "ads/ads.h"
#include "match/play/tags.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"
#include "state/names.h"

namespace dunmarra {

void mycutscene::continuetogame() {
  // A skip and the end of the cut-scene can both arrive. Without this the second would open
  // another loading menu and load again.
  if (scene::loading()) return;
  scene::instantiate(templates::kLoadingMenu);
  scene::loadAsync(scenes::kFootballMatch);
}

void CutSceneButton::onStart() {
  coreGame_ = scene::find<CoreGame>();
  // With the players away nobody is in the picture twice, and no key takes the kick-off unseen.
  for (const auto tag :
       {tags::kClock, tags::kHiddenByCutScene, tags::kStick, tags::kOwnPlayer, tags::kOpponentPlayer}) {
    for (const Handle<Object>& found : scene::findAllWithTag(tag)) objects_.push_back(found);
  }
  for (const Handle<Object>& hidden : objects_) hidden->setActive(false);
}

void CutSceneButton::disableMe() {
  // The match's camera sits on the same object, so a turn left running would go on moving the
  // picture.
  if (auto* turn = coreGame_->object().get<tween::RotationTween>()) turn->setEnabled(false);
  coreGame_->isCutSceneEnd = true;
  if (Object* cutScene = scene::findWithTag(tags::kCutScene)) cutScene->setActive(false);
  ads::hideBanner();
  object().setActive(false);
  for (const Handle<Object>& hidden : objects_) hidden->setActive(true);
}

void DancingGirlsManager::onCreate() {
  constexpr int kDances = 3;
  // The upper end is not drawn: range(1, 4) gives 1 to 3.
  const std::string dance = fmt::format("dance_{}", rng::looks().range(1, kDances + 1));
  for (Object* dancer : object().children()) dancer->get<Animation>()->play(dance);
}

}  // namespace dunmarra
