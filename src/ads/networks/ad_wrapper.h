#pragma once

#include <string_view>

#include "platform/services/ads/ad_slot.h"

namespace dunmarra {

/// What the wrappers of the ad networks have in common. They all sit on the ad controller's object.
class AdWrapper : public Component {
 protected:
  AdSlot& addSlot(AdRequest request);
  /// The same, for a slot whose events go to a member function of the wrapper.
  template <class Wrapper>
  AdSlot& addSlot(AdRequest request, void (Wrapper::*listener)(AdEvent)) {
    AdSlot& slot = addSlot(std::move(request));
    slot.events.connect([wrapper = Handle<Wrapper>(static_cast<Wrapper*>(this)), listener](AdEvent event) {
      if (wrapper) ((*wrapper).*listener)(event);
    });
    return slot;
  }

  /// Shows the slot's ad if there is one, which ends the controller's list of codes.
  static bool tryToShow(AdSlot& slot);
  /// The same, and reports that an ad of that type was served.
  static bool tryToShow(AdSlot& slot, std::string_view servedType);
  /// Pays if a reward is owed, and says whether one was. So a request pays once, however many networks report.
  static bool payReward();
};

/// Tells the analytics what kind of ad was shown, or that there was none.
void reportServed(std::string_view type);

/// As the logs and analytics have always spelt them.
constexpr std::string_view trueOrFalse(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace dunmarra
