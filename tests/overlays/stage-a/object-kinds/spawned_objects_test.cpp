/*
 * Runs stage-a spawners and handlers for objects that come from a table, burst, sway or settle at
 * the ground height, the last with copies of its spawner in other stages. The handlers switch on
 * the main state at +0x04: 0 sets the object up, 1 and 2 run its steps, and 3 passes the record to
 * resident_8007A624. A spawner ties a new record to its handler by storing the handler's address
 * at +0x1C. The settling object also depends on two shared bytes, which its spawner tests and its
 * handler updates.
 */
#include "tests/overlays/stage-a/object-kinds/common.h"

namespace test::objects {
namespace {

constexpr Address resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C, resident_8004D4C4 = 0x8004D4C4,
                  resident_8004B0D8 = 0x8004B0D8;

TEST(ObjectKinds, InState3AreHandedOverToResident8007A624) {
    // The launched and the sequence-gated handlers are in the list too. Main state 4 has to pass
    // without a call or a store.
    for (const Address start : {0x8012B97C, 0x8012D3D4, 0x8012D610, 0x8012DA44, 0x8012E274, 0x8012EA68}) {
        play({"stage-a", start, {self}},
             {
                 {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                 {"unknown", {main_state, 4}, {}, {}, only()},
             });
    }
}

TEST(TableSpawner, SpawnsFromItsEntry) {
    constexpr Address resident_8004D7EC = 0x8004D7EC;
    // The entry's halves are scattered over the child: -2 at +0x0E, the low byte of 0x903 at
    // +0x03, 44 at +0x60 and 5 at +0x68. The 2 at +0x64 matches the index argument. +0x62 is
    // derived: an entry value of 5 gives 4, and 0 gives 1.
    const Values made{
        {child.u32(0x1C), 0x8012B97C}, {child.s16(0x0E), -2}, {child.u8(3), 3}, {child.u16(0x60), {44, 4, 2, 0, 5}}};
    // resident_8004D7EC is asked first, and a nonzero answer stops the spawn before a record is
    // allocated. Both ways of failing answer 0 and store nothing.
    play(
        {"stage-a", 0x8012B89C, {self, 2}, {mem.s16(0x80145AB4), {9, -2, 0x903, 5, 44}}, {resident_actor_alloc, child}},
        {
            {"made", {}, {}, {{resident_8004D7EC, -2, 1}, {resident_actor_alloc, self, 2, 2, 8}}, only(made), child},
            {"entry +0x6 of 0", {mem.s16(0x80145ABA), 0}, {}, {etc}, {child.u16(0x62), 1}},
            {"resident_8004D7EC answers nonzero", {}, {resident_8004D7EC, 1}, {resident_8004D7EC}, only(), 0},
            {"none allocated", {}, {resident_actor_alloc, 0}, {etc}, only(), 0},
        });
}

TEST(TableSpawner, ItsHandlerRunsItsStatesAndItsCommonTest) {
    constexpr Address resident_80040410 = 0x80040410;
    constexpr Place selector = self.u8(5);  // the routine selector
    // Two jump tables in a row: five entries for selectors 0 to 4 of main state 1, a zero word,
    // then from 0x8010A06C four entries for selectors 0 to 3 of main state 2.
    const Values tables{mem.u32(0x8010A054),
                        {0x8012BA50, 0x8012BA60, 0x8012BA70, 0x8012BA80, 0x8012BA90, 0, 0x8012BB54, 0x8012BB88,
                         0x8012BB98, 0x8012BBA0}};
    // While resident_80040410 answers 0 nothing is stored, so the next pass asks again. In main
    // state 1 the selector picks a routine and resident_8007778C follows it. +0x29 is given as 1
    // so that its clearing shows. In main state 2, selector 0 calls 0x80040B48 unless 0x800BFAD1
    // is set or +0x03 is 1.
    play({"stage-a", 0x8012B97C, {self}, {tables, {main_state, 1}, {byte_29, 1}}},
         {
             {"not ready", {{main_state, 0}, {byte_03, 2}}, {}, {{resident_80040410, self, 2}}, only()},
             {"set up",
              {main_state, 0},
              {resident_80040410, 1},
              {resident_80040410},
              only({{main_state, 1},
                    {kind_active_byte, 1},
                    {byte_29, 0},
                    {self.u8(0x5E), 1},
                    {halves_80_to_86, {64, 128, 150, 150}}})},
             {"selector 0",
              {self.u8(0x5F), 1},
              {},
              {{0x8003FD10, self}, resident_8007778C},
              only({{byte_29, 0}, {self.u8(0x5F), 0}})},
             {"selector 1", {selector, 1}, {}, {0x8003FED8, resident_8007778C}},
             {"selector 2", {selector, 2}, {}, {0x8003FFCC, resident_8007778C}},
             {"selector 3", {selector, 3}, {}, {0x8004022C, resident_8007778C}},
             {"selector 4", {selector, 4}, {}, {0x80040390, resident_8007778C}},
             {"main state 2, selector 0", {main_state, 2}, {}, {{0x80040B48, 56}, resident_8007778C}, only()},
             {"main state 2, byte 0x800BFAD1 set", {{main_state, 2}, {mem.u8(0x800BFAD1), 1}}, {}, {resident_8007778C}},
             {"main state 2, +0x03 of 1", {{main_state, 2}, {byte_03, 1}}, {}, {resident_8007778C}},
             {"main state 2, selector 1", {main_state, {2, 1}}, {}, {0x8003FE00, resident_8007778C}},
             {"main state 2, selector 2", {main_state, {2, 2}}, {}, {0x8003FED8, resident_8007778C}},
             {"main state 2, selector 3", {main_state, {2, 3}}, {}, {resident_8007778C}},
         });
    // The second byte is read unsigned: it matches +0x6A at 200 and not at -56, which is the same
    // byte taken as signed.
    const Values matched{{mem.u8(0x800BF816), {1, 200}}, {self.s16(0x6A), 200}}, bit_80_of_28{self.u8(0x28), 0x80};
    for (const int state : {1, 2}) {
        // Selector 5 has no routine, which leaves the common test on its own. Bit 0x80 of +0x28
        // turns its meaning round: with the bit clear a match makes the object skip its calls,
        // with the bit set a match is needed for them, and they then go through 0x80077E7C with
        // +0x01 set to 1.
        play({"stage-a", 0x8012B97C, {self}, {main_state, {state, 5}}, {resident_8007778C, 1}},
             {
                 {"common test not matched, bit 0x80 of +0x28 clear", {}, {}, {resident_8007778C, resident_800517F8}},
                 {"common test matched, bit 0x80 of +0x28 clear", matched, {}, {}},
                 {"common test matched, bit 0x80 of +0x28 set",
                  {matched, bit_80_of_28},
                  {},
                  {0x80077E7C, resident_800517F8},
                  {byte_01, 1}},
                 {"common test not matched, bit 0x80 of +0x28 set",
                  {matched, bit_80_of_28, {self.s16(0x6A), -56}},
                  {},
                  {}},
             });
    }
}

TEST(BurstingObject, BurstsOrSpinsFirst) {
    constexpr Address burst = 0x8012D560, resident_80027144 = 0x80027144, spawn_eight_variant_object = 0x801238D0;
    constexpr Place count = mem.u8(0x800BFA38);
    // The last argument of resident_80049250 is +0x86 minus +0x84, here 276 - 190 = 86. The set-up
    // case zeroes +0x80 to +0x87 first, because the extents given for the other cases would hide a
    // missing store. Spinning goes on until resident_80049250 answers 1 or +0x29 is set; then
    // burst is called and main state 3 follows. When resident_8004766C answers 0, the pass ends
    // there.
    play({"stage-a",
          0x8012D3D4,
          {self},
          {{main_state, {2, 3}}, {self.s16(0x84), {190, 276}}},
          {{resident_8007778C, 1}, {resident_8004766C, 1}}},
         {
             {"resident_80051B70 answering nonzero",
              {main_state, 0},
              {resident_80051B70, 1},
              {resident_80051B70},
              only()},
             {"set up",
              {{main_state, 0}, fill(self + 0x80, 8, 0)},
              {},
              {{resident_80051B70, self, 12, 96}},
              only({{main_state, 1}, {kind_active_byte, 1}, {zone, 43}, {halves_80_to_86, {127, 254, 190, 276}}})},
             {"running pass", {main_state, 1}, {}, {resident_8007778C, resident_800517F8}, only()},
             {"state 1", {sub_state, 1}, {}, {resident_8007778C, resident_800517F8}, only()},
             {"bursts at once", {sub_state, 2}, {}, {{burst, self}}, only({main_state, 3})},
             {"spins and adds 32 to y",
              {},
              {},
              {resident_8004766C, {resident_80049250, self, 0, 86}, resident_8007778C, resident_800517F8},
              only({{self.s16(0x58), 512}, {y, 32}})},
             {"resident_8004766C answers 0", {}, {resident_8004766C, 0}, {resident_8004766C}, {main_state, 2}},
             {"resident_80049250 answers 1",
              {},
              {resident_80049250, 1},
              {resident_8004766C, resident_80049250, burst},
              {main_state, 3}},
             {"+0x29 set", {byte_29, 1}, {}, {resident_8004766C, burst}, {main_state, 3}},
         });
    // The y inside with() is the value at the moment of the call: 0 at the first resident_80027144
    // and 100 at the second, so y has to be raised between them, and it stays raised. The 77 is
    // read from +0x40 of the record that +0xC0 points to. 0x800BFA38 changes only if the spawner
    // returns a record.
    play({"stage-a", burst, {self}, {{self.u32(0xC0), record_2}, {record_2.u32(0x40), 77}}},
         {
             {"bursts",
              {},
              {spawn_eight_variant_object, child},
              {{resident_80027144, 77, self + 0x2C, 1792, 24, with({y, 0})},
               {resident_80074590, 12, 0, 0},
               {resident_80027144, 77, self + 0x2C, 2048, -32744, with({y, 100})},
               {resident_80074590, 12, 0, 0},
               {spawn_eight_variant_object, self, 5}},
              {count, 1}},
             {"no record comes back", {}, {}, {etc}, only({y, 100})},
         });
}

TEST(SwayingObject, SwaysPausesAndIsTaken) {
    constexpr Place phase = self.s16(0x4E), byte_47 = self.u8(0x47);
    // Starting resets the phase: the 500 is dropped and the cosine is taken at 32. The speed is
    // three quarters of the cosine, -4096 giving -3072, and 64 * -3072 in 16.16 moves x by -3, as
    // -192 * -3072 moves z by 9. The pause countdown is set to 30 and ends on falling to -1, so
    // the pause lasts 31 passes. Being taken goes ahead even when resident_8007778C answers 0.
    play({"stage-a",
          0x8012D610,
          {self},
          {{main_state, 1}, {halves_48_to_4C, {64, 128, -192}}, {mem.u32(0x800ECF80), 12}},
          {resident_8007778C, 1}},
         {
             {"set up",
              {main_state, 0},
              {},
              {{resident_80077B38, self, 0x801486EC, 10}, resident_8004766C, 0x80049674},
              only({{main_state, 1},
                    {kind_active_byte, 1},
                    {byte_0B, 16},
                    {self.u32(0x3C), 12},
                    {halves_80_to_86, {32, 64, 48, 112}}})},
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {resident_8007778C}, only()},
             {"starts",
              {{phase, 500}, {self.s16(0x84), {48, 112}}},
              {math::cos, -4096},
              {resident_8007778C,
               {math::cos, 32},
               resident_8004766C,
               {resident_80049250, self, 0, 64},
               resident_80077B5C},
              only({{sub_state, 1}, {phase, 32}, {speed, -3072}, {x, -3}, {y, 14}, {z, 9}})},
             {.name = "takes all three steps before it moves",
              .given = {sub_state, 1},
              .answers = {math::cos, -4096},
              .accesses = {etc, load(self.s16(0x48)), load(self.s16(0x4A)), load(self.s16(0x4C)), load(self.u32(0x30)),
                           store(self.u32(0x30)), etc}},
             {"at the end", {sub_state, 1}, {math::cos, 1}, {etc}, {{sub_state, 2}, {countdown, 30}}},
             {"pauses",
              {{sub_state, 2}, {countdown, 1}},
              {},
              {resident_8007778C, resident_80077B5C},
              only({countdown, 0})},
             {"the pause ends",
              {sub_state, 2},
              {},
              {resident_8007778C, resident_80077B5C},
              only({{countdown, -1}, {sub_state, 1}, {byte_47, 1}})},
             {"main state 2 while swaying", {main_state, {2, 1}}, {}, {resident_8007778C, resident_80077B5C}, only()},
             {"taken",
              {main_state, {2, 3}},
              {resident_8007778C, 0},
              {resident_8007778C, {resident_8004D4C4, 60, 1}, {resident_8004B0D8, self}},
              only({{main_state, 3}, {mem.u8(0x800BFA49), 4}})},
         });
}

// The taken byte has a bit for each copy below. The latch keeps a second object from being
// spawned: the spawner sets it, and retiring or being taken clears it.
constexpr Place taken = mem.u8(0x800BF936), latch = mem.u8(0x800BF9D4);

TEST(SettlingObject, EachCopySpawnsUnlessTakenOrLatched) {
    const struct {
        const char* module;
        Address start, behaviour;
        int bit;
    } copies[] = {{"stage-a", 0x8012E1A4, 0x8012DA44, 0x20},
                  {"stage-b-01", 0x80139CBC, 0x801398DC, 0x08},
                  {"stage-d-27", 0x801280E8, 0x80127D1C, 0x02},
                  {"stage-e-02", 0x80123F28, 0x80123CFC, 0x04}};
    for (const auto& copy : copies) {
        // ~copy.bit sets the other bits of the taken byte, so a spawner that tested a bit besides
        // its own would fail the first case. The latch is set only after the allocation has
        // succeeded; with no record it stays 0 and a later call can try again. The answer is 1,
        // not the address of the record.
        play({copy.module,
              copy.start,
              {self},
              {{taken, ~copy.bit}, {x, 1}, {y, 2}, {z, 3}, {zone, 4}},
              {resident_actor_alloc, child}},
             {
                 {"made",
                  {},
                  {},
                  {{resident_actor_alloc, self, 0, 2, 86},
                   {0x8003116C, 48, child + 0x2C, -10},
                   {resident_80074590, 55, 32, 0}},
                  only({{child.u32(0x1C), copy.behaviour},
                        {child.s16(0x2E), {1, 0, 2, 0, 3}},
                        {child.u8(0x2A), 4},
                        {latch, 1}}),
                  1},
                 {"taken", {taken, copy.bit}, {}, {}, only(), 0},
                 {"the latch set", {latch, 1}, {}, {}, only(), 0},
                 {"none allocated", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
             });
    }
}

TEST(SettlingObject, RetiresOnceByte01StaysClear) {
    constexpr Address motion_worker = 0x8012D8F4, probe_ground = 0x8012DE84;
    // The watch is 0 while +0x01 is set and becomes 1 on the first pass that finds it clear, which
    // also sets the countdown to 90. The object retires when the countdown falls to -1, 91 passes
    // later. If +0x01 is set in between, the watch returns to 0 and the next clear pass starts
    // again from 90.
    constexpr Place retire_watch = self.s16(0x60), retire_countdown = self.s16(0x62);
    // The ground height comes from 0x1F8001A4 and is kept at +0x64. A smaller y, -51 against -50,
    // starts in sub-state 1, which adds to y; an equal one stays in sub-state 0, which subtracts.
    // Being taken adds bit 0x20 to the taken byte, 0x01 becoming 0x21, the bit on which the
    // stage-a spawner refuses.
    play({"stage-a", 0x8012DA44, {self}, {{main_state, 1}, {latch, 1}, {y, -50}, {mem.s16(0x1F8001A4), -50}}},
         {
             {"set up",
              {main_state, 0},
              {},
              {{resident_80077B38, self, 0x801486EC, 0}, resident_8004766C, {probe_ground, self, -50}},
              only({{main_state, 1},
                    {kind_active_byte, 1},
                    {byte_03, 5},
                    {byte_0B, 16},
                    {self.u8(0x5E), 1},
                    {self.s16(0x64), -50},
                    {halves_80_to_86, {30, 60, 60, 90}}})},
             {"y less than the ground height", {{main_state, 0}, {y, -51}}, {}, {etc}, {sub_state, 1}},
             {"+0x01 set", {byte_01, 1}, {}, {resident_80077B5C, {motion_worker, self}, resident_8007778C}, only()},
             {"+0x01 clear", {}, {}, {etc}, only({retire_watch, {1, 90}})},
             {"+0x01 set again", {{retire_watch, 1}, {byte_01, 1}}, {}, {etc}, only({retire_watch, 0})},
             {"retire countdown at 1", {retire_watch, {1, 1}}, {}, {etc}, only({retire_countdown, 0})},
             {"retires", {retire_watch, 1}, {}, {etc}, only({{retire_countdown, -1}, {latch, 0}, {main_state, 3}})},
             {"main state 2 in sub-state 4", {main_state, {2, 4}}, {}, {resident_8007778C}, only()},
             {"taken",
              {{main_state, {2, 2}}, {taken, 1}},
              {},
              {{resident_8004D4C4, 68, 1}, {resident_8004B0D8, self}, resident_8007778C},
              only({{latch, 0}, {taken, 0x21}, {main_state, 3}})},
         });
}

TEST(SettlingObject, StepsToTheGroundHeightAndBobs) {
    constexpr Place phase = self.s16(0x4A);
    // Reaching or passing the ground height counts as arrival, and y is then set to it: 105 - 10 =
    // 95 has passed 100 and becomes 100, while 111 - 10 = 101 has not. In sub-state 2, y is the
    // ground height plus a scaled sine: -4096 gives -32, so 100 becomes 68. The phase grows by 64
    // and wraps at 4096, which makes 64 passes a cycle, and 0x8011B344 is called on the pass that
    // starts at phase 0. An answer of 2 from resident_80049250 does not stop the movement; 1 does.
    play({"stage-a", 0x8012D8F4, {self}, {self.s16(0x64), 100}, {math::sin, -4096}, {resident_8004766C}},
         {
             {"y decreasing by 10", {y, 111}, {}, {}, only({y, 101})},
             {"reaches the ground height", {y, 105}, {}, {}, only({{y, 100}, {sub_state, 2}})},
             // The ground height is read once, after the step is stored, and stored as it was read.
             {.name = "reaches it reading once",
              .given = {y, 105},
              .accesses = {etc, load(y), store(y, 95), load(self.s16(0x64)), store(y, 100), store(sub_state, 2), etc}},
             {.name = "reaches it from above reading once",
              .given = {{sub_state, 1}, {y, 90}},
              .accesses = {etc, load(y), store(y, 100), load(self.s16(0x64)), store(y, 100), store(sub_state, 2), etc}},
             {"y increasing by 10",
              {sub_state, 1},
              {resident_80049250, 2},
              {{resident_80049250, self, 0, 30}},
              only({y, 10})},
             {"reaches it increasing", {{sub_state, 1}, {y, 90}}, {}, {}, only({{y, 100}, {sub_state, 2}})},
             {"resident_80049250 answers 1",
              {sub_state, 1},
              {resident_80049250, 1},
              {resident_80049250},
              {sub_state, 3}},
             {"+0x29 set", {{sub_state, 1}, {byte_29, 1}}, {}, {}, {sub_state, 3}},
             {"a bob cycle starts with a call of func_8011B344",
              {sub_state, 2},
              {},
              {{0x8011B344, self + 0x2C, -10, 20, 100}, math::sin},
              only({{y, 68}, {phase, 64}})},
             {"bobs", {{sub_state, 2}, {phase, 4032}}, {}, {{math::sin, 4032}}, {phase, 0}},
         });
}

}  // namespace
}  // namespace test::objects
