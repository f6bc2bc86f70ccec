/*
 * Builds the sorted wing and fragment lists for the wing store and tells which developments are
 * open or finished. A fragment's need comes from its target wing's recipe text: buildFragmentList
 * asks fragmentNeed, which has composeNeed parse it. Zero stands for an unknown need all along
 * that path. The functions keep no state, and the lists share the records they are given.
 */
#include "app/ui/bag/WingStoreRules.h"

#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace WingStoreRules {

std::int64_t composeNeed(const std::string& hecheng) {
    const std::size_t first = hecheng.find('-');
    // Without a first dash the search must not go on, because npos plus 1 wraps to 0 and would
    // start again at the beginning.
    const std::size_t second = first == std::string::npos ? first : hecheng.find('-', first + 1);
    if (second == std::string::npos) {
        return 0;
    }
    std::int64_t need = 0;
    const char* begin = hecheng.data() + second + 1;
    const char* end = hecheng.data() + hecheng.size();
    const auto [rest, error] = std::from_chars(begin, end, need);
    // The number has to fill the rest of the text: "12-34-50" gives 50, while "12-34-50-1",
    // "12-34-x", a negative count or one too large for the type gives 0.
    if (error != std::errc() || rest != end || need <= 0) {
        return 0;
    }
    return need;
}

std::int64_t fragmentNeed(const bag::StackRecord& fragment) {
    if (fragment.row == nullptr) {
        return 0;
    }
    const auto* wing = gamedata::GameDataLoader::get().row<bag::WingsRow>(fragment.row->sp_target);
    if (wing == nullptr) {
        engine::log::error("wing store: fragment {} names wing {} that has no row", fragment.data.defineid,
                           fragment.row->sp_target);
        return 0;
    }
    const std::int64_t need = composeNeed(wing->hecheng);
    if (need == 0) {
        engine::log::error("wing store: wing {} has no fragment count in its recipe \"{}\"", wing->defineid,
                           wing->hecheng);
    }
    return need;
}

std::vector<WingEntry> buildWingList(const UuidIndex<bag::WingPtr>& wings, const WornPosition& wornAt) {
    std::vector<WingEntry> list;
    for (const auto& [uuid, wing] : wings) {
        if (wing) {
            // An empty callback means no wing counts as worn; position 0 is the value for not
            // worn.
            const int position = wornAt ? wornAt(uuid) : 0;
            list.push_back({wing, position > 0, position});
        }
    }
    std::sort(list.begin(), list.end(), [](const WingEntry& a, const WingEntry& b) {
        const auto keys = [](const WingEntry& entry) {
            return std::make_tuple(entry.worn, bag::colorOf(*entry.wing),
                                   static_cast<std::int64_t>(entry.wing->data.level),
                                   static_cast<std::int64_t>(entry.wing->data.defineid));
        };
        // Comparing whole tuples with greater-than puts every key in descending order, and true
        // sorts before false.
        return keys(a) > keys(b);
    });
    return list;
}

std::vector<FragmentEntry> buildFragmentList(const std::map<std::int64_t, bag::StackPtr>& stacks) {
    std::vector<FragmentEntry> list;
    for (const auto& [defineid, stack] : stacks) {
        if (!stack || stack->data.count == 0) {
            continue;
        }
        const std::int64_t need = fragmentNeed(*stack);
        // The check for a positive need is required, since any count would reach a need of 0 and
        // make an unreadable recipe composable.
        list.push_back({stack, need, need > 0 && stack->data.count >= need});
    }
    std::sort(list.begin(), list.end(), [](const FragmentEntry& a, const FragmentEntry& b) {
        const auto keys = [](const FragmentEntry& entry) {
            return std::make_tuple(entry.compose, bag::colorOf(*entry.fragment),
                                   static_cast<std::int64_t>(entry.fragment->data.count));
        };
        if (keys(a) != keys(b)) {
            return keys(a) > keys(b);
        }
        // The id runs upward, against the other keys, so it can't join the tuple and decides only
        // when they are equal.
        return a.fragment->data.defineid < b.fragment->data.defineid;
    });
    return list;
}

bool canCompose(const std::vector<FragmentEntry>& fragments) {
    return std::any_of(fragments.begin(), fragments.end(),
                       [](const FragmentEntry& entry) { return entry.compose; });
}

}  // namespace WingStoreRules

namespace WingStoreRules {
namespace {

constexpr std::uint32_t kRefineBreakthrough = 5;
constexpr std::int64_t kTopStars = 7;
constexpr std::int64_t kTopColour = 7;

}  // namespace

bool developmentUnlocked(std::size_t keyIndex, const bag::WingRecord& wing) {
    // Index 1 is "jl" in kDevelopmentKeys; the indexes here and below depend on that array's
    // order.
    return keyIndex != 1 || wing.data.tplevel >= kRefineBreakthrough;
}

bool developmentComplete(std::size_t keyIndex, const bag::WingRecord& wing) {
    switch (keyIndex) {
        case 2:
            // Only the first exdata entry is read, and the empty check must come first because
            // front on an empty container is undefined.
            return !wing.data.exdata.empty() && wing.data.exdata.front().upstarlevel >= kTopStars;
        case 3:
            return bag::colorOf(wing) >= kTopColour;
        default:
            return false;
    }
}

}  // namespace WingStoreRules
