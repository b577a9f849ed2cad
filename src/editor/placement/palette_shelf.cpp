/*
 * Fills a palette category with an entry for each template in its folders that the palette does
 * not hold yet. Each entry is a copy of entryFab that refers to its template and carries the type
 * deciding which holder the placed copies go to.
 */
#include "editor/placement/palette_shelf.h"

#include "editor/placement/designer_element_fab.h"
#include "editor/placement/designer_panel.h"
#include "game/world/enemy/enemy.h"
#include "game/world/interact/interact_object.h"
#include "game/world/items/game_item.h"
#include "game/world/layers.h"
#include "game/world/props/game_light.h"
#include "runtime/core/lists.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// The game finds enemies, pickups and usable things by their holders, so those follow from the components.
DesignerElementFab::ObjectType KindOf(const Object& original, std::string_view folder) {
  using enum DesignerElementFab::ObjectType;
  // The first match wins, so components count before folders. The `vt::` is needed because `using
  // enum` makes plain Enemy the enumerator.
  if (original.Get<vt::Enemy>()) return Enemy;
  if (original.Get<GameItem>()) return Item;
  if (original.Get<InteractObject>()) return Interact;
  if (original.Get<GameLight>() && original.layer == Layer::kFixture) return Light;
  // Tested before the wider prefix, which would match it too. Only this exact folder counts:
  // "Environment/Roof/Flat/" gives Environment.
  if (folder == "Environment/Roof/") return Roof;
  return folder.starts_with("Environment/") ? Environment : Other;
}

}  // namespace

void PaletteShelf::Describe(Schema<PaletteShelf>& schema) {
  schema.Field<&PaletteShelf::folders>("folders").Field<&PaletteShelf::entryFab>("entryFab");
  schema.Field<&PaletteShelf::setOnlyOnEditorFloor>("setOnlyOnEditorFloor");
}

void PaletteShelf::OnStart() {
  // Searched from the whole panel, so an entry on another shelf counts as well.
  const auto held = object().GetInParents<DesignerPanel>()->object().AllInChildren<DesignerElementFab>();
  for (const std::string& folder : folders) {
    for (const std::string& name : Content::Get().Names(Content::kTemplates, folder)) {
      Object& original = Content::Get().Template(name);
      // Compares the template object itself, not its name.
      if (FindBy(held, &DesignerElementFab::obj, &original)) continue;

      auto entry = entryFab->Copy();
      entry->name = original.name;
      auto& element = entry->At<DesignerElementFab>(".");
      element.obj = original;
      element.objectType = KindOf(original, folder);
      element.setOnlyOnEditorFloor = setOnlyOnEditorFloor;
      object().Adopt(std::move(entry));
    }
  }
}

}  // namespace vt
