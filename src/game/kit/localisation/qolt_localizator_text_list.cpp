/*
 * Holds one phrase's texts for all languages, picks the one to show, and turns the whole set into
 * JSON and back. Access by number goes through EnumFromInt. Saving and loading both loop over the
 * language numbers with one table of member names, so a saved text returns to the language it came
 * from.
 */
#include "game/kit/localisation/qolt_localizator_text_list.h"

#include <nlohmann/json.hpp>

#include "game/kit/localisation/qolt_localizator.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

using Json = nlohmann::ordered_json;

// A name's position here is its language's number, so the order must follow the enum. Renaming an
// entry makes that text load as empty from lists saved before.
constexpr const char* kMembers[kLanguageCount] = {"rusText", "engText", "gerText", "freText", "spaText",
                                                  "porText", "turText", "itaText", "araText", "indText",
                                                  "zhoText", "korText", "jpnText"};

}  // namespace

void QOLTLocalizatorTextList::Describe(Schema<QOLTLocalizatorTextList>& schema) { DescribeTexts(schema); }

// Russian returns at once, even when its text is empty. Italian, Arabic and Indonesian take the
// English path even when they have a text of their own.
const std::string& QOLTLocalizatorTextList::GetLocalizationText() const {
  const Language language = QOLTLocalizator::Instance()->currLanguage;
  if (language == Language::Russian) return rusText;
  const bool readsEnglish =
      language == Language::Italian || language == Language::Arabic || language == Language::Indonesian;
  return readsEnglish || In(language).empty() ? In(Language::English, Language::Russian) : In(language);
}

std::string QOLTLocalizatorTextList::GetTextFromIndex(int index) const {
  const std::optional<Language> language = EnumFromInt<Language>(index);
  return language ? In(*language) : std::string();
}

void QOLTLocalizatorTextList::SetTextViaIndex(int index, std::string txt) {
  if (const std::optional<Language> language = EnumFromInt<Language>(index)) In(*language) = std::move(txt);
}

std::string QOLTLocalizatorTextList::SaveListToJson() const {
  Json json;
  for (int index = 0; index < kLanguageCount; ++index) json[kMembers[index]] = GetTextFromIndex(index);
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fills a separate list and moves it over this one only at the end, so an exception halfway leaves
// the present texts alone. A member that is not a string, such as "rusText": 5, raises a
// Json::exception as well.
bool QOLTLocalizatorTextList::LoadListFromJson(std::string_view json) {
  QOLTLocalizatorTextList loaded;
  try {
    const Json members = Json::parse(json);
    for (int index = 0; index < kLanguageCount; ++index) {
      loaded.SetTextViaIndex(index, members.value(kMembers[index], ""));
    }
  } catch (const Json::exception& error) {
    Fail("malformed text list: {}", error.what());
  }
  *this = std::move(loaded);
  return true;
}

}  // namespace vt
