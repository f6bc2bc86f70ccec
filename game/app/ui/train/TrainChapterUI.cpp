/*
 * Draws one trial chapter on top of the shared stage map in ChapterMapUI, which calls back into
 * the overrides here to make and dress figures. build binds the layout, hooks up the events and
 * shows the stages; from then on figures_ and currentTarget_ decide what is drawn. A star change
 * is only stored when its event arrives, and onShow later applies it and then moves the target on.
 * The shop button is worked out again from the stages and purchases whenever either changes.
 */
#include "app/ui/train/TrainChapterUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainEvents.h"
#include "app/ui/train/TrainInfoUI.h"
#include "app/ui/train/TrainShopUI.h"
#include "app/ui/train/TrainWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

HG_REGISTER_WINDOW(TrainChapterUI);
HG_WINDOW_SAMPLE(TrainChapterUI, [] {
    return UIArgs::of(TrainChapterUI::Args{.dupType = 7, .chapterId = 17001, .number = 1});
});

namespace {

constexpr int kBreathTag = 7601;
constexpr double kTargetWait = 0.4;

const gamedata::DupCheckPointRow* checkpointRow(std::int64_t id) {
    return gamedata::loader().row<gamedata::DupCheckPointRow>(id);
}

}  // namespace

TrainChapterUI::TrainChapterUI()
    : ChapterMapUI({.who = "trial chapter", .boxInGlow = true, .panelInScroll = true, .flatPastTop = true}) {}

void TrainChapterUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void TrainChapterUI::build() {
    chapterRow_ = TrainDataPool::get().getMapCfgInfo(args_.chapterId);
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        engine::log::error("trial chapter: no layout {}", kLayout);
        // built_ stays false here, so onShow returns before it reads widgets_, which is still
        // empty.
        return;
    }
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView"),
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .shop = binder.ref<engine::ui::Button>("//Button_shop"),
    };
    auto* title = binder.need<engine::ui::Text>("//chaptername");
    // Number 3 gives "第3章 " followed by the chapter's name; an id without a chapter row leaves the
    // name part empty.
    title->setString("第" + std::to_string(args_.number) + "章 " +
                     (chapterRow_ != nullptr ? chapterRow_->Name : std::string()));
    binder.onClick("//Button_close", [this] {
        close();
        EventManager::sendEvent(EVT::TRAIN_MAPUPDATE);
    });
    DialogParts::onClick(widgets_->shop, [this] {
        showUI(eUI::UI_Train_Shop, TrainShopUI::Args{.chapterId = args_.chapterId});
    });
    bindStages(*widgets_->scroll, binder.ref<engine::Node>("//instance"));

    registerStageEvents();
    registMember<&TrainChapterUI::onCheckpointStar>();
    registEvent(EVT::TRAIN_UPDATESHOPSATE, [this](const EventArgs&) { updateShopState(); });

    showStages();
    // Has to follow showStages, because it reads the figures and the current target.
    updateShopState();
    built_ = true;
}

void TrainChapterUI::teardown() {
    releaseStages();
}

void TrainChapterUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!built_) {
        return;
    }
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    if (pendingStar_) {
        // Copied out before the reset, which destroys the stored value. Clearing it also makes
        // sure a later show does not apply the same change twice.
        const ChapterDataPool::CheckpointInfo changed = *pendingStar_;
        pendingStar_.reset();
        const gamedata::DupCheckPointRow* row = checkpointRow(changed.DefineID);
        // place can hold a value only if row was found, so testing place first also guards the
        // row->EnterChapter read below.
        const std::optional<int> place = row == nullptr
                                             ? std::nullopt
                                             : ChapterDataPool::get().getCheckpointOrder(
                                                   changed.Type, row->EnterChapter, changed.DefineID);
        // A stage of another chapter has no figure here.
        Figure* figure = place && row->EnterChapter == args_.chapterId ? figureAt(*place) : nullptr;
        // The stored notice only identifies the stage; the figure is redrawn from the record that
        // recordAt returns now.
        const ChapterDataPool::CheckpointInfo* live = place ? recordAt(*place) : nullptr;
        if (figure != nullptr && live != nullptr) {
            updateEnemyInfo(*figure, *live, std::nullopt);
        }
    }
    if (newTarget_) {
        // Cleared before the call, so one new target moves the marker on by one stage and a
        // repeated show does not move it again.
        newTarget_ = false;
        updateCurrentTarget();
    }
    GlobalFun::PlayMusic(kMusic, true);
}

// --- The stage map ---

void TrainChapterUI::logMissingAnchor(int place) const {
    engine::log::error("trial chapter {}: the stage map has no node for stage {}", args_.chapterId, place);
}

void TrainChapterUI::logMissingBox(std::size_t box) const {
    engine::log::error("trial chapter {}: the stage map has no box node {}", args_.chapterId, box);
}

