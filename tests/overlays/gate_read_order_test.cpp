// Routines that read their gate, a progress byte, a scratchpad count or a field of the main actor, before they save
// the caller's registers: a host sees that load first, and charges it to the entry's first instructions.
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

struct GateFirst {
    const char* modules;
    Address entry;
    Place gate;
    std::vector<Place> saves;  // in the order of their stores
};

constexpr Place progress_800BF816 = mem.u8(0x800BF816), object_gate = mem.u8(0x1F800137),
                grey_mode = mem.u8(0x800BF873), area_bits = mem.u16(0x800BFE56), stacked_parts = mem.s16(0x800ED098);

TEST(GateReadOrder, TheGateIsReadBeforeTheFrameIsSaved) {
    const GateFirst routines[] = {
        // the pair passes, on the count of each list with the byte after it
        {"stage-a", 0x8010ED98, mem.s16(0x1F800150), {ra, s4, s3, s2, s1, s0}},
        {"stage-a", 0x8010EA88, mem.s16(0x1F800144), {ra, s3, s2, s1, s0}},
        {"stage-a", 0x8010A670, object_gate, {s1, s2, s0, ra}},
        {"stage-a", 0x8011FECC, mem.u8(0x800E7FF4), {s0, ra}},
        {"stage-a", 0x801200AC, stacked_parts, {s0, ra}},
        {"stage-a", 0x801273B4, progress_800BF816, {s0, ra}},
        {"stage-a", 0x80128DB8, mem.u8(0x800BFA4E), {s0, s1, ra}},
        // these lower sp first, but still load before the save of ra in the branch's delay slot
        {"stage-a", 0x80128E88, mem.u8(0x800BF8E2), {ra}},
        {"stage-a", 0x80128EC8, mem.u8(0x800BF8E2), {ra}},
        {"stage-a", 0x801296E0, mem.u8(0x800BFA3A), {ra}},
        {"stage-a", 0x80129B6C, mem.u8(0x800BF8E3), {ra}},
        {"stage-a", 0x801290DC, mem.u8(0x800BFB22), {s0, ra}},
        {"stage-a", 0x80129268, progress_800BF816, {s0, ra}},
        {"stage-a", 0x8012955C, mem.u8(0x800BFA32), {s0, ra}},
        {"stage-a", 0x80129924, mem.u8(0x800BFA42), {ra}},
        {"stage-a", 0x8012AADC, grey_mode, {ra, s1, s0}},
        {"stage-b", 0x80110900, progress_800BF816, {ra}},
        {"stage-b", 0x80115AFC, area_bits, {s2, s3, ra, s1, s0}},
        {"stage-b", 0x8011B11C, stacked_parts, {s1, ra, s0}},
        {"stage-b", 0x8011B27C, mem.u8(0x800BFA00), {s0, ra}},
        {"stage-b", 0x8013EDD8, mem.s16(0x800E7FEE), {s0, ra}},
        {"stage-d", 0x80117F3C, mem.u8(0x800BF9DC), {s0, ra}},
        {"stage-z", 0x80126B34, mem.u8(0x800BF9CC), {s2, ra, s1, s0}},
        {"stage-z", 0x80127168, mem.u8(0x800BFA49), {s0, ra}},
        {"stage-z", 0x801350B4, area_bits, {s0, s1, s2, s3, s4, s5, ra}},
        {"stage-z", 0x80136434, grey_mode, {ra, s1, s0}},
        // and some that did so already
        {"stage-e-01", 0x8010810C, mem.u32(0x1F800138), {ra, s1, s0}},
        {"stage-b", 0x801127AC, mem.u32(0x1F800138), {ra}},
        {"stage-z", 0x80112E38, progress_800BF816, {s0, ra}},
        {"stage-z", 0x8011E3AC, mem.u8(0x800E7E81), {s0, ra}},
        {"stage-z", 0x80136488, mem.u8(0x800BF871), {s4, ra, s3, s2, s1, s0}},
        {"stage-e", 0x8010D3E0, mem.s8(0x800BF80D), {s1}},
        {"stage-f", 0x8011725C, progress_800BF816, {ra}},
        {"stage-g", 0x80112958, mem.u8(0x1F80027A), {s2, s1, ra, s4, s3, s0}},
        {"stage-g", 0x80122404, progress_800BF816, {s0, ra, s2, s1}},
        {"stage-h", 0x801113B0, mem.u8(0x800BF809), {s0}},
        {"stage-i", 0x80116B14, mem.u8(0x800BF871), {s1, ra, s0}},
        {"stage-j", 0x8010A234, mem.s16(0x1F800144), {ra, s3, s2, s1, s0}},
        {"stage-t", 0x801092E8, mem.s16(0x1F800150), {ra, s3, s2, s1, s0}},
    };
    for (const GateFirst& routine : routines) {
        SCOPED_TRACE(testing::Message() << routine.modules << " " << std::hex << routine.entry);
        Machine machine(routine.modules);
        machine.stop_after(1).call(routine.entry, machine.record(), machine.record(), machine.record(),
                                   machine.record());
        machine.exit();
        std::vector<Access> order = {load(routine.gate)};
        for (const Place saved : routine.saves) order.push_back(save(saved));
        order.push_back(etc);
        EXPECT_THAT(machine, Accessed(Accesses(order.data(), order.size())));
    }
}

}  // namespace
}  // namespace test
