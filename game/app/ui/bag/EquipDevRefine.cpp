/*
 * Feeds refine stones to one item and shows its level, exp and attributes. Each touch or held
 * repeat goes through feedStep, which sends a request and at once adds the stone's exp to the
 * page's own curExp_, ahead of the server. When that sum reaches needExp_, waiting_ locks the
 * stones until a record arrives in jlSuccessEvent, which either corrects the exp or, on a new
 * level, hands lines to the frame's animator. waitEnded puts the page back on the inventory's
 * record when feeds stay unanswered. build must run before anything else, as it sets frame_ and
 * widgets_.
 */
#include "app/ui/bag/EquipDevRefine.h"

#include "app/global/EVT.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipDevYJJLUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_EQUIPDEV_PAGE(2, EquipDevRefinePage);

namespace {

using bagShared::displayValue;

// The level limit and the stone ids are each defined in two places; the build stops if the limits,
// or the first or last stone id, drift apart.
static_assert(equipdev::EquipGrowLevelLimit::jinglian == knight::kMaxRefineLevel);
static_assert(equipdev::kRefineStones[0] == ITEM_ID_EQUIPJLS1 &&
              equipdev::kRefineStones[3] == ITEM_ID_EQUIPJLS4);

constexpr int kRefineCategory = StrengthenCategory::equipRefine;
constexpr std::int64_t kFunctionOneKey = 48;
constexpr float kMoveLimit = 20;
constexpr float kRefineLineSize = 24;

// Takes the level as an argument instead of the record's own, so one record can give the
// attributes of its current, next or former level.
gamedata::AttrMap refined(const bag::EquipRecord& record, std::int64_t level) {
    return itemloader::GetItemValueJL(record.data.defineid, level);
}

// Rounds down, so 99.9 exp reads as 99 and a bar short of its need does not show the full number.
std::string wholeNumber(double value) {
    return std::to_string(engine::floorWhole(value));
}

}  // namespace

void EquipDevRefinePage::build(EquipDevFrame& frame, WidgetBinder& binder) {
    frame_ = &frame;
    const auto rows = [&](const std::string& panel) {
        const std::string base = "//Panel_jl/" + panel + "/";
        return Rows{binder.ref<engine::ui::Text>(base + "Text_row1title"),
                    binder.ref<engine::ui::Text>(base + "Text_row1"),
                    binder.ref<engine::ui::Text>(base + "Text_row2title"),
                    binder.ref<engine::ui::Text>(base + "Text_row2")};
    };
    const auto stoneName = [](std::size_t stone) {
        return "//Panel_jl/Button_stone" + std::to_string(stone + 1);
    };
    widgets_ = Widgets{
        .current = rows("Panel_cur"),
        .next = rows("Panel_next"),
        .nextPanel = binder.ref<engine::ui::Layout>("//Panel_jl/Panel_next"),
        .nextImage = binder.ref<engine::Node>("//Panel_jl/Image_next"),
        .maxText = binder.ref<engine::Node>("//Panel_jl/Text_max"),
        .level = binder.ref<engine::ui::Text>("//Panel_jl/Text_level"),
        .bar = binder.ref<engine::ui::LoadingBar>("//Panel_jl/LoadingBar_exp"),
        .barText = binder.ref<engine::ui::Text>("//Panel_jl/Text_exp"),
        .stones = partsOf<Stone, 4>([&](std::size_t stone) {
            const std::string name = stoneName(stone);
            return Stone{.button = binder.ref<engine::ui::Button>(name),
                         .image = binder.ref<engine::ui::ImageView>(name + "/Image_stone"),
                         .count = binder.ref<engine::ui::Text>(name + "/Text_count")};
        }),
        .oneKey = binder.onClickRef<engine::ui::Button>("//Panel_jl/Button_yjjl", [this] { pressOneKey(); }),
        .effect = binder.ref<engine::ui::Layout>("//Panel_jl/Panel_effect"),
        .host = frame.layoutRoot(),
    };
    // The listeners capture the stone's index by value, and that same index selects the entry in
    // kRefineStones, kStoneExp, startCounts_ and the widgets, so all of them must keep one order.
    for (std::size_t stone = 0; stone < widgets_->stones.size(); ++stone) {
        const std::string name = stoneName(stone);
        Stone& drawn = widgets_->stones[stone];
        binder.need<engine::ui::Text>(name + "/Text_exp")
            ->setString(
                GlobalFun::getConsStr(equipdev::kTextValue, std::to_string(equipdev::kStoneExp[stone])));
        drawn.button->setTouchEnabled(true);
        drawn.button->addTouchEventListener(
            [this, stone](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
                switch (type) {
                    case engine::ui::TouchEventType::Began:
                        touchBegan(stone, widget->getTouchBeganPosition());
                        break;
                    case engine::ui::TouchEventType::Moved:
                        touchMoved(stone, widget->getTouchMovePosition());
                        break;
                    case engine::ui::TouchEventType::Ended:
                        touchEnded(stone);
                        break;
                    case engine::ui::TouchEventType::Canceled:
                        touchCancelled(stone);
                        break;
                }
            });
    }
    // The shift is relative to the present position, so build may run only once: a second run
    // would move the stones by 80 instead of 40.
    const bool oneKeyShown = GlobalFun::funcBtnVisible(kFunctionOneKey);
    widgets_->oneKey->setVisible(oneKeyShown);
    if (oneKeyShown) {
        for (Stone& stone : widgets_->stones) {
            stone.button->setPositionX(stone.button->getPositionX() - 40);
        }
        widgets_->bar->setScaleX(0.9f);
    }
    GameUI& window = frame.window();
    // Both handlers live as long as the window, not just while this page shows. They can therefore
    // run under another page, which is why jlSuccessEvent asks for the page index before it draws
    // the bar.
    window.registEvent([this](const evt::EQUIPMENTDEV_JL_SUC& success) { jlSuccessEvent(success.record); },
                       this);
    window.registEvent(EVT::EQUIPMENTDEV_JLS_UPDATE, EventHandler([this](const EventArgs&) { updateJLS(); }),
                       this);
    updateJLData(frame.record());
}

