/*
 * Plays step handlers of the stage-a overlay by address on prepared memory and checks the returned
 * value, the calls, the stores and the order of accesses. The handlers seen here in several steps
 * keep their progress in `step`, so a call does one step's work and returns 0 until the sequence
 * reports 1. Rows name the step and values they start from instead of relying on the row before.
 * Only the run of the timed eight steps keeps one machine over many calls, since its counter and
 * saved position must carry over. Some handlers also meet through shared fields, such as the
 * record pointer at +0x14 and the three rest values at +0x48.
 */
#include "tests/overlays/stage-a/variant-handlers/variant_handler.h"

namespace test::variant_handlers {
namespace {

// These offsets overlap with other uses. +0x4A is the vertical speed of the leap, but also the
// middle value of the three starting at +0x48, so a list such as {-256, 0, 32} written at +0x48
// sets the vertical speed to 0 as well. What the field means depends on the handler being played.
constexpr Place speed = self.s16(0x44), vertical_speed = self.s16(0x4A), timer = self.s16(0x40);
constexpr Address resident_8006CBA8 = 0x8006CBA8;
// +0x48, +0x4A, +0x4C: the per-call steps of the hop to the fixed point, the rest position of the jitter sequences
constexpr Place per_call_steps = self.s16(0x48), rest_position = self.s16(0x48);

// `play` takes the overlay, the address, the arguments, the starting memory and the answers of
// called functions; a row adds its name, its own starting values, answers, expected calls,
// expected memory and result. Memory that is not given reads as 0, which the row "0x800BF860 at 0"
// relies on.
TEST(HoldSteps, StoreTheProgressWordAndHoldTheMainActor) {
    constexpr Place progress_word = mem.u32(0x800BF860), scratch_1F800190 = mem.u16(0x1F800190);
    play({"stage-a", 0x801398C0, {self}}, {{"stores", {}, {}, {}, only({progress_word, self}), 1}});
    play({"stage-a", 0x801398D0}, {{.name = "0x800BF860 at 0", .result = 1},
                                   {.name = "0x800BF860 not 0", .given = {progress_word, self}, .result = 0}});

    // The 9s let the clearing show: had these places started at 0, a missing store of 0 would
    // leave the same memory behind.
    const Values given = {{scratch_1F800190, {9, 9}}, {mem.u16(0x1F80016C), 0x20}, {main_actor.u8(6), 9}};
    // These rows are played against two handlers. They hold for 0x801399B4 only while
    // progress_800BF80F is 0, because a set byte makes its step 1 go on instead of copying. Step 3
    // is past the working steps: it changes nothing and still returns 0.
    const Rows holding = {
        {"step 0", {}, {}, {}, only({{scratch_1F800190, {0, 0}}, {main_actor.u8(5), {31, 0}}, {step, 1}}), 0},
        {"copies 0x1F80016C", {step, 1}, {}, {}, only({scratch_1F800190, 0x20}), 0},
        {"step 3", {step, 3}, {}, {}, only(), 0},
    };
    play({"stage-a", 0x8013992C, {self}, given}, holding);
    // The byte at 0x800BFA35 decides the result, not the work: the copy of 0x20 still happens in
    // the call that returns 1.
    play({"stage-a", 0x8013992C, {self}, given},
         {{"0x800BFA35 is 3", {{step, 1}, {mem.u8(0x800BFA35), 3}}, {}, {}, only({scratch_1F800190, 0x20}), 1}});
    play({"stage-a", 0x801399B4, {self}, given}, holding);
    // The byte at 0x800BF80F drives this handler both ways. Set, it takes step 1 to step 2 and
    // writes 0 in place of the 0x20 copy; step 2 then puts the main actor on the point again while
    // the byte stays set. Once it is clear, the handler returns 1 and touches nothing.
    play(
        {"stage-a", 0x801399B4, {self}, {given, {progress_800BF80F, 1}}},
        {
            {"0x800BF80F set", {step, 1}, {}, {}, only({{scratch_1F800190, 0}, {step, 2}}), 0},
            {"holds", {step, 2}, {}, {}, only({at_point(main_actor, 17850, -6975, 4160), {main_actor.u8(0x2A), 6}}), 0},
            {"0x800BF80F clear", {{step, 2}, {progress_800BF80F, 0}}, {}, {}, only(), 1},
        });
}

// A start, a move and an arrival for two handlers that share their arithmetic. The arguments of
// atan2 are target minus position, z first: from (13000, 4000) to (12917, 4339) gives 339 and -83
// for the leap, and from (12600, 4000) to (12500, 4567) gives 567 and -100 for the walk.
TEST(LeapAndWalkSteps, LeapAndWalk) {
    constexpr Place progress_800BFA42 = mem.u8(0x800BFA42), gravity = self.s16(0x50), x_factor = self.s16(0x48);
    // The fixed answers make the signs and the scaling visible. The heading is the negated angle,
    // 100 to -100, and cos and sin are asked with that value. The x factor is cos / 16, -4096 to
    // -256. The z factor is the negated sine scaled down: 1 becomes -1, which fits negating before
    // an arithmetic shift by 4, as shifting first would give 0.
    const Answers trigonometry = {{math::atan2, 100}, {math::cos, -4096}, {math::sin, 1}};
    const Calls cos_and_sin = {{math::cos, -100}, {math::sin, -100}};
    const Values heading_set = {{step, 1}, {heading, -100}, {x_factor, -256}, {self.s16(0x4C), -1}};
    // The list at x_factor fills +0x48, +0x4A and +0x4C: x factor -256, vertical speed 0, z factor
    // 32. A factor times the speed is a step in 1/65536 units: -256 * 2048 moves x by -8 and 32 *
    // 2048 moves z by 1.
    const Values moving = {{step, 1}, {speed, 2048}, {x_factor, {-256, 0, 32}}, {gravity, 256}};
    // Gravity is added first and the new vertical speed moves y in 1/256 units: 0 + 256 gives one
    // unit, -5700 to -5699. The sum is limited to 14336: 14300 + 256 is cut back, so y moves by
    // 56. The test for a positive speed uses the value before gravity, so a start at 0 stays in
    // step 1 and a start at 1 goes to step 2. In step 2, x reaching 12917 also sets z to 4339.
    // Landing depends on y: -5137 + 1 reaches -5136 and all three coordinates are set, even from
    // step 1.
    play({"stage-a", 0x80139A9C, {self}, {at_point(self, 13000, -5700, 4000), {flags_0B, 0x81}}, trigonometry},
         {
             {"sets up the leap",
              {mem.u32(0x800ECF68), 4},
              {},
              {{math::atan2, 339, -83},
               cos_and_sin,
               {resident_80041718, self, 102, 0},
               {resident_8006CBA8, self + 0x2C}},
              only({heading_set,
                    {flags_0B, 1},
                    {main_actor.u8(0x1EC), 8},
                    {vertical_speed, -6144},
                    {gravity, 416},
                    {speed, 3072},
                    {self.u32(0x7C), 0x80017FE8},
                    {self.u32(0x3C), 4}}),
              0},
             {"moves",
              moving,
              {},
              {resident_8006CBA8},
              only({at_point(self, 12992, -5699, 4001), {vertical_speed, 256}}),
              0},
             {"the speed turns positive",
              {moving, {vertical_speed, 1}},
              {},
              {{resident_80041718, self, 103, 8}, resident_8006CBA8},
              {step, 2},
              0},
             {"moves in step 2",
              {moving, {step, 2}, {x, 12925}, {vertical_speed, 14300}},
              {},
              {resident_8006CBA8},
              only({at_point(self, 12917, -5644, 4339), {vertical_speed, 14336}}),
              0},
             {"at the fixed point",
              {moving, {y, -5137}},
              {},
              {{resident_80074590, 23, -8, 0}, {resident_80041718, self, 104, 8}},
              {at_point(self, 12917, -5136, 4339), {flags_0B, 0x80}},
              1},
         });
    // The step change looks at x as it was before the move: from 12600 the walk ends at 12592 yet
    // stays in step 1, while a start at 12599 goes to step 2. Arrival is judged after the move:
    // 12508 - 8 reaches 12500, and z is then set to 4567 whatever the move had left there.
    play({"stage-a", 0x80139CEC, {self}, at_point(self, 12600, 0, 4000), trigonometry},
         {
             {"starts",
              {},
              {},
              {{math::atan2, 567, -100}, cos_and_sin},
              only({heading_set, {speed, 2048}, {progress_800BFA42, 0x84}}),
              0},
             {"walks", moving, {}, {}, only({{x, 12592}, {z, 4001}}), 0},
             {"x below 12600", {moving, {x, 12599}}, {}, {}, {{step, 2}, {progress_800BFA42, 0x85}}, 0},
             {"arrives", {moving, {step, 2}, {x, 12508}}, {}, {}, only({{x, 12500}, {z, 4567}}), 1},
         });
}

// `marked` ties a store to the address of the instruction that makes it, so these rows tell apart
// stores that leave the same memory. They also cover stores that change nothing, such as a 0
// written over a 0.
TEST(HoldSteps, MarkTheirStoresAtTheirOwnInstructions) {
    constexpr Place scratch_1F800190 = mem.u16(0x1F800190), scratch_1F800192 = mem.u16(0x1F800192);
    play({"stage-a", 0x801398C0, {self}},
         {{.name = "stores", .stores = {{mem.u32(0x800BF860), self, marked(0x801398C4)}}}});
    // 0x1F80016C is not given here, so the copied value is 0; the mark is what shows that the copy
    // ran.
    play({"stage-a", 0x8013992C, {self}},
         {{.name = "copies 0x1F80016C", .given = {step, 1}, .stores = {{scratch_1F800190, 0, marked(0x80139990)}}}});
    // With progress_800BF80F set for the whole table, step 0 still runs as usual; the byte only
    // matters from step 1 on. The three coordinates are stored as separate halves at +0x2E, +0x32
    // and +0x36.
    play({"stage-a", 0x801399B4, {self}, {progress_800BF80F, 1}},
         {
             {.name = "step 0",
              .stores = {{scratch_1F800190, 0, marked(0x801399F8)},
                         {scratch_1F800192, 0, marked(0x80139A00)},
                         {main_actor.u8(5), 31, marked(0x80139A08)},
                         {main_actor.u8(6), 0, marked(0x80139A0C)},
                         {step, 1, marked(0x80139A14)}}},
             {.name = "0x800BF80F set",
              .given = {step, 1},
              .stores = {{scratch_1F800190, 0, marked(0x80139A40)}, {step, 2, marked(0x80139A54)}}},
             {.name = "held",
              .given = {step, 2},
              .stores = {{main_actor.s16(0x2E), 17850, marked(0x80139A74)},
                         {main_actor.s16(0x32), -6975, marked(0x80139A7C)},
                         {main_actor.s16(0x36), 4160, marked(0x80139A84)},
                         {main_actor.u8(0x2A), 6, marked(0x80139A8C)}}},
         });
}

TEST(LeapAndWalkSteps, MarkEachMoveAtItsOwnStores) {
    // These are the 32-bit positions with the fraction in the lower half. Memory is little-endian,
    // so the upper half at +0x2E, +0x32 and +0x36 is the whole coordinate that the other rows read
    // as x, y and z. A store to one changes the other.
    constexpr Place fine_x = self.u32(0x2C), fine_y = self.u32(0x30), fine_z = self.u32(0x34),
                    x_factor = self.s16(0x48);
    // The full words are expected as `any` below, since the tests of the moves already fix their
    // whole parts; what counts here is which instruction stores them and in what order.
    const Values moving = {{step, 1}, {speed, 2048}, {x_factor, {-256, 0, 32}}, {self.s16(0x50), 256}};
    // the arrival and the limit of the vertical speed are blocks of their own, which a move short of them passes by
    play({"stage-a", 0x80139A9C, {self}, at_point(self, 13000, -5700, 4000)},
         {
             {.name = "moves in step 1",
              .given = moving,
              .stores = {{fine_x, any, marked(0x80139C00)},
                         {fine_z, any, marked(0x80139C1C)},
                         {vertical_speed, 256, marked(0x80139C40)},
                         {fine_y, any, marked(0x80139C6C)}}},
             {.name = "moves in step 2",
              .given = {moving, {step, 2}, {x, 12925}, {vertical_speed, 14300}},
              .stores = {{fine_x, any, marked(0x80139C00)},
                         {fine_z, any, marked(0x80139C1C)},
                         {x, 12917, marked(0x80139C24)},
                         {z, 4339, marked(0x80139C2C)},
                         {vertical_speed, 14556, marked(0x80139C40)},
                         {vertical_speed, 14336, marked(0x80139C58)},
                         {fine_y, any, marked(0x80139C6C)}}},
         });
    // The ordinary move is stored first and the arrival then overwrites the whole parts, so x and
    // z are each written twice in this call.
    play({"stage-a", 0x80139CEC, {self}, at_point(self, 12600, 0, 4000)},
         {{.name = "arrives",
           .given = {moving, {step, 2}, {x, 12508}},
           .stores = {{fine_x, any, marked(0x80139E0C)},
                      {fine_z, any, marked(0x80139E28)},
                      {x, 12500, marked(0x80139E34)},
                      {z, 4567, marked(0x80139E40)}}}});
    // This handler and the one at 0x8013A630 use the same byte at +0x5F, but write 1 and 2 to it.
    // The byte is stored before the step advances.
    play({"stage-a", 0x8013A578, {self}},
         {{.name = "step 0 writes placement byte 1",
           .stores = {{self.u8(0x5F), 1, marked(0x8013A5C0)}, {step, 1, marked(0x8013A5CC)}}}});
    play({"stage-a", 0x8013A630, {self}},
         {{.name = "step 0 writes placement byte 2",
           .stores = {{self.u8(0x5F), 2, marked(0x8013A660)}, {step, 1, marked(0x8013A66C)}}}});
}

// `accesses` lists loads, stores and calls in the order they happen, with `etc` standing for a
// stretch that is not spelled out. Order matters where a value is read again after a call or
// tested before it is changed: the vertical speed is loaded once for the test and once more for
// adding gravity.
TEST(LeapAndWalkSteps, ReadInTheOrderOfTheirSteps) {
    constexpr Place gravity = self.s16(0x50), placement_byte = self.u8(0x5F), x_factor = self.s16(0x48),
                    z_factor = self.s16(0x4C);
    constexpr Place fine_x = self.u32(0x2C), fine_z = self.u32(0x34);
    play({"stage-a", 0x80139A9C, {self}},
         {
             {.name = "sets up the heading", .accesses = {etc, load(z), load(x), math::atan2, etc}},
             // the x half is tested between the two moves; the horizontal speed is read before the gravity
             {.name = "moves",
              .given = {{step, 1}, {x, 13000}},
              .accesses = {load(step), load(vertical_speed), load(x_factor), load(speed), load(z_factor), load(fine_x),
                           store(fine_x), load(x), load(fine_z), store(fine_z), load(vertical_speed), load(gravity),
                           store(vertical_speed), etc}},
         });
    // The step is loaded again after the trigonometry calls and stored last, so the factors and
    // the speed are already in place when the step becomes 1.
    play({"stage-a", 0x80139CEC, {self}},
         {{.name = "starts", .accesses = {etc, math::sin, store(z_factor), load(step), store(speed), store(step, 1)}}});
    play({"stage-a", 0x8013A578, {self}},
         {
             {.name = "step 0 writes placement byte 1",
              .accesses = {load(step), resident_80041718, load(step), store(placement_byte, 1), store(step, 1)}},
             {.name = "step 1 places it",
              .given = {step, {1, 1}},
              .accesses = {etc, store(y), load(flags_0B), store(heading, 1300), store(flags_0B), etc}},
         });
    // Even without a call in between, the step is read twice: once to choose the branch and once
    // for the advance.
    play({"stage-a", 0x8013A630, {self}},
         {{.name = "step 0 writes placement byte 2",
           .accesses = {load(step), load(step), store(placement_byte, 2), store(step, 1)}}});
}

TEST(LeapAndWalkSteps, PoseOnTheFinishByteAndWaitForPlacementByte3) {
    constexpr Place placement_byte = self.u8(0x5F);
    // The list {1, 1} sets the step and the value right after it; with the step alone at 1 the
    // handler waits. The flags start at 0x7F so that both effects show: the low six bits are
    // cleared and 0x80 is set, giving 0xC0.
    play({"stage-a", 0x8013A578, {self}, {flags_0B, 0x7F}},
         {
             {"step 0 writes placement byte 1",
              {},
              {},
              {{resident_80041718, self, 10, 0}},
              only({{placement_byte, 1}, {step, 1}}),
              0},
             {"waits", {step, 1}, {}, {}, only(), 0},
             {"placed",
              {step, {1, 1}},
              {},
              {},
              only({{x, 13413}, {y, -5772}, {heading, 1300}, {flags_0B, 0xC0}, {mem.u8(0x800BFA42), 0x82}}),
              1},
         });
    // The handler writes 2 itself and then waits for 3, which it does not write in either step, so
    // the change has to come from elsewhere. A byte still at 2 causes no call and no store.
    play({"stage-a", 0x8013A630, {self}},
         {
             {"step 0 writes placement byte 2", {}, {}, {}, only({{placement_byte, 2}, {step, 1}}), 0},
             {"placement byte 2 waits", {{step, 1}, {placement_byte, 2}}, {}, {}, only(), 0},
             {"placement byte 3", {{step, 1}, {placement_byte, 3}}, {}, {{resident_80041718, self, 0, 0}}, only(), 1},
         });
}

// A failed spawn leaves the step at 0 and makes no further call, so the next call tries again.
// Only a nonzero answer is kept at +0x14, and the wait in step 1 then ends on any nonzero byte at
// 0x800BF80E, here 255.
TEST(SequenceSteps, SpawnTheChildAndSetItsByte05) {
    constexpr Address spawn_eight_variant_object = 0x801238D0;
    constexpr Place child = self.u32(0x14);
    play({"stage-a", 0x8013BF30, {self}},
         {
             {"none allocated", {}, {}, {{spawn_eight_variant_object, self, 4}}, only(), 0},
             {"spawns",
              {},
              {spawn_eight_variant_object, other},
              {spawn_eight_variant_object, {resident_800440E4, main_actor, 207, 2}},
              only({{child, other}, {mem.u8(0x800BFA38), 2}, {step, 1}}),
              0},
             {"waits", {step, 1}, {}, {}, only(), 0},
             {"0x800BF80E set", {{step, 1}, {mem.u8(0x800BF80E), 255}}, {}, {}, only(), 1},
         });
    // This step follows the pointer at +0x14 without a step of its own and finishes in one call,
    // so the spawn must have stored the child before it runs.
    play({"stage-a", 0x8013BFD0, {self}, {child, other}},
         {{"writes the child's +5", {}, {}, {}, only({other.u8(5), 1}), 1}});
}

TEST(SequenceSteps, MarkTheirStoresAtTheirOwnInstructions) {
    // The pointer is stored before the step, so step 1 is never entered without a child.
    play({"stage-a", 0x8013BF30, {self}, {}, {0x801238D0, other}},
         {{.name = "spawns",
           .stores = {{mem.u8(0x800BFA38), 2, marked(0x8013BF88)},
                      {self.u32(0x14), other, marked(0x8013BF8C)},
                      {step, 1, marked(0x8013BFA8)}}}});
    play({"stage-a", 0x8013BFD0, {self}, {self.u32(0x14), other}},
         {{.name = "writes the child's +5", .stores = {{other.u8(5), 1, marked(0x8013BFD8)}}}});
}

// The record at +0x14 is moved, not self; self keeps the timer and the planned steps. The timer is
// lowered first and acted on in the same call, so a value of 1 is the last call of a phase: it
// starts step 2 after the wait and places the record after the hop.
TEST(SequenceSteps, HopToTheFixedPoint) {
    // Planning divides the distance, in 1/256 units, by 30 calls. From (14219, -8944, 7766) to
    // (14249, -8945, 7826) that is 30, -1 and 60, giving 256, -8 and 512; -256 / 30 is cut toward
    // zero. Thirty steps of -8 fall short of a whole unit, so the last call writes the point
    // itself. While moving, y gets its planned step plus the vertical speed before that is raised
    // by 832: 512 - 1280 is -768, or -3 units, and the speed becomes -448.
    play({"stage-a", 0x8013B49C, {self}, {{self.u32(0x14), other}, {other.u8(5), 9}, {timer, 1}}},
         {
             {.name = "step 0",
              .calls = {{resident_800440E4, main_actor, 0x8098, 4}},
              .result = 0,
              .stores = {{other.u8(5), 0, marked(0x8013B510)},
                         {timer, 15, marked(0x8013B520)},
                         {step, 1, marked(0x8013B570)}}},
             {"waits", {{step, 1}, {timer, 2}}, {}, {}, only({timer, 1}), 0},
             {"timer runs out",
              {step, 1},
              {},
              {{0x8004ED0C, 157, 1}, {0x8004D650, 157, 1}},
              only({{other.u8(5), 2}, {timer, 0}, {step, 2}}),
              0},
             {"plans the move",
              {{step, 2}, at_point(other, 14219, -8944, 7766)},
              {},
              {},
              only({{timer, 30}, {self.s16(0x50), -12288}, {per_call_steps, {256, -8, 512}}, {step, 3}}),
              0},
             {"moves",
              {{step, 3}, {timer, 2}, {per_call_steps, {256, 512, 768, 0, -1280}}},
              {},
              {},
              only({at_point(other, 1, -3, 3), {timer, 1}, {self.s16(0x50), -448}}),
              0},
             {"at the fixed point",
              {step, 3},
              {},
              {{resident_80074590, 56, 22, 0}, {resident_80074590, 42, 20, 0}},
              {at_point(other, 14249, -8945, 7826), {other.u8(0), 1}, {other.u8(3), 2}, {other.u8(5), 0}},
              1},
         });
}

TEST(SequenceSteps, ReadTheirStepAndCounterAsOftenAndWhenTheGameDoes) {
    // The counter of the timed steps sits at +0x42, apart from the hop's timer at +0x40, so the
    // two do not share a field.
    constexpr Place moved_record = self.u32(0x14), counter = self.s16(0x42);
    play({"stage-a", 0x8013B49C, {self}, {moved_record, other}},
         {
             {.name = "step 0",
              .accesses = {load(step), load(moved_record), etc, resident_800440E4, load(step), store(timer, 15),
                           store(step, 1)}},
             // the step as read on entry
             {.name = "plans the move",
              .given = {step, 2},
              .accesses = {load(step), load(moved_record), load(other.s16(0x2E)), etc, store(self.s16(0x50)),
                           store(step, 3), etc}},
         });
    // The handler jumps through this table in memory, so it must be given before the handler can
    // run. Step n uses word n: step 1 loads 0x8010A3AC, four bytes past the start. The eight words
    // serve steps 0 to 7; step 8 lies past them.
    const Values table = {
        mem.u32(0x8010A3A8),
        {0x8013B764, 0x8013B788, 0x8013B7B8, 0x8013B804, 0x8013B840, 0x8013B88C, 0x8013B8CC, 0x8013B8FC}};
    constexpr Record record_800E8008{0x800E8008};
    // The position of this record is 0xC further on than in the other records, so its z is at 0x36
    // + 0xC = 0x42. That value is saved to +0x52 as the base for the later jitter, with the step
    // already advanced to 4 before the store. The counter is read afresh for each test, after
    // calls too.
    play(
        {"stage-a", 0x8013B6FC, {self}, table, {0x8006CDCC, 1}},
        {
            {.name = "step 1",
             .given = {{step, 1}, {counter, 7}},
             .accesses = {etc, load(step), load(mem.u32(0x8010A3AC)), load(counter), resident_80074590, etc}},
            {.name = "step 3 saves the base values",
             .given = {{step, 3}, {counter, 1}},
             .accesses = {etc, store(self.s16(0x50)), load(step), load(record_800E8008.u16(0x42)), store(step, 4),
                          store(self.s16(0x52)), etc}},
            {.name = "jitters",
             .given = {{step, 8}, {counter, 207}},
             .accesses = {etc, resident_800521F4, load(counter), resident_80074590, load(counter), resident_rand, etc}},
        });
}

// One long run checks the timing from call 1 to 310, and single rows then reach the branches that
// this run does not take.
TEST(SequenceSteps, RunTheTimedEightSteps) {
    constexpr Address run_timed_eight_steps = 0x8013B6FC, resident_8006CDCC = 0x8006CDCC;
    constexpr Record record_800E8008{0x800E8008};
    constexpr Place counter = self.s16(0x42), variant_choice_byte = mem.u8(0x800BFA43);
    const Values table = {
        mem.u32(0x8010A3A8),
        {0x8013B764, 0x8013B788, 0x8013B7B8, 0x8013B804, 0x8013B840, 0x8013B88C, 0x8013B8CC, 0x8013B8FC}};
    // Gives the calls expected in call t. The order of the tests matters: 160 is a multiple of 16
    // but has its own cue, so the range before it stops short of 160. From 200 to 309 the jitter
    // draws three random numbers per call, and cue 47 joins on multiples of 8 up to 288. Call 310
    // makes no calls.
    const auto cues_at = [](int t) -> Calls {
        const Calls step_calls = {{resident_800521F4, 0, 0, 129, 2}},
                    jitter = {resident_rand, resident_rand, resident_rand}, cue_47 = {{resident_80074590, 47, -10, 0}};
        if (t == 1) return {{resident_800312D4, 2316, self + 0x2C, -10}};
        if (t < 46 && t % 8 == 0) return {{resident_80074590, 49, -20, 0}};
        if (t == 115) return {{resident_8006CBA8, 0x1F8000DC}, {0x8006CC1C, 0x800E8008, 0x80147944, 30}};
        if (t == 116 || t == 117) return {{resident_8006CDCC, 0x800E8008}};
        if (t < 160 && t % 16 == 0) return {{resident_80074590, 28, -18, 0}};
        if (t == 160) return cue_47;
        if (t == 165 || t == 175) return {{resident_80074590, 48, -15, 0}};
        if (t < 200 || t == 310) return {};
        return t % 8 == 0 && t < 296 ? Calls{step_calls, cue_47, jitter} : Calls{step_calls, jitter};
    };
    Machine machine("stage-a");
    // The two answers of resident_8006CDCC make the handler ask twice, in calls 116 and 117, and
    // go on at the second.
    machine.given({table, at_point(record_800E8008 + 0xC, 100, 200, 300)})
        .answer(resident_800312D4, 1)
        .answer(resident_8006CDCC, {0, 1})
        .answer(resident_rand, 7);
    // The state carries over, so an assertion stops the run at the first wrong call instead of
    // letting the error spread to the later ones.
    for (int t = 1; t <= 310; ++t) {
        // With the random answer fixed at 7, the offset is -4 from call 200 and -2 from call 256,
        // so the jitter gets smaller. It does not add up: the position is rebuilt from the saved
        // base values, giving 96 for x in each call up to 255. The last call draws no numbers and
        // leaves the record where call 309 put it.
        const int off = t < 200 ? 0 : t < 256 ? -4 : -2;
        ASSERT_EQ(machine.call(run_timed_eight_steps, self), t == 310) << t;
        ASSERT_THAT(machine, Called(cues_at(t))) << t;
        ASSERT_THAT(machine, Holds({{variant_choice_byte, t < 46    ? 0
                                                          : t < 160 ? 3
                                                          : t < 220 ? 4
                                                                    : 5},
                                    at_point(record_800E8008 + 0xC, 100 + off, 200 + off, 300 + off)}))
            << t;
    }
    // A 0 from resident_800312D4 leaves even the counter unchanged, so the timing starts only once
    // that call succeeds. The limits are passed by reaching or exceeding them: 1001 still ends
    // step 6. Count 160 also moves step 3 straight on to step 5, although resident_8006CDCC
    // answered 0.
    play({"stage-a", run_timed_eight_steps, {self}, table},
         {
             {"resident_800312D4 answering 0", {}, {}, {resident_800312D4}, only(), 0},
             {.name = "writes 3",
              .given = {{step, 1}, {counter, 45}},
              .result = 0,
              .stores = {{counter, 46, marked(0x8013B730)},
                         {variant_choice_byte, 3, marked(0x8013B8E4)},
                         {step, 2, marked(0x8013B8F8)}}},
             {.name = "writes 5",
              .given = {{step, 6}, {counter, 1000}},
              .result = 0,
              .stores = {{counter, 1001, marked(0x8013B730)},
                         {variant_choice_byte, 5, marked(0x8013B8E4)},
                         {step, 7, marked(0x8013B8F8)}}},
             {"resident_8006CDCC answers 0",
              {{step, 3}, {counter, 159}},
              {},
              {resident_8006CDCC, resident_80074590},
              only({{step, 5}, {counter, 160}, {variant_choice_byte, 4}}),
              0},
         });
}

TEST(JitterSequences, ReadTheStepFirstAndPlaceTheRecordFieldByField) {
    // The handlers find the moved record through the pointer at 0x800BF844, and the half at +4
    // that lets them start through a second pointer at self +0x38. Both must be given before any
    // step runs.
    const Values given = {{mem.u32(0x800BF844), other}, {self.u32(0x38), record_2}, {record_2.u16(4), 1}};
    play({"stage-a", 0x8013BFE4, {self}, given},
         {{.name = "finishes",
           .given = {{step, 2}, {finish_byte, 1}},
           .accesses = {load(step), load(mem.u32(0x800BF844)), etc, load(finish_byte), load(rest_position),
                        store(other.s16(0x2E)), load(self.s16(0x4A)), store(other.s16(0x32)), load(self.s16(0x4C)),
                        store(other.s16(0x36)), etc}}});
    // The step is loaded again after the call, and the counter is cleared before the new step is
    // stored, so step 2 starts counting from 0.
    play({"stage-a", 0x8013C170, {self}, given},
         {{.name = "waits",
           .given = {step, 1},
           .accesses = {load(step), load(mem.u32(0x800BF844)), etc, resident_800521F4, load(step),
                        store(self.s16(0x72), 0), store(step, 2), etc}}});
}

// One handler places the record and saves the rest position; the two others read the same three
// fields at +0x48 to shake the record around it.
TEST(JitterSequences, JitterTheRecordAt0x800BF844) {
    constexpr Place counter = self.s16(0x72), half_04 = record_2.u16(4);
    const Values given = {{mem.u32(0x800BF844), other},
                          {self.u32(0x38), record_2},
                          {rest_position, {100, 200, 300}},
                          {other.u32(0xC0), record_3}};
    // The answers 16, 15 and 1 turn into offsets +7, -8 and +6, which fits 7 minus the low four
    // bits. So x 100 becomes 107, y 200 becomes 192 and z 300 becomes 306, within a range of -8 to
    // 7.
    const Values jittered = at_point(other, 107, 192, 306);
    const Answers randoms = {resident_rand, {16, 15, 1}};
    const Calls jitter = {resident_rand, resident_rand, resident_rand},
                main_actor_call = {{resident_800440E4, main_actor, 0x80B4, 4}};
    play({"stage-a", 0x8013C860, {self}, {given, {other.u8(6), 9}, {other.u8(0x5E), 9}, {other.s16(0x60), -1}}},
         {
             {"placed",
              {},
              {},
              {},
              only({at_point(other, 6800, -4702, 11500),
                    {rest_position, {6800, -4702, 11500}},
                    {other.u8(5), {1, 0}},
                    {other.u8(0x5E), 0},
                    {other.s16(0x60), 0}}),
              1},
         });
    // The counter at +0x72 selects the sound arguments when the wait ends: -1 gives 15 and 5,
    // while 0 gives 49 and 8. On the finish byte the three random numbers are still drawn, but the
    // record ends exactly on the rest position.
    play({"stage-a", 0x8013BFE4, {self}, given, randoms},
         {
             {"step 0", {}, {}, {{resident_80041718, self, 17, 4}, main_actor_call}, only({step, 1}), 0},
             {"waits", {step, 1}, {}, {}, only(), 0},
             {"calls with 49",
              {{step, 1}, {half_04, 1}},
              {},
              {{resident_800521F4, 0, 0, 160, 4}, {resident_80074590, 49, 8, 0}},
              only({step, 2}),
              0},
             {"calls with 15",
              {{step, 1}, {half_04, 1}, {counter, -1}},
              {},
              {resident_800521F4, {resident_80074590, 15, 5, 0}}},
             {"jitters", {step, 2}, {}, jitter, only(jittered), 0},
             {"on the rest position",
              {{step, 2}, {finish_byte, 1}},
              {},
              jitter,
              only(at_point(other, 100, 200, 300)),
              1},
         });
    // Here the call that ends the wait already jitters. Step 2 then counts its runs: 6 becomes 7
    // and moves to step 3, which jitters until the finish byte is set. Unlike the handler above,
    // the finishing call draws no random numbers, and x ends at 150, which is 50 past the rest
    // value, while y and z return to theirs.
    play({"stage-a", 0x8013C170, {self}, given, randoms},
         {
             {"step 0", {}, {}, {{resident_80041718, self, 18, 4}, main_actor_call}, only({step, 1}), 0},
             {"waits", {step, 1}, {}, {}, only(), 0},
             {"record +4 set",
              {{step, 1}, {half_04, 1}, {counter, 9}},
              {},
              {{resident_800521F4, 0, 0, 240, 8}, jitter},
              only({jittered, {step, 2}, {counter, 0}}),
              0},
             {"counts",
              {{step, 2}, {counter, 4}},
              {},
              {{resident_80074590, 49, 6, 0}, jitter},
              only({jittered, {counter, 5}}),
              0},
             {"seventh run", {{step, 2}, {counter, 6}}, {}, jitter, {step, 3}, 0},
             {"not finished", {step, 3}, {}, jitter, only(jittered), 0},
             {"finishes",
              {{step, 3}, {finish_byte, 1}},
              {},
              {{resident_800312D4, 2330, other + 0x2C, -10}, {resident_80051B04, record_3, 12, 107}},
              only({at_point(other, 150, 200, 300), {other.s16(0x54), 3000}}),
              1},
         });
}

TEST(JitterSequences, MarkTheirStepsAtTheirOwnStores) {
    constexpr Place counter = self.s16(0x72);
    // With the half at +4 already set, step 1 goes on in its first call instead of waiting.
    const Values given = {{mem.u32(0x800BF844), other}, {self.u32(0x38), record_2}, {record_2.u16(4), 1}};
    play({"stage-a", 0x8013BFE4, {self}, given},
         {
             {.name = "step 0", .stores = {{step, 1, marked(0x8013C070)}}},
             {.name = "calls with 49", .given = {step, 1}, .stores = {{step, 2, marked(0x8013C0CC)}}},
         });
    // the first three steps share one block for their advance
    const Values jittered = {{other.s16(0x2E), any, marked(0x8013C30C)},
                             {other.s16(0x32), any, marked(0x8013C324)},
                             {other.s16(0x36), any, marked(0x8013C338)}};
    // The new step is stored before the three coordinates, so a call that advances from step 1 or
    // 2 still goes on to the jitter. The counter is stored ahead of both.
    play({"stage-a", 0x8013C170, {self}, given},
         {
             {.name = "step 0", .stores = {{step, 1, marked(0x8013C27C)}}},
             {.name = "record +4 set",
              .given = {step, 1},
              .stores = {{counter, 0, marked(0x8013C224)}, {step, 2, marked(0x8013C27C)}, jittered}},
             {.name = "seventh run",
              .given = {{step, 2}, {counter, 6}},
              .stores = {{counter, 7, marked(0x8013C254)}, {step, 3, marked(0x8013C27C)}, jittered}},
         });
}

}  // namespace
}  // namespace test::variant_handlers
