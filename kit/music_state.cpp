/*
 * Holds one integer, starting at 1, stored and returned unchecked.
 */
#include "kit/music_state.h"

namespace {
int32_t musicState = 1;
}

int32_t getMusicState() { return musicState; }
void setMusicState(int32_t state) { musicState = state; }
