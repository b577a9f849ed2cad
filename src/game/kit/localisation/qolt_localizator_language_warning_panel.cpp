/*
 * Shows its notice if the current language is switched on and the notice has not been shown
 * before.
 */
#include "game/kit/localisation/qolt_localizator_language_warning_panel.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

constexpr const char* kShownKey = "qolt_language_warning";

}  // namespace

void QOLTLocalizatorLanguageWarningPanel::Describe(Schema<QOLTLocalizatorLanguageWarningPanel>& schema) {
  DescribeSwitches(schema.Method<&QOLTLocalizatorLanguageWarningPanel::ShowPanel>("ShowPanel"));
}

void QOLTLocalizatorLanguageWarningPanel::ShowPanel() {
  // The mark is set only when the notice appears, so a call in a language that is switched off
  // leaves it for later.
  if (Preferences::GetInt(kShownKey) != 0 || !IsOn(QOLTLocalizator::Instance()->currLanguage)) return;
  object().Show();
  Preferences::SetInt(kShownKey, 1);
}

}  // namespace vt
