// The guild state's queries that the guild windows read: experience and icons, the member cap and the skill
// store, the formal members by index, portraits and offline texts, the red point, the countdown labels and
// the rules texts.

#include "app/public/LegionPacket.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"
#include "app/public/config/OutfitTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/shopscore/Shopscore.h"

#include <algorithm>

namespace {

// The portraits of outfits: `faceID0` for the heroes of this range, `faceID1` for the others.
constexpr std::int64_t kFirstFaceZeroHero = 20101;
// Both ends count: heroes 20101 and 20135 themselves still use `faceID0`.
constexpr std::int64_t kLastFaceZeroHero = 20135;

// Text ids for getMemberLeftTimeStr. The online text takes no argument; the four after it are each
// filled with one number.
constexpr std::int64_t kOnlineText = 110270;
constexpr std::int64_t kDaysText = 130276;
constexpr std::int64_t kHoursText = 130277;
constexpr std::int64_t kMinutesText = 130278;
constexpr std::int64_t kSecondsText = 130279;

gamedata::GameDataLoader& tables() {
    return gamedata::loader();
}

}  // namespace

// A level without a row gives 0, so a caller that divides by the result must test it first.
std::int64_t LegionActor::getLegionMaxExp(std::int64_t level) const {
    const auto* row = tables().requireRow<gamedata::FactionRow>(level, "guild experience");
    return row != nullptr ? row->maxexp : 0;
}

std::int64_t LegionActor::getLegionMaxLv() const {
    return gamedata::guildMaxLevel();
}

std::string LegionActor::getCurExpText() const {
    return gamedata::guildExpCaption(getLv(), getExp());
}

// The result is on a scale of 100, not a fraction: 50 of 200 gives 25.0. It isn't capped, so
// experience above the maximum gives more than 100. A maximum of 0 gives 0.0 instead of a division
// by zero.
double LegionActor::getExpPercent() const {
    const std::int64_t most = getCurLvMaxExp();
    return most > 0 ? static_cast<double>(getExp()) / static_cast<double>(most) * 100.0 : 0.0;
}

// Splits one packed id into its hundreds and its last two digits, so 302 gives {3, 2}. Without an
// argument the guild's own icon is used, and without base info the id is 0, which gives {0, 0}. An
// explicit 0 is taken as it is and doesn't fall back to the guild's icon.
std::pair<std::int64_t, std::int64_t> LegionActor::getIcon(std::optional<std::int64_t> iconId) const {
    const std::int64_t id = iconId.value_or(baseInfo_ ? baseInfo_->faciconid : 0);
    return {id / 100, id % 100};
}

std::string LegionActor::getLegionIconPath(std::int64_t emblem) {
    return "legion/juntuan_biaozhi_" + std::to_string(emblem) + ".png";
}

// Only borders 1 to 3 have an image. Any other number, 0 included, gives an empty path, which the
// caller must be ready for.
std::string LegionActor::getLegionIconBorderPath(std::int64_t border) {
    switch (border) {
        case 1:
            return "legion/icon_biankuang_putong.png";
        case 2:
            return "legion/icon_biankuang_jingying.png";
        case 3:
            return "legion/icon_biankuang_guanjun.png";
        default:
            return "";
    }
}

// Passing a skill level asks about that level; leaving it out uses the level held in the skill
// store. If the store lacks the skill, the -1 marker from getFactionSkillByID is what goes on to
// guildMemberCap.
std::int64_t LegionActor::getMaxMemCnt(std::int64_t level, std::optional<std::int64_t> skillLevel) const {
    const std::int64_t research = skillLevel.value_or(
        getFactionSkillByID(static_cast<std::uint32_t>(gamedata::kGuildMemberSkill)).faction_skill_level);
    return gamedata::guildMemberCap(level, research);
}

// Replaces the whole store. The members event is used because the member cap depends on one of
// these skills, and it is sent after the assignment so that a handler reading the cap finds the
// new levels.
void LegionActor::setFactionSkillInfo(const std::vector<pkt::ItemSkill>& skills) {
    factionSkillInfo_ = skills;
    EventManager::sendEvent(EVT::LEGION_MEMBERS_CHANGE);
}

