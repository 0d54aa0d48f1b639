/*
 * Runs machine-code routines of the stage-a module from prepared memory and checks the calls they
 * make and the values they leave. One object picks its set-up and step routines from two word
 * tables by its variant byte; several steps are tried through that dispatcher and again from their
 * own start address with the same rows. The two workers reached by variants 0 and 7 are also
 * started directly, with the state byte set to enter each stage. A row adds its values to those
 * given for its whole table, and a later value replaces an earlier one for the same place.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

constexpr Address eight_variant_object_behaviour = 0x80123288;
// The upper halfword of fine_y is y and the lower one its fraction, so y at -3525 reads here as
// -3525 * 65536. With tail_switch at 1 the dispatcher follows a worker with one more call:
// resident_800517F8 after the travel worker, resident_80051844 after the state-table worker.
constexpr Place progress_800BFA43 = mem.u8(0x800BFA43), progress_800BFA3A = mem.u8(0x800BFA3A), fine_y = self.s32(0x30),
                kind_active_byte = self.u8(0), tail_switch = self.u8(1);

/// A running object whose step table word is `entry`.
Values stepping(int which, Address entry) {
    // Table words are four bytes apart, so variant 7 uses 0x80109D88 + 28 = 0x80109DA4. Because
    // the variant is set here too, joining two of these lists fills two table words but leaves the
    // variant of the second.
    return {{main_state, 1}, {variant, which}, {mem.u32(0x80109D88 + 4 * which), entry}};
}

TEST(EightVariantObject, SetsUpAndDispatchesByVariant) {
    // Expected even for variant 8, which has no set-up routine, so these two bytes do not depend
    // on the table lookup. Where a set-up leaves another value, it is listed after these and
    // replaces the 1.
    const Values ready = {{kind_active_byte, 1}, {main_state, 1}};
    // The set-up table lies eight words before the step table, and its first three words are
    // filled here. With byte 0x800BF8DF at 255, variant 0 starts in the arrangement that the
    // travel worker otherwise reaches at its end: state 10 and y at -3264. A step word that names
    // no step of the object must still be jumped to, which the row with `nowhere` checks by
    // expecting the run to leave at that address.
    play({"stage-a",
          eight_variant_object_behaviour,
          {self},
          {parts, {mem.u32(0x80109D68), {0x80123318, 0x80123398, 0x801233BC}}}},
         {
             {"set-up 0x80123318",
              {},
              {},
              {{resident_80051B70, self, 12, 30}},
              only({ready, {halves_80, {448, 896, 64, 576}}})},
             {"set-up 0x80123318, final arrangement",
              {mem.u8(0x800BF8DF), 255},
              {},
              {{resident_80051B70, self, 12, 89}},
              Values{{kind_active_byte, 2},
                     {main_state, 1},
                     {state, 10},
                     {y, -3264},
                     {self.u8(0x0D), 4},
                     {part0.u8(0x3F), 236}}},
             {"set-up 0x80123398",
              {{variant, 1}, {rotation, {7, 7, 7}}},
              {},
              {{resident_80051B70, self, 12, 38}},
              only({ready, {rotation, {0, 0, 0}}, {halves_80, {64, 128, 128, 128}}})},
             {"set-up 0x801233BC",
              {variant, 2},
              {},
              {{resident_80051B70, self, 12, 75}},
              only({ready, {kind_active_byte, 2}, {halves_80, {32, 64, 128, 128}}})},
             {"no such variant", {variant, 8}, {}, {}, only(ready)},
             {"travel worker",
              {stepping(0, 0x8012343C), {tail_switch, 1}},
              {},
              {{0x80122CC0, self}, {resident_800517F8, self}}},
             {"state-table worker",
              {stepping(7, 0x801234D4), {tail_switch, 1}},
              {},
              {{0x80123028, self}, {resident_80051844, self}}},
             {"no such step", {{main_state, 1}, {variant, 8}}, {}, {}, only()},
             {.name = "foreign step", .given = stepping(3, nowhere), .exit = nowhere},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

TEST(EightVariantObject, Spawns) {
    constexpr Address resident_actor_alloc_alt = 0x8007A980;
    // The second argument is wider than a byte on purpose: 0x105 must arrive in byte +3 as 5,
    // without disturbing its neighbours. Byte +0x28 starts at 1 and must end at 0x81, so bit 7 is
    // added and the bit already there is kept. When the allocator gives nothing, the routine
    // answers 0 and writes nothing.
    play({"stage-a", 0x801238D0, {other, 0x105}}, {
                                                      {"made",
                                                       {child.u8(0x28), 1},
                                                       {resident_actor_alloc_alt, child},
                                                       {{resident_actor_alloc_alt, 1, 4, 0}},
                                                       only({{child.u8(2), {84, 5}},
                                                             {child.u32(0x1C), eight_variant_object_behaviour},
                                                             {child.u32(0x10), other},
                                                             {child.u8(0x28), 0x81}}),
                                                       child},
                                                      {"none allocated", {}, {}, {resident_actor_alloc_alt}, only(), 0},
                                                  });
}

// State 0 goes to 1 while the progress value is 6 and straight to 10 from 7 up. State 1 waits for
// the value 3, state 2 turns as long as it stays 3, and then state 10 ends the turning. The
// heading is left alone on the run that starts the turn and on the run that stops it.
TEST(EightVariantObject, TurnsWhileTheProgressValueHolds3) {
    // A heading of 8 lies less than one step of 16 from zero, so turning down must wrap: 8 - 16 =
    // -8 is stored first, then -8 + 4096 = 4088. Turning up from the same value gives a plain 24.
    const Values turning = {{state, 2}, {progress_800BFA43, 3}, {heading, 8}};
    // The parameter k is the variant that turns downwards; the other of the pair, 3 - k, turns
    // upwards.
    const auto turn = [&](Address start, Address entry, int k) {
        // The order matters: both table words get the entry, but the variant must end as k. The
        // row for the other variant then changes only the variant byte and still finds a filled
        // word. Byte 0x800BF816 has to be nonzero, or the object goes to main state 3 instead of
        // turning.
        const Values gate_open = {stepping(3 - k, entry), stepping(k, entry), {progress_800BF816, 1}};
        play({"stage-a", start, {self}, gate_open},
             {
                 {"not yet", {progress_800BFA43, 6}, {}, {{resident_8007778C, self}}, only({state, 1})},
                 {"7 or more", {progress_800BFA43, 7}, {}, {resident_8007778C}, only({state, 10})},
                 {"starts", {{state, 1}, {progress_800BFA43, 3}}, {}, {resident_8007778C}, only({state, 2})},
                 {.name = "the variant K", .given = turning, .stores = {{heading, -8}, {heading, 4088}}},
                 {"another variant", {turning, {variant, 3 - k}}, {}, {resident_8007778C}, only({heading, 24})},
                 {"stops", {turning, {progress_800BFA43, 4}}, {}, {resident_8007778C}, only({state, 10})},
             });
    };
    turn(eight_variant_object_behaviour, 0x8012344C, 1);
    // Started directly, the routine must work without the step table, so both words are left at 0.
    turn(0x801237A0, 0, 1);
    turn(eight_variant_object_behaviour, 0x801234E4, 2);
    turn(0x80123940, 0, 2);
    for (const Address start : {eight_variant_object_behaviour, 0x80123940u}) {
        // No row value opens the gate here, so the object must give up its step and move to main
        // state 3, from which the next run hands it to resident_8007A624.
        play({"stage-a", start, {self}, stepping(2, 0x801234E4)},
             {{"byte 0x800BF816 clear", {}, {}, {}, only({main_state, 3})}});
    }
}

TEST(EightVariantObject, HandsOnTheMainActorsLinks) {
    constexpr Address resident_8004BD64 = 0x8004BD64;
    // The scratchpad halfwords begin as 1, 2, 3 so that the row with one link can show them being
    // zeroed before their address is passed on.
    const Values linked = {stepping(4, 0x801235D0),
                           {main_actor_record.u32(0xDC), part0},
                           {main_actor_record.u32(0xD0), part1},
                           {mem.s16(0x1F8000C0), {1, 2, 3}}};
    for (const Address start : {eight_variant_object_behaviour, 0x80123A48u}) {
        // The state chooses what is passed: state 0 sends both links of the main actor, state 1
        // sends the first link with the address of three zeroed halfwords, and state 2 sends none.
        // In the last row resident_80077EBC answers 5 while 0 is expected, so its answer must not
        // leak out as the result. Ignoring resident_800517F8 lets the same rows serve both starts.
        play(
            {.modules = "stage-a", .start = start, .arguments = {self}, .given = linked, .ignore = {resident_800517F8}},
            {
                {"both",
                 {},
                 {},
                 {{resident_80077EBC, self}, {resident_8004BD64, self, 0, part0, part1, 0}},
                 only({tail_switch, 1})},
                {"one",
                 {state, 1},
                 {},
                 {resident_80077EBC, {resident_8004BD64, self, 1, part0, 0, 0x1F8000C0}},
                 only({{tail_switch, 1}, {mem.s16(0x1F8000C0), {0, 0, 0}}})},
                {"neither", {state, 2}, {resident_80077EBC, 5}, {resident_80077EBC}, only({tail_switch, 1}), 0},
            });
    }
}

TEST(EightVariantObject, JumpsAndLands) {
    for (const Address start : {eight_variant_object_behaviour, 0x80123AE4u}) {
        // One machine is kept for the whole jump, because each call continues from the memory that
        // the previous one left.
        Machine machine("stage-a");
        machine.given(stepping(5, 0x8012365C)).ignore({resident_80077EBC, resident_800517F8});
        machine.call(start, self);
        EXPECT_THAT(machine, Holds({{x, 14924}, {y, -8945}, {z, 9210}, {self.s16(0x4A), -10240}, {state, 1}}));
        // With the first call this makes 22 calls, after which the object is still in the air as
        // variant 5; call 23 lands it. The vertical speed goes from -10240 to 9472 over the 22
        // calls after the first, which fits a gain of 896 a call.
        for (int frame = 1; frame < 22; ++frame) machine.call(start, self);
        EXPECT_THAT(machine, Holds({variant, 5}));
        machine.call(start, self);
        EXPECT_THAT(machine, Called({{resident_80074590, 56, 22, 0}, {resident_80074590, 42, 20, 0}}));
        EXPECT_THAT(machine, Holds({{y, -8945}, {self.s16(0x4A), 9472}, {kind_active_byte, 1}, {variant, 3}}));
        // Landing changed the variant to 3, whose step word is not set here, so variant 5 is put
        // back before another run. A further gain of 896 would give 9472 + 896 = 10368, but 10240
        // is expected: the speed has an upper limit.
        machine.given({variant, 5}).call(start, self);
        EXPECT_THAT(machine, Holds({self.s16(0x4A), 10240}));
    }
}

TEST(FlagPacedTravel, RunsItsRangeTest) {
    constexpr Address resident_80077870 = 0x80077870, resident_8007703C = 0x8007703C;
    constexpr Place ref_x = mem.s16(0x1F800160);
    // State 10 leaves the range test as the part under check. The third call is expected with x at
    // 12000 but not at 12001 or 8999, and not when resident_8007778C answers 1. With byte +0x2A at
    // 9 it is expected although that row sets no x.
    play({"stage-a", 0x80122CC0, {self}, {state, 10}},
         {
             {"x at 12000",
              {ref_x, 12000},
              {},
              {{resident_80077870, self}, {resident_8007778C, self}, {resident_8007703C, self}},
              only()},
             {"x above 12000", {ref_x, 12001}, {}, {resident_80077870, resident_8007778C}},
             {"x below 9000", {ref_x, 8999}, {}, {resident_80077870, resident_8007778C}},
             {"+0x2A at 9", {self.u8(0x2A), 9}, {}, {resident_80077870, resident_8007778C, resident_8007703C}},
             {"resident_8007778C answers 1",
              {ref_x, 9000},
              {resident_8007778C, 1},
              {resident_80077870, resident_8007778C}},
         });
}

TEST(FlagPacedTravel, MovesItAndItsChild) {
    // the travel worker: spawn_variant_20 "creates a child record"
    constexpr Address resident_80031220 = 0x80031220, spawn_variant_20 = 0x8012963C;
    constexpr Place divisor = self.s16(0x60), child_y = child.s16(0x32);
    // The divisor is 7 here; a row that needs another value lists it afterwards.
    const Values linked = {{self.u32(0x10), child}, {divisor, 7}, {y, -3400}};
    const Calls first_call = {{resident_80074590, 3, -30, -40}}, second_call = {{resident_80074590, 136, 7, 0}};
    // Each run adds 4.5 to y, and the halfword rounds down: -3524 becomes -3519.5, read as -3520,
    // which is enough to ask for the child, while -3525 stops at -3521. Without a child y is held
    // at -3520 and the state stays 1, so the request is repeated. The child loses 6 a run, and
    // falling below 161 moves on to state 3. Ticks 56 and 72 are multiples of 8 and of the current
    // divisor, so both calls fall on one run; the divisor then goes 7, 8, 9 and back to 7.
    play({.modules = "stage-a",
          .start = 0x80122CC0,
          .arguments = {self},
          .given = {parts, {tick_counter, 1}},
          .ignore = {0x80077870, resident_8007778C}},
         {
             {"waits", {progress_800BFA3A, 3}, {}, {}, only()},
             {"starts",
              {progress_800BFA3A, 4},
              {resident_80031220, child},
              {{resident_80031220, 2322, 0, -30}},
              only({{state, 1}, {child.u32(0x10), self}})},
             {"no record comes back", {progress_800BFA3A, 4}, {}, {resident_80031220}, only({state, 1})},
             {"y below -3520",
              {{state, 1}, {y, -3525}, {tick_counter, 8}},
              {},
              first_call,
              only({fine_y, -3525 * 65536 + 0x48000})},
             {"child",
              {{state, 1}, {y, -3524}},
              {spawn_variant_20, child},
              {{spawn_variant_20, self}},
              Values{{state, 2}, {divisor, 7}, {self.u32(0x10), child}}},
             {"no child comes back", {{state, 1}, {y, -3500}}, {}, {spawn_variant_20}, Values{{state, 1}, {y, -3520}}},
             {"child moving",
              {linked, {state, 2}, {child_y, 167}, {tick_counter, 56}},
              {},
              {first_call, second_call},
              Values{{state, 2}, {child_y, 161}, {divisor, 8}, {y, -3396}}},
             {"child below 161",
              {linked, {state, 2}, {child_y, 166}},
              {},
              {},
              Values{{state, 3}, {progress_800BFA3A, 5}, {y, -3396}}},
             {"divisor wraps",
              {linked, {state, 3}, {child_y, 6}, {divisor, 9}, {tick_counter, 72}},
              {},
              {second_call, first_call},
              Values{divisor, 7}},
             {"child at 0",
              {linked, {state, 3}, {child_y, 3}, {tick_counter, 7}},
              {},
              {},
              Values{{child_y, 0}, {state, 3}}},
             {"final arrangement",
              {linked, {state, 3}, {y, -3268}, {tick_counter, 8}},
              {},
              {{resident_80051B04, part0, 12, 89}},
              Values{{kind_active_byte, 2},
                     {state, 10},
                     {progress_800BFA3A, 10},
                     {y, -3264},
                     {self.u8(0x0D), 4},
                     {part0.u8(0x3F), 246}}},
         });
}

// State 0 checks whether to skip everything, state 1 waits for bit 1 of byte 0x800BFA44, state 2
// pins the main actor in place, and state 3 runs the state table until the status byte reads 255.
TEST(TimedStateTable, HoldsTheMainActorThenRunsItsTable) {
    constexpr Address resident_800521F4 = 0x800521F4;
    constexpr Place byte_47 = self.u8(0x47), countdown = self.s16(0x40);
    const Values held = {{main_actor_record.s16(0x2E), 16129}, {main_actor_record.s16(0x36), 7743}};
    // Reached in two ways: the countdown passes zero, or the main actor's main state becomes 4.
    // The second way leaves the countdown as it was.
    const Values started = {held, {state, 3}, {status, 2}, {byte_47, 0}};
    const Values running = {{state, 3}, {self.s16(0x4E), {100, 0, 300}}};
    // The targets are four bytes apart, since each is the upper half of a 32-bit coordinate, while
    // the source halfwords at +0x4E are adjacent.
    const auto copied_halves = [](int fx, int fy, int fz) {
        return Values{
            {record_800E8008.s16(0x3A), fx}, {record_800E8008.s16(0x3E), fy}, {record_800E8008.s16(0x42), fz}};
    };
    // The countdown ends below zero, not at it: 200 lasts until the 201st run takes it to -1. Byte
    // 0xFD has every bit but the awaited one, so that row must do nothing. The random answers 16,
    // 15 and 7 move the copied values by +7, -8 and 0, which fits 7 minus the low four bits of
    // each answer.
    play({.modules = "stage-a", .start = 0x80123028, .arguments = {self}, .ignore = {resident_8007778C}},
         {
             {"checks", {}, {}, {}, only({state, 1})},
             {"skipped",
              {{mem.u8(0x800BF8E4), 1}, {self.s16(0xBA), 9}},
              {},
              {},
              only({{kind_active_byte, 2}, {state, 10}, {self.s16(0xBA), 0}})},
             {"bit clear", {{state, 1}, {mem.u8(0x800BFA44), 0xFD}}, {}, {}, only()},
             {"bit set",
              {{state, 1}, {mem.u8(0x800BFA44), 2}},
              {},
              {},
              only({{kind_active_byte, 2}, {state, 2}, {countdown, 200}})},
             {"holds", {{state, 2}, {countdown, 1}}, {}, {}, only({held, {countdown, 0}})},
             {"time is up",
              {{state, 2}, {byte_47, 1}},
              {},
              {{resident_object_set_state_table, self, 0, 0x801455C0}},
              only({started, {countdown, -1}})},
             {"main state 4",
              {{state, 2}, {countdown, 9}, {main_actor_record.u8(4), 4}},
              {},
              {resident_object_set_state_table},
              only(started)},
             {"byte +0x47 is 0", running, {}, {{resident_80041098, self}}, only()},
             {"copies as the table ends",
              {running, {byte_47, 5}, {status, 255}, {tick_counter, 90}},
              {resident_rand, {16, 15, 7}},
              {resident_80041098,
               {resident_80074590, 51, -40, 0},
               {resident_800521F4, 0, 0, 193, 2},
               resident_rand,
               resident_rand,
               resident_rand},
              only({copied_halves(107, -8, 300), {state, 10}})},
             {"90 clears it",
              {running, {byte_47, 90}, {tick_counter, 91}},
              {},
              {resident_80041098, resident_800521F4},
              only({copied_halves(100, 0, 300), {byte_47, 0}})},
         });
}

TEST(TimedStateTable, ByteCopyAndCountdownSteps) {
    constexpr Place counter = self.u16(0xBA);
    // Byte +0x47, filled here from +0x72, is the one that switches on the copying in state 3 of
    // the worker above.
    play({"stage-a", 0x8012388C, {self}}, {{"copies", {self.u8(0x72), 255}, {}, {}, only({self.u8(0x47), 255}), 1}});
    // Each run takes off 96 and answers 1 once nothing is left: 97 gives 1 and goes on, 96 gives 0
    // and is done. The result is judged as a signed number, so 0x8060 - 0x60 = 0x8000 counts as
    // negative and is stored as 0. The last row starts at a lone return, which must hand back v0
    // unchanged.
    play({"stage-a", 0x801238A0, {self}},
         {
             {"counts down", {counter, 97}, {}, {}, only({counter, 1}), 0},
             {"reaches 0", {counter, 96}, {}, {}, only({counter, 0}), 1},
             {"negative", {counter, 0x8060}, {}, {}, only({counter, 0}), 1},
             {.name = "bare return", .given = {v0, 77}, .result = 77, .start = 0x801238C8},
         });
}

}  // namespace
}  // namespace test::objects
