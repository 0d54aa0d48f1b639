// The five-mode actor's modes 2 to 4. Each waits at a fixed point for a trigger, answers it with the resident
// table 0x800A3D18 and a second table, and turns back; mode 3 also walks its area between triggers. Progress
// byte 0x800BF9D7 moves the actor between them: 2 or more sends mode 2 to mode 3, 3 sends mode 3 to mode 4, and any
// other value sends mode 4 back to mode 3.
#include "overlays/stage-f/five-mode-actor/five_mode_actor.h"

namespace stage_f_five_mode {
namespace {

// Modes 2 and 4 share this numbering. In mode 3 the value 2 means walking and the run is 3, so a
// sub-state value has a meaning only together with its mode.
struct PointSubState {
    enum : u8 { set_up, waiting, run };
};

struct Mode3SubState {
    enum : u8 { set_up, waiting, walk, run };
};

// The step is looked at only in the run sub-state, once the status reads finished: 0 means that
// the first table has just ended, 1 that the second has.
struct SecondTableStep {
    enum : u8 { starting_second_table, turning_back };
};

/// The values of progress byte 0x800BF9D7 that move the actor on.
constexpr u8 mode_3_value = 2, mode_4_value = 3;
constexpr u8 mode_2_code = 25, modes_3_and_4_code = 27;
constexpr u8 mode_2_817_value = 6;
constexpr s16 mode_2_point_x = 2227, mode_2_point_y = -2672, mode_2_point_z = 5725, mode_2_point_heading = 2048;
constexpr s16 mode_3_point_x = 9637, mode_3_point_y = -2672, mode_3_point_z = 10895;
// Mode 4 has no y of its own. The actor keeps the y it had until mode 4's set-up calls
// search_ground_height.
constexpr s16 mode_4_point_x = 10082, mode_4_point_z = 11991;
constexpr Address area_record = 0x801350EC;
constexpr Cell<u8> area_axis_bits{area_record};  // the first byte of the area record
constexpr s32 resident_80041768_a2 = 8;
constexpr u32 mode_3_set_up_a3 = 0x80130000;  // left in a3 by the compiled code; resident_80041718 is handed it too

/// Mode 2: its fixed point. It waits for a trigger only while progress_800BF816 is nonzero and progress_800BF817
/// reads 6.
Answer mode_2() {
    // The progress byte is tested ahead of the sub-state, so mode 2 gives way at once, even in the
    // middle of a table. Mode 4 differs in testing it only while waiting.
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<FiveModeActor> self{s0};
    constexpr Int trigger{s1}, sub_state{s2}, one{s3}, step{v1};

    ROUTINE(0x80127CC0, 12) {
        frame.open();
        self = a0;
        // A byte that already reads 3 also goes to mode 3 first. That mode's set-up runs into its
        // waiting code, which passes the actor on to mode 4 in the same frame.
        if (progress_800BF9D7 < mode_3_value) goto by_sub_state;
        BLOCK(0x80127CF0, 4);
        self->mode() = Mode::mode_3;
        self->mode_sub_state() = PointSubState::set_up;
        goto finish;

    by_sub_state:
        BLOCK(0x80127D00, 5);
        sub_state = self->mode_sub_state();
        one = 1;
        if (word(sub_state) == word(one)) goto waiting;
        BLOCK(0x80127D14, 3);
        if (sub_state >= 2) goto later_sub_states;
        BLOCK(0x80127D20, 8);
        CALL(resident_80051B04(self->words_C0(1), set_up_a1, set_up_a2), 0x80127D40, 11);
        self->kind_byte() = kind_9;
        self->set_up_code() = modes_1_to_4_code;
        // Mode 2 sets the top bit of this byte and modes 3 and 4 clear it in their set-ups, so
        // each of them leaves the other seven bits as they were.
        self->byte_28() = self->byte_28() | 0x80;
        CALL(resident_80041718(self, modes_1_to_4_code, 0), 0x80127D6C, 12);
        self->x() = mode_2_point_x;
        self->y() = mode_2_point_y;
        self->z() = mode_2_point_z;
        self->heading() = mode_2_point_heading;
        self->sub_state_step() = 0;
        self->mode_sub_state() = self->mode_sub_state() + 1;
    waiting:
        JOIN(0x80127D9C, 4);
        // Both gates leave by way of finish, which also skips the resident_8004190C call at the
        // tail. A trigger that comes while a gate is shut is lost, because the dispatcher clears
        // the code at the end of the frame.
        if (progress_800BF816 == 0) goto finish;
        BLOCK(0x80127DAC, 5);
        if (progress_800BF817 != mode_2_817_value) goto finish;
        BLOCK(0x80127DC0, 3);
        CALL(resident_8007778C(self), 0x80127DCC, 3);
        trigger = self->trigger_code();
        // The whole code has to equal 3. Having bit 0x02 set is not enough, so 2 or 7 goes
        // unanswered.
        if (trigger != accepted_trigger) goto tail;
        BLOCK(0x80127DD8, 3);
        CALL(resident_80042354(1, 1), 0x80127DE4, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80127DF4, 5);
        // The trigger is known to be 3 here, so this writes the same value as kind_3.
        self->kind_byte() = trigger;
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = SecondTableStep::starting_second_table;
        self->mode_sub_state() = self->mode_sub_state() + 1;
        goto tail;

    later_sub_states:
        BLOCK(0x80127E08, 2);
        if (sub_state != PointSubState::run) goto tail;
        BLOCK(0x80127E10, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80127E1C, 2);
        CALL(resident_80041098(self), 0x80127E24, 4);
        // Until the status reads finished, a frame only advances the table. The steps below are
        // reached first when table 0x800A3D18 ends, and again when the second table does.
        if (self->sequence_status() != SequenceStatus::finished) goto tail;
        BLOCK(0x80127E34, 8);
        step = self->sub_state_step();
        if (step == SecondTableStep::starting_second_table) goto start_second_table;
        if (word(step) == word(one)) goto turn_back;
        goto tail;

    start_second_table:
        BLOCK(0x80127E54, 5);
        self->code_byte() = mode_2_code;
        CALL(resident_80040D68(self, table_8013500C), 0x80127E68, 3);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto tail;

    turn_back:
        BLOCK(0x80127E74, 4);
        CALL(resident_80041438(self, mode_2_point_heading, turn_step), 0x80127E84, 2);
        // An answer of 0 leaves the step as it is, so the same call is made again on the next
        // frame that finds the status finished.
        if (v0 == 0) goto tail;
        BLOCK(0x80127E8C, 2);
        self->kind_byte() = kind_9;
        // The actor returns to waiting, not to the set-up, so its position is not written again.
        // The step stays at 1 until the next accepted trigger sets it back to 0.
        self->mode_sub_state() = one;
    tail:
        JOIN(0x80127E94, 2);
        CALL(resident_8004190C(self), 0x80127E9C);
    finish:
        BLOCK(0x80127E9C, 7);
        return frame.ret();
    }
}

/// Mode 3: a trigger test passed with bit 0x02 of the trigger code clear starts the walk of its area, one passed with
/// the code 3 the run of table 0x800A3D18 and a second table.
Answer mode_3() {
    // The value register changes its meaning on the way. It is 1 for the dispatch and stays 1 in
    // the walking and run code, but the waiting code loads 3 into it, so each use below depends on
    // the branch it sits in.
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<FiveModeActor> self{s0};
    constexpr Int sub_state{s1}, value{s2}, trigger{v1}, step{v1};
    constexpr Int table{a1};

    ROUTINE(0x80127EB8, 13) {
        frame.open();
        self = a0;
        sub_state = self->mode_sub_state();
        value = 1;
        if (word(sub_state) == word(value)) goto waiting;
        if (sub_state == Mode3SubState::walk) goto walking;
        if (sub_state == Mode3SubState::run) goto run;
        if (sub_state != Mode3SubState::set_up) goto finish;
        BLOCK(0x80127EEC, 13);
        CALL(resident_80051B04(self->words_C0(1), set_up_a1, set_up_a2), 0x80127F20, 16);
        self->kind_byte() = kind_9;
        // The walk's record and its axis bits are set here, before the sub-state can reach
        // walking. The axis bits are a copy of the record's first byte.
        self->area_record() = area_record;
        self->byte_28() = self->byte_28() & 0x7F;
        self->set_up_code() = modes_1_to_4_code;
        self->axis_bits() = area_axis_bits;
        CALL(resident_80041718(self, modes_1_to_4_code, 0, mode_3_set_up_a3), 0x80127F60, 9);
        self->x() = mode_3_point_x;
        self->y() = mode_3_point_y;
        self->heading() = 0;
        self->z() = mode_3_point_z;
        CALL(search_ground_height(self), 0x80127F84, 4);
        self->sub_state_step() = 0;
        self->mode_sub_state() = self->mode_sub_state() + 1;
    waiting:
        JOIN(0x80127F94, 4);
        // From here on 3 serves as the trigger code to match, the kind byte and the number of the
        // run sub-state at once.
        value = 3;
        // Only an exact 3 moves the actor on, so a byte of 2 or 4 keeps it in mode 3.
        if (progress_800BF9D7 == mode_4_value) goto to_mode_4;
        BLOCK(0x80127FA4, 3);
        CALL(resident_8007778C(self), 0x80127FB0, 2);
        // An answer of 0 ends the frame before the trigger code is read, and the dispatcher then
        // clears that code.
        if (v0 == 0) goto finish;
        BLOCK(0x80127FB8, 2);
        CALL(resident_8004190C(self), 0x80127FC0, 4);
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x80127FD0, 4);
        trigger = self->trigger_code();
        // A code of 0, which means no trigger, also has the bit clear, so the walk is what an
        // undisturbed actor does. A code of 3 has it set and goes on to the exact test, while 2 or
        // 6 passes here, fails there and leaves the actor waiting.
        if ((trigger & trigger_bit_02) != 0) goto trigger_code_test;
        BLOCK(0x80127FE0, 5);
        self->kind_byte() = kind_3;
        self->sub_state_step() = 0;
        self->mode_sub_state() = Mode3SubState::walk;
        goto finish;

    trigger_code_test:
        BLOCK(0x80127FF4, 2);
        if (word(trigger) != word(value)) goto finish;
        BLOCK(0x80127FFC, 7);
        // The shift fits a heading of 0 to 4095 into a byte at the cost of its low four bits: 1234
        // is saved as 77 and comes back as 1232. The byte is also mode 1's latch, which works
        // because each mode writes it before reading it.
        self->saved_heading() = u16(self->heading()) >> 4;
        CALL(resident_80042354(1, 1), 0x80128018, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80128028, 4);
        self->kind_byte() = value;
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = SecondTableStep::starting_second_table;
        self->mode_sub_state() = value;
        goto finish;

    to_mode_4:
        BLOCK(0x80128038, 8);
        // The position has to be set here, since mode 4's set-up writes neither x nor z. The
        // waiting and walking code both come this way, but a run does not, so it finishes first.
        self->x() = mode_4_point_x;
        self->z() = mode_4_point_z;
        self->mode_sub_state() = Mode3SubState::set_up;
        self->mode() = Mode::mode_4;
        goto finish;

    walking:
        BLOCK(0x80128058, 5);
        if (progress_800BF9D7 == mode_4_value) goto to_mode_4;
        BLOCK(0x8012806C, 2);
        CALL(resident_8007778C(self), 0x80128074, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8012807C, 2);
        CALL(resident_8004190C(self), 0x80128084, 4);
        // A trigger only stops the walk. Its code is gone by the next frame, so a run starts only
        // if the waiting code then reads a 3 of its own.
        if ((self->trigger_code() & trigger_bit_02) != 0) goto stop_walking;
        BLOCK(0x80128094, 5);
        if (object_gate_byte == 0) goto walk;
    stop_walking:
        BLOCK(0x801280A8, 6);
        a1 = self->set_up_code();
        self->kind_byte() = kind_9;  // in the call's delay slot
        CALL(resident_80041768(self, a1, resident_80041768_a2), 0x801280C0, 2);
        // The value is still 1 on this path, so this goes back to waiting and the actor stays
        // where the walk left it.
        self->mode_sub_state() = value;
        goto finish;

    walk:
        BLOCK(0x801280C8, 2);
        CALL(wander_home(self), 0x801280D0, 2);  // one frame of the area walk
        goto finish;

    run:
        BLOCK(0x801280D8, 2);
        self->byte_01() = value;
        CALL(resident_80077E7C(self), 0x801280E0, 2);
        CALL(resident_80041098(self), 0x801280E8, 2);
        // The finish label makes no such call in this mode, so the branches that need it make it
        // themselves.
        CALL(resident_8004190C(self), 0x801280F0, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto finish;
        BLOCK(0x80128100, 7);
        step = self->sub_state_step();
        if (step == SecondTableStep::starting_second_table) goto choose_second_table;
        if (word(step) == word(value)) goto turn_back;
        goto finish;

    choose_second_table:
        BLOCK(0x8012811C, 5);
        v1 = modes_3_and_4_code;
        // Table 0x80134FF4 is chosen only while 0x800BF8AE is nonzero and 0x800BF93C is short of
        // 255, and it goes with a code byte of 0. Either condition failing gives table 0x8013500C
        // with code 27, which v1 already holds.
        if (progress_800BF8AE == 0) goto table_500C;
        BLOCK(0x80128130, 5);
        if (progress_800BF93C == progress_255) goto table_500C;
        BLOCK(0x80128144, 4);
        self->code_byte() = 0;
        table = table_80134FF4;
        goto start_second_table;

    table_500C:
        BLOCK(0x80128154, 3);
        self->code_byte() = v1;
        table = table_8013500C;
    start_second_table:
        JOIN(0x80128160, 5);
        CALL(resident_80040D68(self, word(table)), 0x80128174, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto finish;

    turn_back:
        BLOCK(0x8012818C, 4);
        // Shifting the saved byte back by 4 gives the heading from before the run, rounded down to
        // a multiple of 16. Mode 2 turns to a fixed heading instead.
        CALL(resident_80041438(self, self->saved_heading() << 4, turn_step), 0x8012819C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801281A4, 2);
        self->kind_byte() = kind_9;
        // Waiting resumes without a new set-up, so the actor keeps its place, and the code may
        // send it walking again on the next frame.
        self->mode_sub_state() = value;
    finish:
        JOIN(0x801281AC, 6);
        return frame.ret();
    }
}

/// Mode 4: the second point. Its waiting sub-state hands the actor back to mode 3 once progress byte 0x800BF9D7 no
/// longer reads 3; a table run in its run sub-state finishes first.
Answer mode_4() {
    // The set-up writes no x or z and relies on mode 3 having placed the actor before it changed
    // the mode. It then falls into the waiting code within the same frame.
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<FiveModeActor> self{s0};
    constexpr Int progress_9D7{s1}, sub_state{s2}, one{s3}, trigger{v1}, step{v1};

    ROUTINE(0x801281C4, 16) {
        frame.open();
        self = a0;
        sub_state = self->mode_sub_state();
        one = 1;
        if (word(sub_state) == word(one)) goto waiting;
        if (sub_state == PointSubState::run) goto run;
        if (sub_state != PointSubState::set_up) goto finish;
        BLOCK(0x80128204, 9);
        CALL(resident_80051B04(self->words_C0(1), set_up_a1, set_up_a2), 0x80128228, 11);
        self->kind_byte() = kind_9;
        self->set_up_code() = modes_1_to_4_code;
        self->byte_28() = self->byte_28() & 0x7F;
        CALL(resident_80041718(self, modes_1_to_4_code, 0), 0x80128254, 7);
        self->sub_state_step() = 0;
        self->heading() = 0;
        self->mode_sub_state() = self->mode_sub_state() + 1;
        CALL(search_ground_height(self), 0x80128270);
    waiting:
        BLOCK(0x80128270, 4);
        // The byte is kept in a saved register because it is needed again after two calls.
        progress_9D7 = progress_800BF9D7;
        if (progress_9D7 == mode_4_value) goto trigger_test;
        BLOCK(0x80128280, 7);
        // Mode 3's set-up writes the full position again on the next frame. Setting x and z here
        // already puts the actor at that point for the rest of this one.
        self->x() = mode_3_point_x;
        self->z() = mode_3_point_z;
        self->mode() = Mode::mode_3;
        self->mode_sub_state() = PointSubState::set_up;
        goto finish;

    trigger_test:
        BLOCK(0x8012829C, 2);
        CALL(resident_8007778C(self), 0x801282A4, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801282AC, 2);
        CALL(resident_8004190C(self), 0x801282B4, 4);
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x801282C4, 4);
        trigger = self->trigger_code();
        // The progress byte is known to be 3 here, so this is the same test for code 3 as in mode
        // 2. It holds only because the two values coincide: a different mode_4_value would also
        // change the trigger that is accepted.
        if (word(trigger) != word(progress_9D7)) goto finish;
        BLOCK(0x801282D4, 7);
        self->kind_byte() = trigger;
        self->saved_heading() = u16(self->heading()) >> 4;
        CALL(resident_80042354(1, 1), 0x801282F0, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80128300, 4);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = SecondTableStep::starting_second_table;
        self->mode_sub_state() = PointSubState::run;
        goto finish;

    run:
        BLOCK(0x80128310, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x8012831C, 2);
        CALL(resident_80041098(self), 0x80128324, 2);
        CALL(resident_8004190C(self), 0x8012832C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto finish;
        BLOCK(0x8012833C, 7);
        step = self->sub_state_step();
        if (step == SecondTableStep::starting_second_table) goto start_second_table;
        if (word(step) == word(one)) goto turn_back;
        goto finish;

    start_second_table:
        BLOCK(0x80128358, 6);
        // Mode 4 has no choice of second table: it uses the pair that mode 3 falls back on, table
        // 0x8013500C with code 27.
        self->code_byte() = modes_3_and_4_code;
        CALL(resident_80040D68(self, table_8013500C), 0x80128370, 5);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto finish;

    turn_back:
        BLOCK(0x80128384, 4);
        CALL(resident_80041438(self, self->saved_heading() << 4, turn_step), 0x80128394, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8012839C, 2);
        self->kind_byte() = kind_9;
        // Back in the waiting sub-state, the next frame tests the progress byte again, so a change
        // made during the run takes effect there.
        self->mode_sub_state() = one;
    finish:
        JOIN(0x801283A4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_five_mode

BODY(stage_f, func_80127CC0, stage_f_five_mode::mode_2());
BODY(stage_f, func_80127EB8, stage_f_five_mode::mode_3());
BODY(stage_f, func_801281C4, stage_f_five_mode::mode_4());
