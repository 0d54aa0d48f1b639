/*
 * Checks three zone workers that hold an actor at a boundary and may record a request, and the
 * routine at 0x8010B104 that picks a worker and acts on its answer. A worker chooses its rule by
 * the zone byte at +0x2A, compares x or z with a limit, writes a corrected position and returns
 * the request byte. A nonzero answer makes the caller write the gate and the byte 0x800BF80F. The
 * scratch byte 0x1F800236 links the two levels: workers 1 and 3 store 9 in it for zone 35, and the
 * caller then writes 4 instead of 2.
 */
#include <iterator>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0);
constexpr Address zone_worker_1 = 0x8010ABB0, zone_worker_2 = 0x8010AE10, zone_worker_3 = 0x8010AF38,
                  resident_80054198 = 0x80054198;
constexpr Place x = actor.s16(0x2E), y = actor.s16(0x32), z = actor.s16(0x36), zone = actor.u8(0x2A);
// The request byte doubles as the worker's result. A request already pending is returned
// unchanged, and no new code is stored over it.
constexpr Place boundary_request = mem.u8(0x800BF839), boundary_request_code = mem.u16(0x800BF83A),
                scratch_1F800236 = mem.u8(0x1F800236);
// In the table of boundaries either byte holds back the request but not the placing. Zone 35
// differs: it ignores +0x17B and obeys only 0x800BF80D.
constexpr Place byte_17B = actor.u8(0x17B), progress_800BF80D = mem.u8(0x800BF80D);

// Tests each limit from both sides with values one unit apart, so that a change from "less than"
// to "at most" fails. In the first row x 6758 is past the boundary and 6759 is not; y -5201
// records a request and -5200 does not.
TEST(Boundaries, EachPlacesTheActorAndRecordsItsRequestByY) {
    // The final x and z are where the actor is put, which need not be the limit itself: worker 2
    // in zone 20 reacts at z 4435 and places it at 4455. placed_without_request is false for the z
    // boundaries, where a y outside the request range also prevents the placing.
    const struct {
        Address worker;
        int zone;
        Place axis;
        int past, short_of, request_y, no_request_y;
        bool placed_without_request;
        int request_code, x, z;
    } boundaries[] = {
        {zone_worker_1, 1, x, 6758, 6759, -5201, -5200, true, 0x815, 6758, 10555},
        {zone_worker_1, 5, x, 13440, 13439, -3859, -3860, true, 0x809, 13440, 4160},
        {zone_worker_1, 37, x, 7611, 7612, -5201, -5200, true, 0x816, 7611, 10954},
        {zone_worker_2, 4, x, 13425, 13426, -3859, -3860, true, 0x802, 13425, 4163},
        {zone_worker_2, 5, x, 13425, 13426, -3859, -3860, true, 0x802, 13425, 4163},
        {zone_worker_2, 20, z, 4435, 4434, -8909, -8910, false, 0x812, 13952, 4455},
        {zone_worker_3, 1, x, 6730, 6729, -5459, -5460, true, 0x804, 6730, 10594},
        {zone_worker_3, 20, z, 4573, 4574, -8909, -8910, false, 0x80D, 13952, 4573},
        {zone_worker_3, 37, x, 7579, 7578, -5459, -5460, true, 0x805, 7579, 11016},
    };
    // Row by row, the instructions that store the boundary_request, the boundary_request_code, x and z.
    constexpr Address marks[][4] = {
        {0x8010AC58, 0x8010AC60, 0x8010AC7C, 0x8010ADA8}, {0x8010AD1C, 0x8010AD24, 0x8010AD48, 0x8010ADA8},
        {0x8010AD88, 0x8010AD90, 0x8010AD9C, 0x8010ADA8}, {0x8010AE94, 0x8010AE9C, 0x8010AEC0, 0x8010AF1C},
        {0x8010AE94, 0x8010AE9C, 0x8010AEC0, 0x8010AF1C}, {0x8010AF00, 0x8010AF08, 0x8010AF10, 0x8010AF1C},
        {0x8010AFD8, 0x8010AFE0, 0x8010AFE8, 0x8010B0E8}, {0x8010B028, 0x8010B030, 0x8010B038, 0x8010B0E8},
        {0x8010B0CC, 0x8010B0D4, 0x8010B0DC, 0x8010B0E8},
    };
    // The two tables are matched by index, so a row added to one needs its row in the other.
    // Within a worker the rows share the instruction that stores z.
    static_assert(std::size(marks) == std::size(boundaries));
    for (size_t i = 0; i < std::size(boundaries); ++i) {
        const auto& b = boundaries[i];
        const Address* mark = marks[i];
        // The request code labels a failure. Worker 2 has the same code for zones 4 and 5, so that
        // label fits two rows.
        SCOPED_TRACE(b.request_code);
        // Used twice: as the result, and as the memory that resident_80054198 must already see
        // when it is called.
        const Values placed{{x, b.x}, {z, b.z}};
        // The common setup is a crossing that records a request, and each case changes one
        // condition. For a pending request of 3 the actor is still placed and the answer is 3, not
        // 7.
        play({"stage-a", b.worker, {actor}, {{zone, b.zone}, {b.axis, b.past}, {y, b.request_y}}},
             {
                 {"crossed",
                  {},
                  {},
                  {{resident_80054198, actor, with(placed)}},
                  {},
                  7,
                  {{boundary_request, 7, marked(mark[0])},
                   {boundary_request_code, b.request_code, marked(mark[1])},
                   {x, b.x, marked(mark[2])},
                   {z, b.z, marked(mark[3])}}},
                 {"not reached", {b.axis, b.short_of}, {}, {}, only(), 0},
                 {.name = "y without a request",
                  .given = {y, b.no_request_y},
                  .stores = b.placed_without_request ? placed : Values{}},
                 {"+0x17B set", {byte_17B, 1}, {}, {resident_80054198}, only(placed), 0},
                 {"0x800BF80D set", {progress_800BF80D, 0x80}, {}, {resident_80054198}, only(placed), 0},
                 {"request pending", {boundary_request, 3}, {}, {resident_80054198}, only(placed), 3},
                 {"another zone", {zone, 3}, {}, {}, only(), 0},
             });
    }
}

