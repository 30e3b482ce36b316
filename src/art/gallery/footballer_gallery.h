#pragma once

namespace dunmarra::art {

/// The scenes "Gallery/Footballer/..." (Sides, Face, Faces, Kits, Far, Shop), and "Gallery/Clip/NAME" for every clip.
void registerFootballerGallery();

}  // namespace dunmarra::art
