/*
 * Draws an equipment's star progress and payment choices, sends star-up requests and plays their
 * replies. A press or an auto run goes through SxBtn, which checks the cost and sends; the reply
 * event reaches SxResult, which refreshes the frame's record and gives the text lines to the
 * animator. middleAni then either lets the auto run make its next attempt or, after a gained star,
 * starts the star's flight, which ends in the success window. Meanwhile isAni_ holds back the
 * manual button, and sucShow_ carries the gained star from the reply to the flight.
 */
#include "app/ui/bag/EquipStarPage.h"

#include "app/global/CoreHooks.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipStarSucShowUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_EQUIPDEV_PAGE(3, EquipStarPage);

namespace {

constexpr const char* kAutoOnImage = "equipment/tingzhia.png";
constexpr const char* kAutoOffImage = "equipment/zidongshengxi.png";
constexpr const char* kStarEffect = "effect_shengxing_xingxing";
constexpr const char* kTopStarTip = "Vashtor，该装备升星已满级";
// Longest time in seconds that a reply holds the manual button back if middleAni does not come to
// take over.
constexpr double kLockClearDelay = 1.0;
constexpr double kCriticalBadgeSeconds = 0.4;
constexpr double kStarFlightSeconds = 1.0;
constexpr float kStarFlightRotation = -135;
constexpr float kPageStarScale = 0.5f;
constexpr float kStripGap = 10;
// Centres of the payment panels for three, two or one offered ways. Neighbours are 210 apart and
// each set is centred on 310: (205 + 415) / 2 = 310.
constexpr std::array<float, 3> kThreeSlots{100, 310, 520};
constexpr std::array<float, 2> kTwoSlots{205, 415};
constexpr float kOneSlot = 310;

// Cuts the value down to a whole number, so callers that show a difference take the floor of both
// ends first.
std::string plus(double value) {
    return "+" + std::to_string(engine::floorWhole(value));
}

// The attribute the star table gives at this star and progress, or 0 when the table has no value
// for it.
double starValue(std::int64_t equipId, std::int64_t star, double exp) {
    const auto value = gamedata::starUpAttribute(equipId, star, exp);
    return value ? value->value : 0;
}

// Gives a record whose star data is filled in. A null record or one that already has the data
// comes back as it is; otherwise a copy is filled, so that the record shared with other holders
// stays unchanged.
bag::EquipPtr withDefaults(const bag::EquipPtr& record) {
    if (!record || !record->data.exdata.empty()) {
        return record;
    }
    auto filled = std::make_shared<bag::EquipRecord>(*record);
    EquipStarRules::fillDefaultStarRecord(filled->data);
    return filled;
}

}  // namespace

