#pragma once

// The view options dialog: the turn resolution, the background picture and the confirmation
// boxes. Every click takes effect at once; there is nothing to cancel.

#include "platform/dialog.h"
#include "settings/settings.h"

namespace quivane {

class ViewOptionsDialog : public platform::DialogLogic {
 public:
  static constexpr int kFirstResolution = 422;  // + Pit 0-5
  static constexpr int kBackground = 428;
  static constexpr int kConfirmations = 429;

  static const platform::DialogTemplate& Template();

  explicit ViewOptionsDialog(Settings& options) : options_(options) {}

  void Init(platform::DialogControls& dialog) override;
  void Command(platform::DialogControls& dialog, int id, int code) override;

 private:
  Settings& options_;
};

// The About box: the program's icon, name and version.
const platform::DialogTemplate& AboutTemplate();

}  // namespace quivane
