#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

class Text;

/// Tells the designer what has gone wrong, and stays until it has been acknowledged.
class MessageWindow : public Singleton<MessageWindow> {
public:
  static void Describe(Schema<MessageWindow>& schema);

  static void Show(std::string title, std::string message);

  Ref<Text> titleText;
  Ref<Text> messageText;
};

}  // namespace vt
