#pragma once

// The hidden weapons' notices are declared with the folder's public header.

#include "app/ui/boxEquipment/BoxEquipment.h"
