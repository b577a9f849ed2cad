/*
 * Runs a world in fixed frames of 1/60 s and turns logged errors into failures. Restart and
 * PlayLevel replace the world through NewWorld, then step one frame. The log listener merely
 * records; CheckLog, called by Step and Quit, does the failing.
 */
#include "driver/session.h"

#include "runtime/device/device.h"
#include "runtime/device/screen.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/object_reader.h"

namespace vt {

// Members are initialised in the header's order, so `random` reads the seed before the options are
// moved away.
Session::Session(Options options)
    : random(options.seed),
      _options(std::move(options)),
      _listener([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) Hear(message);
      }) {
  Restart(_options.scene);
}

void Session::Hear(std::string_view error) {
  // The first expected text found in the error takes it; later ones stay unseen even if they match
  // too.
  for (ExpectedError& expected : _expectedErrors) {
    if (error.find(expected.text) != error.npos) {
      expected.seen = true;
      return;
    }
  }
  if (_firstError.empty()) _firstError = error;
}

void Session::Step() {
  _world->Step(kFrame);
  CheckLog();
}

void Session::Pass(float seconds) {
  PassUntil(seconds, [] { return false; });
}

bool Session::PassUntil(float seconds, FunctionRef<bool()> done) {
  // Half a second makes 30 frames. `done` is asked before each step and once after the last.
  for (long frames = std::lround(seconds / kFrame); !done(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Session::NewWorld() {
  // The seed moves on, so every launch differs yet a run can be repeated.
  _world.emplace(World::Options{.seed = _options.seed++});
  Screen::Get().size = _options.size;
  Device::Get().simulatedLanguage = _options.language;
}

void Session::Restart(const std::string& scene) {
  NewWorld();
  _options.program->launch(scene.empty() ? _options.program->firstScene : scene);
  Step();
}

void Session::PlayLevel(const std::string& level) {
  XmlElement floor = XmlElement::Parse(R"(<Scene>
    <Object name="[LEVEL]" use="floor/Level" LevelEngine.gameUI="/[GAME]/GameUI"><FloorBuilder/><NavSurface/></Object>
    <Object name="[GAME]" use="floor/Game"/>
  </Scene>)");
  floor.children[0].children[0].Set("level", level);

  NewWorld();
  Instantiate(Content::Get().Template("state/Provider"));
  Object scene;
  ObjectReader::Apply(floor, scene);
  _world->ReplaceScene(scene);
  Step();
}

void Session::Quit() {
  // The world goes first, so that errors logged while it is torn down still count.
  _world.reset();
  CheckLog();
  for (const ExpectedError& expected : _expectedErrors) {
    if (!expected.seen) Fail("expect-error {}: no such error was logged", expected.text);
  }
}

void Session::Draw() {
  if (!_window) _window.emplace(Window::Mode::Hidden, _options.size);
  Renderer::Get().Draw(_options.size.x, _options.size.y);
}

void Session::CheckLog() {
  if (!_firstError.empty()) Fail("the log shows an error: {}", _firstError);
}

}  // namespace vt
