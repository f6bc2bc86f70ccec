/*
 * Builds the lines a result window plays in turn: the grade banner, stars, gained amounts and
 * rewards, lines of single game modes, the continue hint and the defeat jump buttons. A cell's
 * constructor stores the window's callback through init() and fills its widgets from the binder,
 * in most cells leaving them hidden. Its action() later reveals them and calls nextAction(), at
 * once or when an animation has finished, which starts the next cell. Texts and numbers are
 * therefore mostly fixed when the window is built, not when the line appears. The FightEndCells
 * helpers turn grades, qualities, rewards and money codes into images, colours and titles for the
 * cells.
 */
#include "app/ui/fightend/Fightend.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/dragonlegend/Dragonlegend.h"
#include "app/ui/fightend/FightEndShared.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/genericArena/GenericArena.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace {

// Ids for GlobalFun::getConsStr. Of these six, only kTextLevel is passed a value, the player's
// level.
constexpr std::int64_t kTextExpTitle = 110376;
constexpr std::int64_t kTextLevel = 110377;
constexpr std::int64_t kTextJumpTitle = 110378;
constexpr std::int64_t kTextNoFragment = 110267;
constexpr std::int64_t kTextFragment = 110268;
constexpr std::int64_t kTextNoCondition = 8193;
using fightEndShared::kTextCount;

// The three defeat jumps: the store, the hero store, the equipment store.
void openJumpTarget(GameScene& scene, int target) {
    using namespace ItemShowType;
    // Each case opens its store first and then passes the same window id to closeHigherUI(). The
    // two tabbed stores are sent their page event between those steps. Target 3 and any number
    // other than 1 or 2 take the default branch.
    switch (target) {
        case 1:
            openWindow(eUI::UI_STORE);
            scene.closeHigherUI(eUI::UI_STORE);
            break;
        case 2:
            openWindow(eUI::UI_HEROSTORESTORE, StoreTabs{{"tab1", partner}, {"tab2", partnersp}});
            EventManager::sendEvent(evt::HEROSTORE_UPDATE_PAGE{1});
            scene.closeHigherUI(eUI::UI_HEROSTORESTORE);
            break;
        default:
            openWindow(eUI::UI_EQUIPMENTSTORE, StoreTabs{{"tab1", equipment}, {"tab2", equipmentsp}});
            EventManager::sendEvent(evt::EQUIPSTORE_UPDATE_PAGE{1});
            scene.closeHigherUI(eUI::UI_EQUIPMENTSTORE);
            break;
    }
}

// The cell's panel, hidden until the cell plays.
engine::Node* hiddenPanel(WidgetBinder& cell, std::string_view name = "//Panel_Bg") {
    engine::Node* panel = cell.need<engine::Node>(name);
    // Hiding happens while the cell is constructed, so the layout shows nothing of a line before
    // its action() runs.
    panel->setVisible(false);
    return panel;
}

// The activity note and the crit text beside a gained amount; each label hides when its text is not given.
void showAmountNotes(WidgetBinder& cell, const std::optional<std::string>& activity,
                     const std::optional<std::string>& crit, int critColour) {
    auto* active = cell.need<engine::ui::Text>("//Panel_Bg/Label_active");
    // Visibility follows whether a text was given, not whether it has characters: an empty string
    // still leaves its label visible, only blank.
    active->setVisible(activity.has_value());
    active->setString(activity.value_or(""));
    auto* critLabel = cell.need<engine::ui::Text>("//Panel_Bg/Label_baojilv");
    critLabel->setVisible(crit.has_value());
    critLabel->setString(crit.value_or(""));
    // critColour is a quality number, turned into a colour here; without a crit text it is
    // ignored.
    if (crit) {
        critLabel->setTextColor(FightEndCells::qualityColour(critColour));
    }
}

}  // namespace

void FightEndCellUI::nextAction() {
    // The callback is good for one use. A second call for the same cell ends here with a log line,
    // so one cell cannot advance the window twice.
    if (!callback_) {
        engine::log::info("the callback is nil");
        return;
    }
    // Moving the callback into a local does two things: the member is already empty if the call
    // leads back here, and the function object stays alive even if the call ends with this cell
    // destroyed. For the same reason no member is touched after the call.
    Callback callback = std::move(callback_);
    // A moved-from std::function may still hold something, so it is emptied explicitly for the
    // check above.
    callback_ = nullptr;
    callback();
}

// --- Banner ---

