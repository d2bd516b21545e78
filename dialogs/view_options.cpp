/*
 * Shows the view settings as check boxes and radio buttons and writes clicks straight into the
 * caller's settings. Init copies the settings to the buttons; after that Command changes the
 * setting that belongs to the clicked id without reading the button, so the two agree only if Init
 * ran first. The About box is just a template here, with no logic of its own.
 */
#include "dialogs/view_options.h"

#include "platform/translatable.h"

namespace quivane {

using namespace platform;

namespace {

using Kind = ControlKind;

// clang-format off
constexpr ControlTemplate kViewControls[] = {
    {kOkId, Kind::PushButton, 78, 90, 44, 14, "OK"},
    {421, Kind::GroupBox, 10, 10, 180, 39, QUIVANE_TEXT("Quivane", "回転解像度 [度]")},
    {422, Kind::RadioButton, 25, 27, 24, 12, "1"},
    {423, Kind::RadioButton, 50, 27, 24, 12, "2"},
    {424, Kind::RadioButton, 75, 27, 24, 12, "5"},
    {425, Kind::RadioButton, 101, 27, 23, 12, "10"},
    {426, Kind::RadioButton, 131, 27, 26, 12, "15"},
    {427, Kind::RadioButton, 159, 27, 28, 12, "30"},
    {ViewOptionsDialog::kBackground, Kind::CheckBox, 12, 55, 137, 12,
     QUIVANE_TEXT("Quivane", "セルヴァリス宙域の背景あり"), true},
    {ViewOptionsDialog::kConfirmations, Kind::CheckBox, 12, 71, 137, 12, QUIVANE_TEXT("Quivane", "確認ダイアログあり"),
     true},
};

constexpr ControlTemplate kAboutControls[] = {
    {-1, Kind::Icon, 15, 9, 16, 14},
    {-1, Kind::LabelCentre, 40, 9, 126, 13, QUIVANE_TEXT("Quivane", "セルヴァリス立方天体")},
    {-1, Kind::LabelCentre, 40, 27, 127, 13, "Quivane ver1.10"},
    {kOkId, Kind::PushButton, 76, 64, 30, 14, "OK"},
};
// clang-format on

constexpr DialogTemplate kViewTemplate{"304", "Quivane Option View", 19, 24, 201,
                                       112,   kViewControls};
constexpr DialogTemplate kAboutTemplate{"303", "About Quivane", 24, 28, 182, 84, kAboutControls};

}  // namespace

const DialogTemplate& ViewOptionsDialog::Template() {
  return kViewTemplate;
}

const DialogTemplate& AboutTemplate() {
  return kAboutTemplate;
}

void ViewOptionsDialog::Init(DialogControls& dialog) {
  dialog.SetChecked(kBackground, options_.ShowBackground != 0);
  dialog.SetChecked(kConfirmations, options_.ConfirmDialogs != 0);
  // Button ids follow the table's indices: a Pit of 3 checks 425, labelled 10. A seventh table
  // entry would reach 428, the background check box.
  for (int n = 0; n < static_cast<int>(kTurnResolutionTable.size()); ++n)
    dialog.SetChecked(kFirstResolution + n, n == options_.Pit);
}

// The buttons have already changed their marks; the settings follow them.
void ViewOptionsDialog::Command(DialogControls&, int id, int code) {
  if (code != kButtonClicked) return;
  // Any nonzero value counts as on, so a stored 5 turns to 0 and the next click makes it 1.
  if (id == kBackground) options_.ShowBackground = options_.ShowBackground != 0 ? 0 : 1;
  if (id == kConfirmations) options_.ConfirmDialogs = options_.ConfirmDialogs != 0 ? 0 : 1;
  const int n = id - kFirstResolution;
  // With six entries the check boxes, at 6 and 7, fall outside, so their clicks leave Pit alone.
  if (n >= 0 && n < static_cast<int>(kTurnResolutionTable.size())) options_.Pit = n;
}

}  // namespace quivane
