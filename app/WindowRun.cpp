#include "app/Session.h"

#ifdef RESTAURANT_HAVE_SDL

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/backend/sdl/Desktop.h"
#include "engine/backend/sdl/Png.h"
#include "engine/prefs/PrefsFile.h"
#include "game/art/GameArt.h"

namespace {

// The newest lines of the diagnostic log a window run keeps in memory, however long it runs.
constexpr std::size_t kLogLinesKept = 2000;
// How long a save-trouble notice stays on screen.
constexpr auto kNoticeShown = std::chrono::seconds(10);
// How long a notice of the game's stays on screen.
constexpr auto kGameNoticeShown = std::chrono::seconds(3);

bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The game's diagnostic log goes to a file in the save folder, written as it happens, so a
// player's terminal shows only the window's own warnings and errors. Lines written before
// (loading the save) go in first. A folder whose trouble the player was told already is
// not told again for the log.
void logToFile(engine::Log& log, const Options& options, bool folderTroubleTold) {
    const std::filesystem::path folder =
        options.saveDir.empty() ? engine::DefaultSaveFolder() : std::filesystem::path(options.saveDir);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    auto file = std::make_shared<std::ofstream>(folder / "restaurant.log", std::ios::trunc);
    log.echo = false;
    if (!*file) {
        if (folderTroubleTold) return;
        std::fprintf(stderr, "restaurant: cannot write the log in %s; it is not kept\n", folder.string().c_str());
        return;
    }
    for (const std::string& line : log.lines()) *file << line << '\n';
    file->flush();
    log.sink = [file](const std::string& line) { *file << line << '\n' << std::flush; };
}

}  // namespace

