/*
 * Replaces a dropdown's options with texts looked up by id. Enabling leads here after a short wait
 * and only if the language has changed, while a direct request always translates.
 */
#include "game/kit/localisation/qolt_localizator_dropdown.h"

#include "runtime/scene/schema.h"
#include "runtime/ui/dropdown.h"

namespace vt {

void QOLTLocalizatorDropdown::Describe(Schema<QOLTLocalizatorDropdown>& schema) {
  using Self = QOLTLocalizatorDropdown;
  schema.Field<&Self::useDelayForTranslate>("useDelayForTranslate").Field<&Self::bdIDs>("bdIDs");
  schema.Method<&Self::GetActualLanguageText>("GetActualLanguageText");
}

void QOLTLocalizatorDropdown::Initialize() {
  FindLocalizator();
  dropdown = Get<Dropdown>();
}

// With the delay switched on, the request below waits a second time before it translates.
Routine QOLTLocalizatorDropdown::TranslateSoon() {
  co_await Seconds(kSettleSeconds);
  if (NeedsTranslation()) GetActualLanguageText();
}

void QOLTLocalizatorDropdown::GetActualLanguageText() {
  if (useDelayForTranslate) {
    UpdateTextSoon();
  } else {
    UpdateText();
  }
}

Routine QOLTLocalizatorDropdown::UpdateTextSoon() {
  co_await Seconds(kSettleSeconds);
  UpdateText();
}

// May run before the start, so it initialises itself. It needs a localiser, and an id for each
// option: too few make at() throw, and extra ones are ignored.
void QOLTLocalizatorDropdown::UpdateText() {
  if (!dropdown) Initialize();
  for (int index = 0; index < std::ssize(dropdown->options()); ++index) {
    dropdown->RenameOption(index, localizator->GetLocalizationText(bdIDs.at(index)));
  }
  _lastTranslatedLanguage = localizator->currLanguage;
}

}  // namespace vt
