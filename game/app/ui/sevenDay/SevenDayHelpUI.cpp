/*
 * Fills the opening event's help window for one of its two weeks: `init` keeps the week, and
 * `build` uses it to pick the title, the intro text and the featured rewards. The first week's
 * rewards are read from the data pool and so depend on the event's days being built, while the
 * second week's come from a fixed list of hero ids. One reward list feeds both the slots and the
 * line of names, so the two agree.
 */
#include "app/ui/sevenDay/SevenDayHelpUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/FactionType.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(SevenDayHelpUI);

namespace {

constexpr std::int64_t kFirstWeekTitle = 115;
constexpr std::int64_t kFirstWeekIntro = 114;
constexpr std::int64_t kSecondWeekTitle = 8183;
constexpr std::int64_t kSecondWeekIntro = 8182;
constexpr std::int64_t kSecondWeekHeroes[] = {21011, 22011, 24011, 23001};

// The faction's text for a hero, or an empty string when the hero has no row or no whole-number
// `faction`, in which case `heroLine` shows the bare name. The tests must run before the read,
// because indexing a const json object by a missing key is undefined and `get` throws on a wrong
// type.
std::string sevenDayFaction(std::int64_t heroId) {
    const auto* row = gamedata::loader().getConfigByID("partnerbase", heroId);
    if (row == nullptr || !row->is_object() || !row->contains("faction") ||
        !(*row)["faction"].is_number_integer()) {
        return "";
    }
    const auto faction = (*row)["faction"].get<std::int64_t>();
    return std::string(gamedata::FactionType(faction));
}

}  // namespace

std::vector<sevenday::Reward> SevenDayHelpUI::featured(bool firstWeek) {
    std::vector<sevenday::Reward> rewards;
    if (!firstWeek) {
        for (const std::int64_t hero : kSecondWeekHeroes) {
            rewards.push_back({hero, 1, static_cast<std::int64_t>(RewardType::partner)});
        }
        return rewards;
    }
    const auto* page = SevenDayDataPool::get().getPageInfo(sevenday::kFirstWeekDays, 1);
    // The page is null while day 7 is not built; the empty list then hides all the slots and
    // leaves the line empty.
    if (page == nullptr) {
        return rewards;
    }
    const sevenday::TaskRow* chosen = nullptr;
    // There is no break, so a later matching row replaces an earlier one.
    for (const sevenday::TaskRow& row : page->list) {
        if (static_cast<Day7CondType>(row.condtype) == Day7CondType::ChengJiang) {
            chosen = &row;
        }
    }
    if (chosen != nullptr) {
        // Cut to the number of slots, so that `heroLine` does not name a reward that no slot
        // shows.
        for (std::size_t i = 0; i < chosen->rewards.size() && i < kSlots; ++i) {
            rewards.push_back(chosen->rewards[i]);
        }
    }
    return rewards;
}

std::string SevenDayHelpUI::heroLine(const std::vector<sevenday::Reward>& rewards) {
    std::string line;
    for (const sevenday::Reward& reward : rewards) {
        if (!line.empty()) {
            line += "、";
        }
        line += sevenDayFaction(reward.id) + GlobalFun::getRewardUiInfo(reward.itemType, reward.id).name;
    }
    return line;
}

void SevenDayHelpUI::init(const UIArgs& args) {
    GameUI::init(args);
    week_ = readArgs<Args>(args).firstWeek;
}

void SevenDayHelpUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close2", [this] { close(); });
    binder.need<engine::ui::Text>("//Label_title")
        ->setString(gamedata::getConsStr(week_ ? kFirstWeekTitle : kSecondWeekTitle));
    binder.need<engine::ui::Text>("//Label_intro")
        ->setString(gamedata::getConsStr(week_ ? kFirstWeekIntro : kSecondWeekIntro));
    const std::vector<sevenday::Reward> rewards = featured(week_);
    for (std::size_t i = 0; i < kSlots; ++i) {
        engine::Node* slot = binder.need<engine::Node>("//Panel_slot" + std::to_string(i + 1));
        // With two rewards, slots 1 and 2 are painted while 3 and 4 are hidden and skipped, which
        // also keeps `rewards[i]` within range.
        slot->setVisible(i < rewards.size());
        if (i >= rewards.size()) {
            continue;
        }
        const sevenday::Reward& reward = rewards[i];
        WidgetBinder head = binderFor(*slot, std::string(kLayout) + " slot");
        // No count label is handed over here; the count is written below as plain digits.
        DialogParts::paintReward({head.need<engine::ui::ImageView>("//Image_iconbg"),
                                  head.need<engine::ui::ImageView>("//Image_icon"),
                                  head.need<engine::ui::ImageView>("//Image_color")},
                                 nullptr, reward.itemType, reward.id, static_cast<double>(reward.num), false);
        head.need<engine::ui::Text>("//Label_num")->setString(std::to_string(reward.num));
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.itemType, reward.id);
        DialogParts::paintName(head.need<engine::ui::Text>("//Label_name"), look.name, look.color);
    }
    line_ = heroLine(rewards);
    binder.need<engine::ui::Text>("//Label_heroes")->setString(line_);
}
