/*
 * Keeps the client's picture of the lands in one static State and answers the windows' questions
 * from it. setCurJinData replaces the picture with a server reply, smaller setters patch single
 * lands, and checks such as checkShowRedPoint are worked out from it on demand. Held lands are
 * numbered from 1 and reached through landAt, which gives null for a number outside the list or
 * when no list is held. The lists lands, leftTimes and endsAt run side by side and must keep the
 * same length. Some getters empty what they return, so a second read gives a different answer.
 */
#include "app/ui/jindixiulian/JinDiData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/JinDiPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiTables.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "engine/base/Director.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace JinDiData {

namespace {

constexpr std::int64_t kLockTipText = 110042;
// This table and the next two are in land order. If kLandCount grew, entries not written out would
// still compile, as empty names or a group of 0, so all three must be extended together.
constexpr std::array<std::string_view, kLandCount> kLandNames{"翠影森林", "碧波海滩", "幽暗密林",
                                                              "远古遗迹", "落日海湾", "失落神殿"};
constexpr std::array<std::string_view, kLandCount> kBackgrounds{
    "background/mijing4.png", "background/mijing2.png", "background/mijing4.png",
    "background/mijing3.png", "background/mijing2.png", "background/mijing3.png"};
// The row of kItemImages for each land, counted from 1. Lands 1 and 3 share a row, as do 2 and 5,
// and 4 and 6; the backgrounds pair up in the same way.
constexpr std::array<int, kLandCount> kArtGroups{1, 2, 1, 3, 2, 3};
constexpr std::array<std::array<std::string_view, 3>, 3> kItemImages{{
    {"city/senlin1.png", "city/senlin2.png", "city/senlin3.png"},
    {"city/haitan3.png", "city/haitan1.png", "city/haitan2.png"},
    {"city/yiji1.png", "city/yiji2.png", "city/yiji3.png"},
}};

// The optional fields tell a value that is not there from one that is merely empty, such as no
// list against a list without lands.
struct State {
    std::optional<std::vector<pkt::LandInfo>> lands;
    // Beside each land: its seconds left as the countdowns lower them, and, for a training land, the server
    // time its training ends (the stored seconds only drop while the map runs, so notices go by the end).
    std::vector<double> leftTimes;
    std::vector<std::optional<double>> endsAt;
    std::optional<std::int64_t> totaltime;
    std::int64_t totalSuduanTime = 0;
    // Left alone by setCurJinData while isFriend is set.
    std::int64_t canHelpTimes = 0;
    bool isFriend = false;
    std::string onwerUID;
    std::string ownerName;
    int openedLandId = 0;
    std::optional<pkt::SC_OpenJdxlLand> openLandData;
    int zyid = 0;
    std::optional<std::vector<pkt::XiuLianRecord>> xiulianPartner;
    std::optional<std::string> selectKniUid;
    std::optional<std::map<int, bag::HeroPtr>> selectedPartner;
    std::optional<std::vector<pkt::LandRecord>> recordlist;
    std::vector<gamedata::RewardRecord> allreward;
    bool isStart = false;
    bool collecting = false;
    std::vector<gamedata::RewardRecord> rwdData;
    bool oneKeyResult = false;
    int recvStatus = 0;
    // The countdowns still running. The entries must stay here until they are unscheduled, as this
    // list is what unscheduleAllScriptEntry works from.
    std::vector<CountdownEntry> schedulerEntry;
};

State& state() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State s;
    return s;
}

// The held land of an index, or null without a list or for an index past it.
pkt::LandInfo* landAt(int index) {
    auto& lands = state().lands;
    // The test against 1 stands before the cast, which would turn a negative index into a huge
    // one.
    if (!lands || index < 1 || static_cast<std::size_t>(index) > lands->size()) {
        return nullptr;
    }
    // Points into the held list, so it must not be kept across a call that replaces or clears that
    // list.
    return &(*lands)[static_cast<std::size_t>(index) - 1];
}

