#include "engine/base/Log.h"

int main() {
    engine::log::info("client: engine booted; the login road is not built yet");
    return 0;
}
