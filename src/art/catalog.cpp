/*
 * Runs the registrations of the art layer one after another. The coin burst has no registration
 * function of its own here: its builder is registered directly as the template named by
 * kCashExplode.
 */
#include "art/catalog.h"

#include "art/footballer/kits.h"
#include "art/footballer/legacy/looks.h"
#include "art/gallery/footballer_gallery.h"
#include "art/gallery/stadium_gallery.h"
#include "art/gallery/theme_gallery.h"
#include "art/sound/sounds.h"
#include "art/stadium/stadium.h"
#include "art/theme/coin_burst.h"
#include "platform/scene/scene.h"

namespace dunmarra {

void registerArt() {
  art::registerSounds();
  art::registerKits();
  art::registerLooks();
  art::registerFootballerGallery();
  scene::registerTemplate(templates::kCashExplode, theme::buildCoinBurst);
  art::registerThemeGallery();
  art::registerStadium();
  art::registerStadiumGallery();
}

}  // namespace dunmarra
