/*
 * Keeps the registered activity pages by kind and answers the activity window's requests for them
 * by event. A registration is stored first and has no effect until addToList() enters it in the
 * activity list and subscribes its handlers; from then on an icon or panel request with its id is
 * answered by another event. Removing it unsubscribes those two handlers and drops the record.
 * Server pages are held in a second map as well, so that they can be forgotten together. Features
 * that cannot call this code directly go through the ports filled at load.
 */
#include "app/global/EVT.h"
#include "app/ui/activity/Activity.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/ui/activity/ActivityDataPool.h"

#include <map>
#include <memory>

namespace {

// The handlers are stored with the record because unsubscribing needs the same handler objects
// that were subscribed.
struct Registration {
    ActivityType kind{};
    ActivityPageCreate create;
    std::int64_t iconid = 0;
    std::string name;
    ActivityUpdateFunc updateFunc;
    bool fromserver = false;
    EventHandler createIcon;
    EventHandler createPage;
    EventHandler update;
};

using RegistrationPtr = std::shared_ptr<Registration>;

// A server page stands in both maps with one shared record. Comparing the pointers later shows
// whether the page in use is still the one the server registered.
struct Registry {
    std::map<ActivityType, RegistrationPtr> pages;
    std::map<ActivityType, RegistrationPtr> serverPages;

    static Registry& get() {
        static Registry registry;
        return registry;
    }
};

// Builds the record and its handlers but subscribes nothing; addToList() does that.
RegistrationPtr makeRegistration(ActivityType kind, ActivityPageCreate create, std::int64_t iconid,
                                 std::string name, ActivityUpdateFunc update, bool fromserver) {
    auto reg = std::make_shared<Registration>();
    reg->kind = kind;
    reg->create = std::move(create);
    reg->iconid = iconid;
    reg->name = std::move(name);
    reg->updateFunc = std::move(update);
    reg->fromserver = fromserver;
    // The handlers hold the record weakly: a forgotten registration answers nothing even while a stale
    // subscription of its update function remains.
    const std::weak_ptr<Registration> weak = reg;
    // Each registered page hears every icon request, so the handler answers just the one that
    // carries its own kind.
    reg->createIcon = EventHandler([weak](const evt::ACTIVITY_INIT& init) {
        const RegistrationPtr self = weak.lock();
        if (self && init.id == toInt(self->kind)) {
            EventManager::sendEvent(evt::ACTIVITY_ADDICON{init.id, self->iconid, self->name});
        }
    });
    // Without a create function the request stays unanswered. Otherwise the page is built, or
    // fetched, at the moment of the request.
    reg->createPage = EventHandler([weak](const evt::ACTIVITY_INITPANEL& request) {
        const RegistrationPtr self = weak.lock();
        if (self && request.id == toInt(self->kind) && self->create) {
            EventManager::sendEvent(evt::ACTIVITY_ADDPANEL{request.id, self->create()});
        }
    });
    if (reg->updateFunc) {
        // The update function stays subscribed after the registration is forgotten, so it keeps its own copy.
        reg->update =
            EventHandler([fn = reg->updateFunc](const evt::ACTIVITY_SETUPDATE& changed) { fn(changed.id); });
    }
    return reg;
}

// Leaves the update handler subscribed on purpose; that handler owns a copy of its function and
// does not need the record.
void unsubscribe(const Registration& reg) {
    EventManager::unregistEvent(reg.createIcon);
    EventManager::unregistEvent(reg.createPage);
}

void addToList(const Registration& reg) {
    ActivityDataPool::get().addActivityToList(toInt(reg.kind), toInt(reg.kind));
    EventManager::registEvent(reg.createIcon);
    EventManager::registEvent(reg.createPage);
    // A page registered without an update function has an empty handler, which must not be
    // subscribed.
    if (reg.update) {
        EventManager::registEvent(reg.update);
    }
}

void onRemoveFromList(const evt::REMOVE_ACTIVITY_FROM_LIST& removed) {
    removeActivityByType(static_cast<ActivityType>(removed.kind));
}

// The pages of the features below the activity centre reach it through these.
void fillPagePorts() {
    // Each port is a thin forwarder, so callers depend on the port table and not on the activity
    // centre.
    ActivityPagePorts::Ports& ports = ActivityPagePorts::ports();
    ports.regPage = [](ActivityType kind, ActivityPageCreate create, std::int64_t iconid, std::string name,
                       ActivityUpdateFunc update, bool fromserver) {
        g_regActivityPage(kind, std::move(create), iconid, std::move(name), std::move(update), fromserver);
    };
    ports.addOneToList = [](ActivityType kind) { g_addOneActivityToList(kind); };
    ports.updateTipInfo = [](std::int64_t id, bool on) { activityCentre::updateTipInfo(id, on); };
    ports.updateTipList = [](std::int64_t id) { activityCentre::updateTipList(id); };
    ports.goEvent = [](const pkt::ActivityOneItem* record) { activityCentre::goEvent(record); };
    ports.host = []() -> GameUI& { return ActivityPages::host(); };
    ports.loadInto = [](engine::ui::Layout& page, const std::string& layout) {
        return ActivityPages::loadInto(page, layout);
    };
}

void loadDActivity() {
    fillPagePorts();
    // Static, so the same handler object serves the whole run.
    static const EventHandler removeFromList(onRemoveFromList);
    EventManager::registEvent(removeFromList);
}

}  // namespace

