#include "platform/translation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_problem_text.h"

namespace quivane::platform {
namespace {

// The language set for one test, and Japanese again after it.
class InLanguage {
 public:
  explicit InLanguage(Language language) { SetTextLanguage(language); }
  ~InLanguage() { SetTextLanguage(Language::Japanese); }
};

// Every text the player reads in Japanese, as the game has always shown it (typos included);
// templates with %1, %2 where their parts go.
const char* const kJapaneseTexts[] = {
    "Error: quivane.funがオープンできない",
    "Error: フォーマットが違います",
    "MULFUNCTION! NEGATIVE CONTROL...\n"
    "セルヴァリス立方天体データの異常が検出されました。\n"
    "６面を完成することは理論的に不可能な状態です。あり得ない手動シャッフルが原因と思われます。",
    "ｷｬﾝｾﾙ",
    "赤",
    "緑",
    "青",
    "Quivane Option Color Custmize",
    "センターキューブは変更できません。\n"
    "センターキューブの色が合うように持ち変えて下さい。\n"
    "それでも合わない場合は最初から色の相対位置関係が違う\n"
    "ので、OptionのColorのメニューで色そのもののカスタマイ\n"
    "ズを先にしてください。",
    "回転解像度 [度]",
    "セルヴァリス宙域の背景あり",
    "確認ダイアログあり",
    "セルヴァリス立方天体",
    "本当にリセットしますか。",
    "本当にバラバラにしてもいいですね。",
    "自動解法ルーチンを起動します。",
    "デモンストレーションを開始します。",
    "ありえない設定になっています。\nもう一度、設定し直してください。",
    "状態 ﾌｧｲﾙ (*.DAT)",
    "フォーマット異常です。\n",
    "ファイルを読み込めません。\n%1\n%2",
    "ファイルを保存できませんでした。\n%1\n%2",
    "\n元のファイルは変更されていません。",
    "Quivaneを終了します。",
    "ファンクションボタンが更新されています。\n本当に終了しますか。",
    "目次(&I)",
    "ヘルプの使い方(&U)",
    "Quivane について(&A)",
    "回転操作を最大３０手を記録します。\n"
    "回転操作終了後、１５個あるファンクションのうち\n"
    "どれかをクリックするとそのファンクションにその\n"
    "分が憶え込まされます。",
    "記録途中で破棄します。",
    "すでに登録されています。\n上書きしてもいいですか。",
    "ファンクションに登録しました",
    "設定ファイルを読み込めません。\n%1\n%2\n"
    "既定の設定で起動します。終了時にもこのファイルには書き込みません。",
    "設定ファイルの置き場所がありません。\n"
    "HOME が設定されておらず、アカウントのホームフォルダーも分かりません。\n"
    "既定の設定で起動します。設定は保存されません。",
    "設定ファイルを保存できませんでした。\n%1\n%2",
    "フォルダー",
    "キャラクターデバイス",
    "ブロックデバイス",
    "名前付きパイプ（FIFO）",
    "ソケット",
    "特殊なファイル",
    "ディスクの空き容量が足りません",
    "読み取り専用のファイルシステムです",
    "書き込みが許可されていません",
    "読み取りが許可されていません",
    "入出力エラーが起きました",
    "シンボリックリンクが循環しているか、多すぎます",
    "パスが長すぎます",
    "パスの途中にフォルダーではないものがあります",
    "開いているファイルが多すぎます",
    "書き込めませんでした",
    "読み込めませんでした",
    "%1（%2）。",
    "通常のファイルではなく、%1です。",
    "ファイルが大きすぎます（%1 バイト。上限は %2 バイトです）。",
    "\n（リンク先: %1）",
    "ファイルを開く",
    "名前を付けて保存",
};

std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos;
         at += character.size())
      text.replace(at, entity.size(), character);
  return text;
}

// The source texts of the catalogue, which its own test keeps equal to what the code marks.
std::set<std::string> CatalogueSources() {
  std::ifstream file(QUIVANE_CATALOGUE);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  std::set<std::string> sources;
  const std::regex source("<source>([^<]*)</source>");
  for (auto it = std::sregex_iterator(all.begin(), all.end(), source); it != std::sregex_iterator();
       ++it)
    sources.insert(Unescaped((*it)[1].str()));
  return sources;
}

std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  const std::regex mark("%[1-9]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator();
       ++it)
    found.insert(it->str());
  return found;
}

