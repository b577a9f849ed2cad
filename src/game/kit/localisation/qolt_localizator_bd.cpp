/*
 * Builds the text table from the XML files, and finds its rows by id or by key. Each row is
 * checked, completed from the rows with the same key, and only then indexed and stored. The
 * indexes hold positions and not pointers, because the vector moves its rows as it grows.
 */
#include "game/kit/localisation/qolt_localizator_bd.h"

#include <algorithm>

#include "runtime/core/log.h"
#include "runtime/core/xml.h"
#include "runtime/scene/content.h"
#include "runtime/scene/schema.h"

namespace vt {
namespace {

// Only empty texts are filled, so a row's own translation is never replaced.
void FillGaps(LanguageTexts& row, const LanguageTexts& lender) {
  for (int index = 0; index < kLanguageCount; ++index) {
    const auto language = static_cast<Language>(index);
    if (row.In(language).empty()) row.In(language) = lender.In(language);
  }
}

}  // namespace

void QOLTLocalizatorBDitem::Describe(Schema<QOLTLocalizatorBDitem>& schema) {
  DescribeTexts(schema.Field<&QOLTLocalizatorBDitem::id>("id"));
  schema.Field<&QOLTLocalizatorBDitem::openInEditor>("openInEditor");
}

QOLTLocalizatorBD::QOLTLocalizatorBD() {
  for (const Path& file : Files::List(Content::Get().FileOf("texts"), ".xml")) {
    // A bad file does not stop the others. Its rows before the faulty one are already in the table
    // and stay there, and the rest of it is not read.
    try {
      Merge(XmlElement::Load(file));
    } catch (const FileError& error) {
      Log::Error("{}", error.what());
    }
  }
}

void QOLTLocalizatorBD::Merge(const XmlElement& file) {
  for (const XmlElement& element : file.children) {
    QOLTLocalizatorBDitem row;
    codec::Read(row, element, nullptr);
    if (row.key().empty()) element.Reject("a text needs its Russian phrase, which is its key");
    // The same id may return with the same key, so a translation file can repeat it.
    if (const QOLTLocalizatorBDitem* holder = row.id ? Find(*row.id) : nullptr;
        holder && holder->key() != row.key()) {
      element.Reject(fmt::format("the id {} already belongs to \"{}\"", *row.id, holder->key()));
    }
    Add(std::move(row));
  }
}

void QOLTLocalizatorBD::Add(QOLTLocalizatorBDitem row) {
  std::vector<size_t>& namesakes = _byKey[row.key()];
  // Lending goes both ways: if an earlier row has Russian and English and the new one Russian and
  // German, both end up with all three.
  for (size_t index : namesakes) {
    FillGaps(bd[index], row);
    FillGaps(row, bd[index]);
  }
  namesakes.push_back(bd.size());
  if (row.id) {
    // The first row with an id keeps it. The position is right only because the row is appended
    // afterwards.
    _byId.try_emplace(*row.id, bd.size());
    recordID = std::max(recordID, *row.id);
  }
  bd.push_back(std::move(row));
}

const QOLTLocalizatorBDitem* QOLTLocalizatorBD::Find(int id) const {
  const auto found = _byId.find(id);
  return found != _byId.end() ? &bd[found->second] : nullptr;
}

// The list of a key is never empty, since Add puts a position into each one it creates. The
// pointer holds only until another row is added.
const QOLTLocalizatorBDitem* QOLTLocalizatorBD::Find(std::string_view key) const {
  const auto found = _byKey.find(key);
  return found != _byKey.end() ? &bd[found->second.front()] : nullptr;
}

}  // namespace vt
