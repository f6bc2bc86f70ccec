/*
 * Draws the window of one week-target kind: countdown and leader on top, then a tab with progress
 * bar, boxes and reward bands, and a tab with the ranking. init fixes the kind, and build binds
 * the widgets and draws the first tab before any ranking is held. Notices from Day7TargetDataPool
 * then reach onRanking, which fills reply_ and boxes_ for the draw methods to read. The heartbeat
 * redraws the top and asks for a new ranking while the event runs. Tapping a box opens a reward
 * preview that can send the claim, and onBox marks the box once the claim succeeds.
 */
#include "app/ui/day7target/Day7TargetMainUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/WeekTargetPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/day7target/Day7TargetDataPool.h"
#include "app/ui/day7target/Day7target.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/Velkaris.h"

#include <algorithm>
#include <any>
#include <cstdio>

HG_REGISTER_WINDOW(Day7TargetMainUI);

namespace {

// Parts of the box picture names, indexed by box from 0, so there must be at least kBoxes of them.
constexpr const char* kWeekBoxMetals[] = {"tong", "yin", "jin"};
constexpr std::int64_t kWeekTextLevel = 110040;

// Kinds 1 to 4 show a caption and a number; kinds 5 to 7 put the number into their rankTips text
// through weekTargetFormat. The test relies on the order of the enum values.
bool weekTargetScoreKind(std::int64_t kind) {
    return kind <= static_cast<std::int64_t>(WeekTagetType::Fabao);
}

// Replaces the first %d only and returns a text without one unchanged. The text comes from config,
// so it is searched rather than passed to a printf-style call, where a stray specifier would read
// a missing argument.
std::string weekTargetFormat(const std::string& format, std::int64_t value) {
    std::string text = format;
    if (const auto at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}

}  // namespace

// The three boxes sit at thirds of the bar, however uneven their thresholds, so the value is
// interpolated within its own stretch. With thresholds 100, 300 and 600, a value of 200 is halfway
// from box 1 to box 2 and gives 33.3 + 0.5 * 33.3 = 50, while 450 gives 83.3. The thresholds must
// ascend.
float Day7TargetMainUI::barPercent(std::int64_t value, const std::array<std::int64_t, kBoxes>& thresholds) {
    const std::array<std::int64_t, kBoxes + 1> t{0, thresholds[0], thresholds[1], thresholds[2]};
    const std::array<double, kBoxes + 1> marker{0, 100.0 / 3, 200.0 / 3, 100};
    if (value >= t[3]) {
        return 100;
    }
    std::size_t i = 0;
    // Searches from the top for the last threshold at or below the value; below the first box i
    // stays 0 and the stretch starts at zero.
    for (std::size_t k = 2; k > 0; --k) {
        if (t[k] <= value) {
            i = k;
            break;
        }
    }
    // Equal neighbouring thresholds would divide by zero, so an empty stretch counts as no
    // progress.
    const double span = static_cast<double>(t[i + 1] - t[i]);
    const double part = span > 0 ? static_cast<double>(value - t[i]) / span : 0;
    return static_cast<float>(std::clamp(marker[i] + part * (marker[i + 1] - marker[i]), 0.0, 100.0));
}

// The first three bands stand for one place each and print their own number, ignoring the levels.
// Band 4 with levels 4 and 10 gives "第4-10名".
std::string Day7TargetMainUI::bandText(std::size_t band, std::int64_t minlevel, std::int64_t maxlevel) {
    if (band <= 3) {
        return "第" + std::to_string(band) + "名";
    }
    return "第" + std::to_string(minlevel) + "-" + std::to_string(maxlevel) + "名";
}

// Score kinds split into a caption and a number shortened by GetWan. The other kinds leave the
// caption empty, because their rankTips already holds the words around the number.
Day7TargetMainUI::ValueText Day7TargetMainUI::rankValueText(std::int64_t kind, const std::string& rankTips,
                                                            std::int64_t value) {
    if (weekTargetScoreKind(kind)) {
        return {rankTips + ":", GlobalFun::GetWan(static_cast<double>(value))};
    }
    return {"", weekTargetFormat(rankTips, value)};
}

void Day7TargetMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    kind_ = readArgs<Args>(args).kind;
}

