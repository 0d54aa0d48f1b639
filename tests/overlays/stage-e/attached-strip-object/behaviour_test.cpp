/*
 * Checks the state routine at 0x8012A454, which picks a block by the byte at +4 of its record: 0
 * sets up and decides an arrival, 1 is the ordinary step, 2 hands off, 3 waits, 4 holds, 5 carries
 * and 6 is idle. Table rows give starting memory, answers for called routines, the calls expected
 * and the writes expected. The routines at 0x80129394, 0x801291F4 and 0x8012A038 appear here as
 * calls, while the sibling tests check their effects. The access and store tests also fix the
 * order of loads and stores, so moving a read past a write can fail them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), parent = record(2), partner = record(3);
constexpr Record main_actor{0x800E7E80};
constexpr Address set_up = 0x80129394, transform_update = 0x801291F4, ride_step = 0x8012A038,
                  resident_80074590 = 0x80074590, resident_80077EBC = 0x80077EBC, resident_800778E4 = 0x800778E4,
                  resident_8007A624 = 0x8007A624;
// The byte at +4 picks the state block and +6 counts the steps inside states 3, 4 and 5. States 3
// and 4 put +6 back to 0 when they return to state 1, so the next state that uses it begins at its
// first step.
constexpr Place main_state = self.u8(4), ride_state = self.u8(5), sub_state = self.u8(6), type = self.u8(3),
                mode = self.u8(0x47), trigger_flag = self.u8(0x2B), phase = self.u16(0x7C), amplitude = self.s16(0x7E);
// The byte at 0x800BF871 is compared with the two signed keys at self +0x74 and +0x72. It is read
// unsigned, so a key of -1, which set-up stores for one type, cannot equal it.
constexpr Place n = mem.u8(0x800BF871), object_gate_byte = mem.u8(0x1F800137), scratch_1F800190 = mem.u16(0x1F800190),
                progress_800BF80F = mem.u8(0x800BF80F);

// Starting memory shared by the tables below; a row's own values replace these, as when a row
// gives the part a length of 640 instead of 319. The seven words at 0x80109D24 are the blocks for
// states 0 to 6, indexed by the byte at +4. They must be present for a state to be reached, while
// a state of 7 is turned away without a call or a write.
const Values common{
    {mem.u32(0x80109D24), {0x8012A4A0, 0x8012A6B0, 0x8012A968, 0x8012A978, 0x8012A9D8, 0x8012AA7C, 0x8012AB38}},
    {self.u32(0xC0), part},
    {self.u32(0x10), parent},
    {self.u32(0x14), partner},
    {self.s16(0x32), 100},
    {mem.s16(0x1F8000E2), 40},
    {part.u16(0x3A), 319}};
// The last argument is the half at 0x1F8000E2 minus self +0x32, so the common values give 40 - 100
// = -60.
const Calls height_call{{resident_800778E4, self, -60}};

// State 0 calls set-up first, then compares the byte at 0x800BF871 with the two keys, provided
// self +0x76 is set. A match on the first key attaches the main actor and leaves state 4 for
// values up to 14, or state 5 for 15, which takes no table entry and makes no transform call. A
// match on the second key clears the rider flag and goes to state 1 without touching the main
// actor. With no match or with arrivals disabled, state 1 is the result.
TEST(AttachedObject, DecidesTheMainActorsArrival) {
    // Table entries are 6 bytes long: a direction byte, then the halves for the part's length and
    // self +0x86. The entry for value 8 starts at +6, so the one for 14 starts at 6 + (14 - 8) * 6
    // = 42, which is why the third pair sits at +42 and +44. The first key reads the table at
    // 0x801379B4 and the second key the one at 0x801379E0.
    const Values arrivals{{mem.u8(0x801379B4 + 6), 1},  {mem.u16(0x801379B4 + 8), {700, 90}},
                          {mem.u8(0x801379E0 + 6), 0},  {mem.u16(0x801379E0 + 8), {800, 95}},
                          {mem.u8(0x801379B4 + 42), 1}, {mem.u16(0x801379B4 + 44), {710, 91}},
                          {self.s16(0x76), 1},          {n, 8},
                          {self.s16(0x80), 30},         {main_actor.s16(0x80), 20},
                          {main_actor.s16(0x32), 500},  {part.s16(0x30), 450},
                          {main_actor.u8(0x147), 1}};
    // What attaching writes into the main actor, whether or not a table entry was taken. The
    // object and its part are stored as pointers at +0x158 and +0x10. The half at +0x156 is the
    // actor's +0x32 minus the part's +0x30, here 500 - 450 = 50, and travel later adds its step to
    // that same half while the rider is carried.
    const Values attached{{main_actor.u32(0x158), self}, {main_actor.u8(5), {4, 0, 0}}, {main_actor.u8(0x15C), 0},
                          {main_actor.u8(0x164), 1},     {main_actor.u32(0x10), part},  {main_actor.u8(0x14A), 3},
                          {main_actor.s16(0x152), 38},   {main_actor.s16(0x156), 50}};
    // Lists wrapped in only(...) name the whole set of changes expected, so an extra write fails
    // the row; bare lists check just the places they name. An address without arguments in the
    // calls column likewise leaves its arguments unchecked.
    play({"stage-e-20", 0x8012A454, {self}, {common, arrivals}},
         {
             {"the first arrival holds the main actor",
              {self.s16(0x74), 8},
              {},
              {{set_up, self}, {transform_update, self}},
              only({attached,
                    {self.u8(0x29), 1},
                    {ride_state, 1},
                    {self.u8(0x46), 1},
                    {part.u16(0x3A), 700},
                    {self.u16(0x86), 90},
                    {main_state, 4}})},
             {"the last value with a table",
              {{self.s16(0x74), 14}, {n, 14}},
              {},
              {set_up, transform_update},
              {{part.u16(0x3A), 710}, {main_state, 4}}},
             {"the second arrival",
              {self.s16(0x72), 8},
              {},
              {{set_up, self}, {transform_update, self}},
              only({{self.u8(0x29), 0},
                    {ride_state, 0},
                    {self.u8(0x46), 0},
                    {part.u16(0x3A), 800},
                    {self.u16(0x86), 95},
                    {main_state, 1}})},
             {"past the tables the main actor is carried",
              {{self.s16(0x74), 15}, {n, 15}},
              {},
              {{set_up, self}},
              only({attached, {self.u8(0x29), 1}, {ride_state, 1}, {main_state, 5}})},
             {"arrivals disabled", {{self.s16(0x76), 0}, {self.s16(0x74), 8}}, {}, {set_up}, only({main_state, 1})},
             {"no key matches", {}, {}, {set_up}, only({main_state, 1})},
             {"another type in mode 2",
              {{mode, 2}, {type, 3}},
              {},
              {set_up},
              only({{self.u8(0xB), 6}, {main_state, 1}})},
             {"types 0 and 4 in mode 2 keep their +0x0B", {{mode, 2}, {type, 4}}, {}, {set_up}, only({main_state, 1})},
         });
}

// The arrivals write the rider flag and the ride state before they take the table entry.
TEST(AttachedObject, ArrivesInTheOrderOfItsStores) {
    const Values arrivals{{mem.u8(0x801379B4 + 6), 1}, {mem.u16(0x801379B4 + 8), {700, 90}},
                          {mem.u8(0x801379E0 + 6), 0}, {mem.u16(0x801379E0 + 8), {800, 95}},
                          {self.s16(0x76), 1},         {n, 8},
                          {self.s16(0x80), 30},        {main_actor.s16(0x80), 20},
                          {main_actor.s16(0x32), 500}, {part.s16(0x30), 450},
                          {main_actor.u8(0x147), 1}};
    // The rider flag at +0x29 is stored twice on the first arrival, once by the arrival and once
    // by the attaching that follows. State 4 is already stored when the main actor's fields are
    // written. The second arrival ends at its state store, because nothing is attached there.
    play({"stage-e-20", 0x8012A454, {self}, {common, arrivals}}, {
                                                                     {.name = "the first",
                                                                      .given = {self.s16(0x74), 8},
                                                                      .stores = {{self.u8(0x29), 1},
                                                                                 {self.u8(5), 1},
                                                                                 {self.u8(0x46), 1},
                                                                                 {part.u16(0x3A), 700},
                                                                                 {self.u16(0x86), 90},
                                                                                 {self.u8(4), 4},
                                                                                 {self.u8(0x29), 1},
                                                                                 {main_actor.u32(0x158), self},
                                                                                 {main_actor.u8(5), 4},
                                                                                 {main_actor.u8(6), 0},
                                                                                 {main_actor.u8(7), 0},
                                                                                 {main_actor.u8(0x15C), 0},
                                                                                 {main_actor.u8(0x164), 1},
                                                                                 {main_actor.u32(0x10), part},
                                                                                 {main_actor.u8(0x14A), 3},
                                                                                 {main_actor.u16(0x152), 38},
                                                                                 {main_actor.u16(0x156), 50}}},
                                                                     {.name = "the second",
                                                                      .given = {self.s16(0x72), 8},
                                                                      .stores = {{self.u8(0x29), 0},
                                                                                 {self.u8(5), 0},
                                                                                 {self.u8(0x46), 0},
                                                                                 {part.u16(0x3A), 800},
                                                                                 {self.u16(0x86), 95},
                                                                                 {self.u8(4), 1}}},
                                                                 });
}

// Each sum and difference reads its first term first.
TEST(AttachedObject, ReadsInTheGamesOrder) {
    // Key 15 reaches the attaching without a table entry, so this row needs no arrival tables in
    // memory.
    const Values arrival{{self.s16(0x76), 1}, {n, 15}, {self.s16(0x74), 15}};
    // Here etc covers stretches of accesses that are not pinned. In the timer row 5 is loaded, 4
    // is stored, and the next pinned step is the transform call: a second load of +0x40 between
    // them would break the sequence.
    play({"stage-e-20", 0x8012A454, {self}, common},
         {
             {.name = "attaching the main actor",
              .given = arrival,
              .accesses = {etc, store(main_actor.u32(0x158)), load(self.u32(0xC0)), load(main_actor.u8(0x147)),
                           store(main_actor.u8(5)), etc, store(main_actor.u8(0x14A)), load(self.u16(0x80)),
                           load(main_actor.u16(0x80)), store(main_actor.u16(0x152)), load(main_actor.u16(0x32)),
                           load(part.u16(0x30)), store(main_actor.u16(0x156)), etc}},
             {.name = "the height call",
              .given = {main_state, 3},
              .accesses = {etc, load(mem.u16(0x1F8000E2)), load(self.u16(0x32)), {resident_800778E4, self, -60}, etc}},
             {.name = "the carry to the area-change request",
              .given = {{main_state, 5}, {sub_state, 1}},
              .accesses = {etc, load(sub_state), load(self.s16(0x32)), load(mem.s16(0x1F800162)), etc}},
             {.name = "the hold's timer is tested as it was stored",
              .given = {{main_state, 4}, {sub_state, 1}, {self.u16(0x40), 5}},
              .accesses = {etc, load(self.u16(0x40)), store(self.u16(0x40), 4), {transform_update, self}, etc}},
         });
}

// In state 1 a set trigger flag restarts the swing: phase 0, and an amplitude that grows with the
// part's length, 8 at 319, 16 at 640 and 32 at 1600. The restarting frame does not advance the
// phase. Otherwise the phase gains 480 and wraps at 4096, so 4032 becomes 4512 - 4096 = 416, and
// that wrap takes 8 off the amplitude unless it is already 0. Mode 2 skips the swing but still
// clears the flag, and a set byte at 0x1F80027A skips both the swing and the ride step.
TEST(AttachedObject, OscillatesWhenItsTriggerFlagIsSet) {
    play({"stage-e-20", 0x8012A454, {self}, {common, {main_state, 1}, {mode, 3}}},
         {
             {"a small restart",
              {trigger_flag, 1},
              {},
              {{resident_80074590, 129, 0, 0}, {ride_step, self}, {transform_update, self}, height_call},
              only({{phase, 0}, {amplitude, 8}, {trigger_flag, 0}})},
             {"twice the size",
              {{trigger_flag, 1}, {part.u16(0x3A), 640}},
              {},
              {resident_80074590, ride_step, transform_update, resident_800778E4},
              {{amplitude, 16}}},
             {"the largest",
              {{trigger_flag, 1}, {part.u16(0x3A), 1600}},
              {},
              {resident_80074590, ride_step, transform_update, resident_800778E4},
              {{amplitude, 32}}},
             {"a full turn lowers it",
              {{phase, 4032}, {amplitude, 16}},
              {},
              {ride_step, transform_update, resident_800778E4},
              only({{phase, 416}, {amplitude, 8}})},
             {"none stays none",
              {phase, 4032},
              {},
              {ride_step, transform_update, resident_800778E4},
              only({phase, 416})},
             {"within the turn",
              {{phase, 100}, {amplitude, 16}},
              {},
              {ride_step, transform_update, resident_800778E4},
              only({phase, 580})},
             {"mode 2 starts no oscillation",
              {{mode, 2}, {trigger_flag, 1}},
              {},
              {{ride_step, self}, {transform_update, self}},
              only({trigger_flag, 0})},
             {"scratchpad byte 0x1F80027A set skips it",
              {{mem.u8(0x1F80027A), 1}, {trigger_flag, 1}},
              {},
              {transform_update, resident_800778E4},
              only({trigger_flag, 0})},
         });
}

// After the ride step, type and mode decide whether byte +1 is set and which call ends the frame,
// 0x80077EBC or the height call. For type 12 the half at 0x80137A0C + 2 holds 1, which selects the
// second 4-byte pair at 0x80135BA0, the bounds 3 to 5. Both ends are inside the range: 3 and 5
// pass, while 6 leaves before the transform call.
TEST(AttachedObject, SetsItsPresenceByteByTypeAndZone) {
    // The trigger flag +0x2B set, to show that every way out clears it.
    const Values zones{
        {mem.s16(0x80137A0C + 2), 1}, {mem.s16(0x80135BA0 + 4), {3, 5}}, {main_state, 1}, {mode, 1}, {trigger_flag, 1}};
    // Modes 0 and 1 start the swing here because the flag is set, hence the call to 0x80074590 at
    // the head of those rows; the mode 2 rows lack it. In mode 2 byte +1 follows linked records,
    // the partner for type 4 and the parent for type 3, and of these two just type 4 goes on to
    // 0x80077EBC.
    play({"stage-e-20", 0x8012A454, {self}, {common, zones}},
         {
             {"in the zone's range",
              {{type, 12}, {mem.u8(0x1F800207), 5}},
              {},
              {resident_80074590, ride_step, transform_update, {resident_80077EBC, self}},
              {{self.u8(1), 1}, {trigger_flag, 0}}},
             {"at its low end",
              {{type, 12}, {mem.u8(0x1F800207), 3}},
              {},
              {resident_80074590, ride_step, transform_update, resident_80077EBC}},
             {"out of it",
              {{type, 12}, {mem.u8(0x1F800207), 6}},
              {},
              {resident_80074590, ride_step},
              {{trigger_flag, 0}}},
             {"type 7, ref_position x 13501",
              {{type, 7}, {main_actor.u8(0x2A), 16}, {mem.s16(0x1F800160), 13501}},
              {},
              {resident_80074590, ride_step, transform_update, resident_80077EBC},
              {{self.u8(0), 2}, {self.u8(1), 1}}},
             {"type 7, ref_position x 13500",
              {{type, 7}, {main_actor.u8(0x2A), 16}, {mem.s16(0x1F800160), 13500}, {mem.u8(0x800BF9FC), 0x40}},
              {},
              {resident_80074590, ride_step, transform_update, height_call},
              {{self.u8(0), 1}}},
             {"type 8 while object_gate_byte is set",
              {{type, 8}, {object_gate_byte, 1}},
              {},
              {resident_80074590, ride_step, transform_update, resident_80077EBC}},
             {"type 8 in mode 0",
              {{type, 8}, {mode, 0}, {self.u8(1), 1}},
              {},
              {resident_80074590, ride_step, transform_update},
              {{self.u8(1), 0}}},
             {"type 2",
              {{type, 2}, {object_gate_byte, 1}},
              {},
              {resident_80074590, ride_step, transform_update, resident_80077EBC}},
             {"others make the height call",
              {type, 3},
              {},
              {resident_80074590, ride_step, transform_update, height_call}},
             {"mode 2: byte +1 of its records set",
              {{mode, 2}, {type, 4}, {partner.u8(1), 1}},
              {},
              {ride_step, transform_update, resident_80077EBC},
              {{self.u8(1), 1}, {trigger_flag, 0}}},
             {"mode 2: byte +1 of its records clear",
              {{mode, 2}, {type, 4}},
              {},
              {ride_step, transform_update},
              only({trigger_flag, 0})},
             {"mode 2: another type",
              {{mode, 2}, {type, 3}, {parent.u8(1), 1}},
              {},
              {ride_step, transform_update},
              only({{self.u8(1), 1}, {trigger_flag, 0}})},
         });
}

// States 3 and 4 both end by clearing the gate byte and returning to state 1 with step 0: state 3
// once 0x800BF80F reads 0, state 4 when its timer runs out. State 4 stays at step 0 while the main
// actor's +5 is 4, then loads 16 into the timer. State 5 runs the ride step before the common tail
// and makes its request when 0x1F800162 exceeds self +0x32 by 600 but not by 601: 700 - 100 fires
// and 701 - 100 does not.
TEST(AttachedObject, HoldsAndCarriesTheMainActor) {
    // States 3, 4 and 5 finish with these two calls even on frames that write nothing; states 2
    // and 6 skip them.
    const Calls tail{{transform_update, self}, height_call};
    play({"stage-e-20", 0x8012A454, {self}, common},
         {
             {"handed to resident_8007A624", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"state 3 waits for the progress byte",
              {main_state, 3},
              {},
              tail,
              only({{scratch_1F800190, 16}, {sub_state, 1}})},
             {"byte 0x800BF80F clear",
              {{main_state, 3}, {sub_state, 1}, {object_gate_byte, 2}},
              {},
              tail,
              only({{object_gate_byte, 0}, {main_state, 1}, {sub_state, 0}})},
             {"byte 0x800BF80F still set", {{main_state, 3}, {sub_state, 1}, {progress_800BF80F, 1}}, {}, tail, only()},
             {"state 4, main_actor +5 at 4",
              {{main_state, 4}, {main_actor.u8(5), 4}},
              {},
              tail,
              only({scratch_1F800190, 64})},
             {"bit 0 of main_actor +0x147 set: 32",
              {{main_state, 4}, {main_actor.u8(0x147), 1}},
              {},
              tail,
              only({{sub_state, 1}, {self.u16(0x40), 16}, {scratch_1F800190, 32}})},
             {"bit 0 of main_actor +0x147 clear: 128",
              {main_state, 4},
              {},
              tail,
              only({{sub_state, 1}, {self.u16(0x40), 16}, {scratch_1F800190, 128}})},
             {"the timer's last frame",
              {{main_state, 4}, {sub_state, 1}, {self.u16(0x40), 1}, {object_gate_byte, 2}},
              {},
              tail,
              only({{self.u16(0x40), 0}, {object_gate_byte, 0}, {main_state, 1}, {sub_state, 0}})},
             {"carrying starts",
              {main_state, 5},
              {},
              {{ride_step, self}, tail},
              only({{sub_state, 1}, {scratch_1F800190, 16}})},
             {"carried to the area-change request",
              {{main_state, 5}, {sub_state, 1}, {mem.s16(0x1F800162), 700}, {self.s16(0x74), 0x12}},
              {},
              {ride_step, tail},
              only({{progress_800BF80F, 2}, {mem.u8(0x800BF839), 3}, {mem.u16(0x800BF83A), 0x10A}, {sub_state, 2}})},
             {"not yet at it",
              {{main_state, 5}, {sub_state, 1}, {mem.s16(0x1F800162), 701}},
              {},
              {ride_step, tail},
              only()},
             {"state 6 does nothing", {main_state, 6}, {}, {}, only()},
             {"past the states", {main_state, 7}, {}, {}, only()},
         });
}

// A state word that names none of the seven state blocks leaves to the host at that word, though a block of the body
// starts there.
TEST(AttachedObject, LeavesThroughTheHostForAStateWordThatNamesNoState) {
    Machine machine("stage-e-20");
    // State 1 reads the second word of the table, at +4. The address put there lies between the
    // blocks of states 5 and 6, so it is inside the routine without being one of its seven
    // entries.
    machine.given({common, {main_state, 1}, {mem.u32(0x80109D24 + 4), 0x8012AB10}});
    machine.call(0x8012A454, self);
    EXPECT_EQ(machine.jumps(), std::vector<Address>{0x8012AB10});
}

}  // namespace
}  // namespace test
