#pragma once

// The sticker editor: all 54 stickers in the cube net, beside a palette of the six colours. A
// palette click chooses the colour, a sticker click paints it; the centres stay as they are.
// Only the grid being edited changes; the caller checks and applies it on OK.

#include <array>

#include "dialogs/colour_swatch.h"
#include "model/cube_model.h"
#include "platform/dialog.h"
#include "settings/settings.h"

namespace quivane {

class StickerEditor : public platform::DialogLogic {
 public:
  static constexpr int kSelectedDisplay = 600;
  static constexpr int kFirstSticker = 611;  // + 10 face + index
  static constexpr int kFirstPalette = 701;  // + colour 0-5

  static const platform::DialogTemplate& Template();
  static constexpr int StickerId(int face, int index) { return kFirstSticker + 10 * face + index; }

  // Colour 0 is selected each time the editor opens.
  StickerEditor(StickerGrid& editStickers, const FaceColourTable& editColours);

  void Command(platform::DialogControls& dialog, int id, int code) override;
  void PaintControl(int id, platform::DeviceContext& dc, const platform::Rect& area) override;

 private:
  const ColourPaletteSwatch* SwatchOf(int id) const;

  StickerGrid& edit_;
  std::array<ColourPaletteSwatch, 6> palette_;
  std::array<std::array<ColourPaletteSwatch, kStickersPerFace>, kFaceCount> stickers_;
  ColourPaletteSwatch selectedDisplay_;
  int selectedSwatch_ = 0;
};

}  // namespace quivane
