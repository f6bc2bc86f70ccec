/*
 * Draws the race from the shared `HorseDataPool` and turns taps into requests or other windows.
 * `build` binds the layout, the lanes, the item cells and the notices, and from then on the
 * notices drive the window: new data redraws the lanes and the scroll, a countdown tick picks the
 * panels. A landed item first adds its distance to the pool, flies to its lane when its flag is 0,
 * and then plays an outcome that ends in a redraw from the pool. While shown, the window asks for
 * race data at once and again every 60 seconds.
 */
#include "app/ui/horse/HorseMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/HorseRacePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/horse/HorseDraw.h"
#include "app/ui/horse/HorseEvents.h"
#include "app/ui/horse/HorseMsg.h"
#include "app/ui/horse/HorseWindowIds.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(HorseMainUI);

using HorseDraw::heldName;
using HorseDraw::playOn;

namespace {

constexpr float kTrackMargin = 126;
constexpr float kItemStep = 120;
constexpr float kItemFirstX = 45;
constexpr float kEffectScale = 1.1f;
// This and the next value are whole percents of the finish distance, not distances, and both are
// compared strictly: a lead of 45 still follows the last horse, 46 follows the leader.
constexpr int kLeadFollow = 45;
constexpr int kScrollFrom = 25;
constexpr double kOutcomeSeconds = 2;
constexpr double kFlySeconds = 0.5;

// A pool distance may lie past the finish; capping it at 93 keeps positions within the track and
// percents within 100.
std::uint32_t clampFinish(std::uint32_t distance) {
    return std::min(distance, HorseMainUI::kFinish);
}

// Rounds down to a whole percent: distance 50 gives 53 (53.76), 93 gives 100.
int percentOf(std::uint32_t distance) {
    return engine::floorWhole<int>(static_cast<double>(distance) / HorseMainUI::kFinish * 100);
}

// Seconds towards the next main-info request; the window's once-a-second schedule counts it.
int gRefreshCount = 0;

}  // namespace

// The counter lives outside the window object, so it needs its own entry to be cleared along with
// the other registered state.
HG_REGISTER_STATE("HorseMainUI refresh", [] { gRefreshCount = 0; });

int HorseMainUI::refreshCounter() {
    return gRefreshCount;
}

std::vector<ChatMarkup::Run> HorseMainUI::analyzeString(std::string_view text) {
    return ChatMarkup::pieces(text);
}

void HorseMainUI::setRichString(engine::ui::RichText& rich, const std::vector<ChatMarkup::Run>& pieces) {
    ChatMarkup::setRichString(rich, pieces);
}

// With a lead of 50 the value is 53 and the track scrolls. With a lead of 40 (43 percent) the last
// horse counts instead: at 30 it gives 32 and scrolls, at 20 it gives 21 and the track stays where
// it is.
std::pair<int, bool> HorseMainUI::followedValue(std::uint32_t largest, std::uint32_t smallest) {
    const int lead = percentOf(clampFinish(largest));
    const int last = percentOf(clampFinish(smallest));
    const int value = lead > kLeadFollow ? lead : last;
    return {value, value > kScrollFrom};
}

void HorseMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .track = binder.ref<engine::ui::Widget>("//Panel_top"),
        .background = binder.ref<engine::Node>("//horse_bg"),
        .topBar = binder.ref<engine::Node>("//barNode"),
        .sprintAni = binder.ref<engine::Node>("//Armaturecong"),
        .progress = binder.ref<engine::ui::LoadingBar>("//LoadingBar"),
        .progressPanel = binder.ref<engine::ui::Widget>("//Panel_jingdu"),
        .marker = binder.ref<engine::Node>("//Image_zhong"),
        .readyPanel = binder.ref<engine::Node>("//readytime_panel"),
        .readyLabel = binder.ref<engine::ui::Text>("//readytime_l"),
        .endPanel = binder.ref<engine::Node>("//endtime_panel"),
        .endLabel = binder.ref<engine::ui::Text>("//endtime_l"),
        .itemBar = binder.ref<engine::ui::Widget>("//Panel_daoju"),
        .itemModel = binder.ref<engine::ui::Widget>("//event_model"),
        .chat = binder.ref<engine::ui::ListView>("//ListView_chat"),
        .playerModel = binder.ref<engine::ui::Widget>("//Panel_model"),
        .systemModel = binder.ref<engine::ui::Widget>("//Panel_model_2"),
        .input = GlobalFun::replaceTextField(binder.ref<engine::ui::TextField>("//TextField_input_content"),
                                             false, std::string(config::dirRes::common) + "empty.png"),
    };
    // The distance in layout units that a horse covers from 0 to 93; `setHorse` and both item
    // animations measure against it.
    trackLength_ = widgets_->track->getContentSize().width - kTrackMargin;
    widgets_->sprintAni->setVisible(false);
    // Lanes are matched to horses by index, so a repeated build must start from an empty list
    // rather than append a fifth lane.
    lanes_.clear();
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "//horseItem_" + std::to_string(i);
        Lane& lane = lanes_.emplace_back(Lane{
            .panel = binder.ref<engine::ui::Widget>(name),
            .horse = binder.ref<engine::Node>(name + "/Panel_horse_effect"),
            .bet = binder.ref<engine::Node>(name + "/Image_zhu"),
            .place = binder.ref<engine::ui::ImageView>(name + "/Image_rank"),
            .effect = binder.ref<engine::Node>(name + "/Panel_effect"),
        });
        // Stays hidden until `setHorse` gives the lane a horse, so a shorter list leaves the
        // remaining lanes unseen.
        lane.panel->setVisible(false);
        // The phase is read at the tap, not at build time, so the bet window opens only while
        // `horseType` is 0. It receives the lane number counted from 1.
        DialogParts::onClick(lane.panel, [this, i] {
            if (HorseDataPool::get().horseType == 0) {
                showUI(eUI::UI_HORSE_POURINTO_UI, i);
            }
        });
    }
    // This node is the template that `addDaoJu` clones; each clone is made visible on its own. The
    // two chat models below are used the same way.
    widgets_->itemModel->setVisible(false);
    widgets_->itemBar->setVisible(false);
    addDaoJu();
    widgets_->playerModel->setVisible(false);
    widgets_->systemModel->setVisible(false);
    widgets_->input->setMaxLength(kMostInput);
    binder.onClick("//Button_back", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::Horse)); });
    binder.onClick("//Button_huigu", [this] {
        // The reply does not come back here: it is sent on as the `HORSE_LOOKBACK` notice.
        sendSeeBack();
        showUI(eUI::UI_HORSE_SEE_UI);
    });
    binder.onClick("//Button_send", [this] { sendChat(); });

    registEvent(EVT::HORSE_UPDATECD, EventHandler([this](const EventArgs&) { updateCd(); }), this);
    registEvent(EVT::HORSE_UPDATE_DATA, EventHandler([this](const EventArgs&) { updateData(); }), this);
    registEvent([this](const evt::HORSE_EVENT& item) { horseEventBack(item.record); });
    registEvent([this](const evt::HORSE_CHATADD& line) { addChatToList(line.channel); });
    registEvent([this](const evt::HORSE_BROADCAST& line) { addBroadcastToList(line.text); });
    registEvent(EVT::HORSE_END, EventHandler([this](const EventArgs&) {
                    close(eUI::UI_HELP);
                    GlobalFun::showErroTips(kEnded);
                    close();
                }),
                this);
}

// Asks for the race straight away, so the first record does not wait for the counter to reach 60.
void HorseMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 6);
    sendRacingMain();
    // Drops a schedule left from an earlier show; two running at once would count two steps a
    // second and halve the interval.
    stopRefresh();
    refresh_ = frameNode->schedule(
        [](double) {
            if (++gRefreshCount >= kRefreshSeconds) {
                sendRacingMain();
                gRefreshCount = 0;
            }
        },
        1);
}

void HorseMainUI::onHide() {
    stopRefresh();
}

void HorseMainUI::teardown() {
    stopRefresh();
}

