// The flight phase: its start by the main actor's byte +0x14A, its hits, the rebound and the fall.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Drives the flight phase through its steps 0 to 5 by setting step_06 and playing one frame per
// row. Step 0 picks pitch and mode from a byte of the main actor, steps 1 and 2 fly until a hit,
// step 3 launches the rebound, step 4 waits on a timer, and step 5 falls until contact and returns
// to main state 1. The flight mode links them: bit 0 turns the object around, and bit 3 keeps the
// heading as it is and changes which tests run.
constexpr Address flight_rebound_and_fall = 0x80124A64, resident_8006CBA8 = 0x8006CBA8, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_atan2 = 0x80085690, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_80049674 = 0x80049674, resident_80049250 = 0x80049250,
                  resident_800495AC = 0x800495AC, resident_80031470 = 0x80031470, resident_8003116C = 0x8003116C;
// main_byte_1EC is written as an absolute address, but it is the main actor's field: 0x800E7E80 +
// 0x1EC is 0x800E806C.
constexpr Place speed = self.s16(0x44), flight_mode = self.u8(0x46), pitch = self.s16(0x52),
                vertical_speed = self.s16(0x4A), vertical_pull = self.s16(0x50), rebound_timer = self.u16(0x40),
                fine_x = self.s32(0x2C), fine_y = self.s32(0x30), fine_z = self.s32(0x34), heading = self.u16(0x56),
                main_byte_14A = main.u8(0x14A), main_byte_1EC = mem.u8(0x800E806C), byte_841 = mem.u8(0x800BF841),
                byte_9C3 = mem.u8(0x800BF9C3);

// The six words at 0x80109BC4 are code addresses just past the entry point, one for each step from
// 0 to 5. They must be in memory before a frame runs, and step 6 has no entry. The speed 110 and
// the direction parts 2 and -1 are the factors behind the expected positions below.
const Values steps{{mem.u32(0x80109BC4), {0x80124AAC, 0x80124B44, 0x80124B5C, 0x80124D44, 0x80124DAC, 0x80124E0C}},
                   {self.s16(0x84), {80, 144}},
                   {self.s16(0x80), 40},
                   {speed, 110},
                   {self.s16(0x48), 2},
                   {self.s16(0x4C), -1},
                   {fine_x, 0},
                   {fine_y, 0},
                   {fine_z, 0}};

Scene scene(Values given = {}, Answers answers = {}) {
    // A cosine of 4096 stands for 1.0, so horizontal movement is unscaled, and the small sine of
    // 100 makes the vertical part easy to recognise. The trigonometry is answered by the test, so
    // expected positions depend on these numbers and not on the pitch.
    const Answers scene_answers{{resident_cos, 4096}, {resident_sin, 100}, {resident_atan2, 0x345}};
    return {"stage-z-01", flight_rebound_and_fall, {self}, steps + given, {scene_answers, answers}};
}

TEST(PhaseObjectFlight, StartsByTheMainActorsByte14A) {
    const Calls start{{resident_80077C40, self, table_80142108, 3}, {resident_8006CBA8, self + 0x2C}};
    // Speed is cleared first so that the store of 110 shows. Byte 9 has both bit 3 and bit 0 set
    // yet gives mode 8 and pitch 1024, so bit 3 wins over bit 0. With bit 0 alone the pitch is
    // 2048, a half turn where 4096 is a full one.
    play(scene({speed, 0}),
         {{"pitch 0",
           {},
           {},
           start,
           only({{pitch, 0}, {flight_mode, 0}, {speed, 110}, {step_06, 1}, {object_gate_byte, 2}, {main_byte_1EC, 8}})},
          {.name = "pitch 1024", .given = {main_byte_14A, 9}, .holds = {{pitch, 1024}, {flight_mode, 8}}},
          {.name = "pitch 2048", .given = {main_byte_14A, 1}, .holds = {{pitch, 2048}, {flight_mode, 1}}},
          {.name = "beyond its steps", .given = {step_06, 6}, .calls = {}, .holds = only()}});
}

