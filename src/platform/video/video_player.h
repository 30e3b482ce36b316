#pragma once

#include <optional>
#include <string>

#include "platform/base/workers.h"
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

  /// Takes the path of a file, never an address. The file is read and opened on a worker, since a large one would
  /// hold up a frame: its first picture shows a few frames later, and a file that holds no video stops it.
  void play(const std::string& path);
  /// While it is opening a file, too.
  bool playing() const { return opening_.has_value() || upcoming_.has_value(); }
  /// Always the same texture; clear while nothing plays.
  const TextureRef& texture() const { return texture_; }

  void onFrame() override;
  void onDisable() override;

 private:
  struct Opened {
    std::optional<VideoDecoder> decoder;
    std::optional<VideoDecoder::Frame> first;
  };

  void start(Opened& opened);
  void showUpcomingFrame();

  TextureRef texture_;
  std::optional<workers::Job<Opened>> opening_;
  std::optional<VideoDecoder> decoder_;
  std::optional<VideoDecoder::Frame> upcoming_;
  double startSeconds_ = 0;
};

}  // namespace dunmarra
