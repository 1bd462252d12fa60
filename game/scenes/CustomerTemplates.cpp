/*
 * Assembles the templates that customers and their rewards are copied from. MakeRewardTemplates
 * makes the flying icons and the live objects they head for, MakeCustomerTemplate builds a body
 * with its bubble, tip and waiting bar, and GiveRewards joins the two by setting the reward
 * handles on a customer's controller. Until that last step those handles are not filled in. Child
 * order and sorting offsets are part of the design, so new parts need care about where they are
 * added.
 */
#include "game/scenes/CustomerTemplates.h"

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/customers/DishIconController.h"
#include "game/customers/TheCustomerController.h"

namespace game {

namespace {
// Position and scale are relative to the parent, so a child of a stretched part is stretched with
// it. An empty sprite name gives a node without a renderer, which can still carry children.
engine::GameObject& part(engine::World& w, engine::GameObject& parent, const std::string& name,
                         const std::string& sprite, engine::Vec3 pos, engine::Vec3 scale, engine::Color color,
                         int order) {
    engine::GameObject& o = w.CreateTemplate(name, &parent);
    o.transform.localPosition = pos;
    o.transform.localScale = scale;
    if (!sprite.empty()) {
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = sprite;
        s.color = color;
        s.sortingOrder = order;
    }
    return o;
}

engine::GameObject& mesh(engine::World& w, engine::GameObject& parent, const std::string& name,
                         const std::string& meshName, engine::Vec3 pos, engine::Vec3 scale, engine::Color color,
                         int order) {
    engine::GameObject& o = w.CreateTemplate(name, &parent);
    o.transform.localPosition = pos;
    o.transform.localScale = scale;
    auto& m = o.AddComponent<engine::MeshRenderer>();
    m.mesh = meshName;
    m.sortingOrder = order;
    m.material.SetColor("_Color", color);
    return o;
}

void addBodyAnimator(engine::GameObject& o) {
    auto& a = o.AddComponent<engine::Animator>();
    a.defaultState = "Idle";
    // The four passing moods fall back to Sit when their time is up, whereas HappyThree leads on
    // to Walk. Its event time equals its length of 1.0, so change the two together.
    a.states = {
        {"Idle", 0, "", {}},
        {"Sit", 0, "", {}},
        {"Sad", 1.0f, "Sit", {}},
        {"Angry", 1.0f, "Sit", {}},
        {"HappyOne", 0.8f, "Sit", {}},
        {"HappyTwo", 0.8f, "Sit", {}},
        // The end of the happy reaction sends the customer on its way.
        {"HappyThree", 1.0f, "Walk", {{1.0f, "FuncAnim", {}}}},
        {"Walk", 0, "", {}},
    };
    // An empty first name ties a transition to no particular state, so the moods and Leave can
    // interrupt whatever plays. Only the step to Sit names its source, Idle.
    a.transitions = {
        {"", "HappyThree", "HappyThree", "", true}, {"", "Walk", "Leave", "", true},
        {"", "Sad", "Sad", "", true},               {"", "Angry", "Angry", "", true},
        {"", "HappyOne", "HappyOne", "", true},     {"", "HappyTwo", "HappyTwo", "", true},
        {"Idle", "Sit", "", "Start", true},
    };
}
}  // namespace

RewardTemplates MakeRewardTemplates(engine::World& w) {
    RewardTemplates r;
    // Under the coin and goal counters at the top left of the interface.
    engine::GameObject& coinCounter = w.CreateObject("CoinScoreTarget");
    coinCounter.transform.localPosition = {-5.6f, 4.8f, 0};
    engine::GameObject& dishCounter = w.CreateObject("DishScoreTarget");
    dishCounter.transform.localPosition = {-5.6f, 4.8f, 0};
    r.coinCounter = coinCounter.ref();
    r.dishCounter = dishCounter.ref();

    // Returns the object rather than its handle, so that the dish icon can still be given a
    // component afterwards.
    auto icon = [&](const std::string& name, const std::string& sprite, engine::Color color) {
        engine::GameObject& t = w.CreateTemplate(name);
        t.transform.localScale = {0.5f, 0.5f, 1};
        auto& s = t.AddComponent<engine::SpriteRenderer>();
        s.sprite = sprite;
        s.color = color;
        s.sortingLayer = "UI";
        s.sortingOrder = 500;
        return &t;
    };
    r.coin = icon("CoinReward", "coin", {1.0f, 0.82f, 0.2f, 1})->ref();
    r.like = icon("LikeReward", "like_thumb", {0.2f, 0.5f, 1.0f, 1})->ref();
    engine::GameObject* dish = icon("DishReward", "dish_icon", {0.95f, 0.95f, 0.95f, 1});
    // The dish icon carries its destination itself, which is why GiveRewards passes on the coin
    // counter but not the dish counter.
    dish->AddComponent<DishIconController>().destination = dishCounter.ref();
    r.dish = dish->ref();
    return r;
}

void GiveRewards(TheCustomerController& c, const RewardTemplates& r) {
    c.coinImg = r.coin;
    c.likeImg = r.like;
    c.dishImg = r.dish;
    c.coinScore = r.coinCounter;
}

engine::GameObject& MakeCustomerTemplate(engine::World& w, const std::string& name, const CustomerLook& look,
                                         int layerNumber) {
    // Sorting orders are offsets from layerNumber. With 100 the arms draw at 99, the torso at 100,
    // head, hair and eyes at 101 to 103, the waiting bar at 104 and 105, the thumb at 106 and the
    // bubble at 120. Base numbers at least 8 apart keep the bodies of two customers from
    // interleaving.
    engine::GameObject& root = w.CreateTemplate(name);
    const engine::Color white{1, 1, 1, 1};

    // First child: the order bubble, with the anchor of the order icons. Tall enough for
    // three icons stacked one above the other; beside the body, its tail just above the
    // counter, so its top stays below the level's top bar on every screen shape (the
    // widest screens, with the camera's smallest size, leave the least room).
    engine::GameObject& bubble =
        mesh(w, root, "CustomerFrame", "bubble", {-1.2f, 0.95f, 0}, {1.2f, 2.3f, 1}, white, layerNumber + 20);
    engine::GameObject& anchor = w.CreateTemplate("FramePosition", &bubble);
    anchor.transform.localPosition = {0, 0.03f, 0};

    // Second child: the body rig.
    engine::GameObject& rig = w.CreateTemplate("Body", &root);
    part(w, rig, "torso", "customer_body", {0, -0.2f, 0}, {1.1f, 1.3f, 1}, look.shirt, layerNumber);
    // Globe holds the head alone. Hair and eyes hang on the face part directly under the rig, so
    // moving Globe does not move them.
    engine::GameObject& globe = w.CreateTemplate("Globe", &rig);
    globe.transform.localPosition = {0, 0.75f, 0};
    part(w, globe, "head", look.face, {0, 0, 0}, {0.9f, 0.9f, 1}, look.skin, layerNumber + 1);
    engine::GameObject& face = part(w, rig, "face", "customer_hair", {0, 1.1f, 0}, {0.95f, 0.35f, 1}, look.hair,
                                    layerNumber + 2);
    // The tall scale makes up for the flat hair part above it: 0.15 × 0.95 and 0.4 × 0.35 both
    // come to about 0.14, so the eye ends up nearly as wide as it is high.
    part(w, face, "eye_left", "customer_eye", {-0.2f, -0.9f, 0}, {0.15f, 0.4f, 1}, {0.1f, 0.1f, 0.1f, 1},
         layerNumber + 3);
    part(w, face, "eye_right", "customer_eye", {0.2f, -0.9f, 0}, {0.15f, 0.4f, 1}, {0.1f, 0.1f, 0.1f, 1},
         layerNumber + 3);
    engine::GameObject& armR =
        part(w, rig, "J_arm_right", "customer_arm", {0.62f, -0.2f, 0}, {0.25f, 0.9f, 1}, look.shirt, layerNumber - 1);
    // Under an arm scaled 0.25 by 0.9, this hand comes out about 0.25 wide and 0.27 high.
    part(w, armR, "hand_right", "customer_hand", {0, -0.55f, 0}, {1.0f, 0.3f, 1}, look.skin, layerNumber - 1);
    engine::GameObject& armL = part(w, rig, "J_arm_left", "customer_arm", {-0.62f, -0.2f, 0}, {0.25f, 0.9f, 1},
                                    look.shirt, layerNumber - 1);
    part(w, armL, "hand_left", "customer_hand", {0, -0.55f, 0}, {1.0f, 0.3f, 1}, look.skin, layerNumber - 1);

    // Third child: the tip display.
    engine::GameObject& tip = w.CreateTemplate("TipDisplay", &root);
    tip.transform.localPosition = {0.9f, 1.6f, 0};
    auto& tipAnim = tip.AddComponent<engine::Animator>();
    // CoinTip runs for a second and returns to Idle. No transition leads into it, so it has to be
    // started by name.
    tipAnim.states = {{"Idle", 0, "", {}}, {"CoinTip", 1.0f, "Idle", {}}};
    tipAnim.defaultState = "Idle";
    engine::GameObject& tipText = w.CreateTemplate("TipText", &tip);
    tipText.AddComponent<engine::TextMesh>().color = {1.0f, 0.8f, 0.1f, 1};

    // Larger than the bar by 0.08 both ways and one order behind it, which leaves a border of 0.04
    // all round.
    engine::GameObject& barBG =
        mesh(w, root, "WaitingBarBG", "bar_bg", {1.15f, 0.3f, 0}, {0.24f, 1.08f, 1}, {0.2f, 0.2f, 0.2f, 1},
             layerNumber + 4);
    engine::GameObject& bar =
        mesh(w, root, "WaitingBar", "bar", {1.15f, 0.3f, 0}, {0.16f, 1.0f, 1}, {0.32941177f, 0.8f, 0.06666667f, 1},
             layerNumber + 5);
    engine::GameObject& like =
        part(w, root, "LikeThumb", "like_thumb", {1.15f, 1.3f, 0}, {0.45f, 0.45f, 1}, {0.2f, 0.5f, 1.0f, 1},
             layerNumber + 6);

    addBodyAnimator(root);
    auto& c = root.AddComponent<TheCustomerController>();
    // These handles spare the controller a search by name, so the parts above may be renamed
    // without touching it, as long as the handles are still set.
    c.customerFrame = bubble.ref();
    c.framePosition = anchor.ref();
    c.waitingBarBG = barBG.ref();
    c.waitingBarUI = bar.ref();
    c.likeThumb = like.ref();
    c.layerNumber = layerNumber;
    return root;
}

}  // namespace game
