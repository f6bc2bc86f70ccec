/*
 * Runs two demon invasion windows: the merit rewards to claim and the rankings. The reward window
 * rebuilds its rows from the reward table, today's merit and the shared claimed set `GlGxGet`,
 * sends claims to the server and redraws when the claim event arrives. The ranking window works
 * from the reply passed in its arguments, so changing tabs sends no request; its reward tab reads
 * the band table instead. In both, `build` binds the widgets that `onShow` then uses.
 */
#include "app/ui/shouzuruqing/MoShenGongXunAward.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/DecimalText.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/LineupLookup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/MoShenEvents.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/WorldBossTables.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(MoShenGongXunAward);
HG_REGISTER_WINDOW(MoShenRankingList);

namespace {

// Caps the reward popup, however many ids one claim returns.
constexpr std::size_t kPopupRewards = 4;

// The reward of the row in the player's band; nothing when the band has none.
std::optional<MBossReward> bandReward(std::int64_t id) {
    // The same row id can pay differently by band, so the reward is looked up with the current
    // merit level at each use and isn't stored with the row.
    const std::optional<std::vector<std::int64_t>> reward =
        gamedata::GetGongAwardByLevelExt(id, MoShenMsg::meritLevel());
    if (!reward || reward->empty()) {
        return std::nullopt;
    }
    return WorldBossTables::rewardOf(*reward);
}

}  // namespace

// Unclaimed rows come first and claimed ones last, each group in table order: with rows 1, 2, 3, 4
// and 2 claimed, the result is 1, 3, 4, 2. Rows with no reward in the player's band are left out.
std::vector<std::int64_t> MoShenGongXunAward::rowList() {
    std::vector<std::int64_t> open;
    std::vector<std::int64_t> claimed;
    for (const auto& [id, row] : gamedata::loader().table<gamedata::MonsterRewardRow>().rows()) {
        if (!bandReward(id)) {
            continue;
        }
        (GlGxGet().contains(id) ? claimed : open).push_back(id);
    }
    open.insert(open.end(), claimed.begin(), claimed.end());
    return open;
}

// Starts from `rowList`, so a row without a reward in the player's band is never requested. The
// ids are narrowed to the 32 bits that the claim request takes.
std::vector<std::uint32_t> MoShenGongXunAward::canGetAwardDeineid() {
    std::vector<std::uint32_t> ids;
    for (const std::int64_t id : rowList()) {
        if (MoShenMsg::isClaimable(id)) {
            ids.push_back(static_cast<std::uint32_t>(id));
        }
    }
    return ids;
}

void MoShenGongXunAward::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_164"),
    };
    binder.onClick("//Button_close", [this] { closeAndRefresh(); });
    binder.onClick("//Button_close02", [this] { claimAll(); });
    auto& model = binder.ref<engine::Node>("//ProjectNode_1/Panel_195");
    // The panel is only the pattern for the table's rows, so the original stays hidden.
    model.setVisible(false);
    // The table keeps no data of its own: `count` and `draw` read `rows_`, which therefore has to
    // be current before each reload.
    table_.create(*this, binder.ref<engine::Node>("//Panel_164/Panel_5"), model.sharedPtr(),
                  {.count = [this] { return rows_.size(); },
                   .bind = [this](WidgetBinder& part) { return bindRow(part); },
                   .draw = [this](Row& row, std::size_t index) { drawRow(row, index); }});
    registEvent(EventHandler([this](const evt::UPDATE_MOSHENGONGXUNAWARD& claimed) {
                    // The rows are rebuilt from `GlGxGet`, so the claimed ids must be in that set
                    // before this event is sent; otherwise they would be drawn as still open.
                    updateData();
                    std::vector<RewardEntry> rewards;
                    // The cap counts ids, not rewards found. Of six ids the first four are looked
                    // at, and one without a reward in the band leaves the popup an entry shorter.
                    for (std::size_t i = 0; i < claimed.ids.size() && i < kPopupRewards; ++i) {
                        if (const std::optional<MBossReward> reward = bandReward(claimed.ids[i])) {
                            rewards.push_back(CommonAwardTips::make(
                                static_cast<int>(reward->type), static_cast<int>(reward->id), reward->count));
                        }
                    }
                    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
                    // `claimAll` sends 1 and `claimOne` sends 0. After a claim of everything the
                    // other views are refreshed and the window closes at once, without the closing
                    // animation; after a single claim it stays open, and that refresh waits for
                    // `closeAndRefresh`.
                    if (claimed.onekey == 1) {
                        EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
                        WanFaRedPontProcess();
                        close();
                    }
                }),
                this);
}

