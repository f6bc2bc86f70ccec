/*
 * Runs the destiny tab, where stones are spent to fill a hero's progress and raise the destiny
 * level. Touch, the auto button and the heartbeat all lead to attempt, which plays an effect and
 * sends the request when it ends. onReply writes the answer into the hero record and redraws; a
 * level-up first plays its own effect and then opens the result window. inFlight_ blocks a second
 * attempt during the effect, and gLevelUpLock blocks attempts from the level-up until the result
 * window is gone. redraw also marks unfinished progress in PendingWindowCall, which the reminder
 * window relies on.
 */
#include "app/ui/wujiangchengzhang/WJTianMingUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/GrowthModel.h"
#include "app/ui/wujiangchengzhang/WJTianMingOkUI.h"
#include "app/ui/wujiangchengzhang/WJTianMingTipsUI.h"
#include "app/ui/wujiangchengzhang/WuJiangMsg.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <cmath>
#include <ctime>
#include <string>

HG_REGISTER_WINDOW(WJTianMingUI);

namespace {

using destiny::kAttributePercent;
using destiny::kSkillLevelText;

// Kept outside the class instance because the result window releases it through a static call,
// without holding a pointer to the tab.
bool gLevelUpLock = false;

constexpr std::int64_t kLevelText = 110073;
constexpr const char* kGainPrefix = "神赐值+";
constexpr const char* kAutoOnImage = "yangcheng/tingzhi.png";
constexpr const char* kAutoOffImage = "yangcheng/zidongshenci.png";
constexpr const char* kAttemptEffect = "effect_tianming_increase";
constexpr const char* kGlowEffect = "effect_tianming_icon";
constexpr const char* kLevelUpEffect = "effect_shencilvup";
constexpr engine::Color3B kCostShortRed{240, 0, 0};
constexpr engine::Color3B kEnough{80, 62, 50};

engine::Color4B toColor4(engine::Color3B color) {
    return {color.r, color.g, color.b, 255};
}

// Takes the number of steps, not the level shown: redraw passes tmlevel - 1 for the current value.
std::string percentOf(std::int64_t level) {
    return std::to_string(level * kAttributePercent) + "%";
}

std::int64_t stones() {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_TMS);
}

std::string heroName(const bag::HeroRecord& hero) {
    // The player's own hero bears the player's name and never gets the plus suffix.
    if (isMainPlayer(hero.data.uuid)) {
        return PlayerData::get().getName();
    }
    std::string name =
        GlobalFun::getNameByTpLevel(hero.row != nullptr ? hero.row->name : "", hero.data.tplevel);
    if (hero.data.tplevel > 0) {
        name += "+" + std::to_string(hero.data.tplevel);
    }
    return name;
}

}  // namespace

namespace destiny {

// Returns the 1-based position of the first threshold above the progress. With thresholds 20, 40
// and 60, a progress of 30 gives 2, exactly 20 also gives 2, and 70 passes them all and gives 5.
// An empty entry is skipped but still counts as a position.
int chanceTier(double progressPercent, const std::vector<std::vector<double>>& directup) {
    for (std::size_t k = 0; k < directup.size(); ++k) {
        if (!directup[k].empty() && directup[k][0] > progressPercent) {
            return static_cast<int>(k) + 1;
        }
    }
    return 5;
}

std::int64_t tierText(int tier) {
    constexpr std::array<std::int64_t, 5> kTexts{110018, 110019, 110068, 110020, 110020};
    // The clamp keeps an out-of-range tier inside the table. Tiers 4 and 5 share one text here and
    // one colour in tierColor.
    return kTexts[static_cast<std::size_t>(std::clamp(tier, 1, 5) - 1)];
}

int tierColor(int tier) {
    constexpr std::array<int, 5> kColors{1, 2, 4, 5, 5};
    return kColors[static_cast<std::size_t>(std::clamp(tier, 1, 5) - 1)];
}

std::uint32_t dayNumber(std::int64_t serverTime) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(serverTime);
    // Month and day take two decimal digits each, so month 3 and day 7 add 307 to the year times
    // 10000. Different dates give different numbers, which is all the daily reset in redraw needs.
    return static_cast<std::uint32_t>(date.Year * 10000 + date.Month * 100 + date.Day);
}