void g_regActivityPage(ActivityType kind, ActivityPageCreate create, std::int64_t iconid, std::string name,
                       ActivityUpdateFunc update, bool fromserver) {
    Registry& registry = Registry::get();
    // A repeated registration is dropped whole, including its server flag: a client page does not
    // become a server page because a message registers its kind again.
    if (registry.pages.contains(kind)) {
        return;
    }
    RegistrationPtr reg =
        makeRegistration(kind, std::move(create), iconid, std::move(name), std::move(update), fromserver);
    if (fromserver) {
        // Stored here first, since the next step moves the pointer away.
        registry.serverPages[kind] = reg;
    }
    registry.pages.emplace(kind, std::move(reg));
}

void g_addActivityToList() {
    // A copy: a page's handlers may register or remove pages.
    const auto pages = Registry::get().pages;
    // The copied pointers also keep each record alive until the loop ends, even if a handler
    // removes its page meanwhile. Pages registered during the loop are not visited.
    for (const auto& entry : pages) {
        addToList(*entry.second);
    }
}

void g_addOneActivityToList(ActivityType kind) {
    const auto& pages = Registry::get().pages;
    const auto found = pages.find(kind);
    if (found != pages.end()) {
        // An own reference keeps the record alive through addToList(), should the page be removed
        // from the map on the way.
        const RegistrationPtr reg = found->second;
        addToList(*reg);
    }
}

// An unknown kind is ignored. A server page's record stays in serverPages until the next
// removeFromServerActivity(), or until a new server registration of that kind replaces it.
void removeActivityByType(ActivityType kind) {
    auto& pages = Registry::get().pages;
    const auto found = pages.find(kind);
    if (found == pages.end()) {
        return;
    }
    // Before the erase, which may free the record together with the handlers needed here.
    unsubscribe(*found->second);
    pages.erase(found);
}

void removeFromServerActivity() {
    Registry& registry = Registry::get();
    if (registry.serverPages.empty()) {
        return;
    }
    for (const auto& entry : registry.serverPages) {
        // Example: a server page of some kind is removed by type and a client page then registers
        // the same kind. serverPages still holds the old record while pages holds the new one; the
        // pointers differ, so the client page survives.
        const auto found = registry.pages.find(entry.first);
        // Only the registration the set holds: a later one of the same kind stays.
        if (found != registry.pages.end() && found->second == entry.second) {
            unsubscribe(*found->second);
            registry.pages.erase(found);
        }
    }
    registry.serverPages.clear();
}

// The registrations themselves stay, so a later panel request calls create() again.
void g_cleanActMgr() {
    EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
}

bool isActivityPageRegistered(ActivityType kind) {
    return Registry::get().pages.contains(kind);
}

// The registrations live for the run; only a new client (a test's) starts without them.
HG_REGISTER_POOL("d_activity", [] {
    // Both maps are emptied together; a leftover in serverPages would keep its record alive.
    Registry::get().pages.clear();
    Registry::get().serverPages.clear();
});
HG_REGISTER_MODULE("app/ui/activity/d_activity", loadDActivity);
