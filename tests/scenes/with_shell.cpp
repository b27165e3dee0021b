// Every scene test runs with the shell's routes installed, as the game does at start-up.
#include "app/shell.h"

namespace {
const bool kShellInstalled = (installShell(), true);
}
