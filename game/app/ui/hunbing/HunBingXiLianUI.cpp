/*
 * Shows the wash lines of one soul weapon and sends requests to wash, lock or replace them, singly
 * or in a timed loop. The buttons do not change the record; the four event handlers fetch it again
 * and redraw, so the screen follows the inventory. looping_, timer_ and cancelFace_ together
 * describe the loop: startLoop() sets them, and cancelLoop() or onStopped() resets them. A null
 * record_ means that build() left early without widgets_, which is why handlers and buttons check
 * it first.
 */
#include "app/ui/hunbing/HunBingXiLianUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/hunbing/HunBingMsg.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <utility>

HG_REGISTER_WINDOW(HunBingXiLianUI);
// "sample-soulwp" is the soul weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(HunBingXiLianUI, [] { return UIArgs::of(std::string("sample-soulwp")); });

namespace {

// The rows of a list, made in index order.
template <class Row, std::size_t N, class Make>
std::array<Row, N> rowsOf(Make&& make) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        // A braced list is evaluated from left to right, so the rows are bound in index order, and
        // Row needs no default constructor.
        return std::array<Row, N>{make(I)...};
    }
    (std::make_index_sequence<N>{});
}

// These two values tell the server which button a wash came from: the single wash sends the first,
// the loop the second.
constexpr std::uint8_t kXiLianOnce = 1;
constexpr std::uint8_t kXiLianLoop = 2;
constexpr std::int64_t kXiLianOrange = 5;

// Colours 1 to 8 pick entries 0 to 7, and any other value picks entry 0.
engine::Color3B xiLianColour(std::int64_t colour) {
    const std::size_t index = colour >= 1 && colour <= 8 ? static_cast<std::size_t>(colour - 1) : 0;
    const auto& rgb = GlobaVar::COLOR_ARRAY[index];
    return {rgb.r, rgb.g, rgb.b};
}

std::int64_t xiLianLocked(const pkt::InventorySoulWp& data) {
    return std::count_if(data.washs.begin(), data.washs.end(),
                         [](const pkt::WashAttr& line) { return line.bLock; });
}

std::string xiLianText(const pkt::WashAttr& line) {
    const auto [name, shown] = GlobalFun::getEveryAttrShowValue(line.attrname, line.attrvalue);
    return name + ":" + shown;
}

}  // namespace

// With five lines of which two are locked, the three values are 3, twice kCouponsPerLock, and 5.
HunBingXiLianUI::Cost HunBingXiLianUI::washCost(const pkt::InventorySoulWp& data) {
    const std::int64_t locked = xiLianLocked(data);
    const auto lines = static_cast<std::int64_t>(data.washs.size());
    return {lines - locked, kCouponsPerLock * locked, lines};
}

// Both stones and coupons must suffice; holding exactly the required amount passes.
bool HunBingXiLianUI::enough(const pkt::InventorySoulWp& data) {
    const Cost cost = washCost(data);
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_SWPWHS) >= cost.stonesChecked &&
           PlayerData::get().getUnbind() >= static_cast<double>(cost.coupons);
}

// Compares only as many lines as both lists have, so an empty preattr counts as a match.
bool HunBingXiLianUI::locksMatch(const pkt::InventorySoulWp& data) {
    for (std::size_t i = 0; i < data.preattr.size() && i < data.washs.size(); ++i) {
        if (data.preattr[i].bLock != data.washs[i].bLock) {
            return false;
        }
    }
    return true;
}

void HunBingXiLianUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    uuid_ = readArgs<std::string>(uiArgs);
    // The record is fetched before build() runs, as build() uses it to decide whether the window
    // can stay open.
    record_ = InventoryData::get().GetHunbingDataWithUUID(uuid_);
    registMember<&HunBingXiLianUI::onWashed>();
    registMember<&HunBingXiLianUI::onLocked>();
    registMember<&HunBingXiLianUI::onAccepted>();
    registMember<&HunBingXiLianUI::onStopped>();
}

void HunBingXiLianUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    if (!record_) {
        engine::log::error("HunBingXiLianUI: no soul weapon {} in the inventory; the window closes", uuid_);
        close();
        return;
    }
    // Rows are counted from 0 in the array but from 1 in the layout paths and in touchRow(), hence
    // the two additions.
    const auto row = [&](std::size_t i) {
        const std::string path = "//Row_" + std::to_string(i + 1);
        return Row{
            .node =
                binder.onClickRef<engine::ui::Widget>(path, [this, i] { touchRow(static_cast<int>(i) + 1); }),
            .lock = binder.ref<engine::Node>(path + "//Image_lock"),
            .now = binder.ref<engine::ui::Text>(path + "//Label_now"),
            .arrow = binder.ref<engine::Node>(path + "//Image_arrow"),
            .wait = binder.ref<engine::ui::Text>(path + "//Label_wait"),
        };
    };
    binder.onClick("//Button_wash", [this] { pressWash(); });
    binder.onClick("//Button_onekey", [this] { pressOneKey(); });
    widgets_ = Widgets{
        .stones = binder.ref<engine::ui::Text>("//Label_stones"),
        .coupons = binder.ref<engine::ui::Text>("//Label_coupons"),
        .stoneIcon = binder.ref<engine::ui::ImageView>("//Image_stone"),
        .replace = binder.onClickRef<engine::ui::Widget>("//Button_replace", [this] { pressReplace(); }),
        .face = binder.ref<engine::ui::ImageView>("//Button_onekey//Image_label"),
        .rows = rowsOf<Row, kRows>(row),
    };
    // Hidden by default, because applyReplaceRule() below leaves the button alone unless isreplace
    // is set.
    widgets_->replace->setVisible(false);
    UIExtends::setImage(widgets_->stoneIcon,
                        GlobalFun::getRewardUiInfo(RewardType::commodity, ITEM_ID_SWPWHS).icon, false);
    binder.onClick("//Button_close", [this] { close(); });
    setFace(false);
    draw();
    applyReplaceRule();
}

// Ends a running loop together with the window, so the timer does not outlive it.
void HunBingXiLianUI::teardown() {
    stopTimer();
}

bool HunBingXiLianUI::replaceShown() const {
    return widgets_ && widgets_->replace->isVisible();
}

// If the lookup finds nothing, the last record is kept. A record_ that was once set therefore
// never becomes null, and draw() can dereference it.
void HunBingXiLianUI::reread() {
    if (bag::SoulWpPtr now = InventoryData::get().GetHunbingDataWithUUID(uuid_)) {
        record_ = std::move(now);
    }
}

void HunBingXiLianUI::draw() {
    const pkt::InventorySoulWp& data = record_->data;
    const Cost cost = washCost(data);
    const std::int64_t held = InventoryData::get().GetItemCount(ItemShowType::nomalcom, ITEM_ID_SWPWHS);
    widgets_->stones->setString(std::to_string(held) + "/" + std::to_string(cost.stones));
    UIExtends::setColor(widgets_->stones,
                        held < cost.stones ? engine::Color3B{255, 0, 0} : engine::Color3B{255, 255, 255});
    // The balance is a double: the label cuts it to a whole number, while the colour below
    // compares the full value.
    const double coupons = PlayerData::get().getUnbind();
    widgets_->coupons->setString(std::to_string(static_cast<std::int64_t>(coupons)) + "/" +
                                 std::to_string(cost.coupons));
    UIExtends::setColor(widgets_->coupons, coupons < static_cast<double>(cost.coupons)
                                               ? engine::Color3B{255, 0, 0}
                                               : engine::Color3B{255, 255, 255});
    for (std::size_t i = 0; i < widgets_->rows.size(); ++i) {
        const Row& row = widgets_->rows[i];
        row.node->setVisible(i < data.washs.size());
        // Rows beyond the number of lines are hidden and skipped, since they have no data to read.
        if (i >= data.washs.size()) {
            continue;
        }
        const pkt::WashAttr& line = data.washs[i];
        row.lock->setVisible(line.bLock);
        row.now->setString(xiLianText(line));
        UIExtends::setColor(row.now, xiLianColour(line.color));
        row.arrow->setVisible(!line.bLock);
        // A new value is shown only for an unlocked line that has an entry in preattr; a locked
        // line shows its current value alone.
        const bool waiting = i < data.preattr.size() && !line.bLock;
        row.wait->setVisible(waiting);
        if (waiting) {
            row.wait->setString(xiLianText(data.preattr[i]));
            UIExtends::setColor(row.wait, xiLianColour(data.preattr[i].color));
        }
    }
}

// While a replacement is waiting, the button shows only if the locks in both lists agree.
// Otherwise its visibility stays as it was.
void HunBingXiLianUI::applyReplaceRule() {
    if (record_->data.isreplace) {
        widgets_->replace->setVisible(locksMatch(record_->data));
    }
}

// cancelFace_ changes along with the picture because pressOneKey() uses it to choose between
// cancelling and starting.
void HunBingXiLianUI::setFace(bool cancel) {
    cancelFace_ = cancel;
    UIExtends::setImage(widgets_->face, cancel ? kCancelFace : kOneKeyFace, false);
}

// Returns whether a request was sent. A weapon without lines also counts as fully locked, since 0
// equals 0.
bool HunBingXiLianUI::washOnce(std::uint8_t type) {
    const pkt::InventorySoulWp& data = record_->data;
    if (xiLianLocked(data) == static_cast<std::int64_t>(data.washs.size())) {
        GlobalFun::showErroTips(kAllLocked);
        return false;
    }
    if (!enough(data)) {
        GlobalFun::showErroTips(kWashShort);
        // Clearing the flag makes the next loopTick() end its own timer.
        looping_ = false;
        return false;
    }
    HunBingMsg::send_CS_SoulWpWash(uuid_, type);
    return true;
}

