#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "state/names.h"

namespace dunmarra {

/// Says that there is no rewarded video to watch.
class NoVideoAlertDialogManager : public Component {
 public:
  static constexpr std::string_view kTag = "NoAdsAlert";

  void okButtonClicked() { closeScreen(); }
};

void buildNoVideoDialog(Object& root);

}  // namespace dunmarra