std::vector<std::int64_t> shownSkills(const bag::HeroRecord& hero) {
    // One slot per SkillType 1 to 4, with 0 for none. If two skills share a type, the later one in
    // the hero's list stays.
    std::array<std::int64_t, 4> slots{};
    if (hero.row == nullptr) {
        return {};
    }
    for (const std::int64_t skillId : hero.row->skill) {
        const gamedata::Json* row = gamedata::loader().getConfigByID("skill", skillId);
        if (row == nullptr || !row->is_object()) {
            continue;
        }
        const std::int64_t type = row->value("SkillType", std::int64_t{0});
        if (type >= 1 && type <= 4) {
            slots[static_cast<std::size_t>(type - 1)] = skillId;
        }
    }
    std::vector<std::int64_t> shown;
    const bool full = std::all_of(slots.begin(), slots.end(), [](std::int64_t id) { return id != 0; });
    if (full) {
        // With all four types present, type 2 comes first, and type 4 takes the place of type 3
        // only when tplevel is exactly 10.
        shown = {slots[1], hero.data.tplevel == 10 ? slots[3] : slots[2]};
        return shown;
    }
    const std::size_t count = std::min<std::size_t>(hero.row->skill.size(), 4);
    // Starts at slot 1, so type 1 is left out here as it is above. A hero with types 1, 2 and 3
    // shows types 2 and 3.
    for (std::size_t slot = 1; slot < count && shown.size() < 2; ++slot) {
        if (slots[slot] != 0) {
            shown.push_back(slots[slot]);
        }
    }
    return shown;
}

}  // namespace destiny

void WJTianMingUI::setIsTianMing(bool locked) {
    gLevelUpLock = locked;
}

bool WJTianMingUI::isTianMing() {
    return gLevelUpLock;
}

void WJTianMingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .model = binder.ref<engine::ui::ImageView>("//Image_hero"),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .current = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_cur_" + std::to_string(i + 1));
        }),
        .next = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_next_" + std::to_string(i + 1));
        }),
        .levelCurrent = binder.ref<engine::ui::Text>("//Text_level_cur"),
        .levelNext = binder.ref<engine::ui::Text>("//Text_level_next"),
        .skillNames = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_skill_cur_" + std::to_string(i + 1));
        }),
        .skillLevels = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_skilllv_cur_" + std::to_string(i + 1));
        }),
        .skillNextNames = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_skill_next_" + std::to_string(i + 1));
        }),
        .skillNextLevels = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_skilllv_next_" + std::to_string(i + 1));
        }),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .progress = binder.ref<engine::ui::Text>("//Text_exp"),
        .stoneName = binder.ref<engine::ui::Text>("//Text_stone_name"),
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .owned = binder.ref<engine::ui::Text>("//Text_owned"),
        .tier = binder.ref<engine::ui::Text>("//Text_tier"),
        .attempt = binder.ref<engine::ui::Button>("//Button_growup"),
        .autoButton = binder.onClickRef<engine::ui::Button>("//Button_auto", [this] { onAutoButton(); }),
        .autoText = binder.ref<engine::ui::ImageView>("//Image_auto_text"),
        .textAnchor = binder.ref<engine::Node>("//Node_text"),
        .effects = binder.ref<engine::Node>("//Node_effects"),
    };

    // A plain click would not do: press, drag and release each have their own effect on holding to
    // repeat.
    widgets_->attempt->addTouchEventListener(
        [this](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
            onAttemptTouch(widget, type);
        });
    glow_ = GlobalFun::createUiEffect(kGlowEffect, 0, {}, true);
    widgets_->attempt->addChild(glow_);
    left_ = GlobalFun::createUiEffect(kAttemptEffect, 0, {}, false);
    right_ = GlobalFun::createUiEffect(kAttemptEffect, 1, {}, false);
    levelUp_ = GlobalFun::createUiEffect(kLevelUpEffect, 0, {}, false);
    // These three stay hidden until an attempt or a level-up plays them; the glow is created
    // looping and stays on the button.
    for (const engine::Armature::Ptr& effect : {left_, right_, levelUp_}) {
        effect->setVisible(false);
        widgets_->effects->addChild(effect);
    }

    autoFunctionOpen_ = GlobalFun::funcIsOpen(destiny::kAutoFunction);
    // The button shows up to five levels before the function opens: with an opening level of 30 it
    // is there from level 25. onAutoButton deals with a press in that span.
    widgets_->autoButton->setVisible(autoFunctionOpen_ || GlobalFun::getOpenLevel(destiny::kAutoFunction) <=
                                                              PlayerData::get().getLevel() + 5);
    setAuto(false);

    registEvent([this](const evt::OPEN_WJTM_DATA& open) {
        hero_ = open.hero;
        redraw(false);
    });
    registEvent([this](const evt::RECV_TIANMINGRESULT& result) { onReply(result.reply); });
    // Only the cost line is redrawn, so a change in stones does not restart the hero's animation.
    registEvent(EVT::UPDATE_CHENGZHANG_UI, EventHandler([this](const EventArgs&) { drawCost(); }), this);
    registEvent([this](const evt::CHENGZHANG_CLOSE& closing) {
        // The event names the window being closed; another tab's closing leaves the auto mode
        // alone.
        if (closing.window == toInt(eUI::UI_WJTianMing)) {
            setAuto(false);
        }
    });
    // The heartbeat drives both the auto mode and holding the attempt button.
    registHearbeat();
}

