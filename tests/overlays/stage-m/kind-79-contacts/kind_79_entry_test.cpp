// The contacts of list 0's hit-counting entries: with the pushed actor, and with a record of the primary chain.
#include "tests/support/machine.h"

namespace test {
namespace {

// The entry is the struck object in both contacts. The actor and the chain record are the two
// kinds of partner, and each contact takes the partner as its first argument.
constexpr Record actor = record(0), entry = record(1), chain = record(2);
constexpr Address actor_against_kind_79_entry = 0x8010A3D0, chain_record_against_kind_79_entry = 0x8010A550;
constexpr Address resident_80022F04 = 0x80022F04, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_turn_direction = 0x80077768, resident_80022D08 = 0x80022D08, resident_8001DC9C = 0x8001DC9C,
                  resident_8001E860 = 0x8001E860, countdown_call = 0x80117720;
// The counter, the three state bytes and the side match are what a hit changes. side_code is only
// compared with an answer, never expected to change.
constexpr Place contact_angle = mem.u32(0x1F80009C), state_byte = entry.u8(0), main_state = entry.u8(4),
                state = entry.u8(5), sub_state = entry.u8(6), hit_counter = entry.u8(0x5E), side_match = entry.u8(0x2B),
                entry_turn_code = entry.u8(0x5F), side_code = entry.u8(0xBE);

// An angle whose low half, plus a half turn, is negative as a half: the side check asks with -0x7E00.
constexpr s32 contact_word = 0x00017A00, reversed_half = -0x7E00;
// The headings differ in value and sign, so a turn question asked with the wrong record's heading
// would not match.
constexpr s32 actor_heading = 300, entry_heading = -700;

// The entry starts active, with state byte 1 and three hits left. The actor's halves at +0x2C and
// +0x34 are the fractions below its x and z, filled in to show that the push leaves them alone.
const Values scene{{contact_angle, contact_word},
                   {actor.s16(0x80), 100},
                   {entry.s16(0x80), 50},
                   {entry.u16(0x2E), 1000},
                   {entry.u16(0x36), 2000},
                   {actor.u16(0x2C), 0x1234},
                   {actor.u16(0x34), 0x5678},
                   {actor.s16(0x140), actor_heading},
                   {entry.s16(0x60), entry_heading},
                   {side_code, 1},
                   {state_byte, 1},
                   {hit_counter, 3}};

// cos 2048 and sin -4096 of the radius sum 150: the actor stands 75 along x and 150 along z from the entry.
const Answers touching{
    {resident_80022F04, 1}, {resident_cos, 2048}, {resident_sin, -4096}, {resident_turn_direction, {0, 1}}};

// x is 1000 + 75 and z is 2000 + 150: the sine term is subtracted, so the negative sine moves the
// actor up along z. Only the upper halves are replaced, and the fractions 0x1234 and 0x5678
// remain.
const Values pushed_out{{actor.u16(0x2E), 1075},   {actor.u16(0x36), 2150}, {actor.u16(0x2C), 0x1234},
                        {actor.u16(0x34), 0x5678}, {actor.u8(0x5F), 2},     {actor.u8(0x2B), 0xA0}};

// The cosine and sine get the whole angle word, but the turn question gets only its low half,
// 0x7A00. The push is complete before the hit is counted.
const Calls pushed{{resident_80022F04, actor, entry},
                   {resident_cos, contact_word},
                   {resident_sin, contact_word},
                   {resident_turn_direction, 0x7A00, actor_heading, 1},
                   {resident_80022D08, actor, entry, 1, 0}};
// Half a turn is 0x800, so the low half 0x7A00 becomes 0x8200, which is -0x7E00 as a signed half.
const Calls side_asked{{resident_turn_direction, reversed_half, entry_heading, 1}};
// countdown_call comes between the push and the side question, and only when the counter is still
// above 0 after the hit.
const Calls pushed_hit = pushed + Calls{{countdown_call, entry}} + side_asked, pushed_used_up = pushed + side_asked;

// The two turn answers are used in order: 0 for the actor's heading, then 1 for the side. The side
// match is 1 when the second answer equals side_code, and only then is the entry's turn code
// written. The last hit sends the entry to main state 2 and leaves its state byte at 2, not the 3
// of a hit with hits left. A counter of 0 takes this same path without wrapping to 255.
TEST(Kind79Entry, TheActorIsPushedOutAndTheHitCounted) {
    // Rows that use the entry up add a later main_state of 2, which replaces the 1 given here.
    const Values struck = pushed_out + Values{{main_state, 1}, {sub_state, 0}};
    play({"stage-m-01", actor_against_kind_79_entry, {actor, entry}, scene, touching},
         {
             {"no contact", {}, {resident_80022F04, 0}, {{resident_80022F04, actor, entry}}, only()},
             {"a hit with hits left",
              {},
              {},
              pushed_hit,
              only(struck
                   + Values{{hit_counter, 2}, {state, 1}, {state_byte, 3}, {side_match, 1}, {entry_turn_code, 3}})},
             {"the last hit uses it up",
              {hit_counter, 1},
              {},
              pushed_used_up,
              only(struck
                   + Values{{hit_counter, 0},
                            {main_state, 2},
                            {state, 0},
                            {state_byte, 2},
                            {side_match, 1},
                            {entry_turn_code, 3}})},
             {"a counter already empty is not decremented",
              {hit_counter, 0},
              {},
              pushed_used_up,
              only(struck
                   + Values{{main_state, 2}, {state, 0}, {state_byte, 2}, {side_match, 1}, {entry_turn_code, 3}})},
             {"from the other side only the side match is cleared",
              {{side_code, 0}, {side_match, 9}, {entry_turn_code, 9}},
              {},
              pushed_hit,
              only(struck + Values{{hit_counter, 2}, {state, 1}, {state_byte, 3}, {side_match, 0}})},
             {"an entry that is not active only pushes the actor",
              {state_byte, 3},
              {resident_turn_direction, 0},
              {etc, {resident_80022D08, actor, entry, 1, 0}},
              only(pushed_out)},
         });
}

// The table of hit weights: by the entry's state, one, two, none, and a word that is none of the body's.
constexpr u32 foreign = 0x80109999;
// The entry's state indexes these words: 0 leads to weight 1, 1 to weight 2 and 2 to weight 0. The
// turn code starts at 9 and is missing from the expected changes, because this contact, unlike the
// actor's, must not write it.
const Values chain_scene{{mem.u32(0x80108FA0), {0x8010A60C, 0x8010A624, 0x8010A64C, foreign}},
                         {contact_angle, contact_word},
                         {entry.s16(0x60), entry_heading},
                         {side_code, 1},
                         {chain.u8(2), 2},
                         {chain.u8(0x5E), 1},
                         {entry_turn_code, 9}};

// No cosine or sine is expected: a chain record is not pushed out. After resident_8001DC9C come
// the countdown, if hits remain, and the side question.
const Calls chain_hit{{resident_80022F04, chain, entry},
                      {resident_8001DC9C, chain, entry, 0, 0},
                      {countdown_call, entry},
                      {resident_turn_direction, reversed_half, entry_heading, 1}};
const Calls chain_used_up{{resident_80022F04, chain, entry},
                          {resident_8001DC9C, chain, entry, 0, 0},
                          {resident_turn_direction, reversed_half, entry_heading, 1}};

// Gives the complete set of changes for a counted hit whose side matches; the argument is the
// counter after the weight has been taken off.
Values weighed(int hits_after) {
    // The entry is used up. Its state byte ends at 3 here, whereas the actor's contact leaves 2.
    if (hits_after == 0)
        return only({{main_state, 2}, {state, 0}, {sub_state, 0}, {hit_counter, 0}, {state_byte, 3}, {side_match, 1}});
    return only(
        {{main_state, 1}, {state, 1}, {sub_state, 0}, {hit_counter, hits_after}, {state_byte, 3}, {side_match, 1}});
}

// The weight is taken off with a floor of 0, so weight 2 on a counter of 1 gives 0 rather than
// 255. A state beyond the table, such as 12, skips the lookup and takes nothing off. A partner of
// kind 2 whose +0x5E is 0 also costs no hit and brings no countdown, and the state byte ends at 1
// instead of 3. The side answer is compared in full: 0x101 does not match a side code of 1, though
// its low byte does.
TEST(Kind79Entry, AChainRecordCountsAHitByTheEntrysState) {
    play({"stage-m-01",
          chain_record_against_kind_79_entry,
          {chain, entry},
          chain_scene,
          {{resident_80022F04, 1}, {resident_turn_direction, 1}}},
         {
             {"no contact", {}, {resident_80022F04, 0}, {{resident_80022F04, chain, entry}}, only()},
             {"an entry with bit 1 goes to resident_8001E860 alone",
              {state_byte, 3},
              {},
              {{resident_80022F04, chain, entry}, {resident_8001E860, chain, entry, 0, 0}},
              only()},
             {"weight 1", {{state, 0}, {hit_counter, 3}}, {}, chain_hit, weighed(2)},
             {"weight 1 on an empty counter", {{state, 0}, {hit_counter, 0}}, {}, chain_used_up, weighed(0)},
             {"weight 2", {{state, 1}, {hit_counter, 5}}, {}, chain_hit, weighed(3)},
             {"weight 2 on a counter of 1 empties it", {{state, 1}, {hit_counter, 1}}, {}, chain_used_up, weighed(0)},
             {"weight 2 on an empty counter", {{state, 1}, {hit_counter, 0}}, {}, chain_used_up, weighed(0)},
             {"weight 0", {{state, 2}, {hit_counter, 1}}, {}, chain_hit, weighed(1)},
             {"a state of 12 takes no weight", {{state, 12}, {hit_counter, 1}}, {}, chain_hit, weighed(1)},
             {"from the other side",
              {{state, 2}, {hit_counter, 1}, {side_code, 0}, {side_match, 9}},
              {},
              chain_hit,
              only({{main_state, 1}, {state, 1}, {sub_state, 0}, {state_byte, 3}, {side_match, 0}})},
             {"the side is the whole answer, not its low byte",
              {{state, 2}, {hit_counter, 1}, {side_match, 9}},
              {resident_turn_direction, 0x101},
              chain_hit,
              only({{main_state, 1}, {state, 1}, {sub_state, 0}, {state_byte, 3}, {side_match, 0}})},
             {"a record of kind 2 with a zero +0x5E leaves the entry active",
              {{chain.u8(0x5E), 0}, {hit_counter, 1}, {state, 0}},
              {},
              {{resident_80022F04, chain, entry},
               {resident_8001DC9C, chain, entry, 0, 0},
               {resident_turn_direction, reversed_half, entry_heading, 1}},
              only({{main_state, 1}, {state, 1}, {sub_state, 0}, {state_byte, 1}, {side_match, 1}})},
             {"of another kind it does not",
              {{chain.u8(0x5E), 0}, {chain.u8(2), 3}, {hit_counter, 3}, {state, 0}},
              {},
              chain_hit,
              weighed(2)},
             {.name = "a word of the table that is none of the body's leaves to the host",
              .given = {state, 3},
              .exit = foreign},
         });
}

// Execution starts at the weight 2 code itself, past the table lookup, so the address alone
// selects the weight: 5 becomes 3 although no state is given.
TEST(Kind79Entry, TheWeightsAreEnteredWithTheFrameAsItStands) {
    constexpr Address back = 0x80109000;
    // The code expects the entry in s0, the chain record in s1 and its return address at offset 24
    // of the stack frame. A change to the frame or to these registers breaks entry at this point.
    const Values entered{{s0, entry}, {s1, chain}, {stack.u32(24), back}, {hit_counter, 5}};
    // Both modules must offer the same entry point with the same frame.
    for (const char* module : {"stage-m-01", "stage-m-02"}) {
        play({module, 0x8010A624, {}, chain_scene + entered, {{resident_turn_direction, 1}}},
             {{.name = "weight 2 from its stub",
               .calls = {{countdown_call, entry}, {resident_turn_direction, reversed_half, entry_heading, 1}},
               .holds = {{hit_counter, 3}, {state, 1}, {state_byte, 3}, {side_match, 1}},
               .exit = back}});
    }
}

// The push lies before this address, so no cosine, sine or actor write is expected. The single
// turn answer therefore goes to the side question.
TEST(Kind79Entry, StageM06ResumesThePushingContactAtItsHitCount) {
    constexpr Address back = 0x80109000;
    // The registers differ from the chain contact: s0 holds the actor, s1 the entry, and the
    // return address lies at offset 32. The counter goes from 3 to 2.
    play({"stage-m-06",
          0x8010A498,
          {},
          scene + Values{{s0, actor}, {s1, entry}, {stack.u32(32), back}},
          {{resident_turn_direction, 1}}},
         {{.name = "the hit from its stub",
           .calls = {{countdown_call, entry}, side_asked[0]},
           .holds = only({{main_state, 1},
                          {sub_state, 0},
                          {hit_counter, 2},
                          {state, 1},
                          {state_byte, 3},
                          {side_match, 1},
                          {entry_turn_code, 3}}),
           .exit = back}});
}

}  // namespace
}  // namespace test
