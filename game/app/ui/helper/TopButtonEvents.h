#pragma once

// The main city's top buttons: many features show, hide or count down their own button, and the main city
// lays the visible ones out. Here, below every feature, so that the features the main city is built on can
// send them too.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/EventPayload.h"

#include <string>

// Shows or hides the top button with the index.
HG_EVENT(UPDATE_MAIN_TOPBTN, (int, index), (bool, visible));
// Shows or hides the top button with the index, with the text under it (a countdown).
HG_EVENT(UPDATE_MAIN_TOPBTNCD, (int, index), (bool, visible), (std::string, text));
