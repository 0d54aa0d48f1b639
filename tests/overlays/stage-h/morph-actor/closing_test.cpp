/*
 * Takes the morph actor through its closing step, in which sub_state picks a block from a table of
 * addresses and each block stores the number of the next. The chain waits for the morph sequence,
 * makes two effect calls with a ramp, a placing of the main actor and a move along y between them,
 * then allocates a follow-up actor and ends with main_state 3. Area 15 takes a detour through
 * sub-state 10 before the second effect. wait_timer is shared by the waits, so a block that starts
 * one must set it before handing over.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record morph_actor = record(0), captured = record(1), place = record(2), follow_up = record(3);
// The closing step reaches the main actor at this fixed address, not through a pointer, so the
// tests lay its fields out there.
constexpr Record main_actor{0x800E7E80};
constexpr Address closing_step = 0x8011968C, morph_step = 0x8011866C, resident_8004D298 = 0x8004D298,
                  resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_80040C00 = 0x80040C00,
                  resident_80042728 = 0x80042728, resident_object_change_state = 0x80054D14,
                  resident_80055D5C = 0x80055D5C, resident_80055284 = 0x80055284,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_actor_alloc = 0x80072DDC;
// fine_y is a 16.16 number whose upper half, at +0x32, is the whole-unit y that the placing
// writes. half_B8 is the first of three halfwords, +0xB8 to +0xBC, that are changed together.
constexpr Place contact_steps_off = morph_actor.u8(1), main_state = morph_actor.u8(4), sub_state = morph_actor.u8(6),
                wait_timer = morph_actor.u16(0x40), vertical_speed = morph_actor.s16(0x4A),
                fine_y = morph_actor.s32(0x30), half_B8 = morph_actor.s16(0xB8), area_number = mem.u8(0x800BF870),
                object_gate_byte = mem.u8(0x1F800137);

// Entries 8 and 9 of the sub-state table share one address, the block that does nothing. The three
// tables after it hold one entry for each area from 10 to 15, so area 12 reads index 2: 102, 202
// and 302. The values differ from table to table, so a read from the wrong one shows in the calls.
const Values tables{{mem.u32(0x1F80024C), captured},
                    {mem.u32(0x801092F4),
                     {0x801196E0, 0x8011971C, 0x80119788, 0x80119840, 0x80119970, 0x80119A0C, 0x80119A64, 0x80119B14,
                      0x80119B4C, 0x80119B4C, 0x80119B28}},
                    {mem.u32(0x80129090), {100, 101, 102, 103, 104, 105}},
                    {mem.u32(0x801290A8), {200, 201, 202, 203, 204, 205}},
                    {mem.s16(0x801290C0), {300, 301, 302, 303, 304, 305}},
                    {area_number, 12}};

// The timers are lowered first and tested afterwards: a timer of 1 acts in this call, and a timer
// of 0 wraps to 0xFFFF. The morph sequence sets 30 for the first effect, that sets 60 for the
// ramp, and the second effect sets 5 for the follow-up.
TEST(MorphActorClosing, EffectsAndRamp) {
    // The first effect stores sub-state 2 between its two calls, which the values checked at each
    // call pin down. The ramp takes 128 off all three halfwords per call, 1000 to 872, and stops
    // at 0, so 100 does not become -28. The ramp's end passes the id for area - 10, 300 in area 10
    // and 303 in area 13, and these two areas write one more byte each. Two registers are checked
    // at that call too: s1 holds the address of area_number.
    play({"stage-h-01", closing_step, {morph_actor}, tables},
         {
             {"waits for the sequence", {}, {}, {{morph_step, morph_actor}}, only()},
             {"the captured actor's main state 3",
              {},
              {morph_step, 1},
              {morph_step, {resident_8004D298, 2}},
              only({{captured.u8(4), 3}, {wait_timer, 30}, {sub_state, 1}})},
             {"first effect waits", {{sub_state, 1}, {wait_timer, 2}}, {}, {}, only({wait_timer, 1})},
             {"a timer of 0 wraps", {{sub_state, 1}, {wait_timer, 0}}, {}, {}, only({wait_timer, 0xFFFF})},
             {"first effect",
              {{sub_state, 1}, {wait_timer, 1}},
              {},
              {{resident_8003116C, 102, morph_actor + 0x2C, -80, with({sub_state, 1})},
               {resident_80074590, 132, 0, 0, with({sub_state, 2})}},
              only({{wait_timer, 60}, {sub_state, 2}})},
             {"ramps down",
              {{sub_state, 2}, {wait_timer, 5}, {half_B8, 1000}},
              {},
              {},
              only({{wait_timer, 4}, {half_B8, {872, 872, 872}}})},
             // No result: a frame without a call leaves v0 as the caller had it.
             {"a waiting frame keeps v0",
              {{sub_state, 1}, {wait_timer, 2}, {v0, 77}},
              {},
              {},
              only({wait_timer, 1}),
              77},
             {"a ramping frame keeps v0",
              {{sub_state, 2}, {wait_timer, 5}, {half_B8, 1000}, {v0, 77}},
              {},
              {},
              only({{wait_timer, 4}, {half_B8, {872, 872, 872}}}),
              77},
             {"ramps no lower than 0",
              {{sub_state, 2}, {wait_timer, 5}, {half_B8, 100}},
              {},
              {},
              only({{wait_timer, 4}, {half_B8, {0, 0, 0}}})},
             {"ramp ends",
              {{sub_state, 2}, {wait_timer, 1}},
              {},
              {{resident_80040C00, 302, with({{s0, 0x800C0000}, {s1, 0x800BF870}})}},
              only({{wait_timer, 0}, {sub_state, 3}, {object_gate_byte, 2}})},
             {"ramp ends in area 10",
              {{sub_state, 2}, {wait_timer, 1}, {area_number, 10}},
              {},
              {{resident_80040C00, 300}},
              only({{wait_timer, 0}, {sub_state, 3}, {object_gate_byte, 2}, {mem.u8(0x800BF9F9), 6}})},
             {"ramp ends in area 13",
              {{sub_state, 2}, {wait_timer, 1}, {area_number, 13}},
              {},
              {{resident_80040C00, 303}},
              only({{wait_timer, 0}, {sub_state, 3}, {object_gate_byte, 2}, {mem.u8(0x800BF9D7), 5}})},
             {"second effect",
              {{sub_state, 5}, {wait_timer, 1}},
              {},
              {{resident_8003116C, 202, morph_actor + 0x2C, -30}, {resident_80074590, 133, 0, 0}},
              only({{wait_timer, 5}, {sub_state, 6}})},
             {"sub-state 8 does nothing", {sub_state, 8}, {}, {}, only()},
             {"sub-state 9 does nothing", {sub_state, 9}, {}, {}, only()},
             {"sub-state 11 does nothing", {sub_state, 11}, {}, {}, only()},
         });
}

TEST(MorphActorClosing, PlacesTheMainActor) {
    // The pointer table at 0x800A54A8 is indexed by the area number itself, unlike the effect
    // tables, which start at area 10. Areas 12 and 14 share one place record, so the different
    // results show which half is read: offset 0, or 16 in area 14. The fourth halfword carries the
    // low seven bits for +0x2A, and a bit above them sets +0x147; 0x1FF gives 0x7F and 1.
    const Values placing{{sub_state, 3},
                         {mem.u32(0x800A54A8 + 4 * 12), place},
                         {mem.u32(0x800A54A8 + 4 * 14), place},
                         {place.s16(0), {100, -200, 300, 0x1FF}},
                         {place.s16(16), {-400, 500, 600, 0x005}},
                         {mem.u8(0x1F800246), 3},
                         {mem.u8(0x800BF841), 1}};
    // Both bytes start nonzero and may be cleared only once resident_80042728 answers 1; the
    // waiting case expects them untouched.
    const Values cleared{{mem.u8(0x1F800246), 0}, {mem.u8(0x800BF841), 0}};
    const Values taken{{main_actor.u8(4), {4, 33, 0, 0}}};
    // The morph actor gets its size halfwords back at 2048 after the ramp, and the speed that
    // sub-state 4 then uses up.
    const Values morph{{vertical_speed, 12288}, {half_B8, {2048, 2048, 2048}}, {sub_state, 4}};
    // These calls come in this order after resident_80042728 has answered, and are not made while
    // it answers 0.
    const Calls steps{{resident_object_change_state, main_actor, 196, 0},
                      {resident_80055D5C, main_actor},
                      {resident_80055284, main_actor}};
    // The main actor's coordinates are whole units moved up 16 bits, and the morph actor is put
    // 1000 less in y at the same x and z: -200 becomes -1200. In area 14 the 70 is added to the
    // main actor first, so the morph actor follows from 570 and gets -430. The stores case shows
    // how: the full word 500 << 16 goes to +0x30, then 570 over its upper half at +0x32. sub_state
    // is stored last, when everything the next block needs is in place.
    play({"stage-h-01", closing_step, {morph_actor}, tables + placing, {resident_80042728, 1}},
         {
             {"waits for resident_80042728", {}, {resident_80042728, 0}, {resident_80042728}, only()},
             {"at the area's place",
              {},
              {},
              Calls{resident_80042728} + steps,
              only(cleared + taken + morph
                   + Values{{main_actor.s32(0x2C), {100 << 16, -200 * 65536, 300 << 16}},
                            {main_actor.u8(0x2A), 0x7F},
                            {main_actor.u8(0x147), 1},
                            {morph_actor.s16(0x2E), 100},
                            {morph_actor.s16(0x32), -1200},
                            {morph_actor.s16(0x36), 300}})},
             {"in area 14 the record 16 bytes further on, 70 more in y for a negative +0x17E",
              {{area_number, 14}, {main_actor.s16(0x17E), -1}},
              {},
              Calls{resident_80042728} + steps,
              only(cleared + taken + morph
                   + Values{{main_actor.s32(0x2C), {-400 * 65536, (500 + 70) << 16, 600 << 16}},
                            {main_actor.u8(0x2A), 5},
                            {main_actor.u8(0x147), 0},
                            {morph_actor.s16(0x2E), -400},
                            {morph_actor.s16(0x32), 570 - 1000},
                            {morph_actor.s16(0x36), 600}})},
             {.name = "the placing stores in its order",
              .given = {{area_number, 14}, {main_actor.s16(0x17E), -1}},
              .stores = {{mem.u8(0x1F800246), 0},
                         {mem.u8(0x800BF841), 0},
                         {main_actor.s32(0x2C), -400 * 65536},
                         {main_actor.s32(0x30), 500 << 16},
                         {main_actor.s16(0x32), 570},
                         {main_actor.s32(0x34), 600 << 16},
                         {main_actor.u8(4), 4},
                         {main_actor.u8(5), 33},
                         {main_actor.u8(6), 0},
                         {main_actor.u8(7), 0},
                         {main_actor.u8(0x2A), 5},
                         {main_actor.u8(0x147), 0},
                         {morph_actor.s16(0x2E), -400},
                         {morph_actor.s16(0x32), 570 - 1000},
                         {morph_actor.s16(0x36), 600},
                         {vertical_speed, 12288},
                         {morph_actor.s16(0xB8), 2048},
                         {morph_actor.s16(0xBC), 2048},
                         {morph_actor.s16(0xBA), 2048},
                         {sub_state, 4}}},
         });
}

TEST(MorphActorClosing, MovesBackAlongPlusY) {
    // The speed drops by 512 before it is used, so the first frame moves 11776 / 256 = 46 units
    // and not 48. A speed of 512 becomes 0 and still counts as moving; only the frame after that
    // goes below 0, is set back to 0 and leaves the block. In area 15 object_gate_byte must be 1
    // before the state table is set, which is checked at the call itself.
    play({"stage-h-01", closing_step, {morph_actor}, tables + Values{{sub_state, 4}, {fine_y, 0x10000}}},
         {
             {"first frame",
              {vertical_speed, 12288},
              {},
              {},
              only({{vertical_speed, 11776}, {fine_y, 0x10000 + (11776 << 8)}})},
             {"speed 0 adds nothing", {vertical_speed, 512}, {}, {}, only({vertical_speed, 0})},
             {"a moving frame keeps v0", {{vertical_speed, 512}, {v0, 77}}, {}, {}, only({vertical_speed, 0}), 77},
             {"below 0 stops and waits",
              {vertical_speed, 0},
              {},
              {},
              only({{vertical_speed, 0}, {wait_timer, 20}, {sub_state, 5}})},
             {"area 15 starts the state table",
              {{vertical_speed, 0}, {area_number, 15}},
              {},
              {{resident_object_set_state_table, morph_actor, 0, 0x80128EB0, with({object_gate_byte, 1})}},
              only({{object_gate_byte, 1}, {morph_actor.u8(0x70), 2}, {sub_state, 10}})},
         });
    // Adds the whole move up: 23 frames with speeds from 11776 down to 512 sum to 141312, and
    // 141312 / 256 = 552. Starting 1000 less than the main actor's y, the morph actor so comes to
    // rest 448 short of it.
    int moved = 0;
    Machine machine("stage-h-01");
    machine.given(tables + Values{{morph_actor.u8(6), 4}, {vertical_speed, 12288}});
    for (int frame = 1; machine[sub_state] == 4; frame++) {
        // Frame 24 adds nothing and frame 25 leaves the sub-state. The limit turns a block that
        // never ends into a failure instead of an endless loop.
        ASSERT_LE(frame, 25);
        machine.call(closing_step, morph_actor);
        // fine_y starts at 0, so its whole units are the distance moved. The cast to s32 keeps the
        // sign through the shift.
        moved = s32(machine[fine_y]) >> 16;
    }
    EXPECT_EQ(moved, 552);
}

TEST(MorphActorClosing, FollowUpAndEnd) {
    // contact_steps_off is set in each call of sub-states 6 and 7, the waiting ones included. The
    // allocation is tried once: with no free actor the chain still goes on to 7, without a
    // follow-up. The position 7, 8, 9 is copied to the follow-up in area 12, but in area 15 it is
    // not, as that case lists only the address at +0x1C. Sub-state 10 runs until the byte at +0x70
    // is 255 and then joins the usual chain at 5 with a timer of 20.
    play(
        {"stage-h-01",
         closing_step,
         {morph_actor},
         tables + Values{{morph_actor.s16(0x2E), 7}, {morph_actor.s16(0x32), 8}, {morph_actor.s16(0x36), 9}}},
        {
            {"spawn waits", {{sub_state, 6}, {wait_timer, 2}}, {}, {}, only({{wait_timer, 1}, {contact_steps_off, 1}})},
            {"no free actor",
             {{sub_state, 6}, {wait_timer, 1}},
             {resident_actor_alloc, 0},
             {{resident_actor_alloc, 0, 3, 5, 3}},
             only({{wait_timer, 0}, {contact_steps_off, 1}, {sub_state, 7}})},
            {"the area completion object",
             {{sub_state, 6}, {wait_timer, 1}},
             {resident_actor_alloc, follow_up},
             {{resident_actor_alloc, 0, 3, 5, 3}},
             only({{wait_timer, 0},
                   {contact_steps_off, 1},
                   {sub_state, 7},
                   {follow_up.u32(0x1C), 0x80118C98},
                   {follow_up.s16(0x2E), 7},
                   {follow_up.s16(0x32), 8},
                   {follow_up.s16(0x36), 9}})},
            {"in area 15 the other object class",
             {{sub_state, 6}, {wait_timer, 1}, {area_number, 15}},
             {resident_actor_alloc, follow_up},
             {{resident_actor_alloc, 0, 3, 3, 36}},
             only({{wait_timer, 0}, {contact_steps_off, 1}, {sub_state, 7}, {follow_up.u32(0x1C), 0x80117FA4}})},
            {"end", {sub_state, 7}, {}, {}, only({{contact_steps_off, 1}, {main_state, 3}})},
            {"state table runs", {sub_state, 10}, {}, {{resident_80041098, morph_actor}}, only()},
            {"state table ended",
             {{sub_state, 10}, {morph_actor.u8(0x70), 255}},
             {},
             {{resident_80041098, morph_actor}},
             only({{wait_timer, 20}, {sub_state, 5}})},
        });
}

/// Where the copies in stages J, L and V find their own morph step, tables and area completion driver.
struct Copy {
    // Can hold two module names separated by a space, for modules that share one set of addresses.
    const char* module;
    // completion is the address expected at +0x1C of the follow-up actor; state_table is the one
    // passed on in area 15.
    Address entry, morph_step, sub_state_table, first_effects, second_effects, ramp_end_ids, state_table, completion;
};

TEST(MorphActorClosing, CopiesUseTheirOwnOverlaysRoutinesAndTables) {
    for (const Copy& copy : {Copy{"stage-j-01", 0x8011738C, 0x8011636C, 0x801092E8, 0x80127134, 0x8012714C, 0x80127164,
                                  0x80126F54, 0x80116998},
                             Copy{"stage-l-01", 0x80116714, 0x801156F4, 0x801092DC, 0x801253D0, 0x801253E8, 0x80125400,
                                  0x801251F0, 0x80115D20},
                             Copy{"stage-v-02 stage-v-03", 0x80116404, 0x801153E4, 0x801092A8, 0x80126114, 0x8012612C,
                                  0x80126144, 0x80125F34, 0x80115A10}}) {
        // Each sub-state's block keeps its distance from the entry.
        const auto moved = [&](Address block) { return copy.entry + (block - closing_step); };
        // Entries 0 to 6 are enough, since no case below starts in a later sub-state.
        const Values sub_states{{mem.u32(copy.sub_state_table),
                                 {moved(0x801196E0), moved(0x8011971C), moved(0x80119788), moved(0x80119840),
                                  moved(0x80119970), moved(0x80119A0C), moved(0x80119A64)}}};
        // Only the entry for area 12 is filled in each table: index 2 is 8 bytes on in the two
        // word tables and 4 bytes on in the halfword table of ids.
        const Values given = sub_states
                             + Values{{mem.u32(0x1F80024C), captured},
                                      {mem.u32(copy.first_effects + 8), 102},
                                      {mem.u32(copy.second_effects + 8), 202},
                                      {mem.s16(copy.ramp_end_ids + 4), 302},
                                      {area_number, 12}};
        // The cases leave out the final values, which the tests above cover for stage-h-01; here
        // it is the addresses and table reads of the copy that count.
        play({copy.module, copy.entry, {morph_actor}, given},
             {{"morph wait", {}, {}, {{copy.morph_step, morph_actor}}},
              {"first effect",
               {{sub_state, 1}, {wait_timer, 1}},
               {},
               {{resident_8003116C, 102}, {resident_80074590, 132}}},
              {"ramp end id", {{sub_state, 2}, {wait_timer, 1}}, {}, {{resident_80040C00, 302}}},
              {"second effect",
               {{sub_state, 5}, {wait_timer, 1}},
               {},
               {{resident_8003116C, 202}, {resident_80074590, 133}}},
              {"follow-up",
               {{sub_state, 6}, {wait_timer, 1}},
               {resident_actor_alloc, follow_up},
               {resident_actor_alloc},
               {{follow_up.u32(0x1C), copy.completion}}}});
        // vertical_speed is left at 0, so the first call already falls below 0 and takes the area
        // 15 branch. The later area_number replaces the 12 in given.
        play(
            {copy.module, copy.entry, {morph_actor}, given + Values{{sub_state, 4}, {area_number, 15}}},
            {{"area 15's state table", {}, {}, {{resident_object_set_state_table, morph_actor, 0, copy.state_table}}}});
    }
}

}  // namespace
}  // namespace test
