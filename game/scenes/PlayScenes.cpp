/*
 * Assembles a playable restaurant level, with one shared routine for the three restaurants and a
 * kitchen builder passed in for what differs. The routine sets up camera, room, sound and
 * controllers, then creates the product templates, which both the kitchen and the customers'
 * catalogues draw on. TheGameController is the meeting point: seats, customer templates, cars and
 * particles are registered in it as they are made. The interface, kitchen stations and tutorial
 * come last, when the rest of the scene exists.
 */
#include "game/scenes/PlayScenes.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Text.h"
#include "game/level_play/GameSoundController.h"
#include "game/level_play/TheGameController.h"
#include "game/level_play/TheMainUISystem.h"
#include "game/customers/TheCustomerController.h"
#include "game/scenes/CustomerTemplates.h"
#include "game/scenes/LevelInterface.h"
#include "game/scenes/KitchenStations.h"
#include "game/scenes/Kitchens.h"
#include "game/scenes/OrderCatalogueData.h"
#include "game/scenes/ProductTemplates.h"
#include "game/scenes/TutorialObjects.h"

namespace game {

namespace {

// The same in every restaurant: four seats and the first customer's delay.
constexpr float kSeatX[] = {-6.0f, -2.0f, 2.0f, 6.0f};
constexpr int kDelay = 3;

using KitchenBuilder = void (*)(engine::World&, TheGameController&, const ProductLibrary&);

// The colour sets are dealt out in turn to the restaurant's customers; the face picture is filled
// in separately for each one.
const std::vector<CustomerLook> kLooks = {
    {{0.85f, 0.25f, 0.25f, 1}, {0.98f, 0.82f, 0.68f, 1}, {0.30f, 0.20f, 0.10f, 1}},
    {{0.20f, 0.45f, 0.85f, 1}, {0.80f, 0.60f, 0.45f, 1}, {0.10f, 0.10f, 0.10f, 1}},
    {{0.25f, 0.70f, 0.35f, 1}, {0.95f, 0.78f, 0.62f, 1}, {0.85f, 0.65f, 0.20f, 1}},
    {{0.60f, 0.30f, 0.75f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.15f, 0.10f, 0.05f, 1}},
    {{0.95f, 0.60f, 0.15f, 1}, {0.99f, 0.86f, 0.74f, 1}, {0.55f, 0.25f, 0.10f, 1}},
    {{0.20f, 0.65f, 0.70f, 1}, {0.72f, 0.52f, 0.38f, 1}, {0.40f, 0.40f, 0.40f, 1}},
};

// Creates a plain picture in the world. The sorting order decides what covers what in the room:
// floor -110, wall -100, cars -90, counter -20, seats -10.
engine::GameObject& sprite(engine::World& w, const std::string& name, const std::string& spriteName,
                           engine::Vec3 pos, engine::Vec3 scale, engine::Color color, int order,
                           engine::GameObject* parent = nullptr) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.transform.localPosition = pos;
    o.transform.localScale = scale;
    auto& s = o.AddComponent<engine::SpriteRenderer>();
    s.sprite = spriteName;
    s.color = color;
    s.sortingOrder = order;
    return o;
}

// The restaurant value selects the wall colour, products, customers and cars, while buildKitchen
// supplies the work area, so the two arguments have to belong together.
void buildPlayScene(engine::World& w, Restaurant restaurant, KitchenBuilder buildKitchen) {
    const RestaurantInfo& data = InfoOf(restaurant);
    engine::GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {0, 0, -10};
    cam.AddComponent<engine::Camera>().orthographicSize = 5;

    // The dining room: a wall across the top, seats in a row, the counter below them.
    sprite(w, "Wall", "wall", {0, 3.2f, 5}, {20, 5.6f, 1}, data.playWall, -100);
    // Below every dish and drink, which fly over it to the customers.
    sprite(w, "Counter", "counter", {0, 0.35f, 4}, {20, 0.7f, 1}, {0.55f, 0.36f, 0.22f, 1}, -20);
    // Covers y -6 to 0, where the counter begins. The counter reaches up to 0.7 and overlaps the
    // wall's lower edge at 0.4, so no gap shows between the three.
    sprite(w, "KitchenFloor", "floor", {0, -3.0f, 6}, {20, 6.0f, 1}, {0.86f, 0.86f, 0.82f, 1}, -110);

    engine::GameObject& sys = w.CreateObject("SystemController");
    sys.tag = "SystemController";
    sys.AddComponent<TheMainUISystem>();

    // Three audio sources share this object, in the order effects, level music, boost music.
    // GameSoundController is added after them, so they are in place when it arrives. Keep the
    // order when adding another source.
    engine::GameObject& sound = w.CreateObject("GameSound");
    sound.tag = "GameSound";
    sound.AddComponent<engine::AudioSource>();  // effects
    auto& levelMusic = sound.AddComponent<engine::AudioSource>();
    // The clip name is built from the scene's name, so a renamed scene needs its music renamed
    // with it.
    levelMusic.clip = w.activeSceneName() + "Music";
    levelMusic.loop = levelMusic.playOnAwake = true;
    auto& boostMusic = sound.AddComponent<engine::AudioSource>();
    boostMusic.clip = "StereoBoostMusic";
    boostMusic.loop = true;
    sound.AddComponent<GameSoundController>();

    engine::GameObject& gcObj = w.CreateObject("GameController");
    gcObj.tag = "GameController";
    // The reference is used to the end of the function, across many object creations, so it
    // depends on the component staying where it is.
    auto& gc = gcObj.AddComponent<TheGameController>();
    gc.delay = kDelay;

    // The two lists grow together: index i is the same seat in both, and every seat starts out
    // free. The picture is placed at 0.9, half a unit below the customer's position, and its name
    // counts from 1.
    for (std::size_t i = 0; i < std::size(kSeatX); ++i) {
        const engine::Vec3 seat{kSeatX[i], 1.4f, 0};
        gc.seatPositions.push_back(seat);
        gc.availableSeatForCustomers.push_back(true);
        sprite(w, "Seat_" + std::to_string(i + 1), "seat", {seat.x, 0.9f, 3}, {1.4f, 0.5f, 1},
               {0.75f, 0.2f, 0.2f, 1}, -10);
    }
    // The products come first: the kitchen's bins and the customers' catalogues name them.
    const ProductLibrary products = BuildProductTemplates(w, restaurant);
    // The library lives only as long as this function. A builder may copy the references it gets
    // from it, but must not hold on to the library itself.
    buildKitchen(w, gc, products);

    // Made once and shared by all the customer templates of the level.
    const RewardTemplates rewards = MakeRewardTemplates(w);
    for (std::size_t i = 0; i < data.customerNames.size(); ++i) {
        // Colours repeat after six customers and faces after twelve. Customer 6 has the colours of
        // customer 0 but face 7 instead of 1; customer 12 would repeat both.
        CustomerLook look = kLooks[i % kLooks.size()];
        look.face = "customer_face_" + std::to_string(i % 12 + 1);  // twelve people images
        engine::GameObject& t = MakeCustomerTemplate(w, std::string(data.customerNames[i]), look, 100);
        // Each template gets its own catalogue lists, though the references in them lead to the
        // same product templates.
        FillOrderCatalogue(*t.GetComponent<TheCustomerController>(), restaurant, products);
        GiveRewards(*t.GetComponent<TheCustomerController>(), rewards);
        gc.customers.push_back(t.ref());
    }

    if (data.cars) {
        // One colour per car; the loop below indexes this list up to 3, so both have to change
        // together.
        const engine::Color colors[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1},
                                        {0.3f, 0.75f, 0.3f, 1}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& car = w.CreateObject("Car_0" + std::to_string(i + 1));
            // The street runs behind the dining room, below the interface bar.
            const float y = 3.75f - 0.3f * static_cast<float>(i % 2);
            // Even cars drive left to right at y 3.75, odd ones right to left at 3.45, so opposite
            // directions keep to separate lanes. The starting x of 13 either way lies beyond the
            // wall, which ends at 10.
            const bool leftToRight = i % 2 == 0;
            car.transform.localPosition = {leftToRight ? -13.0f : 13.0f, y, 4.5f};
            car.transform.localScale = {2.2f, 0.8f, 1};
            auto& m = car.AddComponent<engine::MeshRenderer>();
            m.mesh = "car_" + std::to_string(i + 1);
            m.sortingOrder = -90;
            m.material.SetColor("_Color", colors[i]);
            auto& anim = car.AddComponent<engine::AnimationPlayer>();
            anim.clip = "CarPass";
            anim.length = 4;
            anim.moves = true;
            anim.showsRenderer = true;
            // Copied from the transform, so the position has to be set before this. The end point
            // mirrors x and keeps y and z, which makes a straight run of 26 units in 4 seconds.
            anim.from = car.transform.localPosition;
            anim.to = {leftToRight ? 13.0f : -13.0f, y, 4.5f};
            gc.carAnims.push_back(car.GetComponentRef<engine::AnimationPlayer>());
        }
    }

