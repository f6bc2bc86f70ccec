/*
 * Registers the empty window and binds its layout, adding nothing else.
 */
#include "app/ui/common/EmptyUI.h"

#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(EmptyUI);

void EmptyUI::build() {
    bindLayout(kLayout);
}
