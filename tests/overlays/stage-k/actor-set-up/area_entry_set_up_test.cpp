/*
 * Runs an actor's set-up routine from the stage-k overlay on a test machine and checks its calls,
 * its stores and the memory it leaves. The routine clears a progress byte, calls
 * resident_80055284, jumps through a six-word table indexed by the area entry, and ends in a tail
 * shared by the variants. Variant 4 also walks the actor's linked sub-records, and that loop is
 * tested again from its own address. Expectations are built by adding shared Values and Calls
 * lists, so editing one list changes several tests.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), sub_record_0 = record(1), sub_record_1 = record(2), sub_record_2 = record(3),
                 swapped = record(4);
constexpr Address set_up_by_area_entry = 0x801092E8, set_up_sub_records_alone = 0x801094B8,
                  resident_80055284 = 0x80055284, resident_80042354 = 0x80042354, resident_8003315C = 0x8003315C,
                  resident_80051B04 = 0x80051B04, resident_80054198 = 0x80054198,
                  resident_object_change_state = 0x80054D14, foreign = 0x80115000, caller = 0x80109000;
// event_step chooses the kind value handed to resident_80051B04: 0 gives 38, while 1 and 2 give
// 39.
constexpr Place byte_1 = actor.u8(1), sub_record_count = actor.u8(9), heading = actor.u16(0x56),
                area_entry = mem.u8(0x800BF871), event_step = mem.u8(0x800BFA58),
                progress_800BFE55 = mem.u8(0x800BFE55), object_gate_byte = mem.u8(0x1F800137);
constexpr Address variant_blocks[] = {0x80109348, 0x80109350, 0x8010935C, 0x8010936C, 0x80109398, 0x80109438};

// Word i is the jump target for area entry i, so entry 2 uses the word at 0x80108FA0 + 2 * 4 =
// 0x80108FA8. The "a foreign word" case replaces that word and expects execution to leave for the
// new address, which proves the target is read from memory.
const Values table{{mem.u32(0x80108FA0),
                    {variant_blocks[0], variant_blocks[1], variant_blocks[2], variant_blocks[3], variant_blocks[4],
                     variant_blocks[5]}}};
// The start table: entry i is {unread, +2, +4, +6}.
const Values start_table{{mem.u16(0x801178E0), {0x7777, 11, 12, 13, 0x7777, 21, 22, 23, 0x7777, 31, 32, 33}}};
// Link i is the word at 0xC0 + 4 * i, so link 1 is at 0xC4.
const Values sub_records{{actor.u32(0xC0), {sub_record_0, sub_record_1, sub_record_2}}};
// Starting values that differ from the expected ones, so a missing store shows. Byte 1 starts at
// 0x55 to tell a written 0 or 1 from an untouched byte, which is how entries 6 and 255 are seen to
// leave it alone. The heading keeps 0x123 except in variants 3 and 5, which set it to 0x800.
const Values dirty{{byte_1, 0x55},   {heading, 0x123}, {actor.u16(0x142), 7}, {actor.u16(0x58), 9},
                   {actor.u8(6), 5}, {actor.u8(7), 5}, {progress_800BFE55, 1}};

// The result common to the six variants and to entries past the table. Byte 1 and the heading are
// left out because they depend on the variant; the tests add them.
const Values finished{{actor.u16(0x142), 0},
                      {actor.u16(0x58), 0},
                      {object_gate_byte, 1},
                      {actor.u8(4), {4, 33, 0, 0}},
                      {progress_800BFE55, 0}};
const Calls tail{{resident_80054198, actor}, {resident_object_change_state, actor, 2, 0}};

// Start position i as it must arrive in a sub-record's first three halfwords. For i = 1 that is
// 21, 22, 23, taken from +2, +4 and +6 of the entry at 0x801178E0 + 8. A copy that began one
// halfword early would bring 0x7777 along.
Values placed(Record sub, int i) { return {{sub.u16(0), {10 * (i + 1) + 1, 10 * (i + 1) + 2, 10 * (i + 1) + 3}}}; }

TEST(StageKAreaEntrySetUp, TheAreaEntryPicksTheVariant) {
    // Without field names, a case lists its name, the given memory, the answers to calls, the
    // expected calls and the expected result. Entry 255 must be turned away just like 6, so the
    // byte may not be taken as -1 and used as an index.
    play({"stage-k", set_up_by_area_entry, {actor}, table + dirty + sub_records + start_table},
         {
             {"variant 0",
              {area_entry, 0},
              {},
              Calls{{resident_80055284, actor}} + tail,
              only(finished + Values{byte_1, 0})},
             {"variant 1",
              {area_entry, 1},
              {},
              Calls{{resident_80055284, actor}, {resident_80042354, 1, 6}} + tail,
              only(finished + Values{byte_1, 1})},
             {"variant 2",
              {area_entry, 2},
              {},
              Calls{{resident_80055284, actor}, {resident_8003315C, actor}} + tail,
              only(finished + Values{byte_1, 1})},
             {"variant 3",
              {area_entry, 3},
              {},
              Calls{{resident_80055284, actor}, {resident_8003315C, actor}, {resident_80042354, 1, 6}} + tail,
              only(finished + Values{{byte_1, 1}, {heading, 0x800}})},
             {"variant 4 with no sub-records",
              {{area_entry, 4}, {sub_record_count, 0}},
              {},
              Calls{{resident_80055284, actor}, {resident_8003315C, actor}} + tail,
              only(finished + Values{byte_1, 1})},
             {"variant 5",
              {area_entry, 5},
              {},
              Calls{{resident_80055284, actor}, {resident_8003315C, actor}} + tail,
              only(finished + Values{{byte_1, 1}, {heading, 0x800}})},
             {"area_entry 6", {area_entry, 6}, {}, Calls{{resident_80055284, actor}} + tail, only(finished)},
             {"area_entry 255", {area_entry, 255}, {}, Calls{{resident_80055284, actor}} + tail, only(finished)},
             {.name = "a foreign word",
              .given = {{area_entry, 2}, {mem.u32(0x80108FA8), foreign}},
              .calls = {{resident_80055284, actor, with({progress_800BFE55, 0})}},
              .exit = foreign},
         });
}

// The .stores list compares the sequence of writes, where the first test compares final values.
// Byte 1 is variant 0's own store and falls between the cleared progress byte and the tail.
TEST(StageKAreaEntrySetUp, TheStoresComeInTheirOrder) {
    // The byte 0x800BFE55 first, then the tail: the two halves, object_gate_byte, the four state bytes.
    play({"stage-k", set_up_by_area_entry, {actor}, table + dirty + Values{area_entry, 0}},
         {{.name = "variant 0",
           .calls = Calls{{resident_80055284, actor}} + tail,
           .stores = {{progress_800BFE55, 0},
                      {byte_1, 0},
                      {actor.u16(0x142), 0},
                      {actor.u16(0x58), 0},
                      {object_gate_byte, 1},
                      {actor.u8(4), 4},
                      {actor.u8(5), 33},
                      {actor.u8(6), 0},
                      {actor.u8(7), 0}}}});
}

TEST(StageKAreaEntrySetUp, VariantFourGivesEachSubRecordItsKindAndStartPosition) {
    // The calls take the sub-record, the kind value and the index. With a count of 2 the third
    // link is still filled in, and its record must stay at zero, so the count ends the loop and
    // not the links. Byte 1 is not checked here; the first test covers it.
    play({"stage-k", set_up_by_area_entry, {actor}, table + sub_records + start_table + Values{area_entry, 4}},
         {
             {"kind value 38",
              {sub_record_count, 2},
              {},
              Calls{{resident_80055284, actor},
                    {resident_8003315C, actor},
                    {resident_80051B04, sub_record_0, 38, 0},
                    {resident_80051B04, sub_record_1, 38, 1}}
                  + tail,
              finished + placed(sub_record_0, 0) + placed(sub_record_1, 1) + Values{{sub_record_2.u16(0), {0, 0, 0}}}},
             {"kind value 39",
              {{sub_record_count, 3}, {event_step, 1}},
              {},
              Calls{{resident_80055284, actor},
                    {resident_8003315C, actor},
                    {resident_80051B04, sub_record_0, 39, 0},
                    {resident_80051B04, sub_record_1, 39, 1},
                    {resident_80051B04, sub_record_2, 39, 2}}
                  + tail,
              finished + placed(sub_record_0, 0) + placed(sub_record_1, 1) + placed(sub_record_2, 2)},
         });
}

TEST(StageKAreaEntrySetUp, TheSubRecordsAloneFollowTheLinksAsTheyStandAfterEachCall) {
    // The call puts another record in link 1: the start position goes there.
    auto swap_second = [](Machine& m) {
        // a2 carries the third argument, the sub-record's index, so the swap happens during the
        // second call.
        if (m[a2] == 1) m.set(actor.u32(0xC4), swapped.address);
    };
    // The second call still receives sub_record_1, but the position lands in swapped, so the link
    // has to be loaded again after the call. The last case starts with a count of 1 and raises it
    // to 2 during the first call; a count cached before the loop would miss the second sub-record.
    play({"stage-k", set_up_sub_records_alone, {actor}, sub_records + start_table},
         {
             {"no sub-records", {sub_record_count, 0}, {}, {}, only()},
             {"one sub-record",
              {sub_record_count, 1},
              {},
              {{resident_80051B04, sub_record_0, 38, 0}},
              only(placed(sub_record_0, 0))},
             {"a swapped sub-record",
              {{sub_record_count, 2}, {event_step, 2}},
              {resident_80051B04, swap_second},
              {{resident_80051B04, sub_record_0, 39, 0}, {resident_80051B04, sub_record_1, 39, 1}},
              only(placed(sub_record_0, 0) + placed(swapped, 1) + Values{actor.u32(0xC4), swapped})},
             {"the count read on each pass",
              {sub_record_count, 1},
              {resident_80051B04, [](Machine& m) { m.set(sub_record_count, 2); }},
              {{resident_80051B04, sub_record_0, 38, 0}, {resident_80051B04, sub_record_1, 38, 1}},
              only(placed(sub_record_0, 0) + placed(sub_record_1, 1) + Values{sub_record_count, 2})},
         });
}

TEST(StageKAreaEntrySetUp, TheTableEntriesRunTheirVariant) {
    // Entered through the table by the host, with the frame open, the actor in s3 and area_number's address in s0.
    const Values frame_open = Values{{s3, actor}, {s0, 0x800BF870}, {stack.u32(0x24), caller}};
    // resident_80055284 is not expected, since it runs before the jump that these cases skip. Both
    // cases must leave through the return address saved at stack + 0x24. The second one reuses the
    // open frame and moves the entry point with .start.
    play({"stage-k", variant_blocks[5], {}, frame_open}, {
                                                             {.name = "variant 5",
                                                              .calls = Calls{{resident_8003315C, actor}} + tail,
                                                              .holds = finished + Values{{byte_1, 1}, {heading, 0x800}},
                                                              .exit = caller},
                                                             {.name = "variant 0",
                                                              .calls = tail,
                                                              .holds = finished + Values{byte_1, 0},
                                                              .exit = caller,
                                                              .start = variant_blocks[0]},
                                                         });
}

}  // namespace
}  // namespace test
