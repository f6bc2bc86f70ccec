/*
 * Keeps a three-tab window in step with shareChargeDataPool, which holds the server's answers.
 * Opening tab 1 or 2, or getting a ranking reply, first copies money and privilege into members
 * and then redraws, while claimed marks and the ended flag are read from the pool at the moment of
 * drawing. Tabs 1 and 2 share one tier table and differ by a row offset; the ranking tab opens
 * when its reply arrives. A claim locks the window, remembers its row and sends a request, and the
 * events registered in `init` finish it.
 */
#include "app/ui/shareCharge/shareChargeMainLayer.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/ShareChargePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shareCharge/shareChargeDataPool.h"
#include "app/ui/shareCharge/shareChargeEvents.h"
#include "app/ui/shareCharge/shareChargeMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

HG_REGISTER_WINDOW(shareChargeMainLayer);

namespace {

// The values double as the loop index in `build` and pick the name in `makeTable`, so the
// template, area and table arrays there must keep this order.
enum ShareChargeTable { kTierTable = 0, kRankTable = 1, kBandTable = 2 };
constexpr float kShareChargeGap = 10;

void shareChargeBox(const std::string& text) {
    openWindow(eUI::UI_CommonUIMsgBox, CommonUIMsBox::Args{.text = text});
}

// The rewards side by side in a strip that does not drag; it widens when they do not fit.
void shareChargeStrip(engine::ui::ScrollView* strip, const std::vector<RewardEntry>& rewards) {
    // The strip is filled anew on each draw, so the heads of the last draw have to go first or
    // they would pile up.
    strip->removeAllChildren();
    strip->setTouchEnabled(false);
    const float w = DialogParts::kRewardHeadSize.width;
    // With heads 80 wide, three rewards need (80 + 10) * 3 + 10 = 280, and the heads stand at x 5,
    // 95 and 185.
    const float inner = (w + kShareChargeGap) * static_cast<float>(rewards.size()) + kShareChargeGap;
    // The inner size is never reduced here, so callers put the template's size back first;
    // otherwise a short row would keep the width of a longer one drawn before it in the same cell.
    if (inner > strip->getContentSize().width) {
        strip->setInnerContainerSize({inner, strip->getContentSize().height});
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::Node::Ptr head = DialogParts::rewardHead(rewards[i].type, rewards[i].defineid,
                                                         static_cast<double>(rewards[i].count));
        head->setPosition({static_cast<float>(i) * (w + kShareChargeGap) + 5, 0});
        strip->addChild(head);
    }
}

}  // namespace

// Puts the tab, claim and lock state back to its start and subscribes to the replies.
void shareChargeMainLayer::init(const UIArgs& args) {
    GameUI::init(args);
    tab_ = 1;
    claimTab_ = 1;
    claimedRow_ = 1;
    free_ = 0;
    locked_ = false;
    // The event carries no row, so `showReward` relies on `claimedRow_`, noted when the request
    // was sent.
    registEvent(EVT::SHARECHARE_GETBACK, EventHandler([this](const EventArgs&) { showReward(); }), this);
    // A refusal leaves the page and the claimed marks alone, so the same row can be tapped again.
    registEvent(EVT::SHARECHARE_REFUSED, EventHandler([this](const EventArgs&) { locked_ = false; }), this);
    registEvent(EVT::SHARECHARE_RANKBACK, EventHandler([this](const EventArgs&) { showRank(); }), this);
    registEvent([this](const evt::SHARECHARE_NEWDATA& refresh) { updatePage(refresh); });
}

