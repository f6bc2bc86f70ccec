/*
 * Fills a scroll view with one cloned icon per `trainmap` row and paints the icons from the
 * chapter records in ChapterDataPool. build() goes straight to initMap() when those records are
 * present; otherwise it requests them and onChapters() does the building. Later TRAIN_MAPUPDATE
 * events only repaint through updateInfo(). A tap on an open chapter reaches showCheckpointUI(),
 * which opens the chapter window at once or remembers the chapter until onCheckpoints() hears of
 * its stage list.
 */
#include "app/ui/train/TrainMapUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/train/TrainChapterUI.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainEvents.h"
#include "app/ui/train/TrainWindowIds.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(TrainMapUI);

namespace {

using gamedata::eDupType::DT_Train;

constexpr engine::Size kInner{640, 1800};
constexpr float kIconHeight = 300;
// Taken off the y of each table row, so a row at y 400 puts its icon at 350.
constexpr float kIconDrop = 50;
constexpr float kViewMiddle = 480;
constexpr float kTargetHeight = 160;
constexpr engine::Color3B kColour{255, 255, 255};
constexpr engine::Color3B kLockedGrey{128, 128, 128};

}  // namespace

void TrainMapUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        engine::log::error("trials map: no layout {}", kLayout);
        return;
    }
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView_map"),
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
    };
    auto* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    // The layout's model stays hidden and serves only as the source for cloning. It must be set
    // before initMap() runs, which gives up without it.
    template_ = model->sharedPtr();
    binder.onClick("//Button_close", [this] {
        close();
        showUI(eUI::UI_Main);
    });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelpId); });
    // Harmless before the icons exist, since updateInfo() then has nothing to loop over.
    registEvent(EVT::TRAIN_MAPUPDATE, [this](const EventArgs&) { updateInfo(); });
    // Heard only while a chapter waits for its stage list.
    registMember<&TrainMapUI::onCheckpoints>();
    if (ChapterDataPool::get().isInited(DT_Train)) {
        initMap();
    } else {
        // Subscribed before the request goes out, so the answer cannot arrive unheard.
        registMember<&TrainMapUI::onChapters>();
        ChapterMsg::reqGetChapters(static_cast<std::uint8_t>(DT_Train));
    }
}

void TrainMapUI::teardown() {
    if (targetAnim_) {
        targetAnim_->removeFromParent(false);
        targetAnim_.reset();
    }
    template_.reset();
}

void TrainMapUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Empty when build() found no layout.
    if (widgets_) {
        TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    }
}

void TrainMapUI::onChapters(const evt::FUBEN_INIT_CHAPTER_MAP& arrived) {
    // The event also serves other dungeon types. `built_` keeps a repeated arrival from adding a
    // second set of icons.
    if (arrived.type == DT_Train && !built_) {
        initMap();
    }
}

// Counts from 1: with 8 icons, 1 to 8 give an icon, while 0 and 9 give null.
engine::ui::Widget* TrainMapUI::icon(int k) const {
    return k >= 1 && static_cast<std::size_t>(k) <= icons_.size()
               ? icons_[static_cast<std::size_t>(k - 1)].get()
               : nullptr;
}

void TrainMapUI::initMap() {
    if (!widgets_ || template_ == nullptr) {
        return;
    }
    built_ = true;
    widgets_->scroll->setInnerContainerSize(kInner);
    for (const gamedata::TrainMapRow& row : TrainDataPool::get().getTrainCfg()) {
        std::shared_ptr<engine::ui::Widget> made = engine::ui::cloneAs<engine::ui::Widget>(*template_);
        if (made == nullptr) {
            engine::log::error("trials map: the icon template is no widget");
            return;
        }
        made->setVisible(true);
        WidgetBinder parts = binderFor(*made, std::string(kLayout) + " icon");
        auto* bg = parts.need<engine::ui::ImageView>("Image_bg");
        bg->loadTexture("train/icon" + std::to_string(row.icon) + ".png");
        made->setPosition({static_cast<float>(row.x), static_cast<float>(row.y) - kIconDrop});
        widgets_->scroll->addChild(made);
        // Pushed in row order, so icons_[i] belongs to row i and to chapter number i + 1.
        // updateInfo() and icon() both rely on this pairing.
        icons_.push_back(made);
    }
    updateInfo();
    updateScroll();
}

