/*
 * Steps a spell circle through a list of places, each with its glyph. PresentGlyph moves to the
 * next step and starts a countdown, onFrame counts it down during play, and show() places the
 * circle and its texture. The step number changes at the call, not at the showing, so
 * GetSelectedGlyph already gives the coming glyph during the wait.
 */
#include "world/mistic/battle/glyph_aura.hpp"

#include "core/common.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/tellurian/tellurian_brain.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/material.hpp"

namespace {

constexpr float StartDelay = 1; ///< seconds after the first frame

}

void Tarsel_GlyphAura::TBGlyphs::describe(engine::Type<TBGlyphs>& type)
{
    type.field("Glyph", &TBGlyphs::Glyph);
    type.field("Used", &TBGlyphs::Used);
    type.field("Texture", &TBGlyphs::Texture);
}

void Tarsel_GlyphAura::TBGlyphPosition::describe(engine::Type<TBGlyphPosition>& type)
{
    type.field("Position", &TBGlyphPosition::Position);
    type.field("Used", &TBGlyphPosition::Used);
}

void Tarsel_GlyphAura::describe(engine::Type<Tarsel_GlyphAura>& type)
{
    type.field("AuraRoot", &Tarsel_GlyphAura::AuraRoot);
    type.field("AuraTransform", &Tarsel_GlyphAura::AuraTransform);
    type.field("GlyphMaterial", &Tarsel_GlyphAura::GlyphMaterial);
    type.field("ShowAuraDelay", &Tarsel_GlyphAura::ShowAuraDelay);
    type.field("RotationSpeed", &Tarsel_GlyphAura::RotationSpeed);
    type.field("Glyphs", &Tarsel_GlyphAura::Glyphs);
    type.field("Positions", &Tarsel_GlyphAura::Positions);
    type.field("Tellurian", &Tarsel_GlyphAura::Tellurian);
    type.readable("Index", &Tarsel_GlyphAura::_index);
    type.readable("IsPresenting", &Tarsel_GlyphAura::_isPresenting);
    type.readable("Glyph", &Tarsel_GlyphAura::GetSelectedGlyph);
    // onFirstFrame passes this same name to callLater as text, so the two must be renamed
    // together.
    type.method("delayedStart", &Tarsel_GlyphAura::delayedStart);
    type.method("PresentGlyph", &Tarsel_GlyphAura::PresentGlyph);
    type.method("HideGlyph", &Tarsel_GlyphAura::HideGlyph);
}

void Tarsel_GlyphAura::onFirstFrame()
{
    callLater("delayedStart", StartDelay);
}

void Tarsel_GlyphAura::delayedStart()
{
    if (Tellurian && Tellurian->Brain)
        _tellurianBrain = Tellurian->Brain.as<XUAI::Scheme::Base::Brain::XUAI_BrainTellurian>();
    if (_tellurianBrain)
        _tellurianBrain->GlyphAura = *this;
    else
        engine::logWarning("{} finds no Tellurian to tell of it", object().name());
    // The circle is hidden before the first step is called, so it stays out of sight through the
    // first delay too.
    HideGlyph();
    m_shouldPresent = true;
    PresentGlyph();
}

void Tarsel_GlyphAura::HideGlyph()
{
    if (!AuraRoot)
        return;
    AuraRoot->setActive(false);
    engine::audio().post("stop_sx_env_finalbattle_spellcircle_illuminate", AuraRoot);
}

void Tarsel_GlyphAura::PresentGlyph()
{
    // A call is ignored while a step is still waiting or when the last one has been reached: with
    // three places the index runs 0, 1, 2 and stays there. The cast to int matters for an empty
    // list, where the unsigned size minus one would wrap to a huge number instead of giving -1.
    if (_isPresenting || _index >= static_cast<int>(Positions.size()) - 1)
        return;
    m_elapsedTime = 0;
    _isPresenting = true;
    ++_index;
    m_shouldPresent = true;
}

void Tarsel_GlyphAura::onFrame()
{
    if (!Tarsel::isPlaying())
        return;
    const float dt = engine::deltaTime();
    if (AuraTransform && AuraTransform->activeInHierarchy())
        AuraTransform->rotate({0, -RotationSpeed * dt, 0});
    // Time is added only in frames that pass the isPlaying test above, so a pause holds the
    // countdown. The frame that reaches the delay also shows the step, and clearing the flag makes
    // that happen once.
    if (m_shouldPresent && m_elapsedTime < ShowAuraDelay)
        m_elapsedTime += dt;
    if (m_elapsedTime >= ShowAuraDelay && m_shouldPresent) {
        m_shouldPresent = false;
        show();
    }
}

void Tarsel_GlyphAura::show()
{
    const int last = static_cast<int>(Positions.size()) - 1;
    _index = std::min(_index, last);
    // Cleared before the early return, so that a step with no place does not block later calls to
    // PresentGlyph.
    _isPresenting = false;
    TBGlyphPosition* place = Tarsel::entryAt(Positions, _index);
    if (!place)
        return;
    place->Used = true;
    if (AuraRoot) {
        AuraRoot->setActive(true);
        if (place->Position)
            AuraRoot->setPosition(place->Position->position());
    }
    if (const TBGlyphs* glyph = Tarsel::entryAt(Glyphs, _index); glyph && GlyphMaterial)
        GlyphMaterial->texture = glyph->Texture;
    if (AuraRoot)
        engine::audio().post("play_sx_env_finalbattle_spellcircle_illuminate", AuraRoot);
}

Tarsel::Glyphs Tarsel_GlyphAura::GetSelectedGlyph() const
{
    // Before the first step the index is -1 and is read as 0, so the first glyph is already
    // selected. Light is the answer when the list has no entry for the step.
    const TBGlyphs* glyph = Tarsel::entryAt(Glyphs, std::max(_index, 0));
    return glyph ? glyph->Glyph : Tarsel::Glyphs::Light;
}
