#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "game/kit/localisation/language.h"
#include "runtime/scene/system.h"

namespace vt {

struct XmlElement;

/// A row of the text table: <Text id="31" ru="…" en="…"/>.
struct QOLTLocalizatorBDitem : LanguageTexts {
  static void Describe(Schema<QOLTLocalizatorBDitem>& schema);

  const std::string& key() const { return rusText; }

  std::optional<int> id;
  bool openInEditor = false;  ///< Whether the row stands open in the writers' table; the game ignores it.
};

/// The text table, which all scenes share: the files of content/texts, merged in the order of their names.
///
/// Rows with the same key lend each other the languages they lack, so a translation can be a file of its own.
class QOLTLocalizatorBD : public SystemOf<QOLTLocalizatorBD> {
public:
  QOLTLocalizatorBD();

  /// Takes in the rows of one file. Throws `FileError` for a row without a key, or with another phrase's id.
  void Merge(const XmlElement& file);

  /// The first row that matches, or null.
  const QOLTLocalizatorBDitem* Find(int id) const;
  const QOLTLocalizatorBDitem* Find(std::string_view key) const;

  /// The highest id taken so far, from which writers number a new phrase; the game never reads it.
  int recordID = 0;

private:
  void Add(QOLTLocalizatorBDitem row);

  std::vector<QOLTLocalizatorBDitem> bd;
  std::unordered_map<int, size_t> _byId;
  std::map<std::string, std::vector<size_t>, std::less<>> _byKey;
};

}  // namespace vt
