// Qt's own texts in the real host come in Japanese, like the game's; without Qt's translations
// the host still starts, silently, with Qt's English texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "mainwin/menu_tables.h"
#include "platform/application.h"
#include "platform/frame_window.h"
#include "platform/qt_host.h"
#include "platform/qt_native_widget.h"
#include "platform/qt_translations.h"

namespace quivane::platform {
namespace {

QString QtTranslationsFile() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm");
}

#define SKIP_WITHOUT_QT_TRANSLATIONS()                                                      \
  if (!QFile::exists(QtTranslationsFile()))                                                 \
  GTEST_SKIP() << QtTranslationsFile().toStdString()                                        \
               << " is missing: install the Debian package qt6-translations-l10n to check " \
                  "Qt's texts in Japanese"

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The buttons of every box the game shows.
TEST(QtTranslations, MessageBoxButtonsAreJapanese) {
  SKIP_WITHOUT_QT_TRANSLATIONS();
  const struct {
    QMessageBox::StandardButton button;
    const char* text;
  } cases[] = {
      {QMessageBox::Ok, "OK"},        {QMessageBox::Cancel, "キャンセル"},
      {QMessageBox::Yes, "はい(&Y)"}, {QMessageBox::No, "いいえ(&N)"},
      {QMessageBox::Retry, "再試行"},
  };
  QMessageBox box;
  for (const auto& c : cases) box.addButton(c.button);
  for (const auto& c : cases) EXPECT_EQ(Utf8(box.button(c.button)->text()), c.text);
}

// Qt's own file dialog, as the game opens it, and its question before a file is replaced.
TEST(QtTranslations, FileDialogTextsAreJapanese) {
  SKIP_WITHOUT_QT_TRANSLATIONS();
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const struct {
    QFileDialog::DialogLabel label;
    const char* text;
  } cases[] = {
      {QFileDialog::FileName, "ファイル名(&N):"},
      {QFileDialog::FileType, "ファイルの種類:"},
      {QFileDialog::Accept, "保存(&S)"},
      {QFileDialog::Reject, "キャンセル"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(dialog.labelText(c.label)), c.text) << c.text;
  EXPECT_EQ(Utf8(QCoreApplication::translate("QFileDialog",
                                             "%1 already exists.\nDo you want to replace it?")),
            "%1 は既に存在します。\n置き換えますか?");
}

QtHost* qtHost = nullptr;

std::string CancelText() {
  QMessageBox box;
  box.addButton(QMessageBox::Cancel);
  return Utf8(box.button(QMessageBox::Cancel)->text());
}

// In English no Qt catalogue is loaded, so Qt's texts are its own English; in Japanese its
// Japanese comes back.
TEST(QtTranslations, FollowTheLanguageChosen) {
  SKIP_WITHOUT_QT_TRANSLATIONS();
  const struct {
    Language language;
    const char* cancel;
    const char* replace;
  } cases[] = {
      {Language::English, "Cancel", "%1 already exists.\nDo you want to replace it?"},
      {Language::Japanese, "キャンセル", "%1 は既に存在します。\n置き換えますか?"},
      {Language::English, "Cancel", "%1 already exists.\nDo you want to replace it?"},
      {Language::Japanese, "キャンセル", "%1 は既に存在します。\n置き換えますか?"},
  };
  for (const auto& c : cases) {
    qtHost->LanguageChanged(c.language);
    EXPECT_EQ(CancelText(), c.cancel);
    EXPECT_EQ(Utf8(QCoreApplication::translate("QFileDialog",
                                               "%1 already exists.\nDo you want to replace it?")),
              c.replace);
  }
}

class TestApp : public Application {
 public:
  TestApp() : Application(*qtHost, "Quivane") {}
  void InitMainWindow() override {}
};

std::string HelpTitle(QMenuBar& bar) {
  return Utf8(bar.actions().back()->menu()->actions().back()->text());
}

// The open frame's menu bar follows the application's choice at once.
TEST(QtTranslations, TheFramesMenuBarFollowsTheLanguageChosen) {
  TestApp app;
  auto frame =
      std::make_unique<FrameWindow>(app, "frame", std::make_unique<Window>(app, nullptr, "client"));
  frame->SetMenu(kMainMenu);
  FrameWindow& shown = *frame;
  app.SetTopWindow(std::move(frame));
  shown.Create();
  QMenuBar* bar = WidgetOf(shown)->menuBar;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(HelpTitle(*bar), "Quivane について(&A)");
  app.SetLanguage(Language::English);
  EXPECT_EQ(HelpTitle(*bar), "&About Quivane");
  EXPECT_EQ(CancelText(), "Cancel");
  app.SetLanguage(Language::Japanese);
  EXPECT_EQ(HelpTitle(*bar), "Quivane について(&A)");
  app.DestroyTopWindow();
}

std::vector<std::string>* said = nullptr;
void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
  said->push_back(text.toStdString());
}

// A folder without the file, or with a file that is not a catalogue: nothing is installed and
// nothing is said.
TEST(QtTranslations, WithoutTheFileNothingIsInstalledOrSaid) {
  QTemporaryDir empty, broken;
  QFile bad(broken.filePath(QStringLiteral("qtbase_ja.qm")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a catalogue of Qt's texts");
  bad.close();
  std::vector<std::string> messages;
  said = &messages;
  const QtMessageHandler before = qInstallMessageHandler(Record);
  const int childrenBefore = static_cast<int>(qApp->children().size());
  for (const QTemporaryDir* folder : {&empty, &broken})
    EXPECT_EQ(LoadQtTranslations(*qApp, folder->path()), nullptr) << folder->path().toStdString();
  EXPECT_EQ(static_cast<int>(qApp->children().size()), childrenBefore);
  qInstallMessageHandler(before);
  said = nullptr;
  EXPECT_EQ(messages, std::vector<std::string>{});
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // The host makes the application and loads the translations, as the game does.
  auto made = std::make_unique<quivane::platform::QtHost>();
  quivane::platform::qtHost = made.get();
  return RUN_ALL_TESTS();
}
