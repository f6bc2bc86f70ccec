/*
 * Runs the tab where a hero's stars and soul grids are trained, by single clicks or in an auto
 * mode that repeats the request. A click selects a star or slot, a send method checks costs and
 * asks the service, and the reply event re-reads the hero and hands gain lines to an
 * AttrTipsUI_new. That object's callbacks then redraw the panel and, in auto mode, send the next
 * request. The flags auto_, gainPhase_ and activation_ decide which clicks count, while levelRose_
 * and newGrid_ carry facts from a reply to the later page update.
 */
#include "app/ui/wujiangchengzhang/WJHunGeUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/wujiangchengzhang/ChengZhangMainUI.h"
#include "app/ui/wujiangchengzhang/GrowthDisplay.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WJHunGeShowAllUI.h"
#include "app/ui/wujiangchengzhang/WJHunGeXiHunUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

HG_REGISTER_WINDOW(WJHunGeUI);

namespace {

using growth::kTextBrown;
using growth::kTextRed;
using growth::plain;
using growth::qualityColor;

constexpr const char* kFolder = "ui/hunge/";
constexpr const char* kGridFolder = "ui/hunge/biaozhi/";
constexpr const char* kEmptySlot = "gray_icon_common.png";
// Wait between the start of a gain animation and the next automatic request.
constexpr double kContinueDelay = 0.15;
// Wait before the star or slot icons are redrawn after a level rise, so that the gain text is
// already under way when they change.
constexpr double kRedrawDelay = 0.5;
constexpr engine::Color4B kOrangeLevel{255, 165, 0, 255};

std::string starIcon(std::int64_t level) {
    static constexpr std::array<const char*, 8> kIcons{"icon_bai.png", "icon_lv.png",    "icon_lan.png",
                                                       "icon_zi.png",  "icon_cheng.png", "icon_hong.png",
                                                       "icon_jin.png", "icon_jin.png"};
    // The clamp keeps the index inside the table: level -1 uses the first icon, and level 9 uses
    // the last, the same picture as level 6.
    return std::string(kFolder) + kIcons[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, 7))];
}

std::string_view starLetter(std::string_view key) {
    if (key == "def") {
        return "物";
    }
    if (key == "maxhp") {
        return "血";
    }
    if (key == "mdef") {
        return "法";
    }
    // Any key other than the three above, an empty one included, counts as attack.
    return "攻";
}

std::string gridIcon(std::string_view key) {
    // The std::less<> comparator lets find take the string_view directly, without building a
    // temporary string for each lookup.
    static const std::map<std::string, std::string, std::less<>> kIcons{
        {"anticrichance", "purple_icon_kangbao.png"},  {"atkpercent", "orange_icon_gongji.png"},
        {"crichance", "purple_icon_baoji.png"},        {"damadd", "blue_icon_jiashang.png"},
        {"damadde", "green_icon_miexie.png"},          {"damaddshan", "green_icon_mieshan.png"},
        {"damaddshou", "green_icon_mieshou.png"},      {"damaddzhongli", "green_label_miezhong.png"},
        {"defpercent", "orange_icon_wufang.png"},      {"dodge", "purple_icon_shanbi.png"},
        {"hit", "purple_icon_mingzhong.png"},          {"hurtsub", "blue_icon_jianshang.png"},
        {"hurtsube", "green_icon_kangxie.png"},        {"hurtsubshan", "green_icon_kangshan.png"},
        {"hurtsubshou", "green_icon_kangshou.png"},    {"hurtsubzhongli", "green_icon_kangzhong.png"},
        {"maxhppercent", "orange_icon_shengming.png"}, {"mdefpercent", "orange_icon_fafang.png"},
        {"pvpdamadd", "blue_icon_PVPjiashang.png"},    {"pvpdamsub", "blue_icon_PVPjianshang.png"},
    };
    const auto found = kIcons.find(key);
    // A key the table lacks (the default "atk" among them) shows the attack icon.
    return std::string(kGridFolder) + (found != kIcons.end() ? found->second : "orange_icon_gongji.png");
}

std::string twoDecimals(double value) {
    char buffer[32];
    // Always prints two digits after the point, so 7.5 gives 7.50 and the width stays steady as a
    // rate grows.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

std::string wholeUp(double value) {
    // The small subtraction absorbs floating-point noise, so a total of 50.0000000001 stays 50 and
    // does not become 51, while 50.2 still rounds up to 51.
    return std::to_string(engine::ceilWhole(value - 1e-9));
}

}  // namespace

