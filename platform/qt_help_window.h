#pragma once

// The help window: our own help pages in a text browser of their own, with back, forward and
// contents buttons, which the player may keep open beside the game; it goes when the program
// ends. It speaks the game's language, and follows it at once when it changes.

#include <QAction>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include "platform/language.h"

namespace quivane::platform {

// Where a help window of client size `wanted` goes, as its outer rectangle: beside `frame` (the
// game's outer rectangle) on the right or else on the left when there is room, otherwise over
// the frame's right part; never beyond `available`, and shrunk to fit in it. `decoration` is
// what the window system adds round a client area; a client narrower than `narrowest` beside
// the frame goes over it instead.
QRect PlaceHelp(const QRect& frame, const QMargins& decoration, const QRect& available,
                QSize wanted, int narrowest = 360);

class HelpWindow {
 public:
  ~HelpWindow();
  // Opens the window at `page` of the built-in pages ("index.html", "index.html#keys") in
  // `language`, beside `game`'s top-level window (or at the centre of the screen without one),
  // or brings it forward there where the player left it.
  void Show(const QString& page, Language language, const QWidget* game);
  // An open window shows the page it is at, at the same section, and its buttons in `language`;
  // its back and forward steps stay and lead to pages in that language too.
  void SetLanguage(Language language);
  void Close();

 private:
  void Retranslate();

  QPointer<QWidget> window_;
  QPointer<QTextBrowser> browser_;
  QPointer<QAction> back_;
  QPointer<QAction> forward_;
  QPointer<QAction> contents_;
};

}  // namespace quivane::platform
