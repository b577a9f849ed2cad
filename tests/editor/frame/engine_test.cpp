/*
 * Drives the editor through simulated mouse and keyboard input and checks selection, shortcuts,
 * panels, counts and cameras. Helpers queue input and then step a frame, because the editor reacts
 * to input when a frame runs. Where the order within one frame matters, tests queue several
 * changes before a single step. Most results are read from the engine's own fields or from the
 * labels it fills.
 */
#include "editor/frame/camera_playable.h"
#include "editor/frame/save_module.h"
#include "editor/placement/editor_trash_window.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/layers.h"
#include "runtime/device/preferences.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/ui/input_field.h"
#include "runtime/ui/interface.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"
#include "support/editor_test.h"

namespace vt {
namespace {

using testing::ElementsAre;

class EditorFrame : public EditorTest {
protected:
  static void PointAt(Vec3 place) { Input::Get().MoveMouse(Camera::Main()->WorldToScreen(place)); }

  void Click(Vec3 place, Key held = Key::None) {
    PointAt(place);
    Input::Get().SetKey(held, true);
    // Press and release fall in separate frames, with the modifier held through both.
    for (const bool down : {true, false}) {
      Input::Get().SetButton(MouseButton::Left, down);
      Step();
    }
    Input::Get().SetKey(held, false);
  }

  /// Moves the mouse over the middle of the view with a button held, in one frame.
  void Drag(MouseButton button, Vec2 pixels) {
    // A frame at the centre comes first, so that the way there is not counted as part of the drag.
    Input::Get().MoveMouse({960, 540});
    Step();
    Input::Get().SetButton(button, true);
    Input::Get().MoveMouse(Vec2(960, 540) + pixels);
    Step();
    Input::Get().SetButton(button, false);
  }

