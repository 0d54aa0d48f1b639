/*
 * Checks a routine that turns a record towards a target over one or more calls. Phase 0 works out
 * the angle, stores it and either snaps the heading at once, returning 1, or sets phase 1 and
 * returns 0. Phase 1 leaves the turning to resident_80041438 and returns its answer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), target = record(2);
constexpr Address resident_atan2 = 0x80085690, resident_80041438 = 0x80041438;
// rate_word holds two things: bit 0 chooses whose heading is turned, and the rest, with that bit
// cleared, is the signed rate. So 0xFFF1 means the other record at a rate of -16.
constexpr Place target_angle = self.u16(0x64), rate_word = self.u16(0x72), phase = self.u8(0x78);

// The two records that can be turned stand at different places, so the atan2 arguments reveal
// which one was used.
const Values placed{{mem.u32(0x1F800214), other}, {mem.u32(0x1F800248), target}, {self.s16(0x2E), 10},
                    {self.s16(0x36), 20},         {other.s16(0x2E), -30},        {other.s16(0x36), 40},
                    {target.s16(0x2E), 500},      {target.s16(0x36), -600}};

TEST(TurnToFace, AimsThenTurns) {
    // The turn is measured in one direction modulo 4096: from 100 to 90 is 4086, not 10, so a rate
    // of 256 goes on to phase 1. A turn snaps only when it is smaller than the rate, so 10 against
    // 12 snaps but 10 against 10 does not. The stored angle is cut to 12 bits, 0x2064 to 0x064.
    play({"stage-m", 0x8010F43C, {self}, placed},
         {
             {"a rate of 0 snaps the record itself",
              {{rate_word, 0}, {self.u16(0x56), 3000}},
              {resident_atan2, 0x2064},
              {{resident_atan2, 20 + 600, 500 - 10}},
              only({{target_angle, 0x064}, {self.u16(0x56), 0x064}}),
              1},
             {"bit 0 turns the record at 0x1F800214",
              {rate_word, 1},
              {resident_atan2, 90},
              {{resident_atan2, 40 + 600, 500 + 30}},
              only({{target_angle, 90}, {other.u16(0x56), 90}}),
              1},
             {"a turn against the one sense goes on in the next phase",
              {{rate_word, 256}, {self.u16(0x56), 100}},
              {resident_atan2, 90},
              {resident_atan2},
              only({{target_angle, 90}, {phase, 1}}),
              0},
             {"a short turn snaps",
              {{rate_word, 12}, {self.u16(0x56), 90}},
              {resident_atan2, 100},
              {resident_atan2},
              only({{target_angle, 100}, {self.u16(0x56), 100}}),
              1},
             {"a turn of just the rate goes on in the next phase",
              {{rate_word, 10}, {self.u16(0x56), 90}},
              {resident_atan2, 100},
              {resident_atan2},
              only({{target_angle, 100}, {phase, 1}}),
              0},
             {"a negative rate snaps",
              {{rate_word, 0x8000}, {self.u16(0x56), 100}},
              {resident_atan2, 90},
              {resident_atan2},
              only({{target_angle, 90}, {self.u16(0x56), 90}}),
              1},
             {"the next phase hands on resident_80041438's answer",
              {{phase, 1}, {rate_word, 0xFFF1}, {target_angle, 0xF000}},
              {resident_80041438, 7},
              {{resident_80041438, other, -4096, -16}},
              only(),
              7},
             {"other phases do nothing", {{phase, 2}, {rate_word, 2}}, {}, {}, only(), 0},
             {.name = "the target is read on every call, before the phase",
              .given = {{phase, 2}, {rate_word, 3}},
              .accesses = {etc, load(rate_word), load(mem.u32(0x1F800214)), load(mem.u32(0x1F800248)), load(phase),
                           etc}},
         });
}

}  // namespace
}  // namespace test
