// The steps of the variant-dispatched objects as routines of their own, and stage Q's copy of the state-table one.
#include "tests/support/machine.h"

namespace test {
namespace {

// In the spawner tests self is the calling record and made the new one; in the child's test parent
// is itself the argument.
constexpr Record self = record(0), parent = record(1), made = record(2), linked = record(3);
constexpr Address resident_80051B70 = 0x80051B70, resident_actor_alloc = 0x80072DDC,
                  resident_actor_alloc_alt = 0x8007A980, resident_80077B38 = 0x80077B38, resident_800517F8 = 0x800517F8,
                  resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C, resident_80051794 = 0x80051794,
                  resident_800847F0 = 0x800847F0, resident_80084110 = 0x80084110,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_80042354 = 0x80042354, resident_80051B04 = 0x80051B04;
// byte_70 is written by resident_80041098 while a state table runs, and the step compares it with
// 255 to notice the end.
constexpr Place main_state = self.u8(4), sub_state = self.u8(6), byte_70 = self.u8(0x70),
                progress_800BFA03 = mem.u8(0x800BFA03), progress_800BF816 = mem.u8(0x800BF816);
const Values halves_54{self.s16(0x54), {5, 6, 7}};
const Values cleared{self.s16(0x54), {0, 0, 0}};
// y is 32512 so that the companion's extra 310 crosses 32767, while a spawner that copies the
// position unchanged must leave it at 32512.
const Values placed{{self.u16(0x2E), 100}, {self.u16(0x32), 32512}, {self.u16(0x36), 0xFF00}};

TEST(StageGVariantSpawners, Companion) {
    // The result is the new record, 0 when none is free, or the nonzero answer of
    // resident_80051B70, so a nonzero result does not by itself mean a record was made. The halves
    // are cleared before the allocator is called and stay cleared when it fails. The last case
    // enters at the spawn part, which expects the record in both s0 and a0 and a return address at
    // stack + 20.
    play({"stage-g-01", 0x80114CC8, {self}, placed + halves_54},
         {
             {"made 310 further along y than the calling record",
              {},
              {resident_actor_alloc, made},
              {{resident_80051B70, self, 12, 38}, {resident_actor_alloc, self, 129, 3, 16, with(cleared)}},
              only({cleared,
                    {made.u32(0x1C), 0x80114900},
                    {made.u8(3), 1},
                    {made.u16(0x2E), 100},
                    {made.u16(0x32), 32822},
                    {made.u16(0x36), 0xFF00}}),
              made},
             {"no record free",
              {},
              {resident_actor_alloc, 0},
              {resident_80051B70, resident_actor_alloc},
              only(cleared),
              0},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 5}, {resident_80051B70}, only(), 5},
             {.name = "the spawn part entered alone",
              .given = {{s0, self}, {a0, self}, {stack.u32(20), 0x80101234}},
              .answers = {resident_actor_alloc, made},
              .calls = {{resident_actor_alloc, self, 129, 3, 16}},
              .holds = {cleared, {made.u8(3), 1}},
              .result = made,
              .exit = 0x80101234,
              .start = 0x80114CEC},
         });
}

TEST(StageGVariantSpawners, Variant3AndChild) {
    // resident_80042354 is called with 1, 1 whether or not a record was made, and its answer is
    // what the routine returns. A caller therefore gets 44 in both cases and cannot learn from the
    // result whether the allocation failed. The fields of the new record are filled in before that
    // call.
    play({"stage-g-01", 0x80114F24, {self}, placed},
         {
             {"made where the caller stands, then resident_80042354 is called",
              {},
              {{resident_actor_alloc, made}, {resident_80042354, 44}},
              {{resident_actor_alloc, self, 1, 3, 16}, {resident_80042354, 1, 1, with({made.u8(3), 3})}},
              only({{made.u32(0x1C), 0x80114900},
                    {made.u8(3), 3},
                    {made.u16(0x2E), 100},
                    {made.u16(0x32), 32512},
                    {made.u16(0x36), 0xFF00}}),
              44},
             {"no record free: resident_80042354 is called all the same",
              {},
              {{resident_actor_alloc, 0}, {resident_80042354, 44}},
              {resident_actor_alloc, {resident_80042354, 1, 1}},
              only(),
              44},
         });
    // This spawner copies no position. It stores the parent at +0x10, and variant 12 finds its
    // anchor and base through that pointer on its later frames, so the link is what the child
    // depends on. An allocator answer of 0 is returned without a write.
    play({"stage-g-01", 0x801150EC, {parent}},
         {
             {"a child of the parent",
              {},
              {resident_actor_alloc_alt, made},
              {{resident_actor_alloc_alt, 1, 3, 1}},
              only({{made.u8(2), 16}, {made.u8(3), 12}, {made.u32(0x1C), 0x80114900}, {made.u32(0x10), parent}}),
              made},
             {"none free", {}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 1, 3, 1}}, only(), 0},
         });
}

