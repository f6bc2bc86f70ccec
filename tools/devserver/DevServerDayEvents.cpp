// The devserver's opening event, daily tasks and weekend roulette. A role's daily tasks are dealt from the
// client's `mission_cd` table for its level, none begun; they count on as the role does what they ask, and
// pay the `mission_cd_reward` band of the level they were dealt at. From fixtures/dayevents.json: the
// opening event's counters (its login rows up to the event's day claimable, every other row in progress,
// every offer on sale to its `param2` buyers), the weekend recharge and the roulette records. The opening
// event's days come from the client's `day7` table. State is kept per role guid.

#include "devserver/DevServerDayEvents.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/DevServerShared.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/FestivalPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/WeekTargetPacket.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace devserver {
namespace {

// The values a row's `show` takes: 1 can be collected, 2 has been collected, 3 is still in
// progress. They go to the client as they stand, so they can't be renumbered here alone. Festival
// rows use 1 and 2 in the same sense, and 4 for an exchange.
constexpr std::uint32_t kDayEventsGetEnc = 1;
constexpr std::uint32_t kDayEventsAlready = 2;
constexpr std::uint32_t kDayEventsJump = 3;
// A reward of this type is not put in the role's wallet: handleGetMissionCDReward adds it to the
// role's score, which in turn opens the score boxes.
constexpr std::uint32_t kScoreReward = RewardType::DaliyScore;
constexpr std::uint32_t kWheelSlots = 8;
// The opening event's row kind met by a login on its day.
constexpr std::uint32_t kLoginRow = 1;
// The treasure achievements, whose window shows only the first reward of a row.
constexpr std::uint32_t kTreasureAchievements = 4;

// One daily task of a role. `state` goes from 1 (in progress) to 2 (claimable) to 3 (claimed), and
// the first entry of `param` is the progress counted so far. The goal is not kept here: it is read
// from `Param1` of the task's `mission_cd` row whenever it is needed.
struct MissionTask {
    std::uint32_t type = 0;
    std::uint32_t group = 0;
    std::uint8_t state = 1;
    std::vector<std::uint32_t> param;
};
HG_DEVSERVER_FIELDS(MissionTask, type, group, state, param);

// One row of the opening event as a role stands with it. `day` and `tab` count from 1 and come
// from the row's position in the config, and a claim must name both correctly. For an offer,
// `process` is the number of buyers left and `price` is what collecting it costs; for other rows
// `process` is progress and `price` stays 0.
struct Day7Row {
    std::uint8_t day = 0;
    std::uint8_t tab = 0;
    std::int32_t process = 0;
    std::uint32_t show = kDayEventsJump;
    bool offer = false;
    std::uint32_t price = 0;
};
HG_DEVSERVER_FIELDS(Day7Row, day, tab, process, show, offer, price);

// All that a role has done in these events. `started` tells a filled entry from the blank one that
// a first lookup creates, so the fixture's starting values are applied once and later claims are
// not overwritten.
struct DayEventsRole {
    bool started = false;
    // The role's level when the day's tasks were dealt: their rewards are those of its band.
    std::uint32_t resetLevel = 1;
    std::uint32_t score = 0;
    std::map<std::uint32_t, MissionTask> tasks;  // defineid -> task
    std::map<std::uint32_t, Day7Row> day7;       // defineid -> row
    // Opening event shop row -> how many the role has bought. It is checked against the row's
    // `maxcount` and sent to the client as the buy list.
    std::map<std::uint32_t, std::uint8_t> bought;
    // The weekend recharge a stage's threshold is compared with; it is set from the fixture when
    // the role is started.
    std::uint32_t charge = 0;
    // The weekend stages already drawn. A stage listed here can't be drawn again.
    std::vector<std::uint32_t> signlist;
    // Counts the draws made, and is the only input to the wheel's result, so the same sequence of
    // draws lands on the same slots for each role.
    std::uint32_t weekendDraws = 0;
    std::map<std::uint32_t, std::vector<std::uint32_t>> weekBoxes;  // kind -> boxes claimed
    // Keyed by festival item id and row number together, since a row number is looked up only
    // within its item. Each role has its own copy, so a claim or an exchange by one leaves the
    // others' rows as they were.
    std::map<std::pair<std::uint32_t, std::uint32_t>, pkt::ActivityListItem> festivalRows;
    std::map<std::uint32_t, std::uint32_t> pddLeft;    // good -> shares left
    std::map<std::uint32_t, std::uint32_t> pddBought;  // good -> shares bought
};
HG_DEVSERVER_FIELDS(DayEventsRole, started, resetLevel, score, tasks, day7, bought, charge, signlist,
                    weekendDraws, weekBoxes, festivalRows, pddLeft, pddBought);

// A row of the opening event's shop: how many a role may buy, whether it gives one chosen reward (else all),
// what one costs and gives.
struct Day7Offer {
    std::uint32_t maxcount = 0;
    bool pickOne = false;
    std::vector<pkt::OneReward> costs;
    std::vector<pkt::OneReward> rewards;
};

// Reward entries written as objects of three named numbers; an entry of another shape is left out.
std::vector<pkt::OneReward> namedRewards(const nlohmann::json& list, const char* type, const char* id,
                                         const char* count) {
    std::vector<pkt::OneReward> rewards;
    for (const nlohmann::json& entry : list.is_array() ? list : nlohmann::json::array()) {
        if (entry.is_object()) {
            rewards.push_back({entry.value(type, 0u), entry.value(id, 0u), entry.value(count, 0u)});
        }
    }
    return rewards;
}

// The client's tables and the fixture, indexed by the ids that requests carry. The handlers only
// read them; whatever changes with play is in DayEventsRole.
struct DayEventsTables {
    nlohmann::json start;
    // The opening event's config in packet form, sent whole at entry. Its order of days and tabs
    // also gives each role row its day and tab numbers.
    pkt::SC_Day7Cfg config;
    std::map<std::uint32_t, nlohmann::json> missions;  // mission_cd
    // Each task's reward bands: the lowest level at reset each applies from -> its rewards.
    std::map<std::uint32_t, std::map<std::int64_t, std::vector<pkt::MissionCDRewardItem>>> rewards;
    std::map<std::uint32_t, Day7Offer> hot;  // day7hot defineid -> the row
    std::map<std::uint32_t, std::vector<std::uint32_t>>
        weekBoxConditions;  // weektargetbaodi: kind -> conditions
    std::map<std::uint32_t, std::vector<std::vector<pkt::OneReward>>> weekBoxRewards;  // kind -> each box's
    // The opening event's rows: defineid -> the rewards they show.
    std::map<std::uint32_t, std::vector<pkt::OneReward>> day7Rewards;
    // Weekend stage -> the recharge it is attained at and its eight prizes (`weekendsign`).
    std::map<std::uint32_t, std::pair<std::uint32_t, std::vector<pkt::OneReward>>> weekendStages;
    // Share lottery good -> the price of one share (`indiana`: the whole price over its parts).
    std::map<std::uint32_t, pkt::OneReward> sharePrices;
};

// The tables are shared by all roles and filled on first use. Only `roles` is named in the field
// list below, so the tables are rebuilt from the files whenever the pointer is null.
struct DayEventsState {
    std::shared_ptr<DayEventsTables> tables;
    RoleEntries<DayEventsRole> roles;
};
HG_DEVSERVER_STATE(DayEventsState, "DayEventsState", roles);

// Each source is optional: a file that can't be read or has another outer shape leaves its table
// empty, and the handlers then refuse or answer with empty lists. Rows are indexed by their own
// `defineid`, not by their key in the file, and an absent field takes the default given beside it.
std::shared_ptr<DayEventsTables> loadDayEventsTables(const std::string& folder, const std::string& fixtures) {
    auto tables = std::make_shared<DayEventsTables>();
    if (auto start = readJsonFile(fixtures + "/dayevents.json"); start && start->is_object()) {
        tables->start = std::move(*start);
    }
    if (const auto days = readJsonFile(folder + "/day7.json"); days && days->is_array()) {
        for (const nlohmann::json& day : *days) {
            pkt::Day7_OneDay oneDay;
            for (const nlohmann::json& tab : day) {
                pkt::Day7_OneAct act;
                act.tabstrid = tab.value("tabstrid", 0u);
                // Kept in a named variable because `items()` only refers to the object it walks.
                // Called on the temporary that `value` returns, it would be left pointing at a
                // destroyed object before the loop began.
                const nlohmann::json listItems = tab.value("listitem", nlohmann::json::object());
                for (const auto& [key, item] : listItems.items()) {
                    pkt::Day7_OneItem one;
                    one.defineid = item.value("defineid", 0u);
                    one.day = item.value("day", 0u);
                    one.tabno = item.value("tabno", 0u);
                    one.listitemstrid = item.value("listitemstrid", 0u);
                    one.condtype = item.value("condtype", 0u);
                    one.param1 = item.value("param1", 0u);
                    one.param2 = item.value("param2", 0u);
                    one.param3 = item.value("param3", 0u);
                    one.jump = item.value("jump", 0u);
                    one.seaoect = item.value("seaoect", 0u);
                    one.time_actend = item.value("time_actend", 0u);
                    one.time_encend = item.value("time_encend", 0u);
                    // The packet's reward entries put the id before the type, whereas OneReward
                    // puts the type first. The same list is therefore read twice, once for the
                    // config the client is shown and once below for what a claim grants.
                    for (const nlohmann::json& reward : item.value("enclist", nlohmann::json::array())) {
                        one.enclist.push_back(
                            {reward.value("id", 0u), reward.value("enctype", 0u), reward.value("num", 0u)});
                    }
                    tables->day7Rewards[one.defineid] =
                        namedRewards(item.value("enclist", nlohmann::json::array()), "enctype", "id", "num");
                    act.listitemtb.push_back({one.defineid, one});
                }
                oneDay.actlist.push_back(std::move(act));
            }
            tables->config.day7list.push_back(std::move(oneDay));
        }
    }
    if (const auto missions = readJsonFile(folder + "/mission_cd.json"); missions && missions->is_object()) {
        for (const auto& [key, row] : missions->items()) {
            tables->missions[row.value("defineid", 0u)] = row;
        }
    }
    if (const auto rewards = readJsonFile(folder + "/mission_cd_reward.json");
        rewards && rewards->is_array()) {
        for (const nlohmann::json& row : *rewards) {
            // Both levels of the map are created on demand. The list is emptied before filling, so
            // a second row for the same task and level replaces the first instead of adding to its
            // rewards.
            auto& items = tables->rewards[row.value("MissionID", 0u)][row.value("Level", std::int64_t{0})];
            items.clear();
            for (const nlohmann::json& item : row.value("Reward", nlohmann::json::array())) {
                items.push_back({item.value("type", 0u), item.value("goods", 0u), item.value("count", 0u)});
            }
        }
    }
    if (const auto boxes = readJsonFile(folder + "/weektargetbaodi.json"); boxes && boxes->is_object()) {
        for (const auto& [key, row] : boxes->items()) {
            for (const nlohmann::json& box : row.value("boxes", nlohmann::json::array())) {
                // The condition and the rewards of a box are appended together under the same
                // kind, so the two lists stay parallel: box n is entry n - 1 in both.
                // handleWeekTargetOpenBox relies on this when it looks up the rewards with `at`.
                tables->weekBoxConditions[row.value("defineid", 0u)].push_back(box.value("DrawConditon", 0u));
                tables->weekBoxRewards[row.value("defineid", 0u)].push_back(
                    namedRewards(box.value("Reward", nlohmann::json::array()), "enctype", "id", "num"));
            }
        }
    }
    if (const auto hot = readJsonFile(folder + "/day7hot.json"); hot && hot->is_array()) {
        for (const nlohmann::json& row : *hot) {
            // A `gettype` other than 0 makes the row a choice of one reward; 0 gives the whole
            // list.
            tables->hot[row.value("defineid", 0u)] = {
                row.value("maxcount", 0u), row.value("gettype", 0u) != 0,
                rewardRows(row.value("conlist", nlohmann::json::array())),
                rewardRows(row.value("enclist", nlohmann::json::array()))};
        }
    }
    if (const auto stages = readJsonFile(folder + "/weekendsign.json"); stages && stages->is_object()) {
        for (const auto& [key, row] : stages->items()) {
            tables->weekendStages[row.value("defineid", 0u)] = {
                row.value("money", 0u),
                namedRewards(row.value("enclist", nlohmann::json::array()), "enctype", "id", "num")};
        }
    }
    if (const auto goods = readJsonFile(folder + "/indiana.json"); goods && goods->is_array()) {
        for (const nlohmann::json& row : *goods) {
            const std::vector<pkt::OneReward> price =
                namedRewards(row.value("price", nlohmann::json::array()), "RewardType", "DefineID", "Count");
            const std::uint32_t parts = row.value("parts", 0u);
            // Without a price or with no parts there is no share price, and the check also keeps
            // the division from being by zero. Such a good is missing from the map, so
            // handlePddBuy refuses it. The division drops the remainder: a price of 1000 over 300
            // parts makes a share cost 3.
            if (!price.empty() && parts > 0) {
                tables->sharePrices[row.value("defineid", 0u)] = {
                    price.front().RewardType, price.front().defineid, price.front().count / parts};
            }
        }
    }
    return tables;
}

// The rewards of the task's band for the level at reset: the highest band at or below it; none below the
// lowest band.
std::vector<pkt::MissionCDRewardItem> taskRewards(const DayEventsTables& tables, std::uint32_t task,
                                                  std::uint32_t level) {
    const auto bands = tables.rewards.find(task);
    if (bands == tables.rewards.end()) {
        return {};
    }
    // `upper_bound` finds the first band above the level, and the one before it is the band that
    // applies. With bands at 1, 20 and 40, level 25 stops at 40 and steps back to 20, and level 20
    // itself also gets band 20. If the first band is already above the level there is nothing to
    // step back to.
    const auto above = bands->second.upper_bound(level);
    return above == bands->second.begin() ? std::vector<pkt::MissionCDRewardItem>{}
                                          : std::prev(above)->second;
}

// The day's tasks of a role of that level, none of them begun: every daily task and score box its level
// opens, and the first row of every achievement chain.
void dealTasks(DayEventsRole& role, const DayEventsTables& tables, std::uint32_t level) {
    // Kept with the tasks because a role may gain levels before it claims.
    // handleGetMissionCDReward pays by this level, so the reward matches what the client was told
    // when the tasks were sent.
    role.resetLevel = level;
    role.score = 0;
    role.tasks.clear();
    // Every row that another row names as its `NextID`. With 101 leading to 102 and 102 to 103,
    // the set is 102 and 103, so only 101 is dealt; the others appear one at a time as the row
    // before them is claimed. The whole set has to be built first, since a follower may come
    // before or after its predecessor in the table.
    std::set<std::uint32_t> followers;
    for (const auto& [id, row] : tables.missions) {
        if (const auto next = row.value("NextID", 0u); next != 0) {
            followers.insert(next);
        }
    }
    for (const auto& [id, row] : tables.missions) {
        // Both ends of the level range are included. A missing `CloseLevel` reads as 0 and so
        // closes the row to any level from 1 up. A chain whose first row is outside the range is
        // not dealt at all, since its later rows are followers.
        if (followers.contains(id) || row.value("OpenLevel", 0u) > level ||
            row.value("CloseLevel", 0u) < level) {
            continue;
        }
        // State 1 with a single counter at zero. The counter has to be there from the start
        // because the client is sent `param` as it is.
        role.tasks[id] = {row.value("MissionType", 0u), row.value("GroupType", 0u), 1, {0}};
    }
}

// Fills a blank entry from the tables and the fixture. It runs once per entry, from
// dayEventsRoleOf, and setting `started` is what keeps it from running again and resetting the
// role's progress.
void startDayEventsRole(DayEventsRole& role, const DayEventsTables& tables, std::uint32_t level) {
    role.started = true;
    dealTasks(role, tables, level);
    const nlohmann::json day7 = tables.start.value("day7", nlohmann::json::object());
    // The event's day as the client counts it from the first week's time left: the role has logged in on
    // every day up to it, and done nothing else yet.
    constexpr std::uint32_t kFirstWeek = 7;
    // `endtime` is the number of seconds left, so whole days left are taken from seven. With five
    // whole days left the event is on day 7 - 5 = 2; with less than one day left it is on day 7.
    // The cap of six keeps the result at 1 or more, as the subtraction is unsigned and would wrap
    // for a longer time.
    const std::uint32_t today =
        kFirstWeek - std::min(kFirstWeek - 1, day7.value("endtime", 0u) / kDaySeconds);
    for (std::size_t d = 0; d < tables.config.day7list.size(); ++d) {
        const auto& acts = tables.config.day7list[d].actlist;
        for (std::size_t t = 0; t < acts.size(); ++t) {
            for (const pkt::Day7_OneItemTb& entry : acts[t].listitemtb) {
                Day7Row row;
                row.day = static_cast<std::uint8_t>(d + 1);
                row.tab = static_cast<std::uint8_t>(t + 1);
                // The last tab of each day holds the offers, whatever its rows' `condtype` says. A
                // day with a single tab therefore consists of offers only.
                row.offer = t + 1 == acts.size();
                if (row.offer) {
                    // For an offer `param2` is the number of buyers it is open to, and the price
                    // is half of `param1`, rounded down: a `param1` of 99 costs 49.
                    row.process = static_cast<std::int32_t>(entry.listitem.param2);
                    row.show = kDayEventsGetEnc;
                    row.price = entry.listitem.param1 / 2;
                } else if (entry.listitem.condtype == kLoginRow && row.day <= today) {
                    // Progress is set to the row's own goal, so the client shows the login as
                    // fulfilled. A login row of a later day keeps progress 0 and stays in
                    // progress.
                    row.process = static_cast<std::int32_t>(entry.listitem.param1);
                    row.show = kDayEventsGetEnc;
                }
                role.day7[entry.defineid] = row;
            }
        }
    }
    const nlohmann::json weekend = tables.start.value("weekend", nlohmann::json::object());
    role.charge = weekend.value("charge", 0u);
    role.signlist = weekend.value("signlist", std::vector<std::uint32_t>{});
    for (const nlohmann::json& target : tables.start.value("weektargets", nlohmann::json::array())) {
        // The boxes that the fixture marks as claimed. handleWeekTargetOpenBox adds to this same
        // list, so they are refused just like boxes opened during play.
        role.weekBoxes[target.value("type", 0u)] = target.value("claimed", std::vector<std::uint32_t>{});
    }
    for (const nlohmann::json& row :
         tables.start.value("festival", nlohmann::json::object()).value("rows", nlohmann::json::array())) {
        pkt::ActivityListItem state;
        state.no = row.value("no", 0u);
        state.show = row.value("show", 0u);
        state.exchange = row.value("exchange", std::uint8_t{0});
        state.limit = row.value("limit", std::uint8_t{1});
        state.left = row.value("left", 1u);
        state.total = row.value("total", 1u);
        for (const nlohmann::json& reward : row.value("reward", nlohmann::json::array())) {
            // A reward is written as three numbers in a row. An entry with another count is left
            // out, so the reads by index below stay within the array.
            if (reward.is_array() && reward.size() == 3) {
                state.reward.push_back({reward[0].get<std::uint32_t>(), reward[1].get<std::uint32_t>(),
                                        reward[2].get<std::uint32_t>()});
            }
        }
        role.festivalRows[{row.value("id", 0u), state.no}] = state;
    }
    for (const auto& [good, left] : tables.start.value("indiana", nlohmann::json::object())
                                        .value("left", std::map<std::string, std::uint32_t>{})) {
        // The keys of a JSON object are strings, so the good's id has to be converted back to a
        // number. A key that doesn't begin with a number makes `stoul` throw.
        role.pddLeft[static_cast<std::uint32_t>(std::stoul(good))] = left;
    }
}

std::uint32_t dayEventsNow() {
    return static_cast<std::uint32_t>(engine::Clock::nowSeconds());
}

// Builds the festival's packet by joining two sources: layout, names and texts come from the
// fixture, while each row's claim state comes from the role. With no festival in the fixture the
// list is empty.
pkt::SC_FestivalDataList festivalList(const DayEventsRole& role, const nlohmann::json& start) {
    const nlohmann::json festival = start.value("festival", nlohmann::json::object());
    pkt::SC_FestivalDataList list;
    if (festival.empty()) {
        return list;
    }
    pkt::FestivalItem item;
    item.id = 1;
    item.name = festival.value("name", std::string());
    // Start and end are measured from the moment of the request, so the festival stays open
    // however long the server has been running. With `startDaysAgo` 2 and `endDaysAhead` 5 the
    // client sees a window of seven days at each request.
    item.starttime = dayEventsNow() - festival.value("startDaysAgo", 0u) * 86400;
    item.endtime = dayEventsNow() + festival.value("endDaysAhead", 1u) * 86400;
    item.exchangestart = item.starttime;
    item.exchangeend = item.endtime;
    item.desc = festival.value("desc", 0u);
    item.tabnamelist = festival.value("tabs", std::vector<std::string>{});
    // Rows that share a tab and an order form one group. The map's key sorts the groups by tab
    // first and by order within it, so the order of rows in the fixture matters only inside a
    // group.
    std::map<std::pair<std::uint8_t, std::uint32_t>, pkt::FestivalOneAvt> groups;
    for (const nlohmann::json& row : festival.value("rows", nlohmann::json::array())) {
        const auto key = std::make_pair(row.value("tabno", std::uint8_t{2}), row.value("order", 0u));
        groups[key].tabno = key.first;
        groups[key].order = key.second;
        pkt::FestivalListItem one;
        one.avttype = row.value("avttype", 0u);
        one.id = row.value("id", 0u);
        if (const auto held = role.festivalRows.find({one.id, row.value("no", 0u)});
            held != role.festivalRows.end()) {
            // The role's own row replaces the blank one, so rewards already collected and
            // exchanges used up are shown as such. Both sides are keyed by item id and row number.
            one.avtlistitem = held->second;
        }
        groups[key].onelistitem.push_back(std::move(one));
    }
    for (auto& [key, group] : groups) {
        item.listitem.push_back(std::move(group));
    }
    list.festivallist.push_back(std::move(item));
    return list;
}

// The client expects tasks gathered by group, while the role holds them by id. The temporary map
// collects them, giving groups in ascending order with the tasks of each in ascending id, and its
// lists are then moved into the packet.
pkt::S2C_GetMissionCDData missionData(const DayEventsRole& role) {
    pkt::S2C_GetMissionCDData data;
    data.PlayerLevelWhenReset = role.resetLevel;
    data.Score = role.score;
    std::map<std::uint32_t, pkt::MissionCDGroupData> groups;
    for (const auto& [id, task] : role.tasks) {
        groups[task.group].Group = task.group;
        groups[task.group].List.push_back({task.type, id, task.state, task.param});
    }
    for (auto& [group, list] : groups) {
        data.Container.push_back(std::move(list));
    }
    return data;
}

// The times are the fixture's, passed on unchanged, while the rows and the purchases are the
// role's. Each row carries the day and tab numbers that the client must send back to claim it.
pkt::SC_Day7Data day7Data(const DayEventsRole& role, const nlohmann::json& day7) {
    pkt::SC_Day7Data data;
    data.endtime = day7.value("endtime", 0u);
    data.encendtime = day7.value("encendtime", 0u);
    data.endtime2 = day7.value("endtime2", 0u);
    data.encendtime2 = day7.value("encendtime2", 0u);
    data.activityend = day7.value("activityend", std::uint8_t{1});
    data.init = 1;
    for (const auto& [id, row] : role.day7) {
        data.datalist.push_back({row.day, row.tab, id, row.process, row.show});
    }
    for (const auto& [id, count] : role.bought) {
        data.buylist.push_back({id, count});
    }
    return data;
}

// The role's day events, started at its first use; null without a role.
DayEventsRole* dayEventsRoleOf(DevServer& server, const Session& s) {
    const Character* character = server.roleOf(s);
    if (character == nullptr) {
        return nullptr;
    }
    DayEventsState& state = server.featureState<DayEventsState>();
    if (!state.tables) {
        state.tables = loadDayEventsTables(server.dataFolder(), server.options().fixtures);
    }
    // Creates a blank entry for a guid not seen before, which the check on `started` then fills.
    // The level used is the one the character has at this first use.
    DayEventsRole& role = state.roles[character->guid];
    if (!role.started) {
        startDayEventsRole(role, *state.tables, character->level);
    }
    return &role;
}

// Answers the client's requests for these events. The handlers share a pattern: fetch the role
// with roleFor, which also loads the tables, check the request against the role's state, pay,
// grant, update the state and reply. A refusal is mostly told by the value the reply was built
// with, which is overwritten only on success.
class DayEventsFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
    bool answerFestivalClaim(Session& s, const pkt::CS_ActivityGetEnc& request);

