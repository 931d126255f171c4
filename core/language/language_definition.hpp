/*
 * Holds the game's displayed texts for one language as nested structs of strings and lists, with
 * built-in values for part of them, and declares the lookups that read them. fromXml returns a
 * whole definition by value; a caller then reads a member directly, asks textNamed for a string
 * whose name is known only at run time, or searches a list by position with textAt or by id with
 * textWithId. Name lookup goes through the engine's type object for the group, which is also what
 * each struct's describe receives. The lookups return pointers or references instead of copies, so
 * the definition has to outlive what they return.
 */
#pragma once

#include "engine/content/type.hpp"

namespace Tarsel::System {

// Element of the lists further down. Its position in a list and its Id are independent keys: an
// entry with Id "12" stored at position 3 is found by textAt(entries, 3) and by
// textWithId(entries, "12"), while textAt(entries, 12) looks at another place altogether.
struct Tarsel_Text {
    // An entry whose Id is never set keeps "0", so a search for "0" can match it. When several
    // entries share that value, the first in the list wins.
    std::string Id = "0";
    // Title and Text start empty, which is also what a failed lookup hands back. Empty texts alone
    // therefore don't tell a caller whether the entry was absent or present but blank.
    std::string Title;
    std::string Text;

    // Static because it deals with the type and not with one entry: it gets the type object and no
    // instance, so it can't depend on the values an entry holds.
    static void describe(engine::Type<Tarsel_Text>& type);
};

/// Every text that the player is shown, in one language. What its file leaves out keeps the value given here.
struct Tarsel_LanguageDefinition {
    // Labels for menus, settings and controls. Members with an initializer have wording to fall
    // back on; the rest start as empty strings. In both cases the member exists, so a null check
    // on the result of textNamed doesn't reveal a label that was left untranslated; test for an
    // empty string as well.
    struct GameOptions {
        std::string AutoSave = "Auto Save";
        std::string Daily = "Diário";
        std::string Page = "Página";
        std::string Extras = "Extras";
        std::string Objects = "Objects";
        std::string Select = "Select";
        std::string Use = "Use";
        std::string Inspect = "Inspect";
        std::string Press = "Press";
        std::string Hold = "Hold";
        std::string Save = "Salvar";
        std::string Saving = "Salvando...";
        std::string Loading = "Carregando...";
        std::string Create = "Criar";
        std::string Back = "Voltar";
        std::string Skip = "Pular";
        // Without an initializer this is "" until a file supplies it. A file that sets neither
        // Save nor OverwriteSave thus gives "Salvar" for the first and nothing for the second.
        std::string OverwriteSave;
        std::string NoData;
        std::string Options = "Opções";
        std::string Credits = "Creditos";
        std::string Exit = "Sair";
        std::string NewGame = "Novo Jogo";
        std::string Continue = "Continuar";
        std::string LastCheckPoint = "Reiniciar último checkpoint";
        std::string Inventory = "Inventário";
        std::string General = "General";
        std::string Video = "Video";
        std::string Graphics = "Graphics";
        std::string Controls = "Controls";
        std::string BasicOptions;
        std::string VoiceLanguage;
        std::string SubtitleLanguage;
        std::string ShowSubtitles;
        std::string SubtitleSize;
        std::string DialogueVolume;
        std::string MusicVolume;
        std::string ScreenResolution;
        std::string VSync;
        std::string AdvancedOptions;
        std::string VolumetricFog;
        std::string HDR;
        std::string Shadows;
        std::string LanguageOptions = "Opções de Idioma";
        std::string Language = "Idioma";
        std::string LanguageBR = "Português do Brasil";
        std::string LanguageEN = "English";
        std::string LanguageSE = "Swedish";
        std::string LanguageES = "Espanol";
        std::string LanguagePL = "Polskie";
        std::string LanguageRU = "Pусский";
        // std::string counts bytes, not characters. Encoded as UTF-8, these 3 characters take 9
        // bytes, so size() gives 9, and cutting the text at an arbitrary byte can split a
        // character. The same holds for the accented labels in this struct.
        std::string LanguageJP = "日本語";
        std::string LanguageKO = "한글";
        std::string LanguageZHSI = "中国";
        std::string LanguageFR = "Français";
        std::string GraphicOptions = "Opções Gráficas";
        std::string GraphicQuallity = "Qualidade";
        std::string GraphicQuallityLow = "Baixa";
        std::string GraphicQuallityMedium = "Média";
        std::string GraphicQuallityHigh = "Alta";
        std::string GraphicQuallityUltra = "Ultra";
        std::string AudioOptions = "Opções de Áudio";
        std::string AudioMusicVolum = "Volume das Músicas";
        std::string AudioFXVolum = "Volume dos Efeitos";
        std::string CameraOptions;
        std::string MotionBlur = "Desfoque de movimento";
        std::string NoiseAndGrain = "Ruido";
        std::string AmbientOcclusion = "Oclusão de ambiente";
        std::string DepthOfField = "Profundidade de campo";
        std::string Bloom = "Bloom";
        std::string TextureResolution;
        std::string ShadowResolution;
        std::string Antialiasing;
        // The member names carry a factor while the wording names an SMAA preset: 2x reads "SMAA
        // Low" and 16x reads "SMAA Ultra". Wording can change freely, but a renamed member also
        // affects code that looks it up by name.
        std::string Antialiasing2x = "SMAA Low";
        std::string Antialiasing4x = "SMAA Medium";
        std::string Antialiasing8x = "SMAA High";
        std::string Antialiasing16x = "SMAA Ultra";
        // Separate from the general Off label, which has no built-in wording. Setting one leaves
        // the other as it was.
        std::string AntialiasingOff = "Desligado";
        std::string VolumetricLight = "Luz volumétrica";
        std::string ToGoBack = "para voltar";
        std::string Forward = "Próximo";
        std::string Backward = "Anterior";
        std::string Brightness = "Brilho";
        std::string HorizontalCameraSens = "Hor";
        std::string VerticalCameraSens = "Vert";
        std::string Sound = "Som";
        std::string Resolution;
        std::string AdjustBrightness;
        std::string Yes;
        std::string No;
        std::string On;
        std::string Off;
        std::string Small;
        std::string Normal;
        std::string Large;
        std::string Change;
        std::string InvertHorizontal;
        std::string InvertVertical;
        std::string CtrlMoviment;
        std::string CtrlInventory;
        std::string CtrlInteract;
        std::string CtrlSymbol;
        std::string CtrlRun;
        std::string CtrlFlashlight;
        std::string CtrlAmulet;
        std::string CtrlCamera;
        std::string CtrlFastSymbol;
        std::string CtrlNextSymbol;
        std::string CtrlPrevSymbol;
        std::string CtrlCancel;
        std::string CtrlPause;
        std::string CtrlHeal;
        std::string GameBy;
        std::string Presents;
        std::string SaveGameConfirm = "Deseja salvar o seu progresso agora?";
        std::string NewGameConfirm =
            "Are you sure you want to start a New Game? You will loose all the previous save data";
        std::string GameSaved;
        // Not interchangeable with Forward, whose built-in "Próximo" means "next". This one starts
        // empty and doesn't fall back on that text.
        std::string CtrlForward;
        std::string CtrlBackward;
        std::string CtrlLeft;
        std::string CtrlRight;
        std::string CtrlKeybinding;
        std::string CtrlZoom;
        std::string CtrlActions;
        std::string CtrlKeyboard;
        std::string CtrlMouse;
        // A leading underscore followed by a lower-case letter is allowed for a class member. An
        // underscore followed by a capital, as in _Add, is reserved by C++ everywhere, so new
        // names in this series must keep the small letter.
        std::string _add;
        std::string _replace;
        std::string _remove;
        std::string _cancel;
        std::string _none;
        std::string _okay;
        std::string _done;
        std::string _default;
        std::string _keyboardElementAssignmentPollingWindowMessage;
        std::string _mouseElementAssignmentPollingWindowMessage;
        std::string _elementAssignmentConflictWindowMessage;
        std::string _elementAlreadyInUseBlocked;
        std::string _elementAlreadyInUseCanReplace;

