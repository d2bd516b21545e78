// The pictures built into the program: each is found under its name and has the size, colours
// and shape that the code drawing with it relies on.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>
#include <algorithm>
#include <set>
#include <string>

#include "platform/graphics.h"
#include "platform/qt_baked_picture.h"

// Counts the PNG decoder's starts: Qt's PNG reader calls libpng through the dynamic linker,
// which finds this definition in the test program first and passes the call on.
namespace {
int pngDecoderStarts = 0;
}
extern "C" void* png_create_read_struct(const char* version, void* error, void* onError,
                                        void* onWarning) {
  using Create = void* (*)(const char*, void*, void*, void*);
  static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "png_create_read_struct"));
  ++pngDecoderStarts;
  return next(version, error, onError, onWarning);
}

namespace quivane::platform {
namespace {

const Colour kWhite = Colour::Rgb(255, 255, 255);
const Colour kBlack = Colour::Rgb(0, 0, 0);
const Colour kPanelGrey = Colour::Rgb(192, 192, 192);

enum class Look { Resting, Pressed, Empty };

struct ButtonCase {
  const char* name;
  Colour face;
  Look look;
};

const ButtonCase kButtons[] = {
    {"Btn0", Colour::Rgb(191, 191, 0), Look::Resting},
    {"Btn", Colour::Rgb(191, 191, 0), Look::Pressed},
    {"Btnb0", Colour::Rgb(0, 191, 191), Look::Resting},
    {"Btnb", Colour::Rgb(0, 191, 191), Look::Pressed},
    {"ResetB0", Colour::Rgb(255, 0, 0), Look::Resting},
    {"ResetB", Colour::Rgb(255, 0, 0), Look::Pressed},
    {"Func0", kPanelGrey, Look::Empty},
};

std::string Rgb(Colour c) {
  return "rgb(" + std::to_string(c.Red()) + ", " + std::to_string(c.Green()) + ", " +
         std::to_string(c.Blue()) + ")";
}

// The first pixel of the area x0..x1-1, y0..y1-1 that is not `expected`; empty when none is.
std::string FirstOtherPixel(const Bitmap& bitmap, int x0, int y0, int x1, int y1, Colour expected) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (bitmap.PixelAt(x, y) != expected)
        return Rgb(bitmap.PixelAt(x, y)) + " at " + std::to_string(x) + ", " + std::to_string(y);
  return "";
}

// Resting: a flat face inside a bevel three pixels wide, white along the top and left, black
// along the bottom and right. Pressed: the face flat up to a one-pixel black border. Empty
// function slot: grey inside a three-pixel black border.
TEST(PanelBitmaps, ButtonLooksHaveTheirFaceAndEdges) {
  for (const ButtonCase& button : kButtons) {
    SCOPED_TRACE(button.name);
    const Bitmap bitmap = Bitmap::Load(button.name);
    ASSERT_EQ(bitmap.Width(), 32);
    ASSERT_EQ(bitmap.Height(), 32);

    std::set<unsigned> colours;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) colours.insert(bitmap.PixelAt(x, y).value);
    EXPECT_LE(colours.size(), 16u);

    const int e = button.look == Look::Pressed ? 1 : 3;  // the edge's width
    const Colour topLeft = button.look == Look::Resting ? kWhite : kBlack;
    EXPECT_EQ(FirstOtherPixel(bitmap, e, e, 32 - e, 32 - e, button.face), "") << "face";
    EXPECT_EQ(FirstOtherPixel(bitmap, 0, e, e, 32 - e, topLeft), "") << "left edge";
    EXPECT_EQ(FirstOtherPixel(bitmap, e, 0, 32 - e, e, topLeft), "") << "top edge";
    EXPECT_EQ(FirstOtherPixel(bitmap, 32 - e, e, 32, 32 - e, kBlack), "") << "right edge";
    EXPECT_EQ(FirstOtherPixel(bitmap, e, 32 - e, 32 - e, 32, kBlack), "") << "bottom edge";
    EXPECT_EQ(Rgb(bitmap.PixelAt(0, 0)), Rgb(topLeft));
    EXPECT_EQ(Rgb(bitmap.PixelAt(31, 31)), Rgb(kBlack));
  }
}

