#pragma once

#include "editor/inspector/form.h"
#include "editor/resources/searchable_list.h"
#include "game/state/documents_bd.h"

namespace vt {

/// Edits the project's documents: the Russian text beside that of one other language.
class EditorDocuments : public Form<DocumentBdItem, SearchableList> {
public:
  static void Describe(Schema<EditorDocuments>& schema);

  EditorDocuments() : Form("Documents") {}

  void AddNewDocument();
  void ShowDocumentEditor(Object& row);
  void UpdateDocumentEditor() { Redraw(); }
  void HideDocumentEditor() { HideWindow(); }
  void ButtonDelete();

  void SetRuHead(std::string text);
  void SetLocalizationHead(std::string text);
  void SetRuPageText(std::string text);
  void SetLocalizationPageText(std::string text);

  void AddNewPage();
  void RemovePage();
  void SwitchPage(int pageIndex);

  Ref<Object> pagination;  ///< Holds a button for each page, with an "_active" mark.

private:
  int Count() const override;
  void FillRow(Object& row) override;
  void Open(Object& row) override { ShowDocumentEditor(row); }
  void Forget() override { _currDocument = {}; }
  bool Swap(int first, int second) override;

  DocumentBdItem& Edited() const override;
  void Fill() override;
  QOLTLocalizatorTextList& Page() const { return Edited().document.pages.at(_currPage); }
  int ChosenLanguage() const;

  Ref<Object> _currDocument;  ///< The row being edited.
  int _currPage = 0;
};

}  // namespace vt
