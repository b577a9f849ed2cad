#pragma once

#include "game/state/documents_bd.h"

namespace vt {

class Button;
class Text;

/// Shows a document a page at a time, between a pair of arrows.
class DocumentPager : public Component {
public:
  static void Describe(Schema<DocumentPager>& schema);

  /// Opens it at its first page. With fewer than two pages there are no arrows.
  void Open(const Document& document);
  /// Leaves an empty page.
  void Clear() { Open({}); }
  void NextPage() { TurnTo(_page + 1); }
  void PreviousPage() { TurnTo(_page - 1); }

  int pageCount() const { return static_cast<int>(_document.pages.size()); }

  Ref<Text> pageText;
  Ref<Text> headText, counterText;  ///< Either may be absent.
  Ref<Button> previousButton, nextButton;

private:
  void TurnTo(int page);
  void ShowPage(int page);

  Document _document;
  int _page = 0;
};

}  // namespace vt
