#pragma once

// The wing development requests and the handlers of their answers: a handler patches the record where the
// answer carries the new value, tells the pages, and hands a worn wing to the formation runtime again so
// that attributes and power follow. Loaded as kModule.

#include "app/public/WingPacket.h"

#include <array>
#include <cstdint>
#include <string>

namespace WingMsg {

inline constexpr const char* kModule = "app/ui/wing/WingMsg";

// Strengthen and refine show no waiting layer: the pages keep their own busy marks.
void SendCS_WingQianghua(const std::string& uuid);
void SendCS_WingQianghua_Ten(const std::string& uuid);
void SendCS_WingRefine(const std::string& uuid, const std::array<std::uint16_t, 4>& stones);
void SendCS_WingUpdateStar(const std::string& uuid);
void SendCS_WingJinjie(const std::string& uuid);
struct Inlay {
    std::string uuid;
    std::uint8_t index = 0;
    std::uint32_t defineid = 0;  // 0 takes the gem out
};
void SendCS_WingInlay(const Inlay& inlay);
void SendCS_WingGemCompose(const std::string& uuid, std::uint8_t index);

void RecvSC_WingQianghua_Ok(const pkt::SC_WingQianghuaRet& reply);
void RecvSC_WingRefine_Ok(const pkt::SC_WingJinglianRet& reply);
void RecvS2C_WingUpdateStar(const pkt::SC_WingUpdateStar& reply);
void RecvSC_WingJinjie(const pkt::SC_WingJinjieRet& reply);
void RecvSC_WingInlay(const pkt::SC_WingInlay& reply);

void onModuleLoad();

}  // namespace WingMsg
