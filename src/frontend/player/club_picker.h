#pragma once

#include <string>

#include "platform/scene/object.h"

/// What the customization and the profile screen share in letting the user pick a club.
namespace dunmarra::club_picker {

enum class Arrow { Up, Down };

/// Loads the own team. Where none has been chosen yet, the first club becomes it.
void loadOwnClub();
/// The team number that the arrow leads to, round the numbers from 1 to 11. The two screens name a number differently,
/// so a stored one need not stand for the own club here: a number that names the own club again is passed over.
int nextNumber(int number, Arrow arrow, std::string (*codeOf)(int number));
void popCrest(Object& crest, Arrow arrow);

}  // namespace dunmarra::club_picker
