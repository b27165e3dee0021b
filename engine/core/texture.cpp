#include "engine/core/texture.h"

namespace engine {

uint64_t newTextureSerial() {
    static uint64_t last = 0;  // one thread draws
    return ++last;
}

}  // namespace engine
