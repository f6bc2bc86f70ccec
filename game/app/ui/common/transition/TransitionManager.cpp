/*
 * Resolves a jump index to a stored callable and runs it with the caller's arguments. The table is
 * built on the first lookup from the window jumps listed here and the callbacks that feature
 * folders registered before main. jumpToUI() turns a get-way id into a jump index through its data
 * row and hands over to jump_(), which accepts numbers or numeric text. Lookups that fail are
 * logged and answer nullopt, the same value that most successful jumps give, so callers can't tell
 * the two apart.
 */
#include "app/ui/common/transition/TransitionManager.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/ShopPacket.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/GetWayTables.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <utility>

namespace TransitionManager {

namespace {

// Both views are stored without copying the text, so keys and feature names must outlive the
// table, as string literals do.
struct TableEntry {
    std::string_view key;
    std::string_view feature;
    JumpEntry run;
};

using JumpTable = std::map<std::int64_t, TableEntry>;

struct Registered {
    std::string_view feature;
    FeatureJumps add;
};

// Filled before main, one row per feature folder that adds jumps.
std::vector<Registered>& registered() {
    // kept across resets: registrations made when the program or a module loads
    static std::vector<Registered> features;
    // A local static exists from the first call on, so registrations from static initialisers in
    // other source files find a ready vector, whatever order those files start in.
    return features;
}

template <TypedEvent E>
void send(const E& payload) {
    EventManager::sendEvent(payload);
}

// The window is opened before the event is sent, so that it can be there to receive the page
// choice. Without an activity no event goes out and the window keeps its own choice.
void openActivity(std::optional<std::int64_t> activity) {
    openWindow(eUI::UI_ActivityMain);
    if (activity) {
        send(evt::ACTIVITY_OPENACT{*activity});
    }
}

JumpEntry activity(ActivityType type) {
    return [type](const EventArgs&) {
        openActivity(toInt(type));
        return kNoResult;
    };
}

// True means the request was sent, not that the shop's reply arrived.
std::optional<bool> openPrivateShop(std::uint8_t shopType) {
    SendGamePacket(pkt::CS_OpenShop{shopType}, awaits<pkt::SC_OpenShop>);
    return true;
}

// The title list, on a tab, at a title.
HG_ARGS(DesignationJump, (std::optional<std::int64_t>, tab), (std::optional<std::int64_t>, cell));
// The activity window, at an activity.
HG_ARGS(ActivityJump, (std::optional<std::int64_t>, activity));

// The jumps that open a window, maybe on a page, and need nothing of the feature behind it.
void addWindowJumps(const AddJump& add) {
    // Some windows have two indexes with different conditions: 10 opens the arena only while
    // function 8 is open, while 130 opens it unchecked. Indexes 3 and 100 share both window and
    // check.
    add(1, "zxfb", opens(eUI::UI_CHAPTER));
    add(2, "jyfb", opens(eUI::UI_ELITE_CHAPTER, 27));
    add(3, "mjfb", opens(eUI::UI_STORY_CHAPTER, 17));
    add(4, "rcfb", opens(eUI::UI_VIP_CHAPTER));
    add(9, "friend", opens(eUI::UI_Friend));
    add(10, "arena", opens(eUI::UI_ArenaUI, 8));
    add(15, "vip", opens(eUI::UI_VIPUI));
    add(16, "knight", opens(eUI::UI_Knight));
    add(17, "shenjiangStore", [](const EventArgs&) { return openPrivateShop(PrivateShopType::Normal); });
    add(18, "juexingStore", [](const EventArgs&) -> std::optional<bool> {
        constexpr std::int64_t kAwakeningShopFunction = 26;
        // Asks without the flag that gate() passes, because this jump shows its own tip with the
        // opening level. It also answers false when closed, where jumps built with opens() answer
        // nothing.
        if (!GlobalFun::funcIsOpen(kAwakeningShopFunction)) {
            GlobalFun::showTips(110198, {GlobalFun::getOpenLevel(kAwakeningShopFunction)});
            return false;
        }
        return openPrivateShop(PrivateShopType::JueXing);
    });
    add(23, "recuperation", [](const EventArgs&) {
        openWindow(eUI::UI_RecoverMain);
        send(evt::HUISHOU_UPDATE_MAINPAGE{1});
        return kNoResult;
    });
    add(25, "shenge", opens(eUI::UI_XingMingUI, 9));
    add(26, "designation", takes<DesignationJump>([](const DesignationJump& args) {
            // Checked before the window opens, so a closed function neither opens it nor sends the
            // title event.
            if (!gate(44)) {
                return kNoResult;
            }
            openWindow(eUI::UI_Designation, args.tab.value_or(1));
            // An absent title is passed on as absent, which leaves no row marked, whereas an
            // absent tab falls back to 1.
            send(evt::UPDATE_DESIGNATION_CELL{args.cell});
            return kNoResult;
        }));
    add(27, "kuafuzhan", opens(eUI::UI_CROSS_SERVER_ENTRY, 43));
    add(29, "activity", takes<ActivityJump>([](const ActivityJump& args) {
            openActivity(args.activity);
            return kNoResult;
        }));
    // Both development jumps take the same arguments; a missing page selects page 1.
    add(33, "equipmentGrow", takes<DevelopJump>([](const DevelopJump& args) {
            openWindow(eUI::UI_EquipmentDevelopUI, args.uuid.value_or(""));
            send(evt::EQUIPMENTDEV_UPDATE_PAGE{args.page.value_or(1)});
            return kNoResult;
        }));
    add(34, "treasureGrow", takes<DevelopJump>([](const DevelopJump& args) {
            openWindow(eUI::UI_TREASUREDEVELOPE, args.uuid.value_or(""));
            send(evt::TREASUREDEV_UPDATE_PAGE{args.page.value_or(1)});
            return kNoResult;
        }));
    add(35, "timeDiscoun", opens(eUI::UI_TimeDiscountUI));
    add(47, "shenyu", opens(eUI::UI_ShenYu, 25));
    add(48, "mirror", opens(eUI::UI_MIRROR_FROM, 50));
    add(51, "main", opens(eUI::UI_Main));
    add(53, "sy", opens(eUI::UI_ShenYouMainUI, 74));
    add(54, "ygyj", opens(eUI::UI_AncientRuinsMainUI, 77));
    add(56, "sclb", opens(eUI::UI_FirstRechargeMainUI));
    add(75, "wing", opens(eUI::UI_WingStoreUI, 102));
    add(76, "DayTask", [](const EventArgs&) {
        openWindow(eUI::UI_DayTask);
        send(evt::DAYTASK_UPDATE_PAGE{1});
        return kNoResult;
    });
    add(77, "enterPeakarenaMain", opens(eUI::UI_PEAKARENA_MAINUI));
    add(79, "shenheAltar", opens(eUI::UI_SHENHE_ALTAR_UI, 105));
    add(82, "openShenheBag", opens(eUI::UI_SHENHE_BAGUI, 105));
    add(83, "openChargeUI", opens(eUI::UI_CHARGE));
    add(84, "firstTitle", opens(eUI::UI_FirstTitleMainUI));
    add(86, "kaiFuJJ", activity(ActivityType::KaiFuJJ));
    add(90, "mammon", activity(ActivityType::Mammon));
    add(91, "advancedSign", activity(ActivityType::AdvancedSign));
    add(92, "teQuanTouZi", activity(ActivityType::TeQuanTouZi));
    add(93, "promotionBox", activity(ActivityType::Promotion));
    add(98, "anqi", opens(eUI::BoxEquip_MainLayerUI));
    add(100, "shenjiejiyi", opens(eUI::UI_STORY_CHAPTER, 17));
    add(101, "gongzhanshenjie", opens(eUI::UI_GROUPDUP_MAINUI, 106));
    add(130, "dhc", opens(eUI::UI_ArenaUI));
    add(1450, "hssl", opens(eUI::UI_Train_Map));
    add(4100, "lwcs", opens(eUI::UI_DRAGON_ENTRY, 62));
    add(6000, "changeSex", opens(eUI::UI_ChangeRoleSexUI));
}

JumpTable buildTable() {
    JumpTable table;
    std::string_view feature = "transition";
    // Holds `feature` by reference, so the loop below changes the name recorded for later entries
    // by assigning that variable.
    const AddJump add = [&table, &feature](std::int64_t index, std::string_view key, JumpEntry run) {
        // emplace leaves an existing entry alone, and `at` then points to it, which lets the log
        // name both claimants.
        const auto [at, added] = table.emplace(index, TableEntry{key, feature, std::move(run)});
        if (!added) {
            engine::log::error("feature jump {} \"{}\" of {} is taken by \"{}\" of {}; the first stays",
                               index, key, feature, at->second.key, at->second.feature);
        }
    };
    // Added first, so these window jumps win any clash with a feature. Between features in
    // different source files the registration order is not fixed by the language, so a clash there
    // has no dependable winner.
    addWindowJumps(add);
    for (const Registered& each : registered()) {
        feature = each.feature;
        each.add(add);
    }
    return table;
}

// Built once, on first use, and kept for the run.
const JumpTable& jumpTable() {
    // The list of registrations is read once here; a feature registered after the first lookup
    // gets no entries.
    static const JumpTable table = buildTable();
    return table;
}

// Returns a view into the given text, so that text must outlive the result. For " 17 " first is 1
// and last is 2, giving two characters; blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A whole number, or text that reads as one ("17", " 17 ", "17.0"); nothing otherwise.
std::optional<std::int64_t> indexNumber(const JumpIndex& index) {
    if (const auto* number = std::get_if<std::int64_t>(&index)) {
        return *number;
    }
    const std::string_view text = trimmed(std::get<std::string>(index));
    const char* const end = text.data() + text.size();
    std::int64_t whole = 0;
    // from_chars skips no leading blanks, hence the trimming, and stops at the first character it
    // can't use. Requiring stop == end rejects "17abc" and sends "17.0", which stops at the dot,
    // to the attempt below.
    if (auto [stop, error] = std::from_chars(text.data(), end, whole); error == std::errc() && stop == end) {
        return whole;
    }
    double real = 0;
    // from_chars also reads "inf" and "nan", so finiteness is checked first. "17.5" fails the
    // floor test. The 1e15 limit keeps the value where doubles hold whole numbers exactly and the
    // cast can't overflow; it also rejects integer text too large for 64 bits.
    if (auto [stop, error] = std::from_chars(text.data(), end, real);
        error == std::errc() && stop == end && std::isfinite(real) && std::floor(real) == real &&
        std::fabs(real) < 1e15) {
        return static_cast<std::int64_t>(real);
    }
    return std::nullopt;
}

// The values of a source entry as jump arguments; entries are short (get-way id, one value, chapter,
// checkpoint), so a longer one is cut and reported.
constexpr std::size_t kMaxJumpArgs = 8;

// Expands to EventArgs::of(values[0], ..., values[N-1]), so `values` must hold at least N
// elements.
template <std::size_t N>
EventArgs argsOfSize(std::span<const std::int64_t> values) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return EventArgs::of(values[I]...);
    }
    (std::make_index_sequence<N>{});
}