namespace FightEndCells {

std::optional<BannerImages> bannerImages(int grade) {
    static const std::map<int, BannerImages> table{
        {eFightResult::FR_WanSheng, {"zi_wan.png", "zi_sheng.png"}},
        {eFightResult::FR_ShengLi, {"zi_sheng.png", "zi_li.png"}},
        {eFightResult::FR_XianSheng, {"zi_xian.png", "zi_sheng.png"}},
        {eFightResult::FR_FightOver, {"zi_zhandou.png", "zi_jieshu.png"}},
        {eFightResult::FR_Shibai, {"zi_shi.png", "zi_bai.png"}},
        {eFightResult::FR_CanBai, {"zi_can.png", "zi_bai.png"}},
        {eFightResult::FR_XiBai, {"zi_xi.png", "zi_bai.png"}},
    };
    // A grade outside the table gives no images; the banner cell then logs it and plays its effect
    // without characters.
    const auto it = table.find(grade);
    if (it == table.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Turns a quality counted from 1 into an array index. Quality 1 and anything below give 0, quality
// 2 gives 1, and kQualityCount or anything above gives the last index. The clamp runs on the
// signed value before the cast, as a negative number would otherwise become a huge std::size_t.
std::size_t qualityIndex(std::int64_t quality) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1);
}

engine::Color4B qualityColour(std::int64_t quality) {
    return GlobalFun::qualityTextColour(quality);
}

std::string convertRGB2Hex(engine::Color4B colour) {
    // Two upper-case hex digits per channel with alpha dropped: red 255, green 128, blue 0 gives
    // "FF8000".
    return fmt::format("{:02X}{:02X}{:02X}", colour.r, colour.g, colour.b);
}

GlobalFun::ShowInfo showRewardIcon(engine::ui::ImageView& background, engine::ui::ImageView& icon,
                                   engine::ui::ImageView& border, std::int64_t rewardType,
                                   std::int64_t defineId) {
    // Looked up once and handed back, so a caller can use the name or colour without asking again.
    // The background comes from an array and needs the clamped index; getQuilityBorder() gets the
    // colour number as it is.
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineId);
    background.loadTexture(std::string(GlobaVar::icon_equip_bg[qualityIndex(info.color)]));
    icon.loadTexture(info.icon);
    GlobalFun::showFragment(&icon, defineId, rewardType);
    border.loadTexture(GlobalFun::getQuilityBorder(info.color));
    return info;
}

GlobalFun::ShowInfo showReward(const RewardSlot& slot, std::int64_t rewardType, std::int64_t defineId,
                               const std::string& countText) {
    const GlobalFun::ShowInfo info =
        showRewardIcon(*slot.background, *slot.icon, *slot.border, rewardType, defineId);
    // The count is shown exactly as passed in, so any shortening or wrapping in a text is done by
    // the caller beforehand.
    slot.count->setString(countText);
    return info;
}

