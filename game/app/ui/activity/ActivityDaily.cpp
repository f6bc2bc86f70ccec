/*
 * Holds the player's sign-in record and draws the sign-in page from it, with a day grid on one
 * panel and a prize draw on the other. Server data is written into the one shared record, which
 * then feeds the roulette, the page's tip and the page itself if one exists. A button press only
 * sends a request; the counts move when the accepted reply arrives, and the page redraws from the
 * record. The page can come before the record or after it, so a missing entry counts as nothing to
 * sign.
 */
#include "app/ui/activity/ActivityDaily.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/roulette/Roulette.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace SignRecord {
namespace {

// The one record of the run, built on first use. Callers outside reach it through the const
// `get()`, so changes to it stay in this file, apart from the entries, which are handed out as
// shared pointers.
Record& held() {
    static Record record;
    return record;
}

// Whether the page's tip was reported since load or the last ACTIVITY_REMOVEPAGE.
bool& tipReported() {
    static bool reported = false;
    return reported;
}

constexpr std::int64_t kTextRefused = 112300;

}  // namespace

const Record& get() {
    return held();
}

// Kinds count from 1 and the list from 0, so kind 1 reads element 0. A kind of 0 wraps to a huge
// index and fails the range test, which gives null just as a record that has not arrived does.
std::shared_ptr<pkt::SignOneData> entry(SignType kind) {
    const auto index = static_cast<std::size_t>(kind) - 1;
    return index < held().list.size() ? held().list[index] : nullptr;
}

// A sign-in is open while the two counts differ: with `curtimes` 5 and `alreaydtimes` 4 it is
// open, and at 5 and 5 it is closed. With no entry it is closed.
bool open(SignType kind) {
    const auto found = entry(kind);
    return found && found->curtimes != found->alreaydtimes;
}

bool secondSet() {
    return held().signtimes == 1;
}

// The same day number leads to a different table row in each set, so a row must not be kept once
// `signtimes` may have changed.
std::int64_t rowOfDay(std::int64_t day) {
    return SignInTables::signRowOf(day, secondSet());
}

// Doubling needs a row with a VIP level above 0 that the player has reached. A reward of 50 on a
// row of level 3 becomes 100 for a level 3 player and stays 50 for a level 2 player; a row of
// level 0 never doubles.
std::vector<RewardEntry> normalRewards(std::int64_t day, std::int64_t vipLevel) {
    const std::int64_t row = rowOfDay(day);
    const gamedata::SignEncRow* data = SignInTables::signRow(row);
    const bool doubled = data != nullptr && data->viplevel > 0 && data->viplevel <= vipLevel;
    std::vector<RewardEntry> rewards;
    for (const gamedata::RewardRecord& reward : SignInTables::signRewards(row, SignType::Normal)) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(reward.enctype), static_cast<int>(reward.id),
                                                doubled ? reward.num * 2 : reward.num));
    }
    return rewards;
}

// Only the normal sign-in feeds the tip of this page; an open draw does not light it.
void reportTip() {
    const bool on = open(SignType::Normal);
    ActivityPages::applyTip(tipReported(), ActivityType::Daily, on);
}

void forgetTip() {
    tipReported() = false;
}

// The record and the flag go back to their initial state together, so a tip reported for the old
// record is not taken as reported for the next one.
void reset() {
    held() = Record();
    tipReported() = false;
}

}  // namespace SignRecord

namespace {

// The slot is a function-local static, so it exists from the first call on, whichever of the
// packet handlers, the module loader or the pool reset comes first. Its callback clears the tip
// flag.
ActivityPageSlot<ActivityDaily>& dailySlot() {
    static ActivityPageSlot<ActivityDaily> pages([] { SignRecord::forgetTip(); });
    return pages;
}

constexpr std::int64_t kTextDrawDone = 110772;
constexpr float kWideScale = 0.8F;
constexpr float kScrollSeconds = 0.1F;
constexpr std::size_t kPerRow = 5;
constexpr const char* kGlow = "effect_arround_icon";
constexpr const char* kRechargePicture = "activity/chongzhitu.png";
constexpr const char* kDrawPicture = "activity/choujiangtu.png";

void paint(const DialogParts::ItemHead& head, engine::ui::Text* count, const gamedata::RewardRecord& reward,
           bool outlined) {
    DialogParts::paintReward(head, count, reward.enctype, reward.id, static_cast<double>(reward.num),
                             outlined);
}

}  // namespace

