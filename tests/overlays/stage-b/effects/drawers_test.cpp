/*
 * Checks what the stage B drawers pass to resident routines and which packets they leave in the
 * primitive buffer. The model drawers turn record fields into a parameter word, GTE state and call
 * arguments; the point chain scales a drawing word for each of its points; the line effect builds
 * and links its packets itself. Registers are checked along with memory where a called routine or
 * the caller finds a value left in them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), packets = record(1), table = record(8);
constexpr Place parameter_word = mem.s32(0x1F800090);

TEST(ModelDrawers, AreSetUpAndDrawn) {
    constexpr Address resident_80031D24 = 0x80031D24, resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768;
    // The far colour is cleared from t0 to t2, and the parameter word stored from v0, the scratchpad's base in v1.
    const auto with_parameter = [&](s32 word) {
        return with({{parameter_word, word},
                     {gte::far_colour, {0, 0, 0}},
                     {v0, word},
                     {v1, 0x1F800000},
                     {t0, 0},
                     {t1, 0},
                     {t2, 0}});
    };
    const Call own_model = {resident_80027768, 0x80051234, 0x8000, -9, 0x81};
    Machine machine("stage-b-01");
    // The far colour is set again before each run because the drawers clear it: left at 0 by the
    // run before, a missing clear would not show. The rest of the record carries over from run to
    // run.
    const auto run = [&](Address start) { machine.given({gte::far_colour, {1, 2, 3}}).call(start, self); };
    machine.given({{self.u8(0x29), 0x81},
                   {self.s16(0x32), -9},
                   {self.u32(0x3C), 0x80051234},
                   {self.u16(0x44), 0x8000},
                   {self.s16(0x4E), {-512, -2, -3, 0x87F0}},
                   {mem.u8(0x8010A4CC), {1, 2, 3, 4, 5, 6, 7}}});

    run(0x8013CB9C);
    EXPECT_THAT(machine, Called({{resident_80031D24, self + 0x2C, self + 0x50, self + 0x48, with_parameter(-0x7810)},
                                 own_model}));
    // The vector handed over is three bytes of the table at 0x8010A4CC with the middle one
    // replaced by half +0x54 shifted down 3. That half is read unsigned: 0x87F0 >> 3 is 0x10FE, of
    // which the byte keeps 0xFE. The drawer before extends the sign of the same half instead, to
    // -0x7810. The next drawer takes its bytes from 4 further on, 5 and 7.
    run(0x8013CCDC);
    EXPECT_THAT(machine, Called({{resident_80031D24, self + 0x2C, points_to({pointee.u8(0), {1, 0xFE, 3}}), self + 0x48,
                                  with({{parameter_word, -2},
                                        {gte::far_colour, {0, 0, 0}},
                                        {v0, 0x87F0 >> 3},
                                        {v1, -2},
                                        {t0, 0},
                                        {t3, 0x8010A4CC}})},
                                 {resident_80027768, 0x80143660, 0, -30, -3}}));
    const Accesses halves_read_first = {etc, load(self.s16(0x50)), load(self.u16(0x54)), store(parameter_word), etc};
    EXPECT_THAT(machine, Accessed(halves_read_first));
    run(0x8013CD78);
    EXPECT_THAT(machine, Called({{resident_80031D24, any, points_to({pointee.u8(0), {5, 0xFE, 7}})},
                                 {resident_80027768, 0x80143930}}));
    EXPECT_THAT(machine, Accessed(halves_read_first));
    run(0x8013CF00);
    EXPECT_THAT(machine, Called({{resident_800318A0, self + 0x2C, 0x800A1CD4, self + 0x48, with_parameter(xy(-2, -3))},
                                 {resident_80027768, 0x801435D0, -512, -9, 0}}));

    // Draws the model eight times and adds 0x200 to half +0x4E after each copy, without resetting
    // it first. From -512 the second copy therefore sees 0, and the half ends at -512 + 8 * 512 =
    // 0xE00.
    run(0x8013CB08);
    EXPECT_THAT(machine, Called({{resident_80031D24, self + 0x2C, self + 0x50, self + 0x48, with_parameter(-0x7810)},
                                 own_model,
                                 {resident_80031D24, with({{self.u16(0x4E), 0}, {v0, 1}})},
                                 etc,
                                 own_model}));
    EXPECT_EQ(machine.count(resident_80027768), 8u);
    EXPECT_EQ(machine[self.u16(0x4E)], 0xE00);
    // The loop's test readies the position for the next copy on both of its ways, so the return leaves it too.
    EXPECT_THAT(machine, Holds({{v0, 0}, {a0, self + 0x2C}}));
}

TEST(ModelDrawers, MarkTheParameterWordWhereTheirCodeLies) {
    // The second drawer of a fixed model with a stack vector is the first one's code further on, and its marks
    // move with it.
    for (const auto& [drawer, mark] : {std::pair{0x8013CCDC, 0x8013CD44}, {0x8013CD78, 0x8013CDE0}}) {
        // Both marks lie 0x68 bytes past the start of their drawer.
        play({"stage-b-01", drawer, {self}},
             {{.name = "parameter word", .stores = {{parameter_word, any, marked(mark)}}}});
    }
}

TEST(PointChain, IsDrawnUntilResident800317CCStopsIt) {
    constexpr Address resident_800329E0 = 0x800329E0, resident_80031780 = 0x80031780, resident_800317CC = 0x800317CC,
                      resident_800328BC = 0x800328BC;
    constexpr Place drawing_word_84 = mem.s32(0x1F800084), point_count = self.s16(0x4E);
    // Each drawn point leaves its factor in v1 and the scaled value in v0.
    const auto point = [&](int number, s32 scaled, u32 factor) {
        // Points are 8 bytes apart in the record, so point n puts words 10 + 2n and 11 + 2n into
        // the first GTE vertex. The word at 0x1F800084 is scaled after resident_800317CC has set
        // it and before resident_800328BC is called.
        return Calls{
            {resident_800317CC, -9, with({gte::vxy0, {10 + 2 * number, 11 + 2 * number}})},
            {resident_800328BC, self, 77, with({{drawing_word_84, {scaled, scaled}}, {v0, scaled}, {v1, factor}})}};
    };
    // The factor table comes through a2 and a3; resident_800329E0 finds the record's word in v0, and the first
    // resident_80031780 call the scratchpad's base.
    const Calls start = {{resident_800329E0, 6, any, 0x10FF80, 0, with({{v0, 77}, {t1, 0x8010A49C}})},
                         {resident_80031780, self, with({{parameter_word, 0}, {v0, 0x1F800000}})}};
    // The scaled value is -0x1000 times the table byte over 256: 0x80 gives -0x800 and 0xFF gives
    // -0xFF0. The count is tested after a point is drawn, so -1 still draws one. A nonzero answer
    // of resident_800317CC ends the chain before resident_800328BC is called for that point, and
    // resident_80031780 is called once more. With word 0x34 at 0 no call is made, but the table
    // has already been read: a2 holds its bytes 0x80, 0xFF and 0x10 as 0x10FF80.
    play({"stage-b-01",
          0x8013C9D0,
          {self},
          {{self.s16(0x32), -9},
           {self.u32(0x34), 77},
           {point_count, 3},
           {self.u32(0x50), {10, 11, 12, 13, 14, 15}},
           {mem.u8(0x8010A49C), {0x80, 0xFF, 0x10}},
           {parameter_word, 5}},
          {resident_800317CC, sets({drawing_word_84, -0x1000}, 0)}},
         {
             {"three",
              {},
              {},
              {start, point(0, -0x800, 0x80), point(1, -0xFF0, 0xFF), point(2, -0x100, 0x10)},
              {v1, 3},
              0},
             {"always one", {point_count, -1}, {}, {start, point(0, -0x800, 0x80)}, {v1, -1}},
             {"resident_800317CC answers nonzero at point 1",
              {},
              {resident_800317CC, {0, 1}},
              {start,
               resident_800317CC,
               resident_800328BC,
               resident_800317CC,
               {resident_80031780, self, with({v0, 1 << 16})}}},
             {"word 0x34 is 0", {self.u32(0x34), 0}, {}, {}, {only(), {a2, 0x10FF80}, {a3, 0}, {t1, 0x8010A49C}}, 0},
             {.name = "the factor before the word at 0x1F800084",
              .accesses = {etc, resident_800317CC, load(frame(0x38).u8(0x10)), load(drawing_word_84),
                           store(drawing_word_84), etc}},
         });
}

constexpr Address resident_80083DE0 = 0x80083DE0;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), size = self.s16(0x50), colour = packets.u32(4);

/// Of the seven pieces only the second is in range.
Scene line_effect(Modules modules, Address start, Address points) {
    // Depth 1600 with the bias of -100 from +0x32 is 1500. From 1024 on, the depth is halved and
    // moved up by 512, which makes slot 750 + 512 = 1262; a depth of 100 is slot 100 itself.
    // Pieces start 16 bytes apart although their three points take 24, so each shares a point with
    // the next.
    return {modules,
            start,
            {self},
            {{prim_buffer_ptr, packets},
             {mem.u32(0x800ED8C8), table},
             {table.u32(4 * 1262), 0x123456},
             {size, 100},
             {self.s16(0x2C), {7, 8, 9, -100}},
             {mem.u32(points + 16), {1, 2, 3, 4, 5, 6}}},
            {{gte::rtpt, sets({gte::sxy0, {xy(1, 2), xy(-1, -1), xy(5, 6)}})}, {gte::avsz3, {0, 1600, 0}}}};
}

const Calls second_piece = {etc, gte::avsz3, {gte::rtpt, with({gte::vxy0, {1, 2, 3, 4, 5, 6}})}, etc};

// A drawn piece takes 72 bytes: 24 for the line, 12 for a packet made by resident_80083DE0, then
// both again for the copy moved by (2, 1). Each new packet points to the one before it, so the
// chain runs backwards from the table slot: +60, +36, +24, the first line, and then the slot's old
// value 0x123456.
TEST(LineEffect, IsDrawnAsLinesWithAMovedCopy) {
    constexpr u32 rotate_column = 0x049E012, first = packets.address;
    const auto column = [&](s32 x, s32 y, s32 z) { return Call{rotate_column, with({gte::ir1, {x, y, z}})}; };
    // The colour bytes fall with size, from 0x8C at 0 through 0x4D at 100 to 0 at 221. Depths from
    // 4 to 4095 after the bias are kept, so of 103, 104, 4195 and 4196 the middle two are drawn,
    // which takes 2 * 72 = 144 bytes. A dropped piece leaves the buffer pointer where it was. The
    // translation is the vector at 100, 200, 300 plus the 1, 2, 3 answered by mvmva.
    play(line_effect("stage-b-01", 0x8013C2EC, 0x801442E0),
         {
             {.name = "packets",
              .calls = {{resident_80083DE0, packets + 24, 0, 1, 0x35, 0,
                         with({{v0, 0x05123456}, {v1, table + 4 * 1262}})},
                        {resident_80083DE0, packets + 60, 0, 1, 0x55, 0,
                         with({{v0, 0x05000000 | (first + 24)}, {t4, packets + 36}})}},
              .holds = {{packets.u32(0),
                         {0x05123456, 0x4A4D4D4D, xy(1, 2), xy(-1, -1), xy(5, 6), 0x55555555, 0x02000000 | first}},
                        {packets.u32(36),
                         {0x05000000 | (first + 24), 0x4A4D4D4D, xy(3, 3), xy(1, 0), xy(7, 7), 0x55555555,
                          0x02000000 | (first + 36)}},
                        {table.u32(4 * 1262), packets + 60},
                        {prim_buffer_ptr, packets + 72}},
              .commands = second_piece},
             {.name = "transform",
              .given = {mem.s32(0x1F8000F8), {11, 12, 13, 14, 15, 100, 200, 300}},
              .answers = {gte::mvmva, sets({gte::mac1, {1, 2, 3}})},
              .commands = {column(1600, 0, 0),
                           column(0, 1600, 0),
                           column(0, 0, 1600),
                           {gte::mvmva, with({{gte::vxy0, xy(7, 8)}, {gte::rotation, {11, 12, 13, 14, 15}}})},
                           {gte::rtpt, with({{gte::rotation, 1600}, {gte::translation, {101, 202, 303}}})},
                           etc}},
             {.name = "order",
              .accesses = {etc,
                           load(mem.u32(0x1F800014)),
                           load(mem.u32(0x1F80010C)),
                           store(mem.u32(0x1F800014)),
                           load(mem.u32(0x1F800018)),
                           load(mem.u32(0x1F800110)),
                           load(mem.u32(0x1F80001C)),
                           load(mem.u32(0x1F800114)),
                           store(mem.u32(0x1F800018)),
                           store(mem.u32(0x1F80001C)),
                           etc,
                           gte::avsz3,
                           store(frame(0x48).u32(0x1C)),
                           load(self.s16(0x32)),
                           load(frame(0x48).u32(0x1C)),
                           etc,
                           store(packets.u32(0x34)),
                           load(packets.u16(0x2C)),
                           load(packets.u16(0x30)),
                           store(packets.u32(0x28)),
                           store(packets.u32(0x38)),
                           store(packets.u16(0x2C), 3),
                           store(packets.u16(0x30), 1),
                           load(packets.u16(0x34)),
                           store(packets.u16(0x34), 7),
                           load(packets.u16(0x2E)),
                           store(packets.u16(0x2E), 3),
                           load(packets.u16(0x32)),
                           load(packets.u16(0x36)),
                           store(packets.u16(0x32), 0),
                           store(packets.u16(0x36), 7),
                           etc}},
             {.name = "size 0", .given = {size, 0}, .holds = {colour, 0x4A8C8C8C}},
             {.name = "size 221", .given = {size, 221}, .holds = {colour, 0x4A000000}},
             {.name = "range",
              .answers = {gte::avsz3, {103, 104, 4195, 4196, 0}},
              .holds = {prim_buffer_ptr, packets + 144}},
             {.name = "all seven",
              .answers = {gte::avsz3, 200},
              .holds = {{prim_buffer_ptr, packets + 504}, {v1, table + 4 * 100}},
              .result = 0x800C0000},
             // A piece dropped by its depth leaves the bias that it added in v1.
             {.name = "all too far",
              .answers = {gte::avsz3, 4196},
              .holds = {{prim_buffer_ptr, packets}, {v1, -100}},
              .result = 0x800C0000},
             // The set-up's bases, the last piece's second point and its flags stay in the registers.
             {"GTE error flag",
              {},
              {gte::rtpt, sets({gte::flag, 0x80000000})},
              {},
              {{prim_buffer_ptr, packets},
               {v1, 0x801442E0 + 6 * 16 + 8},
               {a0, 0x1F8000D0},
               {a1, 0x4A4D4D00},
               {a2, 0x1F800000},
               {t0, 0x1F8000F8},
               {t4, 0x80000000}}},
         });
}

TEST(LineEffect, FadesSlowerInStageL) {
    // Size 270 still leaves 0x40 in each colour byte here, where the stage B drawer is already at
    // 0 by 221. The second row enters partway through the routine and so must supply what the
    // skipped code leaves in registers: the record in fp, the number to divide in t0 and the
    // command byte in a0. 28 << 5 takes 28 from 128, and 100 is 0x64.
    play(line_effect("stage-l-01", 0x801117CC, 0x80126B8C),
         {
             {.name = "half way", .given = {size, 270}, .holds = {colour, 0x4A404040}, .commands = second_piece},
             // The command byte comes from a0, which the code before the division sets.
             {.name = "entered at the division",
              .given = {{fp, self}, {t0, 28 << 5}, {v0, 0}, {a0, 0x4A000000}},
              .holds = {colour, 0x4A646464},
              .start = 0x8011185C},
         });
}

}  // namespace
}  // namespace test
