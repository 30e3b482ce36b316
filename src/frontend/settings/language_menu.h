#pragma once

#include <vector>

#include "art/theme/choices.h"

namespace dunmarra {

/// A button for each display language.
class LanguageMenuListeners : public Component {
 public:
  void onStart() override;

  // From the fourth on, a handler's name is not the language that it selects, and the last three select none.
  // The layout labels each button with what it really gives.
  void englishBtn() { select(0); }
  void frenchBtn() { select(1); }
  void chineseBtn() { select(2); }
  void arabicBtn() { select(3); }
  void spanishBtn() { select(4); }
  void germanBtn() { select(5); }
  void japaneseBtn() { select(6); }
  void russianBtn() { select(7); }
  void italianBtn() { select(8); }
  void portugueseBtn() { select(9); }
  void koreanBtn() { select(10); }
  void BackBtn();

  /// In the order of `GameConstants::lang`.
  std::vector<Handle<theme::Selectable>> choices;

 private:
  void select(int index);
  void markSelected();
};

void buildLanguageMenu(Object& root);

}  // namespace dunmarra