namespace hunge {

// Returns one entry for each position, ordered so that position p sits at index p - 1; the rest of
// the tab indexes on that rule. Positions the record lacks keep their default entry with only pos
// filled in. Entries with a position out of range are skipped, and if a position occurs twice the
// later one wins.
std::array<Entry, kStars> starsOf(const bag::HeroRecord& hero) {
    std::array<Entry, kStars> stars{};
    for (std::int64_t i = 0; i < kStars; ++i) {
        stars[static_cast<std::size_t>(i)].pos = i + 1;
    }
    if (hero.data.pylist.empty()) {
        return stars;
    }
    for (const pkt::PYStarInfo& star : hero.data.pylist.front().starlist) {
        if (star.pos >= 1 && star.pos <= kStars) {
            stars[star.pos - 1u] = {star.pos, star.level, star.exp};
        }
    }
    return stars;
}

// Here Entry::pos holds the grid's type, not its slot. The slot is the index in the returned
// vector plus one, so service lookups use pos while selection and requests use the index. A hero
// without a record gives an empty vector, which the tab treats as no slot unlocked.
std::vector<Entry> gridsOf(const bag::HeroRecord& hero) {
    std::vector<Entry> grids;
    if (!hero.data.pylist.empty()) {
        for (const pkt::PYHungeInfo& grid : hero.data.pylist.front().hungelist) {
            grids.push_back({grid.type, grid.level, grid.exp});
        }
    }
    return grids;
}

// A star may rise only while no other star is below it, which keeps the levels within one step of
// each other. With levels 2, 2, 1, 1, 1, 1, 1 position 3 passes and position 1 does not; when all
// are equal, every position passes.
bool isStarCanUp(const std::array<Entry, kStars>& stars, std::int64_t pos) {
    if (pos < 1 || pos > kStars) {
        return false;
    }
    const std::int64_t level = stars[static_cast<std::size_t>(pos - 1)].level;
    return std::none_of(stars.begin(), stars.end(), [&](const Entry& other) { return other.level < level; });
}

// Picks the first star that lags behind the highest level. Levels 2, 2, 1, 1, 1, 1, 1 give
// position 3; if all are level, no star lags and the round starts again at position 1.
std::int64_t getFirstStarUpPos(const std::array<Entry, kStars>& stars) {
    const std::int64_t highest =
        std::max_element(stars.begin(), stars.end(), [](const Entry& a, const Entry& b) {
            return a.level < b.level;
        })->level;
    for (const Entry& star : stars) {
        if (star.level < highest) {
            return star.pos;
        }
    }
    return 1;
}

// The ratio is the experience gained over the normal amount for one training. The tests run from
// high to low, so 3 stops at the first one and 1.5 reaches the third; exactly 1 is an ordinary
// success.
std::string critText(double ratio) {
    if (ratio >= 3) {
        return "暴击3倍！";
    }
    if (ratio >= 2) {
        return "暴击2倍！";
    }
    if (ratio > 1) {
        return "暴击1.5倍！";
    }
    return "培养成功";
}

std::string_view slotColorName(std::int64_t slot) {
    static constexpr std::array<std::string_view, 6> kNames{"绿色", "蓝色", "紫色", "橙色", "红色", "金色"};
    // Slots count from 1, so the value is clamped to 1..6 before the shift to an index: slot 1
    // reads 绿色, and slot 9 would read 金色 like slot 6.
    return kNames[static_cast<std::size_t>(std::clamp<std::int64_t>(slot, 1, 6) - 1)];
}

}  // namespace hunge

void WJHunGeUI::init(const UIArgs& args) {
    GameUI::init(args);
    hero_ = readArgs<ChengZhangMainUI::TabArgs>(args).hero;
}

