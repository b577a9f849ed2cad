#include "game/interface/menu/failed_load_notice.h"

#include "runtime/scene/content.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

/// A floor restores itself and its hero within this much game time of starting.
constexpr float kBackSettles = 0.25f;

}  // namespace

void FailedLoadNotice::Describe(Schema<FailedLoadNotice>& schema) {
  using Self = FailedLoadNotice;
  schema.Field<&Self::window>("window").Field<&Self::sceneText>("sceneText");
  schema.Field<&Self::failureText>("failureText");
  schema.Method<&Self::Close>("Close");
}

void FailedLoadNotice::Show(const std::string& scene, const std::string& failure, Ref<Object> leaving) {
  Object& made = Instantiate(Content::Get().Template("menu/FailedLoadNotice"));
  made.KeepAcrossScenes();
  FailedLoadNotice& notice = *made.Get<FailedLoadNotice>();
  notice.sceneText->text = scene;
  notice.failureText->text = failure;
  notice.AppearOnceBack(leaving);
}

Routine FailedLoadNotice::AppearOnceBack(Ref<Object> leaving) {
  while (leaving && leaving->activeInScene()) co_await NextFrame();
  co_await Seconds(kBackSettles);  // Game time: an advert may hold it.
  window->Show();
  Time::SetScale(0);
}

// Every frame, since the scene that comes in, or an advert that closes, lets time run again.
void FailedLoadNotice::OnFrame() {
  if (window->active()) Time::SetScale(0);
}

void FailedLoadNotice::Close() {
  window->Hide();
  object().Destroy();
  Time::SetScale(1);
}

}  // namespace vt
