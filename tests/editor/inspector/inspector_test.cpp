/*
 * Tests the inspector window and the hierarchy window through simulated clicks, keys, typing and
 * wheel turns. A test places objects, builds a selection in which the last one picked is the
 * primary, works a control and then reads the objects themselves. Many of the checks tell apart
 * what reaches the whole selection, such as typed numbers and layers, from what concerns the
 * primary object alone, such as a pasted pose. The hierarchy tests go the other way, from a row in
 * the list to the object or the camera.
 */
#include "editor/frame/camera_editor.h"
#include "editor/inspector/hierarchy_window.h"
#include "editor/placement/editor_trash_window.h"
#include "inspector_fixture.h"
#include "runtime/device/device.h"
#include "runtime/ui/scroll_view.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

using testing::ElementsAre;

// Names come in child order, so a test that compares them with ElementsAre checks the order as
// well.
std::vector<std::string> ShownChildren(const Object& parent) {
  std::vector<std::string> names;
  for (const Object& child : parent.children()) {
    if (child.activeInScene()) names.push_back(child.name);
  }
  return names;
}

class InspectorFrame : public InspectorFixture {
protected:
  static Object& Transform(std::string_view path) { return Window().At("//TRANSFORM").At(path); }

  // Holding Shift makes Inspect add to the selection instead of replacing it, and the new object
  // becomes the primary one. The result leaves the lambda through a Ref, since a reference cannot
  // be assigned later.
  Object& InspectToo(std::string_view name, Vec3 position = Vec3(0)) {
    Ref<Object> placed;
    Holding({Key::Shift}, [&] { placed = Inspect(name, position); });
    return *placed;
  }
};

TEST_F(InspectorFrame, ShowsThePanelsOfWhatTheObjectCarries) {
  const Object& panels = *engine().inspector->componentsContent;
  const Text& header = Window().At<Text>("Header/HeadText");
  Inspect("Lamp");
  EXPECT_THAT(ShownChildren(panels), ElementsAre("TRANSFORM", "GameLight", "ColorVariations"));
  EXPECT_EQ(header.text, "Inspector");

  InspectToo("Crate");
  InspectToo("StopCollision");
  // The lamp and the crate have panels of their own, yet with StopCollision picked last only
  // TRANSFORM remains.
  EXPECT_THAT(ShownChildren(panels), ElementsAre("TRANSFORM"));
  EXPECT_EQ(header.text, "Inspector <size=14>(Selected: 3)</size>");
  EXPECT_EQ(engine().inspector->objNameText->text, "StopCollision");
}

TEST_F(InspectorFrame, EveryPlaceableObjectCanBeInspectedWithoutAChange) {
  std::vector<std::string> names;
  for (const std::string_view folder : ResourcesLoadExtension::kFolders) {
    for (const std::string& name : Content::Get().Names(Content::kTemplates, folder))
      names.push_back(name.substr(folder.size()));
  }
  for (const std::string& name : names) {
    Object& placed = Place(name);
    Step();
    const auto before = SettingsOf(placed);
    engine().SetSelector(placed);
    for (const Ref<Slider> slider : Window().AllInChildren<Slider>()) {
      // A value outside the slider's range shows as a text that differs from the slider's own
      // value. The tolerance leaves room for texts with one decimal: 7.34 shown as 7.3 is off by
      // 0.04. Where no number is shown, the slider is compared with itself and passes.
      const auto shown = slider->running() ? ToFloat(slider->At<Text>("_value").text) : std::nullopt;
      EXPECT_NEAR(slider->value(), shown.value_or(slider->value()), 0.06f)
          << placed.name << " is beyond " << slider->object().FullPath();
    }
    // Deselected before the settings are read again, so that anything a field hands over when it
    // loses its object is caught too.
    engine().ClearSelection();
    EXPECT_EQ(SettingsOf(placed), before) << placed.name;
    placed.Destroy();
  }
}