namespace SignRecord {

void onSignData(const pkt::SC_SignData& data) {
    // With this setting on, the record stays empty, so `entry` gives null and both kinds count as
    // closed. `loadDailySign` leaves the page unregistered under the same setting.
    if (Config::get().IOSTISHEN) {
        return;
    }
    Record& record = held();
    // Entries are patched in place, so the roulette's shared entry stays the record's.
    record.list.resize(data.list.size());
    // New objects are made only for the empty places `resize` added; the others are overwritten,
    // so a pointer handed out earlier sees the new counts.
    for (std::size_t k = 0; k < data.list.size(); ++k) {
        if (!record.list[k]) {
            record.list[k] = std::make_shared<pkt::SignOneData>();
        }
        *record.list[k] = data.list[k];
    }
    record.charge = data.charge;
    record.signtimes = data.signtimes;
    record.held = true;
    // The roulette gets its entry after the list is patched, and the tip and the page follow once
    // the whole record is up to date.
    RouletteDataPool::setNormalData({entry(SignType::High), record.charge});
    reportTip();
    if (const auto& page = dailySlot().instance()) {
        page->updateUI();
    }
}

void onSignUpOk(const pkt::SC_SignUpOk& reply) {
    // The reply's code is the only word on whether the sign-in took: a refusal changes no count and pays
    // nothing.
    if (reply.errorcode != 0) {
        engine::log::info("sign-in: the server refused the sign-in of kind {} (code {})", reply.signtype,
                          reply.errorcode);
        GlobalFun::showTips(kTextRefused);
        return;
    }
    if (reply.signtype == static_cast<std::uint8_t>(SignType::Normal)) {
        const auto normal = entry(SignType::Normal);
        if (!normal) {
            engine::log::error("sign-in: a sign-in reply came before any sign-in record");
            return;
        }
        // The count is raised here without waiting for another record from the server; this is
        // what closes the sign-in and turns off the button and the glow on the redraw below.
        normal->alreaydtimes = static_cast<std::uint8_t>(normal->alreaydtimes + 1);
        // The rewards are worked out from the tables on the client, for day `curtimes` and the VIP
        // level held at this moment; the reply's own fields are not used for them.
        const std::vector<RewardEntry> rewards =
            normalRewards(normal->curtimes, PlayerData::get().getVipLevel());
        // A live page reports the tip itself, through `updateUI` and `checkShowRedPoint`. Without
        // a page the tip has to be reported directly, or it would stay lit after the sign-in.
        if (const auto& page = dailySlot().instance()) {
            page->updateUI();
        } else {
            reportTip();
        }
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
        return;
    }
    if (reply.signtype == static_cast<std::uint8_t>(SignType::High)) {
        // The count goes up before the roulette is told to start and to refresh its mark, because
        // the roulette shares this entry and would otherwise still see the draw as open.
        if (const auto high = entry(SignType::High)) {
            high->alreaydtimes = static_cast<std::uint8_t>(high->alreaydtimes + 1);
        }
    }
    EventManager::sendEvent(evt::ROULETTE_NORMALSTARTRANDOM{static_cast<int>(reply.encid)});
    RouletteDataPool::showRedPoint();
}

}  // namespace SignRecord

