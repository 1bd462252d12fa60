#include "game/art/ArtTables.h"

#include <array>

namespace game::art {

namespace p = palette;

// The room, the customers and what they show, shared by the three restaurants. The room's
// shapes are light so each restaurant's colours (the renderers' tints) show through.
void AddDiningLooks(LookBook& book) {
    book["wall"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0), Flat(Shape::Box, {0.9f, 0.9f, 0.9f, 1}, 0, -0.46f, 1, 0.08f, 0)}};
    book["floor"] = {{Flat(Shape::Box, p::white, 0, 0, 1, 1, 0), Flat(Shape::Box, {0.93f, 0.93f, 0.93f, 1}, 0, 0.3f, 1, 0.04f, 0),
                      Flat(Shape::Box, {0.93f, 0.93f, 0.93f, 1}, 0, -0.1f, 1, 0.04f, 0)}};
    book["counter"] = {{Flat(Shape::Box, {0.82f, 0.82f, 0.82f, 1}, 0, 0, 1, 1, 0), Flat(Shape::Box, p::white, 0, 0.3f, 1, 0.4f, 0)}};
    book["seat"] = {{Fill(Shape::Box, p::white, 0, 0.15f, 0.9f, 0.55f, 0.4f), Fill(Shape::Box, {0.8f, 0.8f, 0.8f, 1}, 0, -0.3f, 0.2f, 0.4f, 0.3f)}};

    // customers: a shirt-coloured body with arms, and a face from the people images
    book["customer_body"] = {{Fill(Shape::Dome, p::white, 0, 0, 1, 1)}};
    book["customer_arm"] = {{Fill(Shape::Capsule, p::white)}};
    book["customer_hand"] = {{Fill(Shape::Ellipse, p::white, 0, 0, 0.7f, 1)}};
    book["customer_head"] = {{Icon("🙂")}};
    book["customer_hair"] = {};  // the face image has its own hair and eyes
    book["customer_eye"] = {};
    static constexpr std::array kFaces{"👩🏻", "👨🏾", "🧑🏼", "👵🏽", "👦🏿", "🧔🏻", "👧🏾", "👴🏼", "👩🏽‍🦱", "👨🏻‍🦰", "🧑🏿", "👩🏼‍🦳"};
    for (std::size_t i = 0; i < kFaces.size(); ++i) book["customer_face_" + std::to_string(i + 1)] = {{Icon(kFaces[i])}};

    // what a waiting customer shows
    // taller than its box, so the first and the third order icon stay inside
    book["bubble"] = {{Fill(Shape::Bubble, p::white, 0, -0.04f, 1, 1.3f)}};
    book["bar_bg"] = {{Flat(Shape::Capsule, p::white)}};
    book["bar"] = {{Flat(Shape::Capsule, p::white)}};
    book["timer_bar"] = {{Flat(Shape::Capsule, p::green)}};
    book["timer_clock"] = {{Icon("⏱️")}};
    book["icon_cooking"] = {{Icon("♨️")}};
    book["icon_burning"] = {{Icon("🔥")}};
    // a grey puff of three billows, light with a darker rim so it reads over a dark grill
    // and a pale floor alike
    constexpr Color puff{0.80f, 0.79f, 0.78f, 0.92f};
    book["BurnSmoke"] = {{Fill(Shape::Ellipse, puff, -0.22f, -0.08f, 0.6f, 0.55f), Fill(Shape::Ellipse, puff, 0.22f, -0.08f, 0.6f, 0.55f),
                          Fill(Shape::Ellipse, puff, 0, 0.14f, 0.66f, 0.6f)}};
    book["LoliParticles"] = {{Icon("✨")}};

    // cars passing in the street behind the room
    static constexpr std::array kCars{"🚗", "🚕", "🚙", "🚌"};
    for (std::size_t i = 0; i < kCars.size(); ++i) book["car_" + std::to_string(i + 1)] = {{Icon(kCars[i])}};
    book["car"] = {{Icon("🚗")}};

    // the tutorial
    book["guide_chef"] = {{Icon("🧑‍🍳")}};
    book["tap_hand"] = {{Icon("👆")}};
    book["highlight_frame"] = {{LookPart{.shape = Shape::Ring, .color = {1.0f, 0.85f, 0.2f, 0.9f}, .hole = 0.82f,
                                         .outlined = false}}};

    // shared kitchen pieces
    book["trash"] = {{Fill(Shape::Cup, p::darkSteel, 0, -0.05f, 0.8f, 0.85f), Fill(Shape::Capsule, p::iron, 0, 0.4f, 0.9f, 0.14f),
                      Icon("🗑️", 0, -0.05f, 0.55f)}};
    book["plate"] = {{Fill(Shape::Ellipse, {0.86f, 0.87f, 0.88f, 1}), Flat(Shape::Ellipse, p::porcelain, 0, 0, 0.78f, 0.78f)}};
    book["plate_long"] = {{Fill(Shape::Box, {0.86f, 0.87f, 0.88f, 1}, 0, 0, 1, 1, 0.5f),
                           Flat(Shape::Box, p::porcelain, 0, 0, 0.86f, 0.7f, 0.5f)}};
}

}  // namespace game::art
