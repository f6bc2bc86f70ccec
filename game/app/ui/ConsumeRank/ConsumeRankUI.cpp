/*
 * Holds the spend ranking's phase and end time in one shared record and draws the ranking window
 * from the state replies. A reply enters through RecvSC_ConsumeRankingMain, which stores the phase
 * and then sends CONSUMERANK_REFRESH; an open window matches the reply's players to its fixed rows
 * in draw and repaints in redraw. The player list is not in the shared record, only in the
 * window's rows, so a newly built window shows placeholders until its own request is answered. The
 * heartbeat renews the countdown and asks again every 60 seconds while phase 1 runs.
 */
#include "app/ui/ConsumeRank/ConsumeRankUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/ConsumeRankPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/ConsumeRank/ConsumeRankMsg.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

HG_REGISTER_WINDOW(ConsumeRankUI);

namespace ConsumeRank {
namespace {

// A player's quality colour (white outside 1 to 8) and head frame ("" outside 1 to 8), as the rankings draw
// them.
bool isConsumeQuality(std::int64_t colour) {
    return colour >= 1 && colour <= GlobaVar::kQualityCount;
}

engine::Color4B consumeNameColour(std::int64_t colour) {
    if (!isConsumeQuality(colour)) {
        return {255, 255, 255, 255};
    }
    const auto rgb = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(colour - 1)];
    return {rgb.r, rgb.g, rgb.b, 255};
}

std::string consumeHeadFrame(std::int64_t colour) {
    return isConsumeQuality(colour) ? std::string(GlobaVar::hero_color[static_cast<std::size_t>(colour - 1)])
                                    : std::string();
}

// The phase (0 closed, 1 running, 2 past its end) and the end as server time in seconds. The zero
// defaults mean closed until the first reply.
struct ConsumeRankState {
    std::uint8_t openflag = 0;
    std::uint32_t endtime = 0;
};

// A function-local static is built on first use, so callers do not depend on the start-up order of
// other globals.
ConsumeRankState& consumeRankState() {
    static ConsumeRankState held;
    return held;
}

// Pads to at least two digits without cutting longer values: 7 gives "07", 123 gives "123". The 24
// bytes hold any 64-bit value with its sign and the closing null.
std::string twoDigits(std::int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

}  // namespace

// The role name is part of the key, so roles sharing a device keep separate opened marks.
std::string localKey() {
    return PlayerData::get().getName() + "_isClickConsumeRank";
}

std::uint8_t openflag() {
    return consumeRankState().openflag;
}

std::uint32_t endtime() {
    return consumeRankState().endtime;
}

void RecvSC_ConsumeRankingMain(const pkt::SC_ConsumeRankingMain& state) {
    // Stored before the events go out, because the window's draw reads the phase through
    // openflag() and not from the event it receives.
    consumeRankState() = {state.openflag, state.endtime};
    if (state.openflag == 0) {
        // Clears the opened mark when the ranking is closed, so the red point lights again the
        // next time the phase turns to 1 or 2.
        GlobalFun::SaveKey(localKey(), "0");
    }
    const bool shown = state.openflag == 1 || state.openflag == 2;
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
    EventManager::sendEvent(evt::CONSUMERANK_REFRESH{state});
    if (shown) {
        showMainUIConsumeRankBtnRedPoint();
    }
}

// Lit until the window has been built once for this role: build saves kOpened, and the next state
// reply then takes the closing branch here.
void showMainUIConsumeRankBtnRedPoint() {
    if (GlobalFun::GetKey(localKey()) == kOpened) {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_ConsumeRankUI});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_ConsumeRankUI});
    }
}

// Phase 1 counts down to the end and shows the settling text once no time is left. Hours are not
// split into days: 3725 seconds left read 01, 02 and 05, while 90000 read 25, 00 and 00. Phase 2
// keeps the settling text for kSettleSeconds after the end: with an end of 1000, 1299 is still
// settling and 1300 is over. Other phases read as over.
std::string endTimeText(std::uint8_t flag, std::int64_t end, std::int64_t now) {
    if (flag == 1) {
        const std::int64_t left = end - now;
        if (left <= 0) {
            return "活动结算发奖中";
        }
        return "活动 " + twoDigits(left / 3600) + "时" + twoDigits(left % 3600 / 60) + "分" +
               twoDigits(left % 60) + "秒 后结束";
    }
    if (flag == 2 && now < end + kSettleSeconds) {
        return "活动结算发奖中";
    }
    return "活动已结束";
}

// Both ends of a range count, so a row with min 4 and max 10 serves ranks 4 to 10. The config
// table keeps ownership of the row; callers hold a plain pointer and must allow for null.
const ConsumeRankRow* rowFor(std::int64_t rank) {
    for (const auto& [key, row] : gamedata::loader().table<ConsumeRankRow>().rows()) {
        if (row->min <= rank && rank <= row->max) {
            return row.get();
        }
    }
    return nullptr;
}

