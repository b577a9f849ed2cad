#pragma once

#include <array>
#include <functional>
#include <optional>

#include "runtime/scene/event.h"

namespace vt {

class Control;
class Image;
class Text;

enum class AdvertKind { Interstitial, Rewarded };

/// What a showing of an advert earned.
struct AdvertImpression {
  std::optional<double> costPerThousand;  ///< None when the price is undisclosed.
  std::string network;
  std::string unit;
};

/// The advert service. It touches no network: its one advert is a card of our own, whose price is
/// undisclosed unless the publisher gives one. While the card is up the game stands still and hears no keys.
class AdvertService : public Component {
public:
  /// The events of one kind of advert, in the order in which they come. Any may be left empty.
  struct Listeners {
    std::function<void()> loaded;
    std::function<void(std::string_view error)> failedToLoad;
    std::function<void()> shown;
    std::function<void(std::string_view error)> failedToShow;
    std::function<void(const AdvertImpression&)> impression;
    std::function<void()> completed;  ///< It was watched to its end.
    std::function<void()> closed;
  };

  static void Describe(Schema<AdvertService>& schema);

  /// Raises one of the two events below.
  void Initialize();
  void Listen(AdvertKind kind, Listeners listeners) { SlotOf(kind).listeners = std::move(listeners); }

  void Load(AdvertKind kind);
  bool IsReady(AdvertKind kind) { return SlotOf(kind).ready; }
  void Show(AdvertKind kind);
  /// A rewarded advert may be closed early, at the price of its reward; an interstitial may not.
  void Close();

  void ShowBanner(bool shown) { banner->SetActive(shown); }

  Event onInitialized;
  Event onInitializationFailed;  ///< Passes the cause.
  float loadSeconds = 0.5f;
  float showSeconds = 4;
  /// What each showing of the card earns, in dollars for a thousand; none keeps the price undisclosed.
  std::optional<double> costPerThousand;

  Ref<Object> card;
  Ref<Text> countdown;
  Ref<Image> progress;
  Ref<Control> closeButton;
  Ref<Object> banner;

private:
  struct Slot {
    Listeners listeners;
    std::optional<float> loadingLeft;
    bool ready = false;
  };

  void OnLateFrame() override;
  void OnDestroy() override;

  Slot& SlotOf(AdvertKind kind) { return _slots[static_cast<size_t>(kind)]; }
  void HoldGame();
  void ShowTimeLeft();

  std::array<Slot, 2> _slots;
  bool _initialized = false;
  std::optional<AdvertKind> _showing;
  float _showingLeft = 0;
  float _heldTimeScale = 0;
};

}  // namespace vt
