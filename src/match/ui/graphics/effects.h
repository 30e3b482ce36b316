#pragma once

#include "platform/ui/widget.h"
#include "state/names.h"

namespace dunmarra {

/// Ends a passing effect.
class DestroyEffects : public Component {
 public:
  static constexpr float kLifeSeconds = 4;

  void onStart() override { callAfter(kLifeSeconds, &DestroyEffects::DestroyMe); }
  void DestroyMe() { object().destroy(); }
};

/// Paper that keeps falling over the whole screen, in the middle of which `parent` must lie.
ui::Widget& confetti(ui::Widget& parent);
/// templates::kRainEffect: one shower of the same. It is shown by the widget that it becomes a child of.
void buildRainEffect(Object& root);

/// Makes the widget glide to its place from that far off (x right, y up), each time that it becomes active.
void slideIn(ui::Widget& widget, Vec2 from, float delaySeconds = 0);

}  // namespace dunmarra