// Order matters here: the lists are created before selectTab draws, since drawTargets reloads
// bands_, and the kind must already be set by init, since the first drawing looks up its config
// rows.
void Day7TargetMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_topBar"),
        .title = binder.ref<engine::ui::ImageView>("//Image_title"),
        .tips = binder.ref<engine::ui::Text>("//Label_tips"),
        .caption = binder.ref<engine::ui::Text>("//Label_caption"),
        .time = binder.ref<engine::ui::Text>("//Label_time"),
        .first = binder.ref<engine::Node>("//Panel_first"),
        .firstName = binder.ref<engine::ui::Text>("//Label_firstName"),
        .firstModel = binder.ref<engine::ui::ImageView>("//Panel_first//Image_model"),
        .strongest = binder.ref<engine::Node>("//Panel_first//Image_strongest"),
        .silhouette = binder.ref<engine::Node>("//Image_silhouette"),
        .targets = binder.ref<engine::Node>("//Panel_targets"),
        .ranking = binder.ref<engine::Node>("//Panel_ranking"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_target"),
        .under = binder.ref<engine::ui::Text>("//Label_under"),
        .bands = binder.ref<engine::Node>("//Panel_bands"),
        .bandModel = binder.ref<engine::Node>("//Panel_bandModel"),
        .bandItem = binder.ref<engine::Node>("//Panel_bandItem"),
        .rankModel = binder.ref<engine::Node>("//Panel_rankModel"),
        .noRank = binder.ref<engine::Node>("//Label_noRank"),
        .ownRank = binder.ref<engine::ui::Text>("//Label_ownRank"),
        .ownValue = binder.ref<engine::ui::Text>("//Label_ownValue"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_tab" + std::to_string(i + 1));
        }),
        .boxImages = refsOf<engine::ui::ImageView, kBoxes>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::ImageView>("//Image_box" + std::to_string(i + 1));
        }),
        .boxLabels = refsOf<engine::ui::Text, kBoxes>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Label_box" + std::to_string(i + 1));
        }),
    };
    DialogParts::onClick(binder, "//Button_back", [this] { close(); });
    DialogParts::onClick(binder, "//Button_help", [this] {
        if (const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_)) {
            GlobalFun::showHelp(row->Helpid);
        }
    });
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        const int tab = static_cast<int>(i) + 1;
        widgets_->tabs[i]->addClickEventListener([this, tab](engine::ui::Widget*) { selectTab(tab); });
    }
    // These three nodes are templates to be cloned, so the originals stay hidden. drawBand has to
    // make its clones visible again for the same reason.
    for (engine::Node* model : {widgets_->bandModel, widgets_->bandItem, widgets_->rankModel}) {
        model->setVisible(false);
    }
    // The band rows come from config, yet the count stays 0 until a ranking has arrived, so the
    // list is empty on the first drawing.
    bands_.create(*this, *widgets_->bands, widgets_->bandModel->sharedPtr(),
                  {.count = [this]() -> std::size_t {
                       const auto* ranks = gamedata::loader().row<gamedata::WeekTargetRankRow>(kind_);
                       return ranks != nullptr && reply_ ? ranks->bands.size() : 0;
                   },
                   .bind = [](WidgetBinder& parts) { return bindBand(parts); },
                   .draw = [this](BandCell& cell, std::size_t index) { drawBand(cell, index); }});
    ranks_.create(*this, binder.ref<engine::Node>("//Panel_rankList"), widgets_->rankModel->sharedPtr(),
                  {.count = [this]() -> std::size_t { return reply_ ? reply_->weekranklist.size() : 0; },
                   .bind = [](WidgetBinder& parts) { return bindRank(parts); },
                   .draw = [this](RankCell& cell, std::size_t index) { drawRank(cell, index); }});
    // Positions count from 1, as in the packets and the claimed list, while widgets and boxes_
    // count from 0. The position is copied into the handler because i is gone by the time of a
    // click.
    for (std::size_t i = 0; i < kBoxes; ++i) {
        const std::size_t position = i + 1;
        DialogParts::onClick(widgets_->boxImages[i], [this, position] { touchBox(position); });
    }
    registMember<&Day7TargetMainUI::onRanking>();
    registMember<&Day7TargetMainUI::onBox>();
    // The pool has replaced its events before this notice goes out, so a kind missing from the
    // list is no longer open and its window closes.
    registEvent(EVT::DAY7TARGET_SHOWUI, EventHandler([this](const EventArgs&) {
                    const auto& shown = Day7TargetDataPool::get().getShowUITypeList();
                    if (std::none_of(shown.begin(), shown.end(),
                                     [this](const WeekTargetEvent& e) { return e.openintype == kind_; })) {
                        close();
                    }
                }),
                this);
    // A new day may change the ranking without the half-minute refresh, which stops in the display period.
    registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([this](const EventArgs&) {
                    if (status == eUIStatus::UIS_Loaded) {
                        sendCS_WeekTargetRank(kind_);
                    }
                }),
                this);
    registHearbeat();
    // No ranking is held yet, so this draws the targets with a value of 0; onRanking draws them
    // again when the first reply comes.
    selectTab(1);
}

