/*
 * Keeps a plan per land next to a row of widgets, and lets the player edit the plans before
 * sending them together. `build` fills both from the pool, `drawRow` shows a plan and works out
 * its price, and `totals` adds the stored prices up. A change to a plan therefore needs `drawRow`
 * first and `drawTotals` after it. Lands are numbered from 1, while the plans and rows are indexed
 * from 0. After a start the window stays open until the refreshed lands arrive and
 * `JIN_DI_ONE_KEY_RESULT` closes it.
 */
#include "app/ui/jindixiulian/JinDiOneKey.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiRules.h"
#include "app/ui/jindixiulian/JinDiSetupUI.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"
#include "app/ui/tequan/Tequan.h"

#include <fmt/format.h>
#include <cmath>
#include <variant>

HG_REGISTER_WINDOW(JinDiOneKey);

namespace {

// Indexed by time type minus 1, so type 2 reads "探索8小时". The order must follow the type numbers,
// and each type that `validTimeType` accepts needs an entry here.
constexpr std::array<const char*, 3> kOneKeyTimes{"探索4小时", "探索8小时", "探索12小时"};
// Indexed by style minus 1 in the same way, behind `validStyle`.
constexpr std::array<const char*, 3> kOneKeyStyles{"普通寻宝", "中级寻宝", "高级寻宝"};
const engine::Color4B kOneKeyGrey{191, 191, 191, 255};
const engine::Color3B kOneKeyGreyImage{127, 127, 127};

// Reads one fact of a land from the pool. `std::get_if` matches the exact stored type and converts
// nothing, so asking for `int` where an `std::int64_t` is held quietly gives the fallback, just as
// a missing fact does.
template <class T>
T oneKeyFact(int land, std::string_view key, T fallback) {
    const auto fact = JinDiData::getLandInfo(land, key);
    if (const T* value = fact ? std::get_if<T>(&*fact) : nullptr) {
        return *value;
    }
    return fallback;
}

// A land without the fact counts as idle.
bool oneKeyTraining(int land) {
    return oneKeyFact<bool>(land, "isworking", false);
}

bool oneKeyConquered(int land) {
    return oneKeyFact<bool>(land, "gain", false);
}

// The bonus as a percentage with at most two decimals: a `value1` of 0.155 becomes 1550, is
// rounded and divided by 100, and reads 15.5. A missing row counts as 0.
std::string oneKeyPercent() {
    const auto* row = gamedata::loader().table<TeQuanJiHuoRow>().find(JinDiOneKey::kSpeedPrivilege);
    return fmt::format("{}", std::round((row != nullptr ? row->value1 : 0) * 10000) / 100);
}

}  // namespace

// The records carry no land number, so their position tells the land. That is why a land without a
// hero still gets an empty record, and why training lands are not left out.
std::vector<pkt::LandRecord> JinDiOneKey::records() const {
    std::vector<pkt::LandRecord> list;
    for (int land = 1; land <= JinDiData::getLandCnt(); ++land) {
        const Plan& p = plan(land);
        list.push_back(p.uuid.empty() ? pkt::LandRecord{"", 0, 0}
                                      : pkt::LandRecord{p.uuid, p.style, p.timeType});
    }
    return list;
}

// Uses the prices `drawRow` stored, and does not work them out again. With land 1 training and
// lands 2 and 3 idle at 20 energy each, the energy is 40; locked lands and lands without a hero
// add 0.
JinDiOneKey::Totals JinDiOneKey::totals() const {
    Totals sum;
    for (int land = 1; land <= JinDiData::getLandCnt(); ++land) {
        if (!oneKeyTraining(land)) {
            sum.energy += plan(land).energy;
            sum.coupons += plan(land).coupons;
        }
    }
    return sum;
}