// The order matters: the tables need the bound areas, and the closing `respondEvent(1)` uses both
// the tab buttons and the tier table.
void shareChargeMainLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_top"),
        .title = binder.ref<engine::ui::ImageView>("//Image_title"),
        .tipsBg = binder.ref<engine::Node>("//Image_tipsBg"),
        .tips = binder.ref<engine::ui::Text>("//Label_tips"),
        .gap = binder.ref<engine::Node>("//Panel_gap"),
        .gapNum = binder.ref<engine::ui::Text>("//Panel_gap//Label_gapNum"),
        .personal = binder.ref<engine::Node>("//Panel_personal"),
        .myRank = binder.ref<engine::ui::Text>("//Panel_personal//Label_myRank"),
        .myMoney = binder.ref<engine::ui::Text>("//Panel_personal//Label_myMoney"),
        .activate = binder.ref<engine::ui::Button>("//Button_activate"),
        .subTabs = binder.ref<engine::Node>("//Panel_subTab"),
        .tierArea = binder.ref<engine::Node>("//Panel_tierList"),
        .rankArea = binder.ref<engine::Node>("//Panel_rankList"),
        .rewardArea = binder.ref<engine::Node>("//Panel_rewardList"),
        .tabs = {},
    };
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_activate", [this] {
        // Asks the pool and not the copy in `vip_`, so a privilege that came in since the last
        // copy does not start a second purchase.
        if (!shareChargeDataPool::get().getVipState()) {
            activate(tab_);
        }
    });
    const char* templates[] = {"//Panel_tierCell", "//Panel_rankCell", "//Panel_rankRewardCell"};
    engine::Node* areas[] = {w_->tierArea, w_->rankArea, w_->rewardArea};
    engine::ui::TableView::Ptr* tables[] = {&tiers_, &ranks_, &rewards_};
    for (int kind = 0; kind < 3; ++kind) {
        // The template itself stays hidden in the layout; `makeTable` clones it and shows the
        // clone.
        engine::Node* model = binder.need<engine::Node>(templates[kind]);
        model->setVisible(false);
        *tables[kind] = makeTable(areas[kind], model, kind);
    }
    w_->activate->setVisible(false);
    w_->subTabs->setVisible(false);
    w_->personal->setVisible(false);
    std::vector<CheckPageBtn> buttons;
    for (const char* name : {"//CheckBox_1", "//CheckBox_2"}) {
        const std::string base(name);
        buttons.push_back({binder.need<engine::ui::Widget>(base),
                           binder.need<engine::Node>(base + "//Image_check"),
                           binder.need<engine::Node>(base + "//Image_uncheck")});
    }
    subTabGroup_ = CheckPageUI::create(this, buttons);
    // Pushed in tab order, because `pageStatus` takes the button at index i for tab i + 1.
    for (const char* name : {"//Button_charge", "//Button_privilege", "//Button_rank"}) {
        w_->tabs.push_back(binder.ref<engine::ui::Button>(name));
    }
    binder.onClick("//Button_charge", [this] { respondEvent(1); });
    binder.onClick("//Button_privilege", [this] { respondEvent(2); });
    // Sends the request and leaves `tab_` as it is; the page changes in `showRank` once the reply
    // is in.
    binder.onClick("//Button_rank", [] { send_CS_ShareChargeRank(); });
    respondEvent(1);
}

void shareChargeMainLayer::teardown() {
    shareChargeDataPool::get().setLayerState(false);
}

// Counts the free tiers anew and redraws, since tab 2 finds its rows through `free_`. Tab 3 is
// passed over because `refreshData` does no more than load the title there.
void shareChargeMainLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    free_ = ShareChargeRules::freeCount(ShareChargeRules::tiers());
    TopBarUI::entrance(w_->topBar, this, 1);
    if (tab_ != 3) {
        refreshData();
    }
}