TEST_F(InspectorFrame, DeletesThePrimarySelectionLast) {
  Inspect("Crate");
  InspectToo("Lamp");
  InspectToo("Safe");
  Click(Window().At("//ButtonDelete"));
  EXPECT_FALSE(Window().active());
  EXPECT_TRUE(Inspector::Selection().empty());

  // Undo brings back the latest deletion first. Safe, the primary object, returns first, which
  // shows that it was deleted last.
  for (int i = 0; i < 3; ++i) engine().editorTrash->UndoTrashItem();
  EXPECT_THAT(ShownChildren(engine().levelParent->At("OTHER")), ElementsAre("Safe", "Lamp", "Crate"));
}

TEST_F(InspectorFrame, HotKeysAreOffOverAPanel) {
  Inspect("Crate");
  PointAt(Transform("Position/X"));
  EXPECT_FALSE(engine().hotkeysWork);
  PointAt(Window().At("//contentSelector"));
  EXPECT_FALSE(engine().hotkeysWork);
  // A point away from the panels, where the keys must come back on.
  PointAt({900, 500});
  EXPECT_TRUE(engine().hotkeysWork);
}

TEST_F(InspectorFrame, TypedNumbersReachTheWholeSelection) {
  Object& other = Inspect("Crate", {1, 2, 3});
  other.SetEuler({0, 0, 45});
  Object& primary = InspectToo("Crate", {4, 5, 6});
  // A decimal comma is accepted and shown as a point. Only X is written, so each object keeps its
  // own Y and Z.
  Enter(Transform("Position/X"), "1,5");
  EXPECT_EQ(Transform("Position/X").Get<InputField>()->text(), "1.5");
  EXPECT_EQ(other.position(), Vec3(1.5f, 2, 3));
  EXPECT_EQ(primary.position(), Vec3(1.5f, 5, 6));
  EXPECT_EQ(engine().gizmoGo->position(), primary.position());

  Enter(Transform("Rotation/Y"), "90");
  Enter(Transform("Scale/Z"), "-2");
  // Rotation is not merged by axis as position is: this object stood at (0, 0, 45) and ends with
  // the primary's whole rotation, so its 45 degrees are gone.
  EXPECT_EQ(other.euler(), Vec3(0, 90, 0));
  EXPECT_EQ(other.localScale(), Vec3(1, 1, -2));

  // A lone sign or point is no number and must leave the values as they were.
  Enter(Transform("Position/Y"), "-");
  Enter(Transform("Scale/X"), ".");
  EXPECT_EQ(other.position(), Vec3(1.5f, 2, 3));
  EXPECT_EQ(primary.localScale(), Vec3(1, 1, -2));
}

TEST_F(InspectorFrame, PassingThroughAFieldChangesNothingButEnterDoes) {
  const Object& other = Inspect("Crate", {1, 2, 3});
  InspectToo("Crate", {4, 5, 6});
  // The field shows the primary's 4. Leaving it with Tab must not copy that to the other crate,
  // and Escape must drop the typed 9.
  Click(Transform("Position/X"));
  Press(Key::Tab);
  Type(Transform("Position/Z"), "9");
  Press(Key::Escape);
  EXPECT_EQ(other.position(), Vec3(1, 2, 3));

  Click(Transform("Position/Y"));
  // Enter commits even an unchanged field, which is a way to line up the selection: the other
  // crate takes the primary's Y of 5.
  Press(Key::Enter);
  EXPECT_EQ(other.position(), Vec3(1, 5, 3));
}

