/*
 * Tests two services of the level engine on a tiny level: hiding objects by layer and fading the
 * ambient light. The fixture builds three objects, two of them on the Cargo layer and one of those
 * marked as not to be shown by the switch. The tests fill the engine's lists by hand before
 * calling it.
 */
#include "game/world/floor/level_engine.h"

#include "game/world/floor/game_object_layer.h"
#include "runtime/render/render_scene.h"
#include "support/game_test.h"

namespace vt {
namespace {

class Hub : public GameTest {
protected:
  Object& level = Spawn(R"(<Object><LevelEngine isEditorLevel="true"/>
    <Object name="crate"><GameObjectLayer currentLayer="Cargo"/></Object>
    <Object name="scripted"><GameObjectLayer currentLayer="Cargo" dontShow="true"/></Object>
    <Object name="wall"><GameObjectLayer/></Object></Object>)");
  LevelEngine& hub = *level.Get<LevelEngine>();
};

TEST_F(Hub, HidingALayerSparesOtherLayersAndScriptedObjects) {
  hub.levelObjects = level.AllInChildren<GameObjectLayer>();
  hub.SwitchLevelLayer("Cargo", false);
  EXPECT_TRUE(level.At("crate").active()) << "The floor has no such layer yet.";

  hub.levelLayers = {{"Cargo", true}};
  hub.SwitchLevelLayer("Cargo", false);
  EXPECT_FALSE(hub.levelLayers[0].show);
  EXPECT_FALSE(level.At("crate").active());
  EXPECT_TRUE(level.At("scripted").active());
  EXPECT_TRUE(level.At("wall").active());
}

TEST_F(Hub, ASecondAmbienceFadeStartsFromTheLightOfThatMoment) {
  const Color& ambient = RenderScene::Get().ambient;
  hub.ambienceColors = {{"dark", kBlack}, {"bright", kWhite}};
  hub.ChangeLevelAmbience("dark", true);
  // Black is set at once, then a two-second fade to white begins; after one second it is halfway,
  // at 0.5.
  hub.ChangeLevelAmbience("bright", false);
  Pass(1);
  EXPECT_NEAR(ambient.r, 0.5f, 0.02f);

  // The new fade starts from 0.5, so one second brings 0.25 and not 0.5. The unknown ident must
  // neither disturb it nor become the current one.
  hub.ChangeLevelAmbience("dark", false);
  hub.ChangeLevelAmbience("unknown", true);
  Pass(1);
  EXPECT_NEAR(ambient.r, 0.25f, 0.02f);
  Pass(1.1f);
  EXPECT_EQ(ambient, kBlack);
  EXPECT_EQ(hub.currAmbienceColorIdent, "dark");
}

}  // namespace
}  // namespace vt