        static void describe(engine::Type<GameOptions>& type);
    };

    struct GameInstructions {
        std::string Movement = "Para movimentar o Nilomar.";
        std::string FlashLigth = "Para ligar a lanterna.";
        std::string Amulet = "Para ligar o amuleto.";
        std::string Symbol = "para selecionar o símbolo do amuleto";
        // GameOptions has a member of the same name with different wording: "Inventário" there, an
        // instruction phrase here. Which one textNamed finds for "Inventory" depends on the group
        // it is given.
        std::string Inventory = "para abrir o inventário.";
        std::string Interact = "para interagir com os objetos.";
        std::string DemoInfo = "Demo, Bugs";
        std::string CantUseItRightNow = "Ainda não posso usar este item";
        // The one text in this group without built-in wording; when no value is loaded it stays
        // empty while its neighbours keep theirs.
        std::string ChargerRemoval;
        std::string FlashlightZoom = "para dar zoom com a lanterna";
        std::string Run = "para correr";
        std::string NextPrevGlyph = "Para trocar rapidamente os glyphs";
        std::string Healing = "Para curar o Nilomar";

        static void describe(engine::Type<GameInstructions>& type);
    };

    // No member here has an initializer, so a newly constructed group consists of empty strings.
    // For a caller of textNamed, a pointer to an empty string means a known name without text, and
    // null means the name itself wasn't found.
    struct GameInteractions {
        std::string LockedDoor;
        std::string LockedDoorBySymbol;
        std::string NeedKeyToOpen;
        std::string PillsMessage;
        std::string InputJack;
        std::string NothingUseful;
        std::string NothingUsefulDeux;
        std::string TheLifePuppet;
        std::string OldPics;
        std::string JustAChair;
        std::string OldBooks;
        std::string DressingTable;
        std::string CannotPickYet;
        std::string StillCharging;
        std::string NeedBattery;
        std::string NoBatteries;
        std::string NoPagesInFile;
        // Each of these questions is for one direction, origin first and destination second. The
        // set isn't symmetric: BackyardToSubterrainQuestion exists but
        // SubterrainToBackyardQuestion doesn't, so code that assembles a name from two places must
        // handle null from textNamed.
        std::string HouseToBackyardQuestion;
        std::string HouseToSubterrainQuestion;
        std::string BackyardToHouseQuestion;
        std::string BackyardToForestQuestion;
        std::string BackyardToSubterrainQuestion;
        std::string ForestToBackyardQuestion;
        std::string ForestToSubterrainQuestion;
        std::string SubterrainToForestQuestion;
        std::string SubterrainToHouseQuestion;
        std::string NoHealthStrings;
        std::string Generators;
        std::string OutsideWindows;
        std::string Plants;
        std::string MoonchildStatues;
        std::string MoonchildStatuesDefeat;
        std::string MoonchildStatuesRubble;
        std::string MoonchildChains;
        std::string GrandmaMirror;
        std::string GrandmaGuyPainting;
        std::string GrandmaChair;
        std::string GrandmaBed;
        std::string PuzzleJewelbox;
        std::string GuestSwanLamp;
        std::string FlowerPaintings;
        std::string MissingPaintingFrame;
        std::string TakePaintingFrameQuestion;
        std::string GuestBed;
        std::string TheChains;
        std::string MorvellPaintingFrame;
        std::string TheCricketPainting;
        std::string BathTheMirror;
        std::string BathTheToilette;
        std::string BathTheShower;
        std::string GrandmaPaintingFrame;
        std::string OldPaintingFrames;
        std::string LowCorCoats;
        std::string LockedAndWillNeverOpen;
        std::string LowCorPaintingSea;
        std::string OldTelephone;
        std::string ArtRoomCentre;
        std::string ArtRoomBoxes;
        std::string DiningCabinet;
        std::string DiningSwordPlace;
        std::string DiningProj;
        std::string LivingBookshelfLeftDoor;
        std::string LivingBookshelfFrontDoor;
        std::string LivingBookshelfLeftPuzzle;
        std::string LivingBookshelfEnd;
        std::string LivingJournalDesk;
        std::string LivingSofas;
        std::string OldTv;
        std::string OldOven;
        std::string KitchenSink;
        std::string KitchenTable;
        std::string KitchenBin;
        std::string KitchenBlight;
        std::string BasementBathtub;
        std::string BasementSwanbox;
        std::string BasementWashingMachine;
        std::string BackShackDoor;
        std::string BackPlantsandTreeLeft;
        std::string BackTableandChairs;
        std::string BackPlantsBlocking;
        std::string BackGreenhouseEntrance;
        std::string BackGreenhouseChainsFailure;
        std::string BackCinderblocks;
        std::string BackTheWell;
        std::string FrontDoor;
        std::string FrontTheCar;
        std::string FrontRubbletotheLeft;
        std::string PuzzlePlant;
        std::string GeneratorComputer;
        std::string PileofBoxesbyComputer;
        std::string ForestBCStatue;
        std::string ForestLadyStatue;
        std::string ForestRaiderStatue;
        std::string ForestMoonchildStatue;
        std::string ForestTellurianStatue;
        std::string ForestBackTempleEntrance;
        std::string TempleMainDoor;
        std::string TempleBothContraptionShortcutDoors;
        std::string TempleSacrificialPit;
        std::string TempleSwordAltar;
        std::string TempleDoorMainHallRight;
        std::string TempleDoorMainHallLeft;
        // Before and After are two independent texts. The struct records no game progress, so
        // choosing between them is up to the caller.
        std::string TempleTellurianPillarBefore;
        std::string TempleTellurianPillarAfter;
        std::string TempleLadyPillarAfter;
        std::string TempleElevator;
        std::string TempleLadyStatue;
        std::string TempleBeds;
        std::string TempleVines;
        std::string TempleTools;
        std::string TempleRandomStuffintheFirstRoom;
        std::string TempleBurningCrimsonDoor;
        std::string TempleBurningCrimsonPillar;
        std::string TempleBlockingChains;
        std::string TempleSarcophagus;
        std::string TemplePitandInscriptions;
        std::string TempleMoonchildPillar;
        std::string TapestryLady;
        std::string TapestryRaider;
        std::string TapestryUniverse;
        std::string TapestryCrimson;
        std::string TapestryCult;
        std::string TapestryRitual;
        std::string TapestryMoonchild;
        std::string TapestrySilent;
        std::string TapestrySleepingGod;
        std::string TapestryBattle;
        std::string TapestrySphinx;
        std::string TempleMainDoorIdols;
        std::string TempleChurchAltar;
        std::string TemplePuzzleDoorsPower;
        std::string TempleSwordDoor;
        std::string TempleBenches;
        std::string TemplePuzzleDoorsInside;
        std::string TempleEntranceOldGodName;
        std::string PullLever;
        std::string GeneratorTurnOn;
        std::string GrannyDeath;
        std::string XmasBlackboard;
        std::string DissolvedTeddyXmasCard;
        std::string StairsGoUp;
        std::string StairsGoDown;
        std::string XmasTreeCorridor;
        std::string XmasKitchenGifts;
        std::string XmasTreeDining;
        std::string XmasTreeLiving;
        std::string XmasGiftsLiving;
        std::string XmasChest;
        std::string XmasHangedBlueFairy;
        std::string XmasWholeTeddy;
        std::string ElevatorOperate;
        std::string MomandDad;
        std::string TellurianStatue;
        std::string MoonchildStatuesMainDoor;
        std::string GoldenPots;
        std::string BookShelvesTemple;
        // The remaining names follow another pattern, with digits as part of the name. Keep them
        // exactly, leading zeros included, because a lookup by name with one digit changed asks
        // for a different field.
        std::string vx_nilo_0000042496;
        std::string wild_hello_01;
        std::string wild_question_location_01;
        std::string someone_there_01;
        std::string weird_song_01;
        std::string vx_nilo_0000043776;
        std::string wild_woah_01;
        std::string wild_what_01;

