/*
 * Checks how the pass at 0x8010A1F8 and the walks under it go over three object lists, and which
 * handler gets which object. Tests lay out descriptors and records in guest memory, run one
 * routine from its entry address and compare the handler calls and counter accesses. Two counters
 * are shared state: the outer one carries the third-list walk of the whole pass, the inner one the
 * other walks. A handler can end the walk it was called from by clearing that walk's counter.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_actor{0x800E7E80}, actor = record(0), arrays = record(31);
constexpr Address resident_8002288C = 0x8002288C, trigger_pass = 0x8010A034, mark_partner_and_post_request = 0x80109C0C,
                  meet_kind_8 = 0x801097DC, meet_kinds_14_and_15 = 0x80109AC8, resident_80020868 = 0x80020868,
                  resident_8002311C = 0x8002311C, resident_80023764 = 0x80023764, meet_kind_75 = 0x8010996C,
                  object_meets_lists = 0x80109DBC, resident_800241FC = 0x800241FC, resident_8002423C = 0x8002423C;
// Both bytes hold the number of entries still to go, not an index. The third-list walk needs its
// own byte because object_meets_lists, called from inside it, runs two more walks that overwrite
// the first one.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), outer_pass_cursor = mem.u8(0x1F800183);
constexpr const char* holders = "stage-i-01 stage-i-02 stage-i-08";

/// Object n of a list: flags, kind and type.
Values object(int n, int flags, int kind, int type = 0) {
    return {{record(n).u8(0), flags}, {record(n).u8(2), kind}, {record(n).u8(0xC), type}};
}

/// Descriptor `list` (0 to 2) holds records first .. first + count - 1.
Values listed(int list, int first, int count) {
    // Arrays lie 0x100 bytes apart, room for 64 pointers each. For example, listed(1, 5, 11)
    // writes the array address to 0x1F800148, the count 11 to 0x1F800150 and pointers to records 5
    // to 15 into the array at arrays + 0x100.
    const Record array = arrays + 0x100 * list;
    Values values{{mem.u32(0x1F80013C + 12 * list), array}, {mem.u8(0x1F800144 + 12 * list), count}};
    for (int i = 0; i < count; ++i) values += {array.u32(4 * i), record(first + i)};
    return values;
}

/// Descriptor `list` with no entries, whose pointer leads out of guest memory: no entry may be read.
Values empty(int list) { return {{mem.u32(0x1F80013C + 12 * list), 0x80600000}, {mem.u8(0x1F800144 + 12 * list), 0}}; }

// First list, records 1-4: type 9 of kind 8, kind 8, kind 8 with bit 0 clear, kind 9.
const Values first_list = listed(0, 1, 4) + object(1, 1, 8, 9) + object(2, 1, 8) + object(3, 0, 8) + object(4, 1, 9);
// Second list, records 5-15: kinds 14, 15, 12, 18, 31, 75, then none of the handled ones, and 14 with bit 0 clear.
const Values second_list = listed(1, 5, 11) + object(5, 1, 14) + object(6, 1, 15) + object(7, 1, 12) + object(8, 1, 18)
                           + object(9, 1, 31) + object(10, 1, 75) + object(11, 1, 13) + object(12, 1, 16)
                           + object(13, 1, 32) + object(14, 1, 74) + object(15, 0, 14);
// The actor is a parameter because the whole pass hands on main_actor, while the walk entered
// alone hands on its own argument. Records 11 to 15 are absent: kinds 13, 16, 32 and 74 sit next
// to handled ones, and record 15 has a handled kind but bit 0 clear.
const Calls second_list_calls(Record actor_argument) {
    return {{meet_kinds_14_and_15, actor_argument, record(5)}, {meet_kinds_14_and_15, actor_argument, record(6)},
            {resident_80020868, actor_argument, record(7)},    {resident_8002311C, actor_argument, record(8)},
            {resident_80023764, actor_argument, record(9)},    {meet_kind_75, actor_argument, record(10)}};
}
// Third list, records 16-21: kinds 0, 4 and 5 meet the lists, whatever bit 0 says; bit 1 leaves them out.
const Values third_list = listed(2, 16, 6) + object(16, 0, 0) + object(17, 1, 4) + object(18, 1, 5) + object(19, 1, 1)
                          + object(20, 3, 0) + object(21, 1, 6);
const Calls third_list_calls{
    {object_meets_lists, record(16)}, {object_meets_lists, record(17)}, {object_meets_lists, record(18)}};

constexpr Address full_pass = 0x8010A24C, pass_3_only = 0x8010A3F4;
// One entry for each state from 0 to 7: states 0, 2, 4, 5 and 7 lead to the whole pass, states 1,
// 3 and 6 to the third list alone.
const Values state_table{
    mem.u32(0x80108FC8),
    {full_pass, pass_3_only, full_pass, pass_3_only, full_pass, full_pass, pass_3_only, full_pass}};

TEST(StageIObjectPasses, TheMainActorsStatePicksTheWholePassOrPassThreeAlone) {
    // Type 9 takes precedence over kind 8: record 1 has both, and goes to
    // mark_partner_and_post_request without reaching meet_kind_8.
    const Calls first_list_calls{{mark_partner_and_post_request, main_actor, record(1)},
                                 {meet_kind_8, main_actor, record(2)}};
    const Calls whole{{resident_8002288C, main_actor},
                      {trigger_pass, main_actor},
                      first_list_calls,
                      second_list_calls(main_actor),
                      third_list_calls};
    const Calls pass_3_alone{{resident_8002288C, main_actor}, third_list_calls};
    // Clearing the inner counter in the type 9 handler drops record 2, but the second list still
    // gets its calls because each walk loads its own count. Clearing it from object_meets_lists
    // drops nothing, as the third list counts in the outer byte.
    play({holders, 0x8010A1F8, {}, state_table + first_list + second_list + third_list},
         {
             {"state 0", {}, {}, whole, {{object_pass_cursor, 0}, {outer_pass_cursor, 0}}},
             {"state 7", {main_actor.u8(0), 7}, {}, whole},
             {"state 1", {main_actor.u8(0), 1}, {}, pass_3_alone},
             {"state 8 is past the table", {main_actor.u8(0), 8}, {}, pass_3_alone},
             {"state 255", {main_actor.u8(0), 255}, {}, pass_3_alone},
             {"empty lists",
              empty(0) + empty(1) + empty(2),
              {},
              {resident_8002288C, trigger_pass},
              {{object_pass_cursor, 0}, {outer_pass_cursor, 0}}},
             // A handler that clears the count ends its walk; the third-list objects' own walks leave the outer count
             // be.
             {"a handler ends the walk",
              {},
              {meet_kind_8, sets({object_pass_cursor, 0}, 0)},
              {resident_8002288C, trigger_pass, first_list_calls, second_list_calls(main_actor), third_list_calls}},
             {"the first-list handler of type 9 clears it",
              {},
              {mark_partner_and_post_request, sets({object_pass_cursor, 0}, 0)},
              {resident_8002288C,
               trigger_pass,
               {mark_partner_and_post_request, main_actor, record(1)},
               second_list_calls(main_actor),
               third_list_calls}},
             {"the third-list objects' walks use the inner count",
              {},
              {object_meets_lists, sets({object_pass_cursor, 0}, 0)},
              whole},
         });
}

TEST(StageIObjectPasses, TheSecondListWalkRunsAloneForAnyActor) {
    play({holders, 0x8010A6F0, {actor}, second_list},
         {
             {"every handled kind", {}, {}, second_list_calls(actor), {object_pass_cursor, 0}},
             {"an empty list", empty(1), {}, {}, {object_pass_cursor, 0}},
             {"the first call ends it",
              {},
              {meet_kinds_14_and_15, sets({object_pass_cursor, 0}, 0)},
              {{meet_kinds_14_and_15, actor, record(5)}}},
         });
}

TEST(StageIObjectPasses, AThirdListObjectMeetsTheSecondListAndThenTheFirst) {
    // Second list, records 5-11: kinds 14, 15 and 57 are met; 13, 16, 56 and a 14 with bit 0 clear are not.
    const Values second = listed(1, 5, 7) + object(5, 1, 14) + object(6, 1, 15) + object(7, 1, 57) + object(8, 1, 13)
                          + object(9, 1, 16) + object(10, 1, 56) + object(11, 2, 14);
    const Record self = record(0);
    const Calls calls{{resident_800241FC, self, record(5)},
                      {resident_800241FC, self, record(6)},
                      {resident_800241FC, self, record(7)},
                      {resident_800241FC, self, record(1)},
                      {resident_8002423C, self, record(2)}};
    // Answers are given call by call: the first call of resident_800241FC clears the counter, the
    // next just answers 0. Were the counter cleared again on record 1, the first-list walk would
    // end before record 2.
    play({holders, 0x80109DBC, {self}, second + first_list},
         {
             {"both lists", {}, {}, calls, {object_pass_cursor, 0}},
             {"empty lists", listed(0, 1, 0) + empty(1), {}, {}, {object_pass_cursor, 0}},
             {"a call that ends the first walk",
              {},
              {resident_800241FC, {sets({object_pass_cursor, 0}, 0), 0}},
              {{resident_800241FC, self, record(5)},
               {resident_800241FC, self, record(1)},
               {resident_8002423C, self, record(2)}}},
         });
}

// Every walk stores its count back before it loads the entry, and reads it again before the next.
TEST(StageIObjectPasses, EveryWalkCountsDownBeforeItLoadsTheEntry) {
    const Values one_each = listed(0, 1, 1) + listed(1, 2, 1) + listed(2, 3, 1);
    // Traces a list of one: the count 1 is stored and read, 0 is stored, the entry is loaded, and
    // after the work on it the counter is read again. That last read is what lets a handler end
    // the walk by writing 0.
    const auto walk = [](Place left, int list) -> Accesses {
        return {store(left, 1), load(left), store(left, 0), load((arrays + 0x100 * list).u32(0)), etc, load(left)};
    };
    play({holders, 0x8010A1F8, {}, state_table + one_each},
         {{.name = "the whole pass",
           .accesses = {etc, walk(object_pass_cursor, 0), etc, walk(object_pass_cursor, 1), etc,
                        walk(outer_pass_cursor, 2), etc}}});
    play({holders, 0x8010A6F0, {actor}, one_each},
         {{.name = "the second list alone", .accesses = {etc, walk(object_pass_cursor, 1), etc}}});
    play({holders, 0x80109DBC, {actor}, one_each},
         {{.name = "a third-list object's meeting",
           .accesses = {etc, walk(object_pass_cursor, 1), etc, walk(object_pass_cursor, 0), etc}}});
    // The trigger pass goes over the third list with the inner counter, which is free at that
    // point because the whole pass calls it before its own walks begin.
    play({holders, trigger_pass, {actor}, one_each + Values{actor.s16(0x16E), 1}},
         {{.name = "the trigger pass", .accesses = {etc, walk(object_pass_cursor, 2), etc}}});
}

}  // namespace
}  // namespace test
