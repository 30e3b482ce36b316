#include "art/catalog.h"

#include "art/footballer/kits.h"
#include "art/gallery/stadium_gallery.h"
#include "art/stadium/stadium.h"

namespace dunmarra {

void registerArt() {
  art::registerKits();
  art::registerStadium();
  art::registerStadiumGallery();
}

}  // namespace dunmarra
