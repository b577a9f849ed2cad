/*
 * Finds the localiser for localised components and tells them whether their text is out of date.
 */
#include "game/kit/localisation/localised_component.h"

#include "runtime/scene/world.h"

namespace vt {

void LocalisedComponent::FindLocalizator() {
  localizator = QOLTLocalizator::Instance();
  if (localizator) return;
  if (const Ref<Object> named = World::Get().Find("QOLT-Localizator"))
    localizator = named->Get<QOLTLocalizator>();
}

// A component not yet translated counts as Russian, so Russian needs no work.
bool LocalisedComponent::NeedsTranslation() {
  FindLocalizator();
  return localizator && localizator->currLanguage != _lastTranslatedLanguage;
}

}  // namespace vt
