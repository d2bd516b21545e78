#include "platform/qt_file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Failures show the text, not its UTF-16 units.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quivane::platform {
namespace {

using std::filesystem::path;

constexpr const char* kFunctionFilter = "Function(*.FUN)|*.FUN|";
constexpr const char* kPatternShown =
    "\xE7\x8A\xB6\xE6\x85\x8B \xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99 (*.DAT)";

QLineEdit* NameBox(QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>("fileNameEdit");
}

// What typing into the name box does: the list's selection gives way to the name typed. (Typed
// keys need the keyboard focus, which an offscreen window may not get in time.)
void Type(QFileDialog& dialog, const QString& name) {
  dialog.selectFile(name);
}

// Plays the open dialog from inside its modal loop, as the player's typing and clicks would come;
// a dialog the play leaves open is closed after a while, so that a failure cannot hang the run.
void WhenOpen(QWidget& owner, std::function<void(QFileDialog&)> play) {
  QTimer::singleShot(0, qApp, [&owner, play] {
    QFileDialog* dialog = owner.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    QTimer::singleShot(10'000, dialog, [dialog] {
      ADD_FAILURE() << "the dialog was left open";
      // A box of its own, "file not found" say, would hold the dialog's loop.
      for (QMessageBox* box : dialog->findChildren<QMessageBox*>()) box->reject();
      dialog->reject();
    });
    play(*dialog);
  });
}

void Accept(QFileDialog& dialog) {
  static_cast<QDialog&>(dialog).accept();
}

class QtFileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    for (const char* name :
         {"quivane.fun", "QUIVANE.FUN", "Mixed.Fun", "other.txt", "fun", "quivane.funx"}) {
      QFile file(folder.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("saves.d"));
  }

  path In(const std::string& name) const { return path(folder.path().toStdString()) / name; }
  FileDialogRequest Request(FileDialogKind kind, path initialFile = {}) {
    return {nullptr, kind, kFunctionFilter, "FUN", std::move(initialFile)};
  }

  QTemporaryDir folder;
  QWidget owner;
};

TEST_F(QtFileDialog, IsBuiltForTheRequest) {
  struct Case {
    FileDialogKind kind;
    std::string filter;
    std::string extension;
    QString shown;
    QString title;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode mode;
  };
  const std::vector<Case> cases = {
      {FileDialogKind::Open, kFunctionFilter, "FUN", "Function(*.FUN)",
       QString::fromUtf8("ファイルを開く"), QFileDialog::AcceptOpen, QFileDialog::ExistingFile},
      {FileDialogKind::Save, std::string(kPatternShown) + "|*.DAT|", "DAT",
       QString::fromUtf8(kPatternShown), QString::fromUtf8("名前を付けて保存"),
       QFileDialog::AcceptSave, QFileDialog::AnyFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    std::unique_ptr<QFileDialog> dialog(
        BuildQtFileDialog({nullptr, c.kind, c.filter, c.extension, {}}, &owner));
    EXPECT_EQ(dialog->parentWidget(), &owner);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->windowTitle(), c.title);
    EXPECT_EQ(dialog->acceptMode(), c.accept);
    EXPECT_EQ(dialog->fileMode(), c.mode);
    EXPECT_EQ(dialog->defaultSuffix(), QString::fromStdString(c.extension));
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->itemText(0), c.shown);
  }
}

// It starts in the folder of the name last chosen, with that name as it was spelt; without one,
// or when its folder has gone, in the working folder.
TEST_F(QtFileDialog, StartsAtTheLastChoice) {
  struct Case {
    FileDialogKind kind;
    path initialFile;
    QString folder;
    QString name;
  };
  const std::vector<Case> cases = {
      {FileDialogKind::Save, In("quivane.fun"), folder.path(), "quivane.fun"},
      {FileDialogKind::Open, In("quivane.fun"), folder.path(), "quivane.fun"},
      {FileDialogKind::Save, {}, QDir::currentPath(), ""},
      {FileDialogKind::Open, In("gone.d/old.FUN"), QDir::currentPath(), "old.FUN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initialFile.string());
    std::unique_ptr<QFileDialog> dialog(BuildQtFileDialog(Request(c.kind, c.initialFile), &owner));
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(c.folder).absolutePath());
    EXPECT_EQ(NameBox(*dialog)->text(), c.name);
  }
}

