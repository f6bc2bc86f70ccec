/*
 * Shows a short popup telling the player what an action changed: attribute gains and losses, a
 * newly active fate link, experience, or a purchase. Other windows register their number labels
 * under a key and leave a snapshot in ItemTempMgr before the popup opens. init keeps who is
 * calling, build collects that window's labels and runs the branch for it, and the branch compares
 * the snapshot with current data, fills text lines and starts their animations. A line whose label
 * is registered flies to it and may make its number roll; otherwise it rises or fades in place.
 * onShow starts the closing clock, and teardown stops rolls that are still running.
 */
#include "app/ui/knight/AttrTips.h"

#include <algorithm>

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/HeroAttr.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/KnightWindowIds.h"

#include "engine/actions/Actions.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/RichText.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

HG_REGISTER_WINDOW(AttrTips);

namespace {

using knight::valueOf;

using gamedata::AttrMap;

constexpr const char* kModule = "app/ui/knight/AttrTips";
// Marks the closing sequence on the root node so that onShow can find and stop an earlier one.
constexpr int kCloseActionTag = 0xA77;
constexpr const char* kFont = "font/FZYiHei-M20S.ttf";

constexpr engine::Color4B kTipWhite{255, 255, 255, 255};
constexpr engine::Color4B kGain{20, 161, 1, 255};
constexpr engine::Color4B kLoss{255, 0, 0, 255};
constexpr engine::Color4B kGrey{229, 229, 229, 255};
constexpr engine::Color3B kLinkColour{255, 229, 108};

// The popup's texts.
constexpr std::int64_t kTextExpGained = 110281;
constexpr std::int64_t kTextLevelReached = 110282;
constexpr std::int64_t kTextAwakeLevelUp = 110283;

using WidgetRegistry = std::map<WindowId, std::map<std::string, std::weak_ptr<engine::Node>>>;

// The optional tells "no registry" from "an empty one", which hasWidgetRegistry reports. Entries
// are weak pointers, so registering a label does not keep it alive after its window is gone.
std::optional<WidgetRegistry>& registry() {
    static std::optional<WidgetRegistry> widgets;
    return widgets;
}

std::string attributeName(std::string_view key) {
    if (key == "atk") {
        return "攻击";
    }
    if (key == "def") {
        return "物防";
    }
    if (key == "maxhp") {
        return "生命";
    }
    if (key == "mdef") {
        return "魔防";
    }
    // An unknown key is shown as it is, so a new attribute without a name here still gives a
    // readable line.
    return std::string(key);
}

engine::Color4B toColor4(const Color3B& colour) {
    return {colour.r, colour.g, colour.b, 255};
}

std::int64_t floorOf(double value) {
    return engine::floorWhole(value);
}

// Returns an empty string when the row is missing or its name is not a string; fateLinkLine then
// shows an empty pair of brackets rather than failing.
std::string fateLinkName(std::int64_t linkId) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("partneryuanfen", linkId);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("AttrTips: fate link {} has no row", linkId);
        return "";
    }
    const auto name = row->find("name");
    return name != row->end() && name->is_string() ? name->get<std::string>() : "";
}

// Accepts an attribute key with or without the box weapon suffix, so both "atk" and "atk_bw" pass,
// while "level", "base_right" and "yuanfen3" do not. popAndFly uses this to decide whether a
// label's number may roll.
bool isAttributeKey(std::string_view key) {
    if (key.ends_with("_bw")) {
        key.remove_suffix(3);
    }
    for (std::string_view attribute : AttrTips::kAttributes) {
        if (key == attribute) {
            return true;
        }
    }
    return false;
}

// Whole numbers as they are; what a label shows while it rolls.
void showNumber(engine::Node* label, std::int64_t value, const std::string& suffix) {
    // A registered label may be any node; one that is not a Text is left unchanged.
    if (auto* text = dynamic_cast<engine::ui::Text*>(label)) {
        text->setString(std::to_string(value) + suffix);
    }
}

void loadModule() {
    MainSceneExit::join(MainSceneExit::Step::AttrTipsWidgets, kModule, [] { AttrTips::removeUiWidget(); });
    // The snapshot outlives the main scene for a reconnect of the same player only.
    MainSceneExit::keepForReconnect("ItemTempMgr", [] { ItemTempMgr::get().reset(); });
    // Gives the bag services a hook that stores the awakening attributes from before and after.
    // branchAwake reads this same AwakeTemp, so the hook has to run before the popup opens for the
    // awakening window.
    BagServices::get().setAttrTips = [](const AttrMap& before, const AttrMap& after,
                                        const std::string& operate) {
        ItemTempMgr::get().setTempData(AwakeTemp{before, after, operate});
    };
}

}  // namespace

