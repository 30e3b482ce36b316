#pragma once

#include <string_view>

#include "match/play/actors/player.h"
#include "platform/physics/physics.h"

namespace dunmarra {

class Trail;

/// The ball, and the hub of a match: it knows who has it, gathers the user's input, and chooses both the player
/// under the stick and the computer's presser.
class Ball : public Component {
 public:
  Vec3 position() const { return object().position(); }
  Rigidbody& body() const { return *body_; }

  bool ownedBy(std::string_view tag) const { return owner && owner->object().hasTag(tag); }
  /// The owner, if that is an outfield player.
  Player* carrier() const { return dynamic_cast<Player*>(owner.get()); }
  /// Kinematic: in a keeper's hands, or set down for a restart.
  bool isHeld() const { return body_->isKinematic(); }
  /// Nobody takes it out of his hands.
  void setHeld(bool held) { body_->setKinematic(held); }
  /// In a keeper's hands, or set down for his goal kick.
  bool isGoalKeeperHoldingBall() const;
  /// A ball that is not touchable passes through everything.
  void setTouchable(bool touchable) { collider_->setEnabled(touchable); }

  /// Puts it there, at rest.
  void placeAt(Vec3 point);
  /// With a random spin.
  void kick(Vec3 velocity);
  void showTrail(bool shown);

  bool stickMoved() const { return fHorizontal != 0 || fVertical != 0; }

  void onCreate() override;
  void onPhysicsStep() override;
  void onFrame() override;
  void onLateFrame() override;
  void onContactStart(const Contact& contact) override;

  // Possession
  Handle<Athlete> owner;
  Handle<Athlete> lastBallOwner;
  /// The receiver of the pass that is under way.
  Handle<Player> passingDest;
  /// The player under the stick.
  Handle<Player> inputPlayer;
  /// The last player whom the stick has moved.
  Handle<Player> controlPlayer;

  // Set by the HUD's buttons
  bool pressiPhonePassButton = false;
  bool pressiPhoneShootButton = false;
  /// Stays set until a player shoots or finds that he can't.
  bool pressiPhoneShootButtonEnded = false;

  // This frame's input, from the HUD and the keys
  float fHorizontal = 0;
  float fVertical = 0;
  bool bPassButton = false;
  bool bShootButton = false;
  float timeShootButtonPressed = 0;
  /// The owner while the shoot button was last held. Only he shoots when it is let go.
  Handle<Athlete> playerPressing;

 private:
  void freeIfStuckHigh();
  void readInput();
  void choosePlayers();
  void coachTrainee();
  void ActivateNearestPlayer();
  void ActivateNearestOponent();
  void rollWith(const Player& player);

  Handle<Director> director_;
  /// Empty in training.
  Handle<CoreGame> coreGame_;
  Handle<Rigidbody> body_;
  Handle<SphereCollider> collider_;
  Handle<AudioSource> audio_;
  Handle<Trail> trail_;
  Handle<Object> shadowBall_;
  Handle<Object> blobPlayerSelected_;

  float timeInAir_ = 0;
  float timeToSelectAgain_ = 0;
  /// The player over the marker.
  Handle<Player> lastCandidatePlayer_;
};

}  // namespace dunmarra