std::optional<MoneyShow> moneyShow(std::int64_t code) {
    const std::string common(config::dirRes::common);
    // Built on the first call and kept. An empty icon path means the row has a title only, and the
    // money cell hides its icon for it.
    static const std::map<std::int64_t, MoneyShow> table{
        {MoneyType::unbind, {"礼券", std::string(config::dirRes::icon) + "basic/2.png"}},
        {MoneyType::bind, {"银币", common + "jinbi_s.png"}},
        {MoneyType::jtgx, {"公会贡献", common + "icon_juntuangongxian.png"}},
        {MoneyType::sh, {"神魂", common + "shenhun.png"}},
        {MoneyType::sw, {"声望", common + "icon_shengwang.png"}},
        {MoneyType::zg, {"战功", common + "icon_zhangong.png"}},
        {MoneyType::jh, {"战魄", common + "icon_jianghun.png"}},
        {MoneyType::wm, {"荣誉", common + "icon_weiming.png"}},
        {MoneyType::jf, {"获得积分", ""}},
        {MoneyType::xz, {"争霸点", common + "icon_zhengbadian.png"}},
        {MoneyType::liquan, {"钻石", common + "icon_mini_yuanbao3.png"}},
        {11, {"造成伤害", ""}},
        {12, {"击杀贡献", common + "icon_juntuangongxian.png"}},
        {75, {"远古币", common + "icon_yuanguhuobi.png"}},
        {100, {"培养剂", common + "icon_hungujinglianshi.png"}},
        {101, {"固定赏金", common + "icon_shangjin.png"}},
    };
    // Titles from the text table are read each time: a hot update may change them.
    if (code == MoneyType::grjf) {
        return MoneyShow{GlobalFun::getConsStr(151047), common + "icon_gerenjifen.png"};
    }
    if (code == 13) {
        return MoneyShow{GlobalFun::getConsStr(151048), std::string(config::dirRes::txt_common) + "EXP.png"};
    }
    if (code == 14) {
        return MoneyShow{GlobalFun::getConsStr(154001),
                         std::string(config::dirRes::ui) + "LegionBattle/chengfangzhi.png"};
    }
    // The three codes handled above are not in the table. A code found in neither place gives
    // nothing, and FightEndGainMoneyUI then uses the bare number as the title.
    const auto it = table.find(code);
    if (it == table.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Gives the close tap to a window passed in from outside, with the caller owning the armed flag.
// The flag has to last as long as the window, because it is what limits repeated calls to one
// registration.
void armCloseTap(GameUI& window, engine::ui::Widget& panel, bool& armed) {
    if (armed) {
        return;
    }
    armed = true;
    panel.setTouchEnabled(true);
    // The listener holds the window weakly, so the panel does not keep its own window alive. A tap
    // is dropped once the window has gone or is marked as unloaded; otherwise it closes the window
    // first and then stops the battle.
    panel.addClickEventListener([weak = window.weak_from_this()](engine::ui::Widget*) {
        auto open = weak.lock();
        if (!open || open->status == eUIStatus::UIS_Unload) {
            return;
        }
        open->close();
        BattleManager::stopFight();
    });
}

}  // namespace FightEndCells

FightEndResultUI::FightEndResultUI(Callback callback, WidgetBinder& cell, int grade) {
    init(std::move(callback));
    const char* effect = FightEndGrade::isWinGrade(grade) ? kWinEffect : kLoseEffect;
    const std::string dataFile = GlobalFun::effectFilePath(effect);
    armature_ = GlobalFun::createUiEffect(effect, 0, {}, false);
    // The hook captures the file path by value because it runs when the layout node is cleaned up
    // and must not depend on this cell. It releases the effect data that belongs to the banner.
    cell.root().addCleanupHook([dataFile] { GlobalFun::removeArmatureData(dataFile); });
    engine::Node* panel = cell.need<engine::Node>("//Panel_Bg");
    // Whatever the layout holds in the panel is removed, so the effect is its only child. It stays
    // hidden until action().
    panel->removeAllChildren();
    panel->addChild(armature_);
    armature_->setVisible(false);
    // Winning grades go on to the "loop" movement after the first one completes; for other grades
    // the handler starts nothing further.
    loop_ = FightEndGrade::isWinGrade(grade);

    const std::optional<FightEndCells::BannerImages> images = FightEndCells::bannerImages(grade);
    // Returning here still leaves a usable cell: the effect is already attached, so action() plays
    // it and the chain goes on.
    if (!images) {
        engine::log::error("fightResult: {} not configure", grade);
        return;
    }
    // Puts one character image on a named bone of the effect, so that it moves along with the
    // animation. It runs once for the left and once for the right half of the banner.
    const auto putOnBone = [this](const std::string& boneName, const std::string& image) {
        engine::Bone* bone = armature_->getBone(boneName);
        if (bone == nullptr) {
            // An effect without data still gets its characters, so the banner says the grade.
            engine::Bone::Ptr created = engine::Bone::create(boneName);
            armature_->addBone(created, "");
            bone = created.get();
        }
        auto sprite = engine::ui::Sprite::create("fightend/" + image);
        // The anchor shifts these two images away from the middle. For a sprite 200 wide, anchor
        // 0.5 covers -100 to 100 around the holder's origin, 0.75 covers -150 to 50 and 0.25
        // covers -50 to 150.
        engine::Vec2 anchor{0.5f, 0.5f};
        if (image == "zi_zhandou.png") {
            anchor = {0.75f, 0.5f};
        } else if (image == "zi_jieshu.png") {
            anchor = {0.25f, 0.5f};
        }
        sprite->setAnchorPoint(anchor);
        auto holder = engine::Node::create();
        // Cascading passes an opacity set on the holder down to the sprite; without it a fade of
        // the holder would leave the characters fully opaque.
        holder->setCascadeOpacityEnabled(true);
        holder->addChild(sprite);
        // The same index 0 is used to add the display and to select it, so the characters are the
        // display shown on the bone.
        bone->addDisplay(holder, 0);
        bone->changeDisplayWithIndex(0, true);
    };
    putOnBone("zi_left", images->left);
    putOnBone("zi_right", images->right);
}

void FightEndResultUI::action() {
    armature_->setVisible(true);
    // The armature dies with the window's layout, so the raw pointer in the handler cannot outlive it.
    engine::Armature* armature = armature_.get();
    armature_->getAnimation().setMovementEventCallFunc(
        [this, armature](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if ((type != engine::MovementEventType::COMPLETE &&
                 type != engine::MovementEventType::LOOP_COMPLETE) ||
                handedOn_) {
                return;
            }
            // Only the first completion hands on: the loop's own rounds, once a second while the window is
            // up, would each log that the callback was used.
            handedOn_ = true;
            // The handler still reads loop_ after this call, so nothing that nextAction() starts
            // may destroy the cell before it returns.
            nextAction();
            if (loop_) {
                armature->getAnimation().play("loop");
            }
        });
    // Playback starts only after the handler is set, so the completion that starts the next cell
    // cannot be missed.
    armature_->getAnimation().playWithIndex(0);
}

// --- Stars ---

FightEndStarUI::FightEndStarUI(Callback callback, WidgetBinder& cell, int star)
    : FightEndStarUI(std::move(callback), cell, star, 110373) {}

// Shared by the three star cells, which differ only in the text id for one star. The star count
// picks how many highlights are lit and, if an id is given, which text is shown.
FightEndStarUI::FightEndStarUI(Callback callback, WidgetBinder& cell, int star,
                               std::optional<std::int64_t> firstText) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell), {}});
    for (int i = 1; i <= 3; ++i) {
        const std::string starPanel = "//Panel_Bg/Panel_Star_" + std::to_string(i);
        engine::Node* panel = cell.need<engine::Node>(starPanel);
        // Two stars light panels 1 and 2, zero lights none, and a count above 3 lights all three.
        // Lit panels are collected in that order, which is also the order in which they pop.
        const bool lit = i <= star;
        cell.need<engine::Node>(starPanel + "/Image_highlight")->setVisible(lit);
        if (lit) {
            widgets_->lit.push_back(*panel);
        }
    }
    // The texts for one, two and three stars have consecutive ids: starting at 110373, two stars
    // read 110374. A count outside 1 to 3 has no text of its own and leaves the label as the
    // layout has it.
    if (firstText && star >= 1 && star <= 3) {
        cell.need<engine::ui::Text>("//Panel_Bg/Text_1")
            ->setString(GlobalFun::getConsStr(*firstText + star - 1));
    }
}

FightEndStarEliteUI::FightEndStarEliteUI(Callback callback, WidgetBinder& cell, int star)
    : FightEndStarUI(std::move(callback), cell, star, 110379) {}

// With no first text id, Text_1 is neither looked up nor changed.
FightEndStar2UI::FightEndStar2UI(Callback callback, WidgetBinder& cell, int star)
    : FightEndStarUI(std::move(callback), cell, star, std::nullopt) {}

