#pragma once

#include "runtime/scene/component.h"

namespace vt {

class DocumentObject;
class DocumentPager;

/// The reader that opens over a document of the floor. It does not pause the game.
class DocumentReader : public Component {
public:
  static void Describe(Schema<DocumentReader>& schema);

  void ShowReader(DocumentObject& source);
  /// Ends the document's close-up too.
  void HideReader();
  void NextPage();
  void PreviousPage();

  Ref<DocumentPager> pager;

private:
  Ref<DocumentObject> _currObject;
};

}  // namespace vt