  private:
    DayEventsRole* roleFor(Session& s);
    void handleGetMissionCDData(Session& s, const pkt::C2S_GetMissionCDData&);
    void handleDay7GetEnc(Session& s, const pkt::CS_Day7GetEnc& r);
    void handleDay7BuyOne(Session& s, const pkt::CS_Day7BuyOne& r);
    void handleWeekendSign(Session& s, const pkt::CS_WeekendSign& r);
    void handleWeekendRecord(Session& s, const pkt::CS_WeekendRecord& r);
    void handleWeekTargetMain(Session& s, const pkt::CS_WeekTargetMain&);
    nlohmann::json weekTarget(std::uint32_t type);
    void handleWeekTargetRank(Session& s, const pkt::CS_WeekTargetRank& r);
    void handleWeekTargetOpenBox(Session& s, const pkt::CS_WeekTargetOpenBox& r);
    void handleFestivalDataList(Session& s, const pkt::CS_FestivalDataList&);
    void handlePddMain(Session& s, const pkt::CS_PddMain&);
    static std::vector<pkt::SC_PddGoods> pddGoods(const DayEventsRole& role);
    void handlePddGetInfo(Session& s, const pkt::CS_PddGetInfo&);
    void handlePddBuy(Session& s, const pkt::CS_PddBuy& r);
    void handlePddGetBuyData(Session& s, const pkt::CS_PddGetBuyData&);

