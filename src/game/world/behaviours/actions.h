#pragma once

#include "runtime/input/key.h"
#include "runtime/scene/event.h"

// Components that give buttons, keys and clips something to call.
namespace vt {

/// Destroys its own object, or up to three others.
class Destroy : public Component {
public:
  static void Describe(Schema<Destroy>& schema);

  void DestroySelf() { object().Destroy(); }
  void DestroyAll();
  void Destroy1() { first->Destroy(); }
  void Destroy2() { second->Destroy(); }
  void Destroy3() { third->Destroy(); }

  Ref<Object> first, second, third;
};

/// Hides its own object, or up to three others.
class Disable : public Component {
public:
  static void Describe(Schema<Disable>& schema);

  void DisableSelf() { object().Hide(); }
  void DisableAll();
  void Disable1() { first->Hide(); }
  void Disable2() { second->Hide(); }
  void Disable3() { third->Hide(); }

  Ref<Object> first, second, third;
};

/// Lets a clip raise one of several events by its number.
class TriggerEvent : public Component {
public:
  static void Describe(Schema<TriggerEvent>& schema);

  void CallEvent(int index) { events.at(index).Invoke(); }

  std::vector<Event> events;
};

/// Raises an event when a key goes down.
class HotkeyButton : public Component {
public:
  static void Describe(Schema<HotkeyButton>& schema);

  Key hotkey = Key::None;
  Event hotkeyEvent;

private:
  void OnFrame() override;
};

/// Opens a web address in the browser.
class OpenURL : public Component {
public:
  static void Describe(Schema<OpenURL>& schema);

  void GoToURL();

  std::string URL;
  // Carried for the designers; opening a link reports nothing.
  std::string analyticEvent;
  std::string analyticParamName;
  std::string analyticParam;
};

}  // namespace vt
