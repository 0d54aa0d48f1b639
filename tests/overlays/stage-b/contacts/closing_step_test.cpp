/*
 * Plays rows through two routines that take just the moving record: 0x8010AEA8 holds coordinates
 * within limits, and 0x8010B024 acts on a trigger code. Both also depend on global bytes, which
 * the scenes and rows set beside the record's fields. The limits have separate conditions, so a
 * row keeps clear of those it is not about. The trigger checks form a chain in which an earlier
 * match keeps the later ones from running.
 */
#include "tests/overlays/stage-b/contacts/pair.h"

namespace test::contacts {
namespace {

TEST(PositionLimits, HoldThePointOrTheRecord) {
    constexpr Place mode = mem.u8(0x800BF817), floor_value = mem.s16(0x800BF812),
                    point_coordinate = mem.s16(0x1F8000DA), bounds_flag = mem.u8(0x800E806E), byte_29 = mover.u8(0x29);
    // One unit past each threshold: the wall needs y below -11820 and moves z from 13691 back to
    // 13690.
    const Values at_wall = {{mode, 1}, {y, -11821}, {z, 13691}};
    // The floor limit is floor_value less mover +0x62, 500 - 100 = 400, and counts from 400
    // itself. The bounds flag goes from 2 to 3, so bit 0 is added and bit 1 kept; a coordinate of
    // exactly 8512 sets it too. Bit 0x80 joins +0x29 after the call, hence 0x81 when the call
    // leaves 1. In the wrapping row -32768 - 100 = -32868 is stored in 16 bits as 32668. Bit 0 of
    // +0x145 turns off the floor limit but not the wall.
    play({"stage-b-01", 0x8010AEA8, {mover}, {{floor_value, 500}, {mover.s16(0x62), 100}, {bounds_flag, 2}}},
         {
             {.name = "the point coordinate too small",
              .given = {point_coordinate, -32768},
              .calls = {},
              .holds = only({{point_coordinate, 8512}, {bounds_flag, 3}}),
              .accesses = {etc, load(point_coordinate), load(bounds_flag), store(point_coordinate, 8512),
                           store(bounds_flag, 3), etc}},
             {"the point coordinate at the lower bound", {point_coordinate, 8512}, {}, {}, only({bounds_flag, 3})},
             {"the point coordinate within the bounds", {{point_coordinate, 9555}, {y, 999}}, {}, {}, only()},
             {"the point coordinate too large",
              {point_coordinate, 9557},
              {},
              {},
              only({{point_coordinate, 9556}, {bounds_flag, 3}})},
             {"short of the floor limit", {{mode, 2}, {y, 399}}, {}, {}, only()},
             {"at the floor limit",
              {{mode, 1}, {y, 400}},
              {resident_80022C78, sets({byte_29, 1})},
              {{resident_80022C78, mover}},
              {byte_29, 0x81}},
             {"past the floor limit",
              {{mode, 255}, {y, 450}},
              {},
              {{resident_80022C78, with({y, 400})}},
              only({{y, 400}, {byte_29, 0x80}})},
             {"+0x145 bit 0 set", {{mode, 2}, {y, 450}, {byte_145, 1}}, {}, {}, only()},
             {"the floor limit wraps", {{mode, 2}, {floor_value, -32768}}, {}, {resident_80022C78}, {y, 32668}},
             {.name = "the wall of mode 1",
              .given = {at_wall, {byte_145, 1}},
              .calls = {},
              .stores = {{z, 13690, marked(0x8010AFC0)}}},
             {"y not below -11820", {at_wall, {y, -11820}}, {}, {}, only()},
             {"the wall with the gate byte set", {at_wall, {object_gate_byte, 1}}, {}, {}, only()},
             {"no wall in other modes", {at_wall, {mode, 2}}, {}, {}, only()},
         });
}

TEST(TriggerChecks, ActOnKind7Codes) {
    // The codes read by hex digit: 0x8700 is kind 7 with the flag 0x8000, and 0x1700 is kind 7
    // with selector 1.
    constexpr Place trigger_code = mover.u16(0x6A), progress_800BF83A = mem.u16(0x800BF83A);
    // At 7 this byte takes over the chain: a code of another kind does nothing then, even when the
    // last test would have passed.
    const Values branch_7 = {mem.u8(0x800BF871), 7};
    // With selector 1 these stores come before the call to 0x8005082C, while progress_800BF83A is
    // still 0.
    const Values branch_7_stores = {{object_gate_byte, 2}, {mem.u8(0x800BF80F), 2}, {mem.u8(0x800BF839), 3}};
    // Meets every condition of the last test, so a row that changes one value shows that condition
    // alone. Combined with an earlier branch, it proves that the branch ends the chain.
    const Values last_test = {{status, 0x40}, {mover.u8(0x2A), 39}, {trigger_code, 0x0700}};
    // A flagged code clears progress_800BF81E for kind 6 as well as kind 7, but only kind 7 goes
    // on to set the bytes at +4 to +7 to 2, 5, 0, 0 and to clear the code. The last test accepts
    // 39 at +0x2A and refuses 38.
    play({"stage-b-01", 0x8010B024, {mover}, {progress_800BF81E, 1}},
         {
             {"0x800BF80D set", {{progress_800BF80D, 0x80}, {trigger_code, 0x8700}}, {}, {}, only()},
             {"branch 7, selector 1",
              {branch_7, {trigger_code, 0x1700}},
              {},
              {{0x8005082C, 0, 0, 0, with({branch_7_stores, {progress_800BF83A, 0}})}},
              only({branch_7_stores, {progress_800BF83A, 0x408}})},
             {.name = "branch 7, another selector",
              .given = {branch_7, {trigger_code, 0x9700}},
              .calls = {etc},
              .stores = {{object_gate_byte, 2, marked(0x8010B074)},
                         {mem.u8(0x800BF80F), 2, marked(0x8010B078)},
                         {mem.u8(0x800BF839), 3, marked(0x8010B094)},
                         {progress_800BF83A, 0x402, marked(0x8010B0B4)}}},
             {"branch 7, another kind", {branch_7, last_test, {trigger_code, 0x1600}}, {}, {}, only()},
             {.name = "a flagged code of kind 7",
              .given = {trigger_code, 0x8700},
              .stores = {{progress_800BF81E, 0, marked(0x8010B0CC)},
                         {flags, 3, marked(0x8010B0E4)},
                         {mover.u8(4), 2, marked(0x8010B0EC)},
                         {trigger_code, 0, marked(0x8010B0F4)},
                         {mover.u8(5), 5, marked(0x8010B0F8)},
                         {mover.u8(6), 0, marked(0x8010B0FC)},
                         {mover.u8(7), 0, marked(0x8010B104)}}},
             {"a flagged code of another kind",
              {last_test, {trigger_code, 0x8600}},
              {},
              {},
              only({progress_800BF81E, 0})},
             {"the last test", last_test, {}, {}, only({mem.u8(0x800BF819), 4})},
             {"+0x2A below 39", {last_test, {mover.u8(0x2A), 38}}, {}, {}, only()},
             {"+0x16A at 6", {last_test, {mover.u8(0x16A), 6}}, {}, {}, only()},
             {"+0x78 set", {last_test, {mover.u8(0x78), 1}}, {}, {}, only()},
             {"other status", {last_test, {status, 0x10}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::contacts
