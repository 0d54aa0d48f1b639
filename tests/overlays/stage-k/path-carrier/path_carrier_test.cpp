/*
 * Runs the carrier routine at 0x8010F56C from prepared memory and checks its calls, its final
 * memory and, in places, the exact order of its stores. The main state byte picks between setting
 * up, running, idling and handing over to a resident routine; in the running state the area
 * section decides whether the main actor is carried. While carrying, a phase byte selects a step
 * that may move the carrier along path A or path B, and the main actor and the reference position
 * are then placed from the carrier's new position. The shared tables below are added together to
 * build each case.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address run_carrier = 0x8010F56C;
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40,
                  resident_object_change_state = 0x80054D14, resident_800782B0 = 0x800782B0,
                  resident_80084470 = 0x80084470, resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
// x, y and z are halves that lie 4 bytes apart, so a list written from x on needs a filler between
// them, as in {100, 0, -200, 0, 0x7FF8}. next_point is signed because -1 marks a path that has
// ended.
constexpr Place byte_1 = self.u8(1), main_state = self.u8(4), carrying_phase = self.u8(5), flags_0B = self.u8(0x0B),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), resource = self.u32(0x3C),
                next_point = self.s16(0x42), heading = self.u16(0x56), extents = self.u16(0x80);
constexpr Place area_section = mem.u8(0x800BF871), progress_800BF841 = mem.u8(0x800BF841),
                progress_800BFA55 = mem.u8(0x800BFA55);
constexpr Place ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162), ref_z = mem.s16(0x1F800164),
                anchor_actor_ptr = mem.u32(0x1F800248), carry_offset = mem.s16(0x1F8000C0);
constexpr Place main_x = main_actor.s16(0x2E), main_y = main_actor.s16(0x32), main_z = main_actor.s16(0x36),
                main_heading = main_actor.u16(0x56);

/// The point i of path A and of path B.
constexpr Place path_a(s32 i) { return mem.s16(0x801164B0 + 6 * i); }
// A point is three signed halves, x, y and z, hence the step of 6 bytes. Path A's last point is
// 379, and 380 * 6 = 0x8E8 bytes after 0x801164B0 is exactly where path B begins, so an index
// running past the end of A would read B's points.
constexpr Place path_b(s32 i) { return mem.s16(0x80116D98 + 6 * i); }

TEST(StageKPathCarrier, SetsUpByAreaSectionOnceResident800519E0AnswersZero) {
    const Values given{{mem.u32(0x800ECF6C), 0x12340000},
                       {mem.u32(0x800ECF70), 0x56780000},
                       {ref_x, -300},
                       {ref_z, 700},
                       {flags_0B, 0x3F},
                       {x, 9}};
    // The third argument is the word given at 0x800ECF6C. A nonzero answer ends the run with
    // nothing stored, so main_state stays as it was and the setup can be tried again on a later
    // call.
    const Calls resident_800519E0_call{{resident_800519E0, self, 18, 0x12340000, 0x800A43E8}};
    // These stores are common to all area sections once the resident call answers zero. The
    // resource is the word given at 0x800ECF70, and main_state 1 makes the next call take the
    // running branch.
    const Values set_up{{main_state, 1}, {resource, 0x56780000}, {extents, {140, 280, 136, 272}}};
    // Section 1 has a fixed start position and registers the carrier in anchor_actor_ptr. Section
    // 5 keeps its position (x stays 9) and takes a heading instead, of which the low 16 bits are
    // stored: 0x12ABC becomes 0x2ABC. In the flag byte, 0x3F becomes 0x40 and 0xBF becomes 0xC0.
    // The section also decides the last argument of resident_80077C40, 3 or 5.
    play({"stage-k", run_carrier, {self}, given, {resident_800782B0, 0x12ABC}},
         {
             {"resident_800519E0 answers nonzero",
              {area_section, 1},
              {resident_800519E0, 1},
              resident_800519E0_call,
              only()},
             {.name = "area_section 1: at x 80, y 0, z -80, with the main actor put in state 228",
              .given = {area_section, 1},
              .calls =
                  resident_800519E0_call
                  + Calls{{resident_80077C40, self, 0x8001B354, 3}, {resident_object_change_state, main_actor, 228, 0}},
              .holds = only(set_up + Values{{next_point, 0}, {x, 80}, {y, 0}, {z, -80}, {anchor_actor_ptr, self}}),
              .stores = {{extents, {140, 280, 136, 272}},
                         {resource, 0x56780000},
                         {main_state, 1},
                         {next_point, 0},
                         {x, 80},
                         {z, -80},
                         {y, 0},
                         {anchor_actor_ptr, self}}},
             {"area_section 5: its heading from resident_800782B0",
              {area_section, 5},
              {},
              resident_800519E0_call
                  + Calls{{resident_80077C40, self, 0x8001B354, 5}, {resident_800782B0, self + 0x2C, -300, 700}},
              only(set_up + Values{{heading, 0x2ABC}, {flags_0B, 0x40}})},
             {.name = "bit 7 of the flag byte stays",
              .given = {{area_section, 5}, {flags_0B, 0xBF}},
              .holds = {flags_0B, 0xC0}},
             {"any other value of area_section", {area_section, 2}, {}, resident_800519E0_call, only(set_up)},
         });
}

TEST(StageKPathCarrier, WithoutCarryingItOnlyMakesItsResidentCalls) {
    // The byte at 0x800BF841 is tested before the area section: with it set, even section 1
    // neither carries nor calls resident_8004190C. Section 5 makes the three resident calls in the
    // same order as a carrying run but places nobody. Section 3 skips resident_80077E7C, and byte
    // +1 is left alone with it. The cases for main states 2, 3 and 4 replace the shared state 1.
    play({"stage-k", run_carrier, {self}, {main_state, 1}},
         {
             {"0x800BF841 set only sets byte +1 and calls resident_80077E7C",
              {{progress_800BF841, 1}, {area_section, 1}},
              {},
              {{resident_80077E7C, self}},
              only({byte_1, 1})},
             {"area_section 5",
              {area_section, 5},
              {},
              {{resident_8004190C, self}, {resident_80077E7C, self}, {resident_800518FC, self}},
              only({byte_1, 1})},
             {"other values of area_section leave +1 alone",
              {area_section, 3},
              {},
              {{resident_8004190C, self}, {resident_800518FC, self}},
              only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"main state 4 idles too", {main_state, 4}, {}, {}, only()},
         });
}

// What resident_80084470 derives comes back in three words, of which the low halves are added with a 16-bit wrap.
const auto derived_values = sets({mem.u32(0x1F8000A0), {0x00010003, 0xFFFF0004, 0x7FFF0010}}, 0);
// The six words at 0x801090E0 are the step addresses for phases 0 to 5, looked up by the phase
// byte, so they must be present for a carrying run. z starts at 0x7FF8 so that adding 0x10 crosses
// the signed 16-bit limit.
const Values carrying{{main_state, 1},
                      {area_section, 1},
                      {mem.u32(0x801090E0), {0x8010F750, 0x8010F7CC, 0x8010F850, 0x8010F898, 0x8010F8C0, 0x8010F910}},
                      {x, {100, 0, -200, 0, 0x7FF8}},
                      {heading, 0x0321}};
// The offset -5, -110, 0 must already be in memory when resident_80084470 is called, since that
// call is given its address. The two calls after it close a carrying run.
const Calls carry_calls{{resident_80084470, self + 0x98, 0x1F8000C0, 0x1F8000A0, with({carry_offset, {-5, -110, 0}})},
                        {resident_80077E7C, self},
                        {resident_800518FC, self}};
// This call comes before the phase step and `carry_calls` comes after it, so the two lists are
// kept apart and a step's own call to resident_800782B0 can be put between them.
const Calls calls_8004190C{{resident_8004190C, self}};

/// The main actor and the reference position with the carrier at (cx, cy, cz).
Values carried_at(s16 cx, s16 cy, s16 cz) {
    // The added 3, 4 and 0x10 are the low halves of `derived_values`; its upper halves must have
    // no effect. From (100, -200, 0x7FF8) this gives 103, -196 and 0x8008, which reads as -32760.
    const s16 mx = s16(cx + 3), my = s16(cy + 4), mz = s16(cz + 0x10);
    // The heading is the one in `carrying`. A case whose step turns the carrier appends
    // main_heading 0x0777, which has to take the place of this entry.
    return {{main_x, mx},
            {main_y, my},
            {main_z, mz},
            {ref_x, mx},
            {ref_y, my},
            {ref_z, mz},
            {main_heading, 0x0321},
            {byte_1, 1},
            {carry_offset, {-5, -110, 0}}};
}

TEST(StageKPathCarrier, CarriesTheMainActorWithIt) {
    // The access list fixes the interleaving: an axis is loaded, added and stored to the main
    // actor and then to the reference position before the next axis is read. Byte +1 is stored
    // last. Phase 6 lies past the six table words, yet the run goes on to the carrying part
    // instead of looking up a step.
    play({"stage-k", run_carrier, {self}, carrying, {resident_80084470, derived_values}},
         {
             {.name = "waiting for byte 0x800BFA55 to read 1, it still carries",
              .given = {{carrying_phase, 0}, {progress_800BFA55, 0}},
              .calls = calls_8004190C + carry_calls,
              .holds = only(carried_at(100, -200, 0x7FF8)),
              .stores = {{carry_offset, {-5, -110, 0}},
                         {main_x, 103},
                         {ref_x, 103},
                         {main_y, -196},
                         {ref_y, -196},
                         {main_z, s16(0x8008)},
                         {ref_z, s16(0x8008)},
                         {main_heading, 0x0321},
                         {byte_1, 1}},
              .accesses = {etc, load(x, 100), load(mem.u16(0x1F8000A0)), store(main_x, 103), store(ref_x, 103),
                           load(y, -200), load(mem.u16(0x1F8000A4)), store(main_y, -196), etc}},
             {"past the last phase it still carries",
              {carrying_phase, 6},
              {},
              calls_8004190C + carry_calls,
              only(carried_at(100, -200, 0x7FF8))},
         });
}

// Phase 0 waits for byte 0x800BFA55 to read 1 and applies a point in that same call. Phase 1
// follows path A until the byte reads 4. Phase 2 puts the carrier at the start of path B, and
// phase 3 waits for 5. Phase 4 follows path B with a new heading at every point up to 221, and
// phase 5 goes on to point 239 without turning.
TEST(StageKPathCarrier, FollowsItsTwoPathsInPhases) {
    // The tens digit tells which point was applied and the units digit which axis, so a wrong
    // index or a swapped coordinate shows at once. The chosen indices are an ordinary point, the
    // last of path A, and the first, the last aimed and the last of path B.
    const Values points{{path_a(5), {11, 12, 13}},
                        {path_a(379), {21, 22, 23}},
                        {path_b(0), {31, 32, 33}},
                        {path_b(221), {41, 42, 43}},
                        {path_b(239), {51, 52, 53}}};
    // At point 379 the index is stored as 380, then -1, then 0, because the end of the path and
    // the byte reading 4 are handled in one call. Phase 2 does not use or change the index: it
    // stays 7, and the rewind in phase 1 is what lets phase 4 begin at point 0. The answer 0x10777
    // is cut to 0x0777 when stored as a heading.
    play(
        {"stage-k",
         run_carrier,
         {self},
         carrying + points,
         {{resident_80084470, derived_values}, {resident_800782B0, 0x10777}}},
        {
            {"byte 0x800BFA55 at 1 starts path A",
             {{carrying_phase, 0}, {progress_800BFA55, 1}, {next_point, 5}},
             {},
             calls_8004190C + carry_calls,
             only(carried_at(11, 12, 13) + Values{{carrying_phase, 1}, {x, 11}, {y, 12}, {z, 13}, {next_point, 6}})},
            {"on path A",
             {{carrying_phase, 1}, {progress_800BFA55, 1}, {next_point, 5}},
             {},
             calls_8004190C + carry_calls,
             only(carried_at(11, 12, 13) + Values{{x, 11}, {y, 12}, {z, 13}, {next_point, 6}})},
            {.name = "its last point rests the index, and byte 0x800BFA55 at 4 rewinds it",
             .given = {{carrying_phase, 1}, {progress_800BFA55, 4}, {next_point, 379}},
             .calls = calls_8004190C + carry_calls,
             .holds =
                 only(carried_at(21, 22, 23) + Values{{carrying_phase, 2}, {x, 21}, {y, 22}, {z, 23}, {next_point, 0}}),
             .stores = {{x, 21},
                        {y, 22},
                        {next_point, 380},
                        {z, 23},
                        {next_point, -1},
                        {next_point, 0},
                        {carrying_phase, 2},
                        {carry_offset, {-5, -110, 0}},
                        {main_x, 24},
                        {ref_x, 24},
                        {main_y, 26},
                        {ref_y, 26},
                        {main_z, 39},
                        {ref_z, 39},
                        {main_heading, 0x0321},
                        {byte_1, 1}}},
            {"an ended path stays put, but byte 0x800BFA55 is still tested",
             {{carrying_phase, 1}, {progress_800BFA55, 4}, {next_point, -1}},
             {},
             calls_8004190C + carry_calls,
             only(carried_at(100, -200, 0x7FF8) + Values{{carrying_phase, 2}, {next_point, 0}})},
            // It aims at the point that it has just been put on.
            {"put at path B's start",
             {{carrying_phase, 2}, {next_point, 7}},
             {},
             calls_8004190C + Calls{{resident_800782B0, self + 0x2C, 31, 33}} + carry_calls,
             only(carried_at(31, 32, 33)
                  + Values{{carrying_phase, 3}, {x, 31}, {y, 32}, {z, 33}, {heading, 0x0777}, {main_heading, 0x0777}})},
            {"waiting for byte 0x800BFA55 to read 5",
             {{carrying_phase, 3}, {progress_800BFA55, 4}},
             {},
             calls_8004190C + carry_calls,
             only(carried_at(100, -200, 0x7FF8))},
            {"byte 0x800BFA55 at 5",
             {{carrying_phase, 3}, {progress_800BFA55, 5}},
             {},
             calls_8004190C + carry_calls,
             only(carried_at(100, -200, 0x7FF8) + Values{carrying_phase, 4})},
            {"aiming below point 221",
             {{carrying_phase, 4}, {next_point, 220}, {path_b(220), {61, 62, 63}}},
             {},
             calls_8004190C + Calls{{resident_800782B0, self + 0x2C, 61, 63}} + carry_calls,
             only(carried_at(61, 62, 63)
                  + Values{{x, 61}, {y, 62}, {z, 63}, {next_point, 221}, {heading, 0x0777}, {main_heading, 0x0777}})},
            // A point's halves are signed: they reach resident_800782B0 sign-extended.
            {"aiming at a point of negative x and z",
             {{carrying_phase, 4}, {next_point, 220}, {path_b(220), {-61, 62, -63}}},
             {},
             calls_8004190C + Calls{{resident_800782B0, self + 0x2C, -61, -63}} + carry_calls,
             only(carried_at(-61, 62, -63)
                  + Values{{x, -61}, {y, 62}, {z, -63}, {next_point, 221}, {heading, 0x0777}, {main_heading, 0x0777}})},
            {"aiming up to point 221, which is still applied",
             {{carrying_phase, 4}, {next_point, 221}},
             {},
             calls_8004190C + Calls{{resident_800782B0, self + 0x2C, 41, 43}} + carry_calls,
             only(carried_at(41, 42, 43)
                  + Values{{carrying_phase, 5},
                           {x, 41},
                           {y, 42},
                           {z, 43},
                           {next_point, 222},
                           {heading, 0x0777},
                           {main_heading, 0x0777}})},
            {"the end of path B",
             {{carrying_phase, 5}, {next_point, 239}},
             {},
             calls_8004190C + carry_calls,
             only(carried_at(51, 52, 53) + Values{{x, 51}, {y, 52}, {z, 53}, {next_point, -1}})},
        });
}

TEST(StageKPathCarrier, AForeignPhaseWordLeavesToTheHost) {
    // The appended word replaces the step address for phase 0. The run leaves at 0x80123450 after
    // resident_8004190C and before the carrying part, so nothing in memory changes.
    play({"stage-k", run_carrier, {self}, carrying + Values{{mem.u32(0x801090E0), 0x80123450}, {carrying_phase, 0}}},
         {{.name = "foreign", .calls = {{resident_8004190C, self}}, .holds = only(), .exit = 0x80123450}});
}

}  // namespace
}  // namespace test
