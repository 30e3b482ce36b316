#pragma once

#include "platform/render/material.h"

namespace dunmarra::art {

inline constexpr int kShirtCount = 12;
inline constexpr int kKeeperShirtCount = 5;
inline constexpr int kSkinCount = 6;
inline constexpr int kShoeCount = 6;

/// Defines the textures under their paths.
void registerKits();

/// By number, from 1. A number out of range gives the first.
TextureRef shirtTexture(int number);
TextureRef skinTexture(int number);
TextureRef shoeTexture(int number);

/// The same things as square pictures on a clear ground, for a `ui::Picture` in a shop.
TextureRef shirtPicture(int number);
TextureRef skinPicture(int number);
TextureRef shoePicture(int number);
TextureRef ownKeeperShirtPicture();

/// Lit like the rest of a figure, for whatever he wears.
MaterialRef figureMaterial(TextureRef texture, float gloss = 0, Color tint = kWhite);

/// The materials that a team shares. A screen dresses all its wearers by setting their textures; shorts and socks
/// follow the shirt.
struct Kit {
  MaterialRef shirt;
  MaterialRef skin;
  MaterialRef shoes;
};

Kit makeKit(int shirt, int skin, int shoes);
/// The two kits that are worn in the menus and in the match, for the whole run.
const Kit& ownKit();
const Kit& opponentKit();

enum class KeeperColours { Own, Opponent };

/// The team's skin and boots, with a shirt of his own.
const Kit& keeperKit(KeeperColours colours);
/// Gives each keeper a shirt that stands out from both teams' and from the other keeper's.
void dressKeepers();
/// Starts painting the textures of a kit that has just been dressed, for the picture that is about to show it.
void paintAhead(const Kit& kit);

}  // namespace dunmarra::art
