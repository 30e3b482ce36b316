#include "frontend/catalog.h"

namespace dunmarra {

void registerFrontend() {}

}  // namespace dunmarra
