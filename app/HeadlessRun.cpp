#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/Session.h"
#include "engine/backend/headless/Driver.h"
#include "game/progression/LevelSelect.h"
#include "game/progression/MainMenu.h"
#include "game/progression/TheBoostManager.h"

int RunHeadless(const Options& options) {
    Session session;
    session.world().realClock = false;
    std::string error;
    if (!session.Prepare(options, error)) {
        std::fprintf(stderr, "restaurant: %s\n", error.c_str());
        return 2;
    }
    return PlayHeadless(session, options);
}

// Runs the given seconds at a fixed frame time, as fast as the machine allows, or until the
// game asks to quit. The save is written once, at the end of a run that went through, so bad
// input never touches it; a run whose progress could not be saved ends with status 3 (the
// reason is on standard error).
int PlayHeadless(Session& session, const Options& options) {
    std::string error;
    engine::World& world = session.world();
    const double frame = 1.0 / options.fps;
    const auto frames = static_cast<long long>(std::llround(options.seconds * options.fps));
    for (long long i = 0; i < frames; ++i) {
        if (!session.FeedScript(static_cast<double>(i) * frame, error)) {
            std::fprintf(stderr, "restaurant: %s\n", error.c_str());
            return 2;
        }
        world.Step(static_cast<float>(frame));
        if (world.quitRequested()) break;
    }
    const bool saved = session.Save();
    if (!options.report.empty()) {
        nlohmann::json report = engine::ReportWorld(world);
        report["levelRecord"] = game::ReportLevelRecord();
        report["isvideoAd"] = game::MainMenu::isvideoAd;
        report["boosts"] = game::ReportBoosts(world.prefs);
        const std::string text = report.dump(2);
        if (options.report == "-") {
            std::cout << text << '\n';
        } else {
            std::ofstream out(options.report);
            out << text << '\n';
            if (!out) {
                std::fprintf(stderr, "restaurant: cannot write report \"%s\"\n", options.report.c_str());
                return 1;
            }
        }
    }
    return saved ? 0 : kExitNotSaved;
}