bool HasJapanese(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return true;
  return false;
}

// Each text is still what the code marks, the same in Japanese, and has an English form that
// leaves no Japanese behind, keeps every part of its template, and loses the old typos.
TEST(Translation, EveryTextStaysJapaneseAndHasItsEnglishForm) {
  const std::set<std::string> marked = CatalogueSources();
  ASSERT_FALSE(marked.empty()) << QUIVANE_CATALOGUE;
  for (const char* japanese : kJapaneseTexts) {
    SCOPED_TRACE(japanese);
    EXPECT_TRUE(marked.contains(japanese)) << "no longer marked in the code as it was";
    EXPECT_EQ(Translate(japanese), japanese);
    const InLanguage english(Language::English);
    const std::string shown = Translate(japanese);
    EXPECT_NE(shown, japanese);
    EXPECT_FALSE(HasJapanese(shown)) << shown;
    EXPECT_EQ(Placeholders(shown), Placeholders(japanese)) << shown;
    for (const char* typo : {"Custmize", "MULFUNCTION"})
      EXPECT_EQ(shown.find(typo), std::string::npos) << shown;
  }
}

// What is not in the catalogue is shown as it is in both languages: names, numbers and texts
// already translated.
TEST(Translation, TextsWithoutAnEnglishFormStayAsTheyAre) {
  const InLanguage english(Language::English);
  for (const char* text : {"Quivane", "OK", "&File", "Quivane ver1.10", "", "本当に"})
    EXPECT_EQ(Translate(text), text);
  const std::string once = Translate("本当にリセットしますか。");
  EXPECT_EQ(Translate(once), once);
}

// A filter's shown texts are translated, its patterns and its bars kept as they were.
TEST(Translation, FiltersKeepTheirPatterns) {
  struct Case {
    const char* filter;
    const char* japanese;
    const char* english;
  };
  const Case cases[] = {
      {"状態 ﾌｧｲﾙ (*.DAT)|*.DAT|", "状態 ﾌｧｲﾙ (*.DAT)|*.DAT|", "State file (*.DAT)|*.DAT|"},
      {"Function(*.FUN)|*.FUN|", "Function(*.FUN)|*.FUN|", "Function(*.FUN)|*.FUN|"},
      {"状態 ﾌｧｲﾙ (*.DAT)|状態 ﾌｧｲﾙ (*.DAT)|フォルダー|x",
       "状態 ﾌｧｲﾙ (*.DAT)|状態 ﾌｧｲﾙ (*.DAT)|フォルダー|x",
       "State file (*.DAT)|状態 ﾌｧｲﾙ (*.DAT)|a folder|x"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(TranslateFilter(c.filter), c.japanese);
    const InLanguage english(Language::English);
    EXPECT_EQ(TranslateFilter(c.filter), c.english);
  }
}

// The parts go where each language's sentence puts them, and what they hold is not read as a
// template again.
TEST(Translation, TemplatesTakeTheirPartsInEitherLanguage) {
  FileRead tooLarge;
  tooLarge.kind = FileKind::Regular;
  tooLarge.tooLarge = true;
  tooLarge.size = 2000000;
  const std::error_code denied(EACCES, std::generic_category());
  struct Case {
    std::function<std::string()> text;
    std::string japanese;
    std::string english;
  };
  const std::string words = denied.message();
  const Case cases[] = {
      {[&] { return UnreadText(tooLarge); },
       "ファイルが大きすぎます（2000000 バイト。上限は 1048576 バイトです）。",
       "The file is too large (2000000 bytes; the limit is 1048576 bytes)."},
      {[&] { return SystemErrorText(denied, true); },
       "書き込みが許可されていません（" + words + "）。",
       "Writing is not permitted (" + words + ")."},
      {[] { return NotRegularFileText(FileKind::Fifo); },
       "通常のファイルではなく、名前付きパイプ（FIFO）です。",
       "This is a named pipe (FIFO), not a regular file."},
      {[] { return FilePlaceText("/a/%2%1", "/b/%1"); }, "/a/%2%1\n（リンク先: /b/%1）",
       "/a/%2%1\n(a link to /b/%1)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text(), c.japanese);
    const InLanguage english(Language::English);
    EXPECT_EQ(c.text(), c.english);
  }
}

}  // namespace
}  // namespace quivane::platform
