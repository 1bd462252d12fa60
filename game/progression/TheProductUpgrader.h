#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Animation.h"
#include "engine/ui/Text.h"
#include "game/common/SessionState.h"

namespace game {

class TheUpgradeManager;

// One kitchen item on an upgrade screen. Its object's name is the stem of its stored keys
// ("01_BurgerFryer" keeps "01_BurgerFryer_Level", "_Locked" and "_Price"), which the level
// scenes read to fit out their kitchen. Its children by position: 0 the picture, 2 the price
// tag (its child 0 the price), 3 the maximum-level mark.
class TheProductUpgrader : public engine::Behaviour<TheProductUpgrader> {
public:
    // --- scene data
    engine::ObjRef lockedProduct;  // the locked look, shown while locked
    std::string unlockedPriceTag;  // the price tag's picture
    // The three panels, shared by every item of the screen.
    engine::ObjRef confirmPanel, lockPanel, fullPanel;
    engine::CompRef<engine::Text> lockCaption;
    engine::ObjRef upgradeButton;  // the confirm panel's upgrade button
    engine::ObjRef needCoin;       // shown instead when the coins are short; its first child is the text
    engine::ObjRef coinObject, timeObject, dishObject;  // the confirm panel's stats rows
    engine::CompRef<engine::Text> productName_Txt, coinBefore_Txt, coinAfter_Txt, timeBefore_Txt, timeAfter_Txt,
        dishBefore_Txt, dishAfter_Txt;
    std::string productName;
    int productPrice = 0;  // base price: the upgrade to level 2
    int unlockAtLevel = 0;
    std::array<std::string, 3> productImages;  // the picture at each upgrade level
    engine::CompRef<engine::Text> productNameFullPanel_Txt;
    engine::ObjRef f_CoinObject, f_TimeObject, f_DishObject;
    engine::CompRef<engine::Text> f_CoinTxt, f_TimeTxt, f_DishTxt;
    // What the item improves: "TnD" time and dishes, "TnC" time and coins, "D" dishes, "C" coins.
    std::string productType;
    // Level 1: coins a dish pays, dishes at once, seconds of work.
    int rewardCoins = 0, dishCount = 0, makerTime = 0;

    // The item tapped last; the confirm panel's upgrade button upgrades it.
    static inline engine::ObjRef& currentProductClicked = Session().currentProductClicked;

    // --- taken when the item is created
    engine::CompRef<engine::Animator> confirmPanelAnim, lockPanelAnim, fullPanelAnim;
    engine::ObjRef gameSoundController;  // the object tagged "UpgradeSound"

    void Awake() override;  // set-up from the store
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void ArtNames(engine::ArtNameSink& out) const override;

    // Show the item at that level and store it, with the price of the next upgrade.
    void UpgradeLevel1();
    void UpgradeLevel2();
    void UpgradeLevel3();

    void UpgradeButton();  // the item's own button
    void ConfirmPurchasePanel();
    void LockPanel();
    void FullPanel();
    void Characteristics();
    // The confirm panel offers the upgrade button when the coins cover the stored price,
    // and otherwise says how many are missing.
    void ShowAffordability();

    // The panels' closing buttons, and the end of their closing animations.
    void Confirm_NO();
    void LockPanel_OK();
    void FullPanel_Cancel();
    void ConfrimPanel_Event();
    void LockPanel_Event();
    void FullPanel_Event();

    // The stored level, 0 locked or missing.
    int storedLevel() const;

private:
    void showLevel(int level);
    void showStatsRows(bool coins, bool time, bool dishes) const;
    TheUpgradeManager* manager() const;
};

}  // namespace game
