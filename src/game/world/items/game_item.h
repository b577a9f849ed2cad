#pragma once

#include <string>

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "game/level_file/save_load_editor_component.h"
#include "runtime/audio/sound.h"
#include "runtime/core/color.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

class AutoRotateObject;
class EquipItem;
class ItemForInteract;

/// A pickup, which the hero takes by walking into it. One that he has no room for stays where it is.
class GameItem : public Component, public ISaveLoadEditorComponent {
public:
  enum class ItemType {
    Credit,
    ZPoint,
    Spares,
    GrayCard,
    BlueCard,
    GreenCard,
    RedCard,
    MagentaCard,
    GoldCard,
    Health,
    Energy,
    Armor,
    PistolAmmo,
    ShotgunAmmo,
    AutomatAmmo,
    PlasmerAmmo,
    QuasarAmmo,
    Pistol,
    Shotgun,
    Automat,
    Plasmer,
    Quasar,
    EquipItem,
    InteractItem,
    Building,
    RocketLauncher,
    RocketLauncherAmmo,
  };

  static void Describe(Schema<GameItem>& schema);

  /// Lays a copy of this template at the hero's feet, as chests and safes pay out.
  GameItem& DropAtHero() const;
  /// Announces the item and hides it.
  void PickupDisable();

  void LoadEditorComponentData(const XmlElement& element) override;
  XmlElement& SaveEditorComponentData(XmlElement& element) const override;

  ItemType itemType = ItemType::Credit;
  int count = 1;
  bool dependDifficult = false;  ///< The harder the game, the less health and armour, the more of the rest.
  std::string customEvent;       ///< Sent to the floor at every touch, taken or not.
  bool createdFromChest = false;

  // What the kinds of these names give
  Ref<EquipItem> equipItem;
  Ref<ItemForInteract> itemForInteract;
  std::string buildingIdent;

  Sprite informerIcon;  ///< Without one there is no pickup notice.
  Color iconColor = kClear;
  Sound pickupAudio;
  Ref<Object> pickupFx;  ///< A template; its particles take `iconColor`.

  // How windows show it
  Sprite itemIcon;
  QOLTLocalizatorTextList title;

  // These stop while the hero is far away.
  Ref<AutoRotateObject> rotateComponent;
  Ref<Object> fxObject;

private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  void Offer();
  void TakeCurrency(int& balance, std::initializer_list<std::string_view> achievements);
  void TakeCard();
  void TakeHealth();
  void TakeEnergy();
  void TakeArmor();
  void TakeAmmo(int slot);
  void TakeWeapon(int slot);
  void TakeEquipment();
  void TakeQuestItem();
  void TakeBuilding();
};

}  // namespace vt
