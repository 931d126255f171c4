#include "app/components.hpp"

// Game core
#include "core/mobile/mobile_adaptations.hpp"
#include "core/places/localizator.hpp"
#include "core/places/save_game.hpp"
#include "core/places/sound_room.hpp"
#include "core/profile/profile_manager.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"

// Begun for the core: scene loading, the loading screen, the hint texts, the options screen, the prompt and the
// save-slot picker
#include "interface/hints/helper_message.hpp"
#include "interface/hints/hint_triggers.hpp"
#include "interface/loading/loading.hpp"
#include "interface/options/game_options.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "scenes/loader/delay_scene_content_loader.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "scenes/starter/scene_starter.hpp"

// Player character
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/auto_aim.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/animator_states.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/hud/player_hud.hpp"
#include "player/input/player_input.hpp"
#include "player/movement/player_physics.hpp"

// Menus and in-game interface
#include "interface/front/front_screens.hpp"
#include "interface/glyphs/symbols.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/inventory/inventory_item.hpp"
#include "interface/menus/game_over_menu.hpp"
#include "interface/menus/ingame_menu.hpp"
#include "interface/menus/main_menu.hpp"
#include "interface/menus/main_menu_button.hpp"
#include "interface/menus/profile_menu.hpp"
#include "interface/message/message.hpp"
#include "interface/progression/progression_tip.hpp"

// Scenes and story flow
#include "puzzles/phone/puzzle_phone.hpp"
#include "scenes/cutscene/cut_scene.hpp"
#include "scenes/events/phone_events.hpp"
#include "scenes/events/radio_events.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "scenes/props/char_eye.hpp"
#include "scenes/props/scene_disabler.hpp"
#include "scenes/props/small_props.hpp"
#include "scenes/shots/ending_shots.hpp"
#include "scenes/shots/house_shots.hpp"
#include "scenes/shots/intro_shots.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "scenes/shots/shot_tracks.hpp"
#include "scenes/shots/thebes_shot.hpp"
#include "scenes/streaming/dynamic_material_controller.hpp"
#include "scenes/streaming/dynamic_scene_controller.hpp"
#include "scenes/streaming/section_loader_collider.hpp"
#include "world/pickables/pickable_object.hpp"

// World objects and glyph magic
#include "world/doors/door.hpp"
#include "world/doors/lever_door.hpp"
#include "world/fixtures/charger.hpp"
#include "world/information/object_information.hpp"
#include "world/levels/elevator.hpp"
#include "world/levels/stairs_trigger.hpp"
#include "world/mistic/barriers/death_plant.hpp"
#include "world/mistic/barriers/plants.hpp"
#include "world/mistic/battle/aura_trigger.hpp"
#include "world/mistic/glyph_unlocker.hpp"
#include "world/mistic/story/blood.hpp"
#include "world/mistic/story/creature_targets.hpp"
#include "world/mistic/story/story_objects.hpp"
#include "world/pickables/pickable_object.hpp"
#include "world/volumes/limbo.hpp"
#include "world/volumes/player_volumes.hpp"
#include "world/volumes/reveal.hpp"
#include "world/volumes/sonik_audio_trigger.hpp"

// Puzzles: the framework and those solved from outside, with the world's pieces that serve them
#include "puzzles/external/painting_frame_puzzle.hpp"
#include "puzzles/external/pointing_doll.hpp"
#include "puzzles/framework/puzzle.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "world/fixtures/painting_frame.hpp"
#include "world/mistic/barriers/smoke.hpp"
#include "world/mistic/story/doll.hpp"

// Puzzles: single-item and assembly puzzles, and the telephone
#include "puzzles/assembly/dissolve_teddy.hpp"
#include "puzzles/assembly/swan_box.hpp"
#include "puzzles/assembly/temple_entrance.hpp"
#include "puzzles/items/arch.hpp"
#include "puzzles/items/generator.hpp"
#include "puzzles/items/sword_puzzles.hpp"

// Puzzles: magnetic bar doors, stone pillars and the sword door
#include "puzzles/doors/sub_doors.hpp"
#include "puzzles/pillars/pillar_tellurium.hpp"
#include "puzzles/pillars/pillar_twenty.hpp"
#include "puzzles/pillars/pillars.hpp"
#include "puzzles/pillars/sword_door.hpp"

