/*
 * Lets an activity page be built whether or not the activity window is open and whether or not its
 * layout loads. loadInto fills the page and binds it through host(), while applyTip passes a
 * page's tip state on to ActivityDataPool.
 */
#include "app/ui/activity/Activity.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace ActivityPages {

GameUI& host() {
    if (GameScene* scene = GameScene::current()) {
        if (const std::shared_ptr<GameUI> window = scene->getUI(eUI::UI_ActivityMain)) {
            return *window;
        }
    }
    // Pages built without the window (a page's own tests, a request after the window closed) still bind.
    static const std::shared_ptr<GameUI> detached = [] {
        // Built on first use and then kept, so every page bound without the window shares this one
        // host.
        auto window = std::make_shared<GameUI>();
        window->setClassName("ActivityPage");
        return window;
    }();
    return *detached;
}

void applyTip(bool& firstDone, ActivityType kind, bool on) {
    ActivityDataPool& pool = ActivityDataPool::get();
    if (!firstDone) {
        firstDone = true;
        if (on) {
            pool.updateTipList(toInt(kind));
        }
        return;
    }
    pool.updateTipInfo(toInt(kind), on);
}

WidgetBinder loadInto(engine::ui::Layout& page, const std::string& layout) {
    const auto& director = engine::Director::get();
    const engine::Size visible{director.visibleWidth(), director.visibleHeight()};
    page.setContentSize(visible);
    engine::Node::Ptr root = GlobalFun::loadUI(layout);
    const bool loaded = root != nullptr;
    if (!loaded) {
        engine::log::error("activity page: {} cannot be loaded", layout);
        // An empty layout stands in after a failed load, so the page still gets its one child and
        // the binder a valid root; `loaded` tells the binder which case it has.
        root = engine::ui::Layout::create();
    }
    root->setContentSize(visible);
    page.removeAllChildren();
    page.addChild(root);
    return WidgetBinder(host(), *root, layout, loaded);
}

}  // namespace ActivityPages