TEST_F(InspectorFrame, TheWheelNudgesEachObjectFromItsOwnValue) {
  const Object& other = Inspect("Crate", {1, 2, 3});
  const Object& primary = InspectToo("Crate");
  // A notch is worth 1 for a position, 0.1 with Ctrl and 5 with Ctrl and Shift. It is added to
  // each object's own value: from (1, 2, 3) to (0, 2.1, 8), and from the origin to (-1, 0.1, 5).
  Wheel(Transform("Position/X"), -1);
  Holding({Key::Ctrl}, [&] { Wheel(Transform("Position/Y"), 1); });
  Holding({Key::Ctrl, Key::Shift}, [&] { Wheel(Transform("Position/Z"), 1); });
  EXPECT_EQ(other.position(), Vec3(0, 2.1f, 8));
  EXPECT_EQ(engine().gizmoGo->position(), Vec3(-1, 0.1f, 5));

  Holding({Key::Shift}, [&] { Wheel(Transform("Rotation/Y"), -1); });
  // A step of 5 degrees down from 0 wraps to 355 instead of going negative.
  EXPECT_EQ(primary.euler(), Vec3(0, 355, 0));
  // Thirteen steps of 0.1 down from 1 pass through zero to -0.3. The field must show that rounded,
  // without the error that repeated float steps pile up.
  for (int i = 0; i < 13; ++i) Wheel(Transform("Scale/Z"), -1);
  EXPECT_EQ(Transform("Scale/Z").Get<InputField>()->text(), "-0.3");
}

TEST_F(InspectorFrame, ALayerTakesTheWholeSelectionAndHidesIt) {
  engine().levelLayers.push_back({"Flooded", false});
  const Object& other = Inspect("Crate");
  Object& orphan = Place("Crate");
  // The level lists no such layer, so the dropdown has nothing to show for it, but choosing a
  // listed layer must still work.
  orphan.Get<GameObjectLayer>()->currentLayer = "Gone";
  Holding({Key::Shift}, [&] { engine().SetSelector(orphan); });
  EXPECT_EQ(Transform("Layer/Layers").Get<Dropdown>()->caption->text, "");
  Choose(Transform("Layer/Layers"), "Base Layer");
  EXPECT_EQ(orphan.Get<GameObjectLayer>()->currentLayer, "Base Layer");

  Choose(Transform("Layer/Layers"), "Flooded");
  EXPECT_EQ(other.Get<GameObjectLayer>()->currentLayer, "Flooded");
  // The flag given with "Flooded" is false, so objects that join this layer disappear at once, the
  // whole selection included.
  EXPECT_FALSE(other.active() || orphan.active());
}

TEST_F(InspectorFrame, CopiesTheIdAndPastesAPoseOnThePrimarySelection) {
  // The next object placed gets this id, which makes the clipboard text predictable.
  engine().createObjId = 42;
  Object& source = Inspect("Crate", {1, 2, 3});
  Click(Transform("Layer/Id"));
  EXPECT_EQ(Device::Clipboard(), "42");
  // Only the id has been copied so far, so there is no pose to paste and the crate stays put.
  Click(Transform("Pose/ButtonPaste"));
  EXPECT_EQ(source.position(), Vec3(1, 2, 3));

  source.SetEuler({0, 30, 0});
  source.SetLocalScale(Vec3(2));
  Click(Transform("Pose/ButtonCopy"));
  const Object& other = Inspect("Crate");
  const Object& primary = InspectToo("Crate");
  Choose(Transform("Pose/PasteType"), "Scale");
  Click(Transform("Pose/ButtonPaste"));
  EXPECT_EQ(primary.localScale(), Vec3(2));
  EXPECT_EQ(primary.position(), Vec3(0));
  EXPECT_EQ(other.localScale(), Vec3(1));

  Choose(Transform("Pose/PasteType"), "All");
  Click(Transform("Pose/ButtonPaste"));
  // Typing X keeps the pasted Y of 30, which shows that the rotation fields were refreshed by the
  // paste.
  Enter(Transform("Rotation/X"), "10");
  EXPECT_EQ(primary.position(), Vec3(1, 2, 3));
  EXPECT_EQ(primary.euler(), Vec3(10, 30, 0));
}

class Hierarchy : public InspectorFixture {
protected:
  static HierarchyWindow& window() { return *engine().hierarchyWindow; }
  static Object& Rows() { return window().content->object(); }

