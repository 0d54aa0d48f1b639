/*
 * Runs the routine at 0x8010F9E4 on a record and compares calls, memory, result and access order
 * with expected rows. The routine fills fields of the record, picks its heading from two global
 * bytes, and makes three calls, the last of which may hand back a second record that receives a
 * behaviour address. A scratch halfword is cleared at the very end, on the paths with and without
 * a returned record alike.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), returned = record(1);
constexpr Address set_up_record = 0x8010F9E4, spawn_link_request_actor = 0x8010A6E8,
                  resident_object_change_state = 0x80054D14, resident_8003315C = 0x8003315C;
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), heading = self.u16(0x56), cleared_58 = self.u16(0x58),
                surface_code = self.u16(0x6A), half_172 = self.u16(0x172), scratch_1F800236 = mem.u8(0x1F800236),
                progress_800BF871 = mem.u8(0x800BF871), object_gate_byte = mem.u8(0x1F800137),
                scratch_1F8001C6 = mem.u16(0x1F8001C6), behaviour = returned.u32(0x1C);

// With byte 0x1F800236 at 5, a progress byte of 1 gives heading 3072 and 8 gives 1024. With it at
// 4, 1 still gives 3072 but 8 gives 2048, and that pair also sets the gate byte to 2 and the main
// state to 4.
TEST(StageGRecordSetUp, FacesTheWayScratchByte236AndTheProgressByteAsk) {
    const Values cleared{{byte_01, 1}, {surface_code, 0}, {cleared_58, 0}, {half_172, 0}, {scratch_1F8001C6, 0}};
    const Calls calls{{spawn_link_request_actor, with({a0, self})},
                      {resident_object_change_state, self, 2, 0},
                      {resident_8003315C, self}};
    // The 0xEE fill makes untouched bytes recognisable: a main state still at 0xEE was not
    // written, and a zero in a cleared field must have been stored. The scratch halfword starts at
    // 1 for the same reason.
    play({"stage-g-01 stage-g-02",
          set_up_record,
          {self},
          {fill(self, 0x180, 0xEE), {scratch_1F8001C6, 1}, {object_gate_byte, 0}},
          {resident_8003315C, returned}},
         {
             {"byte 0x1F800236 at 5, byte 0x800BF871 at 1",
              {{scratch_1F800236, 5}, {progress_800BF871, 1}},
              {},
              calls,
              cleared + Values{{heading, 3072}}},
             {"byte 0x1F800236 at 5, byte 0x800BF871 at 8",
              {{scratch_1F800236, 5}, {progress_800BF871, 8}},
              {},
              calls,
              cleared + Values{{heading, 1024}, {object_gate_byte, 0}, {main_state, 0xEE}}},
             {"byte 0x1F800236 at 4, byte 0x800BF871 at 8: the gate byte 2, main state 4",
              {{scratch_1F800236, 4}, {progress_800BF871, 8}},
              {},
              calls,
              cleared + Values{{heading, 2048}, {object_gate_byte, 2}, {main_state, 4}}},
             {"byte 0x1F800236 at 4, byte 0x800BF871 at 1",
              {{scratch_1F800236, 4}, {progress_800BF871, 1}},
              {},
              calls,
              cleared + Values{{heading, 3072}, {main_state, 0xEE}}},
         });
}

// The two words saved in the 24-byte frame are loaded back before the scratch halfword is stored,
// so the clear is the routine's last memory access.
TEST(StageGRecordSetUp, ClearsScratchHalf1F8001C6OnceItsRegistersAreBack) {
    play({"stage-g-01", set_up_record, {self}, {}},
         {{.name = "the exit",
           .accesses = {etc, resident_8003315C, load(frame(24).u32(20)), load(frame(24).u32(16)),
                        store(scratch_1F8001C6, 0)}}});
}

// A zero from resident_8003315C must skip the behaviour store, while the clear still happens. The
// result is 0x1F800000 with or without a record, so a caller cannot use it to tell the two apart.
TEST(StageGRecordSetUp, GivesTheReturnedRecordItsBehaviour) {
    const Values before{{scratch_1F8001C6, 1}, {scratch_1F800236, 5}, {progress_800BF871, 1}};
    play({"stage-g-01", set_up_record, {self}, before},
         {
             {.name = "a record returned",
              .answers = {resident_8003315C, returned},
              .holds = {{behaviour, 0x8010CFAC}, {scratch_1F8001C6, 0}},
              .result = 0x1F800000},
             {.name = "none",
              .answers = {resident_8003315C, 0},
              .holds = {{behaviour, 0}, {scratch_1F8001C6, 0}},
              .result = 0x1F800000},
             {.name = "no spawn either",
              .answers = {{spawn_link_request_actor, 0}, {resident_8003315C, 0}},
              .holds = {{scratch_1F8001C6, 0}, {heading, 3072}},
              .result = 0x1F800000},
             {.name = "store order",
              .answers = {resident_8003315C, returned},
              .stores = {{byte_01, 1},
                         {surface_code, 0},
                         {heading, 3072},
                         {cleared_58, 0},
                         {half_172, 0},
                         {behaviour, 0x8010CFAC},
                         {scratch_1F8001C6, 0}}},
         });
}

}  // namespace
}  // namespace test