TEST(PhaseObjectFlight, FliesUntilItHitsSomething) {
    const Calls flying{{resident_8006CBA8, self + 0x2C}, {resident_sin, 0}, {resident_cos, 0}};
    const Calls tests{{resident_8004766C, self}, {resident_80049760, self}, {walk_contact_lists, self, 1}};
    // One frame's movement: x is 110 * 2 * 256 = 56320, z is 110 * -1 * 256 = -28160, and y is 110
    // * 100 * 16 = 176000 from the sine. The angle at +0x58 advances by 0x200.
    const Values moved{{fine_y, 176000}, {fine_x, 56320}, {fine_z, -28160}, {self.u16(0x58), 0x200}};
    // In mode 0 the heading comes from atan2 of the negated z movement and the x movement, and
    // resident_800495AC does the last test. Mode 8 skips atan2, so heading 7 survives, and uses
    // resident_80049250 with resident_8004954C instead. A hit sets collision bit 0 and moves to
    // step 3, unless bit 0x80 comes with a main state in byte 7: then that state is entered, byte
    // 7 is cleared and the step returns to 0.
    play(scene(),
         {{"a flight frame without a hit",
           {step_06, 2},
           {},
           flying + Calls{{resident_atan2, 28160, 56320}} + tests + Calls{{resident_800495AC, self, 0, 0}},
           moved + Values{{heading, 0x345}, {step_06, 2}, {collision_bits, 0}}},
          {.name = "step 1 raising 0x800BF841 first", .given = {step_06, 1}, .holds = {{step_06, 2}, {byte_841, 1}}},
          {"mode 8, the contact test answering 0",
           {{step_06, 2}, {flight_mode, 8}, {heading, 7}, {pitch, 1024}},
           {},
           Calls{resident_8006CBA8, {resident_sin, 1024}, {resident_cos, 1024}} + tests
               + Calls{{resident_80049250, self, 0, 64}, {resident_8004954C, self, 72, 0}},
           {{heading, 7}, {collision_bits, 0}}},
          {"mode 8, the contact test answering",
           {{step_06, 2}, {flight_mode, 8}},
           {{resident_80049250, 1}},
           {etc, resident_8004954C, {resident_80074590, 14, 0, 0}, etc},
           {{collision_bits, 1}, {step_06, 3}}},
          {"resident_800495AC answering",
           {step_06, 2},
           {{resident_800495AC, 1}},
           {etc,
            resident_800495AC,
            {resident_80074590, 14, 0, 0},
            {resident_80031470, 2, self + 0x2C, 0, halves({0x345, 0})},
            {resident_80074590, 139, 0, -40}},
           {{collision_bits, 1}, {step_06, 3}}},
          {"mode 8, the contact test answering, the heading kept",
           {{step_06, 2}, {flight_mode, 8}, {heading, 7}},
           {{resident_80049250, 1}},
           {etc, {resident_80031470, 2, any, 0, halves({7, 1024})}, resident_80074590}},
          {"hit in the stage object walk",
           {{step_06, 2}, {collision_bits, 1}},
           {{walk_contact_lists, 1}},
           {etc, walk_contact_lists, {resident_80074590, 14, 0, 0}, resident_80031470, resident_80074590},
           {step_06, 3}},
          {"a hit for main state 4",
           {{step_06, 2}, {collision_bits, 0x81}, {self.u8(7), 4}},
           {{walk_contact_lists, 0x81}},
           {etc, walk_contact_lists, {resident_80074590, 139, 0, -40}},
           {{main_state, 4}, {driver_sub_state, 0}, {step_06, 0}, {self.u8(7), 0}}}});
}

