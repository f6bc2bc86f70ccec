/*
 * Builds item records as JSON, strips them for saving and converts them to network structures,
 * with one set of create, save and send functions per item kind. registerItemKinds fills two
 * shared maps, the functions by kind and the containers by name, and must run before items are
 * created, saved or sent. CreateItem finds the definition row from the id, takes the kind from the
 * row's `typeid` and hands a base record to that kind's create. SaveItem and SendItem later pick
 * the functions by the `typeid` kept in the record. RecordRecycleData adds spent materials to the
 * `recycle` part that create prepared.
 */
#include "app/public/bagsystem/ItemKinds.h"

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/base/Clock.h"
#include "engine/base/Crash.h"
#include "engine/net/Schema.h"

#include <atomic>
#include <type_traits>

namespace itemmodel {
namespace {

using gamedata::loader;

// Held inside a function so that the map exists before its first use, even by a registration that
// runs during static initialization. `std::less<>` lets lookups take a string_view without
// building a string.
std::map<std::string, ItemOps, std::less<>>& registry() {
    // kept across resets: registrations made when the program or a module loads
    static std::map<std::string, ItemOps, std::less<>> kinds;
    return kinds;
}

std::map<std::string, ContainerInfo, std::less<>>& containers() {
    // kept across resets: registrations made when the program or a module loads
    static std::map<std::string, ContainerInfo, std::less<>> base;
    return base;
}

// The counter separates items made within one second, and the time separates runs, since the
// counter starts at 1 again in each process. The result looks like `item-1700000000-1`.
std::string newUuid() {
    // kept across resets: registrations made when the program or a module loads
    static std::atomic<std::uint64_t> next{1};
    return "item-" + std::to_string(engine::Clock::nowSeconds()) + "-" + std::to_string(next++);
}

std::int64_t today() {
    // The offset is added before the division, so the day changes at local midnight and not at
    // midnight UTC.
    const std::int64_t days = (engine::Clock::nowSeconds() + engine::Clock::utcOffsetSeconds()) / 86400;
    // Civil date from days since 1970 (Howard Hinnant's algorithm).
    const std::int64_t z = days + 719468;
    // Subtracting 146096 first makes the division round down for negative values too; plain
    // integer division would round towards zero.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are counted from March as 0, which puts the leap day at the end of the year. January
    // and February come out as 10 and 11 and belong to the next calendar year, hence the 1 added
    // to the year below.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    // Gives the date as one number, year first: day 0 since 1970 has doy 306, mp 10, day 1, month
    // 1 and year 1970, so the result is 19700101.
    return year * 10000 + month * 100 + day;
}

// Reads one value and never fails on bad data: a missing key, a null or a value of the wrong type
// all give the fallback. Saved records and config rows can therefore lack fields.
template <class T>
T field(const Json& record, std::string_view key, T fallback) {
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        return fallback;
    }
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}

// Completes the saved `recycle` object or starts a new one. The lists named here matter later:
// RecordRecycleData adds to a list only when the record already has it, so a kind that should
// remember spent heroes must name `partner`.
Json recycleRecord(const Json& saved, std::initializer_list<const char*> lists) {
    Json recycle =
        saved.contains("recycle") && saved["recycle"].is_object() ? saved["recycle"] : Json::object();
    for (const char* amount : {"bind", "exp", "unbind"}) {
        if (!recycle.contains(amount)) {
            recycle[amount] = 0;
        }
    }
    for (const char* list : lists) {
        // Each list is an object from item id text to count, so a list saved in another shape,
        // such as an array, is replaced by an empty object.
        if (!recycle.contains(list) || !recycle[list].is_object()) {
            recycle[list] = Json::object();
        }
    }
    return recycle;
}

// Copies the named fields from the saved record, or their fallback when absent or null; a saved 0
// is kept. Fields not named here do not reach the new item unless its create function copies them
// itself, so a new persistent field has to be added to its kind's list.
void defaults(Json& item, const Json& saved, std::initializer_list<std::pair<const char*, Json>> fields) {
    for (const auto& [key, fallback] : fields) {
        item[key] = saved.contains(key) && !saved[key].is_null() ? saved[key] : fallback;
    }
}

// Works on a copy, so the live item keeps both fields. They need no saving because CreateItem
// reads them from the definition row again.
Json saveFields(const Json& item) {
    Json saved = item;
    saved.erase("typeid");
    saved.erase("pos");
    return saved;
}

// Reads through double so that whole and fractional JSON numbers are both accepted; whole numbers
// up to 2^53 pass through exactly.
template <class T>
T number(const Json& item, std::string_view key) {
    return static_cast<T>(field<double>(item, key, 0));
}

// The sent structure mirrors the record: every number member is the record's number of the same name, 0
// when it has none. Flags, lists and members kept elsewhere in the record are set after, by their own rules.
template <class Sent>
Sent numbersOf(const Json& item) {
    Sent sent;
    engine::net::forEachField(sent, [&](std::string_view name, auto& member) {
        using T = std::remove_cvref_t<decltype(member)>;
        // bool counts as an arithmetic type, so it has to be excluded by name; strings, lists and
        // nested structures fail the first test.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            member = number<T>(item, name);
        }
    });
    return sent;
}

