/*
 * Fills in the dialog for when there is no video: it tags the root, puts the manager component on
 * it, and ties the only button, OK, to that manager.
 */
#include "ads/rewards/no_video_dialog.h"
#include "art/theme/theme.h"

namespace dunmarra {

using namespace theme;

void buildNoVideoDialog(Object& root) {
  root.setTag(NoVideoAlertDialogManager::kTag);
  auto& menu = root.add<NoVideoAlertDialogManager>();
  const Dialog box = dialog(root, {.title = "No video"});
  icon(box.body, "video", 96, kMuted);
  paragraph(box.body, "There is no video to watch just now. Please try again in a moment.");
  mainButton(box.buttons, "OK", HANDLER(menu, okButtonClicked), {.width = 240});
}

}  // namespace dunmarra
