#include "engine/base/Log.h"

int main() {
    engine::log::info("devserver: not built yet");
    return 0;
}