// Binds the widgets, creates the gain animations, subscribes to the replies and then draws the
// first state. The closing steps depend on that order, because selectStar uses the widgets, both
// gain objects and the star levels.
void WJHunGeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Every star node has children of the same names, so the search for a level or letter text
    // must start inside the one star's node. The slots and the cost panels are bound in the same
    // way.
    const auto starPart = [&](std::size_t index) {
        return binderFor(binder.ref<engine::Node>("//Image_star_" + std::to_string(index + 1)),
                         std::string(kLayout) + " star");
    };
    widgets_ = Widgets{
        .stars =
            refsOf<engine::ui::ImageView, hunge::kStars>([&](std::size_t index) -> engine::ui::ImageView& {
                const auto i = static_cast<std::int64_t>(index + 1);
                return binder.onClickRef<engine::ui::ImageView>("//Image_star_" + std::to_string(i),
                                                                [this, i] { selectStar(i); });
            }),
        .starLevels = refsOf<engine::ui::Text, hunge::kStars>([&](std::size_t index) -> engine::ui::Text& {
            return starPart(index).ref<engine::ui::Text>("//Text_star_lv");
        }),
        .starLetters = refsOf<engine::ui::Text, hunge::kStars>([&](std::size_t index) -> engine::ui::Text& {
            return starPart(index).ref<engine::ui::Text>("//Text_star_attr");
        }),
        .slots =
            refsOf<engine::ui::ImageView, hunge::kSlots>([&](std::size_t index) -> engine::ui::ImageView& {
                const auto k = static_cast<std::int64_t>(index + 1);
                return binder.onClickRef<engine::ui::ImageView>("//Image_slot_" + std::to_string(k),
                                                                [this, k] { selectSlot(k); });
            }),
        .slotLevels = refsOf<engine::ui::Text, hunge::kSlots>([&](std::size_t index) -> engine::ui::Text& {
            return binderFor(binder.ref<engine::Node>("//Image_slot_" + std::to_string(index + 1)),
                             std::string(kLayout) + " slot")
                .ref<engine::ui::Text>("//Text_slot_lv");
        }),
        .marker = binder.ref<engine::Node>("//Image_select"),
        .starPanel = binder.ref<engine::Node>("//Panel_star"),
        .animPanel = binder.ref<engine::Node>("//Panel_anim"),
        .animStars =
            refsOf<engine::ui::ImageView, hunge::kStars>([&](std::size_t index) -> engine::ui::ImageView& {
                return binder.ref<engine::ui::ImageView>("//Image_anim_star_" + std::to_string(index + 1));
            }),
        .info = binder.ref<engine::Node>("//Panel_info"),
        .curLevel = binder.ref<engine::ui::Text>("//Text_cur_level"),
        .curCaption = binder.ref<engine::ui::Text>("//Text_cur_caption"),
        .curValue = binder.ref<engine::ui::Text>("//Text_cur_value"),
        .nextLevel = binder.ref<engine::ui::Text>("//Text_next_level"),
        .nextCaption = binder.ref<engine::ui::Text>("//Text_next_caption"),
        .nextValue = binder.ref<engine::ui::Text>("//Text_next_value"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .exp = binder.ref<engine::ui::Text>("//Text_exp"),
        .maxLine = binder.ref<engine::ui::Text>("//Text_max"),
        .train = binder.onClickRef<engine::ui::Button>("//Button_PeiYang",
                                                       [this] {
                                                           // A manual request is ignored while the activation
                                                           // sequence runs or the last gain is still in its
                                                           // first phase. This keeps a second reply from
                                                           // replacing gain lines that are still being shown.
                                                           if (!activation_ && !gainPhase_) {
                                                               sendMessageStar();
                                                           }
                                                       }),
        .trainAuto =
            binder.onClickRef<engine::ui::Button>("//Button_PeiYangAuto", [this] { toggleAuto(Kind::Star); }),
        .refine = binder.onClickRef<engine::ui::Button>("//Button_LianHun",
                                                        [this] {
                                                            if (!activation_ && !gainPhase_) {
                                                                sendMessageHunge();
                                                            }
                                                        }),
        .refineAuto = binder.onClickRef<engine::ui::Button>("//Button_LianHunAuto",
                                                            [this] { toggleAuto(Kind::Hunge); }),
        .gainAnchor = binder.ref<engine::Node>("//Node_gain"),
        .costs = partsOf<CostItem, 2>([&](std::size_t i) {
            auto& panel = binder.ref<engine::Node>("//Panel_cost_" + std::to_string(i + 1));
            WidgetBinder inner = binderFor(panel, std::string(kLayout) + " cost");
            // Hidden until drawCosts knows how many items the selected star or grid needs.
            panel.setVisible(false);
            return CostItem{
                .panel = panel,
                .icon = inner.onClickRef<engine::ui::ImageView>("//Image_icon",
                                                                [this, i] {
                                                                    stopAuto();
                                                                    // costIds_ holds only the items drawn last, so the
                                                                    // index is checked before use.
                                                                    if (i < costIds_.size()) {
                                                                        openSources(costIds_[i]);
                                                                    }
                                                                }),
                .frame = inner.ref<engine::ui::ImageView>("//Image_frame"),
                .background = inner.ref<engine::ui::ImageView>("//Image_bg"),
                .name = inner.ref<engine::ui::Text>("//Text_name"),
                .count = inner.ref<engine::ui::Text>("//Text_count"),
            };
        }),
    };
    // The original titles must be saved before setAuto first runs, since it overwrites them with
    // the cancel text and needs these copies to restore them.
    autoTitles_ = {widgets_->trainAuto->getTitleText(), widgets_->refineAuto->getTitleText()};
    binder.onClick("//Button_all", [this] {
        if (activation_) {
            return;
        }
        // Auto mode ends before another window opens, so no further requests go out from behind
        // it. The help and xihun buttons do the same.
        stopAuto();
        showUI(eUI::UI_WJHUNGE_ALL, WJHunGeShowAllUI::Args{hero_});
    });
    binder.onClick("//Button_help", [this] {
        if (activation_) {
            return;
        }
        stopAuto();
        GlobalFun::showHelp(kHelpEntry);
    });
    binder.onClick("//Button_xihun", [this] {
        if (activation_) {
            return;
        }
        stopAuto();
        // The xihun window needs an existing grid and a hero uuid, so without either the player
        // gets a message and nothing opens.
        if (grids_.empty() || !hero_) {
            GlobalFun::showErroTips(kNoGrid);
            return;
        }
        showUI(eUI::UI_WJHUNGE_XIHUN, WJHunGeXiHunUI::Args{hero_->data.uuid});
    });
    widgets_->maxLine->setVisible(false);
    widgets_->animPanel->setVisible(false);
    if (GlobalFun::isWideScene()) {
        // Both panels get the same scale and shift, so the activation picture lies exactly where
        // the star panel was when the two are swapped.
        for (engine::Node* panel : {widgets_->starPanel, widgets_->animPanel}) {
            panel->setScale(0.8f);
            panel->setPositionY(panel->getPositionY() - 10);
        }
    }

    delegate_ = std::make_shared<AttrTipsUIDelegate>();
    // The callbacks hold a weak pointer because the tab owns the delegate; a strong one would form
    // a cycle and keep the tab alive. withTab locks it for each call and does nothing once the tab
    // is gone.
    const std::weak_ptr<GameUI> self = weak_from_this();
    const auto withTab = [self](auto fn) {
        return [self, fn](const std::string& tag, const auto&) {
            if (const auto tab = std::dynamic_pointer_cast<WJHunGeUI>(self.lock())) {
                fn(*tab, tag);
            }
        };
    };
    // The next automatic request is scheduled when the gain animation begins. The delayed call
    // locks the tab again, as it may have been closed during the wait, and continueAuto then
    // checks whether auto mode is still on.
    delegate_->attrTipsUI_beganAni = withTab([](WJHunGeUI& tab, const std::string& tag) {
        const std::weak_ptr<GameUI> weak = tab.weak_from_this();
        GlobalFun::delayPerform(
            tab.widgets_->gainAnchor,
            [weak, tag] {
                if (const auto again = std::dynamic_pointer_cast<WJHunGeUI>(weak.lock())) {
                    again->continueAuto(tag);
                }
            },
            kContinueDelay);
    });
    // From this point of the animation manual training is accepted again.
    delegate_->attrTipsUI_middleAni =
        withTab([](WJHunGeUI& tab, const std::string&) { tab.gainPhase_ = false; });
    delegate_->attrTipsUI_needUpdate = [](const std::string&, const AttrTipsChange&) { return true; };
    delegate_->attrTipsUI_updatePage =
        withTab([](WJHunGeUI& tab, const std::string& tag) { tab.pageUpdated(tag); });
    // Both gain objects share one delegate, and the tag given here is what tells star callbacks
    // from grid callbacks in pageUpdated and continueAuto.
    starGain_ = AttrTipsUI_new::create(widgets_->gainAnchor, delegate_, "star");
    hungeGain_ = AttrTipsUI_new::create(widgets_->gainAnchor, delegate_, "hunge");

    registEvent([this](const evt::HUNGE_UPSTAR& reply) { onStarReply(reply.ok, reply.hero); });
    registEvent([this](const evt::HENGE_UPHUNGE& reply) { onGridReply(reply.ok, reply.hero); });
    registEvent([this](const evt::HUNGE_RANDON& reply) { onWashReply(reply.ok, reply.failure); });
    // The closing event names a window, so the tab reacts only to its own id. Stopping here keeps
    // auto mode from spending more items after the tab is closed.
    registEvent([this](const evt::CHENGZHANG_CLOSE& closing) {
        if (closing.window == toInt(eUI::UI_WJHUNGE)) {
            stopAuto();
        }
    });

    // The hero must be read first, as the choice of the starting star compares the levels in
    // stars_. selectStar comes last and draws the panel for that star.
    readHero(hero_);
    upPos_ = hunge::getFirstStarUpPos(stars_);
    showButtons(Kind::Star);
    drawStars();
    drawSlots();
    selectStar(upPos_);
}

