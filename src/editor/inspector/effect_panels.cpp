// The panels of lights, paint and effects.

#include "editor/frame/engine.h"
#include "editor/inspector/kind_panel.h"
#include "editor/inspector/register.h"
#include "game/world/props/color_variations.h"
#include "game/world/props/fx_drop_fall.h"
#include "game/world/props/fx_sparks.h"
#include "game/world/props/game_decal.h"
#include "game/world/props/game_light.h"
#include "game/world/props/industrial_fan.h"
#include "game/world/props/steam_fx.h"
#include "runtime/render/light.h"
#include "runtime/render/particle_emitter.h"
#include "runtime/render/sprite_view.h"

namespace vt {
namespace {

/// Cut towards zero, but not so keenly that a float just short of 0.29 reads 28.
std::string Percent(float value) {
  // The slack is relative: 28.9999 becomes about 29.0002 and reads 29%, while 28.9 becomes about
  // 28.9003 and still reads 28%.
  constexpr float kSlack = 1.00001f;
  return fmt::format("{}%", static_cast<int>(value * kSlack));
}

// Takes the base type, so the panels of colour variations and of lights can share it to lock their
// speed sliders.
bool IsStatic(const ColorBehaviour& colored) {
  return colored.behaviourType == ColorBehaviour::BehaviourType::Static;
}

}  // namespace

class InspectorColorVariations : public KindPanel<ColorVariations> {
public:
  static void Describe(Schema<InspectorColorVariations>& schema) {
    // These setters belong to the record, not to the panel. `Form` tells them apart by the class
    // that owns the method, runs them on the edited object and then redraws.
    Controls(schema)
        .Setter<&ColorVariations::SetColor>("SetColor")
        .Setter<&ColorVariations::SetBehaviour>("SetBehaviour")
        .Bind<&ColorVariations::behaviourSpeed>("sliderSpeed", "SetSpeed");
  }

private:
  // Palette and behaviour have setters but no bindings, so they are shown here. The speed is
  // bound: only its lock is set here, and its value follows once `Fill` is done.
  void Fill() override {
    Line("contentSelector").ShowPalette(component->colors, component->currColorIndex);
    Line("dropdownBehaviour").Show(component->behaviourType);
    Line("sliderSpeed").Lock(IsStatic(*component));
  }
};

// Edits a lamp through two objects: colour and behaviour belong to the `GameLight`, while range,
// intensity, quality and the on state belong to the light it refers to.
class InspectorGameLight : public KindPanel<GameLight> {
public:
  static void Describe(Schema<InspectorGameLight>& schema) {
    using Self = InspectorGameLight;
    Controls(schema)
        .Setter<&Self::SetWork>("SetWork")
        .Setter<&Self::SetRenderType>("SetRenderType")
        .Setter<&GameLight::SetColor>("SetColor")
        .Setter<&Self::SetRange>("SetRange")
        .Setter<&Self::SetIntensity>("SetIntensity")
        .Setter<&GameLight::SetBehaviour>("SetBehaviour")
        .Bind<&GameLight::behaviourSpeed>("sliderSpeed", "SetSpeed");
  }

private:
  // The reference is followed without a test, so each lamp shown here must have its `sourceLight`
  // set.
  Light& light() const { return *component->sourceLight; }

  void Fill() override {
    // On and off is the active flag of the object that carries the light, the same flag that
    // `SetWork` writes.
    const bool on = light().object().active();
    Line("workSelector").Show(on);
    for (const char* group : {"Quality", "Color", "Range", "Intenstity", "Behaviour", "Speed"})
      Line(group).Lock(!on);
    // An automatic light marks neither element: a mark left by another lamp would swallow the click on it.
    const Light::Quality quality = light().quality;
    // The mixed expression yields an int: -1 for automatic, 1 for per pixel, 0 for per vertex. The
    // last two agree with the bool that `SetRenderType` takes.
    Line("qualitySelector")
        .Show(quality == Light::Quality::Automatic ? -1 : quality == Light::Quality::PerPixel);
    Line("colorSelector").ShowPalette(component->colors, component->currColorIndex);
    Line("rangeSlider").Show(light().range());
    Line("intensitySlider").Show(light().intensity);
    Line("dropdownBehaviour").Show(component->behaviourType);
    // While the lamp is off, the whole "Speed" group is locked above, so the slider gets a lock of
    // its own only when the lamp is on and its behaviour is static.
    Line("sliderSpeed").Lock(on && IsStatic(*component));
  }

  void SetWork(bool on) { light().object().SetActive(on); }
  void SetRenderType(bool perPixel) {
    light().quality = perPixel ? Light::Quality::PerPixel : Light::Quality::PerVertex;
  }
  void SetRange(float range) { light().SetRange(range); }
  void SetIntensity(float intensity) { light().intensity = intensity; }
};

class InspectorGameDecal : public KindPanel<GameDecal> {
public:
  static void Describe(Schema<InspectorGameDecal>& schema) {
    Controls(schema).Setter<&InspectorGameDecal::SetColor>("SetColor");
  }

private:
  // The colour is read from the sprite itself, so the picker shows what the decal has now.
  void Fill() override { Line("colorPicker").Show(component->sprite->color); }

