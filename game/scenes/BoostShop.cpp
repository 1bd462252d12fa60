/*
 * Lays out the boost shop and wires it to one TheBoostManager. The manager is created first,
 * because the buttons need its handle as their target and the labels made later are stored in its
 * fields. One table drives the four boost rows, so a row's button, texts and stock field stay
 * together.
 */
#include "game/scenes/BoostShop.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/interface/BarMoves.h"
#include "game/progression/TheBoostManager.h"
#include "game/scenes/InterfaceMotion.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/LevelMaps.h"

namespace game {

void BuildBoostShop(engine::World& w) {
    ui::ScreenCamera(w, {0.35f, 0.25f, 0.45f, 1});
    ui::Picture(w, "ShopBackground", nullptr, ui::kFullScreen, "shop_background");

    engine::GameObject& manager = w.CreateObject("BoostManager");
    manager.AddComponent<engine::AudioSource>();
    auto& shop = manager.AddComponent<TheBoostManager>();
    const engine::ObjRef target = manager.ref();

    // The shop's bar, its title and the gems, comes down as the shop opens.
    engine::GameObject& storeBar = ui::Element(w, "StoreBar", nullptr, {860, 60, 800, 80});
    engine::GameObject& barMotion = w.CreateObject("StoreBarMotion");
    barMotion.AddComponent<StoreAnimationController>().Store_bar =
        ui::Arriving(storeBar, {engine::MoveFrom::Top, 1, engine::Easing::Back, 0.5f});
    ui::CallAfterShowing(barMotion, "StoreBar_IN", "CallStore_Bar", 0.1f);
    ui::Label(w, "ShopTitle", &storeBar, {640, 60, 420, 70}, "Boost Shop", 44);
    ui::Press(w, "BackButton", nullptr, {90, 60, 140, 76}, "button", target, "BackButton", "Back");
    shop.totalGems = MapCounter(w, "TotalGems", {1170, 60, 180, 64}, "gem_counter");
    // The text's parent, the whole counter, moves under the bar so that it travels down with it;
    // left where it was, it would stand still while the bar arrives. This relies on the text being
    // a direct child of the counter.
    shop.totalGems->transform().parent()->transform.SetParent(&storeBar);

    // The method is both the button's object name and the operation it calls, so it must be a name
    // the manager answers to. The stock member pointer says which of the manager's fields receives
    // the row's label.
    struct Row {
        const char* method;
        const char* stem;
        const char* title;
        const char* words;
        const char* sprite;
        engine::CompRef<engine::Text> TheBoostManager::*stock;
    };
    // Method and stem do not always share a word: BuyStereoMusic goes with RocknRoll, while
    // BuyRocknRollLights goes with Lightning. Match a row by its stock field, not by the likeness
    // of names.
    constexpr Row kRows[] = {
        {"BuyHastyCook", "HastyCook", "Rapid Cook", "Everything cooks at once", "boost_rapid",
         &TheBoostManager::currentHastyCook},
        {"BuyStereoMusic", "RocknRoll", "Stereo", "Customers wait 10 s longer", "boost_stereo",
         &TheBoostManager::currentRocknRoll},
        {"BuyRocknRollLights", "Lightning", "Disco Lights", "A tip on every dish", "boost_lights",
         &TheBoostManager::currentLightning},
        {"BuyLolipop", "Lolipops", "Lollipop", "Refills patience in a level", "boost_lollipop",
         &TheBoostManager::currentLolipops},
    };
    // Rows stand at 190, 330, 470 and 610; with cards 120 high, the step of 140 leaves a gap of
    // 20.
    float y = 190;
    for (const Row& r : kRows) {
        const std::string stem = r.stem;
        engine::GameObject& row = ui::Picture(w, stem + "Row", nullptr, {640, y, 900, 120}, "card", ui::kCard);
        ui::Picture(w, stem + "Icon", &row, {260, y, 90, 90}, r.sprite);
        ui::Label(w, stem + "Title", &row, {470, y - 20, 300, 44}, r.title, 34);
        ui::Label(w, stem + "Words", &row, {470, y + 25, 300, 36}, r.words, 22);
        ui::Label(w, stem + "StockCaption", &row, {700, y - 20, 120, 36}, "You have", 22);
        shop.*r.stock = ui::Label(w, "Current" + stem + "Text", &row, {700, y + 20, 120, 44}, "0", 36);
        ui::Press(w, r.method, &row, {935, y, 230, 84}, "button", target, r.method, "3 for 3 gems");
        y += 140;
    }

    engine::GameObject& loading = ui::Element(w, "LoadingPanel", nullptr, {640, 775, 600, 30});
    engine::GameObject& bar = ui::Picture(w, "LoadingBar", &loading, {640, 775, 600, 20}, "plain",
                                          {0.3f, 0.8f, 0.3f, 1});
    // Starts empty, so no progress shows before a load.
    bar.GetComponent<engine::Image>()->fillAmount = 0;
    shop.loadingBar = bar.GetComponentRef<engine::Image>();
}

}  // namespace game
