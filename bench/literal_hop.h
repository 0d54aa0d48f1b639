#pragma once

#include "runtime/context.h"

/// Stage overlay A's func_8011CA98, translated instruction by instruction. `overlay_init` gives it its callbacks.
u64 literal_hop(psx_context*);
