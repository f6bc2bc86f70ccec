#pragma once

// The barrage's lanes: festive greeting lines run across the screen in horizontal lanes, as many at a time as
// there are lanes; the rest wait, the player's own lines ahead of all others. The chat keeps three fields of
// its own here (its barrage switch and its last barrage reply); the lane state never touches them.

#include "app/public/CommonPacketRecharge.h"
#include "engine/base/Geometry.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class BarrageUI;

class BarrageData {
  public:
    static BarrageData& get();

    // The module's load: clearData on GOTO_LOGIN. The chat's fields are left as they are.
    void init();
    // A lane for the message, or a place in the queue; the first message opens the window.
    void update(const pkt::SC_StringTalk& message);
    int getSpaceLine();
    void initLineData();
    engine::Size getContentSize();
    engine::Size getItemSize();
    // Lane 1 is at the bottom; lines start at the screen's right edge.
    engine::Vec2 getPosWithLine(int lane);
    // A line has run three quarters of its time: the lane serves the queue or becomes free.
    void addRandomListItem(int lane);
    void clearData();

    // Lane state.
    float _lineSpace = 10;
    int _maxLineNum = 0;
    std::vector<int> _randomList;
    std::deque<pkt::SC_StringTalk> _waitQueue;
    std::weak_ptr<BarrageUI> _hostUI;
    bool _firstShow = true;
    std::optional<engine::Size> _itemSize;
    std::optional<engine::Size> _contentSize;

    // The chat's own fields.
    std::optional<int> isOpenBarrage;
    std::optional<int> err;
    std::optional<int> ret;

    // Everything back to the start, the chat's fields too: a clean client for the next test.
    void reset();

  private:
    BarrageData() = default;
    bool registered_ = false;
};

// Registers the barrage message handler: every pkt::SC_StringTalk goes to BarrageData.
void registBarrageMsg();
