/*
 * Follows a burst of 21 sparks from set-up to its end, then checks the drawer that turns the
 * sparks into linked dot packets. The life tests call one routine repeatedly on the same machine,
 * because state, countdown and sparks carry over in the record from call to call. The drawing
 * tests start from one shared scene and script the sine, cosine and projection answers, so each
 * offset can be worked out by hand. The last test enters the drawer halfway through a dot, with
 * the registers it expects there already filled.
 */
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address burst = 0x80111670, draw = 0x801117C8, resume_dot = 0x8011185C;
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624, resident_800329E0 = 0x800329E0,
                  resident_800317CC = 0x800317CC, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  packets = 0x80100000;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                point_ot_slot = mem.u32(0x1F800080);

Place state(Record self) { return self.u8(4); }
Place countdown(Record self) { return self.u8(7); }
Place run_flag(Record self) { return self.u8(1); }
// Four bytes a spark: height, spread, age and red, in the order the drawer reads them.
Place spark(Record self, int i) { return self.u8(0x34 + 4 * i); }

TEST(SparkBurst, SetsUpAtItsPointAndAgesInTheSameCall) {
    Machine machine("stage-j-01");
    const Record self = machine.record();
    // The order of the draws is part of the check: height and spread for spark after spark, then a
    // second round with one fade each, 63 in all. A 64th draw would make at() throw.
    std::vector<s32> draws;
    for (int i = 0; i < 21; ++i) draws.insert(draws.end(), {0x4000 + 9 * i, 0x1200 + 11 * i});
    // The fade is bits 10 and 11 of the draw plus 2. The other bits are set so that a wrong mask
    // or shift would change the result.
    for (int i = 0; i < 21; ++i) draws.push_back(0x7000 | (i % 4) << 10 | 0x3FF);  // fades of 2 to 5
    size_t next = 0;
    machine.answer(resident_rand, [&](Machine&) { return draws.at(next++); });
    machine.call(burst, self);
    EXPECT_EQ(next, draws.size());
    // The countdown stands at 49, not 50, and the age at 2, because the first call also ages the
    // sparks. No fade is among the values held afterwards, so it has to be drawn again at each
    // ageing.
    Values after{{state(self), 1}, {countdown(self), 49}, {run_flag(self), 1}, {self.s16(0x2C), {4832, -1189, 4512}}};
    // The height is the draw's low 7 bits plus 32, from 32 to 159; the spread is its low byte. For
    // i = 3 they are 27 + 32 = 59 and 0x21, and red is 255 - 5 = 250.
    for (int i = 0; i < 21; ++i)
        after += Values(spark(self, i), {(9 * i & 0x7F) + 32, (0x1200 + 11 * i) & 0xFF, 2, 255 - (i % 4 + 2)});
    EXPECT_THAT(machine, HoldsOnly(after));
}

TEST(SparkBurst, AgesFiftyTimesThenEnds) {
    Machine machine("stage-j-01");
    const Record self = machine.record();
    machine.answer(resident_rand, 0xC00);  // the largest fade, 5 a frame
    // Fifty calls add 2 to the age each time, giving 100, and take at most 5 × 50 = 250 from 255.
    // Red therefore ends at 5 or more and can't wrap below 0 within a burst's life.
    for (int call = 0; call < 50; ++call) machine.call(burst, self);
    EXPECT_THAT(machine, Holds({{state(self), 1},
                                {countdown(self), 0},
                                {spark(self, 0), {32, 0, 100, 5}},
                                {spark(self, 20), {32, 0, 100, 5}}}));

    // The run flag is cleared by hand to show that the ending call does not set it again. That
    // call takes the countdown from 0 to 255, which marks the end, and moves to state 2 without
    // drawing a number.
    machine.given({{run_flag(self), 0}});
    machine.call(burst, self);
    EXPECT_THAT(machine, Stored({{countdown(self), 255}, {state(self), 2}}));
    EXPECT_EQ(machine.count(resident_rand), 0u);

    // The record is handed over one call after the burst ended, not in the ending call itself.
    machine.call(burst, self);
    EXPECT_THAT(machine, Called({{resident_8007A624, self}}));
}

TEST(SparkBurst, StatesTwoAndThreeHandTheRecordToResident8007A624) {
    constexpr Record self = record(0);
    // States 2 and 3 act alike, and a larger state leaves the record untouched.
    play({"stage-j-01", burst, {self}}, {
                                            {"state 2", {state(self), 2}, {}, {{resident_8007A624, self}}, only()},
                                            {"state 3", {state(self), 3}, {}, {{resident_8007A624, self}}, only()},
                                            {"past the last state", {state(self), 4}, {}, {}, only()},
                                        });
}

constexpr Record self = record(0), ordering_table = record(1);
constexpr s32 slot = 5, earlier = 0x00ABCDEF;

u32 packet(int i) { return packets + 12 * i; }

// An x of 0x7FF0 lies just below the 16-bit limit, so spark 0's move of 250 gives 33002, which
// wraps to -32534.
const Values drawing{{prim_buffer_ptr, packets},
                     {ot_base_ptr, ordering_table},
                     {point_ot_slot, slot},
                     {ordering_table.u32(4 * slot), earlier},
                     {self.s16(0x2C), {0x7FF0, -200, 3000, 0}}};

