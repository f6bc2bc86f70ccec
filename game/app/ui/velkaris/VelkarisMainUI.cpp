/*
 * Draws the pass's main window from the pool's records and turns taps into other windows or claim
 * requests. `build` binds the layout and wires the level table; from then on `refresh`, run on
 * show and on each main update event, redraws from the pool. It first derives `marks_`, which says
 * per track and level what is claimable or done, and the cells, floors, glows and taps read those
 * marks. Track 0 is the free one and track 1 the badge one throughout. `cells_` maps a level to
 * the recycled cell now showing it.
 */
#include "app/ui/velkaris/VelkarisMainUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/VelkarPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMsg.h"
#include "app/ui/velkaris/VelkarisRewardPreviewUI.h"
#include "app/ui/velkaris/VelkarisViews.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(VelkarisMainUI);

namespace {

// The first index is the track (0 free, 1 badge) and the second is the numeric value of a `Mark`,
// so the pictures must stay in the order of that enum's values.
constexpr const char* kMainFloors[2][3] = {
    {"velkaris/xueyuan_pitong_02.png", "velkaris/xueyuan_pitong_01.png", "velkaris/xueyuan_pitong_03.png"},
    {"velkaris/xueyuan_jinse_03.png", "velkaris/xueyuan_jinse_01.png", "velkaris/xueyuan_jinse_02.png"},
};
constexpr const char* kLevelPlain = "velkaris/shixueyuan_buttton_05.png";
constexpr const char* kLevelClaimable = "velkaris/shixueyuan_buttton_04.png";
constexpr const char* kLevelDone = "velkaris/shixueyuan_buttton_03.png";

// Month and day are not padded with zeros, so month 3 and day 7 end the text in ".3.7".
std::string mainDate(std::int64_t time) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(time);
    return std::to_string(date.Year) + "." + std::to_string(date.Month) + "." + std::to_string(date.Day);
}

