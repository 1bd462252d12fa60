#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace game {

// An ingredient bin: which item level it follows and which product templates it places.
// It also owns the shared current-station slots that a new product reads at creation. The
// bins' taps arrive with the kitchen.
class TheIngredientController : public engine::Behaviour<TheIngredientController> {
public:
    bool needProcess = false;                                 // a tap puts a raw item on a station
    std::vector<engine::Material> ingredientUpgradesMaterial;  // burger bin looks by level
    std::vector<std::string> ingredientUpgradesSprite;        // donut and pizza bin looks by level
    std::string ingredientName;                               // the item stem whose "_Level" it follows
    engine::ObjRef productFromThisIngredient;
    std::vector<engine::ObjRef> allProductfromthisIngredient;  // by level

    static inline engine::ObjRef servePlate;
    static inline engine::ObjRef currentStove;  // current free patty grill
    static inline engine::ObjRef currentFryer;  // current free donut fryer
    static inline engine::ObjRef hotdogPlate;
    static inline engine::ObjRef sausageStove;  // current free sausage grill
    static inline engine::ObjRef pizzaPan;

    void References(engine::RefVisitor& v) override;
};

}  // namespace game
