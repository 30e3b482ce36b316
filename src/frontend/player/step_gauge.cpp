/*
 * Shows a strength with the price of its next step, and sells that step. `show` and `sellStep`
 * test the same limit of 90 points, so the buy control disappears exactly when no step is left.
 */
#include "frontend/player/step_gauge.h"

#include "frontend/dialogs/dialogs.h"
#include "frontend/player/items_price_menu.h"
#include "frontend/widgets/readouts.h"

namespace dunmarra {
namespace {

constexpr int kStepPoints = 10;
constexpr float kNoStepFrom = 90;
constexpr float kFullPoints = 100;
constexpr float kBounceSeconds = 0.3F;

int stepPrice(float points) {
  // At 55 points the index is 5 + 1, a price of 100. Below the limit of 90 it is at most 9, so
  // `at` stays in range.
  return itemsPriceMenu::playerGymUpgradeLevel.at(static_cast<int>(points) / kStepPoints + 1);
}

}  // namespace

void StepGauge::show(float points) {
  // As stored: after a line-up visit that is the squad's average as a fraction, such as 0.55.
  value->setText(generalNumber(points) + std::string(unit));
  current->setValue(points / kFullPoints);

  const bool forSale = points < kNoStepFrom;
  price->object().parent()->setActive(forSale);
  maximumMark->setActive(!forSale);
  if (!forSale) return;
  next->setValue((points + kStepPoints) / kFullPoints);
  price->setNumber(stepPrice(points));
}

bool StepGauge::sellStep(float& points) {
  if (points >= kNoStepFrom || !dialogs::charge(stepPrice(points))) return false;
  points += kStepPoints;
  show(points);
  bounce(value->object(), kBounceSeconds, secondBounceDelay);
  return true;
}

}  // namespace dunmarra
