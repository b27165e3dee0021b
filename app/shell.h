#pragma once
// Hands the activities the shell's screens they lead to. Call once at start-up, before the
// first scene runs.
void installShell();
