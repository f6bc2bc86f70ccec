#include "app/ui/bag/JXAnalysisUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/RewardEnums.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/UIFactory.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/dropinfo/DropinfoMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"

HG_REGISTER_WINDOW(JXAnalysisUI);

void JXAnalysisUI::init(const UIArgs& args) {
    GameUI::init(args);
    defineid_ = args.getOr<std::int64_t>(0, 0);
    showType_ = GlobalFun::getShowTypeWithCommodity(defineid_).value_or(ItemShowType::jxcom);
    held_ = InventoryData::get().GetItemCount(showType_, defineid_);
}

void JXAnalysisUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        return;
    }
    addCCNode(root);
    panel_ = GlobalFun::findUIObject<engine::Node>(root.get(), "//Image_bg");
    countLabel_ = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_count");
    yieldLabel_ = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_yield");
    const GlobalFun::ShowInfo info = GlobalFun::getShowInfoWithShowType(defineid_, showType_);
    quality_ = info.color;
    if (auto* icon = GlobalFun::findUIObject<engine::ui::ImageView>(root.get(), "//Image_icon")) {
        icon->loadTexture(info.icon);
    }
    if (auto* frame = GlobalFun::findUIObject<engine::ui::ImageView>(root.get(), "//Image_frame")) {
        GlobalFun::setFrameImg(frame, info.color, showType_);
    }
    if (auto* name = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_name")) {
        name->setString(info.name);
    }
    if (auto* have = GlobalFun::findUIObject<engine::ui::Text>(root.get(), "//Label_have")) {
        have->setString(std::to_string(held_));
    }
    GlobalFun::BindClickEvent(root.get(), "//Panel_head",
                              [this] { GlobalFun::showInfo(defineid_, showType_, true); });
    GlobalFun::BindClickEvent(root.get(), "//Button_add1", [this] { step(1); });
    GlobalFun::BindClickEvent(root.get(), "//Button_add10", [this] { step(10); });
    GlobalFun::BindClickEvent(root.get(), "//Button_sub1", [this] { step(-1); });
    GlobalFun::BindClickEvent(root.get(), "//Button_sub10", [this] { step(-10); });
    GlobalFun::BindClickEvent(root.get(), "//Button_decompose",
                              [this] { DropinfoMsg::SendCS_JxItemDepose(defineid_, count_); });
    GlobalFun::BindClickEvent(root.get(), "//Button_close", [this] { closeAnimated(); });
    GlobalFun::BindClickEvent(root.get(), "//Button_cancel", [this] { closeAnimated(); });
    registEvent(EVT::JUEXING_FENJIE_RESULT, [this](const EventArgs&) { close(); });
    redraw();
}

void JXAnalysisUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(panel_);
}

std::int64_t JXAnalysisUI::yield() const {
    return byQuality(JxItemDepose, quality_) * count_;
}

void JXAnalysisUI::step(std::int64_t delta) {
    count_ = BagViewRules::decomposeCount(count_, delta, held_);
    redraw();
}

void JXAnalysisUI::redraw() {
    if (countLabel_ != nullptr) {
        countLabel_->setString(std::to_string(count_));
    }
    if (yieldLabel_ != nullptr) {
        yieldLabel_->setString(std::to_string(yield()));
    }
}

void JXAnalysisUI::closeAnimated() {
    if (panel_ == nullptr) {
        close();
        return;
    }
    GlobalFun::closeMsgBoxAni(this, panel_);
}
