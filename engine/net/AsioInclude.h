#pragma once

// asio, for the sources that use it directly. Its scheduler trips GCC 12's -Wnull-dereference when
// optimised; the warning is about asio's code, not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio.hpp>
#pragma GCC diagnostic pop
