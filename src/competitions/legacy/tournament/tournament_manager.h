#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace dunmarra {

/// Draws the opponents of a tournament, and lasts through its scenes. Outside a tournament it removes itself.
class TorunametManagerScript : public Component {
 public:
  /// Null when there is none.
  static TorunametManagerScript* instance();

  void onCreate() override;

  /// Makes a team that has not been met the next opponent. Once all have been met, the draw starts afresh.
  void selectRandomTeamsForTournament();

  /// The codes drawn so far.
  std::vector<std::string> arrayOfTeams;

 private:
  static inline Handle<TorunametManagerScript> mInstance;
};

}  // namespace dunmarra
