/*
 * Parses the command line, hands it to the art-sheet, headless or window run, and returns that
 * run's status as the exit status.
 */
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        if (!error.empty()) std::fprintf(stderr, "restaurant: %s\n", error.c_str());
        std::fputs(UsageText().c_str(), stderr);
        return error.empty() ? 0 : 2;
    }
    // Tested first, so --art-sheet takes precedence over --headless.
    if (!options.artSheet.empty()) return RunArtSheet(options);
    return options.headless ? RunHeadless(options) : RunWindow(options);
}
