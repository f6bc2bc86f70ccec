/*
 * Drives a chain of sweeps in which a result that arrives triggers the request for the following
 * one. showCleanupResult reads the reply, counts it, turns its rewards into a row cloned from a
 * template and schedules requestNext, which either sends another request or hands over to
 * cleanupFinish. curTimes against cleanupTimes decides when the chain ends, while hasMoshen and
 * paused_ hold it until onMoshenIgnore restarts it. Fragment gains travel as suipianadd events
 * back into onFragment, which updates the counters that initDropSuiPian set up on the first
 * result. build must have filled widgets_ and the templates before any of these handlers run.
 */
#include "app/ui/FubenModule/CleanUpUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <charconv>
#include <optional>

HG_REGISTER_WINDOW(CleanUpUI);

namespace {

using fuben::kBlack;
using fuben::kTextCount;
using fuben::kTextMaxLevel;
using fuben::kTextNothing;

constexpr std::int64_t kTextRowTitle = 110230;
// Five entries still fit the short row; a sixth switches the result to the long template.
constexpr std::size_t kSmallRowSlots = 5;
constexpr std::size_t kLongRowSlots = 10;
// Tags the pulse so that onFragment can find and stop one that is still running on the same label.
constexpr int kPulseTag = 7301;

// Parses one reply parameter as a whole decimal number. An index past the end, an empty text,
// trailing characters as in "12a" or a value too large for 64 bits all give nothing, so the caller
// has a single failure case to handle.
std::optional<std::int64_t> number(const std::vector<std::string>& param, std::size_t index) {
    if (index >= param.size()) {
        return std::nullopt;
    }
    const std::string& text = param[index];
    std::int64_t value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || last != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The fragment kind of a commodity, or nothing for any other item.
std::optional<std::int64_t> fragmentKind(std::int64_t defineId) {
    // The row's pos text decides the kind; an id without a commodity row counts as no fragment.
    const auto* row = gamedata::GameDataLoader::get().row<gamedata::CommodityRow>(defineId);
    if (row == nullptr) {
        return std::nullopt;
    }
    if (row->pos == "partnersp") {
        return ItemShowType::partnersp;
    }
    if (row->pos == "equipmentsp") {
        return ItemShowType::equipmentsp;
    }
    return std::nullopt;
}

void outlined(engine::ui::Text* label, const std::string& text) {
    label->setString(text);
    label->enableOutline(kBlack);
}

// Takes a shared pointer before detaching the node, because the parent may hold the last other
// reference and the node has to survive as a template. A null node gives a null result.
engine::Node::Ptr takeOut(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

}  // namespace

// Keeps the planned count and the sell flag from the window's arguments; requestNext and
// initRewardBar read them later.
void CleanUpUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    cleanupTimes = request.planned;
    sellTag = request.autoSell;
}

void CleanUpUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Without its layout the window closes before widgets_ is set and before any event handler is
    // registered.
    if (!binder.loaded()) {
        close();
        return;
    }
    widgets_ = Widgets{
        .listView = binder.ref<engine::ui::ListView>("//ListView"),
        .dropPanel = binder.ref<engine::Node>("//panel_drop"),
        .dropBackground = binder.ref<engine::Node>("//panel_drop//Image_bg"),
        .stopBtn = binder.ref<engine::ui::Widget>("//Button_Stop"),
        .cleanuping = binder.ref<engine::Node>("//Label_SaoDang"),
    };
    // The three templates leave the widget tree here and live on through these members. Rows and
    // fragment lines are clones of them, so the templates themselves stay unchanged from one
    // result to the next.
    templete1 = takeOut(binder.need<engine::Node>("//Panel_Temp1"));
    templete2 = takeOut(binder.need<engine::Node>("//Panel_Temp2"));
    panelTemp = takeOut(binder.need<engine::Node>("//panel_drop//panel_temp"));
    // The stop button stays hidden until cleanupFinish, and the drop panel until initDropSuiPian
    // finds a fragment to follow.
    widgets_->stopBtn->setVisible(false);
    widgets_->dropPanel->setVisible(false);
    DialogParts::onClick(binder, "//Button_Close", [this] { close(); });
    DialogParts::onClick(widgets_->stopBtn, [this] { close(); });

