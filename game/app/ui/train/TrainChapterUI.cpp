#include "app/ui/train/TrainChapterUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/train/TrainInfoUI.h"
#include "app/ui/train/TrainShopUI.h"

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
constexpr float kEntryDistance = 640;
constexpr double kEntrySeconds = 0.3;
constexpr double kTargetWait = 0.4;
constexpr float kJumpOffset = 480;

const gamedata::DupCheckPointRow* checkpointRow(std::int64_t id) {
    return gamedata::loader().row<gamedata::DupCheckPointRow>(id);
}

}  // namespace

void TrainChapterUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void TrainChapterUI::build() {
    chapterRow_ = TrainDataPool::get().getMapCfgInfo(args_.chapterId);
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded()) {
        engine::log::error("trial chapter: no layout {}", kLayout);
        return;
    }
    widgets_ = Widgets{
        .scroll = binder.ref<engine::ui::ScrollView>("//ScrollView"),
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .shop = binder.ref<engine::ui::Button>("//Button_shop"),
    };
    auto* title = binder.need<engine::ui::Text>("//chaptername");
    title->setString("第" + std::to_string(args_.number) + "章 " +
                     (chapterRow_ != nullptr ? chapterRow_->Name : std::string()));
    binder.onClick("//Button_close", [this] {
        close();
        EventManager::sendEvent(EVT::TRAIN_MAPUPDATE);
    });
    DialogParts::onClick(widgets_->shop, [this] {
        showUI(eUI::UI_Train_Shop, TrainShopUI::Args{.chapterId = args_.chapterId});
    });
    stagemap::followScroll(*widgets_->scroll, [this] { updateMapScale(); });
    figureTemplate_ = stagemap::takeTemplate(binder.ref<engine::Node>("//instance"));

    registMember<&TrainChapterUI::onCheckpointStar>();
    registMember<&TrainChapterUI::onGateBox>();
    registMember<&TrainChapterUI::onFullJump>();
    registEvent(EVT::FUBEN_NEW_CHECKPOINT_OPEN, [this](const EventArgs&) {
        newTarget_ = true;
        if (figureAt(currentTarget_ + 1) == nullptr) {
            BattleData::setFristPassChapter(true);
            updateShopState();
        }
    });
    registEvent(EVT::FUBEN_RESET_CACH, [this](const EventArgs&) {
        ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(args_.dupType),
                                      static_cast<std::uint32_t>(args_.chapterId));
    });
    registEvent(EVT::TRAIN_UPDATESHOPSATE, [this](const EventArgs&) { updateShopState(); });

    loadMap();
    if (ChapterDataPool::get().isCheckPointsExsited(args_.dupType, args_.chapterId)) {
        refreshEnemyInfo();
    } else {
        registMember<&TrainChapterUI::onCheckpointList>();
        ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(args_.dupType),
                                      static_cast<std::uint32_t>(args_.chapterId));
    }
    updateShopState();
    built_ = true;
}

void TrainChapterUI::teardown() {
    marker_.remove();
    marker_.release();
    figureTemplate_.reset();
}

void TrainChapterUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    if (!built_) {
        return;
    }
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, true);
    if (pendingStar_) {
        const ChapterDataPool::CheckpointInfo changed = *pendingStar_;
        pendingStar_.reset();
        const gamedata::DupCheckPointRow* row = checkpointRow(changed.DefineID);
        const std::optional<int> place = row == nullptr
                                             ? std::nullopt
                                             : ChapterDataPool::get().getCheckpointOrder(
                                                   changed.Type, row->EnterChapter, changed.DefineID);
        // A stage of another chapter has no figure here.
        Figure* figure = place && row->EnterChapter == args_.chapterId ? figureAt(*place) : nullptr;
        const ChapterDataPool::CheckpointInfo* live = place ? recordAt(*place) : nullptr;
        if (figure != nullptr && live != nullptr) {
            updateEnemyInfo(*figure, *live, std::nullopt);
        }
    }
    if (newTarget_) {
        newTarget_ = false;
        updateCurrentTarget();
    }
    GlobalFun::PlayMusic(kMusic, true);
}

// --- The stage map ---

