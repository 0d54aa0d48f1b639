// The trigger-driven kinds, which act on a trigger condition.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), main{0x800E7E80};
constexpr Address resident_80073328 = 0x80073328, resident_80040B48 = 0x80040B48, resident_8004ED94 = 0x8004ED94,
                  resident_80074590 = 0x80074590;
constexpr Address resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14, resident_80072E60 = 0x80072E60;
constexpr Place sub_state = object.u8(5), step = object.u8(6), trigger_byte_29 = object.u8(0x29),
                object_gate_byte = mem.u8(0x1F800137);
// Byte +0x174 of the main actor is tested bit by bit: 0x02 first, then 0x01.
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                byte_174 = main.u8(0x174);
constexpr Place byte_839 = mem.u8(0x800BF839);

TEST(KindF7Routine, FollowsByte800BF817AndTheMainActorsCondition) {
    // Sub-states 2 and 5 share the block at 0x80128C00, so a change to that block affects both.
    // The blocks do not lie in sub-state order: 4 is at 0x80128BC0, before 3 at 0x80128BD8.
    const Values cases{mem.u32(0x80109CD0), {0x80128B00, 0x80128B90, 0x80128C00, 0x80128BD8, 0x80128BC0, 0x80128C00}};
    // F7 needs bit 0x80 in the main actor's +0x29, not just any set bit: with 1 there, a case
    // expects no trigger.
    const Values triggered_0x80{{trigger_byte_29, 1}, {main.u8(0x29), 0x80}};
    // The halfword at +0x8C is the base value for +0x36, and the 6 at +3 is what 0x800BF817 is
    // compared with.
    const Scene scene{"stage-z-01", 0x80128A74, {object}, {cases, {object.u16(0x8C), 0x80}, {object.u8(3), 6}}};
    // The halfword at +0x36 is rebuilt from +0x8C whatever the sub-state, even past the table.
    // With 0x800BF816 set and 0x800BF817 equal to +3 it is lowered by 256: 0x80 - 0x100 = -128, or
    // 0xFF80. Once triggered, bit 0x02 of +0x174 wins over bit 0x01, as the value 3 leads to
    // sub-state 1; a lone 0x01 leads to 4 and neither to 5. The byte is loaded once, after the
    // gate byte is stored, and both tests use that one value. The handing back to sub-state 2
    // works from step 0 and from step 7 alike, and does not need the object's own trigger byte.
    play(scene, {{"byte 0x800BF816 clear", {}, {}, {}, only({object.u16(0x36), 0x80})},
                 {"kind matches byte 0x800BF817, byte 0x800BF816 set",
                  {{progress_800BF816, 1}, {progress_800BF817, 6}},
                  {},
                  {},
                  only({object.u16(0x36), 0xFF80})},
                 {"kind differs from byte 0x800BF817",
                  {{progress_800BF816, 1}, {progress_800BF817, 5}},
                  {},
                  {},
                  only({object.u16(0x36), 0x80})},
                 {"the main actor's +0x29 without bit 0x80",
                  {{trigger_byte_29, 1}, {main.u8(0x29), 1}},
                  {},
                  {},
                  only({object.u16(0x36), 0x80})},
                 {"bit 0x02 of +0x174",
                  {triggered_0x80, {byte_174, 3}},
                  {},
                  {{resident_80040B48, 87}},
                  {{object_gate_byte, 2}, {sub_state, 1}, {main.u8(5), {57, 2}}}},
                 {"bit 0x01 of +0x174",
                  {triggered_0x80, {byte_174, 1}},
                  {},
                  {resident_80040B48},
                  {{sub_state, 4}, {main.u8(5), {56, 2}}}},
                 {"neither bit of +0x174",
                  {triggered_0x80, {byte_174, 0}},
                  {},
                  {resident_80040B48},
                  {{sub_state, 5}, {main.u8(5), 0}}},
                 {.name = "bit 0x01 of +0x174, the byte read once for both tests",
                  .given = {triggered_0x80, {byte_174, 1}},
                  .accesses = {etc, resident_80040B48, store(object_gate_byte, 2), load(byte_174), store(sub_state, 4),
                               store(main.u8(5), 56), etc}},
                 {"block 80128B90, resident_80073328 answering 1",
                  {sub_state, 1},
                  {resident_80073328, 1},
                  {{resident_80074590, 148, 0, 0}, {resident_8004ED94, 80, 65}, {resident_80073328, object}},
                  {{trigger_byte_29, 1}, {sub_state, 0}}},
                 {"block 80128B90, resident_80073328 answering 0",
                  {sub_state, 1},
                  {},
                  {resident_80074590, resident_8004ED94, resident_80073328},
                  {{sub_state, 2}}},
                 {"progress_800BF80E set", {{sub_state, 3}, {mem.u8(0x800BF80E), 1}}, {}, {}, {{sub_state, 4}}},
                 {"step 0",
                  {{sub_state, 2}, {object_gate_byte, 2}},
                  {},
                  {{resident_8004ED94, 81, 65}, {resident_80074590, 25, 0, 15}},
                  {{step, 1}, {object_gate_byte, 0}}},
                 {"step 0, handed back",
                  {{sub_state, 2}, {byte_174, 2}, {main.u8(0x29), 0x80}},
                  {},
                  {resident_8004ED94, resident_80074590},
                  {{step, 0}, {object_gate_byte, 2}, {sub_state, 2}, {mem.u8(0x800BF81E), 0}}},
                 {"step 1, +0x5F matches",
                  {{sub_state, 2}, {step, 1}, {object.u8(0x5F), 1}, {main.u8(0x147), 1}},
                  {},
                  {},
                  {{step, 0}, {sub_state, 0}}},
                 {"another step, handed back",
                  {{sub_state, 5}, {step, 7}, {byte_174, 2}, {main.u8(0x29), 0x80}},
                  {},
                  {},
                  {{sub_state, 2}, {step, 0}}},
                 {"past the table", {sub_state, 6}, {}, {}, only({object.u16(0x36), 0x80})},
                 {.name = "a table word of no block", .given = {mem.u32(0x80109CD0), 0x8013F000}, .exit = 0x8013F000}});
}

