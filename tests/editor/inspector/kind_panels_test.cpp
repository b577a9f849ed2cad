/*
 * Tests the inspector's panel for each kind of object, from the control on screen to the attribute
 * in the level file. The main test runs a table of sessions, each naming an object, its panel and
 * the edits to make; Work turns a text into the right input for whatever control it finds, and
 * Reading gives the control's state back in the same words. The constructor first fills the level
 * with the names that the dropdowns offer. The remaining tests cover locked controls, names that
 * are not listed, unfinished typing, markers, camera poses and the colour picker.
 */
#include "editor/frame/camera_editor.h"
#include "editor/inspector/color_picker.h"
#include "game/kit/widgets/content_selector.h"
#include "game/level_file/object_settings.h"
#include "game/state/documents_bd.h"
#include "game/world/arena/battle_arena.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/document_object.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/interact/special_item.h"
#include "game/world/interact/teleport.h"
#include "game/world/npc/dialogue.h"
#include "game/world/props/fx_drop_fall.h"
#include "game/world/props/steam_fx.h"
#include "inspector_fixture.h"
#include "runtime/physics/collider.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/render/sprite_view.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/toggle.h"

namespace vt {
namespace {

using testing::ElementsAre;

class KindPanels : public InspectorFixture {
protected:
  // These names must exist before an object is inspected, because the sessions pick "Flooded",
  // "Alarm", "memo", "hello" and "pit" from dropdowns. "Daylight" has to stay the first ambience,
  // as a later test relies on how that choice is stored.
  KindPanels() {
    engine().levelLayers.push_back({"Flooded", false});
    engine().level().ambienceColors = {{"Daylight", kWhite}, {"Alarm", {1, 0, 0, 1}}};
    engine().documentsBD->bd = {{.ident = "memo"}};
    AddTo("DIALOGUES").Add<Dialogue>().ident = "hello";
    AddTo("ARENAS").Add<BattleArena>().arenaIdent = "pit";
  }

  // The holder takes ownership of the new object; the reference stays good as long as the level
  // keeps it.
  static Object& AddTo(std::string_view holder) {
    return engine().levelParent->At(holder).Adopt(std::make_unique<Object>());
  }
  // Doubling the slashes lets each further step match at any depth, so "Door/dropdownState" finds
  // the line wherever the panel nests it.
  static Object& Line(std::string_view path) {
    return engine().inspector->componentsContent->At(ReplaceAll(std::string(path), "/", "//"));
  }
  static Object& ControlOf(std::string_view path) { return Line(path).At("Control"); }
  // Judged by whether the pointer can reach any point of the control, so it does not matter how a
  // panel blocks it.
  static bool Locked(std::string_view path) { return !Interface::ReachablePoint(ControlOf(path)); }

  /// Brings a control of any kind to read `wanted`.
  void Work(std::string_view path, const std::string& wanted) {
    const Object& control = ControlOf(path);
    if (control.Get<Dropdown>()) return Choose(control, wanted);
    if (control.Get<InputField>()) return Enter(control, wanted);
    if (control.Get<ColorPicker>()) return Enter(control.At("//Code"), wanted);
    // One click flips the toggle whatever `wanted` says, so this fits only a toggle that is not
    // yet in the wanted state.
    if (control.Get<Toggle>()) return Click(control);
    // For a selector `wanted` is the index of the child to click, and it must be a whole number.
    if (control.Get<ContentSelector>()) return Click(control.Child(*ToInt(wanted)));
    const Slider& slider = *control.Get<Slider>();
    // The value becomes a share of the track's width: on a slider from 0 to 10, 7.3 is clicked at
    // 0.73. The value has to lie within the slider's range.
    Click(control.At("Fill Area"), {(*ToFloat(wanted) - slider.min) / (slider.max - slider.min), 0.5f});
  }

