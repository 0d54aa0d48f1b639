/*
 * Exercises a routine that picks one of seven handlers by the byte sub_state, each handler reading
 * and writing the same record. States 0 to 3 follow one another as a run counter reaches its
 * thresholds, and repeated button presses send state 3 back to 0. States 4 to 6 are tested by
 * setting sub_state directly. Two helpers are also entered on their own: a steering routine that
 * follows timed entries in memory, and a spawner that fills in a newly allocated record.
 */
#include "tests/overlays/stage-b/large-record-motions/records.h"

namespace test::motions {
namespace {

constexpr Address resident_actor_alloc_alt = 0x8007A980, turn_table_steering = 0x801129C0,
                  resident_80055390 = 0x80055390, resident_800558B4 = 0x800558B4;
constexpr Record spawned_record = record(3);
// step_index and press_counter are the same halfword at +0x40: the steering uses it as an index,
// state 3 as a count of presses. That is why state 2 has to clear it before state 3 begins.
constexpr Place steering_sub_state = self.u8(7), saved_58 = self.s16(0x7E), step_index = half_40,
                press_counter = half_40, run_counter = half_42;
// The pair at +2 sets +2 to 0 and +3 to 1. The list serves as expected memory in some rows and as
// the expected stores in the spawner's own row.
const Values spawned{
    {spawned_record.u32(0x1C), 0x801196C8}, {spawned_record.u8(2), {0, 1}}, {spawned_record.u8(0x28), 0x80}};
// Indexed by sub_state, four bytes an entry. Entry 1 leads nowhere, so a run that starts in state
// 1 stops at the dispatch; the body of state 1 is reached by running on from state 0.
const Values table{mem.u32(0x80109C3C),
                   {0x80112B98, nowhere, 0x80112DA0, 0x80112F64, 0x801130B8, 0x80113140, 0x80113168}};

// Table entries are two bytes, a duration and then a turn code. Entry 7 begins at 0x80140360 + 14,
// so the byte set at 0x8014036F is its code.
TEST(SevenStateRoutine, SteersThroughTheTurnTable) {
    constexpr Address resident_angle_approach = 0x800776F8;
    constexpr Place step_countdown = self.u16(0x14C), turned_heading = self.s16(0x14E), code_reached = self.s16(0x150);
    // Starting passes through sub-state 1 to 2 in one call and loads the duration 200 from entry
    // 0. A turn moves the heading by up to 128 towards its target: -9 + 128 = 119 on the way to
    // 1024, or to 3072 when +0x147 is set. code_reached changes only on arrival, and the answer is
    // then 1. After index 7 the steering goes back to 0.
    play({"stage-b-01",
          turn_table_steering,
          {self, 1},
          {{self.u8(2), 1},
           {steering_sub_state, 2},
           {step_index, 7},
           {step_countdown, 2},
           {turned_heading, -9},
           {mem.u8(0x80140360), {200, 0}},
           {mem.u8(0x8014036F), 1}}},
         {
             {"starts",
              {{steering_sub_state, 0}, {code_reached, 3}, {self.u8(2), 0}},
              {},
              {},
              only({{steering_sub_state, 2},
                    {step_index, 0},
                    {code_reached, 0},
                    {step_countdown, 200},
                    {flags_177, 1},
                    {v0, 2},
                    {v1, 200},
                    {a0, 1}})},
             {"turns",
              {},
              {resident_angle_approach, 119},
              {{resident_angle_approach, 1024, -9, 128}},
              only({{step_countdown, 1}, {turned_heading, 119}})},
             {"arrives at 3072 with +0x147 set",
              {self.u8(0x147), 1},
              {resident_angle_approach, 3072},
              {{resident_angle_approach, 3072}},
              {{turned_heading, 3072}, {code_reached, 1}},
              1},
             {"wraps round",
              {step_countdown, 1},
              {},
              {},
              only({{step_countdown, 0}, {steering_sub_state, 1}, {step_index, 0}})},
             {"resets", {steering_sub_state, 3}, {}, {}, only({{steering_sub_state, 0}, {v1, 3}, {a0, 1}}), 2},
         });
    // With the countdown at 1 an ordinary run would move to the next entry; with a1 = 2 nothing
    // changes at all.
    play(
        {"stage-b-01", turn_table_steering, {self, 2}, {{self.u8(2), 1}, {steering_sub_state, 2}, {step_countdown, 1}}},
        {{"no countdown without a1 = 1", {}, {}, {}, only()}});
}

TEST(SevenStateRoutine, SteeringReadsEachFieldBeforeTheStoresThatPrecedeItsUse) {
    constexpr Place step_countdown = self.u16(0x14C), code_reached = self.s16(0x150), entries = mem.u8(0x80140360);
    // The wrap stores index 0 and then reads it back, so the code compared in that same call is
    // the one of entry 0, at 0x80140361.
    play({"stage-b-01", turn_table_steering, {self, 1}, {{self.u8(2), 1}, {steering_sub_state, 2}, {step_index, 7}}},
         {
             {.name = "starts",
              .given = {steering_sub_state, 0},
              .accesses = {etc, load(steering_sub_state), load(steering_sub_state), store(step_index, 0),
                           store(code_reached, 0), store(steering_sub_state, 1), load(step_index),
                           load(steering_sub_state), load(entries), store(steering_sub_state, 2), store(step_countdown),
                           etc}},
             {.name = "wraps round",
              .given = {step_countdown, 1},
              .accesses = {etc, store(step_countdown, 0), load(step_index), store(steering_sub_state, 1),
                           store(step_index, 0), load(step_index), load(code_reached), load(mem.u8(0x80140361)), etc}},
             // the step's code is code_reached already: its entry's address stays in v1
             {.name = "holds", .given = {step_countdown, 2}, .holds = {{v0, 1}, {v1, 0x80140360 + 2 * 7}}, .result = 1},
         });
}

// The run counter is raised before it is compared. State 1 gives way to 2 at 91, state 2 to 3 at
// 111.
TEST(SevenStateRoutine, MovesOnAtItsThresholds) {
    // y starts at 0 and must already be 8 when the last of these calls is made.
    const Calls object_step_s{{0x80055E28, self, 1},
                              {0x80055FBC, self, 2},
                              {resident_80056B48, self, 0},
                              resident_80055D5C,
                              {resident_8005444C, self, with({y, 8})}};
    // One run short of the threshold: 110 becomes 111. The 33 has to turn up in saved_58, and the
    // 5 must be gone from press_counter.
    const Values in_state_2{{sub_state, 2}, {run_counter, 110}, {half_58, 33}, {press_counter, 5}, {flag_29, 0x80}};
    // State 0 clears the run counter, so a starting value can't bring it to 91 in one call. The
    // answered call sets it midway instead, after the clearing and before the comparison.
    const Answers past_91{resident_80076D68, sets({run_counter, 91}, 1)};
    // With +0x14A at 2 the routine stays in its states; the leave rows set it to 1. Leaving passes
    // 4 to 0x80054E80 if +0x46 is 222, the state that the set-up requests, and otherwise 1. A
    // failed allocation still moves on to state 2, but writes no record. A sub_state of 7 lies
    // past the table and is turned away before the lookup, while 1 reads the slot at 0x80109C3C +
    // 4 = 0x80109C40.
    play({"stage-b-01", 0x80112B50, {self}, {table, {self.u8(0x14A), 2}}},
         {
             {"state 0, the set-up",
              {{run_counter, 50}, {speed, 9}, {flag_29, 0x80}},
              {resident_80076D68, 1},
              {{resident_object_change_state, self, 222, 4},
               object_step_s,
               resident_800532A0,
               resident_80055390,
               resident_800558B4,
               resident_80076D68,
               {turn_table_steering, self, 1},
               0x80055C30,
               0x800559F4,
               resident_800551C4,
               {resident_80056C00, self, 0}},
              only({{sub_state, 1}, {run_counter, 1}, {speed, 0}, {y, 8}, {mem.u8(0x800BF81E), 1}})},
             {"the gate set",
              {mem.u8(0x1F800137), 1},
              {},
              {etc, resident_80076D68, resident_800551C4, resident_80056C00},
              {run_counter, 0}},
             {"spawns at 91",
              {},
              {past_91, {resident_actor_alloc_alt, spawned_record}},
              {etc, {resident_actor_alloc_alt, 2, 3, 1}, etc},
              {spawned, {sub_state, 2}, {flags_177, 2}}},
             {.name = "no record allocated",
              .answers = past_91,
              .holds = only({{sub_state, 2}, {flags_177, 2}, {run_counter, 91}, {y, 8}})},
             {"resident_80055390 answers",
              {flag_29, 0x80},
              {resident_80055390, 1},
              {etc, resident_80055390, 0x80055C30, resident_800551C4, resident_80056C00}},
             {"leave path",
              {{self.u8(0x14A), 1}, {self.u8(0x46), 222}, {flag_29, 1}},
              {},
              {etc, {0x80054E80, self, 4}, {resident_800538E0, self, self + 0x2C, 0}, etc},
              {{state, {1, 0}}, {mem.u8(0x800BF81E), 0}}},
             {"leave path in state 2",
              {in_state_2, {self.u8(0x14A), 1}},
              {},
              {etc, {0x80054E80, self, 1}, resident_800538E0, 0x80055C30, etc},
              {state, {1, 0}}},
             {"below 111",
              {in_state_2, {run_counter, 109}},
              {},
              {etc, {resident_80056C00, self, 0}},
              {{sub_state, 2}, {run_counter, 110}}},
             {"111 runs",
              in_state_2,
              {},
              {object_step_s,
               resident_80055390,
               resident_800558B4,
               resident_80076D68,
               {resident_80022C0C, self, 1},
               resident_800551C4,
               {resident_80056C00, self, 1}},
              {{sub_state, 3}, {press_counter, 0}, {saved_58, 33}, {kind_active_byte, 8}, {flags_177, 2}}},
             {"0x800BFAD5 set",
              {in_state_2, {mem.u8(0x800BFAD5), 1}},
              {},
              {etc, resident_80076D68, resident_800551C4, resident_80056C00},
              {kind_active_byte, 8}},
             {.name = "flag bit 1 set",
              .given = {in_state_2, {kind_active_byte, 2}},
              .holds = {{sub_state, 1}, {run_counter, 0}}},
             {"no state", {sub_state, 7}, {}, {}, only({v1, 7}), 0},
             {.name = "leaves for its case", .given = {sub_state, 1}, .holds = {v1, 0x80109C40}, .exit = nowhere},
         });
}

// The upper byte of press_counter holds the presses, the lower byte the runs since the last one. A
// press adds 0x100 and clears the lower byte, so 0x308 becomes 0x400. From 0x409 a tenth run has
// passed and the whole count drops to 0. The press after 0x400 makes 0x500 and ends the state.
TEST(SevenStateRoutine, FivePressesEndState3) {
    const Values press{{pad_buttons, 0x8000}, {mem.u16(0x1F800174), 0x8000}};
    // half_58 is worked out from saved_58 on each run, so the shaking can't add up to a drift: a
    // random value of 0 gives 100 - 64 = 36, 0xFF gives 100 + 60 = 160, and a run without a press
    // puts 100 back.
    play({"stage-b-01", 0x80112B50, {self}, {table, {sub_state, 3}, {saved_58, 100}, {flags_177, 1}}},
         {
             {"no press",
              {press_counter, 0x280},
              {},
              {resident_8005444C, {resident_80056C00, self, 1}},
              only({{half_58, 100}, {run_counter, 1}, {flags_177, 3}, {y, 8}})},
             {.name = "counts",
              .given = {press, {press_counter, 0x308}},
              .answers = {resident_rand, 0xFF},
              .holds = {{press_counter, 0x400}, {half_58, 160}, {sub_state, 3}}},
             {.name = "more than nine runs apart",
              .given = {{pad_buttons, 0x10}, {press_counter, 0x409}},
              .holds = {{press_counter, 0}, {half_58, 36}}},
             {.name = "the fifth press",
              .given = {press, {press_counter, 0x400}},
              .holds = {{sub_state, 0}, {flags_177, 2}}},
         });
}

// State 4 sets the run counter to 91 outright, where states 5 and 6 count up from what is there.
TEST(SevenStateRoutine, TheHandlersFrom801130B8To80113168) {
    // The five bytes from +0x144 start at 1 so that the cleared ones stand out. State 6 clears
    // +0x144 alone, but with +0x29 set it goes on to state 3 and also clears +0x145 and +0x148,
    // leaving +0x146 and +0x147. It saves half_58 on the way, as state 2 does, because state 3
    // works from saved_58. The spawner makes no store when it gets no record.
    play(
        {"stage-b-01",
         0x80112B50,
         {self},
         {table, {half_58, 33}, {self.u8(0x144), {1, 1, 1, 1, 1}}, {self.u8(0x61), 1}}},
        {
            {"state 4",
             {sub_state, 4},
             {resident_actor_alloc_alt, spawned_record},
             {resident_actor_alloc_alt, {resident_80074590, 35, 0, 0}, resident_80053D90, {0x800663A8, self, 0}},
             only({spawned, {run_counter, 91}, {flags_177, 2}, {half_58, 0}, {self.u8(0x61), 0}, {self.u8(0x146), 0}})},
            {"state 5", {sub_state, 5}, {}, {{0x80066478, self}}, only({{run_counter, 1}, {flags_177, 2}})},
            {"state 6",
             {sub_state, 6},
             {},
             {0x80066538, resident_800551C4},
             only({{run_counter, 1}, {flags_177, 2}, {self.u8(0x144), 0}})},
            {"state 6 with +0x29 set",
             {{sub_state, 6}, {flag_29, 1}, {speed, 1}, {self.s16(0x50), 1}, {press_counter, 1}},
             {},
             {0x80066538, resident_8005314C, resident_800551C4},
             {{sub_state, 3},
              {saved_58, 33},
              {speed, 0},
              {self.s16(0x50), 0},
              {press_counter, 0},
              {self.u8(0x144), {0, 0, 1, 1, 0}}}},
            {.name = "the spawner alone",
             .answers = {resident_actor_alloc_alt, spawned_record},
             .result = 0x80,
             .stores = spawned,
             .start = 0x80115F8C},
            {.name = "no record for it", .result = 0x80120000, .stores = {}, .start = 0x80115F8C},
        });
}

// Each step reads what it needs before the stores that come first in its block.
TEST(SevenStateRoutine, ReadsBeforeTheStoresOfItsBlocks) {
    constexpr Place byte_46 = self.u8(0x46), byte_144 = self.u8(0x144), turned_heading = self.u16(0x14E);
    // Both loads come before both stores. State 3 spells out its own sequence, since its
    // press_counter stores fall between these.
    const Accesses run_counted{load(flags_177), load(run_counter), store(flags_177), store(run_counter)};
    // A value given with a load or store is checked too, so load(half_58, 33) shows that the angle
    // is read before anything overwrites it. On the leave path +0x46 must be read before state is
    // stored. State 3 stores press_counter once for the run and once more for the press.
    play({"stage-b-01", 0x80112B50, {self}, {table, {self.u8(0x14A), 2}, {saved_58, 100}}},
         {
             {.name = "state 0, the set-up",
              .accesses = {etc, load(sub_state, 0), store(turned_heading, 0), store(steering_sub_state, 0),
                           store(run_counter, 0), store(sub_state, 1), etc}},
             {.name = "leave path",
              .given = {self.u8(0x14A), 0},
              .accesses = {etc, load(byte_46), store(state, 1), store(sub_state, 0), etc}},
             {.name = "state 2", .given = {sub_state, 2}, .accesses = {etc, run_counted, etc}},
             {.name = "state 2 at 111",
              .given = {{sub_state, 2}, {run_counter, 110}, {half_58, 33}},
              .accesses = {etc, load(half_58, 33), store(sub_state, 3), store(press_counter, 0), store(saved_58, 33),
                           etc}},
             {.name = "state 3",
              .given = {{sub_state, 3}, {press_counter, 0x308}, {pad_buttons, 0x8000}, {mem.u16(0x1F800174), 0x8000}},
              .accesses = {load(sub_state),
                           etc,
                           load(press_counter),
                           load(flags_177),
                           store(press_counter),
                           store(flags_177),
                           store(press_counter),
                           load(run_counter),
                           store(run_counter),
                           load(mem.u16(0x1F800170)),
                           load(mem.u16(0x1F800172)),
                           load(mem.u16(0x1F800174)),
                           load(pad_buttons),
                           resident_rand,
                           load(saved_58),
                           load(press_counter),
                           store(half_58),
                           store(press_counter, 0x400),
                           load(y),
                           load(flag_29),
                           store(y),
                           etc}},
             {.name = "the fifth press",
              .given = {{sub_state, 3}, {press_counter, 0x400}, {pad_buttons, 0x8000}, {mem.u16(0x1F800174), 0x8000}},
              .accesses = {etc, store(press_counter, 0x500), load(flags_177), store(sub_state, 0), store(flags_177),
                           etc}},
             {.name = "state 4",
              .given = {sub_state, 4},
              .accesses = {etc, load(flags_177), store(run_counter, 91), store(flags_177), resident_actor_alloc_alt,
                           etc}},
             {.name = "state 5", .given = {sub_state, 5}, .accesses = {etc, run_counted, 0x80066478, etc}},
             {.name = "state 6 with +0x29 set",
              .given = {{sub_state, 6}, {flag_29, 1}, {half_58, 33}},
              .accesses = {etc, run_counted, 0x80066538, load(flag_29), store(byte_144, 0), resident_8005314C,
                           load(half_58, 33), store(speed, 0), etc, store(saved_58, 33), etc}},
         });
}

// The spawned record's +0x28 is read right after its behaviour is stored, before +2 and +3 are stored.
TEST(SevenStateRoutine, TheSpawnerReadsByte28BeforeStoringBytes2And3) {
    // v0 and v1 end with the values of the last two stores, 0x80 for +0x28 and 1 for +3.
    play({"stage-b-01", 0x80115F8C, {}, {}, {resident_actor_alloc_alt, spawned_record}},
         {
             {.name = "spawned",
              .holds = {{v0, 0x80}, {v1, 1}},
              .accesses = {resident_actor_alloc_alt, store(spawned_record.u32(0x1C), 0x801196C8),
                           load(spawned_record.u8(0x28)), store(spawned_record.u8(2), 0),
                           store(spawned_record.u8(3), 1), store(spawned_record.u8(0x28), 0x80)}},
         });
}

}  // namespace
}  // namespace test::motions
