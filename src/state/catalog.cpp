#include "state/catalog.h"

namespace dunmarra {

void registerState() {}

}  // namespace dunmarra
