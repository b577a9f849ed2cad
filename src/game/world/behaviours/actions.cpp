/*
 * Small components that carry out one action each. Their methods are published by name in Describe
 * so that other parts of a scene can call them; HotkeyButton instead checks its key every frame
 * and raises its own event.
 */
#include "game/world/behaviours/actions.h"

#include "runtime/device/device.h"
#include "runtime/input/input.h"
#include "runtime/scene/schema.h"

namespace vt {

void Destroy::Describe(Schema<Destroy>& schema) {
  schema.Field<&Destroy::first>("first").Field<&Destroy::second>("second").Field<&Destroy::third>("third");
  schema.Method<&Destroy::DestroySelf>("DestroySelf").Method<&Destroy::DestroyAll>("DestroyAll");
  schema.Method<&Destroy::Destroy1>("Destroy1").Method<&Destroy::Destroy2>("Destroy2");
  schema.Method<&Destroy::Destroy3>("Destroy3");
}

// Empty slots are skipped here, whereas Destroy1 to Destroy3 need their slot filled. The loop runs
// over copies of the three references, so it does not read this component's fields again once it
// has begun.
void Destroy::DestroyAll() {
  for (const Ref<Object> target : {first, second, third}) {
    if (target) target->Destroy();
  }
}

void Disable::Describe(Schema<Disable>& schema) {
  schema.Field<&Disable::first>("first").Field<&Disable::second>("second").Field<&Disable::third>("third");
  schema.Method<&Disable::DisableSelf>("DisableSelf").Method<&Disable::DisableAll>("DisableAll");
  schema.Method<&Disable::Disable1>("Disable1").Method<&Disable::Disable2>("Disable2");
  schema.Method<&Disable::Disable3>("Disable3");
}

// Skips empty slots as DestroyAll does, but the objects are only hidden and still exist.
void Disable::DisableAll() {
  for (const Ref<Object> target : {first, second, third}) {
    if (target) target->Hide();
  }
}

void TriggerEvent::Describe(Schema<TriggerEvent>& schema) {
  // CallEvent uses a checked lookup, so an index outside the list throws.
  schema.Field<&TriggerEvent::events>("events").Method<&TriggerEvent::CallEvent>("CallEvent");
}

void HotkeyButton::Describe(Schema<HotkeyButton>& schema) {
  schema.Field<&HotkeyButton::hotkey>("hotkey").Field<&HotkeyButton::hotkeyEvent>("hotkeyEvent");
}

void HotkeyButton::OnFrame() {
  if (Input::Pressed(hotkey)) hotkeyEvent.Invoke();
}

void OpenURL::Describe(Schema<OpenURL>& schema) {
  schema.Field<&OpenURL::URL>("URL").Field<&OpenURL::analyticEvent>("analyticEvent");
  schema.Field<&OpenURL::analyticParamName>("analyticParamName")
      .Field<&OpenURL::analyticParam>("analyticParam");
  schema.Method<&OpenURL::GoToURL>("GoToURL");
}

void OpenURL::GoToURL() { Device::OpenLink(URL); }

}  // namespace vt