void mainTip(GameUI& window, const std::string& text) {
    window.showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

// Runs before any pass data is needed: it reads the level count, binds widgets and registers
// listeners, while the data-dependent drawing is left to `refresh`.
void VelkarisMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    maxLevel_ = vlk_maxLevel();
    // The three templates are detached from the layout here and kept as patterns for the season
    // digits, the level cells and the stage rewards. `scrollToLevel` also measures the cell
    // template to turn a level into an offset.
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .semesterCaption = binder.ref<engine::ui::Text>("//Label_XueQiTip"),
        .semesterValue = binder.ref<engine::ui::Text>("//Label_XueQiValue"),
        .seasonDigits = binder.ref<engine::Node>("//Panel_XueQiText"),
        .digitTemplate = VelkarisViews::takeOut(binder.need<engine::Node>("//Image_XueQi")),
        .bigPanel = binder.ref<engine::Node>("//Panel_BigAward"),
        .bigImage = binder.ref<engine::ui::ImageView>("//Image_BigAward"),
        .bigName = binder.ref<engine::ui::Text>("//Label_BigAwardName"),
        .bigNeed = binder.ref<engine::ui::Text>("//Label_BigAwardGetText"),
        .itemAni = binder.ref<engine::Node>("//Panel_ItemAni"),
        .endMark = binder.ref<engine::Node>("//Image_XueQiEnd"),
        .level = binder.ref<engine::ui::Text>("//Text_CurLevel"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_bar"),
        .progress = binder.ref<engine::ui::Text>("//Text_JIngYanValue"),
        .buy = binder.ref<engine::ui::Button>("//Button_BuyLevel"),
        .buyText = binder.ref<engine::ui::Text>("//Button_BuyLevel/Text_9_0"),
        .shopTips = binder.ref<engine::Node>("//Image_shopTips"),
        .taskTips = binder.ref<engine::Node>("//Image_taskTips"),
        .list = binder.ref<engine::Node>("//Panel_List"),
        .cellTemplate = VelkarisViews::takeOut(binder.need<engine::Node>("//Panel_ShenDIModel")),
        .stageTip = binder.ref<engine::ui::Text>("//Label_JinJieGetTip"),
        .stageStrip = binder.ref<engine::ui::ScrollView>("//ScrollView_JinJieReward"),
        .rewardTemplate = VelkarisViews::takeOut(binder.need<engine::Node>("//Panel_rewardModel")),
        .item = binder.ref<engine::Node>("//Panel_Item"),
        .stagePanel = binder.ref<engine::Node>("//Panel_JinJieReward"),
    };
    binder.need<engine::Node>("//Label_tip")->setVisible(false);
    w_->shopTips->setVisible(false);
    w_->taskTips->setVisible(false);
    binder.need<engine::Node>("//ScrollView_ShenDi")->setVisible(false);
    // Both values are taken from the untouched layout. The strip's width is handed to each refill,
    // and the big picture's position is where `refresh` puts it back before restarting its
    // movement.
    stageWidth_ = w_->stageStrip->getContentSize().width;
    bigHome_ = w_->bigImage->getPosition();
    w_->bigImage->setScale(w_->bigImage->getScale() * 2);
    if (GlobalFun::isWideScene()) {
        w_->item->setPositionY(w_->item->getPosition().y - 30);
        w_->item->setScale(0.8f);
        w_->stagePanel->setScale(0.8f);
    }

    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(VelkarisViews::kHelpRow); });
    // A closed pass stops here with a tip. Otherwise a badge owner goes to the level purchase and
    // a player without a badge to the badge purchase, matching the caption `refresh` puts on the
    // button.
    DialogParts::onClick(w_->buy, [this] {
        const VelkarisDataPool& pool = VelkarisDataPool::get();
        if (pool.checkActivityIsClose()) {
            return;
        }
        showUI(pool.getMainSenior() > 0 ? eUI::UI_VELKARIS_BUYLEVELUI : eUI::UI_VELKARIS_BUYMONEYUI);
    });
    binder.onClick("//Button_SchoolShop", [this] {
        showUI(eUI::UI_VELKARIS_SHOPUI);
        sendCS_VelkarShop();
    });
    binder.onClick("//Button_Task", [this] {
        showUI(eUI::UI_VELKARIS_TASKUI);
        sendVelkarTask();
    });
    binder.onClick("//Panel_JinJieReward/Image_bg", [this] { tapStage(); });

    // The table asks for one cell per level. `bind` runs for a new cell's widgets and `fill`
    // whenever a cell is given an index, so `fill` has to overwrite whatever the previous level
    // left behind.
    rows_ = CellTable<std::shared_ptr<Cell>>::of(
        *this, std::string(kLayout) + " level cell", *w_->cellTemplate,
        {.count = [this] { return static_cast<std::size_t>(maxLevel_); },
         .bind = [this](WidgetBinder& part) { return bindCell(part); },
         .fill =
             [this](std::shared_ptr<Cell>& cell, std::size_t index) {
                 // A recycled cell is still listed under its former level. If the cell of level 3
                 // comes back for level 9, entry 3 is erased before entry 9 is written; otherwise
                 // both levels would lead to the same widgets.
                 for (auto it = cells_.begin(); it != cells_.end();) {
                     it = it->second == cell ? cells_.erase(it) : std::next(it);
                 }
                 // Table indexes start at 0 and pass levels at 1, so index 0 shows level 1.
                 const int lv = static_cast<int>(index) + 1;
                 cells_[lv] = cell;
                 drawCell(*cell, lv);
             }});
    table_ = engine::ui::TableView::create();
    table_->setViewSize(w_->list->getContentSize());
    table_->setDirection(engine::ui::ScrollDirection::Horizontal);
    table_->setPosition(0, 0);
    table_->setDelegate(rows_);
    w_->list->addChild(table_);

    // A main update redraws the whole window, whereas a red point notice touches just the two tip
    // marks and leaves the list's scroll position alone.
    registEvent(EVT::VELKARIS_MAINUI_UPDATE, EventHandler([this](const EventArgs&) { refresh(); }), this);
    registEvent(EVT::VELKARIS_REDPOINT_STATE, EventHandler([this](const EventArgs&) { drawRedPoints(); }),
                this);
}

