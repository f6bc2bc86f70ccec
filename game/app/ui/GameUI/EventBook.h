#pragma once

#include "app/global/EventManager.h"

#include <tuple>
#include <vector>

// The record of the event registrations of one window or scene (`manageEvt`), so that all of them go when
// it is removed. A registration without an object is kept under its event id, one with an object under the
// object and the event id; each keeps a set of handlers.
class EventBook {
  public:
    EventBook() = default;
    EventBook(const EventBook&) = delete;
    EventBook& operator=(const EventBook&) = delete;
    ~EventBook() = default;

    void regist(const EventId& event, const EventHandler& handler, const void* object = nullptr);
    // A pair never recorded changes nothing more than the bus call.
    void unregist(const EventId& event, const EventHandler& handler, const void* object = nullptr);
    // Every recorded object loses all its handlers of each recorded event id (also handlers registered
    // without the record); every recorded plain handler is removed; then the record is empty.
    void unregistAll();

    std::size_t size() const { return plain_.size() + byObject_.size(); }

  private:
    struct Plain {
        EventId event;
        EventHandler handler;
    };
    struct ByObject {
        const void* object;
        EventId event;
        EventHandler handler;
    };
    std::vector<Plain> plain_;
    std::vector<ByObject> byObject_;
};
