#include "game/kitchen/TheIngredientController.h"

#include "engine/core/RefVisitor.h"

namespace game {

void TheIngredientController::References(engine::RefVisitor& v) {
    v(productFromThisIngredient);
    v(allProductfromthisIngredient);
}

}  // namespace game