// Binds one cell's two tracks and its level button, and attaches the taps once. No level is known
// yet; `drawCell` sets it later and the handlers read it at the moment of the tap.
std::shared_ptr<VelkarisMainUI::Cell> VelkarisMainUI::bindCell(WidgetBinder& part) {
    // Both track panels use the same child names, so each gets a binder rooted at its own panel.
    // The lock is looked up as optional, and code that uses it must test for it first.
    auto track = [&](const char* name) {
        engine::ui::Widget& panel = part.ref<engine::ui::Widget>(name);
        WidgetBinder parts = binderFor(panel, std::string(kLayout) + " track");
        return Track{
            .panel = panel,
            .icons = {parts.ref<engine::Node>("//Panel_icon1"), parts.ref<engine::Node>("//Panel_icon2")},
            .stamp = parts.ref<engine::Node>("//Image_yilingqu"),
            .floor = parts.ref<engine::ui::ImageView>("//Image_DiBan"),
            .lock = parts.maybeRef<engine::Node>("//Image_Suo"),
        };
    };
    auto cell = std::make_shared<Cell>(Cell{
        .free = track("//Panel_Item_PT"),
        .badge = track("//Panel_Item_JS"),
        .button = part.ref<engine::ui::Button>("//Button_Level"),
        .buttonText = part.ref<engine::ui::Text>("//Button_Level/Text_level"),
    });
    // The handler holds the cell weakly so that it does not keep the cell alive, and reads `level`
    // on tap instead of capturing a number, because the same cell serves different levels as the
    // list scrolls.
    GlobalFun::minMoveClick(cell->button, [this, weak = std::weak_ptr<Cell>(cell)](engine::ui::Widget*) {
        if (auto shown = weak.lock()) {
            tapLevel(shown->level);
        }
    });
    GlobalFun::minMoveClick(cell->free.panel, [this, weak = std::weak_ptr<Cell>(cell)](engine::ui::Widget*) {
        if (auto shown = weak.lock()) {
            tapTrack(0, shown->level);
        }
    });
    GlobalFun::minMoveClick(cell->badge.panel, [this, weak = std::weak_ptr<Cell>(cell)](engine::ui::Widget*) {
        if (auto shown = weak.lock()) {
            tapTrack(1, shown->level);
        }
    });
    // With swallowing off, a touch that begins on a button or track can also reach the table
    // beneath, so the list can still be dragged from there.
    for (engine::ui::Widget* touch :
         {static_cast<engine::ui::Widget*>(cell->button), cell->free.panel.get(), cell->badge.panel.get()}) {
        touch->setSwallowTouches(false);
    }
    return cell;
}

// Stops the countdown, whose callback uses this window, and releases the armature data of the two
// effects the window plays.
void VelkarisMainUI::teardown() {
    frameNode->unschedule(countdown_);
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kGlow));
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kUnlock));
}

void VelkarisMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 6, true);
    refresh();
}

// A missing entry means `None`: the level is not reached, or it lies on the badge track without a
// badge and above the badge claim mark.
VelkarisMainUI::Mark VelkarisMainUI::mark(int track, int lv) const {
    const auto found = marks_.find({track, lv});
    return found == marks_.end() ? None : found->second;
}

// The table's content offset goes negative as the list moves left, so the sign is turned to give
// the distance scrolled as a positive number.
float VelkarisMainUI::listOffset() const {
    return -table_->getContentOffset().x;
}

// Rebuilds the marks in two passes: reached levels first, then claimed ones over them. At level 10
// with a free claim mark of 7 in a running season, free levels 1 to 7 end as `Get` and 8 to 10 as
// `CanGet` where they hold rewards. Without main data the map stays empty.
void VelkarisMainUI::buildMarks() {
    marks_.clear();
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    const auto& main = pool.getMainBaseData();
    if (!main) {
        return;
    }
    const VlkJiangLiRow* rewards = pool.getRewardData();
    const bool running = pool.getXueQiState().first == XueQiState::Start;
    const bool badge = main->senior > 0;
    for (int lv = 1; lv <= main->lv; ++lv) {
        for (int track = 0; track < 2; ++track) {
            if (track == 1 && !badge) {
                continue;
            }
            // A reached level with nothing on this track counts as `Get`, so it neither glows nor
            // makes the level button claimable. The same happens to reached levels when the season
            // is not running, since they can no longer be claimed.
            const bool empty = VelkarisTables::trackLevel(rewards, track, lv).empty();
            marks_[{track, lv}] = running && !empty ? CanGet : Get;
        }
    }
    // These loops must come after the first pass, because they overwrite `CanGet` for levels
    // already claimed.
    for (int lv = 1; lv <= pool.freeMark(); ++lv) {
        marks_[{0, lv}] = Get;
    }
    for (int lv = 1; lv <= pool.badgeMark(); ++lv) {
        marks_[{1, lv}] = Get;
    }
}

