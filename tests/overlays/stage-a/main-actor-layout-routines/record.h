// The cells and callees that the tests of the large routines share.
#pragma once

#include "tests/support/machine.h"

namespace test::stage_a_large_routines {

// Record 0 is the actor under test; test files must use other numbers for further records.
inline constexpr Record self = record(0);
// state, sub_state and vertical_state are adjacent bytes, so one value list starting at state sets
// all three. x, y and z lie four bytes apart because each is the upper half of a 32-bit word
// starting two bytes earlier. Width and sign belong to the cell: speeds and angles are signed, so
// negative test values read back as written.
inline constexpr Place flags = self.u8(0), state = self.u8(5), sub_state = self.u8(6), vertical_state = self.u8(7),
                       flag_29 = self.u8(0x29), x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36),
                       timer = self.s16(0x40), speed = self.s16(0x44), half_4A = self.s16(0x4A),
                       half_50 = self.s16(0x50), heading = self.s16(0x56), half_58 = self.s16(0x58),
                       byte_61 = self.u8(0x61), surface_flags = self.u16(0x6A), angle_140 = self.s16(0x140),
                       slope = self.s16(0x142), byte_144 = self.u8(0x144), byte_145 = self.u8(0x145),
                       landing_bounce = self.u8(0x146), side = self.u8(0x147), flags_14A = self.u8(0x14A),
                       surface_word = self.u16(0x16C), half_172 = self.s16(0x172), flag_181 = self.u8(0x181),
                       slide_speed = self.s16(0x182);
// Cells in the PlayStation scratchpad, which begins at 0x1F800000. Routines pass results to each
// other here, so a test must set the ones that an answered callee would have filled. The two
// heights are signed; the rest are unsigned.
inline constexpr Place running_counter = mem.u16(0x1F80017C), scratch_1F80018E = mem.u16(0x1F80018E),
                       target_angle = mem.u16(0x1F800194), scratch_1F800196 = mem.u16(0x1F800196),
                       ground_level = mem.s16(0x1F80019E), scratch_1F8001A0 = mem.u16(0x1F8001A0),
                       scratch_1F8001A2 = mem.u16(0x1F8001A2), ground_height = mem.s16(0x1F8001A4),
                       scratch_1F8001A6 = mem.u16(0x1F8001A6), scratch_1F8001A8 = mem.u16(0x1F8001A8);

// These lie in the same address range as the overlay routines under test, unlike the resident ones
// below.
inline constexpr Address vertical_motion = 0x8010FB44, surface_contact_switch = 0x8010F98C,
                         regulate_slide_speed = 0x8010FF9C, probe_ground = 0x8012DE84;
inline constexpr Address resident_80076D68 = 0x80076D68, resident_object_change_state = 0x80054D14,
                         resident_80054198 = 0x80054198, resident_80053D90 = 0x80053D90, resident_80055E28 = 0x80055E28,
                         resident_80056B48 = 0x80056B48, resident_80055D5C = 0x80055D5C, resident_80054650 = 0x80054650,
                         resident_800551C4 = 0x800551C4, resident_80049674 = 0x80049674, resident_80074590 = 0x80074590,
                         resident_800312D4 = 0x800312D4, resident_angle_approach = 0x800776F8,
                         resident_8004766C = 0x8004766C, resident_80047B5C = 0x80047B5C, resident_8004960C = 0x8004960C;

/// The position that an effect is asked for.
inline auto point_halves(s32 at_x, s32 at_y, s32 at_z) { return halves({any, at_x, any, at_y, any, at_z}); }

/// The sub-state routine and its actor step clear the surface words before they read the height; the others read it
/// first.
enum class ProbeOrder { height_first, height_last };

/// Plays a routine with a ground probe whose height just passes the take-over test, one that just fails it, and no
/// ground found.
inline void expect_probe_step(Address routine, Values given, ProbeOrder order = ProbeOrder::height_first) {
    // The load of y must come before both clears, and the clears before the probe call.
    const Accesses height_first{
        etc, load(y), store(surface_word, 0), store(surface_flags, 0), etc, {probe_ground, self, -5}, etc};
    // The same steps, but y is loaded only after both clears.
    const Accesses height_last{etc,     store(surface_word, 0),   store(surface_flags, 0),
                               load(y), {probe_ground, self, -5}, etc};
    // Starting values are all nonzero, so a clear or an overwrite can be told from a cell that was
    // never touched.
    const Values old{{ground_level, 100}, {surface_flags, 0x0100}, {surface_word, 7}, {slope, 9}};
    // Results of the probe, set up by hand because probe_ground is only answered here. Height 600
    // is the last that is taken over and 601 the first that is not.
    const Values found{{ground_height, 600}, {scratch_1F8001A6, 0x0210}, {scratch_1F8001A8, 0x30}};
    // Without a take-over, the surface words stay cleared, while the old level 100 and slope 9
    // survive.
    const Values dropped{{ground_level, 100}, {surface_flags, 0}, {surface_word, 0}, {slope, 9}};
    // given comes last in the shared values, so a caller can override the defaults, but y has to
    // stay -5 because the expected probe call names it. On a take-over, the height and the two
    // scratch words are copied to the level and surface cells, and the slope 77 comes from what
    // resident_80049674 leaves in scratch_1F8001A2.
    play({"stage-a",
          routine,
          {self},
          {old, found, {y, -5}, given},
          {{probe_ground, 1}, {resident_80049674, sets({scratch_1F8001A2, 77})}}},
         {
             {"taken over",
              {},
              {},
              {etc, {probe_ground, self, -5}, {resident_80049674, self, 600, 0x1F800000}, etc},
              {{ground_level, 600}, {surface_flags, 0x0210}, {surface_word, 0x30}, {slope, 77}}},
             {.name = "no take-over", .given = {ground_height, 601}, .holds = dropped},
             {.name = "no ground found", .answers = {probe_ground, 0}, .holds = dropped},
             {.name = "in the order of the ground probe's instructions",
              .accesses = order == ProbeOrder::height_first ? height_first : height_last},
         });
}

}  // namespace test::stage_a_large_routines
