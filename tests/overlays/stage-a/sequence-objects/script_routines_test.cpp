/*
 * Plays four movement and event scripts of stage-a one call at a time. Each keeps its place in
 * script_step, does the work of that step, and returns 0 until its last step returns 1. Between
 * calls the state lives in the record of self, in its companion or the main actor, and in global
 * progress bytes, so each case can enter at any step by planting those values. Three of the
 * scripts also need their jump table in the scene.
 */
#include "tests/overlays/stage-a/sequence-objects/common.h"

namespace test::sequence_objects {
namespace {

constexpr Address resident_800440E4 = 0x800440E4;
// The scripts write the first of these progress bytes and wait on the other two. call_counter is
// half_40 under the name that suits the scripts that count calls.
constexpr Place progress_800BFA3F = mem.u8(0x800BFA3F), progress_800BF80E = mem.u8(0x800BF80E),
                progress_800BF822 = mem.u8(0x800BF822), go_signal = self.u8(0x79), call_counter = half_40;

// The jump runs through five steps: a rise to y -4080, the launch, two stages of flight split at
// the middle level, and a climb to rest at -3668. Smaller y is higher. The landing point is x
// 11883, z 5992, which is why a launch from 12000, 6000 asks atan2 for -8 and -117.
TEST(MovementScripts, JumpsToTheLandingPoint) {
    constexpr Address resident_800312D4 = 0x800312D4;
    constexpr Place vertical_speed = self.s16(0x4A);
    // One entry per value of script_step, 0 to 4. Step 4 therefore reads its target at 0x8010A0E8,
    // the address that the access case below expects; step 5 lies beyond the table and does
    // nothing.
    const Values table{mem.u32(0x8010A0D8), {0x801308F0, 0x8013090C, 0x80130A00, 0x80130A54, 0x80130B40}};
    // Speeds in x and z are scaled by the factor at +0x44 and added to 16.16 positions: -256 *
    // 4096 is -16 whole units and 128 * 4096 is 8. The list fills +0x48 to +0x50, so 96 is the
    // vertical speed and 416 the amount added to it on each call.
    const Values flying{{self.s16(0x44), 4096}, {self.s16(0x48), {-256, 96, 128, 0, 416}}, {x, 12000}, {z, 6000}};
    // The launch turns cos -4000 into -250 and sin 33 into -3, since -33 >> 4 rounds down. In
    // flight the vertical speed grows before it is used: 96 + 416 is 512, or 2 units of y, and it
    // is capped at 10240, or 40 units. On reaching x 11883 both coordinates are set to the landing
    // point, so z is 5992 and not 6008. The final climb covers 16 units from -3468 but 20 from the
    // more distant -3348, and is cut short at -3668.
    play({"stage-a", 0x801308B0, {self}, table, {{math::atan2, 100}, {math::cos, -4000}, {math::sin, 33}}},
         {
             {"begins",
              {{y, -4075}, {self.u8(0x47), 1}},
              {},
              {},
              only({{y, -4079}, {self.u8(0x47), 0}, {progress_800BFA3F, 0x10}}),
              0},
             {"launches",
              {{script_step, 1}, {y, -4076}, {x, 12000}, {z, 6000}},
              {},
              {{math::atan2, -8, -117},
               {math::cos, -100},
               {math::sin, -100},
               {resident_80041718, self, 11, 8},
               {resident_80074590, 2, 3, 0},
               {resident_800312D4, 2314, self + 0x2C, -10, with({y, -4010})}},
              only({{script_step, 2},
                    {y, -4080},
                    {heading, -100},
                    {self.s16(0x44), 3072},
                    {self.s16(0x48), {-250, -10240, -3, 0, 416}}}),
              0},
             {.name = "measures its way by z before x",
              .given = {flying, {script_step, 1}, {y, -4076}},
              .accesses = {etc, load(z), load(x), math::atan2, etc}},
             {.name = "reads each direction before the speed factor",
              .given = {flying, {script_step, 3}},
              .accesses = {etc, load(self.s16(0x48)), load(self.s16(0x44)), load(self.u32(0x2C)), store(self.u32(0x2C)),
                           load(self.s16(0x4C)), load(self.s16(0x44)), etc}},
             {"flight",
              {flying, {script_step, 2}, {y, -3669}},
              {},
              {},
              only({{x, 11984}, {z, 6008}, {vertical_speed, 512}, {y, -3667}})},
             {"passes the middle level",
              {flying, {script_step, 2}, {y, -3668}},
              {},
              {{resident_80074590, 7, 2, 0}, resident_800312D4},
              {{script_step, 3}, {y, -3666}}},
             {"at the landing point",
              {flying, {script_step, 3}, {x, 11899}, {y, -3600}, {vertical_speed, 10000}},
              {},
              {},
              only({{x, 11883}, {z, 5992}, {vertical_speed, 10240}, {y, -3560}})},
             {"lands",
              {flying, {script_step, 3}, {y, -3470}},
              {},
              {{resident_80041718, self, 0, 8}},
              {{script_step, 4}, {x, 11883}, {y, -3468}, {z, 5992}},
              0},
             {"climbs", {{script_step, 4}, {y, -3468}}, {}, {}, only({y, -3484}), 0},
             {"climbs by d", {{script_step, 4}, {y, -3348}}, {}, {}, only({y, -3368}), 0},
             {.name = "reads its height once as it comes up",
              .given = {{script_step, 4}, {y, -3348}},
              .accesses = {load(script_step), load(mem.u32(0x8010A0E8)), load(y), store(y, -3368)}},
             {"at rest", {{script_step, 4}, {y, -3660}}, {}, {}, only({y, -3668}), 1},
             {"past the end", {script_step, 5}, {}, {}, only(), 0},
         });
}

// Every step waits for a different condition, and a call whose condition fails must leave
// script_step alone. A spawn that answers 0 is simply tried again on the next call, with no other
// call made and nothing stored.
TEST(ScriptedEventSequences, CompanionScriptWaitsInTurn) {
    constexpr Address spawn_variant_22 = 0x80129784;  // the scripted sequences: it "creates the companion record"
    constexpr Record record_38 = third;               // the record that the word +0x38 points to
    // Without these words in memory the script would have no addresses to jump to for steps 0 to
    // 4.
    const Values table{mem.u32(0x8010A0F0), {0x80130BE8, 0x80130C28, 0x80130C44, 0x80130C7C, 0x80130CB0}};
    // The clear case for +4 sets the neighbouring byte +5, so a read of the wrong byte would be
    // caught. The last two cases use 1 and 2 to show that only bit 0 of the progress byte holds
    // the script back, not any nonzero value.
    play({"stage-a", 0x80130BA0, {self}, {table, {self.u32(0x38), record_38}}},
         {
             {"no companion yet", {}, {}, {{spawn_variant_22, self}}, only(), 0},
             {"companion made",
              {},
              {spawn_variant_22, other},
              {spawn_variant_22,
               {resident_800440E4, main_actor_record, 207, 2},
               {0x8004ED0C, 16, 4},
               {0x8004D650, 16, 1}},
              only({{companion, other}, {script_step, 1}}),
              0},
             {"flag byte clear", {script_step, 1}, {}, {}, only()},
             {"flag byte set",
              {{script_step, 1}, {progress_800BF80E, 1}},
              {},
              {{resident_80041718, self, 7, 4}},
              only({script_step, 2})},
             {"byte +4 of the record at +0x38 clear", {{script_step, 2}, {record_38.u8(5), 1}}, {}, {}, only()},
             {"byte +4 of the record at +0x38 set",
              {{script_step, 2}, {record_38.u8(4), 1}, {companion, other}},
              {},
              {{resident_800440E4, main_actor_record, 2, 4}},
              only({{script_step, 3}, {other.u8(5), 1}})},
             {"signal 1",
              {{script_step, 3}, {go_signal, 1}},
              {},
              {{resident_80041718, self, 9, 4}},
              only({script_step, 4})},
             {"bit 0 set", {{script_step, 4}, {progress_800BF822, 1}}, {}, {}, only(), 0},
             {"ends", {{script_step, 4}, {progress_800BF822, 2}}, {}, {}, only(), 1},
         });
}

// The companion is raised 120 units, from -100 to -220, held there, brought back to -100 and
// finally released while a new record is placed at the main actor's position. Each move goes 4
// units per call and is clamped to the target.
TEST(ScriptedEventSequences, CompanionMovesAndReturns) {
    constexpr Address resident_8003116C = 0x8003116C, resident_8006FF10 = 0x8006FF10;
    constexpr Record returned_record = third;  // the record that resident_8003116C or resident_8006FF10 answers
    // target belongs to self although it is a height for the companion. It is stored once when a
    // move begins, and the later calls compare companion_y with it.
    constexpr Place companion_y = other.s16(0x32), target = self.s16(0x60), companion_state = other.u8(5),
                    word_800BF844 = mem.u32(0x800BF844);
    const Values table{
        mem.u32(0x8010A108),
        {0x80130D34, 0x80130D5C, 0x80130D98, 0x80130E10, 0x80130E50, 0x80130EA0, 0x80130EC8, 0x80130F4C}};
    // The counter starts at 20 so that one more call reaches the limit of 21. If resident_8003116C
    // answers 0, the script still goes on to step 3 but the counter stays at 21, as it is cleared
    // only along with the write to the returned record. Moving back from -100 toward -97 would
    // overshoot to -96, so y stops at -97. With no record to place, word_800BF844 is still
    // overwritten, from 5 to 0.
    play({"stage-a",
          0x80130CE0,
          {self},
          {table, {companion, other}, {companion_y, -100}, {call_counter, 20}, {go_signal, 1}, {progress_800BF80E, 1}}},
         {
             {"signal 2", {go_signal, 2}, {}, {}, only(), 0},
             {"signal 1, target set",
              {},
              {},
              {},
              only({{script_step, 1}, {companion_state, 2}, {call_counter, 0}, {target, -220}}),
              0},
             {"moves toward smaller y", {{script_step, 1}, {target, -105}}, {}, {}, only({companion_y, -104})},
             {"reaches the target",
              {{script_step, 1}, {target, -103}},
              {},
              {},
              only({{script_step, 2}, {companion_y, -103}, {call_counter, 0}})},
             {"counts", {{script_step, 2}, {call_counter, 19}}, {}, {}, only({call_counter, 20})},
             {"21st call",
              {script_step, 2},
              {resident_8003116C, returned_record},
              {{resident_8003116C, 2330, other + 0x2C, -10},
               {resident_80074590, 144, 17, 0},
               {0x80077B38, other, 0x801486EC, 6}},
              only({{script_step, 3}, {call_counter, 0}, {returned_record.u8(0x28), 0x80}})},
             {"v0 is 0", {script_step, 2}, {}, {resident_8003116C}, only({{script_step, 3}, {call_counter, 21}})},
             {"the counter reaches 21 again",
              {{script_step, 3}, {target, -220}},
              {},
              {},
              only({{script_step, 4}, {call_counter, 21}, {target, -100}})},
             {"moves back",
              {{script_step, 4}, {target, -97}},
              {},
              {{resident_80041718, self, 7, 4}},
              only({{script_step, 5}, {companion_y, -97}, {companion_state, 1}})},
             {"signal 1 again",
              {script_step, 5},
              {},
              {{resident_800440E4, main_actor_record, 207, 2}},
              only({script_step, 6})},
             {"flag byte set, record placed",
              {{script_step, 6}, {companion_state, 1}, {main_actor_record.s32(0x2C), {1, 2, 3}}},
              {resident_8006FF10, returned_record},
              {{resident_800440E4, main_actor_record, 2, 4},
               {resident_80041718, self, 0, 4},
               {resident_8006FF10, self, 17}},
              only({{script_step, 7},
                    {other.u8(4), {3, 0}},
                    {returned_record.s32(0x2C), {1, 2, 3}},
                    {word_800BF844, returned_record}})},
             {"no record",
              {{script_step, 6}, {word_800BF844, 5}},
              {},
              {etc},
              only({{script_step, 7}, {other.u8(4), 3}, {word_800BF844, 0}})},
             {"ends", {script_step, 7}, {}, {}, only(), 1},
         });
}

// The script starts something on the main actor, waits for byte +4 of the record at +0x38 to
// become 2, moves the actor to x 11579, z 6134, and then counts nine calls before it ends.
TEST(ScriptedEventSequences, MovesTheMainActor) {
    constexpr Record record_38 = third;  // the record that the main actor's word +0x38 points to
    // If that byte is already 2, steps 0 and 1 both run in the first call and script_step goes
    // straight to 2. The three bytes from +5 begin at 1 so that clearing them shows. At the end, 7
    // becomes 8 and the script waits, 8 becomes 9 and it returns 1 without changing script_step.
    play({"stage-a",
          0x80130F84,
          {self},
          {{main_actor_record.u32(0x38), record_38}, {main_actor_record.u8(5), {1, 1, 1}}, {call_counter, 7}}},
         {
             {"starts", {}, {}, {{resident_800440E4, main_actor_record, 190, 4}}, only({script_step, 1}), 0},
             {"byte +4 of the record at +0x38 at 2 at once",
              {record_38.u8(4), 2},
              {},
              {resident_800440E4, {0x80074810, 3, 0}, {resident_80074590, 45, -18, 0}},
              only({{script_step, 2}, {progress_800BFA3F, 0x20}}),
              0},
             {"moves the main actor",
              {script_step, 2},
              {},
              {},
              only({{script_step, 3},
                    {call_counter, 0},
                    {main_actor_record.u8(5), {0, 0, 0}},
                    {main_actor_record.s16(0x2E), 11579},
                    {main_actor_record.s16(0x36), 6134}})},
             {"waits", {script_step, 3}, {}, {}, only({call_counter, 8}), 0},
             {"ends",
              {{script_step, 3}, {call_counter, 8}},
              {},
              {{resident_80074590, 7, 0, 0}},
              only({call_counter, 9}),
              1},
         });
}

}  // namespace
}  // namespace test::sequence_objects
