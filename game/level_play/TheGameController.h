#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Stopwatch.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderers.h"
#include "game/common/SessionState.h"

namespace game {

// Conducts a restaurant's level scene: set-up and fit-out, spawning customers into free
// seats, choosing who receives a finished dish, the passing cars and the lollipop button.
class TheGameController : public engine::Behaviour<TheGameController> {
public:
    // --- scene data and spawn state
    std::vector<engine::ObjRef> customers;  // customer templates; the name identifies the look
    std::vector<bool> availableSeatForCustomers;  // true = free
    std::vector<engine::Vec3> seatPositions;
    std::vector<engine::ObjRef> currentCustomers;  // spawned and not yet leaving, in spawn order
    std::vector<engine::ObjRef> requiredCustomer;  // candidate receivers of one dish
    int delay = 3;
    bool canCreateNewCustomer = false;
    engine::ObjRef lowest;
    static inline int& sCount = Session().sCount;  // one-item orders so far
    engine::ObjRef systemController;
    engine::ObjRef gameSoundController;
    std::vector<engine::CompRef<engine::AnimationPlayer>> carAnims;
    engine::CompRef<engine::ParticleSystem> loliParticles;
    int carNum = 0;
    int temp = 0;
    std::vector<int> freeSeatIndex;
    float min = 100;
    bool isCustomerOnSeat = false;

    // --- fit-out scene data; the three scenes fill the same fields with their own stations
    std::vector<engine::ObjRef> allSausagePlates;  // burger: sausage grill slots
    std::vector<engine::ObjRef> allHotdogPlates;
    std::vector<engine::ObjRef> allKebabStoves;    // burger: patty grills
    std::vector<engine::ObjRef> allBurgerPlates;
    std::vector<engine::ObjRef> allColaGlass;
    std::vector<engine::ObjRef> DonutFryers;       // donut fryers, or the pizza ovens
    std::vector<engine::ObjRef> DonutTrays;
    std::vector<std::string> fryerSprites;         // 9 looks of the fryers or ovens
    std::vector<std::string> traySprites;          // 9 looks of the trays
    engine::ObjRef ShakeJuice;                     // the juicer, or the soft-drink dispensers
    engine::ObjRef ingrd_Hotdogs;
    engine::ObjRef ingrd_HotdogBun;
    engine::ObjRef ingrd_BurgerBun;
    engine::ObjRef ingrd_Burgers;
    engine::ObjRef ingrd_Ketchup;
    engine::ObjRef ingrd_Tomato;
    engine::ObjRef ingrd_Cheese;

    // --- life cycle
    void Awake() override;   // scene set-up
    void Start() override;   // the start sequence
    void Update() override;  // the spawn step
    bool Call(std::string_view method, const engine::Arg& arg) override;
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    // --- spawning
    int monitorAvailableSeats();
    void CreateCustomer(int seatPos);
    bool CheckSameLookingCustomer(int index);
    engine::Routine reactiveCustomerCreation();

    // --- serving and boosts
    void customerBasedOnWaitingTime();
    void CarAnimations();
    void LoliPop();

    // --- tap feedback: pulses and a flash, started by the tapped station on its own component
    bool tempCheck = false;               // a product pulse runs
    bool tempcheck = false;               // an ingredient pulse runs
    static inline bool& tempercheck = Session().tempercheck;  // a pan pulse runs
    engine::Routine animateProduct(engine::ObjRef target);
    engine::Routine animateIngredient(engine::ObjRef target);
    engine::Routine animatePan(engine::ObjRef target);
    engine::Routine animateIngredientColor(engine::ObjRef target);

    // --- restaurant fit-out, by scene
    void unlockedProducts();
    void UpgradeLeveloftheBurgerGame();
    void unlockedDonutProducts();
    void UpgradeLeveloftheDonutGame();
    void unlockedPizzaProducts();
    void UpgradeLevelofthePizzaGame();

    // --- tutorials: the shared objects (filled by the scene) and the framework steps
    engine::ObjRef tutPanel;
    engine::ObjRef tutGuider;
    engine::CompRef<engine::TextMesh> TutText;
    std::vector<engine::ObjRef> tutHighlighting;  // slots 0 to 10, each with its tap marker first
    int tutTemp = 0;
    void GameTutOff();

    // --- first-level tutorials
    engine::Routine GameTutorial();
    engine::Routine DonutGameTutorial();
    engine::Routine PizzaGameTutorial();
    engine::Routine GameTutorial06();  // a cola completes a customer's order
    // Steps the kitchen starts once the tap they explain has had its effect.
    engine::Routine GameTutorial01();  // a bun is on the plate
    engine::Routine GameTutorial02();  // a patty is on the grill
    engine::Routine GameTutorial03();  // the patty is cooked (started on the item)
    engine::Routine GameTutorial04();  // the patty is in the bun (started on the grill)
    engine::Routine GameTutorial05();  // the burger is served
    engine::Routine GameTutorial07();  // something burnt (started on the item)
    void DonutGameTutorial01();        // a donut is in the fryer
    void DonutGameTutorial02();        // the donut is fried
    void DonutGameTutorial03();        // the donut is on the tray
    engine::Routine DonutGameTutorial04();  // the donut is served
    engine::Routine PizzaGameTutorial01();  // the first sauce
    engine::Routine PizzaGameTutorial02();  // the first cheese
    engine::Routine PizzaGameTutorial03();  // the pizza is in the oven
    void DestroyBurningPanel();             // the burnt item went to the trash

    // --- new-item hints started by the fit-out
    engine::Routine GameTutorial08();  // ketchup
    engine::Routine GameTutorial09();  // tomato
    engine::Routine GameTutorial10();  // cheese
    engine::Routine GameTutorial11();  // hot dog
    engine::Routine DonutGameTutorial05();  // chocolate bowl
    engine::Routine DonutGameTutorial06();  // chocolate sprinkles
    engine::Routine DonutGameTutorial07();  // strawberry bowl
    engine::Routine DonutGameTutorial08();  // strawberry sprinkles
    engine::Routine DonutGameTutorial09();  // juicer
    engine::Routine DonutGameTutorial10();  // the juicer blends
    engine::Routine DonutGameTutorial11();  // the shakes are ready
    engine::Routine DonutGameTutorial12();  // fruit on a shake
    engine::Routine DonutGameTutorial13();  // wafers on a shake
    engine::Routine PizzaGameTutorial04();  // chicken
    engine::Routine PizzaGameTutorial05();  // sausage
    engine::Routine PizzaGameTutorial06();  // prawns
    engine::Routine PizzaGameTutorial07();  // meat
    engine::Routine PizzaGameTutorial08();  // vegetables

private:
    engine::Routine startSequence();
    void sizeCamera();
    bool sceneDataUsable_ = true;  // false when set-up found the scene data unusable
    bool carsUsable_ = true;
    bool tutClosing_ = false;  // the burger walkthrough's closing texts have started
};

}  // namespace game