// Merges a single skill into the store. A skill already held has just its two levels overwritten,
// so its id stays unique; an unknown one is appended whole.
void LegionActor::setFactionSkillInfoChange(const pkt::ItemSkill& skill) {
    const auto found =
        std::find_if(factionSkillInfo_.begin(), factionSkillInfo_.end(),
                     [&](const pkt::ItemSkill& held) { return held.skill_id == skill.skill_id; });
    if (found != factionSkillInfo_.end()) {
        found->faction_skill_level = skill.faction_skill_level;
        found->player_skill_level = skill.player_skill_level;
    } else {
        factionSkillInfo_.push_back(skill);
    }
    EventManager::sendEvent(EVT::LEGION_MEMBERS_CHANGE);
}

// Returns a copy, so changing the result doesn't touch the store. A skill that isn't held comes
// back with the requested id and both levels at -1, which keeps it apart from a skill held at
// level 0.
pkt::ItemSkill LegionActor::getFactionSkillByID(std::uint32_t skillId) const {
    for (const pkt::ItemSkill& held : factionSkillInfo_) {
        if (held.skill_id == skillId) {
            return held;
        }
    }
    pkt::ItemSkill missing;
    missing.skill_id = skillId;
    missing.faction_skill_level = -1;
    missing.player_skill_level = -1;
    return missing;
}

// Reaching the need exactly is enough. Without base info the progress counts as 0, and a guild
// level without a row gives false. Whether the box was already taken isn't tested here;
// checkSfcBox adds that.
bool LegionActor::isCanCollectSfcRwd(int box) const {
    const auto* row = tables().row<gamedata::FactionRow>(getLv());
    const std::int64_t progress = baseInfo_ ? baseInfo_->facpray : 0;
    return row != nullptr && row->boxNeed(box) <= progress;
}

bool LegionActor::checkSfcBox() const {
    if (!isHaveLegion()) {
        return false;
    }
    // Boxes are numbered from 1, and one that is both reached and not yet collected is enough.
    for (int box = 1; box <= 4; ++box) {
        if (isCanCollectSfcRwd(box) && !isCollectedSfcRwd(box)) {
            return true;
        }
    }
    return false;
}

// The server's shop hint counts until `touchedShop_` is set, even while `redpoint_shop` stays
// above 0.
bool LegionActor::getShopXinShi() const {
    return baseInfo_ && baseInfo_->redpoint_shop > 0 && !touchedShop_;
}

bool LegionActor::checkShopRedPoint() const {
    return ShopScore::CanGetAward(Enum_Shop::juntuan) || getShopXinShi();
}

// Works out the state afresh and sends an open or close event on every call, even if nothing
// changed. Pending applications count only for the owner and deputies. The shop test isn't tied to
// `guild`, so it can light the point by itself.
void LegionActor::showRedPoint() const {
    const bool guild = isHaveLegion();
    const bool lit = (guild && !isSacrifice()) || checkSfcBox() ||
                     (guild && (isOwner() || isDeputy()) && isHaveApply()) || (guild && checkDgnRedPoint()) ||
                     checkShopRedPoint();
    if (lit) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_LegionMainUI});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_LegionMainUI});
    }
}

// Member indexes start at 1 throughout these queries: with 3 members, 1 to 3 are valid, while 0
// and 4 give null. The pointer is borrowed from `memberList_`, so don't keep it across a change of
// that list.
const pkt::OneFactionMember* LegionActor::memberAt(std::size_t index) const {
    return index >= 1 && index <= memberList_.size() ? memberList_[index - 1].get() : nullptr;
}

const std::string& LegionActor::getMyMemid() const {
    return PlayerData::get().guid;
}

// The second value is the index counted from 1, ready to pass to the queries by index. Nothing is
// returned while the player's own id isn't in the list.
std::optional<std::pair<LegionMember, std::size_t>> LegionActor::getMyLegionInfo() const {
    for (std::size_t i = 0; i < memberList_.size(); ++i) {
        if (memberList_[i]->memid == getMyMemid()) {
            return std::make_pair(memberList_[i], i + 1);
        }
    }
    return std::nullopt;
}

// Returns 0 when no owner is listed. memberAt rejects 0, so the result can be passed on without a
// test.
std::size_t LegionActor::getOwnerIdx() const {
    for (std::size_t i = 0; i < memberList_.size(); ++i) {
        if (memberList_[i]->memposition == LegionPosition::Owner) {
            return i + 1;
        }
    }
    return 0;
}

std::string LegionActor::getMemberNameByIdx(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->memname : std::string();
}

// An invalid index gives an empty string, not "0", so a label stays blank.
std::string LegionActor::getMemberLvByIdx(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? std::to_string(member->memlevel) : std::string();
}

std::string LegionActor::getMemberIdByIdx(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->memid : std::string();
}

