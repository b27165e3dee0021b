#pragma once
// Where an activity leads outside its own section: the shell's screens, which app/ builds above
// the activities. app/ installs them at start-up (installShell in app/shell.h); the activities
// never include app/.
#include "engine/core/node.h"

struct ShellRoutes {
    engine::SceneFactory home = nullptr;
    engine::SceneFactory selection = nullptr;
    engine::SceneFactory miniGames = nullptr;  // the mini-game menu, pushed over the activity
};

void setShellRoutes(const ShellRoutes& routes);
// The installed routes; stops with a message when app/ has not installed them.
const ShellRoutes& shellRoutes();