void WJTianMingUI::teardown() {
    for (const char* effect : {kLevelUpEffect, kGlowEffect, kAttemptEffect}) {
        GlobalFun::removeArmatureData(std::string("uieffect/") + effect);
    }
}

void WJTianMingUI::onHide() {
    auto_ = false;
    // A hide in the middle of the effect must not leave the flag set, or attempt would refuse
    // every press on the next show.
    inFlight_ = false;
}

void WJTianMingUI::redraw(bool afterLevelUp) {
    if (!hero_ || hero_->row == nullptr) {
        return;
    }
    auto& data = hero_->data;
    const auto& rows = gamedata::loader().table<bag::PartnerTianmingRow>();
    // Past the last table row there is nothing to attempt: with 10 rows, level 11 disables the
    // button and leaves the remaining labels as they are.
    if (static_cast<std::int64_t>(rows.size()) < data.tmlevel) {
        widgets_->attempt->setTouchEnabled(false);
        glow_->setVisible(false);
        return;
    }
    widgets_->attempt->setTouchEnabled(true);
    glow_->setVisible(true);

    GlobalFun::setHeroModle(widgets_->model, growth::heroModel(*hero_));
    widgets_->model->setScale(0.5f);
    GlobalFun::breatheAni(widgets_->model, 0.5f);
    widgets_->name->setString(heroName(*hero_));
    std::int64_t quality = GlobalFun::getRewardUiInfo(RewardType::partner, data.defineid, data.fslevel).color;
    // An advanced hero's name is coloured one quality higher, except for the player's own hero.
    if (data.jinjiang == 1 && !isMainPlayer(data.uuid)) {
        ++quality;
    }
    widgets_->name->setTextColor(growth::qualityColor(quality));

    for (std::size_t i = 0; i < 4; ++i) {
        // Level 1 shows 0% now and one step of kAttributePercent next.
        widgets_->current[i]->setString(percentOf(data.tmlevel - 1));
        widgets_->next[i]->setString(percentOf(data.tmlevel));
    }
    widgets_->levelCurrent->setString(GlobalFun::getConsStr(kLevelText, data.tmlevel));
    widgets_->levelNext->setString(GlobalFun::getConsStr(kLevelText, data.tmlevel + 1));

    // All skill labels are hidden first, since the hero drawn before may have had more skills than
    // this one.
    for (std::size_t i = 0; i < 2; ++i) {
        for (engine::ui::Text* label : {widgets_->skillNames[i], widgets_->skillLevels[i],
                                        widgets_->skillNextNames[i], widgets_->skillNextLevels[i]}) {
            label->setVisible(false);
        }
    }
    const std::vector<std::int64_t> skills = destiny::shownSkills(*hero_);
    for (std::size_t i = 0; i < skills.size() && i < 2; ++i) {
        const gamedata::Json* row = gamedata::loader().getConfigByID("skill", skills[i]);
        const std::string name = row != nullptr ? row->value("skillname", std::string()) : std::string();
        widgets_->skillNames[i]->setString(name);
        widgets_->skillNextNames[i]->setString(name);
        widgets_->skillLevels[i]->setString(GlobalFun::getConsStr(kSkillLevelText, data.tmlevel));
        widgets_->skillNextLevels[i]->setString(GlobalFun::getConsStr(kSkillLevelText, data.tmlevel + 1));
        for (engine::ui::Text* label : {widgets_->skillNames[i], widgets_->skillLevels[i],
                                        widgets_->skillNextNames[i], widgets_->skillNextLevels[i]}) {
            label->setVisible(true);
        }
    }

    const std::uint32_t today = destiny::dayNumber(GlobalFun::getServerTime());
    // Progress belongs to one day. When the stored day differs, the local record restarts at 0,
    // and this has to happen before the bar, the tier and the pending mark are worked out from
    // tmexp.
    if (data.tmday != today) {
        data.tmday = today;
        data.tmexp = 0;
    }
    const bag::PartnerTianmingRow* row = itemloader::GetPartnerTianmingConf(data.tmlevel);
    const double maxexp = row != nullptr ? row->maxexp : 0;
    // 30 of 120 gives 25. A missing row or a maximum of 0 gives 0 instead of a division by zero.
    const double percent = maxexp > 0 ? data.tmexp / maxexp * 100 : 0;
    widgets_->progress->setString(std::to_string(data.tmexp) + "/" +
                                  std::to_string(static_cast<std::int64_t>(maxexp)));
    widgets_->bar->setPercent(static_cast<float>(percent));
    drawCost();
    if (row != nullptr) {
        const int tier = destiny::chanceTier(percent, row->directup);
        widgets_->tier->setString(GlobalFun::getConsStr(destiny::tierText(tier)));
        widgets_->tier->setTextColor(growth::qualityColor(destiny::tierColor(tier)));
    }

    PendingWindowCall& pending = PendingWindowCall::get();
    if (data.tmexp > 0) {
        pending.OpenCallback = destiny::kPendingMarker;
        // The hero travels with the mark, so the reminder can lead back to the same hero's tab.
        pending.PreCallBackData = UIArgs::of(WJTianMingTipsUI::Args{.hero = hero_});
    }
    // Must follow the block above: progress left over after a level-up would set the mark again,
    // and the result window is about to open.
    if (afterLevelUp) {
        pending.OpenCallback.clear();
    }
    // onReply measures the next gain from this value.
    lastDrawn_ = data.tmexp;
}