ItemOps equipOps() {
    ItemOps ops;
    ops.create = [](Json item, const Json& saved, const Json&) {
        defaults(item, saved, {{"level", 1}, {"jllevel", 0}, {"jlexp", 0}, {"djlevel", 0}});
        // Taken whole when saved, without filling single fields; send reads a field missing inside
        // it as 0.
        item["jewel"] =
            saved.contains("jewel")
                ? saved["jewel"]
                : Json{{"quenchcount", 0}, {"quenchlevel", 0}, {"upgradeexp", 0}, {"upgradelevel", 0}};
        // Copied only when saved. Without it, send leaves the star list empty instead of sending a
        // row of zeros.
        if (saved.contains("exdata")) {
            item["exdata"] = saved["exdata"];
        }
        item["recycle"] = recycleRecord(saved, {"goods"});
        return item;
    };
    ops.save = saveFields;
    ops.send = [](Json& item) -> SentItem {
        auto sent = numbersOf<pkt::InventoryEquipment>(item);
        // Lies inside `recycle`, where numbersOf, which reads top-level fields, cannot find it.
        sent.recyclebind = item.contains("recycle") ? number<std::uint32_t>(item["recycle"], "bind") : 0;
        const Json jewel = item.value("jewel", Json::object());
        // Filled by position: upgrade level and experience first, then quench level and count. The
        // order must follow the structure's members, as the names are not checked.
        sent.jewel = {number<std::uint32_t>(jewel, "upgradelevel"),
                      number<std::uint32_t>(jewel, "upgradeexp"), number<std::uint32_t>(jewel, "quenchlevel"),
                      number<std::uint32_t>(jewel, "quenchcount")};
        if (item.contains("exdata") && item["exdata"].is_object()) {
            const Json& star = item["exdata"];
            sent.exdata.push_back(
                {number<std::uint8_t>(star, "upstarlevel"), number<std::uint32_t>(star, "upstarexp"),
                 number<std::uint32_t>(star, "upstarlucky"), number<float>(star, "upstarsuc")});
        }
        return sent;
    };
    return ops;
}

