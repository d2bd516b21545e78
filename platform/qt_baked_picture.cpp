/*
 * Turns a built-in resource into a QImage by checking its header and then taking one of two paths.
 * Kind 2 looks each byte up in a colour table and fills a new image; kinds 0 and 1 wrap the stored
 * 32-bit pixels directly, copying them only when they cannot be used in place. A failed check
 * gives a null image.
 */
#include "platform/qt_baked_picture.h"

#include <QByteArray>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace quivane::platform {

namespace {

constexpr qsizetype kHeaderBytes = 16;

// Reads byte by byte, lowest byte first, so neither alignment nor the machine's byte order
// matters: 05 01 00 00 gives 261.
std::uint32_t Word(const uchar* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

QImage LoadBakedPicture(const QString& resource) {
  const QResource file(resource);
  if (!file.isValid()) return {};
  // The build stores them uncompressed; should one be compressed all the same, it is copied.
  const bool stored = file.compressionAlgorithm() == QResource::NoCompression;
  const QByteArray unpacked = stored ? QByteArray() : file.uncompressedData();
  const uchar* data = stored ? file.data() : reinterpret_cast<const uchar*>(unpacked.constData());
  const qsizetype size = stored ? file.size() : unpacked.size();
  if (data == nullptr || size < kHeaderBytes || std::memcmp(data, "QVPX", 4) != 0) return {};
  const std::uint32_t width = Word(data + 4), height = Word(data + 8), kind = Word(data + 12);
  // The limit of 32768 a side keeps the later casts to int in range.
  if (width == 0 || height == 0 || width > 1u << 15 || height > 1u << 15 || kind > 2) return {};
  const qsizetype w = width, h = height;
  if (kind == 2) {
    // Colour numbers: looked up into an opaque picture of the program's own.
    if (size < kHeaderBytes + 4) return {};
    const std::uint32_t count = Word(data + kHeaderBytes);
    // Rows of colour numbers are padded to a multiple of four bytes: a width of 5 takes 8.
    const qsizetype stride = (w + 3) / 4 * 4;
    if (count == 0 || count > 256 || size != kHeaderBytes + 4 + 4 * count + stride * h) return {};
    // All 256 entries exist and start at zero, so a number at or past count still reads inside the
    // array.
    QRgb colours[256] = {};
    for (std::uint32_t i = 0; i < count; ++i)
      colours[i] = Word(data + kHeaderBytes + 4 + 4 * i) | 0xff000000u;
    const uchar* numbers = data + kHeaderBytes + 4 + 4 * count;
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      const uchar* from = numbers + y * stride;
      for (int x = 0; x < w; ++x) row[x] = colours[from[x]];
    }
    return image;
  }
  if (size != kHeaderBytes + w * h * 4) return {};
  const QImage::Format format = kind == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32;
  const uchar* pixels = data + kHeaderBytes;
  const QImage inPlace(pixels, static_cast<int>(w), static_cast<int>(h), w * 4, format);
  // A read-only picture over the program's own data; it copies itself only when written to.
  if (stored && reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0)
    return inPlace;
  // The copy owns its pixels, which it must when they lie in unpacked, gone at return.
  return inPlace.copy();
}

}  // namespace quivane::platform