// Does not check the index: both callers make sure beforehand that the land exists.
void noteLeftTime(int index, double seconds) {
    State& s = state();
    const auto at = static_cast<std::size_t>(index) - 1;
    s.leftTimes[at] = seconds;
    // At server time 1000 with 90 seconds left the end is 1090. For 0 (finished) or -1 (idle)
    // there is no end to store.
    s.endsAt[at] = seconds > 0
                       ? std::optional<double>(static_cast<double>(GlobalFun::getServerTime()) + seconds)
                       : std::nullopt;
}

std::string artPath(std::string_view kind, int index) {
    // Checked against the fixed number of lands and not the held list, so paths can be had before
    // any reply. Kind "name" with index 2 gives "city/jdxl_name2.png".
    if (index < 1 || index > kLandCount) {
        return {};
    }
    return "city/jdxl_" + std::string(kind) + std::to_string(index) + ".png";
}

}  // namespace

void setCurJinData(const pkt::SC_OpenJdxl& reply) {
    State& s = state();
    s.lands = reply.landlist;
    // Both side lists get their new length before the loop, because noteLeftTime writes by index
    // and does not grow them.
    s.leftTimes.assign(reply.landlist.size(), 0);
    s.endsAt.assign(reply.landlist.size(), std::nullopt);
    for (std::size_t i = 0; i < reply.landlist.size(); ++i) {
        noteLeftTime(static_cast<int>(i) + 1, reply.landlist[i].lefttime);
    }
    s.totaltime = reply.totaltime;
    s.totalSuduanTime = reply.times;
    // With a friend's lands on show the reply's help count is not taken, and the count held before
    // stays. For that, setIsFriend has to be called before the reply is stored.
    if (!s.isFriend) {
        s.canHelpTimes = reply.friendtimes;
    }
}

const std::optional<std::vector<pkt::LandInfo>>& curJinDiData() {
    return state().lands;
}

// 0 without a list, so the loops over the lands simply do not run.
int getLandCnt() {
    const auto& lands = state().lands;
    return lands ? static_cast<int>(lands->size()) : 0;
}

std::string getLandName(int index) {
    if (index < 1 || index > kLandCount) {
        return {};
    }
    return std::string(kLandNames[static_cast<std::size_t>(index) - 1]);
}

std::string getLandNamePath(int index) {
    return artPath("name", index);
}

std::string getLandImagePath(int index) {
    return artPath("land", index);
}

std::string getLandBackgroundPath(int index) {
    if (index < 1 || index > kLandCount) {
        return {};
    }
    return std::string(kBackgrounds[static_cast<std::size_t>(index) - 1]);
}

std::vector<std::string> getLanWuPinPath(int index) {
    if (index < 1 || index > kLandCount) {
        return {};
    }
    // Two tables counted from 1 are chained: land 5 has group 2, which is row 1 of kItemImages,
    // the three haitan images.
    const auto& images =
        kItemImages[static_cast<std::size_t>(kArtGroups[static_cast<std::size_t>(index) - 1]) - 1];
    return {images.begin(), images.end()};
}

std::string getOpenedLandNamePath() {
    // The opened id starts at 0, which gives an empty path until a land has been set.
    return getLandNamePath(state().openedLandId);
}

bool getLandIsOpenByIdx(int index) {
    const pkt::LandInfo* land = landAt(index);
    return land && land->open > 0;
}

bool getLandIsGainByIdx(int index) {
    const pkt::LandInfo* land = landAt(index);
    return land && land->gain > 0;
}

double getLeftTimeByIdx(int index) {
    // Returns the time with its fractions, not the whole seconds of the land record. The landAt
    // test also keeps the index inside leftTimes.
    return landAt(index) ? state().leftTimes[static_cast<std::size_t>(index) - 1] : 0;
}

bool getLandIsBaodong(int index) {
    const pkt::LandInfo* land = landAt(index);
    return land && land->bd > 0;
}

void setLanIsBaodong(int index, std::uint8_t value) {
    if (pkt::LandInfo* land = landAt(index)) {
        land->bd = value;
    }
}

