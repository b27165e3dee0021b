/*
 * Registers three createScene functions by address, so installing the routes does not itself build
 * a scene.
 */
#include "app/shell.h"

#include "activities/shell_routes.h"
#include "app/scene_home.h"
#include "app/scene_selection.h"
#include "minigames/mini_selection.h"

void installShell() {
    setShellRoutes({
        .home = &Scene_Home::createScene,
        .selection = &Scene_Selection::createScene,
        .miniGames = &miniSelection::createScene,
    });
}
