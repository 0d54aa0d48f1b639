/*
 * Plays pieces of the routine at 0x801280D0 on a test machine and checks the calls, stores,
 * registers and order of accesses that the rows expect. The routine switches on the record's byte
 * +4 and, for values 0 and 1, jumps through a table indexed by its byte +3. The first test covers
 * that switch; the later ones enter case and callback addresses directly. Many go through
 * play_both, which runs one set of rows on a callback, with the record as its argument, and on the
 * matching case, with the record in s0. What is left in registers has tests of its own, because
 * case and callback can differ there.
 */
#include "host/host.h"
#include "tests/overlays/stage-a/multi-actor/multi_actor.h"

namespace test::multi_actor {
namespace {

// resident_80051B70 decides how a set-up goes on: in these rows an answer of 0 lets the set-up
// make its stores, and a nonzero answer ends it with none.
constexpr Address multi_actor_behaviour = 0x801280D0, resident_80051B70 = 0x80051B70;
// rotation and halves_80 name the first of several halves. A list given to them runs on through
// memory, so {rotation, {0, 0, 0}} covers +0x54, +0x56 and +0x58, and four values at halves_80
// reach +0x86.
constexpr Place variant = self.u8(3), rotation = self.s16(0x54), halves_80 = self.s16(0x80);

/// Plays the rows on a case of the behaviour routine and on its callback. The results are the callback's.
void play_both(Address its_case, Address callback, const Rows& rows, const Values& given = {}) {
    // The callback gets the record as its argument. The case is entered in the middle of the
    // routine, where the record is already in s0, so it gets no arguments. The loop works on a
    // copy of each row and drops its result, because what v0 holds at the end of a case need not
    // match the callback.
    play({"stage-a", callback, {self}, linked + given}, rows);
    for (Row row : rows) {
        row.result = any;
        play({"stage-a", its_case, {}, linked + given + Values{s0, self}}, {row});
    }
}

/// Shows stores of zero.
const Values dirty = fill(self, 0x88, 0xEE);

// The id is the fourth argument and may be negative; 12 stays the same for each set-up that makes
// this call.
Calls set_up_call(int id) { return {{resident_80051B70, self, 12, id}}; }
// Here result is not the answer 1 but whatever the callback has in v0 when it gives up, such as
// 1276, a value it had loaded for a later store.
Row nonzero_answer(int result) {
    return {"nonzero answer", {}, {resident_80051B70, 1}, {resident_80051B70}, only(), result};
}

// The two jump tables lie 0x80109FE4 - 0x80109F74 = 0x70 bytes apart, which is room for 28 words,
// so 27 is the last variant. Variant 28 in the first table would read the first word of the
// second.
TEST(MultiActor, DispatchesOnItsMainStateAndVariant) {
    // Both helpers overwrite the table word of variant n, so a row picks the case it reaches
    // whatever the table held before. This one leaves the main state out and goes through the
    // first table; run sets it to 1 and goes through the second.
    const auto set_up = [](int n, Address to) { return Values{{variant, n}, {mem.u32(0x80109F74 + 4 * n), to}}; };
    const auto run = [](int n, Address to) {
        return Values{{main_state, 1}, {variant, n}, {mem.u32(0x80109FE4 + 4 * n), to}};
    };
    // The worker cases are all reached as variant 3, with its table word pointed at the case under
    // test. The answer 9 has to come back as the routine's own result, so nothing may change v0
    // after the call.
    const auto worker = [&](Address its_case, Address callee) {
        return Row{"worker", run(3, its_case), {callee, 9}, {{callee, self}}, only(), 9};
    };
    // A set-up moves the main state from 0 to 1, even for variant 28, which has no case; a case
    // that finishes at once leaves 3 instead. The rows for variant 28 put nowhere in the word past
    // the table, so a missing range check would jump there. Results of rows that call nothing are
    // what is left in v0: the empty case still has its own jump target, and 0x80110000 is the
    // upper part from which MIPS code forms 0x80109FE4, as 0x80110000 - 0x601C.
    play({"stage-a", multi_actor_behaviour, {self}},
         {
             {"two parts by 0x800BF922", set_up(27, 0x8012862C), {}, {{0x801279DC, self}}, only({main_state, 1})},
             {"two parts", set_up(0, 0x8012863C), {}, {{0x80127B34, self}}},
             {"main state 3 at once",
              set_up(2, 0x801285B8) + Values{mem.u8(0x800BFA42), 1},
              {},
              {},
              only({main_state, 3}),
              3},
             {"no such set-up", set_up(28, nowhere), {}, {}, only({main_state, 1}), 0},
             {"no such run", run(28, nowhere), {}, {}, only(), 0x80110000},
             {"empty case", run(27, 0x80128BE4), {}, {}, only(), 0x80128BE4},
             {"the tail as a case", run(1, 0x80128B80), {}, notified},
             // The table entry's address stays in v1.
             {.name = "foreign word",
              .given = run(5, nowhere),
              .holds = {{v0, nowhere}, {v1, 0x80109FE4 + 4 * 5}, {a0, 1}},
              .exit = nowhere},
             {.name = "foreign set-up",
              .given = set_up(5, nowhere),
              .holds = {{v0, nowhere}, {v1, 0x80109F74 + 4 * 5}, {a0, 1}},
              .exit = nowhere},
             {"idle", {main_state, 2}, {}, {}, only(), 3},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
             {"beyond", {main_state, 4}, {}, {}, only(), 3},
             worker(0x80128720, 0x80126AD8),
             worker(0x80128730, 0x80126C68),
             worker(0x80128830, 0x80126E24),
             worker(0x8012890C, 0x801273B4),
             worker(0x80128A0C, 0x801277E0),
             worker(0x80128B98, 0x80127C58),
         });
}

// These set-ups differ mainly in where the id comes from: a list in memory, a progress byte or a
// constant. Once the id's call has answered 0, the record is handed to resident_800517F8, except
// in the two that clear the angles.
TEST(MultiActorSetUp, TakesItsId) {
    constexpr Place progress_800BFA31 = mem.u8(0x800BFA31);
    // With variant 3 the id is the half at 0x801459B2. It has to be read as signed: -16 must reach
    // the call as -16, not as 65520.
    play_both(0x8012815C, 0x80128BF8,
              {{"listed",
                {{variant, 3}, {mem.s16(0x801459B2), -16}},
                {},
                {set_up_call(-16), {resident_800517F8, self}},
                only()}});
    // The id does not simply follow the byte: 3 gives 19, 4 and 6 both give 20, and 7 gives 21.
    play_both(0x80128188, 0x80128C78,
              {
                  {"3", {progress_800BFA31, 3}, {}, {set_up_call(19), resident_800517F8}},
                  {"4", {progress_800BFA31, 4}, {}, {set_up_call(20), resident_800517F8}},
                  {"6", {progress_800BFA31, 6}, {}, {set_up_call(20), resident_800517F8}},
                  {"7", {progress_800BFA31, 7}, {}, {set_up_call(21), resident_800517F8}},
              });
    play_both(0x801283E4, 0x801292B8,
              {{"id 43", {}, {}, {set_up_call(43), resident_800517F8}, only()}, nonzero_answer(1)});
    // The rows start from the 0xEE fill, so the three zeros are visible changes. After a nonzero
    // answer the angles must keep their old contents.
    const auto clearing_angles = [](int id) {
        return Rows{{"angles cleared", dirty, {}, set_up_call(id), only({rotation, {0, 0, 0}}), 0}, nonzero_answer(1)};
    };
    // The ids run against the order of the addresses: 0x80128540 passes 110 and the next case,
    // 0x80128550, passes 109.
    play_both(0x80128540, 0x801296A0, clearing_angles(110));
    play_both(0x80128550, 0x80129720, clearing_angles(109));
}

// Three set-ups share one pattern around the call to 0x80077B38 and differ in the index they pass
// and in one byte of their own.
TEST(MultiActorSetUp, TableSetUps) {
    // 99 stands in the word at 0x800ECF80 so that its copy in the record can be recognised.
    const Values resource = dirty + Values{mem.u32(0x800ECF80), 99};
    // The copy at +0x3C must be in place before 0x80077B38 is called, which the call's with()
    // checks. The result is again a value left from a store: 240 from the byte at +8 in the first
    // set-up, 16 from the byte at +0xB in the other two.
    const auto table_set_up = [](int index, const Values& own, int result) {
        return Rows{
            {"table set-up",
             {},
             {},
             {{0x80077B38, self, 0x801486EC, index, with({self.u32(0x3C), 99})}},
             only({own, {self.u32(0x3C), 99}, {self.u8(0xB), 16}, {self.u16(0x5A), {0, 0}}, {self.u8(0x47), 0}}),
             result}};
    };
    play_both(0x801281D8, 0x80128D60, table_set_up(9, {self.u8(8), 240}, 240), resource);
    play_both(0x801284C4, 0x80129508, table_set_up(12, {self.u8(0xD), 0}, 16), resource);
    play_both(0x8012857C, 0x801297E8, table_set_up(5, {self.u8(0xD), 0}, 16), resource);
}

// A progress byte can act in two ways here. It either chooses what a set-up stores after its id
// call, or it ends the actor with main state 3 before that call is made.
TEST(MultiActorSetUp, GoesByProgressBytes) {
    constexpr Place progress_800BF8E2 = mem.u8(0x800BF8E2);
    // The id call is made on both sides of the test. At 254 the record gets x and z but keeps its
    // sub-state; at 255 it gets sub-state 10 and keeps its place.
    play_both(0x80128218, 0x80128E30,
              {{"254", {progress_800BF8E2, 254}, {}, set_up_call(32), only({{x, 1020}, {z, 2032}}), 2032},
               {"255", {progress_800BF8E2, 255}, {}, set_up_call(32), only({state, 10}), 10}});
    // The pair of rows pins the boundary from both sides. For value 255, a flag of 254 still makes
    // the call and returns its answer 5, while 255 makes no call and stores main state 3.
    const auto gated = [](Place flag, int value, int id) {
        return Rows{{"below the value", {flag, value - 1}, {resident_80051B70, 5}, set_up_call(id), only(), 5},
                    {"the value", {flag, value}, {}, {}, only({main_state, 3}), 3}};
    };
    play_both(0x80128258, 0x80128E88, gated(progress_800BF8E2, 255, 33));
    play_both(0x80128280, 0x80128EC8, gated(progress_800BF8E2, 255, 34));
    play_both(0x801285B8, 0x80129924, gated(mem.u8(0x800BFA42), 1, 108));
    // The byte at 0x800BF8DF affects just the sub-state; both rows make the same two calls, and
    // both end with 1 in v0.
    play_both(0x801282A8, 0x80128FA4,
              {{"not 255", {}, {}, {set_up_call(31), resident_800517F8}, only(), 1},
               {"255", {mem.u8(0x800BF8DF), 255}, {}, {set_up_call(31), resident_800517F8}, only({state, 1}), 1}});

    const Values angles_cleared = {rotation, {0, 0, 0}};
    // The angles are cleared whichever way the flag goes, and the flag settles the sub-state and
    // the place. After a nonzero answer v0 is 0x800C0000, the upper part for the flag's address
    // (0x800C0000 - 0x6D8 = 0x800BF928), so it is loaded before the answer is tested.
    play_both(0x80128468, 0x801293B0,
              {{"flag 0x800BF928 not 0xFF", {}, {}, set_up_call(87), only({angles_cleared, {state, 0}}), 1},
               {"at the fixed point",
                {mem.u8(0x800BF928), 255},
                {},
                {resident_80051B70},
                only({angles_cleared, {state, 1}, at(16585, -3768, 4333)}),
                4333},
               nonzero_answer(0x800C0000)},
              dirty);
    // These stores are made for both values of the byte at 0x800BF93E. When it is 255, the
    // sub-state becomes 10, byte +0x0D goes from 1 to 5, and byte +0x3F of the first part is
    // written as well.
    const Values heading_and_clears = {{rotation, {0, 1276, 0}}, {countdown, 0}, {link, 0}};
    play_both(0x801284E0, 0x801295C4,
              {{"not 255", {}, {}, set_up_call(107), only(heading_and_clears), 255},
               {"255",
                {{mem.u8(0x800BF93E), 255}, {self.u8(0xD), 1}},
                {},
                {resident_80051B70},
                only({heading_and_clears, {state, 10}, {self.u8(0xD), 5}, {part.u8(0x3F), 246}}),
                246},
               nonzero_answer(1276)},
              dirty);
}

// These set-ups write constants. The results follow from that: each is the last constant loaded
// into v0, such as z 12894 or the half 400.
TEST(MultiActorSetUp, Presets) {
    play_both(0x801283A0, 0x8012920C,
              {{"fixed place and rotation",
                dirty,
                {},
                set_up_call(108),
                only({at(8781, -5504, 12894), {rotation, {0, 2765, 3164}}}),
                12894},
               nonzero_answer(2765)});
    // Byte +0x0D starts at 1 and ends at 5, so its old contents are kept in the new value rather
    // than overwritten by a constant.
    play_both(0x80128404, 0x80129300,
              {{"id 88",
                {self.u8(0xD), 1},
                {},
                {set_up_call(88), resident_800517F8},
                only({{self.u8(0), 1}, {self.u8(0xD), 5}, {part.u8(0x3F), 30}, {halves_80, {120, 240, 448, 448}}})},
               nonzero_answer(1)});
    // No id call is made here, so there is no nonzero answer to play. The fill makes the two zeros
    // at +0x80 and +0x82 show up as stores.
    const Values routine_and_place = {
        {self.u8(0xB), 32}, {self.u32(0x18), 0x8011973C}, at(12371, -4374, 6083), {halves_80, {0, 0, 200, 400}}};
    play_both(0x801285E4, 0x80129960, {{"routine and place", dirty, {}, {}, only(routine_and_place), 400}});
    play_both(0x8012864C, 0x80129B40,
              {{"halves", {}, {}, {}, only({{self.u8(0), 1}, {halves_80, {64, 128, 400, 800}}}), 800}});
    // This address is played alone, as a callback with no matching case. It writes the same fixed
    // point that the set-up with id 87 uses.
    play({"stage-a", 0x80129394, {self}}, {{"fixed point", {}, {}, {}, only(at(16585, -3768, 4333)), 4333}});
}

TEST(MultiActorSetUp, WithAPartRecord) {
    // Two conditions come before any call: at least 2 entries on the object stack and a clear byte
    // at 0x800BFB22; otherwise main state 3 is stored. The half at 0x1F8001A0 gets its 321 during
    // the call to 0x80048750, so reading it any earlier would put a stale value in +0x60. When
    // resident_8003116C answers 0, that 0 is still stored as the link, replacing the fill. A row's
    // own count of 1 takes the place of the 2 given for the group.
    play_both(0x801282DC, 0x801290DC,
              {
                  {"built",
                   {},
                   {{resident_8003116C, other}, {0x80048750, sets({mem.u16(0x1F8001A0), 321})}},
                   {set_up_call(77),
                    {0x801268D8, self, 0x801459BC, 4, 12, 78},
                    {0x8004766C, self},
                    {0x80048750, self},
                    {resident_800517F8, self},
                    {resident_8003116C, 2315, self + 0x2C, -32}},
                   {{self.u8(0), 1},
                    {halves_80, {248, 496, 544, 544}},
                    {self.u8(0x29), 0},
                    {self.u8(0x5F), 0},
                    {self.u16(0x60), 321},
                    {link, other}},
                   other},
                  {.name = "no linked record", .holds = {link, 0}, .result = 0},
                  {"too few stack entries", {object_stack_count, 1}, {}, {}, only({main_state, 3}), 3},
                  {"0x800BFB22 set", {mem.u8(0x800BFB22), 1}, {}, {}, only({main_state, 3}), 3},
              },
              dirty + Values{object_stack_count, 2});
}

TEST(MultiActorRun, NotifiesItself) {
    constexpr Address resident_800778E4 = 0x800778E4;
    // The argument is the half at 0x1F8000E2 less y, cut to a signed half. 50 - 100 gives -50; 0 -
    // (-32768) is 32768, which does not fit and arrives as -32768.
    const Rows y_difference = {{"wraps",
                                {{mem.u16(0x1F8000E2), 0}, {y, -32768}},
                                {resident_800778E4, 7},
                                {{resident_800778E4, self, -32768}},
                                only(),
                                7},
                               {"below", {{mem.u16(0x1F8000E2), 50}, {y, 100}}, {}, {{resident_800778E4, self, -50}}}};
    play_both(0x801286A8, 0x80128C40, y_difference);
    // A second callback address with the same behaviour, and no case of its own to play.
    play({"stage-a", 0x80128CE4, {self}}, y_difference);
    play_both(0x80128840, 0x801292F4, {{"notify byte set", {}, {}, {}, only({notify_byte, 1}), 1}});
    // The answer of resident_8007778C is passed on as the result and decides nothing else here,
    // unlike at 0x80128804 below, where it decides whether resident_800517F8 is called.
    play_both(0x801288B8, 0x80129374, {{"tested", {}, {resident_8007778C, 5}, {{resident_8007778C, self}}, only(), 5}});
    play_both(0x80128B80, 0x80129760, {{"always", {}, {}, notified}});
    // The byte is tested first, so a clear byte ends the actor without the call to
    // resident_8007778C. When the actor is notified here, its notify byte is left alone, which is
    // why this row does not use notified.
    play_both(0x80128804, 0x80129268,
              {{"byte 0x800BF816 clear", {}, {}, {}, only({main_state, 3}), 3},
               {"test answers 0", {progress_800BF816, 1}, {}, {resident_8007778C}, only(), 0},
               {"test answers 1",
                {progress_800BF816, 1},
                {resident_8007778C, 1},
                {resident_8007778C, {resident_800517F8, self}},
                only()}});
    // The notify byte must be 1 by the time resident_80077EBC is entered. With 255 at 0x800BF8E3
    // neither the store nor the call happens.
    play_both(0x80128BA8, 0x80129B6C,
              {{"calls resident_80077EBC", {}, {}, {{0x80077EBC, self, with({notify_byte, 1})}}},
               {"byte 0x800BF8E3 is 255", {mem.u8(0x800BF8E3), 255}, {}, {}, only({main_state, 3}), 3}});
}

TEST(MultiActorRun, GoesBy0x800BFA3AAt11) {
    constexpr Place progress_800BFA3A = mem.u8(0x800BFA3A);
    // Reaching 11 moves the sub-state from 0 to 1 but does not notify in the same pass; that
    // starts with the next one. Sub-state 2 does nothing, even at 11.
    play_both(0x801287BC, 0x80128FF0,
              {{"below 11", {progress_800BFA3A, 10}, {}, {}, only(), 1},
               {"at 11", {progress_800BFA3A, 11}, {}, {}, only({state, 1}), 1},
               {"state 1", {state, 1}, {}, notified},
               {"other state", {{state, 2}, {progress_800BFA3A, 11}}, {}, {}, only(), 1}});
    // Here 11 itself ends the actor, while 12 notifies, so the two values must not be merged into
    // one "at least 11" test.
    play_both(0x8012891C, 0x801296E0,
              {{"main state 3 at 11", {progress_800BFA3A, 11}, {}, {}, only({main_state, 3}), 3},
               {"notified at 12", {progress_800BFA3A, 12}, {}, notified}});
    // At 12 it goes on to the tail that notifies at once, and its store takes the tail's own mark.
    play({"stage-a", 0x8012891C, {}, linked + Values{s0, self}},
         {{.name = "at 12, notified in the tail's block",
           .given = {progress_800BFA3A, 12},
           .result = any,
           .accesses = {etc, store(self.u8(1), 1, marked(0x80128B84)), etc}}});
}

TEST(MultiActorRun, RaisesYBy0x800BFA3B) {
    // While the sub-state is 1, y grows by 16 a pass until it reaches 500: 483 becomes 499 and
    // goes on, 484 becomes 500, which sets the progress byte to 15 and ends the actor. The sum is
    // compared as a signed half: 0x7FF8 + 16 = 0x8008 is negative, so it counts as below 500. The
    // climb begins at exactly 14; 15 waits.
    play_both(0x80128740, 0x80128F08,
              {{"waits", {progress_800BFA3B, 15}, {}, notified, only({notify_byte, 1})},
               {"begins", {progress_800BFA3B, 14}, {}, notified, only({{notify_byte, 1}, {state, 1}})},
               {"y grows", {{state, 1}, {y, 483}}, {}, notified, only({{notify_byte, 1}, {y, 499}})},
               {"wraps", {{state, 1}, {y, 0x7FF8}}, {}, notified, {main_state, 0}},
               {"at 500", {{state, 1}, {y, 484}}, {}, notified, {{progress_800BFA3B, 15}, {main_state, 3}}},
               {"other state", {{state, 2}, {progress_800BFA3B, 14}}, {}, notified, only({notify_byte, 1})}});
}

TEST(MultiActorRun, PassTwoRecords) {
    // The two words come from the linked record, +0xD8 before +0xCC in the argument order; 6 and 3
    // differ so that a swap is noticed. At 1 the byte at 0x800BFA4E ends the actor, and the
    // records are not passed.
    play_both(0x801286D0, 0x80128DB8,
              {{"parent's records",
                {{other.u32(0xD8), 6}, {other.u32(0xCC), 3}},
                {},
                {{resident_8004BD64, self, 0, 6, 3, 0}},
                only({notify_byte, 1})},
               {"0x800BFA4E at 1",
                {mem.u8(0x800BFA4E), 1},
                {},
                {{0x8004D4C4, 84, 1}, {0x8004B0D8, self}},
                only({main_state, 3}),
                3}},
              {link, other});
    constexpr Place progress_800BFA30 = mem.u8(0x800BFA30);
    // Just bit 0 counts, so a byte of 2 still waits. In the pass that places the record the main
    // actor's records are passed once more, and from sub-state 1 on they are not. The answer of
    // resident_8007778C is the result.
    play_both(0x8012884C, 0x80129424,
              {{"bit 0 of 0x800BFA30 clear",
                {progress_800BFA30, 2},
                {resident_8007778C, 4},
                {main_actors_records, resident_800517F8, resident_8007778C},
                only(),
                4},
               {"placed",
                {progress_800BFA30, 1},
                {},
                {resident_8004BD64, resident_800517F8, resident_8007778C},
                only({at(16585, -3768, 4333), {state, 1}})},
               {"at the fixed point",
                {{progress_800BFA30, 1}, {state, 1}},
                {},
                {resident_800517F8, resident_8007778C},
                only()}});
    // The midpoint of A and B, worked through: x is (3 - 6) / 2 = -1, rounded toward zero; y is
    // (10 + 20) / 2 - 40 = -25; z is (0x20003 + 4) / 2 = 0x10003, of which the half at +0x36 keeps
    // 3 while v0 keeps the whole number.
    const Values parent_records = {{link, other},
                                   {other.u32(0xD0), record_a},
                                   {other.u32(0xDC), record_b},
                                   {record_a.s32(0x2C), {3, 10, 0x20003}},
                                   {record_b.s32(0x2C), {-6, 20, 4}}};
    play_both(0x80128938, 0x8012983C,
              {{"with the main actor", {}, {}, main_actors_records, only({notify_byte, 1})},
               {"with its parent", {state, 1}, {}, {}, only({{notify_byte, 1}, at(-1, -25, 3)}), 0x10003},
               {"other state", {state, 7}, {}, {}, only({notify_byte, 1}), 0}},
              parent_records);
}

// The midpoint callback keeps the record in a1, takes the parent into a0 and leaves the z sum's sign bit in v1; the
// lowering callback leaves the flags' base in a0 and the flag in v1 when it does nothing.
TEST(MultiActorCallbacks, LeaveTheParentAndTheFlagsBase) {
    // The z sum is -3 + 2 = -1. Its sign bit is 1, and adding that before halving gives 0, the
    // expected result.
    const Values parent_records = {{link, other},
                                   {other.u32(0xD0), record_a},
                                   {other.u32(0xDC), record_b},
                                   {record_a.s32(0x34), -3},
                                   {record_b.s32(0x34), 2}};
    play({"stage-a", 0x8012983C, {self}, parent_records},
         {{.name = "with its parent", .given = {state, 1}, .holds = {{a0, other}, {a1, self}, {v1, 1}}, .result = 0},
          {.name = "other state", .given = {state, 7}, .holds = {{a1, self}, {v1, 7}}, .result = 0}});
    // From the base in a0, the byte tested here lies at +0xB2 (0x800BF922) and the one at
    // 0x800BFA50 at +0x1E0.
    play({"stage-a", 0x80129A5C, {self}}, {{.name = "not yet",
                                            .given = {mem.u8(0x800BF922), 254},
                                            .holds = {{a0, 0x800BF870}, {a1, 1}, {v1, 254}},
                                            .result = 255}});
}

TEST(MultiActorRun, PassesRecordsInTheGamesOrder) {
    // The fifth argument is stored before the two records are read: sp+16, in the case's frame or the callback's.
    const auto passed_over = [](Place fifth, Record owner, int a2_offset, int a3_offset) {
        return Accesses{store(fifth, 0), load(owner.u32(a2_offset)), load(owner.u32(a3_offset)), resident_8004BD64,
                        etc};
    };
    // A case has no frame of its own and stores into the frame of the routine around it, while
    // each callback stores into the frame it has opened, 40 or 32 bytes large.
    const Place in_case = stack.u32(16), progress_4E = mem.u8(0x800BFA4E);
    // The record is given in s0 as well as in the argument, so the same values serve callbacks and
    // cases.
    const Values parent = linked + Values{{link, other}, {s0, self}};
    // One entry describes a start address: where its fifth argument goes, what is accessed before
    // that, and which record and offsets supply the two words. Linked records use +0xD8 and +0xCC,
    // the main actor +0xDC and +0xD0.
    struct Passing {
        Address start;
        Place fifth;
        Accesses before;
        Record owner;
        int a2_offset, a3_offset;
    };
    for (const Passing& passing : {
             Passing{0x80128DB8, frame(40).u32(16), {load(progress_4E), etc, load(link)}, other, 0xD8, 0xCC},
             Passing{0x801286D0, in_case, {load(progress_4E), load(link)}, other, 0xD8, 0xCC},
             Passing{0x80129424, frame(32).u32(16), {etc, load(state)}, main_actor, 0xDC, 0xD0},
             Passing{0x8012884C, in_case, {load(state)}, main_actor, 0xDC, 0xD0},
             Passing{0x8012983C, frame(32).u32(16), {etc, load(state), store(notify_byte, 1)}, main_actor, 0xDC, 0xD0},
             Passing{0x80128938, in_case, {load(state), store(notify_byte, 1)}, main_actor, 0xDC, 0xD0},
         }) {
        // The rows share one name, so the start address in the trace is what tells a failure
        // apart.
        SCOPED_TRACE(passing.start);
        play({"stage-a", passing.start, {self}, parent},
             {{.name = "passes them",
               .accesses =
                   passing.before + passed_over(passing.fifth, passing.owner, passing.a2_offset, passing.a3_offset)}});
    }
    // Each axis of the midpoint reads both of the parent's records afresh, then their coordinates.
    const auto axis = [](int offset, Place into) {
        // Keeping the two pointers in registers from one axis to the next would give the same
        // midpoint but fail here, since six pointer loads are expected over the three axes.
        return Accesses{load(other.u32(0xD0)), load(other.u32(0xDC)), load(record_a.s32(offset)),
                        load(record_b.s32(offset)), store(into)};
    };
    const Values parent_records = {{link, other}, {other.u32(0xD0), record_a}, {other.u32(0xDC), record_b}, {state, 1}};
    play_both(0x80128938, 0x8012983C,
              {{.name = "midpoint",
                .accesses = Accesses{etc, load(link)} + axis(0x2C, x) + axis(0x30, y) + axis(0x34, z) + Accesses{etc}}},
              parent_records);
}

// The flag that a callback tests stays in v1, or what it loads there after the test; the id 88 callback readies the
// record in a0 before it tests the id's answer.
TEST(MultiActorCallbacks, LeaveTheRegistersOfTheirTests) {
    // The flag value given is also the value expected in v1, so a callback that tests the flag in
    // another register fails although its result is right.
    const auto tested = [](Address callback, Place flag, int seen, int result) {
        play({"stage-a", callback, {self}, linked},
             {{.name = "tested", .given = {flag, seen}, .holds = {v1, seen}, .result = result}});
    };
    tested(0x80128E30, mem.u8(0x800BF8E2), 254, 2032);
    tested(0x80128E30, mem.u8(0x800BF8E2), 255, 10);
    tested(0x80128FA4, mem.u8(0x800BF8DF), 7, 1);
    tested(0x801293B0, mem.u8(0x800BF928), 7, 1);
    tested(0x801293B0, mem.u8(0x800BF928), 255, 4333);
    // With 7 in the flag, v1 is already 10, the sub-state that just the other branch stores; at
    // 255 the pointer to the first part has replaced it.
    play({"stage-a", 0x801295C4, {self}, linked},
         {{.name = "not 255", .given = {mem.u8(0x800BF93E), 7}, .holds = {v1, 10}, .result = 255},
          {.name = "255", .given = {mem.u8(0x800BF93E), 255}, .holds = {v1, part}, .result = 246}});
    play({"stage-a", 0x80129300, {self}},
         {{.name = "nonzero answer", .answers = {resident_80051B70, 1}, .holds = {a0, self}, .result = 1}});
}

// The behaviour's own set-up cases share those steps but fix no register there: v1 stays as the id's call left it.
TEST(MultiActorSetUp, LeavesV1AsTheIdsCallLeftIt) {
    // The expected value is the host's poison for v1. A case that loaded the flag through v1, as
    // the callback does, would overwrite it and fail.
    const Values left = {v1, host::poison(v1.index)};
    play({"stage-a", 0x80128468, {}, linked + Values{s0, self}},
         {{.name = "at the fixed point", .given = {mem.u8(0x800BF928), 255}, .holds = left}});
    play({"stage-a", 0x801284E0, {}, linked + Values{s0, self}},
         {{.name = "0x800BF93E at 255", .given = {mem.u8(0x800BF93E), 255}, .holds = left}});
}

// Byte +0x0D and the first part's link are read before either is stored; the level is read twice as it rises; the
// scratchpad's y and the resource word are read before ra is saved.
TEST(MultiActorCallbacks, ReadInTheGamesOrder) {
    const Place byte_0D = self.u8(0xD), first_part = self.u32(0xC0);
    play_both(0x80128404, 0x80129300,
              {{.name = "id 88",
                .accesses = {etc, load(byte_0D), load(first_part), store(byte_0D), store(part.u8(0x3F), 30), etc}}});
    // The store of the sub-state falls between the two loads, so this order differs from the one
    // for id 88 above.
    play_both(0x801284E0, 0x801295C4,
              {{.name = "0x800BF93E at 255",
                .accesses = {etc, load(byte_0D), store(state, 10), load(first_part), store(byte_0D),
                             store(part.u8(0x3F), 246), etc}}},
              {mem.u8(0x800BF93E), 255});
    // The level goes from 9 to 9 + (256 - 9) / 4 + 1 = 71, with the division rounded down to 61.
    play_both(0x80128A1C, 0x801299A8,
              {{.name = "rises",
                .given = {{state, 1}, {progress_800BFA3F, 0x80}, {halves_80, 9}},
                .accesses = {etc, load(halves_80), load(halves_80), store(halves_80, 71), etc}}});
    // The sub-state is read between the stores of y and z, and its new value is stored last.
    play_both(0x8012884C, 0x80129424,
              {{.name = "placed",
                .given = {mem.u8(0x800BFA30), 1},
                .accesses = {etc, store(x), store(y), load(state), store(z), store(state, 1), etc}}});
    for (const Address callback : {0x80128C40, 0x80128CE4})
        play({"stage-a", callback, {self}},
             {{.name = "y difference",
               .accesses = {load(mem.u16(0x1F8000E2)), save(ra), load(self.u16(0x32)), 0x800778E4, etc}}});
    for (const Address callback : {0x80128D60, 0x80129508, 0x801297E8})
        play({"stage-a", callback, {self}},
             {{.name = "table set-up",
               .accesses = {save(s0), load(mem.u32(0x800ECF80)), save(ra), store(self.u32(0x3C)), 0x80077B38, etc}}});
}

TEST(MultiActorRun, RampLeavesItsWorkInV1) {
    // the quarter as it falls, the level plus one as it rises; the shared return is reached through the host
    const auto leaves = [](int direction, int from, int in_v1) {
        return Row{.name = "leaves",
                   .given = {{state, direction}, {progress_800BFA3F, direction ? 0x80 : 0}, {halves_80, from}},
                   .holds = {v1, in_v1}};
    };
    play({"stage-a", 0x801299A8, {self}, linked},
         {leaves(0, 256, 64), leaves(0, -8, -2), leaves(1, 0, 65), leaves(1, 0xFFFF, 0x10000 + 64)});
    // At 256 the quarter is 0 and v1 is 257. Playing stops at 0x801299C4, before the shared return
    // runs, so both registers can be seen as the ramp leaves them.
    play({"stage-a", 0x801299A8, {self}, linked}, {{.name = "settled",
                                                    .given = {{state, 1}, {progress_800BFA3F, 0x80}, {halves_80, 256}},
                                                    .answers = {0x801299C4, stops},
                                                    .holds = {{v1, 257}, {v0, 0}},
                                                    .exit = 0x801299C4}});
}

TEST(MultiActorRun, BitNumber) {
    constexpr Place bit_number = self.s16(0x60);
    // 0xFB has just bit 2 clear. MIPS shifts use the low five bits of the amount, so bit number 33
    // tests bit 1, which is set, and ends the actor. Bit number 2 is still clear, so x moves on by
    // 32, from -16 to 16; v0 keeps the unsigned sum, 0xFFF0 + 32 = 0x10010.
    play_both(
        0x801288C8, 0x8012955C,
        {{"bit set", {bit_number, 33}, {}, {}, only({main_state, 3}), 3},
         {"not yet", {{bit_number, 2}, {x, -16}}, {}, {{0x8004DAEC, self, with({notify_byte, 1})}}, {x, 16}, 0x10010}},
        {mem.u8(0x800BFA32), 0xFB});
    // Each store is marked with its own instruction, the one in the delay slot of the call too.
    play({"stage-a", 0x8012955C, {self}, linked + Values{mem.u8(0x800BFA32), 0xFB}},
         {{.name = "bit set", .given = {bit_number, 33}, .stores = {main_state, 3, marked(0x80129590)}},
          {.name = "not yet",
           .given = {bit_number, 2},
           .stores = {{notify_byte, 1, marked(0x801295A0)}, {self.u16(0x2E), 32, marked(0x801295B0)}}}});
    // The callback's bit number, sign-extended, stays in v1 when the bit is set.
    play({"stage-a", 0x8012955C, {self}, {mem.u8(0x800BFA32), 0xFF}},
         {{.name = "bit set", .given = {bit_number, -31}, .holds = {v1, -31}, .result = 3}});
}

TEST(MultiActorRun, Ramp) {
    // Falling takes off a quarter and 1: 256 - 64 - 1 = 191. Rising adds a quarter of the distance
    // to 256 and 1: 0 + 64 + 1 = 65.
    const auto step = [](int direction, int flags, int from, int to, int result) {
        const Values given = {{state, direction}, {progress_800BFA3F, flags}, {halves_80, from}};
        return Row{"step", given, {}, {}, only({{notify_byte, 1}, {halves_80, to}}), result};
    };
    // Bit 0x80 chooses the direction, so 0x7F still falls. The ends hold: from 0 the fall comes to
    // -1, which is not stored, and 256 stays 256. A pass that turns around changes the sub-state
    // and leaves the level for the next pass. In sub-state 2 the level does not move.
    play_both(0x80128A1C, 0x801299A8,
              {step(0, 0x7F, 256, 191, 191),
               step(0, 0, 0, 0, -1),
               step(0, 0, -4, -4, 0xFFFC),
               step(1, 0x80, 0, 65, 64),
               step(1, 0x80, 255, 256, 0),
               step(1, 0x80, 256, 256, 0),
               step(2, 0x80, 9, 9, 0x800C0000),
               {"turns to rise",
                {{progress_800BFA3F, 0x80}, {halves_80, 9}},
                {},
                {},
                only({{notify_byte, 1}, {state, 1}}),
                1},
               {"turns to fall", {{state, 1}, {halves_80, 9}}, {}, {}, only({{notify_byte, 1}, {state, 0}}), 0}});
}

TEST(MultiActorRun, LowersTheSecondLinkedRecord) {
    constexpr Place progress_800BF922 = mem.u8(0x800BF922), half_8 = second_part.s16(8);
    // Nothing happens, not even a notification, until 0x800BF922 is 255; the first row's own 254
    // replaces the group's value. Then 30 at 0x800BFA50 starts the lowering. Each pass takes 64
    // off: -1727 becomes -1791 and goes on, while -1728 would become -1792, past the limit, so the
    // sub-state moves to 2 and the progress byte to 31.
    play_both(
        0x80128ACC, 0x80129A5C,
        {{"0x800BF922 not 255", {{progress_800BF922, 254}, {progress_800BFA50, 30}}, {}, {}, only(), 255},
         {"below 30", {progress_800BFA50, 29}, {}, notified, only({notify_byte, 1})},
         {"30", {progress_800BFA50, 30}, {}, {{resident_80074590, 26, 27, 0}, notified}, {state, 1}},
         {"lowered by 64", {{state, 1}, {half_8, -1727}}, {}, notified, only({{notify_byte, 1}, {half_8, -1791}})},
         {"below -1791", {{state, 1}, {half_8, -1728}}, {}, notified, {{state, 2}, {progress_800BFA50, 31}}},
         {"sub-state 2", {{state, 2}, {progress_800BFA50, 31}}, {}, notified, only({notify_byte, 1})}},
        {progress_800BF922, 255});
    // The callback's update finds 1 in a1, the tail's v0, unless resident_80074590 has just been called.
    play({"stage-a", 0x80129A5C, {self}, linked + Values{progress_800BF922, 255}},
         {{"below 30", {progress_800BFA50, 29}, {}, {{resident_800517F8, self, 1}}},
          {"lowered by 64", {{state, 1}, {half_8, -1727}}, {}, {{resident_800517F8, self, 1}}}});
}

}  // namespace
}  // namespace test::multi_actor