bool IsDark(Colour c) {
  return c.Red() < 128 && c.Green() < 128 && c.Blue() < 128;
}

// The two backgrounds are stretched over the right and bottom strips: grey panels whose raised
// frame is light at the top left and dark at the bottom right.
TEST(PanelBitmaps, BackgroundsAreFramedGreyPanels) {
  struct Case {
    const char* name;
    int width;
    int height;
    int greyX;  // a point of plain panel, clear of everything drawn on it
    int greyY;
  };
  const Case cases[] = {{"Bcube", 192, 360, 96, 180}, {"Bbottom", 640, 120, 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap bitmap = Bitmap::Load(c.name);
    ASSERT_EQ(bitmap.Width(), c.width);
    ASSERT_EQ(bitmap.Height(), c.height);
    EXPECT_EQ(Rgb(bitmap.PixelAt(0, 0)), Rgb(kWhite));
    EXPECT_EQ(Rgb(bitmap.PixelAt(0, c.height / 2)), Rgb(kWhite));
    EXPECT_EQ(Rgb(bitmap.PixelAt(c.width / 2, 0)), Rgb(kWhite));
    EXPECT_TRUE(IsDark(bitmap.PixelAt(c.width - 1, c.height - 1)));
    EXPECT_TRUE(IsDark(bitmap.PixelAt(c.width - 1, c.height / 2)));
    EXPECT_TRUE(IsDark(bitmap.PixelAt(c.width / 2, c.height - 1)));
    EXPECT_EQ(Rgb(bitmap.PixelAt(c.greyX, c.greyY)), Rgb(kPanelGrey));
  }
}

struct BakedCase {
  const char* resource;  // the built-in picture
  const char* source;    // its PNG, under resources/
};

const BakedCase kBaked[] = {
    {":/bitmaps/space.pix", "space.png"},
    {":/bitmaps/RedAlert.pix", "RedAlert.png"},
    {":/bitmaps/Btn0.pix", "Btn0.png"},
    {":/bitmaps/Btn.pix", "Btn.png"},
    {":/bitmaps/Btnb0.pix", "Btnb0.png"},
    {":/bitmaps/Btnb.pix", "Btnb.png"},
    {":/bitmaps/ResetB0.pix", "ResetB0.png"},
    {":/bitmaps/ResetB.pix", "ResetB.png"},
    {":/bitmaps/Func0.pix", "Func0.png"},
    {":/bitmaps/Bcube.pix", "Bcube.png"},
    {":/bitmaps/Bbottom.pix", "Bbottom.png"},
    {":/icons/QUIVANE-16.pix", "icons/QUIVANE-16.png"},
    {":/icons/QUIVANE-32.pix", "icons/QUIVANE-32.png"},
    {":/icons/QUIVANE-48.pix", "icons/QUIVANE-48.png"},
};

// The pictures loaded at start-up are stored as the pixels Qt's PNG reader makes of their
// sources, in the format it gives them: the same colours, alpha and size.
TEST(BuiltInPictures, AreTheirSourcesPixelForPixel) {
  for (const BakedCase& c : kBaked) {
    SCOPED_TRACE(c.resource);
    const QImage baked = LoadBakedPicture(QString::fromUtf8(c.resource));
    QImageReader reader(QStringLiteral(QUIVANE_RESOURCES_DIR "/") + QString::fromUtf8(c.source),
                        "png");
    const QImage source = reader.read();
    ASSERT_FALSE(source.isNull()) << reader.errorString().toStdString();
    ASSERT_FALSE(baked.isNull());
    const QImage::Format format =
        source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    EXPECT_EQ(baked.format(), format);
    EXPECT_EQ(baked, source.convertToFormat(format));
    // Stored uncompressed and aligned, a picture of 32-bit pixels is read in place, not copied.
    const QResource file(QString::fromUtf8(c.resource));
    ASSERT_GE(file.size(), 16);
    if (file.data()[12] != 2) {
      EXPECT_EQ(baked.constBits(), file.data() + 16);
    }
  }
}

// Loading them starts no PNG decoder; reading a PNG does, so the count would see one.
TEST(BuiltInPictures, LoadWithoutThePngDecoder) {
  const int before = pngDecoderStarts;
  for (const char* name : {"space", "RedAlert", "Btn0", "Btn", "Btnb0", "Btnb", "ResetB0", "ResetB",
                           "Func0", "Bcube", "Bbottom"})
    EXPECT_FALSE(Bitmap::Load(name).IsNull()) << name;
  for (int size : {16, 32, 48})
    EXPECT_FALSE(LoadBakedPicture(QStringLiteral(":/icons/QUIVANE-%1.pix").arg(size)).isNull());
  EXPECT_EQ(pngDecoderStarts, before);
  EXPECT_FALSE(Bitmap::ReadPng(":/icons/QUIVANE-64.png").IsNull());
  EXPECT_GT(pngDecoderStarts, before);
}

// A resource that is not a stored picture, or none at all, gives no picture.
TEST(BuiltInPictures, AMalformedOneIsNull) {
  for (const char* resource :
       {":/icons/QUIVANE-64.png", ":/bitmaps/nothing.pix", ":/help/index.html"}) {
    SCOPED_TRACE(resource);
    EXPECT_TRUE(LoadBakedPicture(QString::fromUtf8(resource)).isNull());
  }
}

QImage LoadArgb(const QString& path) {
  return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The arrows show which way a turn goes; the hot spot is the top-left pixel, so each arrow starts
// there: its outline touches the top row and the left column. Black outline, white fill, the
// rest clear; the tip, in the direction pointed, is one pixel, the tail end is wider.
TEST(Cursors, OutlinedArrowsFromTheTopLeftPointingTheirWay) {
  struct Case {
    const char* name;
    int dx;  // the direction pointed, y downward
    int dy;
  };
  const Case cases[] = {{"cur_ru", 1, -1},  {"cur_lu", -1, -1},  {"cur_d", 0, 1},
                        {"cur_ru3", 1, -1}, {"cur_lu3", -1, -1}, {"cur_r3", 1, 0},
                        {"cur_d3", 0, 1},   {"cur_l3", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = LoadArgb(QStringLiteral(":/cursors/%1.png").arg(c.name));
    ASSERT_EQ(image.width(), 32);
    ASSERT_EQ(image.height(), 32);

    auto opaque = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 32 && y < 32 && qAlpha(image.pixel(x, y)) == 255;
    };
    int minX = 32, minY = 32, outline = 0, fill = 0;
    int front = -1000, back = 1000, frontCount = 0, backCount = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) == 0) continue;
        ASSERT_EQ(qAlpha(p), 255) << "at " << x << ", " << y;
        const QRgb rgb = p & 0xFFFFFF;
        ASSERT_TRUE(rgb == 0 || rgb == 0xFFFFFF) << "at " << x << ", " << y;
        if (rgb == 0) {
          ++outline;
        } else {
          ++fill;
          EXPECT_TRUE(opaque(x + 1, y) && opaque(x - 1, y) && opaque(x, y + 1) && opaque(x, y - 1))
              << "fill open to the outside at " << x << ", " << y;
        }
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        const int along = c.dx * x + c.dy * y;
        if (along > front) front = along, frontCount = 0;
        if (along == front) ++frontCount;
        if (along < back) back = along, backCount = 0;
        if (along == back) ++backCount;
      }
    }
    EXPECT_GT(outline, 0);
    EXPECT_GT(fill, 0);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(frontCount, 1);
    EXPECT_GT(backCount, 1);
  }
}

// A tile with rounded corners: clear in the corner, opaque in the middle.
TEST(Icons, EverySizeOfTheProgramIcon) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image = LoadArgb(QStringLiteral(":/icons/QUIVANE-%1.png").arg(size));
    ASSERT_EQ(image.width(), size);
    ASSERT_EQ(image.height(), size);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, 1)), 255);
  }
}

}  // namespace
}  // namespace quivane::platform
