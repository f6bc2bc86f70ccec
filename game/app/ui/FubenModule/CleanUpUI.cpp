#include "app/ui/FubenModule/CleanUpUI.h"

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
#include "app/ui/FubenModule/ChapterMsg.h"
#include "app/ui/UIFactory.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <charconv>
#include <optional>

HG_REGISTER_WINDOW(CleanUpUI);

namespace {

using DialogParts::find;

constexpr std::int64_t kTextRowTitle = 110230;
constexpr std::int64_t kTextNothing = 110390;
constexpr std::int64_t kTextCount = 110229;
constexpr std::int64_t kTextMaxLevel = 110241;
constexpr std::size_t kSmallRowSlots = 5;
constexpr int kPulseTag = 7301;
constexpr engine::Color4B kBlack{0, 0, 0, 255};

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
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    label->enableOutline(kBlack);
}

engine::Node::Ptr takeOut(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

}  // namespace

void CleanUpUI::init(const UIArgs& args) {
    GameUI::init(args);
    cleanupTimes = static_cast<int>(DialogParts::integerArg(args, 0).value_or(1));
    sellTag = static_cast<int>(DialogParts::integerArg(args, 1).value_or(0));
}

void CleanUpUI::build() {
    const engine::Node::Ptr root = GlobalFun::loadUI(kLayout);
    if (!root) {
        close();
        return;
    }
    addCCNode(root);
    listView = find<engine::ui::ListView>(root.get(), "ListView");
    templete1 = takeOut(find<engine::Node>(root.get(), "Panel_Temp1"));
    templete2 = takeOut(find<engine::Node>(root.get(), "Panel_Temp2"));
    dropPanel = find<engine::Node>(root.get(), "panel_drop");
    panelTemp = takeOut(find<engine::Node>(dropPanel, "panel_temp"));
    stopBtn = find<engine::Node>(root.get(), "Button_Stop");
    cleanuping = find<engine::Node>(root.get(), "Label_SaoDang");
    DialogParts::setVisible(stopBtn, false);
    DialogParts::setVisible(dropPanel, false);
    DialogParts::onClick(find<engine::ui::Widget>(root.get(), "Button_Close"), [this] { close(); });
    DialogParts::onClick(dynamic_cast<engine::ui::Widget*>(stopBtn), [this] { close(); });

    registMember<&CleanUpUI::showCleanupResult>();
    registMember<&CleanUpUI::onFragment>(kFragmentEvent);
    registMember<&CleanUpUI::onMoshenNotify>(EVT::MOSHEN_COMEUP_NOTIFY);
    registMember<&CleanUpUI::onMoshenIgnore>(EVT::MOSHEN_COMEUP_IGNORE);
    registMember<&CleanUpUI::onCloseEvent>(EVT::MOSHEN_COMEUP_FIGHT);
    registEvent([this](const evt::INVENTORY_FULL_JUMP&) { close(); });
}

std::size_t CleanUpUI::rowCount() const {
    return listView == nullptr ? 0 : listView->getItems().size();
}

void CleanUpUI::onCloseEvent(const EventArgs& /*args*/) {
    close();
}

void CleanUpUI::onMoshenNotify(const EventArgs& /*args*/) {
    hasMoshen = true;
}

void CleanUpUI::onMoshenIgnore(const EventArgs& /*args*/) {
    hasMoshen = false;
    if (!paused_) {
        return;
    }
    paused_ = false;
    requestNext();
}

void CleanUpUI::requestNext() {
    if (curTimes >= cleanupTimes) {
        cleanupFinish();
        return;
    }
    if (dupType <= 0 || dupType > 0xFF || checkpointId <= 0) {
        cleanupFinish();
        return;
    }
    if (!ChapterMsg::repDupCleanUp(static_cast<std::uint8_t>(dupType),
                                   static_cast<std::uint32_t>(checkpointId))) {
        cleanupFinish();
    }
}

void CleanUpUI::cleanupFinish() {
    finished_ = true;
    DialogParts::setVisible(stopBtn, true);
    DialogParts::setVisible(cleanuping, false);
}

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
    if (!trackerBuilt_) {
        trackerBuilt_ = true;
        checkpointId = *checkpoint;
        initDropSuiPian();
    }
    ++curTimes;
    if (hasMoshen) {
        paused_ = true;
        return;
    }
    std::vector<Entry> entries;
    for (const pkt::CleanUpRewardItem& item : result.Reward) {
        if (item.RewardType == RewardType::commodity && fragmentKind(item.DefineID)) {
            EventManager::sendEvent(kFragmentEvent, std::int64_t{item.DefineID}, std::int64_t{item.Count});
        }
        if (item.RewardType == RewardType::partner) {
            for (std::uint32_t i = 0; i < item.Count; ++i) {
                entries.push_back({item.RewardType, item.DefineID, 1});
            }
        } else {
            entries.push_back({item.RewardType, item.DefineID, item.Count});
        }
    }
    const engine::Node::Ptr& templ = entries.size() > kSmallRowSlots ? templete2 : templete1;
    if (templ != nullptr && listView != nullptr) {
        engine::Node::Ptr row = templ->clone();
        row->setVisible(true);
        listView->pushBackCustomItem(row);
        initRewardBar(*row, result, entries, curTimes);
        listView->refreshView();
        listView->jumpToBottom();
    }
    if (frameNode != nullptr) {
        frameNode->runAction(engine::Sequence::create(engine::DelayTime::create(kNextSweepDelay),
                                                      engine::CallFunc::create([this] { requestNext(); })));
    }
}

