/*
 * Carries the settings of an object's components to and from the attributes of a level file.
 * Loading and saving both run ExchangeSettings, which goes through a fixed list of kinds and calls
 * the Exchange overload of those that the object has. An overload describes both directions at
 * once by pairing names with fields; where a plain assignment is not enough, it passes a setter or
 * acts only when reading. All kinds share one flat set of attributes, and an
 * ISaveLoadEditorComponent takes its turn before them.
 */
#include "game/level_file/object_settings.h"

#include "game/level_file/attributes.h"
#include "game/level_file/save_load_editor_component.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/arena/battle_arena_trigger.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/enemy/enemy.h"
#include "game/world/interact/document_object.h"
#include "game/world/interact/door.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/interact/laser_door.h"
#include "game/world/interact/metall_wall.h"
#include "game/world/interact/monitor_for_door.h"
#include "game/world/interact/monitor_for_laser_door.h"
#include "game/world/interact/physical_button.h"
#include "game/world/interact/special_item.h"
#include "game/world/interact/teleport.h"
#include "game/world/items/game_item.h"
#include "game/world/items/items_chest.h"
#include "game/world/npc/dialogue.h"
#include "game/world/props/color_variations.h"
#include "game/world/props/fx_drop_fall.h"
#include "game/world/props/fx_sparks.h"
#include "game/world/props/game_decal.h"
#include "game/world/props/game_light.h"
#include "game/world/props/steam_fx.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/physics/collider.h"
#include "runtime/render/light.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/render/sprite_view.h"
#include "runtime/scene/object.h"