        static void describe(engine::Type<GameInteractions>& type);
    };

    struct GameTips {
        std::string TheStrandTip;
        std::string AmuletTip;
        std::string BatteriesTip;
        std::string ExplorationTip;
        std::string GlyphsTip;
        std::string CombatTip;
        std::string BlueFairyTip;
        std::string ListenTip;
        std::string HealTip;
        std::string GazeTip;
        std::string BurningTip;
        std::string GeneratorTip;
        std::string SorryTip;
        std::string SphinxTip;
        std::string AllTip;
        std::string SorryTipDeux;
        std::string DoomedTip;
        std::string DoomedTipTwo;
        std::string DoomerTipThree;
        std::string ProfileTip;
        std::string HopeTip;
        std::string UnTip;
        std::string ProgressionI;
        std::string ProgressionII;
        std::string ProgressionIII;
        std::string ProgressionIV;
        std::string ProgressionV;
        std::string ProgressionVI;
        std::string ProgressionVII;
        std::string ProgressionVIII;
        std::string ProgressionIX;
        std::string ProgressionX;
        std::string ProgressionXI;
        std::string ProgressionXII;
        std::string ProgressionXIII;
        std::string ProgressionXIV;
        std::string ProgressionXV;
        std::string ProgressionXVI;
        std::string SaveGame;
        std::string TellurianMoonTip;
        std::string MoonchildBanished;
        std::string HouseBeckons;
        // Begins with three empty strings, so size() is 3 and positions 0 to 2 can be read before
        // a file fills them. The elements are plain strings, so textAt can't take this list, and
        // textNamed asks for a single std::string; index it directly and check size() first.
        std::vector<std::string> LoadingTips{"", "", ""};

