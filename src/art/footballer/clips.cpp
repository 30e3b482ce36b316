/*
 * Reads the footballer's motions from the clip files, wraps each in a clip that works out its pose
 * on demand, and wires the keeper's clips into an animator graph. Both results are built on first
 * use and then shared, and building the graph loads the clips first.
 */
#include "art/footballer/clips.h"

#include "art/footballer/motion/clip_file.h"
#include "art/footballer/motion/poser.h"
#include "platform/base/catalog.h"
#include "platform/base/paths.h"
#include "platform/storage/files.h"

namespace dunmarra::art {
namespace {

constexpr const char* kClipFiles[] = {"standing", "running", "ball", "celebrating", "keeper"};
constexpr float kQuickFadeSeconds = 0.08F;

ClipSet loadClips() {
  std::vector<Motion> motions;
  for (const char* file : kClipFiles) {
    const std::string name = fmt::format("clips/{}.clips", file);
    const auto text = files::read(paths::asset(name));
    if (!text || !readMotions(*text, motions)) reportMissingAsset("clip file", name);
  }
  std::vector<Clip> clips;
  for (const Motion& motion : motions) {
    // The lambda keeps its own copy of the motion, since the vector it comes from is gone once
    // this function returns.
    clips.push_back(
        {.name = motion.name, .seconds = motion.seconds, .loops = motion.loops, .poseAt = [motion](float time) {
           return poseFrom(motion.controlsAt(time));
         }});
    if (motion.quick) clips.back().longestFadeIn = kQuickFadeSeconds;
  }
  return ClipSet(std::move(clips));
}

AnimatorGraph buildKeeperGraph() {
  const auto clip = [](std::string_view name) {
    const Clip* found = footballerClips()->find(fmt::format("keeper_{}", name));
    if (!found) log::fatal("a clip of the keeper is missing");
    return found;
  };
  // The states point at clips inside the shared set, so the graph holds on to that set too. The 1
  // after the catches is where their "Blend" values begin: 1 picks catch_low and 4 catch_high,
  // while the walk counts from 0.
  AnimatorGraph graph{
      .states = {{"idle", {clip("ready")}},
                 {"walk", {clip("walk"), clip("run")}},
                 {"action", {clip("catch_low"), clip("catch_knee"), clip("catch_chest"), clip("catch_high")}, 1}},
      .variantParameter = "Blend",
      .clips = footballerClips()};
  for (const char* name : {"shoot", "throw", "left_up", "left_down", "right_up", "right_down"}) {
    graph.states.push_back({name, {clip(name)}});
  }
  return graph;
}

}  // namespace

const std::shared_ptr<const ClipSet>& footballerClips() {
  static const auto clips = std::make_shared<const ClipSet>(loadClips());
  return clips;
}

const std::shared_ptr<const AnimatorGraph>& keeperGraph() {
  static const auto graph = std::make_shared<const AnimatorGraph>(buildKeeperGraph());
  return graph;
}

}  // namespace dunmarra::art