HG_REGISTER_MODULE(kModule, loadModule);

// --- Registry ---

namespace knight {

void regAttrTipsWidget(WindowId window, const std::string& key, engine::Node* label) {
    AttrTips::regWidget(window, key, label);
}

void removeAttrTipsWidgets(WindowId window) {
    AttrTips::removeWigetByUiType(window);
}

}  // namespace knight

// Registering the same key again for a window replaces the earlier label. The registry is created
// before the null check, so hasWidgetRegistry is true even after a call that had no label.
void AttrTips::regWidget(WindowId window, const std::string& key, engine::Node* label) {
    if (!registry()) {
        registry().emplace();
    }
    if (label == nullptr) {
        engine::log::error("AttrTips::regWidget: no label for key {} of window {}", key,
                           static_cast<int>(window));
        return;
    }
    (*registry())[window][key] = label->weak_from_this();
}

// Leaves out labels that have been destroyed. The raw pointers do not own the nodes, so use them
// at once or turn them into weak pointers, as build does.
std::map<std::string, engine::Node*> AttrTips::getWigetByUiType(WindowId window) {
    std::map<std::string, engine::Node*> live;
    if (!registry()) {
        return live;
    }
    const auto found = registry()->find(window);
    if (found == registry()->end()) {
        return live;
    }
    for (const auto& [key, label] : found->second) {
        if (const auto node = label.lock()) {
            live.emplace(key, node.get());
        }
    }
    return live;
}

void AttrTips::removeWigetByUiType(WindowId window) {
    if (registry()) {
        registry()->erase(window);
    }
}

// Drops the labels of all windows together; the next regWidget starts a new registry.
void AttrTips::removeUiWidget() {
    registry().reset();
}

bool AttrTips::hasWidgetRegistry() {
    return registry().has_value();
}

// The bonus list is numbered from 1, and a number past its end counts as 0. Entry 4 is not used.
// Entry 5 is a fraction turned into a percentage, so 0.025 becomes an mdef of 2.5, which the
// callers show followed by a percent sign.
AttrMap AttrTips::domainBonuses(std::int64_t level) {
    const std::vector<double> bonuses = getAttrAddByLv(level);
    const auto entry = [&](std::size_t number) {
        return number <= bonuses.size() ? bonuses[number - 1] : 0.0;
    };
    return {{"atk", entry(1)}, {"maxhp", entry(2)}, {"def", entry(3)}, {"mdef", entry(5) * 100}};
}

std::string AttrTips::formatNumber(double value) {
    // The size limit keeps the cast within the range of a 64-bit integer and sends infinity to the
    // stream below.
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << value;
    std::string shown = text.str();
    // With two fixed decimals there is a point in the text, which stops the loop before it eats
    // zeros of the whole part: 2.50 becomes "2.5", and 100.001 becomes "100.00", then "100.", then
    // "100".
    while (shown.back() == '0') {
        shown.pop_back();
    }
    if (shown.back() == '.') {
        shown.pop_back();
    }
    return shown;
}

// --- Window ---

void AttrTips::init(const UIArgs& args) {
    // These fields choose the branch and its data, so they must be set before build runs.
    Args request = readArgs<Args>(args);
    callingWindow_ = request.window;
    slotOrType_ = request.slotOrType;
    uuid_ = std::move(request.uuid);
    boxWeapon_ = request.boxWeapon;
}

void AttrTips::build() {
    registMember<&AttrTips::onCloseAttrTips>();
    WidgetBinder binder = bindLayout(kLayout);
    root_ = binder.root().sharedPtr();
    widgets_ = Widgets{
        .background = binder.ref<engine::Node>("//Panel_bg"),
        .lines = refsOf<engine::ui::Text, kLines>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_tips_" + std::to_string(i + 1));
        }),
        .extraLines = refsOf<engine::ui::Text, kExtraLines>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_tips_ext" + std::to_string(i + 1));
        }),
    };
    // The layout's own texts are cleared first, because the visibility check at the end of build
    // takes any non-empty line as one the branch has filled.
    for (engine::ui::Text* line : widgets_->lines) {
        line->setString("");
    }
    for (engine::ui::Text* line : widgets_->extraLines) {
        line->setString("");
    }
    // Slots 3 to 6 are where the lines of atk, maxhp, def and mdef stand in the layout.
    const std::array<engine::ui::Text*, kLines> slotLines{widgets_->lines[0], widgets_->lines[1],
                                                          widgets_->lines[3], widgets_->lines[2],
                                                          widgets_->lines[4], widgets_->lines[5]};
    // The places are saved before a branch moves any line. Slot n is kept at index n - 1, so slot
    // 3, where the atk line stands, is slotPositions_[2].
    for (std::size_t i = 0; i < kLines; ++i) {
        slotPositions_[i] = slotLines[i]->getPosition();
    }
    // Labels are collected once, so one registered later is not a target for this popup. They are
    // held weakly because they belong to another window, which may go away while the popup is
    // open.
    for (const auto& [key, label] : getWigetByUiType(callingWindow_)) {
        targets_.emplace(key, label->weak_from_this());
    }
    engine::guardedCall("AttrTips " + std::to_string(static_cast<int>(callingWindow_)),
                        [this] { runBranch(); });
    widgets_->lines[0]->setTextColor(kTipWhite);
    // A change that fills no line shows no empty box over the window.
    const auto anyFilled = [](const auto& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const auto& text) { return !text->getString().empty(); });
    };
    // The fate link is a rich text added to the panel and not one of the bound lines, so it has to
    // be counted separately.
    widgets_->background->setVisible(fateLink_ != nullptr || anyFilled(widgets_->lines) ||
                                     anyFilled(widgets_->extraLines));
}

