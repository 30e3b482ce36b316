#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/label.h"

// What a person would see on the screen right now. Each of these lays the widgets out afresh.
namespace dunmarra::playtest {

const ui::Layer* layerOf(const ui::Widget& widget);
/// The templates that have a widget layer of that depth on the screen, from the bottom up.
std::vector<const Object*> screensAt(ui::Depth depth);
/// It has a text, is not transparent, and is not wholly off the screen or scrolled away. As of the last layout.
bool isVisible(const ui::Label& label);

std::vector<std::string> visibleTexts();
/// As whole words of some visible text, as it is written or in its capitals: "10" is not found in "100".
bool showsText(std::string_view text);

/// Available buttons, text fields and sliders that no modal layer covers, from the bottom up.
std::vector<ui::Widget*> controlsWithinReach();
/// Theirs, and the texts of the immediate-mode buttons.
std::vector<std::string> controlNames();

/// One line of JSON.
std::string describeScreen();
/// Starts the renderer the first time.
FrameStats drawPicture();
/// Returns once all that has been asked of the renderer is drawn.
void finishDrawing();
void savePicture(const std::string& path);
/// Stops it again, if it was started.
void stopDrawing();

}  // namespace dunmarra::playtest
