#pragma once

// The first-recharge gift packs (one window); this header is all the rest of the client may use of it, and
// nothing outside uses it yet.
