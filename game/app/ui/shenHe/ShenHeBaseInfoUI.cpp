/*
 * Shows one card with its description, the number held and the charts that use it, three names to
 * a line. init reads the card id and takes the chart relation once; build turns that relation into
 * rows, so init has to come first. onShow draws the card itself and reads the held count again
 * each time, while the chart list stays as it was at creation. Both ways of closing play the
 * closing animation on the content panel.
 */
#include "app/ui/shenHe/ShenHeBaseInfoUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/EventTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShenHeBaseInfoUI);
// The sample is spelled as std::int64_t because init reads the argument as that type.
HG_WINDOW_SAMPLE(ShenHeBaseInfoUI, [] { return UIArgs::of(std::int64_t{44001}); });

namespace {

constexpr float kInfoChartRowHeight = 40;
const engine::Color4B kInfoActivated{255, 200, 40, 255};
const engine::Color4B kInfoPlain{230, 230, 230, 255};

}  // namespace

void ShenHeBaseInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    card_ = readArgs<std::int64_t>(args);
    // A snapshot: a chart activated while the window is open does not change the list.
    relation_ = ShenHeDataPool::get().getShenHeRelationZhenTu(card_);
}

void ShenHeBaseInfoUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.need<engine::ui::Text>("//Label_relation")
        ->setString(std::to_string(relation_.second) + "/" + std::to_string(relation_.first.size()));
    engine::Node* list = binder.need<engine::Node>("//ScrollView_charts");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_chartRow");
    // Rounds up to whole lines of three: 7 charts give 3 lines, 6 give 2 and none give 0. The
    // height then starts at 120 for 3 lines, which are placed at 80, 40 and 0.
    const std::size_t rows = (relation_.first.size() + 2) / 3;
    float y = static_cast<float>(rows) * kInfoChartRowHeight;
    for (std::size_t i = 0; i < relation_.first.size(); i += 3) {
        engine::ui::Widget* row = shenhe::addCell(*list, *rowTemplate);
        if (row == nullptr) {
            // Skipping before y is lowered leaves no hole in the list, but the three charts of
            // this line are not shown.
            continue;
        }
        y -= kInfoChartRowHeight;
        row->setPosition({0, y});
        WidgetBinder cells = binderFor(*row, std::string(kLayout) + " charts");
        for (std::size_t k = 0; k < 3; ++k) {
            auto* label = cells.need<engine::ui::Text>("//Label_chart" + std::to_string(k + 1));
            // The last line may be only partly filled. With 7 charts it starts at index 6, so its
            // first label gets a name and the other two are emptied to remove the template's text.
            if (i + k >= relation_.first.size()) {
                label->setString("");
                continue;
            }
            const ShenHeRelatedChart& chart = relation_.first[i + k];
            const auto* chartRow = gamedata::loader().row<gamedata::DouzhentuRow>(chart.ztid);
            // A chart id without a table row is shown as its number, so the entry stays visible.
            label->setString(chartRow != nullptr ? chartRow->name : std::to_string(chart.ztid));
            // Zero stars already counts as activated; a negative value marks a chart that is not.
            label->setTextColor(chart.stars >= 0 ? kInfoActivated : kInfoPlain);
        }
    }
    binder.onClick("//Button_get", [this] {
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = card_, .showType = ItemShowType::shenhe});
    });
    // The button also passes a callback that tells the guide its touch is done. The background
    // handler below closes without it, so the two are not interchangeable for a guide step.
    binder.onClick("//Button_close", [this] {
        GlobalFun::closeMsgBoxAni(this, widgets_->content,
                                  [] { guide::touchEnd(eUI::UI_SHENHE_BASEINFO_UI); });
    });
    binder.onClick("//Panel_bg", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_continue"));
}

void ShenHeBaseInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    WidgetBinder& binder = *binder_;
    // Id 0 means no card, so nothing is drawn for it. The lines below still run and cope with a
    // missing row by showing an empty description.
    if (card_ != 0) {
        shenhe::drawItem(binder, RewardType::commodity, card_);
    }
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(card_);
    // Comes after drawItem, so the fragment mark ends up hidden whatever that call did with it.
    binder.need<engine::Node>("//Image_fragment")->setVisible(false);
    binder.need<engine::ui::Text>("//Label_desc")->setString(row != nullptr ? row->describe : "");
    binder.need<engine::ui::Text>("//Label_count")
        ->setString(
            std::to_string(static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::shenhe, card_))));
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
