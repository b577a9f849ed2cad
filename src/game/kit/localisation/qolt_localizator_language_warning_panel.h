#pragma once

#include "game/kit/localisation/language.h"
#include "runtime/scene/component.h"

namespace vt {

/// A notice about the translation, shown once in an installation for the languages that are switched on.
class QOLTLocalizatorLanguageWarningPanel : public Component, public LanguageSwitches {
public:
  static void Describe(Schema<QOLTLocalizatorLanguageWarningPanel>& schema);

  void ShowPanel();
};

}  // namespace vt
