#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/names.h"

namespace vt {

template <class T>
class Schema;

/// Stored by name, and by number in level files, so neither the names nor their order may change.
enum class Language {
  Russian,
  English,
  German,
  French,
  Spanish,
  Portuguese,
  Turkish,
  Italian,
  Arabic,
  Indonesian,
  Chinese,
  Korean,
  Japanese,
};

inline constexpr int kLanguageCount = kEnumCount<Language>;

/// The two-letter code, such as "ja". Like the name, it is the English one for a value that is no language.
std::string_view CodeOf(Language language);
/// What the language calls itself.
std::string_view OwnNameOf(Language language);
/// The language for a device's locale, such as "uk_UA" or "zh_CN".
std::optional<Language> LanguageOfLocale(std::string_view locale);

/// One phrase in every language. In content each is an attribute: ru="Привет" en="Hello".
struct LanguageTexts {
  /// Indonesian is "ind", since "id" is taken.
  template <class T>
  static void DescribeTexts(Schema<T>& schema) {
    schema.template Field<&T::rusText>("ru").template Field<&T::engText>("en");
    schema.template Field<&T::gerText>("de").template Field<&T::freText>("fr");
    schema.template Field<&T::spaText>("es").template Field<&T::porText>("pt");
    schema.template Field<&T::turText>("tr").template Field<&T::itaText>("it");
    schema.template Field<&T::araText>("ar").template Field<&T::indText>("ind");
    schema.template Field<&T::zhoText>("zh").template Field<&T::korText>("ko");
    schema.template Field<&T::jpnText>("ja");
  }

  /// The English text for a value that is no language.
  const std::string& In(Language language) const;
  std::string& In(Language language);
  /// The text in `language`, or in `fallback` when that is empty.
  const std::string& In(Language language, Language fallback) const;

  bool operator==(const LanguageTexts&) const = default;

  std::string rusText, engText, gerText, freText, spaText, porText, turText;
  std::string itaText, araText, indText, zhoText, korText, jpnText;
};

/// One on/off switch for each language, named after it.
struct LanguageSwitches {
  template <class T>
  static void DescribeSwitches(Schema<T>& schema) {
    schema.template Field<&T::Russian>("Russian").template Field<&T::English>("English");
    schema.template Field<&T::German>("German").template Field<&T::French>("French");
    schema.template Field<&T::Spanish>("Spanish").template Field<&T::Portuguese>("Portuguese");
    schema.template Field<&T::Turkish>("Turkish").template Field<&T::Italian>("Italian");
    schema.template Field<&T::Arabic>("Arabic").template Field<&T::Indonesian>("Indonesian");
    schema.template Field<&T::Chinese>("Chinese").template Field<&T::Korean>("Korean");
    schema.template Field<&T::Japanese>("Japanese");
  }

  bool IsOn(Language language) const;

  bool Russian{}, English{}, German{}, French{}, Spanish{}, Portuguese{}, Turkish{};
  bool Italian{}, Arabic{}, Indonesian{}, Chinese{}, Korean{}, Japanese{};
};

}  // namespace vt