// The badge has a path of its own because it sits in different places: inside the slot panel on
// the draw page, but beside the icon panel in a day cell.
ActivityDaily::Cell ActivityDaily::bindCell(WidgetBinder& binder, engine::Node& root, const std::string& path,
                                            const std::string& vip) {
    return Cell{
        .root = root,
        .background = binder.ref<engine::ui::ImageView>(path + "//Image_iconbg"),
        .icon = binder.ref<engine::ui::ImageView>(path + "//Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>(path + "//Image_color"),
        .count = binder.ref<engine::ui::Text>(path + "//Text_num"),
        .vip = binder.ref<engine::ui::ImageView>(vip),
    };
}

// The order matters: the widgets are bound first, the cell model is taken out before the grid
// clones it, and `showPage1` comes last because it redraws through all of them.
void ActivityDaily::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .page1 = binder.ref<engine::Node>("//Panel_page1"),
        .page2 = binder.ref<engine::Node>("//Panel_page2"),
        .grid = binder.ref<engine::ui::ScrollView>("//Panel_page1//ScrollView_scroll"),
        .dailyRed = binder.ref<engine::Node>("//Panel_page1//Button_daily//Image_red"),
        .ball = binder.ref<engine::ui::ImageView>("//Panel_page2//Image_ball"),
        .light = binder.ref<engine::Node>("//Panel_page2//ArmatureNode_light"),
        .daily = binder.onClickRef("//Panel_page1//Button_daily", [this] { signUp(SignType::Normal); }),
        .draw = binder.onClickRef<engine::ui::Button>("//Panel_page2//Button_chou", [this] { pressDraw(); }),
    };
    if (GlobalFun::isWideScene()) {
        widgets_->page1->setScale(kWideScale);
        widgets_->page2->setScale(kWideScale);
    }
    if (auto* model = binder.need<engine::Node>("//Panel_page1//Panel_dailyModel")) {
        // The shared pointer is taken before the model leaves its parent; otherwise the removal
        // could free the node that `fillGrid` clones from.
        cellModel_ = model->sharedPtr();
        model->removeFromParent(false);
    }
    binder.onClick("//Panel_page1//Button_exdaily", [this] { showPage2(); });
    // The advanced button's own mark and light never show.
    binder.need<engine::Node>("//Panel_page1//Button_exdaily//Image_red")->setVisible(false);
    binder.need<engine::Node>("//Panel_page1//Button_exdaily//ArmatureNode_light")->setVisible(false);
    binder.onClick("//Panel_page2//Button_close", [this] { showPage1(); });
    slots_.clear();
    for (std::size_t k = 0; k < kSlots; ++k) {
        const std::string path = "//Panel_page2//Panel_item" + std::to_string(k + 1);
        slots_.push_back(bindCell(binder, binder.ref<engine::Node>(path), path, path + "//Image_vip"));
    }
    fillGrid();
    fillSlots();
    showPage1();
}

// Builds all day cells anew, so everything in the grid, glows included, is replaced. Signed marks
// are not set here: `drawPage1` has to run afterwards, as it does from `updateUI`.
void ActivityDaily::fillGrid() {
    if (!widgets_ || !cellModel_) {
        return;
    }
    widgets_->grid->removeAllChildren();
    cells_.clear();
    // Remembers which set the cells show, so `updateUI` rebuilds the grid only when the record
    // moves to the other one.
    filledSecondSet_ = SignRecord::secondSet();
    const engine::Size cellSize = cellModel_->getContentSize();
    // Rounds up, so a last row that is only partly filled still gets its height; 31 cells at 5 per
    // row would take 7 rows.
    const std::size_t rows = (kDays + kPerRow - 1) / kPerRow;
    // The content is never lower than the visible area, so a short grid still starts at the top
    // edge.
    const float height =
        std::max(widgets_->grid->getContentSize().height, cellSize.height * static_cast<float>(rows));
    widgets_->grid->setInnerContainerSize({widgets_->grid->getContentSize().width, height});
    for (std::size_t k = 0; k < kDays; ++k) {
        const auto day = static_cast<std::int64_t>(k + 1);
        engine::Node::Ptr node = cellModel_->clone();
        node->setVisible(true);
        node->setName("Panel_day" + std::to_string(day));
        // Positions are measured from the bottom, hence the subtraction. Day 7 has k = 6, so it
        // goes to column 1, and its y is the height less two cell heights, which is the second row
        // from the top.
        node->setPosition({cellSize.width * static_cast<float>(k % kPerRow),
                           height - cellSize.height * static_cast<float>(k / kPerRow + 1)});
        widgets_->grid->addChild(node);
        // A binder per clone keeps the paths inside that cell; the clones all carry the same child
        // names.
        WidgetBinder binder(ActivityPages::host(), *node, std::string(kLayout) + " day cell");
        if (auto* label = binder.need<engine::ui::Text>("//Text_time")) {
            label->setString("第" + std::to_string(day) + "天");
            GlobalFun::addOutLine(label, engine::Color4B{0, 0, 0, 255});
        }
        DayCell cell{bindCell(binder, *node, "//Panel_icon", "//Image_vip"),
                     binder.ref<engine::Node>("//Image_dang"), binder.ref<engine::Node>("//Image_gou"),
                     nullptr};
        const std::int64_t row = SignRecord::rowOfDay(day);
        const auto rewards = SignInTables::signRewards(row, SignType::Normal);
        // The cell shows just the first reward of the day, at its plain amount; the doubled amount
        // appears only in the award window.
        if (!rewards.empty()) {
            paint({cell.background, cell.icon, cell.frame}, cell.count, rewards.front(), false);
        }
        const gamedata::SignEncRow* data = SignInTables::signRow(row);
        const std::int64_t vip = data != nullptr ? data->viplevel : 0;
        cell.vip->setVisible(vip > 0);
        if (vip > 0) {
            cell.vip->loadTexture("activity/vip_" + std::to_string(vip) + ".png");
        }
        if (auto* icon = binder.need<engine::Node>("//Panel_icon")) {
            // The glow is optional: if the effect cannot be made, the cell keeps a null pointer
            // and `drawPage1` passes that on. It starts hidden until the day is known to be the
            // next one.
            if (auto glow = GlobalFun::createUiEffect(kGlow, 0)) {
                glow->setName("Effect_glow");
                glow->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
                glow->setVisible(false);
                icon->addChild(glow);
                cell.glow = glow;
            }
        }
        cells_.push_back(cell);
    }
}

