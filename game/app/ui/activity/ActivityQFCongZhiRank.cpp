/*
 * Shows the recharge ranking page with two tabs, the players' ranking and the reward bands.
 * build() reads the bands from configuration and draws their rows once, while the ranking rows are
 * drawn anew for each server reply. updateInfo() starts a showing: it notes the activity id, asks
 * for the ranking and picks the end panel at once, and the reply later reaches updateUI() through
 * RecvAllChargeRankMain. Both lists clone their rows from the templates in models_, so build()
 * must run before any other drawing.
 */
#include "app/ui/activity/ActivityQFCongZhiRank.h"

#include "app/ModuleRegistry.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/AllChargeRankPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityAllPeopleCharge.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/StateReset.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>

namespace {

// This array and the crowns below are indexed by rank - 1, so a caller must first make sure that
// the rank lies between 1 and 3.
constexpr std::array<const char*, 3> kQFRankImages{"text/txt/phb_1st.png", "text/txt/phb_2st.png",
                                                   "text/txt/phb_3st.png"};
constexpr std::array<const char*, 3> kQFCrownImages{"common/huangguan_1.png", "common/huangguan_2.png",
                                                    "common/huangguan_3.png"};

// The id passed to the last updateInfo() that found a page. It is empty before that and is emptied
// again whenever the slot drops the page, so it never outlives the page it describes.
std::optional<std::int64_t>& qfShown() {
    static std::optional<std::int64_t> id;
    return id;
}

ActivityPageSlot<ActivityQFCongZhiRank>& qfSlot() {
    static ActivityPageSlot<ActivityQFCongZhiRank> pages([] { qfShown().reset(); });
    return pages;
}

// Turns a quality that counts from 1 into an array index and keeps it in range: 0 and 1 both give
// 0, 3 gives 2, and anything above kQualityCount gives the last index.
std::size_t qfQuality(std::int64_t color) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(color, 1, GlobaVar::kQualityCount) - 1);
}

void qfEndList(engine::ui::ListView& list) {
    list.refreshView();
}

void RecvAllChargeRankMain(const pkt::SC_AllChargeRankMain& reply) {
    // The page may have been dropped between request and reply; the reply is then ignored.
    if (ActivityQFCongZhiRank* page = ActivityQFCongZhiRank::instance()) {
        page->updateUI(reply);
    }
}

void loadQFCongZhiRank() {
    qfSlot().listen();
    ScriptPacketManager::RegistScriptPacket(RecvAllChargeRankMain);
}

}  // namespace

namespace QFCongZhiRankRules {

// A row always yields a band, even when `reward` is missing or not an array; the band then has no
// rewards. Entries that are not objects are skipped one by one, without losing the rest of the
// row.
std::vector<QFRankBand> bands() {
    std::vector<QFRankBand> list;
    for (const gamedata::Json* row : rankpage::tableRows("repaidgifts_qf", "recharge ranking")) {
        QFRankBand band{rankpage::number(*row, "min"), rankpage::number(*row, "max"), {}};
        if (const auto reward = row->find("reward"); reward != row->end() && reward->is_array()) {
            for (const gamedata::Json& entry : *reward) {
                if (entry.is_object()) {
                    band.reward.push_back(
                        CommonAwardTips::make(static_cast<int>(rankpage::number(entry, "RewardType")),
                                              static_cast<int>(rankpage::number(entry, "DefineID")),
                                              rankpage::number(entry, "Count")));
                }
            }
        }
        list.push_back(std::move(band));
    }
    return list;
}

// With an end of 1000, a time of 999 leaves 1 and gives Running, 1000 up to 1299 give JustEnded,
// and 1300 leaves exactly -300 and gives Ended. The moment of the end itself therefore no longer
// counts as running.
QFEndPanel endPanel(std::int64_t endtime, std::int64_t now) {
    const std::int64_t left = endtime - now;
    if (left > 0) {
        return QFEndPanel::Running;
    }
    return left > -300 ? QFEndPanel::JustEnded : QFEndPanel::Ended;
}

// A band of one rank, such as 5 to 5, uses the text with a single number; 4 to 10 uses the one
// with both limits.
std::string bandText(const QFRankBand& band) {
    return band.min == band.max ? GlobalFun::getConsStr(110341, band.min)
                                : GlobalFun::getConsStr(110342, band.min, band.max);
}

}  // namespace QFCongZhiRankRules

