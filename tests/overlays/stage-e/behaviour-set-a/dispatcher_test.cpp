/*
 * Checks set_a_behaviour, which drives a record by main_state: 0 runs the init step of its type
 * and moves on to 1, 1 runs the run step, 2 does nothing, and 3 hands the record to
 * resident_8007A624. Several steps exist both inside the dispatcher and as routines at their own
 * addresses, so one set of rows is played against both, with parameters for what differs. The
 * spawners tested last store the type and the behaviour address that the dispatcher works from.
 */
#include "tests/overlays/stage-e/behaviour-set-a/set_a.h"

namespace test::set_a {
namespace {

constexpr Address sprite_at_offset_point = 0x8012E4B4, resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C;

// main_state is not given here, which selects the init branch; at_run sets it to 1 for the run
// branch.
Scene at_init(u8 t) { return {"stage-e-01", set_a_behaviour, {self}, {handler_tables(), {type, t}}}; }
Scene at_run(u8 t) { return {"stage-e-01", set_a_behaviour, {self}, {handler_tables(), {type, t}, {main_state, 1}}}; }

TEST(SetADispatcher, RunsTheStateOfTheRecord) {
    // An unknown type is tolerated: init with type 12 still advances main_state to 1, and running
    // type 10 makes no call and changes nothing. The row with 255 shows that the final state is
    // not matched by 3 alone.
    play({"stage-e-01", set_a_behaviour, {self}, handler_tables()},
         {
             {"no such type", {{type, 12}}, {}, {}, only({main_state, 1})},
             {"idle", {{main_state, 2}, {type, 3}}, {}, {}, only()},
             {"finished", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"long finished", {main_state, 255}, {}, {{resident_8007A624, self}}, only()},
             {"running, no such type", {{main_state, 1}, {type, 10}}, {}, {}, only()},
         });
}

TEST(SetADispatcher, LeavesToTheWorkersOfItsTypes) {
    struct Worker {
        u8 type, state;
        Address worker;
    };
    // Types 1 and 2 share a worker in each state. Type 0 appears only with its init worker and
    // type 5 only with its run worker, because type_0_rows and strip_rows cover their other steps.
    // From either state the record must end in state 1.
    for (const Worker& w :
         {Worker{0, 0, 0x80113D44}, Worker{1, 0, 0x80113EB8}, Worker{2, 0, 0x80113EB8}, Worker{4, 0, 0x80114380},
          Worker{7, 0, 0x80115278}, Worker{1, 1, 0x801141F0}, Worker{2, 1, 0x801141F0}, Worker{4, 1, 0x80114D50},
          Worker{5, 1, 0x80115088}, Worker{7, 1, 0x80115428}}) {
        play({"stage-e-01 stage-e-25",
              set_a_behaviour,
              {self},
              {handler_tables(), {type, w.type}, {main_state, w.state}}},
             {{"worker", {}, {}, {{w.worker, self}}, only({main_state, 1})}});
    }
}

// The init steps, made inline by the dispatcher and again as routines of their own.
Rows type_3_rows(Values also) {
    // The angles start nonzero so that clearing them shows. They are cleared only when
    // resident_80051B70 answers 0, while the values in also are expected for both answers: the
    // dispatcher advances main_state even when this setup stops early.
    const Values angles{self.s16(0x54), {1, 2, 3}};
    return {{"type 3",
             angles,
             {resident_80051B70, 0},
             {{resident_80051B70, self, 12, 31}},
             only({also, {self.s16(0x54), {0, 0, 0}}})},
            {"type 3, resident_80051B70 answers 1", angles, {resident_80051B70, 1}, {resident_80051B70}, only(also)}};
}

Rows strip_rows(Values also) {
    // The object goes midway between the two records, whose coordinates are read as 32-bit words.
    // For x, 5 + -8 = -3 halves to -1 (0xFFFF), so rounding is towards zero; a plain arithmetic
    // shift would give -2. For y, 201 halves to 100 and 32 is taken off, giving 68. For z, 4001
    // halves to 2000.
    const Values records{{mem.u32(0x800E7F50), record_at_d0},
                         {mem.u32(0x800E7F5C), record_at_dc},
                         {record_at_d0.s32(0x2C), {5, 100, 1000}},
                         {record_at_dc.s32(0x2C), {-8, 101, 3001}},
                         {self.s16(0x54), {1, 2, 3}}};
    return {{.name = "midway",
             .given = records,
             .answers = {resident_80051B70, 0},
             .calls = {{resident_80051B70, self, 12, 24}},
             .holds = only({also,
                            {self.u16(0x2E), 0xFFFF},
                            {self.s16(0x32), 68},
                            {self.s16(0x36), 2000},
                            {self.s16(0x54), {0, 0, 0}},
                            {self.s16(0x80), {64, 128, 100, 100}}}),
             // the +0xD0 record's word before the +0xDC record's
             .accesses = {etc, resident_80051B70, load(mem.u32(0x800E7F50)), load(record_at_d0.s32(0x2C)),
                          load(mem.u32(0x800E7F5C)), load(record_at_dc.s32(0x2C)), store(self.u16(0x2E)), etc}},
            {"midway, resident_80051B70 answers 1", records, {resident_80051B70, 1}, {resident_80051B70}, only(also)}};
}

Rows type_6_rows(Values also) {
    // The old byte at +2 is kept at +0x60 before 16 replaces it, so the order of the two matters.
    // The run step later looks up its key range by that saved value. An answer of 1 skips both
    // stores and the second call.
    return {{"type 6",
             {self.u8(2), 7},
             {resident_80051B70, 0},
             {{resident_80051B70, self, 12, 68}, {resident_800517F8, self}},
             only({also, {self.u8(2), 16}, {self.s16(0x60), 7}})},
            {"type 6, resident_80051B70 answers 1",
             {self.u8(2), 7},
             {resident_80051B70, 1},
             {resident_80051B70},
             only(also)}};
}

Rows type_8_rows(Values also) {
    // Unlike type 3, this step clears the angles whatever resident_80051B70 answers.
    const Values angles{self.s16(0x54), {1, 2, 3}};
    return {{"type 8",
             angles,
             {resident_80051B70, 0},
             {{resident_80051B70, self, 12, 74}},
             only({also, {self.s16(0x54), {0, 0, 0}}})},
            {"type 8, resident_80051B70 answers 1",
             angles,
             {resident_80051B70, 1},
             {resident_80051B70},
             only({also, {self.s16(0x54), {0, 0, 0}}})}};
}

Rows type_9_rows(Values also) {
    const Values started{{self.u32(0x3C), 0xABC},
                         {self.u8(0x0B), 16},
                         {self.s16(0x2E), 19500},
                         {self.s16(0x32), -2028},
                         {self.s16(0x36), 7520}};
    const Values cleared{{self.u8(0x0D), 0}, {self.s16(0x5A), {0, 0}}, {self.u8(0x47), 0}, {self.u8(8), 0}};
    // The fields to be cleared start out nonzero, so a missing store of 0 cannot go unnoticed. The
    // word at 0x800ECF80 must turn up at +0x3C.
    const Values set{{mem.u32(0x800ECF80), 0xABC}, fill(self + 0x40, 0x20, 0xEE), {self.u8(8), 2}, {self.u8(0x0D), 2}};
    // The last argument is 16 plus the signed remainder of rand by 3: 7 leaves 1 and gives 17, 5
    // leaves 2 and gives 18, and -7 leaves -1 and gives 15. The negative row fails if the
    // remainder is made unsigned. Only the first row checks the stores, which do not depend on
    // rand.
    return {{"type 9, rand 7",
             set,
             {resident_rand, 7},
             {resident_rand, {resident_80077B38, self, 0x80139294, 17}},
             only({also, started, cleared})},
            {"type 9, rand -7", set, {resident_rand, -7}, {resident_rand, {resident_80077B38, self, 0x80139294, 15}}},
            {"type 9, rand 0", set, {resident_rand, 0}, {resident_rand, {resident_80077B38, self, 0x80139294, 16}}},
            {"type 9, rand 5", set, {resident_rand, 5}, {resident_rand, {resident_80077B38, self, 0x80139294, 18}}}};
}

TEST(SetAInitSteps, SetUpTheirTypesInlineAndAlone) {
    // Setting main_state to 1 is the dispatcher's work, not the step's, so the inline scenes
    // expect it and the standalone ones pass an empty list.
    const Values running{main_state, 1};
    play(at_init(3), type_3_rows(running));
    play({"stage-e-01", 0x80115C34, {self}}, type_3_rows({}));
    play(at_init(5), strip_rows(running));
    play({"stage-e-01", 0x80115DE0, {self}}, strip_rows({}));
    play(at_init(6), type_6_rows(running));
    play({"stage-e-01", 0x80115EC0, {self}}, type_6_rows({}));
    play(at_init(8), type_8_rows(running));
    play({"stage-e-01", 0x80115FB4, {self}}, type_8_rows({}));
    play(at_init(9), type_9_rows(running));
    play({"stage-e-01", 0x801160F8, {self}}, type_9_rows({}));
}

// The run steps.
Rows type_0_rows() {
    // The answer of resident_8007778C decides whether the two further calls are made; the record
    // itself stays unchanged in both cases.
    return {{"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
            {"resident_8007778C answers 1",
             {},
             {resident_8007778C, 1},
             {resident_8007778C, {0x80051844, self}, {0x8004B374, self, 1}},
             only()}};
}

Rows type_8_run_rows() {
    const Values parented{
        {self.u32(0x10), parent}, {parent.u32(0xD0), 0x4D0}, {parent.u32(0xDC), 0x4DC}, {mem.u8(0x800BF87F), 6}};
    const Values offset{mem.s16(0x1F8000C0), {0, 98, -32}};
    // The offset is built at 0x1F8000C0 and passed by address, after the parent's words from +0xDC
    // and +0xD0 in that order.
    const Call offset_call{0x8004BD64, self, 2, 0x4DC, 0x4D0, 0x1F8000C0};
    // Only the value 1 at 0x800BFA3E ends the object: the further calls are made and main_state
    // becomes 3, so the dispatcher's next call hands the record on. With 2 the object just follows
    // its parent and stays in its state.
    return {{.name = "type 8",
             .given = {parented, {mem.u8(0x800BFA3E), 2}},
             .calls = {offset_call, {resident_800517F8, self}},
             .holds = only({offset, {byte_01, 1}}),
             .accesses = {etc, load(parent.u32(0xDC)), load(parent.u32(0xD0)), 0x8004BD64, etc}},  // argument order
            {"byte 0x800BFA3E at 1",
             {parented, {mem.u8(0x800BFA3E), 1}},
             {},
             {offset_call,
              {0x8004D4F4, 28, 1},
              {0x80026100, 6},
              {0x8004ED94, 112, 65},
              {0x8004B2E8, self},
              {resident_800517F8, self}},
             only({offset, {byte_01, 1}, {main_state, 3}})}};
}

/// The launch's order of its speed store and its parameter read, which the inline and the standalone code differ in.
Rows type_9_run_rows(const Accesses& launch) {
    // A move adds the speed times 256 to the position before changing the speed: -8192 * 256 =
    // -2097152, and then -8192 + 512 = -7680.
    const Values moving{{sub_state, 1}, {self.u16(0x40), 20}, {self.s16(0x4A), -8192}, {self.s16(0x50), 512}};
    const Call step{resident_80077B5C, self};
    // Launching sets the speed, the count of 20 and sub-state 1 but does not move yet. A parameter
    // of 2 gives the acceleration 512, while 3 and 255 give 256. The count is tested for zero
    // after it is lowered, so 1 ends the object, whereas 0 wraps to 0xFFFF and lets it run on.
    return {
        {.name = "launch, +0x5E 2",
         .given = {self.u8(0x5E), 2},
         .calls = {step},
         .holds = {{self.s16(0x4A), -8192}, {self.s16(0x50), 512}, {self.u16(0x40), 20}, {sub_state, 1}, {byte_01, 1}},
         .accesses = launch},
        {"launch, +0x5E 3", {self.u8(0x5E), 3}, {}, {step}, {{self.s16(0x50), 256}}},
        {"launch, +0x5E 255", {self.u8(0x5E), 255}, {}, {step}, {{self.s16(0x50), 256}}},
        {"moves",
         moving,
         {},
         {step},
         {{self.s32(0x30), -2097152}, {self.s16(0x4A), -7680}, {self.u16(0x40), 19}, {main_state, 1}}},
        {"last move", {moving, {self.u16(0x40), 1}}, {}, {step}, {{main_state, 3}, {self.u16(0x40), 0}}},
        {"count wraps", {moving, {self.u16(0x40), 0}}, {}, {step}, {{main_state, 1}, {self.u16(0x40), 0xFFFF}}},
        {"sub-state 2", {sub_state, 2}, {}, {step}, only({byte_01, 1})},
    };
}

TEST(SetARunSteps, RunTheirTypesInlineAndAlone) {
    play(at_run(0), type_0_rows());
    play({"stage-e-01", 0x80115BF4, {self}}, type_0_rows());
    play(at_run(3), {{"type 3", {}, {}, {{resident_800517F8, self}}, only({byte_01, 1})}});
    // The standalone routine also returns 1, which the inline scene does not check, so the row is
    // written out twice.
    play({"stage-e-01", 0x80115C74, {self}}, {{"type 3", {}, {}, {{resident_800517F8, self}}, only({byte_01, 1}), 1}});
    play(at_run(8), type_8_run_rows());
    play({"stage-e-01", 0x80115FEC, {self}}, type_8_run_rows());
    // The inline code stores the speed before it reads the parameter, and the standalone code does
    // the reverse. Each scene pins its own order.
    const Access speed = store(self.s16(0x4A), -8192), parameter = load(self.u8(0x5E));
    play({"stage-e-01", set_a_behaviour, {self}, {handler_tables(), {type, 9}, {main_state, 1}}},
         type_9_run_rows({etc, speed, parameter, etc}));
    // main_state is given as 1 because the moving rows expect it to be left at 1, and no
    // dispatcher state sets it up here.
    play({"stage-e-01", 0x80116194, {self}, {{main_state, 1}}}, type_9_run_rows({etc, parameter, speed, etc}));
}

TEST(SetARunSteps, TestsTheKeyAgainstTheRangeOfTheSavedKind) {
    // Saved kind 3 names range 2, from 5 to 9.
    const Values ranged{{self.s16(0x60), 3}, {mem.s16(0x80135BBE), 2}, {mem.s16(0x80135BA8), {5, 9}}};
    const Place key = mem.u8(0x1F800207);
    // Both ends of the range belong to it. The routine returns 1 whether or not the key matches,
    // so byte_01 is the only sign of a match.
    play({"stage-e-01", 0x80115F08, {self}, ranged}, {
                                                         {"low end", {key, 5}, {}, {}, only({byte_01, 1}), 1},
                                                         {"high end", {key, 9}, {}, {}, only({byte_01, 1}), 1},
                                                         {"below", {key, 4}, {}, {}, only(), 1},
                                                         {"above", {key, 10}, {}, {}, only(), 1},
                                                     });
    // An unmatched key does not clear byte_01. The dispatcher goes by that byte and not by the
    // match of this call, so a byte already set still leads to sprite_at_offset_point.
    play({"stage-e-01", set_a_behaviour, {self}, {handler_tables(), ranged, {type, 6}, {main_state, 1}}},
         {
             {"in range", {key, 5}, {}, {{sprite_at_offset_point, self}}, only({byte_01, 1})},
             {"out of range", {key, 10}, {}, {}, only()},
             {"out of range, +1 set", {{key, 4}, {byte_01, 1}}, {}, {{sprite_at_offset_point, self}}, only()},
         });
}

TEST(SetARunSteps, AType9ObjectMovesTwentyCallsAndIsThenHandedToResident8007A624) {
    // One machine is kept for the whole run, so each call continues from the memory the last one
    // left.
    Machine machine("stage-e-01");
    machine.given({handler_tables(), {type, 9}, {main_state, 1}, {self.u8(0x5E), 2}});
    machine.call(set_a_behaviour, self);
    // The call before the loop only launches; these twenty do the moving. State 1 is checked
    // before each of them, so an object that ends too early fails with its index.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(machine[main_state], 1u) << i;
        machine.call(set_a_behaviour, self);
    }
    EXPECT_EQ(machine[main_state], 3u);
    // The speeds run from -8192 to 1536 in steps of 512 and add up to -66560; times 256 that is
    // -260 * 65536. The speed then stands at -8192 + 20 * 512 = 2048.
    EXPECT_EQ(s32(machine[self.s32(0x30)]), -260 * 65536);
    EXPECT_EQ(s16(machine[self.s16(0x4A)]), 2048);
    machine.call(set_a_behaviour, self);
    EXPECT_THAT(machine, Called({{resident_8007A624, self}}));
}

TEST(SetASpawners, StampTheTypeOnAFreshRecord) {
    constexpr Address resident_actor_alloc = 0x80072DDC, resident_actor_alloc_alt = 0x8007A980;
    // This allocator is not given the parent, so the spawner stores it at +0x10 itself. The
    // strip's run worker and init step belong to type 5. When no record is free, the spawner
    // returns 0 and writes nothing.
    play({"stage-e-01", 0x80115D84, {parent}},
         {
             {.name = "strip object",
              .answers = {resident_actor_alloc_alt, self},
              .calls = {{resident_actor_alloc_alt, 1, 3, 1}},
              .result = self,
              .stores = {{self.u8(2), 16}, {type, 5}, {self.u32(0x1C), set_a_behaviour}, {self.u32(0x10), parent}}},
             {"none free", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
         });
    // The parent goes to the allocator here, and the spawner itself stores just the type and the
    // behaviour.
    play({"stage-e-02", 0x80115F70, {parent, 1, 1, 1}},
         {
             {"launcher",
              {},
              {resident_actor_alloc, self},
              {{resident_actor_alloc, parent, 2, 4, 18}},
              only({{type, 7}, {self.u32(0x1C), set_a_behaviour}}),
              self},
             {"none free", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
    // Only the low byte of the parameter is kept, 0x1234 becoming 0x34 at +0x5E, where the type 9
    // launch reads it to choose the acceleration.
    play({"stage-e-01", 0x801160A4, {parent, 0x1234}},
         {
             {"type 9",
              {},
              {resident_actor_alloc, self},
              {{resident_actor_alloc, parent, 0, 3, 16}},
              only({{type, 9}, {self.u32(0x1C), set_a_behaviour}, {self.u8(0x5E), 0x34}}),
              self},
             {"none free", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

}  // namespace
}  // namespace test::set_a