        static void describe(engine::Type<GameTips>& type);
    };

    // Starts with no entries. Until it is filled, textAt reports every index as out of range, 0
    // included, and returns the entry with empty texts.
    struct ObjectNames {
        std::vector<Tarsel_Text> Objects; ///< by object id

        static void describe(engine::Type<ObjectNames>& type);
    };

    // Wrapping the list in a struct gives it a type and a describe of its own. The lookups take
    // the inner vector: textAt(definition.Glyph_Names.Glyphs, 2) reads the third entry and needs
    // at least three in the list.
    struct GlyphsNames {
        std::vector<Tarsel_Text> Glyphs; ///< by glyph

        static void describe(engine::Type<GlyphsNames>& type);
    };

    struct InventoryPages {
        // A vector doesn't prevent repeated ids. With ids "a", "b", "a", textWithId returns
        // position 0 for "a", and the entry at position 2 can be reached only by position.
        std::vector<Tarsel_Text> Pages;

        static void describe(engine::Type<InventoryPages>& type);
    };

    struct VoiceOver {
        // Adding entries can move the vector's storage, which leaves references obtained earlier
        // from textAt or textWithId dangling. Finish changing the list before keeping such a
        // reference.
        std::vector<Tarsel_Text> Subtitles;

        static void describe(engine::Type<VoiceOver>& type);
    };

