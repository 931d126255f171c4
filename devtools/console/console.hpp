#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class InputLine;
class Raycaster;
class ScrollView;
class Text;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::System {

/// The developer console: a log and a line to type in. It opens from play, stays locked until one of its access codes
/// is typed, and then runs commands typed by name or by number, each through the by-name method that its table
/// gives. The system manager makes it once under "_UI".
class Tarsel_Console : public engine::Component {
public:
    /// One entry of the command table; its place in the table is its number.
    struct CSCommmand {
        std::string Command; ///< what is typed, listed and recalled
        std::string CommandAction; ///< the console's method that runs it
    };

    engine::Ref<engine::ui::InputLine> CommandInput;
    engine::Ref<engine::ui::Text> TextBox; ///< the log, only ever appended to
    engine::Ref<engine::ui::ScrollView> ScrollRectC;
    // Colours of the log's tags.
    std::string SuccessC = "#60d060";
    std::string ErrorC = "#e05040";
    std::string WarningC = "#e0c040"; ///< no message uses it
    std::string SystemC = "#c8c8c8";
    /// Each one unlocks the whole console; empty ones are passed over. They are never shown, kept or logged.
    std::vector<std::string> AccessCodes;

    static void describe(engine::Type<Tarsel_Console>& type);

    void registerCommand(std::string command, std::string action);
    const std::vector<CSCommmand>& ValidCommands() const { return _validCommands; }
    /// Runs one entered line.
    void checkCommand(std::string line);
    /// Also true for an empty text.
    static bool isDigitsOnly(std::string_view text);
    /// Up walks toward the newer commands, down toward the older ones.
    void showLastCommands(bool up);
    /// The player is there and alive; else it says why not.
    bool canCheat();
    void clearFocus();
    /// Hides the console, switching its scroll view off as well.
    void unloadConsole();
    bool IsVisible() const { return _isVisible; }
    bool IsLocked() const { return _isLocked; }
    const std::vector<std::string>& LastCommands() const { return _lastCommands; }

    // The commands of the table.
    void ShowCommands();
    void KillNilo();
    void GlyphOfLight() { unlockGlyph(Glyphs::Light); }
    void GlyphOfBlood() { unlockGlyph(Glyphs::Blood); }
    void GlyphOfLife() { unlockGlyph(Glyphs::Life); }
    void FastUnlock();
    void UnlimitedLife();
    void UnlimitedFlashlight();
    void DeactivateAllEnemy();
    void TeleportNextInterestPoint();
    void HaveAllItems();
    void HaveAllGlyphs();
    /// Only says whether it could be used: the flashlight has no such cheat.
    void UnlimitedFL();
    void HideShowNilo();
    void FreeCamera();
    void ShowFPS();
    void HaveAllPages();
    void HideShowPlotto();
    void AddLifeSlot();

    // Commands without an entry in the table, for content to call.
    void NoAmuletDelay();
    void InvisibleToEnemy();
    void KillDoll();
    void UnlockAllDoors();
    void HaveBasicItems();
    void ResetSteamData() {}
    void TeleportToScene(Scenes scene);

private:
    void onFirstFrame() override;
    void onFrame() override;

    void lineEnded(const std::string& line);
    void show(bool shown);
    void log(std::string_view text);
    /// A handler's message: the colour, two spaces, the text and the closing tag.
    void say(const std::string& color, std::string_view text);
    /// A switch's message: "ON", or the text followed by "OFF" in the error colour.
    void sayToggle(std::string_view name, bool on, std::string_view offSeparator = " ");
    /// Without a live profile it says so and gives false.
    bool hasProfile();
    void unlockGlyph(Glyphs glyph);
    const CSCommmand* findCommand(const std::string& line) const;
    bool isAccessCode(std::string_view line) const;
    void showFlashlightAndBackpack();

    engine::Routine scrollLate();
    engine::Routine changeLate();
    engine::Routine focusLate();
    engine::Routine exitLate();

    std::vector<CSCommmand> _validCommands;
    bool _isVisible = false;
    std::vector<std::string> _lastCommands; ///< oldest first
    engine::Ref<Player::Tarsel_PlayerControl> CPlayer; ///< taken when a line is entered
    engine::Ref<engine::ui::Canvas> _cv;
    engine::Ref<engine::ui::CanvasGroup> _cg;
    engine::Ref<engine::ui::Raycaster> _grt;
    engine::Ref<engine::ui::CanvasScaler> _cvsc;
    int _lastCmdIndex = 0;
    GameState _lastState = GameState::Start; ///< given back when the console closes
    std::string spaceSTR = "  ";
    bool _ischangingCommand = false;
    bool _isLocked = true;
};

}
