#include "app/ui/FubenModule/StoryChapterCartonUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/FubenModule/StoryCheckpointUI.h"
#include "app/ui/FubenModule/StorySpecialCheckpointInfoUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(StoryChapterCartonUI);

namespace {

using fuben::breathe;
using fuben::kBarFontSize;
using fuben::kBlack;
using fuben::kPreviousStart;
using fuben::kTopBarStyle;

using gamedata::DupChapterRow;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;

constexpr std::int64_t kEliteFunction = 37;
constexpr float kCardOverlap = 35;
constexpr float kPressedScale = 1.1F;
constexpr double kPressSeconds = 0.05;
constexpr float kDragStart = 25;
constexpr float kTurnX = 200;
constexpr float kTurnY = 120;
constexpr float kCancelTurnX = 250;
constexpr float kCancelTurnY = 150;
constexpr float kSlide = 800;
constexpr int kEffectTag = 999;
constexpr const char* kOpeningEffect = "effect_story_chengbao";
constexpr engine::Color4B kBarWhite{255, 255, 255, 255};
constexpr engine::Color4B kBarDim{146, 80, 80, 255};
constexpr float kBarY = 15;
constexpr float kStripHeight = 30;
constexpr float kBarArrowGap = 15;
constexpr float kBarItemGap = 5;

// The place keys of `ShowMapId`, in the order of the templates "Panel_left_1" to "Panel_left_10".
constexpr std::array<const char*, StoryChapterCartonUI::kCardTemplates> kPlaceKeys = {
    "map1", "map2", "map3", "map4", "map5", "map6", "map7", "map8", "map9", "map10"};

const DupChapterRow* chapterRow(std::int64_t id) {
    return gamedata::loader().row<DupChapterRow>(id);
}

const ChapterDataPool::ChapterInfo* storyRecord(std::int64_t id) {
    const auto found = ChapterDataPool::get().getChpaterInfo(DT_General, id);
    return found ? found->first : nullptr;
}

bool complete(const ChapterDataPool::ChapterInfo& record) {
    return record.ReceivedStar >= record.TotalStar;
}

// Breathes for ever around the figure's scale.
}  // namespace

// ---- rules without a window

std::vector<StoryChapterCartonUI::PageBarItem> StoryChapterCartonUI::pageBarItems(int current, int total) {
    std::vector<PageBarItem> items;
    const auto number = [&](int page) { items.push_back({std::to_string(page), page == current}); };
    const auto gap = [&] { items.push_back({kPageBarGap, false}); };
    if (total <= 0 || current <= 0) {
        return items;
    }
    if (current < 4) {
        for (int page = 1; page <= std::min(3, total); ++page) {
            number(page);
        }
        if (total > 3) {
            gap();
        }
    } else if (total - current < 3) {
        gap();
        for (int page = total - 2; page <= total; ++page) {
            number(page);
        }
    } else {
        gap();
        number(current - 1);
        number(current);
        number(current + 1);
        gap();
    }
    return items;
}

float StoryChapterCartonUI::getPageScale(float widthOverHeight) {
    if (widthOverHeight >= 0.75F) {
        return 0.8F;
    }
    if (widthOverHeight > 0.666F) {
        return 0.9F;
    }
    return 1.0F;
}

std::optional<int> StoryChapterCartonUI::cardTemplateOf(const std::string& showMapId) {
    for (std::size_t k = 0; k < kPlaceKeys.size(); ++k) {
        if (showMapId == kPlaceKeys[k]) {
            return static_cast<int>(k) + 1;
        }
    }
    return std::nullopt;
}

const gamedata::DupChapterRow* StoryChapterCartonUI::lockingChapter(const gamedata::DupChapterRow& row,
                                                                    int index) {
    const ChapterDataPool& pool = ChapterDataPool::get();
    // A story row without a gating main-line chapter has none to wait for.
    if (row.EnterNormalChapter != 0) {
        const auto gate = pool.getChpaterInfo(DT_Normal, row.EnterNormalChapter);
        if (!gate || gate->first->TotalPassCount * 3 < gate->first->TotalStar) {
            const DupChapterRow* gateRow = chapterRow(row.EnterNormalChapter);
            if (gateRow == nullptr) {
                engine::log::error("story chapter {} is gated by chapter {}, which has no dup_chapter row",
                                   row.DefineID, row.EnterNormalChapter);
            }
            return gateRow != nullptr ? gateRow : &row;
        }
    }
    if (index <= 1) {
        return nullptr;
    }
    const DupChapterRow* previous = ChapterDataPool::getPreChapterCfgById(row.DefineID);
    if (previous == nullptr) {
        return nullptr;
    }
    const ChapterDataPool::ChapterInfo* record = storyRecord(previous->DefineID);
    return record == nullptr || !complete(*record) ? previous : nullptr;
}

