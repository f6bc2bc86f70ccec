#pragma once

// The hidden weapons' notices are declared with the folder's public header.

#include "app/global/EventIds.h"
#include "app/ui/boxEquipment/BoxEquipment.h"

// "reflesh" (sic), as the box equipment names it.
HG_EVT(on_reflesh_box_equip_list, 30610);
