/*
 * Checks the driver at 0x80132418, the spawners that make objects run by it, and some steps that
 * also exist as separate routines. The driver goes by the life byte: 0 sets up, 1 runs a frame
 * step, 3 releases, and 2 and 4 do nothing. In lives 0 and 1 the kind byte selects a word from a
 * table, and the word is the address to continue at. The spawners store the driver's address at
 * +0x1C together with a kind, and those two fields are what bring a new record into this dispatch.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part = record(2), made = record(3);
constexpr Address drive = 0x80132418, resident_actor_alloc = 0x80072DDC, resident_80051B70 = 0x80051B70,
                  resident_80077B38 = 0x80077B38, resident_rand = 0x8009A450, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590, resident_80074BF8 = 0x80074BF8,
                  resident_object_change_state = 0x80054D14, progress_number_text = 0x801124AC;
constexpr Place life = self.u8(4), kind = self.u8(3), variant = self.u8(0x5E), byte_01 = self.u8(1),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                progress_800BFA11 = mem.u8(0x800BFA11), progress_800BF92E = mem.u8(0x800BF92E);

// Plants the target in the set-up table's slot for kind 2, since 8 is 2 * 4. The rows therefore
// test what a target does, not which kind uses it.
Values set_up_word(Address target) { return {{life, 0}, {kind, 2}, {mem.u32(0x80109F90 + 8), target}}; }
// Does the same in the frame table, a separate table with its own base: kind 4 reads the word at
// +16.
Values frame_word(Address target) { return {{life, 1}, {kind, 4}, {mem.u32(0x80109FB8 + 16), target}}; }

// Starting from a +0x0D of 1, the 5 shows that bit 0x04 is added and the old bit kept. The part is
// the one whose address lies at self +0xC0.
const Values picked_85{{variant, 0}, {self.u8(0x0D), 0x05}, {part.u8(0x3F), 0xE0}};
const Values picked_86{{variant, 1}, {self.u8(0x0D), 0x05}, {part.u8(0x3F), 0xE0}};
// +0x3C takes the word given at 0x800ECF80. The coordinates hold for the two draws in pose_draws,
// so changing the draws or their order means working them out again.
const Values posed{{self.u32(0x3C), 0x1234}, {self.u8(0x0D), 0},       {self.u16(0x5C), 0},    {self.u8(0x0B), 16},
                   {self.u16(0x5A), 0},      {self.u8(0x47), 0},       {self.u8(0x08), 0},     {variant, 2},
                   {self.s16(0x2E), 14913},  {self.s16(0x32), -11575}, {self.s16(0x36), 18110}};
// 0xEE over the first 0x60 bytes makes the zeros in posed visible as writes. The fill also covers
// kind, life and variant, so values for those must be added after it, as the driver's row does
// with set_up_word.
const Values pose_given{{mem.u32(0x800ECF80), 0x1234}, fill(self, 0x60, 0xEE)};
// Two draws in order, 7 and then 0x1E. The call to resident_80077B38 lies between them, so the
// first draw is made before it and the second after.
const Answers pose_draws{resident_rand, {0x7, 0x1E}};

// life becomes 1 in all the rows, even for a kind that has no set-up, so this part runs once per
// object.
TEST(KindDriver, SetsUpEachKindOnce) {
    // The 85 path is taken when 0x800BFA11 is 1 or 0x800BF92E is 255, and the 86 path when neither
    // holds. Entries 0 and 3 go through the same routine and differ only in its second argument.
    play({"stage-z-01", drive, {self}, {{self.u32(0xC0), part}, {self.u8(0x0D), 1}}},
         {
             {"no such kind", {{life, 0}, {kind, 9}}, {}, {}, only({life, 1})},
             {"three parts", set_up_word(0x801324A0), {}, {{0x8013115C, self}}, only({life, 1})},
             {"random angle", set_up_word(0x801324B0), {}, {{0x80131274, self}}, only({life, 1})},
             {"from entry 0", set_up_word(0x801324C0), {}, {{0x80131520, self, 0}}, only({life, 1})},
             {"listed parts", set_up_word(0x801324D4), {}, {{0x80131824, self}}, only({life, 1})},
             {"from entry 3", set_up_word(0x801324E4), {}, {{0x80131520, self, 3}}, only({life, 1})},
             {"no parent",
              set_up_word(0x80132568) + Values{self.u32(0x10), parent},
              {},
              {},
              only({{life, 1}, {self.u32(0x10), 0}})},
             {"the 85 path",
              set_up_word(0x801324F8) + Values{{progress_800BFA11, 1}, {progress_800BF92E, 0x10}},
              {},
              {{resident_80051B70, self, 12, 85}},
              only({{life, 1}, picked_85})},
             {"byte 0x800BF92E at 255",
              set_up_word(0x801324F8) + Values{{progress_800BFA11, 2}, {progress_800BF92E, 0xFF}},
              {},
              {{resident_80051B70, self, 12, 85}},
              only({{life, 1}, picked_85})},
             {"the 86 path",
              set_up_word(0x801324F8) + Values{{progress_800BFA11, 2}, {progress_800BF92E, 0x10}},
              {},
              {{resident_80051B70, self, 12, 86}},
              only({{life, 1}, picked_86})},
             {"random-pose set-up",
              pose_given + set_up_word(0x80132570),
              pose_draws,
              {resident_rand, {resident_80077B38, self, 0x80140E40, 17}, resident_rand},
              {{life, 1}, posed}},
         });
}

// An unknown kind does nothing and life stays 1, so the object simply idles. The steps with
// routines of their own are checked only as calls that receive self.
TEST(KindDriver, RunsTheKindsFrameStep) {
    // The progress step needs 0x800BF816 set and 0x800BF817 at 3; with 2 it neither sets byte_01
    // nor makes the call. The last row plants an address that is none of the known targets and
    // expects control to leave for it, so the driver must not check the word.
    play({"stage-z-01", drive, {self}},
         {
             {"no such kind", {{life, 1}, {kind, 9}}, {}, {}, only()},
             {"rises", frame_word(0x80132648), {}, {{0x801313B4, self}}, only()},
             {"the second rise", frame_word(0x80132658), {}, {{0x801316C4, self}}, only()},
             {"steps the main actor", frame_word(0x80132668), {}, {{0x80131B18, self}}, only()},
             {"arcs", frame_word(0x80132678), {}, {{0x80131C90, self}}, only()},
             {"emits", frame_word(0x80132688), {}, {{0x80131F80, self}}, only()},
             {"triggers", frame_word(0x80132698), {}, {{0x80132154, self}}, only()},
             {"arcs with a z speed", frame_word(0x801326A8), {}, {{0x801322E0, self}}, only()},
             {"does nothing", frame_word(0x801326E4), {}, {}, only()},
             {"byte 0x800BF817 at 3",
              frame_word(0x8013260C) + Values{{progress_800BF816, 1}, {progress_800BF817, 3}},
              {},
              {{resident_800517F8, self}},
              only({byte_01, 1})},
             {"byte 0x800BF816 clear",
              frame_word(0x8013260C) + Values{{progress_800BF816, 0}, {progress_800BF817, 3}},
              {},
              {},
              only()},
             {"byte 0x800BF817 at 2",
              frame_word(0x8013260C) + Values{{progress_800BF816, 1}, {progress_800BF817, 2}},
              {},
              {},
              only()},
             {.name = "elsewhere", .given = frame_word(nowhere), .exit = nowhere},
         });
}

// Release by kind 7 first writes 3 to its parent's life byte. A parent that runs under this same
// driver would then be released on its own next run. Kind 6 leaves the parent alone.
TEST(KindDriver, IdlesAndReleases) {
    // The parent word is loaded once, tested for 0 and used for the store, all before self is
    // handed to resident_8007A624. A parent of 0 skips the store but not the release.
    play({"stage-z-01", drive, {self}, {{self.u32(0x10), parent}, {parent.u8(4), 1}}},
         {
             {"idle", {life, 2}, {}, {}, only()},
             {"unknown life", {life, 4}, {}, {}, only()},
             {"writes 3 to its parent",
              {{life, 3}, {kind, 7}},
              {},
              {{resident_8007A624, self}},
              only({parent.u8(4), 3})},
             {.name = "reads its parent once",
              .given = {{life, 3}, {kind, 7}},
              .accesses = {load(life), load(kind), load(self.u32(0x10)), store(parent.u8(4), 3), resident_8007A624}},
             {"parent 0", {{life, 3}, {kind, 7}, {self.u32(0x10), 0}}, {}, {{resident_8007A624, self}}, only()},
             {"leaves its parent", {{life, 3}, {kind, 6}}, {}, {{resident_8007A624, self}}, only()},
         });
}

// If the allocator answers 0, nothing may be written, and the rows check this for each spawner.
// The answers differ: the spawners at 0x80132874 and 0x80132A80 return the new record, or 0 when
// refused, while the other four return a number, or 0x80130000 when refused. Testing those four
// for zero would not detect a refusal.
TEST(KindSpawners, MakeTheirKinds) {
    const Place behaviour = made.u32(0x1C), made_kind = made.u8(3), made_variant = made.u8(0x5E),
                made_parent = made.u32(0x10);
    const Calls kind_3_or_5_alloc{{resident_actor_alloc, 0, 2, 3, 16}};
    // n is the second argument, k the expected kind, which is also the answer, and v the expected
    // variant byte.
    const auto kind_3_or_5 = [&](int n, int k, int v) {
        return Row{"kind 3 or 5",
                   {a1, n},
                   {resident_actor_alloc, made},
                   kind_3_or_5_alloc,
                   only({{behaviour, drive}, {made_kind, k}, {made_variant, v}, {made_parent, parent}}),
                   k};
    };
    // Below 3 the kind is 3 and the variant is n; from 3 on the kind is 5 and the variant is n -
    // 3, so 5 gives 2. The comparison is signed, as -1 gives kind 3 with variant 0xFF. Only the
    // low byte is kept: 259 - 3 is 256, which is stored as 0.
    play({"stage-z-01", 0x801327F8, {parent}},
         {kind_3_or_5(2, 3, 2),
          kind_3_or_5(3, 5, 0),
          kind_3_or_5(5, 5, 2),
          kind_3_or_5(-1, 3, 0xFF),
          kind_3_or_5(259, 5, 0),
          {"refused", {a1, 1}, {resident_actor_alloc, 0}, kind_3_or_5_alloc, only(), 0x80130000}});
    // This spawner sets a fixed position and no parent. Its answer 0x1F00 is 7936, the z it has
    // just stored. The marked addresses rise from 0x80132720 to 0x8013273C, which puts the kind's
    // store between those of +0x32 and +0x36.
    play({"stage-z-01", 0x801326F4, {}, {}, {resident_actor_alloc, made}},
         {{"placed",
           {},
           {},
           {{resident_actor_alloc, 0, 130, 3, 16}},
           only({{behaviour, drive},
                 {made_kind, 0},
                 {made.s16(0x2E), 14816},
                 {made.s16(0x32), -6220},
                 {made.s16(0x36), 7936}}),
           0x1F00},
          {.name = "marked",
           .stores = {{behaviour, drive, marked(0x80132720)},
                      {made.s16(0x2E), 14816, marked(0x80132728)},
                      {made.s16(0x32), -6220, marked(0x80132730)},
                      {made_kind, 0, marked(0x80132738)},
                      {made.s16(0x36), 7936, marked(0x8013273C)}},
           .accesses = {store(frame(24).u32(16), any, marked(0x801326F8)), etc}},
          {.name = "refused", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0x80130000}});
    // Asks for a record with the same arguments as the placed spawner, but stores a parent and
    // leaves the position unset.
    play({"stage-z-01", 0x801327A4, {parent}, {}, {resident_actor_alloc, made}},
         {{"kind 1",
           {},
           {},
           {{resident_actor_alloc, 0, 130, 3, 16}},
           only({{behaviour, drive}, {made_kind, 1}, {made_parent, parent}}),
           1},
          {.name = "refused", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0x80130000}});
    // 0x102 does not fit in a byte, so the expected variant of 2 shows that the low byte alone is
    // stored.
    play({"stage-z-01", 0x80132874, {parent, 0x102}, {}, {resident_actor_alloc, made}},
         {{"kind 4",
           {},
           {},
           {{resident_actor_alloc, 0, 3, 3, 16}},
           only({{behaviour, drive}, {made_kind, 4}, {made_variant, 2}, {made_parent, parent}}),
           made},
          {.name = "refused", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0}});
    // Makes kind 5 as the spawner at 0x801327F8 can, but takes the variant as given, without
    // subtracting 3.
    play({"stage-z-01", 0x80132A1C, {parent, 0x102}, {}, {resident_actor_alloc, made}},
         {{"kind 5",
           {},
           {},
           {{resident_actor_alloc, 0, 2, 3, 16}},
           only({{behaviour, drive}, {made_kind, 5}, {made_variant, 2}, {made_parent, parent}}),
           5},
          {.name = "refused", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0x80130000}});
    // Sets neither parent nor variant, so a caller that needs them has to fill them in through the
    // returned record.
    play({"stage-z-01", 0x80132A80, {}, {}, {resident_actor_alloc, made}},
         {{"kind 8", {}, {}, {{resident_actor_alloc, 0, 0, 3, 16}}, only({{behaviour, drive}, {made_kind, 8}}), made},
          {.name = "refused", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0}});
}

// These routines have the same effect as targets in the driver's tables, but they do not touch
// life. The expected values are shared with the driver's tests, so a change to one copy of a step
// has to be made in the other as well.
TEST(KindLoneSteps, RepeatTheDriversSteps) {
    play({"stage-z-01", 0x80132750, {self}},
         {{"byte 0x800BF817 at 3",
           {{progress_800BF816, 1}, {progress_800BF817, 3}},
           {},
           {{resident_800517F8, self}},
           only({byte_01, 1})},
          {"byte 0x800BF816 clear", {{progress_800BF816, 0}, {progress_800BF817, 3}}, {}, {}, only()},
          {"byte 0x800BF817 at 2", {{progress_800BF816, 1}, {progress_800BF817, 2}}, {}, {}, only()}});
    // 0xFE is one below the 255 that forces the 85 path, so here 0x800BFA11 alone decides: 1 gives
    // 85 and 2 gives 86.
    play({"stage-z-01", 0x80132AC8, {self}, {{self.u32(0xC0), part}, {self.u8(0x0D), 1}}},
         {{"byte 0x800BF92E at 255",
           {{progress_800BFA11, 2}, {progress_800BF92E, 0xFF}},
           {},
           {{resident_80051B70, self, 12, 85}},
           only(picked_85)},
          {"the 86 path",
           {{progress_800BFA11, 2}, {progress_800BF92E, 0xFE}},
           {},
           {{resident_80051B70, self, 12, 86}},
           only(picked_86)},
          {"the 85 path",
           {{progress_800BFA11, 1}, {progress_800BF92E, 0xFE}},
           {},
           {{resident_80051B70, self, 12, 85}},
           only(picked_85)}});
    play({"stage-z-01", 0x80132B54, {self}},
         {{"clears its parent", {self.u32(0x10), parent}, {}, {}, only({self.u32(0x10), 0})}});
    // The same inputs as in the driver's row, but here posed must be the complete set of writes,
    // with no change to life.
    play({"stage-z-01", 0x80132B5C, {self}},
         {{"random-pose set-up",
           pose_given,
           pose_draws,
           {resident_rand, {resident_80077B38, self, 0x80140E40, 17}, resident_rand},
           posed}});
}

// Both routines draw the count on each run shown, whatever their state: count_calls comes last and
// byte_01 is set to 1. The states decide only what happens before that.
TEST(KindLoneSteps, ShowTheProgressCount) {
    constexpr Record main_actor{0x800E7E80};
    const Place state = self.u8(5), timer = self.u16(0x40), progress_800BF841 = mem.u8(0x800BF841);
    const Calls count_calls{{progress_number_text, self}, {resident_800517F8, self}};
    // Expected in the main actor after the change of state. The given +5 and +0x58 are nonzero, so
    // the 33 and the 0 have to be written.
    const Values in_state_33{
        {main_actor.u8(4), 4}, {main_actor.u8(5), 33}, {main_actor.u8(6), 0}, {main_actor.u16(0x58), 0}};
    // State 0 always clears the progress byte and calls resident_80074BF8. With the main actor's
    // +5 at 0 it changes the actor's state and goes straight to state 2 with a timer of 16; with 7
    // it goes to state 1 and waits there until the actor's +0x78 is set, then takes the same state
    // 2 and timer without changing the actor.
    play({"stage-z-01", 0x801328DC, {self}, {{main_actor.u8(5), 7}, {main_actor.u16(0x58), 9}, {progress_800BF841, 1}}},
         {{"starts and changes state",
           {{state, 0}, {main_actor.u8(5), 0}},
           {},
           {{resident_80074BF8, 12}, {resident_object_change_state, main_actor, 226, 4}, count_calls},
           only({{state, 2}, {progress_800BF841, 0}, {timer, 16}, {byte_01, 1}, in_state_33})},
          {"starts",
           {state, 0},
           {},
           {{resident_80074BF8, 12}, count_calls},
           only({{state, 1}, {progress_800BF841, 0}, {byte_01, 1}})},
          {"waits", {state, 1}, {}, count_calls, only({byte_01, 1})},
          {"the main actor's +0x78 set",
           {{state, 1}, {main_actor.u8(0x78), 1}},
           {},
           count_calls,
           only({{state, 2}, {timer, 16}, {byte_01, 1}})},
          {"state 200", {state, 200}, {}, count_calls, only({byte_01, 1})}});
    // The simpler routine makes its resident_80074590 call in state 0 only; moving to state 1
    // keeps it from being repeated on later frames.
    play({"stage-z-01", 0x801329C0, {self}}, {{"first frame",
                                               {state, 0},
                                               {},
                                               {{resident_80074590, 146, 0, 0}, count_calls},
                                               only({{state, 1}, {byte_01, 1}})},
                                              {"later", {state, 1}, {}, count_calls, only({byte_01, 1})}});
}

}  // namespace
}  // namespace test
