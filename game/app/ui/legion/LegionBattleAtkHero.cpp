/*
 * Shows one enemy tower as a defence bar and a paged lineup of defenders, and turns a tap on a
 * defender into a fight request. init stores the lineup and the page count, then build binds the
 * widgets and draws everything once. Later lineups arrive through refresh, which swaps the stored
 * tower and draws again, while the bar moves in heartbeat towards a target set by startBar.
 * Drawing and tapping both find defenders through defenderAt, so the picture and the tap agree on
 * who stands in a slot.
 */
#include "app/ui/legion/LegionBattleAtkHero.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildWarTables.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(LegionBattleAtkHero);

namespace {

constexpr engine::Color4B kOutline{0, 0, 0, 255};

using legion::actor;

// Colours count from 1 and the table from 0, so colour 3 takes entry 2. A colour of 0, a negative
// one or one past the table's end takes the first entry, which means the table must not be empty.
std::string atkHeroColourPath(const auto& table, std::int64_t color) {
    const std::size_t index = color >= 1 && color <= static_cast<std::int64_t>(table.size())
                                  ? static_cast<std::size_t>(color - 1)
                                  : 0;
    return std::string(table[index]);
}

}  // namespace

std::string LegionBattleAtkHero::towerName(int towerType) {
    return towerType >= 1 && towerType <= 4 ? gamedata::getConsStr(151029 + towerType) : std::string();
}

// A fall gives a negative difference and so takes the short time: 0 to 80 lasts 1 s, 80 to 20
// lasts 0.5 s. The result is never 0, which startBar relies on when it divides by it.
double LegionBattleAtkHero::barDuration(double start, double target) {
    return target - start >= kFastRise ? 1.0 : 0.5;
}

void LegionBattleAtkHero::init(const UIArgs& args) {
    GameUI::init(args);
    tower_ = readArgs<Args>(args);
    towerType_ = tower_.bulidingtype;
    // Rounds up, so a part-filled last page still counts: a maximum of 10 heroes gives (10 + 3) /
    // 4 = 3 pages. The count comes from the maximum, not from the lineup received, so later pages
    // may hold empty slots. turnPage clamps between 1 and this value and needs it to be at least
    // 1.
    pageCount_ = (LegionActor::getTowerHeroMax() + kSlotsPerPage - 1) / kSlotsPerPage;
}

