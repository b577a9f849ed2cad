/*
 * Exercises the palette of placeable templates and the brush that carries one of them over the
 * level. Typically a test arms the brush with an entry, aims the pointer at a world point and
 * clicks, then examines the ghost under the brush or the copies in the level's holders. Arming
 * clicks through the categories, so the palette has to be shown beforehand. It is hidden
 * afterwards, since clicks on the interface place nothing.
 */
#include "editor/inspector/hierarchy_window.h"
#include "editor/inspector/inspector.h"
#include "editor/placement/designer_element_fab.h"
#include "editor/placement/designer_panel.h"
#include "editor/placement/editor_brush.h"
#include "editor/placement/editor_trash_window.h"
#include "game/world/optimisation/optimization_component.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/ui/scroll_view.h"
#include "support/editor_input_test.h"

namespace vt {
namespace {

class PaletteTest : public EditorInputTest {
protected:
  PaletteTest() { Press(Key::F1); }

  static Object& Palette() { return engine().designerPanel->object(); }
  static Object& Brush() { return engine().brush->object(); }
  static Object& Holder(std::string_view name) { return engine().levelParent->At(name); }

  /// Visits every category, so that each has filled itself.
  std::vector<Ref<DesignerElementFab>> AllEntries() {
    for (const Object& button : engine().designerPanel->categoryContent->children()) Click(button);
    Step();
    // Categories that are not chosen are inactive, so the search has to reach entries on inactive
    // shelves too.
    return Palette().AllInChildren<DesignerElementFab>();
  }

  // Needs the palette shown and leaves it hidden. A name that no entry bears leaves the brush as
  // it was, without a failure here.
  void Arm(std::string_view name) {
    for (const auto entry : AllEntries()) {
      if (entry->obj->name == name) engine().brush->SetBrush(*entry);
    }
    engine().designerPanel->HidePanel();
  }

  // The step lets the brush follow the pointer before a test reads its position or clicks.
  void AimAt(Vec3 point) {
    PointAt(Vec2(Camera::Main()->WorldToScreen(point)));
    Step();
  }
};

TEST_F(PaletteTest, HoldsEveryPlaceableTemplateOnce) {
  std::vector<std::string> placeable, held;
  for (const std::string_view folder : ResourcesLoadExtension::kFolders) {
    for (const std::string& name : Content::Get().Names(Content::kTemplates, folder))
      placeable.push_back(name.substr(folder.size()));
  }
  for (const auto entry : AllEntries()) held.push_back(entry->obj->name);
  // Matching the whole lists fails on a missing entry and also on a duplicate.
  EXPECT_THAT(held, testing::UnorderedElementsAreArray(placeable));
}

TEST_F(PaletteTest, EntriesGoToTheHoldersWhereTheGameLooksForThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"Floor", "ENVIRONMENT"},    {"SlidingDoor", "ENVIRONMENT"},
      {"WallLamp", "ENVIRONMENT"}, {"Roof", "ROOF"},
      {"Enemy4", "ENEMY"},         {"DoorTerminal", "INTERACT"},
      {"Trigger", "INTERACT"},     {"Kesh", "INTERACT"},
      {"Credit", "ITEMS"},         {"Lamp", "LIGHT"},
      {"TrapPipeSteam", "OTHER"}};
  for (const auto& [name, holder] : cases) {
    // Arm hid the palette in the previous round.
    engine().designerPanel->ShowPanel();
    Arm(name);
    engine().brush->CreateObjectOnGameSceneFromBrush();
    EXPECT_TRUE(Holder(holder).Find(name)) << name;
  }
}

TEST_F(PaletteTest, KeysSwitchTheCategoryUnlessHotKeysAreOff) {
  Press(Key::KeypadMultiply);
  EXPECT_TRUE(Palette().At("//Viewport/SuperSpecial").active());
  EXPECT_FALSE(Palette().At("//Viewport/Floor").active());
  EXPECT_TRUE(Palette().At("//ButtonSuperSpecial").Child(0).active());
  EXPECT_FALSE(Palette().At("//ButtonFloor").Child(0).active());

  engine().DisableHotkeys();
  Press(Key::Digit2);
  EXPECT_FALSE(Palette().At("//Viewport/Wall").active());
}

TEST_F(PaletteTest, MakesRoomForTheHierarchyAndTheInspector) {
  engine().SetSelector(&Place("Crate"));
  engine().hierarchyWindow->OpenWindow();
  Step();
  ASSERT_TRUE(Palette().active() && engine().inspector->object().active());

  const DesignerPanel& palette = *engine().designerPanel;
  for (const Object& button : palette.categoryContent->children())
    EXPECT_TRUE(Interface::ReachablePoint(button)) << button.name;
  const Object& shelf = palette.elementsParent->At("Viewport/Floor");
  EXPECT_TRUE(Interface::ReachablePoint(shelf.Child(0)));
  EXPECT_TRUE(Interface::ReachablePoint(Palette().At("Header/ButtonClose")));

  engine().designerPanel->HidePanel();
  Step();
  // With the palette hidden, the inspector reaches to the edge that the palette had occupied.
  const Area window = Place::Of(engine().inspector->object()).CanvasBounds();
  EXPECT_FLOAT_EQ(window.min.y, Place::Of(Palette()).CanvasBounds().min.y);
}

