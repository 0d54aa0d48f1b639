/*
 * Runs the machine code at 0x8010B37C for one actor, case by case, and compares its calls, memory
 * changes, store order and exit address with tables. Byte +4 of the actor selects the state and
 * byte +5 the step in it: state 0 sets up and carries on into state 1, state 1 updates the
 * follower and then jumps through an eight-word table, state 2 spawns a companion and then
 * follows, state 3 hands the actor to resident_8007A624. Table steps 1 to 5 compare z with rising
 * thresholds, step 6 waits for a flag, step 7 eases four halves towards rest.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// main_actor has a fixed address because the routine reaches it without being handed a pointer.
// The other records get into the code as an argument, a preset word or a call's answer.
constexpr Record self = record(0), start_path_record = record(1), companion = record(2), main_actor{0x800E7E80};
constexpr Address path_actor_behaviour = 0x8010B37C, set_up_path_actor = 0x8010BDEC, place_markers = 0x8010B738,
                  touch_markers = 0x8010B910, update_follower = 0x8010E160, resident_8007E038 = 0x8007E038,
                  resident_80074590 = 0x80074590, resident_actor_alloc = 0x80072DDC, resident_80077EBC = 0x80077EBC,
                  resident_80051300 = 0x80051300, resident_8007A624 = 0x8007A624;
// Widths matter: 0x800BF80D, 0x800BF80E and 0x800BF80F are neighbouring bytes with separate roles
// (the end of state 2, the finish in step 6, the end of state 1), so a wider access would mix
// them.
constexpr Place byte_01 = self.u8(1), state = self.u8(4), sub_state = self.u8(5), third_state_byte = self.u8(6),
                z = self.s16(0x36), half_6E = self.s16(0x6E), half_70 = self.s16(0x70), half_6C = self.s16(0x6C),
                lean_value = self.s16(0x76), path_phase_word = mem.u32(0x1F80020C),
                object_gate_byte = mem.u8(0x1F800137), end_signal_800BF80F = mem.u8(0x800BF80F),
                finish_flag = mem.u8(0x800BF80E), run_request = mem.u8(0x800BF80D), word_8011BAE8 = mem.s32(0x8011BAE8),
                start_path_record_word = mem.u32(0x8011BB34), main_actor_byte_05 = main_actor.u8(5);

// k counts from 1, like the sub-state that uses it, so threshold(5) is 0x8011BB48. threshold(0)
// would land on 0x8011BB34, the word that holds the start path record's address.
Place threshold(int k) { return mem.s32(0x8011BB38 + 4 * (k - 1)); }
// Valid for k from 1 to 4. The bytes begin right behind the fifth threshold word, and event(5)
// would already be 0x8011BB50, which markers_test.cpp uses as previous_element.
Place event(int k) { return mem.u8(0x8011BB4C + (k - 1)); }

// The sub-state table in the assignment that the paths' own steps fit (its contents lie in the overlay's data), and
// thresholds that rise by 1000 from 1000.
const Values path_data{
    {mem.u32(0x80108FBC),
     {0x8010B438, 0x8010B470, 0x8010B470, 0x8010B470, 0x8010B470, 0x8010B470, 0x8010B528, 0x8010B57C}},
    {threshold(1), {1000, 2000, 3000, 4000, 5000}},
    {event(1), {31, 32, 33, 34}},
};

// The phase starts at 0xA8, with its low three bits clear, so an expected 0xAA reads as phase 2.
// An entry added behind these for the same place wins, which is how a case brings its own phase.
Values running_at(int k, int at_z) { return {{state, 1}, {sub_state, k}, {z, at_z}, {path_phase_word, 0xA8}}; }

// Set-up, marker placement, follower update, start path and the first threshold check all happen
// in one call. The start path goes straight on into the check for threshold 1 instead of waiting
// for the next call.
TEST(PathActorBehaviour, SetsUpAndRunsTheStartPathInTheSameCall) {
    // The stale sub-state 3, third byte 9 and phase 0xAB must not survive. With z at 1000 the
    // actor stops in sub-state 1 at phase 0xA8; with 1001 it passes threshold 1 at once, reports
    // event 31 and ends in sub-state 2 at 0xA9.
    play({"stage-n", path_actor_behaviour, {self}, path_data, {resident_8007E038, start_path_record}},
         {
             {"before the first threshold",
              {{state, 0}, {sub_state, 3}, {third_state_byte, 9}, {z, 1000}, {path_phase_word, 0xAB}},
              {},
              {{set_up_path_actor, self}, place_markers, {update_follower, self}, {resident_8007E038, 23, 3}},
              only({{word_8011BAE8, -400},
                    {state, 1},
                    {sub_state, 1},
                    {third_state_byte, 0},
                    {start_path_record_word, start_path_record},
                    {path_phase_word, 0xA8}})},
             {"already beyond it",
              {{state, 0}, {z, 1001}, {path_phase_word, 0xAB}},
              {},
              {{set_up_path_actor, self},
               place_markers,
               {update_follower, self},
               {resident_8007E038, 23, 3},
               {resident_80074590, 31, 0, 15}},
              {{state, 1}, {sub_state, 2}, {path_phase_word, 0xA9}}},
         });
}

// The comparison is strict and made once per call, so z = 9000 in sub-state 1 still leads to
// sub-state 2, not to 6. An actor that jumps ahead catches up over several calls, and each event
// is reported in its turn.
TEST(PathActorBehaviour, PassesOneThresholdPerCall) {
    // Thresholds 1 to 4 report event(k) and set phase k; threshold 5 does neither. The main
    // actor's +5 is preset to 6 so that 7 shows an increment. With a record address of 0, the
    // bytes at 0 to 7 hold 0xEE to expose a stray write to +4, while the main actor's byte is
    // still raised.
    play(
        {"stage-n",
         path_actor_behaviour,
         {self},
         path_data + Values{{start_path_record_word, start_path_record}, {main_actor_byte_05, 6}}},
        {
            {"at the threshold it stays", running_at(2, 2000), {}, {{update_follower, self}}, only()},
            {"one beyond it moves on",
             running_at(2, 2001),
             {},
             {{update_follower, self}, {resident_80074590, 32, 0, 15}},
             only({{sub_state, 3}, {path_phase_word, 0xAA}})},
            {"far beyond several, still one",
             running_at(1, 9000),
             {},
             {{update_follower, self}, {resident_80074590, 31, 0, 15}},
             only({{sub_state, 2}, {path_phase_word, 0xA9}})},
            {"threshold 4 sets the start path record's +4 and raises the main actor's +5",
             running_at(4, 4001),
             {},
             {{update_follower, self}, {resident_80074590, 34, 0, 15}},
             only({{sub_state, 5}, {path_phase_word, 0xAC}, {start_path_record.u8(4), 2}, {main_actor_byte_05, 7}})},
            {"threshold 5 sets no event and leaves the phase 0",
             running_at(5, 5001),
             {},
             {{update_follower, self}},
             only({{sub_state, 6}, {path_phase_word, 0xA8}})},
            {.name = "no start path record: nothing is written through 0",
             .given = running_at(4, 4001) + Values{{start_path_record_word, 0}, fill(0, 8, 0xEE)},
             .calls = {{update_follower, self}, {resident_80074590, 34, 0, 15}},
             .holds = only({{sub_state, 5}, {path_phase_word, 0xAC}, {main_actor_byte_05, 7}})},
            {"beyond the table only the step routine runs", running_at(8, 9000), {}, {{update_follower, self}}, only()},
        });
}

TEST(PathActorBehaviour, IsEnteredAtItsPathsByTheTable) {
    // Entering behind the table jump skips the code that loads these registers, so the test must
    // supply them. It also skips the follower update, which is why that call is absent from the
    // next two lists.
    const Values head{{s0, self + 0x60}, {s1, self}, {s2, 1}};
    play({"stage-n", 0x8010B470, {}, path_data + head}, {{"the threshold path",
                                                          running_at(2, 2001),
                                                          {},
                                                          {{resident_80074590, 32, 0, 15}},
                                                          only({{sub_state, 3}, {path_phase_word, 0xAA}})}});
    // The phase is stored here as well, but 0xA8 over 0xA8 changes nothing, so `only` does not
    // list it. StoresInItsOwnOrder covers such stores.
    play({"stage-n", 0x8010B438, {}, path_data + head, {resident_8007E038, start_path_record}},
         {{"the start path",
           running_at(0, 0),
           {},
           {{resident_8007E038, 23, 3}},
           only({{sub_state, 1}, {start_path_record_word, start_path_record}})}});
    // Replaces the table word for sub-state 3. The follower update has already run when the jump
    // is taken, and no threshold work follows although z is far beyond 3000.
    play({"stage-n", path_actor_behaviour, {self}, path_data + Values{mem.u32(0x80108FBC + 4 * 3), 0x80001234}},
         {{.name = "a word outside the four paths leaves to the host",
           .given = running_at(3, 9000),
           .calls = {{update_follower, self}},
           .holds = only(),
           .exit = 0x80001234}});
}

TEST(PathActorBehaviour, WaitsAtTheMarkersForTheFinish) {
    // The markers are tested in both cases, so a touch still counts in the call that sees the
    // finish flag. Phase 0xAB becomes 0xAD: the old phase 3 is replaced by 5, not combined with
    // it.
    play({"stage-n", path_actor_behaviour, {self}, path_data},
         {
             {"not finished",
              running_at(6, 0) + Values{finish_flag, 0},
              {},
              {{update_follower, self}, touch_markers},
              only()},
             {"finished",
              running_at(6, 0) + Values{{finish_flag, 1}, {path_phase_word, 0xAB}},
              {},
              {{update_follower, self}, touch_markers, {resident_80074590, 138, 0, 7}},
              only({{sub_state, 7}, {path_phase_word, 0xAD}})},
         });
}

// Each call moves the values one step and leaves the sub-state at 7, so settling takes many calls.
// +0x6E and +0x70 are halved by an arithmetic shift (5 gives 2, -1 stays -1), and the lean value
// moves by 1 towards 0.
TEST(PathActorBehaviour, SettlesItsPathBlock) {
    struct Case {
        const char* name;
        int half_6E, half_70, half_6C, lean_value;
        int settled_half_6E, settled_half_70, settled_half_6C, settled_lean_value;
    };
    // The +0x6C results fit 960 minus the value, shifted right by 6 with its sign: 961 gives -1
    // and falls to 960, 900 gives 60 >> 6 = 0 and stays, 896 gives 64 >> 6 = 1 and rises. Values
    // from 897 to 960 are therefore at rest.
    const Case cases[] = {
        {"at rest", 0, 0, 960, 0, 0, 0, 960, 0},
        {"halves keep their sign", -1, 5, 1024, -3, -1, 2, 1023, -2},
        {"just above 960", 8, -8, 961, 3, 4, -4, 960, 2},
        {"just below 960 it stays", 0, 0, 959, 1, 0, 0, 959, 0},
        {"further below by less than 64", 0, 0, 900, 0, 0, 0, 900, 0},
        {"far below it rises", 0, 0, 896, 0, 0, 0, 897, 0},
    };
    for (const Case& c : cases) {
        play({"stage-n", path_actor_behaviour, {self}, path_data}, {{c.name,
                                                                     running_at(7, 0)
                                                                         + Values{{half_6E, c.half_6E},
                                                                                  {half_70, c.half_70},
                                                                                  {half_6C, c.half_6C},
                                                                                  {lean_value, c.lean_value}},
                                                                     {},
                                                                     {{update_follower, self}},
                                                                     {{half_6E, c.settled_half_6E},
                                                                      {half_70, c.settled_half_70},
                                                                      {half_6C, c.settled_half_6C},
                                                                      {lean_value, c.settled_lean_value},
                                                                      {sub_state, 7}}}});
    }
}

TEST(PathActorBehaviour, EndsOnTheGateAndAProgressByte) {
    // Both ends need the gate at 2, but state 1 also wants 0x800BF80F at 0 and state 2 wants the
    // run request at exactly 2. State 2 in a sub-state other than 0 and 1 does not even update the
    // follower.
    play({"stage-n", path_actor_behaviour, {self}, path_data},
         {
             {"state 1: gate 2 and 0x800BF80F at 0",
              running_at(7, 0) + Values{{object_gate_byte, 2}, {end_signal_800BF80F, 0}},
              {},
              {{update_follower, self}},
              {state, 3}},
             {"state 1: gate 1",
              running_at(7, 0) + Values{{object_gate_byte, 1}, {end_signal_800BF80F, 0}},
              {},
              {{update_follower, self}},
              {state, 1}},
             {"state 1: 0x800BF80F nonzero",
              running_at(7, 0) + Values{{object_gate_byte, 2}, {end_signal_800BF80F, 1}},
              {},
              {{update_follower, self}},
              {state, 1}},
             {"state 2: gate 2 and the run request at 2",
              {{state, 2}, {sub_state, 1}, {object_gate_byte, 2}, {run_request, 2}},
              {},
              {{update_follower, self}},
              only({state, 3})},
             {"state 2: the run request at 1",
              {{state, 2}, {sub_state, 1}, {object_gate_byte, 2}, {run_request, 1}},
              {},
              {{update_follower, self}},
              only()},
             {"state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"a state beyond", {state, 4}, {}, {}, only()},
             {"state 2 in another sub-state",
              {{state, 2}, {sub_state, 2}, {object_gate_byte, 2}, {run_request, 2}},
              {},
              {},
              only()},
         });
}

// Sub-state 0 of state 2 is the once-only guard: it becomes 1 after a successful spawn. If the
// allocation answers 0 it stays 0, so the next call tries again, and the follower update is
// skipped until then.
TEST(PathActorBehaviour, SpawnsTheCompanionOnce) {
    const Values position_and_transform{
        {self.s16(0x2E), 11},
        {self.s16(0x32), -22},
        {self.s16(0x36), 33},
        {self.u8(7), 5},
        {self.u32(0x98), {0x01000002, 0x03000004, 0x05000006, 0x07000008, 0x09000010, 100, -200, 300}}};
    // The companion gets the behaviour address 0x8010E590, and it and the main actor point at each
    // other through +0x10. The 0xEE fill up to 0xC0 covers each companion offset written, the last
    // of which ends at 0xB8.
    play({"stage-n", path_actor_behaviour, {self}, position_and_transform + Values{{state, 2}, {sub_state, 0}}},
         {
             {"spawned, and the step still runs",
              {},
              {resident_actor_alloc, companion},
              {{resident_actor_alloc, 0, 3, 4, 38},
               {resident_80077EBC, self, with({byte_01, 1})},
               {resident_80051300, self},
               {update_follower, self}},
              only({{companion.u32(0x1C), 0x8010E590},
                    {companion.u32(0x10), main_actor},
                    {main_actor.u32(0x10), companion},
                    {companion.s16(0x2E), 11},
                    {companion.s16(0x32), -22},
                    {companion.s16(0x36), 33},
                    {companion.u8(3), 5},
                    {companion.u32(0x98), {0x01000002, 0x03000004, 0x05000006, 0x07000008, 0x09000010, 100, -200, 300}},
                    {byte_01, 1},
                    {sub_state, 1}})},
             {.name = "no record: nothing is written through 0 and the spawn waits",
              .given = fill(0, 0xC0, 0xEE),
              .answers = {resident_actor_alloc, 0},
              .calls = {{resident_actor_alloc, 0, 3, 4, 38}},
              .holds = only()},
         });
}

// The order of the stores where it is fixed: the start path, threshold 4 and the companion spawn.
TEST(PathActorBehaviour, StoresInItsOwnOrder) {
    // In both paths the sub-state is stored last, after the data that the next step relies on.
    // Threshold 4 stores the phase twice, first cleared to 0xA8 and then as 0xAC.
    play({"stage-n",
          path_actor_behaviour,
          {self},
          path_data + Values{{start_path_record_word, start_path_record}, {main_actor_byte_05, 6}},
          {resident_8007E038, start_path_record}},
         {
             {.name = "the start path",
              .given = running_at(0, 0) + Values{{third_state_byte, 9}},
              .stores = {{start_path_record_word, start_path_record},
                         {path_phase_word, 0xA8},
                         {third_state_byte, 0},
                         {sub_state, 1}}},
             {.name = "threshold 4",
              .given = running_at(4, 4001),
              .stores = {{path_phase_word, 0xA8},
                         {start_path_record.u8(4), 2},
                         {main_actor_byte_05, 7},
                         {path_phase_word, 0xAC},
                         {sub_state, 5}}},
         });
    const Values words{self.u32(0x98), {1, 2, 3, 4, 5, 6, 7, 8}};
    Values order{{companion.u32(0x1C), 0x8010E590},
                 {companion.u32(0x10), main_actor},
                 {main_actor.u32(0x10), companion},
                 {companion.s16(0x2E), 11},
                 {companion.s16(0x32), -22},
                 {companion.s16(0x36), 33},
                 {companion.u8(3), 5}};
    // Eight distinct words make a swapped or repeated copy visible; i = 7 expects 8 at +0xB4.
    for (int i = 0; i < 8; ++i) order += Values{companion.u32(0x98 + 4 * i), i + 1};
    // These two close the spawn: the sub-state moves on after the companion is completely filled.
    order += Values{{byte_01, 1}, {sub_state, 1}};
    play({"stage-n",
          path_actor_behaviour,
          {self},
          words + Values{{self.s16(0x2E), {11}}, {self.s16(0x32), -22}, {self.s16(0x36), 33}, {self.u8(7), 5}},
          {resident_actor_alloc, companion}},
         {{.name = "the companion spawn", .given = {{state, 2}, {sub_state, 0}}, .stores = order}});
}

}  // namespace
}  // namespace test
