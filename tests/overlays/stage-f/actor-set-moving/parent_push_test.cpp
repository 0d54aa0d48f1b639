/*
 * Checks the handler at 0x801103D8, in which an actor pushes its parent object. In sub-state 0 the
 * actor steers, moves the parent, and is then placed against it, until a button or the parent's
 * byte at +0xBF ends the push. Sub-states 1 and 2 instead carry the parent to a target in a
 * counted number of steps and then release it. A halfword in a third record, reached through the
 * parent's +0xC0, follows the movement.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked = record(2);
constexpr Address push_parent = 0x801103D8, resident_object_change_state = 0x80054D14,
                  read_input_direction = 0x8010DAB4, steer = 0x8010D49C, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, push_out = 0x8012EE08, resident_80076D68 = 0x80076D68,
                  resident_80074590 = 0x80074590;
// The link halfword lies two pointers away, self +0x10 and then parent +0xC0, so both must be set
// before a row can run.
constexpr Place sub_state = self.u8(6), state = self.u8(5), speed = self.s16(0x44),
                scratch_1F80017C = mem.u16(0x1F80017C), pad_buttons = mem.u16(0x800E7E68),
                button_mask_174 = mem.u16(0x1F800174), hand_over_code = parent.u8(0xBF),
                link_halfword = linked.u16(0xC), object_gate_byte = mem.u8(0x1F800137);

/// Parent at (100, 200) facing 0, +0x80 length terms 20 and 30: the actor keeps 20 units behind, at x 80.
const Values pushing{{self.u32(0x10), parent}, {parent.u32(0xC0), linked}, {state, 9},
                     {self.s16(0x80), 20},     {parent.s16(0x80), 30},     {parent.s16(0x2E), 100},
                     {parent.s16(0x36), 200},  {scratch_1F80017C, 1},      {self.u8(0x29), 1}};
// The actor's side of a release; the parent's bytes depend on how the push ended, so the rows add
// those.
const Values released{{state, 0}, {sub_state, 0}, {self.u8(7), 0}};

TEST(ParentPush, Pushes) {
    // The actor is placed by the angle heading + 0x800, half a turn, at distance 20: x = 100 - 20
    // = 80. The parent's wall probe uses +0x86 minus +0x84, 40 - 10 = 30, and the actor's uses its
    // own +0x62. The link halfword is the speed shifted right by 5: 0x100 gives 8, and -1 stays
    // -1, or 0xFFFF. A +0xBF of 2 ends the push and is kept, while a button release turns 1 into
    // 0. The last row fixes that both steps are computed before either parent coordinate is
    // stored.
    play({"stage-f", push_parent, {self}, pushing},
         {
             {"sub-state 3 does nothing", {sub_state, 3}, {}, {}, only()},
             {"at no speed the parent is only placed and probed",
              {{parent.s16(0x84), 10}, {parent.s16(0x86), 40}, {self.s16(0x62), -7}},
              {},
              {read_input_direction,
               steer,
               resident_cos,
               resident_sin,
               {push_out, parent + 0x2C, 0x1F8000C0, 1, with({mem.s16(0x1F8000C2), 30})},
               {resident_cos, 0x800},
               {resident_sin, 0x800},
               {push_out, self + 0x2C, 0x1F8000C0, 0, with({mem.s16(0x1F8000C2), -7})}},
              {{self.s16(0x2E), 80},
               {self.s16(0x36), 200},
               {parent.s16(0x2E), 100},
               {parent.s16(0x36), 200},
               {link_halfword, 0}}},
             {"speed feeds the link halfword and moves the parent",
              {{speed, 0x100}, {self.s16(0x56), 0x400}},
              {},
              {read_input_direction, steer, resident_80076D68, etc},
              {{link_halfword, 8}, {parent.s16(0x56), 0x400}, {parent.s32(0x34), (200 << 16) - 0x10000}}},
             {"a negative speed rounds down", {speed, -1}, {}, {etc}, {{link_halfword, 0xFFFF}}},
             {"no link halfword while the parent's +3 is set",
              {{speed, 0x100}, {parent.u8(3), 1}},
              {},
              {etc},
              {{link_halfword, 0}}},
             {"on contacts 2 and 3 only the parent is pushed",
              {self.u8(0x29), 3},
              {},
              {read_input_direction, steer, resident_cos, resident_sin, push_out, resident_cos, resident_sin}},
             {"the parent's +0xBF at 2 ends it",
              {hand_over_code, 2},
              {},
              {etc, {resident_object_change_state, self, 2, 6}},
              released + Values{{parent.u8(0), 2}, {hand_over_code, 2}}},
             {"a button releases it",
              {{hand_over_code, 1}, {pad_buttons, 0x20}, {button_mask_174, 0x20}},
              {},
              {etc, {resident_object_change_state, self, 2, 6}},
              released + Values{{parent.u8(0), 1}, {hand_over_code, 0}}},
             {"otherwise the push goes on", {sub_state, 0}, {}, {etc, push_out}, {{state, 9}}},
             {.name = "moves the parent on both axes once both steps are known",
              .given = {{speed, 0x100}, {parent.s16(0x84), 10}, {parent.s16(0x86), 40}},
              .accesses = {etc, resident_cos, load(speed), load(self.s16(0x56)), resident_sin, load(speed),
                           load(parent.s32(0x2C)), store(parent.s32(0x2C)), load(parent.s32(0x34)),
                           store(parent.s32(0x34)), store(mem.s16(0x1F8000C0), 0), load(parent.s16(0x86)),
                           load(parent.s16(0x84)), etc}},
         });
}

TEST(ParentPush, PacesItsSteps) {
    // A nonzero speed is needed here, since a standing actor does not reach resident_80076D68 or
    // the paced call after it.
    const Values moving = pushing + Values{{speed, 0x20}};
    // The call comes when the low three bits of the counter are 0, and bit 3 then picks the
    // argument: 8 gives -3, 16 gives 5, and 9 gives no call. The two values therefore alternate,
    // one for each eight counts.
    play({"stage-f", push_parent, {self}, moving},
         {
             {"bit 3 set",
              {scratch_1F80017C, 8},
              {},
              {etc, resident_80076D68, {resident_80074590, 0, -3, 0}, resident_cos, etc}},
             {"bit 3 clear",
              {scratch_1F80017C, 16},
              {},
              {etc, resident_80076D68, {resident_80074590, 0, 5, 0}, resident_cos, etc}},
             {"not while the low three bits are not 0",
              {scratch_1F80017C, 9},
              {},
              {read_input_direction, steer, resident_80076D68, resident_cos, etc}},
         });
}

TEST(ParentPush, GuidesTheParentToTheTarget) {
    // The target is (116, 199) and the parent stands at (100, 200), so it has 16 to go on x and -1
    // on z.
    const Values guided = pushing + Values{{sub_state, 1}, {self.s16(0x7A), 116}, {self.s16(0x7E), 199}};
    // Setup divides the distance, scaled by 256, by the 16 steps: 16 * 256 / 16 = 256 on x and
    // -256 / 16 = -16 on z. A step adds that times 256 to the 16.16 position, so 256 moves the
    // parent one unit to 101, and sixteen of them reach 116. The actor follows at 101 + 20 = 121,
    // since its heading of 0x800 plus half a turn is a full turn. When the count at +0x40 runs
    // from 1 to 0, the parent's bytes and the gate are reset along with the actor's state.
    play({"stage-f", push_parent, {self}, guided},
         {
             {"sets up",
              {},
              {},
              {},
              {{self.s16(0x4E), 256}, {self.s16(0x52), -16}, {self.u16(0x40), 16}, {sub_state, 2}}},
             {"a step",
              {{sub_state, 2}, {self.u16(0x40), 2}, {self.s16(0x4E), 256}, {self.s16(0x56), 0x800}},
              {},
              {resident_80076D68, {resident_cos, 0x1000}, {resident_sin, 0x1000}},
              {{parent.s32(0x2C), (100 << 16) + 0x10000},
               {link_halfword, 0x70},
               {self.u16(0x40), 1},
               {self.s16(0x2E), 121},
               {parent.s16(0x56), 0x800}}},
             {"the last step releases the parent",
              {{sub_state, 2}, {self.u16(0x40), 1}, {object_gate_byte, 1}, {parent.u8(6), 3}, {hand_over_code, 2}},
              {},
              {resident_80076D68, resident_cos, resident_sin, {resident_object_change_state, self, 2, 6}},
              released
                  + Values{{parent.u8(0), 5},
                           {parent.u8(0x5E), 2},
                           {hand_over_code, 0},
                           {parent.u8(6), 0},
                           {object_gate_byte, 0}}},
         });
}

}  // namespace
}  // namespace test
