/*
 * Runs the variant object's routine at 0x80114900 on one record and checks its calls and writes.
 * Byte 4 of the record picks the phase: 0 looks up set_up_table and moves on to 1, 1 looks up
 * per_frame_table, 2 does nothing, and 3 and above hand the record to resident_8007A624. Both
 * tables are indexed by the variant in byte 3, so a case names the entry it needs with variant_at
 * and then gives the fields that the step behind it reads. A step ends the object by writing 3 to
 * byte 4, which takes effect on the next run.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self reaches parent through the pointer at +0x10 and linked through the one at +0xC0; made is
// the record the allocator hands out.
constexpr Record self = record(0), parent = record(1), made = record(2), linked = record(3);
// Both tables hold 4-byte step addresses, so variant 12 is read from 0x801094BC + 48 = 0x801094EC
// during set-up and from 0x801094F4 + 48 = 0x80109524 in later frames.
constexpr Address variant_object_behaviour = 0x80114900, set_up_table = 0x801094BC, per_frame_table = 0x801094F4;
constexpr Address resident_80051B70 = 0x80051B70, resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38,
                  resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C,
                  resident_80051794 = 0x80051794, resident_800847F0 = 0x800847F0, resident_80084110 = 0x80084110,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_80051B04 = 0x80051B04, resident_8007A624 = 0x8007A624,
                  launch_and_fade = 0x801146D8;
// progress_800BFA03 ties variants together: the step of variant 8 moves it from 3 to 4, and the
// set-up of variant 5 picks its id by whether it has reached 4. progress_800BF816 is a gate for
// variant 6, which ends itself while the byte is zero.
constexpr Place main_state = self.u8(4), variant = self.u8(3), sub_state = self.u8(6),
                progress_800BFA03 = mem.u8(0x800BFA03), progress_800BF816 = mem.u8(0x800BF816);

/// A record of the variant whose table entry leads to `step`.
Values variant_at(u32 table, u8 v, u32 step) { return {{variant, v}, {mem.u32(table + 4 * v), step}}; }

// Nonzero starting values, so that a set-up that clears these three halves can be told from one
// that leaves them alone.
const Values halves_54{self.s16(0x54), {5, 6, 7}};
const Values cleared{self.s16(0x54), {0, 0, 0}};

TEST(StageGVariantObject, LifeCycle) {
    // Variant 12 is the last one looked up. Variant 13 still moves main_state from 0 to 1 but
    // reaches no step in either phase, so an out-of-range variant stays idle instead of jumping
    // through whatever follows the table.
    play({"stage-g-01", variant_object_behaviour, {self}},
         {
             {"a new record of variant 12 sets up by its own entry",
              {variant_at(set_up_table, 12, 0x80114AD4), halves_54, {self.u8(0x0D), 9}},
              {},
              {{resident_80051B70, self, 12, 62}},
              only({{main_state, 1}, {self.u8(0x0D), 0}, {self.s16(0x54), {0, 2200, 0}}})},
             {"and runs by its own entry later",
              {variant_at(per_frame_table, 12, 0x80114C98), {main_state, 1}},
              {},
              {{launch_and_fade, self}},
              only()},
             {"a variant beyond the tables only moves on",
              {{variant, 13}, {main_state, 0}},
              {},
              {},
              only({main_state, 1})},
             {"and runs nothing", {{variant, 13}, {main_state, 1}}, {}, {}, only()},
             {"idle", {variant_at(per_frame_table, 12, 0x80114C98), {main_state, 2}}, {}, {}, only()},
             {"ending", {{main_state, 3}}, {}, {{resident_8007A624, self}}, only()},
             {"beyond ending", {{main_state, 200}}, {}, {{resident_8007A624, self}}, only()},
             {"an entry that leads straight to the end",
              variant_at(per_frame_table, 4, 0x80114CB0) + Values{{main_state, 1}},
              {},
              {},
              only()},
         });
}

TEST(StageGVariantObject, CompanionSetUp) {
    // 32512 is chosen so that adding 310 gives 32822, which no longer fits a signed half and reads
    // back as -32714; the sum must be kept as 16 bits, without clamping. 0xFF00 checks that a
    // negative coordinate is copied bit for bit.
    const Values placed{{variant_at(set_up_table, 0, 0x80114984)},
                        halves_54,
                        {self.u16(0x2E), 100},
                        {self.u16(0x32), 32512},
                        {self.u16(0x36), 0xFF00}};
    // main_state becomes 1 in each of these outcomes, so a failed set-up is not tried again. A
    // nonzero answer from resident_80051B70 stops the step before the halves are cleared and
    // before an actor is asked for; an allocator answer of 0 comes later, when the halves are
    // already cleared, and must not be written through.
    play({"stage-g-01", variant_object_behaviour, {self}},
         {
             {"the companion stands 310 further along y, its y wrapping",
              placed,
              {resident_actor_alloc, made},
              {{resident_80051B70, self, 12, 38}, {resident_actor_alloc, self, 129, 3, 16}},
              only({{main_state, 1},
                    cleared,
                    {made.u32(0x1C), variant_object_behaviour},
                    {made.u8(3), 1},
                    {made.u16(0x2E), 100},
                    {made.u16(0x32), 32822},
                    {made.u16(0x36), 0xFF00}})},
             {"no record free",
              placed,
              {resident_actor_alloc, 0},
              {resident_80051B70, resident_actor_alloc},
              only({{main_state, 1}, cleared})},
             {"resident_80051B70 answers nonzero",
              placed,
              {resident_80051B70, 1},
              {resident_80051B70},
              only({main_state, 1})},
         });
}

TEST(StageGVariantObject, SetUpsThroughResident80077B38And80051B70) {
    // The set-ups copy this word into self + 0x3C before they call resident_80077B38, which the
    // first case checks at the moment of the call.
    const Values resource{mem.u32(0x800ECF80), 0x80150000};
    const Values set_up_fields{{self.u8(0x0D), 1}, {self.u16(0x5C), 0}, cleared, {self.u8(0x47), 0}, {self.u8(8), 0}};
    // Fills +0x08 up to +0x5F with 0xEE, a range that covers the fields these set-ups write, so a
    // zero found there afterwards was really stored.
    const Values dirty{fill(self.address + 0x08, 0x58, 0xEE)};
    // The linked set-up passes id 56 while the progress byte is below 4 and 57 from 4 on. The
    // value 200 pins an unsigned compare: read as a signed byte it would be -56 and would select
    // 56. Byte +0x0D ends with the bit of value 4 set and its other bits kept, 0x11 becoming 0x15.
    // The write of 80 to the linked record's +0x3F depends on the pointer at +0xC0 being nonzero,
    // while the rest of the set-up goes on without it.
    play({"stage-g-01", variant_object_behaviour, {self}},
         {
             {"the set-up that hands resident_80077B38 22",
              variant_at(set_up_table, 2, 0x801149F4) + dirty + resource,
              {},
              {{resident_80077B38, self, 0x80139100, 22, with({self.u32(0x3C), 0x80150000})}},
              only({{main_state, 1}, {self.u32(0x3C), 0x80150000}, set_up_fields, {self.u8(0x0B), 19}})},
             {"the set-up that hands resident_80077B38 20",
              variant_at(set_up_table, 3, 0x80114A24) + dirty + resource,
              {},
              {{resident_80077B38, self, 0x80139100, 20}},
              only({{main_state, 1}, {self.u32(0x3C), 0x80150000}, set_up_fields, {self.u8(0x0B), 16}})},
             {"the linked set-up before the progress byte reaches 4",
              variant_at(set_up_table, 5, 0x80114A70) + halves_54
                  + Values{{progress_800BFA03, 3}, {self.u8(0x0D), 0x11}, {self.u32(0xC0), linked}},
              {},
              {{resident_80051B70, self, 12, 56}, {resident_800517F8, self, with({self.s16(0x58), 0})}},
              only({{main_state, 1}, {self.u8(0x0D), 0x15}, {linked.u8(0x3F), 80}, cleared})},
             {"and after",
              variant_at(set_up_table, 5, 0x80114A70) + Values{{progress_800BFA03, 200}, {self.u32(0xC0), linked}},
              {},
              {{resident_80051B70, self, 12, 57}, resident_800517F8},
              {}},
             {"a linked set-up without a link writes nothing through it",
              variant_at(set_up_table, 5, 0x80114A70) + Values{{progress_800BFA03, 4}, {self.u32(0xC0), 0}},
              {},
              {{resident_80051B70, self, 12, 57}, resident_800517F8},
              only({{main_state, 1}, {self.u8(0x0D), 4}})},
             {"the linked set-up, resident_80051B70 answering nonzero",
              variant_at(set_up_table, 5, 0x80114A70) + Values{{self.u32(0xC0), linked}},
              {resident_80051B70, 2},
              {resident_80051B70},
              only({main_state, 1})},
         });
}

TEST(StageGVariantObject, HeadingAndTransform) {
    // The step copies byte 1 of the parent into self before calling resident_80077B5C, so the
    // pointer at +0x10 has to be valid whenever the gate byte is set.
    const Values running{variant_at(per_frame_table, 6, 0x80114B48)
                         + Values{{main_state, 1}, {self.u32(0x10), parent}}};
    // The x value 0xFF00 has to be widened with its sign: it must arrive at +0xAC as -256, not as
    // 65280.
    const Values placed{{self.u16(0x2E), 0xFF00}, {self.u16(0x32), 20}, {self.u16(0x36), 30}};
    // The heading at +0x56 is the negated half from 0x1F8000F2, 1024 giving 0xFC00, and is stored
    // before the first of these calls. The second call reads the angles from self + 0x54, so a
    // heading stored later would be missed. s1 + 0x28 makes the third call's first argument:
    // 0x1F8000D0 + 0x28 = 0x1F8000F8.
    const Calls rest{
        {resident_80051794, 0x1F800000, with({self.u16(0x56), 0xFC00})},
        {resident_800847F0, self + 0x54, 0x1F800000},
        {resident_80084110, 0x1F8000F8, 0x1F800000, self + 0x98, with({{s1, 0x1F8000D0}, {s0, 0x1F800000}})}};
    const Values translated{{self.s32(0xAC), -256}, {self.s32(0xB0), 20}, {self.s32(0xB4), 30}};
    // The last two cases start at 0x80114B90, inside the step, where the gate, the parent byte and
    // the load of the heading are already behind. The entering code must therefore supply v0 as
    // the value to negate, s0 and s1 as work pointers, s2 as the record, and a return address at
    // stack + 28.
    play(
        {"stage-g-01", variant_object_behaviour, {self}},
        {
            {"with byte 0x800BF816 clear it ends",
             running + Values{{progress_800BF816, 0}},
             {},
             {},
             only({main_state, 3})},
            {"with byte 0x800BF816 set",
             running + placed + Values{{progress_800BF816, 1}, {parent.u8(1), 7}, {mem.u16(0x1F8000F2), 1024}},
             {},
             Calls{{resident_80077B5C, self, with({self.u8(1), 7})}} + rest,
             only({{self.u8(1), 7}, {self.u16(0x56), 0xFC00}, translated})},
            // The flow controller comes in with the frame open and its own registers.
            {.name = "entered by the flow controller",
             .given = placed
                      + Values{{v0, 1024}, {s0, 0x1F800000}, {s1, 0x1F8000D0}, {s2, self}, {stack.u32(28), 0x80106C88}},
             .calls = rest,
             .holds = only({{self.u16(0x56), 0xFC00}, translated}),
             .exit = 0x80106C88,
             .start = 0x80114B90},
            // What the rest of the case passes comes from s0 and s1 as they stand, not from fixed addresses.
            {.name = "entered with other work registers",
             .given = placed
                      + Values{{v0, 1024}, {s0, 0x1F800040}, {s1, 0x1F800010}, {s2, self}, {stack.u32(28), 0x80106C88}},
             .calls = {{resident_80051794, 0x1F800040, with({self.u16(0x56), 0xFC00})},
                       {resident_800847F0, self + 0x54, 0x1F800040},
                       {resident_80084110, 0x1F800038, 0x1F800040, self + 0x98}},
             .holds = only({{self.u16(0x56), 0xFC00}, translated}),
             .exit = 0x80106C88,
             .start = 0x80114B90},
        });
}

TEST(StageGVariantObject, OtherFrameSteps) {
    // In the state-table step, sub_state is already 1 when the table is set, and 255 in byte +0x70
    // means the table has ended, 254 still running. The end writes main_state 3 before
    // resident_80042310 is called. The hand-over of the linked record happens at progress 3 and
    // raises it to 4, which is what keeps the next frame from repeating it; resident_8007778C runs
    // either way.
    play({"stage-g-01", variant_object_behaviour, {self}, {{main_state, 1}}},
         {
             {"resident_8007778C and the resident_800517F8 call",
              variant_at(per_frame_table, 0, 0x80114B30),
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only()},
             {"byte +0x01 set, then resident_80077B5C",
              variant_at(per_frame_table, 1, 0x80114BD8),
              {},
              {{resident_80077B5C, self, with({self.u8(1), 1})}},
              only({self.u8(1), 1})},
             {"the state table starts",
              variant_at(per_frame_table, 7, 0x80114BF0) + Values{{sub_state, 0}},
              {},
              {{resident_object_set_state_table, self, 0, 0x80129A7C, with({sub_state, 1})}},
              only({{sub_state, 1}, {self.u8(0x70), 1}})},
             {"the state table runs on",
              variant_at(per_frame_table, 7, 0x80114BF0) + Values{{sub_state, 1}, {self.u8(0x70), 254}},
              {},
              {{resident_80041098, self}},
              only()},
             {"the state table has ended",
              variant_at(per_frame_table, 7, 0x80114BF0) + Values{{sub_state, 1}, {self.u8(0x70), 255}},
              {},
              {resident_80041098, {resident_80042310, with({main_state, 3})}},
              only({main_state, 3})},
             {"a later sub-state", variant_at(per_frame_table, 7, 0x80114BF0) + Values{{sub_state, 2}}, {}, {}, only()},
             {"the linked record is handed over once",
              variant_at(per_frame_table, 8, 0x80114C5C) + Values{{progress_800BFA03, 3}, {self.u32(0xC0), linked}},
              {},
              {{resident_80051B04, linked, 12, 57}, {resident_8007778C, self}},
              only({progress_800BFA03, 4})},
             {"and not again",
              variant_at(per_frame_table, 8, 0x80114C5C) + Values{{progress_800BFA03, 4}, {self.u32(0xC0), linked}},
              {},
              {{resident_8007778C, self}},
              only()},
         });
}

}  // namespace
}  // namespace test
