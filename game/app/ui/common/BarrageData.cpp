/*
 * Shares a fixed set of screen lanes among incoming greeting messages. update takes a free lane
 * and sends evt::BARRAGE_SHOW_TALK, which BarrageUI draws, or queues the message when no lane is
 * free. Once a line has run long enough, BarrageUI hands its lane to addRandomListItem, which
 * serves the queue before freeing the lane. The lanes are counted from the window's own sizes, so
 * the window has to be open before initLineData runs.
 */
#include "app/ui/common/BarrageData.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/common/BarrageUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/common/CommonWindowIds.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

BarrageData& BarrageData::get() {
    static BarrageData instance;
    return instance;
}

void BarrageData::init() {
    if (registered_) {
        return;
    }
    registered_ = true;
    EventManager::registEvent(EVT::GOTO_LOGIN, EventHandler([](const EventArgs&) { get().clearData(); }),
                              this);
}

void BarrageData::update(const pkt::SC_StringTalk& message) {
    if (_firstShow) {
        clearData();
        // clearData raises this flag again, so it is lowered only afterwards; in the other order
        // every message would start the lanes anew.
        _firstShow = false;
        if (GameScene* scene = GameScene::current()) {
            openWindow(eUI::UI_Barrage);
            _hostUI = scene->getUIAs<BarrageUI>(eUI::UI_Barrage);
        }
        initLineData();
    }
    if (!_randomList.empty()) {
        const int lane = getSpaceLine();
        EventManager::sendEvent(evt::BARRAGE_SHOW_TALK{lane, message});
        return;
    }
    if (message.playername == PlayerData::get().getName()) {
        // Two waiting lines of the player's own come out newest first, since each goes to the very
        // front.
        _waitQueue.push_front(message);
    } else {
        _waitQueue.push_back(message);
    }
}

int BarrageData::getSpaceLine() {
    if (_randomList.empty()) {
        return 0;
    }
    const int position = engine::Random::intBetween(0, static_cast<int>(_randomList.size()) - 1);
    const int lane = _randomList[static_cast<std::size_t>(position)];
    // A lane leaves the list while a line uses it, so that no second line is sent into it.
    _randomList.erase(_randomList.begin() + position);
    return lane;
}

void BarrageData::initLineData() {
    const float laneHeight = getItemSize().height + _lineSpace;
    // With items 40 high, the gap of 10 and a panel 230 high, 230 / 50 = 4.6 gives 4 lanes.
    _maxLineNum = laneHeight > 0 ? engine::floorWhole<int>(getContentSize().height / laneHeight) : 0;
    _randomList.clear();
    for (int lane = 1; lane <= _maxLineNum; ++lane) {
        _randomList.push_back(lane);
    }
}

engine::Size BarrageData::getContentSize() {
    if (!_contentSize) {
        const auto host = _hostUI.lock();
        if (!host) {
            engine::log::error("barrage: no barrage window to measure");
            return {};
        }
        _contentSize = host->getContentPanelSize();
    }
    return *_contentSize;
}

engine::Size BarrageData::getItemSize() {
    if (!_itemSize) {
        const auto host = _hostUI.lock();
        if (!host) {
            return {};
        }
        _itemSize = host->getItemSize();
    }
    return *_itemSize;
}

engine::Vec2 BarrageData::getPosWithLine(int lane) {
    return {engine::Director::get().visibleWidth(),
            (getItemSize().height + _lineSpace) * static_cast<float>(lane - 1)};
}

void BarrageData::addRandomListItem(int lane) {
    if (!_waitQueue.empty()) {
        // Copied because pop_front destroys the element, and popped before sending because
        // showTalk calls back here when it cannot build the line.
        const pkt::SC_StringTalk message = _waitQueue.front();
        _waitQueue.pop_front();
        EventManager::sendEvent(evt::BARRAGE_SHOW_TALK{lane, message});
        return;
    }
    _randomList.push_back(lane);
}

void BarrageData::clearData() {
    _firstShow = true;
    _waitQueue.clear();
    _randomList.clear();
    _hostUI.reset();
}

void BarrageData::reset() {
    // Goes before the assignment, which clears registered_ along with everything else, so that a
    // later init registers the handler afresh.
    if (registered_) {
        EventManager::removeObjectAllFunc(EVT::GOTO_LOGIN, this);
    }
    *this = BarrageData();
}

void registBarrageMsg() {
    ScriptPacketManager::RegistScriptPacket(
        [](const pkt::SC_StringTalk& message) { BarrageData::get().update(message); });
}

HG_REGISTER_POOL("BarrageData", [] { BarrageData::get().reset(); });