    void handleGetMissionCDReward(Session& s, const pkt::C2S_GetMissionCDReward& r);
};

}  // namespace

DayEventsRole* DayEventsFeature::roleFor(Session& s) {
    return dayEventsRoleOf(*this, s);
}

void DayEventsFeature::handleGetMissionCDData(Session& s, const pkt::C2S_GetMissionCDData&) {
    if (DayEventsRole* role = roleFor(s)) {
        send(s, packetId(PktType::S2C_GetMissionCDData), missionData(*role));
    }
}

void DayEventsFeature::handleDay7GetEnc(Session& s, const pkt::CS_Day7GetEnc& r) {
    DayEventsRole* role = roleFor(s);
    // Starts as a refusal: progress -1 is replaced only when the claim succeeds, while `show` is
    // corrected to the row's real state whenever the row is found.
    pkt::Day7DataItem item{r.day, r.tabno, r.defineid, -1, kDayEventsJump};
    // Without a role there is no map to search, so a blank iterator stands in. It must not be
    // compared or read, which is why the conditions below test the role first.
    const auto found =
        role == nullptr ? std::map<std::uint32_t, Day7Row>::iterator{} : role->day7.find(r.defineid);
    // The request has to agree with the row on day and tab as well as on id, and the row has to be
    // collectable. That last test also refuses a second claim, since the first one sets `show` to
    // 2.
    if (role != nullptr && found != role->day7.end() && found->second.day == r.day &&
        found->second.tab == r.tabno && found->second.show == kDayEventsGetEnc) {
        Day7Row& row = found->second;
        // Only offers cost anything. If the payment fails, the row is left as it was and can be
        // tried again: the reply then has progress -1 with `show` still at 1.
        const bool paid = !row.offer || charge::pay(*this, s, charge::kCoupons, row.price);
        if (paid) {
            // The row's rewards, which the client's popup shows.
            const auto& shown = featureState<DayEventsState>().tables->day7Rewards;
            if (const auto rewards = shown.find(r.defineid); rewards != shown.end()) {
                grantShown(server(), s, stateOf(*roleOf(s)), rewards->second);
            }
            row.show = kDayEventsAlready;
            if (row.offer) {
                // One buyer fewer for an offer, never below zero. The row is closed to this role
                // by `show`, not by this number.
                row.process = std::max(0, row.process - 1);
            }
            item.process = row.process;
        }
        item.show = row.show;
    } else if (role != nullptr && found != role->day7.end()) {
        item.show = found->second.show;
    }
    send(s, packetId(PktType::SC_Day7GetEnc), pkt::SC_Day7GetEnc{item});
}