void AttrTips::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    engine::Node* clock = root_.get();
    // Stopping the earlier clock makes a repeated show last the full kShowSeconds instead of
    // closing when the first one would have.
    clock->stopActionByTag(kCloseActionTag);
    auto closing = engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                            engine::CallFunc::create([this] { close(); }));
    closing->setTag(kCloseActionTag);
    clock->runAction(closing);
}

// The roll callbacks capture this popup, so they must be unscheduled before it goes.
void AttrTips::teardown() {
    for (engine::Scheduler::Handle handle : rolls_) {
        frameNode->unschedule(handle);
    }
    rolls_.clear();
    // A roll enlarges its label to 1.5 and a fate link pulse scales it too. If the popup closes in
    // the middle of either, the label would stay large, so its scale is set back here.
    for (const auto& [key, label] : getWigetByUiType(callingWindow_)) {
        label->setScale(1);
    }
}

// The event carries a window id, and a request meant for another window's popup is ignored.
// Actions are stopped on the whole node tree before closing, which also cancels the closing clock
// on the root and any flight that has not yet reached its label.
void AttrTips::onCloseAttrTips(const evt::CLOSE_ATTR_TIPS_UI& request) {
    if (request.window != callingWindow_) {
        return;
    }
    const std::function<void(engine::Node*)> stopAll = [&stopAll](engine::Node* node) {
        node->stopAllActions();
        for (const auto& child : node->getChildren()) {
            stopAll(child.get());
        }
    };
    stopAll(root_.get());
    close();
}

// Lines are numbered from 1, as in the layout names; 0 or a number past the last line gives
// nullptr, which branchLines relies on to reject bad input.
engine::ui::Text* AttrTips::line(std::size_t number) const {
    return number >= 1 && number <= kLines ? widgets_->lines[number - 1].get() : nullptr;
}

engine::ui::Text* AttrTips::extraLine(std::size_t number) const {
    return number >= 1 && number <= kExtraLines ? widgets_->extraLines[number - 1].get() : nullptr;
}

// Gives nullptr both for a key that was never registered and for a label destroyed since build.
// Callers take either case as "no place to fly to".
engine::Node* AttrTips::target(const std::string& key) const {
    const auto found = targets_.find(key);
    return found == targets_.end() ? nullptr : found->second.lock().get();
}

// The argument is an index into kAttributes, not a line number. Index 0 gives lines[3] and index 1
// gives lines[2], because these two stand in swapped order in the layout.
engine::ui::Text& AttrTips::attributeLine(std::size_t attribute) const {
    // The line of each of kAttributes.
    static constexpr std::array<std::size_t, kAttributes.size()> kLineOf{3, 2, 4, 5};
    return widgets_->lines[kLineOf[attribute]];
}

// The calling window alone picks the branch. A window that is not in the table fills nothing, so
// build hides the background and the popup stays empty until its clock runs out.
void AttrTips::runBranch() {
    static constexpr std::pair<WindowId, void (AttrTips::*)()> kBranches[] = {
        {eUI::UI_WuJiangChengZhang, &AttrTips::branchHeroLevelUp},
        {eUI::UI_Knight, &AttrTips::branchKnight},
        {eUI::UI_KnightLingYu, &AttrTips::branchLingYu},
        {eUI::UI_WJAwake, &AttrTips::branchAwake},
        {eUI::UI_SacrificeLayer, &AttrTips::branchLines},
        {eUI::UI_WJPeiYang, &AttrTips::branchChanges},
        {eUI::UI_WorldBoss, &AttrTips::branchLines},
        {eUI::UI_ShenYu, &AttrTips::branchPurchase},
    };
    for (const auto& [window, branch] : kBranches) {
        if (window == callingWindow_) {
            (this->*branch)();
            return;
        }
    }
    engine::log::info("AttrTips: nothing to show for window {}", static_cast<int>(callingWindow_));
}

