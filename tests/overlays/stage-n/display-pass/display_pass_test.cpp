/*
 * Checks a frame pass that makes seven calls in a fixed order, and the routine it calls fourth, at
 * 0x80109CE0. That routine sets three colour bytes of the main actor from a mode byte and a shared
 * phase byte, then hands the actor to follow_parent, and to resident_8003CCA4 as well if its byte
 * at +1 is nonzero.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Unlike the records made for other tests, this one lies at a fixed address, because the routine
// takes no argument.
constexpr Record main_actor{0x800E7E80};
constexpr Address follow_parent = 0x80109870, resident_8003CCA4 = 0x8003CCA4;
constexpr Place colour_mode_byte = main_actor.u8(0x0D), byte_01 = main_actor.u8(1),
                colour_phase_byte = mem.u8(0x1F800247);
constexpr Place colour_18 = main_actor.u8(0x18), colour_19 = main_actor.u8(0x19), colour_1A = main_actor.u8(0x1A);

TEST(FramePass, MakesItsSevenCallsInOrderAndHandsOnlyTheTerrainItsRecord) {
    // The order of the list is part of the check, as is the record address given to the sixth call
    // alone.
    play({"stage-n", 0x8010B328},
         {
             {"every call, without arguments but the terrain record",
              {},
              {},
              {0x8004FD30, 0x80025D98, 0x80109EEC, 0x80109CE0, 0x8003BCF4, {0x801109D4, 0x800F2418}, 0x8003C048},
              only()},
         });
}

Values colours(u8 at_18, u8 at_19, u8 at_1A) { return {{colour_18, at_18}, {colour_19, at_19}, {colour_1A, at_1A}}; }

// Three different values, so that a row that keeps the colours cannot be confused with one that
// sets them all alike.
const Values old_colours = colours(1, 2, 3);

TEST(MainActorDisplay, SetsTheColoursByModeAndPhaseThenUpdatesTheTransforms) {
    // follow_parent is expected in each row, whether or not a mode is set.
    const Calls updated{{follow_parent, main_actor}};
    auto row = [&](const char* name, u8 before, u8 phase_byte, u8 after, const Values& result) {
        return Row{name,
                   old_colours + Values{{colour_mode_byte, before}, {colour_phase_byte, phase_byte}},
                   {},
                   updated,
                   only(Values{{colour_mode_byte, after}} + result)};
    };
    // In the mode byte 0x10 is flash, 0x20 hold, 0x40 dim and 0x80 pulse; 0x02 is added as a mark
    // once a mode is found. Hold by itself does not count, so 0x20 is cleared to 0. Flash gives
    // 0xD0 when the phase byte & 0x32 is 2: 0xC3 passes, but 0x12 and 0x23 fail because of bits 4
    // and 5. On other phases the colour falls back to dim, pulse or a plain 0x80.
    const Rows rows{
        row("no mode stays none", 0x00, 0, 0x00, old_colours),
        row("hold alone is no mode", 0x20, 0x02, 0x00, old_colours),
        row("hold keeps the colours", 0x30, 0x02, 0x32, old_colours),
        row("flash on phase 2", 0x10, 0x02, 0x12, colours(0xD0, 0xD0, 0xD0)),
        row("flash on phase 3", 0x10, 0x03, 0x12, colours(0xD0, 0xD0, 0xD0)),
        row("flash on 0x42", 0x10, 0x42, 0x12, colours(0xD0, 0xD0, 0xD0)),
        row("flash on 0xC3", 0x10, 0xC3, 0x12, colours(0xD0, 0xD0, 0xD0)),
        row("flash whatever bits 2-3 hold", 0x10, 0x0E, 0x12, colours(0xD0, 0xD0, 0xD0)),
        row("flash, other phase: 0x80", 0x10, 0x01, 0x12, colours(0x80, 0x80, 0x80)),
        row("flash, other phase in bits 4-5: 0x80", 0x10, 0x12, 0x12, colours(0x80, 0x80, 0x80)),
        row("flash, other phase, dim: 0x20", 0x50, 0x23, 0x52, colours(0x20, 0x20, 0x20)),
        row("dim alone", 0x40, 0x02, 0x42, colours(0x20, 0x20, 0x20)),
        row("a mode already marked keeps its mark", 0x42, 0, 0x42, colours(0x20, 0x20, 0x20)),
    };
    play({"stage-n", 0x80109CE0}, rows);
}

TEST(MainActorDisplay, PulsesColourByte18WithTheSineOfThePhase) {
    auto pulse = [](const char* name, u8 before, u8 phase_byte, s32 angle, s32 sine, u8 at_18) {
        // Only the byte at +0x18 pulses; the other two take the dim value 0x20.
        return Row{name,
                   old_colours + Values{{colour_mode_byte, before}, {colour_phase_byte, phase_byte}},
                   {math::sin, sine},
                   {{math::sin, angle}, {follow_parent, main_actor}},
                   only(Values{{colour_mode_byte, u8(before | 2)}} + colours(at_18, 0x20, 0x20))};
    };
    // The angle is the low four bits times 128, so 0xF5 gives 5 * 128 = 640. The colour is 48 plus
    // the sine shifted right by 6: 4096 gives 48 + 64 = 112, and -640 gives 48 - 10 = 38. In the
    // last row flash is set too, but 0x13 is not a flash phase, so the pulse shows.
    play({"stage-n", 0x80109CE0}, {
                                      pulse("a sine of 0", 0x80, 0x00, 0, 0, 48),
                                      pulse("a full sine", 0x80, 0x0F, 1920, 4096, 112),
                                      pulse("the phase is the low four bits", 0x80, 0xF5, 640, 2048, 80),
                                      pulse("a negative sine", 0x80, 0x01, 128, -640, 38),
                                      pulse("flash, other phase", 0x90, 0x13, 384, 1024, 64),
                                  });
}

TEST(MainActorDisplay, HandsTheActorOverOnlyWhenItsByte01IsNonzero) {
    // The mode is 0 in both rows, so the second call depends on the byte at +1 alone and comes
    // after follow_parent.
    play({"stage-n", 0x80109CE0},
         {
             {"+0x01 nonzero",
              {{byte_01, 1}, {colour_mode_byte, 0}},
              {},
              {{follow_parent, main_actor}, {resident_8003CCA4, main_actor}},
              only()},
             {"+0x01 zero", {{byte_01, 0}, {colour_mode_byte, 0}}, {}, {{follow_parent, main_actor}}, only()},
         });
}

}  // namespace
}  // namespace test