void FightEndStarUI::action() {
    widgets_->panel->setVisible(true);
    // All lit stars shrink to nothing before the first pop, so the later ones stay out of sight
    // until their turn. Unlit panels keep their size and appear together with the panel, without
    // highlight.
    for (engine::Node* star : widgets_->lit) {
        star->setScale(0);
    }
    popNext(0);
}

void FightEndStarUI::popNext(std::size_t index) {
    // Past the last star the window moves on. With no star lit this already holds for index 0, so
    // the next cell starts at once.
    if (index >= widgets_->lit.size()) {
        nextAction();
        return;
    }
    engine::Node* star = widgets_->lit[index];
    // Each star drops from 3.5 times its size to normal in 0.1 seconds and then starts the next
    // one, so three stars take about 0.3 seconds before the next cell plays.
    star->setScale(3.5f);
    // The pop runs on the star, so it stops with the window's layout and never reaches a closed window.
    star->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.1, 1.0f), engine::CallFunc::create([this, index] { popNext(index + 1); })));
}

// --- Cells shown at once ---

void FightEndInstantCellUI::action() {
    // Handing on in the same call means that a run of such cells appears together, without a pause
    // between lines.
    widgets_->panel->setVisible(true);
    nextAction();
}

FightEndPassStaticUI::FightEndPassStaticUI(Callback callback, WidgetBinder& cell, const std::string& image) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    auto* title = cell.need<engine::ui::ImageView>("//Image_title");
    // An empty image name keeps the title picture that the layout already has.
    if (!image.empty()) {
        title->loadTexture(image);
    }
}

FightEndGainMoneyUI::FightEndGainMoneyUI(Callback callback, WidgetBinder& cell, Kind kind,
                                         const std::string& value, std::optional<std::string> activity,
                                         std::optional<std::string> crit, int critColour) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    auto* title = cell.need<engine::ui::Text>("//Panel_Bg/Label_title");
    auto* icon = cell.need<engine::ui::ImageView>("//Panel_Bg/ImageView_icon");
    cell.need<engine::ui::Text>("//Panel_Bg/Label_value")->setString(value);
    // A code takes precedence over a label when both are given. A label is shown as it stands and
    // without an icon.
    if (kind.code) {
        if (const std::optional<FightEndCells::MoneyShow> show = FightEndCells::moneyShow(*kind.code)) {
            title->setString(show->title);
            if (show->icon.empty()) {
                icon->setVisible(false);
            } else {
                icon->loadTexture(show->icon);
                icon->setVisible(true);
            }
        } else {
            // An unknown code still gives a visible line: its number becomes the title and the
            // icon is hidden.
            title->setString(std::to_string(*kind.code));
            icon->setVisible(false);
        }
    } else if (kind.label) {
        title->setString(*kind.label);
        icon->setVisible(false);
    } else {
        // Only the value set above is filled in on this path; title, icon and both notes keep what
        // the layout gives them.
        engine::log::error("the moneyType : {} not configured", 0);
        return;
    }
    showAmountNotes(cell, activity, crit, critColour);
}

FightEndGainCommodityUI::FightEndGainCommodityUI(Callback callback, WidgetBinder& cell, std::int64_t itemId,
                                                 const std::string& value,
                                                 std::optional<std::string> activity,
                                                 std::optional<std::string> crit, int critColour) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    auto* title = cell.need<engine::ui::Text>("//Panel_Bg/Label_title");
    auto* icon = cell.need<engine::ui::ImageView>("//Panel_Bg/ImageView_icon");
    cell.need<engine::ui::Text>("//Panel_Bg/Label_value")->setString(value);
    if (itemId == 0) {
        engine::log::error("the commodity id : {} not configured", 0);
        return;
    }
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(itemId);
    // A missing row and a row without a name both fall back to the id as title, with no icon. Only
    // the missing row is logged.
    if (row == nullptr || row->name.empty()) {
        if (row == nullptr) {
            engine::log::error("fight end: commodity {} has no commoditys row", itemId);
        }
        title->setString(std::to_string(itemId));
        icon->setVisible(false);
    } else {
        const GlobalFun::ShowInfo info = GlobalFun::getCommodityIconName(itemId);
        title->setString(row->name);
        // The icon needs both an icon number in the row and a path from the lookup. The check
        // below reads the flag back, so an empty path is never loaded as a texture.
        icon->setVisible(row->icon != 0 && !info.icon.empty());
        if (icon->isVisible()) {
            icon->loadTexture(info.icon);
        }
    }
    showAmountNotes(cell, activity, crit, critColour);
}

FightEndGainRewardUI::FightEndGainRewardUI(Callback callback, WidgetBinder& cell, std::int64_t rewardType,
                                           std::int64_t defineId, std::int64_t count) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    // The money cell's activity and critical lines say nothing of a reward.
    for (const char* unused : {"//Panel_Bg/Label_baojilv", "//Panel_Bg/Label_active"}) {
        // Looked up with maybe() because a layout for this cell may lack these two labels, whereas
        // the widgets fetched with need() are expected.
        if (auto* label = cell.maybe<engine::Node>(unused)) {
            label->setVisible(false);
        }
    }
    cell.need<engine::ui::Text>("//Panel_Bg/Label_value")->setString(std::to_string(count));
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineId);
    cell.need<engine::ui::Text>("//Panel_Bg/Label_title")->setString(info.name + ": ");
    cell.need<engine::ui::ImageView>("//Panel_Bg/ImageView_icon")->loadTexture(info.icon);
}

