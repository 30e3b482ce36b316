#pragma once

#include <span>
#include <string>

#include "art/footballer/legacy/looks.h"
#include "frontend/legacy/looks/look_editor_state.h"

namespace dunmarra {

/// One category of looks. Its items are numbered from 1, and are either textures or pieces of hair on the head.
struct LookKind {
  LookCategory category;
  /// With an item's number, the flag that says it is owned.
  std::string_view key;
  std::string_view packPath;
  std::span<const int> prices;
  std::string (*getLook)();
  void (*setLook)(std::string_view value);
  /// With an item's number, the value that is stored for it.
  std::string_view stem;
  /// With that value, the path of its texture or template.
  std::string_view folder;
  /// Empty for a texture.
  std::string_view pieceTag;
  /// What is worn when nothing has been chosen; 0 is nothing.
  int plainItem;
  MaterialRef art::LookMaterials::*material;
  /// The item that the editor is trying on.
  int& triedOn;

  bool isHairPiece() const { return !pieceTag.empty(); }
  int itemCount() const { return static_cast<int>(prices.size()); }
  std::string ownedFlag(int item) const;
  /// The first item is free.
  bool isOwned(int item) const;
  std::string pathOf(int item) const;

  /// `plainItem` for a stored text that names no item, so that such a text never gets into a path.
  int storedItem() const;
  void store(int item) const;
  /// Puts a texture on the category's shared material. Does nothing for a hair piece.
  void paint(int item) const;
};

/// In the order of their categories.
std::span<const LookKind> lookKinds();
/// Null while no category is open.
const LookKind* openLookKind();

}  // namespace dunmarra
