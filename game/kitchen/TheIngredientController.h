#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "game/common/SessionState.h"

namespace game {

class GameSoundController;
class ThePlateController;
class ThePanController;

// An ingredient bin: shows the look of its stored upgrade level and places that level's
// product. A tap puts a raw item on a free grill or fryer, or applies the ingredient to the
// current plate, tray or pan. The bins also own the shared current-station slots, handles
// that read null once their object is gone, and the finders that move them on.
class TheIngredientController : public engine::Behaviour<TheIngredientController> {
public:
    bool needProcess = false;                                  // a tap puts a raw item on a station
    std::vector<engine::Material> ingredientUpgradesMaterial;  // burger bin looks by level
    std::vector<std::string> ingredientUpgradesSprite;         // donut and pizza bin looks by level
    std::string ingredientName;                                // the item stem whose "_Level" it follows
    engine::ObjRef productFromThisIngredient;                  // the plain variant of the current level
    // Vegetable bins only: variants A to O (1 to 15) of the current level, 4 × group + meat.
    std::array<engine::ObjRef, 15> productFromThisIngredientAtoO;
    // 3 templates (one per level), or 48 for a vegetable bin: entry 3 × variant + level − 1.
    std::vector<engine::ObjRef> allProductfromthisIngredient;
    std::vector<engine::ObjRef> allPlates, allStoves, allFryers, allHotdog_Plates, allSausage_Stoves;
    int _coinValue = 0;  // coins of one application, read at each tap
    engine::ObjRef gameController;
    engine::ObjRef gameSoundController;

    static inline engine::ObjRef& servePlate = Session().servePlate;    // burger plate or donut tray
    static inline engine::ObjRef& currentStove = Session().currentStove;  // current free patty grill
    static inline engine::ObjRef& currentFryer = Session().currentFryer;  // current free donut fryer
    static inline engine::ObjRef& hotdogPlate = Session().hotdogPlate;
    static inline engine::ObjRef& sausageStove = Session().sausageStove;  // current free sausage grill
    static inline engine::ObjRef& pizzaPan = Session().pizzaPan;

    void Awake() override;   // creation: look and product by level
    void Start() override;   // set-up: the lists and the slots
    void Update() override;  // the tap handler
    void References(engine::RefVisitor& v) override;
    void Report(nlohmann::json& out) const override;
    void ArtNames(engine::ArtNameSink& out) const override;

    void CheckUpgradeIngredient();
    void managePlayerTouch();
    void MoveToStove_Fryer();
    void IngredientToPlate();  // each restaurant's rule for the bin tapped
    void IngredientNeedProcess() { MoveToStove_Fryer(); }

    // Finders: each points its slot at the first object of its list that qualifies, and
    // leaves the slot as it was when none does.
    void FreeBurgerPlate();
    void FreeHotDogPlate();
    void FreeHotDogKetchupPlate();
    void FreeBurgerTomatoPlate();
    void FreeBurgerCheesePlate();
    void FreeDonutChocoPlate();
    void FreeDonutChocoSprinkPlate();
    void FreeDonutStrawPlate();
    void FreeDonutStrawSprinkPlate();
    void FreeKebabStove();
    void FreeSausageStove();
    void FreeDonutFryer();

private:
    // The rules IngredientToPlate chooses between.
    void bunBin(bool burger);
    void ketchupToHotDog();
    void toppingToBurger(bool tomato);
    bool toppingToDonut();  // false when this is no glaze or sprinkles bin
    bool PizzaToPan();      // false when this is no pizza bin
    void acceptTopping(ThePlateController& plate, void (TheIngredientController::*finder)(),
                       void (GameSoundController::*play)());
    void flash();  // the bin flashes grey
    void pulse();  // the bin pulses
    void bunToPlate(ThePlateController& plate, bool burger);
};

}  // namespace game
