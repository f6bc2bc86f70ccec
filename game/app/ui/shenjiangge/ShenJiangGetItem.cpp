/*
 * Shows a finished list of rewards as rows of five cloned from a template. The entries arrive as
 * window arguments with name, icon and colour already resolved, so building only copies them into
 * widgets. init has to store them before build runs, and build has to bind the content node before
 * onShow animates it.
 */
#include "app/ui/shenjiangge/ShenJiangGetItem.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(ShenJiangGetItem);

namespace {
constexpr std::int64_t kGetItemCountText = 110229;
constexpr std::size_t kGetItemRowSize = 5;
}  // namespace

void ShenJiangGetItem::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    // Stored here because build takes its rows from args_; without this step the list would come
    // out empty.
    args_ = readArgs<Args>(uiArgs);
}

void ShenJiangGetItem::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ok", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    auto* list = binder.need<engine::ui::ListView>("//ListView_items");
    // The local pointer keeps the template alive once it is detached. It is needed only while the
    // rows are cloned and goes when build returns.
    engine::Node::Ptr templateRow = binder.need<engine::Node>("//Panel_row")->shared_from_this();
    templateRow->removeFromParent();
    const std::vector<Entry>& entries = args_.entries;
    // Opens a row while its first index still exists: 7 entries start rows at 0 and 5 and stop at
    // 10, which makes two. No entries make no row.
    for (std::size_t r = 0; r * kGetItemRowSize < entries.size(); ++r) {
        engine::Node::Ptr row = templateRow->clone();
        row->setVisible(true);
        WidgetBinder part = binderFor(*row, "row");
        for (std::size_t c = 0; c < kGetItemRowSize; ++c) {
            const std::size_t index = r * kGetItemRowSize + c;
            auto* slot = part.need<engine::Node>("//Panel_slot" + std::to_string(c + 1));
            // Slots past the end are hidden, not removed, so a short row keeps its places: with 7
            // entries the second row shows two slots and hides three.
            slot->setVisible(index < entries.size());
            if (index >= entries.size()) {
                continue;
            }
            // Counts filled slots only, so it ends equal to the number of entries.
            ++shown_;
            const Entry& entry = entries[index];
            WidgetBinder cell = binderFor(*slot, "slot");
            auto* name = cell.need<engine::ui::Text>("//Text_name");
            name->setString(entry.name);
            const engine::Color3B colour = baseinfo::qualityColour(entry.color);
            name->setTextColor({colour.r, colour.g, colour.b, 255});
            cell.need<engine::ui::Text>("//Text_count")
                ->setString(gamedata::getConsStr(kGetItemCountText,
                                                 {GlobalFun::GetWan(static_cast<double>(entry.count))}));
            auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
            UIExtends::setImage(icon, entry.icon, false);
            UIExtends::setImage(cell.need<engine::ui::ImageView>("//Image_frame"),
                                GlobalFun::getQuilityBorder(entry.color), false);
            UIExtends::setImage(cell.need<engine::ui::ImageView>("//Image_bg"),
                                baseinfo::qualityBackground(entry.color), false);
            GlobalFun::showFragment(icon, entry.defineid, entry.rewardType);
        }
        list->pushBackCustomItem(row);
    }
}

void ShenJiangGetItem::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Reads the widgets bound by build, so it must not run before it.
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}
