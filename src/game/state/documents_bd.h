#pragma once

#include <vector>

#include "game/kit/localisation/qolt_localizator_text_list.h"
#include "runtime/scene/component.h"

namespace vt {

/// Something to read: a heading and pages.
struct Document {
  std::string GetHead() const { return head.GetLocalizationText(); }
  std::string GetPageText(int pageIndex) const { return pages.at(pageIndex).GetLocalizationText(); }

  QOLTLocalizatorTextList head;
  std::vector<QOLTLocalizatorTextList> pages;
};

/// A document of the catalogue, and whether the hero has read it.
struct DocumentBdItem {
  std::string ident;
  Document document;
  bool alreadyReaded = false;
};

/// The documents of the current game, as the level project gives them.
class DocumentsBD : public Singleton<DocumentsBD> {
public:
  std::vector<DocumentBdItem> bd;
};

}  // namespace vt