  // The counterpart of Work: it returns the words that Work was given, such as "on" for a toggle,
  // so the two can be compared directly.
  static std::string Reading(std::string_view path) {
    const Object& control = ControlOf(path);
    if (const auto dropdown = control.Get<Dropdown>()) return dropdown->chosen();
    if (const auto field = control.Get<InputField>()) return field->text();
    if (const auto picker = control.Get<ColorPicker>()) return picker->color().ToHex();
    if (const auto toggle = control.Get<Toggle>()) return toggle->isOn() ? "on" : "off";
    if (const auto selector = control.Get<ContentSelector>())
      return ToText(selector->currSelectedElementIndex);
    return ToText(control.Get<Slider>()->value());
  }
};

// `entered` is what Work types or picks and what Reading returns, while `saved` is the text of the
// attribute; the two can differ, as with "Open" and "True". `entered` must also differ from what a
// fresh object shows, or the check on the untouched object fails.
struct Edit {
  const char* line;
  const char* entered;
  const char* attribute;  ///< Of the level file.
  const char* saved;
};

// The edits run in order, and the order counts. A choice that unlocks a control comes before it,
// as dropdownScreenType does before dropdownKey, and one that locks others comes last, as
// workSelector does for the lamp. A kind whose choices exclude each other needs several sessions.
struct Session {
  const char* object;
  const char* panel;
  std::vector<Edit> edits;
};

// clang-format off
const Session kSessions[] = {
  {"SlidingDoor", "Door", {{"dropdownState", "Open", "State", "True"}, {"inputIdent", " gate ", "Ident", " gate "}, {"selectorIcon", "2", "Icon", "1"}}},
  {"LaserDoor", "LaserDoor", {{"dropdownState", "Open", "State", "True"}, {"inputIdent", "beams", "Ident", "beams"}}},
  {"DoorTerminal", "MonitorForDoor", {
    {"inputIdent", "gate", "Ident", "gate"}, {"toggleAd", "on", "Ad", "True"},
    {"dropdownScreenType", "Card lock", "ScreenType", "1"}, {"dropdownKey", "Green", "Key", "3"},
    {"inputInteractCustomEvent", "Used", "InteractEvent", "Used"}, {"inputOpenCustomEvent", "Opened", "OpenEvent", "Opened"}}},
  {"DoorTerminal", "MonitorForDoor", {{"dropdownScreenType", "Numerical lock", "ScreenType", "2"}, {"inputPassword", "0451", "Password", "0451"}}},
  {"FingerScanTerminal", "FingerScanMonitor", {{"inputIdent", "gate", "DoorIdent", "gate"}}},
  {"LaserTerminal", "MonitorForLaserDoor", {{"inputIdent", "beams", "Ident", "beams"}}},
  {"WallButton", "PhysicalButton", {{"inputIdent", "gate", "Ident", "gate"}}},
  {"MetalWall", "MetallWall", {{"toggleInteractable", "off", "Interactable", "False"}}},
  {"ElevatorPanel", "Elevator", {{"toggleInteractable", "off", "Interactable", ""}}},
  {"Lamp", "GameLight", {
    {"qualitySelector", "0", "Quality", "2"}, {"colorSelector", "8", "Color", "8"}, {"rangeSlider", "7.3", "Range", "7.3"},
    {"intensitySlider", "3.6", "Intensity", "3.6"}, {"dropdownBehaviour", "Blink", "BehaviourType", "1"},
    {"sliderSpeed", "2.5", "BehaviourSpeed", "2.5"}, {"workSelector", "0", "Work", "False"}}},
  {"Crate", "ColorVariations", {
    {"contentSelector", "7", "Color", "7"}, {"dropdownBehaviour", "Ping-pong", "BehaviourType", "2"}, {"sliderSpeed", "4", "BehaviourSpeed", "4"}}},
  {"DecalBay", "GameDecal", {{"colorPicker", "#102030", "Color", "#102030"}}},
  {"Drip", "FxDropFall", {{"speedSlider", "2", "Speed", "2"}, {"heightSlider", "5.5", "Height", "5.5"}, {"colorPicker", "#FF8000", "Color", "#FF8000"}}},
  {"Sparks", "FxSparks", {{"frequencySlider", "4", "Frequency", "4"}, {"lifetimeSlider", "1.25", "Lifetime", "1.25"}}},
  {"Steam", "SteamFX", {
    {"colorSelector", "4", "Color", "4"}, {"alphaSlider", "0.6", "ColorAlpha", "0.6"}, {"sizeSlider", "2", "Size", "2"},
    {"intensitySlider", "12", "Intensity", "12"}, {"lifetimeSlider", "3", "Lifetime", "3"},
    {"gravitySlider", "-0.05", "Gravity", "-0.05"}, {"turbulenceSelector", "0", "Turbulence", "False"}}},
  {"FloorFan", "IndustrialFan", {{"speedSlider", "500", "Speed", "500"}, {"workSelector", "0", "Work", "False"}}},
  {"Enemy1", "Enemy", {{"dropdownBehaviuor", "Wander", "BehaviourType", "1"}, {"sliderWanderRadius", "6", "WanderRadius", "6"}}},
  {"BattleArenaTrigger", "BattleArenaTrigger", {{"dropdownArena", "pit", "ArenaIdent", "pit"}}},
  {"TrapPipeSteam", "TrapSteamPipe", {
    {"delaySlider", "5", "Delay", "5"}, {"durationSlider", "3", "Duration", "3"}, {"workTypeDropdown", "Off", "WorkType", "2"}}},
  {"Credit", "GameItem", {{"inputEvent", "Paid", "Event", "Paid"}}},
  {"ItemsChest", "ItemsChest", {{"dropdownItem1", "Spares", "Item1Index", "2"}, {"dropdownItem2", "Armor", "Item2Index", "5"}}},
  {"Safe", "Safe", {
    {"inputPassword", "77", "Password", "77"}, {"inputCustomEvent", "Cracked", "OpenEvent", "Cracked"},
    {"dropdownItem1", "Spares", "Item1Index", "2"}, {"dropdownItem2", "Credit", "Item2Index", "0"}, {"dropdownItem3", "Health", "Item3Index", "3"}}},
  {"CameraPoint", "CameraPoint", {{"inputIdent", "hall", "Ident", "hall"}}},
  {"CameraSwitcher", "CameraSwitcher", {{"dropdownType", "Fixed and fixed", "Type", "1"}, {"inputIdent", "a", "Ident", "a"}, {"inputIdent2", "b", "Ident2", "b"}}},
  {"Document", "DocumentObject", {{"dropdownIdent", "memo", "Ident", "memo"}}},
  {"Trigger", "GameTrigger", {
    {"toggleOnce", "off", "Once", "False"}, {"toggleActivate", "on", "NeedActivate", "True"}, {"inputInteractText", "Pull", "ActivateText", "Pull"},
    {"inputEventName", "Ring", "EventName", "Ring"}, {"inputParamName", "twice", "ParamName", "twice"}}},
  {"Trigger", "GameTrigger", {
    {"dropdownTriggerType", "Change ambience", "Type", "1"}, {"dropdownAmbienceIdent", "Alarm", "AmbienceIdent", "Alarm"},
    {"toggleFlashlight", "on", "ActivateFlashlight", "True"}}},
  {"Trigger", "GameTrigger", {
    {"dropdownTriggerType", "Switch layer", "Type", "2"}, {"dropdownLayers", "Flooded", "LayerName", "Flooded"}, {"toggleSwitchLayer", "on", "LayerShow", "True"}}},
  {"Trigger", "GameTrigger", {
    {"dropdownTriggerType", "Start dialogue", "Type", "4"}, {"dropdownDialogueIdent", "hello", "DialogueIdent", "hello"},
    {"dropdownDialogueBranch", "Branch 2", "DialogueBranch", "2"}}},
  {"Trigger", "GameTrigger", {
    {"dropdownTriggerType", "Play sound", "Type", "5"}, {"dropdownAudioType", "Sound", "AudioType", "1"},
    {"dropdownAudioAction", "Stop the music", "AudioAction", "2"}, {"inputAudioClip", "Bell", "AudioClipIdent", "Bell"}}},
  {"QuestSample", "SpecialItem", {
    {"inputActivateText", "Take", "ActionText", "Take"}, {"inputQuestIdent", "hunt", "QuestIdent", "hunt"}, {"inputQuestValue", "12", "QuestProgressValue", "12"},
    {"dropdownAction", "Start dialogue", "Action", "2"}, {"inputDialogueIdent", "hello", "DialogueIdent", "hello"}}},
  {"Teleport", "Teleport", {
    {"inputIdent", "dock", "Ident", "dock"}, {"inputMusicIdent", "Calm", "Music", "Calm"}, {"dropdownAmbienceIdent", "Alarm", "Ambience", "Alarm"}}},
};
// clang-format on

TEST_F(KindPanels, EveryControlReachesTheLevelFileAndShowsItsOwnObject) {
  for (const auto& [name, panel, edits] : kSessions) {
    const auto path = [&](const Edit& edit) { return fmt::format("{}/{}", panel, edit.line); };
    Object& edited = Inspect(name);
    for (const Edit& edit : edits) Work(path(edit), edit.entered);
    // Saved once after all the edits, so an edit that a later one overwrites is caught as well.
    const XmlElement saved = SaveObjectSettings(edited);
    for (const Edit& edit : edits) EXPECT_EQ(saved.Text(edit.attribute), edit.saved) << path(edit);

    // A fresh object of the same kind. If the panel went on showing the edited object, the entered
    // values would turn up here.
    Object& untouched = Place(name, "OTHER");
    const auto before = SettingsOf(untouched);
    engine().SetSelector(untouched);
    for (const Edit& edit : edits) EXPECT_NE(Reading(path(edit)), edit.entered) << path(edit);
    engine().SetSelector(edited);
    for (const Edit& edit : edits) EXPECT_EQ(Reading(path(edit)), edit.entered) << path(edit);
    // Showing an object must not write to it, neither when it is selected nor when the selection
    // moves on.
    EXPECT_EQ(SettingsOf(untouched), before) << name;
  }
}

TEST_F(KindPanels, ChoicesLockWhatTheyMakeIrrelevant) {
  // `choice` is the path of the control to set, and the lines in the two lists belong to the same
  // panel. `usable` guards against a choice that locks more than it should.
  struct Case {
    const char *object, *choice, *entered;
    std::vector<const char*> locked, usable;
  };
  // clang-format off
  const Case cases[] = {
    {"Trigger", "GameTrigger/dropdownTriggerType", "Show advert",
     {"inputInteractText", "inputEventName", "toggleFlashlight", "dropdownLayers", "dropdownDialogueBranch", "inputAudioClip"}, {"toggleOnce"}},
    {"Lamp", "GameLight/workSelector", "0", {"qualitySelector", "colorSelector", "rangeSlider", "intensitySlider", "dropdownBehaviour", "sliderSpeed"}, {}},
    {"Lamp", "GameLight/dropdownBehaviour", "Static", {"sliderSpeed"}, {"rangeSlider"}},
    {"DoorTerminal", "MonitorForDoor/dropdownScreenType", "Regular", {"dropdownKey", "inputPassword"}, {}},
    {"DoorTerminal", "MonitorForDoor/dropdownScreenType", "Card lock", {"inputPassword"}, {"dropdownKey"}},
    {"QuestSample", "SpecialItem/dropdownAction", "Custom", {"inputQuestIdent", "inputQuestValue", "inputDialogueIdent"}, {}},
    {"TrapPipeSteam", "TrapSteamPipe/workTypeDropdown", "Always", {"delaySlider", "durationSlider"}, {}},
    {"CameraSwitcher", "CameraSwitcher/dropdownType", "Free and fixed", {"inputIdent2"}, {"inputIdent"}},
    {"FloorFan", "IndustrialFan/workSelector", "0", {"speedSlider"}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Inspect(c.object);
    Work(c.choice, c.entered);
    // Takes the panel from the path: "GameLight/workSelector" gives "GameLight/", to which each
    // line's name is added.
    const std::string panel = fmt::format("{}/", Split(c.choice, '/')[0]);
    for (const char* line : c.locked) EXPECT_TRUE(Locked(panel + line)) << panel << line;
    for (const char* line : c.usable) EXPECT_FALSE(Locked(panel + line)) << panel << line;
  }

  Inspect("CameraSwitcher");
  Click(ControlOf("CameraSwitcher/inputIdent"));
  // A lock must hold for the keyboard too: Tab from the first field may not land on the locked
  // second one.
  Press(Key::Tab);
  EXPECT_NE(&Interface::Focused()->object(), &ControlOf("CameraSwitcher/inputIdent2"));
}

TEST_F(KindPanels, ANameThatIsNotListedStaysUntilAnOptionIsChosen) {
  GameTrigger& trigger = *Place("Trigger").Get<GameTrigger>();
  trigger.type = GameTrigger::Type::SwitchLayer;
  // No layer has this name, so the dropdown falls back to its prompt while the trigger keeps the
  // name.
  trigger.layerName = "Gone";
  engine().SetSelector(trigger.object());
  EXPECT_EQ(Reading("GameTrigger/dropdownLayers"), "- Select Layer -");
  // An edit elsewhere on the panel must not write the prompt back over the stored layer.
  Work("GameTrigger/toggleOnce", "off");
  EXPECT_EQ(trigger.layerName, "Gone");
  // The prompt is already on show, yet picking it counts as a choice and clears the name.
  Work("GameTrigger/dropdownLayers", "- Select Layer -");
  EXPECT_EQ(trigger.layerName, "");

  Work("GameTrigger/dropdownTriggerType", "Change ambience");
  Work("GameTrigger/dropdownAmbienceIdent", "Daylight");
  // Daylight, the first ambience, is stored under a fixed name instead of its own.
  EXPECT_EQ(trigger.targetAmbienceIdent, "Base Color");
}

TEST_F(KindPanels, HalfTypedTextGoesToTheObjectThatItWasTypedFor) {
  Object& first = Inspect("CameraPoint");
  // Typed without Enter, so the text is still unfinished when the selection moves to the second
  // camera point.
  Type(ControlOf("CameraPoint/inputIdent"), "hall");
  Object& second = Inspect("CameraPoint");
  // Gives a late hand-over time to arrive; by now the panel belongs to the second object, which
  // must stay untouched.
  Step(2);
  EXPECT_EQ(SaveObjectSettings(first).Text("Ident"), "hall");
  EXPECT_EQ(SaveObjectSettings(second).Text("Ident"), "");
}

TEST_F(KindPanels, TheTriggerMarkerFollowsTheType) {
  Object& trigger = Inspect("Trigger");
  // The marker is expected to keep a size of 1 in the world. Under a trigger scaled by 4, its
  // local scale has to make up for that with a quarter.
  trigger.SetLocalScale(Vec3(4));
  const SpriteView& marker = *trigger.Child(0).Child(0).Get<SpriteView>();
  EXPECT_EQ(marker.color, kClear);
  for (const char* type : {"Secret", "Show advert"}) {
    Work("GameTrigger/dropdownTriggerType", type);
    EXPECT_EQ(marker.sprite, trigger.Get<GameTrigger>()->secretIcon);
    EXPECT_EQ(marker.color, kWhite);
    EXPECT_THAT(marker.object().scale(), IsNear(Vec3(1), 1e-4f));
  }
}

TEST_F(KindPanels, MarkersShowAWanderingEnemyAndASelectedDrip) {
  // The marker is a single object at the root of the scene, not a child of the enemy, so it has to
  // be moved to whichever enemy is shown.
  const Object& area = engine().At("/WanderArea");
  Inspect("Enemy1", {3, 0, 4});
  Work("Enemy/dropdownBehaviuor", "Wander");
  Work("Enemy/sliderWanderRadius", "6");
  EXPECT_TRUE(area.active());
  EXPECT_EQ(area.position(), Vec3(3, 0, 4));
  // The radius goes into X and Z, while the height is 3.
  EXPECT_EQ(area.localScale(), Vec3(6, 3, 6));
  Work("Enemy/dropdownBehaviuor", "Patrol");
  EXPECT_FALSE(area.active());

  const FxDropFall& drip = *Inspect("Drip").Get<FxDropFall>();
  EXPECT_TRUE(drip.markerTop->active() && drip.markerBottom->active());
  Inspect("Crate");
  // The markers follow the selection: they vanish as soon as another object is inspected, although
  // the drip is still in the level.
  EXPECT_FALSE(drip.markerTop->active() || drip.markerBottom->active());
}

TEST_F(KindPanels, AnOpenDoorCanStillBePicked) {
  for (const auto& [name, line] :
       {std::pair{"SlidingDoor", "Door/dropdownState"}, {"LaserDoor", "LaserDoor/dropdownState"}}) {
    const Object& door = Inspect(name);
    Work(line, "Open");
    // Picking goes through colliders, so a door that switched its collider off on opening could no
    // longer be selected in the editor.
    EXPECT_TRUE(door.Get<BoxCollider>()->enabled()) << name;
  }
}

TEST_F(KindPanels, SteamShowsWholePercents) {
  SteamFX& steam = *Place("Steam").Get<SteamFX>();
  steam.colorAlpha = 0.456f;
  steam.SetGravity(0.0123f);
  engine().SetSelector(steam.object());
  // Percents are cut, not rounded: 0.456 reads 45%.
  EXPECT_EQ(Line("SteamFX/alphaSlider/_value").Get<Text>()->text, "45%");
  // For gravity 0.1 counts as the whole: 0.0123 is 12.3 percent of it, cut to 12.
  EXPECT_EQ(Line("SteamFX/gravitySlider/_value").Get<Text>()->text, "12%");
  Work("SteamFX/alphaSlider", "0.59");
  // The float nearest to 0.59 lies slightly below it, so a bare cut of a hundred times the value
  // would give 58.
  EXPECT_EQ(Line("SteamFX/alphaSlider/_value").Get<Text>()->text, "59%");
  EXPECT_EQ(steam.fx->color.a, 0.59f);
}

TEST_F(KindPanels, AQuestValueThatIsNoNumberIsNotStored) {
  const SpecialItem& item = *Inspect("QuestSample").Get<SpecialItem>();
  Work("SpecialItem/inputQuestValue", "7");
  // The first text is no number and the second exceeds a 32-bit integer. Starting from 7 shows
  // both a reset to zero and an overflow.
  for (const char* text : {"-", "99999999999"}) Work("SpecialItem/inputQuestValue", text);
  EXPECT_EQ(item.questProgressValue, 7);
}

TEST_F(KindPanels, ATeleportIsNamedInOneLanguageAtATime) {
  const Teleport& station = *Inspect("Teleport").Get<Teleport>();
  // This field belongs to the name at index 0 whatever language is chosen; inputLocalizName writes
  // to the chosen one, which is index 1 until French, index 3, is picked.
  Work("Teleport/inputRuName", "Док");
  Work("Teleport/inputLocalizName", "Dock");
  Work("Teleport/dropdownLocalization", "French");
  // After the change of language the field must show the French name, not go on showing "Dock".
  EXPECT_EQ(Reading("Teleport/inputLocalizName"), "");
  Work("Teleport/inputLocalizName", "Quai");
  const auto name = [&](int language) { return station.naming.GetTextFromIndex(language); };
  EXPECT_THAT((std::array{name(0), name(1), name(2), name(3)}), ElementsAre("Док", "Dock", "", "Quai"));

  Work("Teleport/dropdownAmbienceIdent", "Alarm");
  // The swatch beside the dropdown takes the colour of the chosen ambience, the red given to
  // "Alarm" in the constructor.
  EXPECT_EQ(Line("Teleport/_color").Get<Image>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(KindPanels, ViewpointsTradePosesWithTheEditorCamera) {
  Object& rig = engine().cameraEditor->object();
  for (const auto& [name, panel] :
       {std::pair{"CameraPoint", "CameraPoint"}, {"Document", "DocumentObject"}}) {
    const Object& placed = Inspect(name);
    // A document keeps its viewpoint in a separate object, cameraParent, while a camera point is
    // its own viewpoint.
    const Object& viewpoint =
        placed.Get<DocumentObject>() ? *placed.Get<DocumentObject>()->cameraParent : placed;
    rig.SetPose({1, 8, -3}, FromEuler({40, 20, 0}));
    Click(Line(panel).At("View/ButtonTakeView"));
    EXPECT_THAT(viewpoint.position(), IsNear(Vec3(1, 8, -3), 1e-4f));
    // Taking the view moves the camera point itself, so its position field must be refreshed; for
    // the document it still shows the document's own height.
    EXPECT_EQ(Line("TRANSFORM/Position/Y").Get<InputField>()->text(), ToText(placed.position().y));

    // Moved away first, so that finding the pose again proves that the button set it.
    rig.SetPose(Vec3(0), kNoRotation);
    Click(Line(panel).At("View/ButtonLookThrough"));
    EXPECT_THAT(rig.position(), IsNear(Vec3(1, 8, -3), 1e-4f));
    EXPECT_THAT(rig.euler(), IsNear(Vec3(40, 20, 0), 1e-2f));
    // The camera editor holds its yaw in a field of its own, which must follow the new rotation of
    // the rig.
    EXPECT_NEAR(engine().cameraEditor->yaw, 20, 1e-2f);
  }
}

TEST_F(KindPanels, TheColourPickerKeepsItsHueThroughBlack) {
  const SpriteView& sprite = *Inspect("DecalBay").GetInChildren<SpriteView>();
  const Object& picker = ControlOf("GameDecal/colorPicker");
  const auto color = [&] { return sprite.color.ToVec4(); };
  // Two thirds along the hue range is 240 degrees, which is blue.
  Click(picker.At("Ranges/Hue"), {0.5f, 2.0f / 3});
  Click(picker.At("Ranges/Opacity"), {0.5f, 0.25f});
  // Black has no hue to recover, so the picker must remember the blue by itself. The code has no
  // opacity either, and the 0.25 must stay.
  Enter(picker.At("//Code"), "000000");
  EXPECT_THAT(Vec3(color()), IsNear(Vec3(0), 0));
  Click(picker.At("Ranges/Shade"), {0.5f, 0.8f});
  // Half saturation at brightness 0.8 gives 0.8 as the highest channel and 0.8 * (1 - 0.5) = 0.4
  // for the others. With the blue hue kept, that is (0.4, 0.4, 0.8); a hue reset to 0 would put
  // the 0.8 into red.
  EXPECT_LT(glm::distance(color(), Vec4(0.4f, 0.4f, 0.8f, 0.25f)), 0.01f);

  const Color before = sprite.color;
  Enter(picker.At("//Code"), "mauve");
  EXPECT_EQ(sprite.color, before);
  // A code that does not parse is dropped, and the field returns to the colour in force.
  EXPECT_EQ(picker.At<InputField>("//Code").text(), before.ToHex());

  // The same three bytes in different places, so that red, green and blue each lead once. Going to
  // the picker's mix and back must lose nothing in any of these cases.
  for (const char* code : {"#C81E64", "#1EC864", "#641EC8"}) {
    Enter(picker.At("//Code"), code);
    EXPECT_EQ(picker.Get<ColorPicker>()->mix().ToColor().ToHex(), code);
  }
}

}  // namespace
}  // namespace vt
