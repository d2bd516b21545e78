#pragma once

// An open or save dialog as Qt's own widget file dialog, run modally like a message box: while it
// is open, Qt's event loop runs, and with it the program's pump.

#include <QFileDialog>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "platform/file_dialog.h"

namespace quivane::platform {

// The dialog for a request, built but not shown. `owner` is the top-level widget it belongs to,
// or nullptr.
QFileDialog* BuildQtFileDialog(const FileDialogRequest& request, QWidget* owner);

// Shows it and waits for the player. Nothing when it was cancelled, when its modal loop was ended
// from outside, or when its owner went while it was open.
std::optional<std::filesystem::path> ShowQtFileDialog(const FileDialogRequest& request,
                                                      QWidget* owner);

}  // namespace quivane::platform