TEST(PhaseObjectFlight, ReboundsAndFalls) {
    const Values rebounding{{step_06, 3}, {object_gate_byte, 2}, {main_byte_1EC, 8}, {byte_841, 1}};
    // Step 3 already moves in its own frame: it launches at -9728, shifts y by -9728 * 256, then
    // adds 512 to leave -9216. It flips mode bit 0 and the pitch between 0 and 2048, but mode 9
    // has bit 3 and keeps both. The wait decrements before it tests for zero, so 1 ends it while 0
    // wraps to 0xFFFF and goes on waiting. When it ends, a 1 in 0x800BF9C3 keeps the gate byte at
    // 2, whereas 0x80 does not.
    play(scene(rebounding, {{resident_80049250, 0}}),
         {{"rebounds",
           {},
           {},
           {resident_cos, resident_atan2, {resident_8004954C, self, 72, 0}},
           {{rebound_timer, 5},
            {self.u8(0), 3},
            {speed, 8},
            {step_06, 4},
            {flight_mode, 1},
            {pitch, 2048},
            {vertical_speed, -9216},
            {vertical_pull, 512},
            {fine_y, -9728 * 256}}},
          {.name = "rebounds from mode 1",
           .given = {{flight_mode, 1}, {pitch, 2048}},
           .holds = {{flight_mode, 0}, {pitch, 0}}},
          {"rebounds from mode 8",
           {{flight_mode, 9}, {pitch, 1024}},
           {},
           {resident_cos, resident_8004954C},
           {{flight_mode, 9}, {pitch, 1024}}},
          {.name = "waits",
           .given = {{step_06, 4}, {rebound_timer, 2}, {vertical_speed, -100}},
           .holds = {{rebound_timer, 1}, {step_06, 4}, {object_gate_byte, 2}, {byte_841, 1}}},
          {.name = "the rebound timer wrapping from 0",
           .given = {{step_06, 4}, {rebound_timer, 0}, {vertical_speed, -100}},
           .holds = {{rebound_timer, 0xFFFF}, {step_06, 4}}},
          {.name = "done waiting",
           .given = {{step_06, 4}, {rebound_timer, 1}, {vertical_speed, -100}},
           .holds = {{rebound_timer, 0}, {step_06, 5}, {object_gate_byte, 0}, {main_byte_1EC, 0}, {byte_841, 0}}},
          {.name = "done waiting, 0x800BF9C3 at 0x80",
           .given = {{step_06, 4}, {rebound_timer, 1}, {vertical_speed, -100}, {byte_9C3, 0x80}},
           .holds = {{object_gate_byte, 0}, {byte_841, 0}}},
          {.name = "done waiting, the gate kept",
           .given = {{step_06, 4}, {rebound_timer, 1}, {vertical_speed, -100}, {byte_9C3, 1}},
           .holds = {{object_gate_byte, 2}, {main_byte_1EC, 0}, {byte_841, 0}}}});
}

TEST(PhaseObjectFlight, LandsAndGoesBackToItsActiveState) {
    const Calls horizontal_move{{resident_cos, 0}, {resident_atan2, 28160, 56320}, {resident_8004954C, self, 72, 0}};
    const Calls contact{{resident_8004766C, self}, {resident_80049250, self, 0, 64}};
    // Y moves by the old speed, 600 * 256, before 512 is added to give 1112. The sum is held at
    // 12288: 11776 reaches it exactly and 11777 would pass it by one. A frame starting at -512
    // runs no contact test. On landing the heading is taken from 0x1F8001A0, and mode bit 0 adds a
    // half turn within 12 bits: 0x900 + 0x800 = 0x1100, kept as 0x100. The answer 0x107 leaves 7
    // in the sub state byte.
    play(scene({{step_06, 5}, {vertical_speed, 600}, {vertical_pull, 512}, {mem.u16(0x1F8001A0), 0x900}},
               {{resident_80049250, 1}, {choose_next_action, 0x107}}),
         {{"vertical speed negative",
           {vertical_speed, -512},
           {},
           horizontal_move,
           {{vertical_speed, 0}, {fine_y, -512 * 256}, {step_06, 5}}},
          {"falling, the contact test answering 0",
           {},
           {{resident_80049250, 0}},
           horizontal_move + contact + Calls{resident_80049760},
           {{vertical_speed, 1112}, {fine_y, 600 * 256}}},
          {.name = "the vertical speed reaching its cap of 12288",
           .given = {vertical_speed, 11776},
           .answers = {{resident_80049250, 0}},
           .holds = {vertical_speed, 12288}},
          {.name = "the vertical speed past its cap",
           .given = {vertical_speed, 11777},
           .answers = {{resident_80049250, 0}},
           .holds = {vertical_speed, 12288}},
          {"lands",
           {main_state, 2},
           {},
           horizontal_move + contact
               + Calls{resident_80049674,
                       {choose_next_action, self},
                       {resident_80074590, 137, 0, -20},
                       {resident_8003116C, 0, self + 0x2C, -50}},
           {{main_state, 1},
            {driver_sub_state, 7},
            {step_06, 0},
            {self.u8(0), 1},
            {self.u16(0x58), 0},
            {heading, 0x900}}},
          {.name = "lands with mode bit 0x01", .given = {flight_mode, 1}, .holds = {heading, 0x100}}});
}

}  // namespace
}  // namespace test::phase_object
