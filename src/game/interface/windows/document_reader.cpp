/*
 * Opens the document whose ident the source object names and turns its pages through the pager.
 * The reader owns the document copy and the page number and lends them for each call, while the
 * source is kept so that HideReader can end its interaction.
 */
#include "game/interface/windows/document_reader.h"

#include "game/interface/windows/document_pager.h"
#include "game/world/interact/document_object.h"
#include "runtime/core/lists.h"
#include "runtime/scene/schema.h"
#include "runtime/ui/rect.h"

namespace vt {
namespace {

constexpr Vec2 kCloseAlone{0, 110};
constexpr Vec2 kCloseBesideArrows{-105, 110};

}  // namespace

void DocumentReader::Describe(Schema<DocumentReader>& schema) {
  using Self = DocumentReader;
  schema.Field<&Self::documentText>("documentText").Field<&Self::pager>("pager");
  schema.Method<&Self::HideReader>("HideReader");
  schema.Method<&Self::NextPage>("NextPage").Method<&Self::PreviousPage>("PreviousPage");
}

void DocumentReader::ShowReader(DocumentObject& source) {
  _currObject = source;
  const DocumentBdItem* entry =
      FindBy(DocumentsBD::Instance()->bd, &DocumentBdItem::ident, source.documentIdent);
  // An ident missing from the list opens an empty document.
  pager->Open(Shown(), entry ? entry->document : Document{});
  // Placed after Open, which fills _currDocument through the lent reference; earlier it would
  // still hold the previous document.
  At<Rect>("Panel/ButtonClose").position =
      DocumentPager::HasArrows(_currDocument) ? kCloseBesideArrows : kCloseAlone;
  object().Show();
}

void DocumentReader::HideReader() {
  // The field is emptied before OnEndInteract runs, so a repeated HideReader cannot end the
  // interaction twice.
  if (_currObject) std::exchange(_currObject, {})->OnEndInteract();
  object().Hide();
}

void DocumentReader::NextPage() { pager->NextPage(Shown()); }

void DocumentReader::PreviousPage() { pager->PreviousPage(Shown()); }

}  // namespace vt