// This is the position's number as text; getMebJobName turns a position into its title.
std::string LegionActor::getMemberJob(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? std::to_string(member->memposition) : std::string();
}

std::int64_t LegionActor::getMeberDefineId(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->defineId : 0;
}

bool LegionActor::getMemberIsVip(std::size_t index) const {
    return getMemberVip(index) > 0;
}

std::int64_t LegionActor::getMemberVip(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->memviplev : 0;
}

std::int64_t LegionActor::getMemberVipFrame(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->avatarbox : 0;
}

std::int64_t LegionActor::getMemberAllGX(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->jtgx : 0;
}

std::int64_t LegionActor::getMemberTodayGX(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->dayjtgx : 0;
}

double LegionActor::getMemberZDL(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? member->zdl : 0;
}

std::string LegionActor::getMemberJobIcon(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? getJobIcon(member->memposition) : std::string();
}

bool LegionActor::memberIsOwner(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr && member->memposition == LegionPosition::Owner;
}

bool LegionActor::memberIsDeputy(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr && member->memposition == LegionPosition::Deputy;
}

// The quality comes from the hero and isn't changed by an outfit. An invalid index gives 1, not 0.
std::int64_t LegionActor::getMemberColor(std::size_t index) const {
    const auto* member = memberAt(index);
    return member != nullptr ? getPlayerIcon(member->defineId, member->dressId).quality : 1;
}

std::optional<LegionPortrait> LegionActor::getMemberIcon(std::size_t index) const {
    const auto* member = memberAt(index);
    if (member == nullptr) {
        return std::nullopt;
    }
    LegionPortrait portrait = getPlayerIcon(member->defineId, member->dressId);
    // The member's chosen avatar replaces the hero or outfit picture, so what is kept from
    // getPlayerIcon is the quality.
    portrait.path = "icon/knight/" + std::to_string(member->avatar) + ".png";
    return portrait;
}

// Starts from the hero's own icon and swaps the path only if the outfit has a row. With no outfit,
// or an unknown one, the hero's icon stays.
LegionPortrait LegionActor::getPlayerIcon(std::int64_t defineId, std::int64_t dressId) {
    const GlobalFun::ShowInfo hero = GlobalFun::getPartnerIconName(defineId);
    LegionPortrait portrait{hero.icon, hero.color};
    if (dressId > 0) {
        if (const auto* dress = tables().row<gamedata::DressRow>(dressId)) {
            const bool faceZero = defineId >= kFirstFaceZeroHero && defineId <= kLastFaceZeroHero;
            portrait.path = "icon/knight/" + std::to_string(dress->faceID[faceZero ? 0 : 1]) + ".png";
        }
    }
    return portrait;
}

// Shows only the largest unit that isn't zero: 7384 seconds is 2 hours, 3 minutes and 4 seconds,
// and gives the hours text with 2. An `offtime` of 0 marks a member who is online, and an invalid
// index gets the same text.
std::string LegionActor::getMemberLeftTimeStr(std::size_t index) const {
    const auto* member = memberAt(index);
    if (member == nullptr || member->offtime == 0) {
        return gamedata::getConsStr(kOnlineText);
    }
    // Held at 0 or above, so an `offtime` slightly ahead of the server time can't give negative
    // numbers.
    const std::int64_t elapsed = std::max<std::int64_t>(GlobalFun::getServerTime() - member->offtime, 0);
    const std::int64_t days = elapsed / 86400;
    const std::int64_t hours = elapsed % 86400 / 3600;
    const std::int64_t minutes = elapsed % 3600 / 60;
    if (days != 0) {
        return gamedata::getConsStr(kDaysText, {days});
    }
    if (hours != 0) {
        return gamedata::getConsStr(kHoursText, {hours});
    }
    if (minutes != 0) {
        return gamedata::getConsStr(kMinutesText, {minutes});
    }
    // Reached only below one minute, so the number shown is 0 to 59.
    return gamedata::getConsStr(kSecondsText, {elapsed % 60});
}

std::string LegionActor::getMebJobName(int position) {
    switch (position) {
        case LegionPosition::Owner:
            return "会长";
        case LegionPosition::Deputy:
            return "副会长";
        case LegionPosition::Member:
            return "成员";
        default:
            return "";
    }
}

std::string LegionActor::getJobIcon(int position) {
    switch (position) {
        case LegionPosition::Owner:
            return "legion/huizhang.png";
        case LegionPosition::Deputy:
            return "legion/fuhuizhang.png";
        case LegionPosition::Member:
            return "legion/chengyuan.png";
        default:
            return "";
    }
}