void DayEventsFeature::handleDay7BuyOne(Session& s, const pkt::CS_Day7BuyOne& r) {
    DayEventsRole* role = roleFor(s);
    pkt::SC_Day7BuyOneRet reply{1, r.buyid, r.buyselect, r.buycount};
    const auto& offers = featureState<DayEventsState>().tables->hot;
    const auto offer = offers.find(r.buyid);
    // The count is bounded by what is left to buy before it is priced.
    const bool open =
        role != nullptr && offer != offers.end() && r.buycount > 0 &&
        role->bought[r.buyid] + std::uint32_t{r.buycount} <= offer->second.maxcount &&
        (!offer->second.pickOne || (r.buyselect >= 1 && r.buyselect <= offer->second.rewards.size()));
    if (open && charge::payAll(*this, s, offer->second.costs, r.buycount)) {
        std::vector<pkt::OneReward> gains;
        for (std::size_t i = 0; i < offer->second.rewards.size(); ++i) {
            // `buyselect` counts from 1, the index from 0. A row that gives everything ignores the
            // choice. The amount is multiplied by the count, just as the costs were when paid.
            if (!offer->second.pickOne || i + 1 == r.buyselect) {
                pkt::OneReward gain = offer->second.rewards[i];
                gain.count *= r.buycount;
                gains.push_back(gain);
            }
        }
        grantShown(server(), s, stateOf(*roleOf(s)), gains);
        role->bought[r.buyid] = static_cast<std::uint8_t>(role->bought[r.buyid] + r.buycount);
        reply.err = 0;
    }
    send(s, packetId(PktType::SC_Day7BuyOneRet), reply);
}

