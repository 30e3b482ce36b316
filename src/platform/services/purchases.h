#pragma once

#include <string>
#include <string_view>

#include <sigc++/functors/slot.h>

#include "platform/ui/controls.h"

/// The purchase service. The local one charges nothing: it shows a sheet that says so, and asks to buy or cancel.
namespace dunmarra::templates {

// With the game's other paths in state/names.h, but the platform opens it.
inline constexpr std::string_view kPurchaseSheet = "Purchases/TestSheet";

}  // namespace dunmarra::templates

namespace dunmarra::purchases {

struct Product {
  std::string_view id;
  /// An English key, and a sprite.
  std::string_view title;
  std::string_view picture;
  /// Bought once and for all, so that a restore brings it back.
  bool lasting = false;
};

using Report = sigc::slot<void(std::string_view ids)>;

/// Reports the product's id, or an empty one if the user cancels. Does nothing while another purchase is under way.
void buy(const Product& product, Report done);
/// Reports the ids of all lasting products that were ever bought, one a line.
void restore(const Report& done);

/// The local service's sheet. The game gives it its look, by registering a template under `templates::kPurchaseSheet`
/// with this component on the root.
class TestSheet : public Component {
 public:
  void offer(const Product& product, Report done);
  void confirmPurchase();
  void cancelPurchase();

  Handle<ui::Label> title;
  Handle<ui::Sprite> picture;

 private:
  void finish(std::string_view id);

  std::string productId_;
  bool lasting_ = false;
  Report done_;
};

}  // namespace dunmarra::purchases