// Keeps a pointer to the frame and binds the widgets. The other methods read both, so build has to
// come first.
void EquipStarPage::build(EquipDevFrame& frame, WidgetBinder& binder) {
    frame_ = &frame;
    const std::string root = "//Panel_sx/";
    const auto payPanel = [&root](std::size_t way) {
        return root + "Panel_normal/Panel_pay" + std::to_string(way);
    };
    w_ = Widgets{
        .curTitle = binder.ref<engine::ui::Text>(root + "Text_curTitle"),
        .cur = binder.ref<engine::ui::Text>(root + "Text_cur"),
        .luck = binder.ref<engine::ui::Text>(root + "Text_luck"),
        .chance = binder.ref<engine::ui::ImageView>(root + "Image_chance"),
        .strip = binder.ref<engine::ui::Layout>(root + "Panel_xingxing"),
        .bar = binder.ref<engine::ui::LoadingBar>(root + "LoadingBar_exp"),
        .exp = binder.ref<engine::ui::Text>(root + "Text_exp"),
        .normal = binder.ref<engine::Node>(root + "Panel_normal"),
        .nextStarTitle = binder.ref<engine::ui::Text>(root + "Panel_normal/Text_nextStarTitle"),
        .nextTitle = binder.ref<engine::ui::Text>(root + "Panel_normal/Text_nextTitle"),
        .next = binder.ref<engine::ui::Text>(root + "Panel_normal/Text_next"),
        .add = binder.ref<engine::Node>(root + "Panel_normal/Panel_add"),
        .addTitle = binder.ref<engine::ui::Text>(root + "Panel_normal/Panel_add/Text_addTitle"),
        .addValue = binder.ref<engine::ui::Text>(root + "Panel_normal/Panel_add/Text_add"),
        .pay = partsOf<Payment, 3>([&](std::size_t i) {
            // The array counts from 0 but the panels and payment ways from 1: element 0 is
            // Panel_pay1 and way 1. The same - 1 appears wherever a way picks an element of `pay`.
            const std::string name = payPanel(i + 1);
            return Payment{.panel = binder.ref<engine::ui::Layout>(name),
                           .cost = binder.ref<engine::ui::Text>(name + "/Text_cost"),
                           .tick = binder.ref<engine::Node>(name + "//Image_tick")};
        }),
        .top = binder.ref<engine::Node>(root + "Panel_top"),
        .sx = binder.ref<engine::ui::Button>(root + "Button_sx"),
        .autoButton = binder.ref<engine::ui::Button>(root + "Button_auto"),
        .critical = binder.ref<engine::Node>(root + "Image_bj"),
        .effect = binder.ref<engine::ui::Layout>(root + "Panel_effect"),
        .pager = binder.ref<engine::Node>("Panel_pager"),
    };
    for (int way = 1; way <= 3; ++way) {
        binder.onClick(payPanel(static_cast<std::size_t>(way)), [this, way] { choosePayment(way); });
    }
    // The isAni_ check sits here and not in SxBtn, because the auto run calls SxBtn itself and is
    // paced by middleAni.
    binder.onClick(root + "Button_sx", [this] {
        if (!isAni_) {
            SxBtn();
        }
    });
    binder.onClick(root + "Button_auto", [this] { pressAuto(); });
    frame.window().registEvent([this](const evt::EQUIP_UPSATRT_RET& event) { SxResult(event.reply); });
}

void EquipStarPage::redraw(const bag::EquipPtr& /*record*/) {
    SxInitData();
}

void EquipStarPage::SxInitData() {
    const bag::EquipPtr& record = frame_->record();
    // updateSX sets this flag again from the table row, but returns early when there is no record
    // or row; the value set here then stands.
    canStarUp_ = record && !gamedata::atHighestStar(record->data.defineid,
                                                    EquipStarRules::starRecordOf(record->data).upstarlevel);
    w_->add->setVisible(false);
    updateSX();
}

const gamedata::EquipUpstarRow* EquipStarPage::currentRow() const {
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return nullptr;
    }
    // Looks the row up anew for the record's present star on every call, so a row fetched before a
    // reply may not be the one that applies after it. Null without a record.
    return gamedata::currentStarRow(record->data.defineid,
                                    EquipStarRules::starRecordOf(record->data).upstarlevel);
}

void EquipStarPage::updateSX() {
    const bag::EquipPtr& record = frame_->record();
    const gamedata::EquipUpstarRow* row = currentRow();
    if (!record || row == nullptr) {
        return;
    }
    const pkt::EquipExData star = EquipStarRules::starRecordOf(record->data);
    const std::int64_t defineid = record->data.defineid;
    // At the last star the bar is full and the next-star part gives way to the top panel; below it
    // the payments, next value and progress are drawn. The attribute name, luck, chance, present
    // value and star strip after the branch are drawn in both cases.
    const bool top = star.upstarlevel >= row->equip_maxstar;
    w_->normal->setVisible(!top);
    w_->top->setVisible(top);
    if (top) {
        canStarUp_ = false;
        w_->bar->setPercent(100);
        w_->exp->setVisible(false);
        w_->add->setVisible(false);
        w_->effect->removeAllChildren();
        w_->pay[EquipStarRules::kPayCoupons - 1].panel->setVisible(false);
    } else {
        canStarUp_ = true;
        // Has to run before drawExpectedGain, which reads the way_ that drawPayments settles.
        drawPayments(*row);
        // The next star's value is taken at progress 0, the point where that star begins.
        w_->next->setString(plus(starValue(defineid, star.upstarlevel + 1, 0)));
        drawExpectedGain();
        // 30 of 120 gives 25 percent. A maximum of 0 would divide by zero, so it counts as an
        // empty bar.
        const double percent = row->equip_maxexp > 0 ? star.upstarexp * 100.0 / row->equip_maxexp : 0;
        w_->bar->setPercent(static_cast<float>(percent));
        w_->exp->setVisible(true);
        w_->exp->setString(std::to_string(star.upstarexp) + "/" +
                           std::to_string(static_cast<std::int64_t>(row->equip_maxexp)));
        w_->nextStarTitle->setString(GlobalFun::getConsStr(kNextStarText, star.upstarlevel + 1));
    }
    const std::string name = GlobalFun::ProtyName(row->equip_exttype);
    w_->curTitle->setString(name);
    w_->nextTitle->setString(name);
    w_->addTitle->setString(name);
    w_->luck->setString(std::to_string(star.upstarlucky));
    w_->chance->loadTexture("equipment/" + gamedata::starUpSuccessGrade(*row, star.upstarsuc) + ".png");
    w_->cur->setString(plus(starValue(defineid, star.upstarlevel, star.upstarexp)));
    drawStrip(row->equip_maxstar, star.upstarlevel);
}

