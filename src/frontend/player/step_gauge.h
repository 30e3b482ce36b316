#pragma once

#include <string_view>

#include "platform/ui/controls.h"

namespace dunmarra {

/// Shows and sells a strength of 0 to 100 points, in steps of ten: the performance, or an attribute in the gym.
struct StepGauge {
  /// The value, the next step and its price. From 90 points on there is no step left to buy.
  void show(float points);
  /// Charges the step, adds it to `points` and shows it. False when there is none, or the balance is short.
  bool sellStep(float& points);

  Handle<ui::Label> value;
  Handle<ui::Slider> current;
  Handle<ui::Slider> next;
  /// Its parent is the buy control.
  Handle<ui::Label> price;
  /// Takes the buy control's place.
  Handle<Object> maximumMark;
  /// After the value.
  std::string_view unit;
  /// Seconds from a purchase until the value's second bounce.
  float secondBounceDelay = 0.4F;
};

struct StepGaugeOptions {
  std::string_view icon;
  std::string_view caption;
  Color color;
  float height = ui::kFit;
};

/// A row with an icon, a caption, the value, its bars and the buy control.
void addStepGauge(ui::Widget& parent, StepGauge& gauge, const StepGaugeOptions& options, ui::Handler buy);

}  // namespace dunmarra
