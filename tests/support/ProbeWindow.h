#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>

// Stands in for a window of another feature: it only keeps what it was opened with.
class ProbeWindowUI : public GameUI {
  public:
    void init(const UIArgs& args) override {
        GameUI::init(args);
        opened = args;
    }
    UIArgs opened;
};

// Points the registry row of the id at the probe window: single, on `layer`.
void probeWindow(WindowId id, std::int64_t layer = 4);
