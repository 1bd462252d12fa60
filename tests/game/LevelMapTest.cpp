#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetwork.h"
#include "engine/ui/ScrollView.h"
#include "game/common/BuildSettings.h"
#include "game/progression/LevelOperations.h"
#include "game/progression/MapTable.h"
#include "game/progression/TheLevelManager.h"
#include "game/scenes/LevelMaps.h"
#include "tests/game/MapFixture.h"

namespace {

using LevelMap = MapFixture;

// The map's set-up by the unlock value: the open buttons, the marker and the bands' edges.
// A tampered value (99, 0, negative) never reaches past the map's buttons.
TEST_F(LevelMap, OpensTheLevelsUpToTheUnlockValueAndMarksTheCurrentOne) {
    struct Case {
        const char* scene;
        std::optional<int> unlock;
        int open, marked;
        float scroll;
    };
    const Case cases[] = {
        {"Level", std::nullopt, 1, 1, 0},  {"Level", 0, 1, 1, 0},          {"Level", 1, 1, 1, 0},
        {"Level", 5, 5, 5, 0},             {"Level", 6, 6, 6, 0.1589712f}, {"Level", 12, 12, 12, 0.387025f},
        {"Level", 13, 13, 13, 0.6619339f}, {"Level", 17, 17, 17, 0.6619339f}, {"Level", 18, 18, 18, 1},
        {"Level", 30, 30, 30, 1},          {"Level", 99, 30, 30, 1},       {"Level", -4, 1, 1, 0},
        {"LevelDonut", 7, 7, 7, 0},        {"LevelDonut", 8, 8, 8, 0.2311215f}, {"LevelDonut", 35, 35, 35, 0.5356135f},
        {"LevelDonut", 53, 53, 53, 0.9599416f}, {"LevelDonut", 60, 60, 60, 1}, {"PizzaLevel", 99, 60, 60, 1},
        {"PizzaLevel", 33, 33, 33, 0.5729229f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " unlock " + (c.unlock ? std::to_string(*c.unlock) : "absent"));
        // No bonus panel or notice over the map.
        world.prefs.Replace({});
        for (const char* shown : {"Shop1Unlocked", "Shop2Unlocked"}) setInt(shown, 1);
        if (c.unlock) setInt(game::RestaurantOfScene(c.scene)->unlockKey.name.data(), *c.unlock);
        if (c.unlock) setInt(c.scene, *c.unlock);
        open(c.scene);
        EXPECT_EQ(openLevels(), c.open);
        EXPECT_EQ(markedLevel(), c.marked);
        EXPECT_EQ(find<engine::ScrollView>("LevelScroll")->horizontalNormalizedPosition(), c.scroll);
        // The marked level is in view, and takes a tap.
        if (c.marked > 1) {
            const std::string name = game::LevelOperationName({game::RestaurantOfScene(c.scene)->restaurant, c.marked});
            ASSERT_TRUE(tap(name)) << name;
            EXPECT_TRUE(shown("LevelMenuPanel")) << name;
        }
        for (const std::string& line : world.log.lines()) ADD_FAILURE() << line;
    }
}

TEST_F(LevelMap, AFinishedRestaurantShowsNoMarker) {
    setInt("UnlockLevel", 30);
    world.prefs.SetString("BurgerStage", "Done");
    open("Level");
    EXPECT_EQ(openLevels(), 30);
    EXPECT_EQ(markedLevel(), 0);
}

// The scroll table, and a path laid out so that the player's level is in view there.
TEST_F(LevelMap, ScrollsToTheBandOfTheUnlockValueWithThatLevelInView) {
    using game::MapScrollPosition;
    using M = game::Restaurant;
    EXPECT_EQ(MapScrollPosition(M::Burger, 5), std::nullopt);
    EXPECT_EQ(MapScrollPosition(M::Burger, 6), 0.1589712f);
    EXPECT_EQ(MapScrollPosition(M::Burger, 8), 0.1589712f);
    EXPECT_EQ(MapScrollPosition(M::Burger, 9), 0.387025f);
    EXPECT_EQ(MapScrollPosition(M::Burger, 17), 0.6619339f);
    EXPECT_EQ(MapScrollPosition(M::Burger, 18), 1.0f);
    EXPECT_EQ(MapScrollPosition(M::Burger, 99), 1.0f);
    EXPECT_EQ(MapScrollPosition(M::Donut, 7), std::nullopt);
    EXPECT_EQ(MapScrollPosition(M::Donut, 8), 0.2311215f);
    EXPECT_EQ(MapScrollPosition(M::Pizza, 33), 0.5729229f);
    EXPECT_EQ(MapScrollPosition(M::Donut, 35), 0.5356135f);  // left of 33's
    EXPECT_EQ(MapScrollPosition(M::Pizza, 53), 0.9599416f);
    EXPECT_EQ(MapScrollPosition(M::Pizza, 54), 1.0f);

    for (const M map : {M::Burger, M::Donut, M::Pizza}) {
        const game::MapLayout layout = game::LevelPathLayout(map);
        const float range = layout.contentWidth - 1280;
        for (std::size_t k = 0; k < layout.x.size(); ++k) {
            const float view = MapScrollPosition(map, static_cast<int>(k) + 1).value_or(0) * range;
            const float x = layout.x[k] - view;
            EXPECT_GE(x, 60) << "level " << k + 1;
            EXPECT_LE(x, 1220) << "level " << k + 1;
            if (k > 0) {
                EXPECT_GT(layout.x[k], layout.x[k - 1]);
            }
        }
    }
}

// The gem bonus at every fifth unlock value: paid once, the gem label behind until OK.
TEST_F(LevelMap, PaysTheGemBonusOncePerFifthLevel) {
    setInt("UnlockLevel", 5);
    setInt("TotalGems", 4);
    open("Level");
    EXPECT_TRUE(shown("BonusGemPanel"));
    EXPECT_EQ(getInt("TotalGems"), 6);
    EXPECT_EQ(getInt("Level"), 5);
    EXPECT_EQ(text("TotalGemsText"), "4");
    ASSERT_TRUE(tap("BonusGemOK"));
    EXPECT_FALSE(shown("BonusGemPanel"));
    EXPECT_EQ(text("TotalGemsText"), "6");

    open("Level");
    EXPECT_FALSE(shown("BonusGemPanel"));
    EXPECT_EQ(getInt("TotalGems"), 6);
    setInt("UnlockLevel", 9);
    open("Level");
    EXPECT_FALSE(shown("BonusGemPanel"));
    setInt("UnlockLevel", 10);
    open("Level");
    EXPECT_TRUE(shown("BonusGemPanel"));
    EXPECT_EQ(getInt("TotalGems"), 8);
    // Each map keeps its own: the donut map's fifth level pays on the donut map.
    setInt("UnlockDonutLevel", 5);
    open("LevelDonut");
    EXPECT_TRUE(shown("BonusGemPanel"));
    EXPECT_EQ(getInt("LevelDonut"), 5);
    // A new player's 0 is no bonus.
    world.prefs.Replace({});
    open("PizzaLevel");
    EXPECT_FALSE(shown("BonusGemPanel"));
}

// Each restaurant notice shows once, on whichever map is entered first once it is due.
TEST_F(LevelMap, ShowsEachRestaurantNoticeOnceOnAnyMap) {
    setInt("UnlockLevel", 11);
    open("PizzaLevel");
    EXPECT_TRUE(shown("DonutShopUnlocked"));
    EXPECT_FALSE(shown("PizzaShopUnlocked"));
    EXPECT_EQ(getInt("Shop1Unlocked"), 1);
    open("Level");
    EXPECT_FALSE(shown("DonutShopUnlocked"));

    setInt("UnlockDonutLevel", 11);
    open("Level");
    EXPECT_TRUE(shown("PizzaShopUnlocked"));
    ASSERT_TRUE(tap("UnlockPizzaMode"));
    EXPECT_EQ(getInt("LetsUnlockPizza"), 1);
    EXPECT_EQ(getInt("Shop2Unlocked"), 1);
    open("LevelDonut");
    EXPECT_FALSE(shown("PizzaShopUnlocked"));
    setInt("UnlockLevel", 10);
    setInt("Shop1Unlocked", 0);
    open("Level");
    EXPECT_FALSE(shown("DonutShopUnlocked"));  // more than 10, not 10
}

// The level panel: the record just written, the goal's icon and number, the sub-goal's icon.
TEST_F(LevelMap, TheLevelPanelShowsTheChosenLevelsGoalAndRule) {
    struct Case {
        const char* scene;
        const char* button;
        int unlock;
        const char* number;
        const char* goalIcon;
        const char* goal;
        const char* subGoalIcon;  // null: none
    };
    const Case cases[] = {
        {"Level", "Level001", 0, "1", "CoinsGoalIcon", "20", nullptr},
        {"Level", "Level003", 3, "3", "LikesGoalIcon", "6", nullptr},
        {"Level", "Level007", 7, "7", "DishesGoalIcon", "10", "NoCustomerLostIcon"},
        {"LevelDonut", "DLevel005", 5, "5", "CoinsGoalIcon", "50", "NoTrashIcon"},
        {"PizzaLevel", "PLevel010", 10, "10", "LikesGoalIcon", "12", "NothingBurntIcon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        world.prefs.Replace({});
        setInt(game::RestaurantOfScene(c.scene)->unlockKey.name.data(), c.unlock);
        setInt(c.scene, c.unlock);  // no bonus panel over the map
        open(c.scene);
        ASSERT_TRUE(tap(c.button));
        EXPECT_TRUE(shown("LevelMenuPanel"));
        EXPECT_EQ(text("LevelNumberText"), c.number);
        EXPECT_EQ(text("MainGoalText"), c.goal);
        for (const char* icon : {"CoinsGoalIcon", "LikesGoalIcon", "DishesGoalIcon"})
            EXPECT_EQ(shown(icon), std::string(icon) == c.goalIcon) << icon;
        for (const char* icon : {"NoTrashIcon", "NoCustomerLostIcon", "NothingBurntIcon"})
            EXPECT_EQ(shown(icon), c.subGoalIcon && std::string(icon) == c.subGoalIcon) << icon;
        // The rule's caption shows with a rule only, never beside an empty space.
        int ruleCaptions = 0;
        for (const engine::GameObject* o : world.objects())
            if (const auto* t = o->GetComponent<engine::Text>(); t && o->activeInHierarchy() && t->text == "Rule")
                ++ruleCaptions;
        EXPECT_EQ(ruleCaptions, c.subGoalIcon ? 1 : 0);
    }
    // A record with no target leaves the goal label as it was.
    game::TheLevelManager::targetCoins = game::TheLevelManager::targetLikes = 0;
    game::TheLevelManager::targetDishes = 0;
    call("LevelController", "OpenLevelMenu");
    EXPECT_EQ(text("MainGoalText"), "12");
}

TEST_F(LevelMap, TheLevelPanelClosesByItsAnimation) {
    open("Level");
    ASSERT_TRUE(tap("Level001"));
    ASSERT_TRUE(tap("CancelLevelMenu"));
    EXPECT_EQ(find<engine::Animator>("LevelMenuPanel")->currentState(), "LevelPanel_OUT");
    EXPECT_TRUE(shown("LevelMenuPanel"));
    step(0.3);
    EXPECT_FALSE(shown("LevelMenuPanel"));
    // A locked level's button does nothing.
    ASSERT_TRUE(tap("Level002"));
    EXPECT_FALSE(shown("LevelMenuPanel"));
}

// Playing loads the restaurant's level with the record of the chosen level, a tip showing.
TEST_F(LevelMap, PlayLoadsTheRestaurantsLevelWithTheChosenRecord) {
    struct Case {
        const char* scene;
        const char* button;
        const char* play;
        const char* playScene;
        int level;
    };
    const Case cases[] = {{"Level", "Level002", "PlayLevel", "BurgerGame", 2},
                          {"LevelDonut", "DLevel003", "PlayDonutLevel", "DonutGame", 3},
                          {"PizzaLevel", "PLevel001", "PlayPizzaLevel", "PizzaGame", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        setInt("UnlockLevel", 3);
        setInt("UnlockDonutLevel", 3);
        open(c.scene);
        ASSERT_TRUE(tap(c.button));
        ASSERT_TRUE(tap(c.play));
        settle();
        EXPECT_EQ(world.activeSceneName(), c.playScene);
        EXPECT_EQ(game::TheLevelManager::currentLevel, c.level);
    }
    open("Level");
    EXPECT_FALSE(shown("TipText"));
    ASSERT_TRUE(tap("Level001"));
    call("LevelController", "PlayLevel");
    EXPECT_TRUE(shown("TipText"));
    EXPECT_EQ(text("TipText").rfind("TIP: ", 0), 0u);
}

// The back button tells the selection screen which restaurant to show; the back key leaves
// that as it is.
TEST_F(LevelMap, BackStoresTheRestaurantForTheSelectionScreenAndTheBackKeyDoesNot) {
    const std::pair<const char*, int> maps[] = {{"Level", 1}, {"LevelDonut", 2}, {"PizzaLevel", 3}};
    for (const auto& [scene, value] : maps) {
        open(scene);
        ASSERT_TRUE(tap("BackButton"));
        EXPECT_EQ(getInt("ShowShop"), value) << scene;
    }
    setInt("ShowShop", 7);
    open("LevelDonut");
    EXPECT_FALSE(shown("LoadingPanel"));
    world.input.backDown = true;
    frames(1);
    EXPECT_EQ(getInt("ShowShop"), 7);
    EXPECT_TRUE(shown("LoadingPanel"));
}

// Until the upgrade screens exist their load logs its line and the map stays usable.
TEST_F(LevelMap, TheUpgradeButtonLeavesForTheUpgradeScreenAndHidesTheHint) {
    setInt("UpgradeTut", 1);
    setInt("UnlockLevel", 3);
    setInt("Level", 3);
    world.prefs.SetFloat("TotalCoins", 300);
    open("Level");
    ASSERT_TRUE(tap("Level003"));
    step(0.4);
    EXPECT_TRUE(shown("UpgradeHintPanel"));
    call("LevelController", "GoToUpgrade");
    settle();
    EXPECT_FALSE(shown("UpgradeHintPanel"));
    EXPECT_EQ(world.activeSceneName(), world.HasScene("Upgrade") ? "Upgrade" : "Level");
}

// A level left by its map buttons arrives on that restaurant's map with time running.
TEST_F(LevelMap, LeavingALevelByItsMapButtonArrivesOnTheMapWithTimeRunning) {
    const std::pair<const char*, const char*> levels[] = {
        {"BurgerGame", "Level"}, {"DonutGame", "LevelDonut"}, {"PizzaGame", "PizzaLevel"}};
    // Past the first levels' walkthroughs, which keep the pause shut.
    for (const char* done : {"GameTutorial", "DonutGameTutorial", "PizzaGameTutorial"}) world.prefs.SetString(done, "Done");
    game::TheLevelManager::currentLevel = 2;
    for (const auto& [play, map] : levels) {
        open(play);
        step(1);
        call("SystemController", "PauseButton");
        frames(2);
        EXPECT_EQ(world.time.timeScale, 0);
        ASSERT_TRUE(tap("PauseMapButton"));
        frames(1);
        EXPECT_EQ(world.activeSceneName(), map);
        EXPECT_EQ(world.time.timeScale, 1);
    }
}

}  // namespace

namespace {

using RatingPanel = MapFixture;

// Rating now or later hides the panel and stores which; later closes by its animation.
TEST_F(RatingPanel, RateNowAndLaterStoreTheirAnswer) {
    open("Level");
    engine::GameObject* panel = world.Find("LevelController")->GetComponent<game::TheLevelManager>()->rateusPanel.get();
    panel->SetActive(true);
    ASSERT_TRUE(tap("RateLater"));
    EXPECT_EQ(getInt("RateUs"), 1);
    EXPECT_TRUE(shown("RateUsPanel"));
    step(0.3);
    EXPECT_FALSE(shown("RateUsPanel"));
    panel->SetActive(true);
    ASSERT_TRUE(tap("RateNow"));
    EXPECT_EQ(getInt("RateUs"), -1);
    EXPECT_TRUE(logged("Open URL (offline): " + std::string(game::build::kStoreLink)));
    EXPECT_FALSE(shown("RateUsPanel"));
}

}  // namespace

namespace {

// The offline network, but with an interstitial always ready, counting what is shown.
class ReadyNetwork : public engine::AdNetwork {
public:
    struct Counting : engine::Interstitial {
        int* shows;
        explicit Counting(int* s) : shows(s) {}
        void LoadAd() override {}
        bool IsLoaded() const override { return true; }
        void Show() override { ++*shows; }
    };
    ReadyNetwork(std::unique_ptr<engine::AdNetwork> offline, int* shows) : offline_(std::move(offline)), shows_(shows) {}
    void Initialize(const std::string&) override {}
    std::shared_ptr<engine::Interstitial> CreateInterstitial(const std::string&) override {
        return std::make_shared<Counting>(shows_);
    }
    engine::RewardedVideo& rewardedVideo() override { return offline_->rewardedVideo(); }

private:
    std::unique_ptr<engine::AdNetwork> offline_;
    int* shows_;
};

using MapAdvertisements = MapFixture;

// The burger play button and every back button ask for the network interstitial; the donut
// and pizza play buttons show none; with ads removed nothing shows.
TEST_F(MapAdvertisements, BurgerPlayAndBackAskForTheInterstitial) {
    int shows = 0;
    world.services.adNetwork = std::make_unique<ReadyNetwork>(std::move(world.services.adNetwork), &shows);
    open("Startup");  // the manager of the run, kept across scenes
    const std::pair<const char*, const char*> plays[] = {
        {"Level", "PlayLevel"}, {"LevelDonut", "PlayDonutLevel"}, {"PizzaLevel", "PlayPizzaLevel"}};
    int expected = 0;
    for (const auto& [map, play] : plays) {
        open(map);
        call("LevelController", play);
        expected += std::string(play) == "PlayLevel";
        EXPECT_EQ(shows, expected) << play;
        open(map);
        call("LevelController", "BackButton");
        EXPECT_EQ(shows, ++expected) << map;
    }
    setInt("RemoveAds", 1);
    open("Level");
    call("LevelController", "PlayLevel");
    call("LevelController", "BackButton");
    EXPECT_EQ(shows, expected);
}

}  // namespace
