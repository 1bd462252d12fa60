#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// One row of a component's table of methods callable by name:
//     bool Door::Call(std::string_view method, const engine::Arg& arg) {
//         static constexpr engine::Method<Door> kMethods[] = {
//             {"Open", &Door::Open},
//             {"Knock", &Door::Knock},
//         };
//         return engine::CallByName(*this, kMethods, method, arg);
//     }
// The member's own parameter says what it takes from the call's argument: nothing, an int, a
// bool (an int that is not 0) or a string. A member that returns a routine is started on the
// component.
template <class T>
struct Method {
    std::string_view name;
    std::variant<void (T::*)(), void (T::*)(int), void (T::*)(bool), void (T::*)(const std::string&),
                 Routine (T::*)(), Routine (T::*)(std::string)>
        fn;
};

namespace methods_detail {

template <class T>
bool Run(T& self, void (T::*fn)(), const Arg&) {
    (self.*fn)();
    return true;
}

template <class T>
bool Run(T& self, void (T::*fn)(int), const Arg& arg) {
    const int* v = std::get_if<int>(&arg);
    if (!v) return false;
    (self.*fn)(*v);
    return true;
}

template <class T>
bool Run(T& self, void (T::*fn)(bool), const Arg& arg) {
    const int* v = std::get_if<int>(&arg);
    if (!v) return false;
    (self.*fn)(*v != 0);
    return true;
}

template <class T>
bool Run(T& self, void (T::*fn)(const std::string&), const Arg& arg) {
    const std::string* v = std::get_if<std::string>(&arg);
    if (!v) return false;
    (self.*fn)(*v);
    return true;
}

template <class T>
bool Run(T& self, Routine (T::*fn)(), const Arg&) {
    self.StartRoutine((self.*fn)());
    return true;
}

template <class T>
bool Run(T& self, Routine (T::*fn)(std::string), const Arg& arg) {
    const std::string* v = std::get_if<std::string>(&arg);
    if (!v) return false;
    self.StartRoutine((self.*fn)(*v));
    return true;
}

}  // namespace methods_detail

// Calls the method named `name` on `self`. False, and nothing runs, for a name the table does
// not hold or an argument of another kind than the method takes, so the caller logs it.
template <class T, std::size_t N>
bool CallByName(T& self, const Method<T> (&methods)[N], std::string_view name, const Arg& arg) {
    for (const Method<T>& m : methods)
        if (m.name == name) return std::visit([&](auto fn) { return methods_detail::Run(self, fn, arg); }, m.fn);
    return false;
}

}  // namespace engine
