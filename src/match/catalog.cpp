#include "match/catalog.h"

#include "match/play/match_scene.h"
#include "match/play/pitch/formations.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void registerMatch() {
  scene::registerScene("Football_Match", buildMatchScene);
  registerFormations();
}

}  // namespace dunmarra
