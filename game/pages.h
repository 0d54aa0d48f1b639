// The upper half 0x800C0000, which routines load into a register and reach the cells just below it from: the
// progress flags from 0x800BF800, prim_buffer_ptr at 0x800BF544 and setup_arg_half at 0x800BED82.
#pragma once

#include "runtime/values.h"

using namespace psx;

/// The upper half by itself, where a routine keeps it with no one cell in view.
inline constexpr Address page_800C0000 = 0x800C0000;
/// The same, where routines reach the progress flags through it and add their offsets.
inline constexpr Address progress_page = page_800C0000;
/// The same, where a drawer reaches prim_buffer_ptr through it; one that stores the pointer last leaves it in the
/// register it used.
inline constexpr Address prim_buffer_page = page_800C0000;
/// The same, where a set-up routine reads the half at 0x800BED82 (setup_arg_half) through it.
inline constexpr Address setup_arg_page = page_800C0000;
