#pragma once

#include "game/kit/localisation/qolt_localizator.h"

namespace vt {

/// What localised texts and dropdowns share. They are authored in Russian and left alone until that will not
/// do.
class LocalisedComponent : public Component {
public:
  /// Translates it now.
  virtual void UpdateText() = 0;

protected:
  /// The wait between being enabled and being translated.
  static constexpr float kSettleSeconds = 0.001f;

  /// Takes the registered localiser, or else the one on the object "QOLT-Localizator".
  void FindLocalizator();
  /// Whether there is a localiser, with another language than that of the last translation.
  bool NeedsTranslation();

  Ref<QOLTLocalizator> localizator;
  Language _lastTranslatedLanguage = Language::Russian;
};

}  // namespace vt
