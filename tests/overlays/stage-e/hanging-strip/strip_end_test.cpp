/*
 * Checks the actor at the lower end of the strip, which is a state machine run once per call.
 * State 0 sets the actor up and, by variant, gives it a companion; state 1 places it at the
 * strip's anchor, carries the main actor along and looks after the companion; state 3 hands it to
 * a resident routine. The companion has a mode of its own, which says whether one may be spawned,
 * is being kept in place or has to be waited for. A progress byte outside the actor remembers
 * which variants have spawned theirs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0), strip = record(1), anchor = record(2), part = record(3), companion = record(4);
constexpr Address resident_80051B70 = 0x80051B70, resident_8004D7EC = 0x8004D7EC, resident_8004CC64 = 0x8004CC64,
                  resident_actor_alloc = 0x80072DDC, resident_80051D90 = 0x80051D90, resident_800517F8 = 0x800517F8,
                  resident_800778E4 = 0x800778E4, resident_80077EBC = 0x80077EBC, spawn_kind_2_object = 0x80112948,
                  resident_80040B48 = 0x80040B48, resident_8007A624 = 0x8007A624;
constexpr Address companion_entries = 0x8013766C;
// main_state selects the set-up, running, idle or handed-over path, and sub_state tells free (0),
// in contact (1) and held (2) apart while running. companion_mode matters only alongside
// companion_word, which holds the companion's address or 0. end_contact is a byte of the strip,
// written here so that the strip can tell that its end is in use.
constexpr Place main_state = actor.u8(4), sub_state = actor.u8(5), contact = actor.u8(0x29), hold_byte = actor.u8(0x5E),
                companion_mode = actor.u8(0xBF), companion_word = actor.u32(0x14), variant = actor.u8(3),
                progress_800BF9FC = mem.u8(0x800BF9FC), end_contact = strip.u8(0xBF), vertical_speed = strip.s16(0x4A);

// The companion entries are 10 bytes each and indexed by variant, so 10 * 5 + 2 is the second
// halfword of variant 5's entry. The 0x1234 is a marker: where a case still finds it, the routine
// has not written the companion word.
const Values scene = {{actor.u32(0x10), strip}, {strip.u32(0xC0), anchor},
                      {anchor.u16(0x3A), 100},  {actor.u32(0xC0), part},
                      {companion_word, 0x1234}, {mem.s16(companion_entries + 10 * 5 + 2), 77}};
// The local offset must be in +0x88 before the call, as resident_80051D90 reads it there and
// leaves its result at +0x90. The set-up cases show that result, 7, 8 and 9, copied into the
// position at +0x2E, +0x32 and +0x36.
const Calls placing = {{resident_80051D90, anchor, actor + 0x88, actor + 0x90, with({{actor.s16(0x88), {0, 60, 0}}})},
                       {resident_800517F8, actor}};

// A nonzero answer from resident_80051B70 stops the set-up before anything is written. The main
// state stays 0, so the next call starts the set-up again.
TEST(StripEnd, SetsUpItsCompanionByVariant) {
    const Values common = {{actor.u8(0x0D), 4},
                           {part.u8(0x3F), 16},
                           {part.u16(2), 712},
                           {main_state, 1},
                           {actor.u16(0x80), {130, 260, 25, 50}},
                           {actor.u8(0), 1}};
    // Where resident_8004D7EC answers nonzero, the progress byte goes from 0xFF to 0xE3: the masks
    // 4, 8 and 16 are cleared together, the ones that variants 1, 2 and 4 use later. Variants 2, 4
    // and 6 get their companion from resident_8004CC64 with the selectors 0, 1 and 2; others
    // allocate one and fill it from their table entry. A failed allocation leaves word and mode at
    // 0, yet the actor is still placed, so the code that follows has to cope with having no
    // companion.
    play({"stage-e-02",
          0x80127E94,
          {actor},
          scene + Values{{variant, 5}},
          {{resident_80051D90, sets({actor.s16(0x90), {7, 8, 9}}, 0)}}},
         {
             {"resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, actor, 12, 5}},
              only()},
             {"byte 0x800BF873 set: no companion",
              {mem.u8(0x800BF873), 1},
              {},
              Calls{resident_80051B70} + placing,
              {common,
               {companion_mode, 2},
               {companion_word, 0x1234},
               {actor.s16(0x2E), 7},
               {actor.s16(0x32), 8},
               {actor.s16(0x36), 9}}},
             {"resident_8004D7EC answers nonzero",
              {progress_800BF9FC, 0xFF},
              {resident_8004D7EC, 1},
              Calls{resident_80051B70, {resident_8004D7EC, 77, 1}} + placing,
              {{progress_800BF9FC, 0xE3}, {companion_mode, 1}, {companion_word, 0}}},
             {"variant 2",
              {variant, 2},
              {resident_8004CC64, companion},
              {resident_80051B70, resident_8004D7EC, {resident_8004CC64, actor, 0}, etc},
              {{companion_word, companion}, {companion_mode, 2}}},
             {"variant 4",
              {variant, 4},
              {resident_8004CC64, companion},
              {resident_80051B70, resident_8004D7EC, {resident_8004CC64, actor, 1}, etc},
              {{companion_mode, 3}}},
             {"variant 6",
              {variant, 6},
              {resident_8004CC64, companion},
              {resident_80051B70, resident_8004D7EC, {resident_8004CC64, actor, 2}, etc},
              {{companion_mode, 3}}},
             {"variant 3's heading", {variant, 3}, {resident_actor_alloc, 0}, {etc}, {{actor.s16(0x56), -1024}}},
             {"variant 9's heading", {variant, 9}, {resident_actor_alloc, 0}, {etc}, {{actor.s16(0x56), 512}}},
             {"the allocation fails",
              {},
              {resident_actor_alloc, 0},
              Calls{resident_80051B70, resident_8004D7EC, {resident_actor_alloc, actor, 2, 2, 8}} + placing,
              {{companion_word, 0}, {companion_mode, 0}}},
             {"another variant makes one",
              {{mem.u8(companion_entries + 54), 3}, {mem.u16(companion_entries + 56), {0, 9}}},
              {resident_actor_alloc, companion},
              {resident_80051B70, resident_8004D7EC, resident_actor_alloc, resident_80051D90, resident_800517F8},
              {{companion_word, companion},
               {companion_mode, 0},
               {companion.u32(0x1C), 0x80040558},
               {companion.s16(0x88), {0, 712, 0}},
               {companion.u8(0x5E), 2},
               {companion.u16(0x0E), 77},
               {companion.u8(3), 3},
               {companion.u16(0x68), 0},
               {companion.u16(0x60), {9, 1, 2}},
               {companion.u8(0x2A), 0}}},
         });
}

// Mode 9 matches none of the companion paths, which keeps them out of the contact cases. Speed 3
// is small enough to follow through the fixed-point sum.
const Values running =
    scene + Values{{main_state, 1}, {companion_mode, 9}, {vertical_speed, 3}, {mem.u32(0x800E7EB0), 0x10000}};

TEST(StripEnd, MovesTheMainActorWhileInContact) {
    // The actor is placed again on each running call, before the resident checks, so later steps
    // work with the new position. If resident_800778E4 answers nonzero, resident_80077EBC is left
    // out.
    const Calls every_frame = placing + Calls{{resident_800778E4, actor, 712}, {resident_80077EBC, actor}};
    // The contact byte is used up by the call: it is read, turned into sub-state 1 and set back to
    // 0, so contact lasts only while something sets it again. Carrying adds the strip's speed
    // shifted left by 8 to the main actor's height word, 0x10000 + (3 << 8) = 0x10300. The value 2
    // counts as contact for the strip but does not move the main actor. When contact or hold ends,
    // sub_state and end_contact go back to 0 together.
    play({"stage-e-02", 0x80127E94, {actor}, running},
         {
             {"free", {}, {}, every_frame, {{actor.s16(0x4A), 3}}},
             {"in contact", {contact, 1}, {}, every_frame, {{sub_state, 1}, {end_contact, 1}, {contact, 0}}},
             {"held", {hold_byte, 1}, {}, {etc}, {{sub_state, 2}, {end_contact, 1}}},
             {"carried", {{sub_state, 1}, {contact, 1}}, {}, {etc}, {{mem.u32(0x800E7EB0), 0x10300}, {end_contact, 1}}},
             {"not while the main actor's +0x145 is set",
              {{sub_state, 1}, {contact, 1}, {mem.u8(0x800E7FC5), 1}},
              {},
              {etc},
              {{mem.u32(0x800E7EB0), 0x10000}}},
             {"+0x29 at 2 only sets the strip's +0xBF",
              {{sub_state, 1}, {contact, 2}},
              {},
              {etc},
              {{mem.u32(0x800E7EB0), 0x10000}, {end_contact, 1}}},
             {"the contact byte back at 0",
              {{sub_state, 1}, {end_contact, 1}},
              {},
              {etc},
              {{sub_state, 0}, {end_contact, 0}}},
             {"no longer held", {{sub_state, 2}, {end_contact, 1}}, {}, {etc}, {{sub_state, 0}, {end_contact, 0}}},
             {"resident_800778E4 answers nonzero", {}, {resident_800778E4, 1}, placing + Calls{resident_800778E4}, {}},
         });
}

TEST(StripEnd, SpawnsItsCompanionWhileItsProgressBitIsClear) {
    // Everything needed for a spawn holds here: mode 1, a variant that spawns, a moving strip, a
    // clear progress bit and a y exactly at the limit.
    const Values may_spawn = running + Values{{companion_mode, 1}, {variant, 2}, {actor.s16(0x32), -1999}};
    // The bit is set even when the spawn returns 0, and the mode still goes on to 2, so a failed
    // spawn is not tried again on the next call. The y tested is the one just placed: the -2000
    // written by resident_80051D90 blocks the spawn although the actor began at -1999. The order
    // of the tests shows in the companion word. A still strip, a set spawn stop or another variant
    // leaves 0x1234, while a set bit or a low y comes after the word has been cleared to 0.
    play({"stage-e-02",
          0x80127E94,
          {actor},
          may_spawn,
          {{resident_80051D90, sets({actor.s16(0x92), -1999}, 0)}, {spawn_kind_2_object, companion}}},
         {
             {"spawns",
              {},
              {},
              {etc, {spawn_kind_2_object, actor}},
              {{progress_800BF9FC, 8}, {companion_mode, 2}, {companion_word, companion}}},
             {"variant 1's bit", {variant, 1}, {}, {etc, spawn_kind_2_object}, {{progress_800BF9FC, 4}}},
             {"variant 4's bit", {variant, 4}, {}, {etc, spawn_kind_2_object}, {{progress_800BF9FC, 16}}},
             {"nothing spawned, the bit still set",
              {},
              {spawn_kind_2_object, 0},
              {etc, spawn_kind_2_object},
              {{progress_800BF9FC, 8}, {companion_mode, 2}, {companion_word, 0}}},
             {"its bit already set",
              {progress_800BF9FC, 8},
              {},
              {etc, resident_80077EBC},
              {{companion_word, 0}, {companion_mode, 1}}},
             {"y below -1999",
              {},
              {resident_80051D90, sets({actor.s16(0x92), -2000}, 0)},
              {etc, resident_80077EBC},
              {{companion_word, 0}, {progress_800BF9FC, 0}}},
             {"the strip is still", {vertical_speed, 0}, {}, {etc, resident_80077EBC}, {{companion_word, 0x1234}}},
             {"or its spawn stop set", {strip.u8(0x46), 1}, {}, {etc, resident_80077EBC}, {{companion_word, 0x1234}}},
             {"other variants do not", {variant, 3}, {}, {etc, resident_80077EBC}, {{companion_word, 0x1234}}},
             {"mode 0's table check",
              {{companion_mode, 0}, {variant, 5}},
              {resident_8004D7EC, 1},
              {etc, {resident_8004D7EC, 77, 1}},
              {{companion_mode, 1}, {companion_word, 0}}},
         });
}

TEST(StripEnd, KeepsItsCompanionAtItUntilState2) {
    // Starting the progress byte at 0xFF shows exactly which bit a case clears: 0xEF lacks variant
    // 4's mask 16, and 0xFB lacks variant 1's mask 4.
    const Values keeping =
        running + Values{{companion_mode, 2},       {companion_word, companion}, {variant, 4},
                         {progress_800BF9FC, 0xFF}, {companion.u8(4), 1},        {actor.u16(0x2E), 10}};
    // In mode 2 the companion follows the new position on each call, with the same x and z but a y
    // 696 greater, 716 against 20. Once its state is 2, the variant's bit is cleared and the mode
    // returns to 1, from which a new one can be spawned. Mode 3 only waits for that state. It then
    // calls resident_80040B48 with 76 and records 1 for variant 4 or 2 for variant 6 in
    // 0x800BFA0F; variant 5 makes the call but records nothing. An empty companion word leaves the
    // mode alone.
    play({"stage-e-02", 0x80127E94, {actor}, keeping, {resident_80051D90, sets({actor.s16(0x90), {10, 20, 30}}, 0)}},
         {
             {"kept at the actor",
              {},
              {},
              {etc, resident_80077EBC},
              {{companion.s16(0x2E), 10}, {companion.s16(0x32), 716}, {companion.s16(0x36), 30}}},
             {"its state 2 clears the bit",
              {companion.u8(4), 2},
              {},
              {etc, resident_80077EBC},
              {{progress_800BF9FC, 0xEF}, {companion_mode, 1}}},
             {"of its own variant",
              {{companion.u8(4), 2}, {variant, 1}},
              {},
              {etc, resident_80077EBC},
              {{progress_800BF9FC, 0xFB}, {companion_mode, 1}}},
             {"other variants clear none",
              {{companion.u8(4), 2}, {variant, 6}},
              {},
              {etc, resident_80077EBC},
              {{progress_800BF9FC, 0xFF}, {companion_mode, 1}}},
             {"no companion", {companion_word, 0}, {}, {etc, resident_80077EBC}, {{companion_mode, 2}}},
             {"mode 3, the companion in state 2",
              {{companion_mode, 3}, {companion.u8(4), 2}},
              {},
              {etc, resident_80077EBC, {resident_80040B48, 76}},
              {{mem.u8(0x800BFA0F), 1}, {companion_mode, 1}}},
             {"variant 6's flag",
              {{companion_mode, 3}, {companion.u8(4), 2}, {variant, 6}},
              {},
              {etc, resident_80040B48},
              {{mem.u8(0x800BFA0F), 2}}},
             {"another variant's none",
              {{companion_mode, 3}, {companion.u8(4), 2}, {variant, 5}},
              {},
              {etc, resident_80040B48},
              {{mem.u8(0x800BFA0F), 0}}},
             {"mode 3, the companion not in state 2",
              {companion_mode, 3},
              {},
              {etc, resident_80077EBC},
              {{companion_mode, 3}}},
         });
    // Neither state touches the actor's own fields: state 3 leaves the work to the resident
    // routine, and state 2 makes no call at all.
    play({"stage-e-02", 0x80127E94, {actor}, {{main_state, 3}}},
         {{"handed to resident_8007A624", {}, {}, {{resident_8007A624, actor}}, only()},
          {"idle", {main_state, 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
