#pragma once

#include "platform/render/material.h"
#include "platform/ui/label.h"
#include "state/names.h"

namespace dunmarra {

/// The picker of gloves and body that came before the look editor. Only its back button stores the choice.
class CustomizePlayerMenuListener : public Component {
 public:
  /// Steps round the numbered textures of one material.
  struct Choice {
    static constexpr int kCount = 5;

    /// One past either end gives the other end.
    void select(int wanted);

    std::string_view pathPrefix;
    MaterialRef material;
    Handle<ui::Label> label;
    int number = 1;
  };

  void onStart() override;

  void nextGlovesArrowClicked() { gloves.select(gloves.number + 1); }
  void backGlovesArrowClicked() { gloves.select(gloves.number - 1); }
  void nextBodyArrowClicked() { body.select(body.number + 1); }
  void backBodyArrowClicked() { body.select(body.number - 1); }
  void backButtonClicked();
  void customizePlayerButtonClicked() { replaceWith(templates::kMainMenu); }
  void nextButtonClicked();

  Choice gloves{"Textures/Gloves/gloves_"};
  Choice body{"Textures/Body/Body_"};
};

void buildGlovesAndBodyMenu(Object& root);

}  // namespace dunmarra
