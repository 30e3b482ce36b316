#pragma once

#include "art/footballer/footballer.h"
#include "art/theme/style.h"

namespace dunmarra {

/// For a figure that is seen along its parent's +z.
void addStudioLight(Object& object);
/// With its top on the parent's origin.
void addPodium(Object& parent, Color accent);

/// Keeps the figure on its object passing the time, with one rest clip after another.
class idlePlayerAnimations : public Component {
 public:
  void onFrame() override { playRestAnimation(); }

 private:
  void playRestAnimation();
};

/// A lit stage with a podium, on which a standing figure is whole in a box of any shape. He looks best in one that
/// is at least 0.6 times as wide as it is tall.
class PlayerView : public ui::ModelView {
 public:
  PlayerView(const ui::Layout& layout, Color accent) : ui::ModelView(layout), accent_(accent) {}

  /// On the podium and facing the camera: the object for the figure.
  Object& spot() { return *spot_; }
  /// Puts an idling figure on the spot, turned that far towards the screen's right.
  void show(art::Figure figure, float turnDegrees);

  void onAttach() override;

 protected:
  void paint(Canvas& canvas) override;

 private:
  Color accent_;
  Handle<Object> spot_;
};

/// An empty podium before a glow. `layout` must give both a width and a height, which may be `kFill`.
PlayerView& playerView(ui::Widget& parent, const ui::Layout& layout, Color accent = theme::kLime);
/// The same with the user's own player in the stored kit.
PlayerView& ownPlayerView(ui::Widget& parent, const ui::Layout& layout, float turnDegrees = 14);

}  // namespace dunmarra