EventArgs argsOf(std::span<const std::int64_t> values) {
    // The argument count is known only at run time but N is a template parameter, so one builder
    // per size from 0 to 8 is kept and picked by index.
    static constexpr auto builders = []<std::size_t... N>(std::index_sequence<N...>) {
        return std::array{&argsOfSize<N>...};
    }
    (std::make_index_sequence<kMaxJumpArgs + 1>{});
    // The cut must come before the lookup below: nine values would index past the last builder.
    if (values.size() > kMaxJumpArgs) {
        engine::log::error("get-way jump with {} arguments; only {} are passed on", values.size(),
                           kMaxJumpArgs);
        values = values.first(kMaxJumpArgs);
    }
    return builders[values.size()](values);
}

}  // namespace

// The constant result lets the macro call this as the initialiser of a static bool, which is what
// makes it run at load.
bool registerFeatureJumps(std::string_view feature, FeatureJumps add) {
    registered().push_back({feature, add});
    return true;
}

bool gate(std::int64_t functionId) {
    return GlobalFun::funcIsOpen(functionId, true);
}

// The check runs at each jump, not when the table is built, so a function that opens during play
// takes effect at once.
JumpEntry opens(WindowId id, std::optional<std::int64_t> functionId) {
    return [id, functionId](const EventArgs&) {
        if (!functionId || gate(*functionId)) {
            openWindow(id);
        }
        return kNoResult;
    };
}