engine::ui::TableView::Ptr shareChargeMainLayer::makeTable(engine::Node* area, engine::Node* model,
                                                           int kind) {
    engine::Node::Ptr copy = model->clone();
    copy->setVisible(true);
    // The delegate is handed the clone by reference, so the window keeps it alive here.
    models_.push_back(copy);
    engine::ui::TableView::Ptr table = GlobalFun::addTableView(area);
    std::function<std::size_t()> count;
    std::function<void(Cell&, std::size_t)> draw;
    if (kind == kTierTable) {
        // One list holds the tiers of both tabs, the free ones first, and each tab shows half of
        // it. With 12 tiers a tab has 6 rows.
        count = [] { return ShareChargeRules::tiers().size() / 2; };
        // Table indices count from 0 while `drawTier`, `claim` and the pool's rows count from 1.
        draw = [this](Cell& cell, std::size_t index) { drawTier(cell, static_cast<int>(index) + 1); };
    } else if (kind == kRankTable) {
        count = [] { return shareChargeDataPool::get().getRankInfo().size(); };
        draw = [this](Cell& cell, std::size_t index) { drawRank(cell, index); };
    } else {
        count = [] { return ShareChargeRules::bands().size(); };
        draw = [this](Cell& cell, std::size_t index) { drawBand(cell, index); };
    }
    static constexpr std::array<const char*, 3> kKinds = {" tier", " rank", " band"};
    table->setDelegate(CellTable<Cell>::of(
        *this, std::string(kLayout) + kKinds[static_cast<std::size_t>(std::clamp(kind, 0, 2))], *copy,
        {.count = std::move(count),
         .bind = [kind](WidgetBinder& parts) { return bindCell(parts, kind); },
         .fill =
             [draw = std::move(draw)](Cell& cell, std::size_t index) {
                 cell.root->setName("Cell_" + std::to_string(index + 1));
                 draw(cell, index);
             }}));
    return table;
}

// Sets the parts that belong to `kind` and leaves the rest empty. The draw methods dereference
// their parts without a test, so a cell may go only to the method of its own kind.
shareChargeMainLayer::Cell shareChargeMainLayer::bindCell(WidgetBinder& parts, int kind) {
    Cell cell{.root = parts.root()};
    if (kind != kRankTable) {
        cell.strip = parts.ref<engine::ui::ScrollView>("//ScrollView_reward");
        // Taken at binding, before any draw can widen the strip.
        cell.stripInner = (*cell.strip)->getInnerContainerSize();
    }
    if (kind == kTierTable) {
        cell.progress = parts.ref<engine::ui::Text>("//Label_progress");
        cell.button = parts.ref<engine::ui::Button>("//Button_get");
        cell.claimed = parts.ref<engine::Node>("//Image_claimed");
    } else if (kind == kRankTable) {
        cell.crown = parts.ref<engine::ui::ImageView>("//Image_crown");
        cell.name = parts.ref<engine::ui::Text>("//Label_name");
        cell.money = parts.ref<engine::ui::Text>("//Label_money");
        cell.level = parts.ref<engine::ui::Text>("//Label_level");
        cell.guild = parts.ref<engine::ui::Text>("//Label_guild");
        cell.headBg = parts.ref<engine::ui::ImageView>("//Image_headBg");
        cell.head = parts.ref<engine::ui::ImageView>("//Image_head");
        cell.frame = parts.ref<engine::ui::ImageView>("//Image_frame");
    } else {
        cell.rankLabel = parts.ref<engine::ui::Text>("//Label_rank");
    }
    return cell;
}

// Draws tier `r` of the shown tab. Its look follows from two facts: whether the server's total has
// reached the tier, and whether the pool has the row as claimed.
void shareChargeMainLayer::drawTier(Cell& cell, int r) {
    const std::vector<ShareChargeTier> tiers = ShareChargeRules::tiers();
    const int row = rowOf(r);
    // On tab 2 the row is `free_ + r`, which can run past the list if the free tiers are not
    // exactly half of it; such a cell is logged and left undrawn.
    if (row < 1 || static_cast<std::size_t>(row) > tiers.size()) {
        engine::log::error("shared recharge: no sharepay_num row {}", row);
        return;
    }
    const ShareChargeTier& tier = tiers[static_cast<std::size_t>(row - 1)];
    (*cell.progress)->setString(ShareChargeRules::progress(serverMoney_, tier.Money));
    engine::ui::Button* button = *cell.button;
    // Equality counts: a total of 600 reaches a tier of 600, while 599 leaves the button dim and
    // dead to touch. The total is widened to 64 bits so that the comparison is signed.
    const bool reached = static_cast<std::int64_t>(serverMoney_) >= tier.Money;
    const bool claimed = shareChargeDataPool::get().getShareTotalList(static_cast<std::size_t>(row)) == 1;
    button->setBright(reached);
    button->setTouchEnabled(reached && !claimed);
    button->setVisible(!claimed);
    (*cell.claimed)->setVisible(claimed);
    // Hands on `r` and not `row`, because `claim` adds the tab's offset itself; passing `row`
    // would add it twice on tab 2.
    button->addClickEventListener([this, r](engine::ui::Widget*) { claim(r); });
    (*cell.strip)->setInnerContainerSize(cell.stripInner);
    shareChargeStrip(*cell.strip, tier.Reward);
}