void WJTianMingUI::drawCost() {
    if (!hero_) {
        return;
    }
    const bag::PartnerTianmingRow* row = itemloader::GetPartnerTianmingConf(hero_->data.tmlevel);
    widgets_->stoneName->setString(GlobalFun::getCommodityIconName(ITEM_ID_TMS).name);
    const std::int64_t held = stones();
    const std::int64_t cost = row != nullptr ? row->peruse : 0;
    widgets_->cost->setString(std::to_string(cost));
    // Holding exactly the cost counts as enough, matching the test in attempt.
    widgets_->cost->setTextColor(toColor4(held < cost ? kCostShortRed : kEnough));
    widgets_->owned->setString(std::to_string(held));
}

void WJTianMingUI::attempt(double speed) {
    // Refuses quietly, because the heartbeat and the release of a touch may both call this while
    // an effect is running or a result is waiting.
    if (gLevelUpLock || inFlight_ || !hero_) {
        return;
    }
    const bag::PartnerTianmingRow* row = itemloader::GetPartnerTianmingConf(hero_->data.tmlevel);
    if (row == nullptr) {
        return;
    }
    if (stones() < row->peruse) {
        // The mark is cleared before the window is requested, so that the reminder does not come
        // up in its place.
        PendingWindowCall::get().OpenCallback.clear();
        showUI(eUI::UI_DropinfoAcquire,
               DropinfoAcquireUI::Args{.defineid = ITEM_ID_TMS, .showType = ItemShowType::nomalcom});
        inFlight_ = false;
        // Otherwise the heartbeat would ask for the same window again after every repeat interval.
        setAuto(false);
        return;
    }
    inFlight_ = true;
    // Copied now, so the request names the hero the attempt began with, even if hero_ changes
    // during the effect.
    const std::string uuid = hero_->data.uuid;
    // The tab may be destroyed before the effect ends. The weak pointer lets the callback notice
    // that, and then nothing is sent.
    const std::weak_ptr<GameUI> self = weak_from_this();
    left_->getAnimation().setSpeedScale(speed);
    right_->getAnimation().setSpeedScale(speed);
    GlobalFun::playerUIEffect(right_.get(), 1);
    GlobalFun::playerUIEffect(left_.get(), 0, [self, uuid] {
        const auto tab = std::dynamic_pointer_cast<WJTianMingUI>(self.lock());
        if (!tab) {
            return;
        }
        sendTianming(uuid);
        // Released on sending, not on the reply: the flag spans the effect alone.
        tab->inFlight_ = false;
    });
}

