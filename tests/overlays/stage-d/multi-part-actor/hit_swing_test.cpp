/*
 * Follows the actor's swing after a hit through the phases kept in one byte. Phase 0 picks a step
 * and an amplitude, phase 1 swings part 1 about its rest angle and shrinks the amplitude at each
 * bounce, and phase 2 moves it by 8 until a countdown ends and a new state is set. The hit check
 * is called in these phases and in phase 3, and a hit it reports puts the part at the rest angle.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3);
constexpr Address resident_turn_direction = 0x80077768, check_multi_part_hit = 0x801308E0;
// amplitude and countdown are the same halfword at +0x40: phase 1 uses it as the reach of the
// swing, and the last bounce refills it with 10 for phase 2 to count down.
constexpr Place state = self.u8(5), phase = self.u8(6), amplitude = self.s16(0x40), countdown = self.s16(0x40),
                target_angle = self.u8(0x46), step_flags = self.u8(0x47), byte_5E = self.u8(0x5E),
                selected = self.s16(0x6C), rest = self.s16(0x70), hold = self.s16(0x78), angle = part1.s16(0xA),
                step = part1.s16(0x12);

const Values parts = {{self.u32(0xC0), {part0, part1, part2}}, {rest, 0x400}};

TEST(HitSwing, Starts) {
    // The target byte is shifted up four bits for the call, 0x12 to 0x120, and passed with the
    // angle 0x345 of the selected part. Bit 6 is decided ahead of bit 7, so 0xC0 gives 32 and not
    // 96. A nonzero answer negates the step but not the amplitude, which is a distance from rest.
    play({"stage-d-03",
          0x80130524,
          {self},
          parts + Values{{selected, 2}, {target_angle, 0x12}, {part2.s16(0xA), 0x345}}},
         {
             {"step 64",
              {},
              {},
              {{resident_turn_direction, 0x120, 0x345, 0}, {check_multi_part_hit, self}},
              only({{step, 64}, {amplitude, 64}, {byte_5E, 4}, {phase, 1}})},
             {"bit 6 wins",
              {step_flags, 0xC0},
              {},
              {resident_turn_direction, check_multi_part_hit},
              {{step, 32}, {amplitude, 32}}},
             {"bit 7",
              {step_flags, 0x80},
              {},
              {resident_turn_direction, check_multi_part_hit},
              {{step, 96}, {amplitude, 96}}},
             {"negated by resident_turn_direction",
              {},
              {resident_turn_direction, 1},
              {resident_turn_direction, check_multi_part_hit},
              {{step, -64}, {amplitude, 64}}},
         });
}

TEST(HitSwing, SwingsAndSettles) {
    // The new angle may equal the edge of the window: 0x400 + 64 = 0x440 passes, while 0x401 + 64
    // = 0x441 is set back to 0x440, the step is negated and the amplitude drops by 16. From 16 it
    // drops to 0, which ends the phase; the 10 expected there is already the countdown.
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{phase, 1}}},
         {
             {"inside the window",
              {{amplitude, 64}, {step, 64}, {angle, 0x400}},
              {},
              {{{check_multi_part_hit}}},
              only({angle, 0x440})},
             {"on the edge",
              {{amplitude, 64}, {step, 64}, {angle, 0x3C0}},
              {},
              {{{check_multi_part_hit}}},
              only({angle, 0x400})},
             {"bounces past the rest angle plus the amplitude",
              {{amplitude, 64}, {step, 64}, {angle, 0x401}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x440}, {step, -64}, {amplitude, 48}})},
             {"bounces past the rest angle less the amplitude",
              {{amplitude, 48}, {step, -64}, {angle, 0x3F0}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x3D0}, {step, 64}, {amplitude, 32}})},
             {"last bounce",
              {{amplitude, 16}, {step, 64}, {angle, 0x400}, {byte_5E, 4}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x410}, {step, -64}, {amplitude, 10}, {byte_5E, 0}, {phase, 2}})},
             {.name = "a bounce tests the amplitude that it stored, unread",
              .given = {{amplitude, 64}, {step, 64}, {angle, 0x401}},
              .accesses = {etc, store(amplitude, 48), check_multi_part_hit, etc}},
             {"a taken hit puts it at the rest angle",
              {{amplitude, 64}, {step, 64}, {angle, 0x400}},
              {check_multi_part_hit, 1},
              {{{check_multi_part_hit}}},
              only({angle, 0x400}),
              0x400},
         });
    // From the 0x410 of a last bounce the angle goes 0x408, 0x400, 0x408 and so on, since it moves
    // even at rest; the tenth step lands on 0x400 as the countdown reaches 0. The hold word then
    // picks the exit: set, it leads to state 1, phase 5; at 0, state, phase and three more
    // halfwords are cleared.
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{phase, 2}, {state, 3}, {self.u16(0x76), 7}}},
         {
             {"moves 8 toward the rest angle",
              {{countdown, 10}, {angle, 0x410}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x408}, {countdown, 9}})},
             {.name = "the countdown is tested as stored, unread",
              .given = {{countdown, 10}, {angle, 0x410}},
              .accesses = {etc, store(countdown, 9), check_multi_part_hit, etc}},
             {"at the rest angle it moves by +8",
              {{countdown, 10}, {angle, 0x400}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x408}, {countdown, 9}})},
             {"ends with the hold word set",
              {{countdown, 1}, {angle, 0x408}, {hold, 1}, {part0.u8(0x3E), 5}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x400}, {countdown, 0}, {state, 1}, {phase, 5}, {part0.u8(0x3E), 0}})},
             {"ends with the hold word 0",
              {{countdown, 1}, {angle, 0x408}, {self.s16(0x48), 9}, {self.s16(0x4E), 9}},
              {},
              {{{check_multi_part_hit}}},
              only({{angle, 0x400},
                    {countdown, 0},
                    {state, 0},
                    {phase, 0},
                    {self.u16(0x76), 0},
                    {self.s16(0x48), 0},
                    {self.s16(0x4E), 0}})},
         });
}

TEST(HitSwing, OtherPhasesOnlyCheck) {
    // Phase 3 has no motion of its own: the angle stays at 0x123 until the check answers 1, and
    // then both the angle and the result are the rest angle 0x400.
    play({"stage-d-03", 0x80130524, {self}, parts + Values{{phase, 3}, {angle, 0x123}}},
         {{"no hit", {}, {}, {{{check_multi_part_hit, self}}}, only(), 0},
          {"a hit", {}, {check_multi_part_hit, 1}, {{{check_multi_part_hit}}}, only({angle, 0x400}), 0x400}});
}

}  // namespace
}  // namespace test
