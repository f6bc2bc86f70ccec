/*
 * Runs a chain of single snatches and logs each one. requestStep() asks the shared fragment pool
 * for the first missing fragment, sends the request and starts a timer; the reply and the timer
 * both call join(), and the later of the two lets logStep() write the lines. logStep() then either
 * requests the next step or calls end(), after which no further request or reply is handled. The
 * pool's counts must be refreshed for a reply before its step is logged, or a captured fragment
 * would be requested again.
 */
#include "app/ui/treasure/TreasureYJSDListUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureYJDBData.h"

#include "engine/ui/ImageView.h"

#include <string>

HG_REGISTER_WINDOW(TreasureYJSDListUI);
// The treasure 破军印.
HG_WINDOW_SAMPLE(TreasureYJSDListUI,
                 [] { return UIArgs::of(TreasureYJSDListUI::Args{.autouse = false, .defineid = 15001}); });

namespace {

// Holds a reference before detaching the node, so it survives leaving the layout. It is made
// visible here because the code that clones the templates never sets the visibility of the whole
// line.
engine::Node::Ptr yjsdTakeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    kept->setVisible(true);
    return kept;
}

std::int64_t heldEnergyItems() {
    return static_cast<std::int64_t>(GlobalFun::getGoodsCount(ItemShowType::nomalcom, ITEM_ID_JLD));
}

constexpr engine::Color4B kYjsdOutline{0, 0, 0, 255};

engine::Color3B yjsdQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

}  // namespace

void TreasureYJSDListUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    registMember<&TreasureYJSDListUI::onCapture>();
    // The pool is shared, so this replaces any earlier target. It has to follow readArgs(), which
    // supplies the treasure id, and come before the first requestStep(), which reads the pool.
    TreasureYJDBData::get().initData(args_.defineid);
}

void TreasureYJSDListUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .log = binder.ref<engine::ui::ListView>("//ListView_log"),
        .itemCount = binder.ref<engine::ui::Text>("//Label_itemCount"),
        .stop = binder.onClickRef<engine::ui::Widget>("//Button_stop", [this] { stop(); }),
        .complete = binder.onClickRef<engine::ui::Widget>("//Button_complete", [this] { close(); }),
    };
    snatchTemplate_ = yjsdTakeOut(binder.need<engine::Node>("//Panel_snatch"));
    itemUsedTemplate_ = yjsdTakeOut(binder.need<engine::Node>("//Panel_itemUsed"));
    failedTemplate_ = yjsdTakeOut(binder.need<engine::Node>("//Panel_failed"));
    successTemplate_ = yjsdTakeOut(binder.need<engine::Node>("//Panel_success"));
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    w_->complete->setVisible(false);
    w_->stop->setVisible(true);
}

void TreasureYJSDListUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    showItemCount(heldEnergyItems());
    requestStep();
}

std::size_t TreasureYJSDListUI::lineCount() const {
    return w_->log->getItems().size();
}

void TreasureYJSDListUI::requestStep() {
    if (ended_ || waiting_) {
        return;
    }
    const std::int64_t spid = TreasureYJDBData::get().getNoHadOneSpid();
    if (spid == 0) {
        return;
    }
    // Both flags are set before the send, so that even a reply delivered during the call passes
    // the check in onCapture() and counts as the first half of the pair.
    flag_ = false;
    waiting_ = true;
    TreasureMsg::SendCS_FabaoMulctOnekey(static_cast<std::uint32_t>(spid), args_.autouse);
    GlobalFun::delayPerform(
        frameNode.get(), [this] { join(); }, kStepSeconds);
}

void TreasureYJSDListUI::onCapture(const evt::UPDATE_YJDB_CAPTURESUCCESS& step) {
    if (ended_ || !waiting_) {
        return;
    }
    // The reply is stored before join(), because join() may go straight on to logStep(), which
    // dereferences it.
    data_ = step.reply;
    qdRet_ = step.qdRet;
    join();
}

void TreasureYJSDListUI::join() {
    if (ended_) {
        return;
    }
    // The first caller just raises the flag and the second goes on. A reply after 0.2 seconds
    // waits for the timer and is logged at 0.5; one after 0.8 seconds is logged on arrival.
    if (!flag_) {
        flag_ = true;
        return;
    }
    logStep();
}

void TreasureYJSDListUI::logStep() {
    // Cleared first, since requestStep() returns at once while it is set and the chain would stop
    // here.
    waiting_ = false;
    const std::int64_t items = heldEnergyItems();
    // Added before the snatch line, so the log reads in the order item used, then snatch.
    if (data_->haduse == 1) {
        addLine(itemUsedTemplate_->clone());
    }
    addSnatchLine(*data_, qdRet_);
    const TreasureYJDBData& pool = TreasureYJDBData::get();
    // The order of the cases matters. A run completed by this reply gets its success line even if
    // the player pressed stop meanwhile, and a stopped run gets no failure line even if the energy
    // is also gone.
    if (pool.isHadAllSp()) {
        addSuccessLine(*data_);
        end(false);
    } else if (stopSaoDang_) {
        end(false);
    } else if (PlayerData::get().getJingLi() < kEnergyPerSnatch) {
        // The server spends an energy item only when the player let it.
        if (args_.autouse && items > 0) {
            requestStep();
        } else {
            end(true);
        }
    } else {
        requestStep();
    }
    showItemCount(items);
}