void DayEventsFeature::handleWeekendSign(Session& s, const pkt::CS_WeekendSign& r) {
    DayEventsRole* role = roleFor(s);
    // Slot 0 means nothing was drawn, as the wheel's slots are numbered from 1.
    pkt::SC_WeekendSignRet reply{0};
    const auto& stages = featureState<DayEventsState>().tables->weekendStages;
    const auto stage = stages.find(r.no);
    // A stage is drawn once, when the weekend's recharge has attained it; its prize is the role's.
    if (role != nullptr && stage != stages.end() && stage->second.first <= role->charge &&
        std::find(role->signlist.begin(), role->signlist.end(), r.no) == role->signlist.end()) {
        role->signlist.push_back(r.no);
        ++role->weekendDraws;
        // Moves three slots on at each draw and wraps at eight: draws 1 to 8 land on 3, 6, 1, 4,
        // 7, 2, 5 and 8. As 3 and 8 share no factor, every slot comes up once before one repeats.
        reply.encno = (role->weekendDraws * 3 - 1) % kWheelSlots + 1;
        // The slot is checked against the stage's own prizes, because a table row may list fewer
        // than the wheel has slots.
        if (reply.encno <= stage->second.second.size()) {
            grantShown(server(), s, stateOf(*roleOf(s)), {stage->second.second[reply.encno - 1]});
        }
    }
    send(s, packetId(PktType::SC_WeekendSignRet), reply);
    if (role != nullptr) {
        // Sent after the draw's result and also after a refused draw, so the client's list of
        // drawn stages matches the role's either way.
        send(s, packetId(PktType::SC_WeekendSign), pkt::SC_WeekendSign{role->charge, role->signlist});
    }
}

