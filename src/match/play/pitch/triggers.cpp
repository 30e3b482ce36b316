#include "match/play/pitch/triggers.h"

#include "match/play/actors/ball.h"
#include "match/play/director/core_training.h"
#include "match/play/tags.h"
#include "platform/scene/scene.h"
#include "state/sound_effect_manager.h"

namespace dunmarra {
namespace {

constexpr float kSentBackSeconds = 0.5F;
constexpr float kResetSeconds = 1;
constexpr float kTraineeBehindBall = 5;
/// A keeper who is nearer than this to his home stays where he is.
constexpr float kKeeperAtHome = 1;
/// In units a second.
constexpr float kQuietestRing = 2;

}  // namespace

// Goal

void Goal::onStart() {
  ingame_ = scene::find<CoreGame>();
}

void Goal::onTriggerEnter(Collider& other) {
  if (!other.object().hasTag(tags::kBall) || !ingame_ || ingame_->isGoalScored || ingame_->isBallDead()) return;
  // The back swing of a keeper's throw may reach over the line.
  if (ingame_->ball->isGoalKeeperHoldingBall()) return;
  ingame_->awardGoal(rivalOf(goalKeeper->side()));
}

// Lines

void LineTrigger::onStart() {
  director_ = scene::find<Director>();
  coreGame_ = scene::find<CoreGame>();
}

// Asked every frame and not only when the ball enters, so that one that went out while play was stopped is out too.
void LineTrigger::onFrame() {
  if (!coreGame_ || !coreGame_->isPlaying()) return;
  if (physics::touching(object(), coreGame_->ball->object())) reportBall();
}

void LineTrigger::onTriggerEnter(Collider& other) {
  if (!coreGame_) return enteredInTraining(other.object());
  if (Player* player = playerOn(other.object()); player && coreGame_->isPlaying()) sendBack(*player);
}

void LineTrigger::sendBack(Player& player) {
  if (player.ownsBall()) return;
  player.makeUnselectable(kSentBackSeconds);
  player.SetState(Player::Player_State::GO_ORIGIN);
}

void LineTrigger::resetBallSoon() {
  callAfter(kResetSeconds, &LineTrigger::resetBall);
}

void LineTrigger::resetBall() {
  const Vec3 center = director_->center->position();
  // Or one who has dribbled it out would keep it there.
  director_->ball->owner = nullptr;
  director_->ball->placeAt(center);
  for (const Handle<Player>& player : director_->players) {
    if (player->object().name() == trainee_) player->placeAt(center - player->object().forward() * kTraineeBehindBall);
  }
}

Corner_Script::Corner_Script(Vec3 downPosition, Vec3 upPosition)
    : LineTrigger("MyPlayer_4"), downPosition_(downPosition), upPosition_(upPosition) {}

void Corner_Script::reportBall() {
  // The back swing of a keeper's throw may reach over the line.
  if (coreGame_->ball->isGoalKeeperHoldingBall()) return;
  const Vec3 ball = coreGame_->ball->position();
  const bool down = glm::distance(ball, downPosition_) <= glm::distance(ball, upPosition_);
  coreGame_->ballOverGoalLine(*this, down ? downPosition_ : upPosition_);
}

void Corner_Script::enteredInTraining(Object& visitor) {
  if (Player* player = playerOn(visitor)) return sendBack(*player);
  director_->object().get<CoreTraining>()->goalLineCrossed.emit();
  resetBallSoon();
}

Side_Script::Side_Script() : LineTrigger("MyPlayer_3") {}

void Side_Script::reportBall() {
  coreGame_->ballOverTouchLine();
}

void Side_Script::enteredInTraining(Object& /*visitor*/) {
  resetBallSoon();
}

// Area

void Area::onStart() {
  coreGame_ = scene::find<CoreGame>();
}

void Area::onTriggerLeave(Collider& other) {
  GoalKeeper* leaving = other.object().get<GoalKeeper>();
  if (other.object().hasTag(tags::kBall) && coreGame_ && coreGame_->isPlaying() && !goalkeeper->ownsBall() &&
      goalkeeper->distanceTo(goalkeeper->initial_Position) > kKeeperAtHome) {
    leaving = goalkeeper.get();
  }
  if (leaving) leaving->state = GoalKeeper::GoalKeeper_State::GO_ORIGIN_GOALKEEPER;
}

// Posts

void MaterialSound::onContactStart(const Contact& contact) {
  if (contact.other.object().hasTag(tags::kBall) && contact.relativeSpeed > kQuietestRing) {
    SoundEffectManager::instance().playMetalSound();
  }
}

}  // namespace dunmarra