// Covers the rules that do not fit the table: a second x range in zone 1, the lower limit for y
// and zone 35, which records a request without moving the actor.
TEST(Boundaries, Zone1sSecondRowTheYClampAndZone35) {
    // The nonzero values make the two clearing stores visible, and +0x17B is set to show that it
    // does not hold back this request.
    const Values zone_35{{zone, 35}, {byte_17B, 1}, {actor.s16(0x182), 9}, {actor.s16(0x44), 9}};
    const Values cleared{{actor.s16(0x182), 0}, {actor.s16(0x44), 0}};
    // For x from 6759 to 6964 the actor is put at 6964, 10139 if y is at least -4351; at y -3859 a
    // request of 1 is recorded as well, after a first call made while the request byte is still 0.
    // Below x 6759, y -5000 places nothing, although -5200 does in the table above. In zone 5, y
    // -16385 is raised to -16384.
    play({"stage-a", zone_worker_1, {actor}},
         {
             {"request byte 1",
              {{zone, 1}, {x, 6964}, {y, -3859}},
              {},
              {{resident_80054198, actor, with({boundary_request, 0})}, resident_80054198},
              {},
              1,
              {{boundary_request_code, 0x703}, {boundary_request, 1}, {scratch_1F800236, 1}, {x, 6964}, {z, 10139}}},
             {"x 6759 or more",
              {{zone, 1}, {x, 6759}, {y, -4351}},
              {},
              {resident_80054198},
              only({{x, 6964}, {z, 10139}})},
             {"x 6759 or more, y below -4351", {{zone, 1}, {x, 6759}, {y, -4352}}, {}, {}, only()},
             {"x at 6965", {{zone, 1}, {x, 6965}}, {}, {}, only()},
             {"x below 6759, y at -5000", {{zone, 1}, {y, -5000}}, {}, {}, only()},
             {"y clamped at -16384", {{zone, 5}, {x, 14000}, {y, -16385}}, {}, {resident_80054198}, {y, -16384}},
             {"zone 35, even with +0x17B set",
              {zone_35, {x, 13101}},
              {},
              {},
              {},
              7,
              {{scratch_1F800236, 9}, {boundary_request, 7}, {boundary_request_code, 0x811}, cleared}},
             {"zone 35, 0x800BF80D set", {zone_35, {x, 13101}, {progress_800BF80D, 1}}, {}, {}, only(cleared)},
             {"x below 13101", {zone_35, {x, 13100}}, {}, {}, only()},
         });
    // Worker 3 mirrors the zone 35 rule: it fires at x 12813 and below instead of 13101 and above,
    // and also requires y to be at least -5699.
    play({"stage-a", zone_worker_3, {actor}, {zone_35, {x, 12813}, {y, -5699}}},
         {
             {"zone 35 of worker 3",
              {},
              {},
              {},
              {},
              7,
              {{scratch_1F800236, 9}, {boundary_request, 7}, {boundary_request_code, 0x803}, cleared}},
             {"y below -5699", {y, -5700}, {}, {}, only()},
             {"x at 12814", {x, 12814}, {}, {}, only()},
         });
}

// The byte 0x800BF871 selects the worker: 8 runs the first, 9 and 15 the second, 16 the third.
// With 0x800BF816 set or the actor's first byte at 2, no worker is run.
TEST(Boundaries, ARequestWritesTheGateAndTheByte80F) {
    constexpr Place progress_800BF871 = mem.u8(0x800BF871);
    // Both bytes are written together. The gate gets 2 whatever the scratch byte holds; only the
    // value for 0x800BF80F varies.
    const auto gate_and_80F = [](int value) { return only({{mem.u8(0x1F800137), 2}, {mem.u8(0x800BF80F), value}}); };
    // The workers are given the answer 7, so these cases depend on the caller alone. An answer of
    // 0 must leave the gate untouched.
    play({"stage-a", 0x8010B104, {actor}, {}, {{zone_worker_1, 7}, {zone_worker_2, 7}, {zone_worker_3, 7}}},
         {
             {"worker 1", {progress_800BF871, 8}, {}, {{zone_worker_1, actor}}, gate_and_80F(2)},
             {"worker 1, 0x1F800236 at 9", {scratch_1F800236, 9}, {}, {zone_worker_1}, gate_and_80F(4)},
             {"worker 2 does not read 0x1F800236",
              {{progress_800BF871, 9}, {scratch_1F800236, 9}},
              {},
              {{zone_worker_2, actor}},
              gate_and_80F(2)},
             {"worker 3", {progress_800BF871, 16}, {}, {{zone_worker_3, actor}}, gate_and_80F(2)},
             {"worker 3, 0x1F800236 at 9",
              {{progress_800BF871, 16}, {scratch_1F800236, 9}},
              {},
              {zone_worker_3},
              gate_and_80F(4)},
             {"no request", {progress_800BF871, 15}, {zone_worker_2, 0}, {zone_worker_2}, only()},
             {"0x800BF816 set", {mem.u8(0x800BF816), 1}, {}, {}, only()},
             {"state byte 2", {actor.u8(0), 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
