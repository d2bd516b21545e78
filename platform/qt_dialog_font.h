#pragma once

// The font every dialog is laid out in and drawn with, in both hosts.

#include <QFont>

namespace quivane::platform {

// IPA Gothic, the face fontconfig gives the program's Japanese text, at 12 pixels: 9 points at
// the 96 dots per inch dialogs were laid out for, whatever the screen's own resolution.
QFont DialogFont();

}  // namespace quivane::platform
