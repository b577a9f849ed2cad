/*
 * Answers questions about the machine from SDL and the operating system, or, in a simulated world,
 * from constants and the fields of the `Device` system. The simulated branch comes before the
 * outside call, so clipboard and browser are left alone there.
 */
#include "runtime/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "runtime/core/log.h"
#include "runtime/scene/time.h"
#include "runtime/scene/world.h"

namespace vt {
namespace {

constexpr std::time_t kSimulatedLaunch = 1'800'000'000;
constexpr int kSimulatedProcessors = 8;

bool Simulated() { return World::Get().options().simulated; }

// The deleter is a function pointer, so `SDL_free` must be passed along with the pointer.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::string_view Device::Version() { return VELTRANE_VERSION; }

std::string Device::Locale() {
  if (Simulated()) return Get().simulatedLanguage;
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends the list with an entry without a language, so an empty list also falls back on "en".
  if (!locales || !locales->language) return "en";
  return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

int Device::ProcessorCount() { return Simulated() ? kSimulatedProcessors : SDL_GetCPUCount(); }

std::optional<float> Device::BatteryLevel() {
  // SDL also reports -1 for an unknown charge, so that and a simulated world both give none; 57
  // becomes 0.57.
  int percent = -1;
  if (!Simulated()) SDL_GetPowerInfo(nullptr, &percent);
  if (percent < 0) return {};
  return static_cast<float>(percent) / 100;
}

bool Device::NetworkReachable() {
  if (Simulated()) return true;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // Loopback runs even without a network, so it does not count.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

std::time_t Device::Now() {
  return Simulated() ? kSimulatedLaunch + static_cast<std::time_t>(Time::RealNow()) : std::time(nullptr);
}

std::tm Device::LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::string Device::Clipboard() {
  if (Simulated()) return Get().simulatedClipboard;
  const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
  if (Simulated())
    Get().simulatedClipboard = text;
  else
    SDL_SetClipboardText(text.c_str());
}

bool Device::OpenLink(const std::string& address) {
  const bool web = address.starts_with("https://") || address.starts_with("http://");
  // The byte is unsigned because the bytes of non-ASCII letters could otherwise be negative and
  // count as blanks.
  if (!web || std::ranges::any_of(address, [](unsigned char byte) { return byte <= ' '; })) return false;
  if (Simulated()) return true;

  std::string program = "xdg-open";
  std::string argument = address;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("No browser could be started for {}", address);
    return false;
  }
  // Someone must wait for the child, or it would stay behind as a zombie; a detached thread does
  // so without holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace vt