void Day7TargetMainUI::teardown() {
    unregistHearbeat();
}

void Day7TargetMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
}

// Only state 1 refreshes the ranking, but the top is redrawn on each beat in any state so the
// countdown moves. Subtracting the interval instead of zeroing the clock carries the surplus over,
// so the requests don't drift later.
void Day7TargetMainUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (reply_ && reply_->openstate == 1) {
        clock_ += seconds;
        if (clock_ >= kRefreshSeconds) {
            clock_ -= kRefreshSeconds;
            sendCS_WeekTargetRank(kind_);
        }
    }
    if (reply_) {
        drawTop();
    }
}

// The notice goes out for any kind, so replies for others are ignored. A missing config row also
// leaves the window as it was, with reply_ untouched.
void Day7TargetMainUI::onRanking(const evt::DAY7TARGET_UPDATEUI& ranking) {
    const pkt::SC_WeekTargetRank& reply = ranking.reply;
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(kind_);
    if (reply.ranktype != kind_ || row == nullptr || boxes == nullptr ||
        gamedata::loader().row<gamedata::WeekTargetRankRow>(kind_) == nullptr) {
        return;
    }
    UIExtends::setImage(widgets_->title, "day7target/" + row->titileStr + ".png", false);
    reply_ = reply;
    // States are 0 for not reached, 1 for reached and 2 for claimed. Claims are written last
    // because a claimed box is also a reached one. A value of 500 against 100, 300 and 800 with
    // box 1 claimed gives 2, 1, 0.
    boxes_.fill(0);
    for (std::size_t i = 0; i < kBoxes && i < boxes->boxes.size(); ++i) {
        if (boxes->boxes[i].DrawConditon <= static_cast<std::int64_t>(reply.rankvalue)) {
            boxes_[i] = 1;
        }
    }
    for (const std::uint32_t position : reply.getbxlist) {
        if (position >= 1 && position <= kBoxes) {
            boxes_[position - 1] = 2;
        }
    }
    drawTop();
    // The ranking tab is redrawn on each reply, the targets tab only on the first one it is open
    // for. After that the targets are drawn again by selectTab or onBox.
    if (tab_ == 2) {
        drawRanking();
    } else if (!targetsDrawn_) {
        drawTargets();
        targetsDrawn_ = true;
    }
}

// The range check protects the index into boxes_, which has kBoxes entries. With the ranking tab
// open only the state changes, and selectTab draws it when the player goes back.
void Day7TargetMainUI::onBox(const evt::DAY7TARGET_GETREWARDSUCC& opened) {
    const pkt::SC_WeekTargetOpenBox& reply = opened.reply;
    if (reply.openintype != kind_ || reply.openindex < 1 || reply.openindex > kBoxes) {
        return;
    }
    boxes_[reply.openindex - 1U] = 2;
    if (tab_ == 1) {
        drawTargets();
    }
}

