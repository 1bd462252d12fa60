#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TheProductUpgrader;

// One per upgrade screen, on the object tagged "UpgradeSound": charges the coins of an
// upgrade, plays the screen's sounds, shows the coin total, leads back to the restaurant's
// map and, on the burger screen, walks a new player through a first upgrade.
class TheUpgradeManager : public engine::Behaviour<TheUpgradeManager> {
public:
    // --- scene data
    engine::CompRef<engine::AudioSource> audiosource;  // taken from the "UpgradeSound" object at start
    std::string PanelInSound, PanelOutSound, upgradedSound, buttonSound;
    engine::ObjRef confirmPanel;
    engine::CompRef<engine::Text> coinScore;
    engine::CompRef<TheProductUpgrader> productController;  // the item being upgraded
    engine::CompRef<engine::Image> loadingBar;              // its parent is the loading panel
    engine::AsyncOperation asyncOperation;                  // the scene load in progress
    // The tutorial: a full-screen panel whose image is the backdrop, the chef (child 0 its
    // text) and the guides (0 at the item to upgrade, 1 at the confirm panel's upgrade button).
    engine::ObjRef tutorialPanel, tutorialChef;
    std::array<engine::ObjRef, 2> tutorialGuides;
    // Effect templates: 0 on reaching level 2, 1 on reaching level 3.
    std::array<engine::ObjRef, 2> particleEffects;

    void Start() override;
    void Update() override;
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void ArtNames(engine::ArtNameSink& out) const override;

    void PanelPopup_IN();
    void PanelPopup_OUT();
    void UpgradedSound();
    // The confirm panel's upgrade button: raises the item tapped last and charges for it.
    void UpgradeConfirm_Yes();
    void GoToLevel();
    void GoToDonutLevel();
    void GoToPizzaLevel();
    // The shared loading routine with this screen's bar.
    engine::Routine LoadingScreen(std::string level);

    // The burger screen's tutorial: its start, and its close after a confirmed upgrade.
    engine::Routine UpgradeTutorial();
    engine::Routine UpgradeTutorialClose();

private:
    bool tutorialPending() const;  // armed, at least 300 coins and the grill at level 1 or lower
    void backdrop(bool on) const;
    void followConfirmPanel();  // the tutorial's guide, by whether the confirm panel is open
    void playOnce(const std::string& clip, float volume) const;
    void goTo(std::string_view map);
    void showCoins() const;
};

}  // namespace game
