/*
 * Checks the routine at 0x8010E904. With the start flag set it holds the actor's y and z to limits
 * that depend on the progress mode, and it watches a box that sets off a group of writes. Without
 * the flag it leaves the position alone and hands the record to the request routine at 0x8010E408,
 * unless the gate byte is set.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address serve_main_actor_requests = 0x8010E408, resident_80022C78 = 0x80022C78;
constexpr Place start_flag = mem.u8(0x800BF816), progress_mode = mem.u8(0x800BF817), limit_q = mem.u16(0x800BF812),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF839 = mem.u8(0x800BF839),
                progress_800BF80D = mem.u8(0x800BF80D);
// +0x16B is read from the fixed main actor at 0x800E7E80, the other fields from the record passed
// in.
constexpr Place y = self.s16(0x32), z = self.s16(0x36), limit_offset = self.s16(0x62), flags_145 = self.u8(0x145),
                mode_byte_16B = main_actor.u8(0x16B), byte_17B = self.u8(0x17B);

// The y limit is limit_q - limit_offset: 500 - 100 = 400.
const Values in_mode_0 = {{start_flag, 1}, {limit_q, 500}, {limit_offset, 100}};

TEST(FrameEnd, KeepsTheMainActorWithinTheModesLimits) {
    // The y limit acts from 400 on, so y 400 still makes the call. In mode 2 the limits need
    // +0x16B at 8, and z has a lower limit: 6000 is raised to 6660, and 6661 is left alone.
    play({"stage-d", 0x8010E904, {self}, in_mode_0},
         {
             {"at the y limit", {y, 400}, {}, {{resident_80022C78, self}}, only({y, 400})},
             {"y greater than the limit", {y, 401}, {}, {resident_80022C78}, only({y, 400})},
             {"y one unit above the limit", {y, 399}, {}, {}, only()},
             {"bit 0 of +0x145 set", {{y, 450}, {flags_145, 1}}, {}, {}, only()},
             {"at the z limit", {{progress_mode, 2}, {mode_byte_16B, 8}, {z, 6660}}, {}, {}, only({z, 6660})},
             {"z under it",
              {{progress_mode, 2}, {mode_byte_16B, 8}, {z, 6000}, {y, 450}},
              {},
              {resident_80022C78},
              only({{z, 6660}, {y, 400}})},
             {"z over it", {{progress_mode, 2}, {mode_byte_16B, 8}, {z, 6661}}, {}, {}, only()},
             {"mode 2, another +0x16B", {{progress_mode, 2}, {y, 450}}, {}, {}, only()},
             {"mode 3", {{progress_mode, 3}, {y, 450}}, {}, {}, only()},
         });
}

TEST(FrameEnd, ServesRequestsWhileTheLimitsAreOff) {
    play({"stage-d", 0x8010E904, {self}}, {
                                              {"served", {y, 450}, {}, {{serve_main_actor_requests, self}}, only()},
                                              {"object_gate_byte set", {object_gate_byte, 1}, {}, {}, only()},
                                          });
}

TEST(FrameEnd, SetsTheBoxTriggerValues) {
    // A limit_q of 0x7FFF keeps the y limit out of the way of the box test.
    const Values in_the_box = {{start_flag, 1}, {progress_mode, 2}, {y, -3701}, {z, 5200}, {limit_q, 0x7FFF}};
    const Values box_trigger_writes = {{object_gate_byte, 2},
                                       {mem.u8(0x800BF80F), 2},
                                       {mem.u16(0x800BF83A), 0x100},
                                       {progress_800BF839, 1},
                                       {mem.u8(0x1F800236), 1}};
    // y must be below -3700 and z at most 5200. The trigger itself writes 0x800BF839, and a value
    // already there bars it, as the last row shows with 2.
    play({"stage-d", 0x8010E904, {self}, in_the_box},
         {
             {"in the box", {}, {}, {}, only(box_trigger_writes)},
             {"y at -3700", {y, -3700}, {}, {}, only()},
             {"z at 5201", {z, 5201}, {}, {}, only()},
             {"byte +0x17B set", {byte_17B, 1}, {}, {}, only()},
             {"progress_800BF80D set", {progress_800BF80D, 1}, {}, {}, only()},
             {"0x800BF839 already set", {progress_800BF839, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
