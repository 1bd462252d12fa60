#include "game/art/ArtTables.h"

namespace game::art {

namespace p = palette;

// Generic interface looks any screen can use by name. Shapes are drawn light so an image's
// colour tints them (a button image coloured orange is an orange pill).
void AddInterfaceLooks(LookBook& book) {
    // a level panel's card, with its title bar across the top, where those panels put their
    // titles; any other card has a thin warm trim along its top instead
    constexpr Color bar{1.0f, 0.78f, 0.5f, 1};
    book["panel_card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.06f), Flat(Shape::Box, bar, 0, 0.4f, 0.97f, 0.17f, 0.25f),
                           Flat(Shape::Box, bar, 0, 0.345f, 0.97f, 0.06f, 0)}};
    book["card"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.06f), Flat(Shape::Box, bar, 0, 0.47f, 0.9f, 0.025f, 0.5f)}};
    book["tutorial_panel"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.12f)}};
    book["button"] = {{Fill(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};  // a pill
    book["pill_button"] = book["button"];
    book["label"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};
    book["plain"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0)}};
    book["shade"] = book["plain"];  // the dim behind a panel: square corners, the whole area
    book["locked"] = {{Fill(Shape::Ellipse, {0.2f, 0.2f, 0.22f, 0.75f}), Icon("🔒", 0, 0, 0.7f)}};
    book["coin"] = {{Icon("🪙")}};
    book["gem"] = {{Icon("💎")}};
    book["coin_counter"] = {{Flat(Shape::Box, {0, 0, 0, 0.35f}, 0.1f, 0, 0.8f, 0.8f, 0.5f), Icon("🪙", -0.3f, 0, 0.9f)}};
    book["gem_counter"] = {{Flat(Shape::Box, {0, 0, 0, 0.35f}, 0.1f, 0, 0.8f, 0.8f, 0.5f), Icon("💎", -0.3f, 0, 0.9f)}};
    book["like"] = {{Icon("👍")}};
    book["like_thumb"] = {{Icon("👍")}};
    book["dish"] = {{Icon("🍽️")}};
    book["dish_icon"] = {{Icon("🍽️")}};
    book["star"] = {{Icon("⭐")}};
    book["lollipop"] = {{Icon("🍭")}};
    book["pause"] = {{Fill(Shape::Ellipse, p::white)}};  // its button's caption draws the bars
    book["tick"] = {{Icon("✅")}};
    book["cross"] = {{Icon("❌")}};
    book["clock"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f), Icon("⏱️", -0.28f, 0, 0.8f)}};
    book["customers"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f), Icon("🧑‍🤝‍🧑", -0.28f, 0, 0.8f)}};
    // sub-goals: what must not happen, crossed out
    auto never = [](const std::string& what) {
        return Look{{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f), Icon(what, -0.4f, 0, 0.7f),
                     Icon("🚫", -0.4f, 0, 0.8f)}};
    };
    book["subgoal_none"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f)}};
    book["subgoal_trash"] = never("🗑️");
    book["subgoal_customer"] = never("🚶");
    book["subgoal_burnt"] = never("🔥");
    // the lost panel's marks for a broken sub-goal: a wide pill, its picture kept to a column
    // of its own at the left so the words beside never run over it
    auto broken = [](const std::string& what, const std::string& words) {
        LookPart picture = Icon(what, -0.4f, 0, 0.85f);
        picture.w = 0.14f;
        return Look{{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0.5f), picture, Words(words, p::ink, 0.1f, 0, 0.68f, 0.6f)}};
    };
    book["broken_trash"] = broken("🗑️", "Something went to the trash");
    book["broken_customer"] = broken("😠", "A customer left unserved");
    book["broken_burnt"] = broken("🔥", "Something burnt");
    // boosts
    book["disco_ball"] = {{Icon("🪩")}};
    book["stereo"] = {{Icon("📻")}};
    book["table_lights"] = {{Flat(Shape::Capsule, {1.0f, 0.9f, 0.5f, 0.35f}), Icon("💡", -0.4f, 0, 0.9f),
                             Icon("💡", 0, 0, 0.9f), Icon("💡", 0.4f, 0, 0.9f)}};
}

}  // namespace game::art
