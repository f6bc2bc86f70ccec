#include "app/ui/common/FullScreenShadeUI.h"

#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(FullScreenShadeUI);

void FullScreenShadeUI::build() {
    if (engine::Node::Ptr root = GlobalFun::loadUI(kLayout)) {
        addCCNode(root);
    }
}