// Repaints every icon from the current records and may be called again at any time, so both
// branches set the visibility of the same parts explicitly. An icon that was locked gets its
// number, name and stars back once its chapter opens.
void TrainMapUI::updateInfo() {
    ChapterDataPool& chapters = ChapterDataPool::get();
    const std::int64_t open = chapters.getChapterOpenNum(DT_Train);
    const std::vector<gamedata::TrainMapRow>& rows = TrainDataPool::get().getTrainCfg();
    for (std::size_t i = 0; i < icons_.size() && i < rows.size(); ++i) {
        const int k = static_cast<int>(i + 1);
        const std::int64_t chapterId = rows[i].mapid;
        engine::ui::Widget* item = icons_[i].get();
        WidgetBinder parts = binderFor(*item, std::string(kLayout) + " icon");
        auto* bg = parts.need<engine::ui::ImageView>("Image_bg");
        auto* number = parts.need<engine::ui::Text>("Text_num");
        auto* nameBg = parts.need<engine::Node>("Image_namebg");
        auto* name = parts.need<engine::ui::ImageView>("//Image_name");
        auto* bubble = parts.need<engine::Node>("Image_reward");
        auto* starPanel = parts.need<engine::Node>("Panel_star");
        auto* stars = parts.need<engine::ui::Text>("//Text_star");
        const auto record = chapters.getChpaterInfo(DT_Train, chapterId);
        // Chapters open in row order: with `open` at 3, icons 1 to 3 can be coloured and icon 4
        // onwards is grey.
        if (k > open || !record) {
            // A row without a chapter record is drawn locked.
            bg->setColor(kLockedGrey);
            bg->setTouchEnabled(false);
            number->setVisible(false);
            nameBg->setVisible(false);
            starPanel->setVisible(false);
            bubble->setVisible(false);
            continue;
        }
        const ChapterDataPool::ChapterInfo& info = *record->first;
        bg->setColor(kColour);
        DialogParts::onClick(bg, [this, chapterId, k] { showCheckpointUI(chapterId, k); });
        number->setVisible(true);
        // The number shown and the name picture follow the place on the map, not the chapter id;
        // the background picture came from the row's own `icon` number.
        number->setString("第" + std::to_string(k) + "章");
        nameBg->setVisible(true);
        name->loadTexture("train/" + std::to_string(k) + ".png");
        starPanel->setVisible(true);
        stars->setString(std::to_string(info.ReceivedStar) + "/" + std::to_string(info.TotalStar));
        stars->enableOutline({0, 0, 0, 255});
        bubble->setVisible(TrainDataPool::get().isShowBubble(chapterId));
        // Only the last open chapter qualifies, and only with stars missing: with 3 open, chapter
        // 3 at 12/30 gets the effect, at 30/30 it does not.
        if (k == open && info.ReceivedStar != info.TotalStar) {
            if (!targetAnim_) {
                targetAnim_ = GlobalFun::createUiEffect(kTargetEffect, 0, {}, false);
            }
            // One effect is shared by all icons. It has to leave its old parent before it joins
            // this one, and `targetAnim_` keeps it alive in between.
            targetAnim_->removeFromParent(false);
            item->addChild(targetAnim_, 10);
            targetAnim_->setPosition({item->getContentSize().width / 2, kTargetHeight});
            targetAnim_->getAnimation().playWithIndex(0);
            targetOn_ = k;
        }
    }
}

void TrainMapUI::updateScroll() {
    const std::int64_t open = ChapterDataPool::get().getChapterOpenNum(DT_Train);
    // Null when no chapter is open or when more are open than the map has rows; the scroll
    // position is then left alone.
    engine::ui::Widget* newest = icon(static_cast<int>(open));
    if (newest == nullptr) {
        return;
    }
    const engine::Vec2 p = newest->getPosition();
    const float inner = widgets_->scroll->getInnerContainerSize().height;
    const float view = widgets_->scroll->getContentSize().height;
    // Nothing to scroll, and the division below needs a difference above zero.
    if (inner <= view) {
        return;
    }
    // Adding this offset turns a position in the container into one in the view: an icon at 1000
    // with the container at -840 appears at 160, which is below the middle.
    const float innerY = widgets_->scroll->getInnerContainerPosition().y;
    // Below the middle of the view, or with its top edge above the view's top: bring it to the middle.
    const bool below = p.y + innerY < kViewMiddle;
    const bool above = p.y + kIconHeight + innerY > view;
    if (!below && !above) {
        return;
    }
    // 0 percent is the top of the map and 100 the bottom. For inner height 1800, a view of 960 and
    // an icon at 1000, this is 100 × (1 - 520 / 840), about 38, which moves the container to -520
    // and the icon to 480. Icons near either end give values outside the range, hence the clamp.
    const float percent = std::clamp(100.0F * (1.0F - (p.y - kViewMiddle) / (inner - view)), 0.0F, 100.0F);
    widgets_->scroll->jumpToPercentVertical(percent);
}

void TrainMapUI::showCheckpointUI(std::int64_t chapterId, int k) {
    const TrainChapterUI::Args args{.dupType = DT_Train, .chapterId = chapterId, .number = k};
    if (ChapterDataPool::get().isCheckPointsExsited(DT_Train, chapterId)) {
        showUI(eUI::UI_Train_Chapter, args);
        return;
    }
    showUI(eUI::UI_WAITINGLAYER);
    // Both are kept because the arrival is matched by id and the window also needs the number.
    // Another request before the answer replaces them, so only the latest chapter opens.
    waitingChapter_ = chapterId;
    waitingNumber_ = k;
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(DT_Train), static_cast<std::uint32_t>(chapterId));
}

void TrainMapUI::onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
    // Zero means that nothing is awaited; without that test an arrival carrying chapter id 0 would
    // match the idle state.
    if (arrived.type != DT_Train || arrived.chapterId != waitingChapter_ || waitingChapter_ == 0) {
        return;
    }
    const TrainChapterUI::Args args{
        .dupType = DT_Train, .chapterId = waitingChapter_, .number = waitingNumber_};
    // Cleared once the arguments are copied, so a repeated arrival does not open the window again.
    waitingChapter_ = 0;
    showUI(eUI::UI_Train_Chapter, args);
    close(eUI::UI_WAITINGLAYER);
}