// Puts the phase back to 0, which draw treats as over; the saved opened mark is left alone.
void reset() {
    consumeRankState() = {};
}

}  // namespace ConsumeRank

// The widgets of one row, looked up once when a cell is bound, so that drawCell need not search
// the layout for them at each repaint.
struct ConsumeRankUI::Cell {
    WidgetRef<engine::ui::ScrollView> rewards;
    WidgetRef<engine::ui::ImageView> rankBg;
    WidgetRef<engine::ui::Text> rank;
    WidgetRef<engine::ui::Text> vip;
    WidgetRef<engine::ui::Text> name;
    WidgetRef<engine::ui::Text> server;
    WidgetRef<engine::ui::Text> score;
    WidgetRef<engine::ui::ImageView> avatarFrame;
    WidgetRef<engine::ui::ImageView> head;
    WidgetRef<engine::ui::ImageView> headFrame;
    WidgetRef<engine::Node> info;
};

void ConsumeRankUI::init(const UIArgs& args) {
    GameUI::init(args);
    animateOpening_ = readArgs<Args>(args).animateOpening;
}

void ConsumeRankUI::build() {
    // Building the window counts as having seen it. The button's red point goes out with the reply
    // to the request that onShow sends.
    GlobalFun::SaveKey(ConsumeRank::localKey(), ConsumeRank::kOpened);
    // The rows are made once, with rank equal to index plus one, and their reward config is looked
    // up here only. Later replies change just the player part.
    for (int rank = 1; rank <= ConsumeRank::kRanks; ++rank) {
        rows_.push_back({rank, ConsumeRank::rowFor(rank), std::nullopt});
    }
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .clip = binder.ref<engine::Node>("//Panel_Clip"),
        .curRank = binder.ref<engine::ui::Text>("//Label_curRank"),
        .curConsume = binder.ref<engine::ui::Text>("//Label_curConsume"),
        .endTime = binder.ref<engine::ui::Text>("//Label_EndTime"),
    };
    widgets_->clip->setVisible(false);
    engine::Node* model = binder.need<engine::Node>("//Panel_Model");
    model->setVisible(false);
    // Cloned after the original was hidden, so the clone has to be made visible again. The hidden
    // original stays in the layout, and the held clone is the pattern for the table's cells.
    rowModel_ = model->clone();
    rowModel_->setVisible(true);
    engine::Node* reward = binder.need<engine::Node>("//reward_model");
    reward->setVisible(false);
    rewardModel_ = reward->clone();
    rewardModel_->setVisible(true);
    binder.onClick("//Panel_Back", [this] { playClosing(); });
    GlobalFun::clickContinueAni(binder.need<engine::Node>("//Image_click_continue"));
    for (const char* hidden : {"//Arm_openBack", "//Arm_OpenFront", "//Arm_Close", "//Image_Back"}) {
        binder.need<engine::Node>(hidden)->setVisible(false);
    }
    cells_ = CellTable<Cell>::of(
        *this, className() + " row", *rowModel_,
        {.count = [this] { return rows_.size(); },
         .bind =
             [](WidgetBinder& rowBinder) {
                 return Cell{
                     .rewards = rowBinder.ref<engine::ui::ScrollView>("//ScrollView_reward"),
                     .rankBg = rowBinder.ref<engine::ui::ImageView>("//Image_rankbg"),
                     .rank = rowBinder.ref<engine::ui::Text>("//Label_Rank"),
                     .vip = rowBinder.ref<engine::ui::Text>("//Label_vip"),
                     .name = rowBinder.ref<engine::ui::Text>("//Label_name"),
                     .server = rowBinder.ref<engine::ui::Text>("//Text_fuwu"),
                     .score = rowBinder.ref<engine::ui::Text>("//Text_score"),
                     .avatarFrame = rowBinder.ref<engine::ui::ImageView>("//Image_vipframe"),
                     .head = rowBinder.ref<engine::ui::ImageView>("//Image_head"),
                     .headFrame = rowBinder.ref<engine::ui::ImageView>("//Image_headFrame"),
                     .info = rowBinder.ref<engine::Node>("//Panel_info"),
                 };
             },
         .fill = [this](Cell& cell, std::size_t index) { drawCell(cell, rows_[index]); }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_listview"));
    table_->setDelegate(cells_);
    registEvent([this](const evt::CONSUMERANK_REFRESH& refresh) { draw(refresh.state); });
    registHearbeat();
}

// Draws what the window already holds first, so it is not blank while the request is on its way.
void ConsumeRankUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    playOpening();
    redraw();
    ConsumeRank::SendConsumeRankingMain();
}

