/*
 * Checks a pool of particles that is run once a call for an object. Live slots are moved,
 * projected and drawn, while free slots spend a limited number of attempts to start new particles.
 * A slot word of 0 means free; any other value goes to the draw call, whose answer replaces it.
 * The object's x chooses between ten near patterns with eight attempts a call and, from 9039, four
 * far patterns with four attempts. Each group has its own counter, which carries on from call to
 * call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_particle_pool = 0x801104D0, resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC,
                  resident_80027A4C = 0x80027A4C, resident_rand = 0x8009A450, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80;
// The position and velocity tables are each 0x640 = 1600 bytes long, room for 200 entries of 8
// bytes, and the slot words follow directly. One index serves all three.
constexpr Address particle_pos_table = 0x80125BEC, particle_vel_table = 0x8012622C, particle_slot_table = 0x8012686C,
                  new_particle_draw_word = 0x8011B228;
constexpr Place x = self.s16(0x2C), particle_phase_a = mem.u32(0x8011CE58), particle_phase_b = mem.u32(0x8011CE5C),
                word_8011B224 = mem.u32(0x8011B224), scale = mem.s32(0x1F800084), second_scale = mem.s32(0x1F800088),
                extra = mem.u32(0x1F800090);

Place slot(int i) { return mem.u32(particle_slot_table + 4 * i); }
Place position(int i) { return mem.s16(particle_pos_table + 8 * i); }
Place velocity(int i) { return mem.s16(particle_vel_table + 8 * i); }
// Expects count slots from first on to hold the word that a newly started particle gets.
Values lives(int first, int count) {
    Values v;
    for (int i = first; i < first + count; ++i) v = v + Values{{slot(i), new_particle_draw_word}};
    return v;
}

// Far from every window, so that free slots only spend the budget.
const Values quiet = {{x, 0}};

TEST(ParticlePool, MovesDrawsAndEndsLiveParticles) {
    // 0x77 and 0x1234 are markers that have to reach the draw call, the first as its second
    // argument and the second copied from scale to second_scale. extra starts at 0xEEEE so that
    // its clearing shows.
    const Values particle = {{slot(0), 0x8011B300}, {position(0), {10, 20, 30}}, {velocity(0), {1, -31, 3}},
                             {scale, 0x1234},       {word_8011B224, 0x77},       {extra, 0xEEEE}};
    // The old velocity moves the particle before 25 is added to it: y becomes 20 - 31 = -11, then
    // vy becomes -31 + 25 = -6. In the last row the slot freed by the draw call is not filled
    // again in the same call. The eight attempts go to later slots and take the counter from 0 to
    // 8, although x = 0 lies in no window.
    play({"stage-l-02", run_particle_pool, {self}, quiet + particle},
         {{"moves, gains 25 in vy, is drawn and takes the draw call's word",
           {},
           {resident_80027A4C, 0x8011B400},
           {{resident_800329E0, 6},
            {resident_800317CC, -50, with({{gte::vxy0, xy(11, -11)}, {gte::vz0, 33}})},
            {resident_80027A4C, 0x8011B300, 0x77, any, 0x1F800088, with({{second_scale, 0x1234}, {extra, 0}})},
            etc},
           {{position(0), {11, -11, 33}}, {velocity(0), {1, -6, 3}}, {slot(0), 0x8011B400}}},
          {"resident_800317CC answers 1: ended without drawing",
           {},
           {resident_800317CC, 1},
           {resident_800329E0, resident_800317CC, etc},
           {{slot(0), 0}}},
          {"a draw call that answers 0 ends it; the slot waits for the next call",
           {},
           {resident_80027A4C, 0},
           {resident_800329E0, resident_800317CC, resident_80027A4C, resident_rand, resident_rand, etc},
           {{slot(0), 0}, {particle_phase_a, 8}}}});
}

TEST(ParticlePool, GravityAddsTwentyFiveToVyEachCall) {
    Machine machine("stage-l-01");
    // The draw call's nonzero answer keeps slot 0 live through all three calls.
    machine.given(quiet + Values{{slot(0), 0x8011B300}, {position(0), {0, 0, 0}}, {velocity(0), {0, -31, 0}}})
        .answer(resident_80027A4C, 0x8011B300);
    // vy is -31, -6 and 19 in turn, so y goes to -31, then -31 - 6 = -37, then -37 + 19 = -18.
    const s32 expected[] = {-31, -37, -18};
    for (s32 y : expected) {
        // The calls share one machine, so the velocity and slot word left by one are the input of
        // the next.
        machine.call(run_particle_pool, self);
        EXPECT_EQ(s16(machine[mem.s16(particle_pos_table + 2)]), y);
    }
}

TEST(ParticlePool, NearPatternsStartOutFromTheObject) {
    // rand's 0x12345: angle bits 837, speed bits 5, z bits 837, vy bits 5.
    const Answers fixed = {{resident_rand, 0x12345}, {resident_cos, 4096}, {resident_sin, 0}};
    // The counter moves on before it picks a pattern: from 9 the first is pattern 0 and the eighth
    // is 7. The start lies 100 from the object along the angle, so a cosine of 4096 gives x 8100
    // and 2048 gives 8050; the speed 14 shrinks to 7 in the same way. For pattern 7, vy is -53 and
    // the start height becomes -3382 + 53. At x = -1 the eight attempts still run through 7, 8, 9
    // and 0 to 4.
    play({"stage-l-02", run_particle_pool, {self}, {{x, 8000}}, fixed},
         {{"eight spawns a call, in the lowest free slots; the counter wraps after 9",
           {particle_phase_a, 9},
           {},
           {{resident_800329E0, 6},
            resident_rand,
            resident_rand,
            resident_rand,
            {resident_cos, 837 - 1024},
            {resident_sin, 837 - 1024},
            etc},
           lives(0, 8)
               + Values{{slot(8), 0},
                        {particle_phase_a, 7},
                        {position(0), {8100, -3446, 9891}},
                        {velocity(0), {14, -5, 0}},
                        {position(1), {8100, -3318, 9146}}}},
          {"pattern 2: the speed (r2 AND 63) + 15 and the angle + 2048",
           {particle_phase_a, 1},
           {},
           {etc},
           {{position(0), {8100, -2934, 10736}}, {velocity(0), {(0x12345 & 63) + 15, -5, 0}}}},
          {"pattern 6 draws its depth and a vy 32 lower",
           {particle_phase_a, 5},
           {},
           {resident_800329E0,
            resident_rand,
            resident_rand,
            resident_rand,
            resident_rand,
            {resident_cos, 837 - 1024},
            etc},
           {{position(0), {8100, -3382, 837 + 6947}}, {velocity(0), {14, -37, 0}}}},
          {"patterns 7 to 9 lower their start height by their vy",
           {particle_phase_a, 6},
           {},
           {resident_800329E0,
            resident_rand,
            resident_rand,
            resident_rand,
            resident_rand,
            {resident_cos, 837 + 2048},
            {resident_sin, 837 + 2048},
            etc},
           {{position(0), {8100, -3382 + 53, 837 + 11011}}, {velocity(0), {14, -53, 0}}}},
          {"pattern 4 with a sine of -4096: z moves by the sine too",
           {particle_phase_a, 3},
           {{resident_cos, 2048}, {resident_sin, -4096}},
           {etc},
           {{position(0), {8050, -3062, 8592 - 100}}, {velocity(0), {7, -5, -14}}}},
          {"x = -1 is in no window: 0 to 6 test it unsigned, 7 to 9 signed",
           {{x, -1}, {particle_phase_a, 6}},
           {},
           {etc},
           {{slot(0), 0}, {particle_phase_a, 4}}}});
}

TEST(ParticlePool, NearWindowsSpendTheirTurn) {
    // An attempt outside its window uses up its slot as well: at 8300, pattern 1 leaves slot 0
    // empty and pattern 2 fills slot 1. At 9038, patterns 7, 8 and 9 fill slots 0 to 2, pattern 0
    // leaves slot 3 empty, and the counter still goes on to 4.
    play({"stage-l-01", run_particle_pool, {self}, {}, {{resident_rand, 0}}},
         {{"8300 is past the window of patterns 0 and 1; the attempt still spends budget and pattern",
           {{x, 8300}, {particle_phase_a, 0}},
           {},
           {etc},
           {{slot(0), 0}, {slot(1), new_particle_draw_word}, {slot(8), 0}, {particle_phase_a, 8}}},
          {"8299 is inside", {{x, 8299}, {particle_phase_a, 0}}, {}, {etc}, {{slot(0), new_particle_draw_word}}},
          {"9038 still takes the near patterns and eight spawns",
           {{x, 9038}, {particle_phase_a, 6}},
           {},
           {etc},
           lives(0, 3) + Values{{slot(3), 0}, {particle_phase_a, 4}}}});
}

TEST(ParticlePool, FarPatternsStartAtTheObjectsXWithAHeightByX) {
    // The low ten bits of 0x12345 are 837 and its low eight are 69. The expected depths use both,
    // as in 69 + 11734 for pattern 3.
    const Answers fixed = {{resident_rand, 0x12345}, {resident_cos, 4096}, {resident_sin, 0}};
    // From 0 the four attempts take patterns 1, 2, 3 and 0, so the counter ends at 0 again. At
    // 9039 pattern 3 is outside its window, which leaves slot 2 empty between filled ones. The
    // speed is drawn after the sine, so the sine has to survive that call: -4096 then gives a z
    // speed of -14.
    play({"stage-l-02", run_particle_pool, {self}, {}, fixed},
         {{"9039: four attempts from the far patterns, no start offset; pattern 3's window is 9747 to 10000",
           {{x, 9039}, {particle_phase_b, 0}},
           {},
           {{resident_800329E0, 6},
            resident_rand,
            resident_rand,
            {resident_cos, 837 + 2048},
            {resident_sin, 837 + 2048},
            resident_rand,
            etc},
           lives(0, 2) + lives(3, 1)
               + Values{{slot(2), 0},
                        {slot(4), 0},
                        {particle_phase_b, 0},
                        {position(0), {9039, -3062, 7592}},
                        {velocity(0), {14, -5, 0}},
                        {position(1), {9039, -3062, 837 + 6952 - 512}}}},
          {"the sine, kept over the speed's draw, gives the z speed",
           {{x, 9039}, {particle_phase_b, 0}},
           {{resident_cos, 2048}, {resident_sin, -4096}},
           {etc},
           {{position(0), {9039, -3062, 7592}}, {velocity(0), {7, -5, -14}}, {slot(0), new_particle_draw_word}}},
          {"10237 starts at y -4022",
           {{x, 10237}, {particle_phase_b, 3}},
           {},
           {etc},
           {{position(0), {10237, -4022, 6952}}}},
          {"pattern 3 outside its window draws nothing",
           {{x, 10001}, {particle_phase_b, 2}},
           {},
           {{resident_800329E0, 6}, resident_rand, resident_rand, resident_cos, resident_sin, resident_rand, etc},
           {{slot(0), 0}, {slot(1), new_particle_draw_word}, {particle_phase_b, 2}}},
          {"pattern 3 inside it",
           {{x, 10000}, {particle_phase_b, 2}},
           {},
           {etc},
           {{position(0), {10000, -2990, (0x12345 & 255) + 11734}}}}});
}

TEST(ParticlePool, EntryBeforeTheCosineOfPatterns7To9GoesOnWithTheCallersRegisters) {
    // The caller has placed slot 5's particle and holds its angle in s0, its vy in v0 and the start height in v1.
    Machine machine("stage-l-01");
    // The cosine of 2048 takes half of the 100 in s4 and of the speed 14 in s3, giving x + 50 and
    // a speed of 7; the sine of -4096 gives z - 100 and -14. The -53 in v0 goes into the start
    // height, while vy is expected to be 0. The run is cut at the third call.
    machine
        .given({{x, 8100},
                {s0, 837 + 2048},
                {v0, -53},
                {v1, -3382},
                {s1, particle_pos_table + 8 * 5},
                {s2, particle_vel_table + 8 * 5},
                {s3, 14},
                {s4, 100},
                {s5, particle_slot_table + 4 * 5},
                {s6, self},
                {s7, 1},
                {fp, new_particle_draw_word},
                {position(5), {8100, -3382, 11848}}})
        .answer({{resident_cos, 2048}, {resident_sin, -4096}, {resident_rand, 0}})
        .stop_after(3);
    // This address lies 0x468 bytes past the start of run_particle_pool, so the routine's opening
    // does not run and the registers above have to supply what this stretch needs.
    machine.call(0x80110938);
    // The next free slot then spends the last of the budget.
    EXPECT_THAT(machine, Called({{resident_cos, 837 + 2048}, {resident_sin, 837 + 2048}, resident_rand}));
    // The counter goes from 0 to 1 through the one attempt that follows slot 5.
    EXPECT_THAT(machine, Holds({{position(5), {8150, -3382 + 53, 11848 - 100}},
                                {velocity(5), {7, 0, -14}},
                                {slot(5), new_particle_draw_word},
                                {particle_phase_a, 1}}));
}

}  // namespace
}  // namespace test
