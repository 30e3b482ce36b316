#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image.h"

namespace dunmarra {

/// A JPEG from outside the game, with its work bounded as well as its size. Safe on any thread. `refusal` says
/// what was wrong with bytes that gave no picture.
std::optional<Image> decodeJpeg(std::string_view bytes, int maxSide, std::string& refusal);

}  // namespace dunmarra
