/*
 * Lays out the colour dialog and runs its editing: a pressed swatch loads its colour into the
 * three bars, and the bars write back to the swatch selected last. The swatches hold the colours
 * as drawn, the caller's table the colours as edited. The constructor copies the table into the
 * swatches, and from then on a finished scroll writes to both, which keeps them in step.
 */
#include "dialogs/colour_dialog.h"

#include "platform/translatable.h"

namespace quivane {

using namespace platform;

namespace {

using Kind = ControlKind;

constexpr ControlTemplate SwatchAt(int face, int x, int y) {
  return {ColourDialog::kFirstSwatch + face,
          Kind::Custom,
          x,
          y,
          12,
          12,
          {},
          false,
          ColourSwatch::kClassName,
          ColourSwatch::kPressCode};
}

// clang-format off
constexpr ControlTemplate kControls[] = {
    {ColourDialog::kRedBar,   Kind::HorizontalScrollBar, 33, 66, 120, 9, {}, true},
    {ColourDialog::kGreenBar, Kind::HorizontalScrollBar, 33, 82, 120, 9, {}, true},
    {ColourDialog::kBlueBar,  Kind::HorizontalScrollBar, 33, 98, 120, 9, {}, true},
    {kOkId,     Kind::PushButton, 164, 72, 48, 14, "OK"},
    {kCancelId, Kind::PushButton, 164, 93, 48, 14, QUIVANE_TEXT("Quivane", "ｷｬﾝｾﾙ")},
    {-1, Kind::LabelRight, 9, 67, 22, 11, QUIVANE_TEXT("Quivane", "赤")},
    {-1, Kind::LabelRight, 9, 82, 22, 11, QUIVANE_TEXT("Quivane", "緑")},
    {-1, Kind::LabelRight, 9, 98, 22, 11, QUIVANE_TEXT("Quivane", "青")},
    {517, Kind::GroupBox, 6, 5, 150, 110},
    // The cross of the net: face 4 above 0, 3 left of it, 1 and 5 right, 2 below.
    SwatchAt(0, 67, 28),
    SwatchAt(1, 82, 28),
    SwatchAt(2, 67, 43),
    SwatchAt(3, 52, 28),
    SwatchAt(4, 67, 13),
    SwatchAt(5, 97, 28),
};
// clang-format on

constexpr DialogTemplate kTemplate{
    "COLORDIALOG", QUIVANE_TEXT("Quivane", "Quivane Option Color Custmize"), 14, 22, 217, 119,
    kControls};

}  // namespace

const DialogTemplate& ColourDialog::Template() {
  return kTemplate;
}

// The table is kept by reference and written during editing, so it has to outlive the dialog.
ColourDialog::ColourDialog(FaceColourTable& editColours) : edit_(editColours) {
  for (int c = 0; c < 6; ++c) swatches_[c].SetColour(ColourOf(edit_[c]));
}

void ColourDialog::Init(DialogControls& dialog) {
  // The range matches a colour component, so positions and components pass back and forth
  // unscaled.
  for (int bar : {kRedBar, kGreenBar, kBlueBar}) dialog.SetScrollRange(bar, 0, 255);
  Select(dialog, 0);
}

void ColourDialog::Select(DialogControls& dialog, int face) {
  const Colour colour = swatches_[face].Colour();
  dialog.SetScrollPosition(kRedBar, colour.Red());
  dialog.SetScrollPosition(kGreenBar, colour.Green());
  dialog.SetScrollPosition(kBlueBar, colour.Blue());
  selected_ = face;
}

void ColourDialog::Command(DialogControls& dialog, int id, int code) {
  // Swatch ids run from 508 to 513: id 510 is face 2, while the group box, 517, gives 9 and is
  // ignored.
  const int face = id - kFirstSwatch;
  if (face >= 0 && face < 6 && code == ColourSwatch::kPressCode) Select(dialog, face);
}

// The swatch takes the bars' colour when a scroll action ends, not while a thumb is dragged.
void ColourDialog::Scroll(DialogControls& dialog, int id, ScrollAction action, int) {
  // One range test covers the three bars because their ids, 501 to 503, have no gap.
  if (action != ScrollAction::EndScroll || id < kRedBar || id > kBlueBar) return;
  // All three bars are read whichever one moved, since the triple is replaced as a whole.
  const ColourTriple chosen{dialog.ScrollPosition(kRedBar), dialog.ScrollPosition(kGreenBar),
                            dialog.ScrollPosition(kBlueBar)};
  swatches_[selected_].SetColour(dialog, kFirstSwatch + selected_, ColourOf(chosen));
  edit_[selected_] = chosen;
}

void ColourDialog::PaintControl(int id, DeviceContext& dc, const Rect& area) {
  const int face = id - kFirstSwatch;
  if (face >= 0 && face < 6) swatches_[face].Paint(dc, area);
}

}  // namespace quivane