TEST(StageGVariantSetUps, Resident80077B38SetUps) {
    // The word is loaded from this address at run time and stored at self + 0x3C ahead of the
    // call, so it has to be in place before either set-up runs.
    const Values resource{mem.u32(0x800ECF80), 0x80150000};
    const Values fields{{self.u8(0x0D), 1}, {self.u16(0x5C), 0}, cleared, {self.u8(0x47), 0}, {self.u8(8), 0}};
    // The two routines differ in the third argument they pass and in the byte they leave at +0x0B:
    // 22 goes with 19, and 20 with 16. The remaining fields are the same for both.
    for (auto [start, a2_value, byte_0B] : {std::tuple{0x80114D80u, 22, 19}, {0x80114E9Cu, 20, 16}}) {
        // The 0xEE fill makes the cleared fields visible as real stores. The result equals the
        // byte stored at +0x0B, a value left in the result register rather than an answer from
        // resident_80077B38. The second case pins the order of memory accesses, with the load of
        // the resource word falling between the saves of s0 and ra.
        play({"stage-g-01", start, {self}, fill(self.address + 0x08, 0x58, 0xEE) + resource},
             {{"resident_80077B38's a2 and the fields",
               {},
               {},
               {{resident_80077B38, self, 0x80139100, a2_value, with({self.u32(0x3C), 0x80150000})}},
               only({{self.u32(0x3C), 0x80150000}, fields, {self.u8(0x0B), byte_0B}}),
               byte_0B,
               {{self.u32(0x3C), 0x80150000},
                {self.u8(0x0D), 1},
                {self.u16(0x5C), 0},
                {self.u8(0x0B), byte_0B},
                cleared,
                {self.u8(0x47), 0},
                {self.u8(8), 0}}},
              {.name = "the resource word is read between the two saves",
               .accesses = {save(s0), load(mem.u32(0x800ECF80)), save(ra), store(self.u32(0x3C)), etc}}});
    }
}

TEST(StageGVariantSetUps, SetUpsAfterResident80051B70) {
    // resident_80051B70 acts as a gate: a nonzero answer is returned as it is, with no field
    // changed and resident_800517F8 not called. Otherwise the halves are cleared before
    // resident_800517F8 runs, and its answer becomes the result, 9 in the first case. The progress
    // byte is loaded before resident_80051B70 is called, so a change made during that call could
    // not alter the id. A zero link skips the write of 80 and nothing else.
    play({"stage-g-01", 0x8011501C, {self}, halves_54 + Values{{self.u8(0x0D), 0x11}, {self.u32(0xC0), linked}}},
         {
             {"set-up id 56 while the byte is below 4",
              {progress_800BFA03, 3},
              {resident_800517F8, 9},
              {{resident_80051B70, self, 12, 56}, {resident_800517F8, self, with({self.s16(0x58), 0})}},
              only({{self.u8(0x0D), 0x15}, {linked.u8(0x3F), 80}, cleared}),
              9},
             {"57 from 4 on", {progress_800BFA03, 4}, {}, {{resident_80051B70, self, 12, 57}, resident_800517F8}},
             {"and at 200", {progress_800BFA03, 200}, {}, {{resident_80051B70, self, 12, 57}, resident_800517F8}},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 6}, {resident_80051B70}, only(), 6},
             {.name = "the byte is read between the two saves",
              .accesses = {save(s0), load(progress_800BFA03), save(ra), resident_80051B70, etc}},
             {"no link to write through",
              {self.u32(0xC0), 0},
              {},
              {resident_80051B70, resident_800517F8},
              only({{self.u8(0x0D), 0x15}, cleared})},
         });
    // The result is 2200 even when resident_80051B70 answers nonzero and nothing is stored, so a
    // caller cannot tell the two outcomes apart by it. On success the three halves become 0, 2200,
    // 0 and byte +0x0D is cleared from 9.
    play({"stage-g-01", 0x80115148, {self}, halves_54 + Values{{self.u8(0x0D), 9}}},
         {
             {"set-up id 62: heading 2200",
              {},
              {},
              {{resident_80051B70, self, 12, 62}},
              only({{self.u8(0x0D), 0}, {self.s16(0x54), {0, 2200, 0}}}),
              2200},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only(), 2200},
         });
}

