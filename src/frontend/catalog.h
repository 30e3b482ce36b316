#pragma once

namespace dunmarra {

/// Registers this layer's scenes, templates and assets under their names. Called once, at start-up.
void registerFrontend();

}  // namespace dunmarra
