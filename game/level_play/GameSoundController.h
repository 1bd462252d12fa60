/*
 * Pairs each sound effect of a level with a clip name and a fixed volume, and holds the audio
 * sources that play them. The inline effect methods all pass through effect(), which uses the
 * first source. The source list is empty until Awake fills it, so an effect requested earlier is
 * dropped without an error. Pausing touches only the two music sources, which keeps effects
 * available on pause and result panels.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The sound of a level: an effects channel, the level music and the boost music, the
// player's settings applied at the start, and one operation per sound effect.
class GameSoundController : public engine::Behaviour<GameSoundController> {
public:
    // The effect methods read these names at the moment of the call, so a name changed at run time
    // applies from the next effect on.
    std::string burnSound = "burn", fryingSound = "frying", readySound = "ready", sound02 = "sound02",
                orderPop = "order_pop", levelComplete = "level_complete", levelFail = "level_fail",
                ketchupSound = "ketchup", topingSound = "topping", trashSound = "trash", happyNappy = "happy",
                sadSady = "sad", bunFill = "bun_fill", platePlacement = "plate_placement",
                prodDelivery = "delivery", panel1PopupIN = "panel1_in", panel1PopupOUT = "panel1_out",
                buttonSound = "button", lolliSound = "lollipop", panel2PopupIN = "panel2_in",
                panel2PopupOUT = "panel2_out";
    // The order is tied to the methods below: Jucier7secSound reads index 0, Jucier5secSound index
    // 1 and Jucier3secSound index 2.
    std::array<std::string, 3> juicerMachine{"juicer_7s", "juicer_5s", "juicer_3s"};
    // [0] effects, [1] level music, [2] boost music.
    std::vector<engine::CompRef<engine::AudioSource>> audioSource;

    void Awake() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void ArtNames(engine::ArtNameSink& out) const override;

    // Calls are not counted: the mute is a plain on or off state, so one UnPauseMusic undoes two
    // PauseMusic calls.
    void PauseMusic();
    void UnPauseMusic();

    // Volumes are set per effect, from 0.2 for the happy customer up to 1, so the balance is
    // adjusted here and not in the callers.
    void BurningSound() { effect(burnSound, 1); }
    void Sound02() { effect(sound02, 1); }
    void CustomerOrderPopSound() { effect(orderPop, 0.63f); }
    void FryingSound() { effect(fryingSound, 1); }
    void ProductReadySound() { effect(readySound, 0.21f); }
    void LevelSuccessSound() { effect(levelComplete, 0.55f); }
    void LevelFailSound() { effect(levelFail, 0.93f); }
    void KetchupSound() { effect(ketchupSound, 1); }
    void ExtraToppingSound() { effect(topingSound, 1); }
    void TrashBinSound() { effect(trashSound, 0.7f); }
    void CustomerHappySound() { effect(happyNappy, 0.2f); }
    void BunFillingSound() { effect(bunFill, 1); }
    void CustomerSadSound() { effect(sadSady, 1); }
    void PlatePlacementSound() { effect(platePlacement, 0.75f); }
    void ProductDeliverySound() { effect(prodDelivery, 1); }
    void PanelPopupINSound() { effect(panel1PopupIN, 0.7f); }
    void PanelPopupOUTSound() { effect(panel1PopupOUT, 0.7f); }
    void ButtonClicked() { effect(buttonSound, 1); }
    void PanelINSound() { effect(panel2PopupIN, 1); }
    void PanelOUTSound() { effect(panel2PopupOUT, 1); }
    void Jucier7secSound() { effect(juicerMachine[0], 0.55f); }
    void Jucier5secSound() { effect(juicerMachine[1], 0.55f); }
    void Jucier3secSound() { effect(juicerMachine[2], 0.55f); }
    void LolliBoostSound() { effect(lolliSound, 0.8f); }

private:
    engine::AudioSource* channel(std::size_t i) const;
    // Does nothing when there is no first source, which spares the effect methods a check of their
    // own.
    void effect(const std::string& clip, float volume);
};

}  // namespace game
