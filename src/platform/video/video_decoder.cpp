/*
 * Decodes the video stream of a file held in memory into RGBA pictures with their times. The
 * constructor opens container and codec through callbacks that read `bytes`, and drops the state
 * if either fails, after which `next` returns nothing and `rewind` does nothing. `next` feeds
 * packets to the codec until a frame comes out, converts it and times it against the first frame.
 */
#include "platform/video/video_decoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace dunmarra {
namespace {

constexpr int kReadBufferBytes = 16 * 1024;
// Full HD, with room for the padding that codecs add.
constexpr int kMaxPixels = 2048 * 1152;
constexpr int kBytesPerPixel = 4;
// A few bytes can claim millions of pictures, for each of which the library makes an index entry and a packet.
constexpr size_t kMaxBlockBytes = size_t{16} << 20U;
constexpr int kMaxStreams = 8;
constexpr int kMaxPacketsPerFrame = 256;

int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

}  // namespace

struct VideoDecoder::State {
  ~State() {
    sws_freeContext(converter);
    av_frame_free(&converted);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&container);
    // The library may have replaced the buffer it was given, so the current one is freed through
    // the reader. The container is closed before this, since it refers to the reader.
    if (reader) av_freep(&reader->buffer);
    avio_context_free(&reader);
  }

  static int read(void* self, uint8_t* buffer, int wanted) {
    auto& state = *static_cast<State*>(self);
    // `seek` accepts places past the end, so the difference can be negative; that reads as the end
    // of the file.
    const int64_t count = std::min<int64_t>(wanted, std::ssize(state.bytes) - state.position);
    if (count <= 0) return AVERROR_EOF;
    std::memcpy(buffer, state.bytes.data() + state.position, count);
    state.position += count;
    return static_cast<int>(count);
  }

  static int64_t seek(void* self, int64_t offset, int whence) {
    auto& state = *static_cast<State*>(self);
    if (whence == AVSEEK_SIZE) return std::ssize(state.bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return state.position = offset;
  }

  bool openContainer() {
    auto* buffer = static_cast<uint8_t*>(av_malloc(kReadBufferBytes));
    // The callbacks get `this`, so a `State` must stay at its address. The decoder holds it by
    // pointer, and moving a decoder leaves it in place.
    reader = avio_alloc_context(buffer, kReadBufferBytes, 0, this, read, nullptr, seek);
    container = avformat_alloc_context();
    container->pb = reader;
    // Play lists and reference movies name further files and addresses.
    container->format_whitelist = av_strdup("mp4,webm");
    container->io_open = refuseToOpen;
    container->max_streams = kMaxStreams;
    // On failure the library frees the container and sets the pointer to null, which the
    // destructor accepts.
    return avformat_open_input(&container, "", nullptr, nullptr) == 0;
  }

  bool openCodec() {
    const AVCodec* decoder = nullptr;
    stream = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0) return false;
    for (int other = 0; other < static_cast<int>(container->nb_streams); ++other) {
      if (other != stream) container->streams[other]->discard = AVDISCARD_ALL;
    }
    codec = avcodec_alloc_context3(decoder);
    codec->max_pixels = kMaxPixels;
    return avcodec_parameters_to_context(codec, container->streams[stream]->codecpar) >= 0 &&
           avcodec_open2(codec, decoder, nullptr) == 0;
  }

  bool decodeFrame() {
    // The limit counts packets of other streams too. After 256 rounds without a picture the video
    // counts as ended.
    for (int packets = 0; packets < kMaxPacketsPerFrame; ++packets) {
      const int result = avcodec_receive_frame(codec, frame);
      // `EAGAIN` alone means that the codec wants more input; the end and errors both give false.
      if (result != AVERROR(EAGAIN)) return result == 0;
      const bool more = av_read_frame(container, packet) == 0;
      // No packet tells the codec to hand out the frames that it still holds.
      const bool fed =
          (more && packet->stream_index != stream) || avcodec_send_packet(codec, more ? packet : nullptr) == 0;
      av_packet_unref(packet);
      if (!fed) return false;
    }
    return false;
  }

  std::optional<Image> convertFrame() {
    converter =
        sws_getCachedContext(converter, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                             frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // Through a frame of the library's own, since the converter writes past the end of an unpadded row.
    av_frame_unref(converted);
    if (!converter || sws_scale_frame(converter, converted, frame) < 0) return std::nullopt;
    Image image(frame->width, frame->height);
    const ptrdiff_t rowBytes = ptrdiff_t{image.width} * kBytesPerPixel;
    for (ptrdiff_t y = 0; y < image.height; ++y) {
      // Rows are copied one by one, as `linesize` may be larger than `rowBytes`.
      std::memcpy(image.rgba.data() + y * rowBytes, converted->data[0] + y * converted->linesize[0], rowBytes);
    }
    return image;
  }

  std::string bytes;
  int64_t position = 0;
  AVIOContext* reader = nullptr;
  AVFormatContext* container = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  AVFrame* converted = av_frame_alloc();
  int stream = -1;
  std::optional<int64_t> firstTimestamp;
};

VideoDecoder::VideoDecoder(std::string bytes) : state_(new State{.bytes = std::move(bytes)}) {
  av_log_set_level(AV_LOG_QUIET);
  // This limit and the log level hold for the whole process. A converted picture of the largest
  // size, 2048 x 1152 x 4 = 9,437,184 bytes, fits within the 16,777,216.
  av_max_alloc(kMaxBlockBytes);
  if (!state_->openContainer() || !state_->openCodec()) state_.reset();
}

VideoDecoder::VideoDecoder(VideoDecoder&& other) noexcept = default;
VideoDecoder& VideoDecoder::operator=(VideoDecoder&& other) noexcept = default;
VideoDecoder::~VideoDecoder() = default;

std::optional<VideoDecoder::Frame> VideoDecoder::next() {
  if (!state_ || !state_->decodeFrame()) return std::nullopt;
  std::optional<Image> image = state_->convertFrame();
  if (!image) return std::nullopt;

  const int64_t timestamp = state_->frame->best_effort_timestamp;
  if (!state_->firstTimestamp) state_->firstTimestamp = timestamp;
  // Subtracted as doubles, since the difference of two extreme timestamps could overflow 64 bits.
  // From 3000 to 93000 at a time base of 1/90000 is 1 second.
  const double elapsed = static_cast<double>(timestamp) - static_cast<double>(*state_->firstTimestamp);
  return Frame{std::move(*image), elapsed * av_q2d(state_->container->streams[state_->stream]->time_base)};
}

void VideoDecoder::rewind() {
  if (!state_) return;
  av_seek_frame(state_->container, state_->stream, state_->firstTimestamp.value_or(0), AVSEEK_FLAG_BACKWARD);
  // Drops frames from before the jump and ends the draining state, in which the codec takes no
  // more packets. `firstTimestamp` is kept, so times start from zero again.
  avcodec_flush_buffers(state_->codec);
}

}  // namespace dunmarra
