/*
 * Registers the localisation components with the runtime. QOLTLocalizator's own header is not
 * included directly; its declaration comes in through the others.
 */
#include "game/kit/localisation/register.h"

#include "game/kit/localisation/qolt_localizator_dropdown.h"
#include "game/kit/localisation/qolt_localizator_language_warning_panel.h"
#include "game/kit/localisation/qolt_localizator_text.h"
#include "game/kit/localisation/qolt_localizator_texture.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterLocalisation() {
  Register<QOLTLocalizator, QOLTLocalizatorText, Localised, QOLTLocalizatorDropdown>();
  Register<QOLTLocalizatorTexture, QOLTLocalizatorLanguageWarningPanel>();
}

}  // namespace vt
