#pragma once

#include "game/kit/localisation/language.h"
#include "runtime/scene/component.h"

namespace vt {

struct QOLTLocalizatorBDitem;

/// Chooses and remembers the language, and looks texts up in it. Its switches say which languages
/// may be chosen from the device's own at the first launch.
class QOLTLocalizator : public Singleton<QOLTLocalizator>, public LanguageSwitches {
public:
  using Language = vt::Language;

  static void Describe(Schema<QOLTLocalizator>& schema);
  /// Empty, with a warning, when the scene has none.
  static Ref<QOLTLocalizator> Instance();

  QOLTLocalizator() { Russian = English = true; }

  /// An unknown id is an error in the log, and an empty text.
  std::string GetLocalizationText(int targetKey) const;
  /// An unknown key is shown as it is. Level designers type keys too, so it is only a warning in the log.
  std::string GetLocalizationText(std::string_view targetKey) const;
  std::string GetLocalizationTextWithAddText(std::string_view targetKey, std::string_view textAfter) const;
  std::string GetLocalizationTextWithAddText(std::string_view targetKey, std::string_view textBefore,
                                             std::string_view textAfter) const;
  const std::string& GetDefaultLanguageText(const QOLTLocalizatorBDitem& row) const;

  /// Stores the choice, and translates what is on show.
  void SetGameLanguage(Language targetLanguage);
  std::string GetCurrentLanguageName() const;

  Language defaultLanguage = Language::English;
  std::string prefName = "Language";
  Language currLanguage = Language::English;

private:
  /// Chooses the language here, so that it is settled before anything starts.
  void OnCreate() override;

  void Store(Language language) const;
  void Use(Language language);
  const std::string& TextOf(const QOLTLocalizatorBDitem& row) const;
};

/// The text with that id, or that Russian key, in the current language.
inline std::string Localise(int id) { return QOLTLocalizator::Instance()->GetLocalizationText(id); }
inline std::string Localise(std::string_view key) {
  return QOLTLocalizator::Instance()->GetLocalizationText(key);
}

}  // namespace vt
