/*
 * Shows the reward earned by the floor group just finished and sends the claim for it.
 * `SJZD_GETENC` triggers draw, which takes floor and stars from `SjzdState`, turns the stars into
 * a tier and picks that tier's list from the floor's configuration row. The event brings no data,
 * so the state must be up to date before it is sent.
 */
#include "app/ui/shenjinzhidi/SJZDGetEncUI.h"

#include "app/global/EventManager.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <string>

HG_REGISTER_WINDOW(getencUI);

namespace {

constexpr float kGetEncWideScale = 0.8f;

}  // namespace

int getencUI::tierOf(std::uint32_t stars) {
    // Integer division rounds down: 7 stars give tier 2, and 2 stars give 0, which means no
    // reward. The result has no upper cap, so draw checks it against the row's list.
    return static_cast<int>(stars / 3);
}

void getencUI::init(const UIArgs& args) {
    GameUI::init(args);
    registEvent(EVT::SJZD_GETENC, EventHandler([this](const EventArgs&) { draw(); }), this);
}

void getencUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .places = partsOf<SjzdRewardCell, kPlaces>([&](std::size_t p) {
            auto& panel = binder.ref<engine::ui::Widget>("//Panel_reward" + std::to_string(p + 1));
            return SjzdRewardCell::bind(panel, binderFor(panel, std::string(kLayout) + " reward"));
        }),
    };
    for (SjzdRewardCell& place : widgets_->places) {
        place.panel->setVisible(false);
    }
    binder.onClick("//Button_claim", [this] { claim(); });
    if (GlobalFun::isWideScene()) {
        widgets_->content->setScale(kGetEncWideScale);
    }
}

void getencUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->content);
    EventManager::sendEvent(evt::SJZD_HIDE_MONSTER{false});
}

void getencUI::draw() {
    const auto& record = SjzdState::get().sjzd;
    const std::uint32_t level = record ? record->currlevel : 0;
    // `currlevel` is taken as one past the finished floor: at 4, the row looked up is that of
    // floor 3. The test for zero keeps the unsigned subtraction from wrapping.
    const std::uint32_t finished = level > 0 ? level - 1 : 0;
    const int tier = tierOf(record ? sumStars(record->starnum) : 0);
    const std::vector<gamedata::RewardRecord>* rewards = nullptr;
    // Tier 0 skips the lookup, so a group below 3 stars, or a missing record, leaves the cells
    // empty without logging an error. Tiers count from 1 and `enclist` from 0, hence the - 1
    // below.
    if (tier > 0) {
        const gamedata::SjzdEncRow* row = gamedata::GetSjzdEncList(finished);
        if (row != nullptr && static_cast<std::size_t>(tier) <= row->enclist.size()) {
            rewards = &row->enclist[static_cast<std::size_t>(tier) - 1];
        } else {
            engine::log::error("getencUI: no tier {} rewards in sjzdenc for floor {}", tier, finished);
        }
    }
    for (std::size_t p = 0; p < kPlaces; ++p) {
        widgets_->places[p].show(rewards != nullptr && p < rewards->size()
                                     ? std::optional<gamedata::RewardRecord>((*rewards)[p])
                                     : std::nullopt,
                                 SjzdRewardCell::Style::Claim);
    }
}

void getencUI::claim() {
    SJZDMsg::sendGetEnc();
    // The bonus offers that follow close it.
    openWindow(eUI::UI_WAITINGLAYER);
    hide();
}
