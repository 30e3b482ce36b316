#pragma once

#include "platform/render/image.h"

// Numbers start at 1. The drawings are in `assets/figure/`, and `figure/atlas.h` says where their panels go.
namespace dunmarra::art {

/// The colour that it has from afar.
Color shirtColour(int number);
Color keeperShirtColour(int number);

Image paintShirt(int number);
Image paintKeeperShirt(int number);
/// In the order of `kNations`.
Image paintNationalShirt(int number);
/// White and grey, to be tinted.
Image paintPlainShirt();
Image paintSkin(int number);
Image paintShoe(int number);

/// Grey, to be tinted.
Image paintStraightHair();
Image paintCurlyHair();

Image paintShirtPicture(int number);
Image paintKeeperShirtPicture(int number);
Image paintSkinPicture(int number);
Image paintShoePicture(int number);

}  // namespace dunmarra::art