// Shows the ways that have a cost, spreads them over the slots and settles which one is ticked.
void EquipStarPage::drawPayments(const gamedata::EquipUpstarRow& row) {
    const std::vector<int> offered = gamedata::offeredPayments(row);
    for (int way = 1; way <= 3; ++way) {
        Payment& pay = w_->pay[static_cast<std::size_t>(way - 1)];
        const std::int64_t cost = gamedata::entryOr<std::int64_t>(row.use, static_cast<std::size_t>(way));
        pay.panel->setVisible(cost > 0);
        // Fragments are shown as held/needed, the other ways by cost alone.
        pay.cost->setString(way == EquipStarRules::kPayFragments
                                ? std::to_string(fragmentsHeld()) + "/" + std::to_string(cost)
                                : std::to_string(cost));
    }
    // The slot follows the order among the offered ways, not the way's number: if ways 1 and 3 are
    // offered, way 1 goes to 205 and way 3 to 415.
    for (std::size_t i = 0; i < offered.size(); ++i) {
        float x = kOneSlot;
        if (offered.size() == 2) {
            x = kTwoSlots[i];
        } else if (offered.size() == 3) {
            x = kThreeSlots[i];
        }
        Payment& pay = w_->pay[static_cast<std::size_t>(offered[i] - 1)];
        pay.x = x;
        // `x` is the panel's centre, while the position set is its left edge: at slot 310 a panel
        // 200 wide is placed at 210.
        pay.panel->setPositionX(x - pay.panel->getContentSize().width / 2);
    }
    // The earlier choice is passed in and may be replaced, as a new row can offer other ways. The
    // ticks are then set from the result.
    way_ = gamedata::chosenPayment(row, way_);
    for (int way = 1; way <= 3; ++way) {
        w_->pay[static_cast<std::size_t>(way - 1)].tick->setVisible(way == way_);
    }
}

void EquipStarPage::drawExpectedGain() {
    const bag::EquipPtr& record = frame_->record();
    // A way_ below 1 means no payment is chosen, so there is no gain to show.
    if (!record || way_ < 1) {
        w_->add->setVisible(false);
        return;
    }
    const pkt::EquipExData star = EquipStarRules::starRecordOf(record->data);
    const gamedata::EquipUpstarRow* row = currentRow();
    const double added = row == nullptr ? 0
                                        : static_cast<double>(gamedata::entryOr<std::int64_t>(
                                              row->addexp, static_cast<std::size_t>(way_)));
    // Both ends are floored before subtracting so that the gain matches the whole numbers on the
    // page: from 10.6 to 11.2 it shows 11 - 10 = +1, though the real difference is 0.6.
    const double before = std::floor(starValue(record->data.defineid, star.upstarlevel, star.upstarexp));
    const double after =
        std::floor(starValue(record->data.defineid, star.upstarlevel, star.upstarexp + added));
    w_->add->setVisible(true);
    w_->addValue->setString(plus(after - before));
}