void ConsumeRankUI::playOpening() {
    widgets_->clip->setVisible(true);
    if (!animateOpening_) {
        return;
    }
    // Cleared so that only the first showing plays the entrance. For 1.7 seconds animating_ blocks
    // closing and pauses the refresh count.
    animateOpening_ = false;
    animating_ = true;
    GlobalFun::delayPerform(
        widgets_->clip, [this] { animating_ = false; }, 1.7);
}

void ConsumeRankUI::playClosing() {
    // Presses during the entrance are ignored, and closing_ keeps a second press from scheduling
    // close() twice.
    if (animating_ || closing_) {
        return;
    }
    closing_ = true;
    animating_ = true;
    GlobalFun::delayPerform(
        widgets_->clip, [this] { close(); }, kCloseSeconds);
}

void ConsumeRankUI::draw(const pkt::SC_ConsumeRankingMain& state) {
    if (ConsumeRank::openflag() == 0) {
        GlobalFun::showErroTips(kOver);
        playClosing();
        return;
    }
    // Zero stands for unranked, and redraw shows its own text for it. It is set anew on each
    // reply, so a player who dropped off the list loses the old rank.
    ownRank_ = 0;
    const std::string& me = PlayerData::get().getPalyerId();
    for (const pkt::ConsumePlayerData& entry : state.playerList) {
        if (entry.playerid == me) {
            ownRank_ = entry.rank;
            break;
        }
    }
    ownSpend_ = state.consume;
    for (Row& row : rows_) {
        // Emptied before the search, so a rank missing from this reply falls back to the
        // placeholder instead of keeping its former player.
        row.player.reset();
        const auto found =
            std::find_if(state.playerList.begin(), state.playerList.end(),
                         [&](const pkt::ConsumePlayerData& entry) { return entry.rank == row.rank; });
        if (found != state.playerList.end()) {
            row.player = *found;
        }
    }
    redraw();
}

void ConsumeRankUI::redraw() {
    table_->reloadData();
    widgets_->curRank->setString(ownRank_ > 0 ? std::to_string(ownRank_) : "未上榜");
    widgets_->curConsume->setString(std::to_string(ownSpend_));
    widgets_->endTime->setString(ConsumeRank::endTimeText(ConsumeRank::openflag(), ConsumeRank::endtime(),
                                                          GlobalFun::getServerTime()));
    // Every repaint starts a full refresh interval and wakes a heartbeat that had stopped at the
    // end time.
    counter_ = 0;
    ticking_ = true;
}

void ConsumeRankUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (!ticking_) {
        return;
    }
    const std::uint8_t flag = ConsumeRank::openflag();
    const std::int64_t now = GlobalFun::getServerTime();
    // Worked out from server time on each beat rather than by adding up seconds, so late or
    // skipped beats cause no drift.
    widgets_->endTime->setString(ConsumeRank::endTimeText(flag, ConsumeRank::endtime(), now));
    if (flag != 1) {
        return;
    }
    // Widened to 64 bits before subtracting: in unsigned 32-bit arithmetic a passed end would wrap
    // to a huge remainder.
    if (static_cast<std::int64_t>(ConsumeRank::endtime()) - now <= 0) {
        // Settling: the refresh waits for the next state.
        ticking_ = false;
        return;
    }
    if (!animating_) {
        counter_ += seconds;
        if (counter_ >= kRefreshSeconds) {
            counter_ = 0;
            ConsumeRank::SendConsumeRankingMain();
        }
    }
}

