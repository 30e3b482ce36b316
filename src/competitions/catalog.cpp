#include "competitions/catalog.h"

namespace dunmarra {

void registerCompetitions() {}

}  // namespace dunmarra
