// The panels of what moves the story on.

#include "editor/frame/engine.h"
#include "editor/inspector/kind_panel.h"
#include "editor/inspector/register.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/game_trigger.h"
#include "game/world/interact/special_item.h"
#include "game/world/interact/teleport.h"
#include "game/world/npc/dialogue.h"
#include "runtime/ui/dropdown.h"
#include "runtime/ui/image.h"

namespace vt {
namespace {

// Looked up in the current level at each call, so the panels follow changes to its ambiences.
const std::vector<LevelAmbienceColor>& Ambiences() { return Engine::Instance()->level().ambienceColors; }

// Keeps the level's order, so an option's index is also the index of its ambience; the teleport
// panel relies on this to pick a colour.
std::vector<std::string> AmbienceIdents() {
  std::vector<std::string> idents;
  for (const LevelAmbienceColor& ambience : Ambiences()) idents.push_back(ambience.colorIdent);
  return idents;
}

std::vector<std::string> LayerOptions() {
  // The prompt takes option 0, which moves the first layer to option 1. ChosenName turns option 0
  // into an empty name, so the prompt's text is not stored as a layer.
  std::vector<std::string> options{"- Select Layer -"};
  for (const LevelLayer& layer : Engine::Instance()->levelLayers) options.push_back(layer.layerName);
  return options;
}

std::vector<std::string> DialogueOptions() {
  std::vector<std::string> options{"- Select Dialogue -"};
  // Each child of "DIALOGUES" must carry a Dialogue, since its ident is read without a test.
  for (const Object& dialogue : Engine::Instance()->levelParent->At("DIALOGUES").children())
    options.push_back(dialogue.Get<Dialogue>()->ident);
  return options;
}

}  // namespace

// Edits a trigger, whose type decides which group of lines applies. Fields that match a control
// directly are bound in Describe; the ambience, layer and dialogue have setters of their own,
// because the option chosen in a list must first be turned into the name that is stored.
class InspectorGameTrigger : public KindPanel<GameTrigger> {
public:
  static void Describe(Schema<InspectorGameTrigger>& schema) {
    using Self = InspectorGameTrigger;
    Controls(schema)
        .Bind<&GameTrigger::type>("dropdownTriggerType", "SetTriggerType")
        .Bind<&GameTrigger::onlyOnce>("toggleOnce", "SetOnlyOnce")
        .Bind<&GameTrigger::needActivate>("toggleActivate", "SetNeedActivate")
        .Bind<&GameTrigger::activateText>("inputInteractText", "SetActivateText")
        .Bind<&GameTrigger::eventName>("inputEventName", "SetCustomEventName")
        .Bind<&GameTrigger::paramName>("inputParamName", "SetCustomParamName")
        .Setter<&Self::SetAmbienceIdent>("SetAmbienceIdent")
        .Bind<&GameTrigger::activateFlashlight>("toggleFlashlight", "SetActivateFlashlight")
        .Setter<&Self::SetLayerName>("SetLayerName")
        .Bind<&GameTrigger::layerShow>("toggleSwitchLayer", "SetLayerShow")
        .Setter<&Self::SetDialogueIdent>("SetDialogueIdent")
        .Bind<&GameTrigger::dialogueBranch>("dropdownDialogueBranch", "SetDialogueBranch")
        .Bind<&GameTrigger::audioType>("dropdownAudioType", "SetAudioType")
        .Bind<&GameTrigger::audioAction>("dropdownAudioAction", "SetAudioAction")
        .Bind<&GameTrigger::targetAudioClipIdent>("inputAudioClip", "SetSoundName");
  }

private:
  void Fill() override {
    using enum GameTrigger::Type;
    const GameTrigger& trigger = *component;
    // The text matters only for a trigger that has to be activated, whatever its type.
    Line("InteractText").Lock(!trigger.needActivate);
    // At most one of these five groups is open. SwitchLayer, for instance, opens "Layers" and
    // locks the other four, while Secret and ShowAd lock all five.
    Line("Custom").Lock(trigger.type != Custom);
    Line("Ambience").Lock(trigger.type != ChangeAmbience);
    Line("Layers").Lock(trigger.type != SwitchLayer);
    Line("Dialogue").Lock(trigger.type != StartDialogue);
    Line("Sound").Lock(trigger.type != PlaySound);

    // The lists are rebuilt at each fill, since the level's ambiences, layers and dialogues may
    // have changed. A stored name that is no longer listed shows as the first option, but the
    // trigger keeps it until another is chosen.
    Line("dropdownAmbienceIdent").ShowList(AmbienceIdents(), trigger.targetAmbienceIdent);
    Line("dropdownLayers").ShowList(LayerOptions(), trigger.layerName);
    Line("dropdownDialogueIdent").ShowList(DialogueOptions(), trigger.dialogueIdent);

    switch (trigger.type) {
      // An empty sprite makes the marker clear, since this type has no icon here.
      case Custom: return ShowSpriteMarker({});
      case ChangeAmbience: return ShowSpriteMarker(trigger.ambienceIcon);
      case SwitchLayer: return ShowSpriteMarker(trigger.layersIcon);
      case StartDialogue: return ShowSpriteMarker(trigger.dialogueIcon);
      case Secret: return ShowSpriteMarker(trigger.secretIcon);
      // Both types return without touching the marker.
      case ShowAd:
      case PlaySound: return;
    }
  }