// Picks at most two keys: the first one in jllevelvalue that isFirstAttr accepts, and the first
// one it does not. Further keys are passed over because their slot is already filled. A record
// without a table row gives two empty keys, which drawRows turns into blank text.
std::pair<std::string, std::string> EquipDevRefinePage::shownAttributes(const bag::EquipRecord& record) {
    std::pair<std::string, std::string> keys;
    if (record.row == nullptr) {
        return keys;
    }
    for (const auto& [key, value] : record.row->jllevelvalue) {
        const std::string name(key);
        std::string& slot = GlobalFun::isFirstAttr(name) ? keys.first : keys.second;
        if (slot.empty()) {
            slot = name;
        }
    }
    return keys;
}

// Makes the record the page's working state and forgets any running hold, wait and unanswered
// feeds. Even a null record clears those three, but leaves the item fields as they were.
void EquipDevRefinePage::updateJLData(const bag::EquipPtr& record) {
    stopRepeat();
    waiting_ = false;
    inFlight_ = 0;
    if (!record) {
        return;
    }
    uuid_ = record->data.uuid;
    colour_ = bag::colorOf(*record);
    curLevel_ = record->data.jllevel;
    // At the highest level the next level stays equal to the current one, so the row lookup below
    // does not go past the limit.
    nextLevel_ = std::min(curLevel_ + 1, equipdev::EquipGrowLevelLimit::jinglian);
    curExp_ = record->data.jlexp;
    needExp_ = equipdev::refineRowExp(colour_, nextLevel_);
}

// Title and value are both blanked when a key is missing, so texts of a previously shown item do
// not remain.
void EquipDevRefinePage::drawRows(Rows& rows, const bag::EquipRecord& record, std::int64_t level) {
    const auto [first, second] = shownAttributes(record);
    const gamedata::AttrMap attributes = refined(record, level);
    const auto draw = [&](engine::ui::Text* title, engine::ui::Text* value, const std::string& key) {
        title->setString(
            key.empty() ? "" : GlobalFun::getConsStr(equipdev::kTextAttrTitle, GlobalFun::ProtyName(key)));
        value->setString(
            key.empty() ? "" : GlobalFun::getConsStr(equipdev::kTextValue, displayValue(attributes, key)));
    };
    draw(rows.firstTitle, rows.first, first);
    draw(rows.secondTitle, rows.second, second);
}

