/*
 * Checks the actors that hang on another record, the anchor, through their link. A controller
 * reads the anchor's mode and kind and calls one of two machines, or lets the actor follow the
 * anchor. Each machine steps through the sub-state at +7, counts down a wait, calls its own input
 * check and then places the actor around the parent's centre. The input checks compare the flag
 * bits with two side masks and can move the sub-state themselves, so machine and check share the
 * sub-state and the counter.
 */
#include "tests/overlays/stage-d/attached-actors/attached.h"

namespace test::attached {
namespace {

// One word for each of the sub-states 0 to 6; that of sub-state 5 is at 0x80108FC0 + 4 * 5 =
// 0x80108FD4. Sub-state 7 has no word, and the machine then only places the actor.
const Values table_80108FC0{
    {mem.u32(0x80108FC0), {0x8010B994, 0x8010B9A4, 0x8010B9B4, 0x8010B9E0, 0x8010BA4C, 0x8010BAB8, 0x8010BB68}}};
// Belongs to the second machine in stage D. In stage O it is the other way round: the first
// machine reads 0x80108FE0 and the second 0x80108FC0.
const Values table_80108FE0{
    {mem.u32(0x80108FE0), {0x8010BF28, 0x8010BF38, 0x8010BF48, 0x8010BF74, 0x8010C018, 0x8010C088, 0x8010C0FC}}};

TEST(Controller, PicksTheMachineOrFollowsTheAnchor) {
    // The anchor's position differs from the parent's centre, so the expected x of 500 - 100 = 400
    // shows that a following actor is placed around the anchor. +0x164 starts at 6 to make its
    // clearing visible.
    const Values follower{attached(),
                          {anchor.u8(0xC), 5},
                          {anchor.u8(2), 2},
                          {anchor.s16(0x2E), 500},
                          {anchor.s16(0x32), 600},
                          {anchor.s16(0x36), 700},
                          {self.u8(0x164), 6}};
    // Mode 4 leads to the machines, by kind 0 or 1, and mode 5 with kind 2 to the follow; other
    // pairs tried here do nothing. The controller's second argument is passed on as the machine's
    // third, as the 3 in the second row shows. When it is nonzero the follow leaves out the state
    // change but still places the actor. With the anchor's +0x5E at 2 the actor is detached: the
    // link is cleared and the step timer set to 8.
    play({"stage-d-09", 0x8010C290, {self, 0}, attached()},
         {
             {"second machine", {anchor.u8(0xC), 4}, {}, {{0x8010BED0, self, anchor, 0}}, only()},
             {"first machine",
              {{anchor.u8(0xC), 4}, {anchor.u8(2), 1}, {a1, 3}},
              {},
              {{0x8010B940, self, anchor, 3}},
              only()},
             {"another kind", {{anchor.u8(0xC), 4}, {anchor.u8(2), 2}}, {}, {}, only()},
             {"follows",
              follower,
              {},
              {{resident_object_change_state, self, 41, 4},
               resident_80076D68,
               {resident_cos, 2048},
               {resident_sin, 2048}},
              only({{sub_state, 0}, {machine, 0}, {x, 400}, {y, 640}, {z, 700}})},
             {"follows without the state", {follower, {a1, 1}}, {}, {resident_80076D68, resident_cos, resident_sin}},
             {"is detached",
              {follower, {anchor.u8(0x5E), 2}},
              {},
              {etc, {resident_80056D44, self, 0}},
              {{link, 0}, {self.u8(0x164), 0}, {step_timer, 8}}},
             {"follow of another kind", {{anchor.u8(0xC), 5}, {anchor.u8(2), 1}}, {}, {}, only()},
         });
    // The angle is the heading plus half a turn, 2048. 0xF800 - 1024 is -3072 as a signed
    // halfword, which gives -1024, a quarter turn back: the cosine is 0, so x stays at 500, and
    // the sine of -1 is subtracted, so z becomes 700 + 100 = 800. In the detached row the result 9
    // is the answer of resident_80056D44 handed through.
    play({"stage-d-09", 0x8010C9F8, {self, anchor, 0}, follower},
         {
             {"on its own",
              {},
              {},
              {{resident_object_change_state, self, 41, 4}, resident_80076D68, resident_cos, resident_sin},
              only({{sub_state, 0}, {machine, 0}, {x, 400}, {y, 640}, {z, 700}}),
              2},
             {"quarter turn",
              {{self.s16(0x56), 0xF800 - 1024}, {a2, 1}},
              {},
              {resident_80076D68, {resident_cos, -1024}, {resident_sin, -1024}},
              {{x, 500}, {z, 800}}},
             {"detached",
              {anchor.u8(0x5E), 2},
              {{resident_80056D44, 9}},
              {etc, {resident_80056D44, self, 0}},
              {{link, 0}, {self.u8(0x164), 0}, {step_timer, 8}},
              9},
         });
}

// Sub-state 3 and 4 are the waits, 5 and 6 the reactions to input. Starting stores the full wait
// of 90 and counts it down in the same call, hence 89. A wait ends when the count reaches 0 after
// the decrement, so a timer that is already 0 wraps to 0xFFFF and goes on. The wait after
// sub-state 4 is lengthened by the random answer: 90 + 30 * 2 = 150.
TEST(FirstMachine, WaitsAndChangesState) {
    // The link is set in these values; a row that clears it gets the height alone, 2000 + 40 =
    // 2040, with no sine or cosine call.
    const Values given{attached(), table_80108FC0};
    // In sub-state 5 bit 0x10 is tested before 0x40, so 0x50 gives state 52. resident_80074590 is
    // called with the pacing counter at 0 and left out at 1. Sub-state 6 lasts while a bit of 0xF0
    // is set: 0x20 holds it without any change of state. A same-side press comes first there, so
    // 0x110 gives state 55 and not 52, and it sets bit 2 of the actor's byte 0, 0x21 to 0x25.
    // Falling back to sub-state 3 puts the counter at 8, past the early limit of the same-side
    // test.
    play({"stage-d-09", 0x8010B940, {self, anchor, 0}, given},
         {
             {"placing only",
              {{sub_state, 3}, {a2, 1}},
              {},
              {resident_cos, resident_sin},
              only({placed(), {machine, 0}})},
             {"sub-state 7", {sub_state, 7}, {}, {resident_cos, resident_sin}, only(placed())},
             {"height alone without a link", {{sub_state, 7}, {link, 0}}, {}, {}, only({y, 2040})},
             {"sub-state 0", {sub_state, 0}, {}, {{0x80063098, self}, resident_80076D68, resident_cos, resident_sin}},
             {"starts",
              {{sub_state, 2}, {counter, 9}, {self.u8(0x5E), 1}},
              {},
              {{resident_object_change_state, self, 41, 4},
               {0x8010B754, self, anchor},
               resident_80076D68,
               resident_cos,
               resident_sin},
              {{sub_state, 3}, {step_timer, 89}, {counter, 0}, {self.u8(0x5E), 0}}},
             {"the step timer wraps",
              {{sub_state, 3}, {step_timer, 0}},
              {},
              {0x8010B754, resident_80076D68, resident_cos, resident_sin},
              {{step_timer, 0xFFFF}}},
             {"sub-state 4 with state 39",
              {{sub_state, 3}, {step_timer, 1}},
              {{resident_rand, 3}},
              {resident_rand, {resident_object_change_state, self, 39, 0}, 0x8010B754, etc},
              {{sub_state, 4}, {step_timer, 90}}},
             {"back to sub-state 3",
              {{sub_state, 4}, {step_timer, 1}, {counter, 7}},
              {{resident_rand, 2}},
              {resident_rand, {resident_object_change_state, self, 41, 4}, 0x8010B754, etc},
              {{sub_state, 3}, {step_timer, 150}, {counter, 8}}},
             {"bit 0x10: state 52",
              {{sub_state, 5}, {flag_bits, 0x50}},
              {},
              {resident_80076D68,
               {resident_80074590, 39, -5, -70},
               {resident_object_change_state, self, 52, 0},
               {resident_80062A30, self, anchor, 0},
               resident_cos,
               resident_sin},
              {{sub_state, 5}}},
             {"bit 0x40: state 61, unpaced",
              {{sub_state, 5}, {flag_bits, 0x40}, {pacing_counter, 1}},
              {},
              {resident_80076D68,
               {resident_object_change_state, self, 61, 0},
               {resident_80062A30, self, anchor, 1},
               resident_cos,
               resident_sin}},
             {"neither bit: back to sub-state 3",
              {{sub_state, 5}},
              {},
              {resident_80076D68, {resident_object_change_state, self, 41, 4}, resident_cos, resident_sin},
              {{sub_state, 3}, {counter, 8}, {step_timer, 90}}},
             {"none of the bits 0xF0",
              {sub_state, 6},
              {},
              {{resident_object_change_state, self, 169, 0}, resident_cos, resident_sin},
              {{sub_state, 3}, {counter, 8}, {step_timer, 90}}},
             {"the same-side condition",
              {{sub_state, 6}, {flag_bits, 0x110}, {self.u8(0), 0x21}, {self.u16(0x154), 5}},
              {},
              {{resident_object_change_state, self, 55, 0}, resident_cos, resident_sin},
              {{sub_state, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 0x25}}},
             {"the other-side condition in sub-state 6",
              {{sub_state, 6}, {flag_bits, 0x210}},
              {},
              {{resident_object_change_state, self, 52, 0}, etc},
              {{sub_state, 5}}},
             {"sub-state 6 held",
              {{sub_state, 6}, {flag_bits, 0x20}},
              {},
              {resident_80076D68, resident_cos, resident_sin},
              {{sub_state, 6}}},
         });
    // Sub-state 0 needs only the first word of the table, so a single word is planted.
    play({"stage-o-02", 0x8010C7EC, {self, anchor, 0}, {attached(), {mem.u32(0x80108FE0), 0x8010C840}}},
         {{"stage O's table", {sub_state, 0}, {}, {{0x80063098, self}, resident_80076D68, etc}, {{machine, 0}}}});
}

// The check counts first and tests the new count. A same-side press is ignored at 5 and taken at
// 6; the other side has no such limit and is taken at 5. The side byte decides which mask is
// which: at 0 the first mask is the same side, at 1 the second is, and at 2 neither mask has any
// effect.
TEST(FirstMachine, ReadsTheSidesAndCountsTheFrames) {
    const Values given{attached(), {sub_state, 4}, {counter, 4}};
    // 72 goes to the progress byte from a count of 151 on, but only when no input was taken: the
    // row with side byte 2 reaches 161 with bit 0x10 set and does not write it.
    play({"stage-d-09", 0x8010B754, {self, anchor}, given},
         {
             {"too early for the same side", {flag_bits, 0x100}, {}, {}, only({counter, 5})},
             {"same side",
              {{flag_bits, 0x100}, {counter, 5}},
              {},
              {{resident_object_change_state, self, 55, 0}},
              {{sub_state, 0}, {counter, 0}}},
             {"same side by the second mask",
              {{flag_bits, 0x200}, {side, 1}, {counter, 5}},
              {},
              {{resident_object_change_state, self, 55, 0}}},
             {"other side",
              {{flag_bits, 0x200}},
              {},
              {{resident_object_change_state, self, 168, 0}},
              {{sub_state, 6}, {counter, 5}}},
             {"side byte 2",
              {{flag_bits, 0x310}, {side, 2}, {counter, 160}},
              {},
              {{resident_object_change_state, self, 52, 0}, {resident_80062A30, self, anchor, 0}},
              only({{sub_state, 5}, {counter, 161}})},
             {"bits 0x10 and 0x40: 0x10 wins",
              {flag_bits, 0x50},
              {},
              {{resident_object_change_state, self, 52, 0}, etc}},
             {"nothing before 151", {counter, 149}, {}, {}, only({counter, 150})},
             {"72 from 151 on", {counter, 150}, {}, {}, only({{counter, 151}, {progress_byte, 72}})},
         });
}

// The controllers read the anchor's mode and kind once each; the machines read their sub-state once for the bound and
// the table, and the flag bits once for the bits 0x10 and 0x40; the input checks test the count that they store.
TEST(AttachedActors, ReadEachValueOnce) {
    const Place mode = anchor.u8(0xC), kind = anchor.u8(2);
    // The order is link, mode, kind. The follow stores 0 in the machine byte after these loads,
    // while the call of the first machine comes with no store of the controller before it.
    play({"stage-d-09", 0x8010C290, {self, 0}, attached()},
         {{.name = "first machine",
           .given = {{mode, 4}, {kind, 1}},
           .accesses = {load(link), load(mode), load(kind), {0x8010B940, self, anchor, 0}}},
          {.name = "follows",
           .given = {{mode, 5}, {kind, 2}},
           .accesses = {load(link), load(mode), load(kind), store(machine, 0), etc}}});
    // Another routine that goes by the anchor's mode and kind: at mode 4 and kind 8 it stores 1 in
    // the anchor's +0x29.
    play({"stage-d-09", 0x8010B600, {self}, attached()},
         {{.name = "hold of kind 8",
           .given = {{mode, 4}, {kind, 8}},
           .accesses = {load(link), load(mode), load(kind), store(anchor.u8(0x29), 1), etc}}});
    // The machine byte is stored before the sub-state is looked at. A single load of the flag bits
    // has to serve both tests, 0x10 and then 0x40, so a second load before the state change would
    // fail either row. In sub-state 6 the new sub-state 5 is stored before
    // resident_object_change_state is called.
    play({"stage-d-09", 0x8010B940, {self, anchor, 0}, {attached(), table_80108FC0}},
         {{.name = "sub-state 5 with bit 0x40",
           .given = {{sub_state, 5}, {flag_bits, 0x40}, {pacing_counter, 1}},
           .accesses = {store(machine, 0),
                        load(sub_state),
                        load(mem.u32(0x80108FD4)),
                        resident_80076D68,
                        load(flag_bits),
                        load(pacing_counter),
                        {resident_object_change_state, self, 61, 0},
                        etc}},
          {.name = "sub-state 6 to sub-state 5 on bit 0x40",
           .given = {{sub_state, 6}, {flag_bits, 0x40}},
           .accesses = {etc,
                        load(second_mask),
                        load(flag_bits),
                        store(sub_state, 5),
                        {resident_object_change_state, self, 61, 0},
                        etc}}});
    // The flag bits are loaded again for each mask. The sequence appears twice below: once for the
    // same side and once for the other.
    const Accesses side_tests{load(flag_bits), load(first_mask), load(flag_bits), load(second_mask)};
    // The count of 5 goes up to 6, so the same-side test is no longer held back. After both side
    // tests fail, one more load of the flag bits decides between 0x10 and 0x40.
    play({"stage-d-09", 0x8010B754, {self, anchor}, {attached(), {counter, 5}}},
         {{.name = "bit 0x40",
           .given = {flag_bits, 0x40},
           .accesses = {load(counter),
                        store(counter, 6),
                        side_tests,
                        side_tests,
                        load(flag_bits),
                        store(sub_state, 5),
                        {resident_object_change_state, self, 61, 0},
                        etc}}});
    // The second machine marks itself with 1 where the first one stores 0.
    play({"stage-d-09", 0x8010BED0, {self, anchor, 0}, {attached(), table_80108FE0}},
         {{.name = "second machine",
           .given = {{sub_state, 0}},
           .accesses = {store(machine, 1), load(sub_state), load(mem.u32(0x80108FE0)), 0x80063098, etc}}});
    play({"stage-d-09", 0x8010BD7C, {self, anchor}, {attached(), {counter, 5}}},
         {{.name = "second check", .accesses = {load(counter), store(counter, 6), side_tests, side_tests, etc}}});
}

// Both machines read the sub-state before they store the full wait, as they start and as the first wait ends.
TEST(AttachmentMachines, ReadTheSubStateBeforeTheWait) {
    // The last store names no value because it differs between the rows: 3 as a machine starts, 4
    // as the first wait ends.
    const Accesses going_on{load(sub_state), store(step_timer, 90), store(sub_state)};
    // What differs between the machines here: the entry address, the jump table and the state that
    // the start passes on. `table` refers to a constant of the namespace, which outlives the
    // array.
    const struct {
        Address entry;
        const Values& table;
        int state;
    } machines[] = {{0x8010B940, table_80108FC0, 41}, {0x8010BED0, table_80108FE0, 49}};
    for (const auto& m : machines) {
        SCOPED_TRACE(m.entry);
        // On starting, the state change comes before this sequence. At the end of a wait, the 0 of
        // the last decrement is stored first, then the new wait, and only then is the random
        // number drawn.
        play({"stage-d-09", m.entry, {self, anchor, 0}, {attached(), m.table}, {resident_rand, 1}},
             {{.name = "starts",
               .given = {sub_state, 2},
               .accesses = {etc, {resident_object_change_state, self, m.state, 4}, going_on, etc}},
              {.name = "the wait ends",
               .given = {{sub_state, 3}, {step_timer, 1}},
               .accesses = {etc, store(step_timer, 0), going_on, resident_rand, etc}}});
    }
}

// Works as the first machine does, with states of its own: 49 in place of 41 for the wait, 56 for
// the same side and 171 for leaving sub-state 6. Going back to sub-state 3 changes the state
// before it draws the random number, while the first machine draws first.
TEST(SecondMachine, WaitsAndChangesState) {
    const Values given{attached(), table_80108FE0};
    // With the anchor's +0x5E at 1 the end of the wait leads to sub-state 5 after two draws, each
    // followed by a state change. Sub-state 5 ends on the answer 1 of resident_80076D68, not on
    // input: the answer 2 keeps it. The next wait is 90 + 30 * 1 = 120, or 90 on a draw of 0.
    // Sub-state 6 is held by the bits 0xA0, so 0x50, which would keep the first machine busy, ends
    // it here.
    play({"stage-d-09", 0x8010BED0, {self, anchor, 0}, given},
         {
             {"placing only",
              {{sub_state, 3}, {a2, 1}},
              {},
              {resident_cos, resident_sin},
              only({placed(), {machine, 1}})},
             {"starts",
              {sub_state, 2},
              {},
              {{resident_object_change_state, self, 49, 4},
               {0x8010BD7C, self, anchor},
               resident_80076D68,
               resident_cos,
               resident_sin},
              {{sub_state, 3}, {step_timer, 89}}},
             {"anchor +0x5E at 1: state 45 or 50 as the wait ends",
              {{sub_state, 3}, {step_timer, 1}, {anchor.u8(0x5E), 1}},
              {{resident_rand, {1, 0}}},
              {resident_rand,
               {resident_object_change_state, self, 46, 0},
               resident_rand,
               {resident_object_change_state, self, 50, 0},
               resident_cos,
               resident_sin},
              {{sub_state, 5}, {step_timer, 90}}},
             {"back to sub-state 3",
              {{sub_state, 4}, {step_timer, 1}, {counter, 7}},
              {{resident_rand, 0}},
              {{resident_object_change_state, self, 49, 4}, resident_rand, 0x8010BD7C, resident_80076D68, etc},
              {{sub_state, 3}, {counter, 8}, {step_timer, 90}}},
             {"sub-state 5 while resident_80076D68 answers 2",
              {sub_state, 5},
              {{resident_80076D68, 2}},
              {resident_80076D68, {0x8010BD7C, self, anchor}, resident_cos, resident_sin},
              {{sub_state, 5}}},
             {"sub-state 5 ends when resident_80076D68 answers 1",
              {{sub_state, 5}, {counter, 9}},
              {{resident_80076D68, 1}, {resident_rand, 1}},
              {resident_80076D68,
               {resident_object_change_state, self, 49, 4},
               resident_rand,
               0x8010BD7C,
               resident_cos,
               resident_sin},
              {{sub_state, 3}, {counter, 9}, {step_timer, 120}}},
             {"neither bit of 0xA0",
              {{sub_state, 6}, {flag_bits, 0x50}},
              {},
              {{resident_object_change_state, self, 171, 0}, resident_cos, resident_sin},
              {{sub_state, 3}, {counter, 8}, {step_timer, 90}}},
             {"same side",
              {{sub_state, 6}, {flag_bits, 0x120}},
              {},
              {{resident_object_change_state, self, 56, 0}, resident_cos, resident_sin},
              {{sub_state, 0}}},
             {"sub-state 6 held",
              {{sub_state, 6}, {flag_bits, 0x80}},
              {},
              {resident_80076D68, resident_cos, resident_sin},
              {{sub_state, 6}}},
         });
}

// This check keeps the same-side limit of 6 counted frames and the 72 at 151, but the bits 0x10
// and 0x40 have no effect in it. That is why 0x50 at a count of 150 still reaches the store of 72,
// which the first machine's check would skip.
TEST(SecondMachine, ReadsTheSidesInBothStages) {
    // Side byte 1 swaps the masks, so 0x100 is the other side in the third row; it is taken at a
    // count of 1. The actor's byte 0 goes from 1 to 5, as bit 2 is added to what was there.
    const Rows rows{
        {"too early", {{flag_bits, 0x100}, {counter, 4}}, {}, {}, only({counter, 5})},
        {"same side",
         {{flag_bits, 0x100}, {counter, 5}, {self.u8(0), 1}},
         {},
         {{resident_object_change_state, self, 56, 0}},
         only({{sub_state, 0}, {counter, 0}, {self.u16(0x154), 0}, {self.u8(0), 5}})},
        {"other side",
         {{flag_bits, 0x100}, {side, 1}},
         {},
         {{resident_object_change_state, self, 170, 0}},
         only({{sub_state, 6}, {counter, 1}})},
        {"bits 0x10 and 0x40 set no sub-state",
         {{flag_bits, 0x50}, {counter, 150}},
         {},
         {},
         only({{counter, 151}, {progress_byte, 72}})},
    };
    play({"stage-d-09", 0x8010BD7C, {self, anchor}, attached()}, rows);
    // The routine at the stage O address has to pass the very same rows, so a change to them
    // affects both stages.
    play({"stage-o-02", 0x8010C114, {self, anchor}, attached()}, rows);
    // Storing 1 in the machine byte identifies the routine as the second machine, although it
    // reads its table at 0x80108FC0.
    play({"stage-o-02", 0x8010C268, {self, anchor, 0}, {attached(), {mem.u32(0x80108FC0), 0x8010C2C0}}},
         {{"stage O's table", {sub_state, 0}, {}, {{0x80063098, self}, resident_80076D68, etc}, {{machine, 1}}}});
}

}  // namespace
}  // namespace test::attached
