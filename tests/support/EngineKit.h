#pragma once
// Shared helpers for the engine semantics tests: a journal of what happened (with the frame it
// happened in), a probe component that records every life-cycle step and answers methods by
// name, and a few frame-stepping conveniences.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RefVisitor.h"
#include "engine/core/World.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 30.0f;

// What happened, in order, each entry with the frame count at the time.
struct Journal {
    explicit Journal(const engine::World* w = nullptr) : world(w) {}
    const engine::World* world;
    std::vector<std::string> lines;
    std::vector<std::uint64_t> frames;

    void Add(std::string line) {
        lines.push_back(std::move(line));
        frames.push_back(world ? world->time.frameCount : 0);
    }
    std::size_t Count(std::string_view line) const {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
    }
    bool Has(std::string_view line) const { return Count(line) > 0; }
    // The frame of the first entry equal to `line`, or -1.
    long long FrameOf(std::string_view line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<long long>(frames[i]);
        return -1;
    }
    // The entries that start with `prefix`, in order.
    std::vector<std::string> With(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
        return out;
    }
    void Clear() {
        lines.clear();
        frames.clear();
    }
};

// Records each life-cycle step as "<label>.<Step>" (label defaults to the object's name),
// runs an optional hook for each, and answers the methods in `methods` by name.
class Probe : public engine::Behaviour<Probe> {
public:
    using Hook = std::function<void(Probe&)>;
    using Method = std::function<void(Probe&, const engine::Arg&)>;

    Probe() = default;
    explicit Probe(Journal* j, std::string label_ = {}) : label(std::move(label_)), journal(j) {}

    std::string label;
    Journal* journal = nullptr;
    Hook onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
    std::map<std::string, Method, std::less<>> methods;

    int awakes = 0, enables = 0, starts = 0, updates = 0, disables = 0, destroys = 0;
    std::uint64_t awakeFrame = 0, startFrame = 0, firstUpdateFrame = 0;
    engine::Vec3 positionAtAwake;
    int value = 0;  // free state the tests set on templates and read on copies

    // Handle fields, listed in References so Instantiate remaps them.
    engine::ObjRef target;
    std::vector<engine::ObjRef> targets;
    engine::CompRef<Probe> peer;
    std::vector<engine::CompRef<Probe>> peers;

    std::string Name() const { return label.empty() ? gameObject().name : label; }

    void Awake() override {
        ++awakes;
        awakeFrame = world().time.frameCount;
        positionAtAwake = transform().position();
        step("Awake", onAwake);
    }
    void OnEnable() override {
        ++enables;
        step("OnEnable", onEnable);
    }
    void Start() override {
        ++starts;
        startFrame = world().time.frameCount;
        step("Start", onStart);
    }
    void Update() override {
        if (updates++ == 0) firstUpdateFrame = world().time.frameCount;
        step("Update", onUpdate);
    }
    void OnDisable() override {
        ++disables;
        step("OnDisable", onDisable);
    }
    void OnDestroy() override {
        ++destroys;
        step("OnDestroy", onDestroy);
    }
    bool Call(std::string_view method, const engine::Arg& arg) override {
        const auto it = methods.find(method);
        if (it == methods.end()) return false;
        if (journal) journal->Add(Name() + "." + std::string(method));
        it->second(*this, arg);
        return true;
    }
    void References(engine::RefVisitor& v) override {
        v(target);
        v(targets);
        v(peer);
        v(peers);
    }

private:
    void step(const char* what, const Hook& hook) {
        if (journal) journal->Add(Name() + "." + what);
        if (hook) hook(*this);
    }
};

inline void Steps(engine::World& w, int frames, float seconds = kFrame) {
    for (int i = 0; i < frames; ++i) w.Step(seconds);
}

// Registers `builder` as scene `name` (build index `index`) and loads it at once.
inline void LoadBuilt(engine::World& w, engine::World::SceneBuilder builder, const std::string& name = "Test",
                      int index = 0) {
    w.RegisterScene(name, index, std::move(builder));
    w.LoadSceneNow(name);
}

}  // namespace enginetest