void setLandGainByID(int landId) {
    // The id serves directly as the land's place in the list, here and in the other setters that
    // take an id. One with no held land is ignored.
    if (pkt::LandInfo* land = landAt(landId)) {
        land->gain = 1;
    }
}

void setLandOpenByID(int landId) {
    if (pkt::LandInfo* land = landAt(landId)) {
        land->open = 1;
    }
}

// Updates both time stores. 12.3 seconds are held as 13 in the land record and as 12.3 beside it.
// Rounding up keeps a land with 0.4 seconds left from reading 0, which means finished; -1 passes
// through as idle, and a countdown that overshoots to -0.2 is cut to 0.
void setLandXiuLianLefTime(int landId, double seconds) {
    pkt::LandInfo* land = landAt(landId);
    if (!land) {
        return;
    }
    // The wire field keeps the whole seconds; the fractions stay beside it.
    land->lefttime = static_cast<std::int32_t>(seconds > 0 ? std::ceil(seconds) : seconds);
    noteLeftTime(landId, seconds);
    // Sent last, so that listeners already read the new time.
    EventManager::sendEvent(evt::JIN_DI_MAIN_UPDATE{landId});
}

void setLandSuoTimes(int landId, std::uint8_t count) {
    pkt::LandInfo* land = landAt(landId);
    if (!land) {
        return;
    }
    land->times = count;
    EventManager::sendEvent(evt::TEQUAN_JIANTIME_BACK{landId});
}

void setLandSkillLevel(int landId, std::uint8_t level) {
    if (pkt::LandInfo* land = landAt(landId)) {
        land->skilllevel = level;
    }
}

// The lowest land number wins: with lands 1 and 2 gained and 3 open but not gained, the answer is
// 3. If no land is open and still to be gained there is no answer.
std::optional<int> getNeedGainLandID() {
    for (int index = 1; index <= getLandCnt(); ++index) {
        const pkt::LandInfo* land = landAt(index);
        if (land->open == 1 && land->gain == 0) {
            return index;
        }
    }
    return std::nullopt;
}

std::string getLockTips(int index) {
    // Land 1 has no land before it: the tip names none.
    return gamedata::getConsStr(kLockTipText, {getLandName(index - 1)});
}

bool isCanCollectAll() {
    for (int index = 1; index <= getLandCnt(); ++index) {
        // A time of 0 marks finished training, -1 an idle land and a larger number one still
        // running. One finished land is enough.
        if (landAt(index)->lefttime == 0) {
            return true;
        }
    }
    return false;
}

// The kind of value follows the key: text for name and partneruid, a bool for open, gain and
// isworking, fractional seconds for lefttime, and a whole number for the rest. Callers have to
// read the matching kind. An unknown key gives the same empty answer as an unknown land.
std::optional<LandFact> getLandInfo(int index, std::string_view key) {
    const pkt::LandInfo* land = landAt(index);
    if (!land) {
        return std::nullopt;
    }
    // A record without a plan holds 0 for both types, as clearSameRecord leaves it; callers then
    // read 1 and do not meet a 0.
    const auto orOne = [](std::uint8_t value) { return std::int64_t{value == 0 ? 1 : value}; };
    if (key == "name") {
        return getLandName(index);
    }
    if (key == "open") {
        return land->open > 0;
    }
    if (key == "gain") {
        return land->gain > 0;
    }
    if (key == "lefttime") {
        return getLeftTimeByIdx(index);
    }
    if (key == "isworking") {
        // A finished land (0) still counts as working; only -1 does not.
        return land->lefttime != -1;
    }
    if (key == "xltype") {
        return orOne(land->record.xltype);
    }
    if (key == "timetype") {
        return orOne(land->record.timetype);
    }
    if (key == "partneruid") {
        return land->record.guid;
    }
    if (key == "times") {
        return std::int64_t{land->times};
    }
    return std::nullopt;
}

