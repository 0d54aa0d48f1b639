/*
 * Covers two kinds of actor that hang on a parent, from the spawners that install their behaviours
 * to the hand-over to resident_8007A624 at the end. Both behaviours share a set-up step, which
 * moves state from 0 to 1 without placing the actor, and use state 3 for the end. One stands ahead
 * of its parent by the heading; the other keeps the parent's x and z and moves its height a step
 * per call. That second one is run on a single Machine, because its displacement carries over
 * between calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C,
                  resident_8007A624 = 0x8007A624;
constexpr Address stand_ahead = 0x801139D4, follow_stepped = 0x80113B40;
constexpr Place state = self.u8(4), resource_800ECF80 = mem.u32(0x800ECF80);

TEST(AttachedActorSpawners, InstallTheirRoutines) {
    const struct {
        Address spawner, behaviour;
        bool records;  // the spawner records the new actor in the parent
    } spawners[] = {{0x80113CB4, stand_ahead, true}, {0x80113D04, follow_stepped, false}};
    for (const auto& s : spawners) {
        SCOPED_TRACE(s.spawner);
        const Values recorded = s.records ? Values{parent.u32(0x14), made} : Values{};
        // The recording spawner stores the allocator's answer without testing it first, so a
        // failed allocation leaves 0 in the parent's +0x14 in place of an older pointer.
        const Values recorded_none = s.records ? Values{parent.u32(0x14), 0} : Values{};
        // After a failure nothing is written to the new record, and the spawner returns 0.
        play(
            {"stage-e-02", s.spawner, {parent}, fill(made, 3, 0xEE), {resident_actor_alloc, made}},
            {
                {"spawns",
                 {},
                 {},
                 {{resident_actor_alloc, parent, 0, 3, 15}},
                 only({{made.u8(3), 0}, {made.u32(0x1C), s.behaviour}, recorded}),
                 made},
                {"the allocation fails", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(recorded_none), 0},
            });
    }
}

// Shared by both behaviours. Each test adds the word at +0x3C, copied from resource_800ECF80, and
// the stepped actor also adds its offsets.
const Values set_up = {{self.u8(4), 1},    {self.u8(0x0B), 16}, {self.u8(0x0D), 1}, {self.u16(0x5C), 0},
                       {self.u8(0x47), 0}, {self.u16(0x5A), 0}, {self.u8(8), 240}};

TEST(AheadActor, StandsAheadOfItsParent) {
    const Values parent_at = {{self.u32(0x10), parent},
                              {parent.u8(1), 1},
                              {parent.s16(0x2E), 1000},
                              {parent.s16(0x32), 500},
                              {parent.s16(0x36), 2000}};
    // The actor stands 150 ahead and 80 up: at heading 0 that is 1000 + 150 = 1150 and 500 - 80 =
    // 420. Products are scaled down by 4096 with an arithmetic shift, so -150 gives -1, where a
    // truncating division would give 0. For z the sign is applied before the shift, which is why a
    // sine of 1 already yields 1999. When the parent's byte +1 is 0 it is copied and the placing
    // is skipped.
    play({"stage-e-02", stand_ahead, {self}, {{resource_800ECF80, 0x80170000}, parent_at}},
         {
             {"sets up",
              {},
              {},
              {{resident_80077B38, self, 0x80139294, 0}},
              only({set_up, {self.u32(0x3C), 0x80170000}})},
             {"heading 0",
              {state, 1},
              {},
              {{0x80083F50, 0}, {0x80083E80, 0}, {resident_80077B5C, self}},
              only({{self.u8(1), 1}, {self.s16(0x2E), 1150}, {self.s16(0x32), 420}, {self.s16(0x36), 2000}})},
             {.name = "reads the whole place before it stores it",
              .given = {state, 1},
              .accesses = {etc, load(parent.u16(0x2E)), load(parent.u16(0x32)), load(parent.u16(0x36)),
                           store(self.u16(0x2E)), store(self.u16(0x32)), store(self.u16(0x36)), etc}},
             {"a quarter turn",
              {{state, 1}, {parent.s16(0x56), 1024}},
              {{0x80083F50, 0}, {0x80083E80, 4096}},
              {etc},
              {{self.s16(0x2E), 1000}, {self.s16(0x36), 2000 - 150}}},
             {"a negative product rounds down",
              {{state, 1}},
              {{0x80083F50, -1}, {0x80083E80, 1}},
              {etc},
              {{self.s16(0x2E), 999}, {self.s16(0x36), 1999}}},
             {"its parent's byte +1 at 0",
              {{state, 1}, {parent.u8(1), 0}, {self.u8(1), 1}},
              {},
              {},
              only({self.u8(1), 0})},
             {"its parent at state 2", {{state, 1}, {parent.u8(4), 2}}, {}, {etc}, {state, 3}},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {state, 4}, {}, {}, only()},
         });
}

TEST(SteppedActor, StepsItsYOffsetFromItsParent) {
    const Values parent_at = {
        {self.u32(0x10), parent}, {parent.s16(0x2E), 1000}, {parent.s16(0x32), 500}, {parent.s16(0x36), 2000}};
    // The parent's bytes +2 and +3 together choose the height base and the step. The four bases
    // differ, so the trace on s.base names the failing row.
    const struct {
        int kind, kind_03, base, step;
    } starts[] = {{25, 0, -130, 2}, {25, 3, -170, 4}, {24, 1, -160, 4}, {24, 0, -128, 2}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.base);
        // base and step land side by side at +0x40 and +0x42, and the displacement at +0x44 starts
        // from 0.
        play({"stage-e-02",
              follow_stepped,
              {self},
              {{resource_800ECF80, 0x80170000}, parent_at, {parent.u8(2), {s.kind, s.kind_03}}}},
             {{"sets up",
               {},
               {},
               {{resident_80077B38, self, 0x80139294, 1}},
               only({set_up, {self.u16(0x44), 0}, {self.u32(0x3C), 0x80170000}, {self.s16(0x40), {s.base, s.step}}})}});
    }
    Machine machine("stage-e-02");
    machine.given({parent_at, {state, 1}, {self.s16(0x40), {-128, 2}}});
    // The height uses the displacement before it is stepped: 500 - 128 + 0 = 372, then 500 - 128 -
    // 2 = 370, then 368.
    for (int y : {372, 370, 368}) {
        machine.call(follow_stepped, self);
        EXPECT_THAT(machine, Holds({{self.s16(0x2E), 1000}, {self.s16(0x32), y}, {self.s16(0x36), 2000}, {state, 1}}));
        EXPECT_THAT(machine, Called({{0x8007778C, self}, {resident_80077B5C, self}}));
        // the height from the parent's, the base and the displacement; then the displacement less its step
        EXPECT_THAT(machine, Accessed({etc, load(self.u32(0x10)), load(parent.u16(0x32)), load(self.s16(0x40)),
                                       load(self.s16(0x44)), store(self.s16(0x32)), load(self.s16(0x44)),
                                       load(self.s16(0x42)), store(self.s16(0x44)), etc}));
    }
    // A non-zero answer from resident_80077B5C moves state to 3 in the same call; the hand-over to
    // resident_8007A624 waits for the next one.
    machine.answer(resident_80077B5C, 1).call(follow_stepped, self);
    EXPECT_THAT(machine, Holds({state, 3}));
    machine.call(follow_stepped, self);
    EXPECT_THAT(machine, Called({{resident_8007A624, self}}));
}

}  // namespace
}  // namespace test
