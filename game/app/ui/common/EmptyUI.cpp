#include "app/ui/common/EmptyUI.h"

#include "app/ui/UIFactory.h"

HG_REGISTER_WINDOW(EmptyUI);

void EmptyUI::build() {
    bindLayout(kLayout);
}
