#pragma once

#include "game/interface/windows/document_pager.h"

namespace vt {

class DocumentObject;

/// The reader that opens over a document of the floor. It does not pause the game.
class DocumentReader : public Component {
public:
  static void Describe(Schema<DocumentReader>& schema);

  void ShowReader(DocumentObject& source);
  /// Ends the document's close-up too.
  void HideReader();
  void NextPage();
  void PreviousPage();

  Ref<Text> documentText;
  Ref<DocumentPager> pager;

private:
  PagedDocument Shown() { return {_currDocument, _currPage, *documentText}; }

  Ref<DocumentObject> _currObject;
  Document _currDocument;
  int _currPage = 0;
};

}  // namespace vt
