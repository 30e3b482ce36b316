#pragma once

#include <array>
#include <string_view>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

// What the look editor can put on a figure, and the kits of the national teams.
namespace dunmarra::art {

inline constexpr int kLookCount = 6;
inline constexpr int kSkinColourCount = 3;

inline constexpr auto kNations =
    std::to_array<std::string_view>({"Argentina", "EEUU", "England", "France", "Germany", "Italy", "Spain", "Brazil"});

/// Defines the textures, and the templates of the hair pieces, whose origin goes on the head's bone.
void registerLooks();

TextureRef nationalKitTexture(std::string_view nation);

/// What the editor's model wears, for the whole run. A tattoo is ink on white, for `tattoo` to tint like the skin.
struct LookMaterials {
  MaterialRef gloves;
  MaterialRef body;
  MaterialRef tattoo;
  MaterialRef shorts;
  MaterialRef beard;
  MaterialRef moustache;
  MaterialRef hair;
};

const LookMaterials& lookMaterials();

// In the figure's own space. Numbers start at 1.
MeshData sculptBeard(int number);
MeshData sculptMoustache(int number);
/// Just large enough to cover cropped hair.
MeshData sculptWig(int number);

}  // namespace dunmarra::art
