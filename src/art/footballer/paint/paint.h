#pragma once

#include "platform/render/image.h"

// Numbers start at 1. The drawings are in `assets/figure/`, and `figure/atlas.h` says where their panels go. Each
// picture's drawings are read as it is asked for, on the game's thread, and its painting, which is given back, may
// then run on the workers' pool.
namespace dunmarra::art {

/// The colour that it has from afar.
Color shirtColour(int number);
Color keeperShirtColour(int number);

Painting paintShirt(int number);
Painting paintKeeperShirt(int number);
/// In the order of `kNations`.
Painting paintNationalShirt(int number);
/// White and grey, to be tinted.
Painting paintPlainShirt();
Painting paintSkin(int number);
Painting paintShoe(int number);

/// Grey, to be tinted.
Painting paintStraightHair();
Painting paintCurlyHair();

Painting paintShirtPicture(int number);
Painting paintKeeperShirtPicture(int number);
Painting paintSkinPicture(int number);
Painting paintShoePicture(int number);

}  // namespace dunmarra::art
