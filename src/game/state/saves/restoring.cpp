/*
 * Matches what a save names against the content. Steps that are too high are lowered and unknown
 * pieces are skipped, both with a warning, so such a save still loads.
 */
#include "game/state/saves/restoring.h"

#include "game/state/bag.h"
#include "game/world/items/equip_item.h"
#include "runtime/scene/scene.h"

namespace vt {

int WithinSteps(int step, size_t count, std::string_view ident) {
  // With 4 steps the last is 3, so 5 becomes 3, while -1 passes unchanged.
  const int last = static_cast<int>(count) - 1;
  if (step > last) Log::Warning("The saved step {} of \"{}\" is lowered to its last, {}", step, ident, last);
  return std::min(step, last);
}

Ref<Object> CopyKnownTemplate(std::string_view folder, const std::string& ident, Object& parent) {
  const std::string name = fmt::format("{}/{}", folder, ident);
  if (!Known(Content::Get().HasTemplate(name), "item", name)) return {};
  Object& copy = Instantiate(Content::Get().Template(name), parent);
  copy.name = ident;
  return copy;
}

PlayerFile::Equipment CaptureEquipment(const EquipItem& item) { return {item.ident, item.improveLevel}; }

Ref<EquipItem> RestoreEquipment(const PlayerFile::Equipment& saved) {
  if (saved.ident == kNoIdent) return {};
  const Ref<Object> copy = CopyKnownTemplate("EquipItems", saved.ident, Bag::Instance()->object());
  // CopyKnownTemplate has already logged the unknown piece, so the caller just gets an empty link.
  if (!copy) return {};
  const Ref<EquipItem> item = copy->Get<EquipItem>();
  item->improveLevel = WithinSteps(saved.improveLevel, item->effectValues.size(), saved.ident);
  return item;
}

}  // namespace vt