void AttrTips::branchKnight() {
    // The hidden weapon position gets its own branch only together with the box weapon flag;
    // without the flag it goes through the range check below like any other value.
    if (slotOrType_ == kHiddenWeaponPosition && boxWeapon_) {
        branchKnightBoxWeapon();
    } else if (slotOrType_ >= 1 && slotOrType_ <= kBattlePositions) {
        branchKnightBattlePosition();
    } else {
        branchKnightOther();
    }
}

// --- Lines ---

std::string AttrTips::rollSuffix(std::string_view attribute) const {
    // Only the plain mdef label of the domain window shows a percentage. The test is for the exact
    // key, so "mdef_bw" gets no suffix.
    return attribute == "mdef" && callingWindow_ == eUI::UI_KnightLingYu ? "%" : "";
}

void AttrTips::flyOrRise(engine::ui::Text* line, std::string_view attribute, const std::string& labelKey,
                         double after, double before) {
    engine::Node* label = target(labelKey);
    if (label == nullptr) {
        popAndRise(line);
        return;
    }
    // Puts the label back to the old value while the line is in flight, so the new number does not
    // appear before the line lands and the roll begins.
    showNumber(label, floorOf(before), rollSuffix(attribute));
    popAndFly(line, label, labelKey, after);
}

// Calls fill once for each known attribute found in the map, passing its line and its new value.
// With only atk and def present, atk goes to slotPositions_[2] and def to slotPositions_[3], the
// place where maxhp would stand, so absent attributes leave no gap.
void AttrTips::placeLines(const AttrMap& after,
                          const std::function<void(std::string_view, engine::ui::Text*, double)>& fill) {
    // The attributes present take slots 3 onwards in the attribute order.
    std::size_t slot = 3;
    for (std::size_t attribute = 0; attribute < kAttributes.size(); ++attribute) {
        const std::string_view key = kAttributes[attribute];
        const auto found = after.find(key);
        if (found == after.end()) {
            continue;
        }
        engine::ui::Text* text = &attributeLine(attribute);
        // The slot is used up before fill runs, so an attribute whose line then stays empty, such
        // as one with no difference, still keeps its place.
        text->setPosition(slotPositions_[slot++ - 1]);
        fill(key, text, found->second);
    }
}

// Shows how much each attribute in the new map rose or fell, and sends the line to the label named
// by the attribute key plus the suffix, for example "atk_bw" for the box weapon.
void AttrTips::differenceLines(const AttrMap& after, const AttrMap& before, std::string_view keySuffix,
                               bool boxWeapon) {
    placeLines(after, [&](std::string_view key, engine::ui::Text* text, double afterValue) {
        if (boxWeapon) {
            text->setVisible(true);
        }
        const double beforeValue = valueOf(before, key);
        // The two roundings can differ. From 10.9 to 11.1 the normal case gives 11 - 10 = 1,
        // matching the whole numbers the labels show, while the box weapon case floors the 0.2 and
        // gives 0, so no line appears.
        const std::int64_t difference =
            boxWeapon ? floorOf(afterValue - beforeValue) : floorOf(afterValue) - floorOf(beforeValue);
        if (difference == 0) {
            return;
        }
        if (difference < 0) {
            // A negative number brings its own minus sign, so only gains get a sign added.
            text->setString(attributeName(key) + std::to_string(difference));
            text->setTextColor(kLoss);
        } else {
            text->setString(attributeName(key) + "+" + std::to_string(difference));
            text->setTextColor(kGain);
        }
        flyOrRise(text, key, std::string(key) + std::string(keySuffix), afterValue, beforeValue);
    });
}

// Shows the full new value, not the difference: going from 20 to 25 reads "+25". The old value
// serves only as the number the label shows until the line arrives.
void AttrTips::gainLines(const AttrMap& after, const AttrMap& before) {
    // In these two windows def and mdef share one name and are told apart by the percent sign;
    // domainBonuses has already scaled mdef to a percentage.
    const bool defenceWording = callingWindow_ == eUI::UI_Knight || callingWindow_ == eUI::UI_KnightLingYu;
    placeLines(after, [&](std::string_view key, engine::ui::Text* text, double afterValue) {
        const std::string value = formatNumber(afterValue);
        if (defenceWording && key == "def") {
            text->setString("防御+" + value);
        } else if (defenceWording && key == "mdef") {
            text->setString("防御+" + value + "%");
        } else {
            text->setString(attributeName(key) + "+" + value);
        }
        text->setTextColor(kGain);
        flyOrRise(text, key, std::string(key), afterValue, valueOf(before, key));
    });
}