void HunBingXiLianUI::pressWash() {
    if (record_) {
        washOnce(kXiLianOnce);
    }
}

void HunBingXiLianUI::pressOneKey() {
    if (!record_) {
        return;
    }
    // Cancelling comes before the checks, so a running loop can be stopped even when stones or
    // coupons have run out.
    if (cancelFace_) {
        cancelLoop();
        return;
    }
    const pkt::InventorySoulWp& data = record_->data;
    if (!enough(data)) {
        GlobalFun::showErroTips(kOneKeyShort);
        return;
    }
    if (xiLianLocked(data) == static_cast<std::int64_t>(data.washs.size())) {
        GlobalFun::showErroTips(kAllLocked);
        return;
    }
    // Starting is refused when every line, locked or not, has colour 5 or higher. The check above
    // has already turned away a weapon without lines, for which all_of would be true.
    if (std::all_of(data.washs.begin(), data.washs.end(),
                    [](const pkt::WashAttr& line) { return line.color >= kXiLianOrange; })) {
        GlobalFun::showErroTips(kAllOrange);
        return;
    }
    startLoop();
}

void HunBingXiLianUI::startLoop() {
    looping_ = true;
    widgets_->replace->setVisible(false);
    setFace(true);
    // Ends any earlier timer before timer_ is overwritten; otherwise its handle would be lost and
    // two timers could send washes.
    stopTimer();
    ticks_ = 0;
    auto timer = TimerData::create();
    timer->elapse = kLoopLife;
    // The callback holds a plain this, so it tests the weak pointer before using it. Once the
    // window is gone, the timer removes itself through its own handle.
    std::weak_ptr<GameUI> self = weak_from_this();
    timer->TimerMgrFrameFunc = [this, self](int handle, double) {
        if (!self.expired()) {
            loopTick(handle);
        } else {
            TimerMgr::KillTimerMgr(handle);
        }
    };
    timer_ = TimerMgr::SetTimer(timer);
}

void HunBingXiLianUI::loopTick(int handle) {
    if (!looping_ || !record_) {
        TimerMgr::KillTimerMgr(handle);
        // timer_ is cleared only if it still names this timer, so the handle of a newer one is
        // kept.
        if (timer_ == handle) {
            timer_ = 0;
        }
        return;
    }
    // The first tick only counts; from the second on, each tick tries one wash.
    if (++ticks_ >= 2) {
        washOnce(kXiLianLoop);
    }
}

void HunBingXiLianUI::stopTimer() {
    if (timer_ != 0) {
        TimerMgr::KillTimerMgr(timer_);
        timer_ = 0;
    }
}

// Works locally and sends nothing. The record is read again first so that the replace rule judges
// the current locks and isreplace.
void HunBingXiLianUI::cancelLoop() {
    reread();
    looping_ = false;
    stopTimer();
    setFace(false);
    applyReplaceRule();
}

void HunBingXiLianUI::pressReplace() {
    HunBingMsg::send_CS_SoulWpReplace(uuid_);
}

void HunBingXiLianUI::touchRow(int line) {
    // Lines count from 1, and the range check comes before the cast to eight bits. With five
    // lines, 0 and 6 are ignored.
    if (record_ && line >= 1 && static_cast<std::size_t>(line) <= record_->data.washs.size()) {
        HunBingMsg::send_CS_SoulWpLockAttr(uuid_, static_cast<std::uint8_t>(line));
    }
}

void HunBingXiLianUI::onWashed(const evt::HUNBING_WASH_UPDATE&) {
    if (!record_) {
        return;
    }
    reread();
    draw();
    // During the loop the button stays hidden as startLoop() left it; after a single wash it
    // follows isreplace directly.
    if (!looping_) {
        widgets_->replace->setVisible(record_->data.isreplace);
    }
}

void HunBingXiLianUI::onLocked(const evt::HUNBING_LOCKATTR_UPDATE&) {
    if (!record_) {
        return;
    }
    reread();
    draw();
    // A changed lock can make the two lists disagree, so the button is judged again after each
    // lock update.
    applyReplaceRule();
}

void HunBingXiLianUI::onAccepted(const evt::HUNBING_RPATTR_UPDATE&) {
    if (!record_) {
        return;
    }
    reread();
    draw();
    widgets_->replace->setVisible(record_->data.isreplace);
}

// Does what cancelLoop() does, but on an event, and also redraws the lines. The flag and the timer
// are reset before the button is judged.
void HunBingXiLianUI::onStopped(const evt::STOP_ONEKEY_XILIAN&) {
    if (!record_) {
        return;
    }
    reread();
    looping_ = false;
    stopTimer();
    setFace(false);
    draw();
    applyReplaceRule();
}
