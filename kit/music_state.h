#pragma once
// The process-wide music flag: 1 plays the background music, 0 keeps it off. It lives only as long
// as the process (every launch starts with music on) and touches no audio itself.
#include <cstdint>

int32_t getMusicState();
void setMusicState(int32_t state);
