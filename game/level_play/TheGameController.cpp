/*
 * Sets up a level scene, then keeps its seats filled with customers. Awake resets the spawn state,
 * checks the scene data and runs the fit-out of the active restaurant; Start launches that
 * restaurant's first tutorial and, a second later, opens canCreateNewCustomer. Update spawns only
 * while that flag is true, and each attempt that passes its checks closes it until a timer opens
 * it again. Choosing who receives a dish, the passing cars and the lollipop boost work beside this
 * loop, the first through requiredCustomer and lowest, the last on currentCustomers.
 */
#include "game/level_play/TheGameController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ArtNames.h"
#include "engine/core/Format.h"
#include "engine/core/Methods.h"
#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Text.h"
#include "game/common/Counters.h"
#include "game/common/Restaurants.h"
#include "game/customers/TheCustomerController.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheMainUISystem.h"

namespace game {

namespace {
const engine::Vec3 kSpawnPoint{-11.0f, 0.4f, 0.35f};

// Gives null both for an empty reference and for an object without the component, so callers need
// one test.
TheCustomerController* customerOf(const engine::ObjRef& r) {
    return r ? r->GetComponent<TheCustomerController>() : nullptr;
}
}  // namespace

void TheGameController::References(engine::RefVisitor& v) {
    v(customers);
    v(currentCustomers);
    v(requiredCustomer);
    v(lowest);
    v(systemController);
    v(gameSoundController);
    v(carAnims);
    v(loliParticles);
    v(tutPanel);
    v(tutGuider);
    v(TutText);
    v(tutHighlighting);
}

// Methods started by name must be listed here with the exact spelling the caller uses;
// InvokeRepeating names "CarAnimations" as text, so a rename has to change both places.
bool TheGameController::Call(std::string_view method, const engine::Arg& arg) {
    static constexpr engine::Method<TheGameController> kMethods[] = {
        {"CarAnimations", &TheGameController::CarAnimations},
        {"LoliPop", &TheGameController::LoliPop},
        {"GameTutOff", &TheGameController::GameTutOff},
        {"DestroyBurningPanel", &TheGameController::DestroyBurningPanel},
    };
    return engine::CallByName(*this, kMethods, method, arg);
}

void TheGameController::ArtNames(engine::ArtNameSink& out) const {
    out.Sprites(fryerSprites);
    out.Sprites(traySprites);
}

// Picks the camera's size from width / height: 3:2 gives 1.5 and size 6, 4:3 gives 1.33 and size
// 7. A ratio outside the bands, such as 16:9 with 1.78, keeps the size the scene set.
void TheGameController::sizeCamera() {
    const engine::Screen& s = world().screen;
    const float r = static_cast<float>(s.width) / static_cast<float>(s.height);
    Log(engine::FloatText(r));
    engine::Camera* cam = engine::Camera::main(world());
    if (!cam) return;
    const double rd = r;
    // 1280 x 800 falls in this band: 1.6 stored as a float is slightly above the double 1.6.
    if (rd >= 1.6 && rd < 1.7)
        cam->orthographicSize = 5.5f;
    else if (rd >= 1.45 && rd < 1.6)
        cam->orthographicSize = 6;
    else if (rd >= 1.2 && rd < 1.45)
        cam->orthographicSize = 7;
}

void TheGameController::Awake() {
    engine::Stopwatch watch(world().realClock);
    watch.Start();
    sizeCamera();

    // sCount is held in the session and outlives this component, so each scene has to start it
    // from zero.
    sCount = 0;
    tempercheck = false;  // a pan pulse cut short in an earlier scene must not block this one
    canCreateNewCustomer = false;
    currentCustomers.clear();

    engine::World& w = world();
    engine::GameObject* sys = w.FindWithTag("SystemController");
    engine::GameObject* sound = w.FindWithTag("GameSound");
    systemController = sys ? sys->ref() : engine::ObjRef{};
    gameSoundController = sound ? sound->ref() : engine::ObjRef{};

    // Bad scene data is reported once here and then kept out of reach.
    if (customers.empty()) {
        Log("Scene has no customer templates; no customer will come");
        sceneDataUsable_ = false;
    }
    if (availableSeatForCustomers.size() != seatPositions.size()) {
        Log("Seat flags (" + std::to_string(availableSeatForCustomers.size()) + ") and seat positions (" +
            std::to_string(seatPositions.size()) + ") differ; using the seats both describe");
        // Five flags and four positions leave four seats. Equal lengths matter because
        // CreateCustomer checks an index against seatPositions and then uses it on the flags as
        // well.
        const std::size_t n = std::min(availableSeatForCustomers.size(), seatPositions.size());
        availableSeatForCustomers.resize(n);
        seatPositions.resize(n);
    }
    std::fill(availableSeatForCustomers.begin(), availableSeatForCustomers.end(), true);

    // Outside the three restaurants none of the branches below match, and nothing is fitted out.
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    if (restaurant == Restaurant::Burger) {
        // The car draws run from 0 to 3 and index carAnims directly, hence the minimum of four. An
        // empty entry is allowed, since it is tested before use.
        if (carAnims.size() < 4) {
            Log("BurgerGame has " + std::to_string(carAnims.size()) + " cars, needs 4; no cars will pass");
            carsUsable_ = false;
        }
        for (const auto& car : carAnims)
            if (car)
                if (auto* mesh = car->gameObject().GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    }

    if (restaurant == Restaurant::Donut) {
        unlockedDonutProducts();
        UpgradeLeveloftheDonutGame();
    } else if (restaurant == Restaurant::Burger) {
        unlockedProducts();
        UpgradeLeveloftheBurgerGame();
    } else if (restaurant == Restaurant::Pizza) {
        unlockedPizzaProducts();
        UpgradeLevelofthePizzaGame();
    }

    // The time logged covers all of the set-up in whichever restaurant is active, despite the
    // donut label.
    watch.Stop();
    Log("UnlockDonutProducts: " + std::to_string(watch.ElapsedMilliseconds()) + " _ " + watch.ElapsedText());
}

void TheGameController::Start() { StartRoutine(startSequence()); }

// The tutorial is started before the one-second wait, so it is under way when the first customer
// may come.
engine::Routine TheGameController::startSequence() {
    engine::World& w = world();
    const std::optional<Restaurant> restaurant = ActiveRestaurant(w);
    if (restaurant == Restaurant::Burger) {
        StartRoutine(GameTutorial());
        if (carsUsable_) {
            carNum = w.random.Range(0, 3);
            if (carAnims[static_cast<std::size_t>(carNum)]) carAnims[static_cast<std::size_t>(carNum)]->Play();
            InvokeRepeating("CarAnimations", 1, 7);
        }
    } else if (restaurant == Restaurant::Donut) {
        StartRoutine(DonutGameTutorial());
    } else if (restaurant == Restaurant::Pizza) {
        StartRoutine(PizzaGameTutorial());
    }

    // The two defaults differ on purpose of the unset case: a missing "RateUs" reads as 1 and
    // passes the test, then as 0 and is stored as 1. Later levels make it 2, 3 and so on, while a
    // stored 0 or less stays as it is.
    if (w.prefs.GetInt("RateUs", 1) >= 1) w.prefs.SetInt("RateUs", SaturatingAdd(w.prefs.GetInt("RateUs", 0), 1));

    co_await engine::Wait(1);
    canCreateNewCustomer = true;
}

void TheGameController::Update() {
    if (!canCreateNewCustomer) return;
    // A customer-count level spawns its target and no more, whichever per-frame step runs first.
    if (const auto* ui = systemController ? systemController->GetComponent<TheMainUISystem>() : nullptr;
        ui && ui->CustomerTargetSpawned()) {
        canCreateNewCustomer = false;
        return;
    }
    if (monitorAvailableSeats() == 0) return;
    const int k = world().random.Range(0, static_cast<int>(freeSeatIndex.size()) - 1);
    // CreateCustomer can return without spawning, for instance on a missing template, so the
    // list's growth is what shows that a customer came.
    const std::size_t before = currentCustomers.size();
    CreateCustomer(freeSeatIndex[static_cast<std::size_t>(k)]);
    // Only a customer who came counts towards a customer-count level.
    if (currentCustomers.size() > before && systemController)
        if (auto* ui = systemController->GetComponent<TheMainUISystem>()) ui->CountCustomers();
}

// Rebuilds freeSeatIndex with the indices of the free seats. The result is a flag, not a count: 0
// means every seat is taken, -1 that at least one is free.
int TheGameController::monitorAvailableSeats() {
    freeSeatIndex.clear();
    for (std::size_t i = 0; i < availableSeatForCustomers.size(); ++i)
        if (availableSeatForCustomers[i]) freeSeatIndex.push_back(static_cast<int>(i));
    return freeSeatIndex.empty() ? 0 : -1;
}

void TheGameController::CreateCustomer(int seatPos) {
    if (!sceneDataUsable_ || seatPos < 0 || seatPos >= static_cast<int>(seatPositions.size())) return;
    engine::World& w = world();
    const int last = static_cast<int>(customers.size()) - 1;

    // With four or more looks and every one already present, no redraw could succeed:
    // accept the draw, as the fewer-than-four path does.
    bool someLookAbsent = customers.size() < 4;
    // CheckSameLookingCustomer returns true for a look that is not present, so one true result
    // proves that the redraw loop below can end.
    for (int i = 0; i <= last && !someLookAbsent; ++i) someLookAbsent = CheckSameLookingCustomer(i);
    // With five templates and the looks of 0 and 1 present, draws of 0 and 1 are thrown back until
    // 2, 3 or 4 comes up.
    int a = w.random.Range(0, last);
    if (someLookAbsent) {
        while (!CheckSameLookingCustomer(a)) a = w.random.Range(0, last);
    } else {
        Log("Possible Duplicate");
    }

    // The flag closes and the timer starts before the template is tested, so a missing template
    // costs one delay instead of a new attempt and log line every frame.
    canCreateNewCustomer = false;
    StartRoutine(reactiveCustomerCreation());
    // A missing template takes no seat: nobody would ever free it.
    engine::GameObject* templ = customers[static_cast<std::size_t>(a)].get();
    if (!templ) {
        Log("Customer template " + std::to_string(a) + " is missing");
        return;
    }
    availableSeatForCustomers[static_cast<std::size_t>(seatPos)] = false;
    engine::GameObject& c = w.Instantiate(*templ, kSpawnPoint);
    currentCustomers.push_back(c.ref());
    if (auto* cc = c.GetComponent<TheCustomerController>()) {
        cc->mySeat = seatPos;
        cc->destination = seatPositions[static_cast<std::size_t>(seatPos)];
    }
}

// True means the template may be used. It compares the template's object name with customerName of
// those present, so the two must match for a look to be recognised. With fewer than four templates
// repeats are accepted.
bool TheGameController::CheckSameLookingCustomer(int index) {
    if (customers.size() < 4) {
        Log("Possible Duplicate");
        return true;
    }
    const engine::GameObject* templ = customers[static_cast<std::size_t>(index)].get();
    // A missing template does not count as an absent look; otherwise the redraw could settle on it
    // while real ones remain.
    if (!templ) return false;
    for (const auto& r : currentCustomers)
        if (const auto* cc = customerOf(r); cc && cc->customerName == templ->name) return false;
    return true;
}

// Counterpart of the closing in CreateCustomer: spawning opens again after delay, 3 by default. If
// the customer target has been reached by then, Update closes it once more.
engine::Routine TheGameController::reactiveCustomerCreation() {
    co_await engine::Wait(delay);
    canCreateNewCustomer = true;
}

// Leaves in lowest the seated, unserved candidate with the smallest waiting time. When no
// candidate qualifies, lowest keeps its earlier value, so it is no proof of a match.
void TheGameController::customerBasedOnWaitingTime() {
    const std::size_t n = requiredCustomer.size();
    for (const auto& r : requiredCustomer) {
        const TheCustomerController* c = customerOf(r);
        if (!c || !c->isOnSeat || c->isCustomerGetProduct) continue;
        // A sole candidate is taken without comparing times.
        if (n < 2) {
            lowest = r;
            continue;
        }
        // The strict comparison lets the earlier candidate win a tie: times of 30, 12 and 12 pick
        // the second.
        if (c->currentcustomerWaitingTime < min) {
            min = c->currentcustomerWaitingTime;
            lowest = r;
            if (min <= 0) min = 100;
        }
    }
    // min is a member, so it must go back to its starting value or the next call would compare
    // against this one's result.
    min = 100;
}

// Sends off two different cars: temp remembers the first, and the second is redrawn until it
// differs.
void TheGameController::CarAnimations() {
    if (!carsUsable_) return;
    engine::World& w = world();
    const int a = w.random.Range(0, 3);
    carNum = a;
    temp = a;
    if (carAnims[static_cast<std::size_t>(a)]) carAnims[static_cast<std::size_t>(a)]->Play();
    int b = w.random.Range(0, 3);
    carNum = b;
    while (b == temp) {
        b = w.random.Range(0, 3);
        carNum = b;
    }
    if (carAnims[static_cast<std::size_t>(b)]) carAnims[static_cast<std::size_t>(b)]->Play();
}

// Spends one lollipop to refill the waiting bars of the customers present. Nothing is spent when
// none is owned or nobody is seated yet, though customers still walking in are refilled along with
// the seated ones.
void TheGameController::LoliPop() {
    if (currentCustomers.empty()) return;
    isCustomerOnSeat = std::any_of(currentCustomers.begin(), currentCustomers.end(), [](const engine::ObjRef& r) {
        const auto* c = customerOf(r);
        return c && c->isOnSeat;
    });
    engine::PreferenceStore& prefs = world().prefs;
    if (prefs.GetInt("TotalLolipop", 0) < 1 || !isCustomerOnSeat) return;
    prefs.SetInt("TotalLolipop", prefs.GetInt("TotalLolipop", 0) - 1);

    if (gameSoundController)
        if (auto* sound = gameSoundController->GetComponent<GameSoundController>()) sound->LolliBoostSound();
    if (loliParticles) loliParticles->Play();

    // The count is shown on the first child of the selected button's first child. Any link of that
    // chain may be absent, and then only the label goes without its update.
    if (engine::GameObject* button = world().currentSelected.get())
        if (engine::GameObject* icon = button->transform.GetChild(0))
            if (engine::GameObject* label = icon->transform.GetChild(0))
                if (auto* text = label->GetComponent<engine::Text>())
                    text->text = std::to_string(prefs.GetInt("TotalLolipop", 0));

    // Iterates over a copy, so a change to currentCustomers during FullWatingBar cannot invalidate
    // the loop.
    const std::vector<engine::ObjRef> present = currentCustomers;
    for (const auto& r : present)
        if (auto* c = customerOf(r)) c->FullWatingBar();
}

// Seat flags go out one by one, customers only as a number.
void TheGameController::Report(nlohmann::json& out) const {
    out["canCreateNewCustomer"] = canCreateNewCustomer;
    out["availableSeatForCustomers"] = availableSeatForCustomers;
    out["currentCustomers"] = currentCustomers.size();
}

}  // namespace game
