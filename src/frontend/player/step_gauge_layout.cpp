/*
 * Builds the row of one gauge and hands its labels, bars and buy control to the `StepGauge`, whose
 * `show` fills them in later.
 */
#include "art/theme/theme.h"
#include "frontend/player/step_gauge.h"

namespace dunmarra {

using namespace theme;

void addStepGauge(ui::Widget& parent, StepGauge& gauge, const StepGaugeOptions& options, ui::Handler buy) {
  constexpr float kBarHeight = 18;
  constexpr float kBuyWidth = 148;
  const Color color = options.color;

  auto& row = panel(
      parent, {.width = kFill, .height = options.height, .flow = ui::Flow::Row, .gap = 20, .padding = {20, kSpaceM}});
  const BoxStyle disc{.fill = color.withAlpha(0.3F),
                      .fillEnd = color.withAlpha(0.1F),
                      .radius = 38,
                      .border = color,
                      .borderWidth = 2.5F};
  icon(box(row, disc, {.width = 76, .height = 76}), options.icon, 44);

  auto& middle = ui::column(row, {.width = kFill, .gap = 6});
  auto& line = ui::row(middle, {.width = kFill, .gap = kSpaceS});
  text(line, options.caption, aligned(kHeading, Align::Start), {.width = kFill});
  gauge.value = text(line, "", tinted(sized(kFigure, 32), color));

  // Both bars fill the same box. The pale next step comes first, so that the current value is
  // drawn over it, and the upper bar loses its track, which would hide the lower one. At 55 points
  // the pale part shows from 0.55 to 0.65.
  auto& bars = ui::group(middle, {.width = kFill, .height = kBarHeight});
  gauge.next = meter(bars, color, {.width = kFill, .height = kBarHeight});
  gauge.next->fill = {.fill = color.withAlpha(0.35F), .radius = kBarHeight / 2};
  gauge.current = meter(bars, color, {.width = kFill, .height = kBarHeight});
  gauge.current->track = {};

  const TextButton control = priceButton(row, 0, std::move(buy), {.width = kBuyWidth});
  cornerBadge(control.face, "", kLime).setText("+10");
  gauge.price = control.label;

  // As wide as the buy control, so the row keeps its shape when `StepGauge::show` swaps the two.
  auto& mark = ui::row(row, {.width = kBuyWidth, .height = kTouchSize, .gap = kSpaceS, .justify = Align::Center});
  icon(mark, "star");
  text(mark, "Max", tinted(kHeading, kGold));
  gauge.maximumMark = mark.object();
}

}  // namespace dunmarra