// Rebuilds the strip from nothing on every call, one image per place, centred as a group.
void EquipStarPage::drawStrip(std::int64_t places, std::int64_t star) {
    w_->strip->removeAllChildren();
    const std::vector<EquipStarRules::StarPlace> strip = EquipStarRules::starStrip(places, star);
    const float width = w_->strip->getContentSize().width;
    float starWidth = 0;
    std::vector<engine::ui::ImageView::Ptr> images;
    for (const EquipStarRules::StarPlace& place : strip) {
        auto image = engine::ui::ImageView::create();
        image->loadTexture(!place.lit         ? "yangcheng/xingxingdi.png"
                           : place.secondTier ? "common/xing02.png"
                                              : "yangcheng/xingxing.png");
        // The widest image sets the spacing, so lit and unlit stars of different sizes keep equal
        // distances.
        starWidth = std::max(starWidth, image->getContentSize().width);
        images.push_back(image);
    }
    // Five stars 30 wide take 5 x 30 + 4 x 10 = 190. In a strip 400 wide the first centre is at
    // (400 - 190) / 2 + 15 = 120 and the last at 280, which leaves 120 on each side. The size
    // check keeps the unsigned size() - 1 from wrapping when there are no images.
    const float total = static_cast<float>(images.size()) * starWidth +
                        kStripGap * static_cast<float>(images.size() > 0 ? images.size() - 1 : 0);
    float x = (width - total) / 2 + starWidth / 2;
    for (const auto& image : images) {
        image->setPosition(x, w_->strip->getContentSize().height / 2);
        w_->strip->addChild(image);
        x += starWidth + kStripGap;
    }
}

std::int64_t EquipStarPage::fragmentsHeld() const {
    const bag::EquipPtr& record = frame_->record();
    if (!record) {
        return 0;
    }
    const std::optional<std::int64_t> fragment = gamedata::getFragIDWithTargetID(record->data.defineid);
    // An equipment with no fragment assigned to it counts as 0 held.
    return fragment ? InventoryData::get().GetItemCount(ItemShowType::equipmentsp, *fragment) : 0;
}

void EquipStarPage::choosePayment(int way) {
    // With way_ at 0 nothing is ticked, and way_ - 1 below would index outside the array.
    if (way == way_ || way_ == 0) {
        return;
    }
    const bag::EquipPtr& record = frame_->record();
    if (!record || gamedata::atHighestStar(record->data.defineid,
                                           EquipStarRules::starRecordOf(record->data).upstarlevel)) {
        if (CoreHooks::get().showTips) {
            CoreHooks::get().showTips(kTopStarTip);
        }
        return;
    }
    w_->pay[static_cast<std::size_t>(way_ - 1)].tick->setVisible(false);
    w_->pay[static_cast<std::size_t>(way - 1)].tick->setVisible(true);
    way_ = way;
    // Each way adds its own amount of progress, so the expected gain changes with the choice.
    drawExpectedGain();
}

// Returns true only when a request was sent. autoSx relies on this to end the run on any refusal:
// top star, no cost for the chosen way or too little to pay.
bool EquipStarPage::SxBtn() {
    if (!canStarUp_) {
        GlobalFun::showTips(gamedata::kTextStarUpMax);
        return false;
    }
    const bag::EquipPtr& record = frame_->record();
    const gamedata::EquipUpstarRow* row = currentRow();
    // currentRow gives null when there is no record, so `record` is read here only when it exists.
    const std::optional<EquipStarRules::PayCost> cost =
        row == nullptr ? std::nullopt : EquipStarRules::payCost(*row, record->data.defineid, way_);
    if (!cost) {
        return false;
    }
    bool enough = false;
    // Fragments are checked as an item by their id, the other ways as goods of the player by type.
    if (cost->way == EquipStarRules::kPayFragments) {
        enough = GlobalFun::isItemEnough(cost->rewardType, cost->defineId, static_cast<double>(cost->amount),
                                         true);
    } else {
        enough = PlayerData::get().isGoodsEnough(cost->rewardType, static_cast<double>(cost->amount), true);
    }
    if (!enough) {
        return false;
    }
    sendMsg_EquipShengXing(frame_->uuid(), cost->way);
    return true;
}

