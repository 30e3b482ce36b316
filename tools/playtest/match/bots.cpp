#include "playtest/match/bots.h"

#include <memory>

#include "art/stadium/pitch.h"
#include "match/play/actors/ball.h"
#include "match/play/tags.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/match/pad.h"
#include "state/controller_script.h"

namespace dunmarra::playtest {
namespace {

/// What a bot wants of the pad in one tick.
struct Wish {
  Vec3 direction{0};
  bool pass = false;
  bool kick = false;
  bool sprint = false;
  bool power = false;
};

/// Like a person's, a bot's thumb moves the stick only a few times a second, and not quite where it should.
struct Thumb {
  int reactionTicks = 1;
  float slipDegrees = 0;
};

Vec3 flatWay(Vec3 from, Vec3 to) {
  return withY(to - from, 0);
}

/// Of the goal that he attacks, `x` from its middle.
Vec3 onGoalLine(const Player& attacker, float x) {
  return {x, 0, std::copysign(pitch::kHalfLength, attacker.goalPosition->position().z)};
}

/// Takes the user's restarts, and does nothing else.
class IdleBot {
 public:
  explicit IdleBot(Thumb thumb = {}) : thumb_(thumb) {}
  virtual ~IdleBot() { pad_.letGo(); }

  void takeTurn() {
    if (!director_) {
      director_ = findDirector();
      match_ = findMatch();
    }
    if (match_) endInterruption();
    if (!director_ || clock::frameTime() == 0) return leavePitch();

    const Wish wish = decide();
    onPitch_ = true;
    if (clock::ticks() % thumb_.reactionTicks == 0) {
      const float slip = random_.range(-thumb_.slipDegrees, thumb_.slipDegrees);
      pad_.steer(*director_, angleAxis(slip, kUp) * wish.direction);
    }
    pad_.pass.tap(wish.pass);
    pad_.kick.hold(wish.kick);
    pad_.sprint.hold(wish.sprint);
    pad_.power.tap(wish.power);
  }

 protected:
  /// `me` is the player under the stick.
  virtual Wish attack(const Player& /*me*/) { return {}; }
  virtual Wish defend(const Player& /*me*/) { return {}; }

  const Ball& ball() const { return *director_->ball; }

  Pad pad_;
  Handle<Director> director_;
  /// Empty in training.
  Handle<CoreGame> match_;
  /// Its own, so that its whims do not disturb the game's.
  Random random_{static_cast<uint64_t>(rng::rules().range(0, 1 << 30))};

 private:
  static constexpr int kTicksOverBall = 30;
  static constexpr int kPatienceTicks = 12 * clock::kTicksPerSecond;

  Wish decide() {
    waitingTicks_ = match_ && match_->awaitsUser() ? waitingTicks_ + 1 : 0;
    if (waitingTicks_ > kTicksOverBall) return {.pass = true};
    const Player* me = ball().inputPlayer.get();
    if (!director_->isPlaying() || !me || !me->isUser()) return {};
    if (me->state == Player::Player_State::SHOOTING) return {};
    return me->ownsBall() ? attack(*me) : defend(*me);
  }

  /// Closes the half-time screen or the rating prompt, but only after a script has had time to do so itself.
  void endInterruption() {
    const bool halfTime =
        match_->GetState() == Director::InGameState::BREAK_TIME && CoreGame::gameTime < CoreGame::kFullTime;
    interruptedTicks_ = halfTime || clock::frameTime() == 0 ? interruptedTicks_ + 1 : 0;
    if (interruptedTicks_ < kPatienceTicks) return;
    interruptedTicks_ = 0;
    tapIfShown(halfTime ? "continueButtonClicked" : "laterBtnClicked");
  }

  void leavePitch() {
    if (std::exchange(onPitch_, false)) pad_.letGo();
  }

  Thumb thumb_;
  int waitingTicks_ = 0;
  int interruptedTicks_ = 0;
  bool onPitch_ = false;
};

/// Runs at the ball, then at some part of the goal, and stabs at the kick button.
class NoviceBot : public IdleBot {
 public:
  NoviceBot() : IdleBot({.reactionTicks = 24, .slipDegrees = 30}) {}

 protected:
  Wish defend(const Player& me) override {
    aim_ = random_.range(-pitch::kGoalHalfWidth, pitch::kGoalHalfWidth);
    return {.direction = flatWay(me.position(), ball().position())};
  }

  Wish attack(const Player& me) override {
    const Vec3 way = flatWay(me.position(), onGoalLine(me, aim_));
    const bool shoot = glm::length(way) < kShootingRange && angleBetween(me.object().forward(), way) < kFacingDegrees;
    return {.direction = way, .kick = shoot && !pad_.kick.isDown()};
  }

 private:
  static constexpr float kShootingRange = 15;
  static constexpr float kFacingDegrees = 20;

  float aim_ = 0;
};

/// Cuts the ball off and slides for it, runs round defenders or passes by them, sprints, and places charged shots.
class SkilledBot : public IdleBot {
 public:
  SkilledBot() : IdleBot({.reactionTicks = 10, .slipDegrees = 5}) {}

 protected:
  Wish defend(const Player& me) override {
    const Player* carrier = ball().carrier();
    if (carrier && carrier->isUser()) return {};

    const Vec3 motion =
        carrier ? carrier->object().forward() * (carrier->opponentAttackSpeed * carrier->currentAcceleration)
                : ball().body().velocity();
    const float lead = std::min(me.distanceTo(ball().position()) / kClosingSpeed, kLongestLeadSeconds);
    const Vec3 way = flatWay(me.position(), ball().position() + motion * lead);
    const bool slide = carrier && glm::length(way) < kSlideReach &&
                       angleBetween(me.object().forward(), way) < kLinedUpDegrees &&
                       me.state == Player::Player_State::CONTROLLING;
    return {.direction = way, .pass = slide};
  }