int StoryChapterCartonUI::getMaxDesignPage() {
    if (!maxDesignPage_) {
        int chapters = 0;
        for (const DupChapterRow* row : gamedata::storyChapters()) {
            chapters += row->Tale ? 0 : 1;
        }
        maxDesignPage_ = (chapters + kChaptersPerPage - 1) / kChaptersPerPage;
    }
    return *maxDesignPage_;
}

int StoryChapterCartonUI::lastOpenPage() const {
    const auto open = static_cast<int>(ChapterDataPool::get().getChapterOpenNum(DT_General));
    return (open + kChaptersPerPage - 1) / kChaptersPerPage;
}

// ---- steps

void StoryChapterCartonUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Node_TopBar"),
        .attempts = binder.ref<engine::ui::Text>("//Label_ChallengeTimesValue"),
        .storyTips = binder.ref<engine::Node>("//Image_Tips_1"),
        .mainTips = binder.ref<engine::Node>("//Image_Tips_2"),
        .eliteTips = binder.ref<engine::Node>("//Image_Tips_4"),
        .pages = binder.ref<engine::Node>("//Node_Page"),
        .pageBar = binder.ref<engine::Node>("//Node_Yema"),
        .center = binder.ref<engine::Node>("//Panel_Center"),
    };
    for (int k = 0; k < kCardTemplates; ++k) {
        engine::Node* card = binder.need<engine::Node>("//Panel_left_" + std::to_string(k + 1));
        cardTemplates_[static_cast<std::size_t>(k)] = card->sharedPtr();
        card->removeFromParent(false);
    }
    engine::Node* page = binder.need<engine::Node>("//Panel_Page_Templete");
    page->setVisible(false);
    pageTemplate_ = page->sharedPtr();
    page->removeFromParent(false);
    for (engine::Node* tips : {widgets_->storyTips, widgets_->mainTips, widgets_->eliteTips}) {
        tips->setVisible(false);
    }
    binder.onClick("//Button_Dungeon", [this] { showUI(eUI::UI_CHAPTER); });
    binder.onClick("//Button_Elite", [this] {
        if (GlobalFun::funcIsOpen(kEliteFunction, true)) {
            showUI(eUI::UI_ELITE_CHAPTER);
        }
    });
    binder.onClick("//Button_StoryDungeon", [] {});

    registMember<&StoryChapterCartonUI::onChapterMap>();
    registMember<&StoryChapterCartonUI::onCheckpoints>();
    registMember<&StoryChapterCartonUI::onChapterStar>();
    registMember<&StoryChapterCartonUI::onNewChapter>();
    registMember<&StoryChapterCartonUI::onRedPoint>();
    registMember<&StoryChapterCartonUI::onAttackTime>();
    registMember<&StoryChapterCartonUI::onOpenCheckpoint>();

    if (ChapterDataPool::get().isInited(DT_General)) {
        initView();
    } else {
        ChapterMsg::reqGetChapters(static_cast<std::uint8_t>(DT_General));
    }
    ChapterDataPool::get().checkNotify();
}

void StoryChapterCartonUI::teardown() {
    pages_.clear();
    cardTemplates_ = {};
    pageTemplate_.reset();
}

void StoryChapterCartonUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle);
}

void StoryChapterCartonUI::initView() {
    viewDrawn_ = true;
    const int page = lastOpenPage();
    if (page < 1) {
        // No open story chapter: no page to show.
        engine::log::info("story chapter map: no open story chapter");
        updateChallengeTime();
        return;
    }
    const bool fresh = pages_.find(page) == pages_.end();
    Page* shown = getOrCreatePage(page);
    if (!fresh) {
        initPageContent(page);
    }
    for (auto& [number, other] : pages_) {
        other.node->setVisible(number == page);
    }
    shown->node->setVisible(true);
    curPage_ = page;
    createPagePanel();
    updateChallengeTime();
}

// ---- chapter rows