    registMember<&CleanUpUI::showCleanupResult>();
    registMember<&CleanUpUI::onFragment>();
    registMember<&CleanUpUI::onMoshenNotify>(EVT::MOSHEN_COMEUP_NOTIFY);
    registMember<&CleanUpUI::onMoshenIgnore>(EVT::MOSHEN_COMEUP_IGNORE);
    // Choosing to fight closes the window, whereas ignoring the demon lets the sweeps go on.
    registMember<&CleanUpUI::onCloseEvent>(EVT::MOSHEN_COMEUP_FIGHT);
    registEvent([this](const evt::INVENTORY_FULL_JUMP&) { close(); });
}

std::size_t CleanUpUI::rowCount() const {
    return widgets_->listView->getItems().size();
}

void CleanUpUI::onCloseEvent(const EventArgs& /*args*/) {
    close();
}

// Raises the flag only. The chain stops at the next result, where showCleanupResult sees it and
// sets paused_.
void CleanUpUI::onMoshenNotify(const EventArgs& /*args*/) {
    hasMoshen = true;
}

void CleanUpUI::onMoshenIgnore(const EventArgs& /*args*/) {
    hasMoshen = false;
    // If no result arrived while the demon was waiting, the chain was not held up and its next
    // step is still due from elsewhere. Requesting here as well would start a second chain beside
    // it.
    if (!paused_) {
        return;
    }
    paused_ = false;
    requestNext();
}

void CleanUpUI::requestNext() {
    // curTimes counts results received, not requests sent. With 3 planned, results one and two
    // lead to another request, and after the third 3 >= 3 ends the sweep.
    if (curTimes >= cleanupTimes) {
        cleanupFinish();
        return;
    }
    // The type is narrowed to eight bits for the message, so only 1 to 255 may pass; 256 would
    // otherwise turn into 0. A checkpoint id of 0 or less ends the sweep too.
    if (dupType <= 0 || dupType > 0xFF || checkpointId <= 0) {
        cleanupFinish();
        return;
    }
    // A request that was not sent brings no result to continue the chain, so the window goes to
    // its finished state at once.
    if (!ChapterMsg::repDupCleanUp(static_cast<std::uint8_t>(dupType),
                                   static_cast<std::uint32_t>(checkpointId))) {
        cleanupFinish();
    }
}

void CleanUpUI::cleanupFinish() {
    finished_ = true;
    widgets_->stopBtn->setVisible(true);
    widgets_->cleanuping->setVisible(false);
}

// Expects the dungeon type in Param[0] and the checkpoint id in Param[1]. Without both, the next
// request could not be formed, so the sweep ends instead of waiting.
void CleanUpUI::showCleanupResult(const evt::FUBEN_CLEANUP_RESULT& swept) {
    const pkt::S2C_CleanUp& result = swept.reply;
    const std::optional<std::int64_t> type = number(result.Param, 0);
    const std::optional<std::int64_t> checkpoint = number(result.Param, 1);
    if (!type || !checkpoint) {
        engine::log::error("sweep result without a dungeon checkpoint in its parameters; the sweep ends");
        cleanupFinish();
        return;
    }
    dupType = *type;
    // The first result fixes the checkpoint for the whole window and builds the fragment counters.
    // This happens before the reward loop sends its events, since onFragment ignores ids that are
    // not in the map yet.
    if (!trackerBuilt_) {
        trackerBuilt_ = true;
        checkpointId = *checkpoint;
        initDropSuiPian();
    }
    ++curTimes;
    // The result has already been counted, so it uses up one planned sweep. No row is added and no
    // request is scheduled until onMoshenIgnore clears the pause.
    if (hasMoshen) {
        paused_ = true;
        return;
    }
    std::vector<Entry> entries;
    for (const pkt::CleanUpRewardItem& item : result.Reward) {
        if (item.RewardType == RewardType::commodity && fragmentKind(item.DefineID)) {
            // The window listens to this event itself, so a tracked fragment's counter moves
            // through onFragment rather than by a direct call.
            EventManager::sendEvent(evt::suipianadd{std::int64_t{item.DefineID}, std::int64_t{item.Count}});
        }
        if (item.RewardType == RewardType::partner) {
            // One slot per partner, and no more than the long row shows: a count of 4 294 967 295 would
            // otherwise hold the frame and fill memory.
            for (std::uint32_t i = 0; i < item.Count && entries.size() < kLongRowSlots; ++i) {
                entries.push_back({item.RewardType, item.DefineID, 1});
            }
        } else {
            // Other rewards keep their count in one slot. Two heroes of a kind plus 50 of an item
            // make three entries, with counts 1, 1 and 50.
            entries.push_back({item.RewardType, item.DefineID, item.Count});
        }
    }
    const engine::Node::Ptr& templ = entries.size() > kSmallRowSlots ? templete2 : templete1;
    {
        engine::Node::Ptr row = templ->clone();
        row->setVisible(true);
        widgets_->listView->pushBackCustomItem(row);
        initRewardBar(*row, result, entries, curTimes);
        // The list is refreshed after the row is filled and before the jump, so that the scroll to
        // the bottom takes the new row into account.
        widgets_->listView->refreshView();
        widgets_->listView->jumpToBottom();
    }
    frameNode->runAction(engine::Sequence::create(engine::DelayTime::create(kNextSweepDelay),
                                                  engine::CallFunc::create([this] { requestNext(); })));
}