// Refreshes hero_, stars_ and grids_ together so that they describe the same record. A null hero
// empties the grids and resets the stars to numbered default entries, but leaves hero_ as it was;
// position lookups therefore still work.
void WJHunGeUI::readHero(const bag::HeroPtr& hero) {
    if (!hero) {
        stars_ = {};
        for (std::int64_t i = 0; i < hunge::kStars; ++i) {
            stars_[static_cast<std::size_t>(i)].pos = i + 1;
        }
        grids_.clear();
        return;
    }
    hero_ = hero;
    stars_ = hunge::starsOf(*hero);
    grids_ = hunge::gridsOf(*hero);
}

void WJHunGeUI::drawStars() {
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const hunge::Entry& star = stars_[i];
        widgets_->starLevels[i]->setString("LV" + std::to_string(star.level));
        widgets_->stars[i]->loadTexture(starIcon(star.level));
        // The star's type is looked up by position and level together, so the letter is refreshed
        // along with the level and not set just once.
        widgets_->starLetters[i]->setString(
            std::string(starLetter(service.getStarType(star.pos, star.level))));
    }
}

void WJHunGeUI::drawSlots() {
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    for (std::size_t k = 0; k < widgets_->slots.size(); ++k) {
        engine::ui::Text* label = widgets_->slotLevels[k];
        // Grids fill the slots in list order, so slot k + 1 is open exactly when the list has more
        // than k entries. The others get the empty icon and a red label.
        if (k < grids_.size()) {
            const hunge::Entry& grid = grids_[k];
            widgets_->slots[k]->loadTexture(gridIcon(service.getHunGeType(grid.pos, grid.level)));
            label->setString("LV" + std::to_string(grid.level));
            label->setTextColor(kOrangeLevel);
        } else {
            widgets_->slots[k]->loadTexture(std::string(kGridFolder) + kEmptySlot);
            label->setString("未激活");
            label->setTextColor(kTextRed);
        }
    }
}

void WJHunGeUI::showButtons(Kind kind) {
    const bool star = kind == Kind::Star;
    widgets_->train->setVisible(star);
    widgets_->trainAuto->setVisible(star);
    widgets_->refine->setVisible(!star);
    widgets_->refineAuto->setVisible(!star);
}

void WJHunGeUI::setAuto(bool on) {
    auto_ = on;
    // Both auto buttons offer to end the mode while it runs, whichever kind runs it.
    widgets_->trainAuto->setTitleText(on ? std::string(kCancelAuto) : autoTitles_[0]);
    widgets_->refineAuto->setTitleText(on ? std::string(kCancelAuto) : autoTitles_[1]);
}