    struct HiddenMessage {
        // Unlike the labels with initializers, this list has no built-in content, so leaving it
        // out of the file means no entries at all.
        std::vector<Tarsel_Text> Messages;

        static void describe(engine::Type<HiddenMessage>& type);
    };

    // This value selects nothing by itself. The initializers above are fixed and stay the same
    // whatever code is stored here.
    std::string Language = "EN";
    // The groups are held by value, so copying a definition copies all its strings and lists. A
    // pointer or reference taken from the original keeps referring to the original, not to the
    // copy.
    GameOptions Game_Options;
    GameInstructions Game_Instructions;
    GameInteractions Game_Interactions;
    ObjectNames Object_Names;
    GlyphsNames Glyph_Names;
    GameTips Game_Tips;
    InventoryPages IPages;
    VoiceOver VoiceOvers;
    HiddenMessage Game_HiddenMessages;

    static void describe(engine::Type<Tarsel_LanguageDefinition>& type);

    /// Throws for malformed XML. A document with another root gives the values of construction.
    static Tarsel_LanguageDefinition fromXml(std::string_view xml);
};

/// The text of a group's field of that name; null when it has none.
template <class Group>
const std::string* textNamed(const Group& group, std::string_view name)
{
    // The cast only lets a const group be passed as a plain Group*; the result is returned as a
    // pointer to const, so callers can't write through it. It refers to the string inside the
    // group, so passing a temporary group would leave it dangling. The word template is required
    // because the type of field's result depends on Group; without it the compiler would read the
    // < after as as a comparison. For a definition with built-in values, "Save" in Game_Options
    // yields a pointer to "Salvar".
    return engine::typeOf<Group>().field(const_cast<Group*>(&group), name).template as<std::string>();
}

/// An entry with empty texts when the index is out of range.
const Tarsel_Text& textAt(const std::vector<Tarsel_Text>& entries, int index);
/// The first entry of that id, or one with empty texts.
const Tarsel_Text& textWithId(const std::vector<Tarsel_Text>& entries, std::string_view id);

}
