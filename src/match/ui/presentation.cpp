/*
 * Builds the cameras, then the HUD, then the opening cut-scene around one CoreGame; the camera
 * script sits on the game's own object, the celebration camera on a new one.
 */
#include "match/ui/presentation.h"

#include "match/ui/camera_script.h"
#include "match/ui/cut_scenes/celebration_camera.h"
#include "match/ui/cut_scenes/cut_scenes.h"
#include "match/ui/hud/hud_layout.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void addMatchPresentation(CoreGame& game) {
  game.cameraScript = game.object().add<Camera_Script>();
  scene::createObject("Celebration camera").add<CelebrationCamera>(game);
  buildMatchHud(game);
  buildOpeningCutScene(game);
}

}  // namespace dunmarra
