/*
 * Translates a label from the text table or from its own phrases, and dresses the result with
 * additions, capitals and a replacement. The label's authored text serves as the key, so it is
 * captured before the first translation overwrites it. The derived class checks its key and id
 * against the table when they are set, and picks the source itself.
 */
#include "game/kit/localisation/qolt_localizator_text.h"

#include "game/kit/localisation/qolt_localizator_bd.h"
#include "runtime/core/strings.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/text.h"

namespace vt {

void QOLTLocalizatorText::Describe(Schema<QOLTLocalizatorText>& schema) {
  using Self = QOLTLocalizatorText;
  DescribeTexts(schema);
  schema.Field<&Self::GetFromBD>("GetFromBD").Field<&Self::bDType>("bDType").Field<&Self::bdID>("bdID");
  schema.Field<&Self::autoUpdateText>("autoUpdateText").Field<&Self::UpperText>("UpperText");
  schema.Field<&Self::addBeforeTranslate>("addBeforeTranslate")
      .Field<&Self::addAfterTranslate>("addAfterTranslate");
  schema.Field<&Self::textForAutoCorrect>("textForAutoCorrect");
  schema.Field<&Self::valueForAutoCorrect>("valueForAutoCorrect");
  // A copy of a translated label must not take the translation for its key.
  schema.Carry<&Self::_key>().Carry<&Self::_lastTranslatedLanguage>();
  schema.Method<&Self::GetActualLanguageText>("GetActualLanguageText");
}

// Runs once. A key that was set or carried over earlier is kept, since the label may by then show
// a translation.
void QOLTLocalizatorText::Initialize() {
  if (_initialized) return;
  FindLocalizator();
  text = object().GetInChildren<Text>();
  if (_key.empty()) _key = text->text;
  _initialized = true;
}

void QOLTLocalizatorText::OnEnable() {
  if (autoUpdateText) TranslateSoon();
}

Routine QOLTLocalizatorText::TranslateSoon() {
  co_await RealSeconds(kSettleSeconds);
  if (NeedsTranslation()) UpdateText();
}

void QOLTLocalizatorText::UpdateText() {
  Initialize();
  // Only the translation is put in capitals, but the replacement covers the additions too. "Level"
  // with ": #" after it, and "#" replaced by "5", becomes "LEVEL: 5".
  const std::string translation = UpperText ? ToUpper(Translation()) : Translation();
  text->text = ReplaceAll(addBeforeTranslate + translation + addAfterTranslate, textForAutoCorrect,
                          valueForAutoCorrect);
  _lastTranslatedLanguage = localizator->currLanguage;
}

std::string QOLTLocalizatorText::Translation() const {
  if (GetFromBD) {
    return bDType == BDType::Key ? localizator->GetLocalizationText(_key)
                                 : localizator->GetLocalizationText(bdID);
  }
  const std::string& own = In(localizator->currLanguage);
  return own.empty() ? GetDefaultLanguageText() : own;
}

void Localised::Describe(Schema<Localised>& schema) {
  schema.Base<QOLTLocalizatorText>().Property<&Localised::_key, &Localised::SetKey>("key");
  schema.Property<&Localised::bdID, &Localised::SetId>("id");
}

// An empty key is accepted and means that none is set, as 0 does for the id.
void Localised::SetKey(std::string key) {
  if (!key.empty() && !QOLTLocalizatorBD::Get().Find(key)) Fail("the text table has no key \"{}\"", key);
  _key = std::move(key);
}

void Localised::SetId(int id) {
  if (id != 0 && !QOLTLocalizatorBD::Get().Find(id)) Fail("the text table has no id {}", id);
  bdID = id;
}

// Before the first translation this does nothing and leaves the work to the start. Later it
// translates at once, without the wait of the base class.
void Localised::OnEnable() {
  if (_initialized && NeedsTranslation()) UpdateText();
}

// Its own Russian phrase comes before the table, and an id before a key. With none of the three,
// the label is left as it stands.
void Localised::UpdateText() {
  GetFromBD = rusText.empty();
  bDType = bdID != 0 ? BDType::ID : BDType::Key;
  if (!GetFromBD || bdID != 0 || !_key.empty()) QOLTLocalizatorText::UpdateText();
}

void Localised::OnStart() {
  FindLocalizator();
  // Without a localiser the authored text stays, since the translation reads the language through
  // it.
  if (localizator) UpdateText();
}

}  // namespace vt