std::string levelTip(std::int64_t functionId, std::string_view text) {
    return std::to_string(GlobalFun::getOpenLevel(functionId)) + std::string(text);
}

std::optional<bool> jump_(const JumpIndex& index, const EventArgs& args) {
    const std::optional<std::int64_t> number = indexNumber(index);
    if (!number) {
        // A failed conversion implies that the index holds text, since a number always converts,
        // so reading the string here can't throw.
        engine::log::error("feature jump with an index that is not a number: \"{}\"",
                           std::get<std::string>(index));
        return std::nullopt;
    }
    const auto found = jumpTable().find(*number);
    if (found == jumpTable().end()) {
        engine::log::error("feature jump {} has no entry", *number);
        return std::nullopt;
    }
    return found->second.run(args);
}

std::optional<bool> jumpToUI(std::int64_t getWayId, const EventArgs& further) {
    const auto* row = gamedata::loader().row<gamedata::GetWayRow>(getWayId);
    if (row == nullptr) {
        engine::log::error("get-way jump {} has no row", getWayId);
        return std::nullopt;
    }
    return jump_(row->uiid, further);
}

std::optional<bool> jumpToUI(const std::vector<std::int64_t>& args) {
    if (args.empty()) {
        engine::log::error("get-way jump without a get-way id");
        return std::nullopt;
    }
    // The first value picks the row and the rest become arguments: {801, 5} runs the jump of row
    // 801 with 5. The empty check above protects both front() and subspan(1).
    return jumpToUI(args.front(), argsOf(std::span(args).subspan(1)));
}

std::vector<std::int64_t> jumpIndexes() {
    std::vector<std::int64_t> indexes;
    // Ascending because std::map iterates in key order.
    for (const auto& [index, entry] : jumpTable()) {
        indexes.push_back(index);
    }
    return indexes;
}

std::optional<std::string_view> jumpKey(std::int64_t index) {
    const auto found = jumpTable().find(index);
    if (found == jumpTable().end()) {
        return std::nullopt;
    }
    return found->second.key;
}

}  // namespace TransitionManager
