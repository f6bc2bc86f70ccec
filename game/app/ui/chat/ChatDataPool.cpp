#include "app/ui/chat/ChatDataPool.h"

#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/PacketEnum.h"
#include "app/scene/GameScene.h"

namespace ChatDataPool {

namespace {
std::string& privateName() {
    static std::string name;
    return name;
}
}  // namespace

void init() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    scene->showUI(eUI::UI_CHAT);
    scene->hideUI(eUI::UI_CHAT);
}

void setChatPrivateName(const std::string& name) {
    privateName() = name;
}

const std::string& getChatPrivateName() {
    return privateName();
}

void reset() {
    privateName().clear();
}

}  // namespace ChatDataPool

void sendChatIsOpen() {
    SendGamePacket(pkt::CS_OpenChat{}, awaits<pkt::SC_OpenChatRet>);
}

HG_REGISTER_POOL("ChatDataPool", [] { ChatDataPool::reset(); });