StoryChapterCartonUI::ChapterRows StoryChapterCartonUI::getChapterCfgByIndex(int index) const {
    const ChapterDataPool& pool = ChapterDataPool::get();
    if (index > pool.getChapterOpenNum(DT_General)) {
        return getChapterCfgFunc(index);
    }
    const ChapterDataPool::ChapterInfo* tale = nullptr;
    const ChapterDataPool::ChapterInfo* record = pool.getChpaterInfoByIndex(DT_General, index, &tale);
    if (record == nullptr) {
        return {};
    }
    ChapterRows rows{chapterRow(record->DefineID), tale != nullptr ? chapterRow(tale->DefineID) : nullptr};
    if (rows.row == nullptr) {
        engine::log::error("story chapter {} from the server has no dup_chapter row", record->DefineID);
    }
    return rows;
}

StoryChapterCartonUI::ChapterRows StoryChapterCartonUI::getChapterCfgFunc(int index) const {
    const ChapterDataPool& pool = ChapterDataPool::get();
    std::int64_t id = pool.getLatestChapterId(DT_General);
    if (id == 0) {
        id = gamedata::kFirstStoryChapter - 1;
    }
    auto count = static_cast<int>(pool.getChapterOpenNum(DT_General));
    for (++id;; ++id) {
        const DupChapterRow* row = chapterRow(id);
        if (row == nullptr || row->Type != DT_General) {
            return {};
        }
        if (row->Tale) {
            continue;
        }
        if (++count != index) {
            continue;
        }
        const DupChapterRow* next = chapterRow(id + 1);
        return {row, next != nullptr && next->Type == DT_General && next->Tale ? next : nullptr};
    }
}

// ---- pages and cards

StoryChapterCartonUI::Page* StoryChapterCartonUI::getOrCreatePage(int page) {
    if (pages_.find(page) == pages_.end()) {
        createPage(page);
        initPageContent(page);
    }
    const auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : &found->second;
}

void StoryChapterCartonUI::createPage(int page) {
    if (page < 1 || page > lastOpenPage() || !pageTemplate_) {
        return;
    }
    engine::Node::Ptr node = pageTemplate_->clone();
    node->setVisible(true);
    WidgetBinder binder = binderFor(*node, std::string(kLayout) + " page");
    Page built{.node = node, .inner = binder.ref<engine::ui::Widget>("//Panel_13"), .cards = {}};
    const float scale =
        getPageScale(engine::Director::get().visibleHeight() > 0
                         ? engine::Director::get().visibleWidth() / engine::Director::get().visibleHeight()
                         : 1.0F);
    std::vector<engine::Node*> stacked;
    float totalHeight = 0;
    for (int slot = 1; slot <= kChaptersPerPage; ++slot) {
        const int index = kChaptersPerPage * (page - 1) + slot;
        built.cards[static_cast<std::size_t>(slot - 1)] = createCard(index, getChapterCfgByIndex(index));
        if (const auto& card = built.cards[static_cast<std::size_t>(slot - 1)]) {
            stacked.push_back(card->node.get());
            totalHeight += card->node->getContentSize().height;
        }
    }
    // Bottom-centred cards up the panel's middle, each overlapping the one before by 35; earlier on top.
    const engine::Size panel = built.inner->getContentSize();
    const auto n = static_cast<float>(stacked.size());
    float bottom = panel.height / 2 - (totalHeight - kCardOverlap * (n - 1)) / 2;
    for (std::size_t i = 0; i < stacked.size(); ++i) {
        engine::Node* card = stacked[i];
        card->setAnchorPoint({0.5F, 0});
        card->setPosition(panel.width / 2, bottom);
        built.inner->addChild(card->sharedPtr(), static_cast<int>(stacked.size() - i));
        bottom += card->getContentSize().height - kCardOverlap;
    }
    built.inner->setScale(scale);
    built.inner->setAnchorPoint({0.5F, 0.5F});
    widgets_->pages->addChild(built.node, getMaxDesignPage() - page);
    const engine::Size centre = widgets_->center->getContentSize();
    const engine::Vec2 world = widgets_->center->convertToWorldSpace({centre.width / 2, centre.height / 2});
    if (engine::Node* holder = built.inner->getParent()) {
        built.inner->setPosition(holder->convertToNodeSpace(world));
    }
    built.inner->setTouchEnabled(false);
    built.inner->addTouchEventListener(
        [this](engine::ui::Widget* panelWidget, engine::ui::TouchEventType type) {
            onTouchPage(panelWidget, type);
        });
    pages_.insert_or_assign(page, std::move(built));
}