ItemOps partnerOps() {
    ItemOps ops;
    // The hero's definition row sets the starting level and experience. With `baselv` 5 and
    // `baseexp` 200 a new hero starts at level 5 with `totalexp` 200, while a saved level 12 is
    // kept as it is.
    ops.create = [](Json item, const Json& saved, const Json& row) {
        defaults(item, saved,
                 {{"level", field<std::int64_t>(row, "baselv", 1)},
                  {"curexp", 0},
                  {"totalexp", field<std::int64_t>(row, "baseexp", 0)},
                  {"tplevel", 0},
                  {"battlebase", 0},
                  {"fslevel", 0},
                  {"addatk", 0},
                  {"addphydef", 0},
                  {"addmagicdef", 0},
                  {"addhp", 0},
                  {"cacheAddatk", 0},
                  {"cacheAddphydef", 0},
                  {"cacheAddmagicdef", 0},
                  {"cacheAddhp", 0},
                  {"tmlevel", 1},
                  {"tmexp", 0},
                  {"jxlevel", 0},
                  {"jxitems", Json::array({0, 0, 0, 0})},
                  {"atkjx", 0},
                  {"maxhpjx", 0},
                  {"defjx", 0},
                  {"mdefjx", 0},
                  {"usetms", 0},
                  {"pylist", Json{{"star", Json::object()}, {"hunge", Json::array()}}},
                  {"talentlist", Json{{"titleid", 0}}},
                  {"jjlist", Json{{"hunling", Json::array()}, {"jinjiang", Json{{"isok", 0}}}}},
                  {"xinfalevel", 0},
                  {"breachlevel", 0}});
        if (field<std::int64_t>(item, "tmday", 0) == 0) {
            item["tmday"] = today();
        }
        item["recycle"] = recycleRecord(saved, {"goods", "partner"});
        return item;
    };
    ops.save = saveFields;
    ops.send = [](Json& item) -> SentItem {
        auto sent = numbersOf<pkt::InventoryPartner>(item);
        // An entry that is not a number is sent as 0 and not skipped, so the later entries keep
        // their positions.
        for (const Json& entry : item.value("jxitems", Json::array())) {
            sent.jxitems.push_back(entry.is_number() ? entry.get<std::uint32_t>() : 0);
        }
        const Json pylist = item.value("pylist", Json::object());
        const Json stars = pylist.value("star", Json::object());
        const Json lattices = pylist.value("hunge", Json::array());
        // A hero without stars or lattices sends an empty list, so the receiver sees a cultivation
        // entry only when there is something in it.
        if (!stars.empty() || !lattices.empty()) {
            pkt::PYData cultivation;
            // The stars are keyed by position as text. The keys must be decimal numbers, since
            // std::stoi throws on other text.
            for (const auto& [position, star] : stars.items()) {
                cultivation.starlist.push_back({static_cast<std::uint8_t>(std::stoi(position)),
                                                number<std::uint8_t>(star, "level"),
                                                number<std::uint16_t>(star, "exp")});
            }
            for (const Json& lattice : lattices) {
                cultivation.hungelist.push_back({number<std::uint8_t>(lattice, "type"),
                                                 number<std::uint8_t>(lattice, "level"),
                                                 number<std::uint16_t>(lattice, "exp")});
            }
            sent.pylist.push_back(std::move(cultivation));
        }
        const Json talents = item.value("talentlist", Json::object());
        for (const auto& [position, level] : talents.items()) {
            // `titleid` shares the object with the talent positions and must be passed over before
            // std::stoul, which would throw on it. For {"titleid": 3, "2": 5} the list gets
            // position 2 with level 5, and the title id 3 is sent on its own below.
            if (position != "titleid" && level.is_number()) {
                sent.talentlist.push_back(
                    {static_cast<std::uint32_t>(std::stoul(position)), level.get<std::uint32_t>()});
            }
        }
        sent.talenttitleid = number<std::uint32_t>(talents, "titleid");
        const Json spirits = item.value("jjlist", Json::object());
        for (const Json& spirit : spirits.value("hunling", Json::array())) {
            sent.jjlist.push_back(
                {number<std::uint32_t>(spirit, "level"), number<std::uint32_t>(spirit, "exp")});
        }
        // Flattens `jjlist.jinjiang.isok` into one number, 0 when either level of the nesting is
        // absent.
        sent.jinjiang = number<std::int8_t>(spirits.value("jinjiang", Json::object()), "isok");
        return sent;
    };
    return ops;
}

ItemOps fabaoOps() {
    ItemOps ops;
    // A new treasure's `exp` starts at 0, but its `totalexp` starts at the definition row's `exp`,
    // so the two differ from the beginning.
    ops.create = [](Json item, const Json& saved, const Json& row) {
        defaults(item, saved,
                 {{"level", 1},
                  {"exp", 0},
                  {"totalexp", field<std::int64_t>(row, "exp", 0)},
                  {"jllevel", 0},
                  {"fllevel", 0},
                  {"dclevel", 0}});
        item["recycle"] = recycleRecord(saved, {"goods", "fabao"});
        return item;
    };
    ops.save = saveFields;
    ops.send = [](Json& item) -> SentItem {
        // The plain numbers are enough for this kind; SendItem adds the id and uuid.
        auto sent = numbersOf<pkt::InventoryFabao>(item);
        return sent;
    };
    return ops;
}

