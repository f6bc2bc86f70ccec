#pragma once

// The hero growth window's notices are declared with the folder's public header.

#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"