std::optional<StoryChapterCartonUI::Card> StoryChapterCartonUI::createCard(int index,
                                                                           const ChapterRows& rows) {
    if (rows.row == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> place = cardTemplateOf(rows.row->ShowMapId);
    if (!place) {
        engine::log::error("story chapter {}: place key \"{}\" names no card template", rows.row->DefineID,
                           rows.row->ShowMapId);
        return std::nullopt;
    }
    const engine::Node::Ptr& source = cardTemplates_[static_cast<std::size_t>(*place - 1)];
    if (!source) {
        return std::nullopt;
    }
    engine::Node::Ptr node = source->clone();
    node->setVisible(true);
    WidgetBinder binder = binderFor(*node, std::string(kLayout) + " card " + std::to_string(*place));
    engine::Node* content = binder.need<engine::Node>("//Panel_Content");
    engine::Node* right = binder.need<engine::Node>("//Panel_right");
    // Side stories alternate sides down the book.
    const bool odd = index % 2 == 1;
    auto& kept = binder.ref<engine::Node>(odd ? "//line_right" : "//line_left");
    if (engine::Node* dropped = binder.maybe<engine::Node>(odd ? "//line_left" : "//line_right")) {
        dropped->removeFromParent();
    }
    WidgetBinder branch = binderFor(kept, std::string(kLayout) + " branch");
    Card card{
        .node = node,
        .city = binder.ref<engine::ui::ImageView>("//Panel_Content//city"),
        .body = binder.ref<engine::ui::ImageView>("//Panel_Content//ImageView_Body"),
        .name = binder.ref<engine::ui::Text>("//Panel_Content//Label_Name"),
        .lock = binder.ref<engine::ui::Text>("//Panel_Content//Label_Pass"),
        .stamp = binder.ref<engine::Node>("//Panel_Content//ImageView_Po"),
        .flagPanel = binder.ref<engine::Node>("//Panel_Content//Panel_Flag"),
        .flags = refsOf<engine::ui::ImageView, 4>([&binder](std::size_t k) -> engine::ui::ImageView& {
            return binder.ref<engine::ui::ImageView>("//Panel_Flag//Image_Flag" + std::to_string(k + 1));
        }),
        .tips = binder.ref<engine::Node>("//Panel_Content//Image_Tips"),
        .branch = kept,
        .battle = branch.ref<engine::ui::Button>("//Button_Battle"),
        .battleName = branch.ref<engine::ui::Text>("//Label_BattleName"),
        .pass = branch.ref<engine::Node>("//Image_Pass"),
        .effect = nullptr,
        .row = rows.row,
        .taleRow = rows.tale,
        .taleId = 0,
    };
    if (odd) {
        right->setContentSize(card.node->getContentSize());
        right->setPositionX(0);
    } else {
        right->setContentSize(content->getContentSize());
        right->setPositionX(card.node->getContentSize().width - right->getContentSize().width);
    }
    card.tips->setVisible(false);
    card.branch->setVisible(false);
    DialogParts::onClick(card.battle, [this, taleIndex = index] {
        Card* owner = cardAt(taleIndex);
        if (owner == nullptr || owner->taleId == 0) {
            return;
        }
        const ChapterDataPool& pool = ChapterDataPool::get();
        const ChapterDataPool::ChapterInfo* tale = storyRecord(owner->taleId);
        const ChapterDataPool::ChapterInfo* father =
            tale != nullptr ? pool.getFatherChapterInfo(*tale) : nullptr;
        const ChapterDataPool::CheckpointInfo* first =
            pool.getCheckpointInfoByOrder(DT_General, owner->taleId, 1);
        if (first == nullptr || father == nullptr) {
            return;
        }
        showUI(eUI::UI_STORY_SPECIAL_CHECKPOINTINFO,
               StorySpecialCheckpointInfoUI::Args{.checkpoint = *first, .father = *father});
    });
    return card;
}

engine::Node* StoryChapterCartonUI::cardNode(int index) const {
    const int page = (index - 1) / kChaptersPerPage + 1;
    const auto found = index < 1 ? pages_.end() : pages_.find(page);
    if (found == pages_.end()) {
        return nullptr;
    }
    const auto& card = found->second.cards[static_cast<std::size_t>((index - 1) % kChaptersPerPage)];
    return card ? card->node.get() : nullptr;
}

StoryChapterCartonUI::Card* StoryChapterCartonUI::cardAt(int index) {
    if (index < 1) {
        return nullptr;
    }
    const int page = (index - 1) / kChaptersPerPage + 1;
    const auto found = pages_.find(page);
    if (found == pages_.end()) {
        return nullptr;
    }
    auto& card = found->second.cards[static_cast<std::size_t>((index - 1) % kChaptersPerPage)];
    return card ? &*card : nullptr;
}

void StoryChapterCartonUI::initPageContent(int page) {
    const auto found = pages_.find(page);
    if (found == pages_.end()) {
        return;
    }
    for (int slot = 1; slot <= kChaptersPerPage; ++slot) {
        drawCard(kChaptersPerPage * (page - 1) + slot);
    }
    found->second.inner->setTouchEnabled(true);
}

void StoryChapterCartonUI::drawCard(int index) {
    Card* card = cardAt(index);
    if (card == nullptr) {
        return;
    }
    const ChapterDataPool& pool = ChapterDataPool::get();
    if (index <= pool.getChapterOpenNum(DT_General)) {
        const ChapterDataPool::ChapterInfo* tale = nullptr;
        const ChapterDataPool::ChapterInfo* record = pool.getChpaterInfoByIndex(DT_General, index, &tale);
        if (record == nullptr) {
            return;
        }
        initMapView(*card, index, *record);
        if (tale != nullptr) {
            initSpecialMapView(*card, *tale);
        }
        return;
    }
    initNotOpenChapter(*card);
    if (card->taleRow != nullptr) {
        initNotOpenSpecialChapter(*card);
    }
}

void StoryChapterCartonUI::showFigure(Card& card, bool gray) {
    const gamedata::DupChapterRow& row = *card.row;
    if (row.ShowPartnerId == 0) {
        card.body->setVisible(false);
        return;
    }
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row.ShowPartnerId);
    if (hero == nullptr) {
        engine::log::error("story chapter {}: no partnerbase row {}", row.DefineID, row.ShowPartnerId);
        card.body->setVisible(false);
        return;
    }
    card.body->setVisible(true);
    GlobalFun::setHeroModle(card.body, hero->modelID);
    card.body->setGrayed(gray);
    breathe(*card.body);
}

