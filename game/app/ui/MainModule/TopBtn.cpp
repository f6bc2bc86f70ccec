/*
 * Builds the fifty top buttons of the main screen and keeps the visible ones packed without gaps.
 * A table gives a button its widget, red point, starting visibility and action; build() binds the
 * rows, registers them with the strip and then applies the states that depend on stored keys, the
 * server's date and the gold day. The strip remembers the position of each registered button as a
 * slot, and a visibility change made through it hands the slots out again to the visible buttons.
 * Changing a widget's visibility directly leaves the positions as they were until the next such
 * change.
 */
#include "app/ui/MainModule/TopBtn.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/ConsumeRank/ConsumeRank.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivity.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MainModule/MainUI.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/SeaShip/SeaShip.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/day7target/Day7target.h"
#include "app/ui/enccenter/Enccenter.h"
#include "app/ui/energyTower/EnergyTower.h"
#include "app/ui/festivalActivity/FestivalActivity.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/luckyHappy/LuckyHappy.h"
#include "app/ui/roulette/Roulette.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/shareCharge/ShareCharge.h"
#include "app/ui/velkaris/Velkaris.h"
#include "app/ui/world/World.h"
#include "app/ui/wubao/Wubao.h"
#include "config/Config.h"

#include "engine/ui/LayoutLoader.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// Both constants are names of stored keys: the address is the value found under the first, and the
// second records that button 7 was pressed.
constexpr const char* kLiuliangUrl = "liuliang_url";
constexpr const char* kLiuliangTaken = "liuliang_url_geted";
constexpr std::int64_t kMysteryFunction = 51;
constexpr std::int64_t kGlazeBallFunction = 108;
constexpr std::int64_t kMysteryLockedText = 110660;
// Indexes 41 to 44 are the week target buttons. Their rows are generated from this range, and the
// hand-written rows after them start at 45, so a wider range would collide with those.
constexpr int kWeekTargetFirst = 41;
constexpr int kWeekTargetLast = 44;

// How a button's red point starts: as the layout has it, or set hidden or shown at creation.
enum class Tip { Layout, Hidden, Shown };

// A widget without a key gets its starting visibility but is not registered, so key updates do not
// reach it.
struct RedPointSpec {
    const char* widget = nullptr;
    std::optional<int> key;  // none: bound to no key
    Tip start = Tip::Layout;
};

using Action = std::function<void(MainUI&)>;

struct TopButton {
    int index;
    // Null only for the generated week target rows, whose widget and red point names are worked
    // out from the index.
    const char* widget;
    RedPointSpec redPoint;
    // Hidden before registration (the rows whose creation state is "hidden").
    bool hiddenAtCreation;
    // Empty for the shop panel, which then gets no click handler here; ShopMenu binds the button
    // inside it.
    Action action;
};

int key(WindowId window, int offset = 0) {
    return RedPoint::key(window, offset);
}

// Activity red points use the type's number itself as the key, while window red points go through
// RedPoint::key with an optional offset.
int key(ActivityType type) {
    return static_cast<int>(toInt(type));
}

// Opens the activity window and then selects the page.
void openActivity(MainUI& screen, std::int64_t activity) {
    // The window is requested before the page event, so that the event finds it there to select
    // the page.
    screen.showUI(eUI::UI_ActivityMain);
    EventManager::sendEvent(evt::ACTIVITY_OPENACT{activity});
}

// Through the shops' own road, which asks for the market and keeps its first page.
void openMarket(ShopType type) {
    GlobalFun::OpenShopScore(toInt(type));
}

void openWeekTarget(MainUI& screen, std::size_t slot) {
    // The kind is looked up at the moment of the press, not when the table is built. A slot
    // without a kind makes the press do nothing.
    const std::optional<std::int64_t> type = day7target::kindAt(slot);
    if (!type) {
        return;
    }
    screen.showUI(eUI::UI_DAT7TARGET_MAINUI, Day7TargetMainArgs{.kind = *type});
    day7target::opened(*type);
}

Action opens(WindowId window) {
    return [window](MainUI& screen) { screen.showUI(window); };
}

template <class Value>
Action opensWith(WindowId window, Value value) {
    // The action holds its own copy of the arguments and passes it on at each press, so the value
    // given here may be a temporary.
    return [window, value](MainUI& screen) { screen.showUI(window, value); };
}

