/*
 * Builds the defeat dialog and hands its text label to the alert, which fills it in onStart.
 */
#include "competitions/legacy/loose_alert.h"
#include "competitions/shared/widgets.h"

namespace dunmarra {

void buildLooseAlert(Object& root) {
  auto& alert = root.add<wcLooseAlert>();
  alert.descriptionLabel =
      badNewsDialog(root, "Defeat", HANDLER(alert, okButtonClicked), HANDLER(alert, closeButtonClicked));
}

}  // namespace dunmarra