// Follows the order of the current list and reports a single link: with {3, 5} before and {3, 7,
// 9} now the result is 7, and 9 is not reported. Links that were lost do not count.
std::optional<std::int64_t> AttrTips::firstNewLink(const std::vector<std::int64_t>& before,
                                                   const std::vector<std::int64_t>& now) {
    for (std::int64_t id : now) {
        if (std::find(before.begin(), before.end(), id) == before.end()) {
            return id;
        }
    }
    return std::nullopt;
}

// Builds the link message as a rich text, because the names and the words around them have
// different colours. The text is a child of the background panel, and the panel itself is
// animated, so the message moves with it.
void AttrTips::fateLinkLine(int position, std::int64_t linkId, const std::string& labelKey,
                            bool pulseOnArrival) {
    engine::Node* panel = widgets_->background;
    const bag::HeroPtr hero = getOnePartner(position);
    const std::string heroName = hero && hero->row != nullptr ? hero->row->name : "";
    auto text = engine::ui::RichText::create();
    text->ignoreContentAdaptWithSize(true);
    const auto run = [&](engine::Color3B colour, std::string content) {
        text->pushBackElement(
            engine::ui::RichElement::makeText(0, colour, 255, std::move(content), kFont, 22));
    };
    run(kLinkColour, "[" + heroName + "]");
    run({255, 255, 255}, "的缘分");
    run(kLinkColour, "[" + fateLinkName(linkId) + "]");
    run({255, 255, 255}, "激活");
    // The text must be laid out before its size is read for the position below.
    text->formatText();
    text->setName("RichText_yuanfen");
    text->setAnchorPoint({0.5f, 0.5f});
    const engine::Size panelSize = panel->getContentSize();
    // The text is anchored at its centre, so adding half its width puts its left edge on the
    // middle of the panel.
    text->setPosition(panelSize.width / 2 + text->getContentSize().width / 2, panelSize.height);
    panel->addChild(text);
    fateLink_ = text;
    engine::Node* label = target(labelKey);
    if (label == nullptr) {
        popAndRise(panel);
        return;
    }
    // Only `yuanfen` labels pulse when the panel arrives.
    popAndFly(panel, label, pulseOnArrival ? labelKey : std::string("base_right"), std::nullopt);
}

// The number shown is the hero level that getLingYuNeedLevel gives for the domain level, not the
// domain level itself. The group is the wording for whom it concerns, which differs between the
// callers.
void AttrTips::domainLevelLine(std::int64_t level, std::string_view group, Movement movement) {
    engine::ui::Text* text = widgets_->lines[1];
    text->setString(std::string(group) + std::to_string(getLingYuNeedLevel(level)) + "级！上阵英雄");
    text->setTextColor(kTipWhite);
    if (movement == Movement::fade) {
        popAndFade(text);
    } else {
        popAndRise(text);
    }
}

// --- Branches ---

void AttrTips::branchHeroLevelUp() {
    // Needs the hero as it was before the request, stored by the level-up tab. That copy is
    // compared with the hero now in the inventory, found by uuid; if either is missing, nothing is
    // shown.
    const auto* temp = ItemTempMgr::get().tempAs<knight::AttrTipsHeroBefore>();
    if (temp == nullptr) {
        engine::log::error("AttrTips: the level-up tab stored no hero before its request");
        return;
    }
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(uuid_);
    if (!hero) {
        engine::log::error("AttrTips: no hero {} after the level-up", uuid_);
        return;
    }
    const bag::HeroData& now = hero->data;
    const bag::HeroData& old = temp->hero.data;
    if (now.level == old.level) {
        // With the level unchanged, the gain is simply the difference in current experience. Both
        // sides are made signed 64-bit first, so the subtraction is not done in a narrower or
        // unsigned type.
        widgets_->lines[0]->setString(GlobalFun::getConsStr(
            kTextExpGained, static_cast<std::int64_t>(now.curexp) - static_cast<std::int64_t>(old.curexp)));
        popAndRise(widgets_->lines[0]);
    } else {
        // Both sides are computed by the same call from the define id and three levels, so the
        // difference reflects those values and nothing else the hero carries.
        const AttrMap after = itemloader::GetPartnerAttr(now.defineid, now.level, now.tplevel, now.fslevel);
        const AttrMap before = itemloader::GetPartnerAttr(old.defineid, old.level, old.tplevel, old.fslevel);
        differenceLines(after, before);
        engine::ui::Text* text = widgets_->lines[1];
        text->setString(GlobalFun::getConsStr(kTextLevelReached, static_cast<std::int64_t>(now.level)));
        text->setTextColor(kTipWhite);
        // No number is passed along, so the level label is a place to fly to and does not roll.
        if (engine::Node* label = target("level")) {
            popAndFly(text, label, "level", std::nullopt);
        } else {
            popAndRise(text);
        }
    }
    const std::int64_t domainLevel = getLingYuLevel();
    // The extra lines appear only if this level-up also raised the domain level above the one
    // stored with the snapshot, and the domain function is open.
    if (temp->domainLevel >= domainLevel || !GlobalFun::funcIsOpen(kLevelDomainFunction)) {
        return;
    }
    const AttrMap bonuses = domainBonuses(domainLevel);
    const std::array<std::string, kExtraLines> texts{
        "所有伙伴" + std::to_string(getLingYuNeedLevel(domainLevel)) + "级！上阵英雄",
        "生命+" + formatNumber(valueOf(bonuses, "maxhp")), "攻击+" + formatNumber(valueOf(bonuses, "atk")),
        "防御+" + formatNumber(valueOf(bonuses, "def")),
        "防御+" + formatNumber(valueOf(bonuses, "mdef")) + "%"};
    for (std::size_t i = 0; i < kExtraLines; ++i) {
        engine::ui::Text* text = widgets_->extraLines[i];
        text->setString(texts[i]);
        text->setTextColor(i == 0 ? kTipWhite : kGain);
        popAndRise(text);
    }
}

