/*
 * Turns the outcome of reading or saving the settings file into text for the player. The Japanese
 * source text goes through the translation, with the file's place given for %1 and the reason for
 * %2, in that order.
 */
#include "settings/settings_messages.h"

#include "platform/file_problem_text.h"
#include "platform/translation.h"

namespace quivane {

using platform::FilePlaceText;
using platform::Translate;
using platform::TranslateWith;

std::string UnusableSettingsText(const std::filesystem::path& file,
                                 const std::filesystem::path& target, std::string_view reason) {
  return TranslateWith(
      QUIVANE_TEXT("Quivane",
                   "設定ファイルを読み込めません。\n%1\n%2\n"
                   "既定の設定で起動します。終了時にもこのファイルには書き込みません。"),
      {FilePlaceText(file, target), reason});
}

std::string NoSettingsPlaceText() {
  return Translate(
      QUIVANE_TEXT("Quivane",
                   "設定ファイルの置き場所がありません。\n"
                   "HOME が設定されておらず、アカウントのホームフォルダーも分かりません。\n"
                   "既定の設定で起動します。設定は保存されません。"));
}

std::string SaveFailedText(const std::filesystem::path& file, const std::filesystem::path& target,
                           std::string_view reason, bool existed) {
  std::string text =
      TranslateWith(QUIVANE_TEXT("Quivane", "設定ファイルを保存できませんでした。\n%1\n%2"),
                    {FilePlaceText(file, target), reason});
  // This sentence brings its own leading line break, so the text above ends cleanly when it is
  // left out, as on a first save, where there is no original to speak of.
  if (existed) text += Translate(QUIVANE_TEXT("Quivane", "\n元のファイルは変更されていません。"));
  return text;
}

}  // namespace quivane