void MoShenGongXunAward::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    updateData();
}

// The close button's path: the update event and the red point pass go out here because single
// claims don't send them.
void MoShenGongXunAward::closeAndRefresh() {
    EventManager::sendEvent(EVT::UPDATE_MOSHENPK);
    WanFaRedPontProcess();
    GlobalFun::closeMsgBoxAni(this, widgets_->panel);
}

// `rows_` is replaced before the reload, since the table's callbacks index into it.
void MoShenGongXunAward::updateData() {
    rows_ = rowList();
    table_.reload();
}

// With nothing to claim, a tip is shown and no request goes out. Nothing is marked as claimed
// here; the rows change when the claim event comes back.
void MoShenGongXunAward::claimAll() {
    const std::vector<std::uint32_t> ids = canGetAwardDeineid();
    if (ids.empty()) {
        GlobalFun::showTips(110777);
        return;
    }
    CSMonsterUpGetGxRewards(ids, 1);
}

void MoShenGongXunAward::claimOne(std::int64_t id) {
    const std::optional<MBossReward> reward = bandReward(id);
    // The request is dropped when the band has no reward for the row or the bag can't take it, so
    // the row stays claimable.
    if (!reward || GlobalFun::bagIsFullByRewardType(reward->id, reward->type, reward->count)) {
        return;
    }
    CSMonsterUpGetGxRewards({static_cast<std::uint32_t>(id)}, 0);
}

// Binds the widgets of one row once; `drawRow` later fills them for whichever index the row shows.
// The tap handler reads `id` from the row at the moment of the tap, so it claims the reward last
// drawn there.
std::shared_ptr<MoShenGongXunAward::Row> MoShenGongXunAward::bindRow(WidgetBinder& part) {
    auto row = std::make_shared<Row>(Row{
        .touch = part.ref<engine::ui::Widget>("//Panel_195"),
        .condition = part.ref<engine::ui::Text>("//Label_condition"),
        .progress = part.ref<engine::ui::Text>("//Label_progress"),
        .itemBg = part.ref<engine::ui::ImageView>("//Image_item_bg"),
        .item = part.ref<engine::ui::ImageView>("//ImageView_item"),
        .itemFrame = part.ref<engine::ui::ImageView>("//Button_item"),
        .count = part.ref<engine::ui::Text>("//Label_count"),
        .name = part.ref<engine::ui::Text>("//Label_name"),
        .claimable = part.ref<engine::Node>("//Image_status1"),
        .claimed = part.ref<engine::Node>("//Image_status2"),
    });
    // A tap claims; a drag over the list scrolls it.
    DialogParts::onClick(row->touch, [this, shown = row.get()] { claimOne(shown->id); });
    return row;
}

// `index` isn't checked here: it relies on the table asking only for indexes below the size given
// by `count`.
void MoShenGongXunAward::drawRow(Row& row, std::size_t index) {
    const std::int64_t id = rows_[index];
    row.id = id;
    const std::int64_t need = MoShenMsg::needOf(id);
    const std::int64_t merit = MoShenMsg::todayMerit();
    row.condition->setString(gamedata::formatText("今日功勋到达%s可以领取", {std::to_string(need)}));
    row.progress->setString(std::to_string(merit) + "/" + std::to_string(need));
    if (const std::optional<MBossReward> reward = bandReward(id)) {
        DialogParts::paintReward({row.itemBg, row.item, row.itemFrame}, row.count, reward->type, reward->id,
                                 static_cast<double>(reward->count), true);
        row.name->setString(GlobalFun::getRewardUiInfo(reward->type, reward->id).name);
    }
    // A need of 0 doesn't count as reached, though a merit of 0 would pass the comparison alone.
    // With a need of 500, a merit of 480 shows "480/500" and neither mark; at 500 the row can be
    // claimed unless its id is in the claimed set.
    const bool reached = need > 0 && need <= merit;
    const bool claimed = GlGxGet().contains(id);
    row.claimable->setVisible(reached && !claimed);
    row.claimed->setVisible(reached && claimed);
    // Touch follows the claimable mark, so locked and claimed rows send no request.
    row.touch->setTouchEnabled(reached && !claimed);
}

// A band of one place, such as 1 to 1, uses the text with a single number; 4 to 10 uses the text
// with both ends.
std::string MoShenRankingList::bandText(std::int64_t first, std::int64_t last) {
    return first == last ? gamedata::getConsStr(110341, {std::to_string(first)})
                         : gamedata::getConsStr(110342, {std::to_string(first), std::to_string(last)});
}

