#pragma once

// The battle messages: the battle reply handler and the replay request, and the readable dump of the last
// reply that desktop builds keep in the writable folder when the configuration's DEBUG_BATTLE_DUMP asks.

#include "app/public/CommonPacketCore.h"

#include "engine/net/Schema.h"

#include <concepts>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace BattleMsg {

inline constexpr const char* kModule = "app/ui/battle/BattleMsg";
// The dump's file name in the writable folder.
inline constexpr const char* kDumpFile = "oldhrpg.lua";

void onModuleLoad();
// `S2C_BattleQueue`: unpack, open the curtain (the season arena opens its own), restart the online check.
void RecvSC_BattleReply(const pkt::SC_BattleReply& reply);
// Writes the reply's dump; false when the file cannot be written.
bool writeBattleDump(const pkt::SC_BattleReply& reply);

namespace detail {
inline void writeIndent(std::ostream& file, int indent) {
    for (int i = 0; i < indent; ++i) {
        file << '\t';
    }
}

inline void writeText(std::ostream& file, const std::string& text) {
    file << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            file << '\\';
        }
        if (c == '\n') {
            file << "\\n";
            continue;
        }
        file << c;
    }
    file << '"';
}
}  // namespace detail

template <class Value>
void writeEntry(std::ostream& file, const std::string& key, const Value& value, int indent);

// One record: a line per field, "key = value,"; nested records and lists open on their own line.
template <class Record>
void writeTable(std::ostream& file, const Record& record, int indent) {
    engine::net::forEachField(
        record, [&](auto name, const auto& member) { writeEntry(file, std::string(name), member, indent); });
}

template <class Value>
void writeEntry(std::ostream& file, const std::string& key, const Value& value, int indent) {
    detail::writeIndent(file, indent);
    file << key << " = ";
    if constexpr (engine::net::Schema<Value>) {
        file << '\n';
        detail::writeIndent(file, indent);
        file << "{\n";
        writeTable(file, value, indent + 1);
        detail::writeIndent(file, indent);
        file << "},\n";
    } else if constexpr (requires { typename Value::value_type; } && !std::is_same_v<Value, std::string>) {
        file << '\n';
        detail::writeIndent(file, indent);
        file << "{\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            writeEntry(file, "[" + std::to_string(i + 1) + "]", value[i], indent + 1);
        }
        detail::writeIndent(file, indent);
        file << "},\n";
    } else if constexpr (std::is_same_v<Value, std::string>) {
        detail::writeText(file, value);
        file << ",\n";
    } else if constexpr (std::is_same_v<Value, bool>) {
        file << (value ? "true" : "false") << ",\n";
    } else if constexpr (std::is_integral_v<Value>) {
        file << static_cast<long long>(value) << ",\n";
    } else {
        file << value << ",\n";
    }
}

}  // namespace BattleMsg

// Asks the server to replay the last battle; the waiting layer shows until the battle reply comes.
void reqOneBattle();
