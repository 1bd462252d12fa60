/*
 * Sends names and arguments through World::CallMethod to a component whose Call looks them up in a
 * table of member pointers. A row answers only when the name matches exactly, case included, and
 * the argument is of a kind its member accepts. When no row answers, no member runs and the world
 * logs one line. Members that return a Routine are also started on the component, which the
 * routine count shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Methods.h"
#include "engine/core/World.h"

namespace {

using engine::Arg;

// One member of each shape a table row can hold.
class Station : public engine::Behaviour<Station> {
public:
    std::vector<std::string> heard;
    void Ring() { heard.push_back("Ring"); }
    void Add(int v) { heard.push_back("Add " + std::to_string(v)); }
    void Light(bool on) { heard.push_back(on ? "Light on" : "Light off"); }
    void Say(const std::string& s) { heard.push_back("Say " + s); }
    engine::Routine Blink() {
        heard.push_back("Blink");
        co_await engine::Wait(1);
    }
    // Takes its string by value, so the coroutine frame keeps its own copy across the wait; a
    // reference could outlive the argument it refers to.
    engine::Routine Load(std::string scene) {
        heard.push_back("Load " + scene);
        co_await engine::Wait(1);
    }
    bool Call(std::string_view method, const Arg& arg) override {
        // Members of different signatures can share one array because a Method<Station> can be
        // made from each of these pointer types.
        static constexpr engine::Method<Station> kMethods[] = {
            {"Ring", &Station::Ring}, {"Add", &Station::Add},   {"Light", &Station::Light},
            {"Say", &Station::Say},   {"Blink", &Station::Blink}, {"Load", &Station::Load},
        };
        return engine::CallByName(*this, kMethods, method, arg);
    }
};

TEST(MethodTable, EachShapeTakesItsArgumentAndAnotherKindIsNotAnswered) {
    struct Case {
        const char* method;
        Arg arg;
        bool answered;
        const char* heard;  // empty when nothing ran
        std::size_t routines;
    };
    // A member without parameters ignores whatever argument comes. An int serves for a bool, 1 as
    // on and 0 as off, but a float is not narrowed to an int.
    const Case cases[] = {
        {.method = "Ring", .arg = {}, .answered = true, .heard = "Ring", .routines = 0},
        {.method = "Ring", .arg = 3, .answered = true, .heard = "Ring", .routines = 0},
        {.method = "Add", .arg = 3, .answered = true, .heard = "Add 3", .routines = 0},
        {.method = "Add", .arg = {}, .answered = false, .heard = "", .routines = 0},
        {.method = "Add", .arg = 2.5f, .answered = false, .heard = "", .routines = 0},
        {.method = "Light", .arg = 1, .answered = true, .heard = "Light on", .routines = 0},
        {.method = "Light", .arg = 0, .answered = true, .heard = "Light off", .routines = 0},
        {.method = "Light", .arg = std::string("on"), .answered = false, .heard = "", .routines = 0},
        {.method = "Say", .arg = std::string("hi"), .answered = true, .heard = "Say hi", .routines = 0},
        {.method = "Say", .arg = {}, .answered = false, .heard = "", .routines = 0},
        {.method = "Blink", .arg = {}, .answered = true, .heard = "Blink", .routines = 1},
        {.method = "Load", .arg = std::string("Map"), .answered = true, .heard = "Load Map", .routines = 1},
        {.method = "Load", .arg = 4, .answered = false, .heard = "", .routines = 0},
        {.method = "ring", .arg = {}, .answered = false, .heard = "", .routines = 0},
    };
    for (const Case& c : cases) {
        engine::World w;
        Station& s = w.CreateObject("Station").AddComponent<Station>();
        std::vector<std::string> heard;
        if (c.heard[0]) heard.push_back(c.heard);
        EXPECT_EQ(w.CallMethod(s.gameObject(), c.method, c.arg), c.answered) << c.method;
        // Compared without any Step: a routine runs up to its first wait as soon as it is started,
        // so Blink and Load have been heard already while they still count as running.
        EXPECT_EQ(s.heard, heard) << c.method;
        EXPECT_EQ(w.routineCount(), c.routines) << c.method << ": a routine is started on the component";
        EXPECT_EQ(w.log.lines().size(), c.answered ? 0u : 1u) << c.method << ": a call nobody answers is logged";
    }
}

}  // namespace
