#pragma once

#include "game/state/documents_bd.h"

namespace vt {

class Button;
class Text;

/// What a window shows through its pager: its own document, page and text, which it lends for each turn.
struct PagedDocument {
  Document& document;
  int& page;
  Text& text;
};

/// The controls between which a document is shown a page at a time: the arrows, and the head and counter.
class DocumentPager : public Component {
public:
  static void Describe(Schema<DocumentPager>& schema);

  /// Opens it at its first page.
  void Open(PagedDocument shown, const Document& document);
  /// Leaves an empty page.
  void Clear(PagedDocument shown) { Open(shown, {}); }
  void NextPage(PagedDocument shown) { TurnTo(shown, shown.page + 1); }
  void PreviousPage(PagedDocument shown) { TurnTo(shown, shown.page - 1); }

  static bool HasArrows(const Document& document) { return document.pages.size() > 1; }

  Ref<Text> headText, counterText;  ///< Either may be absent.
  Ref<Button> previousButton, nextButton;

private:
  void TurnTo(PagedDocument shown, int page);
  void ShowPage(PagedDocument shown, int page);
};

}  // namespace vt
