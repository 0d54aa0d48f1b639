/*
 * Checks the step at 0x80109708 and the two walks that it starts. The step calls
 * resident_8002288C, then lets the main actor's state and its gate word choose between both walks
 * and the chain walk alone. The contact walk takes one record through the object list, and the
 * chain walk takes each usable record of a linked chain through the same list; both pick a routine
 * by the object's kind. They count down in object_pass_cursor, which lies in memory, so a routine
 * they call can end the pass by clearing it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80};
// foreign is a table word outside the step's own blocks, where a row expects the run to leave.
// back is the return address put on the stack for rows that enter in the middle of the step.
constexpr Address step_frame = 0x80109708, resident_8002288C = 0x8002288C, contact_walk = 0x80109398,
                  chain_walk = 0x801095B8, foreign = 0x80115000, back = 0x80109000;
constexpr Address resident_80020868 = 0x80020868, resident_8001FAE0 = 0x8001FAE0, resident_8002311C = 0x8002311C,
                  resident_80023764 = 0x80023764, ring_hold_or_progress_trigger = 0x80109078,
                  resident_8001FC50 = 0x8001FC50, resident_8001F830 = 0x8001F830;
constexpr Address resident_800216B4 = 0x800216B4, resident_80023618 = 0x80023618, contact_with_placement = 0x801091CC;
// The gate lets the contact walk run at 0 and 1 and shuts it at 2 and at 0xFFFFFFFF. The last
// value matters because a signed test for "below 2" would read it as -1 and let the walk through.
constexpr Place state = main_actor.u8(0), walk_gate = main_actor.u32(0x158), primary_object_ptr = mem.u32(0x800F2738);

// The rows played over both modules use the same addresses and expectations for each, so a
// difference between the two shows up as a failure in one of them.
constexpr const char* both_modules[] = {"stage-q-01", "stage-q-02"};

/// The nth object of the second list, from record 16 on.
constexpr Record object(int n) { return record(16 + n); }

/// The second list, whose objects are active and of these kinds.
Values listed_kinds(std::initializer_list<int> kinds) {
    // The list is a pointer to an array of 4-byte object addresses plus a count byte. The third
    // kind given, for example, belongs to object(2), whose address is stored at entries + 8.
    // Starting at record 16 keeps the objects clear of the chain's records 1 and 2.
    Values values{{mem.u32(list_1.pointer), list_1.entries}, {mem.u8(list_1.count), kinds.size()}};
    int n = 0;
    for (int kind : kinds) {
        values += Values{{list_1.entries.u32(4 * n), object(n)}} + active(object(n), kind);
        ++n;
    }
    return values;
}

TEST(StageQFrameStep, TheStateChoosesWhetherTheMainActorMeetsTheObjects) {
    // States 0 and 2 share a word, so when state 2 runs the chain walk alone further down, it is
    // the gate and not the table that keeps the contact walk out.
    const Values table{{mem.u32(0x80108FA0), {0x80109758, 0x80109774, 0x80109758, foreign}}};
    const Calls both{{resident_8002288C, main_actor}, {contact_walk, main_actor}, chain_walk},
        chain_only{{resident_8002288C, main_actor}, chain_walk};
    for (const char* modules : both_modules) {
        play({modules, step_frame, {}, table},
             {
                 {"state 0: both walks", {state, 0}, {}, both},
                 {"state 1: the chain walk alone", {state, 1}, {}, chain_only},
                 {.name = "a foreign word",
                  .given = {state, 3},
                  .calls = {{resident_8002288C, main_actor}},
                  .exit = foreign},
                 {"state 8 takes both", {state, 8}, {}, both},
                 {"and so does 255", {state, 255}, {}, both},
                 {"while the walk gate is open", {{state, 8}, {walk_gate, 1}}, {}, both},
                 {"not once the gate reads 2", {{state, 8}, {walk_gate, 2}}, {}, chain_only},
                 {"nor with all bits", {{state, 2}, {walk_gate, 0xFFFFFFFF}}, {}, chain_only},
             });
    }
    // Entered through the table by the host, with the step's frame and registers.
    play({"stage-q-01", 0x80109758, {}, {{s1, main_actor}, {stack.u32(24), back}}},
         {
             {.name = "at the contact walk", .calls = {{contact_walk, main_actor}, chain_walk}, .exit = back},
             {.name = "at the chain walk", .calls = {chain_walk}, .exit = back, .start = 0x80109774},
         });
}

// ---- the contact walk ----

constexpr Record walker = acting;
const Values walker_extents{walker.s16(0x80),
                            {40, 0, 0, 100}};  // reach, +0x82 (not read), vertical offset, vertical window

// The list mixes the kinds that have a routine with neighbours that have none: 13, 16, 17, 11, 19,
// 100, 104 and 0 produce no call. Order in the list gives the order of the calls, so object(n) in
// the expected calls is the nth kind counted from 0.
TEST(StageQContactWalk, EachActiveObjectMeetsTheWalkerByKind) {
    const Values every_kind =
        walker_extents + listed_kinds({12, 13, 14, 15, 16, 17, 18, 11, 19, 31, 100, 101, 102, 103, 104, 0});
    // isqrt gets 0 because neither the walker nor object(13) is given a position, so they stand on
    // the same point. Only kind 103 takes this distance test before its routine.
    const Calls met{{resident_80020868, walker, object(0)},  {resident_8001FAE0, walker, object(2)},
                    {resident_8001FAE0, walker, object(3)},  {resident_8002311C, walker, object(6)},
                    {resident_80023764, walker, object(9)},  {ring_hold_or_progress_trigger, walker, object(11)},
                    {resident_8001FC50, walker, object(12)}, {math::isqrt, 0},
                    {resident_8001F830, walker, object(13)}};
    for (const char* modules : both_modules) {
        // The inactive rows use 0, 2 and 0xFE: being nonzero does not make an object active, and
        // all three values have bit 0 clear. Skipped objects still lower the cursor, which
        // therefore ends at 0. In the row that clears the cursor, the objects after kind 18 are
        // never reached, which shows that the walk reads the cursor again after each call.
        play({modules, contact_walk, {walker}, every_kind, {}, {}},
             {
                 {"each kind", {}, {}, met, {{object_pass_cursor, 0}, {object(13).u8(0x29), 1}}},
                 {"inactive objects use up their counts",
                  {{object(0).u8(0), 0}, {object(2).u8(0), 2}, {object(13).u8(0), 0xFE}},
                  {},
                  {{resident_8001FAE0, walker, object(3)},
                   resident_8002311C,
                   resident_80023764,
                   ring_hold_or_progress_trigger,
                   resident_8001FC50},
                  {{object_pass_cursor, 0}, {object(13).u8(0x29), 0}}},
                 {.name = "a routine that ends the walk",
                  .answers = {resident_8002311C, [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  .calls = {resident_80020868, resident_8001FAE0, resident_8001FAE0, resident_8002311C}},
                 {.name = "an empty list",
                  .given = {mem.u8(list_1.count), 0},
                  .calls = {},
                  .stores = {{object_pass_cursor, 0}}},
             });
    }
}

// The horizontal limit is the walker's reach plus 200, so 40 gives 240 and -201 gives -1, which
// not even a distance of 0 can meet. The diagonal row uses 144 and 192, whose squares add up to
// 57600, the same as 240 * 240. An answer of 0x10000 + 240 still passes because only its low 16
// bits are compared.
TEST(StageQContactWalk, KindOneHundredAndThreeIsMetWithinAWiderReachAndSpan) {
    // The walker's reach is 40 and its window 100, so the object is met up to 240 away, and from the walker's y - 100
    // to its y + 320.
    const Values apart =
        walker_extents + listed_kinds({103})
        + Values{{walker.s16(0x2E), {1000, 0, -2000, 0, 3000}}, {object(0).s16(0x2E), {1000, 0, -2000, 0, 3000}}};
    // These halves are every second one of the five given above; the zeros between them fall on
    // +0x30 and +0x34.
    const Place object_x = object(0).s16(0x2E), object_y = object(0).s16(0x32), object_z = object(0).s16(0x36);
    // The distance is worked out before the height is looked at, so isqrt is called even in the
    // rows that fail on y alone.
    const Calls at_the_edge{{math::isqrt, 240 * 240}, {resident_8001F830, walker, object(0)}},
        met{math::isqrt, resident_8001F830}, missed{math::isqrt};
    play({"stage-q-01", contact_walk, {walker}, apart},
         {
             {"at reach and 200",
              {object_x, 1240},
              {},
              at_the_edge,
              only({{object_pass_cursor, 0}, {object(0).u8(0x29), 1}})},
             {"one further", {object_x, 1241}, {}, missed, only({object_pass_cursor, 0})},
             {"diagonally", {{object_x, 1000 - 144}, {object_z, 3000 + 192}}, {}, at_the_edge},
             {"the distance counts by its low half", {}, {math::isqrt, 0x10000 + 240}, met},
             {"a reach below -200 never passes", {walker.s16(0x80), -201}, {}, missed, only({object_pass_cursor, 0})},
             {"at y + 320", {object_y, -2000 + 320}, {}, met},
             {"at y + 321", {object_y, -2000 + 321}, {}, missed, only({object_pass_cursor, 0})},
             {"at y - 100", {object_y, -2000 - 100}, {}, met},
             {"at y - 101", {object_y, -2000 - 101}, {}, missed, only({object_pass_cursor, 0})},
             {"+0x84 moves the window", {{walker.s16(0x84), 30}, {object_y, -2000 + 350}}, {}, met},
         });
}

// ---- the chain walk ----

constexpr Record first_record = record(1), second_record = record(2);
// The chain starts at the word at 0x800F2738 and goes on through +0x24. The second record is given
// no link, so its zero ends the chain.
const Values two_records{{primary_object_ptr, first_record},
                         {first_record.u8(0), 1},
                         {first_record.u32(0x24), second_record},
                         {second_record.u8(0), 1}};

TEST(StageQChainWalk, EachRecordOfTheChainMeetsTheObjectsByKind) {
    // The kinds group differently from the contact walk: 18, 31 and 103 share one routine here,
    // and 102, which has a routine there, is passed over.
    const Values scene = two_records + listed_kinds({18, 31, 103, 12, 101, 17, 32, 102, 0});
    // Joining the lists for the two records states the order: the first record meets the whole
    // list before the second one starts.
    const auto met_by = [](Record record) -> Calls {
        return {{resident_800216B4, record, object(0), 0},
                {resident_800216B4, record, object(1), 0},
                {resident_800216B4, record, object(2), 0},
                {resident_80023618, record, object(3)},
                {contact_with_placement, record, object(4)}};
    };
    for (const char* modules : both_modules) {
        // The cursor is loaded anew for each record, so clearing it cuts off the objects left for
        // that record only. A skipped record loads nothing, which is why the 7 survives. The walk
        // first tests 16 bits at the count and then loads 8: with 0 in the count byte and 1 in the
        // byte after it, the test passes and each of the two records stores a cursor of 0 without
        // a call.
        play({modules, chain_walk, {}, scene},
             {
                 {"both records", {}, {}, met_by(first_record) + met_by(second_record), only({object_pass_cursor, 0})},
                 {"an inactive record", {first_record.u8(0), 0xFE}, {}, met_by(second_record)},
                 {"a record with +0x2B set", {second_record.u8(0x2B), 1}, {}, met_by(first_record)},
                 {"is passed over, and the count stays",
                  {{first_record.u8(0x2B), 1}, {first_record.u32(0x24), 0}, {object_pass_cursor, 7}},
                  {},
                  {},
                  only()},
                 {.name = "a routine that ends the walk ends it for its record alone",
                  .answers = {resident_80023618, [](Machine& m) { m.set(object_pass_cursor, 0); }},
                  .calls = {resident_800216B4, resident_800216B4, resident_800216B4, resident_80023618,
                            resident_800216B4, resident_800216B4, resident_800216B4, resident_80023618}},
                 {"inactive objects use up their counts",
                  {{object(0).u8(0), 0}, {object(3).u8(0), 2}},
                  {},
                  {{resident_800216B4, first_record, object(1), 0},
                   resident_800216B4,
                   contact_with_placement,
                   {resident_800216B4, second_record, object(1), 0},
                   resident_800216B4,
                   contact_with_placement},
                  only({object_pass_cursor, 0})},
                 {"no chain", {primary_object_ptr, 0}, {}, {}, only()},
                 {"no counts", {mem.u16(list_1.count), 0}, {}, {}, only()},
                 {.name = "only the byte after the count is set",
                  .given = {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 1}},
                  .calls = {},
                  .stores = {{object_pass_cursor, 0}, {object_pass_cursor, 0}}},
             });
    }
}

}  // namespace
}  // namespace test::passes
