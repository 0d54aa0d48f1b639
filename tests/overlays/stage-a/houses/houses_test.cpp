/*
 * Checks the stage-a house object: how it is built from seed tables, set up by variant and then
 * stepped frame by frame. The routine at house goes by the life value: it builds the object at
 * first, runs the variant's code while life is 1 and releases the object at 3. Two variants hand
 * over to routines of their own, hoist_house and machine_house, which are tested directly as well.
 * Progress is kept in state, sub_state and timer, and the steps wait on shared bytes such as
 * handshake, machine_stage and scene_flags. Records and names used here without a declaration come
 * from the included scene header.
 */
#include "tests/overlays/stage-a/set-pieces/scene.h"

namespace test::objects {
namespace {

constexpr Address house = 0x80126090, hoist_house = 0x80125D88, machine_house = 0x80125F6C;
constexpr Place approach_mode = self.u8(0x46), parts_made = self.u8(0xBF), handshake = mem.u8(0x800BF818),
                machine_stage = mem.u8(0x800BFA43), scene_flags = mem.u8(0x800BFA3F), hoist = part4.s16(2);

// Puts a house in its running life with variant 9. Code addresses are four bytes apart in the
// table, so 36 = 9 * 4 is that variant's word, and entry becomes the code under test.
Values running(Address entry) { return {parts, {life, 1}, {variant, 9}, {mem.u32(0x80109E2C + 36), entry}}; }

TEST(House, IsBuiltFromItsSeeds) {
    // Variant 10 picks its part count at 10 * 2 = 20 bytes into one table and its seed pointer at
    // 10 * 4 = 40 into another. A part's seed is eight halfwords: the first goes to the part's
    // fourth halfword, the next three to its start, three more after the fourth, and the last is
    // the model number. So {-1, 1, 2, 3, 4, 5, 6, -7} becomes {1, 2, 3, -1, 4, 5, 6} with model
    // -7.
    const Values seeds = {{variant, 10},
                          {mem.u8(0x8014595C + 20), 2},
                          {mem.u32(0x80145934 + 40), other},
                          {other.s16(0), {-1, 1, 2, 3, 4, 5, 6, -7, 0, 11, 12, 13, 14, 15, 16, 17}}};
    // Free parts are counted before one is taken: with one free and two needed, life goes to 3 and
    // new_part is not called. The 9s given beforehand show what building clears and what it
    // leaves, such as the middle rotation.
    play({"stage-a", house, {self}, seeds, {new_part, {part0, part1}}},
         {
             {"too few parts", {free_parts, 1}, {}, {}, only({{life, 3}, {self.u8(8), 2}})},
             {"built",
              {{free_parts, 2}, {rotation, {9, 9, 9}}, {self.u8(0x0B), {9, 9, 9}}},
              {},
              {new_part, {set_model, part0, 12, -7}, new_part, {set_model, part1, 12, 17}},
              only({{life, 1},
                    {self.u8(8), {2, 2, 0, 0, 9, 0}},
                    {rotation, {0, 9, 0}},
                    {parts_made, 1},
                    {self.u32(0xC0), {part0, part1}},
                    {part0.s16(0), {1, 2, 3, -1, 4, 5, 6}},
                    {part1.s16(0), {11, 12, 13, 0, 14, 15, 16}}})},
             // Each part is read from its slot before its model from the seeds.
             {.name = "reads the part before the model",
              .given = {free_parts, 2},
              .accesses = {etc,
                           store(part0.s16(0x0C)),
                           load(self.u32(0xC0)),
                           load(other.s16(14), -7),
                           {set_model, part0, 12, -7},
                           etc}},
             {"no such step", {life, 1}, {}, {{update, self}}, only({visible, 1})},
             {"released", {life, 3}, {}, {{release, self}}},
         });
}

TEST(House, SetsUpEachVariant) {
    // The first word of the set-up table, the one used with variant 0. Pointing it at different
    // blocks runs them without changing the variant.
    constexpr Place set_up = mem.u32(0x80109E04);
    const auto set_up_values = [](int direction, int side, int made) {
        return Values{{life, 1}, {heading, direction}, {approach_mode, side}, {parts_made, made}};
    };
    // A 9 that survives means the block did not write that field; the sixth block, for example,
    // sets heading but leaves approach_mode alone. The late hoist starts out as a finished one, at
    // -732 with sub_state 10, and the missing machine starts in the state that the machine routine
    // ends in.
    play({"stage-a", house, {self}, {parts, {heading, 9}, {approach_mode, 9}, {part2.u32(0x40), 9}}},
         {
             {"first", {set_up, 0x8012624C}, {}, {}, only(set_up_values(716, 1, 1))},
             {"second", {set_up, 0x80126254}, {}, {}, only(set_up_values(-295, 1, 1))},
             {"hoist, early",
              {{set_up, 0x8012625C}, {mem.u8(0x800BFA3A), 4}},
              {},
              {{set_model, part3, 12, 116}},
              only(set_up_values(295, 1, 1))},
             {"hoist, late",
              {{set_up, 0x8012625C}, {mem.u8(0x800BF8DF), 255}, {mem.u8(0x800BFA3A), 5}, {scene_flags, 0x10}},
              {},
              {},
              only({set_up_values(295, 1, 1), {part2.u32(0x40), 0}, {hoist, -732}, {sub_state, 10}})},
             {"fourth", {set_up, 0x801262DC}, {}, {}, only(set_up_values(0, 1, 1))},
             {"fifth", {set_up, 0x801262EC}, {}, {}, only(set_up_values(1024, 0, 1))},
             {"sixth", {set_up, 0x801262FC}, {}, {}, only(set_up_values(-728, 9, 0))},
             {"seventh", {set_up, 0x8012630C}, {}, {}, only(set_up_values(0, 9, 0))},
             {"machine", {{set_up, 0x80126314}, {machine_stage, 6}}, {}, {}, only(set_up_values(295, 9, 0))},
             {"machine gone",
              {{set_up, 0x80126314}, {machine_stage, 7}},
              {},
              {},
              only({set_up_values(295, 9, 0), {self.u8(8), 1}, {state, 10}})},
         });
}

TEST(House, RunsItsTimerAndCallSteps) {
    constexpr Address timer_routine = 0x80073194, call_routine = 0x8007302C;
    // The steps run in order of state: 0 prepares, 1 waits for handshake 2, 2 runs the timer, 3
    // waits for handshake 3, 4 repeats its call until it answers 1, and 5 idles. In state 2 the
    // timer goes up before it is tested, so 23 becomes 24 without a call, while 24 becomes 25 and
    // calls the timer routine. The count still goes up on the frame that finishes the step.
    const Rows rows = {
        {"init step",
         {part1.s16(0x0A), 77},
         {},
         {{0x80072FE0, self, part1}},
         only({{state, 1}, {part1.s16(0x0E), 77}})},
        {"not in yet", {{state, 1}, {handshake, 3}}, {}, {}, only()},
        {"in", {{state, 1}, {handshake, 2}, {timer, 9}}, {}, {}, only({{state, 2}, {timer, 0}})},
        {"delay", {{state, 2}, {timer, 23}}, {}, {}, only({timer, 24})},
        {"counting", {{state, 2}, {timer, 24}}, {}, {{timer_routine, self, part1}}, only({timer, 25})},
        {"timer step done",
         {{state, 2}, {timer, 25}},
         {timer_routine, 1},
         {timer_routine},
         only({{state, 3}, {timer, 26}})},
        {"staying", {{state, 3}, {handshake, 2}}, {}, {}, only()},
        {"leaving", {{state, 3}, {handshake, 3}}, {}, {}, only({state, 4})},
        {"call step", {state, 4}, {}, {{call_routine, self, part1}}, only()},
        {"call step done", {state, 4}, {call_routine, 1}, {call_routine}, only({state, 5})},
        {"idle", {state, 5}, {}, {}, only()},
        {"no such step", {state, 6}, {}, {}, only()},
    };
    // Plays the same rows against one copy of the steps. Some entries show the house and some do
    // not, so visible is set beforehand and update is ignored; that leaves the steps as the
    // difference that counts.
    const auto set_up_values = [&](Address start, Address entry, const Values& table) {
        play({.modules = "stage-a",
              .start = start,
              .arguments = {self},
              .given = {running(entry), table, {visible, 1}, {parts_made, 1}},
              .ignore = {update}},
             rows);
    };
    // These tables have four step blocks in common, and just the two waits, states 1 and 3, have
    // addresses of their own.
    const auto sharing = [](Address table, Address entry_wait, Address departure_wait) {
        return Values{mem.u32(table), {0x80126640, entry_wait, 0x801263C4, departure_wait, 0x80126414, 0x80126798}};
    };
    set_up_values(house, 0x80126374, sharing(0x80109E54, 0x801263A4, 0x801263F8));
    set_up_values(house, 0x80126424, sharing(0x80109E6C, 0x80126454, 0x80126474));
    set_up_values(house, 0x801265A4, sharing(0x80109E9C, 0x801265D4, 0x801265F4));
    set_up_values(house, 0x80126610, sharing(0x80109EB4, 0x80126668, 0x80126688));
    // This entry uses a separate block for each of its six steps, so its table is spelled out.
    set_up_values(house, 0x801264A0,
                  {mem.u32(0x80109E84), {0x801264D0, 0x801264F8, 0x80126518, 0x8012654C, 0x80126568, 0x80126588}});
    // The hoist routine is started directly, without going through the variant table, so its entry
    // word can be 0.
    set_up_values(hoist_house, 0,
                  {mem.u32(0x80109DEC), {0x80125E84, 0x80125EAC, 0x80125ECC, 0x80125F00, 0x80125F1C, 0x80125F3C}});
}

TEST(House, RunsItsStepAndIsShown) {
    // State 10 is past the last step, so what remains visible is how an entry ends: calling a
    // routine of its own, showing the house, or leaving it hidden until 0x800BF922 is 255. The
    // last row goes back to state 0 to show that the step word itself is followed.
    play({"stage-a", house, {self}, {state, 10}},
         {
             {"hoist", running(0x80126490), {}, {{hoist_house, self}, update}},
             {"machine", running(0x80126790), {}, {{machine_house, self}, update}},
             {"plain", running(0x80126798), {}, {update}, only({visible, 1})},
             {"hidden", running(0x801264A0), {}, {}, only()},
             {"revealed", {running(0x801264A0), {mem.u8(0x800BF922), 255}}, {}, {update}, only({visible, 1})},
             {.name = "foreign step",
              .given = {running(0x80126424), {state, 0}, {mem.u32(0x80109E6C), nowhere}},
              .exit = nowhere},
         });
}

TEST(House, SendsUpItsHoist) {
    // Bit 0x10 of scene_flags starts the hoist; 0xEF has the other bits set and does nothing. The
    // starting frame already moves it to -4, and each later frame takes off 4 more, so -732 is
    // reached after 183 moves. The end is tested before moving, so one further frame sets
    // sub_state 10 without a step. A set +0x181 in the player clears parts_made and the part's
    // +0x0A.
    play({"stage-a", hoist_house, {self}, {parts, {state, 10}, {parts_made, 1}, {part1.s16(0x0A), 77}}},
         {
             {"down", {scene_flags, 0xEF}, {}, {}, only()},
             {"starts", {scene_flags, 0x10}, {}, {}, only({{hoist, -4}, {sub_state, 1}})},
             {"rises", {{sub_state, 1}, {hoist, -728}}, {}, {}, only({hoist, -732})},
             {"up", {{sub_state, 1}, {hoist, -732}}, {}, {}, only({sub_state, 10})},
             {"a rider", {player.u8(0x181), 1}, {}, {}, only({{parts_made, 0}, {part1.s16(0x0A), 0}})},
         });
}

TEST(House, FollowsTheMachine) {
    // Bit 4 is set while the machine is open and cleared when it is finished: 1 becomes 5 and goes
    // back to 1, so the other bits must be kept.
    constexpr Place flags_0D = self.u8(0x0D);
    // Opening needs machine_stage 5 and finishing needs 7; the neighbouring values 6 and 8 leave
    // the house as it is. In state 1 the routine leaves for 0x80125FF4, and the registers listed
    // are what the code there receives.
    play({"stage-a", machine_house, {self}, parts},
         {
             {"not opened", {machine_stage, 6}, {}, {}, only()},
             {"opened",
              {{machine_stage, 5}, {flags_0D, 1}},
              {},
              {},
              only({{state, 1}, {flags_0D, 5}, {part1.u8(0x3F), 70}, {part2.u8(0x3F), 70}})},
             {.name = "the fade is the host's",
              .given = {state, 1},
              .holds = Values{{a0, self}, {a1, 1}, {v0, 1}, {v1, 1}},
              .exit = 0x80125FF4},
             {"not finished", {{state, 2}, {machine_stage, 8}}, {}, {}, only()},
             {"finished",
              {{state, 2}, {machine_stage, 7}, {flags_0D, 5}},
              {},
              {},
              only({{state, 10}, {self.u8(8), 1}, {flags_0D, 1}})},
             {"gone", {{state, 10}, {machine_stage, 7}}, {}, {}, only()},
         });
}

TEST(House, PlaysItsSceneOnce) {
    // The same rows must hold through the house routine and for the scene code started directly at
    // 0x801267D4.
    for (const Address start : {house, 0x801267D4u}) {
        // State 0 goes to 1 if the scene is due, or straight to 2 if 0x800BF8F5 is 255. State 1
        // holds back while 0x800BF80F is set, then begins the scene and sets sub_state and status
        // to 1. On later frames step runs before status is tested, so the frame that finds 255
        // still steps once, then ends the scene and moves to state 2, where nothing more happens.
        play({.modules = "stage-a",
              .start = start,
              .arguments = {self},
              .given = {running(0x801266A4), {visible, 1}},
              .ignore = {update}},
             {
                 {"due", {}, {}, {}, only({state, 1})},
                 {"seen before", {mem.u8(0x800BF8F5), 255}, {}, {}, only({state, 2})},
                 {"screen changing", {{state, 1}, {mem.u8(0x800BF80F), 1}}, {}, {}, only()},
                 {"starts",
                  {state, 1},
                  {},
                  {{begin_scene, 1, 2}, {install, self, 0, 0x8014597C}},
                  only({{sub_state, 1}, {status, 1}})},
                 {"plays", {state, {1, 1}}, {}, {{step, self}}, only()},
                 {"ends", {{state, {1, 1}}, {status, 255}}, {}, {step, end_scene}, only({state, {2, 0}})},
                 {"over", {state, 2}, {}, {}, only()},
             });
    }
}

}  // namespace
}  // namespace test::objects
