// Whether the stage's gate may open: nothing in the saved game holds it shut, the main actor is in zone 10, and it
// stands within a window of x.
#include "game/game.h"

namespace stage_e_gate {
namespace {

constexpr int refusing = 0x04;      // in progress_800BF881
constexpr int taking_over = 0x200;  // in progress_800BF89E
constexpr int gate_zone = 10;
constexpr u32 window_x = 20720, window_width = 496;

constexpr Address zone_check = 0x801127DC, shut = 0x80112800;

/// Leaves for the zone check, which goes on to the window, when the saved game lets the gate open.
Answer test_gate() {
    ROUTINE(0x80112784, 7) {
        v1 = area_number.address;
        if (progress_800BF881 & refusing) goto refused;
        BLOCK(0x801127A0, 5);
        if (progress_800BF89E & taking_over) goto refused;
        BLOCK(0x801127B4, 4);
        if (progress_800BF873 != 0) goto refused;
        BLOCK(0x801127C4, 4);
        v0 = scratchpad;
        if (event_choice == 0) return leave(zone_check);
    refused:
        BLOCK(0x801127D4, 2);
        return ret(0);
    }
}

/// v0 holds the scratchpad's page.
Answer check_zone() {
    ROUTINE(0x801127DC, 4) {
        v1 = scratch_code_byte;
        v0 = scratchpad;
        if (v1 != gate_zone) return leave(shut);
        BLOCK(0x801127EC, 5);
        return ret(u32(u16(ref_position->x())) - window_x < window_width ? 1 : 0);
    }
}

}  // namespace
}  // namespace stage_e_gate

BODY(stage_e, func_80112784, stage_e_gate::test_gate());
BODY(stage_e, func_801127DC, stage_e_gate::check_zone());
