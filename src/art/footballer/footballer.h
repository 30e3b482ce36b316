#pragma once

#include <string_view>

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace dunmarra::art {

inline constexpr int kShirtCount = 12;
inline constexpr int kSkinCount = 6;
inline constexpr int kShoeCount = 6;

/// By number, from 1. A number out of range gives the first.
TextureRef shirtTexture(int number);
TextureRef skinTexture(int number);
TextureRef shoeTexture(int number);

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

enum class Detail { Pitch, CloseUp };

struct Figure {
  Kit kit;
  int shirtNumber = 10;
  /// Any number: picks the hair's cut and colour.
  int look = 0;
  Detail detail = Detail::Pitch;
};

/// Makes `object` a footballer who stands on its origin and faces +z: adds a `Rig`, an `Animation` with the outfield
/// clips and a `SkinnedMeshRenderer`, and a soft shadow as a child.
void addFootballer(Object& object, const Figure& figure);

enum class KeeperColours { Own, Opponent };

/// The same with gloves, a shirt of his own and an `Animator` in place of the `Animation`.
void addKeeper(Object& object, KeeperColours colours, Detail detail = Detail::Pitch);

}  // namespace dunmarra::art
