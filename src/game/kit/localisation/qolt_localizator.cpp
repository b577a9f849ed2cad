/*
 * Settles the language at creation, from the stored choice or else from the device, and keeps it
 * both in the preferences and in the text system. Lookups then go through the shared text table,
 * and fall back from the current language to the default one. A change of language is stored and
 * put to use first, and only then passed on to the texts and textures of the stage.
 */
#include "game/kit/localisation/qolt_localizator.h"

#include "game/kit/localisation/qolt_localizator_bd.h"
#include "game/kit/localisation/qolt_localizator_text.h"
#include "game/kit/localisation/qolt_localizator_texture.h"
#include "runtime/core/log.h"
#include "runtime/device/device.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/schema.h"
#include "runtime/scene/world.h"
#include "runtime/ui/text.h"

namespace vt {

void QOLTLocalizator::Describe(Schema<QOLTLocalizator>& schema) {
  schema.Field<&QOLTLocalizator::defaultLanguage>("defaultLanguage")
      .Field<&QOLTLocalizator::prefName>("prefName");
  schema.Field<&QOLTLocalizator::currLanguage>("currLanguage");
  schema.Method<&QOLTLocalizator::SetGameLanguage>("SetGameLanguage");
  DescribeSwitches(schema);
}

Ref<QOLTLocalizator> QOLTLocalizator::Instance() {
  const Ref<QOLTLocalizator> instance = Singleton::Instance();
  if (!instance) Log::Warning("[QOLTLocalizator] error!");
  return instance;
}

// A stored name wins, even if its switch is off, and one that names no language leaves the current
// language as it is. Otherwise the device's language counts only if it is switched on: with
// Japanese off, "ja_JP" ends in the default language. The result is stored, so later launches take
// the first path.
void QOLTLocalizator::OnCreate() {
  const std::string stored = Preferences::GetText(prefName);
  if (!stored.empty()) return Use(EnumFromName<Language>(stored).value_or(currLanguage));

  const std::optional<Language> spoken = LanguageOfLocale(Device::Locale());
  Use(spoken && IsOn(*spoken) ? *spoken : defaultLanguage);
  Store(currLanguage);
}

void QOLTLocalizator::SetGameLanguage(Language targetLanguage) {
  // Both calls must come before the loops, since the texts read the current language as they
  // translate.
  Store(targetLanguage);
  Use(targetLanguage);
  Object& stage = World::Get().stage();
  for (const Ref<QOLTLocalizatorText>& text : stage.AllInChildren<QOLTLocalizatorText>()) {
    // Inactive texts are skipped. They still remember their old language, by which they can tell
    // that they are out of date when enabled.
    if (text->object().activeInScene()) text->Guard([&] { text->GetActualLanguageText(); });
  }
  for (const Ref<QOLTLocalizatorTexture>& texture : stage.AllInChildren<QOLTLocalizatorTexture>()) {
    texture->Guard([&] { texture->SetActualTexture(); });
  }
}

void QOLTLocalizator::Store(Language language) const {
  Preferences::SetText(prefName, std::string(EnumName(language)));
}

// Does not store anything, so a caller that wants the choice remembered must also call Store.
void QOLTLocalizator::Use(Language language) {
  currLanguage = language;
  Text::SetLanguage(std::string(CodeOf(language)));
}

std::string QOLTLocalizator::GetCurrentLanguageName() const { return std::string(OwnNameOf(currLanguage)); }

std::string QOLTLocalizator::GetLocalizationText(int targetKey) const {
  if (const QOLTLocalizatorBDitem* row = QOLTLocalizatorBD::Get().Find(targetKey)) return TextOf(*row);
  Log::Error("The text table has no id {}", targetKey);
  return {};
}

// The key also stands in for a known row that has no text in either the current or the default
// language. An empty key gives an empty text without a warning.
std::string QOLTLocalizator::GetLocalizationText(std::string_view targetKey) const {
  const QOLTLocalizatorBDitem* row = QOLTLocalizatorBD::Get().Find(targetKey);
  if (!row && !targetKey.empty()) Log::Warning("The text table has no key \"{}\"", targetKey);
  return row && !TextOf(*row).empty() ? TextOf(*row) : std::string(targetKey);
}

std::string QOLTLocalizator::GetLocalizationTextWithAddText(std::string_view targetKey,
                                                            std::string_view textAfter) const {
  return GetLocalizationTextWithAddText(targetKey, {}, textAfter);
}

std::string QOLTLocalizator::GetLocalizationTextWithAddText(std::string_view targetKey,
                                                            std::string_view textBefore,
                                                            std::string_view textAfter) const {
  const QOLTLocalizatorBDitem* row = QOLTLocalizatorBD::Get().Find(targetKey);
  // A known row is used directly, so if it has no text, nothing stands between the two additions.
  // An unknown key takes the other path for its warning and comes back as itself: "Да" with "!"
  // after it gives "Да!".
  return fmt::format("{}{}{}", textBefore, row ? TextOf(*row) : GetLocalizationText(targetKey), textAfter);
}

const std::string& QOLTLocalizator::GetDefaultLanguageText(const QOLTLocalizatorBDitem& row) const {
  return row.In(defaultLanguage);
}

// The default language is the last resort here, and its text may be empty too.
const std::string& QOLTLocalizator::TextOf(const QOLTLocalizatorBDitem& row) const {
  return row.In(currLanguage).empty() ? GetDefaultLanguageText(row) : row.In(currLanguage);
}

}  // namespace vt