// Reads reply_ without a check, so callers must hold a ranking first.
void Day7TargetMainUI::drawTop() {
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    widgets_->tips->setString(row != nullptr ? row->Tips : "");
    const std::int64_t left = static_cast<std::int64_t>(reply_->timetmp) - GlobalFun::getServerTime();
    // The local countdown can run out before the server sends a new state, so state 1 or 2 with no
    // time left already shows as ended.
    const bool running = (reply_->openstate == 1 || reply_->openstate == 2) && left > 0;
    widgets_->caption->setString(!running                 ? "活动已结束"
                                 : reply_->openstate == 1 ? "活动时间:"
                                                          : "展示时间:");
    widgets_->time->setVisible(running);
    widgets_->time->setString(running ? GlobalFun::changeCDStr_new(left) : "");
    // The leader is looked up by rank, not taken from the front of the list, and the silhouette
    // stands in when nobody has rank 1.
    const auto first = std::find_if(reply_->weekranklist.begin(), reply_->weekranklist.end(),
                                    [](const pkt::WeekTargetRank& entry) { return entry.rank == 1; });
    widgets_->first->setVisible(first != reply_->weekranklist.end());
    widgets_->silhouette->setVisible(first == reply_->weekranklist.end());
    if (first == reply_->weekranklist.end()) {
        // The key joins id, name and model, so the picture is loaded only when one of them changes
        // and not on every heartbeat. Clearing it when there is no leader makes the next one load
        // afresh.
        firstShownId_.clear();
    } else if (const std::string shown =
                   first->playerid + "/" + first->playername + "/" + std::to_string(first->model);
               firstShownId_ != shown) {
        firstShownId_ = shown;
        widgets_->firstName->setString(first->playername);
        GlobalFun::setHeroModle(widgets_->firstModel, first->model);
        widgets_->firstModel->setScale(kModelScale);
        widgets_->strongest->setVisible(kind_ == static_cast<std::int64_t>(WeekTagetType::Partner));
    }
}

// Any number but 2 means the first tab. Both check boxes are set each time, so exactly one is
// selected. tab_ also tells onRanking and onBox which page to redraw.
void Day7TargetMainUI::selectTab(int tab) {
    tab_ = tab == 2 ? 2 : 1;
    for (std::size_t i = 0; i < widgets_->tabs.size(); ++i) {
        widgets_->tabs[i]->setSelected(static_cast<int>(i) + 1 == tab_);
    }
    widgets_->targets->setVisible(tab_ == 1);
    widgets_->ranking->setVisible(tab_ == 2);
    if (tab_ == 1) {
        drawTargets();
    } else {
        drawRanking();
    }
}

// Works with or without a ranking: the value is then 0 and the boxes keep the state in boxes_.
// Thresholds that config doesn't give stay 0.
void Day7TargetMainUI::drawTargets() {
    const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(kind_);
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    std::array<std::int64_t, kBoxes> thresholds{};
    for (std::size_t i = 0; boxes != nullptr && i < kBoxes && i < boxes->boxes.size(); ++i) {
        thresholds[i] = boxes->boxes[i].DrawConditon;
    }
    const std::int64_t value = reply_ ? reply_->rankvalue : 0;
    widgets_->bar->setPercent(boxes != nullptr ? barPercent(value, thresholds) : 0);
    for (std::size_t i = 0; i < kBoxes; ++i) {
        // Reached and claimed boxes share one picture; only boxes not reached differ. The second
        // box in state 1 loads "midas/baoxiangyin_kong.png".
        const std::string look = boxes_[i] == 0 ? "_guan" : "_kong";
        UIExtends::setImage(widgets_->boxImages[i],
                            std::string("midas/baoxiang") + kWeekBoxMetals[i] + look + ".png", false);
        std::string label;
        if (row != nullptr) {
            label = weekTargetScoreKind(kind_)
                        ? "评分:" + GlobalFun::GetWan(static_cast<double>(thresholds[i]))
                        : weekTargetFormat(row->rankTips, thresholds[i]);
        }
        widgets_->boxLabels[i]->setString(label);
    }
    widgets_->under->setString(row != nullptr ? row->shangbangTips : "");
    bands_.reload();
}

std::shared_ptr<Day7TargetMainUI::BandCell> Day7TargetMainUI::bindBand(WidgetBinder& parts) {
    return std::make_shared<BandCell>(BandCell{
        .text = parts.ref<engine::ui::Text>("//Text_rank"),
        .strip = parts.ref<engine::ui::ScrollView>("//ScrollView_reward"),
    });
}

