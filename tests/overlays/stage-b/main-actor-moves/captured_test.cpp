/*
 * Runs the guest routine that takes the main actor through being held, thrown and mounted, one
 * step per row, and compares the calls, final values, access order and store marks with what is
 * expected. A byte, sub_state, picks the step through a table of fourteen handlers: 0 to 8 seize,
 * drop, throw and land the actor, and 9 to 12 bring it onto a mount and off again with a spring.
 * One scene holds the table and the starting values, and rows override what they test. The chain
 * shows in the sub_state that one row leaves and a later row is given.
 */
#include <vector>

#include "tests/overlays/stage-b/main-actor-moves/player.h"
#include "tests/support/scripted_host.h"

namespace test::moves {
namespace {

// fall_speed is signed and counts 256ths of a unit of y per frame, with positive meaning down: the
// take-off sets -16384, and 14336 moves y by 56.
constexpr Place fall_speed = self.s16(0x50), recovery = self.s16(0x172), jump_phase = self.u8(0x145),
                action = self.u8(0x146);
// action and recovery start above zero, so a row that expects 0 proves that the step stored it.
// The table is indexed by sub_state, so the order of its words matters: sub_state 8 runs the ninth
// one, and a swapped pair would send rows into another step's code.
const Scene captured{"stage-b-01",
                     0x801139F4,
                     {self},
                     {holding(),
                      {action, 1},
                      {recovery, 5},
                      {mem.u32(0x80109C7C),
                       {0x80113A3C, 0x80113A5C, 0x80113A8C, 0x80113AB0, 0x80113AD0, 0x80113B2C, 0x80113BAC, 0x80113C8C,
                        0x80113CC4, 0x80113CD4, 0x80113CF8, 0x80113E78, 0x80113ECC, 0x80113F8C}}},
                     trigonometry()};

TEST(Captured, IsHeldAndThrown) {
    const auto stops_in = [](int pose) {
        // Three rows share this ending and differ in the pose alone: 113 when seized, 18 before
        // the flight, 2 when getting up.
        return Calls{resident_80054198, resident_80053D90, {change_state, self, pose, 4}};
    };
    // The frames on both sides of the peak share these calls. The falling row adds find_ground
    // after them, while the frames given sub_state 5 expect no search for the ground.
    const Calls tumbles{{0x800541F4, self, 1}, {move, self, 1}, {0x80054650, self, 0}, face};
    // A flying frame adds 768 to fall_speed before testing it: -768 becomes 0, which still counts
    // as rising, so sub_state stays 5. Once the sum is positive, sub_state becomes 6. Falling is
    // capped, so 14000 + 768 = 14768 is cut to 14336. On the ground the actor is hurt, unless one
    // of two bytes is set; then sub_state returns to 3 and the throw starts over. Entry 13 is the
    // table's last and does nothing, while 16 lies beyond it and must change no value either.
    play(captured,
         {
             {"seized", {}, {}, stops_in(113), only({{sub_state, 1}, {action, 0}})},
             {"dropped and hurt",
              {{sub_state, 1}, {flags, 1}},
              {},
              {{damage, self, 1}, {start_falling, self, 0}},
              only({{flags, 9}, {recovery, 0}})},
             {"dropped", {sub_state, 2}, {}, {start_falling}, only({{flags, 3}, {recovery, 20}})},
             {"about to fly", {sub_state, 3}, {}, stops_in(18), {sub_state, 4}},
             {"takes off",
              {{sub_state, 4}, {side, 1}},
              {},
              {{0x8011B4F0, self}, {change_state, self, 2, 4}, finish},
              only({{sub_state, 5}, {fall_speed, -16384}, {speed, 2560}, {side, 0}, {jump_phase, 1}})},
             {"in the plain form", {{sub_state, 4}, {areas, 0x10}}, {}, {change_state, finish}},
             {"at the top", {{sub_state, 5}, {fall_speed, -768}}, {}, tumbles, only({{fall_speed, 0}, {roll, 256}})},
             {"past it", {sub_state, 5}, {}, tumbles, {{sub_state, 6}, {y, 3}, {flags, 3}, {jump_phase, 2}}},
             {"falls",
              {{sub_state, 6}, {fall_speed, 14000}},
              {},
              {tumbles, find_ground},
              only({{fall_speed, 14336}, {y, 56}, {roll, 256}})},
             {"hits the ground",
              {{sub_state, 6}, {self.u16(0x140), 0xC10}},
              {find_ground, 1},
              {etc, {damage, self, 1}},
              {{sub_state, 7}, {flags, 3}, {self.u8(0x2B), 0xC1}}},
             {"guarded",
              {{sub_state, 6}, {mem.u8(0x800BFE55), 1}},
              {find_ground, 1},
              {etc, find_ground},
              {sub_state, 3}},
             {"by the item",
              {{sub_state, 6}, {mem.u8(0x800BFAD5), 1}},
              {find_ground, 1},
              {etc, find_ground},
              {sub_state, 3}},
             {"gets up", {sub_state, 7}, {}, stops_in(2), {sub_state, 8}},
             {"stands", {sub_state, 8}, {}, {animate}, only()},
             // The jump leaves the sub-state's slot in v1.
             {"an unused sub-state", {sub_state, 13}, {}, {}, only({v1, 0x80109CB0}), 0x80113F8C},
             {"past the table", {sub_state, 16}, {}, {}, only(), 0x80110000},
         });
}

// sub_state and step are neighbouring bytes, so a pair such as {9, 2} fills both, and a triple on
// state fills state, sub_state and step.
TEST(Captured, MountsAndSpringsOff) {
    // The scripted answer of spawn_mount decides between riding and being let go, and that of
    // jump_held decides whether the spring gets its extra upward value.
    constexpr Address spawn_mount = 0x8012C724, jump_held = 0x80055844;
    // The actor is put on this spot whether or not a mount appears, so both outcomes expect these
    // values.
    const Values mounted{{x, 4350}, {y, -11626}, {z, 15683}, {self.u8(1), 1}, {side, 1}};
    // The spring waits for animate to answer 1; an answer of 2 keeps sub_state at 12.
    const Answers helped{{animate, 1}, {jump_held, 1}};
    // Step 1 of sub_state 10 lowers the actor by 64 a frame and stops it at -11626: -11700 becomes
    // -11636, while -11660 would reach -11596 and is held at the limit. Without a mount, state,
    // sub_state and step return to 0 with a recovery of 30; with one, recovery is 0 and sub_state
    // goes on to 11.
    play(captured,
         {
             {"takes hold",
              {sub_state, {9, 2}},
              {},
              {{change_state, self, 41, 4}, animate, {math::cos, 2048}, math::sin},
              only({round_the_part(), {sub_state, {10, 0}}, {action, 0}})},
             {"sinks", {{sub_state, {10, 1}}, {y, -11700}}, {}, {}, only({y, -11636})},
             {"no further", {{sub_state, {10, 1}}, {y, -11660}}, {}, {}, only({y, -11626})},
             {"mounts",
              {sub_state, {10, 2}},
              {spawn_mount, 1},
              {resident_80053D90, resident_80054198, 0x80055284, {change_state, self, 2, 0}, {spawn_mount, self}},
              only({mounted, {flags, 8}, {sub_state, 11}, {recovery, 0}, {mem.u8(0x800E800B), 20}})},
             {.name = "no mount",
              .given = {state, {7, 10, 2}},
              .holds = only({mounted, {flags, 3}, {recovery, 30}, {state, {0, 0, 0}}})},
             {"crouches",
              {{sub_state, 11}, {roll, 1}},
              {},
              {{0x80055E28, self, 1},
               face,
               {0x80055F48, self, 0},
               resident_80053D90,
               {change_state, self, 22, 3},
               finish},
              only({{sub_state, 12}, {roll, 0}, {action, 0}})},
             {"still crouching", {sub_state, 12}, {animate, 2}, {0x80055E28, face, animate, finish}, only()},
             {"springs",
              {{sub_state, 12}, {fall_speed, 1}},
              {animate, 1},
              {etc,
               jump_held,
               {sound, 15, 0, 0},
               {sound, 37, 0, 0},
               {change_state, self, 18, 4},
               {resident_800538E0, self, self + 0x2C, 0},
               finish},
              only({{state, {23, 1, 0}}, {jump_phase, 1}, {fall_speed, 0}})},
             {.name = "higher", .given = {sub_state, 12}, .answers = helped, .holds = {self.s16(0x4A), -1024}},
             {.name = "highest",
              .given = {{sub_state, 12}, {self.u8(0x165), 1}},
              .answers = helped,
              .holds = {self.s16(0x4A), -2048}},
         });
}

// The text gives every store's instruction; each store takes its own as its mark.
// A dropped main actor reads its flags before it clears its recovery time; the take-off reads the sub-state before it
// sets the jump phase; the throw's frames read the roll and the fall speed
// before they store either; the hold reads the heading before the anchor.
TEST(Captured, ReadsWhereItsCodeDoes) {
    // The first cell loaded is the last one stored, with the whole update of fall_speed between
    // its load and its store.
    const Accesses tumbling = {load(self.u16(0x58)), load(self.u16(0x50)), store(self.u16(0x50)),
                               store(self.u16(0x58))};
    // The take-off row gives values along with the places: sub_state must be read as 4, then
    // jump_phase stored as 1, then sub_state stored as 5. In the last row the calls stand in the
    // same list as the loads, which fixes the loads between animate and the cosine.
    play(captured, {
                       {.name = "dropped and hurt",
                        .given = {sub_state, 1},
                        .accesses = {etc, load(self.u8(0)), store(recovery, 0), store(self.u8(0)), etc}},
                       {.name = "takes off",
                        .given = {sub_state, 4},
                        .accesses = {etc, load(self.u8(6), 4), store(self.u8(0x145), 1), store(self.u8(6), 5), etc}},
                       {.name = "flies up", .given = {sub_state, 5}, .accesses = {etc, tumbling, etc}},
                       {.name = "comes down", .given = {sub_state, 6}, .accesses = {etc, tumbling, etc}},
                       {.name = "holds on",
                        .given = {sub_state, {10, 0}},
                        .accesses = {etc, animate, load(self.u16(0x56)), load(self.u32(0x10)), math::cos, etc}},
                   });
}

// Equal final values can't tell which instruction wrote them, so these rows tie each expected
// store to one address in the routine.
TEST(Captured, MarksEachStoreWithItsInstruction) {
    constexpr Address spawn_mount = 0x8012C724, jump_held = 0x80055844;
    // Both mounting rows begin with these stores. Their marks rise through the list, so it also
    // records that z is written after the byte at offset 1.
    const Values placed{{x, 4350, marked(0x80113DE8)},
                        {y, -11626, marked(0x80113DF0)},
                        {self.u8(1), 1, marked(0x80113DF8)},
                        {z, 15683, marked(0x80113E00)},
                        {side, 1, marked(0x80113E0C)}};
    // The falling row shows what a check of final values hides: the uncapped sum 14768 reaches
    // memory first, the roll follows, and then 14336 replaces the sum. fine_y may take any value
    // there, as its mark is what counts.
    play(captured, {
                       {.name = "mounts",
                        .given = {sub_state, {10, 2}},
                        .answers = {spawn_mount, 1},
                        .stores = {placed,
                                   {flags, 8, marked(0x80113E58)},
                                   {sub_state, 11, marked(0x80113E64)},
                                   {recovery, 0, marked(0x80113E6C)},
                                   {mem.u8(0x800E800B), 20, marked(0x80113E74)}}},
                       {.name = "no mount",
                        .given = {sub_state, {10, 2}},
                        .stores = {placed,
                                   {flags, 3, marked(0x80113E3C)},
                                   {recovery, 30, marked(0x80113E44)},
                                   {state, 0, marked(0x80113E48)},
                                   {sub_state, 0, marked(0x80113E4C)},
                                   {step, 0, marked(0x80113E54)}}},
                       {.name = "springs higher",
                        .given = {sub_state, 12},
                        .answers = {{animate, 1}, {jump_held, 1}},
                        .stores = {{state, 23, marked(0x80113EF8)},
                                   {sub_state, 1, marked(0x80113EFC)},
                                   {step, 0, marked(0x80113F00)},
                                   {jump_phase, 1, marked(0x80113F04)},
                                   {fall_speed, 0, marked(0x80113F0C)},
                                   {self.s16(0x4A), -1024, marked(0x80113F40)}}},
                       {.name = "falls",
                        .given = {{sub_state, 6}, {fall_speed, 14000}},
                        .stores = {{fall_speed, 14768, marked(0x80113BE8)},
                                   {roll, 256, marked(0x80113BFC)},
                                   {fall_speed, 14336, marked(0x80113C00)},
                                   {fine_y, any, marked(0x80113C20)}}},
                   });

    // The frame's saves, the only stores of a sub-state that just animates.
    Machine machine("stage-b-01");
    // A new machine lacks the scene's table, so the one entry that this step needs is written by
    // hand, 8 * 4 = 32 bytes in.
    machine.given({sub_state, 8}).given({mem.u32(0x80109C7C + 32), 0x80113CC4});
    machine.call(0x801139F4, self);
    std::vector<Address> marks;
    // Writes that the guest did not make are left out, since the comparison concerns the routine's
    // own instructions.
    for (const ScriptedHost::Write& write : machine.host().writes)
        if (write.by_guest) marks.push_back(write.mark);
    // Comparing whole vectors fails on an extra store and on a changed order, as well as on a
    // missing one.
    EXPECT_EQ(marks, (std::vector<Address>{0x801139F8, 0x80113A00, 0x80113A04, 0x80113A08}));
}

}  // namespace
}  // namespace test::moves
