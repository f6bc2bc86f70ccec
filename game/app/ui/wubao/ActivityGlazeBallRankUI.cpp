/*
 * Fills a window of three tabs: the ordinary ranking, the elite ranking and the rewards by place.
 * build() binds the widgets and makes three tables whose callbacks read the window's lists and
 * current tab; checkBoxEvent() stores the chosen tab and its ranking, then reloads the tables that
 * tab shows. Rankings come from the data pool, whose ranking event leads to the first tab, and
 * rewards come from the ball tables.
 */
#include "app/ui/wubao/ActivityGlazeBallRankUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/GlazeBallPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/wubao/ActivityGlazeBallDataPool.h"
#include "app/ui/wubao/GlazeBallEvents.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(ActivityGlazeBallRankUI);

namespace {

constexpr int kGlazeRankTabs = 3;
constexpr int kGlazeRewardTexts = static_cast<int>(ActivityGlazeBallRankUI::kRewardTexts);
const engine::Color4B kGlazeOutline{0, 0, 0, 255};

// Turns a colour numbered from 1 into an index from 0 for the picture and text colours: 3 gives 2.
// A colour outside 1 to 8, such as 0 or 9, falls back to index 0, so the result stays within 0 to
// 7.
std::size_t glazeRankColour(std::int64_t colour) {
    return colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour) - 1 : 0;
}

}  // namespace

// A row whose min and max are both 1 gets the one-place text; a row from 4 to 10 gets the range
// text with both numbers.
std::string ActivityGlazeBallRankUI::rankText(const BallRankingAwardRow& row) {
    if (row.min == row.max) {
        return gamedata::getConsStr(kOneRankText, {row.min});
    }
    return gamedata::getConsStr(kRankRangeText, {row.min, row.max});
}

// Splits the width into n equal shares and centres place i, counted from 1, in its own share. With
// a width of 400, four places and a place width of 80, a share is 100, so the first x is 50 - 40 =
// 10 and the second 110. n must not be 0; setModelInfo() calls this only for i up to n, so n is at
// least 1 there.
float ActivityGlazeBallRankUI::placeX(float backgroundWidth, int n, int i, float placeWidth) {
    const float share = backgroundWidth / static_cast<float>(n);
    return share / 2 - placeWidth / 2 + share * static_cast<float>(i - 1);
}

void ActivityGlazeBallRankUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    rewardList_ = GlazeBallTables::rankRewards();
    widgets_ = Widgets{
        .btnList = refsOf<engine::ui::CheckBox, 3>([&](std::size_t i) -> auto& {
            const int tab = static_cast<int>(i) + 1;
            auto& box = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(tab));
            box.addEventListener([this, tab](engine::ui::CheckBox* self, engine::ui::CheckBoxEventType type) {
                // A click on the selected box would clear it and leave no tab marked, so the mark
                // is put back and the page stays as it is.
                if (type == engine::ui::CheckBoxEventType::Unselected) {
                    self->setSelected(true);
                    return;
                }
                checkBoxEvent(tab);
            });
            return box;
        }),
        .ownInfo = binder.ref<engine::Node>("//Panel_own_info"),
        .ownRank = binder.ref<engine::ui::Text>("//Value_rank"),
        .tip1 = binder.ref<engine::Node>("//Text_tip_1"),
        .tip2 = binder.ref<engine::ui::Text>("//Text_tip_2"),
        .tipTxt = binder.ref<engine::Node>("//Text_tip_txt"),
        .rankArea = binder.ref<engine::Node>("//Panel_paihang"),
        .rewardPage = binder.ref<engine::Node>("//Panel_page1"),
        .playerModel = binder.ref<engine::ui::Widget>("//Panel_playerModel"),
        .rewardModel = binder.ref<engine::ui::Widget>("//Panel_rewardModel"),
    };
    widgets_->tip2->setString(gamedata::getConsStr(kEliteNote, {kEliteNoteValue}));
    widgets_->playerModel->setVisible(false);
    widgets_->rewardModel->setVisible(false);

    // The table counts its rows from 0 while setModel() takes a place from 1, hence the added 1 in
    // the fill callback.
    auto ranks = CellTable<PlayerRow>::of(
        *this, std::string(kLayout) + " row", *widgets_->playerModel,
        {.count = [this] { return data_.size(); },
         .bind = [](WidgetBinder& parts) { return bindPlayerRow(parts); },
         .fill = [this](PlayerRow& row, std::size_t index) { setModel(row, index + 1); }});
    rankTable_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_table1"));
    rankTable_->setDelegate(ranks);
    // Both tables show the same rows of rewardList_; list decides whether a row's list1 or list2
    // is drawn. It is captured by value because the callbacks can run after the loop variable is
    // gone.
    for (int list = 1; list <= 2; ++list) {
        auto rewards = CellTable<RewardRow>::of(
            *this, std::string(kLayout) + " reward", *widgets_->rewardModel,
            {.count = [this] { return rewardList_.size(); },
             .bind = [](WidgetBinder& parts) { return bindRewardRow(parts); },
             .fill = [this, list](RewardRow& row,
                                  std::size_t index) { setModelInfo(row, rewardList_[index], list); }});
        auto table = GlobalFun::addTableView(
            binder.need<engine::Node>(list == 1 ? "//Panel_table2" : "//Panel_table3"));
        table->setDelegate(rewards);
        (list == 1 ? ordinaryTable_ : eliteTable_) = table;
    }
    registEvent(EVT::GLAZEBALL_UPDATE_RANKUI, EventHandler([this](const EventArgs&) { update(); }), this);
}