void StoryChapterCartonUI::initMapView(Card& card, int index, const ChapterDataPool::ChapterInfo& record) {
    card.branch->setVisible(false);
    card.name->setString(card.row->Name);
    GlobalFun::addOutLine(card.name, kBlack);
    showFigure(card, false);
    card.tips->setVisible(false);
    card.lock->setVisible(lockingChapter(*card.row, index) != nullptr);
    GlobalFun::addOutLine(card.lock, kBlack);
    if (complete(record)) {
        card.stamp->setVisible(true);
        card.flagPanel->setVisible(false);
        card.lock->setVisible(false);
        return;
    }
    card.stamp->setVisible(false);
    card.flagPanel->setVisible(true);
    for (std::size_t k = 0; k < card.flags.size(); ++k) {
        card.flags[k]->setVisible(true);
        card.flags[k]->setGrayed(record.ReceivedStar < 3 * (k + 1));
    }
}

void StoryChapterCartonUI::initNotOpenChapter(Card& card) {
    card.stamp->setVisible(false);
    card.flagPanel->setVisible(true);
    for (engine::ui::ImageView* flag : card.flags) {
        flag->setVisible(true);
        flag->setGrayed(true);
    }
    card.tips->setVisible(false);
    card.lock->setVisible(true);
    card.name->setString(card.row->Name);
    showFigure(card, true);
    card.branch->setVisible(false);
}

void StoryChapterCartonUI::initSpecialMapView(Card& card, const ChapterDataPool::ChapterInfo& tale) {
    card.taleId = tale.DefineID;
    card.branch->setVisible(true);
    const DupChapterRow* row = chapterRow(tale.DefineID);
    card.battleName->setString(row != nullptr ? row->Name : "");
    GlobalFun::addOutLine(card.battleName, kBlack);
    const bool cleared = complete(tale);
    card.pass->setVisible(cleared);
    const ChapterDataPool& pool = ChapterDataPool::get();
    const ChapterDataPool::ChapterInfo* father = pool.getFatherChapterInfo(tale);
    const bool fatherDone = father != nullptr && complete(*father);
    card.battle->setBright(fatherDone);
    card.battle->setTouchEnabled(true);
    if (!pool.isCheckPointsExsited(DT_General, tale.DefineID)) {
        ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(DT_General), tale.DefineID);
    }
    if (fatherDone && !cleared) {
        if (!card.effect) {
            engine::Armature::Ptr opening = GlobalFun::createUiEffect(kOpeningEffect, 0);
            const engine::Size size = card.battle->getContentSize();
            opening->setPosition(size.width / 2, size.height / 2);
            card.battle->addChild(opening, 1, kEffectTag);
            card.effect = opening;
        }
    } else if (card.effect) {
        card.effect->removeFromParent();
        card.effect.reset();
    }
}

