/*
 * Keeps track of which shortcut buttons are shown and in what order. Show and hide notices pass
 * through kindOf, which turns a kind's name into its number, and end in showQuickEntry and
 * hideQuickEntry. These change the shown sets and the display list together and then send
 * FENZHENG_TOPBTN_UPDATE, after which a listener can fetch the list with getDisplayData. The
 * entries themselves live in the catalogue and the display list only points at them. onModuleLoad
 * has to run before any notice is heard.
 */
#include "app/ui/MainModule/FenZhengquickEntry.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/MainModule/MainModule.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"

#include <algorithm>
#include <array>
#include <typeinfo>

namespace FenZhengquickEntry {
namespace {

// The place in this array is the numbering: index + 1 is the kind, so "DB" is 1 and "GENERICARENA"
// is 15. The order must match the constants that buildCatalogue uses as keys.
constexpr std::array<std::string_view, kKindCount> kNames{
    "DB",     "SZRQ", "SJZD", "JDXL", "SJBS",      "KFZB",     "DFZL",         "LWCS",
    "VIPDUP", "YGYJ", "ZCCZ", "SMKD", "PEAKARENA", "GROUPDUP", "GENERICARENA",
};

// The ruins share one picture; it and the team battle's caption and picture are ours.
constexpr const char* kRuinsImage = "play/yuanguyiji.png";

Entry record(std::string image, std::string caption) {
    Entry entry;
    entry.btnImage = std::move(image);
    entry.tipText = std::move(caption);
    return entry;
}

// A record's place in its vector is its status, counted from 1, so SZRQ with status 2 is the
// second of its three records. Moving records around would change what the posters' status numbers
// mean.
std::map<int, std::vector<Entry>> buildCatalogue() {
    std::map<int, std::vector<Entry>> catalogue;
    catalogue[DB] = {record("play/hunguhecheng.png", "夺宝")};
    catalogue[SZRQ] = {record("play/ruqingjiangli.png", "入侵奖励"),
                       record("play/shuangbeizhangong.png", "双倍功勋"),
                       record("play/shuangbeizhangong.png", "消耗减半")};
    catalogue[SJZD] = {record("play/wushuangchongzhi.png", "神禁奖励")};
    catalogue[JDXL] = {record("play/xunluo.png", "秘境寻宝"), record("play/xunluo.png", "寻宝奖励"),
                       record("play/xunluo.png", "秘境技能")};
    catalogue[SJBS] = {record("play/boss.png", "世界boss"), record("play/boss.png", "boss奖励")};
    catalogue[KFZB] = {record("play/kafuzezhengba.png", "跨服争霸")};
    catalogue[DFZL] = {record("play/dianfengzhilu.png", "巅峰之路")};
    catalogue[LWCS] = {record("play/longwangchuanshuo.png", "龙王传说")};
    catalogue[VIPDUP] = {record("play/dailydup.png", "日常副本")};
    catalogue[YGYJ] = {record(kRuinsImage, "远古遗迹")};
    catalogue[ZCCZ] = {record(kRuinsImage, "战场重置")};
    catalogue[SMKD] = {record("play/kuaijierukou.png", "神秘矿洞")};
    catalogue[PEAKARENA] = {record("play/icon_diandeng.png", "巅峰斗武场")};
    catalogue[GROUPDUP] = {record("play/icon_gongzhan.png", "共战神界")};
    catalogue[GENERICARENA] = {record("genericarena/ui_fenzheng_shenwang.png", "神王之路")};
    return catalogue;
}

struct Registry {
    // Built once per load and never resized, so the display list may point into it.
    std::map<int, std::vector<Entry>> catalogue = buildCatalogue();
    // Holds the same entries as display, as statuses grouped by kind. It answers whether an entry
    // is already shown, display gives the order; a change to one needs the same change to the
    // other.
    std::map<int, std::set<int>> shown;
    std::vector<Entry*> display;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

Entry* catalogueRecord(int kind, int status) {
    auto& catalogue = registry().catalogue;
    const auto found = catalogue.find(kind);
    // JDXL has three records, so status 3 gives index 2, while 0 and 4 give nullptr.
    if (found == catalogue.end() || status < 1 || status > static_cast<int>(found->second.size())) {
        return nullptr;
    }
    return &found->second[static_cast<std::size_t>(status - 1)];
}

// The kind as a poster sends it: a number or a TYPE name.
std::optional<int> kindOf(const evt::QuickEntryKind& kind, std::string_view event) {
    if (const auto* number = std::get_if<int>(&kind)) {
        return *number;
    }
    const std::string& name = std::get<std::string>(kind);
    const auto number = kindNumber(name);
    if (!number) {
        engine::log::error("{}: unknown entry kind {}", event, name);
    }
    return number;
}

void onShowNotice(const evt::FENZHEN_BTNSHOW_NOTICE& notice) {
    if (const auto kind = kindOf(notice.kind, "FENZHEN_BTNSHOW_NOTICE")) {
        showQuickEntry(*kind, notice.status, notice.onClick.value_or(nullptr));
    }
}

void onHideNotice(const evt::FENZHEN_BTNHIDE_NOTICE& notice) {
    if (const auto kind = kindOf(notice.kind, "FENZHEN_BTNHIDE_NOTICE")) {
        hideQuickEntry(*kind, notice.status);
    }
}

// Only its address is used, as the owner under which the two handlers are registered.
const int kListenerOwner = 0;

}  // namespace

std::optional<std::string_view> kindName(int kind) {
    if (kind < 1 || kind > kKindCount) {
        return std::nullopt;
    }
    return kNames[static_cast<std::size_t>(kind - 1)];
}

std::optional<int> kindNumber(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kNames.begin()) + 1;
}

const std::vector<Entry>& typeInfo(int kind) {
    // A static empty list, so that an unknown kind can also be answered by reference.
    static const std::vector<Entry> none;
    const auto& catalogue = registry().catalogue;
    const auto found = catalogue.find(kind);
    return found == catalogue.end() ? none : found->second;
}

void showQuickEntry(int kind, int status, Callback callback) {
    Entry* entry = catalogueRecord(kind, status);
    if (entry == nullptr) {
        engine::log::error("quick entry: kind {} has no status {}", kind, status);
        return;
    }
    Registry& state = registry();
    // Already shown: nothing changes, which is also what ends a hub refresh that posts again.
    if (!state.shown[kind].insert(status).second) {
        return;
    }
    // The catalogue's record is stamped with its kind and status here, and hideQuickEntry finds it
    // in the display list by these two.
    entry->type = kind;
    entry->status = status;
    // A post without a callback keeps the one the record already has, because hiding an entry
    // leaves its record in the catalogue untouched.
    if (callback) {
        entry->callback = std::move(callback);
    }
    // New entries go to the end, so one that was hidden and is posted again loses its former
    // place.
    state.display.push_back(entry);
    EventManager::sendEvent(EVT::FENZHENG_TOPBTN_UPDATE);
}

void hideQuickEntry(int kind, int status) {
    Registry& state = registry();
    const auto set = state.shown.find(kind);
    // Hiding something that isn't shown is harmless and silent: the update event goes out only
    // when an entry really leaves the display list.
    if (set == state.shown.end() || set->second.empty()) {
        return;
    }
    set->second.erase(status);
    const auto found = std::find_if(state.display.begin(), state.display.end(), [&](const Entry* entry) {
        return entry->type == kind && entry->status == status;
    });
    if (found == state.display.end()) {
        return;
    }
    state.display.erase(found);
    EventManager::sendEvent(EVT::FENZHENG_TOPBTN_UPDATE);
}

// The vector is a copy, so later posts don't change it, but its pointers lead into the catalogue
// and must not be used after a reset.
std::vector<const Entry*> getDisplayData() {
    const auto& display = registry().display;
    return {display.begin(), display.end()};
}

std::set<int> shownStatuses(int kind) {
    const auto found = registry().shown.find(kind);
    return found == registry().shown.end() ? std::set<int>{} : found->second;
}

void onModuleLoad() {
    // Loading starts with nothing shown. The two handlers are static, so they are built on the
    // first call and a later call passes the same objects again.
    reset();
    static const EventHandler show(onShowNotice);
    static const EventHandler hide(onHideNotice);
    EventManager::registEvent(show, &kListenerOwner);
    EventManager::registEvent(hide, &kListenerOwner);
}

void reset() {
    // A fresh Registry brings a new catalogue without callbacks and an empty display list in one
    // step, so no pointer into the old catalogue stays behind in it. No update event is sent.
    registry() = Registry();
}

}  // namespace FenZhengquickEntry

HG_REGISTER_STATE("FenZhengquickEntry", [] { FenZhengquickEntry::reset(); });
