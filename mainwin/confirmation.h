#pragma once

// The questions and notes the setting "dialog" governs: asked or shown only while it is on.
// The exit questions and the question before a slot is overwritten are always asked, so they
// do not come through here.

#include <string_view>

#include "platform/application.h"
#include "settings/settings.h"

namespace quivane {

// True when confirmations are off or the player answered `agree`.
inline bool Confirmed(platform::Window& owner, const Settings& options, std::string_view question,
                      platform::Buttons buttons = platform::Buttons::OkCancel,
                      platform::Answer agree = platform::Answer::Ok) {
  return options.ConfirmDialogs == 0 || owner.App().MessageBox(&owner, question, buttons) == agree;
}

inline void TellIfConfirming(platform::Window& owner, const Settings& options,
                             std::string_view note) {
  if (options.ConfirmDialogs != 0) owner.App().MessageBox(&owner, note, platform::Buttons::Ok);
}

}  // namespace quivane