// Fills one cloned row: title, reward slots, experience and money. The number is the count of
// results so far, so the first row is titled with 1.
void CleanUpUI::initRewardBar(engine::Node& row, const pkt::S2C_CleanUp& result,
                              const std::vector<Entry>& entries, int number) {
    WidgetBinder binder = binderFor(row, std::string(kLayout) + " " + row.getName());
    outlined(binder.need<engine::ui::Text>("//Label_Title"), GlobalFun::getConsStr(kTextRowTitle, number));
    if (entries.empty()) {
        binder.need<engine::ui::Text>("//Label_Nothing")->setString(GlobalFun::getConsStr(kTextNothing));
    }
    std::int64_t soldValue = 0;
    // The row has as many reward slots as its layout: five in the short row, ten in the long one.
    for (std::size_t k = 1;; ++k) {
        const std::string index = std::to_string(k);
        // The first missing slot name ends the loop. With 3 entries in the short row, slots 1 to 3
        // are filled, 4 and 5 are hidden, and the lookup for 6 finds nothing.
        auto* slot = binder.maybe<engine::ui::ImageView>("//ImageView_bouns" + index);
        if (slot == nullptr) {
            break;
        }
        if (k > entries.size()) {
            slot->setVisible(false);
            continue;
        }
        WidgetBinder reward = binderFor(*slot, std::string(kLayout) + " reward " + index);
        auto* border = reward.need<engine::ui::ImageView>("bouns" + index);
        const Entry& entry = entries[k - 1];
        const DialogParts::ItemLook look = DialogParts::lookOf(entry.RewardType, entry.DefineID);
        DialogParts::paintHead({slot, reward.need<engine::ui::ImageView>("bouns" + index + "/ico"), border},
                               look, entry.RewardType, entry.DefineID);
        outlined(reward.need<engine::ui::Text>("bouns" + index + "/bounsnum"),
                 GlobalFun::getConsStr(kTextCount, entry.Count));
        outlined(reward.need<engine::ui::Text>("bouns" + index + "/bounsname"), look.name);
        // Mirrors the sell flag for display: the hero must have colour 1 and sellTag must be 1.
        // Heroes of other colours are shown as kept.
        const bool sold = entry.RewardType == RewardType::partner && look.color == 1 && sellTag == 1;
        reward.need<engine::Node>("sell_icon")->setVisible(sold);
        if (sold) {
            const auto* hero = gamedata::GameDataLoader::get().row<gamedata::PartnerBaseRow>(entry.DefineID);
            // Uses the hero's base level for its value, or level 1 when the hero has no base row.
            soldValue += itemmodel::GetPartnerExpConfig(entry.DefineID, hero != nullptr ? hero->baselv : 1);
        }
    }
    std::string expText = std::to_string(result.Exp);
    if (result.ExtraExp > 0) {
        expText += "+" + std::to_string(result.ExtraExp);
    }
    // At the maximum level the text replaces the numbers altogether, including the extra part.
    if (GlobalFun::isMaxPlayerLevel()) {
        expText = GlobalFun::getConsStr(kTextMaxLevel);
    }
    // Coins from sold heroes join the base amount and the extra stays apart: 500 coins, 40 from
    // sales and 20 extra read "540+20". The cast widens the amount before the addition.
    std::string moneyText = std::to_string(static_cast<std::int64_t>(result.Bind) + soldValue);
    if (result.ExtraBind > 0) {
        moneyText += "+" + std::to_string(result.ExtraBind);
    }
    binder.need<engine::ui::Text>("//Label_ExpValue")->setString(expText);
    binder.need<engine::ui::Text>("//Label_MoneyValue")->setString(moneyText);
}