// The prizes depend on the player's level at the time of the call. Slots beyond the end of the
// prize list keep their panel, but their picture, frame and count are hidden.
void ActivityDaily::fillSlots() {
    const auto prizes = SignInTables::drawPrizes(PlayerData::get().getLevel());
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        Cell& cell = slots_[k];
        cell.vip->setVisible(false);
        const bool shown = k < prizes.size();
        for (engine::Node* part :
             {static_cast<engine::Node*>(cell.background), static_cast<engine::Node*>(cell.icon),
              static_cast<engine::Node*>(cell.frame), static_cast<engine::Node*>(cell.count)}) {
            part->setVisible(shown);
        }
        if (shown) {
            paint({cell.background, cell.icon, cell.frame}, cell.count, prizes[k], false);
        }
    }
}

void ActivityDaily::showPage1() {
    // The kind is set before `updateUI`, which uses it to choose the panel to draw.
    kind_ = SignType::Normal;
    widgets_->page1->setVisible(true);
    widgets_->page2->setVisible(false);
    updateUI();
}

void ActivityDaily::showPage2() {
    kind_ = SignType::High;
    widgets_->page1->setVisible(false);
    widgets_->page2->setVisible(true);
    updateUI();
}

void ActivityDaily::updateUI() {
    // A page built before the record, or a record that moved to the other set, shows the set's own rewards.
    if (filledSecondSet_ != SignRecord::secondSet()) {
        fillGrid();
    }
    if (kind_ == SignType::Normal) {
        drawPage1();
    } else {
        drawPage2();
    }
    const auto [signMark, advancedMark] = checkShowRedPoint();
    widgets_->dailyRed->setVisible(signMark);
    (void)advancedMark;
}

// More than a query: it also reports the page's tip, so each redraw keeps the tip in step with the
// record. The second mark is always off.
std::pair<bool, bool> ActivityDaily::checkShowRedPoint() {
    SignRecord::reportTip();
    return {SignRecord::open(SignType::Normal), false};
}

void ActivityDaily::drawPage1() {
    const auto normal = SignRecord::entry(SignType::Normal);
    // Without a record both counts are 0: no day is ticked, none glows, and the grid does not
    // scroll.
    const std::int64_t done = normal ? normal->alreaydtimes : 0;
    const std::int64_t next = normal ? normal->curtimes : 0;
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        const auto day = static_cast<std::int64_t>(k + 1);
        DayCell& cell = cells_[k];
        const bool signed_ = day <= done;
        cell.shade->setVisible(signed_);
        cell.tick->setVisible(signed_);
        // With 3 days done and `curtimes` 4, days 1 to 3 are shaded and ticked and day 4 glows.
        // Once day 4 is signed both counts are 4, and nothing glows.
        DialogParts::setVisible(cell.glow.get(), !signed_ && day == next && next != done);
    }
    UIExtends::setBtnStateEnable(widgets_->daily, SignRecord::open(SignType::Normal));
    if (next >= 1 && next <= static_cast<std::int64_t>(kDays)) {
        scrollToDay(next);
    }
}