void EquipDevRefinePage::updateJL(const bag::EquipPtr& record) {
    if (!record) {
        return;
    }
    // State is reloaded only for another item. A redraw of the same one keeps curExp_ and
    // inFlight_, which may be ahead of the record while feeds are under way.
    if (record->data.uuid != uuid_) {
        updateJLData(record);
    }
    // Stones are enabled at the highest level too, since touchEnded answers a tap there with a
    // tip.
    setStonesTouchable(true);
    const std::int64_t level = record->data.jllevel;
    const bool atTop = level + 1 > equipdev::EquipGrowLevelLimit::jinglian;
    widgets_->nextPanel->setVisible(!atTop);
    widgets_->nextImage->setVisible(!atTop);
    widgets_->maxText->setVisible(atTop);
    if (!atTop) {
        drawRows(widgets_->next, *record, level + 1);
    }
    drawRows(widgets_->current, *record, level);
    updateJLS();
    updateJLProgress(level, record->data.jlexp);
    widgets_->level->setString(GlobalFun::getConsStr(equipdev::kTextRefineLevel, std::to_string(level)));
}

// Refreshes the available flag that the touch methods test, along with the picture. An exhausted
// stone is greyed but its touch setting is left alone, because a tap on it has to reach touchEnded
// to open the item's sources.
void EquipDevRefinePage::updateJLS() {
    for (std::size_t stone = 0; stone < widgets_->stones.size(); ++stone) {
        Stone& drawn = widgets_->stones[stone];
        const std::int64_t owned =
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, equipdev::kRefineStones[stone]);
        drawn.available = owned > 0;
        drawn.button->setGrayed(!drawn.available);
        drawn.image->setGrayed(!drawn.available);
        drawn.count->setString(std::to_string(owned));
    }
}

// Uses colour_, so updateJLData must have run for the item first. At the highest level the need is
// shown against itself as a full bar; below it, 30 exp of 120 reads "30/120" at 25 percent. A need
// of 0 also gives a full bar and avoids the division.
void EquipDevRefinePage::updateJLProgress(std::int64_t level, double exp) {
    const bool atTop = level >= equipdev::EquipGrowLevelLimit::jinglian;
    const double need = equipdev::refineNeed(colour_, level);
    const double shown = atTop ? need : exp;
    widgets_->barText->setString(wholeNumber(shown) + "/" + wholeNumber(need));
    widgets_->bar->setPercent(need > 0 ? static_cast<float>(shown / need * 100) : 100.0f);
}

void EquipDevRefinePage::setStonesTouchable(bool touchable) {
    for (Stone& stone : widgets_->stones) {
        stone.button->setTouchEnabled(touchable);
    }
    // The hold feeds from a frame schedule, not from touch events, so it has to be ended
    // explicitly when the stones are locked.
    if (!touchable) {
        stopRepeat();
    }
}

bool EquipDevRefinePage::stonesTouchable() const {
    for (const Stone& stone : widgets_->stones) {
        if (!stone.button->isTouchEnabled()) {
            return false;
        }
    }
    return true;
}

void EquipDevRefinePage::openSources(std::size_t stone) {
    frame_->window().showUI(eUI::UI_DropinfoAcquire,
                            DropinfoAcquireUI::Args{.defineid = equipdev::kRefineStones[stone],
                                                    .showType = ItemShowType::nomalcom});
}

void EquipDevRefinePage::touchBegan(std::size_t stone, engine::Vec2 at) {
    if (stone >= widgets_->stones.size()) {
        return;
    }
    // Noted before the early return below, so that touchEnded can tell a stone that was already
    // empty from one this touch used up.
    startCounts_[stone] =
        InventoryData::get().GetItemCount(ItemShowType::nomalcom, equipdev::kRefineStones[stone]);
    if (curLevel_ >= equipdev::EquipGrowLevelLimit::jinglian || !widgets_->stones[stone].available ||
        waiting_ || !widgets_->stones[stone].button->isTouchEnabled()) {
        return;
    }
    // Ends a hold that another finger may have started; there is one holding_ for all four stones.
    stopRepeat();
    feedStep(stone);
    // The first feed may already have filled the bar and locked the stones; then no hold may
    // start.
    if (waiting_) {
        return;
    }
    Hold hold;
    hold.stone = stone;
    hold.start = at;
    // The hold is stored before scheduling, since the handle goes into it and stopRepeat needs
    // that handle to unschedule.
    holding_ = hold;
    holding_->handle = widgets_->stones[stone].button->scheduleUpdate([this](double) { onHoldFrame(); });
}