void MoShenRankingList::init(const UIArgs& args) {
    GameUI::init(args);
    // The reply is kept here because `selectTab` reads it again at each tab change, first from
    // `onShow`.
    args_ = readArgs<Args>(args);
}

void MoShenRankingList::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Panel_164"),
        .tabs = refsOf<engine::ui::Widget, 3>([&](std::size_t i) -> auto& {
            static constexpr std::array<const char*, 3> kTabs{"//Panel_topbar/CheckBox_gongxun",
                                                              "//Panel_topbar/CheckBox_shanghai",
                                                              "//Panel_topbar/CheckBox_awardrank"};
            // Tabs are numbered from 1 in the order of `kTabs`: the first box calls
            // `selectTab(1)`, the third `selectTab(3)`. Reordering the names would change which
            // page each box opens.
            return binder.onClickRef(kTabs[i], [this, i] { selectTab(static_cast<int>(i) + 1); });
        }),
        .allList = binder.ref<engine::Node>("//Panel_alllist"),
        .myRankPanel = binder.ref<engine::Node>("//Panel_myrank"),
        .myRank = binder.ref<engine::ui::Text>("//Panel_myrank/Label_myRank"),
        .rewardPanel = binder.ref<engine::Node>("//Panel_awardrank"),
        .bottom = binder.ref<engine::Node>("//Label_bottomawark"),
        .meritList = binder.ref<engine::ui::ListView>("//ListView_2"),
        .damageList = binder.ref<engine::ui::ListView>("//ListView_3"),
        .rewardList = binder.ref<engine::ui::ListView>("//Panel_awardrank/ListView_1"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    binder.onClick("//Button_close02", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    for (auto [list, name] : {std::pair{widgets_->meritList.get(), "//Panel_GongXunItem"},
                              std::pair{widgets_->damageList.get(), "//Panel_HangHaiItem"},
                              std::pair{widgets_->rewardList.get(), "//Panel_DataItem"}}) {
        engine::Node* model = binder.need<engine::Node>(name);
        // The model is hidden before it is cloned, so the fill methods set the visibility of each
        // list item themselves.
        model->setVisible(false);
        list->setItemModel(model->clone());
    }
}

void MoShenRankingList::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
    selectTab(kMeritTab);
}

// Redraws the boxes and panels from the tab number alone, so it serves both the first show and the
// taps. Each box is set explicitly, which also keeps the current one selected when it is tapped
// again.
void MoShenRankingList::selectTab(int tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        if (auto* box = dynamic_cast<engine::ui::CheckBox*>(widgets_->tabs[i].get())) {
            box->setSelected(static_cast<int>(i) + 1 == tab);
        }
    }
    const bool ranking = tab != kRewardTab;
    widgets_->allList->setVisible(ranking);
    widgets_->myRankPanel->setVisible(ranking);
    widgets_->rewardPanel->setVisible(!ranking);
    widgets_->bottom->setVisible(!ranking);
    if (!ranking) {
        fillRewards();
        return;
    }
    const bool merit = tab == kMeritTab;
    widgets_->meritList->setVisible(merit);
    widgets_->damageList->setVisible(!merit);
    fillRanking(merit ? widgets_->meritList.get() : widgets_->damageList.get(),
                merit ? args_.sortlist_gx : args_.sortlist_sh, merit);
    const std::uint32_t mine = merit ? args_.mysort_gx : args_.mysort_sh;
    // Places start at 1, so a stored 0 shows a text instead of a number.
    widgets_->myRank->setString(mine == 0 ? gamedata::getConsStr(110340) : std::to_string(mine));
}