TrainChapterUI::Figure TrainChapterUI::makeFigure(engine::Node& anchor, const engine::Node::Ptr& made,
                                                  int place) {
    WidgetBinder binder = binderFor(*made, std::string(kLayout) + " figure");
    Figure figure{stagemap::placeFigure(anchor, made, binder, place)};
    const float scaleX = anchor.getScaleX();
    // An anchor mirrored on the map would also mirror the figure standing on it. Flipping the
    // figure cancels that (-1 × -1 = 1), so its labels read normally, and flipping the enemy once
    // more keeps the hero facing the mirrored way.
    if (scaleX < 0) {
        made->setScaleX(-1);
        if (engine::Node* enemy = binder.maybe<engine::Node>("anim_panel/enemy")) {
            enemy->setScaleX(-1);
        }
    }
    stagemap::counterTilt(*widgets_->scroll, anchor, scaleX);
    return figure;
}

// target has three states: true puts the marker on this figure, false leaves the marker as it is,
// and no value removes the marker if it stands on this figure.
void TrainChapterUI::dressStage(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                                const gamedata::DupCheckPointRow& row, std::optional<bool> target) {
    figure.picture = &stagemap::dressFigure(figure, row, record.Star, 1, kBreathTag, "trial chapter");
    // The tap handler belongs to the picture, and dressing makes a new picture, so it must be
    // bound again each time.
    bindPicture(figure);
    if (target == true) {
        marker_.show(*figure.root, figure.place);
    } else if (!target.has_value() && marker_.place() == figure.place) {
        marker_.remove();
        marker_.release();
    }
}

void TrainChapterUI::bindPicture(Figure& figure) {
    const int place = figure.place;
    // The handler keeps the stage number rather than the record, so a tap opens the stage window
    // with the record of that moment. Without a record the tap does nothing.
    stagemap::onTap(*figure.picture, kTapSlop, [this, place] {
        if (const ChapterDataPool::CheckpointInfo* record = recordAt(place)) {
            const TrainInfoUI::Args shown = *record;
            showUI(eUI::UI_Train_Info, shown);
        }
    });
}

// Brings in the stage after the current target: with currentTarget_ at 3 it reveals figure 4,
// scrolls to it and lets it jump in. If stage 4 has no figure or no record, nothing changes.
void TrainChapterUI::updateCurrentTarget() {
    const int next = currentTarget_ + 1;
    Figure* figure = figureAt(next);
    const ChapterDataPool::CheckpointInfo* record = recordAt(next);
    if (figure == nullptr || record == nullptr) {
        return;
    }
    figure->root->setVisible(true);
    jumpToEnemy(next);
    updateEnemyInfo(*figure, *record, true);
    // The figure starts at its own height but at x = -kEntryDistance. The marker and
    // currentTarget_ move only in the callback, so until then the old target still counts. The
    // callback finds the figure again by number instead of holding a pointer to it.
    stagemap::jumpIn(*figure->root, *figure->plate,
                     {-stagemap::kEntryDistance, figure->root->getPosition().y},
                     {engine::DelayTime::create(kTargetWait), engine::CallFunc::create([this, next] {
                          if (Figure* arrived = figureAt(next)) {
                              marker_.show(*arrived->root, arrived->place);
                          }
                          currentTarget_ = next;
                      })});
}

// --- The shop ---

void TrainChapterUI::updateShopState() {
    const auto n = static_cast<int>(figures_.size());
    const int t = currentTarget_;
    bool shown = false;
    if (ChapterDataPool::get().isCheckPointsExsited(args_.dupType, args_.chapterId) && n > 0) {
        if (t > n) {
            shown = true;
        } else if (t == n) {
            const ChapterDataPool::CheckpointInfo* last = recordAt(n);
            shown = last != nullptr && last->Star > 0;
        }
    }
    widgets_->shop->setVisible(shown && !TrainDataPool::get().isSellOut(args_.chapterId));
}

// --- Events ---

void TrainChapterUI::onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed) {
    // Holds one change only: a second notice before the next onShow replaces the first.
    pendingStar_ = changed.checkpoint;
}

void TrainChapterUI::onStagesArrived() {
    updateShopState();
}

void TrainChapterUI::onChapterCleared() {
    updateShopState();
}

// --- Lookups ---

engine::ui::Widget* TrainChapterUI::figurePicture(int place) const {
    const Figure* figure = stagemap::shownAt(figures_, place);
    return figure != nullptr ? figure->picture.get() : nullptr;
}

int TrainChapterUI::litStars(int place) const {
    const Figure* figure = stagemap::shownAt(figures_, place);
    if (figure == nullptr) {
        return 0;
    }
    // Stars are told apart by colour alone, so one counts as lit only when its colour equals
    // kLitStar exactly.
    return static_cast<int>(std::count_if(figure->stars.begin(), figure->stars.end(), [](engine::Node* star) {
        return star->getColor() == stagemap::kLitStar;
    }));
}
