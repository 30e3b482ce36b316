#pragma once

#include "platform/ui/label.h"

namespace dunmarra {

/// A more-games button, with a badge that lasts until its first tap.
class MoreGamesButtonManager : public Component {
 public:
  void MoreGamesButtonClicked();

  /// Optional. Its object's parent is the badge.
  Handle<ui::Label> notificationsCountLabel;

  void onStart() override;
};

/// Opens an app's store page when the button on its object is tapped.
class OpenUrlOnButtonClick : public Component {
 public:
  explicit OpenUrlOnButtonClick(std::string packageId) : androidURL_(std::move(packageId)) {}

  void onTap() override;

 private:
  std::string androidURL_;
};

}  // namespace dunmarra
