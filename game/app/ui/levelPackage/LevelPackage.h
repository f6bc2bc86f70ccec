#pragma once

// The level gift packs (an activity page); this header is all the rest of the client may use of it, and
// nothing outside uses it yet.