// Fills one ranking line. The crown depends on the position alone and is loaded before the player
// is looked up.
void shareChargeMainLayer::drawRank(Cell& cell, std::size_t index) {
    const auto& top = shareChargeDataPool::get().getRankInfo();
    const int rank = static_cast<int>(index) + 1;
    (*cell.crown)->loadTexture("ui/common/huangguan_" + std::to_string(rank) + ".png");
    const pkt::ShareChargeRankOne* entry = nullptr;
    // Matched by the `rank` field, so the order of the list does not matter; if two entries
    // carried the same rank, the later one would be shown.
    for (const pkt::ShareChargeRankOne& one : top) {
        if (one.rank == rank) {
            entry = &one;
        }
    }
    if (entry == nullptr) {
        return;
    }
    (*cell.name)->setString(entry->name);
    engine::ui::Text* money = *cell.money;
    money->setString(std::to_string(entry->money));
    GlobalFun::addOutLine(money, engine::Color4B{0, 0, 0, 255}, 2);
    (*cell.level)->setString(std::to_string(entry->level));
    (*cell.guild)->setString(entry->FacName);
    (*cell.headBg)->loadTexture(DialogParts::qualityBackground(1));
    (*cell.head)->loadTexture(GlobalFun::getKnightHead(std::to_string(entry->icon)));
    GlobalFun::setFrameImg(*cell.frame, 1, ItemShowType::partner);
}

void shareChargeMainLayer::drawBand(Cell& cell, std::size_t index) {
    const std::vector<ShareChargeBand> bands = ShareChargeRules::bands();
    if (index >= bands.size()) {
        return;
    }
    engine::ui::Text* label = *cell.rankLabel;
    label->setString(ShareChargeRules::bandLabel(bands[index].StartRank, bands[index].EndRank));
    // A band of a single place, such as 1 to 1, keeps the full size; a range such as 4 to 10 is
    // scaled to 0.7.
    label->setScale(bands[index].StartRank == bands[index].EndRank ? 1.0f : 0.7f);
    (*cell.strip)->setInnerContainerSize(cell.stripInner);
    shareChargeStrip(*cell.strip, bands[index].Reward);
}

// Takes the values that stay fixed until the next tab change or ranking reply. Claimed marks are
// not among them, so `showReward` can redraw without calling this.
void shareChargeMainLayer::copyState() {
    const shareChargeDataPool& pool = shareChargeDataPool::get();
    vip_ = pool.getVipState();
    myMoney_ = pool.getMyMoney();
    serverMoney_ = pool.getSeverMoney();
}

// Opens tab 1 or 2. The copy comes first because `refreshData` and the tier cells draw from the
// members, and `tab_` must be set before `pageStatus` compares against it.
void shareChargeMainLayer::respondEvent(int tab) {
    copyState();
    tab_ = tab;
    pageStatus();
    refreshData();
}

// The current tab's button is dimmed and takes no touch, so it cannot open its own page again.
void shareChargeMainLayer::pageStatus() {
    for (std::size_t i = 0; i < w_->tabs.size(); ++i) {
        const bool current = static_cast<int>(i) + 1 == tab_;
        w_->tabs[i]->setBright(!current);
        w_->tabs[i]->setTouchEnabled(!current);
    }
}