TEST(KindF9Routine, RunsItsSubStates) {
    // Six words again for sub-states 0 to 5. The table starts at F7's 0x80109CD0 + 24, so a
    // seventh word for F7 would overwrite this one's first.
    const Values cases{mem.u32(0x80109CE8), {0x80128D34, 0x80128D7C, 0x80128DA4, 0x80128DD4, 0x80128E78, 0x80128F0C}};
    // Unlike F7, this kind accepts the value 1 in the main actor's +0x29.
    const Values triggered{{trigger_byte_29, 1}, {main.u8(0x29), 1}};
    const Scene scene{"stage-z-01", 0x80128CF0, {object}, {cases}};
    // The start asks for 8 in 0x800BF871, and the answer of 0x80072F14 replaces it with 5. Any
    // later return to sub-state 0 then finds no 8 and goes straight to sub-state 3, so the start
    // is not repeated unless something sets the byte again. In sub-state 3 the gate byte becomes 2
    // in each triggered case, even when nothing else happens. Bit 0x02 of 0x800BFE56 then chooses:
    // clear leads to sub-state 4; set leads to 5, provided 0x800BF839 is still 0. Sub-state 5 ends
    // by writing 1 to that byte, which closes this path for later triggers. The count follows the
    // signed 16-bit rule: 0x8000 goes to 0x7FFF and keeps waiting, 0 goes to 0xFFFF and ends.
    play(scene, {{"started",
                  {mem.u8(0x800BF871), 8},
                  {},
                  {{resident_80072EFC, object}},
                  only({{sub_state, 1}, {object.u8(0), 2}, {object.u16(0x50), 1024}, {object.u16(0x42), 15}})},
                 {"byte 0x800BF871 not 8", {}, {}, {}, only({sub_state, 3})},
                 {"counting", {{sub_state, 1}, {object.u16(0x42), 0x8000}}, {}, {}, only({object.u16(0x42), 0x7FFF})},
                 {"count out",
                  {{sub_state, 1}, {object.u16(0x42), 0}},
                  {},
                  {},
                  only({{sub_state, 2}, {object.u16(0x42), 0xFFFF}})},
                 {"0x80072F14 answers",
                  {sub_state, 2},
                  {resident_80072F14, 1},
                  {resident_80072F14},
                  only({{object.u8(0), 1}, {sub_state, 3}, {mem.u8(0x800BF871), 5}})},
                 {"conditions hold, bit 0x02 clear",
                  {{sub_state, 3}, triggered},
                  {},
                  {},
                  only({{object_gate_byte, 2}, {sub_state, 4}})},
                 {"bit 0x02 set, 0x800BF839 set",
                  {{sub_state, 3}, triggered, {mem.u16(0x800BFE56), 2}, {byte_839, 1}},
                  {},
                  {},
                  only({object_gate_byte, 2})},
                 {"bit 0x02 set",
                  {{sub_state, 3}, triggered, {mem.u16(0x800BFE56), 2}},
                  {},
                  {{resident_80074590, 23, 0, 15}},
                  only({{object_gate_byte, 2}, {sub_state, 5}, {object.u8(0), 2}})},
                 {"sub-state 4, step 0",
                  {sub_state, 4},
                  {},
                  {{resident_8004ED94, 43, 65}, {resident_80074590, 25, 0, 15}},
                  only({{step, 1}, {object_gate_byte, 0}})},
                 {"sub-state 4, step 1", {{sub_state, 4}, {step, 1}}, {}, {}, only({{step, 0}, {sub_state, 0}})},
                 {"0x80072E60 answers",
                  {sub_state, 5},
                  {resident_80072E60, 1},
                  {resident_80072E60},
                  only({{sub_state, 6},
                        {mem.u8(0x1F800236), 1},
                        {mem.u8(0x800BF80F), 2},
                        {byte_839, 1},
                        {mem.u16(0x800BF83A), 283}})},
                 {"over", {sub_state, 6}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