// Plays in a window at the game's target frame rate (60 until it sets one) with real frame
// times, sleeping between frames, until the window is closed, the game quits or the given
// seconds have run; a screenshot is taken of the last frame drawn.
int RunWindow(const Options& options) {
    const bool timed = options.seconds >= 0 || !options.screenshot.empty();
    if (!haveDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        if (!timed) {
            std::fprintf(stderr,
                         "restaurant: no display to open a window on; play without one: "
                         "restaurant --headless --seconds S\n");
            return 1;
        }
        // A timed or screenshot run still draws every frame, into an invisible window.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    Session session;
    std::string error;
    if (!session.Prepare(options, error)) {
        std::fprintf(stderr, "restaurant: %s\n", error.c_str());
        return 2;
    }
    return PlayWindow(session, options);
}

int PlayWindow(Session& session, const Options& options) {
    std::string error;
    // A scripted run, like a headless one, saves only once it has gone through, so a bad line
    // never touches the save; a player's run saves every change as it happens.
    if (options.script.empty()) session.SaveEveryFrame();
    engine::sdl::DesktopSettings settings;
    settings.title = "Restaurant";
    settings.looks = game::GameLooks();
    settings.tones = game::GameTones();
    auto desktop = engine::sdl::Desktop::Open(settings, error);
    if (!desktop) {
        std::fprintf(stderr, "restaurant: %s; play without one: restaurant --headless --seconds S\n", error.c_str());
        return 1;
    }
    engine::World& world = session.world();
    // The folder's log belongs to the copy that holds the folder; this one keeps its own
    // lines in memory only.
    if (session.folderHeldByAnother())
        world.log.echo = false;
    else
        logToFile(world.log, options, !session.saveNotices().empty());
    world.log.keepLast = kLogLinesKept;

    using Clock = std::chrono::steady_clock;
    // The game's target frame rate, kept by sleeping between frames; 60 until it sets one.
    auto framePeriod = [&world] {
        const int rate = world.targetFrameRate > 0 ? std::min(world.targetFrameRate, 1000) : 60;
        return std::chrono::microseconds(1'000'000 / rate);
    };
    const double seconds = options.seconds >= 0 ? options.seconds : (options.screenshot.empty() ? -1 : 2.0);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start, next = start;
    bool open = true, shot = false, shown = false;
    int status = 0;
    // The newest save trouble, shown once on screen for a while; standard error has it too.
    std::size_t noticesShown = 0;
    std::string notice;
    Clock::time_point noticeUntil = start;
    while (open) {
        const Clock::time_point now = Clock::now();
        const double runTime = std::chrono::duration<double>(now - start).count();
        const bool lastFrame = seconds >= 0 && runTime >= seconds;
        open = desktop->PumpEvents(world);
        if (!session.FeedScript(runTime, error)) {
            std::fprintf(stderr, "restaurant: %s\n", error.c_str());
            return 2;
        }
        world.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        // A quit closes the window after this frame, which then counts as the last one.
        const bool finalFrame = lastFrame || world.quitRequested();
        desktop->PlaySounds(world);
        desktop->Draw(world);
        if (session.saveNotices().size() > noticesShown) {
            noticesShown = session.saveNotices().size();
            notice = session.saveNotices().back();
            noticeUntil = now + kNoticeShown;
        }
        // The game's own notices (a page that needs a connection) answer a click: shown briefly.
        if (!world.notices.empty()) {
            notice = world.notices.back();
            noticeUntil = now + kGameNoticeShown;
            world.notices.clear();
        }
        if (now < noticeUntil) desktop->DrawNotice(notice);
        if (finalFrame && !options.screenshot.empty()) {
            engine::sdl::Frame frame;
            if (!desktop->Capture(frame, error) ||
                !engine::sdl::WritePng(options.screenshot, frame.width, frame.height, frame.rgba, error)) {
                std::fprintf(stderr, "restaurant: %s\n", error.c_str());
                status = 1;
            }
            shot = true;
        }
        desktop->Present();
        if (!shown) {
            // wall-clock time, so a script can tell how long the start took from its own clock
            const auto epoch = std::chrono::system_clock::now().time_since_epoch();
            world.log.Write("First frame shown at " + std::to_string(std::chrono::duration<double>(epoch).count()));
            shown = true;
        }
        if (finalFrame) break;
        // Sleep to the next frame; after a stall, start counting afresh rather than racing.
        next += framePeriod();
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
    if (!options.screenshot.empty() && !shot) {
        std::fprintf(stderr, "restaurant: the window closed before the screenshot was taken\n");
        status = 1;
    }
    if (!session.Save() && status == 0) status = kExitNotSaved;
    return status;
}

int RunArtSheet(const Options& options) {
    // Drawn off screen whatever the display: the sheet is larger than most screens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::sdl::DesktopSettings settings;
    settings.sound = false;
    settings.looks = game::GameLooks();
    std::string error;
    auto desktop = engine::sdl::Desktop::Open(settings, error);
    engine::sdl::Frame frame;
    if (!desktop || !desktop->DrawContactSheet(frame, error, game::kOrderIconPixels) ||
        !engine::sdl::WritePng(options.artSheet, frame.width, frame.height, frame.rgba, error)) {
        std::fprintf(stderr, "restaurant: %s\n", error.c_str());
        return 1;
    }
    std::printf("restaurant: %zu looks drawn into %s\n", settings.looks.size(), options.artSheet.c_str());
    return 0;
}

#else

int RunArtSheet(const Options&) {
    std::fprintf(stderr, "restaurant: built without the window back end; no contact sheet\n");
    return 1;
}

// Built without the window back end: a plain start runs a minute of the level headless and
// prints what happened.
int RunWindow(const Options& options) {
    Options o = options;
    o.headless = true;
    if (o.seconds < 0) o.seconds = 60;
    if (o.report.empty()) o.report = "-";
    return RunHeadless(o);
}

int PlayWindow(Session& session, const Options& options) {
    Options o = options;
    if (o.seconds < 0) o.seconds = 60;
    if (o.report.empty()) o.report = "-";
    return PlayHeadless(session, o);
}

#endif