// Goes through the slot, so a second call returns the existing page without building it again.
engine::Node::Ptr ActivityQFCongZhiRank::create() {
    return qfSlot().create();
}

ActivityQFCongZhiRank* ActivityQFCongZhiRank::instance() {
    return qfSlot().instance().get();
}

void ActivityQFCongZhiRank::reqeatAllChargeRankMain() {
    ActivityMsg::askAllChargeRankMain();
}

void ActivityQFCongZhiRank::updateInfo(const pkt::ActivityOneItem& record, std::int64_t id) {
    ActivityQFCongZhiRank* page = instance();
    // Without a page neither the id is stored nor a request sent.
    if (page == nullptr) {
        return;
    }
    qfShown() = id;
    reqeatAllChargeRankMain();
    // The end time comes with the activity record, so the panel is right before the ranking reply
    // arrives.
    page->showEnd(record.endtime);
}

std::optional<std::int64_t> ActivityQFCongZhiRank::shownActivity() {
    return qfShown();
}

void ActivityQFCongZhiRank::build() {
    bands_ = QFCongZhiRankRules::bands();
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    std::vector<CheckPageBtn> buttons;
    for (const std::string name : {"//CheckBox_1", "//CheckBox_2"}) {
        // The parts of a tab are looked up below its own box, for example //CheckBox_1/CheckText,
        // because both boxes use the same child names.
        buttons.push_back({binder.need<engine::ui::Widget>(name),
                           binder.need<engine::ui::Text>(name + "/CheckText"),
                           binder.need<engine::ui::Text>(name + "/unCheckText"),
                           binder.need<engine::ui::ImageView>(name + "/Image_mark"), nullptr});
    }
    widgets_ = Widgets{
        .rankList = binder.ref<engine::ui::ListView>("//ListView_rank"),
        .rewardList = binder.ref<engine::ui::ListView>("//ListView_reward"),
        .empty = binder.ref<engine::Node>("//Text_empty"),
        .myScore = binder.ref<engine::ui::Text>("//Text_myScore"),
        .myRank = binder.ref<engine::ui::Text>("//Text_myRank"),
        .endTime = binder.ref<engine::ui::Text>("//Text_endTime"),
        .running = binder.ref<engine::Node>("//Panel_running"),
        .justEnded = binder.ref<engine::Node>("//Panel_justEnded"),
        .ended = binder.ref<engine::Node>("//Panel_ended"),
    };
    // Until updateInfo() supplies an end time the page stands on the ended panel, so exactly one
    // of the three is visible from the start.
    widgets_->running->setVisible(false);
    widgets_->justEnded->setVisible(false);
    widgets_->ended->setVisible(true);
    // The templates have to be taken before the loop below, which clones a reward row for each
    // band.
    models_ = rankpage::Models::take(binder);
    widgets_->rewardList->removeAllItems();
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        engine::Node::Ptr row = models_.rewardCell->clone();
        row->setVisible(true);
        // Row i of the list always shows bands_[i], as neither changes after build().
        setModelInfo2(*row, i);
        widgets_->rewardList->pushBackCustomItem(row);
    }
    qfEndList(*widgets_->rewardList);
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    // Comes last, because selecting a tab leads to onFuncEvent(), which works on the widgets bound
    // above.
    tabs_->setShowPage(1);
}

