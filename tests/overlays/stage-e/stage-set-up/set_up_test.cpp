/*
 * Checks the routine that sets a stage area up and runs it, with the spawn-table walker, the
 * effect timer and the palette routines. The director picks its work by the state byte at +4 of
 * its record: state 0 walks table 0 and resets the palette scripts, and state 1 plays them, runs
 * the timer and walks a numbered table again when a resident call answers nonzero. The walker
 * turns 16-byte entries into actors, and the condition number in an entry can send it through a
 * small block first. Progress bytes in fixed memory are shared by these routines and gate much of
 * their work.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), table = record(2), script = record(3);
constexpr Address walk_spawn_table = 0x80110D88, play_palette_scripts = 0x801112C0, direct_stage = 0x80111410,
                  step_effect_timer_alone = 0x80111C58;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80081218 = 0x80081218, resident_8003116C = 0x8003116C,
                  resident_rand = 0x8009A450;
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                progress_800BF873 = mem.u8(0x800BF873);
constexpr Place progress_800BFE56 = mem.u16(0x800BFE56), progress_800BF871 = mem.u8(0x800BF871),
                effect_timer = mem.s32(0x80135314);
constexpr Record main_actor{0x800E7E80};

TEST(StageDirector, SetsTheAreaUpAndRunsIt) {
    // The walker must find state 1 at +4 when it is called, so the state is stored before the
    // spawn and not after it.
    const Calls set_up = {
        {walk_spawn_table, self, 0, with({self.u8(4), 1})}, {play_palette_scripts, 0}, 0x80132F5C, {0x8004D8D8, 3, 0}};
    const Calls running = {{0x80026AD0, self}, {play_palette_scripts, 1}, {0x80026A68, self}};
    const Values quiet = {{progress_800BF816, 1}, {progress_800BF817, 9}};  // no z limit and no timer
    // With 2 in byte 0x800BF817 the set-up walks a second table, and its number 3 has to be at +3
    // before that call. In state 1 an answer of 1 from 0x80026AD0 walks the table whose number is
    // kept at +3, here 7, ahead of the palette scripts. A state above 3 makes no call and stores
    // nothing.
    play({.modules = "stage-e-02", .start = direct_stage, .arguments = {self}, .ignore = {resident_rand}},
         {
             {"sets up", {}, {}, set_up, only({self.u8(4), 1})},
             {"at byte 0x800BF817 = 2",
              {{progress_800BF816, 1}, {progress_800BF817, 2}},
              {},
              {set_up, {walk_spawn_table, self, 3, with({self.u8(3), 3})}},
              only({{self.u8(3), 3}, {self.u8(4), 1}, {self.u8(5), 3}})},
             {"runs", {quiet, {self.u8(4), 1}}, {}, running, only()},
             {"respawns from its table",
              {quiet, {self.u8(4), 1}, {self.u8(3), 7}},
              {0x80026AD0, 1},
              {{0x80026AD0, self}, {walk_spawn_table, self, 7}, {play_palette_scripts, 1}, {0x80026A68, self}}},
             {"idle", {self.u8(4), 2}, {}, {}, only()},
             {"finishes", {self.u8(4), 3}, {}, {{0x8007ADD0, self}}, only()},
             {"beyond the states", {self.u8(4), 4}, {}, {}, only()},
         });
}

TEST(StageDirector, HoldsTheMainActorInsideAZLimitAtThreeValuesOfByte817) {
    // z is the first whole value out of bounds and fine_z the 16.16 word the actor is put back to:
    // 10471 - 1 = 10470 = 0x28E6, which gives 0x28E60000.
    const struct {
        int progress_800BF817, z;
        u32 fine_z;
    } cases[] = {{0, 10471, 0x28E60000}, {1, 10497, 0x29000000}, {4, 16138, 0x3F090000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress_800BF817);
        // The fraction 0x55 must be gone afterwards, because the limit rewrites the whole word and
        // not just its upper half.
        const Values given = {{self.u8(4), 1},
                              {progress_800BF816, 1},
                              {progress_800BF817, c.progress_800BF817},
                              {main_actor.s32(0x34), c.z << 16 | 0x55}};
        // The half at 0x1F800164 gets the same whole z as the actor, so the two stay in step. The
        // second row has the largest fraction below the limit and must be left as it is.
        play({"stage-e-02", direct_stage, {self}, given},
             {{"at the limit", {}, {}, {etc}, only({{main_actor.u32(0x34), c.fine_z}, {mem.s16(0x1F800164), c.z - 1}})},
              {"below the limit", {main_actor.s32(0x34), (c.z - 1) << 16 | 0xFFFF}, {}, {etc}, only()}});
    }
    // The half at +0x36 is the upper one of the little-endian word at +0x34, so this sets a whole
    // z of 30000. That is beyond all three limits, yet nothing is stored.
    play({"stage-e-02",
          direct_stage,
          {self},
          {{self.u8(4), 1}, {progress_800BF816, 1}, {progress_800BF817, 2}, {main_actor.s16(0x36), 30000}}},
         {{"other values of byte 0x800BF817 have none", {}, {}, {etc}, only()}});
}

TEST(EffectTimer, FiresOnceItHasRunOut) {
    // The effect call comes before the random number that restarts the timer. With 0x5FFF
    // answered, the new count is 6.
    const Calls fires = {{resident_8003116C, 512, any, 0}, resident_rand};
    for (Address entry : {direct_stage, step_effect_timer_alone}) {
        SCOPED_TRACE(entry);
        const Values run_state = {self.u8(4), 1};
        // The ignored calls are the ones the director makes around the timer in state 1, so one
        // set of rows fits both entries. The timer is tested before it is lowered: 1 drops to 0
        // without firing, and the effect comes on the next call, which finds 0.
        play({.modules = "stage-e-02",
              .start = entry,
              .arguments = {self},
              .given = run_state,
              .answers = {resident_rand, 0x5FFF},
              .ignore = {0x80026AD0, play_palette_scripts, 0x80026A68}},
             {
                 {"counts down", {effect_timer, 1}, {}, {}, only({effect_timer, 0})},
                 {"fires at zero", {effect_timer, 0}, {}, fires, only({effect_timer, 6})},
                 {"stopped with byte 0x800BF816 set",
                  {{effect_timer, 0}, {progress_800BF816, 1}, {progress_800BF817, 9}},
                  {},
                  {},
                  only()},
                 {"stopped while byte 0x800BF873 is set", {{effect_timer, 0}, {progress_800BF873, 1}}, {}, {}, only()},
             });
    }
}

// One entry in table 3, spawned without a condition.
const Values one_entry = {{mem.u32(0x80134FA4 + 4 * 3), table}, {table.u8(0), {1, 2, 3, 9}},
                          {table.s16(4), {-1, 20, 30}},         {table.u8(10), 24},
                          {table.u32(12), 0x80123456},          {table.u8(16), 0xFF}};
// Byte 10 of an entry is its condition number. Number 5 takes the word at 0x80109690 + 20 as the
// address of the block to run, while the 24 and 30 used in these tests lead straight to the spawn.
// Byte 3 is the parameter some blocks read, and it is also copied to +3 of the new actor.
constexpr Place condition_5 = mem.u32(0x80109690 + 4 * 5), parameter = table.u8(3);

TEST(SpawnTable, PlacesAndRegistersActors) {
    // The three halves at +4 of the entry become 16.16 words, so -1 is stored as 0xFFFF0000. The
    // word at +12 of the entry goes to +0x1C unchanged.
    const Values placed = {{child.u32(0x2C), {0xFFFF0000, 20 << 16, 30 << 16}},
                           {child.u16(0x54), {0, 0, 0}},
                           {child.u8(3), 9},
                           {child.u32(0x1C), 0x80123456}};
    // The count at +8 is cleared whatever the table holds, so the reset is expected even for an
    // empty table or a failed allocation.
    const Values registered = {{self.u32(12), child}, {self.u16(8), 1}}, reset = {self.u16(8), 0};
    // Value 1 in byte 11 skips the entry when the bit of 0x800BFE56 numbered by byte 0x800BF870 is
    // set: 4 tests 0x10, while 20 lies beyond the half and lets the entry spawn. Value 2 skips it
    // while byte 0x800BF873 is set. The start-point block stores the entry's position with 220
    // taken off the second half, so 20 becomes -200, and the entry still spawns. A row that sets
    // a1 replaces the table number 3 of the scene.
    play(
        {"stage-e-02", walk_spawn_table, {self, 3}, one_entry, {resident_actor_alloc, child}},
        {
            {.name = "spawns", .calls = {{resident_actor_alloc, self, 1, 2, 3}}, .stores = {reset, placed, registered}},
            {.name = "reads the count once to register the actor",
             .calls = {resident_actor_alloc},
             .accesses = {etc, store(child.u32(0x1C)), load(self.s16(8)), store(self.u32(12)), store(self.u16(8), 1),
                          etc}},
            {.name = "the allocation fails", .answers = {resident_actor_alloc, 0}, .stores = reset},
            {.name = "empty", .given = {table.u8(0), 0xFF}, .calls = {}, .stores = reset},
            {"table 0 registers nothing",
             {{a1, 0}, {mem.u32(0x80134FA4), table}},
             {},
             {resident_actor_alloc},
             only({reset, placed})},
            {"byte 0x800BF871 at 15 reads the fixed table",
             {{progress_800BF871, 15}, {mem.u8(0x80134FC0), 0xFF}},
             {},
             {}},
            {"area bit set", {{table.u8(11), 1}, {mem.u8(0x800BF870), 4}, {progress_800BFE56, 0x10}}, {}, {}},
            {"area without a bit",
             {{table.u8(11), 1}, {mem.u8(0x800BF870), 20}, {progress_800BFE56, 0xFFFF}},
             {},
             {resident_actor_alloc}},
            {"byte 0x800BF873 set", {{table.u8(11), 2}, {progress_800BF873, 1}}, {}, {}},
            {"byte 0x800BF873 clear", {table.u8(11), 2}, {}, {resident_actor_alloc}},
            {.name = "a condition block of another place",
             .given = {{table.u8(10), 5}, {condition_5, nowhere}},
             .exit = nowhere},
            {"the start point",
             {{a1, 6},
              {mem.u32(0x80134FA4 + 4 * 6), table},
              {table.u8(10), 5},
              {condition_5, 0x80110EA0},
              {progress_800BF817, 2}},
             {},
             {resident_actor_alloc},
             {{mem.u8(0x800BF84D), 1}, {mem.s16(0x800BF810), {-1, 20 - 220, 30}}}},
        });
}

TEST(SpawnTable, OnlyTable0HasNoLimit) {
    for (int number : {0, 3}) {
        Machine machine("stage-e-02");
        // The end mark stands behind twenty entries of 16 bytes, so a walk that stops earlier does
        // so by its own limit.
        machine.given({{mem.u32(0x80134FA4 + 4 * number), table}, {table.u8(20 * 16), 0xFF}});
        for (int i = 0; i < 20; ++i) machine.set(table.u8(16 * i + 10), 30);
        machine.answer(resident_actor_alloc, child).call(walk_spawn_table, self, number);
        // Table 3 stops before the allocator is asked a sixteenth time. Table 0 spawns all twenty
        // and its count stays 0, because it registers none of them.
        EXPECT_EQ(machine.count(resident_actor_alloc), number ? 15u : 20u);
        EXPECT_THAT(machine, Holds({self.u16(8), number ? 15 : 0}));
    }
}

// Some blocks shift a mask by the parameter, and a MIPS shift by a register uses the count modulo
// 32. At 0x80111108 the count is twice the parameter: 5 gives 10, which misses the byte, so the
// entry spawns, while 17 gives 34, which acts as 2, the same count as for parameter 1.
TEST(SpawnTable, ConditionsReadTheProgressFlags) {
    // Flags are named by the low 16 bits of their address: flag(0xF8C1, 255) puts 255 in byte
    // 0x800BF8C1.
    const auto flag = [](Address low, int value) { return Values{mem.u8(0x800B0000 + low), value}; };
    // A failing set is applied on top of the passing one, so it lists just what differs. The sets
    // are alternatives, each tried in a run of its own.
    const struct {
        Address block;
        Values passing;
        List<Values> failing;
    } blocks[] = {
        {0x80110F18, {parameter, 0}, {flag(0xF8C1, 255), flag(0xFA01, 2)}},
        {0x80110F18, {{parameter, 3}, flag(0xF9FA, 24)}, {flag(0xF9FA, 25), flag(0xF9FA, 20)}},
        {0x80110F18, {parameter, 1}, {}},
        {0x80110F74, flag(0xF9FA, 21), {flag(0xF9FA, 20)}},
        {0x80110FA0, {{parameter, 1}, flag(0xF9FD, 0xFB)}, {flag(0xF9FD, 4)}},
        {0x80110FA0, flag(0xF9FD, 0xF7), {flag(0xF9FD, 8)}},
        {0x80110FD8, flag(0xF9FC, 0xFD), {flag(0xF9FC, 2)}},
        {0x80110FF4, flag(0xF9FC, 0xFE), {flag(0xF9FC, 1)}},
        {0x80111000, {parameter, 0}, {flag(0xF8C3, 1)}},
        {0x80111000, {{parameter, 1}, flag(0xF9FA, 20)}, {flag(0xF9FA, 21)}},
        {0x80111000, {{parameter, 2}, flag(0xF8C3, 1)}, {}},
        {0x80111030, {}, {flag(0xF8C3, 1)}},
        {0x80111048, {{parameter, 3}, flag(0xF9FC, 0xBF)}, {flag(0xF9FC, 0x40)}},
        {0x80111048, {{parameter, 1}, flag(0xF9FC, 0x7F)}, {flag(0xF9FC, 0x80)}},
        {0x80111048, {{parameter, 2}, flag(0xF9FC, 0xFF)}, {}},
        {0x80111098, flag(0xF910, 255), {flag(0xF8EF, 255)}},
        {0x801110C0, flag(0xFA06, 0xF7), {flag(0xFA06, 8)}},
        {0x801110DC, {{parameter, 4}, flag(0xF9FF, 4)}, {flag(0xF9FF, 3), flag(0xF873, 1)}},
        {0x80111108, {{parameter, 1}, flag(0xF9EC, 0x04)}, {flag(0xF9EC, 0x08)}},
        {0x80111108, {{parameter, 5}, flag(0xF9EC, 0xFF)}, {}},  // beyond the byte
        {0x80111108, {{parameter, 17}, flag(0xF9EC, 0xF3)}, {flag(0xF9EC, 0x0C)}},
        {0x80111130, {{parameter, 3}, flag(0xF9EC, 0x08)}, {flag(0xF9EC, 0x0C), flag(0xF873, 1)}},
        {0x8011116C, {{parameter, 3}, flag(0xFA23, 0xF7)}, {flag(0xFA23, 8)}},
        {0x8011116C, {{parameter, 9}, flag(0xFA23, 0xFF)}, {}},
        {0x80111190, flag(0xFA06, 0xEF), {flag(0xFA06, 0x10)}},
        {0x801111AC, flag(0xF8E5, 1), {flag(0xF8E5, 0)}},
        {0x801111B8, flag(0xFA06, 0xDF), {flag(0xFA06, 0x20)}},
        {0x801111D4, {progress_800BFE56, 2}, {{progress_800BFE56, 0xFFFD}}},
        {0x801111E8, {}, {}},
    };
    // A second entry without a condition shows that the walk steps past the first exactly once.
    const Values two_entries = {
        one_entry, {table.u8(10), 5}, {table.u8(16), 7}, {table.u8(26), 30}, {table.u8(32), 0xFF}};
    for (const auto& t : blocks) {
        SCOPED_TRACE(testing::Message() << std::hex << t.block);
        // Slot 5 of the condition table is pointed at the block under test, so the entry can keep
        // the same condition number for every block.
        const Scene scene{"stage-e-02", walk_spawn_table, {self, 3}, {two_entries, {condition_5, t.block}, t.passing}};
        play(scene, {{"spawns", {}, {}, {{resident_actor_alloc, self, 1}, {resident_actor_alloc, self, 7}}}});
        // The allocator may now be reached by the second entry alone, whose first byte is 7. A
        // walk that ended at the refused entry, or stepped past it twice, would lose that call.
        for (const Values& fail : t.failing) play(scene, {{"is skipped", fail, {}, {{resident_actor_alloc, self, 7}}}});
    }
}

// Parameter 0 of block 0x80111000 branches to the head of block 0x80111030, and so runs it whole: the way through
// the first block costs the four instructions of its own first block more than the second block alone.
TEST(SpawnTable, Parameter0RunsTheWholeNextBlock) {
    const auto cycles_through = [](Address block) {
        Machine machine("stage-e-02");
        // Both runs use the same entry and differ only in the block, so the cost of the walk
        // cancels out in the comparison. The refused allocation keeps the placing of an actor out
        // of the count.
        machine.given({one_entry, {table.u8(10), 5}, {condition_5, block}, {parameter, 0}})
            .answer(resident_actor_alloc, 0);
        machine.call(walk_spawn_table, self, 3);
        // One allocator call shows that the block let the entry through; the cycles of a skipped
        // entry would measure another way through the code.
        EXPECT_EQ(machine.count(resident_actor_alloc), 1u);
        return machine.cycles();
    };
    EXPECT_EQ(cycles_through(0x80111000), cycles_through(0x80111030) + 4);
}

// The host enters the director where both ways of the respawn meet, and the walker after it has chosen its table or
// where it steps past an entry, each with the frame of its routine open.
TEST(SpawnTable, TheHostMayEnterInTheMiddle) {
    // The return address is planted in the open frame, so an exit at back shows that the routine
    // took it from there.
    constexpr Address back = 0x80109000;
    // The final sp gives the frame sizes: 48 bytes for the director, with the return address at
    // 40, and 56 for the walker, with it at 48.
    const Values director_frame = {{stack.u32(40), back}, {s1, self}, {v0, 0x800C0000}};
    // The code that loads these registers is jumped over, so the test must supply the table, the
    // director's record and the table number.
    const Values walker_frame = {{stack.u32(48), back}, {s2, table}, {s4, self}, {s6, 3}};
    // This has to be given after one_entry, since its first byte replaces the end mark at byte 16.
    const Values second_entry = {{table.u8(16), {4, 5, 6}}, {table.u8(26), 30}, {table.u8(32), 0xFF}};
    for (const char* module : {"stage-e-03", "stage-e-10"}) {
        SCOPED_TRACE(module);
        play({module, 0x801114F4, {}, {director_frame, {progress_800BF816, 1}, {progress_800BF817, 9}}},
             {{.name = "the rest of the run state",
               .calls = {{play_palette_scripts, 1}, {0x80026A68, self}},
               .holds = {sp, stack + 48},
               .exit = back}});
        play({module, 0x80110DE8, {}, {walker_frame, one_entry}, {resident_actor_alloc, child}},
             {{.name = "the walk",
               .calls = {{resident_actor_alloc, self, 1, 2, 3}},
               .holds = {{self.u32(12), child}, {self.u16(8), 1}, {sp, stack + 56}},
               .exit = back}});
        // s0 points 12 bytes into the first entry, and the walk must go on at byte 16. The first
        // entry is not spawned, so the first slot and the count of 1 belong to the second.
        play({module,
              0x80111128,
              {},
              {walker_frame, {s0, table + 12}, one_entry, second_entry},
              {resident_actor_alloc, child}},
             {{.name = "past the entry in hand",
               .calls = {{resident_actor_alloc, self, 4, 5, 6}},
               .holds = {{self.u32(12), child}, {self.u16(8), 1}, {sp, stack + 56}},
               .exit = back}});
    }
}

TEST(SpawnTable, SomeBlocksDoOtherWork) {
    const Values other = {one_entry, {table.u8(10), 5}, {parameter, 6}};
    // No allocator call appears in these rows, so the other work takes the place of the actor. For
    // block 0x80110F74 byte 0x800BF9FA decides: in the conditions test 20 skips the entry and 21
    // spawns it, and here 25 copies a palette row.
    play({"stage-e-02", walk_spawn_table, {self, 3}, other},
         {
             {"func_80133574 in place of a spawn", {condition_5, 0x80110EF4}, {}, {{0x80133574, 0, 6}}},
             {"none while byte 0x800BF873 is set", {{condition_5, 0x80110EF4}, {progress_800BF873, 1}}, {}, {}},
             {"a palette row copy", {{condition_5, 0x80110F74}, {mem.u8(0x800BF9FA), 25}}, {}, {0x80111BE0}},
         });
}

TEST(PaletteRowCopy, AppendsOneCopyPrimitive) {
    constexpr Record primitive{0x80160000};
    // The primitive is built at the address held in 0x800BF544 and only then passed on with the
    // word from 0x800ED8C8. The pointer moves on by 24 bytes, so a second copy would not overwrite
    // the first. The rectangle is 16 by 1 at (1008, 229), and the copy goes to row 235.
    play({"stage-e-02", 0x80111BE0, {}, {{mem.u32(0x800BF544), primitive}, {mem.u32(0x800ED8C8), 0x80170000}}},
         {{"appends",
           {},
           {},
           {{0x80083CE0, primitive, halves({1008, 229, 16, 1}), 1008, 235}, {0x80083C30, 0x80170000, primitive}},
           only({mem.u32(0x800BF544), primitive + 24})}});
}

TEST(PaletteAnimation, FollowsItsScripts) {
    // Six channels of 12 bytes follow each other, so the last starts 60 bytes after the first.
    // Their countdowns are six separate bytes in a row.
    constexpr Record first{0x801352CC}, last{0x801352CC + 5 * 12};
    constexpr Place countdown = mem.u8(0x80138FD0), last_countdown = mem.u8(0x80138FD5);
    // The four middle channels are given no script here, so a count of 9 keeps them waiting while
    // a row lets the first or last run out.
    const Values all_waiting = {countdown, {9, 9, 9, 9, 9, 9}};
    const auto channel = [](Record at) {
        // The channel starts on the second pair of the script, which leaves a pair behind it to
        // jump back to.
        return Values{{at.u32(0), {script + 2, 0x80150000}}, {at.u16(8), {700, 200}}};
    };
    const auto uploads = [](int palette) {
        // A palette is 16 colours of 2 bytes, so palette 3 is read from 0x80150000 + 96.
        return Calls{{resident_80081218, halves({700, 200, 16, 1}), 0x80150000 + 32 * palette, 0x80150000}};
    };
    // The script is read in pairs of palette and hold. From script + 2 the pair 3, 5 uploads
    // palette 3, sets the countdown to 5 and moves to script + 4. There 0xFF, 4 goes back 4 bytes
    // to the pair 1, 9, which is used in the same call and leaves the pointer at script + 2. A
    // countdown of 0 or 200 steps at once like 1, as a lowered count taken as a signed byte is
    // then not above zero. The two hold flags stop the counting, and the one in 0x800BFE56 stops
    // the reset as well.
    play({"stage-e-02",
          play_palette_scripts,
          {1},
          {all_waiting, channel(first), channel(last), {script.u8(0), {1, 9, 3, 5, 0xFF, 4}}}},
         {
             {"waits", {}, {}, {}, only({countdown, {8, 8, 8, 8, 8, 8}})},
             {"steps",
              {countdown, 1},
              {},
              uploads(3),
              only({{countdown, {5, 8, 8, 8, 8, 8}}, {first.u32(0), script + 4}})},
             {"a hold of 200 holds one frame", {countdown, 200}, {}, uploads(3)},
             {.name = "jumps back",
              .given = {{first.u32(0), script + 4}, {countdown, 1}},
              .calls = uploads(1),
              .holds = {{countdown, 9}, {first.u32(0), script + 2}},
              // the pair found there is used at once, without a second test
              .accesses = {etc, load(first.u32(0)), load(script.u8(4)), load(script.u8(5)), store(first.u32(0)),
                           load(script.u8(1)), store(countdown), etc}},
             {"the last channel", {last_countdown, 0}, {}, uploads(3), {{last_countdown, 5}}},
             {"held while byte 0x800BF873 is set", {progress_800BF873, 1}, {}, {}, only()},
             {"held while the bit of value 2 of 0x800BFE56 is set", {{progress_800BFE56, 2}, {a0, 0}}, {}, {}, only()},
             {"the reset clears the countdowns", {a0, 0}, {}, {}, only({countdown, {0, 0, 0, 0, 0, 0}})},
         });
}

}  // namespace
}  // namespace test