void DayEventsFeature::handleWeekendRecord(Session& s, const pkt::CS_WeekendRecord& r) {
    // The result is not needed, since the records are the same for each role. The call is made
    // because a role's first use loads the tables read below.
    roleFor(s);
    pkt::SC_WeekendRecord reply{r.tp, {}};
    for (const nlohmann::json& record :
         featureState<DayEventsState>().tables->start.value("records", nlohmann::json::array())) {
        reply.recordlist.push_back({record.value("name", std::string()),
                                    record.value("color", std::uint8_t{1}), record.value("time", 0u),
                                    record.value("enctype", 0u), record.value("id", 0u),
                                    record.value("num", 0u)});
    }
    send(s, packetId(PktType::SC_WeekendRecord), reply);
}

void DayEventsFeature::handleWeekTargetMain(Session& s, const pkt::CS_WeekTargetMain&) {
    roleFor(s);
    pkt::SC_WeekTargetMain reply{0, {}};
    for (const nlohmann::json& target :
         featureState<DayEventsState>().tables->start.value("weektargets", nlohmann::json::array())) {
        reply.opentypelist.push_back(
            {target.value("type", std::uint8_t{0}), target.value("state", std::uint8_t{0})});
    }
    send(s, packetId(PktType::SC_WeekTargetMain), reply);
}

// The fixture's entry for a kind of week target, as a copy. A null value means there is none, and
// callers must test for it before reading fields.
nlohmann::json DayEventsFeature::weekTarget(std::uint32_t type) {
    for (const nlohmann::json& target :
         featureState<DayEventsState>().tables->start.value("weektargets", nlohmann::json::array())) {
        if (target.value("type", 0u) == type) {
            return target;
        }
    }
    return nlohmann::json();
}

void DayEventsFeature::handleWeekTargetRank(Session& s, const pkt::CS_WeekTargetRank& r) {
    DayEventsRole* role = roleFor(s);
    const nlohmann::json target = weekTarget(r.ranktype);
    pkt::SC_WeekTargetRank reply;
    reply.ranktype = r.ranktype;
    if (role == nullptr || target.is_null()) {
        reply.errorcode = 1;
    } else {
        reply.openstate = target.value("state", std::uint8_t{1});
        // Counted from the time of the request, so the client always sees three days remaining.
        reply.timetmp = dayEventsNow() + 3 * 86400;
        reply.rankvalue = target.value("value", 0u);
        reply.getbxlist = role->weekBoxes[r.ranktype];
        // The ranking has one made-up entry with twice the role's value, which puts it ahead of
        // any role whose value is above zero.
        pkt::WeekTargetRank first;
        first.rank = 1;
        first.playerid = "role-rival";
        first.playername = "风云";
        first.rankvalue = reply.rankvalue * 2;
        reply.weekranklist.push_back(first);
    }
    send(s, packetId(PktType::SC_WeekTargetRank), reply);
}

void DayEventsFeature::handleWeekTargetOpenBox(Session& s, const pkt::CS_WeekTargetOpenBox& r) {
    DayEventsRole* role = roleFor(s);
    const auto& conditions = featureState<DayEventsState>().tables->weekBoxConditions;
    const nlohmann::json target = weekTarget(r.openintype);
    pkt::SC_WeekTargetOpenBox reply{1, r.openintype, r.openindex};
    const auto found = conditions.find(r.openintype);
    // Opening needs a known kind, a box number from 1 to the number of boxes and a target value
    // that reaches the box's condition. With conditions 10, 30 and 60 and a value of 30, boxes 1
    // and 2 can be opened and box 3 is refused. The lower bound is tested before `openindex - 1`
    // is used, as 0 would not be a valid box.
    if (role != nullptr && !target.is_null() && found != conditions.end() && r.openindex >= 1 &&
        r.openindex <= found->second.size() && found->second[r.openindex - 1U] <= target.value("value", 0u)) {
        auto& claimed = role->weekBoxes[r.openintype];
        // A box already claimed keeps the error code of 1 and grants nothing.
        if (std::find(claimed.begin(), claimed.end(), r.openindex) == claimed.end()) {
            claimed.push_back(r.openindex);
            reply.errorcode = 0;
            // The box's rewards, which the client's popup shows.
            const auto& boxes = featureState<DayEventsState>().tables->weekBoxRewards.at(r.openintype);
            if (r.openindex <= boxes.size()) {
                grantShown(server(), s, stateOf(*roleOf(s)), boxes[r.openindex - 1U]);
            }
        }
    }
    send(s, packetId(PktType::SC_WeekTargetOpenBox), reply);
}

void DayEventsFeature::handleFestivalDataList(Session& s, const pkt::CS_FestivalDataList&) {
    DayEventsRole* role = roleFor(s);
    send(s, packetId(PktType::SC_FestivalDataList),
         role == nullptr ? pkt::SC_FestivalDataList{}
                         : festivalList(*role, featureState<DayEventsState>().tables->start));
}

void DayEventsFeature::handlePddMain(Session& s, const pkt::CS_PddMain&) {
    roleFor(s);
    const nlohmann::json sample =
        featureState<DayEventsState>().tables->start.value("indiana", nlohmann::json::object());
    pkt::SC_PddMain reply;
    // A fixture without share lottery data is reported as an error, though the remaining fields
    // are still filled with their defaults.
    reply.errorcode = sample.empty() ? 1 : 0;
    reply.PddState = sample.value("state", 1u);
    reply.EndTime = dayEventsNow() + sample.value("endHoursAhead", 24u) * 3600;
    reply.EncEndTime = dayEventsNow() + sample.value("rewardEndHoursAhead", 48u) * 3600;
    send(s, packetId(PktType::SC_PddMain), reply);
}

std::vector<pkt::SC_PddGoods> DayEventsFeature::pddGoods(const DayEventsRole& role) {
    std::vector<pkt::SC_PddGoods> goods;
    for (const auto& [good, left] : role.pddLeft) {
        goods.push_back({good, 0, left, ""});
    }
    return goods;
}

void DayEventsFeature::handlePddGetInfo(Session& s, const pkt::CS_PddGetInfo&) {
    DayEventsRole* role = roleFor(s);
    send(s, packetId(PktType::SC_PddGetInfo),
         pkt::SC_PddGetInfo{role == nullptr ? 1u : 0u,
                            role == nullptr ? std::vector<pkt::SC_PddGoods>{} : pddGoods(*role)});
}

