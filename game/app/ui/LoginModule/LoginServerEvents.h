#pragma once

// The server chooser's answer to the login window (apart from LoginEvents.h: LoginState.h and GlobaVar.h
// both declare the login constants).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/ui/LoginModule/LoginState.h"

// The server-list entry chosen.
HG_EVT(LOGIN_SELECT_SERVER, 30258);
HG_EVENT(LOGIN_SELECT_SERVER, (ServerEntry, entry));

HG_EVT(CONNECT, 30015);
