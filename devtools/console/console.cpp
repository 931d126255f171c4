/*
 * Runs an in-game command line: a check in each frame opens and closes it, an entered line is
 * matched against a table, and the match is called by method name on the console itself. Opening
 * puts the game in the Console state and remembers the earlier one, which exitLate gives back
 * after closing. A line travels from the input's end-of-edit signal through lineEnded to
 * checkCommand, which tries it as an access code or as a command. Scrolling, refocusing and the
 * end of closing happen in short delayed routines. onFirstFrame has to fetch the components before
 * show can work through them.
 */
#include "devtools/console/console.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/input_line.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "player/control/player_control.hpp"

#include <charconv>

namespace Tarsel::System {
namespace {

constexpr float ScrollAndRecallWait = 0.15f;
constexpr float FocusWait = 0.1f;
constexpr float ExitWait = 0.2f;
constexpr float ShownAlpha = 0.99f; ///< above it the console counts as open
constexpr int BannerWidth = 29;
/// Stands for an access code typed into an unlocked console.
constexpr std::string_view MaskedCode = "********";
constexpr std::string_view NL = "\n";

// The order matters: an entry's place is the number that also runs it, so "?" is 0, "DIE" is 1,
// and an entry put in the middle renumbers those after it. "MAXIMUM BATTERY" flips the flashlight
// cheat, while "UNLIMITED FLASHLIGHT" runs UnlimitedFL, which just logs a line.
constexpr std::pair<std::string_view, std::string_view> CommandTable[] = {
    {"?", "ShowCommands"},
    {"DIE", "KillNilo"},
    {"GLYPH OF LIGHT", "GlyphOfLight"},
    {"GLYPH OF BLOOD", "GlyphOfBlood"},
    {"GLYPH OF LIFE", "GlyphOfLife"},
    {"FAST UNLOCK", "FastUnlock"},
    {"UNLIMITED LIFE", "UnlimitedLife"},
    {"MAXIMUM BATTERY", "UnlimitedFlashlight"},
    {"DEACTIVATE ALL ENEMY", "DeactivateAllEnemy"},
    {"TELEPORT NEXT INTEREST POINT", "TeleportNextInterestPoint"},
    {"HAVE ALL ITEMS", "HaveAllItems"},
    {"HAVE ALL GLYPHS", "HaveAllGlyphs"},
    {"UNLIMITED FLASHLIGHT", "UnlimitedFL"},
    {"HIDE/SHOW NILO", "HideShowNilo"},
    {"ENABLE/DISABLE FREE CAMERA", "FreeCamera"},
    {"ENABLE/DISABLE FPS COUNT", "ShowFPS"},
    {"HAVE ALL PAGES", "HaveAllPages"},
    {"HIDE/SHOW PLOTTO", "HideShowPlotto"},
    {"ADD LIFE SLOT", "AddLifeSlot"},
};

std::string open(const std::string& color)
{
    return "<color=" + color + ">";
}

// Held keys count as well as fresh presses, so a line still runs if its edit ends a frame or more
// after Enter went down.
bool enterIsDown()
{
    const engine::Input& keys = engine::input();
    using engine::Key;
    return keys.keyPressed(Key::Return) || keys.keyHeld(Key::Return) || keys.keyPressed(Key::KeypadEnter)
        || keys.keyHeld(Key::KeypadEnter);
}

}

void Tarsel_Console::describe(engine::Type<Tarsel_Console>& type)
{
    type.field("CommandInput", &Tarsel_Console::CommandInput);
    type.field("TextBox", &Tarsel_Console::TextBox);
    type.field("ScrollRectC", &Tarsel_Console::ScrollRectC);
    type.field("SuccessC", &Tarsel_Console::SuccessC);
    type.field("ErrorC", &Tarsel_Console::ErrorC);
    type.field("WarningC", &Tarsel_Console::WarningC);
    type.field("SystemC", &Tarsel_Console::SystemC);
    type.field("AccessCodes", &Tarsel_Console::AccessCodes);
    type.readable("IsVisible", &Tarsel_Console::_isVisible);
    type.readable("IsLocked", &Tarsel_Console::_isLocked);
    type.readable("LastCommands", &Tarsel_Console::_lastCommands);
    type.readable("LastState", &Tarsel_Console::_lastState);

    // checkCommand looks these names up at run time, so the compiler does not notice when a table
    // entry and a name here differ. An entry whose action the type does not understand is found,
    // but not run, logged or recalled.
    type.method("ShowCommands", &Tarsel_Console::ShowCommands);
    type.method("KillNilo", &Tarsel_Console::KillNilo);
    type.method("GlyphOfLight", &Tarsel_Console::GlyphOfLight);
    type.method("GlyphOfBlood", &Tarsel_Console::GlyphOfBlood);
    type.method("GlyphOfLife", &Tarsel_Console::GlyphOfLife);
    type.method("FastUnlock", &Tarsel_Console::FastUnlock);
    type.method("UnlimitedLife", &Tarsel_Console::UnlimitedLife);
    type.method("UnlimitedFlashlight", &Tarsel_Console::UnlimitedFlashlight);
    type.method("DeactivateAllEnemy", &Tarsel_Console::DeactivateAllEnemy);
    type.method("TeleportNextInterestPoint", &Tarsel_Console::TeleportNextInterestPoint);
    type.method("HaveAllItems", &Tarsel_Console::HaveAllItems);
    type.method("HaveAllGlyphs", &Tarsel_Console::HaveAllGlyphs);
    type.method("UnlimitedFL", &Tarsel_Console::UnlimitedFL);
    type.method("HideShowNilo", &Tarsel_Console::HideShowNilo);
    type.method("FreeCamera", &Tarsel_Console::FreeCamera);
    type.method("ShowFPS", &Tarsel_Console::ShowFPS);
    type.method("HaveAllPages", &Tarsel_Console::HaveAllPages);
    type.method("HideShowPlotto", &Tarsel_Console::HideShowPlotto);
    type.method("AddLifeSlot", &Tarsel_Console::AddLifeSlot);
    type.method("NoAmuletDelay", &Tarsel_Console::NoAmuletDelay);
    type.method("InvisibleToEnemy", &Tarsel_Console::InvisibleToEnemy);
    type.method("KillDoll", &Tarsel_Console::KillDoll);
    type.method("UnlockAllDoors", &Tarsel_Console::UnlockAllDoors);
    type.method("HaveBasicItems", &Tarsel_Console::HaveBasicItems);
    type.method("ResetSteamData", &Tarsel_Console::ResetSteamData);
    type.method("TeleportToScene", &Tarsel_Console::TeleportToScene);
    type.method("unloadConsole", &Tarsel_Console::unloadConsole);
}

void Tarsel_Console::onFirstFrame()
{
    _cg = get<engine::ui::CanvasGroup>();
    _grt = get<engine::ui::Raycaster>();
    _cv = get<engine::ui::Canvas>();
    _cvsc = get<engine::ui::CanvasScaler>();
    show(false);

    // Clearing first gives the table numbers from 0, and drops whatever was registered before the
    // first frame.
    _lastCommands.clear();
    _validCommands.clear();
    if (CommandInput)
        CommandInput->editEnded.connect(*this, [this](const std::string& line) { lineEnded(line); });
    for (const auto& [command, action] : CommandTable)
        registerCommand(std::string(command), std::string(action));

    const std::string hashes = open(SystemC) + std::string(BannerWidth, '#') + "</color>";
    const std::string version = Tarsel_SystemManager::Instance ? Tarsel_SystemManager::Instance->GAME_VERSION : "";
    log(fmt::format("{0}{1}{0}# {2}TARSEL: Wendry System Console </color>#{0}{1}{0}{3}Version: {4}</color>{0}{3}] "
                    "Enter the password</color>{0}",
        NL, hashes, open(ErrorC), open(SystemC), engine::ui::literalText(version)));
}

// A new command takes the next number, 19 after the table's 19 entries. Duplicates are accepted: a
// repeated name runs the first entry, and the later one is reached by number.
void Tarsel_Console::registerCommand(std::string command, std::string action)
{
    _validCommands.push_back({std::move(command), std::move(action)});
}

void Tarsel_Console::onFrame()
{
    if (!CommandInput || !Tarsel_SystemStates::Instance)
        return;
    Tarsel_SystemStates& states = *Tarsel_SystemStates::Instance;
    // Whatever sets another state while the console is open is given back when it closes.
    if (_cg && _cg->alpha() > ShownAlpha && states.CurrentState != GameState::Console) {
        _lastState = states.CurrentState;
        states.CurrentState = GameState::Console;
    }

    const engine::Input& keys = engine::input();
    using engine::Key;
    // One recall at a time: the flag stays up for 0.15 seconds, until changeLate lowers it.
    if (_isVisible && !_ischangingCommand) {
        const bool up = keys.keyPressed(Key::UpArrow) || keys.keyPressed(Key::PageUp);
        const bool down = keys.keyPressed(Key::DownArrow) || keys.keyPressed(Key::PageDown);
        if (up || down) {
            _ischangingCommand = true;
            showLastCommands(up);
            start(changeLate());
        }
    }

    // Opening needs the Playing state, so the key does nothing while the state is still Console,
    // in the 0.2 seconds after closing.
    if (keys.pressed("UI-CONSOLE") && !_isVisible && states.CurrentState == GameState::Playing) {
        show(true);
        _lastState = states.CurrentState;
        states.CurrentState = GameState::Console;
        clearFocus();
        start(focusLate());
    } else if (keys.pressed("UI-CANCEL") && _isVisible && states.CurrentState == GameState::Console) {
        show(false);
        clearFocus();
        start(exitLate());
    }
}

void Tarsel_Console::show(bool shown)
{
    _isVisible = shown;
    // Hiding leaves the scroll view alone, but unloadConsole switches it off, so each showing
    // switches it on again.
    if (shown)
        Tarsel::setEnabled(ScrollRectC, true);
    if (_cg) {
        _cg->setAlpha(shown ? 1 : 0);
        _cg->setResponsive(shown);
    }
    // This component itself is not in the list: it stays enabled while hidden, so onFrame can
    // still notice the opening key.
    for (const engine::Ref<engine::Component>& part :
        {_cv.as<engine::Component>(), _cvsc.as<engine::Component>(), _grt.as<engine::Component>()})
        Tarsel::setEnabled(part, shown);
}

void Tarsel_Console::unloadConsole()
{
    show(false);
    Tarsel::setEnabled(ScrollRectC, false);
    clearFocus();
}

void Tarsel_Console::clearFocus()
{
    const engine::Ref<engine::Object> focused = engine::ui::selected();
    if (focused && focused->get<engine::ui::Button>())
        engine::ui::send(focused, engine::ui::Signal::PointerExit);
    engine::ui::select(nullptr);
}

// The end of an edit is not enough to run the line; Enter must be down at that moment. The scroll
// is started either way.
void Tarsel_Console::lineEnded(const std::string& line)
{
    if (enterIsDown())
        checkCommand(line);
    start(scrollLate());
}

void Tarsel_Console::checkCommand(std::string line)
{
    // The line is the method's own copy, so emptying the input cannot change it.
    if (CommandInput)
        CommandInput->setText("");
    if (Player::Tarsel_PlayerControl::Instance)
        CPlayer = Player::Tarsel_PlayerControl::Instance;

    // While locked, an entered line is tried as an access code and never as a command. An empty
    // line gets no answer, and each way through ends with the focus going back to the input.
    if (_isLocked) {
        if (line.empty()) {
        } else if (isAccessCode(line)) {
            _isLocked = false;
            log(open(SuccessC) + "] Console unlocked</color>" + std::string(NL));
        } else {
            log(open(ErrorC) + "] Wrong password</color>" + std::string(NL));
        }
    } else if (!_validCommands.empty()) {
        // Once unlocked, an access code is not looked up, even if a command has the same text; it
        // is reported as not found, with the mask in its place. Other text goes through
        // literalText before it is put between the log's colour tags.
        const CSCommmand* entry = isAccessCode(line) ? nullptr : findCommand(line);
        const std::string shown = isAccessCode(line) ? std::string(MaskedCode) : engine::ui::literalText(line);
        if (!entry) {
            log(fmt::format("{}{}]Command {} not found</color>", NL, open(SystemC), shown));
        } else if (typeInfo().understands(entry->CommandAction)) {
            // Logged before the call, so the OK stands above whatever the handler itself logs.
            log(fmt::format("{}{}{}</color> {} > OK</color>{}", NL, open(SuccessC), shown, open(SystemC), NL));
            _lastCommands.push_back(entry->Command);
            call(entry->CommandAction);
        }
    }
    start(focusLate());
}

// Digits alone are a place in the table: "2" and "002" both give "GLYPH OF LIGHT". Other text must
// equal a name exactly, so "die" does not find "DIE". The result points into _validCommands and
// holds until a newly registered command makes that list grow.
const Tarsel_Console::CSCommmand* Tarsel_Console::findCommand(const std::string& line) const
{
    if (line != "?" && isDigitsOnly(line)) {
        int number = 0;
        const auto [end, failure] = std::from_chars(line.data(), line.data() + line.size(), number);
        // An empty line or a number too large to read is no number.
        if (line.empty() || failure != std::errc() || end != line.data() + line.size())
            return nullptr;
        return entryAt(_validCommands, number);
    }
    const auto entry = std::ranges::find(_validCommands, line, &CSCommmand::Command);
    return entry == _validCommands.end() ? nullptr : &*entry;
}

bool Tarsel_Console::isAccessCode(std::string_view line) const
{
    return !line.empty() && contains(AccessCodes, line);
}

bool Tarsel_Console::isDigitsOnly(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void Tarsel_Console::showLastCommands(bool up)
{
    if (_lastCommands.empty())
        return;
    // The history is kept oldest first, so up adds one and down takes one, and the clamp stops at
    // both ends. With three commands and the index at 0, pressing up gives 1, then 2, then 2
    // again, and down then gives 1.
    _lastCmdIndex = std::clamp(_lastCmdIndex + (up ? 1 : -1), 0, static_cast<int>(_lastCommands.size()) - 1);
    if (CommandInput)
        CommandInput->setText(_lastCommands[_lastCmdIndex]);
    start(focusLate());
}

// Handlers use CPlayer without a further check once this returns true. CPlayer is set in
// checkCommand, so a handler that content calls before a line was entered is refused here too.
bool Tarsel_Console::canCheat()
{
    if (!CPlayer) {
        log(open(ErrorC) + spaceSTR + "] You must be playing to execute this command</color>");
        return false;
    }
    // A player who is still dying is refused as well, so KillNilo does not call Die while a death
    // is under way.
    if (CPlayer->PStates.IsDead || CPlayer->PStates.IsDying) {
        log(open(ErrorC) + spaceSTR + "] Impossible to execute the command! The player must be alive.</color>");
        return false;
    }
    return true;
}

void Tarsel_Console::ShowCommands()
{
    std::string list = fmt::format("{}{}# VALID COMMANDS </color>{}", NL, open(SystemC), NL);
    for (std::size_t number = 0; number < _validCommands.size(); ++number) {
        list += fmt::format("{}# > [{}] </color> {}{}</color>{}", open(SystemC), number, open(SuccessC),
            engine::ui::literalText(_validCommands[number].Command), NL);
    }
    log(list + std::string(NL));
}

void Tarsel_Console::log(std::string_view text)
{
    if (TextBox)
        TextBox->append(text);
}

void Tarsel_Console::say(const std::string& color, std::string_view text)
{
    log(open(color) + spaceSTR + std::string(text) + "</color>");
}

void Tarsel_Console::sayToggle(std::string_view name, bool on, std::string_view offSeparator)
{
    if (on)
        return say(SystemC, fmt::format("] {} ON", name));
    say(SystemC, fmt::format("] {}{}", name, offSeparator));
    log(open(ErrorC) + "OFF</color>");
}

engine::Routine Tarsel_Console::scrollLate()
{
    co_await engine::seconds(ScrollAndRecallWait);
    if (ScrollRectC)
        ScrollRectC->setNormalizedPosition({0, 0});
}

engine::Routine Tarsel_Console::changeLate()
{
    co_await engine::seconds(ScrollAndRecallWait);
    _ischangingCommand = false;
}

engine::Routine Tarsel_Console::focusLate()
{
    co_await engine::seconds(FocusWait);
    if (!CommandInput)
        co_return;
    // The second select leaves the input line selected even if the click moved the selection.
    engine::ui::select(CommandInput->object());
    engine::ui::send(CommandInput->object(), engine::ui::Signal::PointerClick);
    engine::ui::select(CommandInput->object());
}

engine::Routine Tarsel_Console::exitLate()
{
    co_await engine::seconds(ExitWait);
    // A state that something else set since the console closed stays.
    if (gameState() == GameState::Console)
        setGameState(_lastState);
}

}