// Puzzles: sliding tiles, the bookshelf, the projector and the letter wheels
#include "puzzles/bookshelf/shelf_books.hpp"
#include "puzzles/projector/light_code.hpp"
#include "puzzles/projector/light_disks.hpp"
#include "puzzles/slider/puzzle_slider.hpp"
#include "puzzles/wheels/roulette_item.hpp"
#include "puzzles/wheels/wheel_puzzles.hpp"

// Creature behaviour
#include "creatures/blue_fairy/ai_footsteps.hpp"
#include "creatures/blue_fairy/blue_fairy_brain.hpp"
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/hunter_brain.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/patrol.hpp"
#include "creatures/framework/sensor.hpp"

// Creature behaviour: the moonchildren and the fire hound
#include "creatures/fire_hound/fire_hound_brain.hpp"
#include "creatures/moonchild/moonchild_brain.hpp"
#include "creatures/moonchild/moonchild_group.hpp"
#include "creatures/moonchild/projectile.hpp"
// Creature behaviour: the bosses
#include "creatures/tellurian/tellurian_brain.hpp"
#include "creatures/thebes/thebes_brain.hpp"
#include "world/mistic/battle/glyph_aura.hpp"
#include "world/mistic/battle/mistic_moon.hpp"

// Developer console and debug tools
#include "devtools/console/console.hpp"
#include "devtools/console/interest_point_teleporter.hpp"
#include "devtools/debug/debug_shapes.hpp"
#include "devtools/debug/fps_display.hpp"
#include "devtools/debug/projectile_test.hpp"
#include "devtools/debug/test.hpp"

