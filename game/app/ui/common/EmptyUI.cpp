#include "app/ui/common/EmptyUI.h"

#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunLayout.h"

HG_REGISTER_WINDOW(EmptyUI);

void EmptyUI::build() {
    if (engine::Node::Ptr root = GlobalFun::loadUI(kLayout)) {
        addCCNode(root);
    }
}
