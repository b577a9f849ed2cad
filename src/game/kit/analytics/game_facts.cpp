/*
 * Reads single facts from the running game's singletons at the moment of the call, so the one a
 * fact comes from must exist by then.
 */
#include "game/kit/analytics/game_facts.h"

#include "game/interface/hud/game_ui.h"
#include "game/state/provider.h"
#include "game/world/behaviours/fps_counter.h"
#include "game/world/player/player.h"

namespace vt::GameFacts {

Fact Difficulty() { return {"game_difficult", std::string(EnumName(Provider::Instance()->gameDifficult))}; }

// The cast cuts off any fraction, so 59.9 goes out as 59.
Fact LevelTime() { return {"level_time", static_cast<int>(Provider::Instance()->gameTime)}; }

Fact PlayerHealth() { return {"player_hp", static_cast<int>(Player::Instance()->hp)}; }

Fact FrameRates() { return {"game_fps", GameUI::Instance()->fpsCounter->GetLastFpsCount()}; }

}  // namespace vt::GameFacts