// Redraws everything that depends on the pool. It can be called before the main data has arrived,
// and then leaves the window as it is; the helpers below that dereference the main data rely on
// this check.
void VelkarisMainUI::refresh() {
    VelkarisDataPool& pool = VelkarisDataPool::get();
    const auto& main = pool.getMainBaseData();
    if (!main) {
        return;
    }
    // Without a badge the button sells the badge and stays enabled at any level. With one it sells
    // levels, and is switched off at the highest level.
    if (main->senior == 0) {
        w_->buyText->setString("购买徽章");
        VelkarisViews::setButtonOn(w_->buy, true);
    } else {
        w_->buyText->setString("购买等级");
        VelkarisViews::setButtonOn(w_->buy, main->lv < maxLevel_);
    }
    // The marks must be ready before the reload, since filling a cell reads them. The scroll
    // follows so that the refreshed list opens at the current level.
    buildMarks();
    table_->reloadData();
    scrollToLevel();
    // The movement is relative, so stopping it halfway and starting again from there would shift
    // the picture a little on every refresh. Going back to the stored position first prevents that
    // drift.
    w_->bigImage->stopAllActions();
    w_->bigImage->setPosition(bigHome_);
    if (pool.getXueQiState().first == XueQiState::Start) {
        w_->bigImage->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(kBobSeconds, {0, -kBob}),
                                     engine::MoveBy::create(kBobSeconds, {0, kBob}))));
    }
    drawBase();
    const auto [stage, stageLevel] = pool.getJieDuanRewardData();
    w_->stageTip->setString(std::to_string(stageLevel) + "级可领取");
    VelkarisViews::fillRewardStrip(*this, w_->stageStrip, w_->rewardTemplate.get(), stage, stageWidth_);
    drawRedPoints();
    // Comes after the reload because the animation walks `cells_`, which the reload fills.
    if (pool.getPlayJieSuoAni()) {
        playUnlock();
    }
}

// Puts the current level at the left edge, but not past the list's end. With cells 100 wide, a
// list 500 wide and 30 levels, level 3 scrolls to 200, while level 28 would give 2700 and is held
// at 2500. Main data must be present.
void VelkarisMainUI::scrollToLevel() {
    const auto& main = VelkarisDataPool::get().getMainBaseData();
    const float cellWidth = w_->cellTemplate->getContentSize().width;
    const float listWidth = w_->list->getContentSize().width;
    float offset = std::max(0.0f, cellWidth * static_cast<float>(main->lv - 1));
    // The floor of zero covers a list wide enough to show all its cells, which then does not
    // scroll.
    const float end = std::max(0.0f, cellWidth * static_cast<float>(maxLevel_) - listWidth);
    if (offset > end) {
        offset = end;
    }
    table_->setContentOffset({-offset, table_->getContentOffset().y}, false);
}

