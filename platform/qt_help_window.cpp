#include "platform/qt_help_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QUrl>

namespace quivane::platform {

HelpWindow::~HelpWindow() {
  Close();
}

void HelpWindow::Show(const QString& page) {
  if (!browser_) {
    browser_ = new QTextBrowser;
    browser_->setAttribute(Qt::WA_DeleteOnClose);
    browser_->setOpenExternalLinks(false);
    browser_->resize(560, 600);
    QObject::connect(
        browser_.data(), &QTextBrowser::sourceChanged, browser_.data(),
        [browser = browser_.data()] { browser->setWindowTitle(browser->documentTitle()); });
    new QShortcut(QKeySequence::Back, browser_,
                  [browser = browser_.data()] { browser->backward(); });
    new QShortcut(Qt::Key_Escape, browser_, [browser = browser_.data()] { browser->close(); });
  }
  browser_->setSource(QUrl(QStringLiteral("qrc:/help/") + page));
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

void HelpWindow::Close() {
  if (browser_) browser_->close();  // deletes itself
}

}  // namespace quivane::platform
