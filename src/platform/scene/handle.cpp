/*
 * Frees the shared state once its last holder lets go.
 */
#include "platform/scene/handle.h"

namespace dunmarra {

void Lifeline::release() {
  if (--state_->holders == 0) delete state_;
}

}  // namespace dunmarra
