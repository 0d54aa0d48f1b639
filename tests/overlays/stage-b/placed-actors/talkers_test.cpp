/*
 * Runs the routines of two actors from their entry addresses against tables of cases. A case lays
 * its own values over the base of its play call, answers the calls the routine makes, and then
 * compares calls, memory, registers or the result. The first six tests follow one actor from
 * set-up through its dialogue to the prop, item, take-off and orbit routines, and the last two
 * cover a second actor. The bytes life, state, talk and progress tell a routine where it stands,
 * so the value held by one case is often the value given to the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The actor under test is self. It reaches the other records through pointers that the cases
// plant, such as part at 0xFC or attached at 0x14. In contrast, player is a fixed address, so its
// fields are checked where the routines themselves look for them.
constexpr Record self = record(0), part = record(1), attached = record(2), other = record(3), player{0x800E7E80},
                 effect = record(4);
// A list given to a place fills the fields that follow it at the same width: {state, {0, 4}} sets
// state to 0 and talk to 4, {parts, {16, 16}} covers bytes 8 and 9, and {heading, {5, 6}} covers
// 0x56 and 0x58. The places x, y and z are the upper halves of 32-bit coordinates, whose lower
// halves carry the fraction.
constexpr Place flags = self.u8(0), visible = self.u8(1), variant = self.u8(3), life = self.u8(4), state = self.u8(5),
                talk = self.u8(6), parts = self.u8(8), event = self.u8(0x2B), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36), timer = self.s16(0x40), heading = self.s16(0x56), status = self.u8(0x70),
                progress = self.u8(0x78);
// The three u32 places other than mem tables hold record addresses, and a case that does not set
// them tests the null pointer. The run that begins at ref has its x at 0x1F800160 and its z at
// 0x1F800164.
constexpr Place stage = mem.u8(0x800BFA00), handled = mem.u32(0x800BF844), area_actor = mem.u32(0x800BF860),
                ref = mem.s16(0x1F800160), second_actor = mem.u32(0x1F800214);
constexpr Address attach = 0x800519E0, set_table = 0x80040CDC, set_motion = 0x80041718, model = 0x800518FC,
                  release = 0x8007A624, script = 0x80040D68, run_script = 0x80041098, animate = 0x8004190C,
                  in_view = 0x8007778C, submit = 0x80077E7C, scene = 0x80042354, sound = 0x80074590,
                  spawn_effect = 0x8003116C, player_motion = 0x800440E4, random = 0x8009A450;

// Distinct values show which word a set-up has read: 0x94 must turn up as the third argument of
// attach, 0x90 in the actor's word at 0x3C, and 0x68 in that same word once the main actor is
// placed.
const Values resources = {{mem.u32(0x800ECF68), 0x68}, {mem.u32(0x800ECF90), {0x90, 0x94}}};
// What a set-up has written as soon as the model is attached, for the main actor and the extras
// alike. A later entry for the same field wins, which is how the placed case puts 0x68 over the
// 0x90 given here.
Values body(int height) { return {{flags, 9}, {self.u32(0x3C), 0x90}, {self.u16(0x80), {100, 200, 144, height}}}; }
Values at(Record actor, int ax, int ay, int az) {
    return {{actor.s16(0x2E), ax}, {actor.s16(0x32), ay}, {actor.s16(0x36), az}};
}

// A life of 0 sets the actor up, 1 runs it, 2 leaves it alone and 3 releases it. A set-up that
// fails does not touch life, so the next run tries again. A variant of 5 makes it an extra, which
// gets the body but no position, prop or motion.
TEST(PlacedActor3, IsSetUpWithItsProp) {
    constexpr Address allocate = 0x8007AAE8;
    // The count is tested before allocate is called. At 0 the body is already written, but the
    // routine stops there and life stays 0.
    constexpr Place free_parts = mem.s16(0x800ED098);
    const Calls set_up = {{attach, self, 15, 0x94, 0x8013FBDC}, {set_table, self, 0x80144404, 0x800A3D18}};
    // The part is filled with 0xEE beforehand so that the zeros in its first eight bytes must
    // really be written. The stage byte chooses the first motion: 193 while it is 0, and 195 once
    // it is 1. An extra is released without the write of 16 to byte 9 that the main actor gets.
    play({"stage-b-01", 0x801368A0, {self}, {resources, {free_parts, 1}}, {allocate, part}},
         {{"no model", {}, {attach, 1}, {attach}, only()},
          {"no part for the prop",
           {{free_parts, 0}, {self.u8(0x47), 1}},
           {},
           set_up,
           only({body(272), {self.u8(0x47), 0}})},
          {"placed",
           fill(part, 8, 0xEE),
           {},
           {set_up, allocate, {0x80051B04, part, 1, 19}, {set_motion, self, 193, 0}},
           only({body(272),
                 at(self, 4500, -6844, 9439),
                 {life, 1},
                 {self.u8(9), 16},
                 {self.u32(0x3C), 0x68},
                 {heading, 2048},
                 {self.u32(0x7C), 0x80017FE8},
                 {self.u32(0xFC), part},
                 {part.u16(0), {0, 0, 0, 7}},
                 {part.u16(0x38), {4096, 4096, 4096}}})},
          {"met before", {stage, 1}, {}, {etc, {set_motion, self, 195, 0}}},
          {"an extra", {variant, 5}, {}, set_up, only({body(272), {life, 1}})},
          {"runs", {{life, 1}, {visible, 1}, {event, 3}}, {}, {{0x801365DC, self}, {model, self}}, only({event, 0})},
          {"an extra runs", {{life, 1}, {variant, 5}}, {}, {}},
          {"idle", {life, 2}, {}, {}, only()},
          {"released", {life, 3}, {}, {{release, self}}, only({self.u8(9), 16})},
          {"an extra is released", {{life, 3}, {variant, 5}}, {}, {release}, only()}});
}

// State 0 waits for an event of 3 and state 1 talks. Within the talk, a status of 255 lets the
// script after the current one start and sets status back to 2; any other status only keeps the
// current script going. The item byte at 0x800BF8C8 must read 255 for the hand-over, since 254
// ends the talk by returning state to 0.
TEST(PlacedActor3, EachScriptLeadsToTheNext) {
    // Both part counts must stand at 16 when run_script is called. An idle actor drops them to 15
    // afterwards, so a check made only at the end would miss the change.
    const Calls tail = {{run_script, self, with({parts, {16, 16}})}, {animate, self}};
    // A new script has to be set before the tail runs it, and the order of this list checks that.
    const auto plays = [&](Address table) { return Calls{submit, {script, self, table}, etc, tail}; };
    // The five words are the jump table for talk 0 to 4, and a talk of 5 skips it and goes
    // straight to the tail. Hovering sets y to -7100 plus a 64th of the sine, cut toward zero:
    // 4096 gives -7036 and -100 gives -7101. The angle grows by 32 and wraps as a halfword, so
    // 0x7FF0 is passed on as -32752. The attached record follows 17 units off on each axis, as
    // -7101 puts it at -7084. In the end step, a null area_actor must not be written through.
    play({"stage-b-01",
          0x801365DC,
          {self},
          {{mem.u32(0x8010A2E8), {0x801366A8, 0x801366FC, 0x80136748, 0x80136758, 0x80136784}},
           {state, 1},
           {status, 255},
           {self.u32(0x14), attached}}},
         {{"idle", {{state, 0}, {event, 2}}, {}, {in_view, tail}, only({parts, {15, 15}})},
          {"spoken to",
           {{state, {0, 4}}, {event, 3}, {self.u8(0x47), 1}},
           {},
           {in_view, {scene, 1, 1}, {script, self, 0x80141E20}, tail},
           only({{state, {1, 0}}, {status, 2}, {parts, {16, 16}}})},
          {.name = "reads its state again before it starts talking",
           .given = {{state, {0, 4}}, {event, 3}},
           .accesses =
               {etc, {script, self, 0x80141E20}, load(state), store(status, 2), store(talk, 0), store(state, 1), etc}},
          {"first request", {}, {}, plays(0x80141E30), {{stage, 1}, {talk, 1}, {status, 2}, {visible, 1}}},
          {.name = "reads its talk before the status",
           .accesses = {etc, {script, self, 0x80141E30}, load(talk), store(status, 2), store(talk, 1), etc}},
          {"repeated", {stage, 3}, {}, plays(0x80141EC0), {stage, 3}},
          {"item held", {mem.u8(0x800BFAE1), 1}, {}, plays(0x80141ED8), {stage, 0}},
          {"not handed over", {{talk, 1}, {mem.u8(0x800BF8C8), 254}}, {}, {submit, tail}, {state, {0, 1}}},
          {"handed over",
           {{talk, 1}, {mem.u8(0x800BF8C8), 255}, {handled, other}},
           {},
           plays(0x80141F50),
           {{self.u32(0x14), other}, {talk, 2}, {status, 2}}},
          {.name = "reads the handed item and its talk first",
           .given = {{talk, 1}, {mem.u8(0x800BF8C8), 255}},
           .accesses = {etc,
                        {script, self, 0x80141F50},
                        load(handled),
                        load(talk),
                        store(status, 2),
                        store(self.u32(0x14)),
                        store(talk, 2),
                        etc}},
          {"starts to hover", {talk, 2}, {math::sin, 4096}, plays(0x80142078), {{talk, 3}, {y, -7036}}},
          {"hovers",
           {{talk, 3}, {status, 254}, {self.u16(0x50), 0x7FF0}, at(self, 1, 0, 2), {heading, {5, 6}}},
           {math::sin, -100},
           {submit, {math::sin, -32752}, tail},
           {{y, -7101}, at(attached, 18, -7084, 19), {attached.u16(0x56), {5, 6}}}},
          {"departs", {talk, 3}, {}, plays(0x80142098), {{talk, 4}, {y, 0}}},
          {"ends",
           {{talk, 4}, {area_actor, other}, {other.u8(5), 9}},
           {},
           {submit},
           only({{visible, 1}, {life, 2}, {parts, {16, 16}}, {other.u8(4), {2, 0}}})},
          {"ends alone", {talk, 4}, {}, {submit}, only({{visible, 1}, {life, 2}, {parts, {16, 16}}})},
          {"past the table", {talk, 5}, {}, {submit, tail}}});
}

// Progress 0 starts motion 17 and tests the cue in the same run, so a cue that is already there
// takes progress from 0 to 2 at once. Stage is set to 4 when the flash is due, and the last step
// returns 1 only when stage reads 5.
TEST(PlacedActor3, UsesItsProp) {
    // The axis is made of three halfwords six bytes apart and is scaled by 100/4096 before the
    // origin is added. Thus -32768 gives 1000 - 800 = 200, 4096 gives 2000 + 100 = 2100, and -1
    // rounds down to give 3000 - 1 = 2999.
    const Values prop = {
        {part.s16(0x18), -32768}, {part.s16(0x1E), 4096}, {part.s16(0x24), -1}, {part.u32(0x2C), {1000, 2000, 3000}}};
    // When spawn_effect returns null, only the write to the effect's byte 0x28 is left out: the
    // sound, stage and progress go ahead as usual. The final case enters at another address and
    // shows that just the low byte of the halfword 0x1FF reaches byte 0x47.
    play({"stage-b-01", 0x80135910, {self}, {{self.u32(0x38), other}, {self.u32(0xFC), part}, prop}},
         {{"before the cue", {}, {}, {{set_motion, self, 17, 4}}, only({progress, 1}), 0},
          {"flashes",
           {other.u16(4), 2},
           {spawn_effect, effect},
           {set_motion, {spawn_effect, 20, halves({any, 200, any, 2100, any, 2999}), -50, part}, {sound, 50, -5, 0}},
           only({{progress, 2}, {stage, 4}, {effect.u8(0x28), 0x80}}),
           0},
          {.name = "reads each axis of the prop before its origin",
           .given = {{progress, 1}, {other.u16(4), 1}},
           .accesses = {etc, load(self.u32(0xFC)), load(part.s16(0x18)), load(part.u16(0x2C)),
                        store(frame(40).u16(0x12)), load(self.u32(0xFC)), load(part.s16(0x1E)), load(part.u16(0x30)),
                        store(frame(40).u16(0x16)), load(self.u32(0xFC)), load(part.s16(0x24)), load(part.u16(0x34)),
                        store(frame(40).u16(0x1A)), spawn_effect, etc}},
          {"no room for the flash",
           {{progress, 1}, {other.u16(4), 1}},
           {},
           {spawn_effect, sound},
           only({{progress, 2}, {stage, 4}})},
          // Until a call replaces it, a0 holds the 1 of the first test; the cue's test readies the effect's height.
          {"waits for the cue", {progress, 1}, {}, {}, {only(), {a0, 1}, {a2, -50}}, 0},
          {"still waving", {progress, {2, 2}}, {}, {}, {only(), {a0, 1}}, 0},
          {"rests", {progress, {2, 1}}, {}, {{set_motion, self, 1, 4}}, only({progress, 3}), 0},
          {"unanswered", {{progress, 3}, {stage, 6}}, {}, {}, {only(), {a0, 1}}, 0},
          {"answered", {{progress, 3}, {stage, 5}}, {}, {}, {only(), {a0, 1}}, 1},
          {.name = "shows it",
           .given = {self.u16(0x72), 0x1FF},
           .holds = only({self.u8(0x47), 0xFF}),
           .result = 1,
           .start = 0x80136AC8}});
}

// Progress leads from the offer, through the wait for the main actor, the reach and the grasp, to
// the swing and a final count. If no item could be created, handled is cleared to null but
// progress still moves on.
TEST(PlacedActor3, SwingsTheItemOntoItsBack) {
    constexpr Address create = 0x8006FB0C;
    constexpr Place angle = attached.s16(0x58);
    // These calls are the same whether create returns a record or null, so the two cases share
    // them.
    const Calls offered = {
        {player_motion, player, 207, 0}, {create, self, 45}, {0x8004ED0C, 45, 4}, {0x8004D650, 45, 1}};
    // The item circles the part's origin at a radius of 160: at angle 0 it hangs at y 2000 + 160 =
    // 2160, and a sine and cosine of -1 round down to shift it to 1001 and 1999. A step takes 120
    // off the angle, and -3000 ends the swing, so -2879 goes on at -2999 while -2880 arrives. The
    // last step returns 1 when its timer gets to 30.
    play({"stage-b-01",
          0x8013632C,
          {self},
          {{mem.u32(0x8010A2D0), {0x80136370, 0x801363D8, 0x80136400, 0x801364C8, 0x801365A0}},
           {handled, attached},
           {self.u32(0x38), other},
           {self.u32(0xDC), part},
           {part.u32(0x2C), {1000, 2000, 3000}}},
          {},
          {math::sin, math::cos}},
         {{"offered",
           {effect.u8(0x5E), 1},
           {create, effect},
           offered,
           only({{handled, effect}, {effect.u16(0x60), 48}, {effect.u8(0x5E), 0}, {progress, 1}}),
           0},
          {"no room for it", {}, {}, offered, only({{handled, 0}, {progress, 1}}), 0},
          {"main actor busy", {progress, 1}, {}, {}, only(), 0},
          {"reaches", {{progress, 1}, {mem.u8(0x800BF80E), 1}}, {}, {{set_motion, self, 19, 4}}, only({progress, 2})},
          {"before the cue", {progress, 2}, {}, {}, only(), 0},
          {"grasps",
           {{progress, 2}, {other.u16(4), 1}, {angle, 9}, {attached.u16(0x60), 48}},
           {},
           {{set_motion, self, 24, 4}, {player_motion, player, 2, 4}},
           only({at(attached, 1000, 2160, 3000),
                 {angle, 0},
                 {attached.u16(0x60), 0},
                 {attached.u8(5), 1},
                 {progress, 3}})},
          {"swings",
           {{progress, 3}, {angle, -2879}},
           {{math::sin, -1}, {math::cos, -1}},
           {},
           only({at(attached, 1001, 1999, 3000), {angle, -2999}}),
           0},
          {"arrives",
           {{progress, 3}, {angle, -2880}, {timer, 9}, {attached.u8(5), 1}, {attached.u16(0x62), 1}},
           {},
           {{set_motion, self, 0, 4}},
           {{angle, 0},
            {attached.u8(5), 0},
            {attached.u8(0x5E), 3},
            {attached.u16(0x60), {60, 0}},
            {flags, 2},
            {self.u16(0x80), 140},
            {timer, 0},
            {progress, 4}},
           0},
          {"counts", {{progress, 4}, {timer, 28}}, {}, {}, only({timer, 29}), 0},
          {"is done", {{progress, 4}, {timer, 29}}, {}, {}, only({timer, 30}), 1}});
}

// The actor runs along a line, turns to the point at ref as it lifts off, and climbs until y is
// held at -7100. The start swaps the pointer at 0x14 with area_actor, so neither record may be
// lost on the way.
TEST(PlacedActor3, TakesOff) {
    constexpr Place climb = self.s16(0x50);
    const auto squares = with({{v1, 900}, {a3, 1600}});  // of dx and dz, still where the root's call finds them
    // The run is worked out from the timer and not from the last position: at 17, z is 9100 - 9 *
    // 17 = 8947, although the case gives z as 0. At lift-off the offsets from ref are 30 and -40,
    // so the root of 2500 gives a radius of 50, and the angle -1 is stored as 4095 within a turn
    // of 4096. On arrival, 4097 is reduced to 1 and the heading becomes 768 + 1 = 769.
    play({"stage-b-01", 0x80135AC4, {self}, {{self.u32(0x14), attached}, {ref, {100, 0, 200}}}},
         {{"starts",
           {{area_actor, other}, {timer, 9}},
           {},
           {{set_motion, self, 22, 4, attached, with({v1, other})}},  // the exchange passes through v1
           only({{self.u32(0x14), other}, {area_actor, attached}, {x, 4290}, {z, 9100}, {timer, 1}, {progress, 1}}),
           0},
          {"end of the run",
           {{progress, 1}, {timer, 17}},
           {},
           {},
           only({{x, 4285}, {z, 8947}, {timer, 18}, {progress, 2}}),
           0},
          {.name = "reads its timer twice",
           .given = {{progress, 1}, {timer, 17}},
           .accesses = {etc, load(timer), load(self.u16(0x40)), store(z), store(timer, 18), store(x), etc}},
          {"lifts off",
           {{progress, {2, 1}}, at(self, 130, 0, 160), {player.u8(0x1EE), 3}},
           {math::atan2, -1},
           {{math::atan2, -40, 30}, {math::isqrt, 2500, squares}, {set_motion, self, 23, 4, 1600}},
           only({{self.u16(0x64), {4095, 50, 8575}},
                 {climb, -2048},
                 {progress, 3},
                 {player.u8(0x1EC), 1},
                 {player.u8(0x1EE), 0},
                 {player.u32(0x1C0), {0x12E00000, 0xE4B90000, 0x24270000}},
                 {player.u16(0x1F4), {1792, 304, 4192}}}),
           0},
          {"climbs",
           {{progress, 3}, {climb, -2048}, at(self, 130, -7091, 160)},
           {math::atan2, 0},
           {{math::atan2, -40, -30}},
           {{climb, -1992}, {y, -7099}, {heading, 16}, at(attached, 147, -7082, 177)},
           0},
          {"arrives",
           {{progress, 3}, {y, -7096}, {heading, 900}},
           {math::atan2, 4097},
           {math::atan2},
           only({{y, -7100}, {heading, 769}}),
           1}});
}

// Progress 0 circles ref, 1 flies towards it, 2 climbs away and 3 only keeps the others watching.
// Whatever the progress, the second actor and the player are first turned towards this actor.
TEST(PlacedActor3, OrbitsAndDeparts) {
    constexpr Place speed = self.s16(0x44), climb = self.s16(0x4A), orbit = self.s16(0x64), tick = mem.u16(0x1F80017C);
    const Calls watched = {math::atan2, math::atan2};
    // The two effects are created independently. The cases let either one fail and expect byte
    // 0x28 to be written only for the one that was made.
    const Calls puffs = {random,
                         random,
                         {spawn_effect, 1297, halves({any, 744, any, 2032, any, 2968}), 0},
                         {spawn_effect, 1298, frame(56) + 16, 0}};
    // The atan2 answers are used in order: -1 becomes 4095 for the second actor, 4098 becomes 2
    // for the player, and 4000 serves this actor's own facing. Speed grows by 128 up to 0x4000, so
    // 0x3FFF stops at the limit. Passing overhead is judged by z before the step, as 199 moves to
    // 201 without ending the approach. In the climb, 20480 / 256 = 80 units are taken off y: -8919
    // ends at -8999 and goes on, while -8920 gets to -9000 and is gone.
    play({"stage-b-01",
          0x80135DCC,
          {self},
          {{self.u32(0x14), attached},
           {second_actor, other},
           {ref, {100, 0, 200}},
           {tick, 1},
           {self.s16(0x98), 4096},
           {self.s16(0x9E), -16},
           {self.s16(0xA4), 1},
           {self.u32(0xAC), {1000, 2000, 3000}}},
          {{random, 0xFF}, {math::atan2, {-1, 4098, 4000}}}},
         {{"only watched",
           {{progress, 3}, {tick, 32}, at(self, 10, 0, 20), at(other, 1, 0, 2)},
           {},
           {{math::atan2, -18, 9}, {math::atan2, 180, -90}, {sound, 56, 13, 0}},
           only({{other.u16(0x56), 4095}, {player.u16(0x56), 2}}),
           0},
          // The facing's call finds the new z in v1.
          {"orbits",
           {{speed, 384}, {orbit, {10, 2, 13}}},
           {{math::sin, {-1, 4097}}, {math::cos, -4097}, {spawn_effect, {0, effect}}},
           {watched, {math::sin, 80}, {math::cos, 12}, {math::sin, 12}, {math::atan2, 1, 1, with({v1, 201})}, puffs},
           {at(self, 99, -7101, 201),
            at(attached, 116, -7084, 218),
            {heading, 4764},
            {speed, 512},
            {progress, 0},
            {effect.u8(0x28), 0x80}},
           0},
          // The new z in v1 is the whole 32-bit sum of the centre's u16 z and the offset, before the halfword store.
          {.name = "the new z in v1 is not cut to a halfword",
           .given = {{speed, 384}, {orbit, {10, 2, 13}}, {mem.s16(0x1F800164), -1}},
           .answers = {{math::sin, {-1, 4097}}, {math::cos, -4097}},
           .calls = {etc, {math::atan2, 1, 1, with({v1, 0x10000})}, etc},
           .holds = {z, 0}},
          {"leaves the orbit",
           {{speed, 0x3FFF}, {orbit, {0, 9, 64}}, {climb, 7}},
           {},
           {etc},
           {{speed, 0x4000}, {flags, 2}, {climb, {0, 0x2000}}, {progress, 1}},
           0},
          {"approaches",
           {{progress, 1}, {z, 199}, {climb, {0, 512}}},
           {spawn_effect, {effect, 0}},
           {watched, puffs},
           {{x, 12},
            {self.s32(0x30), -344 * 256},
            {z, 201},
            {heading, {-32, -24}},
            {progress, 1},
            {effect.u8(0x28), 0x80},
            {attached.s16(0x2E), 29}},
           0},
          {"passes overhead",
           {{progress, 1}, {z, 200}},
           {},
           {watched, {player_motion, player, 196, 8}, {0x80041768, other, 13, 8}, puffs},
           {progress, 2}},
          {"nearly gone", {{progress, 2}, {climb, 20400}, {y, -8919}}, {}, {etc}, {{climb, 20480}, {stage, 0}}, 0},
          {"gone", {{progress, 2}, {climb, 20400}, {y, -8920}}, {}, {etc}, {stage, 6}, 1}});
}

TEST(SummitTalker, IsSetUpForTheAreasForm) {
    constexpr Place area = mem.u8(0x800BF870), areas = mem.u16(0x800BFE56);
    // The halfword areas picks the table handed to attach, 0x8013FCCC for 8 and 0x8013FC54 for 4.
    // The main actor writes motion 2 to byte 0x7B, but an extra starts the motion it already finds
    // there, hence the 9 in its case.
    play({"stage-b-09", 0x80136CB8, {self}, {resources, {area, 35}}},
         {{"no model", {areas, 8}, {attach, 1}, {{attach, self, 15, 0x94, 0x8013FCCC}}, only()},
          {"placed",
           {areas, 4},
           {},
           {{attach, self, 15, 0x94, 0x8013FC54}, set_table, {set_motion, self, 2, 0}},
           only({body(340), at(self, 2527, -11332, 11994), {life, 1}, {self.u8(0x2A), 25}, {self.u8(0x7B), 2}})},
          {"an extra",
           {{variant, 1}, {self.u8(0x7B), 9}},
           {},
           {etc, {set_motion, self, 9, 0}},
           only({body(340), {life, 1}})},
          {"runs", {life, 1}, {}, {{0x80136ADC, self}}},
          {"released", {life, 3}, {}, {{release, self}}, only()}});
}

// The dialogue branches on bits kept outside the actor, so they outlast a talk. The second table
// covers the routine that turns the second actor towards ref while a follow-up is running.
TEST(SummitTalker, RemembersWhatItHasSaid) {
    // Bit 4 records that the request was made and bit 0x10 that thanks were given. Bit 0x40
    // selects the thanks and is only read here. The value 0x14 therefore still asks again, since
    // 0x10 counts for nothing without 0x40.
    constexpr Place heard = mem.u8(0x800BFA07), dialogue = self.u8(0x7A);
    const Calls tail = {run_script, animate};
    const auto plays = [&](Address table) { return Calls{submit, {script, self, table}, tail}; };
    // An actor out of view ignores an event of 3 and leaves it pending. Talk 2 looks at the item
    // byte to choose the reply, and talk 1 is the end, where a status of 255 returns state to 0.
    play(
        {"stage-b-01", 0x80136ADC, {self}, {{state, 1}, {status, 255}, {visible, 1}}},
        {{"out of view", {{state, 0}, {event, 3}}, {}, {in_view}, only()},
         {"spoken to",
          {{state, {0, 1}}, {event, 3}},
          {in_view, 1},
          {in_view, scene, {script, self, 0x801420B0}, tail},
          only({{state, {1, 0}}, {status, 2}})},
         {.name = "reads its state again before it starts talking",
          .given = {{state, {0, 1}}, {event, 3}},
          .answers = {in_view, 1},
          .accesses =
              {etc, {script, self, 0x801420B0}, load(state), store(status, 2), store(talk, 0), store(state, 1), etc}},
         {"talking", {status, 2}, {}, {submit, tail}, only()},
         {"asks", {}, {}, plays(0x801420F0), only({{heard, 4}, {talk, 2}, {status, 2}})},
         {"asks again", {heard, 0x14}, {}, plays(0x80142180), only({{dialogue, 5}, {talk, 2}, {status, 2}})},
         {"thanks", {heard, 0x40}, {}, plays(0x801420C0), only({{heard, 0x50}, {dialogue, 6}, {talk, 1}, {status, 2}})},
         {"thanks again", {heard, 0x50}, {}, plays(0x801420C0), {dialogue, 7}},
         {"without the item", {talk, 2}, {}, plays(0x800A3E38), only({{talk, 1}, {status, 2}})},
         {"with it", {{talk, 2}, {mem.u8(0x800BFAE2), 1}}, {}, plays(0x80142190)},
         {"closes", {talk, 1}, {}, {submit, tail}, only({state, 0})}});
    // The z values are read as unsigned halfwords, so 0x8000 - 0x7FFF gives 1 for atan2, where
    // signed reads would give -65535. Only bit 0 of the byte at 0x800BF9BB keeps the routine
    // waiting: 0x81 returns 0 and 0x80 returns 1.
    play({"stage-b-01",
          0x80136E68,
          {self},
          {{second_actor, other}, {ref, {9, 0, 0x7FFF}}, at(other, 2, 0, 0x8000)},
          {math::atan2, -1}},
         {{"sends the follow-up", {}, {}, {{0x80120260, self, 2}}, only({progress, 1}), 0},
          {"watches",
           {{progress, 1}, {mem.u8(0x800BF9BB), 0x81}},
           {},
           {{math::atan2, 1, 7}},
           only({other.u16(0x56), 0xFFF}),
           0},
          {.name = "over", .given = {{progress, 1}, {mem.u8(0x800BF9BB), 0x80}}, .result = 1},
          {.name = "measures z before x",
           .given = {progress, 1},
           .accesses = {etc, load(mem.u16(0x1F800164)), load(other.u16(0x36)), load(mem.u16(0x1F800160)),
                        load(other.u16(0x2E)), math::atan2, etc}}});
}

}  // namespace
}  // namespace test