// Touches only the manual buttons. The auto buttons are left alone because they serve to cancel a
// running auto mode.
void WJHunGeUI::setTrainButtons(bool enabled) {
    for (engine::ui::Button* button : {widgets_->train, widgets_->refine}) {
        UIExtends::setBtnStateEnable(button, enabled);
    }
}

// Shows one panel for each cost and hides the rest, so an empty list clears the whole area.
// costIds_ is rebuilt in panel order, which lets a click on icon i find its item. Costs beyond the
// number of panels are not drawn.
void WJHunGeUI::drawCosts(const std::vector<hunge::CostEntry>& costs) {
    costIds_.clear();
    for (std::size_t i = 0; i < widgets_->costs.size(); ++i) {
        CostItem& item = widgets_->costs[i];
        item.panel->setVisible(i < costs.size());
        if (i >= costs.size()) {
            continue;
        }
        const hunge::CostEntry& cost = costs[i];
        costIds_.push_back(cost.itemId);
        item.icon->loadTexture(cost.icon);
        item.frame->loadTexture(GlobalFun::getQuilityBorder(cost.color));
        item.name->setString(cost.name);
        item.name->setTextColor(qualityColor(cost.color));
        item.count->setString(std::to_string(cost.held) + "/" + std::to_string(cost.needed));
        item.count->setTextColor(cost.enough() ? kTextBrown : kTextRed);
    }
}

// Draws the star at upPos_, which must lie within 1..kStars because it is used as an index
// unchecked. At the maximum level the next-level details, costs and train buttons give way to a
// single summary line.
void WJHunGeUI::drawStarPanel() {
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    const hunge::Entry& star = stars_[static_cast<std::size_t>(upPos_ - 1)];
    const std::string key = service.getStarType(star.pos, star.level);
    const std::string caption = std::string(hunge::hungeName(key)) + ":";
    const std::string value =
        wholeUp(service.getStarAllPro(star.pos, star.level, static_cast<double>(star.exp)));
    const bool atMax = star.level >= hunge::kMaxLevel;
    widgets_->info->setVisible(!atMax);
    widgets_->maxLine->setVisible(atMax);
    if (atMax) {
        drawCosts({});
        for (engine::ui::Button* button : {widgets_->train, widgets_->trainAuto}) {
            button->setVisible(false);
        }
        widgets_->maxLine->setString("当前LV" + std::to_string(star.level) + " " + caption + value);
        return;
    }
    // Brings back the train buttons, which the maximum-level branch hides when such a star was
    // shown before.
    showButtons(Kind::Star);
    widgets_->curLevel->setString(std::to_string(star.level));
    widgets_->curCaption->setString(caption);
    widgets_->curValue->setString(value);
    widgets_->nextLevel->setString(std::to_string(star.level + 1));
    widgets_->nextCaption->setString(caption);
    widgets_->nextValue->setString(plain(service.getStarUpOneProperty(star.pos, star.level)));
    drawCosts(service.getStarUpCost(star.pos, star.level));
    const bool trainable = hunge::isStarCanUp(stars_, upPos_);
    for (engine::ui::Button* button : {widgets_->train, widgets_->trainAuto}) {
        // Both buttons need a star that may rise. During auto mode the manual one is disabled as
        // well, while the auto one stays usable so that the player can cancel.
        UIExtends::setBtnStateEnable(button, trainable && (!auto_ || button == widgets_->trainAuto));
    }
    const double maxexp = service.getCfgStarMaxExp(star.pos, star.level);
    // The guard avoids a division by zero when the level has no experience limit. Otherwise 30 of
    // 120 fills the bar to 25 percent.
    widgets_->bar->setPercent(maxexp > 0 ? static_cast<float>(star.exp / maxexp * 100) : 0.0f);
    widgets_->exp->setString(std::to_string(star.exp) + "/" + plain(maxexp));
}

// Draws the grid in slot upHunPos_, or leaves the panel untouched if that slot has no grid. Rates
// are fractions, so 0.125 is multiplied by 100 and shown as 12.50%.
void WJHunGeUI::drawGridPanel() {
    if (upHunPos_ < 1 || static_cast<std::size_t>(upHunPos_) > grids_.size()) {
        return;
    }
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    const hunge::Entry& grid = grids_[static_cast<std::size_t>(upHunPos_ - 1)];
    const std::string caption =
        std::string(hunge::hungeName(service.getHunGeType(grid.pos, grid.level))) + ":";
    const std::string value =
        twoDecimals(service.getHungeAllPro(grid.pos, grid.level, static_cast<double>(grid.exp)) * 100) + "%";
    const bool atMax = grid.level >= hunge::kMaxLevel;
    widgets_->info->setVisible(!atMax);
    widgets_->maxLine->setVisible(atMax);
    if (atMax) {
        drawCosts({});
        widgets_->maxLine->setString("当前LV " + std::to_string(grid.level) + " " + caption + value);
        return;
    }
    widgets_->curLevel->setString(std::to_string(grid.level));
    widgets_->curCaption->setString(caption);
    widgets_->curValue->setString(value);
    widgets_->nextLevel->setString(std::to_string(grid.level + 1));
    widgets_->nextCaption->setString(caption);
    widgets_->nextValue->setString(plain(service.getHungeUpOneProperty(grid.pos, grid.level) * 100) + "%");
    drawCosts(service.getHunGeUpCost(grid.pos, grid.level));
    const double maxexp = service.getCfgHungeMaxExp(grid.pos, grid.level);
    widgets_->bar->setPercent(maxexp > 0 ? static_cast<float>(grid.exp / maxexp * 100) : 0.0f);
    widgets_->exp->setString(std::to_string(grid.exp) + "/" + plain(maxexp));
}

