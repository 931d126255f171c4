/*
 * Counts the playing time spent in the current story step and, once enough has passed, runs that
 * step's method to show a hint or move the story on. On each tick the loop copies the step index
 * from the profile, adds time to the matching entry and queues the method that entry names. The
 * method works out its conditions and hands them to step(), which writes the advance back to the
 * profile for the next tick to pick up. The save and interact reminders run from the same loop and
 * use the same copied index.
 */
#include "interface/progression/progression_tip.hpp"

#include "core/common.hpp"
#include "core/system/system_states.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/messages.hpp"
#include "interface/hints/helper_message.hpp"

namespace {

using namespace Tarsel;
using Interaction::ObjectId;
using Puzzles::PuzzleId;

constexpr float StartDelay = 8; ///< seconds after the first frame
constexpr float Tick = 20; ///< seconds of game time
constexpr float HintShown = 15;
constexpr float ReminderShown = 10;

/// A tip is on screen, and a hint waits for the next tick.
bool tipShowing()
{
    // Without a helper message this reports false. Any opacity above zero counts, so a tip that is
    // still fading blocks the next one too.
    const auto& hints = IGUI::Tarsel_HelperMessage::Instance;
    return hints && hints->TipText && engine::ui::opacity(hints->TipText->object()) > 0;
}

bool collected(ObjectId id)
{
    return profiles().CollectedObject(id);
}

bool solved(PuzzleId id)
{
    return profiles().IsPuzzleSolved(id);
}

bool owns(Glyphs glyph)
{
    return profiles().HasGlyph(glyph);
}

bool allPaintings()
{
    return collected(ObjectId::FlowerPainting1) && collected(ObjectId::FlowerPainting2)
        && collected(ObjectId::FlowerPainting3) && collected(ObjectId::FlowerPainting4);
}

// With no profile the result is 0, the same as for a doll that has not been moved on yet.
int dollState()
{
    const System::Tarsel_Profile* profile = liveProfile();
    return profile ? profile->PointingDollState : 0;
}

}

void Tarsel_ProgressionTip::ProgressionData::describe(engine::Type<ProgressionData>& type)
{
    type.field("Tip", &ProgressionData::Tip);
    type.field("Displayed", &ProgressionData::Displayed);
    type.field("Timer", &ProgressionData::Timer);
}

void Tarsel_ProgressionTip::describe(engine::Type<Tarsel_ProgressionTip>& type)
{
    type.field("Progression", &Tarsel_ProgressionTip::Progression);
    // callLater finds methods by these names. They must stay identical to the literals passed to
    // it and to the Tip text of the entries.
    type.method("delayedStart", &Tarsel_ProgressionTip::delayedStart);
    type.method("releaseInteractMessage", &Tarsel_ProgressionTip::releaseInteractMessage);
    type.method("ProgressionI", &Tarsel_ProgressionTip::ProgressionI);
    type.method("ProgressionII", &Tarsel_ProgressionTip::ProgressionII);
    type.method("ProgressionIII", &Tarsel_ProgressionTip::ProgressionIII);
    type.method("ProgressionIV", &Tarsel_ProgressionTip::ProgressionIV);
    type.method("ProgressionV", &Tarsel_ProgressionTip::ProgressionV);
    type.method("ProgressionVI", &Tarsel_ProgressionTip::ProgressionVI);
    type.method("ProgressionVII", &Tarsel_ProgressionTip::ProgressionVII);
    type.method("ProgressionVIII", &Tarsel_ProgressionTip::ProgressionVIII);
    type.method("ProgressionIX", &Tarsel_ProgressionTip::ProgressionIX);
    type.method("ProgressionX", &Tarsel_ProgressionTip::ProgressionX);
    type.method("ProgressionXI", &Tarsel_ProgressionTip::ProgressionXI);
    type.method("ProgressionXII", &Tarsel_ProgressionTip::ProgressionXII);
    type.method("ProgressionXIII", &Tarsel_ProgressionTip::ProgressionXIII);
    type.method("ProgressionXIV", &Tarsel_ProgressionTip::ProgressionXIV);
    type.method("ProgressionXV", &Tarsel_ProgressionTip::ProgressionXV);
    type.method("ProgressionXVI", &Tarsel_ProgressionTip::ProgressionXVI);
}

void Tarsel_ProgressionTip::onCreate()
{
    Instance = *this;
    // The timers and the running loop belong to this component, so the count for a step carries on
    // through a scene change.
    object().keepAcrossScenes();
}

void Tarsel_ProgressionTip::onFirstFrame()
{
    callLater("delayedStart", StartDelay);
}

void Tarsel_ProgressionTip::delayedStart()
{
    start(loop());
}

// Resets the entries alone. The step index in the profile and the state of the two reminders stay
// as they are.
void Tarsel_ProgressionTip::Clear()
{
    for (ProgressionData& entry : Progression) {
        entry.Displayed = false;
        entry.Timer = 0;
    }
}