void StoryChapterCartonUI::initNotOpenSpecialChapter(Card& card) {
    card.taleId = 0;
    card.branch->setVisible(true);
    card.battleName->setString(card.taleRow->Name);
    card.battleName->setPositionY(0);
    card.pass->setVisible(false);
    card.battle->setBright(false);
    card.battle->setTouchEnabled(false);
}

// ---- touches and turning

int StoryChapterCartonUI::pickWidget(engine::Vec2 worldPoint) {
    for (int slot = 1; slot <= kChaptersPerPage; ++slot) {
        const Card* card = cardAt(kChaptersPerPage * (curPage_ - 1) + slot);
        if (card == nullptr) {
            return 0;
        }
        if (card->city->getWorldBoundingBox().containsPoint(worldPoint)) {
            return slot;
        }
    }
    return 0;
}

void StoryChapterCartonUI::pressSlot(int slot, float scale) {
    if (Card* card = slot > 0 ? cardAt(kChaptersPerPage * (curPage_ - 1) + slot) : nullptr) {
        card->city->stopAllActions();
        card->city->runAction(engine::ScaleTo::create(kPressSeconds, scale));
    }
}

void StoryChapterCartonUI::onTouchPage(engine::ui::Widget* panel, engine::ui::TouchEventType type) {
    if (turning_) {
        return;
    }
    switch (type) {
        case engine::ui::TouchEventType::Began:
            touchStart_ = panel->getTouchBeganPosition();
            lastMove_ = touchStart_;
            dragging_ = false;
            direction_ = TPD_None;
            pickedSlot_ = pickWidget(touchStart_);
            pressSlot(pickedSlot_, kPressedScale);
            return;
        case engine::ui::TouchEventType::Moved: {
            lastMove_ = panel->getTouchMovePosition();
            const float dx = lastMove_.x - touchStart_.x;
            const float dy = lastMove_.y - touchStart_.y;
            if (!dragging_ && std::hypot(dx, dy) > kDragStart) {
                dragging_ = true;
            }
            if (dragging_ && std::abs(dx) > kTurnX && std::abs(dy) < kTurnY) {
                direction_ = dx > 0 ? TPD_Previous : TPD_Next;
            }
            return;
        }
        case engine::ui::TouchEventType::Ended: {
            const int pressed = pickedSlot_;
            pressSlot(pressed, 1);
            if (dragging_) {
                dragging_ = false;
                tryTurnPage();
                return;
            }
            if (pressed > 0 && pickWidget(panel->getTouchEndPosition()) == pressed) {
                enterChapter(kChaptersPerPage * (curPage_ - 1) + pressed);
            }
            return;
        }
        case engine::ui::TouchEventType::Canceled: {
            pressSlot(pickedSlot_, 1);
            dragging_ = false;
            const float dx = lastMove_.x - touchStart_.x;
            const float dy = lastMove_.y - touchStart_.y;
            if (std::abs(dx) > kCancelTurnX && std::abs(dy) < kCancelTurnY) {
                direction_ = dx > 0 ? TPD_Previous : TPD_Next;
            }
            tryTurnPage();
            return;
        }
    }
}

void StoryChapterCartonUI::tryTurnPage() {
    const TurnPageDirection direction = direction_;
    if (direction == TPD_None) {
        return;
    }
    if (turning_) {
        direction_ = TPD_None;
        return;
    }
    if (direction == TPD_Next && curPage_ >= lastOpenPage()) {
        return;
    }
    if (direction == TPD_Previous && curPage_ <= 1) {
        return;
    }
    movePage(direction == TPD_Next ? curPage_ + 1 : curPage_ - 1);
}

