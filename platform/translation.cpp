#include "platform/translation.h"

#include <QString>
#include <QTranslator>

namespace quivane::platform {

namespace {

Language language = Language::Japanese;

// Loaded the first time an English text is wanted, from the catalogue built into the program.
const QTranslator& EnglishCatalogue() {
  static QTranslator* catalogue = [] {
    auto* loaded = new QTranslator;
    // Without it every text stays Japanese: translate() finds nothing in an empty translator.
    (void)loaded->load(QStringLiteral(":/translations/quivane_en.qm"));
    return loaded;
  }();
  return *catalogue;
}

}  // namespace

Language TextLanguage() {
  return language;
}

void SetTextLanguage(Language chosen) {
  language = chosen;
}

std::string Translate(std::string_view text) {
  if (language == Language::Japanese || text.empty()) return std::string(text);
  const std::string source(text);
  const QString english = EnglishCatalogue().translate(kTextContext, source.c_str());
  return english.isEmpty() ? source : english.toStdString();
}

std::string TranslateWith(std::string_view text, std::initializer_list<std::string_view> parts) {
  const std::string form = Translate(text);
  std::string result;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const char next = i + 1 < form.size() ? form[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    if (form[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
      result += parts.begin()[index];
      ++i;
    } else {
      result += form[i];
    }
  }
  return result;
}

std::string TranslateFilter(std::string_view filter) {
  std::string result;
  bool shown = true;  // the parts alternate: shown text, patterns, shown text, ...
  for (std::size_t start = 0; start <= filter.size();) {
    const std::size_t bar = std::min(filter.find('|', start), filter.size());
    const std::string_view part = filter.substr(start, bar - start);
    result += shown ? Translate(part) : std::string(part);
    if (bar == filter.size()) break;
    result += '|';
    shown = !shown;
    start = bar + 1;
  }
  return result;
}

}  // namespace quivane::platform