// Handles a star-up reply: compares the record before and after, remembers a gained star for
// middleAni and starts the text animation.
void EquipStarPage::SxResult(const pkt::SC_EquipUpStarRet& reply) {
    // Must be taken before updateData, as the frame's record is read again afterwards and the two
    // are compared.
    const bag::EquipPtr before = withDefaults(frame_->record());
    frame_->updateData();
    frame_->updateAttr();
    const bag::EquipPtr after = withDefaults(frame_->record());
    if (!before || !after) {
        return;
    }
    const pkt::EquipExData oldStar = EquipStarRules::starRecordOf(before->data);
    const pkt::EquipExData newStar = EquipStarRules::starRecordOf(after->data);
    const bool rose = newStar.upstarlevel > oldStar.upstarlevel;
    if (rose && frame_->isWorn()) {
        frame_->updateCurEquipIconAttr();
    }
    isAni_ = true;
    // An earlier timer is cancelled first; otherwise it could fire during this reply's animation
    // and free the button too early.
    if (lockClear_) {
        w_->effect->unschedule(*lockClear_);
    }
    lockClear_ = w_->effect->scheduleOnce(
        [this] {
            lockClear_.reset();
            isAni_ = false;
        },
        kLockClearDelay);
    // Looked up with the star from before the reply, so the attribute name belongs to the star
    // that was being raised.
    const gamedata::EquipUpstarRow* oldRow =
        gamedata::currentStarRow(before->data.defineid, oldStar.upstarlevel);
    if (rose) {
        const auto [valueBefore, valueAfter] =
            EquipStarRules::valuesAroundStar(after->data.defineid, newStar.upstarlevel);
        // Filled only when the star rose. middleAni takes its presence as the sign to fly the star
        // instead of going on.
        sucShow_ = SuccessShow{
            after, oldRow != nullptr ? GlobalFun::ProtyName(oldRow->equip_exttype) : std::string(),
            valueBefore, valueAfter};
        // Stays open through the flight until sxSucShow closes it.
        frame_->window().showUI(eUI::UI_Empty);
    }
    const EquipStarRules::ReplyLines lines = EquipStarRules::replyLines(reply);
    // Kept for endAni, which runs later and has no access to the reply.
    issuc_ = lines.success;
    // The headline is there for each reply. A success adds the attribute and progress lines, a
    // failure the luck line. Their tags are the keys endAni uses for the rolling numbers.
    std::vector<AttrTipsUI_new::TextData> texts;
    texts.push_back(AttrTipsUI_new::makeTextData(
        1, nullptr,
        AttrTipsUI_new::makeTextInfo(lines.headline, {lines.red, lines.green, lines.blue}, lines.size),
        "suc"));
    if (lines.success) {
        const std::string name =
            oldRow != nullptr ? GlobalFun::ProtyName(oldRow->equip_exttype) : std::string();
        // The floors are taken first, as in drawExpectedGain: from 20.9 to 23.1 the gain is 23 -
        // 20 = 3, while flooring the difference of 2.2 would give 2.
        const double gain =
            std::floor(starValue(after->data.defineid, newStar.upstarlevel, newStar.upstarexp)) -
            std::floor(starValue(before->data.defineid, oldStar.upstarlevel, oldStar.upstarexp));
        texts.push_back(AttrTipsUI_new::makeTextData(
            1, w_->cur, AttrTipsUI_new::makeTextInfo(name + plus(gain)), "value"));
        texts.push_back(
            AttrTipsUI_new::makeTextData(1, w_->exp, AttrTipsUI_new::makeTextInfo(lines.amountLine), "exp"));
        if (lines.criticalBadge) {
            w_->critical->setVisible(true);
            w_->critical->scheduleOnce([critical = w_->critical] { critical->setVisible(false); },
                                       kCriticalBadgeSeconds);
        }
    } else {
        texts.push_back(AttrTipsUI_new::makeTextData(1, w_->luck,
                                                     AttrTipsUI_new::makeTextInfo(lines.amountLine), "luck"));
    }
    // Without an animator no text plays, and the timer set above is what clears isAni_.
    if (AttrTipsUI_new* animator = frame_->animator("sx")) {
        animator->setTextData(std::move(texts));
        animator->startUp(before, after);
    }
}

void EquipStarPage::middleAni(const bag::EquipPtr& /*before*/, const bag::EquipPtr& /*after*/) {
    // From here on this method decides when the button is freed. A timer left running would clear
    // isAni_ in the middle of the star's flight.
    if (lockClear_) {
        w_->effect->unschedule(*lockClear_);
        lockClear_.reset();
    }
    // A gained star ends the auto run. isAni_ stays set on this path until sxSucShow clears it
    // after the flight.
    if (sucShow_) {
        auto_.handle(EquipStarRules::AutoStarUp::Event::starGained);
        setAuto(false);
        flyStar();
        return;
    }
    isAni_ = false;
    // The auto state decides whether another attempt follows. isAni_ is cleared first, because the
    // request sent next sets it again when its reply arrives.
    if (auto_.handle(EquipStarRules::AutoStarUp::Event::replyShown)) {
        autoSx();
    }
}