// The sections are built once, on the first call, and live until the program ends, so the returned
// reference may be kept.
const std::vector<LegionHelpSection>& LegionActor::getHelpDesc(LegionHelpType key) {
    // Neighbouring literals join into one string, with "\n" ending each rule. The numbers are
    // typed into the text, not read from the tables, so a change to the member cap or other limits
    // must be repeated here by hand.
    static const std::vector<LegionHelpSection> guild{
        {"公会",
         "1.公会成员通过公会献祭和公会副本获得公会经验，公会经验达到要求后公会自动升级。\n"
         "2.公会初始成员上限为30人，公会每提升一级，成员上限增加2人。\n"
         "3.公会等级越高，可开启的公会玩法与奖励越丰富。\n"
         "4.成员参与公会玩法可获得公会贡献，贡献可在公会商店中兑换道具。\n"
         "5.公会最多可设置2名副会长，副会长可审核申请、移除成员、修改公会公告、宣言与徽章。\n"
         "6.加入公会不足24小时的成员不能被移除。\n"
         "7.只有会长可以解散公会，公会成员超过10人时不能解散。\n"
         "8.公会创建7天内成员少于3人且公会等级仍为1级时，公会将自动解散。"}};
    static const std::vector<LegionHelpSection> sacrifice{
        {"公会献祭",
         "1.献祭分为普通献祭、传奇献祭和史诗献祭三种，每天只能选择其中一种献祭一次。\n"
         "2.献祭有几率暴击，暴击时获得1.5倍贡献与公会经验，献祭进度不受暴击影响。\n"
         "3.公会献祭进度达到要求后，全体成员均可领取进度奖励。\n"
         "4.公会等级越高，进度奖励越丰厚。\n"
         "5.献祭进度每天0点清空。\n"
         "6.每天的献祭次数以公会成员上限为限。"}};
    static const std::vector<LegionHelpSection> dungeon{
        {"副本规则",
         "1.公会副本开放时间为10:00至23:59，其中10:00至21:59可以攻打，22:00至23:59仅可领取奖励。\n"
         "2.每天有3次挑战次数，21:59之前每2小时恢复1次。\n"
         "3.可根据VIP等级使用钻石购买挑战次数。\n"
         "4.每关宝箱在24:00重置。\n"
         "5.通关一个章节后开启下一章节。\n"
         "6.会长选择的重置章节于次日生效。"},
        {"副本奖励",
         "1.每次攻打根据章节与伤害获得公会贡献。\n"
         "2.攻打可获得公会经验，击杀守将额外获得奖励。\n"
         "3.每击败一个关卡，全体成员均可开启一个宝箱。\n"
         "4.章节越高，奖励越丰厚。"}};
    switch (key) {
        case LegionHelpType::SFC:
            return sacrifice;
        case LegionHelpType::DGN:
            return dungeon;
        // An unknown key falls through to the guild rules, so the window always has text to show.
        case LegionHelpType::LEG:
        default:
            return guild;
    }
}

// False also covers the case where no list exists yet, so it doesn't prove that the player hasn't
// applied.
bool LegionActor::checkIsApply(std::uint32_t guildId) const {
    return applyedLst_ && std::find(applyedLst_->begin(), applyedLst_->end(), guildId) != applyedLst_->end();
}

// Creates the list on first use, then appends without looking for the id. Insert an id once per
// application, since removeApplyed erases a single entry.
void LegionActor::insertApplyedList(std::uint32_t guildId) {
    if (!applyedLst_) {
        applyedLst_.emplace();
    }
    applyedLst_->push_back(guildId);
}

void LegionActor::removeApplyed(std::uint32_t guildId) {
    if (!applyedLst_) {
        return;
    }
    const auto found = std::find(applyedLst_->begin(), applyedLst_->end(), guildId);
    if (found != applyedLst_->end()) {
        applyedLst_->erase(found);
    }
}

// Counts whole days and rounds down: 172799 seconds gives 1. A 0 can mean online, away for less
// than a day or an invalid index, so don't use it to tell whether a member is online.
std::int64_t LegionActor::getMemberLeftTime(std::size_t index) const {
    const auto* member = memberAt(index);
    if (member == nullptr || member->offtime == 0) {
        return 0;
    }
    return std::max<std::int64_t>(GlobalFun::getServerTime() - member->offtime, 0) / 86400;
}
