/*
 * Shows the bonus text of star levels 1 to 5 for one chart and offers the reset to charts that
 * have stars. init() fills args_, build() draws from it once, and reset() checks the price locally
 * before it closes the window and sends the request.
 */
#include "app/ui/shenHe/ShenHeChapterResetUI.h"

#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(ShenHeChapterResetUI);
// The sample values fill Args in declaration order: chapter 1, 3 stars, chart 1001.
HG_WINDOW_SAMPLE(ShenHeChapterResetUI, [] { return UIArgs::of(ShenHeChapterResetUI::Args{1, 3, 1001}); });

void ShenHeChapterResetUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void ShenHeChapterResetUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto* row = gamedata::loader().row<gamedata::DouzhentuRow>(args_.chart);
    // Chart 0 is the default of Args and stands for no chart, so it is not logged. Either way the
    // five rows are still drawn, with empty bonus texts.
    if (row == nullptr && args_.chart != 0) {
        engine::log::error("ShenHeChapterResetUI: no douzhentu row {}", args_.chart);
    }
    for (std::int64_t level = 1; level <= 5; ++level) {
        const std::string suffix = std::to_string(level);
        auto* title = binder.need<engine::ui::Text>("//Label_title" + suffix);
        title->setString(suffix + "星属性加成");
        title->enableOutline({0, 0, 0, 255});
        // With 3 stars, levels 1 to 3 get the first picture and levels 4 and 5 the second.
        binder.need<engine::ui::ImageView>("//Image_bg" + suffix)
            ->loadTexture(level <= args_.stars ? "shenhe/xingjidi_1.png" : "shenhe/xingjidi_2.png");
        std::string body;
        if (row != nullptr) {
            if (const auto found = row->property.find(level); found != row->property.end()) {
                body = shenhe::attrLines(found->second, 3);
            }
        }
        binder.need<engine::ui::Text>("//Label_attr" + suffix)->setString(body);
    }
    const bool starred = args_.stars > 0;
    binder.onClick("//Button_confirm", [this] { close(); })->setVisible(!starred);
    binder.onClick("//Button_cancel", [this] { close(); })->setVisible(starred);
    binder.onClick("//Button_reset", [this] { reset(); })->setVisible(starred);
    binder.need<engine::Node>("//Image_price")->setVisible(starred);
    binder.onClick("//Button_close", [this] { close(); });
}

void ShenHeChapterResetUI::reset() {
    // Exactly 5 is enough; below that, the window stays open under the shortage window.
    if (PlayerData::get().getUnbind() < static_cast<double>(kResetPrice)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // Copied before close() so that the request reads nothing from the window once it is closing.
    const Args sent = args_;
    close();
    sendZhenTuReset(sent.chapter, sent.chart);
}