// Cells are reused while scrolling, so the icons of the band drawn before are removed first;
// otherwise they would pile up. Config and index are checked again because the row is looked up
// anew for each drawing.
void Day7TargetMainUI::drawBand(BandCell& cell, std::size_t index) {
    const auto* ranks = gamedata::loader().row<gamedata::WeekTargetRankRow>(kind_);
    if (ranks == nullptr || index >= ranks->bands.size()) {
        return;
    }
    const gamedata::WeekTargetBand& band = ranks->bands[index];
    cell.text->setString(bandText(index + 1, band.minlevel, band.maxlevel));
    engine::Node* inner = cell.strip->getInnerContainer();
    inner->removeAllChildren();
    const float step = widgets_->bandItem->getContentSize().width + kBandIconGap;
    float x = 0;
    for (const gamedata::RewardRecord& reward : band.Reward) {
        engine::Node::Ptr icon = widgets_->bandItem->clone();
        icon->setVisible(true);
        icon->setPosition({x, 0});
        WidgetBinder item = binderFor(*icon, std::string(kLayout) + " band reward");
        DialogParts::paintReward({item.need<engine::ui::ImageView>("//Image_board"),
                                  item.need<engine::ui::ImageView>("//Image_Icon"),
                                  item.need<engine::ui::ImageView>("//Image_color")},
                                 item.need<engine::ui::Text>("//Text_num"), reward.enctype, reward.id,
                                 static_cast<double>(reward.num), false);
        inner->addChild(icon);
        x += step;
    }
    cell.icons = band.Reward.size();
    const engine::Size view = cell.strip->getContentSize();
    // x ends one step past the last icon and so equals the width of all icons with their gaps. The
    // view's width is the lower limit, so a short strip still fills its view.
    cell.strip->setInnerContainerSize({std::max(view.width, x), view.height});
    cell.strip->setDirection(engine::ui::ScrollDirection::Horizontal);
}

std::shared_ptr<Day7TargetMainUI::RankCell> Day7TargetMainUI::bindRank(WidgetBinder& parts) {
    return std::make_shared<RankCell>(RankCell{
        .place = parts.ref<engine::ui::Text>("//Text_place"),
        .name = parts.ref<engine::ui::Text>("//Text_name"),
        .headBg = parts.ref<engine::ui::ImageView>("//Image_headBg"),
        .head = parts.ref<engine::ui::ImageView>("//Image_head"),
        .headFrame = parts.ref<engine::ui::ImageView>("//Image_headFrame"),
        .avatarFrame = parts.ref<engine::ui::ImageView>("//Image_avatarFrame"),
        .level = parts.ref<engine::ui::Text>("//Text_level"),
        .artifact = parts.ref<engine::ui::Text>("//Text_artifact"),
        .caption = parts.ref<engine::ui::Text>("//Text_caption"),
        .value = parts.ref<engine::ui::Text>("//Text_value"),
    });
}

// The place is the row's position in the list, so the list is taken to be in rank order already;
// nothing here sorts it.
void Day7TargetMainUI::drawRank(RankCell& cell, std::size_t index) {
    if (!reply_ || index >= reply_->weekranklist.size()) {
        return;
    }
    const pkt::WeekTargetRank& entry = reply_->weekranklist[index];
    cell.place->setString("第" + std::to_string(index + 1) + "名");
    DialogParts::paintName(cell.name, entry.playername, entry.color);
    cell.headBg->loadTexture(DialogParts::qualityBackground(entry.color));
    cell.head->loadTexture("icon/knight/" + std::to_string(entry.icon) + ".png");
    cell.headFrame->loadTexture(GlobalFun::getQuilityBorder(entry.color));
    // Reused cells keep their old look, so the frame's visibility and the artifact text are set
    // for every entry, even when the entry has neither.
    cell.avatarFrame->setVisible(entry.avatarbox > 0);
    if (entry.avatarbox > 0) {
        cell.avatarFrame->loadTexture("vipframe/vip" + std::to_string(entry.avatarbox) + ".png");
    }
    cell.level->setString(GlobalFun::getConsStr(kWeekTextLevel, entry.playerlevel));
    const bool artifactKind = kind_ == static_cast<std::int64_t>(WeekTagetType::Artifact);
    cell.artifact->setVisible(artifactKind);
    cell.artifact->setString(
        artifactKind && entry.artifactid != 0 ? GlobalFun::getBoxEquipIconName(entry.artifactid).name : "");
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    const ValueText text = rankValueText(kind_, row != nullptr ? row->rankTips : "", entry.rankvalue);
    cell.caption->setString(text.caption);
    cell.value->setString(text.value);
}

