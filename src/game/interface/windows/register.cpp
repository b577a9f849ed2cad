#include "game/interface/windows/register.h"

#include "game/interface/windows/chest_item_selector.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/interface/windows/document_pager.h"
#include "game/interface/windows/document_reader.h"
#include "game/interface/windows/level_up_window.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterWindows() {
  Register<ChestItemSelector, DialogueParser, DocumentPager, DocumentReader>();
  Register<LevelUpWindow>();
}

}  // namespace vt