// Collects the fragments among the checkpoint's listed drops and gives them a line with an
// "owned/needed" counter. The panel stays hidden if the checkpoint has no row or lists no
// fragment.
void CleanUpUI::initDropSuiPian() {
    const auto* checkpointRow = gamedata::GameDataLoader::get().row<gamedata::DupCheckPointRow>(checkpointId);
    if (checkpointRow == nullptr) {
        return;
    }
    std::vector<std::int64_t> ids;
    for (const gamedata::DropViewEntry& drop : checkpointRow->DropView) {
        if (drop.RewardType == RewardType::commodity && fragmentKind(drop.DefineID)) {
            ids.push_back(drop.DefineID);
        }
    }
    if (ids.empty()) {
        return;
    }
    widgets_->dropPanel->setVisible(true);
    engine::Node* background = widgets_->dropBackground;
    // The height of a single line is read before the background is stretched, because the line
    // positions below depend on it. With a height of 40 and 3 fragments the background becomes 120
    // and the lines sit at 0, 40 and 80.
    const engine::Size size = background->getContentSize();
    background->setContentSize({size.width, size.height * static_cast<float>(ids.size())});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::int64_t id = ids[i];
        const auto* item = gamedata::GameDataLoader::get().row<gamedata::CommodityRow>(id);
        // Dereferencing is valid because ids holds only items for which fragmentKind gave a kind
        // above.
        const std::int64_t kind = *fragmentKind(id);
        engine::Node::Ptr line = panelTemp->clone();
        line->setVisible(true);
        line->setPosition(150, static_cast<float>(i) * size.height);
        background->addChild(line);
        const auto& table =
            kind == ItemShowType::partnersp ? COMPOSE_NUM::partnersp : COMPOSE_NUM::equipmentsp;
        const std::int64_t colour = item != nullptr ? item->color : 0;
        WidgetBinder fragment = binderFor(*line, std::string(kLayout) + " fragment");
        TrackedFragment tracked{
            .owned = InventoryData::get().GetItemCount(kind, id),
            .needed = colour >= 0 && colour < static_cast<std::int64_t>(table.size())
                          ? table[static_cast<std::size_t>(colour)]
                          : 0,
            .label = fragment.ref<engine::ui::Text>("//text_num"),
        };
        outlined(fragment.need<engine::ui::Text>("//text_title"), (item != nullptr ? item->name : "") + "：");
        outlined(tracked.label, std::to_string(tracked.owned) + "/" + std::to_string(tracked.needed));
        fragments_.insert_or_assign(id, tracked);
    }
}

// Adds a gain to its counter: 8 of 30 owned and 2 more give "10/30". Fragments outside the
// checkpoint's list have no entry and are passed over.
void CleanUpUI::onFragment(const evt::suipianadd& fragment) {
    const auto found = fragments_.find(fragment.id);
    if (found == fragments_.end()) {
        return;
    }
    TrackedFragment& tracked = found->second;
    tracked.owned += fragment.count;
    tracked.label->setString(std::to_string(tracked.owned) + "/" + std::to_string(tracked.needed));
    // Two gains can come within one pulse. Stopping the old one and resetting the scale lets the
    // new pulse start from normal size instead of competing with the first.
    tracked.label->stopActionByTag(kPulseTag);
    tracked.label->setScale(1);
    // Grows the label to double size and back, 0.3 seconds each way.
    auto pulse = engine::Sequence::create(engine::ScaleTo::create(static_cast<float>(kPulseSeconds), 2.0F),
                                          engine::ScaleTo::create(static_cast<float>(kPulseSeconds), 1.0F));
    pulse->setTag(kPulseTag);
    tracked.label->runAction(pulse);
}