void LegionBattleAtkHero::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .towerLine = binder.ref<engine::ui::Text>("//lbTower"),
        .bar = binder.ref<engine::ui::LoadingBar>("//proDef"),
        .atkTime = binder.ref<engine::ui::Text>("//lbAtkTime"),
        .prev = binder.onClickRef("//btnPre", [this] { turnPage(-1); }),
        .next = binder.onClickRef("//btnNext", [this] { turnPage(1); }),
        .slots = partsOf<Slot, kSlotsPerPage>([&binder](std::size_t k) {
            const std::string name = "//hero" + std::to_string(k + 1);
            return Slot{
                .root = binder.ref<engine::ui::Widget>(name),
                .bg = binder.ref<engine::ui::ImageView>(name + "//imgBg"),
                .head = binder.ref<engine::ui::ImageView>(name + "//imgHead"),
                .frame = binder.ref<engine::ui::ImageView>(name + "//imgFrame"),
                .name = binder.ref<engine::ui::Text>(name + "//lbName"),
                .power = binder.ref<engine::ui::Text>(name + "//lbPower"),
                .def = binder.ref<engine::ui::Text>(name + "//lbDef"),
                .destroyed = binder.ref<engine::Node>(name + "//imgDestroy"),
            };
        }),
    };
    binder.need<engine::ui::Text>("//lbTitle")->setString(towerName(towerType_));
    // startBar takes the bar's current percent as its starting point, so the first animation fills
    // the bar from empty.
    widgets_->bar->setPercent(0);
    // Type 0: no tower (a window opened without a lineup).
    const auto* row = towerType_ != 0 ? gamedata::loader().requireRow<gamedata::FactionPvpRow>(
                                            towerType_, "guild war tower")
                                      : nullptr;
    binder.need<engine::ui::Text>("//lbWin")->setString(
        gamedata::getConsStr(151053, {row != nullptr ? row->Gexp : 0}));
    binder.need<engine::ui::Text>("//lbResult")
        ->setString(
            gamedata::getConsStr(151052, {row != nullptr ? row->windef : 0, row != nullptr ? row->gx : 0}));
    binder.onClick("//btnClose", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->content); });
    binder.onClick("//btnBuyTimes", [] { actor().buyBattleTimes(); });
    for (int i = 1; i <= kSlotsPerPage; ++i) {
        Slot& slot = widgets_->slots[static_cast<std::size_t>(i - 1)];
        binder.need<engine::Node>("//hero" + std::to_string(i) + "//imgLevel")->setVisible(false);
        // The slot number is captured by value because the loop variable is gone when the touch
        // comes. Which defender it means is worked out at the tap, so the listener stays right
        // after a page turn or a refresh.
        slot.root->addTouchEventListener([this, i](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) {
                tapSlot(i);
            }
        });
    }
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
    registEvent(EVT::LEGION_REFRESH_ATKTIME, EventHandler([this](const EventArgs&) { drawAtkTimes(); }),
                this);
    registEvent([this](const evt::LEGION_REFRESH_TOWER& e) { refresh(e.tower); }, this);
    registHearbeat();
    drawTower();
    startBar();
    drawAtkTimes();
    drawSlots();
    drawArrows();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Type 0 has no row to ask for; the 0 returned makes startBar aim at an empty bar instead of
// dividing.
std::int64_t LegionBattleAtkHero::fullDefence() const {
    return towerType_ != 0 ? LegionActor::getTowerBlood(towerType_) : 0;
}

void LegionBattleAtkHero::drawTower() {
    widgets_->towerLine->setString(
        gamedata::getConsStr(151045, {towerName(towerType_), tower_.def, fullDefence()}));
}

void LegionBattleAtkHero::startBar() {
    const std::int64_t full = fullDefence();
    // With 300 of 400 left the target is 75 percent.
    barTarget_ = full > 0 ? static_cast<double>(tower_.def) / static_cast<double>(full) * 100 : 0;
    const double start = widgets_->bar->getPercent();
    // Speed is in percent per second and carries a sign. From 0 to 75 it is 75 / 1 = 75; a later
    // drop from 75 to 60 gives -15 / 0.5 = -30.
    barSpeed_ = (barTarget_ - start) / barDuration(start, barTarget_);
    animating_ = true;
}

void LegionBattleAtkHero::heartbeat(double seconds) {
    if (!animating_) {
        return;
    }
    const double step = barSpeed_ * seconds;
    const double now = widgets_->bar->getPercent();
    // When the next step would reach or pass the target, the bar is set exactly on it and the
    // animation ends, so it can't swing around the target. If start and target are equal, both
    // sides are 0 and the first beat ends it.
    if (std::abs(barTarget_ - now) <= std::abs(step)) {
        widgets_->bar->setPercent(static_cast<float>(barTarget_));
        animating_ = false;
        return;
    }
    widgets_->bar->setPercent(static_cast<float>(now + step));
}

// Slots count from 1 on the current page: page 2, slot 3 is place (2 - 1) * 4 + 3 - 1 = 6. A place
// past the lineup's end or one with player id "0" is empty and gives null. The pointer leads into
// tower_.formation, so it must not be kept across a refresh, which replaces that list.
const LegionDefender* LegionBattleAtkHero::defenderAt(int slot) const {
    const std::size_t place = static_cast<std::size_t>((page_ - 1) * kSlotsPerPage + slot - 1);
    if (place >= tower_.formation.size() || tower_.formation[place].record.playerid == "0") {
        return nullptr;
    }
    return &tower_.formation[place];
}