  Wish attack(const Player& me) override {
    if (!match_ && !pad_.kick.offered()) return practise(me);

    const Vec3 toCorner = flatWay(me.position(), openCorner(me));
    const float distance = glm::length(toCorner);
    const Player* blocker = blockerOf(me, toCorner);
    Wish wish{.direction = blocker ? wayRound(me, *blocker, toCorner) : toCorner,
              .power = CoreGame::gameTime > kPowerMinute};
    // The button takes a new press once the gauge is full again.
    wish.sprint =
        distance < kSprintingRange && (ControllerScript::sprintEnabled || clock::ticks() % kSprintRetryTicks != 0);

    if (distance < kChargingRange) {
      const bool charged = ball().timeShootButtonPressed > kChargeSeconds;
      const bool shoot = charged && (distance < kShootingRange || blocker);
      if (shoot) wish.direction = toCorner;
      wish.kick = !shoot || angleBetween(me.object().forward(), toCorner) > kAimedDegrees;
    } else if (const Player* mate = blocker ? freeMateAhead(me) : nullptr) {
      return passTo(me, *mate);
    }
    return wish;
  }

 private:
  static constexpr float kClosingSpeed = 8;
  static constexpr float kLongestLeadSeconds = 0.4F;
  static constexpr float kSlideReach = 2;
  static constexpr float kLinedUpDegrees = 15;
  static constexpr float kAimedDegrees = 8;
  static constexpr float kSprintingRange = 20;
  static constexpr float kChargingRange = 17;
  static constexpr float kShootingRange = 14;
  static constexpr float kChargeSeconds = 0.5F;
  static constexpr float kInsidePost = 1.3F;
  static constexpr float kBlockerRange = 5;
  static constexpr float kLaneHalfWidth = 1.8F;
  static constexpr float kSwerveDegrees = 50;
  static constexpr float kLongestPass = 20;
  static constexpr float kLeastPassGain = 5;
  static constexpr int kSprintRetryTicks = 30;
  /// It saves its power run for the closing stages.
  static constexpr int kPowerMinute = 75;

  /// The training shows one button at a time, for what it wants to see.
  Wish practise(const Player& me) {
    if (pad_.pass.offered()) {
      const auto isMate = [&me](const Player& player) { return &player != &me; };
      return passTo(me, *nearest(director_->players, me.position(), isMate));
    }
    if (!pad_.sprint.offered()) return {};
    const Vec3 roundCenter = glm::cross(kUp, me.position()) - me.position();
    return {.direction = roundCenter, .sprint = clock::ticks() % kSprintRetryTicks != 0};
  }

  static Wish passTo(const Player& me, const Player& mate) {
    const Vec3 way = flatWay(me.position(), mate.position());
    return {.direction = way, .pass = angleBetween(me.object().forward(), way) < kLinedUpDegrees};
  }

  /// Inside the post that the keeper covers less well.
  Vec3 openCorner(const Player& me) const {
    const Vec3 left = onGoalLine(me, kInsidePost - pitch::kGoalHalfWidth);
    const Vec3 right = onGoalLine(me, pitch::kGoalHalfWidth - kInsidePost);
    if (!match_) return left;
    const Vec3 toKeeper = match_->goalKeeperOpponent->position() - me.position();
    return angleBetween(left - me.position(), toKeeper) > angleBetween(right - me.position(), toKeeper) ? left : right;
  }

  /// The nearest opponent in the lane that runs `length` along `way`.
  const Player* inLane(Vec3 from, Vec3 way, float length) const {
    if (!match_) return nullptr;
    const Vec3 along = normalized(way);
    return nearest(match_->opponents, from, [&](const Player& opponent) {
      const Vec3 offset = opponent.position() - from;
      const float ahead = glm::dot(offset, along);
      return ahead > 0 && ahead < length && glm::distance(offset, along * ahead) < kLaneHalfWidth;
    });
  }

  const Player* blockerOf(const Player& me, Vec3 way) const { return inLane(me.position(), way, kBlockerRange); }

  static Vec3 wayRound(const Player& me, const Player& blocker, Vec3 way) {
    const bool blockerOnRight = glm::cross(way, blocker.position() - me.position()).y > 0;
    return angleAxis(blockerOnRight ? -kSwerveDegrees : kSwerveDegrees, kUp) * way;
  }

  const Player* freeMateAhead(const Player& me) const {
    const Vec3 goal = onGoalLine(me, 0);
    return nearest(director_->players, goal, [&](const Player& mate) {
      const Vec3 way = mate.position() - me.position();
      const float length = glm::length(way);
      return mate.distanceTo(goal) < me.distanceTo(goal) - kLeastPassGain && length < kLongestPass &&
             !inLane(me.position(), way, length);
    });
  }
};

std::shared_ptr<IdleBot> makeBot(std::string_view name) {
  if (name == "idle") return std::make_shared<IdleBot>();
  if (name == "novice") return std::make_shared<NoviceBot>();
  if (name == "skilled") return std::make_shared<SkilledBot>();
  fail("the bots are idle, novice and skilled");
}

}  // namespace

void setBot(std::string_view name) {
  if (name == "off") return setBeforeTick({});
  setBeforeTick([bot = makeBot(name)] { bot->takeTurn(); });
}

Director* findDirector() {
  const Object* camera = scene::findWithTag(tags::kMainCamera);
  return camera ? camera->get<Director>() : nullptr;
}

CoreGame* findMatch() {
  return dynamic_cast<CoreGame*>(findDirector());
}

}  // namespace dunmarra::playtest
