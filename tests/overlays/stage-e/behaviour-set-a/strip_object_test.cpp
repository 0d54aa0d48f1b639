/*
 * Checks an object that steps along with the progress byte 0x800BF9FA and draws a strip of quads
 * while it waits. The first test runs the object's own routine with the drawing as an expected
 * call. The second runs draw_strip_quads itself, and the third enters it in the middle, at the
 * division that turns a length into a number of quads. The byte is shared state: the object reads
 * it to move on, and writes 27 when it ends.
 */
#include "tests/overlays/stage-e/behaviour-set-a/set_a.h"

namespace test::set_a {
namespace {

constexpr Record linked = record(4);
constexpr Address draw_strip_quads = 0x80114E50, resident_80027144 = 0x80027144, resident_8003116C = 0x8003116C,
                  resident_8003B320 = 0x8003B320;
// x is the upper half of the word at 0x2C, so a whole position written to that word has its value
// shifted up by 16.
constexpr Place progress_800BF9FA = mem.u8(0x800BF9FA), key_byte = mem.u8(0x1F800207), ref_x = mem.s16(0x1F800160),
                x = self.s16(0x2E);

// At 21 the object takes its fixed position and enters state 1; at 22 it takes the middle of two
// records. In state 1, sub_state 0 lasts while the byte is 23, and sub_state 1 waits for 26. The
// ending pass makes its three closing calls in place of draw_strip_quads.
TEST(StripObject, FollowsTheProgressByte) {
    // The middle is rounded toward zero: (5 - 8) / 2 = -1.5 gives -1, (100 + 101) / 2 gives 100
    // and (1000 + 3001) / 2 gives 2000.
    const Values records{{mem.u32(0x800E7F50), record_at_d0},
                         {mem.u32(0x800E7F5C), record_at_dc},
                         {record_at_d0.s32(0x2C), {5, 100, 1000}},
                         {record_at_dc.s32(0x2C), {-8, 101, 3001}}};
    // The linked record's word at 0x40, here 0x777, is what the ending pass hands to
    // resident_80027144 twice.
    const Values following{
        {state, 1}, {main_state, 1}, {byte_01, 1}, {self.u32(0xC0), linked}, {linked.u32(0x40), 0x777}};
    play({"stage-e-01", 0x80115088, {self}},
         {
             {"between the records that main_actor points to",
              {records, {progress_800BF9FA, 22}},
              {},
              {{resident_800517F8, self}},
              only({{byte_01, 1}, {x, -1}, {self.s16(0x32), 100}, {self.s16(0x36), 2000}})},
             {"at its fixed position",
              {{progress_800BF9FA, 21}, {sub_state, 5}},
              {},
              {{resident_800517F8, self}},
              only({{byte_01, 1}, {self.u32(0x2C), {0x4BF60000, 0xE53E0000, 0x23400000}}, {sub_state, 0}, {state, 1}})},
             {"waiting for byte 0x800BF9FA to leave 23",
              {following, {progress_800BF9FA, 23}},
              {},
              {{resident_8007778C, self}, {draw_strip_quads, self}, {resident_800517F8, self}},
              only()},
             {"the byte left 23",
              {following, {progress_800BF9FA, 24}},
              {},
              {resident_8007778C, draw_strip_quads, resident_800517F8},
              only({sub_state, 1})},
             {"waiting for 26",
              {following, {sub_state, 1}, {progress_800BF9FA, 25}},
              {},
              {resident_8007778C, draw_strip_quads, resident_800517F8},
              only()},
             {"ends",
              {following, {sub_state, 1}, {progress_800BF9FA, 26}},
              {},
              {resident_8007778C,
               {resident_80027144, 0x777, self + 0x2C, 2048, 8},
               {resident_80027144, 0x777, self + 0x2C, 1024, 8},
               {resident_8003116C, 517, self + 0x2C, -10},
               {resident_800517F8, self}},
              only({{progress_800BF9FA, 27}, {main_state, 3}})},
             {"past the waits",
              {following, {sub_state, 2}, {progress_800BF9FA, 26}},
              {},
              {resident_8007778C, draw_strip_quads, resident_800517F8},
              only()},
             {"closing only", {{state, 2}, {byte_01, 1}}, {}, {{resident_800517F8, self}}, only()},
             {"closing, state 9", {state, 9}, {}, {}, only()},
         });
}

/// One quad of the strip, its vertices at x0 and x0 + 24.
Call quad(s32 x0) {
    // The vertices come as x, y, z and a fourth half that is not checked. Each quad is 24 wide and
    // 24 high, and the next one starts 24 lower in x.
    return {resident_8003B320, 0x1F800000,
            halves({x0, -12, 0, any, x0 + 24, -12, 0, any, x0, 12, 0, any, x0 + 24, 12, 0, any}), 0};
}

// The number of quads is (x - far end) / 24, rounded down. The far end is 18150 unless ref_x lies
// above that and sub_state is 0, when it follows ref_x. So x 18174 gives one quad and 18173 none.
TEST(StripObject, DrawsAQuadForEach24UnitsToTheFarEnd) {
    // The u16 at 4 covers main_state and state in one read: 0x0101 has both at 1, while 0x0201 has
    // state 2 and draws nothing.
    const Values drawn{{key_byte, 10},
                       {self.u16(4), 0x0101},
                       {self.u32(0xC0), linked},
                       {linked.s16(0x2C), 500},
                       {linked.s16(0x30), 100},
                       {linked.s16(0x34), 300},
                       {mem.s32(0x1F800018), {2, 3}},
                       {mem.s32(0x1F800110), {20, 30}},
                       {ref_x, 100}};
    // Made once before the quads, and also when the strip turns out too short for one.
    const Calls set_up{
        {0x80084470, 0x1F8000F8, 0x1F8000C0, 0x1F800014}, {0x80084660, 0x1F8000F8}, {0x80084690, 0x1F800000}};
    // These places lie in the block at 0x1F800000 that each quad passes on. The sum 2 + 20 = 22
    // stays at 0x1F800018, but the next word ends up with 0xD800 instead of 3 + 30.
    const Values template_{{mem.u8(0x1F800007), 0x2D},
                           {mem.u16(0x1F80000C), {0xD000, 0x3E3F}},
                           {mem.u16(0x1F800014), {0xD018, 15}},
                           {mem.u16(0x1F80001C), 0xD800},
                           {mem.u16(0x1F800024), 0xD818}};
    // With ref_x 18151 the length is 18198 - 18151 = 47, one quad; with 18150 it is 48, two quads.
    // Once sub_state is 1, ref_x no longer counts: 18300 - 18150 = 150 gives six quads, the last
    // at -120.
    play({"stage-e-01", draw_strip_quads, {self}, drawn},
         {
             {"byte 0x1F800207 not 10", {key_byte, 9}, {}, {}, only()},
             {"not running", {self.u16(4), 0x0201}, {}, {}, only()},
             {"one quad",
              {x, 18174},
              {},
              {set_up, quad(0)},
              only({{mem.s16(0x1F8000C0), {500, 68, 300}},
                    {mem.s32(0x1F800018), 22},
                    {mem.u16(0x1F80001E), 0},
                    template_})},
             {"too short", {x, 18173}, {}, {set_up}},
             {"two quads", {x, 18198}, {}, {set_up, quad(0), quad(-24)}},
             {.name = "far end follows",
              .given = {{x, 18300}, {ref_x, 18252}},
              .calls = {set_up, quad(0), quad(-24)},
              .accesses = {etc, load(ref_x), load(x), load(ref_x), etc}},  // its x before ref_position's
             {"far end at its least", {{x, 18198}, {ref_x, 18151}}, {}, {set_up, quad(0)}},
             {"far end below its least", {{x, 18198}, {ref_x, 18150}}, {}, {set_up, quad(0), quad(-24)}},
             {"far end fixed once waiting",
              {{x, 18300}, {ref_x, 18252}, {sub_state, 1}},
              {},
              {set_up, quad(0), etc, quad(-120)}},
             {"x below the far end", {x, 100}, {}, {set_up}},
         });
    Machine machine("stage-e-01");
    // A length of 1296 is 54 * 24, so it must give 54 calls with none lost or added at the end.
    machine.given({drawn, {x, s16(18150 + 1296)}}).call(draw_strip_quads, self);
    EXPECT_EQ(machine.count(resident_8003B320), 54);
}

// Entered at the division (0x80114F94) with the x difference in v0, as its own frame of 72 bytes stands with ra at
// sp+64: only the low 16 bits of v0 count, and a difference below 24 draws nothing.
TEST(StripObject, DrawsFromItsDivisionWhenEnteredThere) {
    // The same address is entered in two other modules, which must behave alike from the division
    // on.
    for (const char* module : {"stage-e-03", "stage-e-23"}) {
        // Entering here skips the start of the routine, so the test supplies what that would have
        // left: the block's address in s3 and the return address on the stack. The exit must then
        // give the 72 bytes back.
        const Values entered{{s3, 0x1F800000}, {stack.u32(64), 0x80109000}};
        // The low half counts as signed. 0x10030 is cut to 48 and gives two quads, while -1 gives
        // none; read as unsigned, 65535 would give 2730.
        play({module, 0x80114F94, {}, entered},
             {
                 {.name = "two quads",
                  .given = {v0, 48},
                  .calls = {quad(0), quad(-24)},
                  .holds = {sp, stack + 72},
                  .exit = 0x80109000},
                 {.name = "the low half only",
                  .given = {v0, 0x10030},
                  .calls = {quad(0), quad(-24)},
                  .exit = 0x80109000},
                 {.name = "a negative difference", .given = {v0, -1}, .calls = {}, .exit = 0x80109000},
             });
    }
}

}  // namespace
}  // namespace test::set_a