// Draws the part around the list: season line, big reward, level and progress. It dereferences the
// main data unchecked, so it may only be called once that is known to exist.
void VelkarisMainUI::drawBase() {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    const pkt::SC_VelkarMain& main = *pool.getMainBaseData();
    // Each refresh comes through here, so the former timer is dropped first; otherwise several
    // countdowns would run side by side.
    frameNode->unschedule(countdown_);
    countdown_ = 0;
    const bool running = pool.getXueQiState().first == XueQiState::Start;
    w_->endMark->setVisible(!running);
    w_->itemAni->setVisible(running);
    GlobalFun::setColor(w_->bigImage,
                        running ? engine::Color3B{255, 255, 255} : engine::Color3B{166, 166, 166});
    if (running) {
        // The end time is taken as exclusive. When it falls exactly on midnight, one second less
        // makes the text name the last full day instead of the following one.
        w_->semesterCaption->setString("本学期:");
        w_->semesterValue->setString(mainDate(main.starttime) + "-" +
                                     mainDate(static_cast<std::int64_t>(main.encendtime) - 1));
    } else {
        w_->semesterCaption->setString("活动展示倒计时:");
        // The direct call fills the text at once instead of waiting for the first scheduled tick.
        // If no time is left, that first tick cancels the timer.
        tickCountdown();
        countdown_ = frameNode->schedule([this](double) { tickCountdown(); }, 0);
    }
    // The captions differ in length, so the value is placed at the caption's right end, after its
    // text has been set.
    w_->semesterValue->setPositionX(w_->semesterCaption->getPosition().x +
                                    w_->semesterCaption->getContentSize().width);
    VelkarisViews::setXueQiNumImg(w_->seasonDigits, w_->digitTemplate.get(), main.collegeindex);
    const auto [big, bigLevel] = pool.getBigRewardData();
    // A level of 0 or a missing reward hides both panel and picture, and the reward is not
    // dereferenced in that case.
    const bool showBig = bigLevel > 0 && big.has_value();
    w_->bigPanel->setVisible(showBig);
    w_->bigImage->setVisible(showBig);
    if (showBig) {
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(big->rewardtype, big->defineid);
        w_->bigImage->loadTexture(info.icon);
        DialogParts::paintName(w_->bigName, info.name, info.color);
        w_->bigNeed->setString("学员等级达到" + std::to_string(bigLevel) + "级");
    }
    w_->level->setString(std::to_string(pool.getShowLevel()));
    w_->bar->setPercent(static_cast<float>(pool.getProgressPrecent()));
    w_->progress->setString(pool.getProgressShowTip());
}

// Shows the time left until the pass's `endtime` by server time. Missing main data counts as no
// time left, which leads to the closed text and stops the timer.
void VelkarisMainUI::tickCountdown() {
    const auto& main = VelkarisDataPool::get().getMainBaseData();
    const std::int64_t left =
        main ? static_cast<std::int64_t>(main->endtime) - GlobalFun::getServerTime() : 0;
    if (left > 0) {
        w_->semesterValue->setString(GlobalFun::changeCDStr_new(left));
        return;
    }
    w_->semesterCaption->setString("本学期:");
    w_->semesterValue->setString(VelkarisDataPool::kClosedTip);
    frameNode->unschedule(countdown_);
    countdown_ = 0;
}

void VelkarisMainUI::drawRedPoints() {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    w_->shopTips->setVisible(pool.setVelkarisShopRedPoint());
    w_->taskTips->setVisible(pool.setVelkarisTaskRedPoint());
}

// Draws one cell for a level. The level is stored first, as the tap handlers and the lookups by
// level depend on it. The button takes touches only while one of the two tracks is claimable, and
// then covers both.
void VelkarisMainUI::drawCell(Cell& cell, int lv) {
    cell.level = lv;
    drawTrack(cell, cell.free, 0, lv);
    drawTrack(cell, cell.badge, 1, lv);
    const bool badge = VelkarisDataPool::get().getMainSenior() > 0;
    const bool claimable = mark(0, lv) == CanGet || mark(1, lv) == CanGet;
    if (claimable) {
        cell.buttonText->setString("可领取");
        cell.buttonImage = kLevelClaimable;
    } else {
        cell.buttonText->setString(std::to_string(lv) + "级");
        // With a badge, the done picture needs both tracks finished; without one, the free track
        // decides alone. A level that is not reached has no mark and keeps the plain picture.
        cell.buttonImage = mark(0, lv) == Get && (mark(1, lv) == Get || !badge) ? kLevelDone : kLevelPlain;
    }
    cell.button->loadTextureNormal(cell.buttonImage);
    cell.button->setTouchEnabled(claimable);
}

