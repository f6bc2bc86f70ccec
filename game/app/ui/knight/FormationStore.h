#pragma once

// The lineup queries are declared with the lineup's public header; the folder's own files include this one
// for them and for the strengthen-master model they were first declared beside.

#include "app/ui/knight/Knight.h"
#include "app/ui/knight/StrengthenMasterData.h"