FightendJXTZRewardUI::FightendJXTZRewardUI(Callback callback, WidgetBinder& cell, std::int64_t rewardType,
                                           std::int64_t defineId, std::int64_t count) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    // Shows the same three things as FightEndGainRewardUI, but the paths use "//" after Panel_Bg,
    // so the widgets are searched for below the panel, and the title ends in a full-width colon.
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineId);
    cell.need<engine::ui::Text>("//Panel_Bg//Label_title")->setString(info.name + "：");
    cell.need<engine::ui::Text>("//Panel_Bg//Label_value")->setString(std::to_string(count));
    cell.need<engine::ui::ImageView>("//Panel_Bg//ImageView_icon")->loadTexture(info.icon);
}

// Shows the gained experience as a ready-made text, while the level and the bar come from the
// player's data at the moment the cell is built. The reward therefore has to be in PlayerData by
// then for the bar to include it.
FightEndGainExpUI::FightEndGainExpUI(Callback callback, WidgetBinder& cell, const std::string& exp) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    const PlayerData& player = PlayerData::get();
    cell.need<engine::ui::Text>("//Panel_Bg/Label_title")->setString(GlobalFun::getConsStr(kTextExpTitle));
    cell.need<engine::ui::ImageView>("//Panel_Bg/ImageView_icon")
        ->loadTexture(std::string(config::dirRes::txt_common) + "EXP.png");
    cell.need<engine::ui::Text>("//Panel_Bg/Label_value")->setString(exp);
    cell.need<engine::ui::Text>("//Panel_Bg/Label_level")
        ->setString(GlobalFun::getConsStr(kTextLevel, player.getLevel()));
    auto* bar = cell.need<engine::ui::LoadingBar>("//Panel_Bg//LoadingBar_bar");
    // The requirement is asked for the next level, with the main hero's kind: a level 10 player is
    // measured against level 11. Without a main hero it stays 0.
    std::int64_t need = 0;
    if (const bag::HeroPtr mainHero = getMainPartner()) {
        need = itemmodel::GetNeedExp(itemmodel::heroKindOf(*mainHero), player.getLevel() + 1);
    }
    // No positive requirement counts as a full bar, which also avoids dividing by zero. Otherwise
    // 250 experience of 1000 needed gives 25 percent.
    bar->setPercent(need <= 0 ? 100.0f
                              : static_cast<float>(player.getExp() / static_cast<double>(need) * 100.0));
}

// --- Lines of the other modes ---

FightEndPingJiaUI::FightEndPingJiaUI(Callback callback, WidgetBinder& cell, const std::string& text) {
    init(std::move(callback));
    // This cell's root node has to be the text label itself, not a panel that contains one.
    auto* label = dynamic_cast<engine::ui::Text*>(&cell.root());
    if (label == nullptr) {
        engine::log::error("fight end: {} is no text label for the evaluation line", cell.layout());
        spare_ = engine::ui::Text::create();
        label = spare_.get();
    }
    label->setVisible(false);
    label->setString(text);
    widgets_.emplace(Widgets{*label});
}

FightEndFragmentUI::FightEndFragmentUI(Callback callback, WidgetBinder& cell, std::int64_t fragmentId) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    auto* title = cell.need<engine::ui::Text>("//Panel_Bg/Label_title");
    auto* value = cell.need<engine::ui::Text>("//Panel_Bg/Label_value");
    auto* icon = cell.need<engine::ui::ImageView>("//Panel_Bg/ImageView_icon");
    // Both start hidden, so the two early returns below leave a line with just its title. They are
    // shown again once the fragment's row has been found.
    value->setVisible(false);
    icon->setVisible(false);
    if (fragmentId == 0) {
        title->setString(GlobalFun::getConsStr(kTextNoFragment));
        return;
    }
    title->setString(GlobalFun::getConsStr(kTextFragment));
    const auto* row = gamedata::loader().row<gamedata::CommodityRow>(fragmentId);
    if (row == nullptr) {
        engine::log::error("fight end: fragment {} has no commoditys row", fragmentId);
        return;
    }
    value->setString(row->name);
    value->setTextColor(FightEndCells::qualityColour(row->color));
    value->setVisible(true);
    // The file is named after the row's icon number: icon 12 loads "12.png" from the fabaosp
    // directory.
    icon->loadTexture(std::string(config::dirRes::fabaosp) + std::to_string(row->icon) + ".png");
    icon->setVisible(true);
}

FightEndPinjiaUI::FightEndPinjiaUI(Callback callback, WidgetBinder& cell, std::int64_t dailyId) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    auto* note = cell.need<engine::ui::Text>("//Panel_Bg/Text_1");
    // An unknown daily id leaves the note with the layout's own text.
    if (const gamedata::DailyGroup* group = gamedata::dailyGroup(dailyId)) {
        note->setString(group->ExtraRewardDes);
    }
}

