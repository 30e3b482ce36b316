#pragma once

namespace dunmarra::art {

/// The scenes "Gallery/Stadium/...": the ground from each kind of camera, the menus' backdrop, and the props.
void registerStadiumGallery();

}  // namespace dunmarra::art
