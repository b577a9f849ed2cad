/*
 * Fills the title and text of the single message window and then shows it, so a second message
 * replaces the one that is still open.
 */
#include "editor/frame/message_window.h"

#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {

void MessageWindow::Describe(Schema<MessageWindow>& schema) {
  schema.Field<&MessageWindow::titleText>("titleText").Field<&MessageWindow::messageText>("messageText");
}

void MessageWindow::Show(std::string title, std::string message) {
  MessageWindow& window = *Instance();
  window.titleText->text = std::move(title);
  window.messageText->text = std::move(message);
  window.object().Show();
}

}  // namespace vt
