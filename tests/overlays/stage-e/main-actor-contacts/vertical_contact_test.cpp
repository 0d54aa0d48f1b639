/*
 * Plays a vertical contact in which record B's extents are enlarged for the length of one contact
 * test and then put back. On a contact the routine turns the overlap into a change of +0x4A within
 * bounds, or moves y directly, and then may record a byte, make a call and change the actor's
 * state. A record B with +3 at 8 takes a shorter path that moves y a little.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor{0x800E7E80}, record_b = record(1);
constexpr Address vertical_contact = 0x8010D90C, resident_80022F04 = 0x80022F04, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14;
// fine_y keeps whole units in its upper half, so moving y by 0x234 changes it by 0x234000 with the
// fraction kept.
constexpr Place byte_800BF848 = mem.u8(0x800BF848), progress_81E = mem.u8(0x800BF81E),
                scratch_1F800090 = mem.u32(0x1F800090), scratch_1F800094 = mem.u32(0x1F800094),
                half_44 = actor.s16(0x44), half_4A = actor.s16(0x4A), fine_y = actor.s32(0x30),
                byte_46 = actor.u8(0x46);

// Extents of 0x20 and 0x40 on both: the overlap is 0x20 + 0x20 + 200 + 0x12C less record B's y minus the main actor's.
const Values extents{
    {actor.s16(0x84), {0x20, 0x40}}, {record_b.s16(0x84), {0x20, 0x40}}, {half_44, 8}, {progress_81E, 1}};
// Expected after the test whatever its answer, since the enlarged extents must not stay in record
// B.
const Values restored{{record_b.s16(0x84), {0x20, 0x40}}};

TEST(VerticalContact, WidenedForTheTest) {
    // Widening by 200 makes the extents 0xE8 and 0x108. With both y at 0 the overlap is 564, or
    // 0x234, and +0x4A drops by twice that, 0x468. From 0x700 this gives 0x298, which is cut to
    // 0x280, while 0x6E8 lands exactly on it. Record B at y 0x50 leaves 484, below 500, so the
    // lower bound is -0x3E00. In the case without contact the test overwrites the extents with 1
    // and 2, which shows that the saved values are restored rather than the widening subtracted.
    play({"stage-e-01", vertical_contact, {actor, record_b}, {extents, {byte_46, 0x13}}, {resident_80022F04, 1}},
         {
             {.name = "a contact",
              .calls = {{resident_80022F04, actor, record_b, with({record_b.s16(0x84), {0xE8, 0x108}})},
                        {resident_80074590, 0x25, 0, 0},
                        {resident_object_change_state, actor, 0x12, 4}},
              .holds = {restored, {byte_800BF848, 1}, {progress_81E, 0}, {half_44, 6}, {half_4A, -0x468}},
              // the overlap reads record B's y before the main actor's
              .accesses = {etc, store(progress_81E, 0), load(actor.u16(0x84)), load(record_b.u16(0x84)),
                           load(record_b.u16(0x32)), load(actor.u16(0x32)), load(scratch_1F800090), etc}},
             {"the widening of 400",
              {actor.u16(0x17E), 0x40},
              {},
              {{resident_80022F04, with({record_b.s16(0x84), {0x1B0, 0x1D0}})},
               resident_80074590,
               resident_object_change_state},
              {half_4A, -0x5F8}},
             {"+0x78 set: no widening, no call",
              {actor.u8(0x78), 1},
              {},
              {{resident_80022F04, with({record_b.s16(0x84), {0x20, 0x40}})}, resident_object_change_state},
              restored},
             {"the upper bound", {half_4A, 0x700}, {}, {etc}, {half_4A, 0x280}},
             {"just within it", {half_4A, 0x6E8}, {}, {etc}, {half_4A, 0x280}},
             {"h below 500: the bound -0x3E00",
              {{record_b.s16(0x32), 0x50}, {half_4A, -0x3C00}},
              {},
              {etc},
              {half_4A, -0x3E00}},
             {"h of 500 or more: the bound -0x2800", {half_4A, -0x2500}, {}, {etc}, {half_4A, -0x2800}},
             {"word 0x1F800090 in place of 1, and no call",
              {scratch_1F800090, 0x105},
              {},
              {resident_80022F04, resident_object_change_state},
              {byte_800BF848, 5}},
             {"word 0x1F800090 and +0x145 at 1: 4 in place of the state step",
              {{scratch_1F800090, 0x105}, {actor.u8(0x145), 1}},
              {},
              {resident_80022F04},
              {byte_800BF848, 4}},
             {"values of +0x46 without the state step", {byte_46, 0x16}, {}, {resident_80022F04, resident_80074590}},
             {"word 0x1F800094 set: y moves instead",
              {{scratch_1F800094, 1}, {fine_y, 0x8000}, {half_4A, 9}, {actor.s16(0x50), 9}},
              {},
              {resident_80022F04, resident_80074590},
              {{fine_y, 0x8000 - 0x234000}, {half_4A, 0}, {actor.s16(0x50), 0}, restored}},
             {"no contact gives the extents back",
              {},
              {resident_80022F04, sets({record_b.s16(0x84), {1, 2}}, 0)},
              {resident_80022F04},
              {restored, {byte_800BF848, 0}, {progress_81E, 1}}},
             {"0x800BF80D set", {mem.s8(0x800BF80D), -1}, {}, {}, {record_b.s16(0x84), 0x20}},
             {"0x800BF80A set", {mem.u8(0x800BF80A), 1}, {}, {}},
         });
}

TEST(VerticalContact, ARecordWithPlus3Of8TakesTheShortPath) {
    // y moves by 5 whole units, a sixteenth of 0x50, and +0x44 still falls from 8 to 6, but
    // neither the state step nor resident_80074590 follows. With word 0x1F800094 set a contact
    // leaves both y and +0x44 alone.
    play({"stage-e-01",
          vertical_contact,
          {actor, record_b},
          {extents, {record_b.u8(3), 8}, {record_b.s16(0x32), 0x10}},
          {resident_80022F04, 1}},
         {
             {"a sixteenth of the overlap",
              {},
              {},
              {{resident_80022F04, actor, record_b}},
              {{fine_y, 0x50000}, {half_44, 6}, {progress_81E, 0}, {record_b.s16(0x84), 0x20}}},
             {"not with word 0x1F800094 set",
              {scratch_1F800094, 1},
              {},
              {resident_80022F04},
              {{fine_y, 0}, {half_44, 8}}},
             {"no contact", {}, {resident_80022F04, 0}, {resident_80022F04}, {fine_y, 0}},
         });
}

}  // namespace
}  // namespace test