void setIsFriend(bool value) {
    state().isFriend = value;
}
bool getIsFriend() {
    return state().isFriend;
}
void setOnwerUID(const std::string& uid) {
    state().onwerUID = uid;
}
const std::string& getOnwerUID() {
    return state().onwerUID;
}
void setOwnerName(const std::string& name) {
    state().ownerName = name;
}
const std::string& getOwnerName() {
    return state().ownerName;
}
void setOpenLandID(int landId) {
    state().openedLandId = landId;
}
int getOpenedLandID() {
    return state().openedLandId;
}
void setOpenLandData(const pkt::SC_OpenJdxlLand& detail) {
    state().openLandData = detail;
}
const std::optional<pkt::SC_OpenJdxlLand>& getOpenLandData() {
    return state().openLandData;
}
void setZhenYaId(int landId) {
    state().zyid = landId;
}
int getZhenYaId() {
    return state().zyid;
}
std::int64_t getCanHelpTimes() {
    return state().canHelpTimes;
}
void updateHelpTimes() {
    --state().canHelpTimes;
    // Carries no land id, since the count belongs to no single land.
    EventManager::sendEvent(evt::JIN_DI_MAIN_UPDATE{});
}
std::int64_t getTotalTime() {
    return state().totaltime.value_or(0);
}
void setTotalTime(std::int64_t hours) {
    state().totaltime = hours;
}
std::int64_t getTotalSuduanTime() {
    return state().totalSuduanTime;
}
void setTotalSuduanTime(std::int64_t uses) {
    state().totalSuduanTime = uses;
}

void setSelectKnightUid(const std::string& uuid) {
    state().selectKniUid = uuid;
}
std::optional<std::string> getSelectKnightUid() {
    // Reading takes the choice away, so it is used once and a second call finds nothing.
    return std::exchange(state().selectKniUid, std::nullopt);
}
void setIsStarting(bool value) {
    state().isStart = value;
}
bool isStarting() {
    return state().isStart;
}
void setIsCollecting(bool value) {
    state().collecting = value;
}
bool getIsCollecting() {
    // The flag is true for one read only. isStarting and getOneKeyResult leave theirs as they are.
    return std::exchange(state().collecting, false);
}
void setCollectingRwdData(std::vector<gamedata::RewardRecord> rewards) {
    state().rwdData = std::move(rewards);
}
std::vector<gamedata::RewardRecord> getCollectingRwdData() {
    // Hands the list over and leaves an empty one, so the same rewards are not shown by a later
    // read.
    return std::exchange(state().rwdData, {});
}
void setOneKeyResult(bool value) {
    state().oneKeyResult = value;
}
bool getOneKeyResult() {
    return state().oneKeyResult;
}
void setRecvStatus(int status) {
    state().recvStatus = status;
}
int getRecvStatus() {
    return state().recvStatus;
}

// The map is made with the first choice, so an empty optional means that nothing has been chosen
// since the last clear. Choosing again for the same index replaces the hero.
void addSelectdPartner(int index, const bag::HeroPtr& hero) {
    auto& selected = state().selectedPartner;
    if (!selected) {
        selected.emplace();
    }
    (*selected)[index] = hero;
}
const std::optional<std::map<int, bag::HeroPtr>>& getOneKeySelect() {
    return state().selectedPartner;
}
void clearOneKeySelect() {
    state().selectedPartner.reset();
}

void clearSameRecord(const std::string& heroUuid) {
    for (int index = 1; index <= getLandCnt(); ++index) {
        pkt::LandInfo* land = landAt(index);
        if (land->record.guid == heroUuid) {
            land->record = pkt::LandRecord{"", 0, 0};
            // Stops at the first match, which relies on a hero being recorded at one land at most.
            return;
        }
    }
}

// Only writes the new plan; a record of the same hero at another land stays until clearSameRecord
// removes it.
void addNewRecord(int landId, const std::string& heroUuid, std::uint8_t timeType) {
    // The land detail carries no style, so the plan always reads normal.
    if (pkt::LandInfo* land = landAt(landId)) {
        land->record = pkt::LandRecord{heroUuid, 1, timeType};
    }
}

