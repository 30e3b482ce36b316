#include "art/catalog.h"

namespace dunmarra {

void registerArt() {}

}  // namespace dunmarra
