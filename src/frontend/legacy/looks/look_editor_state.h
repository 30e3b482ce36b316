#pragma once

namespace dunmarra {

/// The category that is open in the look editor, which also steers its model and its cameras.
struct LookEditorState {
  enum class customPlayerMenuState {
    MAIN_CUSTOMMENU_STATE,
    GLOVE_MENU,
    MOUSTACHE_MENU,
    BEARD_MENU,
    SKIN_MENU,
    HAIR_MENU,
    SHORTS_MENU,
    TATTOO_MENU
  };

  static inline customPlayerMenuState customMenuState = customPlayerMenuState::MAIN_CUSTOMMENU_STATE;
};

using LookCategory = LookEditorState::customPlayerMenuState;

}  // namespace dunmarra
