#pragma once

// The checkout the binaries were built from, so that the client and the tests find res/ and data/ without a
// working directory. It lives in one unit: a path on every unit's command line would give each checkout its
// own compiler cache.

namespace engine {
const char* sourceRoot();
}

#define HG_SOURCE_ROOT (::engine::sourceRoot())