void TrainChapterUI::loadMap() {
    const std::string mapRes = chapterRow_ != nullptr ? chapterRow_->stagemap : std::string();
    if (mapRes.empty() || !SafeMarkup::isResourcePath(mapRes)) {
        engine::log::error("trial chapter: chapter {} names no usable stage map '{}'", args_.chapterId,
                           mapRes);
        return;
    }
    engine::Node::Ptr stage = GlobalFun::loadUI("stagemap/" + mapRes + ".csb");
    engine::Node* view = stage == nullptr ? nullptr : stage->findDescendant("ScrollView");
    auto* panel =
        dynamic_cast<engine::ui::Widget*>(view == nullptr ? nullptr : view->findDescendant("Panel_Bg"));
    if (panel == nullptr) {
        engine::log::error("trial chapter: stage map '{}' has no Panel_Bg in its ScrollView", mapRes);
        return;
    }
    baseSize_ = stagemap::mount(*widgets_->scroll, *panel);
    WidgetBinder map = binderFor(*panel, "stagemap/" + mapRes);
    WidgetBinder figures =
        binderFor(map.ref<engine::Node>("Panel_RenWu"), "stagemap/" + mapRes + " Panel_RenWu");
    map_ = MapWidgets{.panel = *panel,
                      .anchors = stagemap::numbered(figures, "Node_"),
                      .boxes = stagemap::numbered(figures, "Box_")};
    const auto playScenery = [&](const char* holder, const std::string& prefix) {
        WidgetBinder scenery = binderFor(map.ref<engine::Node>(holder), prefix + " scene");
        stagemap::playScenery(stagemap::numbered(scenery, prefix));
    };
    playScenery("Panel_Map", "anim_");
    playScenery("Panel_Effect", "effect_");
}

void TrainChapterUI::refreshEnemyInfo() {
    if (!map_ || figureTemplate_ == nullptr) {
        return;
    }
    marker_.remove();
    stagemap::clearStages(figures_, gates_);
    const std::vector<ChapterDataPool::CheckpointInfo>* records =
        ChapterDataPool::get().getAllCheckPoints(args_.dupType, args_.chapterId);
    if (records == nullptr) {
        return;
    }
    figures_.reserve(records->size());
    const stagemap::LaidStages laid = stagemap::layStages(
        *records, map_->anchors, map_->boxes, gates_, true,
        {.figure =
             [this](const ChapterDataPool::CheckpointInfo& record, int place, engine::Node& anchor,
                    bool target) {
                 Figure& figure =
                     figures_.emplace_back(addEnemyModal(anchor, figureTemplate_->clone(), place));
                 if (record.Star != 0 || target) {
                     updateEnemyInfo(figure, record, target);
                 } else {
                     figure.root->setVisible(false);
                 }
             },
         .gate =
             [this](engine::ui::Button& button, std::int64_t checkpointId) {
                 DialogParts::onClick(&button, [this, checkpointId] {
                     showUI(eUI::UI_BOX, BoxArgs{.dupType = args_.dupType,
                                                 .chapterId = args_.chapterId,
                                                 .boxType = eBoxType::BT_Gate,
                                                 .checkpointId = checkpointId});
                 });
             },
         .noAnchor =
             [this](int place) {
                 engine::log::error("trial chapter {}: the stage map has no node for stage {}",
                                    args_.chapterId, place);
             },
         .noBox =
             [this](std::size_t box) {
                 engine::log::error("trial chapter {}: the stage map has no box node {}", args_.chapterId,
                                    box);
             }});
    currentTarget_ = laid.target;
    if (laid.complete) {
        jumpToEnemy(laid.found ? laid.target : laid.target - 1);
    }
}

TrainChapterUI::Figure TrainChapterUI::addEnemyModal(engine::Node& anchor, const engine::Node::Ptr& made,
                                                     int place) {
    WidgetBinder binder = binderFor(*made, std::string(kLayout) + " figure");
    Figure figure{stagemap::placeFigure(anchor, made, binder, place)};
    const float scaleX = anchor.getScaleX();
    if (scaleX < 0) {
        made->setScaleX(-1);
        if (engine::Node* enemy = binder.maybe<engine::Node>("anim_panel/enemy")) {
            enemy->setScaleX(-1);
        }
    }
    stagemap::counterTilt(*widgets_->scroll, anchor, scaleX);
    return figure;
}

