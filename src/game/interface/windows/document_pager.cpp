#include "game/interface/windows/document_pager.h"

#include "game/state/audio_engine.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {

void DocumentPager::Describe(Schema<DocumentPager>& schema) {
  using Self = DocumentPager;
  schema.Field<&Self::documentText>("documentText");
  schema.Field<&Self::headText>("headText").Field<&Self::counterText>("counterText");
  schema.Field<&Self::previousButton>("previousButton").Field<&Self::nextButton>("nextButton");
  schema.Method<&Self::NextPage>("NextPage").Method<&Self::PreviousPage>("PreviousPage");
}

void DocumentPager::Open(const Document& document) {
  _currDocument = document;
  if (headText) headText->text = document.GetHead();
  previousButton->object().SetActive(hasArrows());
  nextButton->object().SetActive(hasArrows());
  ShowPage(0);
}

void DocumentPager::TurnTo(int page) {
  if (page < 0 || page >= pageCount()) return;
  ShowPage(page);
  AudioEngine::Instance()->PlaySound("Click2");
}

void DocumentPager::ShowPage(int page) {
  _currPage = page;
  documentText->text = page < pageCount() ? _currDocument.GetPageText(page) : "";
  if (counterText) counterText->text = hasArrows() ? fmt::format("{} / {}", page + 1, pageCount()) : "";
  previousButton->interactable = page > 0;
  nextButton->interactable = page + 1 < pageCount();
}

}  // namespace vt
