/*
 * Drives a routine that lets one object push its parent record, choosing a step by the byte at +6
 * of the object. Step 0 moves the parent by speed and heading, applies z limits and wall push-out,
 * and then places the object relative to it; a button press can end it. Steps 1 to 5 set up a
 * slide to a target point, slide, turn, and wait twice before returning to step 0. The steps share
 * one frame counter, which each stage reloads for the next one that counts.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address push_parent = 0x8010DBE4, read_input_direction = 0x8010B2D0, steer = 0x8010ACB8,
                  resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, wall_push_out = 0x801258A4, resident_object_change_state = 0x80054D14,
                  resident_8006E1C0 = 0x8006E1C0, resident_angle_approach = 0x800776F8,
                  set_alternate_defaults_body = 0x801167A8, resident_8006E1E4 = 0x8006E1E4;
// Positions are 32-bit words with 16 fraction bits, so the halfwords at 0x2E and 0x36 are the
// whole parts of the words at 0x2C and 0x34. Rows set the whole part and check the full word where
// the fraction matters.
constexpr Place sub_state = self.u8(6), sequence_frame_counter = self.u16(0x40), speed = self.s16(0x44),
                heading = self.u16(0x56), parent_x = parent.s16(0x2E), parent_z = parent.s16(0x36),
                parent_byte_BF = parent.u8(0xBF), pacing_counter = mem.u16(0x1F80017C),
                pad_buttons = mem.u16(0x800E7E68), action_button_mask = mem.u16(0x1F800174),
                object_gate_byte = mem.u8(0x1F800137);

// The word at +0x10 is how the routine finds the parent. The six addresses are the jump table
// indexed by the sub-state, 0 to 5, which has to be in memory for the dispatch to work. The pacing
// counter starts at 1, away from the values 0, 8, 24 and 32 for which PacesThePush expects extra
// calls.
const Values setting{{self.u32(0x10), parent},
                     {mem.u32(0x80109050), {0x8010DC38, 0x8010DEBC, 0x8010DF40, 0x8010E064, 0x8010E138, 0x8010E188}},
                     {pacing_counter, 1}};
// The object's own placement comes last in a push frame: a cosine and a sine, then a wall push-out
// on its position at +0x2C. It has to follow the parent's move because it starts from the parent's
// new position.
const Calls placement{resident_cos, resident_sin, {wall_push_out, self + 0x2C, 0x1F8000C0}};

TEST(ParentPush, PushesTheParent) {
    // In the moving row 4096 stands for one. Speed 0x100 with cosine 2048 adds half a unit to x,
    // giving 100.5, and sine 4096 takes a whole unit off z, giving 199. The parent's heading
    // becomes 0x400 - 3072, stored as 0xF800. The second cosine and sine, 4096 and 0, then put the
    // object at x 200 and z 199. Sub-state 6 is past the table and must change nothing.
    play({"stage-g-01", push_parent, {self}, setting},
         {
             {"standing still: no resident_80076D68 nor pace, but the limits, the probes and the placement",
              {{parent_x, 7152}, {parent_z, 10400}},
              {},
              {read_input_direction,
               steer,
               {resident_cos, 0},
               {resident_sin, 0},
               {wall_push_out, parent + 0x2C, 0x1F8000C0},
               placement},
              {{parent_z, 10465}}},
             {"moves the parent along the heading, the object behind it",
              {{speed, 0x100},
               {heading, 0x400},
               {self.s16(0x80), 20},
               {parent.s16(0x80), 50},
               {parent.u16(0x84), 10},
               {parent.u16(0x86), 70},
               {self.s16(0x62), -30},
               {parent_x, 100},
               {parent_z, 200}},
              {{resident_cos, {2048, 4096}}, {resident_sin, {4096, 0}}},
              {read_input_direction,
               steer,
               resident_80076D68,
               etc,
               {resident_cos, 0x400},
               {resident_sin, 0x400},
               {wall_push_out, parent + 0x2C, 0x1F8000C0, with({mem.s16(0x1F8000C2), 60})},
               {resident_cos, 0x400 - 0xC00 + 0x400},
               {resident_sin, -0x400},
               {wall_push_out, self + 0x2C, 0x1F8000C0, with({{self.s16(0x2E), 200}, {mem.s16(0x1F8000C2), -30}})}},
              {{parent.s32(0x2C), 100 * 0x10000 + 0x8000},
               {parent.s32(0x34), 199 * 0x10000},
               {parent.u16(0x56), 0xF800},
               {self.s16(0x2E), 200},
               {self.s16(0x36), 199}}},
             {"a button ends the push after the frame's move",
              {{pad_buttons, 0x40}, {action_button_mask, 0x40}, {self.u8(5), 39}, {self.u8(7), 2}, {parent_byte_BF, 4}},
              {},
              {etc, placement, {resident_object_change_state, self, 2, 6}},
              {{parent_byte_BF, 0}, {parent.u8(0), 1}, {self.u8(5), 0}, {sub_state, 0}, {self.u8(7), 0}}},
             {"sub-state 6 does nothing", {sub_state, 6}, {}, {}, only()},
         });
}

// The limit is a minimum for z that depends on x: 10465 for 7152 to 7575, 10720 for 7576 to 11031,
// and 10619 at 11032. Below 7152 there is none, so 10400 stays.
TEST(ParentPush, HoldsTheParentBackByItsZLimits) {
    struct Band {
        s32 x, z;
    };
    Rows rows;
    // The values sit on both sides of each band's edge. The negative ones check that x is compared
    // as signed: read as unsigned, -1 would be 65535 and fall in the band that starts at 11032.
    for (const Band& band : {Band{7152, 10465}, Band{7575, 10465}, Band{7576, 10720}, Band{11031, 10720},
                             Band{11032, 10619}, Band{7151, 10400}, Band{-0x8000, 10400}, Band{-1, 10400}}) {
        rows += Rows{{"", {{parent_x, band.x}, {parent_z, 10400}}, {}, {etc}, {{parent_z, band.z}}}};
    }
    // One unit above the minimum, z has to stay at 10466; the limit raises a smaller z and never
    // pulls a larger one down.
    rows += Rows{{"above the limit", {{parent_x, 7152}, {parent_z, 10466}}, {}, {etc}, {{parent_z, 10466}}}};
    play({"stage-g-01", push_parent, {self}, setting}, rows);
}

// Speed 1 is enough to count as moving, which the extra calls require. The counter is shared
// global state, not a count of the push's own frames: at 0 and 32 both calls are made, at 8 and 24
// just the second, with -3 in place of 5, and at 9 neither.
TEST(ParentPush, PacesThePush) {
    play({"stage-g-01", push_parent, {self}, setting + Values{speed, 1}},
         {
             {"both resident calls",
              {pacing_counter, 0},
              {},
              {read_input_direction,
               steer,
               resident_80076D68,
               {resident_80074590, 23, 10, 0},
               {resident_80074590, 0, 5, 0},
               resident_cos,
               etc}},
             {"bit 3 of the counter set: the second call with -3",
              {pacing_counter, 8},
              {},
              {read_input_direction, steer, resident_80076D68, {resident_80074590, 0, -3, 0}, resident_cos, etc}},
             {"again at 24",
              {pacing_counter, 24},
              {},
              {read_input_direction, steer, resident_80076D68, {resident_80074590, 0, -3, 0}, resident_cos, etc}},
             {"both at 32, the second with 5",
              {pacing_counter, 32},
              {},
              {read_input_direction,
               steer,
               resident_80076D68,
               {resident_80074590, 23, 10, 0},
               {resident_80074590, 0, 5, 0},
               resident_cos,
               etc}},
             {"neither", {pacing_counter, 9}, {}, {read_input_direction, steer, resident_80076D68, resident_cos, etc}},
         });
}

TEST(ParentPush, ReadsEachCountOnceForItsTests) {
    // The pacing counter read once for both of the step's tests; each sequence_frame_counter once, tested as it is
    // stored.
    play({"stage-g-01", push_parent, {self}, setting + Values{speed, 1}}, {{.name = "bit 3 of the counter set",
                                                                            .given = {pacing_counter, 8},
                                                                            .accesses = {etc,
                                                                                         resident_80076D68,
                                                                                         load(pacing_counter, 8),
                                                                                         load(pacing_counter, 8),
                                                                                         {resident_80074590, 0, -3, 0},
                                                                                         etc}}});
    // One load and one store mean the end-of-stage test must use the value just computed, here 2 -
    // 1 = 1, and not read the field again.
    const Accesses counts{load(sequence_frame_counter, 2), store(sequence_frame_counter, 1)};
    // The same load and store pair is expected in the three counting stages. In the slide it comes
    // before the object's z is written from the parent; in the two waits it follows
    // resident_80076D68.
    play({"stage-g-01", push_parent, {self}, setting + Values{sequence_frame_counter, 2}},
         {{.name = "the slide",
           .given = {sub_state, 2},
           .accesses = {etc, counts, load(parent_z), store(self.u16(0x36))}},
          {.name = "the first wait", .given = {sub_state, 4}, .accesses = {etc, resident_80076D68, counts}},
          {.name = "the second wait", .given = {sub_state, 5}, .accesses = {etc, resident_80076D68, counts}}});
}

// The set-up turns the distance to the target into a step for 16 frames. From x 100 to 110 the
// difference is 10, kept as 10 * 16 = 160; each frame adds 160 << 8 to the position word, and 16
// of those make exactly 10 << 16. For z, 50 to 43 gives -7 * 16 = -112.
TEST(ParentPush, SlidesTheParentToTheTargetPoint) {
    // A counting stage ends when the decremented counter equals zero. Entering the slide with 0
    // therefore wraps to 0xFFFF and keeps sliding. The turn ends when the approached angle equals
    // 1024; until then the parent follows at heading - 3072, so 928 gives -2144 in 16 bits. The
    // turn loads 90 for the first wait, which loads 30 for the second.
    play({"stage-g-01", push_parent, {self}, setting},
         {
             {"sets up the slide",
              {{sub_state, 1}, {parent_x, 100}, {parent_z, 50}, {self.s16(0x7A), 110}, {self.s16(0x7E), 43}},
              {},
              {{resident_8006E1C0, 1, 110}},
              {{sequence_frame_counter, 16},
               {self.s16(0x4E), 160},
               {self.s16(0x52), -112},
               {sub_state, 2},
               {mem.u16(0x800E8074), 1100},
               {mem.u16(0x800E8076), 640}}},
             {"slides, the object beside",
              {{sub_state, 2}, {sequence_frame_counter, 16}, {self.s16(0x4E), 160}, {self.s16(0x52), -112}},
              {},
              {resident_80076D68, resident_cos, resident_sin},
              {{parent.s32(0x2C), 160 << 8},
               {parent.s32(0x34), -112 << 8},
               {sequence_frame_counter, 15},
               {sub_state, 2}}},
             {"the slide's last frame",
              {{sub_state, 2}, {sequence_frame_counter, 1}},
              {},
              {etc},
              {{sequence_frame_counter, 0}, {sub_state, 3}}},
             {"the slide's counter wraps",
              {{sub_state, 2}, {sequence_frame_counter, 0}},
              {},
              {etc},
              {{sequence_frame_counter, 0xFFFF}, {sub_state, 2}}},
             {"turns, the parent with it",
              {{sub_state, 3}, {heading, 800}},
              {resident_angle_approach, 928},
              {resident_80076D68, {resident_angle_approach, 1024, 800, 128}, resident_cos, resident_sin},
              {{heading, 928}, {parent.u16(0x56), u16(928 - 3072)}, {sub_state, 3}}},
             {"has turned",
              {{sub_state, 3}, {parent_byte_BF, 5}},
              {resident_angle_approach, 1024},
              {resident_80076D68,
               resident_angle_approach,
               resident_cos,
               resident_sin,
               {resident_object_change_state, self, 2, 6}},
              {{sub_state, 4}, {parent_byte_BF, 0}, {sequence_frame_counter, 90}}},
             {"waits",
              {{sub_state, 4}, {sequence_frame_counter, 2}},
              {},
              {resident_80076D68},
              {{sequence_frame_counter, 1}, {sub_state, 4}}},
             {"the first wait ends",
              {{sub_state, 4}, {sequence_frame_counter, 1}},
              {},
              {resident_80076D68, {resident_object_change_state, self, 205, 6}},
              {{sub_state, 5}, {parent_byte_BF, 1}, {sequence_frame_counter, 30}}},
             {"the second wait ends and clears the gate",
              {{sub_state, 5}, {sequence_frame_counter, 1}, {object_gate_byte, 1}},
              {},
              {resident_80076D68,
               {resident_object_change_state, self, 206, 3},
               set_alternate_defaults_body,
               resident_8006E1E4},
              {{sub_state, 0}, {object_gate_byte, 0}}},
         });
}

TEST(ParentPush, EntryAfterTheSupportCalls) {
    // The start address is 0x10 past the table's entry for sub-state 0, beyond the calls to
    // read_input_direction and steer. Those instructions would have run with the parent in s3 and
    // the object in s5, so the row has to supply both registers. Speed is zero here, so
    // resident_80076D68 is not expected.
    play({"stage-g-07", push_parent, {self}, setting + Values{{s3, parent}, {s5, self}}},
         {{.name = "goes on with the move",
           .calls = {resident_cos, resident_sin, wall_push_out, placement},
           .start = 0x8010DC48}});
}

}  // namespace
}  // namespace test