// Gives the animator the start, end and format of the numbers to roll: attribute and progress
// after a success, luck after a failure. Nothing is returned when either record is missing.
std::optional<AttrTipsRollData> EquipStarPage::endAni(const bag::EquipPtr& before,
                                                      const bag::EquipPtr& after) {
    const bag::EquipPtr old = withDefaults(before);
    const bag::EquipPtr now = withDefaults(after);
    if (!old || !now) {
        return std::nullopt;
    }
    const pkt::EquipExData oldStar = EquipStarRules::starRecordOf(old->data);
    const pkt::EquipExData newStar = EquipStarRules::starRecordOf(now->data);
    AttrTipsRollData roll;
    if (issuc_) {
        // The row of the new star, so after a rise the progress text already shows that star's
        // maximum.
        const gamedata::EquipUpstarRow* row =
            gamedata::currentStarRow(now->data.defineid, newStar.upstarlevel);
        const std::string maxExp =
            row != nullptr ? std::to_string(static_cast<std::int64_t>(row->equip_maxexp)) : "0";
        roll.formats["value"] = "+%s";
        roll.from["value"] = starValue(old->data.defineid, oldStar.upstarlevel, oldStar.upstarexp);
        roll.to["value"] = starValue(now->data.defineid, newStar.upstarlevel, newStar.upstarexp);
        roll.rates["value"] = AttrTipsRollData::Rate{"value", roll.to["value"] - roll.from["value"]};
        roll.formats["exp"] = "%s/" + maxExp;
        roll.from["exp"] = oldStar.upstarexp;
        roll.to["exp"] = newStar.upstarexp;
        roll.rates["exp"] = AttrTipsRollData::Rate{"value", roll.to["exp"] - roll.from["exp"]};
        const bool top = row == nullptr || newStar.upstarlevel >= row->equip_maxstar;
        // The bar jumps to its new place at once, only the texts roll. A missing row, the top star
        // or a maximum of 0 shows it full.
        w_->bar->setPercent(top || row->equip_maxexp <= 0
                                ? 100.0f
                                : static_cast<float>(newStar.upstarexp * 100.0 / row->equip_maxexp));
    } else {
        roll.formats["luck"] = "%s";
        roll.from["luck"] = oldStar.upstarlucky;
        roll.to["luck"] = newStar.upstarlucky;
        roll.rates["luck"] = AttrTipsRollData::Rate{"value", roll.to["luck"] - roll.from["luck"]};
    }
    return roll;
}

// Redraws from the frame's record and ignores the argument, as redraw does. Unlike redraw it does
// not go through SxInitData.
void EquipStarPage::updatePage(const bag::EquipPtr& /*record*/) {
    updateSX();
}

engine::FiniteTimeActionPtr EquipStarPage::getAction(const std::string& lineTag) {
    return equipdev::risingNote(lineTag, "suc");
}

EquipDevAttrDiff EquipStarPage::calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) {
    // Computes the attributes of each record from its own star and progress, so the difference
    // holds only what starring changed.
    return equipdev::attrDiff(before, after, [](const bag::EquipRecord& record) {
        const pkt::EquipExData star = EquipStarRules::starRecordOf(record.data);
        return itemloader::calSxAttrValue(record.data.defineid, star.upstarlevel, star.upstarexp);
    });
}

void EquipStarPage::pressAuto() {
    if (!GlobalFun::funcIsOpen(kAutoFunction, true)) {
        return;
    }
    // The tap changes the auto state and setAuto draws the result. If the tap switched the run
    // off, autoSx does nothing.
    setAuto(auto_.handle(EquipStarRules::AutoStarUp::Event::tapped));
    autoSx();
}

void EquipStarPage::autoSx() {
    // SxBtn is called only while the run is on. When it sends nothing no reply will come to carry
    // the run on, so the run is ended here.
    if (auto_.on() && !SxBtn()) {
        auto_.handle(EquipStarRules::AutoStarUp::Event::attemptNotSent);
        setAuto(false);
    }
}

