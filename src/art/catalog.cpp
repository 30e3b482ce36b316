#include "art/catalog.h"

#include "art/footballer/kits.h"

namespace dunmarra {

void registerArt() {
  art::registerKits();
}

}  // namespace dunmarra
