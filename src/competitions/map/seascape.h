#pragma once

#include "competitions/map/islands.h"
#include "platform/ui/controls.h"

namespace dunmarra {

/// The sky and the sea behind the islands. What is far away follows the scrolling map more slowly than they do.
class Seascape : public ui::Widget {
 public:
  Seascape() : ui::Widget({.width = ui::kFill, .height = ui::kFill}) {}

  Handle<ui::ScrollView> map;

 protected:
  void paint(Canvas& canvas) override;

 private:
  /// Where something is that moves at that share of the map's pace, and by `drift`, and comes round again.
  float shifted(float x, float pace, float drift) const;
  void paintStars(Canvas& canvas, float night) const;
  void paintSunAndMoon(Canvas& canvas, float night) const;
  void paintClouds(Canvas& canvas, Color color) const;
  void paintDistantLand(Canvas& canvas, const Weather& weather) const;
  void paintWaves(Canvas& canvas, float night) const;
};

}  // namespace dunmarra
