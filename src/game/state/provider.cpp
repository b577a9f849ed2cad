/*
 * Adds the real length of each frame to gameTime, on an object that is marked at its creation to
 * outlive the scene it was made in.
 */
#include "game/state/provider.h"

#include "runtime/scene/scene.h"

namespace vt {

void Provider::Describe(Schema<Provider>& schema) {
  schema.Field<&Provider::gameTime>("gameTime").Field<&Provider::gameDifficult>("gameDifficult");
  schema.Field<&Provider::blockInterstitial>("blockInterstitial");
  schema.Field<&Provider::adRewardHpLeft>("adRewardHpLeft");
  schema.Field<&Provider::adRewardPistolLeft>("adRewardPistolLeft");
}

void Provider::OnCreate() { object().KeepAcrossScenes(); }

void Provider::OnFrame() { gameTime += Time::RealDelta(); }

}  // namespace vt