namespace vt {
namespace {

void Exchange(Attributes& a, CameraPoint& point) { a("Ident", point.ident); }

void Exchange(Attributes& a, GameDecal& decal) {
  // The colour lives in the sprite, so it is written from there, while a colour that is read goes
  // through the decal's setter.
  a("Color", decal.sprite->color, decal, &GameDecal::SetSpriteColor);
}

void Exchange(Attributes& a, BattleArenaTrigger& trigger) { a("ArenaIdent", trigger.arenaIdent); }

/// Written for the reader of the file; the template decides.
void Exchange(Attributes& a, BattleArenaBuildingBase& socket) {
  // A local copy takes whatever is read and is then dropped, so the socket's positionType stays as
  // it was.
  std::string position(EnumName(socket.positionType));
  a("Position", position);
}

void Exchange(Attributes& a, PhysicalButton& button) { a("Ident", button.targetDoorIdent); }

void Exchange(Attributes& a, Enemy& enemy) {
  a("BehaviourType", enemy.idleBehaviour)("WanderRadius", enemy.wanderRadius);
}

void Exchange(Attributes& a, CameraSwitcher& gate) {
  a("Type", gate.type)("Ident", gate.cameraPointIdent)("Ident2", gate.cameraPoint2Ident);
}

// Kept apart from ExchangeBehaviour because a GameLight has Range and Intensity between the two,
// and the order of the calls is the order of the attributes. The file holds only an index, so
// reordering a template's colours changes the look of levels already saved.
void ExchangeColor(Attributes& a, ColorBehaviour& colored) {
  int index = colored.currColorIndex;
  a.Index("Color", index, colored.colors.size());
  if (a.reading()) colored.SetColor(index);
}

void ExchangeBehaviour(Attributes& a, ColorBehaviour& colored) {
  a("BehaviourType", colored.behaviourType, colored, &ColorBehaviour::SetBehaviour);
  a("BehaviourSpeed", colored.behaviourSpeed);
}

void Exchange(Attributes& a, ColorVariations& variations) {
  ExchangeColor(a, variations);
  // A record without BehaviourType leaves both the type and the speed as the template has them. A
  // GameLight makes no such exception.
  if (a.Has("BehaviourType")) ExchangeBehaviour(a, variations);
}

void Exchange(Attributes& a, GameLight& lamp) {
  Light& light = *lamp.sourceLight;
  // Work is the active state of the object that carries the light source, not of the lamp as a
  // whole.
  a("Work", light.object().active(), light.object(), &Object::SetActive)("Quality", light.quality);
  ExchangeColor(a, lamp);
  a("Range", light.range(), light, &Light::SetRange)("Intensity", light.intensity);
  ExchangeBehaviour(a, lamp);
}

void Exchange(Attributes& a, FxDropFall& leak) {
  // A local colour is needed because SetColor takes four separate parts and so cannot be passed as
  // the setter of one value. It is applied only when reading.
  Color color = leak.drop->color;
  a("Speed", leak.drop->playbackSpeed, leak, &FxDropFall::SetFallSpeed);
  a("Height", leak.drop->object().localPosition().y, leak, &FxDropFall::SetHeight)("Color", color);
  if (a.reading()) leak.SetColor(color.r, color.g, color.b, color.a);
}

void Exchange(Attributes& a, SteamFX& steam) {
  // The emitter is const here: its values are only looked at for writing, and changes go through
  // the setters of steam. Of size and lifetime only x is stored, as one number.
  const ParticleEmitter& fx = *steam.fx;
  a.Index("Color", steam.currColorIndex, steam.colors.size())("ColorAlpha", steam.colorAlpha);
  a("Size", fx.size.x, steam, &SteamFX::SetSize)("Intensity", fx.rate, steam, &SteamFX::SetIntensity);
  a("Lifetime", fx.lifetime.x, steam, &SteamFX::SetLifetime)("Gravity", fx.gravity, steam,
                                                             &SteamFX::SetGravity);
  a("Turbulence", fx.noise, steam, &SteamFX::SetTurbulence);
  // Has to follow the exchange of Color above, since it looks up the colour by the index that was
  // just read.
  if (a.reading()) steam.SetColor(steam.colors[steam.currColorIndex]);
}

void Exchange(Attributes& a, FXSparks& sparks) {
  // Frequency holds the emitter's duration, so a greater number means a longer cycle, not a faster
  // one.
  a("Frequency", sparks.fx->duration, sparks, &FXSparks::SetDuration);
  a("Lifetime", sparks.fx->lifetime.x, sparks, &FXSparks::SetLifetime);
}

/// An open door keeps its own collider, by which the editor picks it.
void ExchangeBarrier(Attributes& a, Barrier& barrier, FunctionRef<void()> open) {
  bool opened = barrier.DoorIsOpened();
  a("State", opened)("Ident", barrier.ident);
  // Nothing more happens on writing or for a closed barrier. A State of false does not close
  // anything; it leaves the copy as the template made it.
  if (!a.reading() || !opened) return;
  open();
  // Comes after open(), so that opening cannot have the last word on the collider. The barrier
  // must have a BoxCollider.
  barrier.Get<BoxCollider>()->SetEnabled(true);
}

void Exchange(Attributes& a, Door& door) {
  // Opening is passed in as a callable because OpenDoor takes an argument here and none in
  // LaserDoor.
  ExchangeBarrier(a, door, [&] { door.OpenDoor(true); });
  a("Icon", door.iconIndex);
}

void Exchange(Attributes& a, LaserDoor& door) {
  ExchangeBarrier(a, door, [&] { door.OpenDoor(); });
}

void Exchange(Attributes& a, MonitorForDoor& terminal) {
  // Ident names the door that the terminal belongs to, under the same attribute name that the door
  // uses for its own ident.
  a("Ident", terminal.targetDoorIdent)("Ad", terminal.containAd)("ScreenType", terminal.screenType);
  a("Key", terminal.keyForOpen)("Password", terminal.passwordForOpen);
  a("InteractEvent", terminal.interactCustomEvent)("OpenEvent", terminal.openCustomEvent);
}

void Exchange(Attributes& a, MonitorForLaserDoor& terminal) { a("Ident", terminal.targetDoorIdent); }

void Exchange(Attributes& a, GameTrigger& trigger) {
  // All fields are exchanged whatever the trigger's type, so values that belong to another type
  // survive a load and a save.
  a("Type", trigger.type)("Once", trigger.onlyOnce)("NeedActivate", trigger.needActivate);
  a("ActivateText", trigger.activateText)("EventName", trigger.eventName)("ParamName", trigger.paramName);
  a("AmbienceIdent", trigger.targetAmbienceIdent)("ActivateFlashlight", trigger.activateFlashlight);
  a("LayerName", trigger.layerName)("LayerShow", trigger.layerShow);
  // The branch is an index into a Dialogue's branches, hence the limit of kBranchCount.
  a("DialogueIdent", trigger.dialogueIdent)
      .Index("DialogueBranch", trigger.dialogueBranch, Dialogue::kBranchCount);
  a("AudioType", trigger.audioType)("AudioAction", trigger.audioAction);
  a("AudioClipIdent", trigger.targetAudioClipIdent);
}

void Exchange(Attributes& a, DocumentObject& document) {
  Object& camera = *document.cameraParent;
  a("Ident", document.documentIdent);
  // The camera is stored by position() and euler(), not relative to the document. Changing only
  // the object's position in a file therefore leaves the camera where it was.
  a("CameraPos", camera.position(), camera, &Object::SetPosition);
  a("CameraRot", camera.euler(), camera, &Object::SetEuler);
}

void Exchange(Attributes& a, SpecialItem& item) {
  a("ActionText", item.activateText)("Action", item.interactAction)("QuestIdent", item.questIdent);
  a("QuestProgressValue", item.questProgressValue)("DialogueIdent", item.dialogueIdent);
}

void Exchange(Attributes& a, ItemsChest& chest) {
  // Both slots index the same availableItems, which is not stored in the file, so reordering that
  // list in the template changes what saved chests hold.
  a.Index("Item1Index", chest.item1index, chest.availableItems.size());
  a.Index("Item2Index", chest.item2index, chest.availableItems.size());
}

void Exchange(Attributes& a, Teleport& station) {
  a("Ident", station.ident)("Naming", station.naming);
  a("Music", station.startMusicAfterTeleport)("Ambience", station.targetAmbienceIdent);
}

/// The pipe takes up its work type when it starts.
void Exchange(Attributes& a, TrapPipeSteam& pipe) {
  a("WorkType", pipe.workType)("Delay", pipe.delay)("Duration", pipe.duration);
}

void Exchange(Attributes& a, MetallWall& wall) { a("Interactable", wall.canInteract); }

// Runs through Kinds from left to right and skips those that the object lacks. With a
// PhysicalButton and a Door on one object, both write Ident and the Door's value remains; on
// loading, both read that one.
template <class... Kinds>
void ExchangeKinds(Attributes& attributes, Object& object) {
  ((object.As<Kinds>() ? Exchange(attributes, *object.As<Kinds>()) : void()), ...);
}

/// The order of the kinds is that of their attributes in the file.
void ExchangeSettings(Attributes attributes, Object& object) {
  // A new kind needs an Exchange overload above and a place in this list; without the latter its
  // settings are silently neither saved nor loaded.
  ExchangeKinds<CameraPoint, GameDecal, BattleArenaTrigger, BattleArenaBuildingBase, PhysicalButton, Enemy,
                CameraSwitcher, ColorVariations, GameLight, FxDropFall, SteamFX, FXSparks, Door, LaserDoor,
                MonitorForDoor, MonitorForLaserDoor, GameTrigger, DocumentObject, SpecialItem, ItemsChest,
                Teleport, TrapPipeSteam, MetallWall>(attributes, object);
}

}  // namespace

void LoadObjectSettings(Object& object, const XmlElement& settings) {
  settings.Reading([&] {
    if (auto* component = object.As<ISaveLoadEditorComponent>()) component->LoadEditorComponentData(settings);
    ExchangeSettings(Attributes::Reading(settings), object);
  });
}

// The object is not const because the overloads serve both directions and take their components as
// changeable.
XmlElement SaveObjectSettings(Object& object) {
  XmlElement settings;
  if (const auto* component = object.As<ISaveLoadEditorComponent>())
    component->SaveEditorComponentData(settings);
  ExchangeSettings(Attributes::Writing(settings), object);
  return settings;
}

}  // namespace vt