// Tab 1 is the ranking and any other index the reward list. Asking for the tab already shown
// returns early, which updateUI() relies on when it marks the tab again.
void ActivityQFCongZhiRank::onFuncEvent(int index) {
    if (index == tab_) {
        return;
    }
    tab_ = index;
    // Both lists are switched off before one is switched on. Touch is turned off along with
    // visibility so that the hidden list cannot take drags meant for the other.
    for (engine::ui::ListView* list : {widgets_->rankList, widgets_->rewardList}) {
        list->setVisible(false);
        list->setTouchEnabled(false);
    }
    widgets_->empty->setVisible(false);
    engine::ui::ListView* shown = index == 1 ? widgets_->rankList : widgets_->rewardList;
    shown->setVisible(true);
    shown->setTouchEnabled(true);
    // The empty notice belongs to the ranking only, so the reward tab never shows it, even with no
    // ranked players.
    widgets_->empty->setVisible(index == 1 && ranks_.empty());
}

// Reads the answer from the widgets themselves, so there is no separate state to keep in step with
// showEnd(). It is empty only when none of the three panels is visible.
std::optional<QFEndPanel> ActivityQFCongZhiRank::shownPanel() const {
    if (widgets_->running->isVisible()) {
        return QFEndPanel::Running;
    }
    if (widgets_->justEnded->isVisible()) {
        return QFEndPanel::JustEnded;
    }
    if (widgets_->ended->isVisible()) {
        return QFEndPanel::Ended;
    }
    return std::nullopt;
}

void ActivityQFCongZhiRank::showEnd(std::int64_t endtime) {
    widgets_->running->setVisible(false);
    widgets_->justEnded->setVisible(false);
    widgets_->ended->setVisible(false);
    // An end time of 0 or less has no date to show, so the label keeps its text. Otherwise the
    // date is cut to the hour: an end at 21:30 reads 21时.
    if (endtime > 0) {
        const GlobalFun::TimeData date = GlobalFun::getTimeData(endtime);
        widgets_->endTime->setString(std::to_string(date.Year) + "年" + std::to_string(date.Month) + "月" +
                                     std::to_string(date.Day) + "日" + std::to_string(date.Hour) + "时");
    }
    // All three panels were hidden above, so exactly one is visible after this, whichever was
    // shown before.
    switch (QFCongZhiRankRules::endPanel(endtime, GlobalFun::getServerTime())) {
        case QFEndPanel::Running:
            widgets_->running->setVisible(true);
            break;
        case QFEndPanel::JustEnded:
            widgets_->justEnded->setVisible(true);
            break;
        case QFEndPanel::Ended:
            widgets_->ended->setVisible(true);
            break;
    }
}

void ActivityQFCongZhiRank::updateUI(const pkt::SC_AllChargeRankMain& reply) {
    widgets_->myScore->setString(std::to_string(reply.myscore));
    // Rank 0 stands for a player without a place and is shown as a text instead of a number.
    widgets_->myRank->setString(reply.myrank == 0 ? GlobalFun::getConsStr(110200)
                                                  : std::to_string(reply.myrank));
    // Must come before the next two steps, since the empty notice and reloadRanks() both read
    // ranks_ and not the reply.
    ranks_ = reply.ranklist;
    widgets_->empty->setVisible(ranks_.empty() && tab_ == 1);
    reloadRanks();
    if (tabs_ && tab_ != 0) {
        // Marks the tab again without switching: the same index keeps the lists as they are.
        tabs_->setShowPage(tab_);
    }
}

void ActivityQFCongZhiRank::reloadRanks() {
    // The old rows go first; otherwise each reply would add its players below those of the last
    // one.
    widgets_->rankList->removeAllItems();
    for (std::size_t i = 0; i < ranks_.size(); ++i) {
        engine::Node::Ptr row = models_.rankCell->clone();
        row->setVisible(true);
        setModelInfo1(*row, i);
        widgets_->rankList->pushBackCustomItem(row);
    }
    qfEndList(*widgets_->rankList);
}

