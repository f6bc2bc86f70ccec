#pragma once

// The group buy's notices that carry values (the plain ones are EVT members only).

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"

#include <cstdint>

// A purchase went through: the score and vouchers held after it.
HG_EVT(GROUPON_SETNUM, 30147);
HG_EVENT(GROUPON_SETNUM, (std::uint32_t, score), (std::uint32_t, vouchers));
// Whether some score reward can be claimed.
HG_EVT(GROUPON_SETREDPOINT, 30148);
HG_EVENT(GROUPON_SETREDPOINT, (bool, red));

HG_EVT(GROUPON_UPDATECELLINFO, 30149);
HG_EVT(GROUPON_UPDATECURITEM, 30150);
HG_EVT(GROUPON_UPDATEITEMLIST, 30151);
HG_EVT(GROUPON_UPDATELIMIT, 30152);
HG_EVT(GROUPON_UPDATENUM, 30153);
HG_EVT(GROUPON_UPDATEPRICE, 30154);
