/*
 * Collects the audio sources of the object tagged GameSound into a list where position decides the
 * role, then applies the stored settings to them. Effects go through effect() to channel 0, while
 * pausing and resuming change the mute of channels 1 and 2. Sources are reached through channel(),
 * so a scene with fewer of them loses those sounds and nothing else. Call offers the same
 * operations by name to events.
 */
#include "game/level_play/GameSoundController.h"

#include "engine/core/ArtNames.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "game/progression/TheBoostActivator.h"

namespace game {

void GameSoundController::References(engine::RefVisitor& v) { v(audioSource); }

// Gives null for a position past the end of the list, so callers test the pointer and not the
// size. With two sources found, channel(2) is null and the boost music is skipped.
engine::AudioSource* GameSoundController::channel(std::size_t i) const {
    return i < audioSource.size() ? audioSource[i].get() : nullptr;
}

void GameSoundController::effect(const std::string& clip, float volume) {
    if (engine::AudioSource* fx = channel(0)) fx->PlayOneShot(clip, volume);
}

void GameSoundController::Awake() {
    engine::World& w = world();
    // Emptied first, because leftover entries would push the new sources to later positions and so
    // into other roles.
    audioSource.clear();
    // The order of components on the holder assigns the roles: the first AudioSource becomes
    // channel 0, the second 1, the third 2. Other components are skipped without using up a
    // position.
    if (engine::GameObject* holder = w.FindWithTag("GameSound"))
        for (const auto& c : holder->components())
            if (auto* src = dynamic_cast<engine::AudioSource*>(c.get())) audioSource.emplace_back(holder->ref(), src);

    // The menu music player lives across scenes; whoever answers stops it.
    if (engine::GameObject* menuMusic = w.FindWithTag("BackgroundMusic")) w.CallMethod(*menuMusic, "StopMusic");

    // A stored 1 switches the music off, and the default 0 leaves it on. Stopping matters here:
    // UnPauseMusic clears the mute, which would make music that was only muted audible again.
    if (w.prefs.GetInt("MusicSetting", 0) == 1)
        for (std::size_t i : {1u, 2u})
            if (engine::AudioSource* music = channel(i)) music->Stop();
    // A mute is enough for the effects, since PauseMusic and UnPauseMusic leave channel 0 alone.
    if (w.prefs.GetInt("SoundSetting", 0) == 1)
        if (engine::AudioSource* fx = channel(0)) fx->SetMute(true);
    // The flag is read once, here, so changing it later in the level does not switch the music
    // through this class.
    if (TheBoostActivator::isStereoActive) {
        if (engine::AudioSource* boost = channel(2)) boost->Play();
        if (engine::AudioSource* music = channel(1)) music->Stop();
    }
}

// Channel 0 is left out so that effects still sound while the game is stopped: PauseButton calls
// this and then PanelPopupOUTSound.
void GameSoundController::PauseMusic() {
    for (std::size_t i : {1u, 2u})
        if (engine::AudioSource* music = channel(i)) music->SetMute(true);
}

void GameSoundController::UnPauseMusic() {
    for (std::size_t i : {1u, 2u})
        if (engine::AudioSource* music = channel(i)) music->SetMute(false);
}

bool GameSoundController::Call(std::string_view method, const engine::Arg& arg) {
    // Interface events of the scene may call any effect by name.
    static constexpr engine::Method<GameSoundController> kMethods[] = {
        {"PauseMusic", &GameSoundController::PauseMusic},
        {"UnPauseMusic", &GameSoundController::UnPauseMusic},
        {"BurningSound", &GameSoundController::BurningSound},
        {"Sound02", &GameSoundController::Sound02},
        {"CustomerOrderPopSound", &GameSoundController::CustomerOrderPopSound},
        {"FryingSound", &GameSoundController::FryingSound},
        {"ProductReadySound", &GameSoundController::ProductReadySound},
        {"LevelSuccessSound", &GameSoundController::LevelSuccessSound},
        {"LevelFailSound", &GameSoundController::LevelFailSound},
        {"KetchupSound", &GameSoundController::KetchupSound},
        {"ExtraToppingSound", &GameSoundController::ExtraToppingSound},
        {"TrashBinSound", &GameSoundController::TrashBinSound},
        {"CustomerHappySound", &GameSoundController::CustomerHappySound},
        {"BunFillingSound", &GameSoundController::BunFillingSound},
        {"CustomerSadSound", &GameSoundController::CustomerSadSound},
        {"PlatePlacementSound", &GameSoundController::PlatePlacementSound},
        {"ProductDeliverySound", &GameSoundController::ProductDeliverySound},
        {"PanelPopupINSound", &GameSoundController::PanelPopupINSound},
        {"PanelPopupOUTSound", &GameSoundController::PanelPopupOUTSound},
        {"ButtonClicked", &GameSoundController::ButtonClicked},
        {"PanelINSound", &GameSoundController::PanelINSound},
        {"PanelOUTSound", &GameSoundController::PanelOUTSound},
        {"Jucier7secSound", &GameSoundController::Jucier7secSound},
        {"Jucier5secSound", &GameSoundController::Jucier5secSound},
        {"Jucier3secSound", &GameSoundController::Jucier3secSound},
        {"LolliBoostSound", &GameSoundController::LolliBoostSound},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

// A new clip field must be added to this list as well, or its name never reaches the sink.
void GameSoundController::ArtNames(engine::ArtNameSink& out) const {
    for (const std::string* clip :
         {&burnSound, &fryingSound, &readySound, &sound02, &orderPop, &levelComplete, &levelFail, &ketchupSound,
          &topingSound, &trashSound, &happyNappy, &sadSady, &bunFill, &platePlacement, &prodDelivery, &panel1PopupIN,
          &panel1PopupOUT, &buttonSound, &lolliSound, &panel2PopupIN, &panel2PopupOUT})
        out.Clip(*clip);
    out.Clips(juicerMachine);
}

}  // namespace game
