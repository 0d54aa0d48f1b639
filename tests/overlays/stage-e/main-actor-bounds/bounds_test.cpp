#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address land = 0x80022C78, halt = 0x80054198, surface = 0x8010C7BC, bounds = 0x8010C2EC,
                  zone_exit = 0x8010C6EC;
constexpr Place entry_flag = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817), floor_y = mem.u16(0x800BF812),
                gate = mem.u8(0x1F800137), progress_800BF80D = mem.u8(0x800BF80D),
                boundary_request = mem.u8(0x800BF839), byte_873 = mem.u8(0x800BF873), areas = mem.u16(0x800BFE56),
                section = mem.u8(0x800BF871), far_stage = mem.u8(0x800BF9FB), progress_800BF8BE = mem.u8(0x800BF8BE),
                style = mem.u8(0x1F800236), transition = mem.u8(0x800BF80F), destination = mem.u16(0x800BF83A);
constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), foot = self.s16(0x62), zone = self.u8(0x2A),
                request = self.u16(0x6A), busy = self.u8(0x17B);

Values exit_to(int s, int code) {
    return {{style, s}, {gate, 2}, {transition, 2}, {boundary_request, 1}, {destination, code}};
}

TEST(Bounds, HoldsTheFloorOfARoomAndRunsTheChecksOutside) {
    const Values in_a_room{{entry_flag, 1}, {floor_y, 500}, {foot, 100}, {x, 0x2BC}};
    play({"stage-e-01", 0x8010C928, {self}, in_a_room},
         {
             {.name = "at the floor",
              .given = {y, 400},
              .calls = {{land, self, 500}, {bounds, self}},
              .holds = only({{y, 400}, {self.u8(0x29), 0x80}}),
              .accesses = {etc, load(self.u8(0x145)), load(foot), load(y), store(y), land, etc}},  // read once
             {"above it", {y, 399}, {}, {bounds}, only()},
             {"rising", {{y, 450}, {self.u8(0x145), 1}}, {}, {bounds}, only()},
             {"deep room, far in",
              {{entry_byte, 2}, {z, 0x41E7}, {y, 445}},
              {},
              {{land, self, 540}, bounds},
              {{y, 440}}},
             {"deep room, at the edge",
              {{entry_byte, 2}, {z, 0x41E6}, {y, 445}},
              {},
              {{land, self, 500}, bounds},
              {{y, 400}}},
             {"clamped room", {{entry_byte, 5}, {x, 0x19DE}, {self.u8(0x145), 1}}, {}, {bounds}, only({x, 0x19DF})},
             {"clamped room, inside", {{entry_byte, 5}, {x, 0x19E0}}, {}, {bounds}, only()},
             {"outside", {entry_flag, 0}, {}, {{surface, self}, {bounds, self}}, only()},
             {"outside, object_gate_byte set", {{entry_flag, 0}, {gate, 1}}, {}, {bounds}, only()},
         });
}

TEST(Bounds, KeepsTheMainActorWithinTheStage) {
    play({"stage-e-01", 0x8010C2EC, {self}, {{x, 0x2BC}, {y, 0}, {z, 0}}},
         {
             {"least x is an exit", {x, 0x2BB}, {}, {}, only(exit_to(1, 7))},
             {"least x while held", {{x, 0x2BB}, {busy, 1}}, {}, {}, only({x, 0x2BC})},
             {"least x while byte 0x800BF873 is set", {{x, 0x2BB}, {byte_873, 1}}, {}, {}, only({x, 0x2BC})},
             {"least x in a room", {{x, -5}, {entry_flag, 1}}, {}, {}, only()},
             {"inside", {}, {}, {}, only()},
             {"far z from a room", {{z, 0x4E21}, {y, -0x12BF}, {entry_flag, 1}}, {}, {}, only(exit_to(2, 0x300))},
             {"far z outside", {z, 0x4E21}, {}, {}, only()},
             {"far z too late", {{z, 0x4E21}, {entry_flag, 1}, {far_stage, 3}}, {}, {}, only()},
             {"far z too high", {{z, 0x4E21}, {y, -0x12C0}, {entry_flag, 1}}, {}, {}, only()},
             {"zone bound is an exit",
              {{zone, 0x10}, {z, 0x3CBE}},
              {},
              {{halt, self}},
              only({exit_to(1, 0x200), {z, 0x3CBE}})},
             {"zone bound while held",
              {{zone, 0x10}, {z, 0x4000}, {progress_800BF80D, -1}},
              {},
              {halt},
              only({z, 0x3CBE})},
             {"zone bound too high", {{zone, 0x10}, {z, 0x4000}, {y, -0x1856}}, {}, {halt}, only({z, 0x3CBE})},
             {"zone bound short of it", {{zone, 0x10}, {z, 0x3CBD}}, {}, {}, only()},
         });
}