namespace Tarsel {

engine::Registry registeredTypes()
{
    engine::Registry types = engine::engineTypes();

    // Game core
    types.add<System::Tarsel_SystemManager, System::Tarsel_SystemStates, System::Tarsel_ProfileManager,
        System::Tarsel_SonqBankLoader, System::Tarsel_Achievements, System::Tarsel_SaveGame, System::Tarsel_Localizator,
        System::Tarsel_SoundRoom, VoiceOver::Tarsel_VoiceOverManager, EzPauseOnAndroid, FogHandler,
        CollectDetailPatches_Disable, EnableBasedOnMemory>();

    // Begun for the core
    types.add<Scene::Tarsel_SceneLoader, Scene::Tarsel_SceneStarter, DelaySceneContentLoader, Menu::Tarsel_Loading,
        Menu::Tarsel_GameOptions, Menu::Tarsel_GameOptionsButton, Menu::Tarsel_GameOptionsResButton,
        Menu::Tarsel_GameOptionsSlider, Menu::Tarsel_SaveSlots, Menu::Tarsel_MenuContinueOption,
        IGUI::Tarsel_HelperMessage, IGUI::Tarsel_YesOrNoPrompt, Tarsel_TipTrigger, IGUI::Tarsel_MessageTrigger,
        IGUI::Tarsel_KeyIcon>();

    // Player character
    types.add<Player::Tarsel_PlayerControl, Player::Tarsel_AnimatorStates, Player::Tarsel_PlayerInput,
        Player::Tarsel_PlayerPhysics, Player::Tarsel_PlayerStairDetect, Player::Tarsel_PlayerActions,
        Player::Tarsel_PlayerFlashlight, Player::Tarsel_PlayerAmulet, Player::Tarsel_PlayerDamage,
        Player::Tarsel_PlayerDissolve, Player::Tarsel_PlayerRagDoll, Player::Tarsel_PlayerCamera,
        Player::Tarsel_PlayerHud, Player::Tarsel_PlayerFootsteps, Tarsel_PlayerMobileControl, Tarsel_AutoAim>();

    // Menus and in-game interface
    types.add<Menu::Tarsel_MainMenuNew, Tarsel_MainMenuButton, Menu::Tarsel_InGameMenu, Menu::Tarsel_GameOverMenu,
        Menu::Tarsel_CompanyLogo, Menu::Tarsel_Sponsors, Menu::Tarsel_RotatingLogo, Tarsel_Credits, Tarsel_BlackBorders,
        Tarsel_MenuVideo, IGUI::Tarsel_Message, IGUI::Tarsel_UI3DItem, IGUI::Tarsel_Inventory,
        IGUI::Tarsel_InventoryItem, IGUI::Tarsel_Symbols, IGUI::Tarsel_SymbolItem, IGUI::Tarsel_HiddenMessage,
        Tarsel_ProgressionTip, Menu::Tarsel_MainMenu>();

    // Scenes and story flow
    types.add<SceneShots::Tarsel_SceneShot, SceneShots::EventsPlayableTrack, SceneShots::EventsPlayable,
        SceneShots::VoiceOverPlayableTrack, SceneShots::VoiceOverPlayable, SceneShots::SonqBankPlayableTrack,
        SceneShots::SonqBankPlayable, SceneShots::SonqSoundPlayableTrack, SceneShots::SonqSoundPlayable,
        DynamicSceneController, SectionLoaderCollider, DynamicMaterialController, Scene::CutScene::Tarsel_CutScene,
        Scene::Tarsel_SceneDisabler, Scene::Tarsel_SceneThebesPainting, Tarsel_CharEye, Tarsel_MaterialEmission,
        Tarsel_RandomMovement, Tarsel_SonikAudioTrigger2, C_RHG_SUV, BetterRotationScript, Float, Rotator, HideOnPlay,
        AssetBundleController, Scene::Tarsel_SceneEvent, Scene::Tarsel_SceneEventRadio,
        Scene::Tarsel_SceneEvent_INGAME1, Scene::Tarsel_SceneEvent_INGAME2, Scene::Tarsel_SceneEvent_INGAME3,
        Scene::Tarsel_SceneEvent_INGAME4, Scene::Tarsel_SceneEvent_VessaMessages, Scene::Tarsel_ScenePortal,
        SceneShots::Tarsel_SceneShot_TheStrand, SceneShots::Tarsel_SceneShot_RainHammers,
        SceneShots::Tarsel_SceneShot_GrannysRoom, SceneShots::Tarsel_SceneShot_Stairs,
        SceneShots::Tarsel_SceneShot_XmasDinningRoom, SceneShots::Tarsel_SceneShot_XmasCorridor,
        SceneShots::Tarsel_SceneShotTellurianStart, SceneShots::Tarsel_SceneShotTellurianDeath,
        SceneShots::Tarsel_SceneShotFinal, SceneShots::Tarsel_SceneShot_ThebesDeath>();

    // Begun for the scenes: the puzzle that they touch
    types.add<Puzzles::Tarsel_Puzzle_Phone>();

    // World objects and glyph magic
    types.add<Interaction::Tarsel_PickableObject, Interaction::PickupActivation, Interaction::Tarsel_Door,
        Interaction::Tarsel_LeverDoor, Interaction::Tarsel_ObjectInformation, Interaction::Tarsel_Elevator,
        Interaction::Tarsel_ElevatorTriggers, Interaction::Tarsel_StairsTrigger, Interaction::Tarsel_SonikAudioTrigger,
        Interaction::RevealText, Interaction::Tarsel_HiddenImage, Interaction::Tarsel_BushTrigger,
        Interaction::Tarsel_FootstepArea, Interaction::Tarsel_TriggerDamage, Interaction::Tarsel_GeneratorOn,
        Mistic::Tarsel_Glyph_Unlocker, Mistic::Tarsel::Tarsel_MisticPlantOfLife, Mistic::Tarsel_MisticChain,
        Mistic::Tarsel_MisticDeathPlant, Mistic::Tarsel_MisticGoop, Mistic::Tarsel_MisticIce,
        Interaction::Tarsel_Charger, Mistic::Tarsel_MisticChest, Mistic::Tarsel_MisticCode,
        Mistic::Tarsel_MisticDreamCatcher, Tarsel_SafeDreamCatcherZone, Mistic::Tarsel_MisticBlood,
        Mistic::Tarsel_MisitcBlueFairy, Mistic::Tarsel_MisticBurningCrimson, Interaction::Tarsel_Limbo,
        Tarsel_AuraTrigger>();

    // Puzzles: the framework and those solved from outside, with the world's pieces that serve them
    types.add<Puzzles::Tarsel_Puzzle, Puzzles::Tarsel_Puzzle_Activator, Puzzles::Tarsel_Puzzle_PaintingFrame,
        Puzzles::Tarsel_Puzzle_PointingDoll, Interaction::Tarsel_WallPaintingFrame, Mistic::Tarsel_MisticSmoke,
        Mistic::Tarsel_MisticDoll>();

    // Puzzles: single-item and assembly puzzles
    types.add<Puzzles::Tarsel_Puzzle_Sarcophagus, Puzzles::Tarsel_Puzzle_Statue, Puzzles::Tarsel_Puzzle_Darkness,
        Puzzles::Tarsel_PuzzleArch, Puzzles::Tarsel_Puzzle_Generator, Puzzles::Tarsel_Puzzle_SwanBox,
        Puzzles::Tarsel_Puzzle_TempleEntrance, Puzzles::Tarsel_Puzzle_DissolveTeddy>();

    // Puzzles: magnetic bar doors, stone pillars and the sword door
    types.add<Puzzles::Tarsel_Puzzle_SubDoors, Puzzles::Tarsel_Puzzle_Pillars, Puzzles::Tarsel_Puzzle_SwordDoor,
        Puzzles::Tarsel_Puzzle_PillarCrimson, Puzzles::Tarsel_Puzzle_PillarGoldenWoomb,
        Puzzles::Tarsel_Puzzle_PillarMoonChild, Puzzles::Tarsel_Puzzle_PillarTellurium>();

    // Puzzles: sliding tiles, the bookshelf, the projector and the letter wheels
    types.add<Puzzles::Tarsel_PuzzleSlider, Puzzles::Tarsel_Puzzle_ShelfBooks, Puzzles::Tarsel_Puzzle_LightDisks,
        Puzzles::Tarsel_LightLoop, Puzzles::PuzzleLightFakeVisual, Puzzles::Tarsel_PuzzleRouletteItem,
        Puzzles::Tarsel_Puzzle_Roulette, Puzzles::Tarsel_Puzzle_SphynxStaches>();

    // Creature behaviour
    {
        using namespace XUAI;
        using namespace XUAI::Scheme;
        types.add<XUAI::XUAI, XUAI_Trigger, XUAI_BodyHandler, XUAI_SensorHandler, XUAI_PatrolManager, XUAI_ArmTrigger,
            AI::Waypoints::Tarsel_WayPoint, AI::Waypoints::Tarsel_WayPointManager, AISpawnEvent, XUAI_Scheme,
            XUAI_SchemeStateActions, Conditions::XUAI_Operator, Actions::XUAI_Action, Actions::XUAI_ActionChangeState,
            Actions::XUAI_ActionMath, Actions::XUAI_ActionPlaySqSFX, Actions::XUAI_ActionScript,
            Actions::XUAI_ActionSetValue, Actions::XUAI_ActionTriggerAnimator, Base::Brain::XUAI_Brain,
            Base::Brain::XUAI_BrainHunter, Base::Sensor::XUAI_Sensor, Base::Sensor::XUAI_SensorPresence,
            Base::Sensor::XUAI_SensorPresenceGroup, Base::Sensor::XUAI_SensorVision, Base::Movement::XUAI_Move,
            Base::Movement::XUAI_MoveAnimator, Base::Movement::XUAI_MoveFree>();
        types.add<Base::Brain::XUAI_BrainBlueFairy, AI::Tarsel_BlueFairyInstantiator, AI::Tarsel_AIFootsteps>();
    }

    // Creature behaviour: the moonchildren and the fire hound
    types.add<AI::XUAI_Moonchild, AI::Tarsel_MoonchildInitializer, AI::Tarsel_MoonchildAudio, AI::Tarsel_Projectile,
        AI::XUAI_BrainBurningCrimson>();
    // Creature behaviour: the bosses, and the final battle's moon and spell circle
    types.add<XUAI::XUAI_TBArmTrigger, XUAI::Scheme::Base::Brain::XUAI_BrainThebes, XUAI::XUAI_TEArmTrigger,
        XUAI::XUAI_TEShootTrigger, XUAI::Scheme::Base::Brain::XUAI_BrainTellurian, Tarsel_GlyphAura,
        Mistic::Tarsel_MisticMoon>();

    // Developer console and debug tools
    types.add<System::Tarsel_Console, CheatInterestPointTeleporter, DebugShapes, FPSDisplay, Test, ProjectileTest,
        Projectile>();

    return types;
}

}
