// SPDX-License-Identifier: GPL-2.0-or-later
// The file is 20 style bytes, a 16-bit script flag, a 16-bit image size n
// and n image bytes. Anyone can change it, so nothing of it reaches the
// screen before its size word matches the picture's rectangle and the image
// header describes that rectangle.
#include "lessons/keyboard/keyboard_cache.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "display/kit.h"
#include "display/screen_font.h"
#include "lessons/keyboard/keyboard_style.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"

namespace lessons {
namespace {

constexpr char kCacheName[] = "keyboard.bmp";
constexpr int kFileHeaderBytes = kKeyboardStyleBytes + 4;
constexpr uint32_t kLargestImage = 0xFFFF;  // the size word is 16 bits
constexpr int kImageHeadBytes = 4;          // the image's width and height words

// The picture the cache must hold: its image size and dimensions.
struct PictureShape {
  uint32_t image_bytes = 0;
  int width = 0;
  int height = 0;
};

PictureShape picture_shape(int x1, int y1, int x2, int y2) {
  return {kit::imagesize(x1, y1, x2, y2), (x2 > x1 ? x2 - x1 : x1 - x2) + 1,
          (y2 > y1 ? y2 - y1 : y1 - y2) + 1};
}

void expected_header(const PictureShape& shape, uint8_t header[kFileHeaderBytes]) {
  keyboard_style_bytes(keyboard_style(), header);
  const int flag = hebrew::script_font_current() ? 1 : 0;
  header[20] = static_cast<uint8_t>(flag);
  header[21] = 0;
  header[22] = static_cast<uint8_t>(shape.image_bytes & 0xFF);
  header[23] = static_cast<uint8_t>(shape.image_bytes >> 8);
}

bool has_shape(const void* image, const PictureShape& shape) {
  return kit::image_width(image) == shape.width && kit::image_height(image) == shape.height;
}

// Checks the cache file against the picture and, when image is given, reads
// the image into it. Without image the rest of the file is not read: the
// dimensions at the image's head and a file long enough for the whole image
// tell as much.
bool read_valid_cache(const PictureShape& shape, void* image) {
  auto file =
      platform::File::open(platform::kept_file_read_path(kCacheName), platform::File::Mode::kRead);
  if (!file) return false;
  uint8_t want[kFileHeaderBytes], have[kFileHeaderBytes];
  expected_header(shape, want);
  if (!file->read_exact(have, kFileHeaderBytes)) return false;
  if (std::memcmp(want, have, kFileHeaderBytes) != 0) return false;
  if (image) {
    return file->read_exact(image, static_cast<long>(shape.image_bytes)) && has_shape(image, shape);
  }
  uint8_t head[kImageHeadBytes];
  return file->read_exact(head, kImageHeadBytes) && has_shape(head, shape) &&
         file->size() >= kFileHeaderBytes + static_cast<long>(shape.image_bytes);
}

bool cacheable(const PictureShape& shape) {
  return shape.image_bytes >= kImageHeadBytes && shape.image_bytes <= kLargestImage;
}

}  // namespace

bool load_keyboard_picture(int x, int y) {
  const KeyboardMetrics& m = keyboard_metrics;
  const PictureShape shape = picture_shape(x, y, x + m.picture_width, y + m.picture_height);
  if (!cacheable(shape)) return false;
  void* image = platform::allocate(static_cast<long>(shape.image_bytes));
  if (!image) return false;
  const bool valid = read_valid_cache(shape, image);
  if (valid) kit::putimage(x, y, image, kit::kCopyPut);
  platform::release(image);
  return valid;
}

void save_keyboard_picture(int x1, int y1, int x2, int y2) {
  const PictureShape shape = picture_shape(x1, y1, x2, y2);
  if (!cacheable(shape)) return;
  const long file_bytes = kFileHeaderBytes + static_cast<long>(shape.image_bytes);
  uint8_t* block = static_cast<uint8_t*>(platform::allocate(file_bytes));
  if (!block) return;
  if (!read_valid_cache(shape, nullptr)) {
    expected_header(shape, block);
    kit::getimage(x1, y1, x2, y2, block + kFileHeaderBytes);
    const std::string path = platform::kept_file_write_path(kCacheName);
    // A cache that cannot be written whole is not left behind, so no later
    // run finds a stale or truncated picture.
    if (!platform::write_file_atomic(path, block, file_bytes)) platform::remove_file(path);
  }
  platform::release(block);
}

}  // namespace lessons