FightEndDupVipRewardUI::FightEndDupVipRewardUI(Callback callback, WidgetBinder& cell, std::int64_t dailyId) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    // The reward icon depends on the daily group alone, so it is drawn even when the result check
    // below fails and the three amounts keep the layout's texts.
    if (const gamedata::DailyGroup* group = gamedata::dailyGroup(dailyId)) {
        FightEndCells::showRewardIcon(*cell.need<engine::ui::ImageView>("//Panel_Bg/Panel_icon/Image_bg"),
                                      *cell.need<engine::ui::ImageView>("//Panel_Bg/Panel_icon/Icon"),
                                      *cell.need<engine::ui::ImageView>("//Panel_Bg/Panel_icon/board"),
                                      group->RewardPrefix.RewardType, group->RewardPrefix.DefineID);
    }
    const std::optional<FightEndDupResult> result = FightEndServices::get().dupResult();
    // Exactly two entries are needed, because their positions carry the meaning: the first is the
    // total and the second the extra part contained in it.
    if (!result || result->Items.size() != 2) {
        engine::log::error("fight end: a daily dungeon reward needs a result of two entries, got {}",
                           result ? result->Items.size() : 0);
        return;
    }
    const std::int64_t total = result->Items[0].Count;
    const std::int64_t extra = result->Items[1].Count;
    if (extra > total) {
        engine::log::error("fight end: the daily dungeon's extra {} exceeds its total {}", extra, total);
    }
    // The base is what remains of the total: 150 in total with 50 extra shows 100, 50 and 150. An
    // extra above the total is logged, and the base then shows 0 instead of a negative number.
    cell.need<engine::ui::Text>("//Panel_Bg/text_base")
        ->setString(std::to_string(std::max<std::int64_t>(total - extra, 0)));
    cell.need<engine::ui::Text>("//Panel_Bg/text_extral")->setString(std::to_string(extra));
    cell.need<engine::ui::Text>("//Panel_Bg/text_total")->setString(std::to_string(total));
}

FightEndArenaUI::FightEndArenaUI(Callback callback, WidgetBinder& cell, const std::string& name,
                                 std::int64_t oldRank, std::int64_t newRank) {
    init(std::move(callback));
    // Fetched with need() rather than hiddenPanel(), so the constructor leaves the panel's
    // visibility as the layout sets it.
    widgets_.emplace(Widgets{*cell.need<engine::Node>("//Panel_root")});
    cell.need<engine::ui::Text>("//Panel_root/Text_name")->setString(name);
    auto* oldText = cell.need<engine::ui::Text>("//Panel_root/Text_old");
    auto* newText = cell.need<engine::ui::Text>("//Panel_root/Text_new");
    oldText->setString(std::to_string(oldRank));
    newText->setString(std::to_string(newRank));
    // A smaller number is a better rank.
    const bool improved = oldRank > newRank;
    for (engine::Node* node :
         {cell.need<engine::Node>("//Panel_root/Text_countbg"), static_cast<engine::Node*>(oldText),
          static_cast<engine::Node*>(newText), cell.need<engine::Node>("//Panel_root/Image_arrow")}) {
        node->setVisible(improved);
    }
}

FightEndPeakRoadInfoUI::FightEndPeakRoadInfoUI(Callback callback, WidgetBinder& cell, const std::string& name,
                                               const std::string& bounty) {
    init(std::move(callback));
    // The panel of this cell is called Panel_root, so the default name in hiddenPanel() does not
    // fit.
    widgets_.emplace(Widgets{*hiddenPanel(cell, "//Panel_root")});
    cell.need<engine::ui::Text>("//Panel_root/Text_name")->setString(name);
    cell.need<engine::ui::Text>("//Panel_root/Text_new")->setString(bounty);
}

// Splits the panel into n equal columns and returns the middle of column k, where k counts from 1
// and n must not be 0. A panel 600 wide with three slots gives 100, 300 and 500, each at half the
// panel's height.
engine::Vec2 FightEndTrainInfoUI::slotCentre(engine::Size panel, std::size_t k, std::size_t n) {
    const float width = panel.width / static_cast<float>(n);
    return {width * (static_cast<float>(k) - 0.5f), panel.height / 2};
}

FightEndTrainInfoUI::FightEndTrainInfoUI(Callback callback, WidgetBinder& cell,
                                         const std::vector<std::string>& texts,
                                         const std::vector<Reward>& rewards, const std::string& exp) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell, "//Panel_root")});
    // One list with entries is enough to show all five sections; only when both are empty does the
    // single "nothing" text replace them, and then the exp text is not set either.
    const bool none = texts.empty() && rewards.empty();
    for (const char* part :
         {"//Panel_root/Image_titlebg1", "//Panel_root/Image_titlebg2", "//Panel_root/Panel_text",
          "//Panel_root/Panel_item", "//Panel_root/Panel_exp"}) {
        cell.need<engine::Node>(part)->setVisible(!none);
    }
    auto* noneText = cell.need<engine::ui::Text>("//Panel_root/Text_nonew");
    noneText->setVisible(none);
    if (none) {
        noneText->setString(GlobalFun::getConsStr(kTextNoCondition));
        return;
    }
    auto* items = cell.need<engine::Node>("//Panel_root/Panel_item");
    std::vector<engine::Node*> shown;
    // The layout has kSlots text lines and as many icon slots. Entries beyond that are not shown,
    // and places without an entry are hidden, so the two lists may differ in length.
    for (int i = 1; i <= kSlots; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        const std::string n = std::to_string(i);
        auto* text = cell.need<engine::ui::Text>("//Panel_root/Panel_text/Text_str" + n);
        text->setVisible(index < texts.size());
        if (index < texts.size()) {
            text->setString(texts[index]);
        }
        const std::string slotName = "//Panel_root/Panel_item/Panel_icon" + n;
        auto* slot = cell.need<engine::Node>(slotName);
        slot->setVisible(index < rewards.size());
        if (index >= rewards.size()) {
            continue;
        }
        const Reward& reward = rewards[index];
        const FightEndCells::RewardSlot look{
            .background = cell.ref<engine::ui::ImageView>(slotName + "/Image_iconbg"),
            .icon = cell.ref<engine::ui::ImageView>(slotName + "/Image_icon"),
            .border = cell.ref<engine::ui::ImageView>(slotName + "/Image_color"),
            .count = cell.ref<engine::ui::Text>(slotName + "/Text_num")};
        // numberChange() shortens the amount before it goes into the count text, and Min is the
        // field used as the amount.
        FightEndCells::showReward(
            look, reward.RewardType, reward.DefineID,
            GlobalFun::getConsStr(kTextCount, GlobalFun::numberChange(static_cast<double>(reward.Min))));
        look.icon->setTouchEnabled(true);
        look.count->setTextColor({255, 255, 255, 255});
        shown.push_back(slot);
    }
    // Positions are set only after the loop, because the column width depends on how many slots
    // ended up visible.
    const engine::Size area = items->getContentSize();
    for (std::size_t k = 1; k <= shown.size(); ++k) {
        engine::Node* slot = shown[k - 1];
        const engine::Vec2 centre = slotCentre(area, k, shown.size());
        const engine::Size size = slot->getContentSize();
        const engine::Vec2 anchor = slot->getAnchorPoint();
        // setPosition() places a node's anchor point, so the slot is shifted to bring its middle
        // onto the column centre. A slot 100 wide with anchor 0 moves 50 to the left of the
        // centre; with anchor 0.5 there is no shift.
        slot->setPosition(centre.x - (0.5f - anchor.x) * size.width,
                          centre.y - (0.5f - anchor.y) * size.height);
    }
    cell.need<engine::ui::Text>("//Panel_root/Panel_exp/Text_exp")->setString(exp);
}