void StoryChapterCartonUI::movePage(int target) {
    Page* to = getOrCreatePage(target);
    const auto from = pages_.find(curPage_);
    if (to == nullptr || from == pages_.end()) {
        direction_ = TPD_None;
        return;
    }
    to->node->setVisible(true);
    const bool next = target > curPage_;
    Page& left = from->second;
    Page& moving = next ? left : *to;
    const int leftPage = curPage_;
    curPage_ = target;
    turning_ = true;
    moving.inner->setTouchEnabled(false);
    const auto done = engine::CallFunc::create([this, leftPage, movingNode = moving.node.get()] {
        if (const auto found = pages_.find(leftPage); found != pages_.end()) {
            found->second.node->setVisible(false);
        }
        movingNode->setPosition(0, 0);
        direction_ = TPD_None;
        turning_ = false;
        for (auto& [number, page] : pages_) {
            page.inner->setTouchEnabled(number == curPage_);
        }
        createPagePanel();
    });
    if (next) {
        moving.node->runAction(engine::Sequence::create(engine::MoveBy::create(0.3, {-kSlide, 0}), done));
        return;
    }
    moving.node->setPosition(-kPreviousStart, 0);
    moving.node->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.2, {kSlide, 0}), engine::MoveBy::create(0.1, {-140, 0}),
        engine::MoveBy::create(0.06, {60, 0}), engine::MoveBy::create(0.03, {-20, 0}), done));
}

void StoryChapterCartonUI::createPagePanel() {
    widgets_->pageBar->removeAllChildren();
    const std::vector<PageBarItem> items = pageBarItems(curPage_, getMaxDesignPage());
    if (items.empty()) {
        return;
    }
    auto strip = engine::ui::Widget::create();
    strip->setName("Panel_Yema");
    auto leftArrow = engine::ui::ImageView::create("fuben/jiantou.png");
    leftArrow->setName("Image_Left");
    leftArrow->setScaleX(-1);
    leftArrow->setAnchorPoint({0.5F, 0.5F});
    leftArrow->setPosition(0, kBarY);
    strip->addChild(leftArrow);
    float x = leftArrow->getContentSize().width / 2 + kBarArrowGap;
    for (std::size_t k = 0; k < items.size(); ++k) {
        auto label = engine::ui::Text::create(items[k].text, "FZYiHei-M20S.ttf", kBarFontSize);
        label->setName("Text_Item" + std::to_string(k + 1));
        label->setAnchorPoint({0, 0.5F});
        label->setTextColor(items[k].highlighted ? kBarWhite : kBarDim);
        const float width = label->getContentSize().width;
        if (items[k].highlighted) {
            auto behind = engine::ui::ImageView::create("fuben/di1.png");
            behind->setName("Image_Current");
            behind->setPosition(x + width / 2, kBarY);
            strip->addChild(behind, -1);
        }
        label->setPosition(x, kBarY);
        strip->addChild(label);
        x += width + kBarItemGap;
    }
    x += kBarArrowGap - kBarItemGap;
    auto rightArrow = engine::ui::ImageView::create("fuben/jiantou.png");
    rightArrow->setName("Image_Right");
    rightArrow->setAnchorPoint({0.5F, 0.5F});
    const float half = rightArrow->getContentSize().width / 2;
    rightArrow->setPosition(x + half, kBarY);
    strip->addChild(rightArrow);
    strip->setContentSize({x + half, kStripHeight});
    strip->setPosition(-(x + half) / 2, 0);
    widgets_->pageBar->addChild(strip);
}

void StoryChapterCartonUI::updateChallengeTime() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::optional<pkt::S2C_DupUpdateTime>& shared = pool.getDupTimeInfo(DT_General);
    if (!shared) {
        return;
    }
    const std::int64_t left = pool.getDupAttackTimeMax(DT_General, PlayerData::get().getVipLevel()) -
                              static_cast<std::int64_t>(shared->UsedCountLimit);
    widgets_->attempts->setString(std::to_string(std::max<std::int64_t>(left, 0)));
}

// ---- entering a chapter

void StoryChapterCartonUI::enterChapter(int index) {
    const Card* card = cardAt(index);
    if (card == nullptr || card->row == nullptr) {
        return;
    }
    const DupChapterRow& row = *card->row;
    if (const DupChapterRow* locking = lockingChapter(row, index)) {
        GlobalFun::showErroTips(std::string(kLockTipHead) + locking->Name + kLockTipTail);
        return;
    }
    if (storyRecord(row.DefineID) == nullptr) {
        return;
    }
    showCheckpointUI(row.DefineID, std::nullopt);
}