// Qt's file model compares name filters without regard to case, as long as the dialog's filters
// leave QDir::CaseSensitive out: every spelling of ".FUN" is listed, and folders for going on.
TEST_F(QtFileDialog, ListsTheFilesOfTheFilterWithoutRegardToCase) {
  std::unique_ptr<QFileDialog> dialog(
      BuildQtFileDialog(Request(FileDialogKind::Open, In("quivane.fun")), &owner));
  auto* model = dialog->findChild<QFileSystemModel*>();
  ASSERT_NE(model, nullptr);
  QEventLoop wait;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, &wait, [&](const QString& loaded) {
    if (QDir(loaded) == QDir(folder.path())) wait.quit();
  });
  QTimer::singleShot(10'000, &wait, [&] { wait.exit(1); });
  dialog->show();
  ASSERT_EQ(wait.exec(), 0) << "the folder was never listed";
  const QModelIndex root = model->index(folder.path());
  QStringList listed;
  for (int row = 0; row < model->rowCount(root); ++row)
    listed << model->index(row, 0, root).data().toString();
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"Mixed.Fun", "QUIVANE.FUN", "quivane.fun", "saves.d"}));
}

// The real modal loop: what the player ends up with, a typed name given the default extension.
TEST_F(QtFileDialog, GivesTheFileChosen) {
  struct Case {
    FileDialogKind kind;
    QString typed;
    path expected;
  };
  const std::vector<Case> cases = {
      {FileDialogKind::Save, "mine", In("mine.FUN")},
      {FileDialogKind::Save, "mine.txt", In("mine.txt")},
      {FileDialogKind::Save, "saves.d/mine", In("saves.d/mine.FUN")},
      {FileDialogKind::Open, "QUIVANE", In("QUIVANE.FUN")},
      {FileDialogKind::Open, "quivane.fun", In("quivane.fun")},
      // A name without its extension finds the file whatever the extension's case.
      {FileDialogKind::Open, "Mixed", In("Mixed.Fun")},
      {FileDialogKind::Open, "quivane", In("quivane.fun")},
      {FileDialogKind::Open, "mixed", In("Mixed.Fun")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    WhenOpen(owner, [&](QFileDialog& dialog) {
      Type(dialog, c.typed);
      Accept(dialog);
    });
    EXPECT_EQ(ShowQtFileDialog(Request(c.kind, In("quivane.fun")), &owner), c.expected);
    EXPECT_EQ(owner.findChild<QFileDialog*>(), nullptr);
  }
}

// Saving over a file asks first, also when the name was typed without its extension in another
// case; "No" leaves the dialog open for another name.
TEST_F(QtFileDialog, SavingOverAFileAsksFirst) {
  struct Case {
    QString typed;  // nothing: the name offered
    QMessageBox::StandardButton reply;
  };
  for (const Case& c : {Case{"", QMessageBox::Yes}, Case{"", QMessageBox::No},
                        Case{"quivane", QMessageBox::Yes}, Case{"quivane", QMessageBox::No}}) {
    const QMessageBox::StandardButton reply = c.reply;
    SCOPED_TRACE((c.typed + (reply == QMessageBox::Yes ? " yes" : " no")).toStdString());
    QString question;
    WhenOpen(owner, [&](QFileDialog& dialog) {
      QTimer::singleShot(0, qApp, [&] {
        auto* box = dialog.findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(reply)->click();
      });
      if (!c.typed.isEmpty()) Type(dialog, c.typed);
      Accept(dialog);
      if (dialog.isVisible()) {
        Type(dialog, "another");
        Accept(dialog);
      }
    });
    const std::optional<path> chosen =
        ShowQtFileDialog(Request(FileDialogKind::Save, In("quivane.fun")), &owner);
    EXPECT_TRUE(question.contains("quivane.fun")) << question.toStdString();
    EXPECT_EQ(chosen, reply == QMessageBox::Yes ? In("quivane.fun") : In("another.FUN"));
  }
}

// An owner that goes while the dialog is open takes the dialog with it: a cancel.
TEST_F(QtFileDialog, AnOwnerThatGoesCancelsIt) {
  QPointer<QWidget> window = new QWidget;
  WhenOpen(*window, [&](QFileDialog& dialog) {
    Type(dialog, "mine");
    delete window;
  });
  EXPECT_EQ(ShowQtFileDialog(Request(FileDialogKind::Save), window), std::nullopt);
  EXPECT_TRUE(window.isNull());
}

// The Qt host ends every event loop when the program is ended from outside: the dialog closes
// and counts as cancelled, whatever was typed into it.
TEST_F(QtFileDialog, AnEndedLoopCancelsIt) {
  WhenOpen(owner, [&](QFileDialog& dialog) {
    Type(dialog, "mine");
    QCoreApplication::exit(0);
  });
  EXPECT_EQ(ShowQtFileDialog(Request(FileDialogKind::Save), &owner), std::nullopt);
  EXPECT_EQ(owner.findChild<QFileDialog*>(), nullptr);
  // exit() keeps every later loop from running until an exec() has run to its end.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

}  // namespace
}  // namespace quivane::platform

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's file dialog keeps its history in the per-user configuration folder: not the player's.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
