/*
 * Keeps the table of settings, saves their states as text and carries out what a state means.
 * build() must fill the table first; InitSystemSet() then lays the saved values over the defaults
 * and applies the rows marked for start-up. After that GetSystemSetState() reads a state, and
 * SetSystemState() writes, saves and applies one. They all work on the same table, so a change
 * made through a Row pointer is seen by the next reader.
 */
#include "app/ui/common/SystemSettings.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"

#include <charconv>
#include <optional>

namespace SystemSettings {
namespace {

std::vector<Row>& table() {
    // kept across resets: registrations made when the program or a module loads
    static std::vector<Row> settings;
    return settings;
}

// Accepts only a text that is a number from end to end: "0" gives 0, while "", " 1", "1x" and a
// number too large for int give nullopt.
std::optional<int> parseState(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Replaces the whole table: states return to these defaults until InitSystemSet() reads the saved
// ones, and pointers obtained from row() earlier must not be used any more.
void build() {
    std::vector<Row> settings{
        {ScEnum::BackgroundMusic, 1, "BackgroundMusic", "背景音乐", "yinyue.png", "yinyueguanbi.png", 1, true,
         ""},
        {ScEnum::SoundEffect, 1, "SoundEffect", "音效", "laba.png", "labaguanbi.png", 1, true, ""},
        {ScEnum::UIEffect, 1, "UIEffect", "界面特效", "texiao.png", "texiaoguanbi.png", 1, true, ""},
        {ScEnum::ChatBubble, 1, "ChatBubble", "聊天悬浮", "liaotian.png", "liaotianguanbi.png", 0, true, ""},
        {ScEnum::Barrage, 1, "Barrage", "弹幕", "tan.png", "tan1.png", 1, true, ""},
        {ScEnum::SystemNotice, 2, "SystemNotice", "系统公告", "chakan.png", "", 0, false, ""},
        {ScEnum::RedPackets, 1, "RedPackets", "红包", "hong.png", "hong1.png", 1, true, ""},
    };
    if (SdkMgr::getChannelId() == kSwitchUserChannel) {
        settings.push_back(
            {ScEnum::SwitchUser, 2, "SwitchUser", "切换账号", "xiangxixinxi.png", "", 0, false, ""});
    }
    table() = std::move(settings);
}

const std::vector<Row>& rows() {
    return table();
}

// The pointer reaches into the table, so writing through it changes the setting. It is null for an
// id with no row, such as SwitchUser when the channel is not kSwitchUserChannel.
Row* row(int id) {
    for (Row& entry : table()) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

int count() {
    return static_cast<int>(table().size());
}

void applyEffect(const Row& row) {
    const bool on = row.state == 1;
    switch (row.id) {
        case ScEnum::BackgroundMusic:
            // The state doubles as the volume: 0 or 1 when the switch set it.
            engine::Audio::get().setMusicVolume(row.state);
            break;
        case ScEnum::SoundEffect:
            engine::Audio::get().setEffectsVolume(row.state);
            break;
        case ScEnum::UIEffect:
            EventManager::sendEvent(evt::SET_UI_EFFECT_STATUS{on});
            break;
        case ScEnum::ChatBubble:
            EventManager::sendEvent(evt::CHAT_SLOTEVENT{on});
            break;
        case ScEnum::Barrage:
            EventManager::sendEvent(evt::BARRAGE_TOGGLE_STATE{on});
            break;
        case ScEnum::SystemNotice:
            openWindow(eUI::UI_LoginGongGao);
            break;
        case ScEnum::RedPackets:
            // Switching on waits for the next red packets.
            if (!on) {
                EventManager::sendEvent(EVT::REDPACKETS_CLEARREDPACKETS);
            }
            break;
        case ScEnum::SwitchUser:
            SdkMgr::switchUser();
            break;
        default:
            break;
    }
}

}  // namespace SystemSettings

// An unknown id reads as 0, the same as a setting that is off.
int GetSystemSetState(int id) {
    const SystemSettings::Row* row = SystemSettings::row(id);
    return row == nullptr ? 0 : row->state;
}

void SetSystemState(int id, int state) {
    SystemSettings::Row* row = SystemSettings::row(id);
    if (row == nullptr) {
        return;
    }
    // Must precede applyEffect(), which takes the state from the row.
    row->state = state;
    GlobalFun::SaveKey(row->identifier, std::to_string(state));
    SystemSettings::applyEffect(*row);
}

void InitSystemSet() {
    for (SystemSettings::Row& row : SystemSettings::table()) {
        const std::string stored = GlobalFun::GetKey(row.identifier);
        if (!stored.empty()) {
            if (const std::optional<int> state = SystemSettings::parseState(stored)) {
                row.state = *state;
            } else {
                engine::log::error("setting {}: stored value '{}' is not a number; the default stays",
                                   row.identifier, stored);
            }
        }
        // Applied even when nothing was stored, so a default takes effect too. The action rows
        // have initSet false; otherwise start-up would open the notice window or switch the user.
        if (row.initSet) {
            SystemSettings::applyEffect(row);
        }
    }
}
