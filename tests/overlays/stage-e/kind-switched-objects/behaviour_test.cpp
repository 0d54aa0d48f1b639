/*
 * Checks a behaviour that branches first on the main state at +4 and then on the kind at +3. State
 * 0 sets the object up, state 1 runs it, state 2 finishes it through a table of handlers, and
 * state 3 hands it to 0x8007A624. Kinds 3 to 5, 131 and 132 go through functions of their own,
 * which are entered directly in the later tests. Those kinds share the sub-state at +6, whose
 * meaning depends on whether byte +5 selects the flag step or the follow sequence.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), child = record(1), linked = record(2), record_D0 = record(3),
                 record_DC = record(4);
constexpr Record main_actor{0x800E7E80}, kind_1_parameters{0x800A2A74};
constexpr Address kind_switched_behaviour = 0x80112100, resident_actor_alloc = 0x80072DDC,
                  resident_80077B38 = 0x80077B38, resident_8007778C = 0x8007778C;
constexpr Address resident_8004B354 = 0x8004B354, resident_8004B374 = 0x8004B374, resident_80051B70 = 0x80051B70,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8;
// The table holds one address of four bytes for each kind it covers, so the slot of kind 3 is at
// 0x801096F0 + 12.
constexpr Address resident_80040C00 = 0x80040C00, resident_8004A3D4 = 0x8004A3D4, finish_handler_table = 0x801096F0;
constexpr Place main_state = object.u8(4), kind = object.u8(3), resource_800ECF80 = mem.u32(0x800ECF80);

// Written alike by the set-up of kinds 2, 6 and 7. The word at +0x3C is copied from
// resource_800ECF80, so a test must give that word before the set-up runs.
const Values fields_0B_to_3C = {{object.u8(0x0B), 17},         {object.u16(0x7A), {7168, 7168, 7168}},
                                {object.u16(0x5A), 0},         {object.u8(0x47), 0},
                                {object.u16(0x5C), 0},         {object.u8(0x0D), 0},
                                {object.u32(0x3C), 0x80170000}};
// Kept apart from the fields above because kind 8 shares these values but not those.
const Values kind_active_byte_and_halves_80 = {{object.u8(0), 1}, {object.u16(0x80), {32, 64, 32, 64}}};

// Main state 1 is stored before the kind's own work, as the check during the call of
// resident_80051B70 shows. A kind that cannot be set up therefore has to overwrite it, as kind 8
// does with 3 when byte 0x800BF871 is not 26. If resident_80051B70 answers nonzero, kind 0 stops
// with state 1 in place and its remaining fields unset, so the next call takes the running path.
TEST(KindSwitchedObject, SetsEachKindUp) {
    // Kind 8 stores 16 at +0x0B where kinds 2, 6 and 7 store 17, and it leaves the three halves at
    // +0x7A alone.
    const Values kind_8_fields = {{object.u8(0x0B), 16}, {object.u16(0x5A), 0}, {object.u8(0x47), 0},
                                  {object.u16(0x5C), 0}, {object.u8(0x0D), 0},  {object.u32(0x3C), 0x80170000}};
    // Kind 1 takes its sizes from this block. The bytes 10 and 12 turn into the halves 10, 20, 12,
    // 24 at +0x80, each followed by its double, and the half 77 is copied to +0x68. The first two
    // halves go to resident_80051B70 in swapped order, 9 before 7.
    const Values kind_1_values = {{kind_1_parameters.s16(0), 7},
                                  {kind_1_parameters.s16(2), 9},
                                  {kind_1_parameters.u8(4), {10, 12}},
                                  {kind_1_parameters.u16(6), 77}};
    // The child of kind 0 copies the position but stands 100 further along the half at +0x36: 300
    // + 100 = 400. Without a child, +0x10 holds 0, which the finish handler F1 relies on. Kind 9
    // passes itself off as kind 15 during its two calls and is 9 again afterwards; code called
    // there must not count on reading 9.
    play({"stage-e-02",
          kind_switched_behaviour,
          {object},
          {{resource_800ECF80, 0x80170000},
           {object.u16(0x2E), 100},
           {object.u16(0x32), 200},
           {object.u16(0x36), 300},
           kind_1_values}},
         {
             {"kind 0 and its child",
              {},
              {{resident_actor_alloc, child}},
              {{resident_80051B70, object, 12, 24, with({main_state, 1})},
               {resident_8004B354, object, 1},
               {resident_actor_alloc, object, 130, 3, 16}},
              only({{main_state, 1},
                    {object.u16(0x80), {20, 40, 20, 40}},
                    {object.u8(0), 1},
                    {object.u32(0x10), child},
                    {object.u16(0x56), 3072},
                    {child.u8(3), 0},
                    {child.u16(0x2E), 100},
                    {child.u16(0x32), 200},
                    {child.u16(0x36), 400},
                    {child.u32(0x1C), 0x801156A4}})},
             {"kind 0 without a child",
              {},
              {resident_actor_alloc, 0},
              {resident_80051B70, resident_8004B354, resident_actor_alloc},
              {{object.u32(0x10), 0}}},
             {"kind 0 while resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {resident_80051B70},
              only({main_state, 1})},
             {.name = "kind 1",
              .given = {kind, 1},
              .calls = {{resident_80051B70, object, 9, 7}, {resident_8004B354, object, 1}},
              .holds = only({{main_state, 1},
                             {object.u8(0), 1},
                             {object.u16(0x80), {10, 20, 12, 24}},
                             {object.u16(0x54), {0, 0, 3910}},
                             {object.u32(0x10), 0},
                             {object.u16(0x68), 77}}),
              .accesses = {etc, load(kind_1_parameters.s16(2)), load(kind_1_parameters.s16(0)), resident_80051B70,
                           etc}},  // in argument order
             {"kind 2",
              {kind, 2},
              {},
              {{resident_80077B38, object, 0x80139294, 4, with(fields_0B_to_3C)}, {resident_8004B354, object, 0}},
              only({{main_state, 1}, fields_0B_to_3C, kind_active_byte_and_halves_80})},
             {"kinds 3 to 5", {kind, 4}, {}, {{0x80111F94, object}}, only({main_state, 1})},
             {"kinds 131 and 132", {kind, 132}, {}, {{0x80111F94, object}}, only({main_state, 1})},
             {"kinds 6 and 7",
              {kind, 7},
              {},
              {{resident_80077B38, object, 0x80139294, 12}},
              only({{main_state, 1}, fields_0B_to_3C, kind_active_byte_and_halves_80})},
             {"kind 8",
              {{kind, 8}, {mem.u8(0x800BF871), 26}},
              {},
              {{resident_80077B38, object, 0x80139294, 14}, {resident_8004B354, object, 0}},
              only({{main_state, 1}, kind_8_fields, kind_active_byte_and_halves_80, {object.u16(0x68), 146}})},
             {"kind 8 while byte 0x800BF871 is not 26",
              {{kind, 8}, {mem.u8(0x800BF871), 25}},
              {},
              {},
              only({main_state, 3})},
             {"kind 9",
              {kind, 9},
              {},
              {{0x8004A828, object, with({kind, 15})}, {resident_8004B354, object, 0, with({kind, 15})}},
              only({{main_state, 1}, {object.u8(0x0B), 16}, {kind, 9}, {object.u8(0), 1}})},
             {"other kinds", {kind, 10}, {}, {}, only({main_state, 1})},
         });
}

// Kind 0 stops when resident_8007778C answers 0. Kind 1 goes to state 3 once byte 0x800BF816 is
// clear. For the kinds with functions of their own, byte +5 makes the choice after 0x80077B5C: 0
// leads to the flag step, 1 to the follow sequence and 2 to neither. Kind 9 does not ask
// resident_8007778C; it sets byte +1 itself before calling 0x80077EFC.
TEST(KindSwitchedObject, RunsEachKind) {
    const Values running = {main_state, 1};
    play({"stage-e-02", kind_switched_behaviour, {object}, running, {resident_8007778C, 1}},
         {
             {"kind 0",
              {},
              {},
              {{resident_8007778C, object}, {0x800517F8, object}, {resident_8004B374, object, 1}},
              only()},
             {"kind 0 while resident_8007778C answers 0", {}, {resident_8007778C, 0}, {resident_8007778C}, only()},
             {"kind 1 with 0x800BF816 set",
              {{kind, 1}, {mem.u8(0x800BF816), 1}},
              {},
              {resident_8007778C, 0x800517F8, resident_8004B374},
              only()},
             {"kind 1 with 0x800BF816 clear", {kind, 1}, {}, {}, only({main_state, 3})},
             {"kind 2", {kind, 2}, {}, {{resident_8007778C, object}, {resident_8004B374, object, 0}}, only()},
             {"the flag step", {kind, 3}, {}, {resident_8007778C, {0x80077B5C, object}, {0x80112A8C, object}}, only()},
             {"the follow sequence",
              {{kind, 131}, {object.u8(5), 1}},
              {},
              {resident_8007778C, 0x80077B5C, {0x80112BB8, object}}},
             {"neither", {{kind, 5}, {object.u8(5), 2}}, {}, {resident_8007778C, 0x80077B5C}, only()},
             {"kinds 6 and 7", {kind, 6}, {}, {{resident_8007778C, object}}, only()},
             {"kind 8", {kind, 8}, {}, {{resident_8007778C, object}, {resident_8004B374, object, 0}}, only()},
             {"kind 9",
              {kind, 9},
              {},
              {{0x80077EFC, object, with({object.u8(1), 1})}, {resident_8004B374, object, 0}},
              only({object.u8(1), 1})},
             {"other kinds", {kind, 12}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, object}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

// Main state 2 jumps to the address in the kind's slot, and the last row shows that the word is
// followed even when it points elsewhere. Kinds 131 and 132 have no handler, so they stay in state
// 2. F7 is the one handler that waits: while 0x8004A118 answers 0 the state remains 2 and the same
// handler is entered again on the next call.
TEST(KindSwitchedObject, FinishesThroughItsHandler) {
    // Puts the handler into the slot of kind 3 and makes the object that kind. A row that needs
    // another kind has to fill that kind's slot too, as the even-kind row does with slot 6.
    const auto handler = [](Address at) {
        return Values{{main_state, 2}, {mem.u32(finish_handler_table + 4 * 3), at}, {kind, 3}};
    };
    // An answer of 0 from resident_80040C00 lets F4 and F5 go on; a negative one makes them set
    // state 3 and skip the rest, so their progress bytes keep their values. F4 asks only when
    // +0x68 is 126. F5 adds 4 to byte 0x800BF9EC for an odd kind and 1 for an even one, and the
    // sum wraps in a byte: 0xFC + 4 gives 0x00. F1 marks the record at +0x10 with state 3 too,
    // unless that word is 0.
    play({"stage-e-02", kind_switched_behaviour, {object}, {}, {resident_80040C00, 0}},
         {
             {"F1",
              {handler(0x8011260C), {object.u32(0x10), linked}},
              {},
              {{resident_8004D4C4, 43, 1}, {resident_8004B0D8, object}, {resident_80040C00, 17}},
              only({{main_state, 3}, {linked.u8(4), 3}, {mem.u8(0x800BF9FC), 2}})},
             {"F1 alone",
              handler(0x8011260C),
              {},
              {resident_8004D4C4, resident_8004B0D8, resident_80040C00},
              only({{main_state, 3}, {mem.u8(0x800BF9FC), 2}})},
             {"F2", handler(0x80112658), {}, {{resident_8004A3D4, object}}, only({main_state, 3})},
             {"F3",
              handler(0x80112668),
              {},
              {{resident_8004D4C4, 127, 1}, {resident_8004B0D8, object}},
              only({main_state, 3})},
             {"F4",
              {handler(0x80112684), {mem.u8(0x800BF9FF), 4}},
              {},
              {{resident_8004A3D4, object}},
              only({{main_state, 3}, {mem.u8(0x800BF9FF), 0}})},
             {"F4 at value 126",
              {handler(0x80112684), {object.s16(0x68), 126}, {mem.u8(0x800BF9FF), 4}},
              {},
              {{resident_80040C00, 80}, {resident_8004A3D4, object}},
              only({{main_state, 3}, {mem.u8(0x800BF9FF), 0}})},
             {"F4 with a negative answer",
              {handler(0x80112684), {object.s16(0x68), 126}},
              {resident_80040C00, -1},
              {{resident_80040C00, 80}},
              only({main_state, 3})},
             {.name = "F5 on an odd kind",
              .given = {handler(0x801126C8), {mem.u8(0x800BF9EC), 0xFC}},
              .calls = {{resident_80040C00, 101}, {resident_8004D4C4, 62, 1}, {resident_8004B0D8, object}},
              .holds = only({{main_state, 3}, {mem.u8(0x800BF9EC), 0x00}}),
              .accesses = {etc, resident_8004B0D8, load(kind), load(mem.u8(0x800BF9EC)),
                           etc}},  // the kind, then byte 0x800BF9EC
             {"F5 on an even kind",
              {handler(0x801126C8), {kind, 6}, {mem.u32(finish_handler_table + 4 * 6), 0x801126C8}},
              {},
              {etc},
              only({{main_state, 3}, {mem.u8(0x800BF9EC), 1}})},
             {"F5 with a negative answer",
              handler(0x801126C8),
              {resident_80040C00, -1},
              {{resident_80040C00, 101}},
              only({main_state, 3})},
             {"F6",
              handler(0x80112718),
              {},
              {{resident_8004A3D4, object}},
              only({{main_state, 3}, {mem.u8(0x800BFA06), 0x10}})},
             {"F7 waits", handler(0x80112734), {}, {{0x8004A118, object}}, only()},
             {"F7",
              handler(0x80112734),
              {0x8004A118, 1},
              {{0x8004A118, object}},
              only({{main_state, 3}, {mem.u8(0x800BFA06), 0x20}})},
             {"no handler for kinds 131 and 132", {{main_state, 2}, {kind, 131}}, {}, {}, only()},
             {.name = "a foreign word", .given = {handler(0x80123456)}, .exit = 0x80123456},
         });
}

// Enters eight bytes into F2, just past its call and delay slot, so the registers and the stack
// frame must be supplied as the call would have left them. The object is expected in s1.
TEST(KindSwitchedObject, TheHostMayResumeAfterTheCallOfHandlerF2) {
    // The saved s0, s1 and s2, then the return address, in the order the code loads them from sp +
    // 16 on. The frame is 32 bytes, and the code leaves through the fourth word.
    const Values frame = {{stack.u32(16), {0x10, 0x11, 0x12, 0x80109000}}};
    play({"stage-e-01", 0x80112660, {}, {frame, {s1, object}}},
         {{.name = "releases and returns",
           .holds = only({{main_state, 3}, {s0, 0x10}, {s1, 0x11}, {s2, 0x12}, {sp, stack + 32}}),
           .result = 3,
           .exit = 0x80109000}});
}

// Value and call number follow the kind: kind 3 gives 124 and 6, kind 5 gives 126 and 8. Kind 131
// is set up like kind 3, then also gets 2 in byte 0, a copy of its value at +0x60 and 1 in byte
// +5, which sends it into the follow sequence when it runs. A kind outside the group still gets
// the common fields, but no value at +0x68.
TEST(Kinds3To5And131And132, SetUpByTheirKind) {
    const Values common = {{object.u8(0x0B), 17},
                           {object.u16(0x80), {25, 50, 50, 100}},
                           {object.u8(0x47), 0},
                           {object.u8(8), 0},
                           {object.u16(0x5A), 0},
                           {object.u8(0x2B), 0},
                           {object.u16(0x5C), 0},
                           {object.u32(0x3C), 0x80170000},
                           {object.u16(0x7A), {5632, 5632, 5632}}};
    play({"stage-e-02", 0x80111F94, {object}, {{resource_800ECF80, 0x80170000}, fill(object, 0x70, 0)}},
         {
             {"kind 3",
              {kind, 3},
              {},
              {{resident_80077B38, object, 0x80139294, 6}},
              only({common, {object.s16(0x68), 124}, {object.u8(0x0D), 0}, {object.u8(0), 1}})},
             {"kind 5",
              {kind, 5},
              {},
              {{resident_80077B38, object, 0x80139294, 8}},
              only({common, {object.s16(0x68), 126}, {object.u8(0x0D), 1}, {object.u8(0), 1}})},
             {"kind 131",
              {kind, 131},
              {},
              {{resident_80077B38, object, 0x80139294, 6}, {0x80040CDC, object, 0, 0x800A3D40}, {0x80042354, 1, 1}},
              only({common,
                    {object.s16(0x68), 124},
                    {object.u8(0x0D), 0},
                    {object.u8(0), 2},
                    {object.u16(0x60), 124},
                    {object.u8(0x70), 1},
                    {object.u8(5), 1}})},
             {"another kind", {kind, 9}, {}, {}, only({common, {object.u8(0), 1}})},
         });
}

// A flag that stays set over several steps moves the value once. Each step clears the flag, and
// sub-state 1 goes back to 0 only in a step that finds the flag already clear. With the flag set,
// set, clear and set again over four steps, the value moves in the first and the fourth.
TEST(Kinds3To5And131And132, MoveTheirValueOnceAFlag) {
    constexpr Place sub_state = object.u8(6), flag_byte = object.u8(0x2B);
    play({"stage-e-02", 0x80112A8C, {object}},
         {
             {"armed, flag set", {flag_byte, 1}, {}, {{0x80112B10, object}}, only({{sub_state, 1}, {flag_byte, 0}})},
             {"armed, flag clear", {}, {}, {}, only()},
             {"seen, flag still set", {{sub_state, 1}, {flag_byte, 1}}, {}, {}, only({flag_byte, 0})},
             {"seen, flag gone", {sub_state, 1}, {}, {}, only({sub_state, 0})},
             {"other steps", {{sub_state, 2}, {flag_byte, 1}}, {}, {}, only({flag_byte, 0})},
         });
    // Value, kind and byte 0x800BF9FF move together: 124 becomes 125 with 4 in both bytes, then
    // 126 with 5 in both. 126 is the end, and a further move changes nothing. Byte +0x0D turns to
    // 1 on reaching 126, the same as when kind 5 is set up directly.
    play({"stage-e-02", 0x80112B10, {object}, {resource_800ECF80, 0x80170000}},
         {
             {"from 124",
              {object.s16(0x68), 124},
              {},
              {{resident_80077B38, object, 0x80139294, 7}},
              only({{object.u32(0x3C), 0x80170000}, {object.s16(0x68), 125}, {kind, 4}, {mem.u8(0x800BF9FF), 4}})},
             {"from 125",
              {object.s16(0x68), 125},
              {},
              {{resident_80077B38, object, 0x80139294, 8}},
              only({{object.u32(0x3C), 0x80170000},
                    {object.u8(0x0D), 1},
                    {object.s16(0x68), 126},
                    {kind, 5},
                    {mem.u8(0x800BF9FF), 5}})},
             {"at 126", {object.s16(0x68), 126}, {}, {}, only()},
         });
}

// Sub-state 0 waits for +0x71 to read 255, sub-state 1 for it to read 0, and sub-state 2 for 255
// again. The middle wait matters: without it the first 255 would still be there and would be taken
// for the end at once. The object is placed between the two records in sub-states 0 and 1, but no
// longer in 2, where it keeps the 9024 stored at +0x36.
TEST(Kinds131And132, FollowUntilTheirSequenceEnds) {
    constexpr Place sub_state = object.u8(6), progress_byte = object.u8(0x71);
    const Calls placed_steps = {{0x80041098, object}, {0x80112CB8, object}};
    // At the end kind 132 becomes 4 and +0x68 takes the value kept at +0x60, here 125. Clearing
    // byte +5 and the sub-state hands the object to the flag step in its armed state.
    play({"stage-e-02", 0x80112BB8, {object}},
         {
             {"sub-state 0 follows", {}, {}, placed_steps, only()},
             {"+0x71 reads 255",
              {progress_byte, 255},
              {},
              {placed_steps, {0x80040D68, object, 0x80135628}},
              only({{sub_state, 1}, {object.u8(0x70), 1}})},
             {"sub-state 1 follows", {{sub_state, 1}, {progress_byte, 255}}, {}, placed_steps, only()},
             {"+0x71 reads 0",
              {sub_state, 1},
              {},
              placed_steps,
              only({{sub_state, 2}, {object.u8(0x70), 1}, {object.s16(0x36), 9024}})},
             {"waiting", {sub_state, 2}, {}, {{0x80041098, object}}, only()},
             {"the end",
              {{sub_state, 2}, {progress_byte, 255}, {kind, 132}, {object.u8(5), 1}, {object.u16(0x60), 125}},
              {},
              {{0x80041098, object}},
              only({{object.u8(0), 1}, {object.u8(5), 0}, {sub_state, 0}, {kind, 4}, {object.s16(0x68), 125}})},
         });
}

// The middle is rounded towards zero: (3 + 4) / 2 gives 3 and (-3 - 4) / 2 gives -3, where a plain
// arithmetic shift would give -4. With both calls answering 4096, x then gains 80 and y loses 20,
// while the third half stays at (10 + 20) / 2 = 15.
TEST(Kinds131And132, StandBetweenTheTwoRecords) {
    const Values main_actor_records = {{main_actor.u32(0xD0), record_D0},
                                       {main_actor.u32(0xDC), record_DC},
                                       {record_D0.s32(0x2C), {3, -3, 10}},
                                       {record_DC.s32(0x2C), {4, -4, 20}}};
    play({"stage-e-02", 0x80112CB8, {object}, main_actor_records, {0x80083F50, 4096}},
         {{.name = "midway, then x moved by the cosine of main_actor's heading",
           .calls = {{0x80083F50, 0}, {0x80083F50, 0}},
           .holds = only({{object.s16(0x2E), 3 + 80}, {object.s16(0x32), -3 - 20}, {object.s16(0x36), 15}}),
           // the word at +0xD0 before the one at +0xDC
           .accesses = {load(main_actor.u32(0xD0)), load(record_D0.s32(0x2C)), load(main_actor.u32(0xDC)),
                        load(record_DC.s32(0x2C)), store(object.s16(0x2E)), etc}}});
}

}  // namespace
}  // namespace test
