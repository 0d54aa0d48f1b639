/*
 * Follows a carried prop from its spawn through resting, riding on its parent, being thrown and
 * landing. The spawner stores the dispatcher's address in the new record; the dispatcher then
 * picks by the state at +4 and, in state 1, hands variant 0 to the rest routine and variant 1 to
 * the carry routine. Both routines keep their progress in the step byte at +5, so a change of
 * variant has to come with a step that suits the new routine. Landing does this by clearing both,
 * which puts the prop back at the first rest step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), link_D0 = record(2), link_DC = record(3),
                 linked_record = record(4);
constexpr Address spawn_carried_prop = 0x8012C770, dispatcher = 0x8012C60C, rest = 0x8012C16C, carry = 0x8012C340;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C,
                  resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590,
                  probe_ahead = 0x80130EBC, resident_atan2 = 0x80085690, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_isqrt = 0x80084080;
constexpr Place state = self.u8(4), variant_step = self.u8(5), variant_5E = self.u8(0x5E), byte_2B = self.u8(0x2B);
constexpr Place progress_800BF816 = mem.u8(0x800BF816), variant_0_release = mem.u8(0x800BF8D9);
// The rest routine jumps through the words at rest_steps, indexed by the step byte. The keyframe
// table holds three half-words, or 6 bytes, for one entry.
constexpr Address rest_steps = 0x80109B00, keyframe_table = 0x801361F8;

TEST(CarriedProp, Spawner) {
    // The low byte of 0x301 goes to both +3 and the variant, and the high part is dropped. Byte
    // +0x28 gains bit 0x80 and keeps what it had, 0x05 becoming 0x85. When the allocator answers 0
    // the spawner returns 0 and must write nothing.
    play({"stage-f-01", spawn_carried_prop, {parent, 0x301}, {{self.u8(0x28), 0x05}}, {{resident_actor_alloc, self}}},
         {
             {"a prop",
              {},
              {},
              {{resident_actor_alloc, parent, 1, 5, 5}},
              only({{self.u8(3), 1},
                    {variant_5E, 1},
                    {self.u32(0x1C), 0x8012C60C},
                    {self.u32(0x10), parent},
                    {self.u8(0x28), 0x85}}),
              self},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(CarriedProp, Dispatcher) {
    // The filler values make each zero written during set-up visible. The first case lists stores
    // rather than final memory, because the second clearing of +0xE would not show in the end
    // result. While 0x800BF816 is set, neither rest nor carry runs and byte +0x2B keeps its 3;
    // otherwise a state 1 frame clears it, whatever the variant. resident_80051844 follows when
    // resident_8007778C answers nonzero.
    play({"stage-f-01", dispatcher, {self}, {fill(self + 0x54, 6, 0xEE), {self.u16(0xE), 0xEEEE}, {byte_2B, 3}}},
         {
             {.name = "set up, with the keyframe counter cleared twice",
              .calls = {{resident_80051B70, self, 12, 40}},
              .stores = {{self.u16(0x80), 100},
                         {self.u16(0x82), 200},
                         {self.u16(0xE), 0},
                         {self.u8(0), 1},
                         {self.u16(0x84), 140},
                         {self.u16(0x86), 140},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0xE), 0},
                         {state, 1}}},
             {"resident_80051B70 keeps it in state 0",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 40}},
              only()},
             {"resting frame", {{state, 1}}, {}, {{rest, self}, {resident_8007778C, self}}, only({byte_2B, 0})},
             {"carried frame",
              {{state, 1}, {variant_5E, 1}},
              {resident_8007778C, 1},
              {{carry, self}, {resident_8007778C, self}, {resident_80051844, self}},
              only({byte_2B, 0})},
             {"other variant", {{state, 1}, {variant_5E, 2}}, {}, {{resident_8007778C, self}}, only({byte_2B, 0})},
             {"with byte 0x800BF816 set: released once byte 0x800BF8D9 reads 255",
              {{state, 1}, {progress_800BF816, 1}, {variant_0_release, 255}, {variant_step, 4}},
              {},
              {},
              only({state, 3})},
             {"with byte 0x800BF816 set: starts over",
              {{state, 1}, {progress_800BF816, 1}, {variant_step, 4}},
              {},
              {},
              only({variant_step, 0})},
             {"with byte 0x800BF816 set: variant 1 is left alone",
              {{state, 1}, {progress_800BF816, 1}, {variant_5E, 1}, {variant_0_release, 255}},
              {},
              {},
              only()},
             {"idle", {state, 2}, {}, {}, only()},
             {"released: handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 9}, {}, {}, only()},
         });
}

TEST(CarriedProp, Rest) {
    // The step table is read from memory, so the test has to supply it: word 0 serves step 0 and
    // word 5 serves step 5. Step 6 is past the last word and must do nothing.
    const Values table = {
        {mem.u32(rest_steps), {0x8012C1AC, 0x8012C1D0, 0x8012C20C, 0x8012C22C, 0x8012C2EC, 0x8012C318}}};
    // Entry 11 begins at 11 * 6 = 66 bytes. Only entries 0 and 11 are filled, as those are the two
    // the cases below reach; they are copied to +0x38 of the record that +0xC0 points to.
    const Values keyframe_entries = {{mem.u16(keyframe_table), {1, 2, 3}},
                                     {mem.u16(keyframe_table + 66), {0x61, 0x62, 0x63}},
                                     {self.u32(0xC0), linked_record}};
    // Some steps run on into the next within one call: step 0 places the prop and probes at once,
    // and step 2 plays its sound and then loads a keyframe. The counter at +0xE goes up before the
    // load, so 10 fetches entry 11, and 12 wraps to entry 0 and ends the sequence. Byte +0xBF
    // steers step 1: 0 probes, 1 waits and 2 moves on; step 4 clears it again.
    play({"stage-f-01", rest, {self}, table + keyframe_entries},
         {
             {"placed and probing in one call",
              {},
              {},
              {{probe_ahead, self}},
              only({{self.u16(0x2E), {9150, 0, -2550, 0, 11412}}, {variant_step, 1}})},
             {"probe control 2: on to the next step",
              {{variant_step, 1}, {self.u8(0xBF), 2}},
              {},
              {},
              only({variant_step, 2})},
             {"probe control 1: waits", {{variant_step, 1}, {self.u8(0xBF), 1}}, {}, {}, only()},
             {"sound, then the next keyframe entry",
              {{variant_step, 2}, {self.u16(0xE), 10}},
              {},
              {{resident_80074590, 137, 0, 0}},
              only({{variant_step, 3}, {self.u16(0xE), 11}, {linked_record.u16(0x38), {0x61, 0x62, 0x63}}})},
             {"keyframes wait while the low two bits of 0x1F80017C are not 0",
              {{variant_step, 3}, {mem.u16(0x1F80017C), 2}},
              {},
              {},
              only()},
             {"after entry 12, entry 0 with the move to step 4",
              {{variant_step, 3}, {self.u16(0xE), 12}},
              {},
              {},
              only({{variant_step, 4}, {self.u16(0xE), 0}, {linked_record.u16(0x38), {1, 2, 3}}})},
             {"object_gate_byte set", {{variant_step, 4}, {mem.u8(0x1F800137), 1}}, {}, {}, only()},
             {"object_gate_byte clear",
              {{variant_step, 4}, {self.u8(0xBF), 2}},
              {},
              {},
              only({{variant_step, 5}, {self.u8(0), 1}, {self.u8(0xBF), 0}})},
             {"waits to be released", {variant_step, 5}, {}, {}, only()},
             {"released", {{variant_step, 5}, {progress_800BF816, 1}}, {}, {}, only({state, 3})},
             {"past the steps", {variant_step, 6}, {}, {}, only()},
         });
}

TEST(CarriedProp, ForeignStepWordLeaves) {
    Machine machine("stage-f-01");
    // Replaces the word for step 0 with an address outside the rest routine. Control has to leave
    // through that word, which shows that the jump goes through the table in memory and not to a
    // fixed address.
    machine.given({{mem.u32(0x80109B00), 0x80100000}, {variant_step, 0}});
    machine.call(rest, self);
    EXPECT_EQ(machine.exit(), 0x80100000u);
}

TEST(CarriedProp, Carry) {
    // The prop rides midway between the two linked records. In x, -1 + -2 = -3 halves to -1
    // (0xFFFF), where rounding down would give 0xFFFE; in y, 0x10001 + 3 halves to 0x8002, the low
    // half of the sum's half; in z, -60 gives -30.
    const Values links = {{parent.u32(0xD0), link_D0}, {parent.u32(0xDC), link_DC},  {link_D0.s32(0x2C), -1},
                          {link_DC.s32(0x2C), -2},     {link_D0.s32(0x30), 0x10001}, {link_DC.s32(0x30), 3},
                          {link_D0.s32(0x34), -100},   {link_DC.s32(0x34), 40},      {self.u32(0x10), parent}};
    // This position is 100, 400 and 300 short of the rest point (9150, -2550, 11412) in x, y and
    // z. The level distance is then the root of 100 * 100 + 300 * 300 = 100000, which the stub
    // answers as 316.
    const Values placed = {{self.u16(0x2E), 9050}, {self.u16(0x32), -2950}, {self.u16(0x36), 11112}};
    // The lists of answers are used up in call order, so the first atan2 answer is the heading and
    // the second the pitch; both are negated before use. The direction is the cosine and sines
    // divided by 16: 4096 gives 256 in x, 1024 gives -64 in y and 2048 gives -128 in z.
    play({"stage-f-01", carry, {self}, links},
         {
             {"riding at the midpoint, rounded toward zero",
              {},
              {},
              {},
              only({{self.u16(0x2E), 0xFFFF}, {self.u16(0x32), 0x8002}, {self.u16(0x36), -30}})},
             {"thrown toward the rest point",
              placed + Values{{variant_step, 1}},
              {{resident_atan2, {0x100, 0x80}},
               {resident_cos, 4096},
               {resident_sin, {2048, 1024}},
               {resident_isqrt, 316}},
              {{resident_80074590, 15, 10, 0},
               {resident_atan2, 300, 100},
               {resident_cos, -256},
               {resident_sin, -256},
               {resident_isqrt, 100000},
               {resident_atan2, 400, 316},
               {resident_sin, -0x80}},
              only({{self.u16(0x56), -256},
                    {self.u16(0x48), {256, -64, -128}},
                    {self.u16(0x60), {-9216, 480}},
                    {self.u16(0x52), 96},
                    {self.u16(0x44), 5760},
                    {variant_step, 2}})},
             {"past the steps", {variant_step, 3}, {}, {}, only()},
         });
}

/// A flight frame from the given position and vertical speed, at speed 256 with direction (1, 2, -1).
Values flying(s32 fine_x, s32 fine_y, s32 fine_z, s32 vertical_speed) {
    // The positions are 32-bit with the whole units in the high half, so +0x2C here covers the
    // +0x2E used elsewhere. The 480 at +0x62 is added to the vertical speed at +0x60 on a flight
    // frame.
    return {{variant_step, 2},
            {self.u16(0x44), 256},
            {self.u16(0x48), {1, 2, -1}},
            {self.s32(0x2C), fine_x},
            {self.s32(0x30), fine_y},
            {self.s32(0x34), fine_z},
            {self.u16(0x60), {vertical_speed, 480}}};
}

TEST(CarriedProp, Flight) {
    // Speed times direction moves each axis: 256 * 1 adds 0x100 to x. The vertical speed is raised
    // first, capped at 10240 (10000 + 480 would be 10480), and then adds 256 times itself to y. In
    // the landing case y goes from -2551 plus 0x4000 by 0x1E200 to -2549 plus 0x2200; the whole
    // part is set back to -2550 and the fraction stays. Snapping x and z likewise replaces just
    // the high halves, so 0x1234 - 0x100 leaves 0x1134.
    play({"stage-f-01", carry, {self}},
         {
             {"in the air",
              flying(0x1000'0010, s32(0xF000'0000u), 0x3000'0000, 0),
              {},
              {},
              only({{self.s32(0x2C), 0x1000'0110},
                    {self.s32(0x30), s32(0xF000'0200u + 480 * 256)},
                    {self.s32(0x34), 0x2FFF'FF00},
                    {self.u16(0x60), 480}})},
             {"over the rest point: x and z snap, the fractions stay",
              flying(0x1000'0010, s32(0xF000'0000u), (11412 << 16) + 0x1234, 0),
              {},
              {},
              only({{self.s32(0x2C), (9150 << 16) + 0x0110},
                    {self.s32(0x30), s32(0xF000'0200u + 480 * 256)},
                    {self.s32(0x34), (11412 << 16) + 0x1134},
                    {self.u16(0x60), 480}})},
             {"the vertical speed is capped before it moves y",
              flying(0x1000'0000, s32(0xF000'0000u), 0x3000'0000, 10000),
              {},
              {},
              only({{self.s32(0x2C), 0x1000'0100},
                    {self.s32(0x30), s32(0xF000'0200u + 10240 * 256)},
                    {self.s32(0x34), 0x2FFF'FF00},
                    {self.u16(0x60), 10240}})},
             {.name = "landing at the rest height, the y fraction kept; speed read before each direction",
              .given = flying(0x1000'0000, (-2551 << 16) + 0x4000, 0x3000'0000, 0) + Values{{variant_5E, 1}},
              .calls = {{resident_80074590, 49, -20, 0}},
              .holds = only({{self.s32(0x2C), 0x1000'0100},
                             {self.s32(0x30), (-2550 << 16) + 0x2200},
                             {self.s32(0x34), 0x2FFF'FF00},
                             {self.u16(0x60), 480},
                             {variant_5E, 0},
                             {variant_step, 0}}),
              .accesses = {etc, load(self.u16(0x44)), load(self.u16(0x4C)), load(self.u32(0x34)), store(self.u32(0x34)),
                           load(self.u16(0x44)), load(self.u16(0x48)), load(self.u32(0x2C)), store(self.u32(0x2C)),
                           load(self.u16(0x36)), load(self.u16(0x60)), load(self.u16(0x62)), store(self.u16(0x60)),
                           load(self.u16(0x44)), load(self.u16(0x4A)), load(self.u32(0x30)), store(self.u32(0x30)),
                           etc}},
         });
}

}  // namespace
}  // namespace test