// Can be called repeatedly: showing, hiding and teardown all use it. The handle and the counter
// are cleared even when there is no frame node left to unschedule from, so the next show counts
// from 0.
void HorseMainUI::stopRefresh() {
    if (refresh_ && frameNode) {
        frameNode->unschedule(*refresh_);
    }
    refresh_.reset();
    gRefreshCount = 0;
}

// Redraws everything that depends on distances. The lanes are placed absolutely from the pool, so
// a redraw also corrects whatever position an item animation left behind.
void HorseMainUI::updateData() {
    HorseDataPool& pool = HorseDataPool::get();
    std::vector<HorseRecord>& horses = pool.getTeamList();
    if (pool.horseType == 1) {
        widgets_->itemBar->setVisible(true);
    }
    std::uint32_t largest = 0;
    // Starts above the finish distance so that the first horse replaces it.
    std::uint32_t smallest = 10000;
    for (const HorseRecord& horse : horses) {
        largest = std::max(largest, horse.Distance);
        smallest = std::min(smallest, horse.Distance);
        // A latch: once one horse reaches 78 the flag stays set for this window, and it applies to
        // all lanes. The loop must finish before `addHorseAni` runs, or lanes drawn early would
        // miss a sprint set by a later horse.
        isChong_ = isChong_ || horse.Distance >= kSprint;
    }
    // Bounded by both lists, so neither extra horses nor extra lanes are indexed out of range.
    for (std::size_t i = 0; i < horses.size() && i < lanes_.size(); ++i) {
        setHorse(lanes_[i], horses[i]);
        addHorseAni(lanes_[i], horses[i]);
    }
    largest = clampFinish(largest);
    smallest = clampFinish(smallest);
    // Kept for `touchItem`: it equals 93 only when the last horse has finished too.
    curMin_ = smallest;
    const int percent = percentOf(largest);
    widgets_->progress->setPercent(static_cast<float>(percent));
    widgets_->marker->setPositionX(widgets_->progressPanel->getContentSize().width *
                                   static_cast<float>(percent) / 100);
    const auto [value, scrolls] = followedValue(largest, smallest);
    if (scrolls) {
        // Shifts by a share of the part of the track that does not fit the screen. With a track
        // 1000 wide, a view of 640 and a value of 50, x is -180; at 100 the whole overhang of 360
        // is used. The background takes the same x, so both move together.
        const float x = -(widgets_->track->getContentSize().width - engine::Director::get().visibleWidth()) *
                        static_cast<float>(value) / 100;
        widgets_->background->setPositionX(x);
        widgets_->track->setPositionX(x);
    }
    // Shown from the first horse at 78 until the last one reaches 93.
    widgets_->sprintAni->setVisible(isChong_ && smallest < kFinish);
}

// At a track length of 640, distance 31 puts the lane at about 213. The place picture is loaded on
// each redraw but shown only once the horse has finished.
void HorseMainUI::setHorse(Lane& lane, const HorseRecord& horse) const {
    lane.panel->setVisible(true);
    lane.panel->setPositionX(static_cast<float>(clampFinish(horse.Distance)) * trackLength_ / kFinish);
    lane.place->loadTexture("horse/" + std::to_string(horse.rank) + ".png");
    lane.place->setVisible(horse.Distance >= kFinish);
    lane.bet->setVisible(horse.BuyFlag == 1);
}

// Later checks override earlier ones: the phase picks the base animation, the sprint flag replaces
// it and adds the lane effect, and a finished horse drops back to `daiji` with no effect even
// while others still sprint. `playOn` builds a new animation each time, so every redraw restarts
// it.
void HorseMainUI::addHorseAni(Lane& lane, const HorseRecord& horse) const {
    const HorseDataRow* row = HorseDraw::horseRow(horse.Horse_Id);
    if (row == nullptr) {
        return;
    }
    std::string suffix = HorseDataPool::get().horseType == 1 ? "benpao" : "daiji";
    std::string extra;
    if (isChong_) {
        suffix = "fenli";
        extra = kSprintEffect;
    }
    if (horse.Distance >= kFinish) {
        suffix = "daiji";
        extra.clear();
    }
    playOn(lane.horse, row->horseEffect + "_" + suffix);
    playOn(lane.effect, extra, kEffectScale);
}

