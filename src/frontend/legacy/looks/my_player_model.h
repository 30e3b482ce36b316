#pragma once

#include "frontend/legacy/looks/look_editor_state.h"
#include "platform/scene/object.h"

namespace dunmarra {

/// Dresses its model, through `art::lookMaterials()`, in the stored looks; inside the look editor, in the item that
/// is being tried on.
class SetupMyPlayerScript : public Component {
 public:
  void onStart() override;

  // The item of each category that the editor is trying on.
  static inline int beardNo = 0;
  static inline int moustacheNo = 0;
  static inline int hairNo = 0;
  static inline int gloveNo = 0;
  static inline int skinNo = 0;
  static inline int tattooNo = 0;
  static inline int shortNo = 0;

  Handle<Object> PlayerHead;
};

/// The look editor's model: larger than life, on the origin, facing +z.
void buildMenuPlayer(Object& root);

}  // namespace dunmarra
