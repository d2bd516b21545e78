#pragma once

// The help window: our own help pages in a text browser of their own, which the player may keep
// open beside the game; it goes when the program ends.

#include <QPointer>
#include <QString>
#include <QTextBrowser>

namespace quivane::platform {

class HelpWindow {
 public:
  ~HelpWindow();
  // Opens the window at `page` of the built-in pages, or brings it forward there.
  void Show(const QString& page);
  void Close();

 private:
  QPointer<QTextBrowser> browser_;
};

}  // namespace quivane::platform
