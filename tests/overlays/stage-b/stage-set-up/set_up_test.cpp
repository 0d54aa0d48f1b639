/*
 * Runs stage B's machine code at fixed addresses and checks the calls, stores and registers it
 * leaves behind. The stage object's set-up pass spawns actor lists and then resets the palette
 * animation; its running pass may spawn one more list before it advances the palettes. The spawner
 * walks 16-byte records and asks a test, chosen by the record's kind, whether to allocate an
 * actor. Bit 0x10 of 0x800BFE56 matters to both parts: it can hold a record back, and it selects
 * the set of palette channels.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), list = record(2), script = record(3);
constexpr Address spawn_list_spawner = 0x8011635C, animate_palettes = 0x80116884, resident_actor_alloc = 0x80072DDC,
                  resident_80081218 = 0x80081218;
constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), progress_800BF871 = mem.u8(0x800BF871);

// Byte +4 picks the pass: 0 sets up, 1 runs, 2 does nothing and 3 calls 0x8007ADD0. Set-up writes
// 1 there before its first call, so the spawner already sees a running object.
TEST(StageSetUp, SetsTheStageUpAndRunsIt) {
    const auto set_up_ends = [](int first_argument) -> Calls {
        return {{animate_palettes, 0},           0x80117E18, {0x800310F4, 0x500, 0}, {0x800752B4, 0},
                {0x8004D8D8, first_argument, 0}, 0x8013CF70};
    };
    // Each set-up case spawns list 0. With 0x800BF816 and 0x800BF817 both at 1, list 2 follows,
    // and +3 already holds that 2 at the call. The running pass takes its list number from the
    // same byte: 5 in +3 spawns list 5 once 0x80026AD0 answers nonzero.
    const Calls base = {{spawn_list_spawner, self, 0, with({self.u8(4), 1})}, {0x800752B4, 0}};
    play({"stage-b-01", 0x801169E8, {self}},
         {
             {"byte 0x800BF817 at 1", {mem.u8(0x800BF817), 1}, {}, {base, set_up_ends(6)}, only({self.u8(4), 1})},
             {"byte 0x800BF816 set, byte 0x800BF871 at 7",
              {{mem.u8(0x800BF816), {1, 2}}, {progress_800BF871, 7}},
              {},
              {base, set_up_ends(30)}},
             {"byte 0x800BF816 set",
              {mem.u8(0x800BF816), {1, 1}},
              {},
              {base, {spawn_list_spawner, self, 2, with({self.u8(3), 2})}, set_up_ends(6)},
              only({{self.u8(3), {2, 1, 3}}, {self.u8(7), 2}})},
             {"running",
              {self.u8(4), 1},
              {},
              {{0x80075D24, 0x1FFF}, {0x80026AD0, self}, {animate_palettes, 1}, {0x80026A68, self}}},
             {"resident_80026AD0 answers nonzero",
              {self.u8(3), {5, 1}},
              {0x80026AD0, 1},
              {etc, {spawn_list_spawner, self, 5}, animate_palettes, 0x80026A68}},
             {"state 2", {self.u8(4), 2}, {}, {}, only()},
             {"state 3", {self.u8(4), 3}, {}, {{0x8007ADD0, self}}},
         });
}

/// List 3 holds one record, of test kind 30.
const Values one_record = {{mem.u32(0x8014076C), list}, {list.u8(0), {1, 2, 3, 0}}, {list.s16(4), {-1, 20, 30}},
                           {list.u8(10), 30},           {list.u32(12), 0x80123456}, {list.u8(16), 0xFF}};
// The table holds one pointer per test kind, so kind 30 sits at 0x80109CE8 + 120 = 0x80109D60.
constexpr Place spawn_test = mem.u32(0x80109CE8 + 4 * 30), variant = list.u8(3);

// In a record, bytes +0 to +2 go to the allocator, the halves at +4 are the position, +10 is the
// test kind and the word at +12 is copied to +0x1C of the actor. A first byte of 0xFF ends the
// list.
TEST(SpawnListSpawner, PlacesAndRegistersActors) {
    // Positions widen from halves to 16.16 fixed point: -1 becomes 0xFFFF0000 and 20 becomes 20 <<
    // 16.
    const Values placed = {{child.u32(0x2C), {0xFFFF0000, 20 << 16, 30 << 16}},
                           {child.u16(0x54), {0, 0, 0}},
                           {child.u8(3), 9},
                           {child.u32(0x1C), 0x80123456}};
    const Values registered = {{self.u32(12), child}, {self.u16(8), 1}}, reset = {self.u16(8), 0};
    // Record byte +11 adds a condition of its own. At 1, the byte 0x800BF870 numbers a bit of
    // 0x800BFE56 that blocks the spawn: 4 selects 0x10, while 20 lies above the halfword, so even
    // 0xFFFF does not block. At 2, a nonzero 0x800BF873 blocks. Kind 31 means no test at all.
    play(
        {"stage-b-01",
         spawn_list_spawner,
         {self, 3},
         {one_record, {variant, 9}, {spawn_test, 0x801167AC}},
         {resident_actor_alloc, child}},
        {
            {.name = "spawns", .calls = {{resident_actor_alloc, self, 1, 2, 3}}, .stores = {reset, placed, registered}},
            {.name = "no record", .answers = {resident_actor_alloc, 0}, .stores = reset},
            {.name = "empty", .given = {list.u8(0), 0xFF}, .calls = {}, .stores = reset},
            {"no test", {{list.u8(10), 31}, {spawn_test, 0}}, {}, {resident_actor_alloc}},
            {.name = "foreign test", .given = {spawn_test, nowhere}, .exit = nowhere},
            {"the position test",
             {spawn_test, 0x8011648C},
             {},
             {resident_actor_alloc},
             {{mem.u8(0x800BF84D), 1}, {mem.s16(0x800BF810), {-1, 20, 30}}}},
            {"area bit set", {{list.u8(11), 1}, {mem.u8(0x800BF870), 4}, {progress_800BFE56, 0x10}}, {}, {}},
            {"area without a bit",
             {{list.u8(11), 1}, {mem.u8(0x800BF870), 20}, {progress_800BFE56, 0xFFFF}},
             {},
             {resident_actor_alloc}},
            {"byte 0x800BF873 set", {{list.u8(11), 2}, {mem.u8(0x800BF873), 1}}, {}, {}},
            {"byte 0x800BF873 clear", {list.u8(11), 2}, {}, {resident_actor_alloc}},
        });
}

TEST(SpawnListSpawner, OnlyTheBaseListsHaveNoLimit) {
    const struct {
        int number, progress_871;
        Address entries;
        u32 spawned, registered;
    } cases[] = {{0, 0, 0x80140380, 20, 0}, {0, 7, 0x80140550, 20, 0}, {2, 0, list, 15, 15}};
    for (const auto& c : cases) {
        Machine machine("stage-b-01");
        machine.given(
            {{progress_800BF871, c.progress_871}, {mem.u32(0x80140768), list}, {mem.u8(c.entries + 20 * 16), 0xFF}});
        // Kind 31 in each record keeps a test function from thinning out the count.
        for (int i = 0; i < 20; ++i) machine.set(mem.u8(c.entries + 16 * i + 10), 31);
        machine.answer(resident_actor_alloc, child).call(spawn_list_spawner, self, c.number);
        EXPECT_EQ(machine.count(resident_actor_alloc), c.spawned);
        // The fifteenth pointer slot is at 12 + 4 * 14 = 0x44. The word behind it must stay 0,
        // which shows that no sixteenth actor is registered.
        EXPECT_THAT(machine,
                    Holds({{self.u16(8), c.registered}, {self.u32(0x44), {c.registered ? child.address : 0, 0}}}));
    }
}

// Each row gives a test function, flags under which the record spawns, and changes laid over those
// flags that make it skip. One condition changes at a time: 0x801164E0 passes with 0x800BF8AC at
// 1, and skips when just that byte goes to 0.
TEST(SpawnListSpawner, TestsReadTheProgressFlags) {
    const auto flag = [](Address low, int value) { return Values{mem.u8(0x800B0000 + low), value}; };
    const struct {
        Address test;
        Values passing;
        List<Values> skipping;
    } tests[] = {
        {0x801164C8, {}, {flag(0xF8CA, 255)}},
        {0x801164E0,
         {{progress_800BFE56, 0x10}, flag(0xF8AC, 1)},
         {{progress_800BFE56, 0xEF}, flag(0xF939, 0x10), flag(0xF8AC, 0)}},
        {0x80116508, flag(0xF8AC, 1), {flag(0xF8AC, 0)}},
        {0x80116514, {}, {flag(0xF9C8, 1)}},
        {0x8011652C, {}, {flag(0xF8CD, 1)}},
        {0x80116544, {}, {flag(0xF8CC, 255), {variant, 1}}},
        {0x80116544, {{variant, 1}, flag(0xF8CD, 1)}, {}},
        {0x80116544, {{variant, 2}, flag(0xF8CC, 255)}, {}},
        {0x80116588, {}, {flag(0xF8C8, 255)}},
        {0x801165A0, flag(0xF929, 3), {flag(0xF9B4, 2), flag(0xF929, 1)}},
        {0x801165CC, flag(0xFA07, 0x7F), {flag(0xFA07, 0x80)}},
        {0x801165D8, {flag(0xFA0A, 0xF1), flag(0xFA07, 0x80)}, {flag(0xFA0A, 2), flag(0xFA07, 0x7F)}},
        {0x801165D8, {{variant, 1}, flag(0xFA0A, 0x1F)}, {flag(0xFA0A, 0x20)}},
        {0x801165D8, {{variant, 2}, flag(0xFA0A, 0xFF)}, {}},
        {0x8011664C, flag(0xFA0C, 0x7F), {flag(0xFA0C, 0x80)}},
        {0x80116668, {{variant, 2}, flag(0xF9EC, 0xDF)}, {flag(0xF9EC, 0x20)}},
        {0x80116690, {{variant, 1}, flag(0xF9EC, 0x08)}, {flag(0xF9EC, 0x0C), flag(0xF9EC, 0x04)}},
        {0x801166B8, flag(0xF929, 0x7B), {flag(0xF929, 0), flag(0xF929, 0x80), flag(0xF929, 0x04)}},
        {0x801166D8, flag(0xF929, 0x6F), {flag(0xF929, 0), flag(0xF929, 0x10)}},
        {0x801166F8, flag(0xF929, 0x3F), {flag(0xF929, 0), flag(0xF929, 0x40)}},
        {0x80116718, {{variant, 3}, flag(0xFA23, 0xF7)}, {flag(0xFA23, 8)}},
        {0x8011673C, flag(0xF9C8, 1), {flag(0xF9C8, 2)}},
        {0x80116754, {progress_800BFE56, 0x10}, {{progress_800BFE56, 0}}},
        {0x80116760, {}, {flag(0xFB06, 1), flag(0xF915, 255)}},
        {0x80116788, flag(0xFA4E, 2), {flag(0xFA4E, 3)}},
        {0x80116788, {flag(0xFA4E, 3), flag(0xFA48, 1)}, {}},
    };
    // Record 1, without a test, shows that the walk steps past record 0 exactly once.
    const Values two_records = {one_record, {list.u8(16), 7}, {list.u8(26), 31}, {list.u8(32), 0xFF}};
    // Spawning is checked first, because a test that refused everything would satisfy the skipping
    // cases too.
    for (const auto& t : tests) {
        SCOPED_TRACE(testing::Message() << std::hex << t.test);
        const Scene scene{"stage-b-01", spawn_list_spawner, {self, 3}, {two_records, {spawn_test, t.test}, t.passing}};
        play(scene, {{"spawns", {}, {}, {{resident_actor_alloc, self, 1}, {resident_actor_alloc, self, 7}}}});
        for (const Values& skip : t.skipping)
            play(scene, {{"is skipped", skip, {}, {{resident_actor_alloc, self, 7}}}});
    }
}

// A script is a run of byte pairs, palette then countdown. From script + 2, the pair {3, 5}
// uploads palette 3, sets the countdown to 5 and moves the pointer on by 2. At script + 4, {0xFF,
// 4} leads 4 bytes back to {1, 9}, so palette 1 is uploaded and the pointer ends at script + 2.
TEST(PaletteAnimation, FollowsItsScripts) {
    constexpr Record bit_clear_channel{0x8014097C}, bit_set_channel_1{0x80140BB8};
    constexpr Place countdown = mem.u8(0x801442C8), countdown_1 = mem.u8(0x801442C9);
    const auto channel = [](Record at) {
        return Values{{at.u32(0), {script + 2, 0x80150000}}, {at.u16(8), {700, 200}}};
    };
    const auto uploads = [](int palette) {
        return Calls{{resident_80081218, halves({700, 200, 16, 1}), 0x80150000 + 32 * palette}};
    };
    // The countdown drops first, and a step follows once it is no longer positive as a signed
    // byte: 2 becomes 1 and waits, 1 becomes 0 and steps, and 200 reads as -56 and steps.
    play({"stage-b-01",
          animate_palettes,
          {1},
          {channel(bit_clear_channel), channel(bit_set_channel_1), {script.u8(0), {1, 9, 3, 5, 0xFF, 4}}}},
         {
             {"waits", {countdown, 2}, {}, {}, only({countdown, 1})},
             {"steps", {countdown, 1}, {}, uploads(3), only({{countdown, 5}, {bit_clear_channel.u32(0), script + 4}})},
             {"a countdown read as negative steps too", {countdown, 200}, {}, uploads(3)},
             {"loops",
              {bit_clear_channel.u32(0), script + 4},
              {},
              uploads(1),
              {{countdown, 9}, {bit_clear_channel.u32(0), script + 2}}},
             {"two channels",
              {{progress_800BFE56, 0x10}, {countdown, 4}},
              {},
              uploads(3),
              only({{countdown, {3, 5}}, {bit_set_channel_1.u32(0), script + 4}})},
             {"resets one", {{a0, 0}, {countdown, {4, 4}}}, {}, {}, only({countdown, 0})},
             {"resets two",
              {{a0, 0}, {progress_800BFE56, 0x10}, {countdown, {4, 4}}},
              {},
              {},
              only({{countdown, 0}, {countdown_1, 0}})},
             {.name = "reads the stage's form before it saves its frame",
              .given = {a0, 0},
              .accesses = {load(progress_800BFE56), save(ra), save(s4), save(s3), save(s2), save(s1), save(s0), etc}},
         });
}

}  // namespace
}  // namespace test
