#pragma once

// The colour dialog: the six face colours as swatches laid out as the cube net, and a red, a
// green and a blue bar for the one selected. Only the colours being edited change; the caller
// applies them on OK.

#include <array>

#include "dialogs/colour_swatch.h"
#include "platform/dialog.h"
#include "settings/settings.h"

namespace quivane {

class ColourDialog : public platform::DialogLogic {
 public:
  static constexpr int kRedBar = 501, kGreenBar = 502, kBlueBar = 503;
  static constexpr int kFirstSwatch = 508;  // + face colour 0-5

  static const platform::DialogTemplate& Template();

  explicit ColourDialog(FaceColourTable& editColours);

  void Init(platform::DialogControls& dialog) override;
  void Command(platform::DialogControls& dialog, int id, int code) override;
  void Scroll(platform::DialogControls& dialog, int id, platform::ScrollAction action,
              int thumb) override;
  void PaintControl(int id, platform::DeviceContext& dc, const platform::Rect& area) override;

 private:
  void Select(platform::DialogControls& dialog, int face);

  FaceColourTable& edit_;
  std::array<ColourSwatch, 6> swatches_;
  int selected_ = 0;
};

}  // namespace quivane
