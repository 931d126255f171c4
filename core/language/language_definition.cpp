#include "core/language/language_definition.hpp"

namespace Tarsel::System {

void Tarsel_Text::describe(engine::Type<Tarsel_Text>& type)
{
    type.field("Id", &Tarsel_Text::Id);
    type.field("Title", &Tarsel_Text::Title);
    type.field("Text", &Tarsel_Text::Text);
}

void Tarsel_LanguageDefinition::GameOptions::describe(engine::Type<GameOptions>& type)
{
    type.field("AutoSave", &GameOptions::AutoSave);
    type.field("Daily", &GameOptions::Daily);
    type.field("Page", &GameOptions::Page);
    type.field("Extras", &GameOptions::Extras);
    type.field("Objects", &GameOptions::Objects);
    type.field("Select", &GameOptions::Select);
    type.field("Use", &GameOptions::Use);
    type.field("Inspect", &GameOptions::Inspect);
    type.field("Press", &GameOptions::Press);
    type.field("Hold", &GameOptions::Hold);
    type.field("Save", &GameOptions::Save);
    type.field("Saving", &GameOptions::Saving);
    type.field("Loading", &GameOptions::Loading);
    type.field("Create", &GameOptions::Create);
    type.field("Back", &GameOptions::Back);
    type.field("Skip", &GameOptions::Skip);
    type.field("OverwriteSave", &GameOptions::OverwriteSave);
    type.field("NoData", &GameOptions::NoData);
    type.field("Options", &GameOptions::Options);
    type.field("Credits", &GameOptions::Credits);
    type.field("Exit", &GameOptions::Exit);
    type.field("NewGame", &GameOptions::NewGame);
    type.field("Continue", &GameOptions::Continue);
    type.field("LastCheckPoint", &GameOptions::LastCheckPoint);
    type.field("Inventory", &GameOptions::Inventory);
    type.field("General", &GameOptions::General);
    type.field("Video", &GameOptions::Video);
    type.field("Graphics", &GameOptions::Graphics);
    type.field("Controls", &GameOptions::Controls);
    type.field("BasicOptions", &GameOptions::BasicOptions);
    type.field("VoiceLanguage", &GameOptions::VoiceLanguage);
    type.field("SubtitleLanguage", &GameOptions::SubtitleLanguage);
    type.field("ShowSubtitles", &GameOptions::ShowSubtitles);
    type.field("SubtitleSize", &GameOptions::SubtitleSize);
    type.field("DialogueVolume", &GameOptions::DialogueVolume);
    type.field("MusicVolume", &GameOptions::MusicVolume);
    type.field("ScreenResolution", &GameOptions::ScreenResolution);
    type.field("VSync", &GameOptions::VSync);
    type.field("AdvancedOptions", &GameOptions::AdvancedOptions);
    type.field("VolumetricFog", &GameOptions::VolumetricFog);
    type.field("HDR", &GameOptions::HDR);
    type.field("Shadows", &GameOptions::Shadows);
    type.field("LanguageOptions", &GameOptions::LanguageOptions);
    type.field("Language", &GameOptions::Language);
    type.field("LanguageBR", &GameOptions::LanguageBR);
    type.field("LanguageEN", &GameOptions::LanguageEN);
    type.field("LanguageSE", &GameOptions::LanguageSE);
    type.field("LanguageES", &GameOptions::LanguageES);
    type.field("LanguagePL", &GameOptions::LanguagePL);
    type.field("LanguageRU", &GameOptions::LanguageRU);
    type.field("LanguageJP", &GameOptions::LanguageJP);
    type.field("LanguageKO", &GameOptions::LanguageKO);
    type.field("LanguageZHSI", &GameOptions::LanguageZHSI);
    type.field("LanguageFR", &GameOptions::LanguageFR);
    type.field("GraphicOptions", &GameOptions::GraphicOptions);
    type.field("GraphicQuallity", &GameOptions::GraphicQuallity);
    type.field("GraphicQuallityLow", &GameOptions::GraphicQuallityLow);
    type.field("GraphicQuallityMedium", &GameOptions::GraphicQuallityMedium);
    type.field("GraphicQuallityHigh", &GameOptions::GraphicQuallityHigh);
    type.field("GraphicQuallityUltra", &GameOptions::GraphicQuallityUltra);
    type.field("AudioOptions", &GameOptions::AudioOptions);
    type.field("AudioMusicVolum", &GameOptions::AudioMusicVolum);
    type.field("AudioFXVolum", &GameOptions::AudioFXVolum);
    type.field("CameraOptions", &GameOptions::CameraOptions);
    type.field("MotionBlur", &GameOptions::MotionBlur);
    type.field("NoiseAndGrain", &GameOptions::NoiseAndGrain);
    type.field("AmbientOcclusion", &GameOptions::AmbientOcclusion);
    type.field("DepthOfField", &GameOptions::DepthOfField);
    type.field("Bloom", &GameOptions::Bloom);
    type.field("TextureResolution", &GameOptions::TextureResolution);
    type.field("ShadowResolution", &GameOptions::ShadowResolution);
    type.field("Antialiasing", &GameOptions::Antialiasing);
    type.field("Antialiasing2x", &GameOptions::Antialiasing2x);
    type.field("Antialiasing4x", &GameOptions::Antialiasing4x);
    type.field("Antialiasing8x", &GameOptions::Antialiasing8x);
    type.field("Antialiasing16x", &GameOptions::Antialiasing16x);
    type.field("AntialiasingOff", &GameOptions::AntialiasingOff);
    type.field("VolumetricLight", &GameOptions::VolumetricLight);
    type.field("ToGoBack", &GameOptions::ToGoBack);
    type.field("Forward", &GameOptions::Forward);
    type.field("Backward", &GameOptions::Backward);
    type.field("Brightness", &GameOptions::Brightness);
    type.field("HorizontalCameraSens", &GameOptions::HorizontalCameraSens);
    type.field("VerticalCameraSens", &GameOptions::VerticalCameraSens);
    type.field("Sound", &GameOptions::Sound);
    type.field("Resolution", &GameOptions::Resolution);
    type.field("AdjustBrightness", &GameOptions::AdjustBrightness);
    type.field("Yes", &GameOptions::Yes);
    type.field("No", &GameOptions::No);
    type.field("On", &GameOptions::On);
    type.field("Off", &GameOptions::Off);
    type.field("Small", &GameOptions::Small);
    type.field("Normal", &GameOptions::Normal);
    type.field("Large", &GameOptions::Large);
    type.field("Change", &GameOptions::Change);
    type.field("InvertHorizontal", &GameOptions::InvertHorizontal);
    type.field("InvertVertical", &GameOptions::InvertVertical);
    type.field("CtrlMoviment", &GameOptions::CtrlMoviment);
    type.field("CtrlInventory", &GameOptions::CtrlInventory);
    type.field("CtrlInteract", &GameOptions::CtrlInteract);
    type.field("CtrlSymbol", &GameOptions::CtrlSymbol);
    type.field("CtrlRun", &GameOptions::CtrlRun);
    type.field("CtrlFlashlight", &GameOptions::CtrlFlashlight);
    type.field("CtrlAmulet", &GameOptions::CtrlAmulet);
    type.field("CtrlCamera", &GameOptions::CtrlCamera);
    type.field("CtrlFastSymbol", &GameOptions::CtrlFastSymbol);
    type.field("CtrlNextSymbol", &GameOptions::CtrlNextSymbol);
    type.field("CtrlPrevSymbol", &GameOptions::CtrlPrevSymbol);
    type.field("CtrlCancel", &GameOptions::CtrlCancel);
    type.field("CtrlPause", &GameOptions::CtrlPause);
    type.field("CtrlHeal", &GameOptions::CtrlHeal);
    type.field("GameBy", &GameOptions::GameBy);
    type.field("Presents", &GameOptions::Presents);
    type.field("SaveGameConfirm", &GameOptions::SaveGameConfirm);
    type.field("NewGameConfirm", &GameOptions::NewGameConfirm);
    type.field("GameSaved", &GameOptions::GameSaved);
    type.field("CtrlForward", &GameOptions::CtrlForward);
    type.field("CtrlBackward", &GameOptions::CtrlBackward);
    type.field("CtrlLeft", &GameOptions::CtrlLeft);
    type.field("CtrlRight", &GameOptions::CtrlRight);
    type.field("CtrlKeybinding", &GameOptions::CtrlKeybinding);
    type.field("CtrlZoom", &GameOptions::CtrlZoom);
    type.field("CtrlActions", &GameOptions::CtrlActions);
    type.field("CtrlKeyboard", &GameOptions::CtrlKeyboard);
    type.field("CtrlMouse", &GameOptions::CtrlMouse);
    type.field("_add", &GameOptions::_add);
    type.field("_replace", &GameOptions::_replace);
    type.field("_remove", &GameOptions::_remove);
    type.field("_cancel", &GameOptions::_cancel);
    type.field("_none", &GameOptions::_none);
    type.field("_okay", &GameOptions::_okay);
    type.field("_done", &GameOptions::_done);
    type.field("_default", &GameOptions::_default);
    type.field(
        "_keyboardElementAssignmentPollingWindowMessage", &GameOptions::_keyboardElementAssignmentPollingWindowMessage);
    type.field(
        "_mouseElementAssignmentPollingWindowMessage", &GameOptions::_mouseElementAssignmentPollingWindowMessage);
    type.field("_elementAssignmentConflictWindowMessage", &GameOptions::_elementAssignmentConflictWindowMessage);
    type.field("_elementAlreadyInUseBlocked", &GameOptions::_elementAlreadyInUseBlocked);
    type.field("_elementAlreadyInUseCanReplace", &GameOptions::_elementAlreadyInUseCanReplace);
}

void Tarsel_LanguageDefinition::GameInstructions::describe(engine::Type<GameInstructions>& type)
{
    type.field("Movement", &GameInstructions::Movement);
    type.field("FlashLigth", &GameInstructions::FlashLigth);
    type.field("Amulet", &GameInstructions::Amulet);
    type.field("Symbol", &GameInstructions::Symbol);
    type.field("Inventory", &GameInstructions::Inventory);
    type.field("Interact", &GameInstructions::Interact);
    type.field("DemoInfo", &GameInstructions::DemoInfo);
    type.field("CantUseItRightNow", &GameInstructions::CantUseItRightNow);
    type.field("ChargerRemoval", &GameInstructions::ChargerRemoval);
    type.field("FlashlightZoom", &GameInstructions::FlashlightZoom);
    type.field("Run", &GameInstructions::Run);
    type.field("NextPrevGlyph", &GameInstructions::NextPrevGlyph);
    type.field("Healing", &GameInstructions::Healing);
}

void Tarsel_LanguageDefinition::GameInteractions::describe(engine::Type<GameInteractions>& type)
{
    type.field("LockedDoor", &GameInteractions::LockedDoor);
    type.field("LockedDoorBySymbol", &GameInteractions::LockedDoorBySymbol);
    type.field("NeedKeyToOpen", &GameInteractions::NeedKeyToOpen);
    type.field("PillsMessage", &GameInteractions::PillsMessage);
    type.field("InputJack", &GameInteractions::InputJack);
    type.field("NothingUseful", &GameInteractions::NothingUseful);
    type.field("NothingUsefulDeux", &GameInteractions::NothingUsefulDeux);
    type.field("TheLifePuppet", &GameInteractions::TheLifePuppet);
    type.field("OldPics", &GameInteractions::OldPics);
    type.field("JustAChair", &GameInteractions::JustAChair);
    type.field("OldBooks", &GameInteractions::OldBooks);
    type.field("DressingTable", &GameInteractions::DressingTable);
    type.field("CannotPickYet", &GameInteractions::CannotPickYet);
    type.field("StillCharging", &GameInteractions::StillCharging);
    type.field("NeedBattery", &GameInteractions::NeedBattery);
    type.field("NoBatteries", &GameInteractions::NoBatteries);
    type.field("NoPagesInFile", &GameInteractions::NoPagesInFile);
    type.field("HouseToBackyardQuestion", &GameInteractions::HouseToBackyardQuestion);
    type.field("HouseToSubterrainQuestion", &GameInteractions::HouseToSubterrainQuestion);
    type.field("BackyardToHouseQuestion", &GameInteractions::BackyardToHouseQuestion);
    type.field("BackyardToForestQuestion", &GameInteractions::BackyardToForestQuestion);
    type.field("BackyardToSubterrainQuestion", &GameInteractions::BackyardToSubterrainQuestion);
    type.field("ForestToBackyardQuestion", &GameInteractions::ForestToBackyardQuestion);
    type.field("ForestToSubterrainQuestion", &GameInteractions::ForestToSubterrainQuestion);
    type.field("SubterrainToForestQuestion", &GameInteractions::SubterrainToForestQuestion);
    type.field("SubterrainToHouseQuestion", &GameInteractions::SubterrainToHouseQuestion);
    type.field("NoHealthStrings", &GameInteractions::NoHealthStrings);
    type.field("Generators", &GameInteractions::Generators);
    type.field("OutsideWindows", &GameInteractions::OutsideWindows);
    type.field("Plants", &GameInteractions::Plants);
    type.field("MoonchildStatues", &GameInteractions::MoonchildStatues);
    type.field("MoonchildStatuesDefeat", &GameInteractions::MoonchildStatuesDefeat);
    type.field("MoonchildStatuesRubble", &GameInteractions::MoonchildStatuesRubble);
    type.field("MoonchildChains", &GameInteractions::MoonchildChains);
    type.field("GrandmaMirror", &GameInteractions::GrandmaMirror);
    type.field("GrandmaGuyPainting", &GameInteractions::GrandmaGuyPainting);
    type.field("GrandmaChair", &GameInteractions::GrandmaChair);
    type.field("GrandmaBed", &GameInteractions::GrandmaBed);
    type.field("PuzzleJewelbox", &GameInteractions::PuzzleJewelbox);
    type.field("GuestSwanLamp", &GameInteractions::GuestSwanLamp);
    type.field("FlowerPaintings", &GameInteractions::FlowerPaintings);
    type.field("MissingPaintingFrame", &GameInteractions::MissingPaintingFrame);
    type.field("TakePaintingFrameQuestion", &GameInteractions::TakePaintingFrameQuestion);
    type.field("GuestBed", &GameInteractions::GuestBed);
    type.field("TheChains", &GameInteractions::TheChains);
    type.field("MorvellPaintingFrame", &GameInteractions::MorvellPaintingFrame);
    type.field("TheCricketPainting", &GameInteractions::TheCricketPainting);
    type.field("BathTheMirror", &GameInteractions::BathTheMirror);
    type.field("BathTheToilette", &GameInteractions::BathTheToilette);
    type.field("BathTheShower", &GameInteractions::BathTheShower);
    type.field("GrandmaPaintingFrame", &GameInteractions::GrandmaPaintingFrame);
    type.field("OldPaintingFrames", &GameInteractions::OldPaintingFrames);
    type.field("LowCorCoats", &GameInteractions::LowCorCoats);
    type.field("LockedAndWillNeverOpen", &GameInteractions::LockedAndWillNeverOpen);
    type.field("LowCorPaintingSea", &GameInteractions::LowCorPaintingSea);
    type.field("OldTelephone", &GameInteractions::OldTelephone);
    type.field("ArtRoomCentre", &GameInteractions::ArtRoomCentre);
    type.field("ArtRoomBoxes", &GameInteractions::ArtRoomBoxes);
    type.field("DiningCabinet", &GameInteractions::DiningCabinet);
    type.field("DiningSwordPlace", &GameInteractions::DiningSwordPlace);
    type.field("DiningProj", &GameInteractions::DiningProj);
    type.field("LivingBookshelfLeftDoor", &GameInteractions::LivingBookshelfLeftDoor);
    type.field("LivingBookshelfFrontDoor", &GameInteractions::LivingBookshelfFrontDoor);
    type.field("LivingBookshelfLeftPuzzle", &GameInteractions::LivingBookshelfLeftPuzzle);
    type.field("LivingBookshelfEnd", &GameInteractions::LivingBookshelfEnd);
    type.field("LivingJournalDesk", &GameInteractions::LivingJournalDesk);
    type.field("LivingSofas", &GameInteractions::LivingSofas);
    type.field("OldTv", &GameInteractions::OldTv);
    type.field("OldOven", &GameInteractions::OldOven);
    type.field("KitchenSink", &GameInteractions::KitchenSink);
    type.field("KitchenTable", &GameInteractions::KitchenTable);
    type.field("KitchenBin", &GameInteractions::KitchenBin);
    type.field("KitchenBlight", &GameInteractions::KitchenBlight);
    type.field("BasementBathtub", &GameInteractions::BasementBathtub);
    type.field("BasementSwanbox", &GameInteractions::BasementSwanbox);
    type.field("BasementWashingMachine", &GameInteractions::BasementWashingMachine);
    type.field("BackShackDoor", &GameInteractions::BackShackDoor);
    type.field("BackPlantsandTreeLeft", &GameInteractions::BackPlantsandTreeLeft);
    type.field("BackTableandChairs", &GameInteractions::BackTableandChairs);
    type.field("BackPlantsBlocking", &GameInteractions::BackPlantsBlocking);
    type.field("BackGreenhouseEntrance", &GameInteractions::BackGreenhouseEntrance);
    type.field("BackGreenhouseChainsFailure", &GameInteractions::BackGreenhouseChainsFailure);
    type.field("BackCinderblocks", &GameInteractions::BackCinderblocks);
    type.field("BackTheWell", &GameInteractions::BackTheWell);
    type.field("FrontDoor", &GameInteractions::FrontDoor);
    type.field("FrontTheCar", &GameInteractions::FrontTheCar);
    type.field("FrontRubbletotheLeft", &GameInteractions::FrontRubbletotheLeft);
    type.field("PuzzlePlant", &GameInteractions::PuzzlePlant);
    type.field("GeneratorComputer", &GameInteractions::GeneratorComputer);
    type.field("PileofBoxesbyComputer", &GameInteractions::PileofBoxesbyComputer);
    type.field("ForestBCStatue", &GameInteractions::ForestBCStatue);
    type.field("ForestLadyStatue", &GameInteractions::ForestLadyStatue);
    type.field("ForestRaiderStatue", &GameInteractions::ForestRaiderStatue);
    type.field("ForestMoonchildStatue", &GameInteractions::ForestMoonchildStatue);
    type.field("ForestTellurianStatue", &GameInteractions::ForestTellurianStatue);
    type.field("ForestBackTempleEntrance", &GameInteractions::ForestBackTempleEntrance);
    type.field("TempleMainDoor", &GameInteractions::TempleMainDoor);
    type.field("TempleBothContraptionShortcutDoors", &GameInteractions::TempleBothContraptionShortcutDoors);
    type.field("TempleSacrificialPit", &GameInteractions::TempleSacrificialPit);
    type.field("TempleSwordAltar", &GameInteractions::TempleSwordAltar);
    type.field("TempleDoorMainHallRight", &GameInteractions::TempleDoorMainHallRight);
    type.field("TempleDoorMainHallLeft", &GameInteractions::TempleDoorMainHallLeft);
    type.field("TempleTellurianPillarBefore", &GameInteractions::TempleTellurianPillarBefore);
    type.field("TempleTellurianPillarAfter", &GameInteractions::TempleTellurianPillarAfter);
    type.field("TempleLadyPillarAfter", &GameInteractions::TempleLadyPillarAfter);
    type.field("TempleElevator", &GameInteractions::TempleElevator);
    type.field("TempleLadyStatue", &GameInteractions::TempleLadyStatue);
    type.field("TempleBeds", &GameInteractions::TempleBeds);
    type.field("TempleVines", &GameInteractions::TempleVines);
    type.field("TempleTools", &GameInteractions::TempleTools);
    type.field("TempleRandomStuffintheFirstRoom", &GameInteractions::TempleRandomStuffintheFirstRoom);
    type.field("TempleBurningCrimsonDoor", &GameInteractions::TempleBurningCrimsonDoor);
    type.field("TempleBurningCrimsonPillar", &GameInteractions::TempleBurningCrimsonPillar);
    type.field("TempleBlockingChains", &GameInteractions::TempleBlockingChains);
    type.field("TempleSarcophagus", &GameInteractions::TempleSarcophagus);
    type.field("TemplePitandInscriptions", &GameInteractions::TemplePitandInscriptions);
    type.field("TempleMoonchildPillar", &GameInteractions::TempleMoonchildPillar);
    type.field("TapestryLady", &GameInteractions::TapestryLady);
    type.field("TapestryRaider", &GameInteractions::TapestryRaider);
    type.field("TapestryUniverse", &GameInteractions::TapestryUniverse);
    type.field("TapestryCrimson", &GameInteractions::TapestryCrimson);
    type.field("TapestryCult", &GameInteractions::TapestryCult);
    type.field("TapestryRitual", &GameInteractions::TapestryRitual);
    type.field("TapestryMoonchild", &GameInteractions::TapestryMoonchild);
    type.field("TapestrySilent", &GameInteractions::TapestrySilent);
    type.field("TapestrySleepingGod", &GameInteractions::TapestrySleepingGod);
    type.field("TapestryBattle", &GameInteractions::TapestryBattle);
    type.field("TapestrySphinx", &GameInteractions::TapestrySphinx);
    type.field("TempleMainDoorIdols", &GameInteractions::TempleMainDoorIdols);
    type.field("TempleChurchAltar", &GameInteractions::TempleChurchAltar);
    type.field("TemplePuzzleDoorsPower", &GameInteractions::TemplePuzzleDoorsPower);
    type.field("TempleSwordDoor", &GameInteractions::TempleSwordDoor);
    type.field("TempleBenches", &GameInteractions::TempleBenches);
    type.field("TemplePuzzleDoorsInside", &GameInteractions::TemplePuzzleDoorsInside);
    type.field("TempleEntranceOldGodName", &GameInteractions::TempleEntranceOldGodName);
    type.field("PullLever", &GameInteractions::PullLever);
    type.field("GeneratorTurnOn", &GameInteractions::GeneratorTurnOn);
    type.field("GrannyDeath", &GameInteractions::GrannyDeath);
    type.field("XmasBlackboard", &GameInteractions::XmasBlackboard);
    type.field("DissolvedTeddyXmasCard", &GameInteractions::DissolvedTeddyXmasCard);
    type.field("StairsGoUp", &GameInteractions::StairsGoUp);
    type.field("StairsGoDown", &GameInteractions::StairsGoDown);
    type.field("XmasTreeCorridor", &GameInteractions::XmasTreeCorridor);
    type.field("XmasKitchenGifts", &GameInteractions::XmasKitchenGifts);
    type.field("XmasTreeDining", &GameInteractions::XmasTreeDining);
    type.field("XmasTreeLiving", &GameInteractions::XmasTreeLiving);
    type.field("XmasGiftsLiving", &GameInteractions::XmasGiftsLiving);
    type.field("XmasChest", &GameInteractions::XmasChest);
    type.field("XmasHangedBlueFairy", &GameInteractions::XmasHangedBlueFairy);
    type.field("XmasWholeTeddy", &GameInteractions::XmasWholeTeddy);
    type.field("ElevatorOperate", &GameInteractions::ElevatorOperate);
    type.field("MomandDad", &GameInteractions::MomandDad);
    type.field("TellurianStatue", &GameInteractions::TellurianStatue);
    type.field("MoonchildStatuesMainDoor", &GameInteractions::MoonchildStatuesMainDoor);
    type.field("GoldenPots", &GameInteractions::GoldenPots);
    type.field("BookShelvesTemple", &GameInteractions::BookShelvesTemple);
    type.field("vx_nilo_0000042496", &GameInteractions::vx_nilo_0000042496);
    type.field("wild_hello_01", &GameInteractions::wild_hello_01);
    type.field("wild_question_location_01", &GameInteractions::wild_question_location_01);
    type.field("someone_there_01", &GameInteractions::someone_there_01);
    type.field("weird_song_01", &GameInteractions::weird_song_01);
    type.field("vx_nilo_0000043776", &GameInteractions::vx_nilo_0000043776);
    type.field("wild_woah_01", &GameInteractions::wild_woah_01);
    type.field("wild_what_01", &GameInteractions::wild_what_01);
}

void Tarsel_LanguageDefinition::GameTips::describe(engine::Type<GameTips>& type)
{
    type.field("TheStrandTip", &GameTips::TheStrandTip);
    type.field("AmuletTip", &GameTips::AmuletTip);
    type.field("BatteriesTip", &GameTips::BatteriesTip);
    type.field("ExplorationTip", &GameTips::ExplorationTip);
    type.field("GlyphsTip", &GameTips::GlyphsTip);
    type.field("CombatTip", &GameTips::CombatTip);
    type.field("BlueFairyTip", &GameTips::BlueFairyTip);
    type.field("ListenTip", &GameTips::ListenTip);
    type.field("HealTip", &GameTips::HealTip);
    type.field("GazeTip", &GameTips::GazeTip);
    type.field("BurningTip", &GameTips::BurningTip);
    type.field("GeneratorTip", &GameTips::GeneratorTip);
    type.field("SorryTip", &GameTips::SorryTip);
    type.field("SphinxTip", &GameTips::SphinxTip);
    type.field("AllTip", &GameTips::AllTip);
    type.field("SorryTipDeux", &GameTips::SorryTipDeux);
    type.field("DoomedTip", &GameTips::DoomedTip);
    type.field("DoomedTipTwo", &GameTips::DoomedTipTwo);
    type.field("DoomerTipThree", &GameTips::DoomerTipThree);
    type.field("ProfileTip", &GameTips::ProfileTip);
    type.field("HopeTip", &GameTips::HopeTip);
    type.field("UnTip", &GameTips::UnTip);
    type.field("ProgressionI", &GameTips::ProgressionI);
    type.field("ProgressionII", &GameTips::ProgressionII);
    type.field("ProgressionIII", &GameTips::ProgressionIII);
    type.field("ProgressionIV", &GameTips::ProgressionIV);
    type.field("ProgressionV", &GameTips::ProgressionV);
    type.field("ProgressionVI", &GameTips::ProgressionVI);
    type.field("ProgressionVII", &GameTips::ProgressionVII);
    type.field("ProgressionVIII", &GameTips::ProgressionVIII);
    type.field("ProgressionIX", &GameTips::ProgressionIX);
    type.field("ProgressionX", &GameTips::ProgressionX);
    type.field("ProgressionXI", &GameTips::ProgressionXI);
    type.field("ProgressionXII", &GameTips::ProgressionXII);
    type.field("ProgressionXIII", &GameTips::ProgressionXIII);
    type.field("ProgressionXIV", &GameTips::ProgressionXIV);
    type.field("ProgressionXV", &GameTips::ProgressionXV);
    type.field("ProgressionXVI", &GameTips::ProgressionXVI);
    type.field("SaveGame", &GameTips::SaveGame);
    type.field("TellurianMoonTip", &GameTips::TellurianMoonTip);
    type.field("MoonchildBanished", &GameTips::MoonchildBanished);
    type.field("HouseBeckons", &GameTips::HouseBeckons);
    type.field("LoadingTips", &GameTips::LoadingTips);
}

void Tarsel_LanguageDefinition::ObjectNames::describe(engine::Type<ObjectNames>& type)
{
    type.field("Objects", &ObjectNames::Objects);
}

void Tarsel_LanguageDefinition::GlyphsNames::describe(engine::Type<GlyphsNames>& type)
{
    type.field("Glyphs", &GlyphsNames::Glyphs);
}

void Tarsel_LanguageDefinition::InventoryPages::describe(engine::Type<InventoryPages>& type)
{
    type.field("Pages", &InventoryPages::Pages);
}

void Tarsel_LanguageDefinition::VoiceOver::describe(engine::Type<VoiceOver>& type)
{
    type.field("Subtitles", &VoiceOver::Subtitles);
}

void Tarsel_LanguageDefinition::HiddenMessage::describe(engine::Type<HiddenMessage>& type)
{
    type.field("Messages", &HiddenMessage::Messages);
}

void Tarsel_LanguageDefinition::describe(engine::Type<Tarsel_LanguageDefinition>& type)
{
    type.field("Language", &Tarsel_LanguageDefinition::Language);
    type.field("Game_Options", &Tarsel_LanguageDefinition::Game_Options);
    type.field("Game_Instructions", &Tarsel_LanguageDefinition::Game_Instructions);
    type.field("Game_Interactions", &Tarsel_LanguageDefinition::Game_Interactions);
    type.field("Object_Names", &Tarsel_LanguageDefinition::Object_Names);
    type.field("Glyph_Names", &Tarsel_LanguageDefinition::Glyph_Names);
    type.field("Game_Tips", &Tarsel_LanguageDefinition::Game_Tips);
    type.field("IPages", &Tarsel_LanguageDefinition::IPages);
    type.field("VoiceOvers", &Tarsel_LanguageDefinition::VoiceOvers);
    type.field("Game_HiddenMessages", &Tarsel_LanguageDefinition::Game_HiddenMessages);
}

}