std::string HorseMainUI::laneAnimation(int lane) const {
    return lane >= 1 && static_cast<std::size_t>(lane) <= lanes_.size()
               ? heldName(lanes_[static_cast<std::size_t>(lane - 1)].horse)
               : "";
}

std::string HorseMainUI::laneEffect(int lane) const {
    return lane >= 1 && static_cast<std::size_t>(lane) <= lanes_.size()
               ? heldName(lanes_[static_cast<std::size_t>(lane - 1)].effect)
               : "";
}

// Lays out one cell per table row, 120 apart: x is 45, 165, 285 and so on, in the order the table
// gives its rows.
void HorseMainUI::addDaoJu() {
    int i = 0;
    for (const auto& [id, row] : gamedata::loader().table<HorseEventRow>().rows()) {
        ++i;
        engine::Node::Ptr cell = widgets_->itemModel->clone();
        cell->setVisible(true);
        cell->setName("event_" + std::to_string(id));
        cell->setPositionX(kItemStep * static_cast<float>(i - 1) + kItemFirstX);
        widgets_->itemBar->addChild(cell);
        WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " item");
        auto* icon = binder.need<engine::ui::ImageView>("//Image_event");
        icon->loadTexture("horse/" + std::to_string(row->itemIconId) + ".png");
        icon->setScale(0.8f);
        // Remembered by item id because `eventMoveAction` clones this icon and starts the flight
        // from it.
        widgets_->itemIcons.insert_or_assign(id, *icon);
        auto* coin = binder.need<engine::ui::ImageView>("//Image_gold");
        auto* count = binder.need<engine::ui::Text>("//Text_num");
        // Only the first reward entry counts as the price.
        if (!row->reward.empty()) {
            const gamedata::RewardEntry& price = row->reward.front();
            coin->loadTexture(GlobalFun::getRewardUiInfo(price.RewardType, price.DefineID).icon);
            count->setString(std::to_string(price.Count));
            GlobalFun::addOutLine(count, engine::Color4B{0, 0, 0, 255});
            // The picture and the text are set above because their widths are needed here. With a
            // half coin of 10 and a count 20 wide, the coin goes to 34 and the count to 54, a half
            // coin plus half the count further on.
            const float half = coin->getContentSize().width / 2;
            const float x = (78 - half - count->getContentSize().width) / 2 + half;
            coin->setPositionX(x);
            count->setPositionX(x + half + count->getContentSize().width / 2);
        } else {
            engine::log::error("HorseMainUI: item {} of horse_event has no price", id);
        }
        // The handler keeps its own copy of the row, so it does not rely on the loop's pointer.
        const HorseEventRow item = *row;
        DialogParts::onClick(icon, [this, item] { touchItem(item); });
    }
}

// Items are refused for all horses from the first sprint on; the message then depends on whether
// the last horse has finished as well.
void HorseMainUI::touchItem(const HorseEventRow& row) {
    if (isChong_) {
        GlobalFun::showErroTips(curMin_ == kFinish ? kFinished : HorseMsg::kSprintTip);
        return;
    }
    showUI(eUI::UI_HORSE_EVENT_UI, row);
}

void HorseMainUI::showRacePanels(bool racing) {
    widgets_->readyPanel->setVisible(!racing);
    widgets_->endPanel->setVisible(racing);
    widgets_->itemBar->setVisible(racing);
}

// Both labels are refreshed on each tick, whichever panel shows. The start countdown takes
// precedence over the end one, and when both have run out the panels stay as they were.
void HorseMainUI::updateCd() {
    const HorseDataPool& pool = HorseDataPool::get();
    widgets_->readyLabel->setString("即将开始:" + GlobalFun::formatTime(pool.getOpenCd()));
    widgets_->endLabel->setString("活动结束:" + GlobalFun::formatTime(pool.getEndCd()));
    if (pool.getOpenCd() > 0) {
        showRacePanels(false);
    } else if (pool.getEndCd() > 0) {
        showRacePanels(true);
    }
}