ItemOps aqOps() {
    ItemOps ops;
    ops.create = [](Json item, const Json& saved, const Json&) {
        // These start at level 0, unlike equipment, treasures and wings, which start at 1.
        defaults(item, saved, {{"level", 0}, {"stage", 0}});
        item["recycle"] = recycleRecord(saved, {"goods", "fabao"});
        return item;
    };
    ops.save = saveFields;
    ops.send = [](Json& item) -> SentItem {
        auto sent = numbersOf<pkt::AQItem>(item);
        return sent;
    };
    return ops;
}

// Converts both the current and the preview washes of a soul weapon. The attribute's name and
// value lie one level deeper, under `attr`, while the colour and the block flag stand beside it.
std::vector<pkt::WashAttr> washesOf(const Json& list) {
    std::vector<pkt::WashAttr> washes;
    for (const Json& wash : list) {
        const Json attr = wash.value("attr", Json::object());
        washes.push_back({number<std::uint8_t>(wash, "color"), attr.value("name", std::string()),
                          field<double>(attr, "value", 0), field<bool>(wash, "block", false)});
    }
    return washes;
}

ItemOps soulwpOps() {
    ItemOps ops;
    ops.create = [](Json item, const Json& saved, const Json&) {
        defaults(item, saved,
                 {{"qhlevel", 1},
                  {"qhexp", 0},
                  {"jjlevel", 0},
                  {"upstarlevel", 0},
                  {"isreplace", 0},
                  {"washs", Json::array()},
                  {"previewattr", Json::array()}});
        item["recycle"] = recycleRecord(saved, {"goods", "soulwp"});
        return item;
    };
    ops.save = saveFields;
    ops.send = [](Json& item) -> SentItem {
        auto sent = numbersOf<pkt::InventorySoulWp>(item);
        // The record keeps this as a number and the structure as a flag, which numbersOf leaves
        // alone; above 0 means true.
        sent.isreplace = field<double>(item, "isreplace", 0) > 0;
        sent.washs = washesOf(item.value("washs", Json::array()));
        // The structure calls this list `preattr` and the record `previewattr`, so it cannot be
        // matched by name.
        sent.preattr = washesOf(item.value("previewattr", Json::array()));
        return sent;
    };
    return ops;
}

ItemOps wingOps() {
    ItemOps ops;
    ops.create = [](Json item, const Json& saved, const Json&) {
        defaults(item, saved,
                 {{"level", 1},
                  {"tplevel", 0},
                  {"jllevel", 0},
                  {"jlexp", 0},
                  {"exdata", Json::array()},
                  {"gem", Json::array()}});
        item["recycle"] = recycleRecord(saved, {"goods"});
        return item;
    };
    ops.save = saveFields;
    // Completes the record while sending it: missing stars and gem places are written back into
    // the item, which is why send takes it by non-const reference.
    ops.send = [](Json& item) -> SentItem {
        auto sent = numbersOf<pkt::InventoryWing>(item);
        if (!item.contains("jlexp")) {
            item["jlexp"] = 0;
        }
        // Indexing creates a null entry when the key is absent, and the check below turns it into
        // a list with one zero star. At least one star entry is therefore sent.
        Json& stars = item["exdata"];
        if (!stars.is_array() || stars.empty()) {
            stars = Json::array({Json{{"upstarlevel", 0}, {"upstarexp", 0}}});
        }
        for (const Json& star : stars) {
            sent.exdata.push_back(
                {number<std::uint8_t>(star, "upstarlevel"), number<std::uint32_t>(star, "upstarexp")});
        }
        Json& gems = item["gem"];
        if (!gems.is_array()) {
            gems = Json::array();
        }
        // Pads to seven places so that a gem's index stays its place on the wing: [5, 9] becomes
        // [5, 9, 0, 0, 0, 0, 0]. A longer list is not cut.
        while (gems.size() < static_cast<std::size_t>(WingGemMaxIndex)) {
            gems.push_back(0);
        }
        for (const Json& gem : gems) {
            sent.gem.push_back(gem.is_number() ? gem.get<std::uint32_t>() : 0);
        }
        return sent;
    };
    return ops;
}

