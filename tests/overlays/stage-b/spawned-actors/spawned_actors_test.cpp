/*
 * Checks a family of actors by running their routines from a prepared memory state and comparing
 * calls, stores, results and, where order matters, the sequence of loads and stores. The spawners
 * put a behaviour routine's address at +0x1C of a new record, and the later tests run five of
 * those routines directly. These share a life cycle in the main state at +4: 0 sets up, 1 runs and
 * 3 passes the record to resident_8007A624. Several take their place from a parent linked at
 * +0x10, which the fixture on_parent supplies.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The numbered records are separate blocks of test memory, while main_actor sits at a fixed
// address because the routines reach it without being handed a pointer.
constexpr Record self = record(0), parent = record(1), part_0 = record(2), second_record = record(3),
                 packet = record(4), table = record(8), main_actor{0x800E7E80};
// Variant, main state and type are adjacent bytes, so a row such as {variant, {1, 1}} sets variant
// and main state together, and {main_state, {1, 2}} sets main state and type.
constexpr Place variant = self.u8(3), main_state = self.u8(4), type = self.u8(5), byte_01 = self.u8(1),
                progress_800BF816 = mem.u8(0x800BF816);
constexpr Address resident_8007A624 = 0x8007A624, resident_800844C0 = 0x800844C0, resident_80051B70 = 0x80051B70,
                  resident_80077B38 = 0x80077B38, resident_800517F8 = 0x800517F8;

// The coordinates lie four bytes apart, in the upper halves of the words at +0x2C, +0x30 and
// +0x34. Parts differ: part_0 is read from the lower halves of those same words.
Values at(Record actor, int x, int y, int z) {
    return {{actor.s16(0x2E), x}, {actor.s16(0x32), y}, {actor.s16(0x36), z}};
}

// Links self to its parent and the parent to part_0. The two positions use different magnitudes,
// so a result shows its source: tens come from the parent, hundreds from part_0. The parent's byte
// +1 starts at 1 because clearing it stops the followers' work, and 0x1234 is the word that set-up
// copies to +0x3C.
const Values on_parent = {{self.u32(0x10), parent}, {parent.u32(0xC0), part_0},          {parent.u8(1), 1},
                          at(parent, 10, 20, 30),   {part_0.s32(0x2C), {100, 200, 300}}, {mem.u32(0x800ECF80), 0x1234}};
// Stands for a rotation whose output is 1, 2, 3 whatever goes in, written where the third argument
// points. A position of 101, 202, 303 therefore proves that part_0's position was added after the
// call.
const Answers turned = {resident_800844C0, sets({behind(a2).s16(0), {1, 2, 3}})};
// Shared last row for behaviours that give up their record in state 3.
const Row handed_on{"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}};

// Runs each spawner twice, once with an allocator that answers with a record and once with the
// default answer of 0, where the spawner has to return 0 without filling in anything.
TEST(SpawnedActors, AreSpawned) {
    constexpr Address resident_actor_alloc = 0x80072DDC, resident_actor_alloc_alt = 0x8007A980;
    const auto runs_as = [](Address behaviour) { return Values{self.u32(0x1C), behaviour}; };
    // The byte at +0x28 is given as 5 and must become 0x85, so bit 0x80 is added and the bits the
    // allocator left are kept. The second argument is 0x1FF, and the 0xFF expected in the variant
    // or type shows that just its low byte is stored.
    const Values marked = {self.u8(0x28), 0x85}, with_parent = {{variant, 0xFF}, {self.u32(0x10), parent}},
                 byte_02_18 = {self.u8(2), {18, 0}};
    const struct {
        const char* module;
        Address start;
        Calls calls;
        Values stores;
    } spawners[] = {
        {"stage-b-01", 0x8011BDFC, {{resident_actor_alloc, 0, 0, 3, 24}}, {runs_as(0x8011B958), with_parent}},
        {"stage-b-01", 0x8011BF00, {{resident_actor_alloc, 0, 0, 3, 24}}, {runs_as(0x8011BB48), with_parent}},
        {"stage-b-01",
         0x8011C364,
         {{resident_actor_alloc, parent, 0, 3, 39}},
         {runs_as(0x8011BF60), {type, 0xFF}, marked}},
        {"stage-b-01", 0x8011C31C, {{resident_actor_alloc, parent, 1, 3, 40}}, {runs_as(0x8011C3BC), marked}},
        {"stage-b-01", 0x8011B79C, {{resident_actor_alloc_alt, 1, 3, 1}}, {byte_02_18, runs_as(0x8011B674), marked}},
        {"stage-f-01", 0x801178E4, {{resident_actor_alloc_alt, 1, 3, 1}}, {byte_02_18, runs_as(0x80117680), marked}},
    };
    for (const auto& spawner : spawners) {
        // Both allocators answer with self, so one pair of rows serves all the spawners; the
        // expected calls tell which allocator was used and with what arguments.
        play({spawner.module, spawner.start, {parent, 0x1FF}, {self.u8(0x28), 5}},
             {
                 {.name = "spawns",
                  .answers = {{resident_actor_alloc, self}, {resident_actor_alloc_alt, self}},
                  .calls = spawner.calls,
                  .result = self,
                  .stores = spawner.stores},
                 {.name = "no record", .result = 0, .stores = {}},
             });
    }
    // The end values would be the same in either order, so this row pins the sequence itself: load
    // the flags, store the routine, then store the flags with bit 0x80 added.
    play({"stage-b-01", 0x8011C31C, {parent}, {self.u8(0x28), 5}},
         {{.name = "byte +0x28 is read before the behaviour routine is stored",
           .answers = {resident_actor_alloc, self},
           .accesses = {resident_actor_alloc, load(self.u8(0x28)), store(self.u32(0x1C)), store(self.u8(0x28), 0x85),
                        etc}}});
}

TEST(StateMachineActor, HandsOnItsVector) {
    constexpr Place progress_800BFA00 = mem.u8(0x800BFA00), byte_6E = main_actor.u8(0x6E);
    // Set-up writes seven halfwords from +0x80, and the running state passes on the address of the
    // fifth, +0x88, which holds -90. The block is filled with 9 first so that the zeros stored at
    // +0x29, +0x54 and +0x8C are seen to be written. With main_actor's +0x6E set nothing is
    // called, yet a1 already holds self + 0x88, so the address is formed before that test. That
    // byte also has to be set for the progress byte at 2 to end the actor.
    play({"stage-b-01", 0x8011B674, {self}, {main_actor.u8(1), 1}},
         {
             {"sets up",
              {fill(self + 0x20, 0x70, 9)},
              {},
              {{resident_80051B70, self, 12, 47}, {resident_800517F8, self}},
              only({{main_state, 1},
                    {self.s16(0x80), {60, 120, 150, 100, -90, 75, 0}},
                    {self.u8(0x29), 0},
                    {self.u16(0x54), {0, 0, 0}}})},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only(), -90},
             {"running", {main_state, 1}, {}, {{0x80051614, self, self + 0x88, 0, 0}}, only({byte_01, 1})},
             {"main_actor +0x6E set", {{main_state, 1}, {byte_6E, 1}}, {}, {}, only({a1, self + 0x88})},
             {"+0x6E set and the progress byte at 2",
              {{main_state, 1}, {byte_6E, 1}, {progress_800BFA00, 2}},
              {},
              {},
              only({main_state, 3})},
             {"state 2", {main_state, 2}, {}, {resident_8007A624}},
             handed_on,
         });
}

// The endpoint keeps two points: state 0 computes the one at +0x60 once, and state 1 renews the
// one at +0x68 on each run while the parent's byte +1 is set.
TEST(LineEndpoint, KeepsItsPoints) {
    // The fixed point adds the parent's 10, 20, 30 to the rotated 1, 2, 3, giving 11, 22, 33; the
    // moving one adds part_0's 100, 200, 300. Variants 0 and 1 mirror each other in y. Variant 2
    // writes no offset of its own, which is why scratch memory is filled with 7s beforehand: they
    // must reach the call unchanged.
    play({"stage-b-01", 0x8011B958, {self}, {on_parent, {mem.s16(0x1F8000C0), {7, 7, 7, 0, 8, 8, 8}}}, turned},
         {
             {"variant 0 fixed point",
              {},
              {},
              {{resident_800844C0, part_0 + 0x18, 0x1F8000C8, self + 0x60}},
              only({{main_state, 1},
                    {self.u8(0x0B), 20},
                    {mem.s16(0x1F8000C8), {0, -800, 0}},
                    {self.s16(0x60), {11, 22, 33}}})},
             {"variant 1 fixed point", {variant, 1}, {}, {{resident_800844C0, any, halves({0, 800, 0})}}},
             {"variant 0 moving point",
              {main_state, 1},
              {},
              {{resident_800844C0, part_0 + 0x18, 0x1F8000C0, self + 0x68}},
              only({{byte_01, 1}, {mem.s16(0x1F8000C0), {0, -203, 0}}, {self.s16(0x68), {101, 202, 303}}})},
             {"variant 1 moving point", {variant, {1, 1}}, {}, {{resident_800844C0, any, halves({0, 203, 0})}}},
             {"variant 2", {variant, {2, 1}}, {}, {{resident_800844C0, any, halves({7, 7, 7})}}},
             {"parent's +0x01 clear", {{main_state, 1}, {byte_01, 1}, {parent.u8(1), 0}}, {}, {}, only({byte_01, 0})},
             {"the parent at main state 3", {{main_state, 1}, {parent.u8(4), 3}}, {}, {}, only({main_state, 3})},
             handed_on,
         });
}

TEST(LineEndpoint, IsDrawn) {
    constexpr Address resident_8003F7A0 = 0x8003F7A0, draw_endpoint_line = 0x8011B7F4, resident_80083DE0 = 0x80083DE0;
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544);
    // Gives the two projections in turn. They write 11 and 22 as screen points, and the second
    // answers with the depth under test, so the first depth of 50 must have no say in the index.
    const auto end_depth = [](int depth) {
        return Answers{resident_8003F7A0, {sets({behind(a1).u32(0), 11}, 50), sets({behind(a1).u32(0), 22}, depth)}};
    };
    const Calls projected = {{0x80084660, 0x1F8000F8},
                             {0x80084690, 0x1F8000F8},
                             {resident_8003F7A0, self + 0x60},
                             {resident_8003F7A0, self + 0x68}};
    // The depth becomes a table index: 2047 turns into 1535, while 3 and 4096 are out of range and
    // leave -1 in a2 with the drawer not called.
    play({"stage-b-01", 0x8011BE5C, {self}},
         {
             {"in range", {}, end_depth(2047), {projected, {draw_endpoint_line, 11, 22, 1535}}},
             {"depth 3", {}, end_depth(3), projected, {a2, -1}},
             {"depth 4096", {}, end_depth(4096), projected, {a2, -1}},
         });
    // Index 10 selects the table word at byte 40. The first packet takes over that word's low 24
    // bits, the second, 32 bytes on, links to the first, and the slot ends up pointing at the
    // second with its top byte 0x77 kept. The buffer pointer moves by 32 + 12 = 44. The midpoint
    // is half the sum of whole words: y 100 + 101 is odd, so its spare half lands in bit 15 of x,
    // making 24 into 0x8018. For -3 and 0 the half is -1, where a plain arithmetic shift would
    // give -2.
    play({"stage-b-01",
          draw_endpoint_line,
          {xy(16, 100), xy(32, 101), 10},
          {{prim_buffer_ptr, packet}, {mem.u32(0x800ED8C8), table}, {table.u32(40), 0x77123456}},
          {resident_80083DE0, sets({behind(a0).u8(3), 2})}},
         {
             {"two packets",
              {},
              {},
              {{resident_80083DE0, packet + 32, 0, 0, 0x120, 0}},
              only({{packet.u32(0),
                     {0x07123456, 0x5A000000, xy(16, 100), 0x405060, xy(0x8018, 100), 0x80A0C0, xy(32, 101), 0x55555555,
                      0x02000000 | (packet & 0xFFFFFF)}},
                    {table.u32(40), 0x77000000 | ((packet + 32) & 0xFFFFFF)},
                    {prim_buffer_ptr, packet + 44}})},
             {.name = "the midpoint rounds toward zero", .given = {{a0, -3}, {a1, 0}}, .holds = {packet.u32(16), -1}},
         });
}

// The draw routine loads its index word once, for the drawer and its test; the drawer reads the table's address
// before it moves the buffer on, and again after the call.
TEST(LineEndpoint, ReadsItsSlotInOrder) {
    constexpr Address resident_8003F7A0 = 0x8003F7A0, draw_endpoint_line = 0x8011B7F4, resident_80083DE0 = 0x80083DE0;
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8);
    // The index lives in the draw routine's own 56-byte stack frame, next to the two projected
    // points at +0x18 and +0x1C that are loaded after it as arguments.
    constexpr Place index = frame(56).s32(0x20);
    // Depth 1000 is stored as index 1000 unchanged. For depth 3 the routine stores -1 in the same
    // word and tests it from there, so both paths share a single store and load.
    play({"stage-b-01", 0x8011BE5C, {self}, {}, {resident_8003F7A0, {50, 1000}}},
         {
             {.name = "drawn",
              .accesses = {etc, store(index, 1000), load(index, 1000), load(frame(56).u32(0x18)),
                           load(frame(56).u32(0x1C)), draw_endpoint_line, etc}},
             {.name = "not drawn",
              .answers = {resident_8003F7A0, {50, 3}},
              .accesses = {etc, store(index, -1), load(index, -1), etc}},
         });
    // The buffer pointer is read again at the end, after it has already moved by 32, and the last
    // store adds the second packet's 12 bytes to that.
    play({"stage-b-01",
          draw_endpoint_line,
          {xy(16, 100), xy(32, 101), 10},
          {{prim_buffer_ptr, packet}, {ot_base_ptr, table}, {table.u32(40), 0x77123456}}},
         {
             {.name = "two packets",
              .accesses = {etc, store(packet.u8(7), 0x5A), load(ot_base_ptr), load(prim_buffer_ptr),
                           store(prim_buffer_ptr, packet + 32), load(packet.u32(0)), etc, store(table.u32(40)),
                           resident_80083DE0, load(ot_base_ptr), load(packet.u32(32)), etc, store(table.u32(40)),
                           load(prim_buffer_ptr), store(prim_buffer_ptr, packet + 44)}},
         });
}

TEST(PulsingPart, RidesAndPulses) {
    constexpr Address resident_sin = 0x80083E80;
    constexpr Place phase = self.u16(0x50);
    // Expects the rotation to get the given offset from part_0's matrix address and to write its
    // result at 0x1F8000C8, from where the position is summed.
    const auto offset = [](int x, int y, int z) {
        return Calls{{resident_800844C0, part_0 + 0x18, halves({x, y, z}), 0x1F8000C8}};
    };
    // The five words at 0x80109E4C are the jump table for variants 0 to 4 and must be in memory
    // for those rows to run. Variant 5 lies past the table and uses whatever scratch memory holds,
    // here 7, 7, 7. Sub-state 0 advances to 1, where the pulse begins: phase 4040 + 64 = 4104
    // wraps at 4096 to 8. The sine answer -4095, quartered and rounded down, is -1024, so the
    // scale is 4096 - 1024 = 3072; rounding toward zero would give 3073.
    play({"stage-b-01",
          0x8011BB48,
          {self},
          {on_parent,
           {main_state, 1},
           {mem.s16(0x1F8000C0), {7, 7, 7}},
           {mem.u32(0x80109E4C), {0x8011BC88, 0x8011BCA4, 0x8011BCB8, 0x8011BCD8, 0x8011BCF8}}},
          turned},
         {
             {.name = "sets up",
              .given = {main_state, 0},
              .calls = {{resident_80077B38, self, 0x80144360, 6}},
              .stores = {{self.u8(0x0B), 17},
                         {self.u8(0x0D), 3},
                         {self.u8(0x1A), 64},
                         {self.u8(0x19), 64},
                         {self.u8(0x18), 64},
                         {main_state, 1},
                         {self.u32(0x3C), 0x1234},
                         {self.u8(8), 224},
                         {self.u16(0x5C), 0},
                         {self.u16(0x5A), 0},
                         {self.u8(0x47), 0},
                         {self.u16(0x7A), {4096, 4096, 4096}}}},
             {"variant 0's offset",
              {},
              {},
              offset(0, 0, -120),
              {at(self, 101, 202, 303), {byte_01, 1}, {self.u8(6), 1}}},
             {.name = "the part before the offset, and the sub-state between y and z",
              .accesses = {etc, resident_800844C0, load(part_0.s16(0x2C)), load(mem.s16(0x1F8000C8)),
                           store(self.u16(0x2E)), load(part_0.s16(0x30)), load(mem.s16(0x1F8000CA)),
                           store(self.u16(0x32)), load(self.u8(6)), load(part_0.s16(0x34)), load(mem.s16(0x1F8000CC)),
                           store(self.u16(0x36)), etc}},
             {"variant 1's offset", {variant, 1}, {}, offset(0, 140, -40)},
             {"variant 2's offset", {variant, 2}, {}, offset(0, -140, -40)},
             {"variant 3's offset", {variant, 3}, {}, offset(-80, 40, 0)},
             {"variant 4's offset", {variant, 4}, {}, offset(100, -40, 80), {phase, 3072}},
             {"variant 5", {variant, 5}, {}, offset(7, 7, 7)},
             {"pulses",
              {{self.u8(6), 1}, {phase, 4040}},
              {resident_sin, -4095},
              {resident_800844C0, {resident_sin, 8}},
              {{phase, 8}, {self.u16(0x7A), {3072, 3072, 3072}}}},
             {"parent's +0x01 clear", {parent.u8(1), 0}, {}, {}, only()},
             {"the parent at main state 3",
              {{variant, 2}, {parent.u8(4), 3}},
              {},
              {{0x8013EBE4, self + 0x2C, 0, 2}},
              only({main_state, 3})},
             handed_on,
         });
}

TEST(Companion, LastsWhileTheProgressByteIsSet) {
    constexpr Address resident_80077B5C = 0x80077B5C, spawn_second_actor = 0x8011C31C, carry_step = 0x8011C204;
    // The two halfwords are adjacent, so {alternation_timer, {15, 1}} checks the reloaded timer
    // and the toggle together.
    constexpr Place alternation_timer = self.u16(0x40), alternation_toggle = self.u16(0x42);
    // Set-up runs on into the first running step within one call, so the timer is stored as 15 and
    // then as 14. When it runs out it is reloaded with 15 and the toggle flips: 0 to 1 selects
    // entry 8, 1 to 0 entry 9. Type 0 is carried through carry_step, whereas type 2 stays at rest.
    // With the progress byte at 0 set-up goes straight to state 3 and leaves the position at 0.
    play(
        {"stage-b-01", 0x8011BF60, {self}, {on_parent, {progress_800BF816, 1}}},
        {
            {.name = "sets up at rest",
             .given = {type, 2},
             .calls = {{resident_80077B38, self, 0x80144360, 9}, {spawn_second_actor, self}, {resident_80077B5C, self}},
             .stores = {{self.u8(0x0D), 0},
                        {self.u8(0x0B), 16},
                        {self.u16(0x5A), 0},
                        {self.u8(8), 0},
                        {self.u32(0x3C), 0x1234},
                        {alternation_timer, 15},
                        {main_state, 1},
                        {self.u16(0x5C), 0},
                        {self.u8(0x47), 0},
                        {self.u16(0x54), {0, 0, 0}},
                        {alternation_toggle, 0},
                        at(self, 4500, -6915, 9400),
                        {byte_01, 1},
                        {alternation_timer, 14}}},
            {"sets up with the progress byte at 0",
             {progress_800BF816, 0},
             {},
             {resident_80077B38, spawn_second_actor},
             {{main_state, 3}, at(self, 0, 0, 0)}},
            {"carried",
             {{main_state, 1}, {alternation_timer, 1}},
             {},
             {resident_80077B5C, {carry_step, self}, {resident_80077B38, self, 0x80144360, 8}},
             {alternation_timer, {15, 1}}},
            {"entry 9",
             {{main_state, {1, 2}}, {alternation_timer, {1, 1}}},
             {},
             {resident_80077B5C, {resident_80077B38, self, 0x80144360, 9}},
             {alternation_timer, {15, 0}}},
            handed_on,
        });
}

TEST(Companion, FliesToItsRestingPoint) {
    // Uses one Machine instead of play because position and type must carry over from run to run.
    Machine machine("stage-b-01");
    machine.given({{main_state, {1, 1}}, {progress_800BF816, 1}, at(self, 4400, -6800, 9401)});
    // Type has to read 1 before each of the 33 runs, so it may turn to 2 in the last one and no
    // sooner; ASSERT_EQ stops the test at once if it does.
    for (int run = 0; run < 33; ++run) {
        ASSERT_EQ(machine[type], 1);
        machine.call(0x8011BF60, self);
    }
    // The net movement is 96, -112 and -32, which puts the actor at 4496, -6912, 9369.
    EXPECT_THAT(machine, Holds({{type, 2}, at(self, 4400 + 96, -6800 - 128 + 16, 9401 - 32)}));
}

TEST(Companion, StaysBetweenTwoRecordsOfItsCarrier) {
    constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50;
    constexpr Record first_record = part_0;  // whose words +0x2C to +0x34 on_parent gives
    // Byte +6 picks the carrier: 0 takes main_actor's records at +0xD0 and +0xDC, 1 the parent's
    // at +0xCC and +0xD8. The midpoint of 100, 200, 300 and -103, 0, 1 is -1, 100, 150, with
    // halves rounded toward zero, and y then drops by 170 to -70. For the parent, cos 4096 adds 60
    // to x and sin 2048 takes 30 from z, giving 59 and 120. The carrier's angle at +0x56 goes to
    // both functions.
    play({"stage-b-01",
          0x8011C204,
          {self},
          {on_parent, {second_record.s32(0x2C), {-103, 0, 1}}},
          {{resident_cos, 4096}, {resident_sin, 2048}}},
         {
             {"main actor",
              {{main_actor.u32(0xD0), first_record}, {main_actor.u32(0xDC), second_record}, {main_actor.s16(0x56), -5}},
              {},
              {{resident_cos, -5}, {resident_sin, -5}},
              only(at(self, -2, -70, 151))},
             {"parent",
              {{self.u8(6), 1},
               {parent.u32(0xCC), first_record},
               {parent.u32(0xD8), second_record},
               {parent.s16(0x56), 9}},
              {},
              {{resident_cos, 9}, {resident_sin, 9}},
              only(at(self, 59, -70, 120))},
         });
}

TEST(Companion, SecondActorFollowsIt) {
    // The parent's y of 20 plus 205; x and z are copied as they are.
    const Values raised_by_205 = at(self, 10, 225, 30);
    // The position is written even when set-up finds the progress byte at 0 and moves to state 3,
    // but resident_800517F8 is then left out and byte +1 stays clear. A nonzero answer from
    // resident_80051B70 stores nothing, so state 0 is tried again. The angles start at 9 to make
    // their clearing visible.
    play({"stage-b-01", 0x8011C3BC, {self}, {on_parent, {progress_800BF816, 1}}},
         {
             {"sets up",
              {self.u16(0x54), {9, 9, 9}},
              {},
              {{resident_80051B70, self, 12, 50}, {resident_800517F8, self}},
              only({raised_by_205, {main_state, 1}, {byte_01, 1}, {self.u16(0x54), {0, 0, 0}}})},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"sets up with the progress byte at 0",
              {progress_800BF816, 0},
              {},
              {resident_80051B70},
              only({raised_by_205, {main_state, 3}, {a0, self}})},
             {"follows", {main_state, 1}, {}, {resident_800517F8}, only({raised_by_205, {byte_01, 1}})},
             {.name = "the state is read before the angles are cleared",
              .accesses = {etc, resident_80051B70, load(main_state), store(self.u16(0x54)), store(self.u16(0x56)),
                           store(self.u16(0x58)), store(main_state, 1), etc}},
             {.name = "the parent's z is read before byte +1 is set",
              .given = {main_state, 1},
              .accesses = {etc, load(parent.s16(0x36)), store(byte_01, 1), store(self.u16(0x36)), resident_800517F8,
                           etc}},
             handed_on,
         });
}

}  // namespace
}  // namespace test
