#pragma once

// A dialog with one control of every kind, and a logic that writes down everything that
// reaches it, for the headless and the Qt dialog tests alike.

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_session.h"
#include "platform/graphics.h"

namespace quivane::platform::testing {

constexpr int kAskId = 3;
constexpr int kGroupId = 10;
constexpr int kBarId = 20;
constexpr int kFirstRadio = 31;
constexpr int kCheckId = 40;
constexpr int kCustomId = 50;
constexpr int kPressCode = 7;

// clang-format off
inline constexpr ControlTemplate kControls[] = {
    {kOkId,       ControlKind::PushButton,          164, 72, 48, 14, "OK"},
    {kCancelId,   ControlKind::PushButton,          164, 93, 48, 14, "ｷｬﾝｾﾙ"},
    {kAskId,      ControlKind::PushButton,          164, 51, 48, 14, "Ask"},
    {kGroupId,    ControlKind::GroupBox,            6, 5, 150, 110, "回転解像度 [度]"},
    {11,          ControlKind::GroupBox,            100, 8, 50, 20},
    {-1,          ControlKind::Label,               9, 50, 22, 11, "左"},
    {-1,          ControlKind::LabelRight,          9, 67, 22, 11, "赤"},
    {-1,          ControlKind::LabelCentre,         40, 50, 60, 11, "Quivane ver1.10"},
    {-1,          ControlKind::Icon,                120, 30, 16, 14},
    {kBarId,      ControlKind::HorizontalScrollBar, 33, 66, 120, 9, {}, true},
    {kFirstRadio, ControlKind::RadioButton,         25, 27, 24, 12, "1"},
    {32,          ControlKind::RadioButton,         50, 27, 24, 12, "2"},
    {33,          ControlKind::RadioButton,         75, 27, 24, 12, "5"},
    {kCheckId,    ControlKind::CheckBox,            12, 82, 137, 12, "確認ダイアログあり", true},
    {kCustomId,   ControlKind::Custom,              67, 43, 12, 12, {}, false, "ColorControl",
     kPressCode},
};
// clang-format on

inline constexpr DialogTemplate kDialog{"TESTDIALOG", "Quivane Test Dialog", 14, 22, 217, 119,
                                        kControls};

inline const char* NameOf(ScrollAction action) {
  switch (action) {
    case ScrollAction::LineLeft:
      return "LineLeft";
    case ScrollAction::LineRight:
      return "LineRight";
    case ScrollAction::PageLeft:
      return "PageLeft";
    case ScrollAction::PageRight:
      return "PageRight";
    case ScrollAction::Left:
      return "Left";
    case ScrollAction::Right:
      return "Right";
    case ScrollAction::ThumbTrack:
      return "ThumbTrack";
    case ScrollAction::ThumbPosition:
      return "ThumbPosition";
    case ScrollAction::EndScroll:
      return "EndScroll";
  }
  return "?";
}

// Its set-up gives the bar the range 0-255 at 50 and selects the first radio button. Scroll
// lines carry the position the logic reads at that moment.
class RecordingLogic : public DialogLogic {
 public:
  void Init(DialogControls& dialog) override {
    controls = &dialog;
    log.push_back("init");
    dialog.SetScrollRange(kBarId, 0, 255);
    dialog.SetScrollPosition(kBarId, 50);
    dialog.SetChecked(kFirstRadio, true);
    if (onInit) onInit(dialog);
  }
  void Command(DialogControls& dialog, int id, int code) override {
    log.push_back("command " + std::to_string(id) + " " + std::to_string(code));
    if (onCommand) onCommand(dialog, id, code);
  }
  void Scroll(DialogControls& dialog, int id, ScrollAction action, int thumb) override {
    log.push_back("scroll " + std::to_string(id) + " " + NameOf(action) + " " +
                  std::to_string(thumb) + " at " + std::to_string(dialog.ScrollPosition(id)));
    if (onScroll) onScroll(dialog, id, action);
  }
  // A frame of the background is left, then the colour.
  void PaintControl(int id, DeviceContext& dc, const Rect& area) override {
    if (id != kCustomId) return;
    dc.FillRect({2, 2, area.right - 2, area.bottom - 2}, Brush{customColour});
    if (onPaint) onPaint(dc, area);
  }

  void RightPressed(DialogControls& dialog, int id, Point at) override {
    log.push_back("right " + std::to_string(id) + " at " + std::to_string(at.x) + ", " +
                  std::to_string(at.y));
    if (onRightPress) onRightPress(dialog, id, at);
  }
  std::string ToolTipAt(int id, Point at) const override {
    if (id != kCustomId || at.x < 0) return {};
    return tip;
  }

  std::vector<std::string> log;
  std::string tip;  // the custom control's
  std::function<void(DialogControls&, int id, Point at)> onRightPress;
  DialogControls* controls = nullptr;  // the open dialog, from its set-up on
  Colour customColour = Colour::Rgb(200, 30, 40);
  std::function<void(DeviceContext&, const Rect&)> onPaint;  // more on the custom control
  std::function<void(DialogControls&)> onInit;
  std::function<void(DialogControls&, int id, int code)> onCommand;
  std::function<void(DialogControls&, int id, ScrollAction)> onScroll;
};

// The player going through kDialog by keys alone, from its opening (OK has the focus, radio
// button 31 is checked, the bar stands at 50): each key, the control that has the focus after
// it, and what the logic hears meanwhile. Both hosts play it.
struct KeyStep {
  DialogKey key;
  int focused;
  std::vector<std::string> heard;
};

inline const std::vector<KeyStep> kKeysThroughTheDialog = {
    {DialogKey::Right, kOkId, {}},  // an arrow on a push button does nothing
    {DialogKey::Tab, kCancelId, {}},
    {DialogKey::Tab, kAskId, {}},
    {DialogKey::Space, kAskId, {"command 3 0"}},
    {DialogKey::Tab, kBarId, {}},  // the group boxes, labels and the icon are no stops
    {DialogKey::Right, kBarId, {"scroll 20 LineRight 51 at 51", "scroll 20 EndScroll 51 at 51"}},
    {DialogKey::Left, kBarId, {"scroll 20 LineLeft 50 at 50", "scroll 20 EndScroll 50 at 50"}},
    {DialogKey::Tab, kFirstRadio, {}},  // the run of radio buttons at its checked one
    {DialogKey::Right, 32, {"command 32 0"}},
    {DialogKey::Down, 33, {"command 33 0"}},
    {DialogKey::Right, kFirstRadio, {"command 31 0"}},  // round the run's end
    {DialogKey::Up, 33, {"command 33 0"}},
    {DialogKey::Tab, kCheckId, {}},  // the run is one stop
    {DialogKey::Space, kCheckId, {"command 40 0"}},
    {DialogKey::Down, kCheckId, {}},
    {DialogKey::Tab, kOkId, {}},  // the custom control is no stop; round the end
    {DialogKey::ShiftTab, kCheckId, {}},
    {DialogKey::ShiftTab, 33, {}},  // back into the run at its checked one
    {DialogKey::ShiftTab, kBarId, {}},
    {DialogKey::ShiftTab, kAskId, {}},
    {DialogKey::ShiftTab, kCancelId, {}},
};

}  // namespace quivane::platform::testing