// Scrolls just far enough to bring the day's cell fully into view, and not at all if it is already
// there or the grid fits without scrolling.
void ActivityDaily::scrollToDay(std::int64_t day) {
    const auto index = static_cast<std::size_t>(day - 1);
    if (!widgets_ || index >= cells_.size()) {
        return;
    }
    const engine::Node& cell = *cells_[index].root;
    const float inner = widgets_->grid->getInnerContainerSize().height;
    const float visible = widgets_->grid->getContentSize().height;
    const float range = inner - visible;
    if (range <= 0) {
        return;
    }
    // The inner container's y runs from -range (top shown) to 0 (bottom shown).
    const float offset = widgets_->grid->getInnerContainerPosition().y;
    // Adding the container's offset turns the cell's place in the content into its place in the
    // visible area, where 0 is the lower edge and `visible` the upper one.
    const float bottom = cell.getPosition().y + offset;
    const float top = bottom + cell.getContentSize().height;
    float wanted = offset;
    if (bottom < 0) {
        wanted = -cell.getPosition().y;
    } else if (top > visible) {
        wanted = visible - cell.getPosition().y - cell.getContentSize().height;
    } else {
        return;
    }
    // For an inner height of 600 and a visible height of 400 the range is 200. A 100 high cell at
    // y 500, seen from offset 0, has its top at 600, so the wanted offset is 400 - 500 - 100 =
    // -200, which is percent 0.
    wanted = std::clamp(wanted, -range, 0.0F);
    // Percent 0 is the top, 100 the bottom.
    widgets_->grid->scrollToPercentVertical((wanted + range) / range * 100.0F, kScrollSeconds);
}

void ActivityDaily::drawPage2() {
    const bool open = SignRecord::open(SignType::High);
    if (!widgets_) {
        return;
    }
    // The recharge picture shows only while the draw is open and `charge` is 0, the case in which
    // `pressDraw` opens the recharge window. A used-up draw shows the draw picture, dimmed.
    widgets_->draw->loadTextureNormal(open && SignRecord::get().charge == 0 ? kRechargePicture
                                                                            : kDrawPicture);
    widgets_->draw->setBright(open);
    UIExtends::setGray(widgets_->ball, open ? 0 : 1);
    widgets_->ball->setGrayed(!open);
    DialogParts::setVisible(widgets_->light, open);
}

void ActivityDaily::pressDraw() {
    // Tested before `charge`, so a player whose draw is used up gets the message and is not sent
    // to the recharge window.
    if (!SignRecord::open(SignType::High)) {
        GlobalFun::showTips(kTextDrawDone);
        return;
    }
    switch (SignRecord::get().charge) {
        // 0 leads to the recharge window and 1 sends the draw request; any other value does
        // nothing.
        case 0:
            openWindow(eUI::UI_CHARGE);
            break;
        case 1:
            signUp(SignType::High);
            break;
        default:
            break;
    }
}

// Sends the counts as the client holds them and changes none of them; `onSignUpOk` raises the
// count when the server accepts. Without a record there are no counts to send, so nothing goes
// out.
void ActivityDaily::signUp(SignType kind) {
    const auto found = SignRecord::entry(kind);
    if (!found) {
        engine::log::error("sign-in: no sign-in record of kind {} to sign with", static_cast<int>(kind));
        return;
    }
    ActivityMsg::sendSignUp(pkt::CS_SignUp{.signtype = static_cast<std::uint8_t>(kind),
                                           .alreaydtimes = found->alreaydtimes,
                                           .curtimes = found->curtimes});
}

namespace {

void loadDailySign() {
    // The slot and both packet handlers are set up before the setting is tested, so they are in
    // place even when the page is not offered.
    dailySlot().listen();
    ScriptPacketManager::RegistScriptPacket(SignRecord::onSignData);
    ScriptPacketManager::RegistScriptPacket(SignRecord::onSignUpOk);
    if (Config::get().IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::Daily, [] { return dailySlot().create(); }, toInt(ActivityType::Daily), "签到",
        [](std::int64_t id) {
            // The update callback receives an activity id, so other ids are ignored, as is an
            // update while no page exists.
            if (id == toInt(ActivityType::Daily) && dailySlot().instance()) {
                dailySlot().instance()->updateUI();
            }
        });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityDaily", loadDailySign);
// The page is dropped before the record is emptied, so no page is left showing the old player's
// data over an empty record.
HG_REGISTER_POOL("ActivityDaily", [] {
    dailySlot().drop();
    SignRecord::reset();
});