// Changes only the two buttons, not auto_; callers pass the event to auto_ themselves. The manual
// button is off while a run is on.
void EquipStarPage::setAuto(bool on) {
    w_->autoButton->loadTextureNormal(on ? kAutoOnImage : kAutoOffImage);
    w_->sx->setEnabled(!on);
    w_->sx->setBright(!on);
}

void EquipStarPage::flyStar() {
    if (!sucShow_) {
        return;
    }
    // Copied because the stop call just below resets sucShow_. The copy then goes on into the
    // callback, which runs when the flight ends.
    const SuccessShow show = *sucShow_;
    stopXxEffMvtoUpXx();
    auto star = engine::ui::ImageView::create();
    star->setName(kStarEffect);
    star->loadTexture("effect/effect_shengxing_xingxing.png");
    star->setScale(kPageStarScale);
    star->setRotation(kStarFlightRotation);
    engine::Node& root = frame_->layoutRoot();
    // The bottom middle of the bar goes through world space into the root's space, since the star
    // is added to the root and not to the bar.
    const engine::Vec2 from = w_->bar->convertToWorldSpace({w_->bar->getContentSize().width / 2, 0});
    star->setPosition(root.convertToNodeSpace(from));
    const engine::Vec2 to = w_->pager->getPosition();
    root.addChild(star);
    flyingStar_ = star;
    // The callback runs only if the flight completes. stopXxEffMvtoUpXx stops the star's actions,
    // so a cancelled flight opens no success window.
    star->runAction(engine::Sequence::create(
        engine::MoveTo::create(kStarFlightSeconds, to), engine::CallFunc::create([this, show] {
            stopXxEffMvtoUpXx();
            frame_->window().showUI(eUI::UI_EQUIPMENT_SX_SUC_SHOW,
                                    EquipmentSXSucShowUI::Args{.record = show.record,
                                                               .uuid = {},
                                                               .attrName = show.attrName,
                                                               .before = show.before,
                                                               .after = show.after});
            sxSucShow();
        })));
}

// Ends the rise that SxResult began: frees the manual button and closes the empty window opened
// there.
void EquipStarPage::sxSucShow() {
    GlobalFun::showFullLight();
    isAni_ = false;
    frame_->window().close(eUI::UI_Empty);
}

// Works with or without a star in flight, and also drops a gained star whose flight has not begun.
void EquipStarPage::stopXxEffMvtoUpXx() {
    if (flyingStar_) {
        flyingStar_->stopAllActions();
        flyingStar_->removeFromParent();
        flyingStar_.reset();
    }
    sucShow_.reset();
}

// Ends what is tied to the piece shown: the flight and the auto run. The event is sent and the
// buttons redrawn only if a run was on.
void EquipStarPage::stop() {
    stopXxEffMvtoUpXx();
    if (auto_.on()) {
        auto_.handle(EquipStarRules::AutoStarUp::Event::itemChanged);
        setAuto(false);
    }
}

void EquipStarPage::shown() {
    // Refreshes just the fragment count, leaving the rest of the page as last drawn.
    updateSXspNum();
}

void EquipStarPage::updateSXspNum() {
    const gamedata::EquipUpstarRow* row = currentRow();
    if (row == nullptr) {
        return;
    }
    // kPayFragments is used as it is in `use`, but less 1 in `pay`, which counts from 0.
    w_->pay[EquipStarRules::kPayFragments - 1].cost->setString(
        std::to_string(fragmentsHeld()) + "/" +
        std::to_string(gamedata::entryOr<std::int64_t>(row->use, EquipStarRules::kPayFragments)));
}

bool EquipStarPage::paymentShown(int way) const {
    // The range is tested before the index is formed, so a way outside 1 to 3 gives false.
    return way >= 1 && way <= 3 && w_->pay[static_cast<std::size_t>(way - 1)].panel->isVisible();
}

float EquipStarPage::paymentX(int way) const {
    // The centre that drawPayments last gave this way, not the panel's left edge. A way that is no
    // longer offered keeps its earlier value.
    return way >= 1 && way <= 3 ? w_->pay[static_cast<std::size_t>(way - 1)].x : 0;
}