  void SetColor(Color color) {
    // The highlight goes first, so that the new colour is set on a decal that is no longer
    // highlighted.
    Engine::Instance()->ClearSelectionHighlight();
    component->SetSpriteColor(color);
  }
};

// Edits falling drops, and keeps two markers visible in the level for as long as the panel is
// shown.
class InspectorFxDropFall : public KindPanel<FxDropFall> {
public:
  static void Describe(Schema<InspectorFxDropFall>& schema) {
    Controls(schema)
        .Setter<&FxDropFall::SetFallSpeed>("SetSpeed")
        .Setter<&FxDropFall::SetHeight>("SetHeight")
        .Setter<&InspectorFxDropFall::SetColor>("SetColor");
  }

  void CloseComponent() override {
    // `ShowMarkers` reaches through `component`, so an empty reference has to be caught here.
    // Hiding the markers a second time changes nothing, which suits a call that may come twice.
    if (component) ShowMarkers(false);
  }

private:
  void Fill() override {
    // This happens on each redraw, hence after each setter as well, and before the emitter's
    // colour is read for the picker.
    Engine::Instance()->ClearSelectionHighlight();
    const ParticleEmitter& drop = *component->drop;
    Line("speedSlider").Show(drop.playbackSpeed);
    // The height has no field of its own here: it is the local y of the emitter's object.
    Line("heightSlider").Show(drop.object().localPosition().y);
    Line("colorPicker").Show(drop.color);
    ShowMarkers(true);
  }

  // The record takes the four channels one by one, so the picker's colour is split here.
  void SetColor(Color color) { component->SetColor(color.r, color.g, color.b, color.a); }

  void ShowMarkers(bool shown) const {
    component->markerTop->SetActive(shown);
    component->markerBottom->SetActive(shown);
  }
};

class InspectorFxSparks : public KindPanel<FXSparks> {
public:
  static void Describe(Schema<InspectorFxSparks>& schema) {
    // What the panel calls frequency is the emitter's duration: the "SetFrequency" operation
    // writes it and "frequencySlider" shows it. Change the two together.
    Controls(schema)
        .Setter<&FXSparks::SetDuration>("SetFrequency")
        .Setter<&FXSparks::SetLifetime>("SetLifetime");
  }

private:
  void Fill() override {
    const ParticleEmitter& fx = *component->fx;
    Line("frequencySlider").Show(fx.duration);
    // Only the x of the lifetime is shown, with two decimals, so 0.5 reads "0.50".
    Line("lifetimeSlider").Show(fx.lifetime.x, fmt::format("{:.2f}", fx.lifetime.x));
  }
};

// Edits a steam effect whose colour comes from a palette and whose opacity is kept apart from it,
// so the two are joined again whenever either changes.
class InspectorSteamFX : public KindPanel<SteamFX> {
public:
  static void Describe(Schema<InspectorSteamFX>& schema) {
    Controls(schema)
        .Setter<&InspectorSteamFX::SetColor>("SetColor")
        .Setter<&InspectorSteamFX::SetColorAlpha>("SetColorAlpha")
        .Setter<&SteamFX::SetSize>("SetSize")
        .Setter<&SteamFX::SetIntensity>("SetIntensity")
        .Setter<&SteamFX::SetLifetime>("SetLifetime")
        .Setter<&SteamFX::SetGravity>("SetGravity")
        .Setter<&SteamFX::SetTurbulence>("SetTurbulence");
  }

private:
  void Fill() override {
    const ParticleEmitter& fx = *component->fx;
    Line("colorSelector").ShowPalette(component->colors, component->currColorIndex);
    // The slider works on the raw value from the component, and only its label is in percent: 0.5
    // reads 50%.
    Line("alphaSlider").Show(component->colorAlpha, Percent(component->colorAlpha * 100));
    Line("sizeSlider").Show(fx.size.x);
    Line("intensitySlider").Show(fx.rate);
    Line("lifetimeSlider").Show(fx.lifetime.x);
    // The factor here is 1000, not 100, so a gravity of 0.05 reads 50%.
    Line("gravitySlider").Show(fx.gravity, Percent(fx.gravity * 1000));
    Line("turbulenceSelector").Show(fx.noise);
  }

  // Takes a palette index, which must lie within `colors`. The index is kept besides the colour
  // because the palette marks its choice by it, and `SetColorAlpha` needs it later.
  void SetColor(int index) {
    component->SetColor(component->colors.at(index));
    component->currColorIndex = index;
  }

  void SetColorAlpha(float alpha) {
    // The opacity is stored before the current palette colour is applied again, so that the effect
    // is recoloured with the new value already in place. The inner call is a direct one, so the
    // panel still redraws only once.
    component->colorAlpha = alpha;
    SetColor(component->currColorIndex);
  }
};

class InspectorIndustrialFan : public KindPanel<IndustrialFan> {
public:
  static void Describe(Schema<InspectorIndustrialFan>& schema) {
    Controls(schema)
        .Bind<&IndustrialFan::isWork>("workSelector", "SetWork")
        .Bind<&IndustrialFan::speed>("speedSlider", "SetSpeed");
  }

private:
  // Storing `isWork` redraws the panel, so switching the fan off locks the speed at once. The
  // speed itself is kept.
  void Fill() override { Line("speedSlider").Lock(!component->isWork); }
};

void RegisterEffectPanels() {
  // Each panel class of this file has to be listed here to be registered.
  Register<InspectorColorVariations, InspectorGameLight, InspectorGameDecal, InspectorFxDropFall,
           InspectorFxSparks, InspectorSteamFX, InspectorIndustrialFan>();
}

}  // namespace vt