// Fills either ranking list. The two item models name their widgets differently, so `merit` has to
// match the list passed in, or the lookups ask for names from the other model.
void MoShenRankingList::fillRanking(engine::ui::ListView* list,
                                    const std::vector<pkt::MonsterUpOneSort>& entries, bool merit) {
    GlobalFun::ListViewFitNum(list, entries.size());
    const auto& items = list->getItems();
    // The loop stops at the shorter of entries and items, so neither is read past its end.
    for (std::size_t i = 0; i < entries.size() && i < items.size(); ++i) {
        const pkt::MonsterUpOneSort& entry = entries[i];
        engine::Node& item = *items[i];
        item.setVisible(true);
        WidgetBinder part = binderFor(item, std::string(kLayout) + " ranking item");
        // The place comes from the entry's position; nothing is sorted here, so the entries must
        // arrive in rank order.
        const std::size_t place = i + 1;
        part.need<engine::ui::Text>(merit ? "//Label_level_32" : "//Label_level_44")
            ->setString(std::to_string(entry.level));
        auto* crown = part.need<engine::ui::ImageView>(merit ? "//Image_rank_25" : "//Image_rank_35");
        auto* number = part.need<engine::ui::Text>(merit ? "//BitmapLabel_rank_3" : "//BitmapLabel_rank_5");
        // Both widgets are set each time because a refill may reuse the item. Place 3 shows the
        // picture `huangguan_3`, place 4 the number 4.
        crown->setVisible(place <= 3);
        number->setVisible(place > 3);
        if (place <= 3) {
            UIExtends::setImage(crown, "common/huangguan_" + std::to_string(place) + ".png", false);
        } else {
            number->setString(std::to_string(place));
        }
        auto* vip = part.need<engine::ui::ImageView>(merit ? "//Image_vipframegx" : "//Image_vipframesh");
        vip->setVisible(entry.avatarbox > 0);
        if (entry.avatarbox > 0) {
            UIExtends::setImage(vip, "vipframe/vip" + std::to_string(entry.avatarbox) + ".png", false);
        }
        auto* name = part.need<engine::ui::Text>(merit ? "//Label_name_34" : "//Label_name_46");
        name->setString(entry.name);
        // An entry whose hero id has no table row keeps the plain name set above, and its head
        // frame isn't touched.
        if (const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(entry.maindefineid)) {
            DialogParts::paintName(name, entry.name, hero->color);
            // Colours count from 1 and the picture array from 0, so colour 1 takes element 0. The
            // range test keeps other values from indexing outside the array.
            if (hero->color >= 1 && hero->color <= GlobaVar::kQualityCount) {
                UIExtends::setImage(
                    part.need<engine::ui::ImageView>(merit ? "//Button_head_12" : "//Button_head_16"),
                    std::string(GlobaVar::hero_color[hero->color - 1]), false);
            }
        }
        part.need<engine::ui::Text>(merit ? "//Label_gongxun_42" : "//Label_shanghai_54")
            ->setString(GlobalFun::GetWan(decimalTextValue(entry.value, "demon ranking value")));
        part.need<engine::ui::Text>(merit ? "//Label_zhanli_40" : "//Label_zhanli_52")
            ->setString(GlobalFun::GetWan(entry.zdl));
        UIExtends::setImage(
            part.need<engine::ui::ImageView>(merit ? "//ImageView_head_22" : "//ImageView_head_32"),
            "icon/knight/" + std::to_string(entry.avatar) + ".png", false);
        // The id is copied into the handler, which outlives this loop and its reference to the
        // entry.
        const std::string player = entry.playerid;
        part.onClick(merit ? "//Button_checkpub_10" : "//Button_checkpub_14",
                     [player] { sendCheckLinupEvent(player, false); });
    }
}

// Collects pointers to the table's own rows, not copies, in table order, and matches them to the
// list items by index.
void MoShenRankingList::fillRewards() {
    std::vector<const MonsterSortRewardRow*> bands;
    for (const auto& [id, row] : gamedata::loader().table<MonsterSortRewardRow>().rows()) {
        bands.push_back(row.get());
    }
    GlobalFun::ListViewFitNum(widgets_->rewardList, bands.size());
    const auto& items = widgets_->rewardList->getItems();
    // The list is fitted to every band; the first eight are filled and shown.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With ten bands the list has ten items and the last two are hidden; with five, all five
        // are filled. Testing `bands.size()` also covers a list holding more items than bands.
        const bool filled = i < bands.size() && i < kFilledBands;
        items[i]->setVisible(filled);
        if (!filled) {
            continue;
        }
        const MonsterSortRewardRow& band = *bands[i];
        WidgetBinder part = binderFor(*items[i], std::string(kLayout) + " band");
        // The row's own id is the first place of the band and `nextdefineid` the last.
        part.need<engine::ui::Text>("//Label_01_21")->setString(bandText(band.defineid, band.nextdefineid));
        const auto count = [](const std::vector<std::int64_t>& reward) {
            // The amount is the third number of a reward; a shorter list, an empty one included,
            // reads as 0.
            return reward.size() >= 3 ? std::to_string(reward[2]) : std::string("0");
        };
        part.need<engine::ui::Text>("//Label_02_23")
            ->setString(gamedata::getConsStr(110343, {count(band.item1)}));
        part.need<engine::ui::Text>("//Label_03_25")
            ->setString(gamedata::getConsStr(110343, {count(band.item2)}));
    }
}
