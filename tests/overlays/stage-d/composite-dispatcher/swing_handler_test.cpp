/*
 * Exercises the swing handler at 0x8012F5B4, which moves an angle between two limits through a set
 * of sub-states. A call first passes some hold-off tests, then jumps through a table by sub-state,
 * and the block reached there ends in a common tail. Blocks steer later calls by storing the
 * sub-state, the frame timer, the speed and the mode. The tail looks at the mode after the block
 * has run, so a block that clears it also changes which hit routine is called.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sub_record_1 = record(1), sub_record_2 = record(2);
// The angle counts 0x1000 to a full turn, so 0xF00 means -0x100 and 0xE00 means -0x200. Speed and
// acceleration have eight fraction bits: a speed of 0x1600 moves the angle by 0x16 in one call.
constexpr Place call_gate = self.u8(1), type = self.u8(5), sub_state = self.u8(6), drive_bits = self.u8(0x29),
                frame_timer = self.s16(0x40), drive_sign = self.s16(0x44), angular_speed = self.s16(0x48),
                angular_acceleration = self.s16(0x4E), byte_5E = self.u8(0x5E), restart_direction = self.u16(0x68),
                swing_phase = self.u16(0x76), mode = self.u16(0x78), half_7A = self.u16(0x7A),
                angle = sub_record_1.u16(8), length = sub_record_2.s16(4);
// The main actor's record starts at 0x800E7E80, which makes main_y its half at +0x32.
constexpr Place byte_61 = mem.u8(0x800E7EE1), byte_145 = mem.u8(0x800E7FC5), main_y = mem.u16(0x800E7EB2),
                progress_800BF841 = mem.u8(0x800BF841), progress_800BF809 = mem.u8(0x800BF809),
                word_8014A270 = mem.u32(0x8014A270);
// The tail calls place_side_parts and then one of the two hit routines: take_hit_turn when the
// mode is 0, check_multi_part_hit otherwise.
constexpr Address test_push_direction = 0x80130788, resident_sin = 0x80083E80, place_side_parts = 0x801314B4,
                  check_multi_part_hit = 0x801308E0, take_hit_turn = 0x80131578, resident_80074590 = 0x80074590,
                  resident_80074AF0 = 0x80074AF0, swing_handler = 0x8012F5B4;
// The tests put these blocks behind sub-states 0 to 4 in this order. The handler finds them
// through the table in memory, so a test has to fill the table entry as well as the sub-state.
constexpr Address start = 0x8012F688, drive = 0x8012F774, free_swing = 0x8012FA80, pause = 0x8012FBEC,
                  restart = 0x8012FC54;

/// Sub-state s names the block at `block`.
Values in(u32 s, Address block) { return {{sub_state, s}, {mem.u32(0x80109E04 + 4 * s), block}}; }

// The halves at +0x64 and +0x66 are the lower and upper limit, and the angle starts between them
// on the positive side. The cases count on a speed, mode or phase that they don't name being 0:
// the drive whose timer runs out, for one, leaves the angle where it was.
const Values swinging = {{self.u32(0xC4), sub_record_1},
                         {self.u32(0xC8), sub_record_2},
                         {self.s16(0x64), -0x200},
                         {self.s16(0x66), 0x200},
                         {angle, 0x100},
                         {frame_timer, 5}};

// The hold-off cases expect no calls at all, so they skip the tail along with the block. Sub-state
// 6 is different: it changes nothing itself but still reaches the tail.
TEST(CompositeSwing, HoldsOffAndRunsOnlyItsTail) {
    // The foreign block case replaces the table entry for sub-state 0 with an address outside the
    // handler, and the run is expected to leave at that address without a call or a change.
    play({"stage-d-03 stage-d-04 stage-d-17 stage-d-18 stage-d-38 stage-d-42", swing_handler, {self}, swinging},
         {
             {"while the main actor's +0x61 is 49", {byte_61, 49}, {}, {}, only()},
             {"or 65", {byte_61, 65}, {}, {}, only()},
             {"while byte 0x800BF841 is set", {progress_800BF841, 1}, {}, {}, only()},
             {"while byte 0x800BF809 is set", {progress_800BF809, 1}, {}, {}, only()},
             {"while bit 1 of +0x7A is set", {half_7A, 2}, {}, {}, only()},
             {"sub-state 6 runs the tail",
              {{sub_state, 6}, {angle, 0x900}},
              {},
              {{place_side_parts, self}, {take_hit_turn, self}},
              only()},
             {"with a mode, the tail asks check_multi_part_hit",
              {{sub_state, 6}, {mode, 4}},
              {},
              {{place_side_parts, self}, {check_multi_part_hit, self}},
              only()},
             {"a foreign block is left to the host",
              {mem.u32(0x80109E04), 0x80050000},
              {},
              {},
              only(),
              any,
              any_stores(),
              {etc},
              0x80050000},
         });
}

// The direction is down when drive bit 7 is set and up when it is clear, but with drive_bits at 4
// the sign of drive_sign decides. A start that would push further past the limit it stands on
// makes no call, while one that leads away from the limit does. Blocked or not, the sub-state
// moves on to 1.
TEST(CompositeSwing, StartMakesItsCallUnlessBlockedAtALimit) {
    // The call gate is set here because a clear gate suppresses the call; one case clears it again
    // to show that.
    const Values first = swinging + in(0, start) + Values{call_gate, 1};
    // The second and third arguments depend on the side the angle is on: -10 and -14 above zero, 0
    // and 42 below. The tail follows in either case, with take_hit_turn because the mode is 0.
    const auto starts = [](s32 second, s32 third) {
        return Calls{{resident_80074590, 129, second, third}, place_side_parts, take_hit_turn};
    };
    // The result of resident_80074590 is kept in the word 0x8014A270, and a nonzero word there
    // prevents another call. The pair 0x800 and 0x801 fixes the sign boundary: 0x800 still counts
    // as positive, 0x801 is negative.
    play(
        {"stage-d-03", swing_handler, {self}, first},
        {
            {"above zero",
             {},
             {{resident_80074590, 0x55}},
             starts(-10, -14),
             only({{word_8014A270, 0x55}, {sub_state, 1}})},
            {"below zero",
             {angle, 0xF00},
             {{resident_80074590, 0x55}},
             starts(0, 42),
             only({{word_8014A270, 0x55}, {sub_state, 1}})},
            {"half a turn still counts as above zero", {angle, 0x800}, {}, starts(-10, -14), Values{{angle, 0x800}}},
            {"past half a turn, below zero", {angle, 0x801}, {}, starts(0, 42), Values{{angle, 0x801}}},
            {"the word 0x8014A270 already nonzero",
             {word_8014A270, 9},
             {},
             {place_side_parts, take_hit_turn},
             only({{sub_state, 1}})},
            {"with the call gate clear", {call_gate, 0}, {}, {place_side_parts, take_hit_turn}, only({{sub_state, 1}})},
            {"at the lower limit, with drive bit 7",
             {{angle, 0xE00}, {drive_bits, 0x80}},
             {},
             {place_side_parts, take_hit_turn},
             only({{sub_state, 1}})},
            {"at the lower limit, driven down",
             {{angle, 0xE00}, {drive_bits, 4}, {drive_sign, -1}},
             {},
             {place_side_parts, take_hit_turn},
             only({{sub_state, 1}})},
            {"at the lower limit, driven up",
             {{angle, 0xE00}, {drive_bits, 4}},
             {},
             starts(0, 42),
             only({{sub_state, 1}})},
            {"at the upper limit, driven up",
             {{angle, 0x200}, {drive_bits, 4}, {drive_sign, 1}},
             {},
             {place_side_parts, take_hit_turn},
             only({{sub_state, 1}})},
            {"at the upper limit, without drive bit 7",
             {angle, 0x200},
             {},
             {place_side_parts, take_hit_turn},
             only({{sub_state, 1}})},
            {"at the upper limit, with drive bit 7",
             {{angle, 0x200}, {drive_bits, 0x80}},
             {},
             starts(-10, -14),
             only({{sub_state, 1}})},
        });
}

// The answer of test_push_direction shapes the step: on 0 the drive may stop, on 2 it keeps going,
// and 1 is used for the height test. It is asked with 1 as second argument here, and with 0 in the
// free swing.
TEST(CompositeSwing, Drive) {
    const Values driven = swinging + in(1, drive);
    // In the first case 0x1500 + 0x200 = 0x1700 is held to 0x1600, and the angle gains 0x16. The
    // stop test multiplies the new speed by the acceleration and goes on while the product is
    // negative: 0x300 - 0x100 leaves 0x200 against -0x100, so it moves, but 0x100 - 0x100 leaves
    // 0, so it stops. At a limit the angle is clamped: 0x1FA + 0xB passes 0x200, and 0xE06 - 9
    // falls below 0xE00. The bounce and the dead stop differ in both speed and phase.
    play({"stage-d-03", swing_handler, {self}, driven},
         {
             {"clamped to the top speed",
              {{angular_speed, 0x1500}, {angular_acceleration, 0x200}},
              {{test_push_direction, 2}},
              {{test_push_direction, self, 1}, {place_side_parts, self}, {take_hit_turn, self}},
              only({{angular_speed, 0x1600}, {angle, 0x116}, {frame_timer, 4}})},
             {"the timer runs out",
              {frame_timer, 0},
              {{test_push_direction, 2}},
              {test_push_direction, place_side_parts, take_hit_turn},
              only({{frame_timer, 3}, {sub_state, 2}})},
             {"rising below zero marks the phase",
              {{angle, 0xF00}, {angular_speed, 0x100}},
              {{test_push_direction, 2}},
              {test_push_direction, place_side_parts, take_hit_turn},
              only({{angle, 0xF01}, {swing_phase, 1}, {frame_timer, 4}})},
             {"stops once the speed no longer opposes the acceleration",
              {{angular_speed, 0x100}, {angular_acceleration, -0x100}, {mode, 0}, {word_8014A270, 0x77}, {type, 1}},
              {{test_push_direction, 0}},
              {test_push_direction, {resident_80074AF0, 0x77}, place_side_parts, take_hit_turn},
              only({{type, 0},
                    {sub_state, 0},
                    {angular_speed, 0},
                    {angular_acceleration, 0},
                    {word_8014A270, 0},
                    {frame_timer, 4}})},
             {.name = "the stop clears type, sub-state, speed, acceleration, mode and phase, then hands the "
                      "word 0x8014A270 to resident_80074AF0",
              .given = {{angular_speed, 0x100}, {angular_acceleration, -0x100}, {word_8014A270, 0x77}, {type, 1}},
              .answers = {{test_push_direction, 0}},
              .stores = {{frame_timer, 4},
                         {type, 0},
                         {sub_state, 0},
                         {angular_speed, 0},
                         {angular_acceleration, 0},
                         {mode, 0},
                         {swing_phase, 0},
                         {word_8014A270, 0},
                         {angle, 0x100}}},
             {"a speed that still opposes the acceleration moves on",
              {{angular_speed, 0x300}, {angular_acceleration, -0x100}},
              {{test_push_direction, 0}},
              {test_push_direction, place_side_parts, take_hit_turn},
              only({{angular_speed, 0x200}, {angle, 0x102}, {frame_timer, 4}})},
             {"bounces at the upper limit",
              {{angle, 0x1FA}, {angular_speed, 0xA00}, {angular_acceleration, 0x100}, {swing_phase, 1}},
              {{test_push_direction, 2}},
              {test_push_direction, place_side_parts, take_hit_turn},
              only({{angular_speed, -0xA00},
                    {angular_acceleration, 0x200},
                    {byte_5E, 1},
                    {sub_state, 2},
                    {swing_phase, 2},
                    {angle, 0x200},
                    {frame_timer, 4}})},
             {"stops short at the lower limit, driven on",
              {{angle, 0xE06}, {angular_speed, -0x900}, {mode, 0x10}, {type, 1}},
              {{test_push_direction, 2}},
              {test_push_direction, place_side_parts, check_multi_part_hit},
              only({{angular_speed, 0}, {angle, 0xE00}, {frame_timer, 4}})},
             {"stops short at the lower limit, not driven",
              {{angle, 0xE06}, {angular_speed, -0x900}, {mode, 0x1}, {type, 1}},
              {{test_push_direction, 0}},
              {test_push_direction, place_side_parts, take_hit_turn},
              only({{angular_speed, 0}, {mode, 0}, {type, 0}, {sub_state, 0}, {angle, 0xE00}, {frame_timer, 4}})},
             {"past a limit from inside, the word 0x8014A270 goes to resident_80074AF0",
              {{angle, 0x1FA}, {angular_speed, 0x900}, {call_gate, 1}, {word_8014A270, 0x33}, {swing_phase, 2}},
              {{test_push_direction, 2}},
              {test_push_direction,
               {resident_80074AF0, 0x33},
               {resident_80074590, 130, 0, 0},
               place_side_parts,
               take_hit_turn},
              only({{angular_speed, 0}, {word_8014A270, 0}, {swing_phase, 0}, {angle, 0x200}, {frame_timer, 4}})},
         });
}

// The height change is the length times the difference of two sines, one taken before the step and
// one after. With 100 * (0x800 - 0x700) / 0x1000 = 6.25, the cut result is 6. Subtracting before
// scaling matters, as 50 - 43 would give 7. The size of the change is added, so a falling sine
// raises main_y as well.
TEST(CompositeSwing, AddsTheHeightChangeToTheMainActorsY) {
    // A speed of 0x100 is one angle unit, so the two sine calls are seen with 0x100 and 0x101.
    const Values adding = swinging + in(1, drive) + Values{{angular_speed, 0x100}, {length, 100}, {main_y, 1000}};
    // The second sine call comes after place_side_parts, so the adjustment is finished inside the
    // tail. With bit 0 of byte_145 set, neither sine is asked for.
    play({"stage-d-03", swing_handler, {self}, adding},
         {
             {"up by 6",
              {},
              {{test_push_direction, 1}, {resident_sin, {0x800, 0x700}}},
              {test_push_direction, {resident_sin, 0x100}, place_side_parts, {resident_sin, 0x101}, take_hit_turn},
              Values{{main_y, 1006}}},
             {"down by 6, added too",
              {},
              {{test_push_direction, 1}, {resident_sin, {0x700, 0x800}}},
              {etc},
              Values{{main_y, 1006}}},
             {"not while bit 0 of the main actor's +0x145 is set",
              {byte_145, 1},
              {{test_push_direction, 1}},
              {test_push_direction, place_side_parts, take_hit_turn},
              Values{{main_y, 1000}}},
         });
}

// The free swing goes back to the drive, sub-state 1, when the angle changes sign: 10 - 15 = -5,
// stored as 0xFFB. Leaving zero counts as a change too, as 0 + 4 shows.
TEST(CompositeSwing, FreeSwing) {
    const Values free = swinging + in(2, free_swing) + Values{sub_state, 2};
    // At the limit, the mode decides what follows. With 0x8001 the handler waits in sub-state 3
    // for 15 frames and leaves the speed alone; with mode 0 the swing is over, and speed, type and
    // sub-state are cleared.
    play({"stage-d-03", swing_handler, {self}, free},
         {
             {"a change of sign sets the sub-state to 1",
              {{angle, 10}, {angular_speed, -0xF00}},
              {{test_push_direction, 0}},
              {{test_push_direction, self, 0}, place_side_parts, take_hit_turn},
              only({{angle, 0xFFB}, {sub_state, 1}})},
             {"from zero too",
              {{angle, 0}, {angular_speed, 0x400}},
              {{test_push_direction, 0}},
              {etc},
              only({{angle, 4}, {sub_state, 1}})},
             {"pauses at a limit",
              {{angle, 0x1FA}, {angular_speed, 0x900}, {mode, 0x8001}, {byte_5E, 1}, {swing_phase, 1}},
              {{test_push_direction, 0}},
              {test_push_direction, place_side_parts, check_multi_part_hit},
              only({{angle, 0x200}, {frame_timer, 15}, {sub_state, 3}, {byte_5E, 0}, {swing_phase, 0}})},
             {"ends at a limit",
              {{angle, 0x1FA}, {angular_speed, 0x900}, {angular_acceleration, 0}, {type, 1}},
              {{test_push_direction, 0}},
              {test_push_direction, place_side_parts, take_hit_turn},
              only({{angle, 0x200}, {angular_speed, 0}, {type, 0}, {sub_state, 0}})},
         });
}

// Both waits count the frame timer down and act in the call that brings it to 0. A new swing goes
// through sub-state 0, so the start block runs again on the next call with the speed chosen here.
TEST(CompositeSwing, PauseAndRestart) {
    // Bit 1 of the mode ends the swing. Otherwise the speed points back towards zero, negative
    // from angle 0x100 and positive from 0xF00, and bit 15 of the mode selects 0x1600 over 0xC00.
    play({"stage-d-03", swing_handler, {self}, swinging + in(3, pause)},
         {
             {"waits", {frame_timer, 2}, {}, {place_side_parts, take_hit_turn}, only({{frame_timer, 1}})},
             {"ends with bit 1 of the mode half",
              {{frame_timer, 1}, {mode, 3}, {type, 1}, {angular_speed, 5}},
              {},
              {place_side_parts, take_hit_turn},
              only({{frame_timer, 0}, {mode, 0}, {type, 0}, {sub_state, 0}, {angular_speed, 0}})},
             {"swings back fast",
              {{frame_timer, 1}, {mode, 0x8001}, {angular_acceleration, 7}},
              {},
              {place_side_parts, check_multi_part_hit},
              only({{frame_timer, 0}, {angular_speed, -0x1600}, {angular_acceleration, 0}, {sub_state, 0}})},
             {"swings back slowly from below",
              {{frame_timer, 1}, {mode, 1}, {angle, 0xF00}},
              {},
              {place_side_parts, check_multi_part_hit},
              only({{frame_timer, 0}, {angular_speed, 0xC00}, {sub_state, 0}})},
         });
    // Bit 2 of the mode is used up by the restart: 5 becomes 1 and 0x8004 becomes 0x8000, so the
    // tail still sees a nonzero mode. Both cases start from angle 0x100, so the sign of the new
    // speed comes from the mode and restart_direction, not from the side the angle is on.
    play({"stage-d-03", swing_handler, {self}, swinging + in(4, restart)},
         {
             {"waits", {frame_timer, 2}, {}, {place_side_parts, take_hit_turn}, only({{frame_timer, 1}})},
             {"restarts the other way",
              {{frame_timer, 1}, {mode, 5}},
              {},
              {place_side_parts, check_multi_part_hit},
              only({{frame_timer, 0}, {mode, 1}, {angular_speed, -0xC00}, {sub_state, 0}})},
             {"restarts its own way, fast",
              {{frame_timer, 1}, {mode, 0x8004}, {restart_direction, 0x8000}},
              {},
              {place_side_parts, check_multi_part_hit},
              only({{frame_timer, 0}, {mode, 0x8000}, {angular_speed, 0x1600}, {sub_state, 0}})},
         });
}

// The stop test reads the angular_speed, the angular_acceleration for the sum, and the angular_acceleration again for
// the product.
TEST(CompositeSwing, StopTestReadsInTurn) {
    // Speed and acceleration are named by offset here because these loads are unsigned, unlike the
    // signed places declared above. The sum is 0x100 - 0x100 = 0, so the product is 0 and clearing
    // the type is the first store of the stop.
    play({"stage-d-03", swing_handler, {self}, swinging + in(1, drive)},
         {{.name = "stops",
           .given = {{angular_speed, 0x100}, {angular_acceleration, -0x100}, {mode, 0}, {type, 1}},
           .answers = {test_push_direction, 0},
           .accesses = {etc, test_push_direction, load(mode), load(self.u16(0x48)), load(self.u16(0x4E)),
                        load(self.u16(0x4E)), store(type, 0), etc}}});
    // The timers of the drive and of the pause are tested as they are stored.
    play({"stage-d-03", swing_handler, {self}, swinging + in(1, drive)},
         {{.name = "the drive's timer",
           .answers = {test_push_direction, 2},
           .accesses = {etc, load(frame_timer, 5), store(frame_timer, 4), test_push_direction, etc}}});
    // Between the load of 2 and the store of 1 nothing else is read, and the next access is
    // already the pointer to sub-record 1. Reading the timer back for the test would break this
    // sequence.
    play({"stage-d-03", swing_handler, {self}, swinging + in(3, pause) + Values{frame_timer, 2}},
         {{.name = "the pause's timer",
           .accesses = {etc, load(frame_timer, 2), store(frame_timer, 1), load(self.u32(0xC4)), etc}}});
    // The angular_speed is held to the top angular_speed as it is stored: it is read back only for the step.
    play({"stage-d-03", swing_handler, {self}, swinging + in(1, drive)},
         {{.name = "integrates",
           .given = {{angular_speed, 0x1500}, {angular_acceleration, 0x200}},
           .answers = {test_push_direction, 2},
           .accesses = {etc, test_push_direction, load(mode), load(self.u16(0x48), 0x1500), load(self.u16(0x4E), 0x200),
                        store(self.u16(0x48), 0x1700), store(self.u16(0x48), 0x1600), load(self.s16(0x48), 0x1600),
                        etc}}});
}

}  // namespace
}  // namespace test