ItemOps soultoolOps() {
    ItemOps ops;
    ops.create = [](Json item, const Json& saved, const Json&) {
        defaults(item, saved, {{"qhlevel", 0}, {"qhexp", 0}, {"extraAttr", Json::object()}});
        // With no lists named, a new soul tool holds just the three amounts, and RecordRecycleData
        // then adds no goods to it.
        item["recycle"] = recycleRecord(saved, {});
        return item;
    };
    ops.save = saveFields;
    ops.send = [](Json& item) -> SentItem {
        auto sent = numbersOf<pkt::InventorySoulTool>(item);
        // Held in a local: a range-for over `items()` of a temporary would read it after its end.
        const Json extra = item.value("extraAttr", Json::object());
        for (const auto& [name, value] : extra.items()) {
            sent.extraAttr.push_back({name, value.is_number() ? value.get<double>() : 0.0});
        }
        return sent;
    };
    return ops;
}

}  // namespace

const std::vector<ItemKind>& itemKinds() {
    static const std::vector<ItemKind> kinds = {
        {"equip", "equipmentbase", "S2C_InventoryEquipmentList", 400},
        {"partner", "partnerbase", "S2C_InventoryPartnerList", 400},
        {"fabao", "equipmentbase", "S2C_InventoryFabaoList", 400},
        {"aq", "anqimentbase", "SC_AQList", 300},
        {"soulwp", "equipmentbase", "SC_InventorySoulWpList", 400},
        {"wing", "wings", "S2C_InventoryWingList", 300},
        {"soultool", "hunqimentbase", "SC_InventorySoulToolList", 1500},
    };
    return kinds;
}

// Registering a kind again replaces its functions.
void RegItemType(const std::string& kind, ItemOps ops) {
    registry()[kind] = std::move(ops);
}

bool hasItemType(std::string_view kind) {
    return registry().count(kind) != 0;
}

// Can be called again, since both maps are overwritten by key. A new kind needs its functions
// here, a row in itemKinds and an entry in kBagTypes.
void registerItemKinds() {
    RegItemType("equip", equipOps());
    RegItemType("partner", partnerOps());
    RegItemType("fabao", fabaoOps());
    RegItemType("aq", aqOps());
    RegItemType("soulwp", soulwpOps());
    RegItemType("wing", wingOps());
    RegItemType("soultool", soultoolOps());
    static const std::map<std::string, std::int64_t> kBagTypes = {
        {"equip", ItemType::equip},      {"partner", ItemType::partner},
        {"fabao", ItemType::fabao},      {"aq", ItemType::aq},
        {"soulwp", ItemType::soulwp},    {"wing", ItemType::wing},
        {"soultool", ItemType::soultool}};
    for (const ItemKind& kind : itemKinds()) {
        // `at` throws when a kind of the table has no bag type, so a forgotten entry shows at
        // registration and not later.
        BagMgr::Register(kind.key, kBagTypes.at(kind.key), kind.minSize);
    }
}

// Neighbouring ranges share their end points, so the order of the tests decides: 20000 is
// equipment, and 80000 is a wing because wings are tested before the 70000 range. Ids in the gaps,
// such as the stack id 40001, throw.
std::string_view definitionTableOf(std::int64_t defineid) {
    if (defineid >= 10000 && defineid <= 20000) {
        return "equipmentbase";
    }
    if (defineid >= 20000 && defineid <= 30000) {
        return "partnerbase";
    }
    if (defineid >= 80000 && defineid <= 90000) {
        return "wings";
    }
    if (defineid >= 70000 && defineid <= 80000) {
        return "anqimentbase";
    }
    if (defineid > 90000 && defineid <= 100000) {
        return "hunqimentbase";
    }
    throw engine::ScriptError("no item definition table for id " + std::to_string(defineid));
}