    engine::GameObject& particles = w.CreateObject("LoliParticles");
    // At z -1 the particles are nearer to the camera, which stands at z -10, than the customers'
    // seats at z 0.
    particles.transform.localPosition = {0, 2, -1};
    particles.AddComponent<engine::ParticleSystem>();
    gc.loliParticles = particles.GetComponentRef<engine::ParticleSystem>();

    // The lollipop button: its first child's first child shows the stock.
    engine::GameObject& loli = w.CreateObject("LolipopButton");
    engine::GameObject& icon = w.CreateObject("LolipopIcon", &loli);
    engine::GameObject& count = w.CreateObject("LolipopCount", &icon);
    count.AddComponent<engine::Text>().text = "0";
    BuildLevelInterface(w);
    BuildKitchenStations(w);
    // Receives the game controller after the kitchen, customers and seats have been entered in it,
    // so it has to stay behind those steps.
    BuildTutorialObjects(w, gc);
}

}  // namespace

// Each entry point pairs a restaurant with its own kitchen. A mismatched pair would still compile,
// but the customers would order from one restaurant's products while the kitchen was laid out for
// another's.
void BuildBurgerGame(engine::World& world) { buildPlayScene(world, Restaurant::Burger, BuildBurgerKitchen); }
void BuildDonutGame(engine::World& world) { buildPlayScene(world, Restaurant::Donut, BuildDonutKitchen); }
void BuildPizzaGame(engine::World& world) { buildPlayScene(world, Restaurant::Pizza, BuildPizzaKitchen); }

}  // namespace game
