/*
 * Edits a keypad's code directly in the display text, which is the only copy kept here.
 */
#include "game/world/interact/code_entry.h"

#include "game/state/audio_engine.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {

void CodeEntry::Type(std::string_view key) const {
  if (_display.text.size() < kMaxLength) _display.text += key;
  _confirm.interactable = true;
  AudioEngine::Instance()->PlaySound("TerminalInput");
}

void CodeEntry::Erase() const {
  // The last character goes through Clear, which also switches the confirm key off.
  if (_display.text.size() > 1)
    _display.text.pop_back();
  else
    Clear();
  AudioEngine::Instance()->PlaySound("TerminalInput");
}

void CodeEntry::Clear() const {
  _display.text.clear();
  _confirm.interactable = false;
}

}  // namespace vt
