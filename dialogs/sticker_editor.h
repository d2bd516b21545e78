#pragma once

// The sticker editor: all 54 stickers in the cube net, beside a palette of the six colours. A
// palette click chooses the colour, a sticker click paints it; the centres stay as they are.
// Only the grid being edited changes; the caller checks and applies it on OK.
//
// A right click in the net offers the check of the grid, a switch: while it is on, the stickers
// of the pieces that make the cube impossible are crossed out, and their tip says what is wrong
// and how to mend it. The same menu mends a twisted corner, a flipped edge or the parity.

#include <array>
#include <optional>
#include <string>

#include "dialogs/colour_swatch.h"
#include "model/cube_model.h"
#include "model/grid_check.h"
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

  // The items of the net's menu.
  static constexpr unsigned kCheckItem = 1;
  static constexpr unsigned kMendItem = 2;

  // Colour 0 is selected each time the editor opens. `checkGrid` is the check's switch, kept
  // in the settings; a choice in the menu sets it.
  StickerEditor(StickerGrid& editStickers, const FaceColourTable& editColours,
                std::optional<bool>& checkGrid);

  void Command(platform::DialogControls& dialog, int id, int code) override;
  void PaintControl(int id, platform::DeviceContext& dc, const platform::Rect& area) override;
  void RightPressed(platform::DialogControls& dialog, int id, platform::Point at) override;
  std::string ToolTipAt(int id, platform::Point at) const override;

 private:
  const ColourPaletteSwatch* SwatchOf(int id) const;
  bool CheckOn() const { return checkGrid_.value_or(false); }
  bool Marked(int face, int index) const { return marked_[face][index]; }
  // The check of the grid as it is now: which stickers are marked, those whose mark changed
  // painted again.
  void Recheck(platform::DialogControls& dialog);
  void Mend(platform::DialogControls& dialog);

  StickerGrid& edit_;
  std::optional<bool>& checkGrid_;
  std::optional<GridCell> lastPainted_;
  GridCheck check_;  // kept only while the check is on
  std::array<std::array<bool, kStickersPerFace>, kFaceCount> marked_{};
  std::array<ColourPaletteSwatch, 6> palette_;
  std::array<std::array<ColourPaletteSwatch, kStickersPerFace>, kFaceCount> stickers_;
  ColourPaletteSwatch selectedDisplay_;
  int selectedSwatch_ = 0;
};

}  // namespace quivane
