#pragma once

namespace dunmarra::art {

/// Scenes that show every widget and sprite, for judging them by eye: "Gallery/Widgets", "Gallery/Tiles",
/// "Gallery/Table", "Gallery/Cards", "Gallery/Dialog", "Gallery/Hud", "Gallery/Crests" and "Gallery/Sprites".
void registerThemeGallery();

}  // namespace dunmarra::art