// Runs on every frame of a hold, while repeat.frame() picks the frames that actually feed. The
// hold ends by itself when the stones get locked or the player changes the page.
void EquipDevRefinePage::onHoldFrame() {
    if (!holding_) {
        return;
    }
    const std::size_t stone = holding_->stone;
    if (!widgets_->stones[stone].button->isTouchEnabled() || frame_->curPageIdx() != 2) {
        stopRepeat();
        return;
    }
    if (!holding_->repeat.frame()) {
        return;
    }
    if (!widgets_->stones[stone].available) {
        // Opening the sources once is enough while the finger stays on an exhausted stone.
        if (!holding_->sourcesShown) {
            holding_->sourcesShown = true;
            openSources(stone);
        }
        return;
    }
    // This may fill the bar and so reset holding_; nothing after this call may read the hold.
    feedStep(stone);
}

// The distance is measured from where the finger came down, in any direction. A move of (12, 16)
// is exactly 20 long and keeps the hold, while (15, 15), about 21.2, ends it.
void EquipDevRefinePage::touchMoved(std::size_t /*stone*/, engine::Vec2 at) {
    if (holding_ && (at - holding_->start).length() > kMoveLimit) {
        stopRepeat();
    }
}

void EquipDevRefinePage::touchEnded(std::size_t stone) {
    stopRepeat();
    if (stone >= widgets_->stones.size()) {
        return;
    }
    if (curLevel_ >= equipdev::EquipGrowLevelLimit::jinglian) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(equipdev::kTextRefineTop));
        return;
    }
    // Both conditions are needed: a player who has just fed the last stone sees it unavailable,
    // but started with one and is not sent to the sources.
    if (!widgets_->stones[stone].available && startCounts_[stone] <= 0) {
        openSources(stone);
    }
}

void EquipDevRefinePage::touchCancelled(std::size_t /*stone*/) {
    stopRepeat();
}

// Does nothing without a hold, so callers need not check. The handle lives inside holding_, so it
// must be unscheduled before the reset.
void EquipDevRefinePage::stopRepeat() {
    if (holding_) {
        widgets_->stones[holding_->stone].button->unschedule(holding_->handle);
        holding_.reset();
    }
}

// Only the hold ends. Requests already sent stay counted, and their records are still taken in by
// jlSuccessEvent.
void EquipDevRefinePage::stop() {
    stopRepeat();
}

void EquipDevRefinePage::feedStep(std::size_t stone) {
    equipdev::StoneCounts counts{};
    // One request carries a single stone: index 2 sets just the third count to 1.
    counts[stone] = 1;
    ++inFlight_;
    sendMsg_EquipJinglian(uuid_, std::vector<std::int64_t>(counts.begin(), counts.end()));
    // The exp is added before any reply. With a need of 100, 95 exp and a stone worth 10, the sum
    // of 105 locks all stones, so no more are spent on a level that is about to change.
    curExp_ += static_cast<double>(equipdev::kStoneExp[stone]);
    if (curExp_ >= needExp_) {
        waiting_ = true;
        setStonesTouchable(false);
    }
    auto fly = GlobalFun::createUiEffect("effect_equip_jlfly", 0, {}, false);
    engine::Armature* played = fly.get();
    widgets_->effect->addChild(fly);
    // The parent owns the effect; the callback holds it weakly, so nothing happens if the panel
    // has gone before the animation ends.
    GlobalFun::playerUIEffect(played, 0, [weak = std::weak_ptr<engine::Node>(fly)] {
        if (const auto node = weak.lock()) {
            node->removeFromParent();
        }
    });
    Stone& drawn = widgets_->stones[stone];
    auto copy = std::static_pointer_cast<engine::Node>(drawn.image->clone());
    widgets_->host->addChild(copy);
    // The image is a child of the button, so the button converts its position. The world point is
    // then used as a position in the host, which matches only while the host's space coincides
    // with the world's.
    copy->setPosition(drawn.button->convertToWorldSpace(drawn.image->getPosition()));
    const engine::Vec2 target =
        widgets_->bar->convertToWorldSpace({widgets_->bar->getContentSize().width / 2, 0});
    // The three motions run together, and the copy removes itself once they are done.
    copy->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.3, target), engine::ScaleTo::create(0.3, 0),
                              engine::FadeOut::create(0.3)),
        engine::RemoveSelf::create()));
    auto floating = engine::ui::Text::create(
        GlobalFun::getConsStr(equipdev::kTextValue, std::to_string(equipdev::kStoneExp[stone])), "", 22);
    widgets_->host->addChild(floating);
    floating->setPosition(target);
    floating->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(0.5, {0, 200}), engine::ScaleTo::create(0.5, 0.3f),
                              engine::FadeOut::create(0.5)),
        engine::RemoveSelf::create()));
    updateJLS();
    // Draws the page's own running exp, not the record's, so the bar moves with each stone without
    // waiting for the reply.
    updateJLProgress(curLevel_, curExp_);
}

