/*
 * Types `txt` into the label step by step in a routine, then raises an event. The label's own
 * length is the only record of progress: Typewrite reads it, asks NextLength for the next cut and
 * stops once IsCompleteShowText finds the label as long as the text.
 */
#include "game/world/behaviours/typewrite_text.h"

#include "game/kit/localisation/qolt_localizator.h"
#include "game/kit/localisation/qolt_localizator_text.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// In UTF-8, each byte after the first of a character has 10 as its top bits.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

const std::string& InlineText(const QOLTLocalizatorText& texts) {
  switch (QOLTLocalizator::Instance()->currLanguage) {
    case Language::Russian: return texts.rusText;
    case Language::Spanish: return texts.spaText;
    default: return texts.engText;
  }
}

}  // namespace

void TypewriteText::Describe(Schema<TypewriteText>& schema) {
  using Self = TypewriteText;
  schema.Field<&Self::autoStart>("autoStart")
      .Field<&Self::wholeWords>("wholeWords")
      .Field<&Self::delay>("delay");
  schema.Field<&Self::delayBeforeInvoke>("delayBeforeInvoke").Field<&Self::EventAfterEnd>("EventAfterEnd");
  schema.Field<&Self::useLocalization>("useLocalization").Field<&Self::txt>("txt");
  schema.Method<&Self::StartTypewrite>("StartTypewrite").Method<&Self::ShowTextMoment>("ShowTextMoment");
}

void TypewriteText::StartTypewrite() {
  if (!_typing.running()) _typing = Typewrite();
}

bool TypewriteText::IsCompleteShowText() const { return Get<Text>()->text.size() >= txt.size(); }

void TypewriteText::ShowTextMoment() {
  // Stopped first, or the routine could raise the event a second time.
  _typing.Stop();
  Get<Text>()->text = txt;
  EventAfterEnd.Invoke();
}

void TypewriteText::OnStart() {
  if (useLocalization) txt = InlineText(*Get<QOLTLocalizatorText>());
  Get<Text>()->text.clear();
  if (autoStart) StartTypewrite();
}

Routine TypewriteText::Typewrite() {
  // An empty text ends here without the event when typed by letters; by words it still takes one
  // step and raises it.
  if (txt.empty() && !wholeWords) co_return;
  do {
    co_await Seconds(delay);
    std::string& shown = Get<Text>()->text;
    shown = txt.substr(0, NextLength(shown.size()));
  } while (!IsCompleteShowText());
  co_await Seconds(delayBeforeInvoke);
  EventAfterEnd.Invoke();
}

size_t TypewriteText::NextLength(size_t shown) const {
  // For "to be" the cuts are 3, just past the blank, and then 6; substr clamps the latter to the 5
  // bytes there are.
  if (wholeWords) return std::min(txt.find(' ', shown), txt.size()) + 1;
  // Steps over whole characters: a two-byte letter takes the length from 0 to 2, never to 1, which
  // would show half of it.
  do {
    ++shown;
  } while (shown < txt.size() && ContinuesCharacter(txt[shown]));
  return shown;
}

}  // namespace vt