void AttrTips::branchKnightBoxWeapon() {
    const AttrMap& before = ItemTempMgr::get().getFormation(kHiddenWeaponPosition);
    // An empty snapshot means there is nothing to compare with; going on would show the full
    // values as gains.
    if (before.empty()) {
        return;
    }
    differenceLines(FormationRuntimeMgr::get().heroResult(kHiddenWeaponPosition), before, "_bw", true);
}

void AttrTips::branchKnightBattlePosition() {
    const FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    ItemTempMgr& snapshot = ItemTempMgr::get();
    // The link is checked before the attribute snapshot, so a new link is shown even when there
    // are no stored attributes to compare.
    if (const auto link =
            firstNewLink(snapshot.getYuanFen(slotOrType_), runtime.getPartnerHadYuanFen(slotOrType_))) {
        fateLinkLine(slotOrType_, *link, "base_right", false);
    }
    const AttrMap& before = snapshot.getFormation(slotOrType_);
    if (before.empty()) {
        return;
    }
    differenceLines(runtime.heroResult(slotOrType_), before);
}

void AttrTips::branchKnightOther() {
    const FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    ItemTempMgr& snapshot = ItemTempMgr::get();
    // Looks through the occupied positions and stops at the first with a new link, since the popup
    // holds one link message. The label key carries the position, for example "yuanfen3", and that
    // label pulses on arrival.
    for (int position = 1; position <= kBattlePositions; ++position) {
        if (!getOnePartner(position)) {
            continue;
        }
        if (const auto link =
                firstNewLink(snapshot.getYuanFen(position), runtime.getPartnerHadYuanFen(position))) {
            fateLinkLine(position, *link, "yuanfen" + std::to_string(position), true);
            break;
        }
    }
    const auto* temp = snapshot.tempAs<KnightLingYuTemp>();
    if (temp == nullptr) {
        return;
    }
    // Needs a real rise in the domain level; the lines then show the new level's bonuses, while
    // the old level's bonuses are what the labels start from.
    if (temp->oldlevel < temp->curlevel && !temp->isOpenLingYu &&
        GlobalFun::funcIsOpen(kLevelDomainFunction)) {
        domainLevelLine(temp->curlevel, "所有伙伴", Movement::fade);
        gainLines(domainBonuses(temp->curlevel), domainBonuses(temp->oldlevel));
    }
    // The panel is raised whenever domain levels were stored, whether or not the lines above were
    // filled.
    widgets_->background->setPositionY(widgets_->background->getPositionY() + 20);
}

void AttrTips::branchLingYu() {
    // The levels come from the snapshot of the domain window, not from the current state, so that
    // window must store them before opening the popup.
    const auto* temp = ItemTempMgr::get().tempAs<LingYuLevelTemp>();
    if (temp == nullptr) {
        engine::log::error("AttrTips: the domain window stored no levels");
        return;
    }
    domainLevelLine(temp->Curlevel, "所有援军", Movement::fade);
    gainLines(domainBonuses(temp->Curlevel), domainBonuses(temp->Oldlevel));
}

void AttrTips::branchAwake() {
    const auto* temp = ItemTempMgr::get().tempAs<AwakeTemp>();
    if (temp == nullptr) {
        engine::log::error("AttrTips: no awakening snapshot");
        return;
    }
    if (temp->_operate == "jxlevelup") {
        widgets_->lines[1]->setString(GlobalFun::getConsStr(kTextAwakeLevelUp));
        widgets_->lines[1]->setTextColor(kTipWhite);
        popAndRise(widgets_->lines[1]);
    }
    differenceLines(temp->cur, temp->old);
}