TEST(Bounds, ChangesStateLiftsOrRequestsTheZoneExit) {
    const Values with_area_1_bit{{areas, 2}, {y, -0x8FB}};
    const Values state_change{{self.u8(0), 3}, {self.u8(4), {2, 5, 0, 0}}};
    play({"stage-e-01", 0x8010C7BC, {self}, {}},
         {
             {"zone exit", with_area_1_bit, {}, {{zone_exit, self}}, only()},
             {"too high for it", {with_area_1_bit, {y, -0x8FC}}, {}, {}, only()},
             {"a late section", {with_area_1_bit, {section, 0xF}}, {}, {}, only()},
             {"an exit under way", {with_area_1_bit, {boundary_request, 1}}, {}, {}, only()},
             {"exit surface", {with_area_1_bit, {request, 0x8700}}, {}, {}, only(state_change)},
             {"exit surface with contact code 1",
              {with_area_1_bit, {request, 0x8700}, {self.u8(0x164), 1}},
              {},
              {zone_exit}},
             {"other surface", {with_area_1_bit, {request, 0x8600}}, {}, {}, only()},
             {"before the change", {request, 0x8700}, {}, {}, only(state_change)},
         });
    const Values lifting{{self.u16(0x17E), 0x20}, {y, -0x1A8F}, {x, 0x28B5}, {self.u8(0x179), 1}};
    play({"stage-e-01", 0x8010C7BC, {self}, lifting},
         {
             {.name = "lifted",
              .holds = only({y, -0x1A6F}),
              .accesses = {etc, load(self.u16(0x17E)), load(y), load(x), load(self.u8(0x179)), store(y), etc}},
             {"far end", {x, 0x2D69}, {}, {}, only({y, -0x1A6F})},
             {"beyond it", {x, 0x2D6A}, {}, {}, only()},
             {"negative x", {x, -1}, {}, {}, only()},
             {"too high", {y, -0x1A90}, {}, {}, only()},
             {"done", {progress_800BF8BE, 0xFF}, {}, {}, only()},
             {"not allowed", {self.u8(0x179), 0}, {}, {}, only()},
         });
}

TEST(Bounds, PicksTheZoneExitByTable) {
    const Values table{{mem.u32(0x80109090), {0x8010C720, 0x8010C744, 0x8010C750, 0x8010C774, 0x8010C780, 0x8010C78C}}};
    const auto exit = [](int code) {
        return only({{destination, code}, {gate, 2}, {transition, 2}, {boundary_request, 3}});
    };
    play({"stage-e-01", 0x8010C6EC, {self}, table}, {
                                                        {"first, near", {{zone, 2}, {x, 0x23D5}}, {}, {}, exit(0x111)},
                                                        {"first, far", {{zone, 2}, {x, 0x23D6}}, {}, {}, exit(0x112)},
                                                        {"second", {zone, 3}, {}, {}, exit(0x11A)},
                                                        {"third, far", {{zone, 4}, {x, 0x4290}}, {}, {}, exit(0x115)},
                                                        {"fourth", {zone, 5}, {}, {}, exit(0x113)},
                                                        {"fifth", {zone, 6}, {}, {}, exit(0x10F)},
                                                        {"sixth", {zone, 7}, {}, {}, exit(0x110)},
                                                        {"below the table", {zone, 1}, {}, {}, exit(0x113)},
                                                        {"above it", {zone, 25}, {}, {}, exit(0x113)},
                                                    });
}

}  // namespace
}  // namespace test