void StoryChapterCartonUI::showCheckpointUI(std::int64_t chapterId,
                                            std::optional<std::int64_t> checkpointId) {
    if (ChapterDataPool::get().isCheckPointsExsited(DT_General, chapterId)) {
        openCheckpointUI(chapterId, checkpointId);
        return;
    }
    showUI(eUI::UI_WAITINGLAYER);
    pending_ = PendingOpen{chapterId, checkpointId};
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(DT_General),
                                  static_cast<std::uint32_t>(chapterId));
}

void StoryChapterCartonUI::openCheckpointUI(std::int64_t chapterId,
                                            std::optional<std::int64_t> checkpointId) {
    showUI(eUI::UI_STORY_CHECKPOINT, StoryCheckpointUI::Args{.dupType = DT_General, .chapterId = chapterId});
    if (!checkpointId) {
        return;
    }
    if (const auto* record = ChapterDataPool::get().getCheckpointInfo(DT_General, chapterId, *checkpointId)) {
        showUI(eUI::UI_STORY_CHECKPOINTINFO, pkt::S2C_GetCheckPointInfo(*record));
    }
}

// ---- events

void StoryChapterCartonUI::onChapterMap(const evt::FUBEN_INIT_CHAPTER_MAP& arrived) {
    if (arrived.type == DT_General) {
        initView();
    }
}

void StoryChapterCartonUI::onCheckpoints(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
    if (arrived.type != DT_General || !pending_ || pending_->chapterId != arrived.chapterId) {
        return;
    }
    const PendingOpen open = *pending_;
    pending_.reset();
    GlobalFun::closeWAITINGLAYER();
    openCheckpointUI(open.chapterId, open.checkpointId);
}

void StoryChapterCartonUI::onChapterStar(const evt::FUBEN_UPDATE_CHAPTER_STAR& changed) {
    const ChapterDataPool::ChapterInfo& chapter = changed.chapter;
    if (chapter.Type != DT_General) {
        return;
    }
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::optional<int> index = pool.getChpaterIdx(DT_General, chapter.DefineID);
    if (!index) {
        return;
    }
    Card* card = cardAt(*index);
    if (card == nullptr) {
        return;
    }
    const auto live = pool.getChpaterInfo(DT_General, chapter.DefineID);
    if (!live) {
        return;
    }
    if (chapter.Tale) {
        initSpecialMapView(*card, *live->first);
        return;
    }
    initMapView(*card, *index, *live->first);
    if (const ChapterDataPool::ChapterInfo* next = pool.getNextChapter(*live->first); next && next->Tale) {
        initSpecialMapView(*card, *next);
    }
}

void StoryChapterCartonUI::onNewChapter(const evt::FUBEN_NEW_CHAPTER_OPEN&) {
    const auto newest = static_cast<int>(ChapterDataPool::get().getChapterOpenNum(DT_General));
    if (newest < 1 || (newest - 1) / kChaptersPerPage + 1 != curPage_) {
        return;
    }
    if (Card* card = cardAt(newest)) {
        card->lock->setVisible(false);
        card->body->setGrayed(false);
    }
}

void StoryChapterCartonUI::onRedPoint(const evt::FUBEN_UPDATE_REDPOINT& changed) {
    if (changed.type == DT_General) {
        widgets_->storyTips->setVisible(false);
    } else if (changed.type == DT_Normal) {
        widgets_->mainTips->setVisible(changed.lit);
    } else if (changed.type == gamedata::eDupType::DT_Elite) {
        widgets_->eliteTips->setVisible(changed.lit);
    }
}

void StoryChapterCartonUI::onAttackTime(const evt::FUBEN_UPDATE_ATTACK_TIME& changed) {
    if (changed.type == DT_General) {
        updateChallengeTime();
    }
}

void StoryChapterCartonUI::onOpenCheckpoint(const evt::FUBEN_OPEN_CHECKPOINTINFO& jump) {
    if (jump.dupType != DT_General) {
        return;
    }
    if (!watchingCloses_) {
        watchingCloses_ = true;
        registMember<&StoryChapterCartonUI::onWindowClosed>();
    }
    showCheckpointUI(jump.chapterId, jump.checkpointId);
}

void StoryChapterCartonUI::onWindowClosed(const evt::UI_CLOSE& closed) {
    if (closed.window == toInt(eUI::UI_STORY_CHECKPOINT) && mutexUiType == eUI::UI_Knight) {
        showUI(eUI::UI_Knight);
    }
}