TEST(SparkBurstDrawing, DrawsNothingWhenResident800317CCAnswersNonzero) {
    // The burst's point is loaded as the vertex before resident_800317CC is asked. On a nonzero
    // answer neither the packet buffer nor the ordering table may change.
    play({"stage-j-01", draw, {self}, drawing},
         {
             {"resident_800317CC answers 1",
              {},
              {resident_800317CC, 1},
              {{resident_800329E0, 6},
               {resident_800317CC, -20, with({{gte::vxy0, xy(0x7FF0, -200)}, {gte::vz0, 3000}})}},
              only()},
         });
}

TEST(SparkBurstDrawing, LinksADotForEverySparkIntoThePointOtSlot) {
    Machine machine("stage-j-01");
    // The scripted answers are used up in call order: a cosine of the angle, a sine of the angle,
    // then a sine of the age times 16. Spark 0 thus gets 4096, 0 and 2048: 160 × 200 × 4096 >> 19
    // = 250 along x and 100 × 2048 >> 8 = 800 in height. Spark 1 gets 0, 4096 and -4096. The
    // closing 0 serves all later calls.
    machine.given(drawing)
        .given({{self.u8(0x34), {100, 200, 10, 0x77}},
                {self.u8(0x38), {159, 255, 100, 0x66}},
                {self.u8(0x3C), {0, 1, 1, 0x55}}})
        .answer(resident_cos, {4096, 0, -4096, 0})
        .answer(resident_sin, {0, 2048, 4096, -4096, 0});
    s32 dots = 0;
    // Each projection answers a different screen point, so a packet holding another dot's position
    // would be noticed.
    machine.answer(gte::rtps, [&](Machine& m) {
        m.set(gte::sxy2, xy(dots, 100 + dots));
        ++dots;
    });
    machine.call(draw, self);
    EXPECT_EQ(dots, 21);
    // What the entry at the resume point after that sine takes as it stands.
    const Argument at_second_dot = with(
        {{s6, self}, {s3, packet(1)}, {s4, packet(1) + 8}, {s2, self + 0x38}, {s5, 195}, {s7, 1}, {fp, 0x800F0000}});
    // Spark 0 moves 250 along x with y 800 less; spark 1 3187 along z with y 2544 more; spark 2's
    // offset of -1/16 of a unit rounds down to -1. x keeps its low 16 bits.
    EXPECT_THAT(machine, Issued({{gte::rtps, with({{gte::vxy0, xy(-32534, -1000)}, {gte::vz0, 3000}})},
                                 {gte::rtps, with({{gte::vxy0, xy(0x7FF0, 2344)}, {gte::vz0, 6187}})},
                                 {gte::rtps, with({{gte::vxy0, xy(0x7FEF, -200)}, {gte::vz0, 3000}})},
                                 etc}));
    // Angles step by 195, about 4096 / 21, and reach 3900 at the last spark. The register check at
    // the fifth sine or cosine call fixes what is live in mid-dot: the spark, the packet and its
    // third word, the angle and the index.
    EXPECT_THAT(machine, Called({{resident_800329E0, 6},
                                 resident_800317CC,
                                 {resident_cos, 0},
                                 {resident_sin, 0},
                                 {resident_sin, 160},
                                 {resident_cos, 195},
                                 {resident_sin, 195, at_second_dot},
                                 {resident_sin, 1600},
                                 {resident_cos, 390},
                                 {resident_sin, 390},
                                 {resident_sin, 16},
                                 etc,
                                 {resident_cos, 3900},
                                 {resident_sin, 3900},
                                 {resident_sin, 0}}));
    // Packet 20 has red 0 because its spark was left at zero. Each link word holds the packet
    // before it, and the first holds the slot's earlier content.
    EXPECT_THAT(machine, Holds({{mem.u32(packet(0)), {0x02000000 | earlier, 0x68000077, xy(0, 100)}},
                                {mem.u32(packet(1)), {0x02000000 | packet(0), 0x68000066, xy(1, 101)}},
                                {mem.u32(packet(2)), {0x02000000 | packet(1), 0x68000055, xy(2, 102)}},
                                {mem.u32(packet(20)), {0x02000000 | packet(19), 0x68000000, xy(20, 120)}},
                                {ordering_table.u32(4 * slot), packet(20)},
                                {prim_buffer_ptr, packets + 252}}));
}

TEST(SparkBurstDrawing, TheAreaEntryGoesOnWithTheDotAtHand) {
    // Entered after the first sine of a dot: s2 the spark, s0 the cosine product, s1 the age times 16, v0 the sine.
    Machine machine("stage-j-01");
    machine.given(drawing).given({{self.u8(0x34), {0, 4, 0, 0x11}}});
    // The index 20 makes this the last dot. s1 holds 32 while the spark's age byte is 0, so a
    // drawer that read the age again would give z = 3000 and not 3001.
    const Values registers{{s6, self}, {s3, packets}, {s4, packets + 8}, {s2, self + 0x34}, {s5, 0},        {s7, 20},
                           {s0, 0},    {s1, 32},      {v0, 4096},        {fp, 0x800F0000},  {sp, frame(64)}};
    machine.given(registers).answer(resident_sin, 0);
    machine.resume(draw, resume_dot);
    // 32 × 4096 × 4 >> 19 = 1 along z, and this is the last dot.
    EXPECT_THAT(machine, Issued({{gte::rtps, with({{gte::vxy0, xy(0x7FF0, -200)}, {gte::vz0, 3001}})}}));
    // One packet is linked and the buffer moves by 12 bytes, so the loop ends after this dot.
    EXPECT_THAT(machine, Holds({{mem.u32(packet(0)), {0x02000000 | earlier, 0x68000011}},
                                {ordering_table.u32(4 * slot), packet(0)},
                                {prim_buffer_ptr, packets + 12}}));
}

}  // namespace
}  // namespace test
