#pragma once

// The recycling requests (`RecycleMsg`); each awaits its reply behind the waiting layer. The preview reply
// goes to `RecycleData::parse`, the confirm reply to `RecycleData::parseOK`; a wing-gem decompose that the
// server accepted is announced as `HUISHOU_CS_OPERATOR_COMPLETE` with the returned items alone.

#include <cstdint>
#include <string>
#include <vector>

namespace RecycleMsg {

void SendCS_Recycle(int kind, const std::vector<std::string>& uuids);
void SendCS_RecycleConfirm(int kind, const std::vector<std::string>& uuids);
void SendCS_WingGemFenJie(int kind, const std::vector<std::uint32_t>& idlist);

void onModuleLoad();

}  // namespace RecycleMsg