  /// The material that the placed object is drawn in.
  static Asset<Material> Look(const Object& placed) {
    const MeshView& view = *placed.GetInChildren<MeshView>();
    // The override wins while it is set, so this tells a highlight from the object's own material.
    return view.overrideMaterial ? view.overrideMaterial : view.material;
  }
  static Object& Rig() { return engine().cameraEditor->object(); }
};

TEST_F(EditorFrame, ShiftClicksGatherASelectionAndEscapeLetsItGo) {
  const Vec3 places[] = {{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}};
  std::vector<Ref<Object>> tiles;
  for (const Vec3 place : places) tiles.push_back(Place("Floor", "ENVIRONMENT", place));
  // One tile gets a material of its own, to show that letting go brings it back and does not
  // merely clear it.
  const Asset<Material> own = Asset<Material>::Parse("scorched");
  tiles[0]->GetInChildren<MeshView>()->material = own;
  for (const Vec3 place : places) Click(place, Key::Shift);
  // A plain click on a tile that is already selected must change nothing: the third stays the main
  // one.
  Click(places[0]);  // Already selected.

  EXPECT_EQ(engine().selectedGo, tiles[2]);
  // The main object is not counted among the others, so three tiles give 2.
  EXPECT_EQ(engine().multiSelectedGo.size(), 2u);
  EXPECT_EQ(Look(*tiles[2]), engine().selectedMainMaterial);
  EXPECT_EQ(Look(*tiles[0]), engine().selectedSecondMaterial);
  EXPECT_EQ(Look(*tiles[1]), engine().selectedSecondMaterial);
  EXPECT_THAT(engine().gizmoGo->position(), IsNear(places[2], 1e-4f));

  Press(Key::Escape);
  EXPECT_EQ(Look(*tiles[0]), own);
  // These tiles had no material of their own, so nothing may be left once the highlight is gone.
  for (const Ref<Object> tile : {tiles[1], tiles[2]}) EXPECT_FALSE(Look(*tile));
  EXPECT_FALSE(engine().selectedGo || engine().gizmoGo->active() || !engine().multiSelectedGo.empty());
}

TEST_F(EditorFrame, AClickOnAPartPicksThePlacedObjectButDetectorsAreNotPicked) {
  Object& tile = Place("Floor");
  // Two parts sit 5 units to either side of the tile and differ only in place and layer.
  for (const auto& [x, layer] :
       {std::pair(5.0f, Layer::kDefault), std::pair(-5.0f, Layer::kPlayerDetector)}) {
    auto part = std::make_unique<Object>("Part");
    part->layer = layer;
    part->SetLocalPosition({x, 0, 0});
    part->Add<BoxCollider>();
    tile.Adopt(std::move(part));
  }
  Click({-5, 0, 0});
  EXPECT_FALSE(engine().selectedGo);
  Click({5, 0, 0});
  // The click hit the part, yet the selection is the placed object that owns it.
  EXPECT_EQ(engine().selectedGo.get(), &tile);
}

TEST_F(EditorFrame, CtrlClickTakesAnObjectOutOfEitherSelection) {
  const Object& first = Place("Floor", "ENVIRONMENT", {-3, 0, 0});
  const Object& second = Place("Floor", "ENVIRONMENT", {3, 0, 0});
  Click(first.position());
  // This makes the second tile the main one and moves the first among the others, so the Ctrl
  // clicks below cover both kinds.
  Click(second.position(), Key::Shift);

  Click(first.position(), Key::Ctrl);
  EXPECT_TRUE(engine().multiSelectedGo.empty());
  Click(second.position(), Key::Ctrl);
  Click(second.position(), Key::Ctrl);  // Nothing is there any more.
  EXPECT_FALSE(engine().selectedGo || Look(first) || Look(second));
  // Both tiles ended up in the trash, and the third click added nothing.
  EXPECT_EQ(engine().editorTrash->trashParent->childCount(), 2);
}

// Presses and releases that all fall between two frames, as a fast hand gives them.
TEST_F(EditorFrame, AQuickChordCountsWithTheModifierAsItStoodWhenTheKeyWentDown) {
  const Object& nameWindow = *engine().Get<SaveModule>()->inputSaveFileNameWindow;
  const auto between = [&](std::initializer_list<std::pair<Key, bool>> keys) {
    // All changes are queued before the one step, so the editor must work from their order and not
    // from the final key state.
    for (const auto& [key, down] : keys) Input::Get().SetKey(key, down);
    Step();
  };
  between({{Key::Ctrl, true}, {Key::Ctrl, false}, {Key::S, true}, {Key::S, false}});
  EXPECT_FALSE(nameWindow.active()) << "Ctrl was let go before S";
  // Ctrl is up again by the time the frame runs, but it was down when S was pressed, which is what
  // counts.
  between({{Key::Ctrl, true}, {Key::S, true}, {Key::S, false}, {Key::Ctrl, false}});
  EXPECT_TRUE(nameWindow.active()) << "an unnamed level asks for its name";

  // Puts the window away and turns the hotkeys on again, so that the same rule can be tried with a
  // click.
  engine().Get<SaveModule>()->inputSaveFileNameWindow->Hide();
  engine().EnableHotkeys();
  const Object& tile = Place("Floor");
  PointAt(tile.position());
  Input::Get().SetKey(Key::Ctrl, true);
  // Press, release and the end of Ctrl all come before the step; the tile must still go to the
  // trash.
  for (const bool down : {true, false}) Input::Get().SetButton(MouseButton::Left, down);
  Input::Get().SetKey(Key::Ctrl, false);
  Step();
  EXPECT_EQ(engine().editorTrash->trashParent->childCount(), 1);
}

TEST_F(EditorFrame, AltClickListsWhatLiesBehindOnce) {
  const Object& tile = Place("Floor");
  Place("Enemy1", "ENEMY");
  // Aims slightly above the floor, where the enemy and the tile both lie under the pointer.
  Click({0, 0.2f, 0}, Key::Alt);

  std::vector<std::string> rows;
  Object& content = engine().deepSelector->At("Scroll View/Viewport/Content");
  for (const Object& row : content.children()) rows.push_back(row.Child(0).Get<Text>()->text);
  // Exactly two rows are allowed, so an object hit more than once must still be listed once.
  ASSERT_THAT(rows, ElementsAre("Enemy1", "Floor"));
  // Row 1 is the floor, the object that lies behind; choosing it also closes the list.
  content.Child(1).Send("Click");
  EXPECT_EQ(engine().selectedGo.get(), &tile);
  EXPECT_FALSE(engine().deepSelector->active());
}

TEST_F(EditorFrame, KeysAreNoCommandsWhileAFieldHasTheKeyboard) {
  engine().SetSelector(Place("Floor"));
  // Gives the keyboard to a field of the inspector, which needs a selected object to be on view.
  Interface::Focus(engine().At("Inspector").GetInChildren<InputField>().get());
  Step();
  Press(Key::L);
  Press(Key::Escape);  // Only leaves the field.
  // L has not switched the light and Escape has not dropped the selection.
  EXPECT_TRUE(engine().globalLightGo->active() && engine().selectedGo);

  // The field has been left, so the same key now works as a command.
  Press(Key::L);
  Press(Key::KeypadMinus);
  EXPECT_FALSE(engine().globalLightGo->active() || engine().At("MiniToolbar/ButtonLight/_active").active());
  // The label shows half the floor's height: a position of -1 reads as -0.5.
  EXPECT_EQ(engine().dummyFloorHeightText->text, "-0.5");
  EXPECT_EQ(engine().dummyFloor->position().y, -1);
}

TEST_F(EditorFrame, TheResourcesPanelAndTheWindowsAtTheSidesTakeTurns) {
  const Object &resources = engine().At("ResourcesPanel"), &hierarchy = engine().At("HierarchyWindow");
  engine().SetSelector(Place("Floor"));
  Press(Key::Tab);
  // With the resources panel open, this key must not bring the hierarchy up beside it.
  Press(Key::F2);
  EXPECT_TRUE(resources.active());
  EXPECT_FALSE(hierarchy.active() || engine().At("Inspector").active() || engine().selectedGo);

  Press(Key::Tab);
  EXPECT_TRUE(hierarchy.active());
  EXPECT_FALSE(resources.active());
}

TEST_F(EditorFrame, LevelInfoCountsObjectsByKind) {
  for (const auto* name : {"Credit", "Credit", "ShotgunAmmo"}) Place(name, "ITEMS");
  Place("Trigger", "INTERACT");
  // Only this trigger becomes a secret; the plain one must not be counted, so the row shows 1 and
  // not 2.
  Place("Trigger", "INTERACT").Get<GameTrigger>()->type = GameTrigger::Type::Secret;
  Place("ItemsChest", "INTERACT");
  engine().ShowLevelInfo();

  // Kinds that were not placed are listed too, since their rows must read 0 and not stay blank.
  const std::pair<const char*, const char*> rows[] = {{"Credits", "2"},      {"AMMO_SHOTGUN", "1"},
                                                      {"AMMO_PISTOL", "0"},  {"Secrets", "1"},
                                                      {"ITEMS_CHESTS", "1"}, {"Enemies", "0"}};
  for (const auto& [row, count] : rows)
    EXPECT_EQ(engine().levelInfoPanel->At(row).At<Text>("_value").text, count) << row;
}

TEST_F(EditorFrame, TheFreeCameraLooksAndFliesAtItsStoredSpeeds) {
  Input::Get().SetKey(Key::Shift, true);
  Drag(MouseButton::Right, {100, 0});
  Input::Get().SetKey(Key::Shift, false);
  // Dragging 100 pixels with Shift held turns the camera by 30 / 7, about 4.29 degrees.
  EXPECT_NEAR(Rig().euler().y, 30.0f / 7, 1e-3f);

  engine().At("SettingsWindow").Show();
  // SetValue raises the slider's event, which a silent change would not, and the new speed must
  // reach the preferences through it.
  engine().At<Slider>("SettingsWindow//Fly").SetValue(40);
  engine().At("SettingsWindow").Hide();
  EXPECT_EQ(Preferences::GetFloat("EdCameraZoomSpeed"), 40);

  const Vec3 before = Rig().position();
  // The first notch comes with Z held and must leave the camera alone. Only the second moves it,
  // by 4 units at a speed of 40; if both counted it would be 8.
  for (const bool turningBrush : {true, false}) {
    Input::Get().SetKey(Key::Z, turningBrush);
    Input::Get().TurnWheel(1);
    Step();
  }
  EXPECT_THAT(Rig().position(), IsNear(before + Rig().forward() * 4.0f, 1e-3f));
}

TEST_F(EditorFrame, ThePlayViewStartsAboveTheFreeCameraAndLeavesItAsItWas) {
  // An uneven position and two different angles, so that a mixed-up or lost component would show.
  Rig().SetPose({4, 30, -7}, FromEuler({20, 70, 0}));
  engine().SetDummyFloorPosition(2);
  Press(Key::V);
  // The play view takes x and z from the free camera but has a height of its own, 15 instead of
  // 30.
  EXPECT_THAT(Camera::Main()->object().position(), IsNear(Vec3(4, 15, -7), 1e-4f));
  Press(Key::W);
  // W moves along the world's z, although the free camera is turned by 70 degrees.
  EXPECT_THAT(Camera::Main()->object().position(), IsNear(Vec3(4, 15, -6), 1e-3f));

  Press(Key::V);
  // A drag of no length runs the free camera's look once, so that angles left over from the play
  // view would show.
  Drag(MouseButton::Right, {0, 0});
  EXPECT_THAT(Camera::Main()->object().position(), IsNear(Vec3(4, 30, -7), 1e-4f));
  EXPECT_THAT(Rig().euler(), IsNear(Vec3(20, 70, 0), 1e-2f));
}

}  // namespace
}  // namespace vt