// Switches the tab to a star. Running gain animations and auto mode are stopped first, since they
// belong to the previous selection. upPos_ must be set before drawStarPanel, which reads it and
// works out the button states again after stopAuto.
void WJHunGeUI::selectStar(std::int64_t pos) {
    if (activation_ || pos < 1 || pos > hunge::kStars) {
        return;
    }
    starGain_->stopAllAni();
    hungeGain_->stopAllAni();
    stopAuto();
    widgets_->marker->setVisible(true);
    widgets_->marker->setPosition(widgets_->stars[static_cast<std::size_t>(pos - 1)]->getPosition());
    // A slot is marked by its larger scale and a star by the marker, so choosing a star returns
    // every slot to normal size.
    for (engine::ui::ImageView* slot : widgets_->slots) {
        slot->setScale(1);
    }
    upPos_ = pos;
    kind_ = Kind::Star;
    showButtons(Kind::Star);
    drawStarPanel();
}

void WJHunGeUI::selectSlot(std::int64_t slot) {
    if (activation_ || slot < 1 || slot > hunge::kSlots) {
        return;
    }
    starGain_->stopAllAni();
    hungeGain_->stopAllAni();
    stopAuto();
    // A locked slot only brings up a tip with its colour name. The previous selection stays,
    // though its auto mode and animations have already been stopped.
    if (static_cast<std::size_t>(slot) > grids_.size()) {
        GlobalFun::showTips(kLockedSlotText, {std::string(hunge::slotColorName(slot))});
        return;
    }
    for (std::size_t k = 0; k < widgets_->slots.size(); ++k) {
        widgets_->slots[k]->setScale(static_cast<std::int64_t>(k) + 1 == slot ? 1.1f : 1.0f);
    }
    widgets_->marker->setVisible(false);
    upHunPos_ = slot;
    kind_ = Kind::Hunge;
    showButtons(Kind::Hunge);
    drawGridPanel();
}

void WJHunGeUI::openSources(std::int64_t itemId) {
    showUI(eUI::UI_DropinfoAcquire,
           DropinfoAcquireUI::Args{.defineid = itemId, .rewardType = RewardType::commodity});
}

// Returns true only if a request went out, which is how the auto mode learns that it must end.
// Costs are checked before the level rule, so a missing item opens its sources even for a star
// that may not rise yet.
bool WJHunGeUI::sendMessageStar() {
    if (!hero_) {
        return false;
    }
    const hunge::Entry& star = stars_[static_cast<std::size_t>(upPos_ - 1)];
    const std::vector<hunge::CostEntry> costs =
        WJHunGet_Service::getInstance().getStarUpCost(star.pos, star.level);
    // Walks the costs from last to first and stops at the first shortage. If both of two items are
    // short, the sources of the second one open.
    for (auto it = costs.rbegin(); it != costs.rend(); ++it) {
        if (!it->enough()) {
            openSources(it->itemId);
            return false;
        }
    }
    if (!hunge::isStarCanUp(stars_, upPos_)) {
        GlobalFun::showErroTips(kNotTrainable);
        return false;
    }
    WJHunGet_Service::getInstance().sendUpStar(hero_->data.uuid, upPos_);
    return true;
}

bool WJHunGeUI::sendMessageHunge() {
    if (!hero_ || upHunPos_ < 1 || static_cast<std::size_t>(upHunPos_) > grids_.size()) {
        return false;
    }
    const hunge::Entry& grid = grids_[static_cast<std::size_t>(upHunPos_ - 1)];
    const std::vector<hunge::CostEntry> costs =
        WJHunGet_Service::getInstance().getHunGeUpCost(grid.pos, grid.level);
    for (auto it = costs.rbegin(); it != costs.rend(); ++it) {
        if (!it->enough()) {
            openSources(it->itemId);
            return false;
        }
    }
    // The server request names the slot number, whereas the cost lookup above used the grid's type
    // from pos.
    WJHunGet_Service::getInstance().sendUpHunge(hero_->data.uuid, upHunPos_);
    return true;
}

void WJHunGeUI::toggleAuto(Kind kind) {
    if (activation_) {
        return;
    }
    // This test comes before the gain check so that a running auto mode can be cancelled at any
    // moment, even in the middle of a gain. Either auto button ends it, whatever kind was started.
    if (auto_) {
        stopAuto();
        return;
    }
    if (gainPhase_) {
        return;
    }
    // The mode is switched on before sending, and a send that returns false undoes it through
    // stopAuto, which restores the titles and buttons.
    setAuto(true);
    setTrainButtons(false);
    const bool sent = kind == Kind::Star ? sendMessageStar() : sendMessageHunge();
    if (!sent) {
        stopAuto();
    }
}

// Ends auto mode and also drops the gain phase, so manual clicks count again at once. It may be
// called when nothing is running, as the selection methods do.
void WJHunGeUI::stopAuto() {
    setAuto(false);
    gainPhase_ = false;
    setTrainButtons(true);
    if (kind_ == Kind::Star && upPos_ >= 1) {
        // Must follow setTrainButtons(true), which enables the button without looking at the
        // levels. This puts back the rule that only a lowest star can be trained.
        UIExtends::setBtnStateEnable(widgets_->train, hunge::isStarCanUp(stars_, upPos_));
    }
}

