/*
 * Shows one upgradeable item, keeps its level, price and lock in the preference store, and fills
 * the three panels that the screen's items share. Awake first settles the lock and level from the
 * player's progress, then draws the item through showLevel, which also stores the level and the
 * next price. A tap records the item in the session and opens the lock, full or confirm panel
 * according to those stored keys. Closing runs in two steps: the button's method starts the
 * closing animation, and the matching event method hides the panel.
 */
#include "game/progression/TheProductUpgrader.h"

#include <string>

#include "engine/core/ArtNames.h"
#include "engine/core/Format.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/PrefKeys.h"
#include "game/common/Restaurants.h"
#include "game/common/SceneSetters.h"
#include "game/progression/TheUpgradeManager.h"

namespace game {

namespace {

// Does nothing when the object is missing or has no Image, so an incomplete scene keeps its old
// picture.
void setPicture(engine::GameObject* o, const std::string& sprite) {
    if (o)
        if (auto* img = o->GetComponent<engine::Image>()) img->sprite = sprite;
}
// An unset panel gives an empty handle, which close() later takes as the sign to hide without an
// animation.
engine::CompRef<engine::Animator> animatorOf(const engine::ObjRef& panel) {
    return panel ? panel->GetComponentRef<engine::Animator>() : engine::CompRef<engine::Animator>{};
}
// Closes a panel by its closing animation, whose end event hides it; at once without one.
void close(const engine::CompRef<engine::Animator>& anim, std::string_view state, const engine::ObjRef& panel) {
    // With an animator the panel is still shown when this returns; it disappears only when the
    // matching _Event method is called.
    if (anim)
        anim->Play(state);
    else
        SetShown(panel, false);
}

}  // namespace

void TheProductUpgrader::References(engine::RefVisitor& v) {
    // Covers the handle members of the item itself. The tapped item is not among them, because
    // that handle lives in the session state and not in this object.
    v(lockedProduct), v(confirmPanel), v(lockPanel), v(fullPanel), v(lockCaption), v(upgradeButton), v(needCoin);
    v(coinObject), v(timeObject), v(dishObject);
    v(productName_Txt), v(coinBefore_Txt), v(coinAfter_Txt), v(timeBefore_Txt), v(timeAfter_Txt), v(dishBefore_Txt),
        v(dishAfter_Txt);
    v(productNameFullPanel_Txt), v(f_CoinObject), v(f_TimeObject), v(f_DishObject), v(f_CoinTxt), v(f_TimeTxt),
        v(f_DishTxt);
    v(confirmPanelAnim), v(lockPanelAnim), v(fullPanelAnim), v(gameSoundController);
}

bool TheProductUpgrader::Call(std::string_view method, const engine::Arg& arg) {
    // These strings are what callers by name use, so each must keep its exact spelling,
    // "ConfrimPanel_Event" included. ShowAffordability is absent and can be reached only from
    // code.
    static constexpr engine::Method<TheProductUpgrader> kMethods[] = {
        {"UpgradeButton", &TheProductUpgrader::UpgradeButton},
        {"UpgradeLevel1", &TheProductUpgrader::UpgradeLevel1},
        {"UpgradeLevel2", &TheProductUpgrader::UpgradeLevel2},
        {"UpgradeLevel3", &TheProductUpgrader::UpgradeLevel3},
        {"ConfirmPurchasePanel", &TheProductUpgrader::ConfirmPurchasePanel},
        {"LockPanel", &TheProductUpgrader::LockPanel},
        {"FullPanel", &TheProductUpgrader::FullPanel},
        {"Characteristics", &TheProductUpgrader::Characteristics},
        {"Confirm_NO", &TheProductUpgrader::Confirm_NO},
        {"LockPanel_OK", &TheProductUpgrader::LockPanel_OK},
        {"FullPanel_Cancel", &TheProductUpgrader::FullPanel_Cancel},
        {"ConfrimPanel_Event", &TheProductUpgrader::ConfrimPanel_Event},
        {"LockPanel_Event", &TheProductUpgrader::LockPanel_Event},
        {"FullPanel_Event", &TheProductUpgrader::FullPanel_Event},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheProductUpgrader::ArtNames(engine::ArtNameSink& out) const {
    // The pictures are held as plain strings and assigned while running, so they are named here
    // for the sink.
    out.Sprites(productImages);
    out.Sprite(unlockedPriceTag);
}

TheUpgradeManager* TheProductUpgrader::manager() const {
    // Null when Awake found no tagged object or that object lacks the component. The panel methods
    // test for this and then work without the manager's part.
    return gameSoundController ? gameSoundController->GetComponent<TheUpgradeManager>() : nullptr;
}

int TheProductUpgrader::storedLevel() const { return pref::Read(world().prefs, pref::ItemLevel(gameObject().name)); }

// --- set-up

void TheProductUpgrader::Awake() {
    confirmPanelAnim = animatorOf(confirmPanel);
    lockPanelAnim = animatorOf(lockPanel);
    fullPanelAnim = animatorOf(fullPanel);
    // Must be found before any panel opens or closes, since manager() goes through this handle.
    engine::GameObject* sound = world().FindWithTag("UpgradeSound");
    gameSoundController = sound ? sound->ref() : engine::ObjRef{};

    engine::PreferenceStore& prefs = world().prefs;
    const std::string& stem = gameObject().name;
    if (const RestaurantInfo* screen = RestaurantOfScene(world().activeSceneName(), SceneKind::Upgrade)) {
        const int reached = pref::Read(prefs, screen->unlockKey);
        // Only an item still at 0 is opened here, so a bought level is never reset to 1. With
        // unlockAtLevel 5, progress 5 and stored level 0 the item becomes level 1; with stored
        // level 2 this branch is skipped and the switch below draws level 2.
        if (reached >= unlockAtLevel && storedLevel() == 0) {
            pref::Write(prefs, pref::ItemLevel(stem), 1);
            UpgradeLevel1();
            pref::Write(prefs, pref::ItemLocked(stem), pref::kNo);
        } else if (reached < unlockAtLevel) {
            SetShown(transform().GetChild(0), false);
            SetShown(lockedProduct, true);
            // Progress outranks the stored level: an item whose opening level is not reached goes
            // back to 0, whatever was stored before.
            pref::Write(prefs, pref::ItemLevel(stem), 0);
            pref::Write(prefs, pref::ItemLocked(stem), pref::kYes);
        }
    }
    // Read again because the branches above may have changed it. An item just opened is drawn at
    // level 1 a second time, which writes the same values.
    switch (storedLevel()) {
        case 1:
            pref::Write(prefs, pref::ItemLocked(stem), pref::kNo);
            UpgradeLevel1();
            break;
        case 2: UpgradeLevel2(); break;
        case 3: UpgradeLevel3(); break;
        default: break;  // locked, or a stored value outside 0 to 3: the scene's look stays
    }
}

// --- the item at a level

void TheProductUpgrader::UpgradeLevel1() { showLevel(1); }
void TheProductUpgrader::UpgradeLevel2() { showLevel(2); }
void TheProductUpgrader::UpgradeLevel3() { showLevel(3); }

// Draws and stores in one step, so the keys and the look stay together. The level must be 1 to 3,
// as it indexes productImages without a check. No coins are taken here, and the lock key is left
// to the caller.
void TheProductUpgrader::showLevel(int level) {
    engine::PreferenceStore& prefs = world().prefs;
    const std::string& stem = gameObject().name;
    SetShown(lockedProduct, false);
    engine::GameObject* picture = transform().GetChild(0);
    SetShown(picture, true);
    setPicture(picture, productImages[static_cast<std::size_t>(level - 1)]);
    engine::GameObject* priceTag = transform().GetChild(2);
    if (level < 3) {
        // The price is that of the next upgrade: at level 1 the base price for level 2, at level 2
        // the restaurant's price for level 3.
        const int price = level == 1 ? productPrice : LevelThreePrice(world().activeSceneName(), productPrice);
        SetShown(priceTag, true);
        SetShown(transform().GetChild(3), false);
        setPicture(priceTag, unlockedPriceTag);
        if (engine::GameObject* label = priceTag ? priceTag->transform.GetChild(0) : nullptr)
            if (auto* t = label->GetComponent<engine::Text>()) t->text = std::to_string(price);
        // ShowAffordability reads this key and not the label, so both must be set from the same
        // number.
        pref::Write(prefs, pref::ItemPrice(stem), price);
    } else {
        // The price key keeps the last price paid.
        SetShown(priceTag, false);
        SetShown(transform().GetChild(3), true);
    }
    pref::Write(prefs, pref::ItemLevel(stem), level);
}

// --- taps and panels

void TheProductUpgrader::UpgradeButton() {
    // Set before any panel opens, because the panels are shared and this handle alone tells which
    // item they are about.
    currentProductClicked = gameObject().ref();
    if (pref::Read(world().prefs, pref::ItemLocked(gameObject().name)) == pref::kYes)
        LockPanel();
    else if (storedLevel() == 3)
        FullPanel();
    else
        ConfirmPurchasePanel();
}

// Sets all three rows each time, since the panel may still show the rows of another item.
void TheProductUpgrader::showStatsRows(bool coins, bool time, bool dishes) const {
    SetShown(coinObject, coins);
    SetShown(timeObject, time);
    SetShown(dishObject, dishes);
}

void TheProductUpgrader::ConfirmPurchasePanel() {
    engine::PreferenceStore& prefs = world().prefs;
    if (pref::Read(prefs, pref::kUpgradeTut) == 1) pref::Write(prefs, pref::kUTP, 1);
    SetShown(confirmPanel, true);
    if (TheUpgradeManager* m = manager()) m->PanelPopup_IN();
    SetText(productName_Txt, productName);
    bool known = true;
    if (productType == "TnD")
        showStatsRows(false, true, true);
    else if (productType == "TnC")
        showStatsRows(true, true, false);
    else if (productType == "D")
        showStatsRows(false, false, true);
    else if (productType == "C")
        showStatsRows(true, false, false);
    else
        known = false;
    // An unrecognised type leaves the rows and numbers as they were, while the price check below
    // still runs.
    if (known) Characteristics();
    ShowAffordability();
}

void TheProductUpgrader::Characteristics() {
    // Each level adds 2 coins a dish, one dish at once and takes 2 seconds off the work.
    const int level = storedLevel();
    // Levels 0 and 3 have no next upgrade to compare, so the texts stay unchanged.
    if (level != 1 && level != 2) return;
    // Counts upgrades above level 1, where the base stats apply. At stored level 2, with 3 coins,
    // 10 seconds and 1 dish as the base, the panel shows coins 5 to 7, time 8 to 6 and dishes 2 to
    // 3.
    const int before = level - 1, after = level;
    SetText(coinBefore_Txt, std::to_string(rewardCoins + 2 * before));
    SetText(coinAfter_Txt, std::to_string(rewardCoins + 2 * after));
    SetText(timeBefore_Txt, std::to_string(makerTime - 2 * before));
    SetText(timeAfter_Txt, std::to_string(makerTime - 2 * after));
    SetText(dishBefore_Txt, std::to_string(dishCount + before));
    SetText(dishAfter_Txt, std::to_string(dishCount + after));
}

void TheProductUpgrader::ShowAffordability() {
    const engine::PreferenceStore& prefs = world().prefs;
    const float coins = pref::Read(prefs, pref::kTotalCoins);
    const int price = pref::Read(prefs, pref::ItemPrice(gameObject().name));
    // Having exactly the price is enough. With 420 coins and a price of 500 the player is short,
    // and the text asks for the missing 80.
    const bool shortOf = coins < static_cast<float>(price);
    SetShown(needCoin, shortOf);
    SetShown(upgradeButton, !shortOf);
    if (!shortOf || !needCoin) return;
    if (engine::GameObject* label = needCoin->transform.GetChild(0))
        if (auto* t = label->GetComponent<engine::Text>())
            t->text = "Need " + engine::FloatText(static_cast<float>(price) - coins) + " More Coins";
}

void TheProductUpgrader::FullPanel() {
    if (TheUpgradeManager* m = manager()) m->PanelPopup_IN();
    SetShown(fullPanel, true);
    SetText(productNameFullPanel_Txt, productName);
    // The level-3 stats, as the confirm panel counts them.
    const std::string time = std::to_string(makerTime - 4);
    const std::string dishes = std::to_string(dishCount + 2);
    const std::string coins = std::to_string(rewardCoins == 2 ? 5 : rewardCoins + 4);
    // The full panel has its own row objects, so showStatsRows, which works on the confirm panel's
    // rows, cannot serve here.
    const auto rows = [this](bool c, bool t, bool d) {
        SetShown(f_CoinObject, c);
        SetShown(f_TimeObject, t);
        SetShown(f_DishObject, d);
    };
    if (productType == "TnD") {
        rows(false, true, true);
        SetText(f_TimeTxt, time);
        SetText(f_DishTxt, dishes);
    } else if (productType == "TnC") {
        rows(true, true, false);
        SetText(f_TimeTxt, time);
        SetText(f_CoinTxt, coins);
    } else if (productType == "D") {
        rows(false, false, true);
        SetText(f_DishTxt, dishes);
    } else if (productType == "C") {
        rows(true, false, false);
        SetText(f_CoinTxt, coins);
    }
}

// The caption names the level before unlockAtLevel: an item that opens at 5 asks for level 4. On a
// scene that is no upgrade screen the caption keeps its text, but the panel still opens.
void TheProductUpgrader::LockPanel() {
    if (TheUpgradeManager* m = manager()) m->PanelPopup_IN();
    // The level whose win opens the item's level.
    if (RestaurantOfScene(world().activeSceneName(), SceneKind::Upgrade))
        SetText(lockCaption, "Complete Level " + std::to_string(unlockAtLevel - 1) + " to unlock the Hidden Item");
    SetShown(lockPanel, true);
}

// --- closing

void TheProductUpgrader::Confirm_NO() {
    if (TheUpgradeManager* m = manager()) m->PanelPopup_OUT();
    close(confirmPanelAnim, "UpgradePanel_OUT", confirmPanel);
}
void TheProductUpgrader::LockPanel_OK() {
    if (TheUpgradeManager* m = manager()) m->PanelPopup_OUT();
    close(lockPanelAnim, "UpgradeLockPanel_OUT", lockPanel);
}
void TheProductUpgrader::FullPanel_Cancel() {
    if (TheUpgradeManager* m = manager()) m->PanelPopup_OUT();
    close(fullPanelAnim, "UpgradeFullPanel_OUT", fullPanel);
}

// Called by name at the end of the closing animation. Hiding the panel earlier, in Confirm_NO,
// would cut that animation off.
void TheProductUpgrader::ConfrimPanel_Event() { SetShown(confirmPanel, false); }
void TheProductUpgrader::LockPanel_Event() { SetShown(lockPanel, false); }
void TheProductUpgrader::FullPanel_Event() { SetShown(fullPanel, false); }

}  // namespace game
