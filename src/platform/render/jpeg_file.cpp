#include "platform/render/jpeg_file.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace dunmarra {
namespace {

// A progressive picture is sent in about ten scans, and each scan passes over every block of the picture. Nothing
// stops a file from holding thousands of empty ones, and a 100 KB file of them kept a core busy for seconds.
constexpr int kMostScans = 64;
constexpr long kMostMemoryBytes = long{256} << 20U;
constexpr int kRgba = 4;

struct Decoding {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
  char message[JMSG_LENGTH_MAX] = {};
  Image image;
  std::vector<JSAMPLE> cmykRow;
};

Decoding& decodingOf(j_common_ptr info) {
  return *static_cast<Decoding*>(info->client_data);
}

[[noreturn]] void fail(j_common_ptr info) {
  Decoding& decoding = decodingOf(info);
  (*info->err->format_message)(info, decoding.message);
  std::longjmp(decoding.failed, 1);
}

// Damaged data is only warned about, and the picture is made of what there is: the game has no use for the warnings.
void ignore(j_common_ptr /*info*/, int /*level*/) {}

void countScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= kMostScans) return;
  std::snprintf(decodingOf(info).message, JMSG_LENGTH_MAX, "more than %d scans", kMostScans);
  std::longjmp(decodingOf(info).failed, 1);
}

/// Adobe's CMYK is stored inverted.
void cmykToRgba(const JSAMPLE* cmyk, uint8_t* rgba, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgba += kRgba) {
    const int key = cmyk[3];
    for (int channel = 0; channel < 3; ++channel) rgba[channel] = static_cast<uint8_t>(cmyk[channel] * key / 255);
    rgba[3] = 255;
  }
}

/// Whatever has to be freed lives in `decoding`, so that a jump back into this frame leaves nothing behind.
bool decodeInto(Decoding& decoding, std::string_view bytes, int maxSide) {
  jpeg_decompress_struct& info = decoding.info;
  if (setjmp(decoding.failed) != 0) return false;

  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const auto limit = static_cast<JDIMENSION>(maxSide);
  if (info.image_width > limit || info.image_height > limit) {
    std::snprintf(decoding.message, JMSG_LENGTH_MAX, "%ux%u is larger than %d a side", info.image_width,
                  info.image_height, maxSide);
    return false;
  }
  const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);

  decoding.image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  if (isCmyk) decoding.cmykRow.resize(size_t{4} * info.output_width);
  while (info.output_scanline < info.output_height) {
    uint8_t* target = &decoding.image.rgba[size_t{kRgba} * info.output_width * info.output_scanline];
    JSAMPROW line = isCmyk ? decoding.cmykRow.data() : target;
    jpeg_read_scanlines(&info, &line, 1);
    if (isCmyk) cmykToRgba(decoding.cmykRow.data(), target, info.output_width);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<Image> decodeJpeg(std::string_view bytes, int maxSide, std::string& refusal) {
  const auto decoding = std::make_unique<Decoding>();
  jpeg_decompress_struct& info = decoding->info;
  info.err = jpeg_std_error(&decoding->errors);
  decoding->errors.error_exit = fail;
  decoding->errors.emit_message = ignore;
  info.client_data = decoding.get();
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMostMemoryBytes;
  decoding->progress.progress_monitor = countScans;
  info.progress = &decoding->progress;

  const bool decoded = decodeInto(*decoding, bytes, maxSide);
  jpeg_destroy_decompress(&info);
  if (decoded) return std::move(decoding->image);
  refusal = decoding->message;
  return std::nullopt;
}

}  // namespace dunmarra