void TrainChapterUI::updateEnemyInfo(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                                     std::optional<bool> target) {
    const gamedata::DupCheckPointRow* row = checkpointRow(record.DefineID);
    if (row == nullptr) {
        engine::log::error("trial chapter: no dup_check_point row {}", record.DefineID);
        return;
    }
    figure.picture = &stagemap::dressFigure(figure, *row, record.Star, 1, kBreathTag, "trial chapter");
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
    stagemap::onTap(*figure.picture, kTapSlop, [this, place] {
        if (const ChapterDataPool::CheckpointInfo* record = recordAt(place)) {
            const TrainInfoUI::Args shown = *record;
            showUI(eUI::UI_Train_Info, shown);
        }
    });
}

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
    figure->plate->setVisible(false);
    engine::Node* root = figure->root;
    engine::Node* plate = figure->plate;
    const engine::Vec2 home = root->getPosition();
    root->setPosition({-kEntryDistance, home.y});
    root->runAction(engine::Sequence::create(
        engine::JumpBy::create(kEntrySeconds, {kEntryDistance, 0}, 50, 1),
        engine::CallFunc::create([root, plate, home] {
            plate->setVisible(true);
            root->setPosition(home);
        }),
        engine::DelayTime::create(kTargetWait), engine::CallFunc::create([this, next] {
            if (Figure* arrived = figureAt(next)) {
                marker_.show(*arrived->root, arrived->place);
            }
            currentTarget_ = next;
        })));
}

// --- Gate boxes and the shop ---

void TrainChapterUI::refreshGateBox(std::int64_t checkpointId) {
    stagemap::repaintGate(args_.dupType, args_.chapterId, gates_, checkpointId, true);
}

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

// --- Scrolling ---

void TrainChapterUI::jumpToEnemy(int place) {
    const Figure* figure = figureAt(place);
    if (figure == nullptr) {
        return;
    }
    stagemap::jumpAndRescale(*widgets_->scroll, *figure->anchor, kJumpOffset, [this] { updateMapScale(); });
}

void TrainChapterUI::updateMapScale() {
    if (!map_) {
        return;
    }
    stagemap::rescale(*widgets_->scroll, map_->panel, baseSize_,
                      std::min(0.0F, widgets_->scroll->getInnerContainerPosition().y));
}

// --- Events ---

void TrainChapterUI::onCheckpointStar(const evt::FUBEN_UPDATE_CHECKPOINT_STAR& changed) {
    pendingStar_ = changed.checkpoint;
}

void TrainChapterUI::onGateBox(const evt::FUBEN_UPDATE_GAGE_BOX& changed) {
    if (changed.type == args_.dupType) {
        refreshGateBox(changed.checkpointId);
    }
}

void TrainChapterUI::onCheckpointList(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
    if (arrived.type == args_.dupType && arrived.chapterId == args_.chapterId) {
        refreshEnemyInfo();
        updateShopState();
    }
}

void TrainChapterUI::onFullJump(const evt::INVENTORY_FULL_JUMP& jump) {
    if (jump.way == 1) {
        close();
    }
}

// --- Lookups ---

TrainChapterUI::Figure* TrainChapterUI::figureAt(int place) {
    return stagemap::at(figures_, place);
}

const ChapterDataPool::CheckpointInfo* TrainChapterUI::recordAt(int place) const {
    return ChapterDataPool::get().getCheckpointInfoByOrder(args_.dupType, args_.chapterId, place);
}

bool TrainChapterUI::isFigureShown(int place) const {
    return stagemap::shownAt(figures_, place) != nullptr;
}

engine::ui::Widget* TrainChapterUI::figurePicture(int place) const {
    const Figure* figure = stagemap::shownAt(figures_, place);
    return figure != nullptr ? figure->picture : nullptr;
}

int TrainChapterUI::litStars(int place) const {
    const Figure* figure = stagemap::shownAt(figures_, place);
    if (figure == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(figure->stars.begin(), figure->stars.end(), [](engine::Node* star) {
        return star->getColor() == stagemap::kLitStar;
    }));
}

engine::ui::Button* TrainChapterUI::gateButton(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= gates_.size()
               ? gates_[static_cast<std::size_t>(n - 1)].button.get()
               : nullptr;
}
