/*
 * Checks an actor's set-up routine, which makes the same first stores on both paths and then
 * branches on the byte at 0x800BF871. Below 4 it calls a spawner and asks for a resident record;
 * from 4 up it calls spawn_carrier and sets the state bytes itself. Both paths meet again at
 * resident_80057DC0 and a final change to the y half. One test runs the whole routine in several
 * modules, the other enters it part-way.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), handed = record(1), companion = record(2);
constexpr Address spawn_link_request_actor = 0x80109788, resident_8003315C = 0x8003315C,
                  resident_object_change_state = 0x80054D14, spawn_carrier = 0x80112F34, resident_80057DC0 = 0x80057DC0;
// companion_record_10 keeps whatever spawn_carrier answers, including 0, so code that reads it has
// to allow for an empty pointer.
constexpr Place byte_01 = self.u8(1), state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                companion_record_10 = self.u32(0x10), y = self.u16(0x32), heading = self.u16(0x56),
                half_58 = self.u16(0x58), half_6A = self.u16(0x6A), half_140 = self.u16(0x140),
                half_15E = self.u16(0x15E), half_172 = self.u16(0x172);
// progress_800BF871 is compared as an unsigned byte: 255 takes the path for 4 and above, where a
// signed reading of -1 would take the other.
constexpr Place progress_800BF871 = mem.u8(0x800BF871), cue = mem.u8(0x800BFA53), object_gate_byte = mem.u8(0x1F800137),
                view_y_offset = mem.u16(0x1F800240), scratch_1F8001C6 = mem.u16(0x1F8001C6);

// What both paths leave behind. The y half gains 70 and wraps: 0xFFD0 + 0x46 is 0x10016, of which
// 0x16 is stored.
const Values common{{byte_01, 1}, {heading, 0xC00}, {half_140, 0xC00},     {half_6A, 0},
                    {half_58, 0}, {half_172, 0},    {scratch_1F8001C6, 0}, {y, 0x16}};

TEST(ActorSetUp, ByTheSelectorByte) {
    // Non-zero starting values make the clearing stores visible; from zeroed memory a missing
    // store would pass unnoticed.
    const Values base{{y, 0xFFD0},   {heading, 0x123},         {half_140, 0x456}, {half_6A, 7}, {half_58, 8},
                      {half_172, 9}, {scratch_1F8001C6, 0x55}, {cue, 9},          {state, 7},   {sub_state, 7},
                      {byte_07, 7}};
    // The conditions inside the calls fix the order: heading and half_140 are set before the
    // spawner runs, half_15E before spawn_carrier, and the scratch half is cleared before
    // resident_80057DC0. An answer of 0 is handled on both paths. Without a resident record the
    // 0x8010DE18 store is skipped; without a companion the view offset becomes 0 instead of 0x320
    // and the cue 2 instead of 0.
    const Rows rows{
        {.name = "0x800BF871 below 4: a spawner and a resident record",
         .given = {progress_800BF871, 3},
         .answers = {resident_8003315C, handed},
         .calls = {{spawn_link_request_actor, with({{heading, 0xC00}, {half_140, 0xC00}})},
                   {resident_8003315C, self},
                   {resident_object_change_state, self, 2, 0},
                   {resident_80057DC0, self, 0, with({scratch_1F8001C6, 0})}},
         .holds = only(common + Values{{handed.u32(0x1C), 0x8010DE18}, {v0, 0x10016}})},  // the sum, not its half
        {.name = "no resident record",
         .given = {progress_800BF871, 0},
         .answers = {resident_8003315C, 0},
         .calls = {spawn_link_request_actor,
                   {resident_8003315C, self},
                   {resident_object_change_state, self, 2, 0},
                   {resident_80057DC0, self, 0}},
         .holds = only(common)},
        {.name = "0x800BF871 at 4",
         .given = {progress_800BF871, 4},
         .answers = {spawn_carrier, companion},
         .calls = {{spawn_carrier, self, with({half_15E, 0x3C00})},
                   {resident_80057DC0, self, 0, with({scratch_1F8001C6, 0})}},
         .holds = only(common
                       + Values{{object_gate_byte, 2},
                                {view_y_offset, 0x320},
                                {cue, 0},
                                {half_15E, 0x3C00},
                                {companion_record_10, companion},
                                {state, 2},
                                {sub_state, 0},
                                {byte_07, 0}})},
        {.name = "0x800BF871 at 255, no companion record",
         .given = {{progress_800BF871, 255}, {view_y_offset, 0x99}},
         .answers = {spawn_carrier, 0},
         .calls = {{spawn_carrier, self}, {resident_80057DC0, self, 0}},
         .holds = only(common
                       + Values{{object_gate_byte, 2},
                                {view_y_offset, 0},
                                {cue, 2},
                                {half_15E, 0x3C00},
                                {companion_record_10, 0},
                                {state, 2},
                                {sub_state, 0},
                                {byte_07, 0}})},
    };
    for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-10"})
        play({module, 0x8010F544, {self}, base}, rows);
}

// The registers are given by hand because this entry skips the code before it; s0 must already
// hold the actor. The y half still goes from 10 to 80, which shows that the 70 is added after the
// branch and not among the first stores.
TEST(ActorSetUp, SecondaryEntry) {
    // Entered after the set-up's stores, on the branch for 0x800BF871 below 4.
    play({"stage-i-10", 0x8010F590, {self}, {{s0, self}, {a0, self}, {sp, stack}, {y, 10}}},
         {{.name = "a resident record",
           .answers = {resident_8003315C, handed},
           .calls = {spawn_link_request_actor,
                     {resident_8003315C, self},
                     {resident_object_change_state, self, 2, 0},
                     {resident_80057DC0, self, 0}},
           .holds = {{handed.u32(0x1C), 0x8010DE18}, {y, 80}}}});
}

}  // namespace
}  // namespace test