  // White leaves the icon's own colours as they are, and a missing icon is drawn fully
  // transparent.
  void ShowSpriteMarker(Sprite icon) const { component->ShowMarker(icon, icon ? kWhite : kClear); }

  void SetAmbienceIdent() {
    // The first ambience is stored as `kBase`, whatever its ident reads. With the options "A" and
    // "B", choosing "B" stores "B", but choosing "A" stores `kBase`.
    component->targetAmbienceIdent = Line("dropdownAmbienceIdent").ChosenName(LevelAmbienceColor::kBase);
  }
  // Going back to the prompt clears the name, which leaves the trigger without a layer.
  void SetLayerName() { component->layerName = Line("dropdownLayers").ChosenName(); }
  // As with layers, the prompt stores an empty ident.
  void SetDialogueIdent() { component->dialogueIdent = Line("dropdownDialogueIdent").ChosenName(); }
};

// Edits a special item. The quest lines are open only while its action adds quest progress, and
// the dialogue line only while it starts a dialogue. Locking a line does not erase its value, so
// switching the action back and forth loses nothing.
class InspectorSpecialItem : public KindPanel<SpecialItem> {
public:
  static void Describe(Schema<InspectorSpecialItem>& schema) {
    Controls(schema)
        .Bind<&SpecialItem::activateText>("inputActivateText", "SetActionText")
        .Bind<&SpecialItem::interactAction>("dropdownAction", "SetAction")
        .Bind<&SpecialItem::questIdent>("inputQuestIdent", "SetQuestIdent")
        .Setter<&InspectorSpecialItem::SetQuestProgress>("SetQuestProgress")
        .Bind<&SpecialItem::dialogueIdent>("inputDialogueIdent", "SetDialogueIdent");
  }

private:
  void Fill() override {
    using enum SpecialItem::InteractAction;
    // Shown by hand because the value has a setter in place of a binding: the typed text must be
    // parsed before it can be stored.
    Line("inputQuestValue").Show(component->questProgressValue);
    Line("inputQuestIdent").Lock(component->interactAction != AddQuestProgress);
    Line("inputQuestValue").Lock(component->interactAction != AddQuestProgress);
    Line("inputDialogueIdent").Lock(component->interactAction != StartDialogue);
  }

  void SetQuestProgress(std::string_view text) {
    // Text that is not a whole number leaves the old value in place.
    if (const auto value = ToInt(text)) component->questProgressValue = *value;
  }
};

// Edits a teleport, including its name in each language. The Russian name has a field of its own,
// and a second field shows the translation picked in the dropdown. That pick is state of the panel
// and not of the teleport, so both filling and storing a translation go through `_language`.
class InspectorTeleport : public KindPanel<Teleport> {
public:
  static void Describe(Schema<InspectorTeleport>& schema) {
    using Self = InspectorTeleport;
    Controls(schema)
        .Bind<&Teleport::ident>("inputIdent", "SetIdent")
        .Setter<&Self::SetRuName>("SetRuName")
        .Setter<&Self::SwitchLocalization>("SwitchLocalization")
        .Setter<&Self::SetLocalizationName>("SetLocalizationName")
        .Bind<&Teleport::startMusicAfterTeleport>("inputMusicIdent", "SetMusicName")
        .Setter<&Self::SetAmbienceIdent>("SetAmbienceIdent");
  }

private:
  static constexpr int kRussian = static_cast<int>(Language::Russian);
  static constexpr int kFirstTranslation = static_cast<int>(Language::English);

  void Fill() override {
    Line("inputRuName").Show(component->naming.GetTextFromIndex(kRussian));
    // The dropdown lists translations only, so English is option 0 and option 2 stands for the
    // language two places after English. Its options must follow the order of Language from there
    // on.
    Line("dropdownLocalization").Show(_language - kFirstTranslation);
    Line("inputLocalizName").Show(component->naming.GetTextFromIndex(_language));

    const PanelRow ambience = Line("dropdownAmbienceIdent");
    ambience.ShowList(AmbienceIdents(), component->targetAmbienceIdent);
    // Read after ShowList has settled the choice, so an unknown ident gives the colour of the
    // first ambience.
    const Dropdown& dropdown = ambience.control<Dropdown>();
    // The options were built from this same list, which makes the dropdown's value a valid index
    // unless the list is empty; that case gets a clear swatch.
    dropdown.At<Image>("_color").color = Ambiences().empty() ? kClear : Ambiences()[dropdown.value()].color;
  }

  void SetRuName(std::string_view name) { component->naming.SetTextViaIndex(kRussian, std::string(name)); }
  // Changes only which translation is shown and edited; the teleport's names stay as they are. The
  // offset undoes the subtraction in Fill.
  void SwitchLocalization(int option) { _language = option + kFirstTranslation; }
  void SetLocalizationName(std::string_view name) {
    component->naming.SetTextViaIndex(_language, std::string(name));
  }
  // Stores the first option as `kBase`, as the trigger's panel does.
  void SetAmbienceIdent() {
    component->targetAmbienceIdent = Line("dropdownAmbienceIdent").ChosenName(LevelAmbienceColor::kBase);
  }

  // Fill does not reset this, so the chosen language carries over to the next teleport shown.
  int _language = kFirstTranslation;
};

// No header declares these classes, so they have to be registered from here.
void RegisterStoryPanels() { Register<InspectorGameTrigger, InspectorSpecialItem, InspectorTeleport>(); }

}  // namespace vt
