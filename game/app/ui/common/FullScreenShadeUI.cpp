/*
 * Registers the shade window and binds its layout, reading no arguments.
 */
#include "app/ui/common/FullScreenShadeUI.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(FullScreenShadeUI);

void FullScreenShadeUI::build() {
    bindLayout(kLayout);
}