void TreasureYJSDListUI::end(bool failed) {
    waiting_ = false;
    ended_ = true;
    // Completion and a player's stop both pass false; the flag decides just the extra line, while
    // the button swap happens for every ending.
    if (failed) {
        addLine(failedTemplate_->clone());
    }
    w_->complete->setVisible(true);
    w_->stop->setVisible(false);
}

void TreasureYJSDListUI::addLine(const engine::Node::Ptr& line) {
    w_->log->pushBackCustomItem(line);
    w_->log->jumpToBottom();
}

void TreasureYJSDListUI::addSnatchLine(const pkt::SC_FabaoMulctOnekeyRet& reply, int qdRet) {
    engine::Node::Ptr line = snatchTemplate_->clone();
    WidgetBinder parts = binderFor(*line, std::string(kLayout) + " snatch line");
    // Raised before use, so the first snatch is number 1. Item-used, failure and success lines do
    // not raise it.
    ++logItemCount_;
    parts.need<engine::ui::Text>("//Label_num")
        ->setString(gamedata::getConsStr(kTextNumber, {logItemCount_}));
    parts.need<engine::ui::Text>("//Label_exp")
        ->setString(GlobalFun::isMaxPlayerLevel() ? gamedata::getConsStr(kTextMaxLevel)
                                                  : std::to_string(reply.getexp));
    parts.need<engine::ui::Text>("//Label_bind")->setString(std::to_string(reply.getbind));
    auto* card = parts.need<engine::ui::Widget>("//Panel_card");
    card->setVisible(!reply.cardreward.empty());
    if (!reply.cardreward.empty()) {
        const pkt::CardReward& reward = reply.cardreward.front();
        // The first part of the converted pair replaces the packet's id in the lookups below,
        // while the reward type is still the packet's own.
        const auto shown = GlobalFun::rewardType2ItemShowType(reward.rewardid, reward.rewardtype);
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.rewardtype, shown.first);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_icon"), info.icon, false);
        GlobalFun::showFragment(parts.need<engine::ui::ImageView>("//Image_icon"), shown.first,
                                reward.rewardtype);
        auto* name = parts.need<engine::ui::Text>("//Label_name");
        name->setString(info.name);
        UIExtends::setColor(name, yjsdQualityColour(info.color));
        parts.need<engine::ui::Text>("//Label_count")
            ->setString(gamedata::getConsStr(kTextCardCount, {static_cast<std::int64_t>(reward.count)}));
    }
    auto* captured = parts.need<engine::ui::Text>("//Label_captured");
    auto* missed = parts.need<engine::ui::Text>("//Label_missed");
    // 1 shows the captured text and 2 the missed text; any other value hides both.
    captured->setVisible(qdRet == 1);
    missed->setVisible(qdRet == 2);
    if (qdRet == 1) {
        const GlobalFun::ShowInfo fragment = GlobalFun::getCommodityIconName(reply.spid);
        captured->setString(fragment.name);
        UIExtends::setColor(captured, yjsdQualityColour(fragment.color), true);
    }
    missed->enableOutline(kYjsdOutline);
    addLine(line);
}

void TreasureYJSDListUI::addSuccessLine(const pkt::SC_FabaoMulctOnekeyRet& reply) {
    engine::Node::Ptr line = successTemplate_->clone();
    WidgetBinder parts = binderFor(*line, std::string(kLayout) + " success line");
    // The reply carries a fragment id, so it is mapped to its treasure before the name is looked
    // up.
    const GlobalFun::ShowInfo info = GlobalFun::getFaBaoIconName(gamedata::getTargetIDWithFragID(reply.spid));
    auto* left = parts.need<engine::ui::Text>("//Label_left");
    auto* name = parts.need<engine::ui::Text>("//Label_name");
    auto* right = parts.need<engine::ui::Text>("//Label_right");
    name->setString(info.name);
    UIExtends::setColor(name, yjsdQualityColour(info.color));
    // The three texts follow one another.
    name->setPositionX(left->getPositionX() + left->getContentSize().width);
    // Needs the name's text and position to be set already: left at 10 and 40 wide puts the name
    // at 50, and a name 60 wide puts this text at 110.
    right->setPositionX(name->getPositionX() + name->getContentSize().width);
    addLine(line);
}

void TreasureYJSDListUI::showItemCount(std::int64_t count) {
    w_->itemCount->setString(std::to_string(count));
}
