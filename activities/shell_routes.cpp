/*
 * Holds the single shared set of shell screens, copied in whole by the setter.
 */
#include "activities/shell_routes.h"

#include "engine/core/check.h"

namespace {
ShellRoutes installed;
}

void setShellRoutes(const ShellRoutes& routes) { installed = routes; }

const ShellRoutes& shellRoutes() {
    // One null route is enough to fail.
    ATELIER_ASSERT(installed.home && installed.selection && installed.miniGames,
                   "no shell routes: call installShell() (app/shell.h) before an activity leads anywhere");
    return installed;
}