void ActivityQFCongZhiRank::setModelInfo1(engine::Node& row, std::size_t position) {
    // at() throws on a position outside ranks_ where plain indexing would read past the end.
    const pkt::AllChargeRankPlayerData& player = ranks_.at(position);
    WidgetBinder binder(ActivityPages::host(), row, std::string(kLayout) + " ranking row");
    auto* rankImage = binder.need<engine::ui::ImageView>("//Image_rank");
    auto* rank = binder.need<engine::ui::Text>("//Text_rank");
    // Guards the image lookup below: rank 2 takes kQFRankImages[1], while ranks from 4 on are
    // written as a number. Image and number are never shown together.
    const bool top = player.rank >= 1 && player.rank <= 3;
    rankImage->setVisible(top);
    rank->setVisible(!top);
    if (top) {
        UIExtends::setImage(rankImage, kQFRankImages[player.rank - 1], false);
    } else {
        rank->setString(std::to_string(player.rank));
        rank->enableOutline({0, 0, 0, 255}, 2);
    }
    const std::size_t quality = qfQuality(player.color);
    binder.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    binder.need<engine::ui::ImageView>("//Image_icon")
        ->loadTexture(std::string(config::dirRes::icon) + "knight/" + std::to_string(player.icon) + ".png");
    auto* frame = binder.need<engine::ui::ImageView>("//Image_frame");
    // A player with an avatar box gets that frame in place of the quality border. The border
    // lookup counts from 1, so the index is raised again: colour 4 gives index 3 here and border
    // 4.
    if (player.avatarbox > 0) {
        UIExtends::setImage(frame, "vipframe/vip" + std::to_string(player.avatarbox) + ".png", false);
    } else {
        frame->loadTexture(GlobalFun::getQuilityBorder(static_cast<std::int64_t>(quality) + 1));
    }
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    // Other players' names are plain text, never markup.
    name->setString(player.playername);
    const auto colour = GlobaVar::COLOR_ARRAY[quality];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    binder.need<engine::ui::Text>("//Text_score")->setString(std::to_string(player.chargescore));
    binder.need<engine::ui::Text>("//Text_serverTitle")->setString("服务器:");
    binder.need<engine::ui::Text>("//Text_server")->setString("(" + player.servername + ")");
}

void ActivityQFCongZhiRank::setModelInfo2(engine::Node& row, std::size_t index) {
    const QFRankBand& band = bands_.at(index);
    WidgetBinder binder(ActivityPages::host(), row, std::string(kLayout) + " band row");
    auto* text = binder.need<engine::ui::Text>("//Text_band");
    auto* rankImage = binder.need<engine::ui::ImageView>("//Image_rank");
    auto* crown = binder.need<engine::ui::ImageView>("//Image_crown");
    text->setString(QFCongZhiRankRules::bandText(band));
    // Only a band of a single rank from 1 to 3 gets image and crown. A band of 1 to 3 covers
    // several ranks and keeps its text, as no single image would fit it.
    const bool top = band.min == band.max && band.min >= 1 && band.min <= 3;
    text->setVisible(!top);
    rankImage->setVisible(top);
    crown->setVisible(top);
    if (top) {
        UIExtends::setImage(rankImage, kQFRankImages[band.min - 1], false);
        UIExtends::setImage(crown, kQFCrownImages[band.min - 1], false);
    }
    engine::Node* strip = binder.need<engine::Node>("//ScrollView_items");
    strip->removeAllChildren();
    // A scroll view keeps its items in an inner container, so that is emptied as well before the
    // band's own rewards are added.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(strip)) {
        scroll->getInnerContainer()->removeAllChildren();
    }
    rankpage::fillRewards(*strip, *models_.item, band.reward);
    // A drag that starts on the strip still moves the list.
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(strip)) {
        widget->setTouchEnabled(false);
    }
}

HG_REGISTER_MODULE("app/ui/activity/ActivityQFCongZhiRank", loadQFCongZhiRank);

// After a reset the next create() builds a new page, which also reads the reward bands from the
// table again.
HG_REGISTER_STATE("ActivityQFCongZhiRank", [] {
    qfSlot().drop();
    qfShown().reset();
});