// Redraws the shown tab from the members as they stand; to pick up new money or a new privilege,
// go through `respondEvent`.
void shareChargeMainLayer::refreshData() {
    static const char* titles[] = {"ui/sharecharge/ui_title_gongxiangchongzhi.png",
                                   "ui/sharecharge/ui_title_gongxiantequan.png",
                                   "ui/sharecharge/ui_title_gongxianbang.png"};
    if (tab_ < 1 || tab_ > 3) {
        return;
    }
    w_->title->loadTexture(titles[tab_ - 1]);
    // For the ranking the title is all that is set here; `showRank` and `onFuncEvent` see to the
    // rest.
    if (tab_ == 3) {
        return;
    }
    // Each part is set outright, shown or hidden, because `showRank` may have left it in the other
    // state.
    w_->tipsBg->setVisible(true);
    w_->tips->setVisible(true);
    w_->tips->setString(tab_ == 1 ? "单日完成任意充值即可参与共享充值奖励"
                                  : "激活特权永久享有额外领取一次奖励机会");
    w_->gap->setVisible(false);
    w_->personal->setVisible(false);
    w_->subTabs->setVisible(false);
    w_->rankArea->setVisible(false);
    w_->rewardArea->setVisible(false);
    w_->tierArea->setVisible(true);
    const bool ended = shareChargeDataPool::get().getActiveIsEnd() == 1;
    // Once the activity has ended, the button still shows on tab 2 without the privilege, but dim
    // and without touch.
    w_->activate->setVisible(tab_ == 2 && !vip_);
    w_->activate->setBright(!ended);
    w_->activate->setTouchEnabled(!ended);
    tiers_->reloadData();
}

// Tab 1 asks for a recharge of the player's own, tab 2 for the privilege. While a reply is
// awaited, further claims are dropped without a message.
void shareChargeMainLayer::claim(int r) {
    shareChargeDataPool& pool = shareChargeDataPool::get();
    if (tab_ == 1) {
        if (myMoney_ > 0 && !locked_) {
            // The lock goes on before the request leaves. A second tap would otherwise overwrite
            // `claimedRow_`, and the first reply would be credited to the wrong row.
            locked_ = true;
            pool.setActiving(false);
            claimTab_ = 1;
            claimedRow_ = r;
            send_CS_ShareChargeOperate(static_cast<std::uint32_t>(r));
        } else if (myMoney_ == 0) {
            shareChargeBox("充值任意金额可领取奖励");
        }
        return;
    }
    if (tab_ != 2) {
        return;
    }
    // Without the privilege a tap claims nothing: it reports the end of the activity or offers the
    // purchase, which starts from the second button.
    if (!vip_) {
        if (pool.getActiveIsEnd() == 1) {
            shareChargeBox("今日活动结束,当前无法激活");
            return;
        }
        openWindow(eUI::UI_CommonYesOrNo,
                   CommonYesOrNoUI::Args{.text = "是否激活特权",
                                         .first = {GlobalFun::getConsStr(110735), {}},
                                         .second = {GlobalFun::getConsStr(154033), [this] { activate(2); }}});
        return;
    }
    // The server and the pool count through both tabs: with 6 free tiers, the second cell here is
    // row 8. On tab 1 `r` is already the row.
    const int row = free_ + r;
    if (pool.getShareTotalList(static_cast<std::size_t>(row)) == 0 && !locked_) {
        locked_ = true;
        claimTab_ = 2;
        claimedRow_ = row;
        send_CS_ShareChargeOperate(static_cast<std::uint32_t>(row));
    }
}

// Starts the purchase. `claimTab_` is the page a plain refresh opens, so the caller passes the tab
// the player should come back to.
void shareChargeMainLayer::activate(int claimTab) {
    claimTab_ = claimTab;
    // Only the server's state push marks the privilege bought.
    CommonServices::shop().payChargeGoods(ShareChargeRules::kPrivilegeMark);
    shareChargeDataPool::get().setActiving(true);
}

