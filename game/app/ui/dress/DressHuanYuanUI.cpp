/*
 * Fills a dialog with one row per reward and sends the revert request when the player accepts. The
 * arguments read in init drive build, which clones a hidden model row for each reward, and onShow
 * then animates the content panel that build bound. Accepting does not close the window here: that
 * waits for the event init registers, while cancelling closes it through the closing animation.
 */
#include "app/ui/dress/DressHuanYuanUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>

HG_REGISTER_WINDOW(DressHuanYuanUI);

void DressHuanYuanUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<DressHuanYuanArgs>(args);
    registEvent(EVT::DRESS_HUANYUAN_CLOSE, EventHandler([this](const EventArgs&) { close(); }), this);
}

void DressHuanYuanUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Widget>("//Button_cancel",
                                       [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    auto* tips = binder.need<engine::ui::Text>("//Text_tips");
    tips->setVisible(false);
    auto* tipLine = binder.need<engine::ui::Text>("//Text_tipLine");
    const dress::DressRecord* record = DressData::get().getDataByDressID(args_.dressid);
    // An id without a record leaves the name blank, so the sentence still shows its text before
    // and after.
    tipLine->setString(GlobalFun::getConsStr(kTextBefore) + (record != nullptr ? record->name : "") +
                       GlobalFun::getConsStr(kTextAfter));
    auto* list = binder.need<engine::Node>("//Panel_list");
    auto* model = binder.need<engine::Node>("//Panel_row");
    model->setVisible(false);
    const float height = model->getContentSize().height;
    for (std::size_t i = 0; i < args_.rewards.size(); ++i) {
        const RewardEntry& reward = args_.rewards[i];
        engine::Node::Ptr row = model->clone();
        row->setVisible(true);
        // Rows stack downwards from the model's own place: with the model at y 300 and a height of
        // 50, the third reward (i = 2) lands at 200. An empty reward list adds no rows.
        row->setPositionY(model->getPosition().y - static_cast<float>(i) * height);
        list->addChild(row);
        WidgetBinder cell = binderFor(*row, "reward " + std::to_string(i + 1));
        const auto [itemId, showType] = GlobalFun::rewardType2ItemShowType(reward.defineid, reward.type);
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(reward.type, itemId);
        // Clamping to 1..8 keeps colour - 1 inside the background table: a colour of 0 takes entry
        // 0, a colour of 9 takes entry 7.
        const auto colour = static_cast<std::size_t>(std::clamp<std::int64_t>(shown.color, 1, 8));
        cell.need<engine::ui::ImageView>("//Image_bg")
            ->loadTexture(std::string(GlobaVar::icon_equip_bg[colour - 1]));
        auto* icon = cell.need<engine::ui::ImageView>("//Image_icon");
        icon->loadTexture(shown.icon);
        GlobalFun::setFrameImg(cell.need<engine::ui::ImageView>("//Image_frame"), shown.color, showType);
        cell.need<engine::ui::Text>("//Text_count")
            ->setString(
                GlobalFun::getConsStr(kTextCount, GlobalFun::GetWan(static_cast<double>(reward.count))));
        auto* name = cell.need<engine::ui::Text>("//Text_name");
        name->setString(shown.name);
        const Color3B c = GlobaVar::qualityColor(static_cast<int>(colour));
        name->setTextColor({c.r, c.g, c.b, 255});
        icon->setTouchEnabled(true);
        // The click handler runs long after this loop pass has ended, so it captures its own
        // copies of the id and the type.
        const std::int64_t shownId = itemId;
        const std::optional<std::int64_t> kind = showType;
        icon->addClickEventListener(
            [shownId, kind](engine::ui::Widget*) { GlobalFun::showInfo(shownId, kind); });
        rows_.push_back(row);
    }
}

void DressHuanYuanUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void DressHuanYuanUI::confirm() {
    // The id goes out as an unsigned 32-bit number, so it has to fit that range.
    DressMsg::SendCS_FormationHyDress(static_cast<std::uint32_t>(args_.dressid), 1);
}
