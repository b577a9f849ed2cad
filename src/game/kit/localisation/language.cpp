/*
 * Keeps one table row of facts for each language, and answers questions about codes, names, texts
 * and switches from it. The rows hold member pointers, so one lookup serves every phrase and every
 * set of switches.
 */
#include "game/kit/localisation/language.h"

#include <algorithm>

namespace vt {
namespace {

struct Facts {
  std::string_view code;
  std::string_view ownName;
  std::string LanguageTexts::*text;
  bool LanguageSwitches::*on;
};

// The row's position is the language's number, so the order must match the enum. A language added
// there without a row here would get empty strings and null member pointers.
constexpr Facts kFacts[kLanguageCount] = {
    {"ru", "РУССКИЙ", &LanguageTexts::rusText, &LanguageSwitches::Russian},
    {"en", "ENGLISH", &LanguageTexts::engText, &LanguageSwitches::English},
    {"de", "DEUTSCHE", &LanguageTexts::gerText, &LanguageSwitches::German},
    {"fr", "FRANÇAIS", &LanguageTexts::freText, &LanguageSwitches::French},
    {"es", "ESPAÑOL", &LanguageTexts::spaText, &LanguageSwitches::Spanish},
    {"pt", "PORTUGUÊS", &LanguageTexts::porText, &LanguageSwitches::Portuguese},
    {"tr", "TÜRKÇE", &LanguageTexts::turText, &LanguageSwitches::Turkish},
    {"it", "ITALIANO", &LanguageTexts::itaText, &LanguageSwitches::Italian},
    {"ar", "اَلْعَرَبِيَّةُ", &LanguageTexts::araText, &LanguageSwitches::Arabic},
    {"id", "BAHASA INDONESIA", &LanguageTexts::indText, &LanguageSwitches::Indonesian},
    {"zh", "简体中文", &LanguageTexts::zhoText, &LanguageSwitches::Chinese},
    {"ko", "한국인", &LanguageTexts::korText, &LanguageSwitches::Korean},
    {"ja", "日本語", &LanguageTexts::jpnText, &LanguageSwitches::Japanese},
};

// A value without a name is no language, and is replaced by English before it can index outside
// the table.
const Facts& FactsOf(Language language) {
  return kFacts[static_cast<int>(EnumName(language).empty() ? Language::English : language)];
}

}  // namespace

std::string_view CodeOf(Language language) { return FactsOf(language).code; }

std::string_view OwnNameOf(Language language) { return FactsOf(language).ownName; }

// Only an underscore ends the code: "uk_UA" gives "uk" and so Russian, while "zh_TW" and a bare
// "zh" give nothing.
std::optional<Language> LanguageOfLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find('_'));
  if (code == "uk" || code == "be") return Language::Russian;
  const bool simplified = locale == "zh_CN" || locale == "zh_SG";
  if (code == "zh" && !simplified) return {};
  // A code that is not in the table makes the search stop at its end, which gives 13, one past the
  // last language's number.
  return EnumFromInt<Language>(static_cast<int>(std::ranges::find(kFacts, code, &Facts::code) - kFacts));
}

const std::string& LanguageTexts::In(Language language) const { return this->*FactsOf(language).text; }

std::string& LanguageTexts::In(Language language) { return this->*FactsOf(language).text; }

// The fallback's text is returned even if it is empty as well.
const std::string& LanguageTexts::In(Language language, Language fallback) const {
  return In(In(language).empty() ? fallback : language);
}

bool LanguageSwitches::IsOn(Language language) const { return this->*FactsOf(language).on; }

}  // namespace vt
