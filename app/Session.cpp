#include "app/Session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include "engine/backend/headless/Driver.h"
#include "game/common/FrameRate.h"
#include "game/common/PrefKeyTables.h"
#include "game/common/SessionState.h"
#include "game/progression/FinishedTutorials.h"
#include "game/progression/LevelSelect.h"
#include "game/scenes/Scenes.h"

namespace {
// A --pref of another type than the game reads its key with would be stored and never read
// (an int "TotalCoins" shows 0 coins): empty when the type fits, else the message.
std::string PrefTypeFault(const PrefSetting& p) {
    for (const game::pref::KeyInfo& k : game::pref::AllKeys()) {
        if (k.name != p.key) continue;
        const char* type = k.type == game::pref::ValueType::Int     ? "int"
                           : k.type == game::pref::ValueType::Float ? "float"
                                                                    : "string";
        if (p.type == type) return {};
        return "--pref " + p.key + ": the game reads \"" + p.key + "\" as " + type + ", not as " + p.type;
    }
    return {};
}

std::string SceneList(const engine::World& world) {
    std::string list;
    for (const std::string& name : world.sceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}
}  // namespace

std::string UsageText() {
    engine::World world;
    game::RegisterScenes(world);
    return std::string(kUsage) + "scenes (--scene, default Startup): " + SceneList(world) + "\n";
}

bool Session::Prepare(const Options& options, std::string& error) {
    // A run starts from the start values of the state that outlives a scene.
    game::ResetSessionState();
    game::RegisterScenes(world_);
    // the game's own pace from the first frame, whichever scene the run starts in
    world_.targetFrameRate = game::kFrameRate;
    if (!world_.HasScene(options.scene)) {
        error = "unknown scene \"" + options.scene + "\" (" + SceneList(world_) + ")";
        return false;
    }
    // A level is chosen for a play scene only; the maps choose their own.
    const bool play = game::IsPlayScene(options.scene);
    if (options.level && !play) {
        error = "--level chooses the level of a play scene (BurgerGame, DonutGame or PizzaGame), not of \"" +
                options.scene + "\"";
        return false;
    }
    const int level = options.level.value_or(1);
    if (play && !game::IsValidLevel(options.scene, level, error)) return false;
    for (const PrefSetting& p : options.prefs) {
        error = PrefTypeFault(p);
        if (!error.empty()) return false;
    }
    if (!options.script.empty()) {
        // A folder or a device reads as an empty script, or never ends; a pipe is fine.
        struct stat st {};
        if (::stat(options.script.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
            error = "script \"" + options.script + "\" is " +
                    (S_ISDIR(st.st_mode) ? "a folder" : "a device or a special file") + ", not a script file";
            return false;
        }
        std::ifstream in(options.script);
        if (!in) {
            error = "cannot read script \"" + options.script + "\"";
            return false;
        }
        if (!engine::ParseScript(in, actions_, error)) return false;
    }
    world_.random.Seed(options.seed.value_or(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count())));

    // Save trouble goes to standard error whatever becomes of the diagnostic log.
    file_ = std::make_unique<engine::PrefsFile>(
        options.saveDir.empty() ? engine::DefaultSaveFolder() : std::filesystem::path(options.saveDir), world_.log,
        [this](const std::string& line) {
            std::fprintf(stderr, "restaurant: %s\n", line.c_str());
            saveNotices_.push_back(line);
        });
    file_->Load(world_.prefs);
    for (const PrefSetting& p : options.prefs) {
        if (p.type == "int") world_.prefs.SetInt(p.key, p.intValue);
        if (p.type == "float") world_.prefs.SetFloat(p.key, p.floatValue);
        if (p.type == "string") world_.prefs.SetString(p.key, p.value);
    }
    if (play) {
        // As a player who got here by playing: the tutorials of the levels before are done.
        const std::vector<std::string> stored = game::StoreTutorialsFinishedBefore(world_.prefs, options.scene, level);
        if (!stored.empty()) {
            std::string keys;
            for (const std::string& k : stored) keys += (keys.empty() ? "" : ", ") + k;
            world_.log.Write("Level " + std::to_string(level) + " chosen directly: stored the tutorial keys a player has by then (" +
                             keys + ")");
        }
        game::ChooseLevel(world_, options.scene, level);
    }
    world_.LoadSceneNow(options.scene);
    return true;
}

bool Session::feedDrag(double runTime) {
    if (!drag_) return false;
    engine::World& w = world_;
    if (drag_->arrived) {
        engine::QueuePointerUp(w);
        drag_.reset();
        return true;
    }
    const engine::ScriptAction& a = drag_->action;
    const double t = a.duration > 0 ? (runTime - drag_->startedAt) / a.duration : 1;
    const float k = static_cast<float>(std::min(1.0, t));
    engine::QueuePointerMove(w, a.x + (a.toX - a.x) * k, a.y + (a.toY - a.y) * k);
    drag_->arrived = t >= 1 - 1e-9;
    return true;
}

bool Session::FeedScript(double runTime, std::string& error) {
    if (feedDrag(runTime)) return true;
    while (nextAction_ < actions_.size() && actions_[nextAction_].at <= runTime + 1e-9) {
        const engine::ScriptAction& a = actions_[nextAction_++];
        switch (a.kind) {
            case engine::ScriptAction::Kind::Tap:
                if (!engine::QueueTap(world_, a.name)) {
                    error = "script line " + std::to_string(a.line) + ": no active object \"" + a.name +
                            "\" to tap at " + std::to_string(a.at) + " s";
                    return false;
                }
                return true;  // one pointer-down per frame; the next action waits a frame
            case engine::ScriptAction::Kind::TapXY:
                engine::QueueTapAt(world_, a.x, a.y);
                return true;
            case engine::ScriptAction::Kind::Drag:
                engine::QueuePointerDown(world_, a.x, a.y);
                drag_ = Drag{a, runTime, false};
                return true;
            case engine::ScriptAction::Kind::Back:
                world_.input.backDown = true;
                break;
        }
    }
    return true;
}

void Session::SaveEveryFrame() {
    world_.saver = [this](const engine::PreferenceStore& prefs) {
        // A folder we cannot write was reported at start; the game plays on without saving.
        return !file_ || !file_->canSave() || file_->Save(prefs);
    };
}

bool Session::Save() { return file_ && file_->canSave() && file_->Save(world_.prefs); }
