#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "app/ui/battle/mode/BattleModePanels.h"
#include "app/ui/battle/mode/SjzdWinTypeRow.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/ShopScoreDataMgr.h"

void Msg_getAllInfo() {
    SendGamePacket(pkt::CS_Sjzd_GetAllLayerInfo{}, awaits<pkt::SC_Sjzd_GetAllLayerInfo>);
}

Shen_JZDProtocol& Shen_JZDProtocol::get() {
    static Shen_JZDProtocol instance;
    return instance;
}

bool Shen_JZDProtocol::checkShowRedPoint() {
    constexpr std::int64_t kTowerFunction = 14;
    const bool open = GlobalFun::funcIsOpen(kTowerFunction);
    const bool shop = open && ShopScoreDataMgr::get().CanGetAward(Enum_Shop::chuangguan);
    if (shop) {
        EventManager::sendEvent(evt::FENZHEN_BTNSHOW_NOTICE{
            int{FenZhengquickEntry::SJZD}, 1, FenZhengquickEntry::Callback([](engine::ui::Widget*) {
                SendOpenMarket(static_cast<int>(Enum_Shop::chuangguan));
            })});
    } else {
        EventManager::sendEvent(evt::FENZHEN_BTNHIDE_NOTICE{int{FenZhengquickEntry::SJZD}, 1});
    }
    return open && (shop || attemptWaiting);
}

Shen_JZDProtocol::WinTypeStr Shen_JZDProtocol::getWinTypeStr() const {
    const auto* row = chosenLevel ? gamedata::loader().row<gamedata::SjzdWinTypeRow>(*chosenLevel) : nullptr;
    if (row == nullptr) {
        return {};
    }
    if (row->wintype == g_BattleWinType::Normal) {
        return {"击败全部敌人", ""};
    }
    // The other conditions read as the battle window's condition panel words them.
    if (const std::optional<WinConditionTexts> texts =
            winConditionTexts(static_cast<int>(row->wintype), row->param)) {
        return {texts->title, texts->subtitle};
    }
    return {};
}

HG_REGISTER_POOL("Shen_JZDProtocol", [] { Shen_JZDProtocol::get().reset(); });
