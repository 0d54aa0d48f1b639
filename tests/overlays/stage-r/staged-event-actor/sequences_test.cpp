// The state-table handlers and the two-phase sequences, each routine with the tables of its own.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// table_progress is 1 once a table has been started and 255 when it has run out; 254 is not the
// end.
constexpr Place sub_state = self.u8(6), trigger = self.u8(0x2B), table_progress = self.u8(0x70),
                outcome_byte = self.u8(0xBF);
constexpr Address resident_80042354 = 0x80042354, resident_object_set_state_table = 0x80040CDC,
                  resident_80041098 = 0x80041098, resident_80042310 = 0x80042310;
constexpr Address common_table = 0x8010D904;

// ---- the single sequences ----

struct Handler {
    Address entry, table;
};

// Sub-state 0 waits for trigger 3 and sub-state 1 steps the table until it ends, when the routine
// returns 1. The last row primes both the trigger and the progress byte, so entering either branch
// from sub-state 2 would show as a call or a store.
Rows single_sequence(Address table) {
    // The sub-state changes before the calls to resident_80042354 and resident_80042310, so they
    // already see the new value. The end test uses the progress byte that the step leaves, not the
    // one found on entry: 255 lowered to 254 keeps the sequence going.
    return {
        {"no trigger", {trigger, 2}, {}, {}, only(), 0},
        {"the trigger starts it",
         {trigger, 3},
         {},
         {{resident_80042354, 1, 2, with({{sub_state, 1}, {v0, 1}})},
          {resident_object_set_state_table, self, common_table, table, with({s0, self})}},
         only({{sub_state, 1}, {table_progress, 1}}),
         0},
        {"a step short of the end",
         {{sub_state, 1}, {table_progress, 1}, {trigger, 3}},
         {},
         {{resident_80041098, self}},
         only(),
         0},
        {"the step runs it out",
         {{sub_state, 1}, {table_progress, 1}},
         {resident_80041098, sets({table_progress, 255})},
         {{resident_80041098, self}, {resident_80042310, with({sub_state, 0})}},
         only({{sub_state, 0}, {table_progress, 255}}),
         1},
        {"the end is read after the step",
         {{sub_state, 1}, {table_progress, 255}},
         {resident_80041098, sets({table_progress, 254})},
         {resident_80041098},
         only({table_progress, 254}),
         0},
        {"beyond the sub-states", {{sub_state, 2}, {trigger, 3}, {table_progress, 255}}, {}, {}, only(), 0},
    };
}

TEST(StageRStateTableHandlers, PlayTheirOwnTable) {
    // The handlers differ here in their entry and the table they pass on, so one set of rows
    // serves the four of them.
    for (const Handler handler : {Handler{0x8010C320, 0x8010D5F4}, Handler{0x8010C3D4, 0x8010D6DC},
                                  Handler{0x8010C488, 0x8010D7B4}, Handler{0x8010C53C, 0x8010D7E4}}) {
        SCOPED_TRACE(handler.entry);
        play({"stage-r", handler.entry, {self}}, single_sequence(handler.table));
    }
}

// ---- the two-phase sequences ----

constexpr Address all_six_table = 0x8010D70C;
// The order matters: two_phase_sequence pairs entry i with names[i], so a byte added here needs a
// name there too.
const List<Place> six_progress_bytes{mem.u8(0x800BFAB6), mem.u8(0x800BFAB9), mem.u8(0x800BFABC),
                                     mem.u8(0x800BFB4F), mem.u8(0x800BFB50), mem.u8(0x800BFAEB)};

// first is what trigger 3 starts, ordinary what follows it when one of the six bytes is clear. The
// all-six table is shared by both routines and so is not a field.
struct TwoPhase {
    Address entry, first, ordinary;
};

/// All six progress bytes set, with values other than 1 too.
Values all_six_set() {
    Values set;
    s32 value = 1;
    // Gives 1, 255, 205, 155, 105 and 55 in list order, so a routine that compared with 1 instead
    // of testing for nonzero would choose the wrong table.
    for (const Place& byte : six_progress_bytes) set += Values{byte, value}, value = value == 1 ? 255 : value - 50;
    return set;
}