// Draws one track of a cell. Since cells are reused, each visible part is set in both directions,
// shown or hidden, so nothing of the previous level remains.
void VelkarisMainUI::drawTrack(Cell& cell, Track& track, int index, int lv) {
    (void)cell;
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    const std::vector<VlkReward>& rewards = VelkarisTables::trackLevel(pool.getRewardData(), index, lv);
    for (std::size_t slot = 0; slot < track.icons.size(); ++slot) {
        const bool shown = slot < rewards.size();
        track.icons[slot]->setVisible(shown);
        if (shown) {
            VelkarisViews::velkarisSetRewardItem(*this, track.icons[slot], &rewards[slot]);
        }
    }
    // A single icon is centred, while two are stacked with the second directly below the first. In
    // a panel 200 high with icons 90 high, one icon sits at 55; two sit at 100 and 10.
    if (rewards.size() == 1) {
        const engine::Size size = track.panel->getContentSize();
        const engine::Size icon = track.icons[0]->getContentSize();
        track.icons[0]->setPosition({(size.width - icon.width) / 2, (size.height - icon.height) / 2});
    } else if (rewards.size() >= 2) {
        const float half = track.panel->getContentSize().height / 2;
        track.icons[0]->setPosition({track.icons[0]->getPosition().x, half});
        track.icons[1]->setPosition(
            {track.icons[0]->getPosition().x, half - track.icons[1]->getContentSize().height});
    }
    const XueQiState state = pool.getXueQiState().first;
    const bool badge = pool.getMainSenior() > 0;
    const bool usable = index == 0 || badge;
    const Mark m = mark(index, lv);
    // The stamp needs a reached level with rewards on a track the player may use. In a running
    // season it also needs the `Get` mark; once the season has ended, every such level is stamped,
    // claimed or not.
    track.stamp->setVisible(usable && lv <= pool.getShowLevel() && !rewards.empty() &&
                            ((m == Get && state == XueQiState::Start) || state == XueQiState::End));
    track.floor->loadTexture(kMainFloors[index][m]);
    if (track.lock) {
        (*track.lock)->setVisible(!badge);
    }
    // The effect is created when a track starts to glow and kept over later redraws. When the glow
    // ends, the stored pointer is cleared too, so a reused cell can create a new one.
    const bool glowing = m == CanGet && !rewards.empty() && state != XueQiState::End;
    if (glowing && track.glow == nullptr) {
        engine::Armature::Ptr effect = GlobalFun::createUiEffect(kGlow, 0);
        effect->setName(kGlowChild);
        const engine::Size size = track.panel->getContentSize();
        effect->setPosition({size.width / 2, size.height / 2 + 5});
        track.panel->addChild(effect);
        track.glow = effect;
    } else if (!glowing && track.glow != nullptr) {
        track.glow->removeFromParent();
        track.glow.reset();
    }
}

// Reports what a level's cell currently displays, read from the widgets themselves. The result is
// empty when no cell shows that level, including when an entry's cell has since moved to another
// level.
std::optional<VelkarisMainUI::CellLook> VelkarisMainUI::cellLook(int lv) const {
    const auto found = cells_.find(lv);
    if (found == cells_.end() || found->second->level != lv) {
        return std::nullopt;
    }
    const Cell& cell = *found->second;
    CellLook look;
    look.buttonText = cell.buttonText->getString();
    look.buttonImage = cell.buttonImage;
    look.buttonTouchable = cell.button->isTouchEnabled();
    look.freeStamp = cell.free.stamp->isVisible();
    look.badgeStamp = cell.badge.stamp->isVisible();
    look.badgeLock = cell.badge.lock && (*cell.badge.lock)->isVisible();
    look.freeGlow = cell.free.glow != nullptr;
    look.badgeGlow = cell.badge.glow != nullptr;
    return look;
}

// Gives the touchable widget of a shown level, or null under the same conditions as `cellLook`.
// The pointer is tied to a recycled cell, so it may serve another level after scrolling.
engine::ui::Widget* VelkarisMainUI::cellPart(int lv, CellPart part) const {
    const auto found = cells_.find(lv);
    if (found == cells_.end() || found->second->level != lv) {
        return nullptr;
    }
    switch (part) {
        case CellPart::Button:
            return found->second->button;
        case CellPart::Free:
            return found->second->free.panel;
        case CellPart::Badge:
            return found->second->badge.panel;
    }
    return nullptr;
}

// The marks are tested before the season, so a level with nothing to claim stays silent and the
// closed tip appears only for a claimable one.
void VelkarisMainUI::tapLevel(int lv) {
    if (mark(0, lv) != CanGet && mark(1, lv) != CanGet) {
        return;
    }
    if (VelkarisDataPool::get().checkActivityIsClose()) {
        return;
    }
    openPreview();
}