engine::Routine Tarsel_ProgressionTip::loop()
{
    for (;;) {
        // The wait comes first so that the continue below also passes through it; otherwise a
        // paused game would spin here without end. Ticks outside play add no time. With the start
        // delay, the first check comes about 28 seconds after the first frame.
        co_await engine::seconds(Tick);
        const System::Tarsel_Profile* profile = liveProfile();
        if (!System::Tarsel_ProfileManager::Instance || !System::Tarsel_SystemStates::Instance || !profile
            || gameState() != GameState::Playing)
            continue;
        // Both reminders read this copy. std::ssize is signed, which keeps the comparison below
        // right for a negative index: against an unsigned size, -1 would turn into a huge number
        // and end the loop, and the reminders with it.
        m_temp_prog = profile->Progression;
        // A negative step, from a damaged file, is past nothing and waits.
        if (m_temp_prog >= std::ssize(Progression))
            co_return;
        // A null entry skips the timing alone; the reminders below still run.
        if (ProgressionData* entry = entryAt(Progression, m_temp_prog)) {
            // 44 ticks give 880.44 and the 45th gives 900.45, which reaches 900, so the step's
            // method first runs after about 15 minutes of play. From then on it is queued on each
            // tick until the index moves. A goal met earlier is also noticed only then.
            if (entry->Timer < m_interval)
                entry->Timer += m_increment;
            if (entry->Timer >= m_interval)
                callLater(entry->Tip, 0);
        }
        rememberToSave();
        rememberToInteract();
    }
}

// The index comes from the calling method, so the entry at position n must name the method that
// passes n: entry 3 names ProgressionIV. When both flags are set, done wins and no hint appears.
void Tarsel_ProgressionTip::step(int index, bool hint, bool done, const std::string& text)
{
    ProgressionData* entry = entryAt(Progression, index);
    System::Tarsel_Profile* profile = liveProfile();
    if (!entry || !profile)
        return;
    if (done) {
        entry->Displayed = true;
        profile->Progression = saturatedSum(profile->Progression, 1);
        // Finishing a step arms the save reminder again, so it can appear once in each of the
        // early steps.
        m_save_displayed = false;
    } else if (hint && !entry->Displayed && !tipShowing()) {
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->ShowTipText(text, HintShown);
        // Marked only in this branch, so a hint held back by another tip stays unmarked and is
        // tried again on the next tick.
        entry->Displayed = true;
    }
}

void Tarsel_ProgressionTip::ProgressionI()
{
    const bool done = collected(ObjectId::Flashlight);
    step(0, !done, done, texts().Game_Tips.ProgressionI);
}

void Tarsel_ProgressionTip::ProgressionII()
{
    const bool done = collected(ObjectId::OldGodsAmulet);
    step(1, !done, done, texts().Game_Tips.ProgressionII);
}

void Tarsel_ProgressionTip::ProgressionIII()
{
    const bool done = solved(PuzzleId::JewelryBox);
    step(2, !done, done, texts().Game_Tips.ProgressionIII);
}

void Tarsel_ProgressionTip::ProgressionIV()
{
    const bool done = solved(PuzzleId::ProjectorDisks);
    // Until one of these two discs is held, neither flag is set and the step simply waits.
    step(3, !done && (collected(ObjectId::LightDisc2) || collected(ObjectId::LightDisc3)), done,
        texts().Game_Tips.ProgressionIV);
}

void Tarsel_ProgressionTip::ProgressionV()
{
    // These three paintings in particular: a player holding 1, 2 and 4 gets no hint, yet the step
    // still completes once all four are collected.
    const bool three = collected(ObjectId::FlowerPainting1) && collected(ObjectId::FlowerPainting2)
        && collected(ObjectId::FlowerPainting3);
    step(4, three && !collected(ObjectId::FlowerPainting4) && currentScene() == Scenes::D_House, allPaintings(),
        texts().Game_Tips.ProgressionV);
}

void Tarsel_ProgressionTip::ProgressionVI()
{
    const bool done = solved(PuzzleId::PaintingsOnTheWall);
    step(5, allPaintings() && !done, done, texts().Game_Tips.ProgressionVI);
}

void Tarsel_ProgressionTip::ProgressionVII()
{
    step(6, owns(Glyphs::Life) && dollState() <= 0, dollState() > 0, texts().Game_Tips.ProgressionVII);
}

void Tarsel_ProgressionTip::ProgressionVIII()
{
    const int doll = dollState();
    // States 1 and 2 give the hint and 4 or more completes the step. State 3 does neither, so the
    // step waits silently.
    step(7, owns(Glyphs::Life) && (doll == 1 || doll == 2), doll >= 4, texts().Game_Tips.ProgressionVIII);
}