  // Tab toggles the window, so this is meant for a closed one; a second call would close it again.
  void Open(std::string_view category) {
    Press(Key::Tab);
    Click(window().At("CATEGORY").At(category));
  }
};

TEST_F(Hierarchy, CountsListsAndSearchesOneCategory) {
  for (const char* name : {"Crate", "FloorFan", "FloorLamp"}) Place(name);
  Place("Lamp", "LIGHT");
  Open("ENVIRONMENT");
  EXPECT_EQ(window().At<Text>("CATEGORY/ENVIRONMENT/_count").text, "3");
  EXPECT_THAT(ShownChildren(Rows()), ElementsAre("Crate", "FloorFan", "FloorLamp"));
  // The search ignores case and matches inside a name: "orf" is in "floorfan" but not in
  // "floorlamp".
  Enter(window().inputSearch->object(), "ORf");
  EXPECT_THAT(ShownChildren(Rows()), ElementsAre("FloorFan"));

  // The lamp shows although "ORf" was typed before, so changing the category also drops the
  // search.
  Click(window().At("CATEGORY/LIGHT"));
  EXPECT_THAT(ShownChildren(Rows()), ElementsAre("Lamp"));
  EXPECT_FALSE(window().At("CATEGORY/ENVIRONMENT/_active").active());

  // The first Tab closes the window and the second opens it again, now without a chosen category.
  Press(Key::Tab);
  Press(Key::Tab);
  EXPECT_TRUE(window().object().active());
  EXPECT_FALSE(window().contentPanel->active() || window().At("CATEGORY/LIGHT/_active").active());
}

TEST_F(Hierarchy, ALongListHasFewRowsAndReachesItsEnd) {
  for (int i = 0; i < 300; ++i) Place("Crate");
  Object& last = Place("Safe");
  Open("ENVIRONMENT");
  // The list holds 301 objects but keeps fewer than 30 rows, which are used again for other
  // objects while it scrolls. The step lets the rows catch up before one is looked up by name.
  Rows().GetInParents<ScrollView>()->SetProgress(1);
  Step();
  EXPECT_LT(Rows().childCount(), 30);
  Click(Rows().At("Safe"));
  EXPECT_EQ(engine().selectedGo.get(), &last);
}

TEST_F(Hierarchy, FindsAnObjectAlongItsOwnForwardAxis) {
  Object& crate = Place("Crate", "OTHER", {10, 0, 20});
  crate.SetEuler({0, 90, 0});
  Open("OTHER");
  Click(Rows().At("Crate/ButtonFind"));
  const Object& rig = engine().cameraEditor->object();
  // Turned by 90 degrees, the crate faces along X. The camera stands 6 units ahead and 6 up, at
  // (16, 6, 20), turned back by 90 + 180 = 270 degrees; equal distance and height make it look
  // down at 45.
  EXPECT_THAT(rig.position(), IsNear(Vec3(16, 6, 20), 1e-3f));
  EXPECT_THAT(rig.euler(), IsNear(Vec3(45, 270, 0), 1e-2f));
  EXPECT_FALSE(engine().selectedGo);
}

TEST_F(Hierarchy, TheRowOfADeletedObjectWorksAgainOnlyAfterUndo) {
  Object& crate = Place("Crate");
  Open("ENVIRONMENT");
  engine().editorTrash->AddTrash(crate);
  const Vec3 before = engine().cameraEditor->object().position();
  Click(Rows().At("Crate/ButtonFind"));
  EXPECT_EQ(engine().cameraEditor->object().position(), before);

  engine().editorTrash->UndoTrashItem();
  Click(Rows().At("Crate"));
  // The address is compared: undo must return the same object, not a copy, or the row would point
  // at something that is gone.
  EXPECT_EQ(engine().selectedGo.get(), &crate);
}

}  // namespace
}  // namespace vt
