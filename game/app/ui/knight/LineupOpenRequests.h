#pragma once

// The requests the lineup windows open other folders' windows with live on the common floor.

#include "app/ui/common/LineupServices.h"
