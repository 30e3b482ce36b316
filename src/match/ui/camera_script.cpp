#include "match/ui/camera_script.h"

#include "match/play/actors/ball.h"
#include "match/play/actors/clips.h"
#include "platform/render/display.h"

namespace dunmarra {
namespace {

using View = Camera_Script::View;

// Along the world's axes
const View kNormalView{{28, 10, 0}, 27};
const View kFarView{{25, 6, 0}, 38};
const View kNearView{{9, 2, 0}, 56};
const View kPowerShotView{{10, 4, 0}, 40};
constexpr float kRaiseInPlay = 4;
/// Wide enough for the stands.
constexpr float kBreakFieldOfView = 52;

// Along an athlete's own axes
const View kCornerView{{0, 2.3F, -6.5F}, 50};
const View kThrowInView{{0, 3, -10}, 42};
const View kKeeperView{{0, 7, -15}, 48};

/// How much of the world fills the picture's height around a celebrating player.
constexpr float kCelebrationFrame = 8;

// The share of the way that it moves in a frame
constexpr float kAfterOwner = 0.7F;
constexpr float kAfterFreeBall = 0.07F;
constexpr float kAfterKeeper = 0.75F;
constexpr float kZoomShare = 0.09F;

constexpr float kKickOffLookSeconds = 2.2F;

/// The lenses are chosen for 16:9. A squarer display gets more height, so that it sees as far along the pitch.
float fittedToDisplay(float fieldOfView) {
  constexpr float kWideScreen = 16.0F / 9;
  const float widening = std::max(1.0F, kWideScreen * display::size().y / display::size().x);
  return 2 * glm::degrees(std::atan(widening * std::tan(glm::radians(fieldOfView) / 2)));
}

}  // namespace

void Camera_Script::onCreate() {
  // Whatever view the last match ended on, this one starts on the normal one.
  normalView_ = kNormalView;
  camera_ = object().get<Camera>();
  director_ = object().get<Director>();
  coregame_ = object().get<CoreGame>();
}

/// A cut, from wherever a cut-scene has left the camera.
void Camera_Script::onEnable() {
  object().setPosition(normalView_.offset + kUp * (coregame_ ? kRaiseInPlay : 0));
  object().lookAt({0, 0, 0});
  fieldOfView_ = wantedFieldOfView_ = normalView_.fieldOfView;
}

void Camera_Script::changeCamera() {
  switch (state) {
    case Camera_State::NORMAL:
      state = Camera_State::FAR;
      normalView_ = kFarView;
      break;
    case Camera_State::FAR:
      state = Camera_State::NEAR;
      normalView_ = kNearView;
      break;
    case Camera_State::NEAR:
      state = Camera_State::NORMAL;
      normalView_ = kNormalView;
      break;
    case Camera_State::BACK_VIEW: break;
  }
}

void Camera_Script::onLateFrame() {
  const Ball& ball = *director_->ball;
  if (coregame_) {
    using enum Director::InGameState;
    frameMatch(*coregame_);
    const Director::InGameState now = coregame_->GetState();
    const bool goalKick = now == GOAL_KICK || now == GOAL_KICK_RUNNING || now == GOAL_KICK_KICKING;
    if (ball.owner && (goalKick || !ball.carrier())) standBehind(*ball.owner, kKeeperView, kAfterKeeper);
  } else {
    follow(viewOfFrame(), 0);
  }
  fieldOfView_ = lerp(fieldOfView_, wantedFieldOfView_, kZoomShare);
  camera_->fieldOfView = fittedToDisplay(fieldOfView_);
}

void Camera_Script::frameMatch(const CoreGame& game) {
  using enum Director::InGameState;
  switch (game.GetState()) {
    case PLAYING:
    case PREPARE_TO_KICK_OFF:
    case KICK_OFF:
    case GOAL_KICK_RUNNING:
    case GOAL_KICK_KICKING: return follow(viewOfFrame(), kRaiseInPlay);
    case BREAK_TIME: return followBall({viewOfFrame().offset, kBreakFieldOfView});
    case CORNER_CHASING:
    case CORNER_DOING: return standBehind(*game.candidateToThrowIn, kCornerView, 1);
    case THROW_IN_CHASING:
    case THROW_IN_DOING: return standBehind(*game.candidateToThrowIn, kThrowInView, 1);
    case GOAL: return zoomOn(*(game.scoredbyvisiting ? game.opponents : game.players).front());
    case START_TIME: return PrepareToKickOffCameraPosition();
    default: return;
  }
}

void Camera_Script::PrepareToKickOffCameraPosition() {
  object().lookAt(director_->players.front()->position());
  startRoutine(WaitAndPrint(kKickOffLookSeconds));
}

Routine Camera_Script::WaitAndPrint(float seconds) {
  co_await waitSeconds(seconds);
  log::debug(" calling intial positions funciton.  ");
}

View Camera_Script::viewOfFrame() const {
  const Player* carrier = director_->ball->carrier();
  const bool powerShot = carrier && carrier->isUser() && carrier->animation().isPlaying(clip::kPowerShoot);
  return powerShot ? kPowerShotView : normalView_;
}

void Camera_Script::follow(const View& view, float raise) {
  const Ball& ball = *director_->ball;
  const Vec3 target = ball.owner ? ball.owner->position() : ball.position();
  const Vec3 place = target + view.offset + kUp * raise;
  object().setPosition(lerp(object().position(), place, ball.owner ? kAfterOwner : kAfterFreeBall));
  object().lookAt(target);
  wantedFieldOfView_ = view.fieldOfView;
}

void Camera_Script::followBall(const View& view) {
  const Vec3 target = director_->ball->position();
  object().setPosition(lerp(object().position(), target + view.offset, kAfterFreeBall));
  object().lookAt(target);
  wantedFieldOfView_ = view.fieldOfView;
}

void Camera_Script::standBehind(const Athlete& athlete, const View& view, float share) {
  object().setPosition(lerp(object().position(), athlete.object().toWorld(view.offset), share));
  object().lookAt(director_->ball->position());
  fieldOfView_ = wantedFieldOfView_ = view.fieldOfView;
}

/// Like a camera in the stand, it stays where it is. His feet are in the middle, which leaves the lower part of the
/// picture to the banner.
void Camera_Script::zoomOn(const Athlete& athlete) {
  object().lookAt(athlete.position());
  wantedFieldOfView_ = 2 * glm::degrees(std::atan2(kCelebrationFrame / 2, athlete.distanceTo(object().position())));
}

}  // namespace dunmarra
