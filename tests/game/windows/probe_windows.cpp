/*
 * Registers the window classes ProbeUI and OtherProbeUI for the tests.
 */
#include "app/ui/GameUI/UIFactory.h"
#include "game/windows/ProbeWindow.h"

HG_REGISTER_WINDOW(ProbeUI);
HG_REGISTER_WINDOW(OtherProbeUI);
