/*
 * Tests the routine that fills a path actor and its five parts from a template table and a data
 * block, for two kinds of actor told apart by the behaviour address at +0x1C. Both kinds get the
 * parts and the path fields; the lead also registers itself at 0x1F800208, clears the phase and
 * the ring, and creates two side effects. Memory is filled with 0xEE or marker values beforehand,
 * so that a field stored as 0 differs from one left alone. The last test fixes the order in which
 * the stores are made.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), data = record(1), side_effect_1 = record(2), side_effect_2 = record(3);
constexpr Record parts[] = {record(4), record(5), record(6), record(7), record(8)};
constexpr Address set_up_path_actor = 0x8010BDEC, resident_8007AAE8 = 0x8007AAE8, resident_800310F4 = 0x800310F4;
// The ring is 256 words long and two more words follow it, at 0x8011C0D8 and 0x8011C0DC. The table
// holds five templates of 14 bytes each.
constexpr Address ring = 0x8011BCD8, part_template_table = 0x8011BAEC;
constexpr Place behaviour = self.u32(0x1C), path_actor_ptr = mem.u32(0x1F800208), path_phase_word = mem.u32(0x1F80020C),
                rule_selector_800BF907 = mem.u8(0x800BF907), rule_selector_800BF908 = mem.u8(0x800BF908);

// The set-up reads the behaviour word to decide what to do, so it must be in place before the
// call. This is the address that behaviour_test.cpp runs as path_actor_behaviour.
const Values lead{behaviour, 0x8010B37C};
// The same address that the spawn in behaviour_test.cpp writes to the new actor's +0x1C.
const Values companion{behaviour, 0x8010E590};

/// Template i holds the halves 100·i + 1 to 100·i + 7; the data block's three offsets; the two effect records.
Values set_up_data() {
    // The ring fill starts one word early and ends one word late, which leaves a guard on each
    // side of the 258 words. The fill on the actor covers +0x40 to +0x8F, where the path fields
    // lie.
    Values values{{mem.u32(0x800ECFA0), data},     {data.u32(4), 0x100},         {data.u32(8), 0x200},
                  {data.u32(0x10), 0x300},         {path_actor_ptr, 0x12345678}, {path_phase_word, 0xFF},
                  fill(ring - 4, 1024 + 16, 0xEE), fill(self + 0x40, 0x50, 0xEE)};
    // The numbers tell both template and half apart: 203 is half 2 of template 2.
    for (int i = 0; i < 5; ++i)
        for (int h = 0; h < 7; ++h) values += Values{mem.s16(part_template_table + 14 * i + 2 * h), 100 * i + h + 1};
    return values;
}

// The template's first half goes to +6, the next three to +0, +2 and +4, and the last three to +8,
// +0xA and +0xC. For part 2 that puts 201 at +6, 202 at +0 and 205 at +8.
Values part_holds(int i, Address data_address) {
    const Record part = parts[i];
    return {{self.u32(0xC0 + 4 * i), part},
            {part.s16(6), 100 * i + 1},
            {part.s16(0), {100 * i + 2, 100 * i + 3, 100 * i + 4}},
            {part.s16(8), {100 * i + 5, 100 * i + 6, 100 * i + 7}},
            {part.u32(0x40), data_address}};
}

// +0x6E and +0x70 still hold the fill because the set-up does not write them. +0x60 starts at the
// address that markers_test.cpp gives element 0, and +0x72 = 1 selects the undivided range check
// there.
const Values set_up_fields{
    {self.u8(8), 5},
    {self.u8(9), 5},
    {self.u8(0xB), 0},
    {self.u8(0xD), 0},
    {self.s16(0x42), 0},
    {self.s16(0x4A), 0},
    {self.s16(0x54), {0, 0, 0}},
    {self.u32(0x60), 0x80111B48},
    {self.s16(0x64), {0, 0, 0, 0}},
    {self.s16(0x6C), 2256},
    {self.u16(0x6E), 0xEEEE},
    {self.u16(0x70), 0xEEEE},
    {self.u8(0x72), 1},
    {self.u8(0x73), 0},
    {self.s16(0x76), 0},
    {self.s16(0x78), {0, 0}},
    {self.s16(0x8A), 0},
};

TEST(PathActorSetUp, PreparesTheLeadActor) {
    // The two side effects differ in +0x50 (2 and 4) and in the sign of +0x54, and both point back
    // to the actor through +0x10.
    Values holds = set_up_fields + Values{{path_actor_ptr, self},          {path_phase_word, 0},
                                          {side_effect_1.s32(0x50), 2},    {side_effect_1.s32(0x54), -160},
                                          {side_effect_1.u32(0x10), self}, {side_effect_2.s32(0x50), 4},
                                          {side_effect_2.s32(0x54), 160},  {side_effect_2.u32(0x10), self},
                                          {mem.u32(ring - 4), 0xEEEEEEEE}, {mem.u32(ring + 1024 + 8), 0xEEEEEEEE}};
    for (int n = 0; n < 258; ++n) holds += Values{mem.u32(ring + 4 * n), 0};
    holds += part_holds(0, data + 0x100);
    // Parts 1 to 4 share the data at the block's +8 offset; part 0 has its own, taken from +4.
    for (int i = 1; i < 5; ++i) holds += part_holds(i, data + 0x200);
    play({"stage-n",
          set_up_path_actor,
          {self},
          set_up_data() + lead,
          {{resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4]}},
           {resident_800310F4, {side_effect_1, side_effect_2}}}},
         {{"lead",
           {},
           {},
           {resident_8007AAE8,
            resident_8007AAE8,
            resident_8007AAE8,
            resident_8007AAE8,
            resident_8007AAE8,
            {resident_800310F4, 1026, -60},
            {resident_800310F4, 1026, -60}},
           holds}});
}

// Part 0 switches to the offset at +0x10 when both bytes are 0xFF; one alone is not enough. The
// other parts keep the +8 offset in each case.
TEST(PathActorSetUp, ChoosesPart0sDataByTwoProgressBytes) {
    const Answers answers{{resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4]}}};
    play({"stage-n", set_up_path_actor, {self}, set_up_data() + companion, answers},
         {
             {.name = "both at 0xFF",
              .given = {{rule_selector_800BF907, 0xFF}, {rule_selector_800BF908, 0xFF}},
              .holds = part_holds(0, data + 0x300) + part_holds(1, data + 0x200) + part_holds(4, data + 0x200)},
             {.name = "only 0x800BF907 at 0xFF",
              .given = {{rule_selector_800BF907, 0xFF}, {rule_selector_800BF908, 0xFE}},
              .holds = part_holds(0, data + 0x100) + part_holds(4, data + 0x200)},
             {.name = "only 0x800BF908 at 0xFF",
              .given = {{rule_selector_800BF907, 0}, {rule_selector_800BF908, 0xFF}},
              .holds = part_holds(0, data + 0x100) + part_holds(4, data + 0x200)},
         });
}

TEST(PathActorSetUp, GivesTheCompanionOnlyItsPartsAndPathBlock) {
    Values holds = set_up_fields + Values{{path_actor_ptr, 0x12345678}, {path_phase_word, 0xFF}};
    // Starts at -1 to include the guard word: for a companion the whole ring must keep its fill,
    // since it belongs to the lead.
    for (int n = -1; n < 258; ++n) holds += Values{mem.u32(ring + 4 * n), 0xEEEEEEEE};
    play({"stage-n",
          set_up_path_actor,
          {self},
          set_up_data() + companion,
          {resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4]}}},
         {{"companion",
           {},
           {},
           {resident_8007AAE8, resident_8007AAE8, resident_8007AAE8, resident_8007AAE8, resident_8007AAE8},
           holds}});
}

TEST(PathActorSetUp, LeavesOutWhatTheResidentProgramAnswersWith0) {
    // A missing first side effect neither stops the second nor hands it the first one's values: it
    // still gets 4 and 160. With no parts, the five pointers are stored as 0, the path fields are
    // still set, and the 0xEE fill at 0 to 0x43 would expose a write through 0 up to the data
    // address at +0x40.
    play({"stage-n", set_up_path_actor, {self}, set_up_data() + lead},
         {
             {.name = "only the second side effect",
              .answers = {{resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4]}},
                          {resident_800310F4, {0, side_effect_2}}},
              .holds = {{side_effect_2.s32(0x50), 4},
                        {side_effect_2.s32(0x54), 160},
                        {side_effect_2.u32(0x10), self},
                        {path_actor_ptr, self}}},
             {.name = "resident_8007AAE8 answers 0: nothing is written through 0",
              .given = fill(0, 0x44, 0xEE),
              .answers = {{resident_8007AAE8, 0}, {resident_800310F4, 0}},
              .holds = set_up_fields
                       + Values{{self.u32(0xC0), {0, 0, 0, 0, 0}},
                                {mem.u32(0), 0xEEEEEEEE},
                                {mem.u32(0x40), 0xEEEEEEEE},
                                {path_actor_ptr, self}}},
         });
}

// The order of the stores, part by part and field by field, as the set-up makes them.
TEST(PathActorSetUp, StoresInItsOwnOrder) {
    // +0xD is stored before +0xB, so this list does not follow the offsets.
    Values order{{self.u8(8), 5}, {self.u8(9), 5}, {self.u8(0xD), 0}, {self.u8(0xB), 0}};
    for (int i = 0; i < 5; ++i) {
        const Record part = parts[i];
        // The part's address is stored in the actor before the part is filled, and +6 comes ahead
        // of +0.
        order += Values{{self.u32(0xC0 + 4 * i), part},
                        {part.s16(6), 100 * i + 1},
                        {part.s16(0), 100 * i + 2},
                        {part.s16(2), 100 * i + 3},
                        {part.s16(4), 100 * i + 4},
                        {part.s16(8), 100 * i + 5},
                        {part.s16(0xA), 100 * i + 6},
                        {part.s16(0xC), 100 * i + 7},
                        {part.u32(0x40), data + (i == 0 ? 0x100 : 0x200)}};
    }
    order += Values{{self.s16(0x54), 0},          {self.s16(0x56), 0},    {self.s16(0x58), 0}, {self.s16(0x8A), 0},
                    {self.u32(0x60), 0x80111B48}, {self.s16(0x6C), 2256}, {self.u8(0x72), 1},  {self.s16(0x64), 0},
                    {self.s16(0x66), 0},          {self.s16(0x68), 0},    {self.s16(0x6A), 0}, {self.s16(0x76), 0},
                    {self.s16(0x4A), 0}};
    // Kept apart because the lead's own stores fall between the path fields and these four; a
    // companion goes straight from one group to the other.
    const Values common_end{{self.s16(0x42), 0}, {self.s16(0x78), 0}, {self.s16(0x7A), 0}, {self.u8(0x73), 0}};
    Values lead_order = order + Values{{path_actor_ptr, self},          {path_phase_word, 0},
                                       {side_effect_1.s32(0x50), 2},    {side_effect_1.s32(0x54), -160},
                                       {side_effect_1.u32(0x10), self}, {side_effect_2.s32(0x50), 4},
                                       {side_effect_2.s32(0x54), 160},  {side_effect_2.u32(0x10), self}};
    // The ring is cleared upwards, and the two words behind it come after the loop as separate
    // stores.
    for (int n = 0; n < 256; ++n) lead_order += Values{mem.u32(ring + 4 * n), 0};
    lead_order += Values{{mem.u32(0x8011C0D8), 0}, {mem.u32(0x8011C0DC), 0}};
    const Answers answers{{resident_8007AAE8, {parts[0], parts[1], parts[2], parts[3], parts[4]}},
                          {resident_800310F4, {side_effect_1, side_effect_2}}};
    play({"stage-n", set_up_path_actor, {self}, set_up_data() + companion, answers},
         {{.name = "companion", .stores = order + common_end}});
    play({"stage-n", set_up_path_actor, {self}, set_up_data() + lead, answers},
         {{.name = "lead", .stores = lead_order + common_end}});
}

}  // namespace
}  // namespace test