// The range is tested before the array is indexed, and widgets_ before it is read, so a call
// before build gives false.
bool LegionBattleAtkHero::slotLive(int slot) const {
    return slot >= 1 && slot <= kSlotsPerPage && widgets_ &&
           widgets_->slots[static_cast<std::size_t>(slot - 1)].root->isTouchEnabled();
}

// The same four slots serve every page, so visibility, grey and touch are set in both directions;
// a value set only one way would stay behind from the previous page's defender.
void LegionBattleAtkHero::drawSlots() {
    for (int i = 1; i <= kSlotsPerPage; ++i) {
        Slot& slot = widgets_->slots[static_cast<std::size_t>(i - 1)];
        const LegionDefender* defender = defenderAt(i);
        const bool shown = defender != nullptr;
        slot.head->setVisible(shown);
        slot.name->setVisible(shown);
        slot.power->setVisible(shown);
        slot.def->setVisible(shown);
        // The test of shown comes first because defender is null for an empty slot.
        slot.destroyed->setVisible(shown && defender->record.defense == 0);
        if (!shown) {
            slot.root->setTouchEnabled(false);
            continue;
        }
        const pkt::FactionPvpFormationInfo& record = defender->record;
        slot.bg->loadTexture(atkHeroColourPath(GlobaVar::icon_equip_bg, record.color));
        slot.frame->loadTexture(atkHeroColourPath(GlobaVar::hero_color, record.color));
        slot.head->loadTexture(GlobalFun::getKnightIcon(std::to_string(record.avatar)));
        slot.name->setString(record.name);
        slot.power->setString(GlobalFun::GetWan(record.zdl));
        slot.def->setString(std::to_string(record.defense));
        for (engine::ui::Text* label : {slot.name.get(), slot.power.get(), slot.def.get()}) {
            label->enableOutline(kOutline);
        }
        const bool beaten = record.defense == 0;
        GlobalFun::SetImageViewGray(slot.head, nullptr, beaten);
        GlobalFun::SetImageViewGray(slot.frame, nullptr, beaten);
        // A beaten defender stays visible but grey and takes no touches; slotLive reads this same
        // flag.
        slot.root->setTouchEnabled(!beaten);
    }
}

void LegionBattleAtkHero::drawArrows() {
    widgets_->prev->setVisible(page_ > 1);
    widgets_->next->setVisible(page_ < pageCount_);
}

// The clamp makes a step past either end redraw the same page: page 1 with -1 stays 1.
void LegionBattleAtkHero::turnPage(int delta) {
    page_ = std::clamp(page_ + delta, 1, pageCount_);
    drawSlots();
    drawArrows();
}

void LegionBattleAtkHero::drawAtkTimes() {
    widgets_->atkTime->setString(std::to_string(actor().getBatAtkTimes()));
}

void LegionBattleAtkHero::tapSlot(int slot) {
    const LegionDefender* defender = defenderAt(slot);
    // Checked again although drawSlots turns off touch for these slots, because tapSlot is public
    // and can be called directly. It also comes before the attack count, so an empty or beaten
    // slot never leads to a purchase.
    if (defender == nullptr || defender->record.defense == 0) {
        return;
    }
    if (actor().getBatAtkTimes() <= 0) {
        actor().buyBattleTimes();
        return;
    }
    // The tower is noted in the guild state before the fight request is sent.
    actor().setAtkTowerIndex(towerType_);
    LegionBattleMsg::startFight(static_cast<std::uint8_t>(actor().getAtkIndex()),
                                static_cast<std::uint8_t>(towerType_),
                                static_cast<std::uint8_t>(defender->index));
}

// The page and tower type are kept, so the player stays on the page being viewed. The bar starts
// from where it stands now, even in the middle of a movement, and runs to the new defence.
void LegionBattleAtkHero::refresh(const LegionEnemyTower& tower) {
    tower_ = tower;
    drawTower();
    startBar();
    drawSlots();
    drawArrows();
}
