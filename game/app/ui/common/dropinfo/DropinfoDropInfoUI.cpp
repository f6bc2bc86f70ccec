#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/RewardEnums.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/ui/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>

HG_REGISTER_WINDOW(DropinfoDropInfoUI);

namespace {

// These three never show a count, though they are ordinary items.
constexpr std::array<std::int64_t, 3> kNoCountItems{40570, 40571, 40572};

}  // namespace

void DropinfoDropInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = args.getOr<std::int64_t>(0, 0);
    if (const auto* row = gamedata::loader().row<gamedata::CommodityRow>(defineid_)) {
        describe_ = row->describe;
        ordinary_ = row->pos == "nomalcom";
    } else {
        engine::log::error("item info of {}, which has no commoditys row", defineid_);
    }
    info_ = GlobalFun::getRewardUiInfo(RewardType::commodity, defineid_);
}

bool DropinfoDropInfoUI::showsCount() const {
    return ordinary_ &&
           std::find(kNoCountItems.begin(), kNoCountItems.end(), defineid_) == kNoCountItems.end();
}

void DropinfoDropInfoUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    root_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Panel_Root");
    content_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Panel_Content");
    head_ = DropinfoView::findHead(root.get(), "//Image_item_bg", "//Image_item_icon", "//Image_item_frame",
                                   "//Label_item_name");
    if (auto* desc = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_desc")) {
        desc->setString(describe_);
    }
    for (const auto& [name, shown] :
         {std::pair{"//Label_com_Title", ordinary_}, {"//Label_goods_Title", !ordinary_}}) {
        if (engine::Node* title = GlobalFun::findUIObject<engine::Node>(root.get(), name)) {
            title->setVisible(shown);
        }
    }
    if (auto* count = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_name_count_value")) {
        if (engine::Node* countRow = count->getParent()) {
            countRow->setVisible(showsCount());
        }
        count->setString(std::to_string(
            static_cast<long long>(std::floor(GlobalFun::getGoodsCount(ItemShowType::nomalcom, defineid_)))));
    }
    GlobalFun::clickContinueAni(GlobalFun::findUIObject<engine::Node>(root.get(), "//Label_continue"));
    if (auto* panel = dynamic_cast<engine::ui::Widget*>(root_)) {
        panel->setTouchEnabled(true);
        panel->addClickEventListener([this](engine::ui::Widget*) {
            if (content_ != nullptr) {
                GlobalFun::closeMsgBoxAni(this, content_);
            } else {
                close();
            }
        });
    }
}

void DropinfoDropInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    draw();
    GlobalFun::AttachMsgBoxAni(content_);
}

void DropinfoDropInfoUI::draw() {
    DropinfoView::drawHead(head_, info_, defineid_, RewardType::commodity,
                           GlobalFun::getShowTypeWithCommodity(defineid_).value_or(ItemShowType::nomalcom));
}