// Here the caller has already prepared the texts and picks line number and tone itself. A bad line
// number is logged and skipped, and the remaining lines are still shown.
void AttrTips::branchLines() {
    const auto* temp = ItemTempMgr::get().tempAs<knight::AttrTipsLines>();
    if (temp == nullptr) {
        engine::log::error("AttrTips: window {} stored no lines", static_cast<int>(callingWindow_));
        return;
    }
    for (const knight::AttrTipsLine& shown : temp->lines) {
        engine::ui::Text* text = line(shown.line);
        if (text == nullptr) {
            engine::log::error("AttrTips: no line {} for window {}", shown.line,
                               static_cast<int>(callingWindow_));
            continue;
        }
        using Tone = knight::AttrTipsLine::Tone;
        text->setString(shown.text);
        text->setTextColor(shown.tone == Tone::gain ? kGain : shown.tone == Tone::loss ? kLoss : kTipWhite);
        popAndRise(text);
    }
}

void AttrTips::branchChanges() {
    const auto* temp = ItemTempMgr::get().tempAs<knight::AttrTipsChanges>();
    if (temp == nullptr) {
        engine::log::error("AttrTips: the cultivation tab stored no changes");
        return;
    }
    // Non-zero changes take the lines in the attribute order.
    const std::array<engine::ui::Text*, 5> sequence{
        widgets_->lines[1], widgets_->lines[3], widgets_->lines[2], widgets_->lines[4], widgets_->lines[5]};
    // Unlike placeLines, the next line is taken only for a non-zero change. With atk 0, maxhp 30
    // and def -5, maxhp goes to lines[1] and def to lines[3], with no space left for atk.
    std::size_t next = 0;
    for (std::string_view key : kAttributes) {
        const double change = valueOf(temp->change, key);
        if (change == 0 || next >= sequence.size()) {
            continue;
        }
        engine::ui::Text* text = sequence[next++];
        if (change < 0) {
            text->setString(attributeName(key) + formatNumber(change));
            text->setTextColor(kLoss);
        } else {
            text->setString(attributeName(key) + "+" + formatNumber(change));
            text->setTextColor(kGain);
        }
        popAndRise(text);
    }
}

void AttrTips::branchPurchase() {
    const auto* temp = ItemTempMgr::get().tempAs<knight::AttrTipsPurchase>();
    if (temp == nullptr || temp->gains.empty()) {
        engine::log::error("AttrTips: no purchase stored");
        return;
    }
    engine::ui::Text* bought = widgets_->lines[3];
    bought->setString("购买成功");
    bought->setFontSize(22);
    bought->setTextColor(kTipWhite);
    // growAndRise lifts a node by 100 twice, so starting 150 lower makes it end 50 above its place
    // in the layout.
    bought->setPositionY(bought->getPositionY() - 150);
    std::vector<engine::Node*> rising{bought};
    const std::array<engine::ui::Text*, 2> gainLines{widgets_->lines[4], widgets_->lines[5]};
    // At most two gains are shown, one for each free line; further ones are left out.
    for (std::size_t i = 0; i < gainLines.size() && i < temp->gains.size(); ++i) {
        engine::ui::Text* line = gainLines[i];
        line->setString("获得");
        line->setTextColor(kGrey);
        // Moving the label 75 to the left makes room for the gain's own text on its right.
        line->setPosition(line->getPositionX() - 75, line->getPositionY() - 150);
        auto text = engine::ui::Text::create(temp->gains[i].text, kFont, 20);
        text->setAnchorPoint({0, 0.5f});
        text->setTextColor(toColor4(temp->gains[i].colour));
        // The text is anchored at its left edge and starts 10 past the label's half width, so the
        // label's string has to be set before its size is read.
        text->setPosition(line->getPositionX() + line->getContentSize().width / 2 + 10, line->getPositionY());
        if (engine::Node* parent = line->getParent()) {
            // Both share one parent, so the position taken from the label is valid for the new
            // text too.
            parent->addChild(text);
        }
        added_.push_back(text);
        rising.push_back(line);
    }
    for (engine::Node* node : rising) {
        growAndRise(node);
    }
    for (const auto& text : added_) {
        growAndRise(text.get());
    }
}

// --- Animations ---

void AttrTips::popAndRise(engine::Node* node) {
    // Grows to double size, settles at 1.2, waits, then moves up 80 and fades, 1.2 seconds in all.
    // This is the way out for lines that have no label to fly to.
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2, 2), engine::ScaleTo::create(0.2, 1.2f), engine::DelayTime::create(0.4),
        engine::MoveBy::create(0.2, {0, 80}), engine::FadeOut::create(0.2)));
}

