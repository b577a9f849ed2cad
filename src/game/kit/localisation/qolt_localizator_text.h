#pragma once

#include "game/kit/localisation/localised_component.h"
#include "runtime/scene/routine.h"

namespace vt {

class Text;

/// Translates its object's text: by id, by key (the authored text) or from its own inline texts.
class QOLTLocalizatorText : public LocalisedComponent, public LanguageTexts {
public:
  enum class BDType { ID, Key };

  static void Describe(Schema<QOLTLocalizatorText>& schema);

  void Initialize();
  void UpdateText() override;
  void GetActualLanguageText() { UpdateText(); }
  const std::string& GetDefaultLanguageText() const { return In(localizator->defaultLanguage); }

  bool GetFromBD = true;
  BDType bDType = BDType::ID;
  int bdID = 0;
  bool autoUpdateText = true;
  bool UpperText = false;
  std::string addBeforeTranslate;
  std::string addAfterTranslate;
  std::string textForAutoCorrect;  ///< Replaced wherever it occurs by `valueForAutoCorrect`.
  std::string valueForAutoCorrect;

protected:
  void OnEnable() override;
  void OnStart() override { Initialize(); }

  std::string _key;
  bool _initialized = false;

private:
  Routine TranslateSoon();
  std::string Translation() const;

  Ref<Text> text;
};

/// The short form for labels, which also covers the first text below its object, such as a button's:
/// <Localised key="Продолжить"/>, <Localised id="88"/> or <Localised ru="Да" en="Yes"/>.
/// It translates before the label is first drawn, and into Russian too. Without a phrase it does nothing,
/// so a template can hold one for its users to fill in: Localised.key="Продолжить".
class Localised : public QOLTLocalizatorText {
public:
  static void Describe(Schema<Localised>& schema);

  void UpdateText() override;

private:
  void SetKey(std::string key);
  void SetId(int id);

  void OnEnable() override;
  void OnStart() override;
};

}  // namespace vt