void WJTianMingUI::onReply(const pkt::SC_PartnerTianming& reply) {
    // A reply for a hero no longer shown is dropped before it can touch the record.
    if (!hero_ || reply.uuid != hero_->data.uuid) {
        return;
    }
    auto& data = hero_->data;
    data.tmexp = reply.tmexp;
    data.tmlevel = static_cast<std::uint8_t>(reply.tmlevel);
    const bool levelUp = reply.shengji > 0;
    if (levelUp) {
        // Done after the new level is in the record, and only for a hero in the formation.
        if (isFormationPartner(data.uuid).found) {
            FormationRuntimeMgr::get().getruntime();
        }
        // Set before the effect starts, so neither a touch nor the heartbeat can begin another
        // attempt while it plays. The result window gives it back.
        gLevelUpLock = true;
        const std::weak_ptr<GameUI> self = weak_from_this();
        GlobalFun::playerUIEffect(levelUp_.get(), 0, [self] {
            if (const auto tab = std::dynamic_pointer_cast<WJTianMingUI>(self.lock())) {
                tab->onLevelUpShown();
            }
        });
    }
    // At the top level the tab is not redrawn. The level-up effect started above still runs to
    // onLevelUpShown, which opens the result window and hides the growth window.
    if (data.tmlevel >= destiny::kMaxLevel) {
        return;
    }
    // Both sides are made signed first: after a level-up from 80 down to 10 the gain is -70 and no
    // text floats, where unsigned arithmetic would wrap to a huge number.
    const std::int64_t gain = static_cast<std::int64_t>(reply.tmexp) - static_cast<std::int64_t>(lastDrawn_);
    if (gain > 0) {
        auto text = engine::ui::Text::create();
        text->setString(kGainPrefix + std::to_string(gain));
        text->setFontSize(26);
        text->setTextColor({20, 161, 1, 255});
        widgets_->textAnchor->addChild(text);
        text->runAction(engine::Sequence::create(
            engine::MoveBy::create(0.5, {0, 100}),
            engine::CallFunc::create([node = text.get()] { node->removeFromParent(); })));
    }
    redraw(levelUp);
}

void WJTianMingUI::onLevelUpShown() {
    setAuto(false);
    // Cleared before the result window is requested, for the same reason as in attempt.
    PendingWindowCall::get().OpenCallback.clear();
    showUI(eUI::UI_WJTianMingOk, WJTianMingOkUI::Args{hero_});
    if (hero_ && hero_->data.tmlevel >= destiny::kMaxLevel) {
        if (GameScene* scene = getScene()) {
            scene->hideUI(eUI::UI_ChengZhangMain);
        }
    }
    auto_ = false;
    GlobalFun::showFullLight();
}

void WJTianMingUI::setAuto(bool on) {
    auto_ = on;
    // The picture follows the auto button's state. Touch code that sets auto_ directly leaves it
    // alone, so holding the attempt button does not look like auto mode.
    widgets_->autoText->loadTexture(on ? kAutoOnImage : kAutoOffImage);
}

void WJTianMingUI::onAttemptTouch(engine::ui::Widget* widget, engine::ui::TouchEventType type) {
    switch (type) {
        case engine::ui::TouchEventType::Began:
            // Starts the count afresh, so time gathered in an earlier hold cannot trigger a repeat
            // at once.
            holdTime_ = 0;
            auto_ = true;
            break;
        case engine::ui::TouchEventType::Moved: {
            const engine::Vec2 start = widget->getTouchBeganPosition();
            const engine::Vec2 now = widget->getTouchMovePosition();
            // Moving further than the slack on either axis ends the repeating, while a small
            // tremble of the finger does not.
            if (std::abs(now.x - start.x) > destiny::kHoldSlack ||
                std::abs(now.y - start.y) > destiny::kHoldSlack) {
                auto_ = false;
            }
            break;
        }
        case engine::ui::TouchEventType::Ended:
            // A short tap gets its one attempt here. After a hold this does nothing if a repeat's
            // effect is still playing, because inFlight_ is set.
            attempt(1);
            setAuto(false);
            break;
        case engine::ui::TouchEventType::Canceled:
            auto_ = false;
            break;
    }
}

void WJTianMingUI::onAutoButton() {
    if (!autoFunctionOpen_) {
        // The button can be visible before the function opens; the press then goes no further than
        // this check.
        GlobalFun::funcIsOpen(destiny::kAutoFunction, true);
        return;
    }
    if (auto_) {
        setAuto(false);
        return;
    }
    // Switched on before the attempt, so that an attempt short of stones can switch it off again.
    // In the reverse order auto mode would stay on.
    setAuto(true);
    attempt(1);
}

void WJTianMingUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (!auto_) {
        return;
    }
    // Time adds up only while auto_ is set, by the auto button or by a held touch.
    holdTime_ += seconds;
    if (holdTime_ > destiny::kRepeatSeconds) {
        attempt(destiny::kRepeatSpeed);
        // Reset even when attempt refused, so the next try waits a whole interval instead of
        // coming on every beat.
        holdTime_ = 0;
    }
}

// The lock outlives the windows, so a state reset has to release it; left set, it would block
// attempts in the next tab as well.
HG_REGISTER_STATE("WJTianMingUI", [] { WJTianMingUI::setIsTianMing(false); });
