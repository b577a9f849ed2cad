#pragma once

#include "editor/resources/searchable_list.h"

namespace vt {

struct Document;
struct QOLTLocalizatorTextList;

/// Edits the project's documents: the Russian text beside that of one other language.
class EditorDocuments : public SearchableList {
public:
  static constexpr int kMostPages = 6;

  static void Describe(Schema<EditorDocuments>& schema);

  EditorDocuments() : SearchableList("Documents") {}

  void AddNewDocument();
  void ShowDocumentEditor(Object& row);
  void UpdateDocumentEditor();
  void HideDocumentEditor() { HideWindow(); }
  void ButtonDelete();

  void SwitchLocalization() { UpdateDocumentEditor(); }
  void SetIdent(std::string ident);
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

  Document& Edited() const;
  QOLTLocalizatorTextList& Page() const;
  int ChosenLanguage() const;

  Ref<Object> _currDocument;  ///< The row being edited.
  int _currPage = 0;
};

}  // namespace vt
