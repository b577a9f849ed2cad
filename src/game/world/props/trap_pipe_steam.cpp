/*
 * Runs a pipe as steady steam, timed jets or nothing. `SetWorkType` sets the mode, `OnFrame`
 * counts the jets and pauses, and both go through `SetSteaming`, which keeps the damage trigger,
 * the particles and the hiss in step.
 */
#include "game/world/props/trap_pipe_steam.h"

#include "game/world/floor/level_engine.h"
#include "runtime/audio/sound_source.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/scene/scene.h"

namespace vt {

void TrapPipeSteam::Describe(Schema<TrapPipeSteam>& schema) {
  using Pipe = TrapPipeSteam;
  schema.Field<&Pipe::workType>("workType").Field<&Pipe::delay>("delay").Field<&Pipe::duration>("duration");
  schema.Field<&Pipe::fx>("fx").Field<&Pipe::hitTrigger>("hitTrigger");
  schema.Field<&Pipe::stopCollision>("stopCollision").Method<&Pipe::SetWorkType>("SetWorkType");
}

void TrapPipeSteam::SetWorkType(WorkType wt) {
  // Stored before `SetSteaming` is called, because that reads it to decide whether the steam
  // hurts.
  workType = wt;
  SetSteaming(wt == WorkType::Persist);
  stopCollision->SetActive(wt == WorkType::Persist);
}

void TrapPipeSteam::OnStart() {
  SetWorkType(workType);
  if (LevelEngine::InEditor()) At("StopCollision/Marker").Show();
}

void TrapPipeSteam::OnFrame() {
  if (workType != WorkType::Period) return;
  // One timer runs at a time: by default the pipe rests for 2 seconds, steams for 1 and repeats.
  float& timer = _steamInProcess ? _durationTimer : _delayTimer;
  timer -= Time::Delta();
  if (timer <= 0) SetSteaming(!_steamInProcess);
}

void TrapPipeSteam::SetSteaming(bool steaming) {
  _steamInProcess = steaming;
  // Both timers are refilled at each change, so time past zero is not carried into the next phase.
  _delayTimer = delay;
  _durationTimer = duration;
  hitTrigger->SetActive(steaming && workType == WorkType::Period);

  // Hiding the steam stops it, so it must know by itself whether to go on when it is shown again.
  SoundSource& hiss = *fx->Get<SoundSource>();
  fx->playOnEnable = hiss.playOnEnable = steaming;
  if (steaming) {
    fx->Play();
    hiss.Play();
  } else {
    fx->Stop();
    hiss.Stop();
  }
}

}  // namespace vt
