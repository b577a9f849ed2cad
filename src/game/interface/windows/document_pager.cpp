/*
 * Shows a document page by page in a text lent by the calling window. No document or page number
 * is kept here: PagedDocument carries references, so Open and the turns write straight into the
 * window's own fields.
 */
#include "game/interface/windows/document_pager.h"

#include "game/state/audio_engine.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

int PageCount(const Document& document) { return static_cast<int>(document.pages.size()); }

}  // namespace

void DocumentPager::Describe(Schema<DocumentPager>& schema) {
  using Self = DocumentPager;
  schema.Field<&Self::headText>("headText").Field<&Self::counterText>("counterText");
  schema.Field<&Self::previousButton>("previousButton").Field<&Self::nextButton>("nextButton");
}

void DocumentPager::Open(PagedDocument shown, const Document& document) {
  shown.document = document;
  if (headText) headText->text = document.GetHead();
  previousButton->object().SetActive(HasArrows(document));
  nextButton->object().SetActive(HasArrows(document));
  ShowPage(shown, 0);
}

void DocumentPager::TurnTo(PagedDocument shown, int page) {
  // A turn past either end changes nothing and makes no sound.
  if (page < 0 || page >= PageCount(shown.document)) return;
  ShowPage(shown, page);
  AudioEngine::Instance()->PlaySound("Click2");
}

void DocumentPager::ShowPage(PagedDocument shown, int page) {
  const int count = PageCount(shown.document);
  shown.page = page;
  // An empty document has a count of 0, so page 0 shows blank text instead of being looked up.
  shown.text.text = page < count ? shown.document.GetPageText(page) : "";
  if (counterText)
    counterText->text = HasArrows(shown.document) ? fmt::format("{} / {}", page + 1, count) : "";
  // Pages count from 0: on page 0 of 3 the counter reads "1 / 3", and only the next arrow
  // responds.
  previousButton->interactable = page > 0;
  nextButton->interactable = page + 1 < count;
}

}  // namespace vt
