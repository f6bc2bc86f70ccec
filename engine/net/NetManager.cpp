/*
 * Runs one client connection over a Transport: each poll turns transport events into frames,
 * dispatches them through the registry and tells a script of progress by named events. Dropping
 * the connection raises a generation number, by which a poll under way notices that a handler or
 * script closed or replaced the connection. A frame budget bounds the work of one poll; what is
 * left waits in the parser and the backlog for the next one.
 */
#include "engine/net/NetManager.h"

#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace engine::net {

NetManager& NetManager::GetShareNetManager() {
    // Never destroyed, like the director that polls it.
    static NetManager* instance = [] {
        auto* made = new NetManager(makeTcpTransport());
        made->attachToDirector();
        return made;
    }();
    return *instance;
}

NetManager::NetManager(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

// The frame poller holds `this`, so it has to be removed before the object goes.
NetManager::~NetManager() {
    detachFromDirector();
}

void NetManager::dropConnection() {
    transport_->close();
    // Loops under way compare this with their own copy: if a handler closes the connection in
    // generation 4, drainFrames() sees 5 and returns Ended.
    ++generation_;
    pending_.clear();
    parser_.clear();
    backlog_.clear();
}

void NetManager::connect(const std::string& host, int port) {
    // Comes before the emit, as it clears the queued events and would take kEventConnecting with
    // them.
    dropConnection();
    state_ = NetStateConnecting;
    emit(kEventConnecting, 0);
    // The port is checked while still an int: the cast below would turn 65536 into 0. The script
    // gets kEventConnecting and then kEventError for a bad address.
    if (host.empty() || port <= 0 || port > 0xFFFF) {
        failConnection(fmt::format("cannot connect to \"{}\" port {}: bad address", host, port));
        return;
    }
    log::info("net: connecting to {}:{}", log::printable(host), port);
    transport_->connect(host, static_cast<std::uint16_t>(port), connectTimeout_);
}

void NetManager::close() {
    dropConnection();
    // A manager that never connected stays at NetStateNone. No kEventClosed is queued here; that
    // one reports a closing which came from the transport.
    if (state_ != NetStateNone) {
        state_ = NetStateClosed;
    }
}

bool NetManager::checkCanSend(std::uint16_t typeId) const {
    if (state_ == NetStateOpen) {
        return true;
    }
    log::error("net: message {} not sent: the connection is not open (state {})", typeId,
               static_cast<int>(state_));
    return false;
}

bool NetManager::sendFrame(std::uint16_t typeId, FrameBuffer frame, int awaitedId) {
    if (frame.empty() || !checkCanSend(typeId)) {
        return false;
    }
    // Taken now, because the move below gives the frame away before the size is logged.
    const std::size_t size = frame.size();
    if (!transport_->send(std::move(frame))) {
        log::error("net: message {} not sent: the transport refused it", typeId);
        return false;
    }
    log::debug("net: sent message {} ({} bytes), awaiting {}", typeId, size, awaitedId);
    // Holds the latest send of each type, and dropConnection() leaves it in place.
    awaited_[typeId] = awaitedId;
    emit(kEventSendPacket, typeId);
    return true;
}

int NetManager::awaitedReply(std::uint16_t typeId) const {
    const auto found = awaited_.find(typeId);
    // 0 stands both for a type never sent and for one sent with an awaitedId of 0.
    return found == awaited_.end() ? 0 : found->second;
}

void NetManager::emit(std::string_view name, int value) {
    pending_.push_back({generation_, std::string(name), value});
}

void NetManager::callScript(const std::string& name, int value) {
    if (!script_) {
        return;
    }
    // A copy, so that a script which registers another one while it runs finishes intact.
    const EventScript script = script_;
    guardedCall("net event", [&] { script(name, value); });
}

void NetManager::flushEvents() {
    while (!pending_.empty()) {
        // Moved out and popped before the call, since the script may close the connection and so
        // clear the queue. Events that it emits itself are delivered by this same loop.
        PendingEvent event = std::move(pending_.front());
        pending_.pop_front();
        if (event.generation == generation_) {
            callScript(event.name, event.value);
        }
    }
}

void NetManager::failConnection(const std::string& reason) {
    log::error("net: connection failed: {}", reason);
    // Not dropConnection(): what the connection reported before it failed is still delivered.
    transport_->close();
    parser_.clear();
    backlog_.clear();
    state_ = NetStateError;
    emit(kEventError, 0);
}

// NeedMore means that the parser holds no further complete frame, so the caller may feed it more;
// Ended means that the connection is gone or replaced. With a budget of 2 and three frames
// buffered, two are handled and the third stays in the parser under OutOfBudget.
NetManager::Drain NetManager::drainFrames(std::size_t& budget) {
    const unsigned generation = generation_;
    while (budget > 0) {
        // Read in place: dispatch decodes it before anything appends to the parser again (a handler that
        // closes the connection clears the parser, which keeps its buffer until the next append).
        FrameView frame;
        std::string error;
        switch (parser_.next(frame, error)) {
            case FrameParser::Result::NeedMore:
                return Drain::NeedMore;
            case FrameParser::Result::Malformed:
                // A malformed frame costs budget as well, so a long run of them cannot hold up one
                // poll.
                --budget;
                log::error("net: frame dropped: {}", error);
                continue;
            case FrameParser::Result::Oversize:
                failConnection(error);
                return Drain::Ended;
            case FrameParser::Result::Frame:
                break;
        }
        --budget;
        log::debug("net: received message {} ({} bytes)", frame.typeId, frame.payload.size());
        // A frame that the filter turns down has used its budget already and is dropped without an
        // event.
        if (!filter_ || filter_(frame.typeId)) {
            const PacketRegistry::Outcome outcome = registry_.dispatch(frame.typeId, frame.payload);
            if (outcome == PacketRegistry::Outcome::Handled ||
                outcome == PacketRegistry::Outcome::HandlerFailed) {
                // Events that the handler queued, such as kEventSendPacket for its answer, reach
                // the script before the receive event. That one is called directly, so it is told
                // even if the handler closed the connection.
                flushEvents();
                callScript(std::string(kEventReceivePacket), frame.typeId);
            }
        }
        // A handler that closed or replaced the connection ends what is left of the old one.
        if (generation != generation_) {
            return Drain::Ended;
        }
    }
    return Drain::OutOfBudget;
}

void NetManager::poll() {
    // A handler or script that calls poll() again returns at once; the outer poll goes on with the
    // remaining frames.
    if (polling_) {
        return;
    }
    struct PollingScope {
        bool& flag;
        explicit PollingScope(bool& polling) : flag(polling) { flag = true; }
        ~PollingScope() { flag = false; }
    } scope(polling_);

    flushEvents();
    // Copied after the flush: if a script reconnects there, this poll already serves the new
    // connection.
    const unsigned generation = generation_;
    std::size_t budget = frameBudget_;
    // Frames and events that the last poll's budget left come first, before anything newer.
    if (drainFrames(budget) != Drain::NeedMore) {
        flushEvents();
        return;
    }
    // The transport is asked only once the older events are used up, which keeps their order.
    if (backlog_.empty()) {
        for (TransportEvent& event : transport_->poll()) {
            backlog_.push_back(std::move(event));
        }
    }
    while (!backlog_.empty()) {
        const TransportEvent event = std::move(backlog_.front());
        backlog_.pop_front();
        const Drain outcome = handleEvent(event, budget);
        flushEvents();
        // The generation is compared too because a script run by flushEvents() may reconnect, say
        // on kEventOpen, after handleEvent() returned NeedMore.
        if (outcome != Drain::NeedMore || generation != generation_) {
            break;
        }
    }
    flushEvents();
}

NetManager::Drain NetManager::handleEvent(const TransportEvent& event, std::size_t& budget) {
    switch (event.kind) {
        case TransportEvent::Kind::Opened:
            state_ = NetStateOpen;
            log::info("net: connection open");
            emit(kEventOpen, 0);
            return Drain::NeedMore;
        case TransportEvent::Kind::Data:
            parser_.append(event.bytes);
            return drainFrames(budget);
        case TransportEvent::Kind::Closed:
            log::info("net: connection {}", event.reason.empty() ? "closed" : event.reason);
            transport_->close();
            // Only an incomplete frame can be lost here: poll() reaches this event after the data
            // before it was drained to NeedMore.
            parser_.clear();
            backlog_.clear();
            state_ = NetStateClosed;
            emit(kEventClosed, 0);
            return Drain::Ended;
        case TransportEvent::Kind::Failed:
            failConnection(event.reason);
            return Drain::Ended;
    }
    return Drain::Ended;
}

void NetManager::setTransport(std::unique_ptr<Transport> transport) {
    // During a poll the old transport's events and frames may still be in use further up the call
    // stack.
    if (polling_) {
        log::error("net: the transport cannot be replaced from inside its own poll");
        return;
    }
    dropConnection();
    transport_ = std::move(transport);
    if (state_ != NetStateNone) {
        state_ = NetStateClosed;
    }
}

void NetManager::attachToDirector() {
    // A pollerId_ of 0 means not attached; a second poller would run poll() twice a frame.
    if (pollerId_ != 0) {
        return;
    }
    pollerId_ = Director::get().addFramePoller([this] { poll(); });
}

void NetManager::detachFromDirector() {
    if (pollerId_ == 0) {
        return;
    }
    Director::get().removeFramePoller(pollerId_);
    pollerId_ = 0;
}

void NetManager::reset() {
    dropConnection();
    state_ = NetStateNone;
    registry_.clear();
    script_ = {};
    filter_ = {};
    connectTimeout_ = kDefaultConnectTimeout;
    frameBudget_ = kDefaultFrameBudget;
    awaited_.clear();
    if (pollerId_ != 0) {
        // The director may have dropped its pollers in its own reset.
        detachFromDirector();
        // Works only because detaching set pollerId_ to 0. A manager that was not attached before
        // the reset stays unattached.
        attachToDirector();
    }
}

}  // namespace engine::net
