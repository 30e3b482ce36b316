#include "ads/catalog.h"

namespace dunmarra {

void registerAds() {}

}  // namespace dunmarra