void EquipDevRefinePage::waitEnded() {
    // A record ends the wait too; only a wait that ended without one leaves feeds unanswered.
    const bool answered = recordSinceWait_;
    recordSinceWait_ = false;
    if (inFlight_ == 0 || answered) {
        return;
    }
    // A feed that never got its record: the bar goes back to what the inventory holds.
    engine::log::info("EquipDevRefinePage: {} refine requests without a record; exp taken from the item",
                      inFlight_);
    inFlight_ = 0;
    // If the frame has moved on to another item, dropping the count is enough. Otherwise the
    // record replaces the exp added in advance, and updateJL, which also unlocks the stones, runs
    // only while this page shows.
    if (const bag::EquipPtr& record = frame_->record(); record && record->data.uuid == uuid_) {
        updateJLData(record);
        if (frame_->curPageIdx() == 2) {
            updateJL(record);
        }
    }
}

void EquipDevRefinePage::jlSuccessEvent(const bag::EquipPtr& record) {
    if (!record || record->data.uuid != frame_->uuid()) {
        return;
    }
    recordSinceWait_ = true;
    // Copied by value before updateData: record() returns a reference to what the frame holds, and
    // the reread may replace it. The animator needs both the old and the new record.
    const bag::EquipPtr before = frame_->record();
    frame_->updateData();
    frame_->updateAttr();
    const bag::EquipPtr after = frame_->record();
    if (!before || !after) {
        return;
    }
    // One record answers one feed. The floor at 0 matters because updateJLData may have cleared
    // the count while a reply was still on its way.
    inFlight_ = std::max(0, inFlight_ - 1);
    const std::int64_t oldLevel = curLevel_;
    curLevel_ = after->data.jllevel;
    // Without a new level the exp stays as the page reckoned it while feeds are open: with three
    // sent, the first two replies leave the bar alone and the third sets it from the record.
    // Otherwise the bar would jump back at each reply.
    if (curLevel_ <= oldLevel) {
        // The page's exp ran ahead of the server's; once nothing is in flight the record is the truth (a
        // refused feed otherwise left the bar showing exp the item does not have).
        if (inFlight_ == 0) {
            curExp_ = after->data.jlexp;
            // The page had expected a level that did not come, so the stones locked by feedStep
            // are released again.
            if (waiting_ && curExp_ < needExp_) {
                waiting_ = false;
                setStonesTouchable(true);
            }
            if (frame_->curPageIdx() == 2) {
                updateJLProgress(curLevel_, curExp_);
            }
        }
        return;
    }
    // A level was gained, so the record is adopted even with feeds still open. The stones are not
    // enabled here; updateJL does that when the page is redrawn.
    nextLevel_ = std::min(curLevel_ + 1, equipdev::EquipGrowLevelLimit::jinglian);
    needExp_ = equipdev::refineRowExp(colour_, nextLevel_);
    curExp_ = after->data.jlexp;
    waiting_ = false;

    // Both maps come from the new record, so that they differ by refine level alone.
    const gamedata::AttrMap oldMap = refined(*after, oldLevel);
    const gamedata::AttrMap newMap = refined(*after, curLevel_);
    std::vector<AttrTipsUI_new::TextData> lines;
    // lastLines_ receives the same texts in the same order as lines, which is moved into the
    // animator at the end.
    lastLines_.clear();
    if (frame_->isWorn()) {
        // Read after updateAttr, which renews the wearer's master levels. These lines have no
        // bound control; their "topmove" tag is what getAction recognises to give them a motion.
        const auto& rose = knight::masterRisen();
        if (const auto found = rose.find(kRefineCategory); found != rose.end() && found->second > 0) {
            for (const GlobalFun::TipEntry& tip :
                 GlobalFun::getStrengthMaterTips(knight::masterOperateData(), kRefineCategory)) {
                lines.push_back(AttrTipsUI_new::makeTextData(
                    tip.style == 2 ? 2 : 1, nullptr,
                    AttrTipsUI_new::makeTextInfo(tip.text, {255, 255, 255}, kRefineLineSize), "topmove"));
                lastLines_.push_back(tip.text);
            }
        }
    }
    // Stage k belongs to entry k of the item's jlskills. A line is made when the level just
    // reached equals a stage and the item has a skill at that index.
    const auto& stages = knight::kEquipSkillLevelStages;
    for (std::size_t k = 0; k < stages.size(); ++k) {
        if (stages[k] != curLevel_ || after->row == nullptr || after->row->jlskills.size() <= k) {
            continue;
        }
        const auto* skill = gamedata::loader().row<gamedata::JinglianSkillRow>(after->row->jlskills[k]);
        if (skill == nullptr) {
            engine::log::error("EquipDevRefinePage: refine skill {} has no equip_jinglianskill row",
                               after->row->jlskills[k]);
            break;
        }
        // The skill name is escaped because it is placed inside rich text, where markup characters
        // in it would be read as tags. The brackets around it are fixed text.
        const std::string line =
            GlobalFun::makeRichTextFontData("[", 24, "FFFFFF") +
            GlobalFun::makeRichTextFontData(SafeMarkup::escape(skill->skillname), 24, "FFFF00") +
            GlobalFun::makeRichTextFontData("]", 24, "FFFFFF") +
            GlobalFun::makeRichTextFontData("激活", 24, "FFFFFF");
        lines.push_back(AttrTipsUI_new::makeTextData(
            2, nullptr, AttrTipsUI_new::makeTextInfo(line, {255, 255, 255}, kRefineLineSize), "skill"));
        lastLines_.push_back(line);
    }
    char levelLine[256];
    std::snprintf(levelLine, sizeof(levelLine), "精炼成功，%s提升至%d阶！", after->row->name.c_str(),
                  static_cast<int>(curLevel_));
    // The tags "level", "firstAttr" and "secondAttr" must match the keys endAni fills, as they tie
    // each line to its rolling number.
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, widgets_->level, AttrTipsUI_new::makeTextInfo(levelLine, {255, 255, 255}, kRefineLineSize),
        "level"));
    lastLines_.push_back(levelLine);
    const auto [first, second] = shownAttributes(*after);
    for (const auto& [key, bound, tag] : {std::tuple{first, widgets_->current.first, "firstAttr"},
                                          std::tuple{second, widgets_->current.second, "secondAttr"}}) {
        if (key.empty()) {
            continue;
        }
        // A map with a single key lets getAttributeShowValue format just this gain: a rise from
        // 120 to 150 hands it 30. If it returns nothing, the line shows 0.
        gamedata::AttrMap gain;
        gain[key] = gamedata::attribute(newMap, key) - gamedata::attribute(oldMap, key);
        const auto shown = GlobalFun::getAttributeShowValue(gain);
        const std::string line =
            GlobalFun::ProtyName(key) + " + " + (shown.empty() ? "0" : shown.begin()->second);
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, bound, AttrTipsUI_new::makeTextInfo(line, {255, 255, 255}, kRefineLineSize), tag));
        lastLines_.push_back(line);
    }
    if (AttrTipsUI_new* animator = frame_->animator("jl")) {
        animator->setTextData(std::move(lines));
        animator->startUp(before, after);
    }
}

