#pragma once

#include "match/play/actors/athlete.h"
#include "platform/ui/controls.h"

// What is written over the cut-scenes.
namespace dunmarra {

/// A cinema's two black bars, on `root`. A tap anywhere skips, and so do Space, Enter and Escape. Returns the room
/// between the bars.
ui::Widget& addLetterbox(Object& root, const ui::Handler& skip);

/// The competition, and who plays whom.
ui::Widget& addFixtureCaption(ui::Widget& frame);
/// One team's crest and name.
ui::Widget& addTeamCaption(ui::Widget& frame, Side side);

}  // namespace dunmarra