void DayEventsFeature::handlePddBuy(Session& s, const pkt::CS_PddBuy& r) {
    DayEventsRole* role = roleFor(s);
    pkt::SC_PddBuy reply{1, 0};
    const auto& prices = featureState<DayEventsState>().tables->sharePrices;
    const auto price = prices.find(r.DefineId);
    // The `decltype` gives the blank iterator the same type as the one `find` returns. It is not
    // read, as the condition below tests the role first.
    const auto left = role != nullptr ? role->pddLeft.find(r.DefineId) : decltype(role->pddLeft.end()){};
    // The shares bought are bounded by those left, then paid at the price of one share each.
    if (role != nullptr && price != prices.end() && left != role->pddLeft.end() && left->second > 0 &&
        r.BuyCount > 0) {
        // Asking for more than is left buys the remainder instead of failing: with 5 left, a
        // request for 8 pays for 5 and the reply says 5. The client has to go by the count in the
        // reply, not by the one it asked for.
        const std::uint32_t real = std::min(r.BuyCount, left->second);
        if (charge::payAll(*this, s, {price->second}, real)) {
            // The stock falls only after the payment went through, so a role that can't pay finds
            // the same shares still there.
            left->second -= real;
            role->pddBought[r.DefineId] += real;
            reply = {0, real};
        }
    }
    send(s, packetId(PktType::SC_PddBuy), reply);
}

void DayEventsFeature::handlePddGetBuyData(Session& s, const pkt::CS_PddGetBuyData&) {
    DayEventsRole* role = roleFor(s);
    pkt::SC_PddGetBuyData reply{role == nullptr ? 1u : 0u, {}};
    if (role != nullptr) {
        for (const auto& [good, bought] : role->pddBought) {
            reply.AllGoods.push_back({good, bought});
        }
    }
    send(s, packetId(PktType::SC_PddGetBuyData), reply);
}

// Pays a finished task and then settles what follows from it: the next row of its chain takes its
// place, and any score it gave may open score boxes. Only a task in state 2 whose type matches the
// request is accepted, so repeating a claim is refused.
void DayEventsFeature::handleGetMissionCDReward(Session& s, const pkt::C2S_GetMissionCDReward& r) {
    DayEventsRole* role = roleFor(s);
    const DayEventsTables& tables = *featureState<DayEventsState>().tables;
    const auto task =
        role == nullptr ? std::map<std::uint32_t, MissionTask>::iterator{} : role->tasks.find(r.DefineID);
    if (role == nullptr || task == role->tasks.end() || task->second.state != 2 ||
        task->second.type != r.Type) {
        // The reply has no error code: a refused claim answers with nothing to give.
        engine::log::info("devserver: daily task {} is not claimable", r.DefineID);
        send(s, packetId(PktType::S2C_GetMissionCDReward), pkt::S2C_GetMissionCDReward{r.Type, 0, {}});
        return;
    }
    // Marked as claimed before anything is granted. A task with no following row stays in the list
    // in this state, so the client goes on showing it as done.
    task->second.state = 3;
    // The band the client shows, by the level at reset, is the band paid.
    pkt::S2C_GetMissionCDReward reply{r.Type, r.DefineID, taskRewards(tables, r.DefineID, role->resetLevel)};
    // Cut before the reply is built upon, so the reply, the grant and the score all see the same
    // single reward.
    if (task->second.group == kTreasureAchievements && reply.Reward.size() > 1) {
        reply.Reward.resize(1);
    }
    // What the reply shows is given; the score is the task list's own and counted below.
    std::vector<DungeonReward> given;
    for (const pkt::MissionCDRewardItem& item : reply.Reward) {
        if (item.RewardType != kScoreReward) {
            given.push_back({item.RewardType, item.DefineID, item.Count});
        }
    }
    if (RoleState* wallet = roleState(s)) {
        grant(s, *wallet, 0, given, 0);
    }
    send(s, packetId(PktType::S2C_GetMissionCDReward), reply);
    // A claimed achievement hands over to the next row of its chain, with the progress made so far.
    const auto claimed = tables.missions.find(r.DefineID);
    const std::uint32_t next = claimed != tables.missions.end() ? claimed->second.value("NextID", 0u) : 0;
    if (const auto nextRow = tables.missions.find(next); nextRow != tables.missions.end()) {
        // A copy, because erasing the entry destroys the task the iterator refers to. The type,
        // group and counter carry over, and only the state is worked out anew.
        MissionTask chained = task->second;
        chained.state =
            !chained.param.empty() && chained.param.front() >= nextRow->second.value("Param1", 0u) ? 2 : 1;
        role->tasks.erase(task);
        role->tasks[next] = chained;
        send(s, packetId(PktType::S2C_MissionCDInfo),
             pkt::S2C_MissionCDInfo{chained.type, next, chained.state, chained.param});
    }
    const auto score =
        std::find_if(reply.Reward.begin(), reply.Reward.end(),
                     [](const pkt::MissionCDRewardItem& item) { return item.RewardType == kScoreReward; });
    if (score != reply.Reward.end()) {
        role->score += score->Count;
        for (auto& [id, box] : role->tasks) {
            // Group 2 holds the score boxes, whose `Param1` is the score they open at. With boxes
            // at 20 and 40, a score of 30 opens the first only. Boxes in state 2 or 3 are passed
            // over, so one already claimed is not opened again.
            if (box.group == 2 && box.state == 1) {
                const auto row = featureState<DayEventsState>().tables->missions.find(id);
                if (row != featureState<DayEventsState>().tables->missions.end() &&
                    row->second.value("Param1", 0u) <= role->score) {
                    box.state = 2;
                }
            }
        }
        // Only the new total is sent, with no message for each box that has opened.
        send(s, packetId(PktType::S2C_MissionCDDailyScore), pkt::S2C_MissionCDDailyScore{role->score});
    }
}

