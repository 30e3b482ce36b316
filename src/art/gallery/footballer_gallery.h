#pragma once

namespace dunmarra::art {

/// The scenes "Gallery/Footballer/..." (Sides, Far, Face, Faces, Rests, Kits, Backs, Shop),
/// and "Gallery/Clip/NAME" for every clip.
void registerFootballerGallery();

}  // namespace dunmarra::art
