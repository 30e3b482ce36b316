#include "platform/video/video_player.h"

#include <utility>

#include "platform/storage/files.h"

namespace dunmarra {
namespace {

// A video says when each picture begins, but not how long its last one stays.
constexpr double kLastFrameSeconds = 1.0 / 25;

}  // namespace

VideoPlayer::VideoPlayer()
    : texture_(std::make_shared<Texture>([] { return Image(1, 1); }, TextureOptions{.mipmaps = false})) {}

void VideoPlayer::play(const std::string& path) {
  upcoming_.reset();
  decoder_.reset();
  opening_.emplace([path] {
    Opened opened;
    opened.decoder.emplace(files::readAlone(path, kMaxFileBytes).value_or(""));
    opened.first = opened.decoder->next();
    return opened;
  });
}

void VideoPlayer::start(Opened& opened) {
  decoder_ = std::move(opened.decoder);
  upcoming_ = std::move(opened.first);
  startSeconds_ = clock::realSeconds();
  if (upcoming_) showUpcomingFrame();
}

// One picture a tick at most, so that no video can stall the game.
void VideoPlayer::onFrame() {
  if (opening_ && opening_->done()) start(std::exchange(opening_, std::nullopt)->result());
  if (upcoming_ && clock::realSeconds() >= startSeconds_ + upcoming_->seconds) showUpcomingFrame();
}

void VideoPlayer::onDisable() {
  opening_.reset();
  upcoming_.reset();
  decoder_.reset();
  texture_->replace(Image(1, 1));
}

void VideoPlayer::showUpcomingFrame() {
  texture_->replace(std::move(upcoming_->image));
  upcoming_ = decoder_->next();
  if (upcoming_) return;
  decoder_->rewind();
  upcoming_ = decoder_->next();
  startSeconds_ = clock::realSeconds() + kLastFrameSeconds;
}

}  // namespace dunmarra
