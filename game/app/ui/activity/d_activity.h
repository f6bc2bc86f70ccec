#pragma once

// The activity page registry: client pages register once by activity kind and enter the activity list at
// every entry to the main scene (or when they open later); the registry answers the activity window's icon
// and page requests for them. Registrations live for the whole run; server pages (registered with the
// server flag) are forgotten when the main scene is left, and their messages register them again.

#include "app/public/enum/ActivityEnums.h"

#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <string>

// Returns the page's one instance, building it on the first call after each `ACTIVITY_REMOVEPAGE`.
using ActivityPageCreate = std::function<engine::Node::Ptr()>;
// Receives every `ACTIVITY_SETUPDATE` id; a page acts only on its own kind.
using ActivityUpdateFunc = std::function<void(std::int64_t id)>;

// The first registration of a kind wins until `removeActivityByType`. The icon is icon/activity/<iconid>.png.
void g_regActivityPage(ActivityType kind, ActivityPageCreate create, std::int64_t iconid, std::string name,
                       ActivityUpdateFunc update = {}, bool fromserver = false);
// Every registered page into the activity list, with its handlers (a set: adding again subscribes nothing
// twice). Only the enter-main road calls it, after clearActivityList and before registCommonActList.
void g_addActivityToList();
// The same for one kind, for a page that opens after the main scene was entered.
void g_addOneActivityToList(ActivityType kind);
// Forgets one registration (its update function stays subscribed, its list entry stays).
void removeActivityByType(ActivityType kind);
// Forgets every server page; when the main scene is left.
void removeFromServerActivity();
// Sends ACTIVITY_REMOVEPAGE: every page module forgets its instance.
void g_cleanActMgr();

bool isActivityPageRegistered(ActivityType kind);
