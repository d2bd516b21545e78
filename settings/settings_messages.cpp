#include "settings/settings_messages.h"

#include <cerrno>

#include "settings/settings_file.h"

namespace quivane {

namespace {

using platform::FileKind;
using platform::FileRead;

std::string KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Directory:
      return "フォルダー";
    case FileKind::CharacterDevice:
      return "キャラクターデバイス";
    case FileKind::BlockDevice:
      return "ブロックデバイス";
    case FileKind::Fifo:
      return "名前付きパイプ（FIFO）";
    case FileKind::Socket:
      return "ソケット";
    default:
      return "特殊なファイル";
  }
}

std::string Cause(int error, bool writing) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空き容量が足りません";
    case EROFS:
      return "読み取り専用のファイルシステムです";
    case EACCES:
    case EPERM:
      return writing ? "書き込みが許可されていません" : "読み取りが許可されていません";
    case EIO:
      return "入出力エラーが起きました";
    case ELOOP:
      return "シンボリックリンクが循環しているか、多すぎます";
    case ENAMETOOLONG:
      return "パスが長すぎます";
    case ENOTDIR:
    case EEXIST:
      return "パスの途中にフォルダーではないものがあります";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    default:
      return writing ? "書き込めませんでした" : "読み込めませんでした";
  }
}

// Why a file that is there is not used: it is not regular, too large, or cannot be read.
std::string Reason(const FileRead& found, bool writing) {
  if (found.error) return SystemErrorText(found.error, writing);
  if (found.kind != FileKind::Regular)
    return "通常のファイルではなく、" + KindName(found.kind) + "です。";
  return "ファイルが大きすぎます（" + std::to_string(found.size) + " バイト。上限は " +
         std::to_string(platform::kOutsideFileLimit) + " バイトです）。";
}

// The file as the player knows it, and where a link leads.
std::string Place(const std::filesystem::path& file, const FileRead& found) {
  std::string place = file.string();
  if (!found.target.empty() && found.target != file)
    place += "\n（リンク先: " + found.target.string() + "）";
  return place;
}

}  // namespace

std::string SystemErrorText(std::error_code error, bool writing) {
  return Cause(error.value(), writing) + "（" + error.message() + "）。";
}

std::string UnusableSettingsText(const std::filesystem::path& file, const FileRead& found) {
  return "設定ファイルを読み込めません。\n" + Place(file, found) + "\n" + Reason(found, false) +
         "\n既定の設定で起動します。終了時にもこのファイルには書き込みません。";
}

std::string NoSettingsPlaceText() {
  return "設定ファイルの置き場所がありません。\n"
         "HOME が設定されておらず、アカウントのホームフォルダーも分かりません。\n"
         "既定の設定で起動します。設定は保存されません。";
}

std::string SaveFailedText(const std::filesystem::path& file, const FileRead& found,
                           std::error_code reason) {
  std::string text = "設定ファイルを保存できませんでした。\n" + Place(file, found) + "\n" +
                     (reason ? SystemErrorText(reason, true) : Reason(found, false));
  if (found.kind != FileKind::Missing) text += "\n元のファイルは変更されていません。";
  return text;
}

}  // namespace quivane