FightEndDragonMvpUI::FightEndDragonMvpUI(Callback callback, WidgetBinder& cell,
                                         const std::vector<std::string>& names) {
    init(std::move(callback));
    widgets_.emplace(Widgets{cell.root()});
    widgets_->panel->setVisible(false);
    std::string shown;
    // One name stands alone and two go on separate lines. An empty list or more than two names
    // leaves the text blank.
    if (names.size() == 1) {
        shown = names[0];
    } else if (names.size() == 2) {
        shown = names[0] + "\n" + names[1];
    }
    cell.need<engine::ui::Text>("Text_Mvp")->setString(shown);
}

FightEndDragonRewardUI::FightEndDragonRewardUI(Callback callback, WidgetBinder& cell, const Info& info) {
    init(std::move(callback));
    widgets_.emplace(Widgets{cell.root()});
    widgets_->panel->setVisible(false);
    cell.need<engine::ui::Text>("Text_Jifen")->setString(std::to_string(info.jifen));
    cell.need<engine::ui::Text>("Text_Rongyu")->setString(std::to_string(info.rongyu));
    // The two added amounts arrive as finished texts, unlike the base amounts above, which are
    // converted here.
    cell.need<engine::ui::Text>("Text_Jifen_add")->setString(info.jifenAdd);
    cell.need<engine::ui::Text>("Text_Rongyu_add")->setString(info.rongyuAdd);
}

FightEndDragonFanbeiUI::FightEndDragonFanbeiUI(Callback callback, WidgetBinder& cell) {
    init(std::move(callback));
    widgets_.emplace(Widgets{cell.root()});
    widgets_->panel->setVisible(false);
}

// Takes the time as a parameter and reads no battle state itself. Both hour ranges include their
// last hour: 12:00 to 13:59 and 18:00 to 21:59 count, while 14:00 and 22:00 do not. A replay never
// shows the line.
bool FightEndDragonFanbeiUI::shown(std::int64_t serverTime, bool replay) {
    if (replay) {
        return false;
    }
    const int hour = GlobalFun::getTimeData(serverTime).Hour;
    return (hour >= 12 && hour <= 13) || (hour >= 18 && hour <= 21);
}

void FightEndDragonFanbeiUI::action() {
    const std::optional<Dragonlegend::BattleResult> battle = Dragonlegend::lastBattle();
    // Decided when the line plays, not when the window is built, so the hour is the current one.
    // With no last battle it counts as no replay. nextAction() follows even when the line stays
    // hidden, as the cells after it would otherwise never start.
    widgets_->panel->setVisible(shown(GlobalFun::getServerTime(), battle && battle->isReplay));
    nextAction();
}