// Throws when the id is not an integer or fits no table. A missing definition row gives no item
// and an empty text, an unregistered kind gives no item and a message. Callers must test the item
// itself, because an empty text does not mean success.
std::pair<std::optional<Json>, std::string> CreateItem(const Json& saved) {
    if (!saved.is_object() || !saved.contains("defineid") || !saved["defineid"].is_number_integer()) {
        throw engine::ScriptError("CreateItem: the saved record has no defineid");
    }
    const auto defineid = saved["defineid"].get<std::int64_t>();
    const gamedata::Json* row = loader().getConfigByID(definitionTableOf(defineid), defineid);
    if (row == nullptr) {
        return {std::nullopt, ""};
    }
    // The table alone does not settle the kind, since equipment, treasures and soul weapons share
    // `equipmentbase`; the row's `typeid` does.
    const std::string type = field<std::string>(*row, "typeid", "");
    const auto ops = registry().find(type);
    if (ops == registry().end()) {
        return {std::nullopt, "unkown item type " + type};
    }
    // A saved uuid is kept so that the item stays the same across loads; a missing or empty one is
    // replaced by a new one.
    Json base = {{"typeid", type},
                 {"pos", field<std::string>(*row, "pos", "")},
                 {"defineid", defineid},
                 {"uuid", field<std::string>(saved, "uuid", "").empty() ? newUuid()
                                                                        : saved["uuid"].get<std::string>()}};
    return {ops->second.create(std::move(base), saved, *row), ""};
}

std::optional<Json> SaveItem(const Json& item) {
    // Needs the live record: one that has already been through SaveItem has lost its `typeid` and
    // gives an empty result.
    const auto ops = registry().find(field<std::string>(item, "typeid", ""));
    if (ops == registry().end()) {
        return std::nullopt;
    }
    return ops->second.save(item);
}

std::optional<SentItem> SendItem(Json& item) {
    const auto ops = registry().find(field<std::string>(item, "typeid", ""));
    if (ops == registry().end()) {
        return std::nullopt;
    }
    SentItem sent = ops->second.send(item);
    const auto defineid = static_cast<std::uint32_t>(field<std::int64_t>(item, "defineid", 0));
    const std::string uuid = field<std::string>(item, "uuid", "");
    // Sets the two identity fields in one place for whichever structure the kind produced. The
    // lambda is compiled for every alternative of SentItem, so a new structure must have both
    // members.
    std::visit(
        [&](auto& structure) {
            structure.defineid = defineid;
            structure.uuid = uuid;
        },
        sent);
    return sent;
}

// Adds what an upgrade spent to the item's record: `spent` has the same three amounts, and lists
// of entries with `id` and `num`.
void RecordRecycleData(Json& item, const Json& spent) {
    // Indexing adds a null when the item has no `recycle`, and the check below makes it an object.
    // Such a new object has no lists, so only the amounts are recorded.
    Json& recycle = item["recycle"];
    if (!recycle.is_object()) {
        recycle = Json::object();
    }
    for (const char* amount : {"bind", "unbind", "exp"}) {
        recycle[amount] = field<double>(recycle, amount, 0) + field<double>(spent, amount, 0);
    }
    for (const char* list : {"goods", "partner", "fabao", "aq", "soulwp"}) {
        if (!recycle.contains(list) || !spent.contains(list)) {
            continue;
        }
        for (const Json& entry : spent[list]) {
            const std::string id = std::to_string(field<std::int64_t>(entry, "id", 0));
            const std::int64_t num = field<std::int64_t>(entry, "num", 0);
            // Counts add up, except for ITEM_ID_TMS, whose new count takes the place of the old.
            // With 3 held and 2 spent, item 40001 goes to 5, but item 40012 goes to 2.
            const bool replaces = field<std::int64_t>(entry, "id", 0) == ITEM_ID_TMS;
            const std::int64_t held = field<std::int64_t>(recycle[list], id, 0);
            recycle[list][id] = replaces || !recycle[list].contains(id) ? num : held + num;
        }
    }
}

namespace BagMgr {

void Register(const std::string& name, std::int64_t bagtype, std::int64_t minSize) {
    containers()[name] = {bagtype, minSize};
}

const std::map<std::string, ContainerInfo, std::less<>>& Base() {
    return containers();
}

}  // namespace BagMgr

}  // namespace itemmodel