Rows two_phase_sequence(const TwoPhase& routine) {
    // The step is called even when the byte is 255 on entry; it leaves the byte alone in these
    // rows, so the second table is chosen in that same call.
    const Values first_ran_out{{sub_state, 1}, {table_progress, 255}};
    // At the end of the second table the result is 1 with the outcome byte at 0 and 2 with it at
    // 1. The byte is read after resident_80042310, as the row in which that call sets it shows.
    Rows rows{
        {"no trigger", {trigger, 4}, {}, {}, only(), 0},
        {"the trigger starts the first table",
         {trigger, 3},
         {},
         {{resident_80042354, 1, 2, with({sub_state, 1})},
          {resident_object_set_state_table, self, common_table, routine.first}},
         only({{sub_state, 1}, {table_progress, 1}}),
         0},
        {"the first plays; the trigger is not read",
         {{sub_state, 1}, {table_progress, 1}, {trigger, 3}},
         {},
         {resident_80041098},
         only(),
         0},
        {"all six progress bytes set: the all-six table",
         first_ran_out + all_six_set(),
         {},
         {{resident_80041098, self},
          {resident_object_set_state_table, self, common_table, all_six_table, with({sub_state, 2})}},
         only({{sub_state, 2}, {outcome_byte, 1}, {table_progress, 1}}),
         0},
        {.name = "the outcome byte is written after its table, before the table progress byte",
         .given = first_ran_out + all_six_set(),
         .calls = {{resident_80041098, self, with({{s0, self}, {s1, 1}})}, resident_object_set_state_table},
         .stores = {{sub_state, 2}, {outcome_byte, 1}, {table_progress, 1}}},
        {"the second plays",
         {{sub_state, 2}, {table_progress, 1}, {outcome_byte, 1}},
         {},
         {{resident_80041098, self}},
         only(),
         0},
        {"the ordinary second table ends",
         {{sub_state, 2}, {table_progress, 255}},
         {},
         {{resident_80041098, self}, {resident_80042310, with({sub_state, 0})}},
         only({sub_state, 0}),
         1},
        {"the all-six table, as the end left it",
         {{sub_state, 2}, {table_progress, 255}},
         {resident_80042310, sets({outcome_byte, 1})},
         {resident_80041098, resident_80042310},
         only({{sub_state, 0}, {outcome_byte, 1}}),
         2},
        {"beyond the sub-states", {{sub_state, 3}, {trigger, 3}, {table_progress, 255}}, {}, {}, only(), 0},
    };
    // One progress byte clear, whichever, and the ordinary second table follows; an outcome byte left over is cleared.
    const char* names[] = {"0x800BFAB6 clear", "0x800BFAB9 clear", "0x800BFABC clear",
                           "0x800BFB4F clear", "0x800BFB50 clear", "0x800BFAEB clear"};
    for (size_t i = 0; i < six_progress_bytes.size(); ++i) {
        // The clear byte comes last because it has to override the nonzero value from all_six_set.
        // The outcome byte starts at 1 so that a missing clear shows; left over, it would turn the
        // later result 1 into 2.
        rows += Rows{{names[i],
                      first_ran_out + all_six_set() + Values{{six_progress_bytes[i], 0}, {outcome_byte, 1}},
                      {},
                      {resident_80041098, {resident_object_set_state_table, self, common_table, routine.ordinary}},
                      only({{sub_state, 2}, {outcome_byte, 0}, {table_progress, 1}}),
                      0}};
    }
    return rows;
}

TEST(StageRTwoPhaseSequences, ChooseTheirSecondTableByTheSixProgressBytes) {
    for (const TwoPhase& routine :
         {TwoPhase{0x8010BAD8, 0x8010D50C, 0x8010D5AC}, TwoPhase{0x8010BC8C, 0x8010D624, 0x8010D694}}) {
        SCOPED_TRACE(routine.entry);
        play({"stage-r", routine.entry, {self}}, two_phase_sequence(routine));
    }
}

}  // namespace
}  // namespace test
