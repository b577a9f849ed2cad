#pragma once

#include "game/state/documents_bd.h"

namespace vt {

class Button;
class Text;

/// Shows a document a page at a time, between a pair of arrows.
class DocumentPager : public Component {
public:
  static void Describe(Schema<DocumentPager>& schema);

  /// Opens it at its first page.
  void Open(const Document& document);
  /// Leaves an empty page.
  void Clear() { Open({}); }
  void NextPage() { TurnTo(_currPage + 1); }
  void PreviousPage() { TurnTo(_currPage - 1); }

  bool hasArrows() const { return pageCount() > 1; }

  Ref<Text> documentText;
  Ref<Text> headText, counterText;  ///< Either may be absent.
  Ref<Button> previousButton, nextButton;

private:
  int pageCount() const { return static_cast<int>(_currDocument.pages.size()); }
  void TurnTo(int page);
  void ShowPage(int page);

  Document _currDocument;
  int _currPage = 0;
};

}  // namespace vt
