#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/progression/AdsManager.h"
#include "game/progression/TheBackgroundMusic.h"
#include "game/scenes/MenuParts.h"
#include "game/scenes/StartupScene.h"

namespace game {

// The first scene of the build: the title while the advertisement manager starts the game,
// which moves on to the main menu a second later. The manager and the menu music player are
// kept for the whole run.
void BuildStartup(engine::World& w) {
    ui::ScreenBasics(w, "StartupSound", "Startup", "menu_background", {0.99f, 0.86f, 0.62f, 1});
    ui::Label(w, "StartupTitle", nullptr, {640, 340, 900, 140}, "Restaurant", 96, ui::kInk);
    ui::Label(w, "StartupLoading", nullptr, {640, 480, 600, 60}, "Loading...", 36, ui::kInk);

    w.CreateObject("AdsManager").AddComponent<AdsManager>();

    engine::GameObject& music = w.CreateObject("BackgroundMusic");
    music.tag = "BackgroundMusic";
    auto& source = music.AddComponent<engine::AudioSource>();
    source.clip = "MenuMusic";
    source.loop = true;
    source.playOnAwake = false;  // the player starts it, with the music on only
    music.AddComponent<TheBackgroundMusic>();
}

}  // namespace game