TEST(StageGVariantFrameSteps, OtherFrameStepsAsRoutines) {
    // The record goes to resident_8007778C first and then to resident_800517F8, whose answer 8 is
    // passed back as the result.
    play({"stage-g-01", 0x80114D54, {self}}, {{"resident_8007778C answers 1: the resident_800517F8 call",
                                               {},
                                               {{resident_8007778C, 1}, {resident_800517F8, 8}},
                                               {{resident_8007778C, self}, {resident_800517F8, self}},
                                               only(),
                                               8}});
    const Values placed{{self.u16(0x2E), 0xFF00}, {self.u16(0x32), 20}, {self.u16(0x36), 30}};
    // A clear gate byte stops the routine after main_state is set to 3, with no call made and no
    // use of the parent. In the zero case the old heading 9 must be replaced by 0, which shows
    // that the store does not depend on the value read. The last case starts at 0x80114E50, after
    // the heading was stored, so it expects the translation alone to change; s0, s1, s2 and the
    // return address at stack + 28 must already be set up there.
    play({"stage-g-01", 0x80114DE4, {self}, placed + Values{{self.u32(0x10), parent}, {parent.u8(1), 7}}},
         {
             {"with byte 0x800BF816 clear", {progress_800BF816, 0}, {}, {}, only({main_state, 3}), 3},
             {"the heading and the transform",
              {{progress_800BF816, 1}, {mem.u16(0x1F8000F2), 1024}},
              {},
              {{resident_80077B5C, self, with({self.u8(1), 7})},
               {resident_80051794, 0x1F800000, with({self.u16(0x56), 0xFC00})},
               {resident_800847F0, self + 0x54, 0x1F800000},
               {resident_80084110, 0x1F8000F8, 0x1F800000, self + 0x98}},
              only({{self.u8(1), 7}, {self.u16(0x56), 0xFC00}, {self.s32(0xAC), {-256, 20, 30}}}),
              -256},
             {"a u16 of 0 at 0x1F8000F2",
              {{progress_800BF816, 1}, {mem.u16(0x1F8000F2), 0}, {self.u16(0x56), 9}},
              {},
              {etc},
              {{self.u16(0x56), 0}}},
             {.name = "resumed after resident_80051794",
              .given = {{s0, 0x1F800000}, {s1, 0x1F8000D0}, {s2, self}, {stack.u32(28), 0x80101234}},
              .calls = {{resident_800847F0, self + 0x54, 0x1F800000},
                        {resident_80084110, 0x1F8000F8, 0x1F800000, self + 0x98}},
              .holds = only({self.s32(0xAC), {-256, 20, 30}}),
              .exit = 0x80101234,
              .start = 0x80114E50},
         });
    // Byte +0x01 is set before resident_80077B5C is called, so the callee already sees the 1.
    play({"stage-g-01", 0x80114F00, {self}}, {{"byte +0x01 set, then resident_80077B5C",
                                               {},
                                               {resident_80077B5C, 4},
                                               {{resident_80077B5C, self, with({self.u8(1), 1})}},
                                               only({self.u8(1), 1}),
                                               4}});
    // The progress byte is still 3 while resident_80051B04 works on the linked record and is 4 by
    // the time resident_8007778C runs. At 4 the first call is skipped, so the hand-over cannot
    // repeat in the next frame. The id 57 is also the one the linked set-up chooses from progress
    // 4 on.
    play({"stage-g-01", 0x80115090, {self}, {{self.u32(0xC0), linked}}},
         {
             {"the linked record is handed over at 3",
              {progress_800BFA03, 3},
              {resident_8007778C, 2},
              {{resident_80051B04, linked, 12, 57, with({progress_800BFA03, 3})},
               {resident_8007778C, self, with({progress_800BFA03, 4})}},
              only({progress_800BFA03, 4}),
              2},
             {"not at 4", {progress_800BFA03, 4}, {}, {{resident_8007778C, self}}, only()},
         });
}

// Stage G's state-table step answers what its compares and callee leave; stage Q's answers 1 only once it has ended.
TEST(StageGVariantFrameSteps, StateTableStepAndItsStageQCopy) {
    // started_or_other serves two cases, the first frame that sets the table and a sub_state of 2,
    // because each form returns the same value in both.
    struct Form {
        const char* modules;
        Address start, table;
        s32 started_or_other, while_running, ended;
    };
    // The forms do the same work on the record and differ in the table address and the results.
    // Stage G passes on the answer of resident_80042310, 44, when the table ends, and returns
    // nonzero values before that too; stage Q returns 0 until the end and then 1. A caller may
    // therefore test stage Q's result for completion, but not stage G's.
    for (const Form& form :
         {Form{"stage-g-01", 0x80114F98, 0x80129A7C, 1, 3, 44}, Form{"stage-q-01", 0x8010CCD8, 0x8010E3FC, 0, 0, 1}}) {
        // In the ended case byte_70 starts at 1 and becomes 255 during resident_80041098, so the
        // step has to read it after that call. Reading it earlier would notice the end one frame
        // late. main_state is already 3 when resident_80042310 is entered.
        play({form.modules, form.start, {self}, {{main_state, 1}}},
             {
                 {"starts the table",
                  {sub_state, 0},
                  {},
                  {{resident_object_set_state_table, self, 0, form.table, with({sub_state, 1})}},
                  only({{sub_state, 1}, {byte_70, 1}}),
                  form.started_or_other},
                 {"runs on",
                  {{sub_state, 1}, {byte_70, 254}},
                  {},
                  {{resident_80041098, self}},
                  only(),
                  form.while_running},
                 {"has ended",
                  {{sub_state, 1}, {byte_70, 1}},
                  {{resident_80041098, sets({byte_70, 255}, 0)}, {resident_80042310, 44}},
                  {resident_80041098, {resident_80042310, with({main_state, 3})}},
                  only({{byte_70, 255}, {main_state, 3}}),
                  form.ended},
                 {"a later sub-state", {sub_state, 2}, {}, {}, only(), form.started_or_other},
             });
    }
}

}  // namespace
}  // namespace test