FightEndGenericArenaUI::FightEndGenericArenaUI(Callback callback, WidgetBinder& cell,
                                               const std::string& enemyName, std::int64_t gradeId,
                                               std::int64_t points) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*cell.need<engine::Node>("//Panel_root")});
    auto* caption = cell.need<engine::ui::Text>("//Panel_root/Text_bg");
    auto* name = cell.need<engine::ui::Text>("//Panel_root/Text_name");
    auto* bar = cell.need<engine::ui::LoadingBar>("//Panel_root/Panel_info/LoadingBar_progress");
    auto* progress = cell.need<engine::ui::Text>("//Panel_root/Panel_info/Label_progrem");
    auto* gradeName = cell.need<engine::ui::Text>("//Panel_root/Panel_info/Panel_InfoNode/Label_curduanwei");
    auto* gradeImage = cell.need<engine::ui::ImageView>("//Panel_root/Panel_info/Panel_InfoNode/Image_338");
    // The opponent's name appears only after a win. The caption's position is set in both branches
    // because its text differs and, after a loss, it stands without the name beside it.
    if (BattleData::isBattleWin()) {
        caption->setString("恭喜Vashtor战胜玩家");
        name->setString(genericArena::shownName(enemyName));
        name->setVisible(true);
        caption->setPositionX(161);
    } else {
        caption->setString("Vashtor挑战失败");
        name->setVisible(false);
        caption->setPositionX(232);
    }
    // The outcome is written before this lookup, so a missing grade row still leaves the caption
    // and name correct; only the progress bar, grade image and grade name keep the layout's look.
    const gamedata::RTGGradRow* grade = genericArena::getDuanWeiData(gradeId);
    if (grade == nullptr) {
        engine::log::error("fight end: season-arena grade {} has no RTGGradinfo row", gradeId);
        return;
    }
    // A grade without a ceiling counts as full rather than dividing by nothing.
    bar->setPercent(grade->maxpoints <= 0
                        ? 100.0f
                        : static_cast<float>(static_cast<double>(points) /
                                             static_cast<double>(grade->maxpoints) * 100.0));
    // A grade without an image path keeps the picture from the layout.
    if (const std::optional<std::string> image = genericArena::getDuanWeiImgPath(gradeId)) {
        gradeImage->loadTexture(*image);
    }
    progress->setString(gamedata::gradeProgressText(*grade, points));
    gradeName->setString(grade->name);
    genericArena::setGaridTextColor(*gradeName, gradeId);
}

FightEndDragonLeftUI::FightEndDragonLeftUI(Callback callback, WidgetBinder& cell, std::int64_t count) {
    init(std::move(callback));
    widgets_.emplace(Widgets{cell.root()});
    widgets_->panel->setVisible(false);
    // The count is followed by the counter word, so 3 is shown as "3次".
    cell.need<engine::ui::Text>("Text_leftRewardTime")->setString(fmt::format("{}次", count));
}

// --- Continue hint ---

FightEndClickContinuUI::FightEndClickContinuUI(Callback callback, WidgetBinder& cell) {
    init(std::move(callback));
    // The image itself is this cell's widget; no panel around it is shown or hidden.
    widgets_.emplace(Widgets{*cell.need<engine::Node>("//Image_click_continue")});
    widgets_->image->setVisible(false);
}

void FightEndClickContinuUI::action() {
    widgets_->image->setVisible(true);
    // Stopping earlier actions first keeps a repeated call from running two fades on the same
    // image.
    widgets_->image->stopAllActions();
    // One round takes 0.6 seconds: 0.3 up to full opacity and 0.3 down to 100, so the hint dims
    // but never disappears.
    widgets_->image->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.3, 255), engine::FadeTo::create(0.3, 100))));
    // The fade repeats forever and has no end to wait for, so the cell hands on right away.
    nextAction();
}

// --- Defeat jumps ---

const std::vector<int>& FightEndFailedJumpUI::defeatWindows() {
    // The jump handler asks the scene to close each of these ids, whichever defeat window it was
    // pressed in. A new defeat window that uses the jump cell needs its id here, or that loop will
    // not close it.
    static const std::vector<int> windows{
        static_cast<int>(eUI::UI_DUP_NORMAL_FAILED),
        static_cast<int>(eUI::UI_SJZD_LOSE),
        static_cast<int>(eUI::UI_FaBao_FAILED),
        static_cast<int>(eUI::UI_Arena_Lose),
        static_cast<int>(eUI::UI_JDXL_LOSE),
        static_cast<int>(eUI::UI_JIFEN_FIGHTEND_FAILED),
        static_cast<int>(eUI::UI_DUP_VIP_FAILED),
        static_cast<int>(eUI::UI_CS_ARENA_FIGHTEND_FAILED),
        static_cast<int>(eUI::UI_FightEndAncientLoseUI),
        static_cast<int>(eUI::UI_GenericArena_Lose),
        static_cast<int>(eUI::UI_PeakRoad_Lose),
        static_cast<int>(eUI::UI_FightEndJXTZLose),
    };
    return windows;
}

FightEndFailedJumpUI::FightEndFailedJumpUI(Callback callback, WidgetBinder& cell,
                                           std::function<void()> jump) {
    init(std::move(callback));
    widgets_.emplace(Widgets{*hiddenPanel(cell)});
    cell.need<engine::ui::Text>("//Panel_Bg/Label_title")->setString(GlobalFun::getConsStr(kTextJumpTitle));
    // The number beside each button is the target that openJumpTarget() switches on.
    const std::array<std::pair<const char*, int>, 3> buttons{
        {{"//Panel_Bg/Button_01", 1}, {"//Panel_Bg/Button_02", 2}, {"//Panel_Bg/Button_03", 3}}};
    for (const auto& [name, target] : buttons) {
        // The handler holds its own copies of jump and target, so it does not depend on this cell
        // or on the loop variables. The target is copied under its own name because a structured
        // binding cannot be captured directly before C++20.
        cell.onClick(name, [jump, target = target] {
            // The battle is stopped before the scene is checked, so it ends even when there is no
            // scene to open a store in.
            BattleManager::stopFight();
            GameScene* scene = GameScene::current();
            if (scene == nullptr) {
                engine::log::error("fight end jump without a scene");
                return;
            }
            for (const int window : defeatWindows()) {
                scene->closeUI(static_cast<WindowId>(window));
            }
            // The optional extra step runs after the defeat windows have been closed and before
            // the store opens; an empty function is skipped, since calling it would throw.
            if (jump) {
                jump();
            }
            // Opening the store comes last, so it happens after the closing loop and whatever
            // jump() does.
            openJumpTarget(*scene, target);
        });
    }
}
