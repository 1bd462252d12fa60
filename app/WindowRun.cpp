#include "app/Session.h"

// Until the window back end exists, a plain start runs a minute of burger level 1 headless
// and prints what happened.
int RunWindow(const Options& options) {
    Options o = options;
    o.headless = true;
    if (o.seconds < 0) o.seconds = 60;
    if (o.report.empty()) o.report = "-";
    return RunHeadless(o);
}
