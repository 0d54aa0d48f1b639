/*
 * Takes the morph actor through the capture of another actor, in stage-h-01 and in the copies
 * other modules carry. The facing step turns it towards a point and, on contact, stores step 2 to
 * hand over to the capture step. That step runs sub-states 0 to 4, which pull, carry, shake,
 * release and wait, each storing the number of the next one. The carry lowers captures_left; when
 * the shake then finds 0 it stores step 3 instead of going on to the release.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// captured is the record that 0x1F80024C points to. further is the first of nine blocks, 0x100
// bytes apart, that the release test hangs on it.
constexpr Record morph_actor = record(0), model = record(1), captured = record(2), further = record(3);
constexpr Address pull_toward = 0x80119058, face_step = 0x8011919C, capture_step = 0x801192C8, morph_step = 0x8011866C,
                  resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8, resident_80074590 = 0x80074590,
                  resident_800521F4 = 0x800521F4, resident_80075070 = 0x80075070, resident_rand = 0x8009A450;
// saved covers three halfwords from 0x66, the x, y and z kept at the end of the pull. sub_state is
// shared by the steps, so whoever changes step also puts it back to 0.
constexpr Place step = morph_actor.u8(5), sub_state = morph_actor.u8(6), morph_state = morph_actor.u8(7),
                contact_flag = morph_actor.u8(0x29), x = morph_actor.s16(0x2E), y = morph_actor.s16(0x32),
                z = morph_actor.s16(0x36), wait_timer = morph_actor.u16(0x40), speed = morph_actor.s16(0x44),
                heading = morph_actor.u16(0x56), morph_bob_phase = morph_actor.u16(0x60),
                roam_heading = morph_actor.u16(0x62), morph_frame = morph_actor.u16(0x64),
                saved = morph_actor.u16(0x66), base_height = morph_actor.s16(0x7C), model_angle = model.u16(8),
                captures_left = captured.s16(0x6E), proximity_byte = mem.u8(0x1F800246),
                area_number = mem.u8(0x800BF870);

// Both records are reached through pointers, model from the morph actor's own +0xC0 and captured
// from a fixed address, so both have to be in place before a step runs.
const Values linked{{morph_actor.u32(0xC0), model}, {mem.u32(0x1F80024C), captured}};

// ---- the pull ----

TEST(MorphActorPull, HeightThenDistance) {
    const Record target = record(4), moving = record(5);
    // Height and flat distance are handled apart. The height is set at once to 48 from the target:
    // target at 100 and moving at 0 gives 52. Then the distance in x and z decides: at 63 the
    // answer is 1 and nothing moves, at 64 the record moves 48 units and the answer is 0. z runs
    // against the sine, so a sine of -4096 takes it from 0 to +48, towards the target at 1000.
    play({"stage-h-01", pull_toward, {target, moving}},
         {
             {"height within 48 stays, near in x and z",
              {{target.s16(0x32), 47}, {target.s16(0x2E), 63}},
              {},
              {math::isqrt},
              only(),
              1},
             {"height 100 below closes to 48",
              {{target.s16(0x32), 100}, {target.s16(0x2E), 10}},
              {},
              {math::isqrt},
              only({moving.s16(0x32), 52}),
              1},
             {"height 100 above closes to 48",
              {{moving.s16(0x32), 100}, {target.s16(0x2E), 10}},
              {},
              {math::isqrt},
              only({moving.s16(0x32), 48}),
              1},
             {"exactly 64 away moves 48 and answers 0",
              {target.s16(0x2E), 64},
              {math::atan2, 0},
              {{math::isqrt, 64 * 64}, {math::atan2, 0, 64}, {math::cos, 0}, {math::sin, 0}},
              only({moving.s16(0x2E), 48}),
              0},
             {"along z the step is negated",
              {{target.s16(0x36), 1000}, {moving.s16(0x36), 0}},
              {{math::atan2, -1024}, {math::cos, 0}, {math::sin, -4096}},
              {math::isqrt, {math::atan2, -1000, 0}, {math::cos, -1024}, {math::sin, -1024}},
              only({moving.s16(0x36), 48}),
              0},
         });
}

// ---- the facing step ----

const Values bobbing{{base_height, -9000}, {morph_bob_phase, 4032}};
// y is base_height plus a sixteenth of the sine, -9000 + 160 / 16 = -8990. The phase goes up by 64
// and wraps at 4096, so 4032 becomes 0; the sine is taken of the phase before that.
const Values bobbed{{y, -8990}, {morph_bob_phase, 0}};
const Answers bob{math::sin, 160};

TEST(MorphActorFacing, BackToRoamingWhenApart) {
    // proximity_byte stays 0 here, which ends the facing: heading comes back from roam_heading,
    // and step and sub_state return to 0. Neither the turning nor the morph step runs in that
    // call, but the bob does, so the height goes on without a break.
    play({"stage-h-01", face_step, {morph_actor}, linked + bobbing, bob},
         {
             {"apart",
              {{step, 1}, {sub_state, 4}, {morph_frame, 9}, {roam_heading, 0x321}, {heading, 5}},
              {},
              {{math::sin, 4032}},
              only(bobbed + Values{{step, 0}, {sub_state, 0}, {morph_state, 2}, {morph_frame, 0}, {heading, 0x321}}),
              0},  // v0: the new bob phase
         });
}

TEST(MorphActorFacing, TurnsAndCapturesOnContact) {
    const Values facing{
        {proximity_byte, 3}, {step, 1}, {mem.s16(0x1F800160), 100}, {mem.s16(0x1F800164), 200}, {model_angle, 300}};
    // Answers in a list are handed out call by call: the first approach call gets 0x700, which
    // becomes heading, the second 0x40, which becomes model_angle. Their order therefore matters.
    const Answers turns{{resident_800782B0, 2048}, {resident_angle_approach, {0x700, 0x40}}, {math::sin, 160}};
    // The answer 2048 reaches the first approach call as 1024, a quarter of the 4096 turn less.
    // Both calls pass the goal, the present angle and 128: heading goes from 0 towards 1024,
    // model_angle from 300 towards 0.
    const Calls turning{{resident_800782B0, morph_actor + 0x2C, 100, 200},
                        {resident_angle_approach, 1024, 0, 128},
                        {resident_angle_approach, 0, 300, 128},
                        {morph_step, morph_actor}};
    const Values turned = bobbed + Values{{heading, 0x700}, {model_angle, 0x40}};
    // The capture step has to begin at sub-state 0 and frame 0 whatever was there before; the
    // first contact case puts 7 and 5 there to prove it.
    const Values captures{{sub_state, 0}, {morph_frame, 0}, {morph_state, 3}, {step, 2}};
    // On contact the turning and the morph step still run, and the bob comes after the capture's
    // stores and call. captures_left picks the first argument, 136 with 2 left and 137 with 1.
    play({"stage-h-01", face_step, {morph_actor}, linked + bobbing + facing, turns},
         {
             {"no contact", {}, {}, turning + Calls{{math::sin, 4032}}, only(turned)},
             {"contact",
              {{contact_flag, 1}, {captures_left, 2}, {sub_state, 7}, {morph_frame, 5}},
              {},
              turning + Calls{{resident_80074590, 136, 0, 0}, math::sin},
              only(turned + captures)},
             {"contact at the last capture",
              {{contact_flag, 1}, {captures_left, 1}},
              {},
              turning + Calls{{resident_80074590, 137, 0, 0}, math::sin},
              only(turned + captures)},
         });
}

// ---- the capture step ----

const Values capture_tables{
    {morph_actor.u32(0xC0), model},
    {mem.u32(0x1F80024C), captured},
    {mem.u32(0x801092C4), {0x80119318, 0x80119384, 0x8011946C, 0x80119514, 0x80119640}},
    {mem.u32(0x801092DC), {0x801195B0, 0x80119610, 0x801195B0, 0x80119610, 0x80119610, 0x80119598}}};

TEST(MorphActorCapture, Pull) {
    const Values at{{x, 10}, {y, 20}, {z, 30}};
    // pull_toward gets the morph actor as target and captured as the record to move, so the
    // captured actor comes to the morph actor. Its answer 1 ends the pull: the morph actor's own
    // position is saved, because the carry and the shake displace it and put it back later, and
    // speed is set to -12288 for the carry. The sub-state table holds five entries, so 5 and 255
    // must be turned away before it is read.
    play({"stage-h-01", capture_step, {morph_actor}, capture_tables + at},
         {
             {"not yet",
              {},
              {pull_toward, 0},
              {{resident_800521F4, 0, 0, 129, 2}, {morph_step, morph_actor}, {pull_toward, morph_actor, captured}},
              only()},
             {"in reach",
              {},
              {pull_toward, 1},
              {resident_800521F4, morph_step, pull_toward},
              only({{morph_state, 4}, {sub_state, 1}, {captured.u8(6), 3}, {saved, {10, 20, 30}}, {speed, -12288}})},
             {"sub-state 5 does nothing", {sub_state, 5}, {}, {}, only()},
             {"sub-state 255 does nothing", {sub_state, 255}, {}, {}, only()},
         });
}

TEST(MorphActorCapture, Carry) {
    // Heading 0: the move goes along heading + 1024, which is -z at full speed.
    const Values carrying{{sub_state, 1}, {saved, {111, 222, 333}}, {x, 5}, {z, 6}, {captures_left, 3}};
    // The carry puts back x and z but leaves y, which it has not moved. The count drops from 3 to
    // 2 here, so the shake and the release already see the lowered number.
    const Values restored{{x, 111}, {z, 333}, {captures_left, 2}, {morph_state, 6}, {morph_frame, 0}, {sub_state, 2}};
    // A move uses the speed before it is raised: -12288 / 256 = -48 units, then 1280 is added,
    // giving -11008. From -12288 this makes 20 moves, the last at 12032, and leaves 13312, where
    // the actor stands still. The carry ends when the speed is past 12288 and the morph step
    // answers 1; in the first case that answer comes too early and has no effect.
    play({"stage-h-01", capture_step, {morph_actor}, capture_tables + carrying},
         {
             {"backs away",
              {speed, -12288},
              {morph_step, 1},
              {morph_step, {math::cos, 1024}, {math::sin, 1024}},
              only({{speed, -11008}, {z, 6 + 48}})},
             {"the last move, at 12288, also ends the carry",
              {speed, 12288},
              {morph_step, 1},
              {morph_step, math::cos, math::sin},
              only(restored + Values{speed, 13568})},
             {"waits still for the sequence", {speed, 13312}, {morph_step, 0}, {morph_step}, only()},
             {"ends once the sequence has ended", {speed, 13312}, {morph_step, 1}, {morph_step}, only(restored)},
         });
    // Speed 256 is one unit: heading 3072 + 1024 is a full turn, so x goes from 5 to 6 and z
    // stays. With heading 0x7C00 the sum has to reach the cosine and sine as 32768; a cut to a
    // signed halfword would pass -32768 and a cut to 12 bits 0.
    play({"stage-h-01", capture_step, {morph_actor}, capture_tables + carrying + Values{{speed, 256}, {heading, 3072}}},
         {
             {"along x, in 1/256 of a unit", {}, {}, {morph_step, math::cos, math::sin}, only({{speed, 1536}, {x, 6}})},
             {"the quarter turn is added to the signed heading, uncut",
              {heading, 0x7C00},
              {{math::cos, 0}, {math::sin, 0}},
              {morph_step, {math::cos, 0x8000}, {math::sin, 0x8000}},
              only({speed, 1536})},
         });
}

TEST(MorphActorCapture, Shake) {
    const Values shaking{{sub_state, 2}, {saved, {111, 222, 333}}, {captures_left, 1}};
    // y is the saved height plus the low six bits of the random number minus 32: 0x40 gives 222 -
    // 32 = 190 and 0x3F gives 222 + 31 = 253. When the sequence ends with captures left, all three
    // coordinates are put back. After the last capture they are not, and y keeps its jitter. There
    // the order counts as well: 0x800BF84C is already 1 when resident_80075070 is called, while
    // 0x1F800259 becomes 1 after it.
    play(
        {"stage-h-01", capture_step, {morph_actor}, capture_tables + shaking},
        {
            {"jitters low", {}, {{resident_rand, 0x40}, {morph_step, 0}}, {resident_rand, morph_step}, only({y, 190})},
            {"jitters high", {}, {{resident_rand, 0x3F}, {morph_step, 0}}, {resident_rand, morph_step}, only({y, 253})},
            {"another capture to come",
             {},
             {{resident_rand, 0}, {morph_step, 1}},
             {resident_rand, morph_step, {resident_80074590, 131, 0, 0}},
             only({{morph_state, 5}, {morph_frame, 0}, {sub_state, 3}, {x, 111}, {y, 222}, {z, 333}})},
            {"the last capture",
             {{captures_left, 0}, {step, 2}, {morph_frame, 7}},
             {{resident_rand, 0}, {morph_step, 1}},
             {resident_rand,
              morph_step,
              {resident_80075070, 254, with({{mem.u8(0x800BF84C), 1}, {mem.u8(0x1F800259), 0}})}},
             only({{y, 190},
                   {mem.u8(0x800BF84C), 1},
                   {mem.u8(0x1F800259), 1},
                   {step, 3},
                   {sub_state, 0},
                   {morph_state, 9},
                   {morph_frame, 0}})},
        });
}

TEST(MorphActorCapture, ReleaseClearsRecordsByArea) {
    Values pointers;
    // captured holds nine pointers in a row from +0xE0 to +0x100, and the release clears the word
    // at +0x40 of the records they lead to.
    for (u32 i = 0; i < 9; i++) pointers = pointers + Values{{captured.u32(0xE0 + 4 * i), further + 0x100 * i}};
    Values set;
    for (u32 i = 0; i < 9; i++) set = set + Values{{further.u32(0x100 * i + 0x40), 0xEE}};
    // Takes pointer indices, not offsets: index 1 is the record at captured + 0xE4, whose word
    // lies at further + 0x140.
    const auto cleared = [](std::initializer_list<u32> words) {
        Values values;
        for (u32 i : words) values = values + Values{{further.u32(0x100 * i + 0x40), 0}};
        return values;
    };
    const Values released{{sub_state, 4}, {captured.u8(6), 6}, {captured.u8(7), 0}, {wait_timer, 20}};
    const Values releasing = capture_tables + pointers + set + Values{{sub_state, 3}, {captured.u8(7), 9}};
    // The six entries of the release table serve areas 10 to 15, so 9 and 16 clear nothing but
    // still go on to the wait. The clearing also hangs on captures_left, which must be 2 in area
    // 15 and 1 in areas 10 and 11. Area 10 starts at index 1 and leaves the first record alone.
    // The stores case fixes what final values cannot show: wait_timer is written last, after the
    // clearing.
    play({"stage-h-01", capture_step, {morph_actor}, releasing, {morph_step, 1}},
         {
             {"sequence running", {}, {morph_step, 0}, {morph_step}, only()},
             {"area 15 clears at two",
              {{area_number, 15}, {captures_left, 2}},
              {},
              {morph_step},
              only(released + cleared({0, 1}))},
             {"area 15 not at one", {{area_number, 15}, {captures_left, 1}}, {}, {morph_step}, only(released)},
             {"area 10 at one",
              {{area_number, 10}, {captures_left, 1}},
              {},
              {morph_step},
              only(released + cleared({1, 2, 3, 4, 5, 6, 7, 8}))},
             {.name = "the release stores in its order",
              .given = {{area_number, 10}, {captures_left, 1}},
              .stores = Values{{sub_state, 4}, {captured.u8(6), 6}, {captured.u8(7), 0}}
                        + cleared({1, 2, 3, 4, 5, 6, 7, 8}) + Values{{wait_timer, 20}}},
             {"area 11 at one",
              {{area_number, 11}, {captures_left, 1}},
              {},
              {morph_step},
              only(released + cleared({0, 1, 2}))},
             {"area 10 not at two", {{area_number, 10}, {captures_left, 2}}, {}, {morph_step}, only(released)},
             {"area 9 is not tabled", {{area_number, 9}, {captures_left, 1}}, {}, {morph_step}, only(released)},
             {"area 16 is not tabled", {{area_number, 16}, {captures_left, 1}}, {}, {morph_step}, only(released)},
         });
}

TEST(MorphActorCapture, WaitThenRoam) {
    // The timer is lowered first and tested afterwards, so the 20 set by the release lasts 20
    // calls, while a start at 0 wraps to 0xFFFF and goes on waiting. contact_flag has to be
    // cleared on the way out, or the old contact would start a new capture at the next facing
    // step.
    play(
        {"stage-h-01",
         capture_step,
         {morph_actor},
         capture_tables + Values{{sub_state, 4}, {step, 2}, {contact_flag, 1}}},
        {
            {"counts", {wait_timer, 2}, {}, {}, only({wait_timer, 1})},
            {"from 0 wraps", {wait_timer, 0}, {}, {}, only({wait_timer, 0xFFFF})},
            {"ends",
             {{wait_timer, 1}, {morph_frame, 3}},
             {},
             {},
             only({{wait_timer, 0}, {contact_flag, 0}, {step, 0}, {sub_state, 0}, {morph_state, 2}, {morph_frame, 0}})},
        });
}

// Entering in the middle of the shake means the registers must already hold what its first half
// left: s0 and s1 the two records, v0 the morph step's answer. The saved position is 0 here, so
// putting it back changes nothing and is not listed.
TEST(MorphActorCapture, SecondaryEntryRunsTheRest) {
    // The entry at the shake's morph-step return, in the one module that has it.
    play({"stage-h-05",
          0x80119490,
          {},
          capture_tables + Values{{s0, morph_actor}, {s1, captured}, {v0, 1}, {captures_left, 2}, {sub_state, 2}}},
         {{"another capture to come",
           {},
           {},
           {{resident_80074590, 131, 0, 0}},
           only({{morph_state, 5}, {sub_state, 3}})}});
}

/// Where the copies in stages J, L and V find their own morph step, pull routine and tables.
struct Copy {
    // Can name several modules, separated by a space, when they share the same addresses.
    const char* module;
    // morph_step and pull are the addresses the copy is expected to call; the two tables are
    // filled by the test before the copy runs.
    Address face, capture, morph_step, pull, sub_state_table, release_table;
};

TEST(MorphActorCapture, CopiesUseTheirOwnOverlaysRoutinesAndTables) {
    for (const Copy& copy :
         {Copy{"stage-j-01", 0x80116E9C, 0x80116FC8, 0x8011636C, 0x80116D58, 0x801092B8, 0x801092D0},
          Copy{"stage-l-01", 0x80116224, 0x80116350, 0x801156F4, 0x801160E0, 0x801092AC, 0x801092C4},
          Copy{"stage-v-02 stage-v-03", 0x80115F14, 0x80116040, 0x801153E4, 0x80115DD0, 0x80109278, 0x80109290}}) {
        // The pull block and the release block that clears the words of +0xE0 and +0xE4 keep their distance from the
        // entry.
        const Address pull_block = copy.capture + 0x50, two_cleared = copy.capture + 0x2D0;
        // The entries for sub-states 1 and 2 stay 0, since the cases below run only 0 and 3. In
        // the release table all six entries lead to the same block, so the area chosen below does
        // not matter for the jump.
        const Values tables{{mem.u32(copy.sub_state_table), {pull_block, 0, 0, copy.capture + 0x24C}},
                            {mem.u32(copy.release_table),
                             {two_cleared, two_cleared, two_cleared, two_cleared, two_cleared, two_cleared}}};
        play({copy.module, copy.face, {morph_actor}, linked + Values{proximity_byte, 3}},
             {{"facing",
               {},
               {},
               {resident_800782B0,
                resident_angle_approach,
                resident_angle_approach,
                {copy.morph_step, morph_actor},
                math::sin}}});
        // The block at +0x2D0 is the one area 15 uses in stage-h-01 with two captures left. Here
        // area 12 reaches it with one left, so the count needed goes with the area and not with
        // the block.
        play({copy.module, copy.capture, {morph_actor}, linked + tables},
             {{"pull",
               {},
               {},
               {{resident_800521F4, 0, 0, 129, 2}, {copy.morph_step, morph_actor}, {copy.pull, morph_actor, captured}}},
              {"release",
               {{sub_state, 3},
                {area_number, 12},
                {captures_left, 1},
                {captured.u32(0xE0), {further, further + 0x100}},
                {further.u32(0x40), 0xEE},
                {further.u32(0x140), 0xEE}},
               {copy.morph_step, 1},
               {{copy.morph_step, morph_actor}},
               only({{sub_state, 4},
                     {captured.u8(6), 6},
                     {wait_timer, 20},
                     {further.u32(0x40), 0},
                     {further.u32(0x140), 0}})}});
    }
}

}  // namespace
}  // namespace test
