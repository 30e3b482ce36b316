#pragma once

#include <span>

#include "platform/ui/widget.h"

// All the layers together, as the engine, the window and test drivers see them. Widgets are laid out only when
// someone draws, touches or looks at them, so a tick without any of that costs nothing.
namespace dunmarra::ui {

/// Display pixels to one reference pixel.
float pixelScale();

/// Lays everything out. Gives the shown widgets from the bottom up, good until the next layout or tick.
std::span<Widget* const> layOut();
/// The same list again. This and the two searches below may only follow a `layOut` in the same tick.
std::span<Widget* const> shownWidgets();
/// The overlay, and the widgets over it.
void paint(Canvas& canvas);
/// It covers the whole screen. As a button it does not look pressed, and others may lie on it.
bool isBackdrop(const Widget& widget);

/// What a finger at that pixel would land on: the widget of a control, a modal layer or null.
Widget* widgetAt(Vec2 pixel);
/// The shown widgets from the topmost modal layer up.
std::span<Widget* const> widgetsWithinReach();
/// False while a scene loads, and for a moment after a tap has opened or closed something: the second half of a
/// double tap must not land on whatever the first one brought up.
bool acceptsTaps();

/// The engine's, once a tick: hands fingers, keys, text and the wheel to the controls.
void handleInput();
/// The engine's, when the application pauses.
void releaseAll();

}  // namespace dunmarra::ui