void ActivityGlazeBallRankUI::update() {
    checkBoxEvent(1);
}

void ActivityGlazeBallRankUI::checkBoxEvent(int tab) {
    if (tab == curPage_ || tab < 1 || tab > kGlazeRankTabs) {
        return;
    }
    // Each box is set, not just the clicked one, so the old tab loses its mark and a call from
    // update() moves the mark too.
    for (int other = 1; other <= kGlazeRankTabs; ++other) {
        widgets_->btnList[static_cast<std::size_t>(other - 1)]->setSelected(other == tab);
    }
    // Set before the reloads, because setModel() reads curPage_ to choose the reward list and to
    // show or hide the server name.
    curPage_ = tab;
    const ActivityGlazeBallDataPool& pool = ActivityGlazeBallDataPool::get();
    if (tab == 3) {
        widgets_->ownInfo->setVisible(false);
        widgets_->rankArea->setVisible(false);
        widgets_->rewardPage->setVisible(true);
        ordinaryTable_->reloadData();
        eliteTable_->reloadData();
    } else {
        data_ = tab == 1 ? pool.getNormalRankData() : pool.getHighRankData();
        const int own = tab == 1 ? pool.getNormalRank() : pool.getHighRank();
        // The pool gives 0 for a player who is not in the list, so the text takes the number's
        // place then.
        widgets_->ownRank->setString(own > 0 ? std::to_string(own) : "未上榜");
        widgets_->ownInfo->setVisible(true);
        widgets_->rankArea->setVisible(true);
        widgets_->rewardPage->setVisible(false);
        widgets_->tip1->setVisible(tab == 1);
        widgets_->tip2->setVisible(tab == 2);
        rankTable_->reloadData();
    }
    // Kept outside the branches so that the third tab hides this note as well.
    widgets_->tipTxt->setVisible(tab == 2);
}

