/*
 * Plays the driver at 0x80129C00 and the routines it hands over to, on an actor that keeps child
 * records in a list at +0xC0 and their count at +0x08. The main state at +0x04 goes from set-up
 * (0) to running (1), or to release (3) when the object stack holds fewer than the children
 * needed. The variant at +0x03 picks both the set-up and the running handler. Variants 2 and 3
 * step through a second state at +0x05, moved on by progress bytes in global memory, and variant 3
 * spawns a record that runs this driver as variant 4.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), c0 = record(1), c1 = record(2), parent = record(3), spawned = record(4),
                 p0 = record(5), c2 = record(6), c3 = record(7);
constexpr Address resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_80051C8C = 0x80051C8C,
                  resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC, resident_8007AAE8 = 0x8007AAE8,
                  resident_80051B04 = 0x80051B04;
// The last two are played from stage-d-10 and stage-d-20, not from the driver's stage-d-41, so the
// driver's rows check just that they are called with the actor.
constexpr Address set_up_variants_0_to_2 = 0x801296E0, set_up_variant_3 = 0x8012982C, set_up_variant_4 = 0x80129984,
                  run_step_schedule = 0x80129160, follow_parent = 0x801292E4;
constexpr Place active = self.u8(1), variant = self.u8(3), main_state = self.u8(4), sub_state_05 = self.u8(5),
                child_count = self.u8(8), child_step = self.s16(0x94), main_2A = mem.u8(0x800E7EAA),
                main_z = mem.s16(0x800E7EB6), main_147 = mem.u8(0x800E7FC7), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF8B8 = mem.u8(0x800BF8B8), progress_800BF8BC = mem.u8(0x800BF8BC),
                progress_800BF9DE = mem.u8(0x800BF9DE), progress_800BF9E0 = mem.u8(0x800BF9E0),
                object_stack_count = mem.s16(0x800ED098);

// The first table has the running handler for each variant, the second the step for each
// sub-state. They lie back to back: six words from 0x80109C44 end at 0x80109C5C. Byte 0x800BF816
// is 1 here because 0 would send the stepping handler to its release.
const Values tables{{mem.u32(0x80109C5C), {0x80129CE0, 0x80129D60, 0x80129DB4, 0x80129DC4, 0x80129DD4}},
                    {mem.u32(0x80109C44), {0x801291AC, 0x8012920C, 0x80129230, 0x80129260, 0x80129284, 0x801292B8}},
                    {self.u32(0xC0), {c0, c1}},
                    {child_count, 2},
                    {progress_800BF816, 1}};

TEST(ChildListActor, TheDriverRunsTheVariantsSetUpAndHandler) {
    // Variants 0 and 1 advance +0x0C of child 0 alone, by 16 a call, and 0xFFF8 + 16 wraps to 8.
    // The values just outside their ranges behave differently: at 25 variant 0 falls back to
    // resident_8007778C, while at 28 variant 1 makes no call. Variant 4 walks the whole list and
    // adds 16 to a child's +0x08 while it is below -127, so -128 becomes -112 and -127 stays.
    const Rows rows{
        {"set-up, variants 0 to 2", {{main_state, 0}, {variant, 2}}, {}, {{set_up_variants_0_to_2, self}}, only()},
        {"set-up, variant 3", {{main_state, 0}, {variant, 3}}, {}, {{set_up_variant_3, self}}, only()},
        {"set-up, variant 4", {{main_state, 0}, {variant, 4}}, {}, {{set_up_variant_4, self}}, only()},
        {"set-up, no variant 5", {{main_state, 0}, {variant, 5}}, {}, {}, only()},
        {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
        {"idle", {main_state, 2}, {}, {}, only()},
        {"run, no variant 5", {{main_state, 1}, {variant, 5}}, {}, {}, only()},
        {"+0x2A at 31 and z below 8710: +1 set, no resident_8007778C",
         {{main_state, 1}, {variant, 0}, {main_2A, 31}, {main_z, 8709}, {c0.u16(0xC), 0xFFF8}},
         {},
         {{resident_800517F8, self}},
         only({{active, 1}, {c0.u16(0xC), 8}})},
        {"+0x2A at 31 and z at 8710, +1 set before",
         {{main_state, 1}, {variant, 0}, {main_2A, 31}, {main_z, 8710}, {active, 1}},
         {},
         {{resident_800517F8, self}},
         only({c0.u16(0xC), 16})},
        {"+0x2A from 26 to 30 and +0x147 at 1",
         {{main_state, 1}, {variant, 0}, {main_2A, 30}, {main_147, 1}},
         {},
         {{resident_800517F8, self}},
         {{active, 1}}},
        {"+0x2A from 26 to 30 and +0x147 not 1",
         {{main_state, 1}, {variant, 0}, {main_2A, 30}},
         {},
         {{resident_8007778C, self}},
         only()},
        {"+0x2A at 25", {{main_state, 1}, {variant, 0}, {main_2A, 25}}, {}, {{resident_8007778C, self}}, only()},
        {"+0x2A from 23 to 27 and +0x147 at 1",
         {{main_state, 1}, {variant, 1}, {main_2A, 27}, {main_147, 1}},
         {},
         {{resident_800517F8, self}},
         only({{active, 1}, {c0.u16(0xC), 16}})},
        {"+0x2A at 28", {{main_state, 1}, {variant, 1}, {main_2A, 28}, {main_147, 1}}, {}, {}, only()},
        {"scheduled", {{main_state, 1}, {variant, 2}}, {}, {{run_step_schedule, self}}, only()},
        {"following", {{main_state, 1}, {variant, 3}}, {}, {{follow_parent, self}}, only()},
        {"stepping its children",
         {{main_state, 1}, {variant, 4}, {c0.s16(8), -128}, {c1.s16(8), -127}},
         {},
         {{resident_80051C8C, self}},
         only({{c0.s16(8), -112}, {active, 1}})},
        {"stepping ends when byte 0x800BF8BC reads 255",
         {{main_state, 1}, {variant, 4}, {progress_800BF8BC, 0xFF}},
         {},
         {},
         only({main_state, 3})},
        {"and when byte 0x800BF816 is 0",
         {{main_state, 1}, {variant, 4}, {progress_800BF816, 0}},
         {},
         {},
         only({main_state, 3})},
    };
    play({"stage-d-41", 0x80129C00, {self}, tables}, rows);
}

// The host may stop the stepping handler at any of its blocks: the release is the block after the two flag tests,
// and the one-instruction block before the loop's head goes into the loop.
TEST(ChildListActor, ResumesTheSteppingHandlerAtItsBlocks) {
    struct Point {
        Address block;
        Values given;
        Values after;
        Calls calls;
    };
    // The entries differ in what they skip. The first goes straight to the release, the second
    // still runs the loop over the children, and the third starts after the loop, so c0 keeps its
    // -128 while +0x01 is set and the call is made.
    const Point points[]{
        {0x80129DF8, {}, {{main_state, 3}}, {}},
        {0x80129E24, {v1, 0}, {{c0.s16(8), -112}, {active, 1}}, {{resident_80051C8C, self}}},
        {0x80129E5C, {}, {{active, 1}}, {{resident_80051C8C, self}}},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.block);
        Machine machine("stage-d-41");
        // Resuming inside the handler skips its entry code, so the frame is laid out by hand: s0
        // holds the actor, and the words at stack + 16 hold the caller's s0 and the return
        // address.
        machine.given(tables)
            .given({{main_state, 1}, {variant, 4}, {c0.s16(8), -128}, {c1.s16(8), -127}})
            .given({{s0, self}, {stack.u32(16), {77, caller}}})
            .given(point.given);
        machine.resume(0x80129C00, point.block);
        EXPECT_THAT(machine, Called(point.calls));
        EXPECT_THAT(machine, HoldsOnly(point.after));
        // The 77 is the caller's s0. Getting it back, with the stack pointer 24 bytes higher,
        // shows that the frame is unwound once from whichever block the run began.
        EXPECT_THAT(machine, Holds({{s0, 77}, {sp, stack + 24}}));
    }
}

TEST(ChildListActor, StepsOnItsSchedule) {
    // Sub-state 0 chooses where the schedule begins: byte 0x800BF9E0 at 6 gives a step of 512 in
    // sub-state 1, at 7 a step of 256 in 3, and byte 0x800BF8B8 at 0xFF a step of 64 in 5.
    // Sub-states 1, 3 and 5 hold the step, 2 and 4 lower it. Sub-state 2 takes off 32 a call, so
    // 290 becomes 258, while 288 reaches 256 and goes on. Child 0's +0x0C gains the step as it
    // stands after the lowering.
    const Rows rows{
        {"resident_8007778C answers 0",
         {{sub_state_05, 0}},
         {resident_8007778C, 0},
         {{resident_8007778C, self}},
         only(),
         0},
        {"starts at 512",
         {{sub_state_05, 0}, {progress_800BF9E0, 6}},
         {{resident_8007778C, 1}, {resident_800517F8, 7}},
         {{resident_8007778C}, {resident_800517F8, self}},
         only({{sub_state_05, 1}, {child_step, 512}, {c0.u16(0xC), 512}}),
         7},
        {"starts at 256",
         {{sub_state_05, 0}, {progress_800BF9E0, 7}},
         {resident_8007778C, 1},
         {etc},
         only({{sub_state_05, 3}, {child_step, 256}, {c0.u16(0xC), 256}})},
        {"starts at 64",
         {{sub_state_05, 0}, {progress_800BF8B8, 0xFF}},
         {resident_8007778C, 1},
         {etc},
         only({{sub_state_05, 5}, {child_step, 64}, {c0.u16(0xC), 64}})},
        {"waits for byte 0x800BF9E0",
         {{sub_state_05, 1}, {child_step, 512}, {progress_800BF9E0, 5}},
         {resident_8007778C, 1},
         {etc},
         only({c0.u16(0xC), 512})},
        {"byte 0x800BF9E0 at 6 goes on",
         {{sub_state_05, 1}, {child_step, 512}, {progress_800BF9E0, 6}},
         {resident_8007778C, 1},
         {etc},
         {{sub_state_05, 2}}},
        {"lowers toward 256",
         {{sub_state_05, 2}, {child_step, 290}},
         {resident_8007778C, 1},
         {etc},
         only({{child_step, 258}, {c0.u16(0xC), 258}})},
        {"reaches 256",
         {{sub_state_05, 2}, {child_step, 288}},
         {resident_8007778C, 1},
         {etc},
         only({{child_step, 256}, {sub_state_05, 3}, {c0.u16(0xC), 256}})},
        {"byte 0x800BF9E0 at 16 goes on",
         {{sub_state_05, 3}, {progress_800BF9E0, 16}},
         {resident_8007778C, 1},
         {etc},
         {{sub_state_05, 4}}},
        {"reaches 64",
         {{sub_state_05, 4}, {child_step, 70}},
         {resident_8007778C, 1},
         {etc},
         only({{child_step, 64}, {sub_state_05, 5}, {c0.u16(0xC), 64}})},
        {"stays", {{sub_state_05, 5}, {child_step, 64}}, {resident_8007778C, 1}, {etc}, only({c0.u16(0xC), 64})},
    };
    // A zero from resident_8007778C leaves all values as they were and is itself the result.
    // Otherwise the result is what resident_800517F8 answers, as the 7 shows.
    play({"stage-d-10", run_step_schedule, {self}, tables}, rows);
}

TEST(ChildListActor, FollowsItsParentAndSpawnsAVariant4Record) {
    const Values placed{{self.u32(0x10), parent},
                        {parent.u16(0x0A), 100},
                        {parent.u16(0x2C), 200},
                        {parent.u16(0x30), 300},
                        {parent.u16(0x34), 400}};
    const Values followed{
        {self.u16(0x56), 100}, {self.u16(0x2E), 200}, {self.u16(0x32), 300}, {active, 1}, {self.u16(0x36), 400}};
    // The spawned record gets the actor's halves as they were before this call's follow: +0x2E is
    // copied as 5 although the actor ends at 200, and +0x56 as 8 although the actor ends at 100.
    // Copying after the follow would hand on the parent's values instead. A zero from the
    // allocator still moves to sub-state 1, so the spawn is not tried again.
    const Rows rows{
        {"ends when byte 0x800BF8BC reads 255", {{progress_800BF8BC, 0xFF}}, {}, {}, only({main_state, 3}), 3},
        {"waits for byte 0x800BF9DE",
         {{sub_state_05, 0}},
         {resident_80051C8C, 9},
         {{resident_80051C8C, self}},
         only({followed}),
         9},
        {"spawns",
         {{sub_state_05, 0}, {progress_800BF9DE, 8}, {self.u16(0x2E), 5}, {self.u16(0x54), {7, 8, 9}}},
         {resident_actor_alloc, spawned},
         {{resident_actor_alloc, self, 130, 3, 7}, {resident_80051C8C}},
         only({followed,
               {spawned.u32(0x1C), 0x80129C00},
               {spawned.u8(3), 4},
               {spawned.u16(0x2E), 5},
               {spawned.u16(0x54), {7, 8, 9}},
               {c0.u16(0x3A), 150},
               {c1.u16(0x3A), 150},
               {sub_state_05, 1}})},
        {"spawns nothing, goes on",
         {{sub_state_05, 0}, {progress_800BF9DE, 8}, {child_count, 0}},
         {resident_actor_alloc, 0},
         {{resident_actor_alloc}, {resident_80051C8C}},
         only({followed, {sub_state_05, 1}})},
        {"raises",
         {{sub_state_05, 1}, {c0.s16(8), 1343}, {c1.s16(8), 1344}, {progress_800BF9DE, 9}},
         {},
         {etc},
         only({followed, {c0.s16(8), 1407}, {self.u16(0x40), 8}, {sub_state_05, 2}})},
        {"counts down",
         {{sub_state_05, 2}, {self.u16(0x40), 0x8000}},
         {},
         {etc},
         only({followed, {self.u16(0x40), 0x7FFF}})},
        {"lowers while 705 or more",
         {{sub_state_05, 2}, {c0.s16(8), 705}, {c1.s16(8), 704}, {progress_800BF9DE, 15}},
         {},
         {etc},
         only({followed, {c0.s16(8), 641}, {sub_state_05, 3}})},
        {"lowers while 193 or more",
         {{sub_state_05, 3}, {c0.s16(8), 193}, {c1.s16(8), 192}},
         {},
         {etc},
         only({followed, {c0.s16(8), 129}})},
    };
    // The children's +0x08 moves by 64 a call and the bound is tested before the change, so a
    // child can end beyond it: 1343 rises to 1407 while 1344 stays, 705 falls to 641 and 193 to
    // 129. The count at +0x40 is unsigned, so 0x8000 goes down to 0x7FFF.
    play({"stage-d-20", follow_parent, {self}, tables + placed}, rows);
}

TEST(ChildListActor, SetsUpItsChildren) {
    // The second pointer leads to variant 2's entry. Its 7 goes to the child's +0x06, the 100, 200
    // and 300 to +0x08, +0x0A and +0x0C, and the -5 to resident_80051B04 as the last argument.
    const Values entries{{mem.u32(0x80149EBC), {0x80150000, 0x80150100}},
                         {mem.s16(0x80150100), {7, 100, 200, 300, -5}}};
    // The object count is compared as signed, so -1 is too few even for one child. child_count is
    // written even when set-up gives up, which is why those rows expect it beside state 3. The
    // 0xEE fill shows what set-up stores in a child: the three zeros at its start are real stores,
    // and byte 0x0E is left alone.
    play({"stage-d-41", set_up_variants_0_to_2, {self}, entries},
         {
             {"too few on the stack",
              {{variant, 1}, {object_stack_count, 3}},
              {},
              {},
              only({{child_count, 4}, {main_state, 3}})},
             {"a negative count",
              {{variant, 2}, {object_stack_count, -1}},
              {},
              {},
              only({{child_count, 1}, {main_state, 3}})},
             {"one child from variant 2's entry list",
              {{variant, 2}, {object_stack_count, 1}, fill(c0, 0x10, 0xEE)},
              {resident_8007AAE8, c0},
              {{resident_8007AAE8}, {resident_80051B04, c0, 12, -5}},
              only({{child_count, 1},
                    {self.u8(9), 1},
                    {main_state, 1},
                    {self.u8(0xB), 0},
                    {self.u8(0xD), 0},
                    {self.u32(0xC0), c0},
                    {c0.s16(0), {0, 0, 0, 7, 100, 200, 300}},
                    {c0.u8(0xE), 0xEE}})},
         });
    // Four objects are just enough for four children. The half at +0x0A is 1024 times the child's
    // index, so c1 has 1024 and c3 has 3072.
    play({"stage-d-41", set_up_variant_3, {self}},
         {
             {"too few", {object_stack_count, 3}, {}, {}, only({{child_count, 4}, {main_state, 3}})},
             {"variant 3, four children",
              {object_stack_count, 4},
              {resident_8007AAE8, {c0, c1, c2, c3}},
              {resident_8007AAE8, resident_8007AAE8, resident_8007AAE8, resident_8007AAE8},
              {{self.u32(0xC0), {c0, c1, c2, c3}},
               {c0.s16(0), {0, 64, 0, -1, 1024, 0, 0}},
               {c3.s16(0xA), 3072},
               {c1.s16(0xA), 1024},
               {c0.u16(0x3A), 873},
               {self.u8(0xB), 5},
               {self.s16(0x60), {13, 0x3CF7, 0x88D8, 0x88DF, 0x97D8, 0x97DF, 40, 80, -8}},
               {main_state, 1}}},
         });
}

TEST(ChildListActor, PlacesItsChildrenByItsParentsChildren) {
    const Values parents{{self.u32(0x10), parent},
                         {parent.u32(0xC0), {p0, p0, p0, p0}},
                         {p0.s16(0), {1, 2, 3, 0, 0x100, 0x200, 0x300}},
                         {object_stack_count, 4}};
    // Answers in place of the routine at 0x800844C0: it reads the input half at 0x1F8000C2 and
    // writes three halves from 0x1F8000C8. Adding 1 ties the result to the input, so the 873
    // stored by the set-up gives 874, while the 5 given beforehand would give 6.
    const auto turned = [](Machine& m) {
        m.set(mem.s16(0x1F8000C8), m[mem.s16(0x1F8000C2)] + 1);  // the input is 873 every time
        m.set(mem.s16(0x1F8000CA), 10);
        m.set(mem.s16(0x1F8000CC), 20);
        return 0;
    };
    // A child's first three halves are those of the matching child of the parent plus the turned
    // vector: 1 + 874, 2 + 10 and 3 + 20. The halves from +0x08 go one by one into the work area
    // at 0x1F800000 before the vector is turned by it. The child takes the first of them negated,
    // 0x100 as -0x100, and the other two unchanged.
    play({"stage-d-41", set_up_variant_4, {self}, parents},
         {{"four children",
           {{mem.s16(0x1F8000C2), 5}},
           {{resident_8007AAE8, {c0, c1, c2, c3}}, {0x800844C0, turned}},
           {etc,
            {0x80051794, 0x1F800000},
            {0x80084D10, 0x100, 0x1F800000},
            {0x80084EB0, 0x200, 0x1F800000},
            {0x80085050, 0x300, 0x1F800000},
            {0x800844C0, 0x1F800000, 0x1F8000C0, 0x1F8000C8},
            etc},
           {{c0.s16(0), {1 + 874, 2 + 10, 3 + 20, -1, -0x100, 0x200, 0x300}},
            {c0.u16(0x3A), 723},
            {c3.u16(0x3A), 723},
            {self.u32(0xC0), {c0, c1, c2, c3}},
            {main_state, 1},
            {self.s16(0x70), -8}}},
          {"too few", {object_stack_count, 3}, {}, {}, only({{child_count, 4}, {main_state, 3}})}});
    // Each offset of a child is read before the turned vector's part that is added to it.
    play({"stage-d-41", set_up_variant_4, {self}, parents},
         {{.name = "offsets in turn",
           .answers = {resident_8007AAE8, {c0, c1, c2, c3}},
           .accesses = {etc, 0x800844C0, load(c0.u16(0)), load(mem.u16(0x1F8000C8)), store(c0.u16(0)), load(c0.u16(2)),
                        load(mem.u16(0x1F8000CA)), store(c0.u16(2)), load(c0.u16(4)), load(mem.u16(0x1F8000CC)),
                        store(c0.u16(4)), etc}}});
}

// Each child's first angle is read once for its test and its change, and the schedule reads child 0's +0xC before
// the child_step.
TEST(ChildListActor, ReadsEachFirstAngleOnce) {
    // One pass of the child loop. child_count is loaded again after the store, so the loop's end
    // follows the count in memory and not a copy taken at the start.
    const Accesses stepped = {load(self.u32(0xC0)), load(c0.u16(8)), store(c0.u16(8)), load(child_count)};
    play({"stage-d-41", 0x80129C00, {self}, {tables, {child_count, 1}}},
         {{.name = "stepping",
           .given = {{main_state, 1}, {variant, 4}, {c0.s16(8), -128}},
           .accesses = {etc, stepped, etc}}});
    play({"stage-d-20", follow_parent, {self}, {tables, {child_count, 1}, {self.u32(0x10), parent}}},
         {{.name = "raises", .given = {{sub_state_05, 1}, {c0.s16(8), 1343}}, .accesses = {etc, stepped, etc}},
          {.name = "lowers in sub-state 2",
           .given = {{sub_state_05, 2}, {c0.s16(8), 800}},
           .accesses = {etc, stepped, etc}},
          {.name = "lowers in sub-state 3",
           .given = {{sub_state_05, 3}, {c0.s16(8), 300}},
           .accesses = {etc, stepped, etc}}});
    // The call to resident_800517F8 comes after the store, so it finds child 0 already advanced.
    play({"stage-d-10", run_step_schedule, {self}, tables},
         {{.name = "advances",
           .given = {sub_state_05, 5},
           .answers = {resident_8007778C, 1},
           .accesses = {etc, load(self.u32(0xC0)), load(c0.u16(0xC)), load(child_step), store(c0.u16(0xC)),
                        resident_800517F8}}});
}

}  // namespace
}  // namespace test
