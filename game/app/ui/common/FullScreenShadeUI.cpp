#include "app/ui/common/FullScreenShadeUI.h"

#include "app/ui/UIFactory.h"

HG_REGISTER_WINDOW(FullScreenShadeUI);

void FullScreenShadeUI::build() {
    bindLayout(kLayout);
}
