/*
 * Checks an object that plays sequences in step with others through one relay byte in global
 * memory. A driver looks at the lifecycle byte, runs the set-up at 0 and one of three state
 * handlers at 1. Set-up picks a variant from the type and two progress bytes; the handlers then
 * use that variant to choose what to play and where to go next. State 0 waits for a trigger, state
 * 1 plays the variant's own sequence, and state 2 moves the variant on and returns to state 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The driver test sees these four only as callees; the tests further down enter each of them
// directly by its address.
constexpr Address set_up_routine = 0x801217A0, state_0_handler = 0x80121948, state_1_handler = 0x80121BB4,
                  state_2_handler = 0x80121C10;
constexpr Address resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_800519E0 = 0x800519E0,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80040D68 = 0x80040D68;
// The relay and progress bytes sit at fixed addresses, so they are shared by every such object,
// while the other places belong to the one record. The handlers write marker but only read
// condition, waiting for it to reach 255.
constexpr Place life = self.u8(4), state = self.u8(5), type = self.u8(3), flag_byte = self.u8(0x2B),
                variant = self.u8(0x5E), marker = self.u8(0x70), condition = self.u8(0x71), relay = mem.u8(0x800BF9DA),
                progress_800BF90E = mem.u8(0x800BF90E), progress_800BF90F = mem.u8(0x800BF90F);
constexpr Address sequence_8012BFC8 = 0x8012BFC8, resident_800A3CC0 = 0x800A3CC0;

// In lifecycle 1 the three calls before the handler and the one after it are made even when the
// state has no handler, as state 3 shows. The flag byte starts at 3 and is 0 when the driver is
// done, so a trigger does not carry over to the next run. Lifecycles 2 and 4 call nothing and
// change nothing.
TEST(RelayObject, DriverRunsTheLifecycle) {
    const Calls calls_before{{resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}};
    play({"stage-g-01", 0x80121AA4, {self}, {{life, 1}, {flag_byte, 3}}},
         {
             {"set-up", {life, 0}, {}, {{set_up_routine, self}}, only()},
             {"state 0",
              {state, 0},
              {},
              {calls_before, {state_0_handler, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"state 1",
              {state, 1},
              {},
              {calls_before, {state_1_handler, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"state 2",
              {state, 2},
              {},
              {calls_before, {state_2_handler, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"no handler for state 3",
              {state, 3},
              {},
              {calls_before, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {flag_byte, 0}})},
             {"idle", {life, 2}, {}, {}, only()},
             {"lifecycle 3", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"lifecycle 4", {life, 4}, {}, {}, only()},
         });
}

// Each word's low byte repeats that of its address, so an argument such as 0x11BC tells which word
// was loaded. The 77 at +0x56 makes the write of a heading of 0 visible.
const Values resources{{mem.u32(0x800ECF90), 0x1190},
                       {mem.u32(0x800ECFB8), 0x11B8},
                       {mem.u32(0x800ECFBC), 0x11BC},
                       {mem.u32(0x800ECFC0), 0x11C0},
                       {self.u16(0x56), 77}};
// These are the writes of a set-up that completes. Only the variant and the heading differ between
// cases: 1536 for type 1 and 0 for other types. The lifecycle byte is stored last, so the driver
// moves on to the handlers only once the rest is in place.
Values common_values(u8 chosen, s16 heading) {
    return {{self.u32(0x3C), 0x1190},
            {variant, chosen},
            {self.u16(0x56), heading},
            {self.u8(0x0B), 64},
            {self.u8(0), 9},
            {self.u16(0x54), 0},
            {self.u16(0x58), 0},
            {self.s16(0x80), {120, 240, 120, 240}},
            {flag_byte, 0},
            {self.u8(0x29), 0},
            {life, 1}};
}
// The second and third calls follow only if the first answers 0. Its resource word and table
// depend on the type, and for types other than 1 the word also depends on the variant: 0x11BC for
// 2 and 4, 0x11C0 for 0 and 1.
Calls made(Word resource_word, Word table, s32 a1_80041718) {
    return {{resident_800519E0, self, 15, resource_word, table},
            {resident_object_set_state_table, self, 0x80139240, 0x800A3CD0},
            {resident_80041718, self, a1_80041718, 0}};
}

// For type 1 only byte 0x800BF90E matters: 255 gives variant 5, and 0 gives 3 even with 255 in
// 0x800BF90F. For other types the order of the tests counts, since 255 in both bytes must give 4
// and not 2. When resident_800519E0 answers nonzero, +0x3C and the variant are already written but
// the lifecycle byte is not, so the driver comes back here and the choice is made again.
TEST(RelayObject, SetUpPicksTheVariant) {
    play(
        {"stage-g-01", 0x801217A0, {self}, resources + Values{{self.u16(0x54), 5}, {flag_byte, 3}, {self.u8(0x29), 1}}},
        {
            {.name = "type 1, byte 0x800BF90E 255: variant 5, the common values in their order",
             .given = {{type, 1}, {progress_800BF90E, 255}},
             .calls = made(0x11B8, 0x801292D0, 0),
             .holds = only(common_values(5, 1536)),
             .stores = {{self.u32(0x3C), 0x1190},
                        {variant, 5},
                        {self.u16(0x56), 1536},
                        {self.u8(0x0B), 64},
                        {self.u8(0), 9},
                        {self.u16(0x54), 0},
                        {self.u16(0x58), 0},
                        {self.u16(0x80), 120},
                        {self.u16(0x82), 240},
                        {self.u16(0x84), 120},
                        {self.u16(0x86), 240},
                        {flag_byte, 0},
                        {self.u8(0x29), 0},
                        {life, 1}}},
            {"type 1: variant 3",
             {{type, 1}, {progress_800BF90E, 0}, {progress_800BF90F, 255}},
             {},
             made(0x11B8, 0x801292D0, 0),
             only(common_values(3, 1536))},
            {"another type, byte 0x800BF90E 255: variant 4, before 0x800BF90F",
             {{progress_800BF90E, 255}, {progress_800BF90F, 255}},
             {},
             made(0x11BC, 0x801293C8, 35),
             only(common_values(4, 0))},
            {"another type, byte 0x800BF90F 255: variant 2",
             {{progress_800BF90E, 0}, {progress_800BF90F, 255}},
             {},
             made(0x11BC, 0x801293C8, 35),
             only(common_values(2, 0))},
            {"another type, byte 0x800BF90E nonzero: variant 1",
             {{progress_800BF90E, 7}, {progress_800BF90F, 0}},
             {},
             made(0x11C0, 0x801293C8, 35),
             only(common_values(1, 0))},
            {"another type, both bytes 0: variant 0",
             {{progress_800BF90E, 0}, {progress_800BF90F, 0}},
             {},
             made(0x11C0, 0x801293C8, 35),
             only(common_values(0, 0))},
            {"resident_800519E0 answers nonzero: tried again on the next run",
             {{type, 1}, {progress_800BF90E, 255}},
             {resident_800519E0, 1},
             {{resident_800519E0, self, 15, 0x11B8, 0x801292D0}},
             only({{self.u32(0x3C), 0x1190}, {variant, 5}})},
            {"nor for another type",
             {},
             {resident_800519E0, 1},
             {{resident_800519E0, self, 15, 0x11C0, 0x801293C8}},
             only({{self.u32(0x3C), 0x1190}, {variant, 0}})},
        });
}

// Variants 0 to 3 take the four cases, in the order of the table; variant 5's word leads nowhere in the body.
const Values tables{{mem.u32(0x801097D0), {0x801219A0, 0x801219AC, 0x801219C4, 0x801219DC, 0x801219DC, 0x80100000}},
                    {mem.u32(0x8012C248), {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}}};

// Flag byte 3 is looked at before relay byte 2: with both given, variant 2 plays 0x800A3CC0 and
// not 0x8012BFC8. With the flag at 3, the variant picks a case through the jump table, where
// entries 3 and 4 share a block. That block and relay byte 1 both play the variant's own sequence,
// so they go straight to state 2 and skip state 1, which would play it again. Leaving through a
// foreign word happens before the marker or the state is written.
TEST(RelayObject, State0WaitsForFlagByte3OrTheRelayByte) {
    play({"stage-g-01", 0x80121948, {self}, tables + Values{{flag_byte, 3}, {relay, 2}}},
         {
             {"set off, variant 0 writes 1 to the relay byte",
              {{variant, 0}, {relay, 0}},
              {},
              {{resident_80040D68, self, sequence_8012BFC8}},
              only({{relay, 1}, {marker, 1}, {state, 1}})},
             {"variant 1 plays the sequence 0x8012BFC8, whatever the relay byte holds",
              {variant, 1},
              {},
              {{resident_80040D68, self, sequence_8012BFC8}},
              only({{marker, 1}, {state, 1}})},
             {"variant 2 plays the sequence 0x800A3CC0",
              {variant, 2},
              {},
              {{resident_80040D68, self, resident_800A3CC0}},
              only({{marker, 1}, {state, 1}})},
             {.name = "variant 3 plays its variant's sequence and writes 2 to the relay byte",
              .given = {{variant, 3}, {relay, 0}},
              .calls = {{resident_80040D68, self, 0xA3}},
              .holds = only({{marker, 1}, {state, 2}, {relay, 2}}),
              .stores = {{marker, 1}, {state, 2}, {relay, 2}}},
             {"a variant past the table plays nothing", {variant, 6}, {}, {}, only({{marker, 1}, {state, 1}})},
             {.name = "a word outside the body leaves to it",
              .given = {variant, 5},
              .calls = {},
              .holds = only(),
              .exit = 0x80100000},
             {.name = "relay byte 1",
              .given = {{flag_byte, 0}, {relay, 1}, {variant, 4}},
              .calls = {{resident_80040D68, self, 0xA4}},
              .holds = only({{marker, 1}, {state, 2}, {relay, 2}}),
              .stores = {{marker, 1}, {state, 2}, {relay, 2}}},
             {"relay byte 2",
              {{flag_byte, 2}, {variant, 4}},
              {},
              {{resident_80040D68, self, sequence_8012BFC8}},
              only({{marker, 1}, {state, 1}})},
             {"relay byte 0", {{flag_byte, 0}, {relay, 0}}, {}, {}, only()},
         });
}

// The sequence is word number variant of the table at 0x8012C248, so variant 2 reads 0x8012C250
// and gets 0xA2. Until the condition byte reads 255 the handler writes nothing and can be run
// again each time.
TEST(RelayObject, State1PlaysTheVariantsSequence) {
    play({"stage-g-01", 0x80121BB4, {self}, tables + Values{variant, 2}},
         {
             {"once the condition byte reads 255",
              {condition, 255},
              {},
              {{resident_80040D68, self, 0xA2}},
              only({{marker, 1}, {state, 2}})},
             {"not before", {condition, 254}, {}, {}, only()},
         });
}

// One pass settles the variant: 0, 2 and 3 become 1, 4 and 5, which later passes leave alone. Only
// the step from 3 to 5 clears the relay byte, ending the exchange that state 0 raised to 2. In the
// tail the register decides, not the record: with 4 in v1 the variant stays 3 although the record
// holds 3. The entry at 0x80121C64 stores whatever v0 holds as the variant.
TEST(RelayObject, State2MovesTheVariantOn) {
    play({"stage-g-01 stage-g-02", 0x80121C10, {self}, {{condition, 255}, {state, 2}, {relay, 1}}},
         {
             {"condition byte not 255", {condition, 0}, {}, {}, only(), 2},
             {"0 becomes 1", {variant, 0}, {}, {}, only({{variant, 1}, {state, 0}})},
             {"1 stays", {variant, 1}, {}, {}, only({state, 0})},
             {"2 becomes 4", {variant, 2}, {}, {}, only({{variant, 4}, {state, 0}})},
             {"3 becomes 5 and clears the relay byte",
              {variant, 3},
              {},
              {},
              only({{variant, 5}, {state, 0}, {relay, 0}})},
             {"4 stays", {variant, 4}, {}, {}, only({state, 0})},
             {"5 stays", {variant, 5}, {}, {}, only({state, 0})},
         });
    // The tail's entries, as the host may reach them.
    play({"stage-g-02", 0x80121C48, {self}, {{variant, 3}, {state, 2}, {relay, 1}}},
         {
             {"with 3 in v1", {v1, 3}, {}, {}, only({{relay, 0}, {variant, 5}, {state, 0}})},
             {"with another value", {v1, 4}, {}, {}, only({state, 0})},
             {.name = "the store of the variant",
              .given = {v0, 9},
              .holds = only({{variant, 9}, {state, 0}}),
              .start = 0x80121C64},
             {.name = "the return", .holds = only(), .start = 0x80121C6C},
         });
}

}  // namespace
}  // namespace test