void AttrTips::popAndFade(engine::Node* node) {
    // The same pop as popAndRise, but the node stays where it is and vanishes almost at once after
    // 0.8 seconds.
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 2),
                                             engine::ScaleTo::create(0.2, 1.2f),
                                             engine::DelayTime::create(0.4), engine::FadeOut::create(0.01)));
}

// Pops the node, then moves it onto the label while shrinking it, and lets the label react on
// arrival after 1.2 seconds. The key decides the aim and the reaction; without a new value no
// number rolls.
void AttrTips::popAndFly(engine::Node* node, engine::Node* label, const std::string& key,
                         std::optional<double> after) {
    engine::Vec2 target = label->getPosition();
    // For this key the aim is moved by half the label's size to the right and up from its
    // position.
    if (key == "base_right") {
        const engine::Size size = label->getContentSize();
        target = {target.x + size.width / 2, target.y + size.height / 2};
    }
    // The label and the node usually have different parents, so the point goes from the label's
    // parent to world space and from there into the space of the node's parent, which MoveTo works
    // in.
    if (const engine::Node* parent = label->getParent()) {
        target = parent->convertToWorldSpace(target);
    }
    if (const engine::Node* parent = node->getParent()) {
        target = parent->convertToNodeSpace(target);
    }
    // The label may be destroyed during the flight, so it is looked up again on arrival.
    std::weak_ptr<engine::Node> weakLabel = label->weak_from_this();
    const std::string suffix = rollSuffix(key);
    auto arrive = [this, weakLabel, key, after, suffix] {
        const auto arrived = weakLabel.lock();
        if (!arrived) {
            return;
        }
        // An attribute label with a value rolls and a fate link label pulses; other keys, such as
        // "level" and "base_right", do nothing more.
        if (isAttributeKey(key) && after) {
            tenStepRoll(arrived.get(), *after, suffix);
        } else if (key.starts_with("yuanfen")) {
            arrived->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1, 1.5f),
                                                        engine::ScaleTo::create(0.1, 1)));
        }
    };
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2, 2), engine::ScaleTo::create(0.2, 1.2f), engine::DelayTime::create(0.4),
        engine::Spawn::create(engine::MoveTo::create(0.4, target), engine::ScaleTo::create(0.4, 0.01f)),
        engine::CallFunc::create(std::move(arrive))));
}

void AttrTips::growAndRise(engine::Node* node) {
    // Starting almost at zero makes the node seem to grow out of nothing. The scaling takes 0.3
    // seconds and the first lift 0.2, so the hold begins once the larger scale has settled.
    node->setScale(0.01f);
    node->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.3, 1.5f), engine::MoveBy::create(0.2, {0, 100})),
        engine::ScaleTo::create(0.2, 1.2f), engine::DelayTime::create(0.5),
        engine::MoveBy::create(0.2, {0, 100}), engine::Hide::create()));
}

// Counts the label up over the last ten numbers, one per update, whatever the old value was. For
// 250.7 the target is 250: the label shows 240 at once, then 241 and so on, and after ten updates
// it stops at 250 and shrinks back to normal size.
void AttrTips::tenStepRoll(engine::Node* label, double value, const std::string& suffix) {
    const std::int64_t target = floorOf(value);
    auto shown = std::make_shared<std::int64_t>(target - 10);
    label->setScale(1.5f);
    showNumber(label, *shown, suffix);
    std::weak_ptr<engine::Node> weakLabel = label->weak_from_this();
    // The callback needs its own handle to stop itself, but the handle is known only after
    // scheduling, so it sits in shared storage that is filled in afterwards.
    auto handle = std::make_shared<engine::Scheduler::Handle>(0);
    *handle = frameNode->scheduleUpdate([this, weakLabel, shown, target, suffix, handle](double) {
        const auto node = weakLabel.lock();
        if (node) {
            *shown += 1;
            showNumber(node.get(), *shown, suffix);
        }
        // The roll also ends when the label is gone; otherwise the callback would keep running
        // with nothing to show.
        if (!node || *shown >= target) {
            if (node) {
                showNumber(node.get(), target, suffix);
                node->runAction(engine::ScaleTo::create(0.1, 1));
            }
            frameNode->unschedule(*handle);
            // A finished roll leaves the list, so teardown handles only those still running.
            std::erase(rolls_, *handle);
        }
    });
    rolls_.push_back(*handle);
}

// The registry outlives any single popup, so a state reset has to clear it separately.
HG_REGISTER_STATE("AttrTips widgets", [] { registry().reset(); });