TEST_F(PaletteTest, EveryGhostStandsStillAndLetsRaysThrough) {
  for (const auto entry : AllEntries()) {
    engine().brush->SetBrush(*entry);
    // A few frames give a ghost that falls or walks the time to leave the brush's origin.
    Step(3);
    ASSERT_EQ(Brush().childCount(), 1) << entry->obj->name;
    const Object& ghost = Brush().Child(0);
    EXPECT_TRUE(ghost.active()) << ghost.name;
    EXPECT_EQ(ghost.localPosition(), Vec3(0)) << ghost.name;
    for (const auto collider : ghost.AllInChildren<Collider>())
      EXPECT_FALSE(collider->running()) << ghost.name;
  }
}

TEST_F(PaletteTest, ClicksPlaceCleanCopiesWithTheNextIds) {
  Click(Palette().At("//Viewport/Floor/FloorLab"));
  // The brush is armed by the click before, so this one is made with a piece in hand and must
  // still place nothing.
  Click(Palette().At("//ButtonProp"));
  EXPECT_EQ(Holder("ENVIRONMENT").childCount(), 0) << "clicks on the interface place nothing";

  Arm("Reactor");
  // The template must carry this component, or its absence from the copy below would prove
  // nothing.
  ASSERT_TRUE(engine().brush->currElement->obj->Get<OptimizationComponent>());
  // The first copy takes id 7 and the second, which is examined below, takes 8.
  engine().createObjId = 7;
  engine().currLevelLayer = "Walls";
  for (const float x : {-6.0f, 6.0f}) {
    AimAt({x, 0, 1});
    Click();
  }

  ASSERT_EQ(Holder("ENVIRONMENT").childCount(), 2);
  const Object& second = Holder("ENVIRONMENT").Child(1);
  EXPECT_EQ(second.name, "Reactor");
  EXPECT_THAT(second.position(), IsNear(Vec3(6, 0, 1), 0.05f));
  EXPECT_EQ(second.Get<GameObjectLayer>()->objectId, 8);
  EXPECT_EQ(second.Get<GameObjectLayer>()->currentLayer, "Walls");
  EXPECT_FALSE(second.Get<OptimizationComponent>());
  EXPECT_FALSE(second.Get<MeshView>()->overrideMaterial);
  EXPECT_TRUE(second.Get<Collider>()->running());

  // The pointer still rests on the second Reactor, so this click sends that one to the trash.
  Holding({Key::Ctrl}, [&] { Click(); });
  EXPECT_EQ(Holder("ENVIRONMENT").childCount(), 1);
  EXPECT_EQ(engine().editorTrash->trashParent->childCount(), 1);
}

TEST_F(PaletteTest, FloorPiecesKeepToWholeUnitsOfTheEditorFloor) {
  Place("Container", "ENVIRONMENT", {0, 1.5f, 0});
  engine().SetDummyFloorPosition(1.5f);
  Arm("FloorLab");
  // Coordinates are cut toward zero: -0.7 and 0.7 both give 0, where flooring would give -1 and
  // rounding 1. The 0.5 in z also gives 0, while the height stays at the editor floor's 1.5.
  for (const auto& [hit, snapped] : {std::pair{-0.7f, 0.0f}, {0.7f, 0.0f}, {1.3f, 1.0f}}) {
    AimAt({hit, 1.5f, 0.5f});
    EXPECT_EQ(Brush().position(), Vec3(snapped, 1.5f, 0));
  }

  Press(Key::Space);
  Holding({Key::Ctrl}, [&] {
    Input::Get().TurnWheel(1);
    Step();
  });
  EXPECT_THAT(Brush().forward(), IsNear(-kForward, 1e-4f));
}

TEST_F(PaletteTest, OtherPiecesSnapWithShiftAndTurnAboutAnyAxis) {
  Arm("WallLab");
  const Vec3 hit(2.6f, 0, -3.9f);
  AimAt(hit);
  EXPECT_THAT(Brush().position(), IsNear(hit, 0.05f));
  // Shift cuts 2.6 to 2 and -3.9 to -3, again toward zero. The step has to run while the key is
  // held.
  Holding({Key::Shift}, [&] { Step(); });
  EXPECT_EQ(Brush().position(), Vec3(2, 0, -3));

  Press(Key::Space);
  // The wheel turns about x while X is held, which gives the 9; the 45 about y comes from Space.
  Holding({Key::X}, [&] {
    Input::Get().TurnWheel(2);
    Step();
  });
  EXPECT_THAT(Brush().euler(), IsNear(Vec3(9, 45, 0), 0.01f));

  Press(Key::Escape);
  EXPECT_FALSE(engine().brush->work);
  EXPECT_EQ(Brush().childCount(), 0);
}

}  // namespace
}  // namespace vt
