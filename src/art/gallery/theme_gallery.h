#pragma once

namespace dunmarra::art {

/// Scenes that show every widget and sprite, for judging them by eye: "Gallery/Theme/" and then "Widgets", "Tiles",
/// "Table", "Cards", "Dialog", "Hud", "Crests" or "Sprites".
void registerThemeGallery();

}  // namespace dunmarra::art