// The pool is updated before any animation, so a redraw that comes in the middle already uses the
// new distance.
void HorseMainUI::horseEventBack(const pkt::SC_HorseCheerRet& record) {
    HorseDataPool::get().addHorseDistance(record.Horse_Id, record.Distance);
    if (record.flag == 0) {
        eventMoveAction(record);
    } else {
        horseEventAction(record);
    }
}

// Flies a copy of the item's icon to the horse, plays the landing effect on the lane, and only
// then hands over to `horseEventAction`.
void HorseMainUI::eventMoveAction(const pkt::SC_HorseCheerRet& record) {
    const auto found = HorseDataPool::get().getHorseDataByID(record.Horse_Id);
    if (!found) {
        GlobalFun::showErroTips(kNoHorse + std::to_string(record.Horse_Id));
        return;
    }
    // The index from the pool counts from 1; clamping to 1 to 4 before subtracting keeps it inside
    // the four lanes.
    Lane& lane = lanes_[static_cast<std::size_t>(std::clamp(found->second, 1, 4) - 1)];
    const auto icon = widgets_->itemIcons.find(record.defineid);
    const HorseEventRow* row = gamedata::loader().row<HorseEventRow>(record.defineid);
    // Without an icon or a row there is nothing to fly, so the outcome is started directly.
    if (icon == widgets_->itemIcons.end() || row == nullptr) {
        engine::log::error("HorseMainUI: item {} is not in horse_event", record.defineid);
        horseEventAction(record);
        return;
    }
    engine::Node::Ptr flying = icon->second->clone();
    // The flying icon becomes a child of the track, so start and target are both converted to the
    // track's own coordinates.
    const engine::Vec2 target =
        widgets_->track->convertToNodeSpace(lane.horse->convertToWorldSpaceAR({0, 0}));
    // Past the middle of the track the flight starts from the right edge of the screen instead of
    // from the item bar.
    const bool far = lane.panel->getPositionX() > trackLength_ / 2;
    flying->setPosition(
        far ? widgets_->track->convertToNodeSpace({engine::Director::get().visibleWidth(), target.y})
            : widgets_->track->convertToNodeSpace(icon->second->convertToWorldSpaceAR({0, 0})));
    widgets_->track->addChild(flying);
    engine::Node* effect = lane.effect;
    const std::string landing = row->effectSelf;
    const auto scale = static_cast<float>(row->effectSelfScale);
    // The actions can outlast the window, so they hold it weakly; `effect` is a plain pointer and
    // may be touched only after the check that the window still exists.
    auto self = std::weak_ptr<GameUI>(shared_from_this());
    flying->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlySeconds, target),
                              engine::RotateBy::create(kFlySeconds, 360)),
        engine::CallFunc::create([self, effect, landing, scale, record](engine::Node* node) {
            node->removeFromParent();
            if (self.expired()) {
                return;
            }
            effect->removeAllChildren();
            engine::Armature::Ptr ani =
                GlobalFun::createUiEffect(landing, 0, [self, effect, record](engine::Armature*) {
                    if (auto window = std::dynamic_pointer_cast<HorseMainUI>(self.lock())) {
                        effect->removeAllChildren();
                        window->horseEventAction(record);
                    }
                });
            ani->setName(landing);
            ani->setScale(scale);
            effect->addChild(ani);
        })));
}

