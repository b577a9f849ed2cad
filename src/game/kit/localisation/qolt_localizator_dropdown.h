#pragma once

#include <vector>

#include "game/kit/localisation/localised_component.h"
#include "runtime/scene/routine.h"

namespace vt {

class Dropdown;

/// Translates the options of its object's dropdown when it is enabled.
class QOLTLocalizatorDropdown : public LocalisedComponent {
public:
  static void Describe(Schema<QOLTLocalizatorDropdown>& schema);

  void Initialize();
  void UpdateText() override;
  void GetActualLanguageText();

  bool useDelayForTranslate = false;
  std::vector<int> bdIDs;  ///< One for each option, in their order.

private:
  void OnEnable() override { TranslateSoon(); }
  void OnStart() override { Initialize(); }

  Routine TranslateSoon();
  Routine UpdateTextSoon();

  Ref<Dropdown> dropdown;
};

}  // namespace vt