ActivityGlazeBallRankUI::PlayerRow ActivityGlazeBallRankUI::bindPlayerRow(WidgetBinder& binder) {
    return PlayerRow{
        .icon = binder.ref<engine::ui::ImageView>("//Panel_icon/Image_icon"),
        .color = binder.ref<engine::ui::ImageView>("//Panel_icon/Image_color"),
        .place = binder.ref<engine::ui::Text>("//Text_rank"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .server = binder.ref<engine::ui::Text>("//Text_serverName"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .rewards = refsOf<engine::ui::Text, kRewardTexts>([&binder](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_reward" + std::to_string(i + 1));
        }),
    };
}

// rank is the place from 1 and must not exceed data_.size(), as the entry is read at rank - 1
// without a check. The shown place comes from the row's position in the list, not from a field of
// the entry.
void ActivityGlazeBallRankUI::setModel(PlayerRow& row, std::size_t rank) {
    const pkt::FiveBaoLiuLISort& entry = data_[rank - 1];
    row.icon->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    row.color->loadTexture(std::string(GlobaVar::hero_color[glazeRankColour(entry.color)]));
    engine::ui::Text* place = row.place;
    place->setString(std::to_string(rank));
    place->enableOutline(kGlazeOutline);
    engine::ui::Text* name = row.name;
    name->setString(entry.name);
    const auto& colour = GlobaVar::COLOR_ARRAY[glazeRankColour(entry.color)];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    name->enableOutline(kGlazeOutline);
    engine::ui::Text* server = row.server;
    // Set both ways on each fill, so a row last filled for the elite ranking does not keep its
    // server name on the ordinary one.
    server->setVisible(curPage_ == 2);
    if (curPage_ == 2) {
        server->setString("【" + GlobalFun::getServer(static_cast<int>(entry.gsid)).name + "】");
    }
    row.score->setString(std::to_string(entry.jifensorce));
    const BallRankingAwardRow* award = GlazeBallTables::rankRewardRow(static_cast<std::int64_t>(rank));
    // Stays null when no award row is found for the place; the loop below then hides each reward
    // text instead of leaving old ones.
    const std::vector<gamedata::RewardRecord>* rewards = nullptr;
    if (award != nullptr) {
        rewards = curPage_ == 1 ? &award->list1 : &award->list2;
    }
    for (int i = 1; i <= kGlazeRewardTexts; ++i) {
        engine::ui::Text* text = row.rewards[static_cast<std::size_t>(i - 1)];
        // With two rewards, texts 1 and 2 are shown and later ones hidden; rewards past
        // kRewardTexts are left out.
        const bool shown = rewards != nullptr && static_cast<std::size_t>(i) <= rewards->size();
        text->setVisible(shown);
        if (shown) {
            const gamedata::RewardRecord& reward = (*rewards)[static_cast<std::size_t>(i - 1)];
            text->setString(GlobalFun::getRewardUiInfo(reward.enctype, reward.id).name + " X" +
                            std::to_string(reward.num));
        }
    }
}

ActivityGlazeBallRankUI::RewardRow ActivityGlazeBallRankUI::bindRewardRow(WidgetBinder& binder) {
    return RewardRow{
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .background = binder.ref<engine::Node>("//Panel_itembg"),
        .places = partsOf<RewardPlace, kRewardPlaces>([&binder](std::size_t i) {
            const std::string name = "//Panel_item" + std::to_string(i + 1);
            return RewardPlace{
                .place = binder.ref<engine::Node>(name),
                .board = binder.ref<engine::ui::ImageView>(name + "/Image_board"),
                .icon = binder.ref<engine::ui::ImageView>(name + "/Image_Icon"),
                .color = binder.ref<engine::ui::ImageView>(name + "/Image_color"),
                .num = binder.ref<engine::ui::Text>(name + "/Text_num"),
            };
        }),
    };
}

void ActivityGlazeBallRankUI::setModelInfo(RewardRow& row, const BallRankingAwardRow& reward, int list) {
    row.rank->setString(rankText(reward));
    const std::vector<gamedata::RewardRecord>& entries = list == 1 ? reward.list1 : reward.list2;
    const float width = row.background->getContentSize().width;
    // Caps the count at the places the row has, and is also the n that spreads them: two entries
    // get half the width each, however many places exist.
    const int n = static_cast<int>(std::min<std::size_t>(entries.size(), kRewardPlaces));
    for (int i = 1; i <= kRewardPlaces; ++i) {
        RewardPlace& slot = row.places[static_cast<std::size_t>(i - 1)];
        engine::Node* place = slot.place;
        place->setVisible(i <= n);
        // Skips before the entry is read, since entries may have no item at i - 1.
        if (i > n) {
            continue;
        }
        const gamedata::RewardRecord& entry = entries[static_cast<std::size_t>(i - 1)];
        DialogParts::paintReward({slot.board, slot.icon, slot.color}, slot.num, entry.enctype, entry.id,
                                 static_cast<double>(entry.num), true);
        place->setPositionX(placeX(width, n, i, place->getContentSize().width));
    }
}