void JinDiOneKey::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .rows = {},
        .needEnergy = binder.ref<engine::ui::Text>("//Text_need_jingli"),
        .needCoupons = binder.ref<engine::ui::Text>("//Text_need_zuanshi"),
        .extraLine = binder.ref<engine::ui::Text>("//Text_suoduan_times"),
    };
    binder.onClick<engine::ui::Button>("//Button_close", [this] { close(); });
    binder.onClick<engine::ui::Button>("//Button_baocun", [this] { JinDiData::saveRecord(records()); });
    binder.onClick<engine::ui::Button>("//Button_start", [this] { start(); });
    binder.onClick<engine::ui::Button>("//Button_tequan", [this] { showUI(eUI::UI_TEQUANACTIVE_UI); });
    for (int land = 1; land <= JinDiData::kLandCount; ++land) {
        const std::string panelName = "Panel_ItemModel" + std::to_string(land);
        auto& panel = binder.ref<engine::Node>("//" + panelName);
        // A binder of its own for each panel, because the child names are the same in all of them.
        WidgetBinder cell(*this, panel, panelName);
        // The reference is good for this round of the loop, since a later `emplace_back` may move
        // the rows. The click handlers therefore capture the land number and not the row.
        Row& row = widgets_->rows.emplace_back(Row{
            .panel = panel,
            .cityName = cell.ref<engine::ui::Text>("//Text_city_name"),
            .head = cell.ref<engine::ui::Widget>("//Panel_head"),
            .headBg = cell.ref<engine::ui::ImageView>("//Image_head_bg"),
            .headIcon = cell.ref<engine::ui::ImageView>("//Image_head_icon"),
            .headBorder = cell.ref<engine::ui::ImageView>("//Image_head_border"),
            .headAdd = cell.ref<engine::Node>("//Image_head_add"),
            .name = cell.ref<engine::ui::Text>("//Text_name"),
            .change =
                cell.onClickRef<engine::ui::Button>("//Button_change", [this, land] { pickHero(land); }),
            .lock = cell.ref<engine::Node>("//Panel_suoding"),
            .select = cell.ref<engine::Node>("//Panel_select"),
            .styleButton = cell.onClickRef<engine::ui::Button>("//Button_style",
                                                               [this, land] { pickStyle(land, true); }),
            .styleText = cell.ref<engine::ui::Text>("//Text_style"),
            .timeButton = cell.onClickRef<engine::ui::Button>("//Button_time",
                                                              [this, land] { pickStyle(land, false); }),
            .timeText = cell.ref<engine::ui::Text>("//Text_time"),
            .working = cell.ref<engine::Node>("//Panel_working"),
            .countdown = cell.ref<engine::ui::Text>("//Text_countdown"),
            .workingText = cell.ref<engine::ui::Text>("//Text_working"),
            .workingText0 = cell.ref<engine::Node>("//Text_working_0"),
            .extra = cell.onClickRef<engine::ui::Button>("//Button_jian", [this, land] { takeExtra(land); }),
            .extraTaken = cell.ref<engine::Node>("//Image_yijia"),
            .bonusOn = cell.ref<engine::ui::Text>("//Text_jiashu_jihuo"),
            .bonusOff = cell.ref<engine::ui::Text>("//Text_jishu"),
            .bonusLeft = cell.ref<engine::ui::Text>("//Text_jiashu_shenyu"),
        });
        // The head is a plain widget and not a button, so its click is bound separately; it leads
        // to the same picker as the change button.
        DialogParts::onClick(row.head, [this, land] { pickHero(land); });
        for (engine::ui::Text* text : {row.bonusOn.get(), row.bonusOff.get(), row.bonusLeft.get()}) {
            text->setFontSize(18);
        }
        // The plan starts from what the pool knows of the land. Without a known style or time it
        // starts at 1, the lowest of each.
        Plan& p = plans_[static_cast<std::size_t>(land) - 1];
        p.uuid = oneKeyFact<std::string>(land, "partneruid", "");
        p.style = static_cast<std::uint8_t>(oneKeyFact<std::int64_t>(land, "xltype", 1));
        p.timeType = static_cast<std::uint8_t>(oneKeyFact<std::int64_t>(land, "timetype", 1));
        const bool shortOn = tequan::getTequanTimeShort();
        // Exactly one of the two shows. The taken mark needs the privilege and no extra left;
        // without the privilege the button stays, and `takeExtra` explains why it does nothing.
        row.extraTaken->setVisible(shortOn && oneKeyFact<std::int64_t>(land, "times", 0) <= 0);
        row.extra->setVisible(!row.extraTaken->isVisible());
    }
    for (int land = 1; land <= JinDiData::kLandCount; ++land) {
        drawRow(land);
    }
    // Has to follow the rows, because drawing them is what fills in the prices.
    drawTotals();
    drawPrivilegeLine();
    registEvent(EVT::JIN_DI_ONE_KEY_RESULT, EventHandler([this](const EventArgs&) { close(); }), this);
    // The land id comes from the event, so it is checked before it is used as an index. The row
    // swaps its button for the taken mark, and the day's remaining count is drawn again.
    registEvent(EventHandler([this](const evt::TEQUAN_JIANTIME_BACK& back) {
                    const int land = back.landId;
                    if (land >= 1 && land <= JinDiData::kLandCount) {
                        widgets_->rows[static_cast<std::size_t>(land) - 1].extra->setVisible(false);
                        widgets_->rows[static_cast<std::size_t>(land) - 1].extraTaken->setVisible(true);
                    }
                    drawPrivilegeLine();
                }),
                this);
}

// The chosen heroes that `drawRow` enters are held by the pool and not by this window, so they are
// cleared when it goes.
void JinDiOneKey::teardown() {
    JinDiData::clearOneKeySelect();
}