void WJHunGeUI::continueAuto(const std::string& tag) {
    if (!auto_) {
        return;
    }
    bool sent = false;
    // If the last reply brought a new grid, the star chain sends nothing here and leaves the mode
    // on; pageUpdated then stops it and plays the activation.
    if (tag == "star" && !newGrid_) {
        sent = sendMessageStar();
    } else if (tag == "hunge") {
        sent = sendMessageHunge();
    } else {
        return;
    }
    if (!sent) {
        stopAuto();
    }
}

void WJHunGeUI::onStarReply(bool ok, const bag::HeroPtr& hero) {
    if (!ok || !hero) {
        return;
    }
    // Copied before readHero overwrites stars_ and grids_, because the gain and the new-grid test
    // compare the state before the reply with the one after it.
    const hunge::Entry before = stars_[static_cast<std::size_t>(upPos_ - 1)];
    const std::size_t gridsBefore = grids_.size();
    readHero(hero);
    // The player has moved to a slot since the request. The new data is kept, but star gains would
    // not fit the panel now shown.
    if (kind_ == Kind::Hunge) {
        return;
    }
    const hunge::Entry after = stars_[static_cast<std::size_t>(upPos_ - 1)];
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    drawCosts(service.getStarUpCost(after.pos, after.level));
    newGrid_ = grids_.size() > gridsBefore;
    gainPhase_ = true;
    double gain = static_cast<double>(after.exp - before.exp);
    levelRose_ = after.level > before.level;
    std::vector<AttrTipsUI_new::TextData> lines;
    if (levelRose_) {
        const std::weak_ptr<GameUI> self = weak_from_this();
        GlobalFun::delayPerform(
            widgets_->gainAnchor,
            [self] {
                if (const auto tab = std::dynamic_pointer_cast<WJHunGeUI>(self.lock())) {
                    tab->drawStars();
                }
            },
            kRedrawDelay);
        // Only the mode is switched off here. stopAuto would also clear gainPhase_, which was set
        // just above to hold back clicks during this animation.
        setAuto(false);
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, widgets_->curLevel, AttrTipsUI_new::makeTextInfo("星灵升级！", {255, 117, 5}, 24), "level"));
        // Experience starts again after a level rise, so the old level's limit is added back.
        // Going from 80 of 100 to 10 on the next level gives -70, and adding 100 makes the gain
        // 30.
        gain += service.getCfgStarMaxExp(before.pos, before.level);
    } else {
        // A gain of 20 where one training normally gives 10 has the ratio 2 and is announced as
        // 暴击2倍！.
        const double ratio = gain / service.getStarAddExp(before.pos, before.level);
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, widgets_->curLevel, AttrTipsUI_new::makeTextInfo(hunge::critText(ratio)), "suc"));
    }
    // Each total is rounded up before the subtraction, so the gain is a whole number: 10.2 and
    // 12.5 become 11 and 13, a difference of 2 instead of 2.3.
    const double oldValue =
        std::ceil(service.getStarAllPro(before.pos, before.level, static_cast<double>(before.exp)));
    const double newValue =
        std::ceil(service.getStarAllPro(after.pos, after.level, static_cast<double>(after.exp)));
    std::string name(hunge::hungeName(service.getStarType(after.pos, after.level)));
    if (name.empty()) {
        name = "攻击";
    }
    lines.push_back(AttrTipsUI_new::makeTextData(1, widgets_->exp,
                                                 AttrTipsUI_new::makeTextInfo("经验+" + plain(gain)), "exp"));
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, widgets_->curValue, AttrTipsUI_new::makeTextInfo(name + "+" + plain(newValue - oldValue)),
        "value"));
    starGain_->setTextData(std::move(lines));
    starGain_->startUp();
}

