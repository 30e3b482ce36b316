#pragma once

#include <string>

#include "platform/scene/object.h"

/// What the customization and the profile screen share in letting the user pick a club.
namespace dunmarra::club_picker {

enum class Arrow { Up, Down };

/// Loads the own team. Where none has been chosen yet, `firstCode` becomes its code; its number stays as stored.
void loadOwnClub(std::string_view firstCode);
/// The team number that the arrow leads to, round the numbers from 1 to 11.
int nextNumber(int number, Arrow arrow);
void popCrest(Object& crest, Arrow arrow);

}  // namespace dunmarra::club_picker