// Judges by the frame's record, not by the page's running exp. The checks go from the function
// being open to the level limit to the stones, and each refusal ends the press; the window opened
// at the end is given only the uuid.
void EquipDevRefinePage::pressOneKey() {
    if (!GlobalFun::funcIsOpen(kFunctionOneKey, true)) {
        return;
    }
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return;
    }
    if (record->data.jllevel >= equipdev::EquipGrowLevelLimit::jinglian) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(equipdev::kTextRefineTop));
        return;
    }
    equipdev::StoneCounts owned{};
    for (std::size_t stone = 0; stone < owned.size(); ++stone) {
        owned[stone] =
            InventoryData::get().GetItemCount(ItemShowType::nomalcom, equipdev::kRefineStones[stone]);
    }
    // All four kinds of stone are offered together, and the test is whether they suffice for one
    // more level.
    if (!equipdev::stonesReachNextLevel(colour_, record->data.jllevel, record->data.jlexp, owned)) {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(equipdev::kTextStonesShort));
        return;
    }
    frame_->window().showUI(eUI::UI_EquipmentYJJL, EquipmentYJJLUI::Args{.uuid = record->data.uuid});
}

void EquipDevRefinePage::updatePage(const bag::EquipPtr& record) {
    if (record) {
        updateJL(record);
    }
}