// Finishes a granted claim: marks the row, shows its rewards and unlocks. A row outside the tier
// list skips the reward window but still unlocks.
void shareChargeMainLayer::showReward() {
    // Has to come before `refreshData`, since `drawTier` reads the claimed state from the pool.
    shareChargeDataPool::get().setShareTotalList(static_cast<std::size_t>(claimedRow_));
    const std::vector<ShareChargeTier> tiers = ShareChargeRules::tiers();
    if (claimedRow_ >= 1 && static_cast<std::size_t>(claimedRow_) <= tiers.size()) {
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{.rewards = tiers[static_cast<std::size_t>(claimedRow_ - 1)].Reward});
    }
    locked_ = false;
    refreshData();
}

// Either kind also switches the page. The privilege's arrival opens tab 2; a plain refresh opens
// the tab of the last claim or purchase, even if the ranking is showing.
void shareChargeMainLayer::updatePage(const evt::SHARECHARE_NEWDATA& refresh) {
    if (refresh.kind == ShareChargeRules::ActivingBack) {
        shareChargeBox("特权激活成功！");
        respondEvent(2);
        return;
    }
    respondEvent(claimTab_);
}

// Opens the ranking from its reply. `refreshData` runs first for the title, then the parts of this
// tab are set.
void shareChargeMainLayer::showRank() {
    copyState();
    tab_ = 3;
    pageStatus();
    refreshData();
    const shareChargeDataPool& pool = shareChargeDataPool::get();
    const auto& rank = pool.getrankPool();
    // With no ranking data both values are 0, which leads to the unranked text and the hint to
    // recharge.
    const std::uint32_t myRank = rank ? rank->MyRank : 0;
    const std::uint32_t top50 = rank ? rank->Top50Money : 0;
    w_->subTabs->setVisible(true);
    w_->activate->setVisible(false);
    // Places 1 to 50 count as ranked; 0 and 51 alike show as not listed.
    if (myRank >= 1 && myRank <= 50) {
        w_->tipsBg->setVisible(false);
        w_->myRank->setString(std::to_string(myRank));
    } else {
        w_->tipsBg->setVisible(true);
        w_->myRank->setString("未上榜");
        if (top50 > 0) {
            w_->tips->setVisible(false);
            w_->gap->setVisible(true);
            // Signed 64-bit, because the unsigned values would wrap when the player has more than
            // the 50th place. 500 against 300 shows 200; 500 against 500 gives 0 and shows "1", as
            // a tie still needs more.
            const std::int64_t gap = static_cast<std::int64_t>(top50) - static_cast<std::int64_t>(myMoney_);
            w_->gapNum->setString(gap <= 0 ? "1" : std::to_string(gap));
        } else {
            w_->tips->setVisible(true);
            w_->tips->setString("充值任意金额即可上榜!");
            w_->gap->setVisible(false);
        }
    }
    w_->myMoney->setString(std::to_string(myMoney_));
    w_->tierArea->setVisible(false);
    // Comes after the branches above so that the end notice replaces whichever hint they chose.
    if (pool.getActiveIsEnd() == 1) {
        w_->tipsBg->setVisible(true);
        w_->tips->setVisible(true);
        w_->gap->setVisible(false);
        w_->tips->setString("今日活动已结束!");
    }
    // The ranking list and the personal panel are not shown by this method; that happens in
    // `onFuncEvent`.
    subTabGroup_->setShowPage(1);
}

// Switches between ranking (index 1) and rank rewards (any other index). Just the table coming
// into view is reloaded, so it reads its rows at that moment.
void shareChargeMainLayer::onFuncEvent(int index) {
    const bool ranking = index == 1;
    w_->personal->setVisible(ranking);
    w_->rankArea->setVisible(ranking);
    w_->rewardArea->setVisible(!ranking);
    (ranking ? ranks_ : rewards_)->reloadData();
}