// The records are only set aside here and change no land until setRecord is called.
void keepRecordList(std::vector<pkt::LandRecord> records) {
    state().recordlist = std::move(records);
}

void setRecord() {
    // Taking the list out makes a second call do nothing, so old plans cannot overwrite newer
    // ones.
    auto pending = std::exchange(state().recordlist, std::nullopt);
    if (!pending) {
        return;
    }
    for (std::size_t i = 0; i < pending->size(); ++i) {
        // Records match lands by position. With three records and two lands, the third is dropped.
        if (pkt::LandInfo* land = landAt(static_cast<int>(i) + 1)) {
            land->record = (*pending)[i];
        }
    }
}

std::vector<gamedata::RewardRecord> setAllRewardData(const std::vector<pkt::OneReward>& rewards) {
    std::vector<gamedata::RewardRecord> list;
    list.reserve(rewards.size());
    for (const pkt::OneReward& reward : rewards) {
        // Filled by position, so this depends on the order of the fields in RewardRecord.
        list.push_back({reward.RewardType, reward.defineid, reward.count});
    }
    // One copy is kept for getAllRewardData and one goes to the caller, so changes to either leave
    // the other alone.
    state().allreward = list;
    return list;
}

std::vector<gamedata::RewardRecord> getAllRewardData() {
    return state().allreward;
}

void setXiuLianPartnerList(std::vector<pkt::XiuLianRecord> heroes) {
    state().xiulianPartner = std::move(heroes);
}

bool checkXiuLianPartner(const std::string& heroUuid) {
    const auto& heroes = state().xiulianPartner;
    // Without a list the answer is no, as it is for a hero not listed.
    return heroes && std::ranges::any_of(
                         *heroes, [&](const pkt::XiuLianRecord& hero) { return hero.guid == heroUuid; });
}

bool checkXiuLianPartnerID(std::int64_t heroDefineId) {
    const auto& heroes = state().xiulianPartner;
    if (!heroes) {
        return false;
    }
    return std::ranges::any_of(*heroes, [&](const pkt::XiuLianRecord& hero) {
        // The hero held in the inventory is compared first. If it is not there, or its define id
        // differs, the id sent with the record still decides.
        if (const bag::HeroPtr stored = InventoryData::get().GetHeroDataWithUUID(hero.guid);
            stored && stored->data.defineid == heroDefineId) {
            return true;
        }
        return hero.defineid == heroDefineId;
    });
}

bool jdSkillIsLight() {
    for (int index = 1; index <= getLandCnt(); ++index) {
        const pkt::LandInfo* land = landAt(index);
        // At level 2 the next level is 3: the row must list at least three skills, and the total
        // time must reach skilllist[2].time. Level 5 is the last, so such a land is passed over.
        const std::size_t next = std::size_t{land->skilllevel} + 1;
        if (next > 5 || land->gain == 0) {
            continue;
        }
        const JdxlRow* row = JinDiTables::landRow(land->landid);
        // The size is tested before the entry is read, as a row may list fewer skills than there
        // are levels.
        if (row && next <= row->skilllist.size() && getTotalTime() >= row->skilllist[next - 1].time) {
            return true;
        }
    }
    return false;
}

bool checkShowRedPoint() {
    // Below the opening level the method leaves before any notice is sent, so the buttons are not
    // touched.
    if (GlobalFun::getOpenLevel(kLandsFunction) > PlayerData::get().getLevel()) {
        return false;
    }
    bool idle = false;
    bool finished = false;
    for (int index = 1; index <= getLandCnt(); ++index) {
        const pkt::LandInfo* land = landAt(index);
        // Each flag stays true once one gained land has set it: idle for a time of -1, finished
        // for 0.
        idle = idle || (land->gain > 0 && land->lefttime == -1);
        finished = finished || (land->gain > 0 && land->lefttime == 0);
    }
    const bool skill = jdSkillIsLight();
    const std::array<bool, 3> shown{idle, finished, skill};
    // Status 1 stands for an idle land, 2 for a finished one and 3 for a skill that can be raised.
    // Each gets a show or a hide notice on every call, so a button whose reason has passed goes
    // away.
    for (int status = 1; status <= 3; ++status) {
        if (shown[static_cast<std::size_t>(status) - 1]) {
            EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
                int{FenZhengquickEntry::JDXL}, status, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                    // The function's opening and the player's id are looked up at the press, not
                    // when the notice is sent.
                    if (GlobalFun::funcIsOpen(kLandsFunction, true)) {
                        seeJinDiByUID(PlayerData::get().guid, false);
                    }
                })});
        } else {
            EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::JDXL}, status});
        }
    }
    // A finished land shows its button through status 2 but does not count here: with finished
    // alone the answer is false.
    return idle || skill;
}

