#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), reference = record(1);
constexpr Address turn_by_reference_speed = 0x8010B54C, close_on_target = 0x8010B5EC,
                  turn_by_angle_stepper = 0x8010B6D0, set_alternate_defaults_body = 0x8010B744;
constexpr Address resident_sin = 0x80083E80;
constexpr Address approach_angle = 0x8010A828;  // stage I: "the angle stepper"
constexpr Place follow_angle = self.u16(0x52), heading = reference.u16(0x56), speed = reference.s16(0x44),
                turn_divisor = reference.s16(0x15E), byte_17A = reference.u8(0x17A);

TEST(TurnByReferenceSpeed, StepsByTheDifferenceTimesTheSpeedOverTheDivisor) {
    // Speed 8 gives 1 and divisor 1 gives 4096: the step is the difference itself, the short way round.
    play({"stage-i-01", turn_by_reference_speed, {self, reference}, {{speed, 8}, {turn_divisor, 1}}},
         {
             {"back across zero", {{follow_angle, 0x010}, {heading, 0xFF0}}, {}, {}, only({follow_angle, 0xFFF0})},
             {"on across zero", {{follow_angle, 0xFF0}, {heading, 0x010}}, {}, {}, only({follow_angle, 0x1010})},
             {"a reference at speed 0", {{follow_angle, 0x100}, {heading, 0x200}, {speed, 0}}, {}, {}, only()},
             {"backward at speed -8",
              {{follow_angle, 0x100}, {heading, 0x110}, {speed, -8}},
              {},
              {},
              only({follow_angle, 0xF0})},
             // A speed below 8 divides by zero: the quotient is -1, so the step is the difference reversed.
             {"a speed of 7",
              {{follow_angle, 0x100}, {heading, 0x101}, {speed, 7}, {turn_divisor, 0}},
              {},
              {},
              only({follow_angle, 0xF100})},
             // A zero divisor at speed 16 divides the difference by zero: equal angles step back by one.
             {"no divisor",
              {{follow_angle, 0x100}, {heading, 0x100}, {speed, 16}, {turn_divisor, 0}},
              {},
              {},
              only({follow_angle, 0xFF})},
             // The speed is tested, then read again for the divisor.
             {.name = "the order of its reads",
              .given = {{follow_angle, 0x010}, {heading, 0xFF0}},
              .accesses = {load(follow_angle), load(heading), load(speed), load(speed), load(turn_divisor),
                           store(follow_angle)}},
         });
}

TEST(CloseOnTarget, MovesAnEighthOfTheWayOrSnaps) {
    constexpr Place mode = self.u8(0x64), flags = self.u8(0x66), last_target = self.u16(0x0E),
                    amplitude = self.s16(0x6C);
    constexpr Place followed_integer_half = mem.u16(0x1F8000D6), followed_value = mem.s32(0x1F8000D4);
    const Values mode_1{{mode, 1}, {amplitude, 200}, {self.s16(0x0A), 0x321}, {flags, 0x41}};
    // sin 0.5 of amplitude 200 is a term of -100 (logically shifted, only its low half counts); base 1000: 900.
    play({"stage-i-01", close_on_target, {self, 1000}, mode_1, {resident_sin, 2048}},
         {
             {"ten above",
              {followed_value, 910 << 16},
              {},
              {{resident_sin, 0x321}},
              only({{last_target, 900}, {followed_integer_half, 900}, {flags, 0x43}})},
             {"ten below",
              {followed_value, 890 << 16},
              {},
              {resident_sin},
              only({{last_target, 900}, {followed_integer_half, 900}, {flags, 0x43}})},
             {"eleven above",
              {followed_value, 911 << 16},
              {},
              {resident_sin},
              only({{last_target, 900}, {followed_value, (911 << 16) - 11 * 8192}})},
             {"far below",
              {followed_value, 0x1234},
              {},
              {resident_sin},
              only({{last_target, 900}, {followed_value, 0x1234 + 900 * 8192}})},
             // Mode 0 takes the scratchpad's amplitude part plus the record's addend: -300 + 100, times sin 1: -200.
             {"by the amplitude addend",
              {{mode, 0}, {mem.s16(0x1F8000EE), -300}, {self.s32(0x58), 100}, {followed_value, 800 << 16}},
              {resident_sin, 4096},
              {resident_sin},
              only({{last_target, 800}, {followed_integer_half, 800}, {flags, 0x43}})},
         });
}

TEST(TurnByAngleStepper, StepsWithFactorTwoWhileTheHalfIsSet) {
    constexpr Place scratch_1F8001C6 = mem.u16(0x1F8001C6), progress_800BF80F = mem.u8(0x800BF80F);
    const Values start{{follow_angle, 0x300}, {heading, 0xFF0}};
    play({"stage-i-01", turn_by_angle_stepper, {self, reference}, start, {approach_angle, 0x2FF}},
         {
             {"factor 2",
              {{scratch_1F8001C6, 1}, {progress_800BF80F, 1}, {byte_17A, 1}},
              {},
              {{approach_angle, 0xFF0, 0x300, 2}},
              only({follow_angle, 0x2FF})},
             {"factor 1", {}, {}, {{approach_angle, 0xFF0, 0x300, 1}}, only({follow_angle, 0x2FF})},
             // Both angles go to the angle stepper as signed halves.
             {"past the half turn",
              {{follow_angle, 0x8100}, {heading, 0xF000}},
              {},
              {{approach_angle, -0x1000, -0x7F00, 1}},
              only({follow_angle, 0x2FF})},
             {"while 0x800BF80F is set", {progress_800BF80F, 2}, {}, {}, only()},
             {"while the reference's +0x17A is set", {byte_17A, 1}, {}, {}, only()},
         });
}

TEST(MainActorHalves, SetsTwoHalves) {
    play({"stage-i-07", set_alternate_defaults_body, {}, fill(Record{0x800E8008}, 0x70, 0xEE)},
         {{"", {}, {}, {}, only({{mem.u16(0x800E8074), 0x500}, {mem.u16(0x800E8076), 0xA0}, {v1, 0xA0}}), 0x800E8008}});
}

}  // namespace
}  // namespace test