void CleanUpUI::initRewardBar(engine::Node& row, const pkt::S2C_CleanUp& result,
                              const std::vector<Entry>& entries, int number) {
    outlined(find<engine::ui::Text>(&row, "Label_Title"), GlobalFun::getConsStr(kTextRowTitle, number));
    if (entries.empty()) {
        DialogParts::setText(find<engine::ui::Text>(&row, "Label_Nothing"),
                             GlobalFun::getConsStr(kTextNothing));
    }
    std::int64_t soldValue = 0;
    for (std::size_t k = 1;; ++k) {
        const std::string index = std::to_string(k);
        engine::Node* slot = engine::ui::findByName(&row, "//ImageView_bouns" + index);
        if (slot == nullptr) {
            break;
        }
        if (k > entries.size()) {
            slot->setVisible(false);
            continue;
        }
        const Entry& entry = entries[k - 1];
        const DialogParts::ItemLook look = DialogParts::lookOf(entry.RewardType, entry.DefineID);
        auto* border = find<engine::ui::ImageView>(slot, "bouns" + index);
        DialogParts::paintHead(
            {dynamic_cast<engine::ui::ImageView*>(slot), find<engine::ui::ImageView>(border, "ico"), border},
            look, entry.RewardType, entry.DefineID);
        outlined(find<engine::ui::Text>(border, "bounsnum"), GlobalFun::getConsStr(kTextCount, entry.Count));
        outlined(find<engine::ui::Text>(border, "bounsname"), look.name);
        const bool sold = entry.RewardType == RewardType::partner && look.color == 1 && sellTag == 1;
        DialogParts::setVisible(find<engine::Node>(slot, "sell_icon"), sold);
        if (sold) {
            const auto* hero = gamedata::GameDataLoader::get().row<gamedata::PartnerBaseRow>(entry.DefineID);
            soldValue += itemmodel::GetPartnerExpConfig(entry.DefineID, hero != nullptr ? hero->baselv : 1);
        }
    }
    std::string expText = std::to_string(result.Exp);
    if (result.ExtraExp > 0) {
        expText += "+" + std::to_string(result.ExtraExp);
    }
    if (GlobalFun::isMaxPlayerLevel()) {
        expText = GlobalFun::getConsStr(kTextMaxLevel);
    }
    std::string moneyText = std::to_string(static_cast<std::int64_t>(result.Bind) + soldValue);
    if (result.ExtraBind > 0) {
        moneyText += "+" + std::to_string(result.ExtraBind);
    }
    DialogParts::setText(find<engine::ui::Text>(&row, "Label_ExpValue"), expText);
    DialogParts::setText(find<engine::ui::Text>(&row, "Label_MoneyValue"), moneyText);
}

void CleanUpUI::initDropSuiPian() {
    const auto* checkpointRow = gamedata::GameDataLoader::get().row<gamedata::DupCheckPointRow>(checkpointId);
    if (checkpointRow == nullptr || dropPanel == nullptr || panelTemp == nullptr) {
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
    dropPanel->setVisible(true);
    engine::Node* background = find<engine::Node>(dropPanel, "Image_bg");
    if (background == nullptr) {
        return;
    }
    const engine::Size size = background->getContentSize();
    background->setContentSize({size.width, size.height * static_cast<float>(ids.size())});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::int64_t id = ids[i];
        const auto* item = gamedata::GameDataLoader::get().row<gamedata::CommodityRow>(id);
        const std::int64_t kind = *fragmentKind(id);
        engine::Node::Ptr line = panelTemp->clone();
        line->setVisible(true);
        line->setPosition(150, static_cast<float>(i) * size.height);
        background->addChild(line);
        TrackedFragment tracked;
        tracked.owned = InventoryData::get().GetItemCount(kind, id);
        const auto& table =
            kind == ItemShowType::partnersp ? COMPOSE_NUM::partnersp : COMPOSE_NUM::equipmentsp;
        const std::int64_t colour = item != nullptr ? item->color : 0;
        tracked.needed = colour >= 0 && colour < static_cast<std::int64_t>(table.size())
                             ? table[static_cast<std::size_t>(colour)]
                             : 0;
        tracked.label = find<engine::ui::Text>(line.get(), "text_num");
        outlined(find<engine::ui::Text>(line.get(), "text_title"),
                 (item != nullptr ? item->name : "") + "：");
        outlined(tracked.label, std::to_string(tracked.owned) + "/" + std::to_string(tracked.needed));
        fragments_[id] = tracked;
    }
}

void CleanUpUI::onFragment(const EventArgs& args) {
    const auto found = fragments_.find(args.get<std::int64_t>(0));
    if (found == fragments_.end()) {
        return;
    }
    TrackedFragment& tracked = found->second;
    tracked.owned += args.get<std::int64_t>(1);
    if (tracked.label == nullptr) {
        return;
    }
    tracked.label->setString(std::to_string(tracked.owned) + "/" + std::to_string(tracked.needed));
    tracked.label->stopActionByTag(kPulseTag);
    tracked.label->setScale(1);
    auto pulse = engine::Sequence::create(engine::ScaleTo::create(static_cast<float>(kPulseSeconds), 2.0F),
                                          engine::ScaleTo::create(static_cast<float>(kPulseSeconds), 1.0F));
    pulse->setTag(kPulseTag);
    tracked.label->runAction(pulse);
}
