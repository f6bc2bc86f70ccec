#pragma once

// The currency shops' purchase state lives with the currency shops.
#include "app/ui/shopscore/ShopScoreDataMgr.h"
