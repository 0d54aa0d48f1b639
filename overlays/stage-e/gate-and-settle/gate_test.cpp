// The gate test: 1 when four progress_flags conditions hold, the area key is 10 and the x of ref_position lies in a
// window of 496 units.
#include "game/game.h"

namespace stage_e_gate {
namespace {

constexpr int bit_04 = 0x04;    // in progress_800BF881
constexpr int bit_200 = 0x200;  // in progress_800BF89E
constexpr int wanted_area_key = 10;
constexpr u32 window_x = 20720, window_width = 496;

constexpr Address check_area_key_routine = 0x801127DC, answer_zero = 0x80112800;

/// Leaves for the check of the area key, which goes on to the window, when the four progress conditions hold.
Answer test_gate() {
    ROUTINE(0x80112784, 7) {
        v1 = area_number.address;
        if (progress_800BF881 & bit_04) goto answer_0_here;
        BLOCK(0x801127A0, 5);
        if (progress_800BF89E & bit_200) goto answer_0_here;
        BLOCK(0x801127B4, 4);
        if (progress_800BF873 != 0) goto answer_0_here;
        BLOCK(0x801127C4, 4);
        v0 = scratchpad;
        if (progress_800BF9FF == 0) return leave(check_area_key_routine);
    answer_0_here:
        BLOCK(0x801127D4, 2);
        return ret(0);
    }
}

/// Entered by a jump with v0 = 0x1F800000.
Answer check_area_key() {
    ROUTINE(0x801127DC, 4) {
        v1 = key_byte;
        v0 = scratchpad;
        if (v1 != wanted_area_key) return leave(answer_zero);
        BLOCK(0x801127EC, 5);
        return ret(u32(u16(ref_position->x())) - window_x < window_width ? 1 : 0);
    }
}

}  // namespace
}  // namespace stage_e_gate

BODY(stage_e, func_80112784, stage_e_gate::test_gate());
BODY(stage_e, func_801127DC, stage_e_gate::check_area_key());
