// The panels of dangers and of rewards.

#include "editor/frame/engine.h"
#include "editor/inspector/kind_panel.h"
#include "editor/inspector/register.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/arena/battle_arena_trigger.h"
#include "game/world/enemy/enemy.h"
#include "game/world/interact/safe_object.h"
#include "game/world/items/game_item.h"
#include "game/world/items/items_chest.h"
#include "game/world/props/trap_pipe_steam.h"

namespace vt {
namespace {

// Appends the item names to the list it is given. Without one, option and item index agree; with
// one leading entry, item 0 becomes option 1, which is the shift that `kAfterNone` undoes. Each
// reference must be set.
std::vector<std::string> ItemNames(const std::vector<Ref<GameItem>>& items,
                                   std::vector<std::string> names = {}) {
  for (const Ref<GameItem> item : items) names.push_back(item->object().name);
  return names;
}

}  // namespace

// Edits how an idle enemy behaves, and draws the area in which it wanders.
class InspectorEnemy : public KindPanel<Enemy> {
public:
  static void Describe(Schema<InspectorEnemy>& schema) {
    // Makes the gizmo a field that content can fill in; `Fill` uses it without a test.
    schema.Field<&InspectorEnemy::wanderAreaGizmo>("wanderAreaGizmo");
    Controls(schema)
        .Bind<&Enemy::idleBehaviour>("dropdownBehaviuor", "SetBehaviour")
        .Bind<&Enemy::wanderRadius>("sliderWanderRadius", "SetWanderRadius");
  }

  Ref<Object> wanderAreaGizmo;

private:
  // Scales the gizmo's y only, so the height stays the same whatever the radius.
  static constexpr float kAreaHeight = 3;

  void Fill() override {
    const bool wanders = component->idleBehaviour == Enemy::IdleBehaviour::Wander;
    Line("sliderWanderRadius").Lock(!wanders);
    wanderAreaGizmo->SetActive(wanders);
    wanderAreaGizmo->SetPosition(component->object().position());
    // Storing the radius redraws the panel, so the gizmo follows the slider: a radius of 5 gives a
    // scale of 5, 3, 5.
    wanderAreaGizmo->SetLocalScale({component->wanderRadius, kAreaHeight, component->wanderRadius});
  }
};

// Links a trigger to an arena by the arena's ident, chosen from the arenas in the level.
class InspectorBattleArenaTrigger : public KindPanel<BattleArenaTrigger> {
public:
  static void Describe(Schema<InspectorBattleArenaTrigger>& schema) {
    Controls(schema).Setter<&InspectorBattleArenaTrigger::SetArena>("SetArena");
  }

private:
  void Fill() override {
    std::vector<std::string> idents{"- NONE -"};
    // The list is rebuilt on each redraw, so it offers the arenas that exist now. Each child of
    // "ARENAS" must carry a `BattleArena`, as the result is used untested.
    for (const Object& arena : Engine::Instance()->levelParent->At("ARENAS").children())
      idents.push_back(arena.Get<BattleArena>()->arenaIdent);
    Line("dropdownArena").ShowList(std::move(idents), component->arenaIdent);
  }

  // Takes no value from the control but asks the row for the chosen text. An option's number would
  // depend on the order of the arenas; the name does not.
  void SetArena() { component->arenaIdent = Line("dropdownArena").ChosenName(); }
};

class InspectorTrapSteamPipe : public KindPanel<TrapPipeSteam> {
public:
  static void Describe(Schema<InspectorTrapSteamPipe>& schema) {
    Controls(schema)
        .Setter<&TrapPipeSteam::SetWorkType>("SetWorkType")
        .Bind<&TrapPipeSteam::delay>("delaySlider", "SetDelay")
        .Bind<&TrapPipeSteam::duration>("durationSlider", "SetDuration");
  }

private:
  void Fill() override {
    Line("workTypeDropdown").Show(component->workType);
    // Delay and duration are editable only for `Period`. `SetWorkType` redraws, so the locks
    // follow the choice.
    for (const char* line : {"delaySlider", "durationSlider"})
      Line(line).Lock(component->workType != TrapPipeSteam::WorkType::Period);
  }
};

class InspectorGameItem : public KindPanel<GameItem> {
public:
  static void Describe(Schema<InspectorGameItem>& schema) {
    Controls(schema).Bind<&GameItem::customEvent>("inputEvent", "SetEvent");
  }
};

class InspectorItemsChest : public KindPanel<ItemsChest> {
public:
  static void Describe(Schema<InspectorItemsChest>& schema) {
    Controls(schema)
        .Bind<&ItemsChest::item1index>("dropdownItem1", "SetItem1")
        .Bind<&ItemsChest::item2index>("dropdownItem2", "SetItem2");
  }

private:
  void Fill() override {
    // The options must be in place before the bound indices are shown, and `Redraw` keeps that
    // order by calling `Fill` first. There is no empty entry, so index 0 is the first item.
    for (const char* line : {"dropdownItem1", "dropdownItem2"})
      Line(line).SetOptions(ItemNames(component->availableItems));
  }
};

// Edits a safe's password, event and three item slots, each of which may stay empty.
class InspectorSafe : public KindPanel<SafeObject> {
public:
  static void Describe(Schema<InspectorSafe>& schema) {
    Controls(schema)
        .Bind<&SafeObject::password>("inputPassword", "SetPassword")
        .Bind<&SafeObject::openCustomEvent>("inputCustomEvent", "SetCustomEvent")
        .Bind<&SafeObject::item1index, kAfterNone>("dropdownItem1", "SetItem1")
        .Bind<&SafeObject::item2index, kAfterNone>("dropdownItem2", "SetItem2")
        .Bind<&SafeObject::item3index, kAfterNone>("dropdownItem3", "SetItem3");
  }

private:
  void Fill() override {
    // The leading entry pairs with `kAfterNone` in the bindings: an empty slot holds -1 and shows
    // option 0, and choosing option 3 stores item 2. Removing one without the other would shift
    // the items by one.
    for (const char* line : {"dropdownItem1", "dropdownItem2", "dropdownItem3"})
      Line(line).SetOptions(ItemNames(component->availableItems, {"- NONE -"}));
  }
};

void RegisterEncounterPanels() {
  // Each panel class of this file has to be listed here to be registered.
  Register<InspectorEnemy, InspectorBattleArenaTrigger, InspectorTrapSteamPipe, InspectorGameItem,
           InspectorItemsChest, InspectorSafe>();
}

}  // namespace vt