void WJHunGeUI::onGridReply(bool ok, const bag::HeroPtr& hero) {
    if (!ok || !hero) {
        return;
    }
    // With no slot chosen yet upHunPos_ is raised to 1, so the index never falls below zero. It is
    // then compared with the grid list both before and after the refresh, as the two lists may
    // differ in length.
    const std::size_t index = static_cast<std::size_t>(std::max<std::int64_t>(upHunPos_, 1) - 1);
    const hunge::Entry before = index < grids_.size() ? grids_[index] : hunge::Entry{};
    readHero(hero);
    if (kind_ == Kind::Star || index >= grids_.size()) {
        return;
    }
    const hunge::Entry after = grids_[index];
    const WJHunGet_Service& service = WJHunGet_Service::getInstance();
    drawCosts(service.getHunGeUpCost(after.pos, after.level));
    gainPhase_ = true;
    double gain = static_cast<double>(after.exp - before.exp);
    // Overwrites the flag shared with star replies, so it describes the latest gain that was
    // shown, whichever kind it was.
    levelRose_ = after.level > before.level;
    std::vector<AttrTipsUI_new::TextData> lines;
    if (levelRose_) {
        setAuto(false);
        const std::weak_ptr<GameUI> self = weak_from_this();
        GlobalFun::delayPerform(
            widgets_->gainAnchor,
            [self] {
                if (const auto tab = std::dynamic_pointer_cast<WJHunGeUI>(self.lock())) {
                    tab->drawSlots();
                }
            },
            kRedrawDelay);
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, widgets_->curLevel, AttrTipsUI_new::makeTextInfo("魂格升级", {255, 117, 5}, 24), "level"));
        // As with stars, the old level's limit makes up for the experience starting again, which
        // turns a negative difference into the real gain.
        gain += service.getCfgHungeMaxExp(before.pos, before.level);
    } else {
        const double ratio = gain / service.getHungeAddExp(before.pos, before.level);
        lines.push_back(AttrTipsUI_new::makeTextData(
            1, widgets_->curLevel, AttrTipsUI_new::makeTextInfo(hunge::critText(ratio)), "suc"));
    }
    // Grid rates are compared as percentages without rounding up, because their steps can be far
    // below one: 0.125 and 0.1275 give a gain of 0.25%.
    const double oldValue =
        service.getHungeAllPro(before.pos, before.level, static_cast<double>(before.exp)) * 100;
    const double newValue =
        service.getHungeAllPro(after.pos, after.level, static_cast<double>(after.exp)) * 100;
    std::string name(hunge::hungeName(service.getHunGeType(after.pos, after.level)));
    lines.push_back(AttrTipsUI_new::makeTextData(
        1, widgets_->curValue,
        AttrTipsUI_new::makeTextInfo(name + twoDecimals(std::abs(newValue - oldValue)) + "%"), "value"));
    lines.push_back(AttrTipsUI_new::makeTextData(1, widgets_->exp,
                                                 AttrTipsUI_new::makeTextInfo("经验+" + plain(gain)), "exp"));
    hungeGain_->setTextData(std::move(lines));
    hungeGain_->startUp();
}

void WJHunGeUI::pageUpdated(const std::string& tag) {
    if (tag == "hunge") {
        drawGridPanel();
        return;
    }
    // After a level rise the selection moves on to the next lagging star. If star 3 has just
    // caught up with stars 1 and 2, star 4 is chosen; once the last one catches up, it returns to
    // star 1. This comes before drawStarPanel so that the panel shows the new choice.
    if (levelRose_) {
        upPos_ = hunge::getFirstStarUpPos(stars_);
        widgets_->marker->setPosition(widgets_->stars[static_cast<std::size_t>(upPos_ - 1)]->getPosition());
    }
    drawStarPanel();
    if (newGrid_) {
        // Cleared before the sequence starts, so another page update for the same reply cannot
        // start it again.
        newGrid_ = false;
        stopAuto();
        if (!activation_) {
            playActivation();
        }
    } else if (auto_) {
        // Keeps both manual buttons disabled while the automatic chain goes on after the redraw.
        setTrainButtons(false);
    }
}

void WJHunGeUI::onWashReply(bool ok, const std::string& failure) {
    if (!ok) {
        GlobalFun::showErroTips(failure);
        return;
    }
    if (hero_) {
        // The reply carries no hero, so the current record is fetched from the inventory by uuid.
        // Slots and the open panel are redrawn afterwards because they still show the old grids.
        readHero(InventoryData::get().GetHeroDataWithUUID(hero_->data.uuid));
    }
    drawSlots();
    if (kind_ == Kind::Hunge) {
        drawGridPanel();
    } else {
        drawStarPanel();
    }
}

void WJHunGeUI::playActivation() {
    // From here until lightStar clears the flag, selection, training and the window buttons ignore
    // clicks. All animation stars turn grey first, so a repeated run does not begin with stars lit
    // by the last one.
    activation_ = true;
    widgets_->starPanel->setVisible(false);
    widgets_->animPanel->setVisible(true);
    for (engine::ui::ImageView* star : widgets_->animStars) {
        star->loadTexture(std::string(kFolder) + "icon_hui.png");
    }
    lightStar(0);
}

// Each star lights when the one before it has: the light effect's completion starts the next.
void WJHunGeUI::lightStar(std::size_t k) {
    // Past the last star the panels are swapped back and input is allowed again. The slots are
    // drawn only now, so the new grid appears once the sequence is over.
    if (k >= widgets_->animStars.size()) {
        widgets_->starPanel->setVisible(true);
        widgets_->animPanel->setVisible(false);
        activation_ = false;
        drawSlots();
        return;
    }
    engine::Armature::Ptr effect = GlobalFun::createUiEffect("effect_hunge_qixing1", 0, {}, false);
    widgets_->animStars[k]->addChild(effect);
    const std::weak_ptr<GameUI> self = weak_from_this();
    // The callback may outlive the tab, so it locks the weak pointer before it touches the widgets
    // or the effect node. If the tab is gone, the chain simply ends.
    GlobalFun::playerUIEffect(effect.get(), 0, [self, k, node = effect.get()] {
        if (const auto tab = std::dynamic_pointer_cast<WJHunGeUI>(self.lock())) {
            // Index k shows the icon for level k + 1, so the stars light in different colours: the
            // first gets icon_lv.png and the fifth icon_hong.png.
            tab->widgets_->animStars[k]->loadTexture(starIcon(static_cast<std::int64_t>(k) + 1));
            node->removeFromParent();
            tab->lightStar(k + 1);
        }
    });
}
