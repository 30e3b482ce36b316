#include "platform/video/video_player.h"

#include "platform/storage/files.h"

namespace dunmarra {
namespace {

// A video says when each picture begins, but not how long its last one stays.
constexpr double kLastFrameSeconds = 1.0 / 25;

}  // namespace

VideoPlayer::VideoPlayer()
    : texture_(std::make_shared<Texture>([] { return Image(1, 1); }, TextureOptions{.mipmaps = false})) {}

bool VideoPlayer::play(const std::string& path) {
  decoder_.emplace(files::read(path, kMaxFileBytes).value_or(""));
  upcoming_ = decoder_->next();
  startSeconds_ = clock::realSeconds();
  if (upcoming_) showUpcomingFrame();
  return playing();
}

// One picture a tick at most, so that no video can stall the game.
void VideoPlayer::onFrame() {
  if (upcoming_ && clock::realSeconds() >= startSeconds_ + upcoming_->seconds) showUpcomingFrame();
}

void VideoPlayer::onDisable() {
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
