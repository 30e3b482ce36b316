#pragma once

#include "platform/ui/label.h"

namespace dunmarra {

/// Walks the user through a tap and a swipe on each of two pads.
class TutorialMenuManager : public Component {
 public:
  enum class TutorialState { JAB, CROSS, UPPER_CUT_RIGHT, UPPER_CUT_LEFT, FINISHED };

  void onCreate() override;

  // Each pad knows two moves. A move is ignored while its pad is asking for the other, and during practice.
  void jabPerformed();
  void crossPerformed();
  void upperCutLeftPerformed();
  void upperCutRightPerformed();

  void closeButtonCliced();
  void settingButtonCliced();

  /// The pads.
  Handle<Object> leftActionButton;
  Handle<Object> rightActionButton;
  /// The hints that show each move.
  Handle<Object> leftJabButton;
  Handle<Object> crossButton;
  Handle<Object> upperCutLeftWidget;
  Handle<Object> upperCutRightWidget;
  Handle<Object> closeButton;
  /// Has a typewriter.
  Handle<ui::Label> instructionLabel;

 private:
  using Step = void (TutorialMenuManager::*)();

  void startForJab();
  void startForCross();
  void startForUpperCutLeft();
  void startForUpperCutRight();
  void endOfTutorialMessage();
  void displayPracticeMessage();
  void distroyInstructionPanel();

  void ask(TutorialState move, Object& pad, Object& hint, std::string_view instruction);
  void praise(Object& pad, Object& hint, Step next);
  bool ignores(TutorialState otherMove) const { return state_ == otherMove || state_ == TutorialState::FINISHED; }
  void show(std::string_view instruction);

  TutorialState state_ = TutorialState::JAB;
};

void buildTutorialMenu(Object& root);

}  // namespace dunmarra