void Tarsel_ProgressionTip::ProgressionIX()
{
    const bool done = collected(ObjectId::BasementKey);
    step(8, owns(Glyphs::Blood) && !done, done, texts().Game_Tips.ProgressionIX);
}

void Tarsel_ProgressionTip::ProgressionX()
{
    const bool done = collected(ObjectId::Book1);
    step(9, owns(Glyphs::Blood) && collected(ObjectId::BasementKey) && !done, done, texts().Game_Tips.ProgressionX);
}

void Tarsel_ProgressionTip::ProgressionXI()
{
    const bool done = collected(ObjectId::Book2);
    step(10, owns(Glyphs::Life) && !done, done, texts().Game_Tips.ProgressionXI);
}

void Tarsel_ProgressionTip::ProgressionXII()
{
    const bool done = solved(PuzzleId::ShelfBooks);
    const bool anyBook = collected(ObjectId::Book1) || collected(ObjectId::Book2) || collected(ObjectId::Book3)
        || collected(ObjectId::Book4);
    step(11, !done && anyBook, done, texts().Game_Tips.ProgressionXII);
}

void Tarsel_ProgressionTip::ProgressionXIII()
{
    const bool done = solved(PuzzleId::GeneratorOne) && solved(PuzzleId::GeneratorTwo);
    // The scene limits the hint alone; completion counts wherever the player is.
    step(12, currentScene() == Scenes::G_Subterrain && !done, done, texts().Game_Tips.ProgressionXIII);
}

void Tarsel_ProgressionTip::ProgressionXIV()
{
    // Any one of the four pillars completes the step.
    const bool done = solved(PuzzleId::TellurianPillar) || solved(PuzzleId::MoonchildPillar)
        || solved(PuzzleId::BurningCrinsomPillar) || solved(PuzzleId::GoldenWombPillar);
    step(13, !done, done, texts().Game_Tips.ProgressionXIV);
}

void Tarsel_ProgressionTip::ProgressionXV()
{
    const bool done = solved(PuzzleId::StatueOfTheSun);
    step(14, !done && collected(ObjectId::Sword), done, texts().Game_Tips.ProgressionXV);
}

void Tarsel_ProgressionTip::ProgressionXVI()
{
    const bool done = owns(Glyphs::Sun);
    // Completing this raises the index from 15 to 16, which with sixteen entries ends the loop on
    // its next tick.
    step(15, !done, done, texts().Game_Tips.ProgressionXVI);
}

void Tarsel_ProgressionTip::rememberToSave()
{
    const System::Tarsel_Profile* profile = liveProfile();
    if (m_save_displayed || m_temp_prog > 2 || !profile)
        return;
    const auto now = System::DateTime::local(engine::application().now());
    // Tenths of a microsecond, less the two bits that say local or universal.
    constexpr std::uint64_t Ticks = (std::uint64_t(1) << 62) - 1;
    // 60 seconds of 10,000,000 ticks each.
    constexpr std::uint64_t TicksAMinute = 600'000'000;
    const std::uint64_t saved = profile->LastTimeSaved.bits & Ticks;
    const std::uint64_t at = now.bits & Ticks;
    // The first test covers a clock set back: the unsigned subtraction would wrap to a huge span
    // and show the reminder at once. The division drops the remainder, so 14 minutes 59 seconds
    // still counts as 14 and waits.
    if (at < saved || (at - saved) / TicksAMinute < static_cast<std::uint64_t>(m_saveInterval))
        return;
    // Returning before the flag is set means the reminder is tried again on the next tick.
    if (profiles().CheckLockedDoor(DoorId::HouseGuest) || tipShowing())
        return;
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowTipText(texts().Game_Tips.SaveGame, ReminderShown);
    m_save_displayed = true;
}

void Tarsel_ProgressionTip::rememberToInteract()
{
    // The count covers a single step, so moving on starts it afresh.
    if (m_temp_prog != m_last_progress_index) {
        m_last_progress_index = m_temp_prog;
        m_interact_timer = 0;
    }
    // These returns leave the timer alone, so time away from the house pauses the count instead of
    // clearing it.
    if (m_interact_displayed || m_temp_prog > 3 || currentScene() != Scenes::D_House || solved(PuzzleId::JewelryBox))
        return;
    m_interact_timer += m_increment;
    // The cast drops the fraction: 45 ticks make 900.45, read as 900, which is enough.
    if (static_cast<int>(m_interact_timer) < m_interactInterval)
        return;
    m_interact_displayed = true;
    m_interact_timer = 0;
    IGUI::showHint("ShowInteract", ReminderShown);
    // Clearing the flag lets the hint come back after another full count. The delay of 20.01 is
    // slightly longer than a tick, so the next tick normally still finds the flag set and adds
    // nothing.
    callLater("releaseInteractMessage", m_increment);
}