// Privileges can run out while the window is hidden, so they are drawn on each show and not just
// in `build`. The heartbeat registered here is removed in `onHide`.
void JinDiOneKey::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    registHearbeat();
    drawPrivileges();
}

void JinDiOneKey::onHide() {
    unregistHearbeat();
}

// Updates the countdown of conquered lands in training. The remaining time is read from the pool
// on each beat, so no counter here can drift from it.
void JinDiOneKey::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    // Bounded twice: by the lands that exist and by the rows that `build` made.
    for (int land = 1; land <= JinDiData::getLandCnt() && land <= JinDiData::kLandCount; ++land) {
        const Row& row = widgets_->rows[static_cast<std::size_t>(land) - 1];
        if (!oneKeyConquered(land) || !oneKeyTraining(land)) {
            continue;
        }
        const double left = JinDiData::getLeftTimeByIdx(land);
        if (left > 0) {
            row.countdown->setString(GlobalFun::formatTime(static_cast<std::int64_t>(left)));
        } else {
            // From 0 on, the row reads as finished and loses its countdown and extra button. Later
            // beats set the same values again, which changes nothing.
            row.workingText->setString("寻宝结束");
            row.workingText0->setVisible(false);
            row.countdown->setVisible(false);
            row.extra->setVisible(false);
        }
    }
}

// Draws one land from its plan and stores the plan's price. It returns early for a surplus panel,
// a locked land and a land without a hero; the last two get a price of 0.
void JinDiOneKey::drawRow(int land) {
    const Row& row = widgets_->rows[static_cast<std::size_t>(land) - 1];
    if (land > JinDiData::getLandCnt()) {
        row.panel->setVisible(false);
        return;
    }
    Plan& p = plans_[static_cast<std::size_t>(land) - 1];
    row.cityName->setString(JinDiData::getLandName(land));
    const bool conquered = oneKeyConquered(land);
    const bool training = oneKeyTraining(land);
    // A uuid that finds no hero gives null and the row is drawn as empty. The config row is
    // required too, because the golden face is read from it.
    const bag::HeroPtr hero = p.uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(p.uuid);
    const bool chosen = hero && hero->row != nullptr;
    // A locked land shows the lock and the add sign, a training one its working panel, an idle one
    // the selectors. The change button needs an idle land with a hero; without a hero the add sign
    // takes its place.
    row.lock->setVisible(!conquered);
    row.headIcon->setVisible(conquered && chosen);
    row.headAdd->setVisible(!conquered || !chosen);
    row.working->setVisible(conquered && training);
    row.select->setVisible(conquered && !training);
    row.change->setVisible(conquered && chosen && !training);
    const bool live = conquered && !training;
    // The casts give the list a single element type, which the loop needs, as the head is a
    // `Widget` and the others are buttons.
    for (engine::ui::Widget* touch : {row.head.get(), static_cast<engine::ui::Widget*>(row.change),
                                      static_cast<engine::ui::Widget*>(row.styleButton),
                                      static_cast<engine::ui::Widget*>(row.timeButton)}) {
        touch->setTouchEnabled(live);
    }
    if (!conquered) {
        for (engine::ui::ImageView* image : {row.headBg, row.headIcon, row.headBorder}) {
            GlobalFun::setColor(image, kOneKeyGreyImage);
        }
        for (engine::ui::Button* button : {row.change, row.styleButton, row.timeButton, row.extra}) {
            button->setBright(false);
            button->setTouchEnabled(false);
        }
        for (engine::ui::Text* text : {row.cityName, row.name, row.styleText, row.timeText}) {
            text->setTextColor(kOneKeyGrey);
        }
        // The lock is set back to white so that it stands out from the greyed row.
        GlobalFun::setColor(row.lock, {255, 255, 255});
        p.energy = 0;
        p.coupons = 0;
        return;
    }
    // Nothing to price without a hero. The plan keeps its style and time, which then apply to the
    // hero picked later.
    if (!chosen) {
        p.energy = 0;
        p.coupons = 0;
        return;
    }
    // A golden hero shows its golden face, a quality step higher.
    const bool gold = hero->data.jinjiang == 1;
    const GlobalFun::ShowInfo info =
        GlobalFun::getPartnerIconName(hero->data.defineid, hero->data.fslevel, hero->data.tplevel);
    // The raised step goes into both the border and the name colour: a golden hero of colour 4 is
    // drawn as 5.
    const std::int64_t quality = info.color + (gold ? 1 : 0);
    row.headIcon->loadTexture(gold ? "knight/" + std::to_string(hero->row->goldfaceID) + ".png" : info.icon);
    row.headBorder->loadTexture(JinDiCells::qualityImage(GlobaVar::hero_color, quality));
    row.name->setString(info.name);
    row.name->setTextColor(JinDiCells::qualityColour(quality));
    // Guards the lookup: a type of 0 minus `1U` would wrap round to a huge index. An invalid type
    // leaves the label as it is.
    if (JinDiRules::validTimeType(p.timeType)) {
        row.timeText->setString(kOneKeyTimes[p.timeType - 1U]);
    }
    if (JinDiRules::validStyle(p.style)) {
        row.styleText->setString(kOneKeyStyles[p.style - 1U]);
    }
    const JinDiRules::Price price = JinDiRules::trainingPrice(p.style, p.timeType);
    p.energy = price.energy;
    p.coupons = price.coupons;
    // Reached for training lands as well, so their heroes are entered in the pool next to the
    // newly picked ones.
    JinDiData::addSelectdPartner(land, hero);
}

