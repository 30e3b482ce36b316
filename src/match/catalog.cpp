#include "match/catalog.h"

namespace dunmarra {

void registerMatch() {}

}  // namespace dunmarra
