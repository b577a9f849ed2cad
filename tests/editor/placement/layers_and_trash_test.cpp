/*
 * Drives the layer panel and the trash window by simulated clicks and typing, then compares the
 * engine's layer list, the placed objects and the rows on screen. The helpers reach both windows
 * through the shared engine, so each step builds on what earlier ones left. Renaming, removing or
 * hiding a layer also has to act on objects in the trash, which is where the two windows meet.
 */
#include "editor/placement/editor_level_layers.h"
#include "editor/placement/editor_trash_window.h"
#include "runtime/ui/button.h"
#include "support/editor_input_test.h"

namespace vt {
namespace {

using testing::ElementsAre;

class LayersAndTrashTest : public EditorInputTest {
protected:
  LayersAndTrashTest() {
    Press(Key::Backquote);
    Trash().ShowWindow();
  }

  static EditorLevelLayers& Layers() { return *engine().levelLayersPanel; }
  static EditorTrashWindow& Trash() { return *engine().editorTrash; }
  static Object& Row(int index) { return Layers().content->Child(index); }

  static std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (const LevelLayer& layer : engine().levelLayers) names.push_back(layer.layerName);
    return names;
  }

  // Returns a Ref, which tests as false once the object is destroyed, so a test can ask later
  // whether a removed layer took it along.
  static Ref<Object> PlaceOn(std::string layer, std::string_view name = "Crate") {
    Object& placed = Place(name);
    placed.Get<GameObjectLayer>()->currentLayer = std::move(layer);
    return placed;
  }

  void AddLayer() { Click(Layers().At("ButtonAdd")); }

  void ConfirmName(std::string_view name) {
    Enter(Layers().inputNewLayerName->object(), name);
    Click(Layers().newLayerNameWindow->At("//ButtonConfirm"));
  }
};

TEST_F(LayersAndTrashTest, ANewLayerNeverTakesANameInUse) {
  AddLayer();
  AddLayer();
  // Deleting row 1 first leaves New Layer 3, so number 3 is taken and the swapped form Layer New 3
  // is used. The second pass deletes New Layer 3, which frees that name for the last add.
  for (int i = 0; i < 2; ++i) {
    Click(Row(1).At("ButtonDelete"));
    AddLayer();
  }
  EXPECT_THAT(LayerNames(), ElementsAre("Base Layer", "Layer New 3", "New Layer 3"));

  // Both forms of number 4 are taken, so the number goes up to 5. The list is assigned directly,
  // so UpdateWindow has to rebuild the rows first.
  engine().levelLayers = {{"Base Layer", true}, {"New Layer 4", true}, {"Layer New 4", true}};
  Layers().UpdateWindow();
  AddLayer();
  EXPECT_EQ(LayerNames().back(), "New Layer 5");
  EXPECT_FALSE(Row(0).At("ButtonRename").active() || Row(0).At("ButtonDelete").active());
}

TEST_F(LayersAndTrashTest, RenamingReachesPlacedAndTrashedObjectsAndTheCurrentLayer) {
  AddLayer();
  Click(Row(1).At("LayerName"), Vec2(0.5f));
  const Ref<Object> placed = PlaceOn("New Layer 2"), trashed = PlaceOn("New Layer 2");
  Trash().AddTrash(*trashed);

  Click(Row(1).At("ButtonRename"));
  // This name is in use, so the window stays open with its error and the next name goes into the
  // same window.
  ConfirmName("Base Layer");
  EXPECT_TRUE(Layers().newLayerNameWindow->At("//ERROR").activeInScene());
  EXPECT_FALSE(engine().hotkeysWork);
  ConfirmName("Walls");

  EXPECT_THAT(LayerNames(), ElementsAre("Base Layer", "Walls"));
  EXPECT_EQ(engine().currLevelLayer, "Walls");
  EXPECT_EQ(Layers().currLayerText->text, "Walls");
  EXPECT_EQ(placed->Get<GameObjectLayer>()->currentLayer, "Walls");
  EXPECT_EQ(trashed->Get<GameObjectLayer>()->currentLayer, "Walls");
  EXPECT_EQ(Trash().content->Child(0).At<Text>("Layer").text, "Walls");
  EXPECT_TRUE(engine().hotkeysWork);
}

TEST_F(LayersAndTrashTest, RemovingALayerDestroysItsObjectsAndNoOthers) {
  AddLayer();
  Layers().SelectLayer(Row(1));
  const Ref<Object> placed = PlaceOn("New Layer 2"), trashed = PlaceOn("New Layer 2");
  // The Barrel shares the trash with a doomed Crate, so the removal must pick by layer and not
  // empty the trash.
  const Ref<Object> spared = PlaceOn("Base Layer"), sparedInTrash = PlaceOn("Base Layer", "Barrel");
  Trash().AddTrash(*sparedInTrash);
  Trash().AddTrash(*trashed);

  Click(Row(1).At("ButtonDelete"));
  EXPECT_FALSE(placed || trashed);
  EXPECT_TRUE(spared && sparedInTrash);
  EXPECT_THAT(ChildNames(*Trash().content), ElementsAre("Barrel"));
  EXPECT_EQ(engine().currLevelLayer, "Base Layer");
}

TEST_F(LayersAndTrashTest, ARestoredObjectIsShownOrHiddenAsItsLayerIsByThen) {
  AddLayer();
  const Ref<Object> placed = PlaceOn("New Layer 2"), other = PlaceOn("Base Layer");
  // The layer is hidden, then shown again, while the object lies in the trash. Undo must go by the
  // layer's state at that moment.
  for (const bool shown : {false, true}) {
    Trash().AddTrash(*placed);
    Click(Row(1).At("Toggle"));
    Click(Trash().buttonUndo->object());
    EXPECT_EQ(engine().levelLayers[1].show, shown);
    EXPECT_EQ(placed->activeInScene(), shown);
    EXPECT_TRUE(other->active());
  }
  Click(Row(1).At("Toggle"));
  EXPECT_FALSE(placed->active());
}

TEST_F(LayersAndTrashTest, UndoBringsBackTheNewestAndARowItsOwnObject) {
  const Object& holder = engine().levelParent->At("ENVIRONMENT");
  const Vec3 position(1.1f, 0.2f, 3.3f);
  for (const char* name : {"Crate", "Barrel", "Sofa"}) {
    Object& placed = Place(name, "ENVIRONMENT", position);
    Trash().AddTrash(placed);
    // Trashing an object twice must not give it a second row.
    Trash().AddTrash(placed);
  }
  EXPECT_THAT(ChildNames(*Trash().content), ElementsAre("Crate", "Barrel", "Sofa"));

  // Barrel returns by its own row, then the button takes Sofa as the newest and Crate last. The
  // direct call meets an empty trash and must change nothing.
  Click(Trash().content->At("Barrel/ButtonRestore"));
  Click(Trash().buttonUndo->object());
  EXPECT_TRUE(Trash().buttonUndo->interactable);
  Click(Trash().buttonUndo->object());
  Trash().UndoTrashItem();

  EXPECT_THAT(ChildNames(holder), ElementsAre("Barrel", "Sofa", "Crate"));
  EXPECT_EQ(holder.Child(0).position(), position);
  EXPECT_FALSE(holder.Child(0).Get<EditorTrash>());
  EXPECT_FALSE(Trash().buttonUndo->interactable);
}

}  // namespace
}  // namespace vt