// Plays what the item did to the horse for two seconds, slides the lane by the gained distance
// meanwhile, and then redraws.
void HorseMainUI::horseEventAction(const pkt::SC_HorseCheerRet& record) {
    const auto found = HorseDataPool::get().getHorseDataByID(record.Horse_Id);
    const HorseEventRow* item = gamedata::loader().row<HorseEventRow>(record.defineid);
    if (!found || item == nullptr) {
        return;
    }
    const HorseDataRow* horse = HorseDraw::horseRow(record.Horse_Id);
    if (horse == nullptr) {
        return;
    }
    std::string horseAni;
    std::string outcome;
    // A `Dizziness` of 0 selects the `xuanyun` pair and ignores `EventKey`. Otherwise `EventKey`
    // counts from 1: key 2 reads `event[1]`, while 0 or a key beyond the list is logged and
    // nothing plays.
    if (record.Dizziness == 0) {
        horseAni = item->xuanyun.horseeffect;
        outcome = item->xuanyun.anieffect;
    } else if (record.EventKey >= 1 && record.EventKey <= item->event.size()) {
        horseAni = item->event[record.EventKey - 1].horseeffect;
        outcome = item->event[record.EventKey - 1].effect;
    } else {
        engine::log::error("HorseMainUI: item {} has no outcome {}", record.defineid, record.EventKey);
        return;
    }
    Lane& lane = lanes_[static_cast<std::size_t>(std::clamp(found->second, 1, 4) - 1)];
    playOn(lane.horse, horse->horseEffect + "_" + horseAni);
    playOn(lane.effect, "effect_horse_" + outcome, kEffectScale);
    engine::Node* effect = lane.effect;
    engine::Node* panel = lane.panel;
    auto self = std::weak_ptr<GameUI>(shared_from_this());
    // Runs on the effect node, not the panel, because its callback stops all of the panel's
    // actions.
    effect->runAction(engine::Sequence::create(
        engine::DelayTime::create(kOutcomeSeconds), engine::CallFunc::create([self, effect, panel] {
            if (auto window = std::dynamic_pointer_cast<HorseMainUI>(self.lock())) {
                effect->removeAllChildren();
                // The redraw has the last word on where the lane stands.
                panel->stopAllActions();
                window->updateData();
            }
        })));
    // Lasts as long as the delay above, so the slide and the redraw meet: a gain of 10 on a track
    // of 640 moves the lane by about 69.
    if (record.Distance > 0) {
        lane.panel->runAction(engine::MoveBy::create(
            kOutcomeSeconds, {static_cast<float>(record.Distance) * trackLength_ / kFinish, 0}));
    }
}

// Nothing is drawn here; lines reach the list through the chat notices. The field is cleared only
// after its text was handed on.
void HorseMainUI::sendChat() {
    const std::string text = widgets_->input->getText();
    if (text.empty()) {
        GlobalFun::showErroTips(kEmptyInput);
        return;
    }
    ChatLines::sendChatMsg(CT_Horse, text, "");
    widgets_->input->setText("");
}

// The notice carries just the channel and the text is looked up here, so the sender must store the
// line before it raises the notice.
void HorseMainUI::addChatToList(int channel) {
    const ChatRecord* record = ChatLines::getChatInfo(static_cast<std::uint32_t>(channel));
    if (record == nullptr) {
        return;
    }
    engine::Node::Ptr line = widgets_->playerModel->clone();
    line->setVisible(true);
    if (auto* cell = dynamic_cast<engine::ui::Widget*>(line.get())) {
        refreshListCell(*cell, *record);
    }
    appendLine(line);
}

void HorseMainUI::addBroadcastToList(const std::string& text) {
    engine::Node::Ptr line = widgets_->systemModel->clone();
    line->setVisible(true);
    if (auto* label = binderFor(*line, std::string(kLayout) + " line").maybe<engine::ui::Text>("Text")) {
        label->setString(text);
    }
    appendLine(line);
}

// Drops the oldest line once 11 are present, so the list holds at most 11.
void HorseMainUI::appendLine(const engine::Node::Ptr& line) {
    if (widgets_->chat->getItemCount() >= kMostChatLines) {
        widgets_->chat->removeItem(0);
    }
    widgets_->chat->pushBackCustomItem(line);
    widgets_->chat->refreshView();
    widgets_->chat->jumpToBottom();
}

void HorseMainUI::refreshListCell(engine::ui::Widget& cell, const ChatRecord& record) {
    ChatBubbleCell::fill(*this, cell, record, analyzeString(record.msg.chatstring), kLayout);
}
