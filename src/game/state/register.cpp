/*
 * Hands the types of the state components to the runtime as template arguments of Register, in
 * four groups: audio, the stores of the current game, the databases of achievements, documents,
 * perks and arena buildings, and the modules that save and load.
 */
#include "game/state/register.h"

#include "game/state/achievements_bd.h"
#include "game/state/audio_engine.h"
#include "game/state/audio_sound_player.h"
#include "game/state/bag.h"
#include "game/state/battle_arena_buildings_bd.h"
#include "game/state/common.h"
#include "game/state/documents_bd.h"
#include "game/state/global_vars.h"
#include "game/state/perks_bd.h"
#include "game/state/provider.h"
#include "game/state/quests_bd.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_game_module.h"
#include "game/state/story_resources.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterState() {
  Register<AudioEngine, AudioEngineClips, AudioSoundPlayer, AudioVoice>();
  Register<Provider, Common, Bag, GlobalVars, QuestsBD, StoryResources>();
  Register<AchievementsBD, DocumentsBD, PerksBD, BattleArenaBuildingsBD>();
  Register<SaveGameModule, LoadGameModule>();
}

}  // namespace vt
