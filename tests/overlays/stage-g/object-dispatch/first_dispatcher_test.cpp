/*
 * Runs the dispatcher routine at 0x8010F01C on a test record and checks which handlers it calls,
 * with which arguments and in what order, and which memory values change. The jump table is filled
 * so that types 0 to 58 lead to one chosen block, so a test picks a block by address and leaves
 * the type byte free. Each row lays its own values over the shared ones and names the expected
 * calls and results. Many blocks end in a common tail that depends on the gate byte at 0x1F800137:
 * while that byte is clear, the tail sets type 32 and sub-state 0. The last test starts stage-g-04
 * at addresses inside the routine instead of at its top.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address dispatch_first = 0x8010F01C, resident_80076D68 = 0x80076D68,
                  resident_object_change_state = 0x80054D14, probe_ground = 0x8010B634, resident_80074590 = 0x80074590,
                  turn_to_angle = 0x8010BD80;
// The y halfword at +0x32 is the upper half of the 32-bit fine_y at +0x30, so a fine_y of
// 0x1000000 reads as y 0x100. A test that seeds one of them also sets the other.
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), type = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), contact = self.u8(0x29), fine_y = self.s32(0x30), y = self.u16(0x32),
                speed = self.s16(0x44), half_4A = self.u16(0x4A), vertical_speed = self.s16(0x50),
                cleared_58 = self.u16(0x58), lockout = self.u8(0x180), gate = mem.u8(0x1F800137),
                progress_800BF80E = mem.u8(0x800BF80E), progress_800BF809 = mem.u8(0x800BF809),
                request_record = mem.u32(0x1F800184), pacing_counter = mem.u16(0x1F80017C),
                scratch_1F800236 = mem.u8(0x1F800236), area = mem.u8(0x800BF870), main_actor_7E = mem.u16(0x800E7EFE);

// Points the record's word at +0x10 to the parent and writes the same block address into the table
// words of types 0 to 58, the last at 0x80109268. The loop variable hides the type byte's Place of
// the same name, so the type byte itself is not set here and a test adds it when it matters.
Values table_of(Address case_block) {
    Values table{self.u32(0x10), parent};
    for (u32 type = 0; type < 59; ++type) table += Values(mem.u32(0x80109180 + 4 * type), case_block);
    return table;
}

// What the gate tail leaves behind while the gate byte is clear. Blocks without that tail must not
// show these two writes.
const Values type_32{{type, 32}, {sub_state, 0}};
// The end values shared by sub-state cases A and B. Values added after these with + extend the
// set, as case B does with two more bytes.
const Values state_resets{{lockout, 20}, {main_state, 1}, {type, 0}, {sub_state, 0}, {byte_07, 0}};

// Each block runs twice, with the gate byte clear and then set. The handler must be called with
// the record both times, and gate_tail tells whether the first run may also write type 32.
TEST(StageGFirstDispatcher, RunsTheHandlerOfEachType) {
    struct Case {
        const char* name;
        Address block, handler;
        bool gate_tail;
    };
    const Case cases[] = {
        {"standing", 0x8010F060, 0x8010D288, true},
        {"moving", 0x8010F070, 0x8010D6B4, false},
        {"spawning", 0x8010F0AC, 0x8010DA78, false},
        {"leaping", 0x8010F140, 0x8010E1F4, false},
        {"fixed-spot move", 0x8010F150, 0x8010E3D8, false},
        {"sliding back", 0x8010F160, 0x8010EA30, false},
        {"resident_8005F2F0", 0x8010F170, 0x8005F2F0, false},
        {"progress", 0x8010F180, 0x8010EBA8, true},
        {"the first timed handler", 0x8010F190, 0x8010B8B8, false},
        {"the timed walk", 0x8010F1A0, 0x8010BABC, false},
        {"resident_800624B4", 0x8010F1B0, 0x800624B4, false},
        {"turning", 0x8010F1E4, turn_to_angle, true},
        {"turning and moving", 0x8010F1F4, 0x8010BEBC, true},
        {"timed move", 0x8010F418, 0x8010C510, false},
        {"facing", 0x8010F428, 0x8010C6E4, false},
    };
    for (const Case& c : cases) {
        // Type 58 is the last index the table holds, so this also pins the upper bound: 58 still
        // goes through the table, while 59 below runs no handler. With the gate byte set, only()
        // demands that nothing is changed.
        play({"stage-g-01 stage-g-02 stage-g-04", dispatch_first, {self}, table_of(c.block) + Values{{type, 58}}},
             {
                 {c.name, {}, {}, {{c.handler, self}}, only(c.gate_tail ? type_32 : Values{})},
                 {c.name, {gate, 1}, {}, {{c.handler, self}}, only()},
             });
    }
    // Beyond the table v0 is 0x80110000; a case without action leaves the table word.
    play({"stage-g-01 stage-g-04", dispatch_first, {self}, table_of(0x8010F060) + Values{{type, 59}}},
         {{"beyond the table", {}, {}, {}, only(), 0x80110000}});
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F628)}, {{"no action", {}, {}, {}, only(), 0x8010F628}});
}

// Three blocks that do more around the gate byte than the plain tail does. The starting values
// differ from the expected ones, so that a missing write shows.
TEST(StageGFirstDispatcher, TheGateByteEnds) {
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F080) + Values{{progress_800BF80E, 1}, {main_state, 4}}},
         {
             {"pushing, the gate byte clear",
              {},
              {},
              {{0x8010DBE4, self}},
              only({{progress_800BF80E, 0}, {main_state, 1}})},
             {"pushing, the gate byte set", {gate, 1}, {}, {0x8010DBE4}, only()},
         });
    // The gate byte starts set, yet type 32 is still expected: after the handler the block clears
    // the gate byte itself, and the tail then finds it clear. A nonzero byte at 0x800BF809
    // prevents both, and the gate byte stays 1.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F1C0) + Values{{gate, 1}}},
         {
             {"resident_80061A7C, then the gate byte cleared and type 32",
              {},
              {},
              {{0x80061A7C, self}},
              only(type_32 + Values{{gate, 0}})},
             {"byte 0x800BF809 set", {progress_800BF809, 1}, {}, {0x80061A7C}, only()},
         });
    // Type 30 must already be stored when turn_to_angle is called, which the condition on the call
    // checks. Sub-state goes from 4 to 5. The gate byte is clear here, but type ends at 30 and not
    // 32, so this block does not run the gate tail.
    play({"stage-g-01",
          dispatch_first,
          {self},
          table_of(0x8010F3E8) + Values{{cleared_58, 9}, {progress_800BF80E, 1}, {sub_state, 4}}},
         {{"type 30, then the turn to an angle",
           {},
           {},
           {{turn_to_angle, self, with({type, 30})}},
           only({{cleared_58, 0}, {progress_800BF80E, 0}, {type, 30}, {sub_state, 5}})}});
}

// Sub-state 0 marks the parent, moves to sub-state 1 and goes on to the gate test in the same run.
// With the gate byte clear, the resets follow at once, so sub-state ends at 0 again and the
// intermediate 1 is not visible in the end values. With it set, sub-state stays at 1 and a later
// run tests the gate again. From sub-state 2 the block does nothing, not even the
// resident_80076D68 call.
TEST(StageGFirstDispatcher, SubStateCaseA) {
    play(
        {"stage-g-01", dispatch_first, {self}, table_of(0x8010F0BC) + Values{{type, 3}, {main_state, 4}, {byte_07, 9}}},
        {
            {"first frame, gate byte clear",
             {},
             {},
             {{resident_80076D68, self}, {resident_object_change_state, self, 2, 6, with({byte_07, 0})}},
             only(state_resets + Values{{parent.u8(0x2B), 1}})},
            {"first frame, gate byte set",
             {gate, 1},
             {},
             {resident_80076D68},
             only({{parent.u8(0x2B), 1}, {sub_state, 1}})},
            {"sub-state 1", {sub_state, 1}, {}, {resident_80076D68, resident_object_change_state}, state_resets},
            {"sub-state 2", {sub_state, 2}, {}, {}, only()},
        });
}

// Unlike case A, the state change comes before resident_80076D68 and happens in sub-state 0 only.
// Sub-states 0 and 1 both end in the resets with no wait on the gate byte, while sub-state 2 runs
// the vertical step and leaves the state bytes alone.
TEST(StageGFirstDispatcher, SubStateCaseB) {
    // Case B adds two writes to the common resets: the progress byte goes back to 0 and the
    // record's first byte takes 3.
    const Values reset = state_resets + Values{{progress_800BF80E, 0}, {kind_active, 3}};
    // The contact byte is set for all rows, so the vertical step lands unless a row clears it. In
    // the air, 0x100 grows by 0x800 to 0x900, and fine_y moves by 256 times that, from 0 to
    // 0x90000.
    play({"stage-g-01",
          dispatch_first,
          {self},
          table_of(0x8010F204) + Values{{contact, 0x81}, {progress_800BF80E, 1}, {main_state, 4}}},
         {
             {"first frame: the state change, then the resets",
              {{sub_state, 0}, {type, 9}, {byte_07, 9}},
              {},
              {{resident_object_change_state, self, 2, 6}, {resident_80076D68, self}, {probe_ground, self}},
              only(reset)},
             {"sub-state 1", {{sub_state, 1}, {type, 9}}, {}, {resident_80076D68, probe_ground}, only(reset)},
             {"sub-state 2, contact above 7680",
              {{sub_state, 2}, {vertical_speed, 7681}},
              {},
              {resident_80076D68, probe_ground, {resident_80074590, 3, 0, 0}},
              only({vertical_speed, 0})},
             {"sub-state 2, contact at 7680",
              {{sub_state, 2}, {vertical_speed, 7680}},
              {},
              {resident_80076D68, probe_ground},
              only({vertical_speed, 0})},
             {"sub-state 2, in the air",
              {{sub_state, 2}, {contact, 0}, {vertical_speed, 0x100}},
              {},
              {resident_80076D68, probe_ground},
              only({{vertical_speed, 0x900}, {fine_y, 0x90000}})},
         });
}

TEST(StageGFirstDispatcher, TheVerticalStep) {
    // Through the moving state, which always ends with it: on contact the speed is cleared, else it grows by 2048 to a
    // clamp.
    const Values given{{gate, 1}, {speed, 0}, {fine_y, 0x1000000}};
    // fine_y moves by 256 times the new speed, not the old one: 0x1000 becomes 0x1800, and
    // 0x1000000 + 0x180000 gives 0x1180000. The clamp is 0x3000: 0x2800 reaches it exactly, and
    // 0x2900 would give 0x3100 and is cut back. 0x7C00 + 0x800 is 0x8400, which is -0x7C00 as a
    // signed halfword and so lies below the clamp; the record then moves up by 0x7C0000. On
    // contact fine_y is not moved, and resident_80074590 is called only for a speed strictly above
    // 7680.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F4D0) + given},
         {
             {"contact above 7680: resident_80074590",
              {{contact, 0x81}, {vertical_speed, 7681}},
              {},
              {resident_80076D68, resident_object_change_state, probe_ground, {resident_80074590, 3, 0, 0}},
              only({vertical_speed, 0})},
             {"contact at 7680: no call",
              {{contact, 0x81}, {vertical_speed, 7680}},
              {},
              {resident_80076D68, resident_object_change_state, probe_ground},
              only({vertical_speed, 0})},
             {"the speed grows by 2048",
              {vertical_speed, 0x1000},
              {},
              {etc},
              only({{vertical_speed, 0x1800}, {fine_y, 0x1180000}})},
             {"reaches the clamp",
              {vertical_speed, 0x2800},
              {},
              {etc},
              only({{vertical_speed, 0x3000}, {fine_y, 0x1300000}})},
             {"is clamped to it",
              {vertical_speed, 0x2900},
              {},
              {etc},
              only({{vertical_speed, 0x3000}, {fine_y, 0x1300000}})},
             {"a speed that wraps is not",
              {vertical_speed, 0x7C00},
              {},
              {etc},
              only({{vertical_speed, -0x7C00}, {fine_y, 0x840000}})},
             {"rises with no lower clamp",
              {vertical_speed, -0x7000},
              {},
              {etc},
              only({{vertical_speed, -0x6800}, {fine_y, 0x980000}})},
         });
    // With the gate byte clear the same block also runs the gate tail, after the vertical step.
    // The speed is already 0, so the type and sub-state writes are all that changes.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F4D0) + Values{{contact, 0x81}}},
         {{"the gate byte clear",
           {},
           {},
           {resident_80076D68, resident_object_change_state, probe_ground},
           only(type_32)}});
}

// End values alone cannot tell which copy of the speed is used, so these rows check the order of
// loads and stores. The speed is loaded again after its store, and that second load feeds fine_y.
// Keeping the sum in a register would give the same result but a different access list.
TEST(StageGFirstDispatcher, TheVerticalStepTestsTheSpeedItStores) {
    // The moving state's own vertical step, and the shared one of sub-state case B.
    const Accesses steps{load(vertical_speed, 0x1000), store(vertical_speed, 0x1800), load(fine_y),
                         load(vertical_speed, 0x1800), store(fine_y)};
    // 0x1800 is below the clamp, so the speed is stored once. The contact byte is read after
    // probe_ground, because the probe may have changed it.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F4D0) + Values{vertical_speed, 0x1000}},
         {{.name = "moving", .accesses = {etc, probe_ground, load(contact), steps, etc}}});
    play(
        {"stage-g-01", dispatch_first, {self}, table_of(0x8010F204) + Values{{vertical_speed, 0x1000}, {sub_state, 2}}},
        {{.name = "sub-state case B", .accesses = {etc, probe_ground, load(contact), steps, etc}}});
}

// The speed selects the third argument of the state change: 2 at rest and 4 for a speed of either
// sign. The ground probe follows in both cases.
TEST(StageGFirstDispatcher, MovingStateCaseF) {
    // resident_80074590 needs both a nonzero speed and a counter divisible by 7. The first row
    // uses 14 = 2 * 7 with speed 0, so the missing call there is due to the speed alone; 15 leaves
    // a remainder of 1 and drops the call for a moving record. A counter of 0 counts as a
    // multiple.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F4D0) + Values{{gate, 1}, {contact, 0x81}}},
         {
             {"speed 0",
              {pacing_counter, 14},
              {},
              {{resident_80076D68, self}, {resident_object_change_state, self, 2, 2}, {probe_ground, self}},
              only()},
             {"a speed, the pacing counter a multiple of 7",
              {{speed, 5}, {pacing_counter, 14}},
              {},
              {resident_80076D68,
               {resident_80074590, 0, 5, 0},
               {resident_object_change_state, self, 4, 2},
               probe_ground},
              only()},
             {"a negative speed, the pacing counter at 0",
              {{speed, -5}, {pacing_counter, 0}},
              {},
              {resident_80076D68, resident_80074590, {resident_object_change_state, self, 4, 2}, probe_ground}},
             {"a speed, the pacing counter not a multiple of 7",
              {{speed, 5}, {pacing_counter, 15}},
              {},
              {resident_80076D68, {resident_object_change_state, self, 4, 2}, probe_ground}},
         });
}

// Three blocks with one pattern: sub-state 0 prepares and moves to 1, sub-state 1 does the lasting
// work, and sub-state 2 does nothing before the tail.
TEST(StageGFirstDispatcher, SubStateCasesCToE) {
    // The gate byte is set to keep the type 32 writes out of the rows, and the contact byte is set
    // so that the vertical step only clears the speed. Rows that want the tail or a fall override
    // one of them.
    const Values gated{{gate, 1}, {contact, 0x81}};
    // The progress byte is written to 1 in sub-state 0 and in sub-state 1 alike. In sub-state 2
    // the handler work stops, but the gate tail still runs.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F2F8) + gated},
         {
             {"first frame",
              {sub_state, 0},
              {},
              {{resident_80076D68, self}},
              only({{sub_state, 1}, {progress_800BF80E, 1}})},
             {"sub-state 1", {sub_state, 1}, {}, {resident_80076D68}, only({progress_800BF80E, 1})},
             {"sub-state 2", {sub_state, 2}, {}, {}, only()},
             {"sub-state 2, the gate byte clear", {{sub_state, 2}, {gate, 0}}, {}, {}, only(type_32)},
         });
    // The progress byte starts at 7, so that writes of 0 and 1 both show, and so does the lack of
    // a write when the answer is 0. With the word at 0x1F800184 equal to 1, the two halfwords are
    // cleared and the run ends without the ground probe.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F334) + gated + Values{{progress_800BF80E, 7}}},
         {
             {"first frame",
              {sub_state, 0},
              {},
              {resident_80076D68, probe_ground},
              only({{sub_state, 1}, {progress_800BF80E, 0}})},
             {"resident_80076D68 answers 1",
              {sub_state, 1},
              {resident_80076D68, 1},
              {resident_80076D68, probe_ground},
              only({progress_800BF80E, 1})},
             {"resident_80076D68 answers 0", {sub_state, 1}, {}, {resident_80076D68, probe_ground}, only()},
             {"a request record word of 1 clears +0x50 and +0x4A",
              {{sub_state, 1}, {request_record, 1}, {vertical_speed, 9}, {half_4A, 9}},
              {},
              {resident_80076D68},
              only({{vertical_speed, 0}, {half_4A, 0}})},
             {"sub-state 2", {sub_state, 2}, {}, {}, only()},
         });
    // This differs from the block above in the state change made when resident_80076D68 answers 1.
    // That call must come before the progress byte is written, so the condition on it still
    // expects 7. In the air a speed of 0 becomes 0x800 and fine_y moves by 0x80000.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F438) + gated + Values{{progress_800BF80E, 7}}},
         {
             {"first frame",
              {sub_state, 0},
              {},
              {resident_80076D68, probe_ground},
              only({{sub_state, 1}, {progress_800BF80E, 0}})},
             {"resident_80076D68 answers 1",
              {sub_state, 1},
              {resident_80076D68, 1},
              {resident_80076D68,
               {resident_object_change_state, self, 2, 4, with({progress_800BF80E, 7})},
               probe_ground},
              only({progress_800BF80E, 1})},
             {"a request record word of 1 clears +0x50 and +0x4A",
              {{sub_state, 1}, {request_record, 1}, {vertical_speed, 9}, {half_4A, 9}},
              {},
              {resident_80076D68},
              only({{vertical_speed, 0}, {half_4A, 0}})},
             {"contact above 7680: resident_80074590",
              {{sub_state, 1}, {vertical_speed, 7681}},
              {},
              {resident_80076D68, probe_ground, {resident_80074590, 3, 0, 0}},
              only({vertical_speed, 0})},
             {"in the air",
              {{sub_state, 1}, {contact, 0}},
              {},
              {resident_80076D68, probe_ground},
              only({{vertical_speed, 0x800}, {fine_y, 0x80000}})},
             {"sub-state 2", {sub_state, 2}, {}, {}, only()},
         });
}

// In sub-state 0 with byte 0x1F800236 at 5, the block probes the ground and, on a nonzero answer,
// moves to sub-state 1 and sets the halfword at 0x800E7EFE. Otherwise it makes the
// resident_80076D68 call and goes straight to the gate tail.
TEST(StageGFirstDispatcher, SubStateCaseG) {
    const Values given{{gate, 1}, {scratch_1F800236, 5}, {area, 7}, {y, 100}};
    // In area 7, y is raised by 10, from 100 to 110, before the probe, and it keeps the new value
    // even if the probe finds nothing. In area 6 the probe runs at the unchanged y. Answers of
    // 0x81 and 1 both count as contact.
    play({"stage-g-01", dispatch_first, {self}, table_of(0x8010F590) + given},
         {
             {"the ground probe answers a contact",
              {},
              {probe_ground, 0x81},
              {{resident_80076D68, self}, {probe_ground, self, with({y, 110})}},
              only({{y, 110}, {sub_state, 1}, {main_actor_7E, 1}})},
             {"no contact", {}, {}, {resident_80076D68, probe_ground}, only({y, 110})},
             {"another area",
              {area, 6},
              {probe_ground, 1},
              {resident_80076D68, probe_ground},
              only({{sub_state, 1}, {main_actor_7E, 1}})},
             {"sub-state 1: resident_80076D68 only", {sub_state, 1}, {}, {resident_80076D68}, only()},
             {"byte 0x1F800236 not 5", {scratch_1F800236, 4}, {}, {resident_80076D68}, only()},
             {"the gate byte clear", {{scratch_1F800236, 4}, {gate, 0}}, {}, {resident_80076D68}, only(type_32)},
         });
}

// Entering inside the routine skips its opening code, so the test must supply the record in s0
// itself.
TEST(StageGFirstDispatcher, EntersAtTheBlockStartsOfItsBuild) {
    // The contact byte is not consulted from this address on: it is left unset, yet the speed of
    // 7681 still triggers the call and is cleared.
    play({"stage-g-04", 0x8010F3C0, {self}, {{s0, self}, {vertical_speed, 7681}, {gate, 1}}},
         {{"the landing", {}, {}, {{resident_80074590, 3, 0, 0}}, only({vertical_speed, 0})}});
    play({"stage-g-04", 0x8010F608, {self}, {s0, self}}, {{"the gate tail", {}, {}, {}, only(type_32)}});
    // This is the block listed as the timed walk above. The gate byte is clear and nothing is
    // written, which again shows that it has no gate tail.
    play({"stage-g-04", 0x8010F1A0, {self}, {s0, self}}, {{"a case", {}, {}, {{0x8010BABC, self}}, only()}});
}

}  // namespace
}  // namespace test