void JinDiOneKey::drawTotals() {
    const Totals sum = totals();
    widgets_->needEnergy->setString(std::to_string(sum.energy));
    widgets_->needCoupons->setString(std::to_string(sum.coupons));
}

// The time left is the privilege's end minus the server's clock, not the device's. The line is
// drawn in `build` and again after an extra reward.
void JinDiOneKey::drawPrivilegeLine() {
    const bool active = tequan::getTequanTimeShort();
    widgets_->extraLine->setVisible(active);
    if (active) {
        widgets_->extraLine->setString(
            "今日剩余额外特权奖励次数：" + std::to_string(JinDiData::getTotalSuduanTime()) + "  剩余时间：" +
            GlobalFun::changeCDStr(tequan::getTequanTimeShortTime() - GlobalFun::getServerTime()));
    }
}

void JinDiOneKey::drawPrivileges() {
    const bool shortOn = tequan::getTequanTimeShort();
    const bool speedOn = tequan::getTequanAddSpeed();
    for (const Row& row : widgets_->rows) {
        // Changes just the look of the button. It can still be pressed on a conquered land, which
        // lets `takeExtra` say that the privilege is not active.
        row.extra->setBright(shortOn);
        row.bonusOn->setVisible(speedOn);
        row.bonusLeft->setVisible(speedOn);
        row.bonusOff->setVisible(!speedOn);
        if (speedOn) {
            row.bonusOn->setString("特权加成" + oneKeyPercent() + "%");
            row.bonusLeft->setString("剩余时间：" + GlobalFun::changeCDStr(tequan::getTequanAddSpeedTime() -
                                                                           GlobalFun::getServerTime()));
        }
    }
}

// Opens the hero picker and returns at once; the plan changes when the picker calls back. The row
// is drawn before the totals because that sets the new price.
void JinDiOneKey::pickHero(int land) {
    showUI(eUI::UI_SelXunLuoKnightUI, selectKnightUI::Args{.onPick = [this, land](const std::string& uuid) {
               plans_[static_cast<std::size_t>(land) - 1].uuid = uuid;
               drawRow(land);
               drawTotals();
           }});
}

// One window serves both choices: `styles` selects its mode and, in the callback, the field that
// is written.
void JinDiOneKey::pickStyle(int land, bool styles) {
    showUI(eUI::UI_XunLuoStyleUI,
           JinDiXunLuoStyleUI::Args{
               .mode = styles ? JinDiRules::StyleEnum::XL_TYPE : JinDiRules::StyleEnum::TIME_TYPE,
               .onChoose = [this, land, styles](std::uint8_t value) {
                   // Both fields have the same type, so the conditional below names the field
                   // itself and the assignment lands in the plan.
                   Plan& p = plans_[static_cast<std::size_t>(land) - 1];
                   (styles ? p.style : p.timeType) = value;
                   drawRow(land);
                   drawTotals();
               }});
}

// Checks energy first and coupons second, and sends nothing if either falls short. With 50 energy
// against a total of 60 the purchase window opens; exactly 60 is enough.
void JinDiOneKey::start() {
    const Totals sum = totals();
    PlayerData& player = PlayerData::get();
    if (player.getJingLi() < sum.energy) {
        showUI(eUI::UI_ShopPurchasePower, ShopPurchasePowerUI::Args{.defineid = JinDiRules::kEnergyItem});
        return;
    }
    if (player.getUnbind() < static_cast<double>(sum.coupons)) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // No VIP check here: the server has to hold the style gates.
    JinDiData::startOneKey(records());
}

// Tests the privilege, then the land's own extra; `jianTimeLand` adds the check of the day's
// count. A land whose `times` is unknown reads as 0 and is refused.
void JinDiOneKey::takeExtra(int land) {
    if (!tequan::getTequanTimeShort()) {
        JinDiData::showTip("寻宝额外奖励未激活");
        return;
    }
    if (oneKeyFact<std::int64_t>(land, "times", 0) <= 0) {
        JinDiData::showTip("已获得了额外奖励");
        return;
    }
    JinDiData::jianTimeLand(land);
}
