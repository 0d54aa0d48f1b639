/*
 * Runs six stage-z-01 routines on prepared memory and compares their calls and stores with
 * expected rows. Four of them set an object up: they compare object_stack_count with the number of
 * parts needed, take the parts from resident_8007AAE8 and link them from +0xC0 on. The other two
 * step through the state byte and move parts that they find through those same links, so the
 * offset and the order of the links tie both groups together. The rise test writes the links
 * itself and does not need a set-up to run first.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part_0 = record(2), part_1 = record(3), part_2 = record(4),
                 list = record(5);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_rand = 0x8009A450,
                  resident_80074590 = 0x80074590, resident_800517F8 = 0x800517F8, resident_800518FC = 0x800518FC;
// object_stack_count is declared signed because one row sets it to -1, which has to count as too
// few rather than as 65535.
constexpr Place object_stack_count = mem.s16(0x800ED098), life = self.u8(4), count = self.u8(8),
                variant = self.u8(0x5E), state = self.u8(5), timer = self.u16(0x40), byte_01 = self.u8(1);

/// Entry n of the overlay's part table: offsets and the part id.
Values part_entry(Address table, int n, int x, int y, int z, int id) {
    // An entry is four halfwords, so entries lie 8 bytes apart and the id sits at +6: entry 0 of
    // the table at 0x8013F3BC has its id at 0x8013F3C2.
    return {{mem.u16(table + 8 * n), {x, y, z, id}}};
}
// The ids run from 40 to 45 without repeats, so the id passed with a part shows which entry was
// read. Entries 3 to 5 serve the rows that start at entry 3.
const Values part_table = part_entry(0x8013F3BC, 0, 1, 2, 3, 40) + part_entry(0x8013F3BC, 1, 4, 5, 6, 41)
                          + part_entry(0x8013F3BC, 2, 7, 8, 9, 42) + part_entry(0x8013F3BC, 3, 0, 0, 0, 43)
                          + part_entry(0x8013F3BC, 4, 0, 0, 0, 44) + part_entry(0x8013F3BC, 5, 0, 0, 0, 45);
const Answers three_parts{resident_8007AAE8, {part_0, part_1, part_2}};

// The calls alternate: a part gets its id before the next part is requested. Requesting all three
// parts first would not match.
Calls models(int a, int b, int c) {
    return {resident_8007AAE8, {resident_80051B04, part_0, 12, a},
            resident_8007AAE8, {resident_80051B04, part_1, 12, b},
            resident_8007AAE8, {resident_80051B04, part_2, 12, c}};
}
Values links() { return {self.u32(0xC0), {part_0, part_1, part_2}}; }

// With too few parts the routines store 3 in life and make no calls, so no part is taken that
// would have to be given back.
TEST(KindPartSetUps, ReleaseWithoutEnoughParts) {
    const auto stack_of = [](Address routine, int count) {
        return Scene{"stage-z-01", routine, {self, 0}, {{object_stack_count, count}, part_table}};
    };
    // These three need a fixed three parts, so a count of 2 is the nearest failing value.
    for (Address routine : {0x8013115C, 0x80131274, 0x80131520}) {
        play(stack_of(routine, 2), {{"object_stack_count at 2", {}, {}, {}, only({life, 3})}});
        play(stack_of(routine, -1), {{"object_stack_count negative", {}, {}, {}, only({life, 3})}});
    }
    // Here the number needed comes from a byte table; variant 1 reads the byte at +2. The 3 found
    // there is stored in count before the comparison with 2 fails, so count changes along with
    // life.
    play({"stage-z-01", 0x80131824, {self}, {{object_stack_count, 2}, {mem.u8(0x8013F4AC + 2), 3}, {variant, 1}}},
         {{"object_stack_count at 2", {}, {}, {}, only({{count, 3}, {life, 3}})}});
}

TEST(KindPartSetUps, BuildThreeParts) {
    const Values unturned{{part_0.u16(6), 0xFFFF}, {part_0.s16(8), {0, 0, 0}}};
    // The first 0x60 bytes of self start as 0xEE, so the zeros expected at +0x0B, +0x0D and +0x54
    // must really be stored; in memory that was already zero, a missing store would go unnoticed.
    play({"stage-z-01", 0x8013115C, {self}, {{object_stack_count, 3}, part_table, fill(self, 0x60, 0xEE)}, three_parts},
         {{"at the entries' offsets",
           {},
           {},
           models(40, 41, 42),
           {{count, 3},
            {self.u8(9), 3},
            {self.u8(0x0D), 0},
            {self.u8(0x0B), 0},
            {self.u16(0x54), {0, 0, 0}},
            links(),
            unturned,
            {part_0.s16(0), {1, 2, 3}},
            {part_1.s16(0), {4, 5, 6}},
            {part_2.s16(0), {7, 8, 9}}}}});

    // part_0 ends at offset 0, 0, 0 although its table entry holds 1, 2, 3: this routine takes the
    // ids from the table but not the offsets. An angle of 2048 is half of a 4096-unit turn.
    const Values half_turned{
        {part_0.u16(6), 0xFFFF}, {part_0.s16(0), {0, 0, 0, -1, 2048, 0, 0}}, {part_2.s16(8), 2048}};
    // The random draw comes before the first part is requested, and it decides just the z
    // rotation; the position is the same three constants for every draw.
    const auto random_angle = [&](int draw, int rotation_z) {
        return Row{"random angle",
                   {},
                   {{three_parts, {resident_rand, draw}}},
                   {resident_rand, models(40, 41, 42)},
                   {{self.u16(0x54), {0, 0, rotation_z}},
                    {self.s16(0x2E), 14975},
                    {self.s16(0x32), -6416},
                    {self.s16(0x36), 8417},
                    links(),
                    half_turned}};
    };
    // The four draws fit a choice by the low two bits: 0 gives -512, 6 (low bits 2) gives 512, and
    // 1 and 7 (low bits 1 and 3) give 0. A remainder by 3 would treat 6 like 0 and fail.
    play({"stage-z-01", 0x80131274, {self}, {{object_stack_count, 3}, part_table}},
         {random_angle(0, -512), random_angle(1, 0), random_angle(6, 512), random_angle(7, 0)});

    const Values halves_38_at_0x2000{{part_0.s16(0), {0, 0, 0, -1, 2048, 0, 0}},
                                     {part_1.u16(0x38), {0x2000, 0x2000, 0x2000}}};
    // Two inputs are varied separately: the variant picks the heading, while a1 picks the first
    // table entry, so starting at entry 3 gives ids 43, 44 and 45.
    const auto heading_by_variant = [&](int v, int heading, int first_entry, int id) {
        return Row{"heading by the variant",
                   {{variant, v}, {a1, first_entry}},
                   {},
                   models(id, id + 1, id + 2),
                   {{self.s16(0x54), {0, heading, 0}},
                    {self.u16(0xB8), {4096, 4096, 4096}},
                    {self.s16(0x2E), -5},
                    {self.s16(0x32), 6},
                    {self.s16(0x36), 7},
                    links(),
                    halves_38_at_0x2000}};
    };
    // The position is copied from the record that self+0x10 points to. Variants 2 and 200 both
    // give -512, so large values share the last case instead of indexing past a table. The access
    // row fixes the order: one load of the parent pointer serves all three coordinates, and the id
    // at 0x8013F3C2 is read before the link at +0xC0 is read back for the call.
    play({"stage-z-01",
          0x80131520,
          {self},
          {{object_stack_count, 3},
           part_table,
           {self.u32(0x10), parent},
           {parent.s16(0x2E), -5},
           {parent.s16(0x32), 6},
           {parent.s16(0x36), 7}},
          three_parts},
         {heading_by_variant(0, 0, 0, 40),
          heading_by_variant(1, 512, 3, 43),
          heading_by_variant(2, -512, 0, 40),
          heading_by_variant(200, -512, 3, 43),
          {.name = "reads the parent once, and each part's id before its link",
           .given = {{variant, 0}, {a1, 0}},
           .accesses = {etc,
                        store(self.u16(0xBC)),
                        load(self.u32(0x10)),
                        load(parent.u16(0x2E)),
                        store(self.u16(0x2E)),
                        load(parent.u16(0x32)),
                        store(self.u16(0x32)),
                        load(parent.u16(0x36)),
                        store(self.u16(0x36)),
                        etc,
                        store(part_0.u16(0x3C)),
                        load(mem.u16(0x8013F3C2)),
                        load(self.u32(0xC0)),
                        {resident_80051B04, part_0, 12, 40},
                        etc}}});
}

TEST(KindPartSetUps, BuildTheVariantsList) {
    // Variant 1 finds its count at +2 of the byte table and its list pointer at +4 of the word
    // table. The list has the same 8-byte entries as the part table, here with ids 50 and 51.
    const Values tables{{mem.u8(0x8013F4AC + 2), 2},
                        {mem.u32(0x8013F49C + 4), list},
                        {list.u16(), {1, 2, 3, 50, 4, 5, 6, 51}},
                        {mem.u16(0x801003F8), 9000},
                        {variant, 1}};
    // The last coordinate, 9000, is the halfword at 0x801003F8; the other two are constants.
    const Values pose{{count, 2},          {self.u8(0x0B), 1},    {self.u8(9), 2},        {self.u8(0x0D), 0},
                      {self.s16(0x2E), 0}, {self.s16(0x32), -40}, {self.s16(0x36), 9000}, {self.u16(0x54), {0, 0, 0}}};
    // A stack count equal to the number needed is enough: 2 for two parts, and 0 for none. With no
    // parts the pose is still written and life stays untouched, so an empty list is a valid set-up
    // and not a failure.
    play({"stage-z-01", 0x80131824, {self}, tables, three_parts},
         {{"two parts",
           {object_stack_count, 2},
           {},
           {resident_8007AAE8,
            {resident_80051B04, part_0, 12, 50},
            resident_8007AAE8,
            {resident_80051B04, part_1, 12, 51}},
           {pose, {self.u32(0xC0), {part_0, part_1}}, {part_1.s16(0), {4, 5, 6, -1, 0, 0, 0}}}},
          {"no parts",
           {{object_stack_count, 0}, {mem.u8(0x8013F4AC + 2), 0}},
           {},
           {},
           only({pose, {count, 0}, {self.u8(9), 0}})}});
}

TEST(KindPartSetUps, TakeAsManyPartsAsALongListHolds) {
    // The count is a byte read whole: 128 is a long list, not a negative one.
    Machine machine("stage-z-01");
    machine
        .given(
            {{mem.u8(0x8013F4AC + 2), 0x80}, {mem.u32(0x8013F49C + 4), list}, {variant, 1}, {object_stack_count, 0x80}})
        .answer(resident_8007AAE8, part_0);
    machine.call(0x80131824, self);
    EXPECT_EQ(machine.count(resident_8007AAE8), 128u);
    // The link of part 127 lies at 0xC0 + 508 = 0x2BC, so finding it there shows that the loop ran
    // to its end.
    EXPECT_THAT(machine, Holds({{count, 0x80}, {self.u32(0xC0 + 4 * 127), part_0}}));
}

// Both routines call their resident routine and set byte_01 in every state tried, including states
// past the last step, where nothing else changes.
TEST(KindRise, RisesSpreadsAndEnds) {
    const Values parts{{self.u32(0xC0), {part_0, part_1, part_2}},
                       {part_0.s16(4), 100},
                       {part_2.s16(4), 100},
                       {part_0.s16(0xC), 10},
                       {part_1.s16(0xA), 10},
                       {part_1.s16(0xC), 10},
                       {part_2.s16(0xC), 10}};
    const Values rising{
        {state, 1}, {self.s32(0x30), 0x10000}, {self.s16(0x4A), -8192}, {self.u16(0x50), 512}, {self.u16(0x48), 8}};
    // The height moves by the old speed times 256, and the speed grows by 512 afterwards: -8192
    // becomes -7680, but the step uses -8192. The outer parts move apart by the 8 at +0x48, so 100
    // becomes 92 and 108.
    const Values moved{{self.s32(0x30), 0x10000 - 8192 * 256},
                       {self.s16(0x4A), -7680},
                       {part_0.s16(4), 92},
                       {part_0.s16(0xC), 74},
                       {part_2.s16(4), 108},
                       {part_2.s16(0xC), -54},
                       {part_1.s16(0xA), -22},
                       {part_1.s16(0xC), -54}};
    // The starting call sets speeds and timer without moving anything. The resident_80074590 call
    // comes when the timer goes from 41 to 40, after the new value is stored. Going from 1 to 0
    // stores 3 in life, yet that last call still moves the parts.
    play({"stage-z-01", 0x801313B4, {self}, parts},
         {{"starts",
           {state, 0},
           {},
           {{resident_800517F8, self}},
           only({{state, 1},
                 {timer, 45},
                 {self.s16(0x4A), -8192},
                 {self.u16(0x50), 512},
                 {self.u16(0x48), 8},
                 {byte_01, 1}})},
          {"rises",
           rising + Values{timer, 10},
           {},
           {{resident_800517F8, self}},
           only({moved, {timer, 9}, {byte_01, 1}})},
          {"the resident_80074590 call",
           rising + Values{timer, 41},
           {},
           {{resident_80074590, 45, 8, 0}, {resident_800517F8, self}},
           only({moved, {timer, 40}, {byte_01, 1}})},
          {.name = "reads the count once",
           .given = rising + Values{timer, 41},
           .accesses = {etc, load(timer), store(timer, 40), {resident_80074590, 45, 8, 0}, etc}},
          {"ends",
           rising + Values{timer, 1},
           {},
           {{resident_800517F8, self}},
           only({moved, {timer, 0}, {life, 3}, {byte_01, 1}})},
          {"state 2", {state, 2}, {}, {{resident_800517F8, self}}, only({byte_01, 1})}});
    // The motion matches the routine above, but the start values differ and the ending row begins
    // at 0: the timer wraps to 0xFFFF and life becomes 3. Variant 3 raises the acceleration from
    // 896 to 1152.
    play({"stage-z-01", 0x801316C4, {self}, parts},
         {{"starts",
           {state, 0},
           {},
           {{resident_800518FC, self}},
           only({{state, 1},
                 {timer, 32},
                 {self.s16(0x4A), -12288},
                 {self.u16(0x50), 896},
                 {self.u16(0x48), 16},
                 {byte_01, 1}})},
          {.name = "starts with a larger rise acceleration",
           .given = {{state, 0}, {variant, 3}},
           .holds = {self.u16(0x50), 1152}},
          {"rises",
           rising + Values{timer, 0x40},
           {},
           {{resident_800518FC, self}},
           only({moved, {timer, 0x3F}, {byte_01, 1}})},
          {"ends past zero",
           rising + Values{timer, 0},
           {},
           {{resident_800518FC, self}},
           only({moved, {timer, 0xFFFF}, {life, 3}, {byte_01, 1}})},
          {"state 9", {state, 9}, {}, {{resident_800518FC, self}}, only({byte_01, 1})}});
}

}  // namespace
}  // namespace test
