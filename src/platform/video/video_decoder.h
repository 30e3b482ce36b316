#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/image.h"

namespace dunmarra {

/// Reads the pictures of an MP4 or WebM video that is in memory. The bytes may come from anywhere: whatever they
/// say, it opens no file and no address, and refuses pictures larger than full HD.
class VideoDecoder {
 public:
  struct Frame {
    Image image;
    /// From the start of the video.
    double seconds;
  };

  explicit VideoDecoder(std::string bytes);
  VideoDecoder(VideoDecoder&& other) noexcept;
  VideoDecoder& operator=(VideoDecoder&& other) noexcept;
  ~VideoDecoder();

  /// Nothing at the end, and for bytes that are not a video.
  std::optional<Frame> next();
  void rewind();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dunmarra
