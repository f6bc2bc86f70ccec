#pragma once

// The player's preferences: numbered on/off settings kept in the local store under their names and applied
// the moment they change (music and effect volumes, interface effects, the floating chat button, the barrage,
// red packets), plus two action rows (the system announcement and, on channel "6079", switching the account).

#include <cstdint>
#include <string>
#include <vector>

namespace ScEnum {
enum : int {
    BackgroundMusic = 1,
    SoundEffect = 2,
    UIEffect = 3,
    ChatBubble = 4,
    Barrage = 5,
    SystemNotice = 6,
    RedPackets = 7,
    // Only on the channel "6079".
    SwitchUser = 8,
};
}  // namespace ScEnum

namespace SystemSettings {

inline constexpr const char* kSwitchUserChannel = "6079";

struct Row {
    int id = 0;
    int Type = 1;  // 1 an on/off switch, 2 an action row
    std::string identifier;
    std::string des;
    std::string img;
    std::string closeImg;  // empty for action rows
    int state = 0;
    bool initSet = false;
    std::string tips;
};

// Builds the settings table for the channel in force (the module's load).
void build();
// The settings in id order; empty before build.
const std::vector<Row>& rows();
Row* row(int id);
int count();

// Runs a row's change effect with its state (an action row's action).
void applyEffect(const Row& row);

}  // namespace SystemSettings

// The state as a number; 0 for an id without a row.
int GetSystemSetState(int id);
// Stores, saves and applies; an id without a row is ignored.
void SetSystemState(int id, int state);
// Reads every stored state (an empty value keeps the default) and applies the rows marked for it.
void InitSystemSet();
