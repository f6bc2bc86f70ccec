#pragma once

// The forbidden-land tower. This header is what the rest of the client may use of it; today nothing outside
// the tower needs more than its window ids.
