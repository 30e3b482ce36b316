#pragma once

#include <optional>
#include <string>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/video/video_decoder.h"

namespace dunmarra {

/// Plays a video file into a texture, round and round, without sound and whatever the time scale.
/// It stops when its object is switched off.
class VideoPlayer : public Component {
 public:
  static constexpr size_t kMaxFileBytes = size_t{32} << 20U;

  VideoPlayer();

  /// Takes the path of a file, never an address. False when it holds no video.
  bool play(const std::string& path);
  bool playing() const { return upcoming_.has_value(); }
  /// Always the same texture; clear while nothing plays.
  const TextureRef& texture() const { return texture_; }

  void onFrame() override;
  void onDisable() override;

 private:
  void showUpcomingFrame();

  TextureRef texture_;
  std::optional<VideoDecoder> decoder_;
  std::optional<VideoDecoder::Frame> upcoming_;
  double startSeconds_ = 0;
};

}  // namespace dunmarra
