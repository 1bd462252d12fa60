/*
 * Reports the label's string; colour and font size stay out.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

namespace engine {

void Text::Report(nlohmann::json& out) const { out["text"] = text; }

}  // namespace engine