Action weekTarget(std::size_t slot) {
    return [slot](MainUI& screen) { openWeekTarget(screen, slot); };
}

// The table of the fifty buttons, in index order.
std::vector<TopButton> topButtons() {
    using R = RedPointSpec;
    std::vector<TopButton> table{
        {1, "Button_activity", R{"Image_activityTip", key(eUI::UI_ActivityMain), Tip::Hidden}, false,
         [](MainUI& screen) {
             // The first entry of the list as the window has just sorted it.
             screen.showUI(eUI::UI_ActivityMain);
             // Read after the window was shown, since showing it is what sorts the list. With an
             // empty list the window opens and no page is selected.
             const std::vector<MainCity::ActivityItem> list = MainCity::ports().activityList();
             if (!list.empty()) {
                 EventManager::sendEvent(evt::ACTIVITY_OPENACT{list.front().id});
             }
         }},
        {2, "Button_day_task", R{"Image_daytaskTip", key(eUI::UI_DayTask), Tip::Hidden}, false,
         [](MainUI& screen) {
             screen.showUI(eUI::UI_DayTask);
             EventManager::sendEvent(evt::DAYTASK_UPDATE_PAGE{1});
         }},
        // The shop button and its red point belong to the shop sub-menu.
        {3, "Panel_shop", R{}, false, nullptr},
        {4, "Button_Day7",
         R{"Image_day7", key(eUI::UI_SevenDayUI, RedPoint::kSevenDayFirstWeek), Tip::Hidden}, false,
         [](MainUI& screen) {
             screen.showUI(eUI::UI_SevenDayUI, SevenDayUIArgs{.firstWeek = true});
             screen.showBarrage(false);
         }},
        {5, "Button_fund", R{"Image_fundTip", key(ActivityType::KaiFuJJ)}, false,
         [](MainUI& screen) { openActivity(screen, toInt(ActivityType::KaiFuJJ)); }},
        {6, "Button_giftmail", R{"Image_mailTip", key(eUI::UI_EncCenter)}, false,
         [](MainUI&) { SendCS_EncCenterList(); }},
        {7, "Button_liuliang", R{}, false,
         [](MainUI& screen) {
             LoginWindows::openWebAddress(GlobalFun::GetKey(kLiuliangUrl));
             // liuliangVisible() reads this key, so the button counts as used from now on; the
             // next line takes it off the strip at once and closes the gap.
             GlobalFun::SaveKey(kLiuliangTaken, "true");
             screen.updateTopBtnState(7, false);
         }},
        {8, "Button_timeDiscount", R{"Image_timeTip", key(eUI::UI_TimeDiscountUI)}, false,
         opens(eUI::UI_TimeDiscountUI)},
        {9, "Button_mystery", R{"Image_mysteryTip", key(eUI::UI_MysteryMain), Tip::Hidden}, false,
         [](MainUI& screen) {
             const std::int64_t openLevel = GlobalFun::getOpenLevel(kMysteryFunction);
             // The comparison is strict: with an open level of 30, a level 29 player gets the tip
             // and a level 30 player gets in. The tip receives the open level as its argument.
             if (openLevel > PlayerData::get().getLevel()) {
                 GlobalFun::showTips(kMysteryLockedText, {openLevel});
                 return;
             }
             screen.moreBtnAnim(false);
             screen.showUI(eUI::UI_MysteryMain);
         }},
        {10, "Button_festival", R{"Image_festivalTip", key(eUI::UI_FestivalActivityMain), Tip::Hidden}, false,
         [](MainUI& screen) {
             screen.moreBtnAnim(false);
             // No window is shown from here; the press only sends the list request.
             festival::requestList(true);
         }},
        {11, "Button_groupon", R{"Image_grouponTip", key(eUI::UI_GrouponMain), Tip::Hidden}, false,
         [](MainUI& screen) {
             screen.moreBtnAnim(false);
             screen.showUI(eUI::UI_GrouponMain);
         }},
        {12, "Button_Day14",
         R{"Image_day14", key(eUI::UI_SevenDayUI, RedPoint::kSevenDaySecondWeek), Tip::Hidden}, false,
         [](MainUI& screen) {
             screen.showUI(eUI::UI_SevenDayUI, SevenDayUIArgs{.firstWeek = false});
             screen.showBarrage(false);
         }},
        {13, "Button_Roulette", R{"Image_Roulette", key(eUI::UI_RouletteNormalMain), Tip::Hidden}, false,
         [](MainUI&) { RouletteDataPool::openEvent(); }},
        {14, "Button_LuckyDraw", R{"Image_LuckyDrawTip", key(eUI::UI_LuckyDrawActivityMain), Tip::Hidden},
         true,
         [](MainUI& screen) {
             screen.moreBtnAnim(false);
             luckydraw::requestList(true, true);
         }},
        {15, "Button_train", R{"Image_train", key(eUI::UI_Train_Map), Tip::Hidden}, false,
         opens(eUI::UI_Train_Map)},
        {16, "Button_zrk", R{"Image_zrk", key(ActivityType::ZRKFirstCharge), Tip::Hidden}, false,
         [](MainUI& screen) {
             // The page is selected by the entry's id, which is looked up through its type. The
             // first entry of that type wins, and without one the press does nothing. Buttons 5
             // and 18 pass the type's number directly instead.
             for (const MainCity::ActivityItem& entry : MainCity::ports().activityList()) {
                 if (entry.actType == toInt(ActivityType::ZRKFirstCharge)) {
                     openActivity(screen, entry.id);
                     return;
                 }
             }
         }},
        {17, "Button_redPackets", R{"Image_redPackets", key(eUI::UI_RedPackets_SendUI)}, false,
         opens(eUI::UI_RedPackets_SendUI)},
        {18, "Button_timeGift", R{"Image_timeGift", key(ActivityType::TimeGift)}, false,
         [](MainUI& screen) { openActivity(screen, toInt(ActivityType::TimeGift)); }},
        {19, "Button_youxiang", R{"Image_youxiang", key(eUI::UI_MailUI)}, false, opens(eUI::UI_MailUI)},
        {20, "Button_inviteCode", R{}, true, [](MainUI&) {}},
        {21, "Button_Indiana", R{"Image_IndianaTips", key(eUI::UI_IndianaMainUI)}, false,
         opens(eUI::UI_IndianaMainUI)},
        {22, "Button_SeaShip", R{"Button_SeaShipTips", key(eUI::UI_SeaShipUI)}, false,
         [](MainUI& screen) {
             // The query is sent before the window is requested; buttons 33 and 45 keep the same
             // order.
             SendMsg_GetBoxQueryInfo();
             screen.showUI(eUI::UI_SeaShipUI);
         }},
        {23, "Button_answer", R{"Image_answerTip", key(eUI::UI_AnswerMainUI), Tip::Hidden}, false,
         [](MainUI&) { MainCity::ports().openAnswer(); }},
        {24, "Button_QiRiFanLi", R{"Button_QiRiFanLiTips", key(eUI::UI_QiRiFanZhuan), Tip::Hidden}, true,
         opens(eUI::UI_QiRiFanZhuan)},
        {25, "Button_LingYuanGou", R{"Button_LingYuanGouTips", key(eUI::UI_LingYuanGou), Tip::Hidden}, false,
         opens(eUI::UI_LingYuanGou)},
        {26, "Button_yuanDan", R{"Button_yuanDanTips", key(eUI::UI_YuanDanGift), Tip::Hidden}, false,
         opens(eUI::UI_YuanDanGift)},
        {27, "Button_MonthEndDraw", R{"Image_MonthEndDraw", key(eUI::UI_MonthEndDrawUI), Tip::Hidden}, true,
         opens(eUI::UI_MonthEndDrawUI)},
        {28, "Button_userReg", R{"Button_userRegTips", key(eUI::UI_UserRegUI), Tip::Hidden}, true,
         opens(eUI::UI_UserRegUI)},
        {29, "Button_ShouChongGroup", R{"Button_ShouChongGroupTips", key(eUI::UI_ChargeGroupUI), Tip::Hidden},
         true, opens(eUI::UI_ChargeGroupUI)},
        {30, "Button_TeShuLeiJi", R{"Button_TeShuLeiJiTips", key(eUI::UI_CumulativeCharge), Tip::Hidden},
         true, opens(eUI::UI_CumulativeCharge)},
        {31, "Button_world", R{}, false, [](MainUI&) { SendCS_WorldMain(); }},
        // Its red point starts as the gold week's own flag says (set with the button's state).
        {32, "Button_GoldDay", R{"Button_userRedTips", key(eUI::UI_ActivityGoldDay)}, false,
         opens(eUI::UI_ActivityGoldDay)},
        {33, "Button_LuckyHappy", R{}, false,
         [](MainUI& screen) {
             reqUpdateLuckyHappyData();
             screen.showUI(eUI::UI_LUCKYHAPPY_MAINUI);
         }},
        {34, "Button_HorseRacing", R{}, false,
         [](MainUI& screen) {
             screen.showUI(eUI::UI_HORSE_MIANUI);
             MainCity::ports().openHorseChat();
         }},
        {35, "Button_shouchong", R{"Image_shouchongTip", key(eUI::UI_FirstRechargeMainUI), Tip::Shown}, true,
         opens(eUI::UI_FirstRechargeMainUI)},
        {36, "Button_GlazeBall", R{"Image_glazeBallTip", key(eUI::UI_ActivityGlazeBall), Tip::Shown}, true,
         [](MainUI& screen) {
             // A closed function ends the press before any of the three requests is sent.
             if (!GlobalFun::funcIsOpen(kGlazeBallFunction, true)) {
                 return;
             }
             sendBallRankSort(1);
             sendBallRankSort(2);
             sendBallMain();
             screen.showUI(eUI::UI_ActivityGlazeBall);
         }},
        {37, "Button_FirstTitle", R{"Button_FirstTitleRedTips", key(eUI::UI_FirstTitleMainUI), Tip::Shown},
         false, opens(eUI::UI_FirstTitleMainUI)},
        {38, "Button_ConsumeRank", R{"Button_ConsumeRankRedTips", key(eUI::UI_ConsumeRankUI), Tip::Hidden},
         true, opensWith(eUI::UI_ConsumeRankUI, ConsumeRankArgs{.animateOpening = true})},
        {39, "Button_NewShouChong", R{"Image_NewShouChongPackets", key(eUI::UI_NewShouChongUI), Tip::Hidden},
         true, opens(eUI::UI_NewShouChongUI)},
        {40, "Button_Velkaris", R{"Image_VelkarisPackets", key(eUI::UI_VELKARIS_MAINUI), Tip::Shown}, true,
         [](MainUI&) { Velkaris::clickMainUIBtn(); }},
    };
    // Slots run from 1 to 4 and become indexes 41 to 44. Slot 3 gives index 43 and the red point
    // key with offset kWeekTargetSlot + 3.
    for (int slot = 1; slot <= kWeekTargetLast - kWeekTargetFirst + 1; ++slot) {
        table.push_back(TopButton{
            kWeekTargetFirst + slot - 1, nullptr,
            R{nullptr, key(eUI::UI_DAT7TARGET_MAINUI, RedPoint::kWeekTargetSlot + slot), Tip::Hidden}, true,
            weekTarget(static_cast<std::size_t>(slot))});
    }
    // Kept apart from the first part so that the generated rows land between 40 and 45 and the
    // table stays in index order.
    const std::vector<TopButton> rest{
        {45, "Button_EnergyTower",
         R{"Image_EnergyTowerRedPoint", key(eUI::UI_ENERGYTOWER_MIANUI), Tip::Shown}, true,
         [](MainUI& screen) {
             send_CS_DrawLineMain();
             screen.showUI(eUI::UI_ENERGYTOWER_MIANUI);
         }},
        {46, "Button_nightmarket", R{"Image_NightMarketRedPoint", std::nullopt, Tip::Hidden}, true,
         opens(eUI::UI_NIGHTFAIR_MAINUI)},
        {47, "Button_GMShop", R{"Image_GMShopRedPoint", key(eUI::UI_GMSHOP_MIANUI), Tip::Shown}, true,
         [](MainUI&) {
             // The buy-all state is cleared before the market is opened, so the shop does not
             // start with what an earlier visit left there.
             MainCity::ports().clearGmShopBuyAll();
             openMarket(ShopType::GMSHOP);
         }},
        {48, "Button_WuXianShop", R{"Image_WXShopRedPoint", key(eUI::UI_WUXIANGSHOP_MIANUI), Tip::Shown},
         true, [](MainUI&) { openMarket(ShopType::InfiniteShop); }},
        {49, "Button_liheShop", R{}, false,
         [](MainUI&) { GlobalFun::OpenShopScore(toInt(Enum_Shop::lhShop)); }},
        {50, "Button_shareCZ", R{"Image_shareCZRedPoint", std::nullopt, Tip::Hidden}, false,
         [](MainUI&) { send_CS_ShareCharge(); }},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

std::string weekTargetName(const char* prefix, int index) {
    // Turns the index into a number counted from 1: 41 becomes "Button_Day7Target_1" and 44
    // becomes "Button_Day7Target_4".
    return prefix + std::to_string(index - kWeekTargetFirst + 1);
}

std::string buttonName(const TopButton& button) {
    return button.widget != nullptr ? std::string(button.widget)
                                    : weekTargetName("Button_Day7Target_", button.index);
}

std::string redPointName(const TopButton& button) {
    return button.redPoint.widget != nullptr ? std::string(button.redPoint.widget)
                                             : weekTargetName("Image_Day7TargetPoint_", button.index);
}

bool hasRedPoint(const TopButton& button) {
    // A week target row has no red point name in the table but does have a red point; its missing
    // button name tells it apart from a row that has none.
    return button.redPoint.widget != nullptr || button.widget == nullptr;
}

void bindRedPoint(const TopButton& button, WidgetBinder& binder) {
    if (!hasRedPoint(button)) {
        return;
    }
    engine::Node* tip = binder.need<engine::Node>("//" + redPointName(button));
    if (button.redPoint.start != Tip::Layout) {
        // The starting state is set before the registration below, so that a state applied on
        // registering is not overwritten by it.
        tip->setVisible(button.redPoint.start == Tip::Shown);
    }
    if (button.redPoint.key) {
        // Rows without a key, such as 46 and 50, stop short of this and keep the starting state
        // until other code changes it.
        RedPoint::registRedPoint(tip, std::vector<RedPoint::Key>{*button.redPoint.key});
    }
}

}  // namespace

// --- The strip ---------------------------------------------------------------------------------------------

void TopBtnStrip::initTopInfo(engine::ui::Widget* widget, engine::ui::Text* countdown, int index) {
    // A missing widget takes no slot either, so the slots and the registered buttons stay equal in
    // number.
    if (widget == nullptr) {
        return;
    }
    Entry entry;
    entry.widget = widget;
    entry.countdown = countdown;
    // Each index should be registered once: a second call would replace the entry but still add
    // another slot.
    buttons_[index] = entry;
    // The position is taken as it is now, so registration belongs before the first reflow, while
    // the widgets still stand where the layout put them.
    slots_.push_back(widget->getPosition());
}

void TopBtnStrip::updateTopBtnState(int index, bool visible) {
    // An unknown index changes no button, but the steps below still run.
    if (const auto found = buttons_.find(index); found != buttons_.end()) {
        found->second.widget->setVisible(visible);
    }
    if (Config::get().IOSTISHEN) {
        // Runs after the requested change, so with this flag set a call that shows 13 or 18 still
        // ends with it hidden. It comes before the reflow, so neither takes up a slot.
        for (const int hiddenInReview : {13, 18}) {
            if (engine::ui::Widget* reviewHidden = button(hiddenInReview)) {
                reviewHidden->setVisible(false);
            }
        }
    }
    reflow();
}

void TopBtnStrip::updateTopBtnCD(int index, bool visible, const std::string& text) {
    engine::ui::Text* label = countdown(index);
    // Covers both an index that was not registered and a button whose layout has no countdown
    // label.
    if (label == nullptr) {
        return;
    }
    if (label->isVisible() != visible) {
        label->setVisible(visible);
    }
    // The text is set even while the label is hidden, so it is up to date when the label is shown
    // again.
    label->setString(text);
}

engine::ui::Widget* TopBtnStrip::button(int index) const {
    const auto found = buttons_.find(index);
    return found == buttons_.end() ? nullptr : found->second.widget.get();
}

engine::ui::Text* TopBtnStrip::countdown(int index) const {
    const auto found = buttons_.find(index);
    return found == buttons_.end() ? nullptr : found->second.countdown.get();
}

std::vector<int> TopBtnStrip::visibleIndexes() const {
    std::vector<int> indexes;
    for (const auto& [index, entry] : buttons_) {
        if (entry.widget->isVisible()) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

void TopBtnStrip::reflow() {
    std::size_t slot = 0;
    // Slots are dealt out in the order in which buttons_ is walked. If that order is 1, 2, 3 and 2
    // is hidden, 1 takes the first slot and 3 the second. There are at least as many slots as
    // buttons, so the slot number stays in range.
    for (const auto& [index, entry] : buttons_) {
        if (!entry.widget->isVisible()) {
            continue;
        }
        entry.widget->setPosition(slots_[slot]);
        ++slot;
    }
}

// --- Building the strip ------------------------------------------------------------------------------------

namespace TopBtn {

std::string_view widgetName(int index) {
    // Built once, on the first call, and kept for the rest of the program, so the returned views
    // stay valid. Position 0 is left empty because indexes count from 1.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list(TopBtnStrip::kCount + 1);
        for (const TopButton& button : topButtons()) {
            list[static_cast<std::size_t>(button.index)] = buttonName(button);
        }
        return list;
    }();
    // Out-of-range indexes give an empty view, not an error.
    if (index < 1 || index > TopBtnStrip::kCount) {
        return {};
    }
    return names[static_cast<std::size_t>(index)];
}

bool liuliangVisible() {
    const std::string url = GlobalFun::GetKey(kLiuliangUrl);
    const std::string taken = GlobalFun::GetKey(kLiuliangTaken);
    // Shown while an address is stored and the button has not been used. A missing record and the
    // text "false" both count as not used; the "true" saved by the press hides it.
    return !url.empty() && (taken.empty() || taken == "false");
}

bool isNewYearGiftDay(int year, int month, int day) {
    // True from 1 to 3 January 2018: the 3rd still counts, the 4th does not.
    return year == 2018 && month == 1 && day >= 1 && day <= 3;
}

void build(MainUI& screen, WidgetBinder& layout, TopBtnStrip& strip) {
    // The table's starting states are applied to the widgets directly in the loop; the strip
    // repacks them only afterwards, when it knows all the slots.
    const bool review = Config::get().IOSTISHEN;
    for (const TopButton& button : topButtons()) {
        auto* widget = layout.need<engine::ui::Widget>("//" + buttonName(button));
        WidgetBinder binder(screen, *widget, layout.layout() + " top button " + std::to_string(button.index));
        if (button.action) {
            // The handler holds the screen by reference, so the screen has to outlive its buttons,
            // and it holds a copy of the action because the table is a temporary.
            GlobalFun::BindClickEventWithCtrl(widget, [&screen, action = button.action] { action(screen); });
        }
        bindRedPoint(button, binder);
        if (button.hiddenAtCreation) {
            widget->setVisible(false);
        }
        if (button.index == 35) {
            // Only button 35 carries this node; asking for it on the others would be a lookup for
            // something they are not expected to have.
            binder.need<engine::Node>("//ArmatureNode_tip_light")->setVisible(false);
        }
        if (button.index == 50) {
            // Overrides whatever visibility the layout gives the button.
            widget->setVisible(true);
        }
        if (review && (button.index == 13 || button.index == 18)) {
            widget->setVisible(false);
        }
        // The countdown label is optional. Without one the strip stores null, and updateTopBtnCD
        // then ignores the button.
        strip.initTopInfo(widget, binder.maybe<engine::ui::Text>("Text_timecd"), button.index);
    }

    screen.initLiuliangActivity();
    const GlobalFun::TimeData today = GlobalFun::getTimeData(GlobalFun::getServerTime());
    // Judged by the server's time and not the device's clock, so changing the clock does not bring
    // the button up.
    const bool newYear = isNewYearGiftDay(today.Year, today.Month, today.Day);
    strip.updateTopBtnState(26, newYear);
    if (newYear) {
        // Sent after the loop has registered the key, because the red point itself starts hidden.
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{key(eUI::UI_YuanDanGift)});
    }
    strip.updateTopBtnState(31, false);
    const MainCity::GoldDayFace goldDay = MainCity::ports().goldDay();
    strip.updateTopBtnState(32, goldDay.open);
    if (engine::ui::Widget* gold = strip.button(32)) {
        // The point lies inside the button, so the lookup starts from the button's widget. Its
        // table row leaves the layout's state alone, and the gold day's flag decides it here.
        WidgetBinder(screen, *gold, layout.layout() + " top button 32")
            .need<engine::Node>("//Button_userRedTips")
            ->setVisible(goldDay.redPoint);
    }
    strip.updateTopBtnState(49, true);
}

}  // namespace TopBtn