// Connects the messages to their handlers and sets what is sent when a role enters the main scene:
// tasks, opening event and weekend state, without the client asking.
void DayEventsFeature::add() {
    // A festival row's claim travels under the activity centre's message with a flag of its own.
    claim<pkt::CS_ActivityGetEnc>(packetId(PktType::CS_ActivityGetEnc),
                                  [this](Session& s, const pkt::CS_ActivityGetEnc& request) {
                                      return answerFestivalClaim(s, request);
                                  });

    pushAtEnterMain([this](Session& s, const Character&) {
        DayEventsRole* role = roleFor(s);
        if (role == nullptr) {
            return;
        }
        const DayEventsTables& tables = *featureState<DayEventsState>().tables;
        send(s, packetId(PktType::S2C_GetMissionCDData), missionData(*role));
        const nlohmann::json day7 = tables.start.value("day7", nlohmann::json::object());
        // The fixture decides whether the role's rows or the config goes out first, so both orders
        // of arrival can be tried on a client. Without the flag the rows go first.
        if (day7.value("dataFirst", true)) {
            send(s, packetId(PktType::SC_Day7Data), day7Data(*role, day7));
            send(s, packetId(PktType::SC_Day7Cfg), tables.config);
        } else {
            send(s, packetId(PktType::SC_Day7Cfg), tables.config);
            send(s, packetId(PktType::SC_Day7Data), day7Data(*role, day7));
        }
        send(s, packetId(PktType::SC_WeekendSign), pkt::SC_WeekendSign{role->charge, role->signlist});
    });

    answer(PktType::C2S_GetMissionCDData, &DayEventsFeature::handleGetMissionCDData);
    answer(PktType::C2S_GetMissionCDReward, &DayEventsFeature::handleGetMissionCDReward);

    answer(PktType::CS_Day7GetEnc, &DayEventsFeature::handleDay7GetEnc);

    answer(PktType::CS_Day7BuyOne, &DayEventsFeature::handleDay7BuyOne);

    answer(PktType::CS_WeekendSign, &DayEventsFeature::handleWeekendSign);

    answer(PktType::CS_WeekendRecord, &DayEventsFeature::handleWeekendRecord);
    answer(PktType::CS_WeekTargetMain, &DayEventsFeature::handleWeekTargetMain);
    answer(PktType::CS_WeekTargetRank, &DayEventsFeature::handleWeekTargetRank);
    answer(PktType::CS_WeekTargetOpenBox, &DayEventsFeature::handleWeekTargetOpenBox);

    answer(PktType::CS_FestivalDataList, &DayEventsFeature::handleFestivalDataList);

    answer(PktType::CS_PddMain, &DayEventsFeature::handlePddMain);
    answer(PktType::CS_PddGetInfo, &DayEventsFeature::handlePddGetInfo);
    answer(PktType::CS_PddBuy, &DayEventsFeature::handlePddBuy);
    answer(PktType::CS_PddGetBuyData, &DayEventsFeature::handlePddGetBuyData);
}

// Handles only requests with the festival's flag and returns false for others, leaving them to
// whoever else answers this message. True means the request was dealt with, which includes the
// case where no reply is sent.
bool DayEventsFeature::answerFestivalClaim(Session& s, const pkt::CS_ActivityGetEnc& request) {
    constexpr std::uint8_t kFestivalClaims = 2;
    if (request.flag != kFestivalClaims) {
        return false;
    }
    DayEventsState& state = featureState<DayEventsState>();
    const Character* character = roleOf(s);
    pkt::SC_ActivityGetEncRet reply{request.avtid, request.no, -1, request.num, request.flag};
    // Looks the role up without creating it. A role whose day events have not been started has no
    // festival rows yet, so it gets the refusal with `encno` -1.
    auto role = character == nullptr ? state.roles.end() : state.roles.find(character->guid);
    if (role != state.roles.end()) {
        auto row = role->second.festivalRows.find({request.avtid, request.no});
        if (row != role->second.festivalRows.end() && request.num >= 1) {
            pkt::ActivityListItem& item = row->second;
            if (item.show == kDayEventsGetEnc) {
                // Closed before the reward is given, and a plain reward is given once whatever
                // number the request carries.
                item.show = kDayEventsAlready;
                if (RoleState* wallet = roleState(s)) {
                    grantShown(server(), s, *wallet,
                               activityRowGains(item, 0, static_cast<std::int32_t>(request.encno), 1));
                }
                reply.encno = static_cast<std::int32_t>(request.encno);
            } else if (item.show == 4 && item.left >= static_cast<std::uint32_t>(request.num)) {
                // The costs are the first `exchange` entries, paid once per exchange; a role short of one
                // gets no answer, as the game server ignores an exchange it cannot take.
                RoleState* wallet = roleState(s);
                const auto times = static_cast<std::uint32_t>(request.num);
                // The count of costs is limited to the length of the list, as the range copied
                // below would otherwise run past its end.
                const auto costs = std::min<std::size_t>(item.exchange, item.reward.size());
                const std::vector<pkt::OneReward> price(
                    item.reward.begin(), item.reward.begin() + static_cast<std::ptrdiff_t>(costs));
                if (wallet == nullptr || !charge::payAll(*this, s, price, times)) {
                    engine::log::info("devserver: festival exchange {}/{} refused, costs not held",
                                      request.avtid, request.no);
                    return true;
                }
                // Reached only after payment. With 5 uses left, an exchange of 3 leaves 2 and the
                // row stays open; a row whose `limit` is 1 closes after its first exchange,
                // whatever is left.
                item.left -= times;
                if (item.left == 0 || item.limit == 1) {
                    item.show = kDayEventsAlready;
                }
                grantShown(
                    server(), s, *wallet,
                    activityRowGains(item, costs, static_cast<std::int32_t>(request.encno), request.num));
                reply.encno = static_cast<std::int32_t>(request.encno);
            }
        }
    }
    send(s, packetId(PktType::SC_ActivityGetEncRet), reply);
    return true;
}

// Advances every task of the given type that is still in progress, and tells the client about each
// one. If this is the role's first use of the day events, its tasks are dealt here and then
// counted. Claimable and claimed tasks are not touched.
void countTask(DevServer& server, const Session& session, std::uint32_t missionType, std::uint32_t times) {
    DayEventsRole* role = dayEventsRoleOf(server, session);
    if (role == nullptr || times == 0) {
        return;
    }
    const DayEventsTables& tables = *server.featureState<DayEventsState>().tables;
    for (auto& [id, task] : role->tasks) {
        const auto row = tables.missions.find(id);
        if (task.type != missionType || task.state != 1 || row == tables.missions.end()) {
            continue;
        }
        if (task.param.empty()) {
            task.param.push_back(0);
        }
        const std::uint32_t goal = row->second.value("Param1", 0u);
        // Progress stops at the goal: at 8 of 10, five more give 10 rather than 13. Taking the
        // larger of goal and present progress as the cap means a count already above the goal is
        // not lowered.
        task.param.front() = std::min(task.param.front() + times, std::max(goal, task.param.front()));
        if (task.param.front() >= goal) {
            // The reward is not paid here; the task only becomes claimable, and
            // handleGetMissionCDReward pays it when the client asks.
            task.state = 2;
        }
        server.send(session, packetId(PktType::S2C_MissionCDInfo),
                    pkt::S2C_MissionCDInfo{task.type, id, task.state, task.param});
    }
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(DayEvents, devserver::DayEventsFeature);
