#include "runtime/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/core/error.h"
#include "runtime/device/device.h"
#include "runtime/device/screen.h"
#include "runtime/device/window_events.h"

namespace vt {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};

/// A software renderer frees and takes big blocks every frame; handing them back to the system costs page
/// faults.
void KeepFreedMemory() {
  constexpr int kMebibyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
  mallopt(M_TRIM_THRESHOLD, 128 * kMebibyte);
}

/// The graphics driver keeps tables for the life of the process; were it unloaded, they would count as leaks.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A software device fills pixels on a thread a core; one core is left to the game, which works on while the
/// frame before is filled. The device's own work of setting triangles up goes to a thread of its own, which
/// the renderer never keeps waiting between draws. A choice made by the user stands.
void LeaveTheGameACore() {
  const unsigned cores = std::thread::hardware_concurrency();
  if (cores > 2) setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), false);
  setenv("mesa_glthread", "true", false);
}

void StartVideo(Window::Mode mode) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (mode == Window::Mode::Hidden) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }

  // Without a display the library falls back on a driver that shows nothing.
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!started || blind) Fail("There is no display to open a window on.");
}

}  // namespace

struct Window::Platform {
  ~Platform() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  WindowEvents events;
};

Window::Window(Mode mode, glm::ivec2 size, const std::string& title)
    : _platform(std::make_unique<Platform>()) {
  KeepFreedMemory();
  LeaveTheGameACore();
  StartVideo(mode);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _platform->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (_platform->window) _platform->context = SDL_GL_CreateContext(_platform->window);
  if (!_platform->context) Fail("This machine offers no OpenGL ES 3.0 ({}).", SDL_GetError());

  if (mode == Mode::Shown) {
    SDL_SetWindowMinimumSize(_platform->window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
}

Window::~Window() { KeepLibrariesLoaded(); }

glm::ivec2 Window::size() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(_platform->window, &pixels.x, &pixels.y);
  return glm::max(pixels, 1);
}

bool Window::Exchange() {
  glm::ivec2 points;
  SDL_GetWindowSize(_platform->window, &points.x, &points.y);
  const bool came = _platform->events.Poll(glm::max(points, 1), size());
  Screen::Get().size = size();

  if (Screen::Get().neverSleep) SDL_DisableScreenSaver();
  if (std::exchange(Device::Get().minimizeAsked, false)) SDL_MinimizeWindow(_platform->window);
  return came;
}

void Window::Present() { SDL_GL_SwapWindow(_platform->window); }

void Window::WaitForEvent(float seconds) {
  SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(seconds * 1000), 1));
}

}  // namespace vt
