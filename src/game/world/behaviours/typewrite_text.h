#pragma once

#include "runtime/scene/event.h"
#include "runtime/scene/routine.h"

namespace vt {

/// Types a text into its object's label, letter by letter or word by word.
class TypewriteText : public Component {
public:
  static void Describe(Schema<TypewriteText>& schema);

  void StartTypewrite();
  bool IsCompleteShowText() const;
  /// Shows the whole text and raises the event at once.
  void ShowTextMoment();

  bool autoStart = true;
  bool wholeWords = false;
  float delay = 0.1f;
  float delayBeforeInvoke = 1;
  Event EventAfterEnd;
  bool useLocalization = false;  ///< Takes `txt` from the inline texts of the object's localised label.
  std::string txt;

private:
  void OnStart() override;
  Routine Typewrite();
  /// How much of `txt` is shown after one more step, in bytes.
  size_t NextLength(size_t shown) const;

  Routine _typing;
};

}  // namespace vt