// Reads the texts back from the cells now in use, so rows scrolled out of view are absent. The
// order of used cells isn't relied on: each row is paired with its index, sorted by it, and the
// index is then dropped.
std::vector<Day7TargetMainUI::ShownRank> Day7TargetMainUI::shownRanks() const {
    std::vector<std::pair<std::size_t, ShownRank>> rows;
    for (engine::ui::TableViewCell* used : ranks_.view()->getUsedCells()) {
        const RankCell& cell = *ranks_.rowOf(used);
        rows.emplace_back(
            static_cast<std::size_t>(used->getIdx()),
            ShownRank{cell.place->getString(), cell.name->getString(), cell.caption->getString(),
                      cell.value->getString(), cell.artifact->getString(), cell.avatarFrame->isVisible()});
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShownRank> shown;
    for (auto& [index, row] : rows) {
        shown.push_back(std::move(row));
    }
    return shown;
}

// Works like shownRanks, with the icon count and strip width that drawBand left in the cell.
std::vector<Day7TargetMainUI::ShownBand> Day7TargetMainUI::shownBands() const {
    std::vector<std::pair<std::size_t, ShownBand>> rows;
    for (engine::ui::TableViewCell* used : bands_.view()->getUsedCells()) {
        const BandCell& cell = *bands_.rowOf(used);
        rows.emplace_back(
            static_cast<std::size_t>(used->getIdx()),
            ShownBand{cell.text->getString(), cell.icons, cell.strip->getInnerContainerSize().width});
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShownBand> shown;
    for (auto& [index, row] : rows) {
        shown.push_back(std::move(row));
    }
    return shown;
}

// The own rank is found by player id and stays "未上榜" when the player isn't listed, but the own
// value comes from the reply itself and is shown either way. Unlike the list rows, score kinds
// print it in full rather than through GetWan.
void Day7TargetMainUI::drawRanking() {
    const bool ranked = reply_ && !reply_->weekranklist.empty();
    widgets_->noRank->setVisible(!ranked);
    std::string rank = "未上榜";
    if (reply_) {
        for (const pkt::WeekTargetRank& entry : reply_->weekranklist) {
            if (entry.playerid == PlayerData::get().getPalyerId()) {
                rank = std::to_string(entry.rank);
            }
        }
    }
    widgets_->ownRank->setString(rank);
    ranks_.reload();
    const auto* row = gamedata::loader().row<gamedata::WeekTargetRow>(kind_);
    const std::int64_t value = reply_ ? reply_->rankvalue : 0;
    widgets_->ownValue->setString(row == nullptr               ? std::to_string(value)
                                  : weekTargetScoreKind(kind_) ? row->rankTips + ":" + std::to_string(value)
                                                               : weekTargetFormat(row->rankTips, value));
}

// The reward list is copied from config into the preview. Whether the box can be claimed is
// settled at the tap, so a ranking that arrives while the preview is open doesn't change its
// button.
void Day7TargetMainUI::touchBox(std::size_t position) {
    const auto* boxes = gamedata::loader().row<gamedata::WeekTargetBaodiRow>(kind_);
    if (boxes == nullptr || position < 1 || position > boxes->boxes.size()) {
        return;
    }
    VelkarisRewardPreviewArgs preview;
    for (const gamedata::RewardRecord& reward : boxes->boxes[position - 1].Reward) {
        preview.rewards.push_back({reward.enctype, reward.id, reward.num});
    }
    // Capturing kind_ directly would capture this, so a local copy is taken.
    const std::int64_t kind = kind_;
    const bool reached = boxState(position) == 1;
    preview.showConfirm = reached;
    // The preview may outlive this window, so it keeps what it needs.
    preview.confirm = [kind, position, reached] {
        if (reached) {
            sendCS_WeekTargetOpenBox(kind, static_cast<std::int64_t>(position));
        } else if (GameScene* scene = GameScene::current()) {
            scene->closeUI(eUI::UI_VELKARIS_REWARDPREVIEWUI);
        }
    };
    showUI(eUI::UI_VELKARIS_REWARDPREVIEWUI, std::move(preview));
}
