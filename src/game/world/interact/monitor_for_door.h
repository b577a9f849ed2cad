#pragma once

#include "game/world/interact/screen_terminal.h"
#include "runtime/core/color.h"
#include "runtime/scene/routine.h"

namespace vt {

class CodeEntry;
class Door;
class Image;
class Text;

/// A terminal that opens a door: at a touch, for a key card, for a code, or as a story script beside it says.
class MonitorForDoor : public ScreenTerminal {
public:
  enum class ScreenType { Regular, CardLock, NumericalLock, BiometricLock, Custom };
  enum class Key { None, GrayCard, BlueCard, GreenCard, RedCard, MagentaCard };

  static constexpr int kEraseKey = -1;

  static void Describe(Schema<MonitorForDoor>& schema);

  void PrepareObject() override;
  void OnInteract() override;
  void OnEndInteract() override;
  void SetUsed() override;
  void OpenDoor();

  void ClickButtonInsert();
  void ClickButtonDigit(int digit);
  void ClickButtonConfirmPassword();
  void ClickButtonOpen();

  bool containAd = false;  ///< An advert may follow the opening.
  ScreenType screenType = ScreenType::Regular;
  Key keyForOpen = Key::None;
  std::string passwordForOpen;
  std::string interactCustomEvent;  ///< Sent each time the view opens.
  std::string openCustomEvent;
  Ref<Door> targetDoor;

  Ref<Image> backgroundImage;
  Ref<Text> passwordInputText;
  Color activatedBackgroundColor = kClear;
  Color nonActivatedBackgroundColor = kClear;
  Color grayCardColor = kClear, blueCardColor = kClear, greenCardColor = kClear;
  Color redCardColor = kClear, magentaCardColor = kClear;

private:
  /// Empty for the types that bring no screen.
  Ref<Object> Screen() const;
  CodeEntry Code() const;
  void OfferCardSlot();
  void Unlock(std::initializer_list<std::string_view> doneWith);

  Routine ReadCard();
  Routine Refuse();
  Routine CloseAfterOpening();

  bool _cardInserted = false;
};

}  // namespace vt
