#pragma once

#include "platform/ui/label.h"

namespace dunmarra {

/// Offers to play a lost world-cup match again, for coins.
class wcLooseAlert : public Component {
 public:
  void onStart() override;
  void okButtonClicked();
  void closeButtonClicked();

  Handle<ui::Label> descriptionLabel;

 private:
  void reloadMatch();
};

void buildLooseAlert(Object& root);

}  // namespace dunmarra