// The two tracks test in different orders. A player at level 10 without a badge who taps level 12
// is told on the free track that the level is not reached, but on a filled, unclaimed badge track
// is asked to get the badge first.
void VelkarisMainUI::tapTrack(int index, int lv) {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    if (pool.checkActivityIsClose()) {
        return;
    }
    const bool empty = VelkarisTables::trackLevel(pool.getRewardData(), index, lv).empty();
    if (index == 0) {
        // The level is tested before emptiness, so an unreached free level gives its tip even when
        // it holds no reward; a reached empty one does nothing.
        if (lv > pool.getShowLevel()) {
            mainTip(*this, "Vashtor，等级未达到！");
        } else if (empty) {
            return;
        } else if (mark(0, lv) == Get) {
            mainTip(*this, "Vashtor，已领取过该奖励");
        } else {
            openPreview();
        }
        return;
    }
    if (empty) {
        return;
    }
    if (mark(1, lv) == Get) {
        mainTip(*this, "Vashtor，已领取过该奖励");
    } else if (pool.getMainSenior() == 0) {
        VelkarisViews::askForBadge(*this);
    } else if (lv > pool.getShowLevel()) {
        mainTip(*this, "Vashtor，等级未达到！");
    } else {
        openPreview();
    }
}

// The preview lists all rewards the pool reports as claimable at this moment, not just those of
// the tapped level, and confirming sends a single claim request without naming a level.
void VelkarisMainUI::openPreview() {
    showUI(eUI::UI_VELKARIS_REWARDPREVIEWUI,
           VelkarisRewardPreviewUI::Args{.rewards = VelkarisDataPool::get().getCanLingQuRewardList(),
                                         .confirm = [] { sendCS_VelkarLvReward(); }});
}

// The season test is made without a tip, so a tap on the stage panel of a closed pass does
// nothing. Nothing happens either for a badge owner already at the highest level.
void VelkarisMainUI::tapStage() {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    if (pool.checkActivityIsClose(false)) {
        return;
    }
    if (pool.getMainSenior() == 0) {
        VelkarisViews::askForBadge(*this);
    } else if (pool.getShowLevel() < maxLevel_) {
        showUI(eUI::UI_VELKARIS_BUYLEVELUI);
    }
}

// Plays the lock-opening effect over the cells now in `cells_`, one after another in level order,
// with the `UI_Empty` window open until the end. The pool's flag is cleared at the start, so a
// refresh during the animation does not begin it again.
void VelkarisMainUI::playUnlock() {
    showUI(eUI::UI_Empty);
    VelkarisDataPool::get().setPlayJieSuoAni(false);
    unlockPlaying_ = true;
    double delay = kUnlockStart;
    std::size_t count = 0;
    for (const auto& [lv, cell] : cells_) {
        if (!cell->badge.lock || cell->level != lv) {
            continue;
        }
        // The reload has already hidden the lock if the badge is now owned, so it is shown again
        // until its own effect takes over.
        engine::Node* lock = *cell->badge.lock;
        lock->setVisible(true);
        // The effect waits hidden on its first frame. When its turn comes the lock disappears, the
        // effect plays from the start, and two seconds later it removes itself.
        engine::Armature::Ptr effect = GlobalFun::createUiEffect(kUnlock, 0, {}, false);
        effect->getAnimation().gotoAndPause(0);
        effect->setVisible(false);
        effect->setPosition(lock->getPosition());
        lock->getParent()->addChild(effect);
        engine::Armature* shown = effect.get();
        GlobalFun::delayPerform(
            shown,
            [lock, shown] {
                lock->setVisible(false);
                shown->setVisible(true);
                shown->getAnimation().playWithIndex(0);
                GlobalFun::delayPerform(
                    shown, [shown] { shown->removeFromParent(); }, 2);
            },
            delay);
        // Each lock starts one step after the one before it; the count later sets how long the
        // `UI_Empty` window stays.
        delay += kUnlockStep;
        ++count;
    }
    // The wait grows with the locks played: for three of them it is the start delay, three steps
    // and the tail. With none, the window still closes after the start delay and the tail.
    GlobalFun::delayPerform(
        frameNode.get(),
        [this] {
            unlockPlaying_ = false;
            // The window may have no scene by the time the delay ends, so the scene is tested
            // before it is asked to close anything.
            if (GameScene* scene = getScene()) {
                scene->closeUI(eUI::UI_Empty);
            }
        },
        kUnlockStart + kUnlockStep * static_cast<double>(count) + kUnlockTail);
}
