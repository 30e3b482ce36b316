#pragma once

#include "platform/render/material.h"
#include "platform/scene/object.h"

namespace dunmarra::art {

struct Stadium {
  Object& root;
  /// Tagged "Crowd".
  Object& crowd;
  /// Its texture is the mowing pattern: "GroundTextures/ground1" to "GroundTextures/ground4".
  MaterialRef ground;
};

/// Defines the mowing patterns. Called once, at start-up.
void registerStadium();

/// All that is seen of the ground, with its light and sky. It has no colliders and no camera.
Stadium buildStadium();

/// Brings the crowd of the scene's stadium to its feet for a few seconds.
void cheer();

/// The stadium with a slowly drifting camera, tagged "MainCamera", to stand behind menus.
void buildStadiumBackdrop();

}  // namespace dunmarra::art
