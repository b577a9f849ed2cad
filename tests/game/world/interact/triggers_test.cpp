/*
 * Checks what triggers and checkpoints do when the hero enters them or presses the button inside.
 * Approach brings the hero into the trigger, so an entry has already happened when it returns;
 * StepAway and StepUp produce a second one. Effects are read from the event log, the level engine,
 * the music source and the save slots. Some tests call OnInteract directly to repeat an action
 * without walking.
 */
#include "game/state/audio_engine.h"
#include "game/state/saves/load_game_module.h"
#include "game/world/interact/checkpoint_trigger.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/interact/interact_test.h"
#include "runtime/audio/sound_source.h"
#include "runtime/render/sprite_view.h"

namespace vt {
namespace {

using Triggers = InteractTest;

TEST_F(Triggers, ActOnEntryOrOnTheButtonAndOnceOrEveryTime) {
  const struct {
    bool onlyOnce, needActivate;
    std::string heardOnEntry, heardInTheEnd;
  } cases[] = {
      {true, false, "Beat(7)", "Beat(7)"},
      {false, false, "Beat(7)", "Beat(7)Beat(7)"},
      {true, true, "", "Beat(7)"},
      {false, true, "", "Beat(7)Beat(7)"},
  };
  // Each row sees two entries and three uses, two in the first stay and one in the second. A
  // reusable trigger on the button still beats twice, not three times, since it acts once per
  // stay.
  for (const auto& c : cases) {
    const GameTrigger& trigger = Approach<GameTrigger>("Trigger", fmt::format(R"(GameTrigger.eventName="Beat"
        GameTrigger.paramName="7" GameTrigger.onlyOnce="{}" GameTrigger.needActivate="{}")",
                                                                              c.onlyOnce, c.needActivate));
    EXPECT_EQ(Heard(), c.heardOnEntry);
    Use();
    Use();
    StepAway();
    StepUp();
    Use();
    EXPECT_EQ(Heard(), c.heardInTheEnd);
    EXPECT_EQ(trigger.alreadyUsed(), c.onlyOnce);
  }
}

TEST_F(Triggers, SecretsCountAsFoundOnceTheyAreSpent) {
  // The first secret is spent on entry, the second is reusable, and the third trigger is no
  // secret. So two secrets exist and one counts as found, though the achievement advances for
  // both.
  Approach<GameTrigger>("Trigger", R"(GameTrigger.type="Secret")", R"(
      <Object use="Other/Trigger" pos="9 0 0" GameTrigger.type="Secret" GameTrigger.onlyOnce="false"/>
      <Object use="Other/Trigger" pos="-9 0 0" GameTrigger.type="ShowAd"/>)");
  EXPECT_EQ(Notice(), Localise(147));
  MoveTo({9, 0, 0});
  MoveTo({-9, 0, 0});
  EXPECT_EQ(LevelEngine::Instance()->secretsCount, 2);
  EXPECT_EQ(LevelEngine::Instance()->GetSecretsFoundCount(), 1);
  EXPECT_EQ(Progress("secret_5"), 2);
}

TEST_F(Triggers, ChangeTheMusicAndTheLight) {
  GameTrigger& trigger = Approach<GameTrigger>(
      "Trigger",
      R"(GameTrigger.type="PlaySound" GameTrigger.targetAudioClipIdent="Blackout" GameTrigger.onlyOnce="false")");
  const SoundSource& music = *AudioEngine::Instance()->musicSource;
  // The trigger is reusable, so one object can start the music and then stop it. The wait leaves
  // time for the change to take effect.
  for (const auto& [action, playing] : {std::pair{1, true}, {GameTrigger::kStopMusic, false}}) {
    trigger.audioAction = action;
    trigger.OnInteract();
    Pass(4);
    EXPECT_EQ(music.IsPlaying(), playing);
  }

  // The same trigger now changes the light; the ident it is given must exist among the engine's
  // colours.
  LevelEngine::Instance()->ambienceColors.push_back({"Dark", {0, 0, 0, 1}});
  trigger.type = GameTrigger::Type::ChangeAmbience;
  trigger.targetAmbienceIdent = "Dark";
  trigger.activateFlashlight = true;
  trigger.OnInteract();
  EXPECT_EQ(LevelEngine::Instance()->currAmbienceColorIdent, "Dark");
  EXPECT_TRUE(Hero().flashlight->active());
}

TEST_F(Triggers, TheEditorShowsTheirTypeAtItsNaturalSize) {
  // The trigger is stretched unevenly on purpose: the icon inside it must cancel 4, 1 and 9 and
  // come out at scale 1.
  const Object& editor = Spawn(R"(<Object use="floor/Level" LevelEngine.isEditorLevel="true">
    <Edit path="INTERACT"><Object use="Other/Trigger" scale="4 1 9" GameTrigger.type="Secret"/></Edit></Object>)");
  Step();
  const SpriteView& marker = editor.At<SpriteView>("//Icon");
  EXPECT_TRUE(marker.running());
  EXPECT_EQ(marker.sprite, editor.GetInChildren<GameTrigger>()->secretIcon);
  EXPECT_THAT(marker.object().scale(), IsNear(Vec3(1), 0.001f));
}

TEST_F(Triggers, ACheckpointSavesIntoTheFirstSlotOnce) {
  const CheckpointTrigger& checkpoint = Approach<CheckpointTrigger>("Checkpoint");
  Object& informer = Hud().At("Main/CheckPointInformer");
  EXPECT_TRUE(checkpoint.alreadyUsed() && informer.active());
  // A slot without a save carries the date none, so any other text means that the first slot was
  // written.
  EXPECT_NE(LoadGameModule::Instance()->GetLoadGameSlotsData()[0].saveDate, "none");

  // Hidden by hand, so that its return would betray a second save on the next entry.
  informer.Hide();
  StepAway();
  StepUp();
  EXPECT_FALSE(informer.active());
}

}  // namespace
}  // namespace vt
