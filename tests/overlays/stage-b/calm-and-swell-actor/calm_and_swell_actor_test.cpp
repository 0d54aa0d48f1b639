/*
 * Plays an actor that alternates at random between a calm and a swell mode and draws a field of
 * dots, groups of elements and points along a path. The update moves a count, a drift and a timer;
 * the drawing code reads the count to decide how many dots to draw and the mode to raise or lower
 * the element level. Dots come from a fixed-seed generator, which the test repeats to predict
 * their coordinates. The byte main_actor_2A, at 43 or 44, selects between variants of the actor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, draw_dot_field = 0x8013AD90, draw = 0x8013B118;

// drift is the first of three adjacent halfwords, one for each axis. mode_timer starts a run of
// five through element_level, so a list given at mode_timer also covers the fields after it.
constexpr Place state = self.u8(4), mode_byte = self.u8(5), drift = self.s16(0x2C), mode_timer = self.s16(0x50);
constexpr Place count = self.s16(0x52), half_54 = self.s16(0x54), element_phase = self.s16(0x56),
                element_level = self.s16(0x58);
constexpr Place main_actor_2A = mem.u8(0x800E7EAA), parameter_word = mem.s32(0x1F800090);

// With this bit set the update behaves as in a swell even in calm mode, and drawing switches to
// the pair of elements.
const Values bit_0x10_set = {mem.u16(0x800BFE56), 0x10};

// The count falls by 3 in calm and rises by 3 in swell, while +0x54 moves by 1 the opposite way,
// though not on every tick: it changes with the timer at 8 but not at 9. Calm stops at 341 and -8,
// swell at 1024 and -40.
TEST(CalmAndSwellActor, RunsItsCalmAndSwellModes) {
    const Values given = {{state, 1}, {main_actor_2A, 43}, {mode_timer, 8}, {count, 500}, {half_54, -20}};
    // When the timer is 0 a random number picks the next mode: 24576 still gives a swell, 24577 a
    // calm. The calm's length comes from a second number, 300 for 9 << 10 and 450 for 10 << 10. A
    // swell makes a call between its second and third numbers, so the order of the answers
    // matters. The z drift uses +0x54 after its change, hence -19 rather than -20.
    play({"stage-b-01", 0x8013AB0C, {self}, given, {math::sin, {4096, -4096}}, {math::sin}},
         {
             {"set up with main_actor +0x2A at 44",
              {{state, 0}, {main_actor_2A, 44}},
              {},
              {},
              only({{self.u8(1), 1},
                    {state, 1},
                    {mode_timer, {0, 341, 0, 0, 4096}},
                    {self.u32(0x5C), 0x505050},
                    {self.s16(0x60), {51, 3072, 2099, 1024}}})},
             {"calm", {}, {}, {}, {{mode_timer, {7, 497, -19}}, {drift, {-8, 8, -19}}}},
             {.name = "reads the new +0x54 before the drift",
              .accesses = {etc, store(half_54, -19), load(half_54), load(drift), store(drift, -8), etc}},
             {"between changes of +0x54", {{mode_byte, 1}, {mode_timer, 9}}, {}, {}, {mode_timer, {8, 503, -20}}},
             {"bit 0x10 of 0x800BFE56 set", bit_0x10_set, {}, {}, {count, {503, -21}}},
             {"calm leaves 341", {count, {341, -8}}, {}, {}, {count, {341, -8}}},
             {"swell leaves 1024", {{mode_byte, 1}, {count, {1024, -40}}}, {}, {}, {count, {1024, -40}}},
             {"a swell",
              {mode_timer, 0},
              {resident_rand, {24576, 0x10, 3 << 10}},
              {resident_rand, resident_rand, {0x80074590, 129, -7, -60}, resident_rand},
              {{mode_byte, 1}, {mode_timer, 150}}},
             {"a calm",
              {{mode_timer, 0}, {mode_byte, 1}},
              {resident_rand, {24577, 9 << 10}},
              {resident_rand, resident_rand},
              {{mode_byte, 0}, {mode_timer, 300}}},
             {"a long calm",
              {mode_timer, 0},
              {resident_rand, {24577, 10 << 10}},
              {resident_rand, resident_rand},
              {mode_timer, 450}},
             {"closing", {state, 2}, {}, {0x8007A624}, only()},
         });
}

/// Bits 16 to 26 of the generator's nth state.
int number(int n) {
    // The unsigned type matters, because the multiplication is meant to wrap at 32 bits. number(0)
    // comes from the seed itself, before any step.
    unsigned state = 1234567;
    while (n--) state = state * 0x7D2B89DD + 1;
    // Eleven bits give 0 to 2047, the width of the cube in which the dots lie.
    return state >> 16 & 0x7FF;
}

// The first dot takes numbers 0 to 2 and the second 4 to 6. A dot's packet is written only after
// the next dot has been accepted, so a second dot out of range also keeps the first from being
// drawn.
TEST(CalmAndSwellActor, DrawsEachDotOnceTheNextIsStaged) {
    constexpr Record buffer{0x000C0000}, table = record(1);
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_entry = table.u32(1024), staged_dot = mem.s16(0x1F8000C0);
    // The centre values of 1024 put the cube's corner at 0, so staged coordinates equal the
    // generated numbers. A depth of 1535 is the last that gives a dot two pixels wide; 1536 gives
    // one.
    const Values given = {{prim_buffer_ptr, buffer},
                          {mem.u32(0x800ED8C8), table},
                          {ot_entry, 0x1234},
                          {gte::data(19), 1535},
                          {mem.s16(0x1F8000D0), {0, 1024, 0, 1024, 0, 1024}}};
    // Expects one GTE perspective transform, with the dot's three coordinates already in the input
    // registers when it runs.
    const auto dot = [](int n) -> Calls {
        return {{gte::rtps, with({{gte::data(0), xy(number(n), number(n + 1))}, {gte::vz0, number(n + 2)}})}};
    };
    // Moves the cube so that the second dot lies there.
    const auto second_at = [&](int y, int z) -> Values {
        // Subtracting the second dot's own numbers places it at exactly y and z. The drift moves
        // by the same amount as the corner, so the two cancel and the staged offsets stay as
        // generated.
        const int corner_y = y - number(5), corner_z = z - number(6);
        return {{mem.s16(0x1F8000D6), corner_y + 1024},
                {mem.s16(0x1F8000DA), corner_z + 1024},
                {drift, {0, corner_y, corner_z}}};
    };
    // A drawn dot takes 16 bytes of the primitive buffer. none also requires the ordering table
    // entry to keep 0x1234, so nothing may be linked in for a rejected dot.
    const Values one = {prim_buffer_ptr, buffer + 16}, none = {{prim_buffer_ptr, buffer}, {ot_entry, 0x1234}};
    // count + 1 dots are tried, so -1 only sets up the view. Each new packet goes to the head of
    // the list: the first tag points to 0x1234, the second, 0x030C0000, to the first packet.
    // Screen x of 319 is drawn and 320 is not. Up to z 10000 a dot passes at y 0; from there to
    // 11500 it needs y of -9000 or less. Staged values wrap to 11 bits, so 7 - 2048 adds 7 again.
    play({"stage-b-01", draw_dot_field, {self}, given, {gte::rtps, xy(319, 900)}},
         {
             {"no room", {prim_buffer_ptr, 0x0CBE68}, {}, {}, only()},
             {.name = "the other limit",
              .given = {{prim_buffer_ptr, 0x0CBE68}, {mem.u8(0x1F800135), 1}},
              .holds = {prim_buffer_ptr, 0x0CBE78}},
             {.name = "reads the limit's byte before prim_buffer_ptr, and the view's row before its origin",
              .given = {{prim_buffer_ptr, 0x0CBE68}, {mem.u8(0x1F800135), 1}},
              .accesses = {etc, store(frame(72).u32(24)), load(mem.u8(0x1F800135)), load(prim_buffer_ptr),
                           load(mem.s16(0x1F800104)), load(mem.s16(0x1F800106)), load(mem.s16(0x1F800108)),
                           load(mem.s16(0x1F8000D2)), store(frame(72).s16(16)), load(mem.s16(0x1F8000D6)),
                           store(frame(72).s16(18)), load(mem.s16(0x1F8000DA)), store(frame(72).s16(20)), etc}},
             {"sets the view",
              {{count, -1},
               {mem.s16(0x1F800104), {-3, 200, 4096}},
               {mem.s32(0x1F80010C), {1, 2, 3}},
               {drift, {5, 6, 7}}},
              {0x80084220, sets({behind(a1).s32(0), {10, 20, 30}})},
              {{0x80084660, 0x1F8000F8}, {0x80084220, halves({-2, 100, 2048}), 0x1F800014}, {0x80084690, 0x1F800000}},
              {none,
               {mem.s32(0x1F800014), {11, 22, 33}},
               {staged_dot, {(number(0) + 7) & 0x7FF, (number(1) - 94) & 0x7FF, (number(2) + 7) & 0x7FF}}}},
             {.name = "two dots",
              .given = {count, 1},
              .holds = {{buffer.u32(0), {0x03001234, 0x60FFFFFF, xy(319, 900), 0x00020002, 0x030C0000}},
                        {ot_entry, buffer + 16},
                        {prim_buffer_ptr, buffer + 32},
                        {staged_dot, {number(7), number(8), number(9)}}},
              .commands = Calls{dot(0), dot(4)}},
             {.name = "far", .given = {gte::data(19), 1536}, .holds = {buffer.u32(12), 0x00010001}},
             {.name = "off screen", .answers = {gte::rtps, xy(320, 0)}, .holds = none},
             {.name = "not projected", .answers = {gte::rtps, sets({gte::flag, 0x80000000})}, .holds = none},
             {.name = "prim_buffer_ptr one at z 10000", .given = second_at(0, 10000), .holds = one},
             {.name = "prim_buffer_ptr one at y -9000, z 11500", .given = second_at(-9000, 11500), .holds = one},
             {.name = "prim_buffer_ptr one at z 11501", .given = second_at(-9000, 11501), .holds = none},
             {.name = "prim_buffer_ptr one at y -8999, z 10001",
              .given = second_at(-8999, 10001),
              .holds = {none, {staged_dot, {number(0), number(1), number(2)}}}},
         });
}

// Away from the pair case, draw starts with the dot field. Calm at level 4096 then adds nothing,
// whereas a swell at level 0 still draws its six elements.
TEST(CalmAndSwellActor, DrawsTheElementGroupsAndTheClosingGroup) {
    constexpr Address resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768, resident_800A1CCC = 0x800A1CCC;
    // Packed bytes read low end first, so 0x030201 becomes 1, 2, 3 in the pair's expected
    // argument.
    Values given = {
        {main_actor_2A, 43}, {element_level, 4096}, {mem.u32(0x8010A47C), {70, 0, 71, 0, 0x030201, 0x060504, 72}}};
    Calls elements = {{draw_dot_field, self}, resident_rand};
    // The six handles lie 8 bytes apart and the six element words 4 apart, so the two tables need
    // different strides.
    for (int i = 0; i < 6; ++i) {
        given = given + Values{{mem.u32(0x8010A434 + 8 * i), 50 + i}, {mem.u32(0x8010A464 + 4 * i), 60 + i}};
        elements = {elements,
                    {resident_800318A0, words({50 + i}), self + 0x5C, resident_800A1CCC},
                    {resident_80027768, 60 + i, 0, -160, 2}};
    }
    // Both elements of the pair use the same shape and phase and differ only in the word read from
    // the table.
    const auto pair_element = [&](int at, int phase) -> Calls {
        return {{resident_800318A0, words({at}), points_to({pointee.u8(0), {1, 2, 3}}), resident_800A1CCC},
                {resident_80027768, 0x80143B4C, 0, 0, phase}};
    };
    // The level's limit is tested before the step, so it can overshoot: 4095 + 204 = 4299 in calm,
    // and 100 - 128 = -28 in swell. A random 0x381 adds 0x181 to the element parameter but only 1
    // to each closing one. Those closing values are checked at the moment of each call, because
    // the second overwrites the first. Phases wrap as well: 0xF8 becomes 0x18.
    play({"stage-b-01", draw, {self}, given, {resident_rand, 0x381}, {0x800329E0}},
         {
             {"calm at level 4096", {mem.u8(0x1F800207), 5}, {}, {draw_dot_field}, only()},
             {"calm at level 4095",
              {{element_level, 4095}, {element_phase, 62}},
              {},
              elements,
              only({{element_level, 4299}, {element_phase, 2}, {parameter_word, 4299 + 0x181}})},
             {"swell", {{mode_byte, 1}, {element_level, 100}, {element_phase, 62}}, {}, elements, {element_level, -28}},
             {"swell at level 0",
              {{mode_byte, 1}, {element_level, 0}, {element_phase, 62}},
              {},
              elements,
              {element_level, 0}},
             {"bit 0x10 of 0x800BFE56 set",
              {bit_0x10_set, {element_phase, 0xF8}, {mem.u16(0x1F80017C), 1}, {parameter_word, 9}},
              {},
              {pair_element(70, 0x18), pair_element(71, 0x18)},
              only({{element_phase, 0x18}, {parameter_word, 0}})},
             {"closing group",
              {{mem.u8(0x1F800207), 4}, {self.s16(0x62), 1000}, {self.s16(0x66), 2000}},
              {},
              {draw_dot_field,
               {resident_800318A0, words({72}), words({0x060504}), resident_800A1CCC},
               resident_rand,
               {resident_80027768, 0x80143270, 0, -100, 0, with({parameter_word, 1001})},
               resident_rand,
               {resident_80027768, 0x80143198, 0, -100, 0, with({parameter_word, 2001})}}},
         });
}

// Points come first from a list of 8-byte entries, three coordinates and a word index, and then
// from positions computed along a path.
TEST(CalmAndSwellActor, DrawsPointsOnThePointPath) {
    constexpr Address resident_80032EB8 = 0x80032EB8, resident_800328EC = 0x800328EC;
    constexpr Place word_84 = mem.s32(0x1F800084);
    Machine machine("stage-b-01");
    // The last listed point's word index lies beyond the four words, in the copy of the first point.
    machine.given({{main_actor_2A, 44},
                   {word_84, 5},
                   {mem.u8(0x1F800207), 2},
                   {mem.u32(0x8010A3DC), {10, 11, 12, 13}},
                   {mem.s16(0x8010A3EC), {77, 0, 0, 2}},
                   {mem.s16(0x8010A42C), {1, 2, 3, 4}}});
    // An answer of 0 lets a point be drawn and 1 skips it. The zeros in first and ninth place pick
    // the entries at 0x8010A3EC and 0x8010A42C, which is 0x40 = 8 * 8 bytes further on; the other
    // two pick computed points.
    machine.answer(resident_80032EB8, {0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 1});
    machine.answer(math::cos, 4096).answer(math::sin, -2048).ignore({resident_80032EB8, math::cos, math::sin});
    machine.call(draw, self);
    // Each listed point drawn triples the word at 0x1F800084 and copies it to the next one: 5
    // becomes 15, then 45. The computed point that follows still sees 45, so the scaling builds up
    // only across the list. Index 2 selects 12, while index 4 runs past 13 and picks up 77.
    EXPECT_THAT(machine, Called({{0x800329E0, 6},
                                 {resident_800328EC, 12, with({word_84, {15, 15}})},
                                 {resident_800328EC, 77, with({{word_84, {45, 45}}, {gte::data(0), xy(1, 2)}})},
                                 {resident_800328EC, 11,
                                  with({{word_84, {45, 45}}, {gte::data(0), xy(20118, -6153)}, {gte::vz0, 12519}})},
                                 {resident_800328EC, 10, with({gte::vz0, 12944})}}));
    // A listed point reads its word index before it sets the words at 0x1F800084 and 0x1F800088.
    EXPECT_THAT(machine,
                Accessed({etc, load(frame(216).s16(38), 2), load(word_84, 5), store(word_84, 15),
                          store(mem.s32(0x1F800088), 15), load(frame(216).u32(24), 12), resident_800328EC, etc}));
}

}  // namespace
}  // namespace test
