#pragma once

namespace dunmarra {

/// The game's first scene: the title, shown while the ad configuration loads.
void buildStartScene();

}  // namespace dunmarra
