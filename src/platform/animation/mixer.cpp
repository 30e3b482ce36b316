/*
 * Cross-fades clips on up to four tracks, newest first, whose weights shift towards the newest as
 * time advances. `fadeTo` picks the track and the fade's rate, `advance` moves times and then
 * weights, and `pose` blends what still shows. `passed` needs a playing track, so it has to be
 * asked after `advance` and before `endFinished`.
 */
#include "platform/animation/mixer.h"

namespace dunmarra {
namespace {

// Lets a time that is a whole number of ticks count as reached, whichever way its sum was rounded.
constexpr float kRoundingSeconds = 1e-4F;
// Keeps the rate finite: a fade of 0 seconds gets a rate of 1000 a second.
constexpr float kShortestFadeSeconds = 1e-3F;

Pose poseOf(const Mixer::Track& track) {
  const Clip& clip = *track.clip;
  return clip.poseAt(clip.loops ? std::fmod(track.time, clip.seconds) : std::min(track.time, clip.seconds));
}

void blendInto(Pose& pose, const Pose& other, float share) {
  pose.rootOffset = lerp(pose.rootOffset, other.rootOffset, share);
  for (size_t joint = 0; joint < kMaxJoints; ++joint) {
    Quat& rotation = pose.rotations[joint];
    // A quaternion and its negative are the same rotation; flipping the sign blends along the
    // shorter arc.
    const float shortWay = glm::dot(rotation, other.rotations[joint]) < 0 ? -share : share;
    rotation = glm::normalize(rotation * (1 - share) + other.rotations[joint] * shortWay);
  }
}

}  // namespace

bool Mixer::Track::passed(float clipSeconds) const {
  float moment = clipSeconds - kRoundingSeconds;
  // Moves the moment into the latest lap that has reached it: in a 2 s loop at time 4.6, a moment
  // of 0.5 becomes about 4.5.
  if (clip->loops) moment += clip->seconds * std::floor((time - moment) / clip->seconds);
  return playing && previousTime < moment && moment <= time;
}

void Mixer::fadeTo(const Clip& clip, float speed, float fadeSeconds) {
  auto track = std::ranges::find(tracks(), &clip, &Track::clip);
  if (track == tracks().end()) {
    if (count_ < tracks_.size()) {
      tracks_[count_++].weight = 0;
      track = tracks().end() - 1;
    } else {
      // The faintest track gives way, and the new clip takes over its weight, so the sum stays 1.
      track = std::ranges::min_element(tracks(), {}, &Track::weight);
    }
    *track = {.clip = &clip, .weight = count_ == 1 ? 1 : track->weight};
  }
  if (!track->playing) track->time = track->previousTime = 0;
  track->playing = true;
  track->speed = speed;
  std::rotate(tracks().begin(), track, track + 1);
  fadePerSecond_ = 1 / std::max(std::min(fadeSeconds, clip.longestFadeIn), kShortestFadeSeconds);
}

void Mixer::advance(float seconds) {
  for (Track& track : tracks()) {
    track.previousTime = track.time;
    track.time += seconds * track.speed;
  }
  if (count_ > 1) advanceFade(seconds);
}

void Mixer::advanceFade(float seconds) {
  float& newest = tracks_[0].weight;
  const float othersBefore = 1 - newest;
  newest = std::min(newest + seconds * fadePerSecond_, 1.0F);
  // Returning here also spares the division below an `othersBefore` of 0.
  if (newest == 1) {
    count_ = 1;
    return;
  }
  // Keeps the sum at 1: when the newest goes from 0.25 to 0.5, the others shrink by 0.5 / 0.75.
  for (Track& track : tracks().subspan(1)) track.weight *= (1 - newest) / othersBefore;
}

void Mixer::endFinished() {
  for (Track& track : tracks()) {
    if (!track.clip->loops && track.time + kRoundingSeconds >= track.clip->seconds) track.playing = false;
  }
}

Pose Mixer::pose() const {
  Pose pose;
  float total = 0;
  for (const Track& track : tracks()) {
    // Eased, so that a fade neither starts nor ends with a jerk.
    const float weight = glm::smoothstep(0.0F, 1.0F, track.weight);
    if (weight == 0) continue;
    if (total == 0) {
      pose = poseOf(track);
    } else {
      // Dividing by the running total keeps proportions: after a weight of 0.5, one of 0.25 gets a
      // share of a third.
      blendInto(pose, poseOf(track), weight / (total + weight));
    }
    total += weight;
  }
  return pose;
}

}  // namespace dunmarra