// Fills a cell for either a ranked player or an empty rank. The cell may have shown another row
// before, so whatever one branch changes, such as visibility or the info width, the other has to
// set as well.
void ConsumeRankUI::drawCell(Cell& cell, const Row& row) {
    // Without this, each repaint would add another set of reward slots on top of the old ones.
    cell.rewards->removeAllChildren();
    cell.rewards->setTouchEnabled(false);
    if (row.config != nullptr) {
        const float width = rewardModel_->getContentSize().width;
        const auto count = static_cast<float>(row.config->reward.size());
        // Each slot takes its width plus a gap of 15, with one more gap in front. At a width of
        // 80, four rewards need 95 * 4 + 15 = 395, and the slots are placed at x 55, 150, 245 and
        // 340.
        const float needed = (width + 15) * count + 15;
        if (needed > cell.rewards->getContentSize().width) {
            cell.rewards->setInnerContainerSize({needed, cell.rewards->getContentSize().height});
        }
        for (std::size_t k = 0; k < row.config->reward.size(); ++k) {
            const gamedata::RewardRecord& reward = row.config->reward[k];
            engine::Node::Ptr slot = rewardModel_->clone();
            slot->setPosition(width / 2 + static_cast<float>(k) * (width + 15) + 15, slot->getPosition().y);
            cell.rewards->addChild(slot);
            WidgetBinder parts(*this, *slot, className() + " reward");
            DialogParts::paintReward({parts.need<engine::ui::ImageView>("//Image_bg"),
                                      parts.need<engine::ui::ImageView>("//Image_icon"),
                                      parts.need<engine::ui::ImageView>("//Image_color")},
                                     parts.need<engine::ui::Text>("//Text_num"), reward.enctype, reward.id,
                                     static_cast<double>(reward.num), false);
            const DialogParts::ItemLook look = DialogParts::lookOf(reward.enctype, reward.id);
            DialogParts::paintName(parts.need<engine::ui::Text>("//Text_name"), look.name, look.color);
        }
    }
    static const char* const kBadges[] = {"consume/ui_migao_1st.png", "consume/ui_migao_12ed.png",
                                          "consume/ui_migao_3rd.png"};
    // The first three ranks have their own badge pictures; from 4 on, one shared background
    // carries the number as text.
    cell.rankBg->loadTexture(row.rank <= 3 ? kBadges[row.rank - 1] : "consume/ui_migao_4.png");
    cell.rank->setVisible(row.rank > 3);
    cell.rank->setString(std::to_string(row.rank));
    cell.vip->setVisible(false);
    if (row.player) {
        const pkt::ConsumePlayerData& player = *row.player;
        cell.name->setVisible(true);
        cell.name->setString(player.playername);
        cell.name->setTextColor(ConsumeRank::consumeNameColour(player.color));
        cell.server->setString(player.servername + "-");
        cell.score->setString("消费:" + GlobalFun::GetWan(player.consume));
        cell.avatarFrame->setVisible(player.avatarbox > 0);
        if (player.avatarbox > 0) {
            cell.avatarFrame->loadTexture("vipframe/vip" + std::to_string(player.avatarbox) + ".png");
        }
        cell.head->loadTexture(GlobalFun::getKnightHead(std::to_string(player.icon)));
        cell.headFrame->loadTexture(ConsumeRank::consumeHeadFrame(player.color));
        if (player.viplevel > 0) {
            cell.vip->setVisible(true);
            // Levels above VIPGMFIRST are shown as GM numbers counted from it, so VIPGMFIRST + 2
            // reads "GM2", while VIPGMFIRST itself still reads as a V level.
            cell.vip->setString(player.viplevel > gamedata::VIPGMFIRST
                                    ? "GM" + std::to_string(player.viplevel - gamedata::VIPGMFIRST)
                                    : "V" + std::to_string(player.viplevel));
        }
        // Measured after both texts are set, since their widths depend on the strings. Server and
        // name widths of 120 and 130 give 250; 80 and 100 give the minimum of 210. The name then
        // starts where the server text ends.
        const float infoWidth =
            std::max(210.0f, cell.server->getContentSize().width + cell.name->getContentSize().width);
        cell.name->setPosition(cell.server->getPosition().x + cell.server->getContentSize().width,
                               cell.name->getPosition().y);
        cell.info->setContentSize({infoWidth, cell.info->getContentSize().height});
        return;
    }
    cell.name->setVisible(false);
    cell.server->setString("敬请期待");
    // Tells the spend needed for this rank from its config row, or 0 when no range covers the
    // rank.
    cell.score->setString("消费" + std::to_string(row.config != nullptr ? row.config->minimum : 0) +
                          "钻石可上榜");
    cell.avatarFrame->setVisible(false);
    cell.head->loadTexture("consume/wenhao.png");
    cell.headFrame->loadTexture(ConsumeRank::consumeHeadFrame(1));
    cell.vip->setString("");
    // Back to the minimum width, as a long player name may have widened this panel earlier.
    cell.info->setContentSize({210.0f, cell.info->getContentSize().height});
}

namespace {

void consumeRankLoad() {
    ScriptPacketManager::RegistScriptPacket(ConsumeRank::RecvSC_ConsumeRankingMain);
    EnterMainCall::replace("SendConsumeRankingMain", ConsumeRank::SendConsumeRankingMain);
    // Static, so the handler object outlives this function. A new day asks for the state even when
    // the window is closed, which keeps the top button current.
    static const EventHandler newDay([](const EventArgs&) { ConsumeRank::SendConsumeRankingMain(); });
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, newDay);
    MainSceneExit::keepForReconnect("ConsumeRank", ConsumeRank::reset);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/ConsumeRank/ConsumeRankUI", consumeRankLoad);
HG_REGISTER_POOL("ConsumeRank", [] { ConsumeRank::reset(); });
