#pragma once

#include <array>
#include <string>

#include "art/footballer/curve.h"
#include "art/footballer/skeleton.h"

namespace dunmarra::art {

/// What a clip moves; `assets/clips/README.md` gives the meaning of each one's four numbers.
/// Those from `Foot` on exist once for each side.
enum class Control { Hips, Pelvis, Chest, Head, Ball, Foot, Leg, Arm, Hand, Reach };

/// One `T` for each control.
template <class T>
class PerControl {
 public:
  T& operator()(Control control, Side side = Side::Right) { return all[indexOf(control, side)]; }
  const T& operator()(Control control, Side side = Side::Right) const { return all[indexOf(control, side)]; }

  std::array<T, 15> all{};

 private:
  static constexpr size_t indexOf(Control control, Side side) {
    constexpr size_t kSidedControls = 5;
    return static_cast<size_t>(control) + (control >= Control::Foot && side == Side::Left ? kSidedControls : 0);
  }
};

using Controls = PerControl<Vec4>;

/// A clip as its author sees it: a curve for each control.
struct Motion {
  std::string name;
  float seconds = 1;
  bool loops = false;
  bool quick = false;
  PerControl<Curve> curves;

  Controls controlsAt(float time) const {
    Controls controls;
    for (size_t i = 0; i < controls.all.size(); ++i) controls.all[i] = curves.all[i].at(time);
    return controls;
  }
};

}  // namespace dunmarra::art
