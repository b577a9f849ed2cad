/*
 * Edits the documents of documentsBD through a list of rows and one window. Opening a row
 * remembers that row and a page number, and Edited and Page look up the record from them at each
 * use, so no pointer into the vector is kept while it changes. Fill shows the Russian text beside
 * that of the language chosen in the dropdown, and the setters write each side separately.
 */
#include "editor/resources/editor_documents.h"

#include "editor/frame/engine.h"
#include "runtime/ui/dropdown.h"

namespace vt {
namespace {

// Limits what AddNewPage will add; documents that already hold more are not cut down.
constexpr size_t kMostPages = 6;

std::vector<DocumentBdItem>& Documents() { return Engine::Instance()->documentsBD->bd; }

}  // namespace

void EditorDocuments::Describe(Schema<EditorDocuments>& schema) {
  using Self = EditorDocuments;
  schema.Base<SearchableList>().Field<&Self::fab>("documentUiFab").Field<&Self::window>("documentsEditor");
  schema.Field<&Self::pagination>("pagination").Method<&Self::AddNewDocument>("AddNewDocument");
  schema.Method<&Self::HideDocumentEditor>("HideDocumentEditor").Method<&Self::ButtonDelete>("ButtonDelete");
  // The chosen language is read from the dropdown when needed and not stored, so a switch just
  // needs a redraw.
  schema.Method<&Self::UpdateDocumentEditor>("SwitchLocalization");
  Controls(schema)
      .Bind<&DocumentBdItem::ident>("IDENT/Input_IDENT", "SetIdent")
      .Setter<&Self::SetRuHead>("SetRuHead")
      .Setter<&Self::SetLocalizationHead>("SetLocalizationHead")
      .Setter<&Self::SetRuPageText>("SetRuPageText")
      .Setter<&Self::SetLocalizationPageText>("SetLocalizationPageText")
      .Setter<&Self::AddNewPage>("AddNewPage")
      .Setter<&Self::RemovePage>("RemovePage")
      .Setter<&Self::SwitchPage>("SwitchPage");
}

int EditorDocuments::Count() const { return static_cast<int>(Documents().size()); }

void EditorDocuments::FillRow(Object& row) { Label(row, RecordOf(row, Documents()).ident); }

bool EditorDocuments::Swap(int first, int second) {
  std::swap(Documents()[first], Documents()[second]);
  return true;
}

void EditorDocuments::AddNewDocument() {
  Documents().push_back({.ident = NextIdent("empty_document_")});
  // A document starts with one page, because Page throws when the list has none at the current
  // index.
  Documents().back().document.pages.emplace_back();
  AddRow();
}

void EditorDocuments::ShowDocumentEditor(Object& row) {
  _currDocument = row;
  // The document opened before may have had more pages, so its page number could be out of range
  // here.
  _currPage = 0;
  // A file written by hand may have given it no page at all.
  if (Edited().document.pages.empty()) AddNewPage();
  UpdateDocumentEditor();
  ShowWindow();
}

void EditorDocuments::ButtonDelete() {
  // The record is found through the row, so this must come before the window is closed and
  // _currDocument forgotten.
  RemoveWithRecord(*_currDocument, Documents());
  UpdateHead();
  HideDocumentEditor();
}

DocumentBdItem& EditorDocuments::Edited() const { return RecordOf(*_currDocument, Documents()); }

// The dropdown leaves out Russian, the first language.
int EditorDocuments::ChosenLanguage() const { return InWindow<Dropdown>("DROPDOWN_LANGUAGE").value() + 1; }

void EditorDocuments::Fill() {
  const Document& document = Edited().document;
  Line("RU_HEAD/Input").Show(document.head.rusText);
  Line("RU_TEXT/Input").Show(Page().rusText);
  Line("LOCALIZ_HEAD/Input").Show(document.head.GetTextFromIndex(ChosenLanguage()));
  Line("LOCALIZ_TEXT/Input").Show(Page().GetTextFromIndex(ChosenLanguage()));
  for (Object& button : pagination->children()) {
    // With two pages, buttons 0 and 1 are shown and the rest hidden.
    button.SetActive(button.siblingIndex() < std::ssize(document.pages));
    button.At("_active").SetActive(button.siblingIndex() == _currPage);
  }
  FillRow(*_currDocument);
}

void EditorDocuments::SetRuHead(std::string text) { Edited().document.head.rusText = std::move(text); }

void EditorDocuments::SetLocalizationHead(std::string text) {
  Edited().document.head.SetTextViaIndex(ChosenLanguage(), std::move(text));
}

void EditorDocuments::SetRuPageText(std::string text) { Page().rusText = std::move(text); }

void EditorDocuments::SetLocalizationPageText(std::string text) {
  Page().SetTextViaIndex(ChosenLanguage(), std::move(text));
}

void EditorDocuments::AddNewPage() {
  auto& pages = Edited().document.pages;
  // A sixth page is still added; a request for a seventh is ignored.
  if (pages.size() < kMostPages) pages.emplace_back();
}

void EditorDocuments::RemovePage() {
  auto& pages = Edited().document.pages;
  // The last remaining page cannot be removed, so the current page number still has a page to
  // refer to.
  if (pages.size() <= 1) return;
  pages.erase(pages.begin() + _currPage);
  // Removing page 2 of three leaves just 0 and 1, so the old number may no longer exist.
  SwitchPage(0);
}

void EditorDocuments::SwitchPage(int pageIndex) { _currPage = pageIndex; }

}  // namespace vt