void EquipDevRefinePage::beganAni(const bag::EquipPtr& /*before*/, const bag::EquipPtr& /*after*/) {
    // Feeding stays locked while the level-up plays, and a running hold ends with it. updatePage
    // unlocks the stones through updateJL.
    setStonesTouchable(false);
    auto effect = GlobalFun::createUiEffect("effect_equip_jinglian", 0, {}, false);
    engine::Armature* played = effect.get();
    widgets_->effect->addChild(effect);
    GlobalFun::playerUIEffect(played, 0, [weak = std::weak_ptr<engine::Node>(effect)] {
        if (const auto node = weak.lock()) {
            node->removeFromParent();
        }
    });
}

// Gives each bound line its start, end and change. From level 4 to 5 the "level" entry runs from 4
// to 5 with a change of 1. A missing record rolls nothing, and an attribute without a key gets no
// entry.
std::optional<AttrTipsRollData> EquipDevRefinePage::endAni(const bag::EquipPtr& before,
                                                           const bag::EquipPtr& after) {
    if (!before || !after) {
        return std::nullopt;
    }
    AttrTipsRollData data;
    // Passing "%s" as the argument keeps a placeholder in the finished text, to be filled with the
    // rolling value.
    data.formats["level"] = GlobalFun::getConsStr(equipdev::kTextRefineLevel, std::string("%s"));
    data.from["level"] = before->data.jllevel;
    data.to["level"] = after->data.jllevel;
    data.rates["level"] = {"value", static_cast<double>(after->data.jllevel) - before->data.jllevel};
    const auto [first, second] = shownAttributes(*after);
    // The old level comes from the earlier record, but the attributes of both levels are worked
    // out on the new one.
    const gamedata::AttrMap oldMap = refined(*after, before->data.jllevel);
    const gamedata::AttrMap newMap = refined(*after, after->data.jllevel);
    for (const auto& [key, tag] : {std::pair{first, "firstAttr"}, std::pair{second, "secondAttr"}}) {
        if (key.empty()) {
            continue;
        }
        data.formats[tag] = GlobalFun::getConsStr(equipdev::kTextValue, std::string("%s"));
        data.from[tag] = gamedata::attribute(oldMap, key);
        data.to[tag] = gamedata::attribute(newMap, key);
        data.rates[tag] = {key, data.to[tag] - data.from[tag]};
    }
    return data;
}

// Only the strengthen-master lines carry this tag; the skill line has no bound control either, but
// gets null here.
engine::FiniteTimeActionPtr EquipDevRefinePage::getAction(const std::string& lineTag) {
    return equipdev::risingNote(lineTag, "topmove");
}

// Each record is evaluated at its own refine level, so the difference covers what refining gave
// and not the item's other attributes.
EquipDevAttrDiff EquipDevRefinePage::calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) {
    return equipdev::attrDiff(
        before, after, [](const bag::EquipRecord& record) { return refined(record, record.data.jllevel); });
}
