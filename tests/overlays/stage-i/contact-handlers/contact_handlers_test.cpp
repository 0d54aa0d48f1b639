/*
 * Checks three contact handlers that ask a resident routine whether actor and object touch, then
 * record the object as the facing target and move the actor onto a circle around it. The resident
 * routine is replaced by an answer that leaves direction and distance in the scratchpad, where the
 * handlers pick them up. Facing depends on the angle between that direction and the actor's
 * heading, plus gate bits that differ by handler. Placing uses the sum of both radii. The handlers
 * differ in whether they record or place first, which the ordered store rows pin down.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object = record(1);
// Both take an angle of 4096 units a turn. The handlers pass the contact direction plus 0x800,
// half a turn, because the actor belongs on the side of the object facing away from that
// direction.
constexpr Address resident_8002300C = 0x8002300C, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// x and z are the upper halves of the 32-bit position words at +0x2C and +0x34, so they count
// whole units.
constexpr Place x = self.u16(0x2E), z = self.u16(0x36), flag_word_17E = self.u16(0x17E), byte_61 = self.u8(0x61),
                flags = object.u8(0), kind = object.u8(2), zone_mark = object.u8(0x29), mark = object.u8(0x2B),
                facing_target_code = mem.u16(0x1F80018E), facing_target_ptr = mem.u32(0x1F800184),
                facing_target_angle = mem.u16(0x1F80018C), object_gate_byte = mem.u8(0x1F800137),
                facing_target_mark = mem.u8(0x800BF840);
// The first handler is run at the same address in each of these modules; the other tests name the
// same three in one string.
constexpr const char* holders[] = {"stage-i-01", "stage-i-02", "stage-i-08"};

/// A contact in direction `direction` from the actor, `distance` apart.
Answers touching(int direction, int distance = 25) {
    // The answer of 1 means contact; rows that answer 0 expect no writes at all. The default
    // distance of 25 is below the radius sum of 30, so a plain row pushes, yet above the object's
    // own radius of 20, so it would not mark a zone.
    return {{resident_8002300C, sets({{mem.u32(0x1F80009C), direction}, {mem.u16(0x1F80008C), distance}}, 1)}};
}

// The actor's radius is 10 and the object's 20; it stands at (1000, 500). Pushed out or snapped against a contact at
// angle 0, the actor stands the radius sum, 30, toward -x of it.
const Values met{{self.s16(0x80), 10}, {object.s16(0x80), 20}, {object.u16(0x2E), 1000}, {object.u16(0x36), 500}};
// At half a turn the cosine is -1 and the sine 0, so x = 1000 - 30 = 970 and z stays 500.
const Values at_radius_sum{{x, 970}, {z, 500}};

// Facing and pushing are decided separately: at distance 31 the object is still recorded but the
// actor stays put, and with a gate bit set the actor is pushed but nothing is recorded. The push
// includes the radius sum itself, 30. A zone, bit 1 of the object's flags, is compared with the
// object's radius alone, so 20 marks it and 21 does not.
TEST(StageIContactHandlers, KindEightNotesWhatItFacesAndPushesOut) {
    const Values facing_target_0x1400{
        {facing_target_code, 0x1400}, {facing_target_ptr, object}, {facing_target_mark, 75}};
    // The limit is 512 either way, an eighth of a turn. The difference wraps at 12 bits: direction
    // 3584 less heading 0x1000 is -512, which still counts as ahead.
    for (const char* module : holders)
        play({module, 0x801097DC, {self, object}, met, touching(0)},
             {
                 {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, self, object, 170}}, only(), any},
                 {"ahead",
                  {},
                  {},
                  {{resident_8002300C, self, object, 170}, {resident_cos, 0x800}, {resident_sin, 0x800}},
                  only({facing_target_0x1400, at_radius_sum})},
                 {.name = "the facing before the push",
                  .stores = {{facing_target_code, 0x1400},
                             {facing_target_ptr, object},
                             {facing_target_mark, 75},
                             {x, 970},
                             {z, 500}}},
                 {"bit 15 of +0x17E: no facing", {flag_word_17E, 0x8000}, {}, {etc}, only(at_radius_sum)},
                 {"bit 9 of +0x17E is no bar",
                  {flag_word_17E, 0x200},
                  {},
                  {etc},
                  only({facing_target_0x1400, at_radius_sum})},
                 {"object_gate_byte set", {object_gate_byte, 1}, {}, {etc}, only(at_radius_sum)},
                 {"512 either way is ahead", {}, touching(512), {etc}, {facing_target_code, 0x1400}},
                 {"-512, with a heading above 12 bits",
                  {self.u16(0x56), 0x1000},
                  touching(4096 - 512),
                  {etc},
                  {facing_target_code, 0x1400}},
                 {"513 is not", {}, touching(513), {etc}, only({{x, any}, {z, any}})},
                 // Measured from the actor's own heading, not from angle 0.
                 {"512 past the heading", {self.u16(0x56), 1000}, touching(1512), {etc}, {facing_target_code, 0x1400}},
                 {"513 past the heading", {self.u16(0x56), 1000}, touching(1513), {etc}, {facing_target_code, 0}},
                 {"half a turn is not", {}, touching(2048), {etc}, {facing_target_code, 0}},
                 {"at the radius sum", {}, touching(0, 30), {etc}, only({facing_target_0x1400, at_radius_sum})},
                 {"beyond it",
                  {},
                  touching(0, 31),
                  {{resident_8002300C, self, object, 170}},
                  only(facing_target_0x1400)},
                 // A zone is never faced and never pushed against: only marked while the contact distance is within its
                 // radius.
                 {"zone within its radius",
                  {flags, 2},
                  touching(0, 20),
                  {{resident_8002300C, self, object, 170}},
                  only({{zone_mark, 1}})},
                 {"zone beyond its radius",
                  {flags, 2},
                  touching(0, 21),
                  {{resident_8002300C, self, object, 170}},
                  only()},
             });
}

// The bars are the reverse of the previous handler's: bit 9 of +0x17E stops the facing here and
// bit 15 does not. Bit 1 of the object's flags also stops only the facing, where the previous
// handler skips the push as well.
TEST(StageIContactHandlers, KindSeventyFivePushesOutEvenWhenItIsNotFaced) {
    const Values facing_target_0x1200{
        {facing_target_code, 0x1200}, {facing_target_ptr, object}, {facing_target_mark, 75}};
    // Beyond the radius sum no cosine or sine is asked for, so the list of calls shows that the
    // push was skipped, not merely that the position came out unchanged.
    play({"stage-i-01 stage-i-02 stage-i-08", 0x8010996C, {self, object}, met, touching(0)},
         {
             {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, self, object, 170}}, only(), any},
             {"ahead",
              {},
              {},
              {{resident_8002300C, self, object, 170}, {resident_cos, 0x800}, {resident_sin, 0x800}},
              only({facing_target_0x1200, at_radius_sum})},
             {"bit 9 of +0x17E: no facing", {flag_word_17E, 0x200}, {}, {etc}, only(at_radius_sum)},
             {"bit 15 of +0x17E is no bar",
              {flag_word_17E, 0x8000},
              {},
              {etc},
              only({facing_target_0x1200, at_radius_sum})},
             {"bit 1 of the object: no facing, still pushed", {flags, 2}, {}, {etc}, only(at_radius_sum)},
             {"object_gate_byte set", {object_gate_byte, 1}, {}, {etc}, only(at_radius_sum)},
             {"513 is not ahead", {}, touching(513), {etc}, {facing_target_code, 0}},
             {"512 past the heading", {self.u16(0x56), 1000}, touching(1512), {etc}, {facing_target_code, 0x1200}},
             {"513 past the heading", {self.u16(0x56), 1000}, touching(1513), {etc}, {facing_target_code, 0}},
             {"beyond the radius sum",
              {},
              touching(0, 31),
              {{resident_8002300C, self, object, 170}},
              only(facing_target_0x1200)},
         });
}

// Unlike the other two, this handler ignores the distance: at 1000 the actor is still drawn in to
// 30 from the object. It places first and records afterwards, so the position changes even when
// the facing test fails.
TEST(StageIContactHandlers, KindsFourteenAndFifteenAreSetOntoTheCircleAndMarkedWithinAQuarterTurn) {
    // The shared setup names no kind, and those rows expect code 0x4800; the row with kind 14 gets
    // 0x4400 instead. The value 77 is written only while +0x61 passes its own test, so at 128 the
    // code, pointer and object mark still appear without it.
    const Values noted{{facing_target_code, 0x4800}, {facing_target_ptr, object}, {mark, 1}, {facing_target_mark, 77}};
    // The limit is 1024 either way: 3072 is -1024 modulo 4096 and passes, while 1025 fails but
    // still leaves its angle behind. A direction of 0x10000 reaches cosine and sine as 0x10800,
    // yet is stored as angle 0.
    play({"stage-i-01 stage-i-02 stage-i-08", 0x80109AC8, {self, object}, met, touching(0)},
         {
             {"no contact", {}, {resident_8002300C, 0}, {{resident_8002300C, self, object, 20}}, only(), any},
             {"ahead",
              {},
              {},
              {{resident_8002300C, self, object, 20}, {resident_cos, 0x800}, {resident_sin, 0x800}},
              only({noted, at_radius_sum, {facing_target_angle, 0}})},
             {.name = "the snap before the facing step",
              .stores = {{x, 970},
                         {z, 500},
                         {facing_target_angle, 0},
                         {facing_target_code, 0x4800},
                         {facing_target_ptr, object},
                         {mark, 1},
                         {facing_target_mark, 77}}},
             {"kind 14", {kind, 14}, {}, {etc}, {facing_target_code, 0x4400}},
             {"at any distance", {}, touching(0, 1000), {etc}, {noted, at_radius_sum}},
             {"+0x61 at 128: no mark",
              {byte_61, 128},
              {},
              {etc},
              only({{facing_target_code, 0x4800}, {facing_target_ptr, object}, {mark, 1}, at_radius_sum})},
             {"object_gate_byte set: only set onto the circle", {object_gate_byte, 1}, {}, {etc}, only(at_radius_sum)},
             {"1024 either way is ahead", {}, touching(3072), {etc}, {facing_target_code, 0x4800}},
             {"1025 is not, but the angle is kept",
              {},
              touching(1025),
              {etc},
              only({{facing_target_angle, 1025}, {x, any}, {z, any}})},
             {"1024 past the heading", {self.u16(0x56), 1000}, touching(2024), {etc}, {facing_target_code, 0x4800}},
             {"1025 past the heading", {self.u16(0x56), 1000}, touching(2025), {etc}, {facing_target_code, 0}},
             // The placing takes the whole word; the facing only its 12 bits.
             {"the whole contact word",
              {},
              touching(0x10000),
              {resident_8002300C, {resident_cos, 0x10800}, {resident_sin, 0x10800}},
              {{facing_target_angle, 0}, {facing_target_code, 0x4800}}},
         });
}

}  // namespace
}  // namespace test
