/*
 * Fills the panel shown after play from a game's places, claim flag and two ranking lists.
 * View::bind collects the widgets once, and View::draw can then run as often as needed, taking its
 * words from resultText and its rows from topThree. The normal place decides both the text and
 * whether a claim control shows; setBtnState switches between the button and the claimed mark.
 */
#include "app/ui/mystery/MysteryEndPanel.h"

#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryGame.h"
#include "app/ui/mystery/MysteryRewards.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>

namespace MysteryEndPanel {

namespace {

constexpr std::int64_t kEndResult = 110648;
constexpr std::int64_t kEndResultHigh = 110649;
constexpr std::int64_t kEndNotRanked = 110650;
// Equals the number of rank panels in View; draw walks the panels, so entries beyond them would
// not show.
constexpr std::size_t kEndTop = 3;

}  // namespace

// High A, B and normal B, C, D give A, B, C: the normal B is skipped because its name is taken.
// High entries are not compared with one another.
std::vector<TopEntry> topThree(const std::vector<pkt::KFSortPlayerData>& high,
                               const std::vector<pkt::SortData>& normal) {
    std::vector<TopEntry> top;
    for (const pkt::KFSortPlayerData& entry : high) {
        if (top.size() == kEndTop) {
            return top;
        }
        top.push_back({entry.name, entry.value, entry.color});
    }
    for (const pkt::SortData& entry : normal) {
        if (top.size() == kEndTop) {
            break;
        }
        const bool taken = std::any_of(top.begin(), top.end(),
                                       [&entry](const TopEntry& one) { return one.name == entry.name; });
        if (!taken) {
            top.push_back({entry.name, engine::saturatingWhole(entry.value), entry.color});
        }
    }
    return top;
}

std::string resultText(std::int64_t normalPlace, std::int64_t highPlace) {
    if (!MysteryRewards::rewarded(normalPlace)) {
        return GlobalFun::getConsStr(kEndNotRanked);
    }
    // The high place's text becomes the second argument of the main text. For rewarded places 5
    // and 2, text 110649 is built with 2 and handed to text 110648 together with 5; a high place
    // without reward passes an empty string.
    const std::string second =
        MysteryRewards::rewarded(highPlace) ? GlobalFun::getConsStr(kEndResultHigh, highPlace) : "";
    return GlobalFun::getConsStr(kEndResult, normalPlace, second);
}

View View::bind(WidgetBinder& binder, std::function<void()> claim) {
    // Indices count from 0 and the layout's panels from 1, so index 0 gives "//Panel_rank1" and
    // its name is at "//Panel_rank1/Text_name".
    const auto rank = [](std::size_t i) { return "//Panel_rank" + std::to_string(i + 1); };
    return View{
        .text = binder.ref<engine::ui::Text>("//Text_ex"),
        .get = binder.onClickRef<engine::ui::Button>("//Button_get", std::move(claim)),
        .geted = binder.ref<engine::Node>("//Image_geted"),
        .panels = refsOf<engine::Node, 3>(
            [&](std::size_t i) -> engine::Node& { return binder.ref<engine::Node>(rank(i)); }),
        .names = refsOf<engine::ui::Text, 3>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(rank(i) + "/Text_name");
        }),
        .scores = refsOf<engine::ui::Text, 3>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>(rank(i) + "/Text_scoreNum");
        }),
    };
}

void View::draw(const MysteryGame& game) const {
    const std::int64_t normal = game.normalSortNo();
    text->setString(resultText(normal, game.highSortNo()));
    if (MysteryRewards::rewarded(normal)) {
        setBtnState(game.claimFlag());
    } else {
        get->setVisible(false);
        geted->setVisible(false);
    }
    const std::vector<TopEntry> top = topThree(game.getHighList(), game.getNormalList());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Rows without an entry are hidden and keep their old text: with two entries the third
        // panel disappears.
        panels[i]->setVisible(i < top.size());
        if (i < top.size()) {
            names[i]->setString(top[i].name);
            scores[i]->setString(std::to_string(top[i].value));
        }
    }
}

// Makes exactly one of the two visible. Where draw has hidden both for an unrewarded place, a
// later call would bring one back.
void View::setBtnState(std::int64_t flag) const {
    get->setVisible(flag != 0);
    geted->setVisible(flag == 0);
}

}  // namespace MysteryEndPanel
