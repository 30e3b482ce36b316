#pragma once

namespace dunmarra {

class Window;

/// Feeds the window's events to the engine, runs its ticks and draws, until the user, the game or a signal ends it.
void runMainLoop(Window& window);

}  // namespace dunmarra
