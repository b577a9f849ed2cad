/*
 * Registers the selector, its item and the switch, which RegisterKit does not cover.
 */
#include "game/kit/widgets/register.h"

#include "game/kit/widgets/content_selector.h"
#include "game/kit/widgets/switcher.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterWidgets() { Register<ContentSelector, ContentSelectorItem, Switcher>(); }

}  // namespace vt