std::vector<std::int64_t> getAllLandLeftTime() {
    std::vector<std::int64_t> left;
    const State& s = state();
    const auto now = static_cast<double>(GlobalFun::getServerTime());
    for (int index = 1; index <= getLandCnt(); ++index) {
        const auto& end = s.endsAt[static_cast<std::size_t>(index) - 1];
        // Worked out from the stored end and not from leftTimes, which only drops while countdowns
        // run. An end at 1090 read at 1060 gives 30; no end, or one already past, gives 0. Every
        // land adds an entry, so positions match land numbers.
        left.push_back(end && *end > now ? engine::ceilWhole(*end - now) : 0);
    }
    return left;
}

CountdownEntry RegistScheduler(std::function<void(double dt)> tick) {
    const CountdownEntry entry = engine::Director::get().scheduler().scheduleUpdate(std::move(tick));
    // Remembered so that clearData can stop a countdown whose owner has not done so.
    state().schedulerEntry.push_back(entry);
    return entry;
}

void unscheduleScriptEntry(CountdownEntry entry) {
    auto& entries = state().schedulerEntry;
    // An entry that is unknown or already stopped is ignored, so stopping twice does no harm.
    if (const auto found = std::ranges::find(entries, entry); found != entries.end()) {
        engine::Director::get().scheduler().unschedule(entry);
        entries.erase(found);
    }
}

void unscheduleAllScriptEntry() {
    // The list is emptied first and the loop runs over the part taken out, so no entry can be
    // stopped a second time through unscheduleScriptEntry.
    for (const CountdownEntry entry : std::exchange(state().schedulerEntry, {})) {
        engine::Director::get().scheduler().unschedule(entry);
    }
}

std::size_t countdownCount() {
    return state().schedulerEntry.size();
}

void openJinDiUI() {
    // Opened before the event goes out, so that the window can already be there to receive it.
    openWindow(eUI::UI_JinDiMainUI);
    EventManager::sendEvent(evt::JIN_DI_MAIN_UPDATE{});
}

void closeXiuLianSataeUI() {
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(eUI::UI_XunLuoStateUI);
    }
}

void showRewardLayer(const std::vector<gamedata::RewardRecord>& rewards) {
    CommonAwardTips::Args args;
    for (const gamedata::RewardRecord& reward : rewards) {
        args.rewards.push_back(
            CommonAwardTips::make(static_cast<int>(reward.enctype), static_cast<int>(reward.id), reward.num));
    }
    openWindow(eUI::UI_CommonAwardTips, std::move(args));
}

void showTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

// Drops the lands, their times and the countdowns, but keeps the friend flag, the owner, the
// opened land and the choices made in the windows; reset clears those too.
void clearData() {
    State& s = state();
    s.lands.reset();
    s.leftTimes.clear();
    s.endsAt.clear();
    s.totaltime.reset();
    s.totalSuduanTime = 0;
    unscheduleAllScriptEntry();
}

void reset() {
    // The countdowns must be stopped before the state is replaced. A fresh State alone would lose
    // their entries while they went on ticking, with nothing left here to stop them by.
    clearData();
    state() = State{};
}

}  // namespace JinDiData

// Registers the full reset and not clearData, so the owner and friend fields do not outlive it
// either.
HG_REGISTER_POOL("JinDiData", [] { JinDiData::reset(); });
