// The actor with three progress-selected routines: each places the actor, waits for event code 3 and plays one or two
// sequences in answer. Progress byte 0x800BF8DA at 0xFF moves it from routine 0 to routine 1, and routine 1 hands it on
// to routine 2 once its sequence of table 0x8013535C has ended.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"

namespace stage_f_progress_routine {
namespace {

using namespace stage_f;

// Runs an actor as a state machine on two levels. The dispatcher reads the main state, sets the
// actor up, and from then on calls one of three routines by the index kept in the actor. Each
// routine keeps its place in the phase and reaction step bytes, so one call does a little work and
// the next resumes from there. A routine goes from placing to waiting within one call, turns to
// reacting on a trigger, and then waits again or hands over by rewriting the index. After each run
// the dispatcher clears the event, so an event counts for one frame only.
struct ProgressRoutineActor : Actor {
    // All three routines read this same byte, so a hand-over from one to the next has to put it
    // back to placing.
    FIELD(u8, phase, 0x05)
    FIELD(u8, reaction_step, 0x06)
    FIELD(u8, link_word_number, 0x09)  // the link word, counted from 1, that the set-up hands to resident_80051B04
    FIELD(u8, routine_index, 0x5E)
};

// The index only rises here: routine 0 writes 1, routine 1 writes 2 and routine 2 leaves it alone.
// A lower routine comes back only through the dispatcher's set-up.
struct RoutineIndex {
    enum : u8 { routine_0, routine_1, routine_2 };
};

// The order matters, because routine 0 gets from waiting to reacting by adding 1 to the stored
// phase. With a value outside these three a routine does none of its phases.
struct Phase {
    enum : u8 { placing, waiting, reacting };
};

constexpr u8 byte_0_3 = 3, byte_0_9 = 9, starting_code = 3, sequence_status_255 = 0xFF;
constexpr u8 value_10 = 10;
constexpr s32 resident_80041438_a2 = 256;
// Routines 0 and 1 start sequence_table_80135118 when narrow_test answers 0, routine 2 sequence_table_80135168.

// Routine 0.
struct Routine0Step {
    // The numbers are not a running order. step_0 stands for an answer of one sequence; step_1 and
    // step_3 each pick a second table, and both then lead to step_2, which waits for that second
    // sequence to end.
    enum : u8 { step_0, step_1, step_2, step_3 };
};
constexpr s16 routine_0_heading = 2048;
// Equal to the heading set while placing. Routines 1 and 2 pair their values likewise, 2300 with
// 2300 and 0 with 0, so the two belong together when either is changed.
constexpr s32 routine_0_resident_80041438_a1 = 2048;
constexpr Address sequence_table_80135198 = 0x80135198, sequence_table_80135328 = 0x80135328;

// Routine 1.
struct Routine1Step {
    // Stored when a sequence starts, to say what follows its end: step_0 leads back to waiting,
    // handing_over to routine 2.
    enum : u8 { step_0, handing_over };
};
constexpr s16 routine_1_x = 5749, routine_1_y = -3340, routine_1_z = 7544, routine_1_heading = 2300;
constexpr s32 routine_1_resident_80041438_a1 = 2300;
constexpr Address sequence_table_8013535C = 0x8013535C;

// Routine 2.
struct Routine2Step {
    // step_0 covers the resident table, step_1 the second table and the calls of resident_80041438
    // after it.
    enum : u8 { step_0, step_1 };
};
constexpr s16 routine_2_x = 3984, routine_2_y = -3924, routine_2_z = 9540;
constexpr u8 progress_800BF817_value = 10;
constexpr Address sequence_table_801353F4 = 0x801353F4;
/// What the result byte +0x7A takes before the second sequence of 0x801353F4.
constexpr u8 result_0 = 0, result_29 = 29, result_30 = 30, result_32 = 32;
constexpr s32 resident_80036560_a0 = 5;
constexpr u8 bit_0x80 = 0x80;  // of +0x28

/// Routine 0: it faces 2048 where it stands and answers each event code 3 with the sequence that narrow_test chooses.
Answer routine_0_body() {
    // The lowest 16 of the 24 bytes are the argument area of the MIPS o32 convention; s0 and ra
    // take the 8 bytes above it.
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ProgressRoutineActor> self{s0};
    // phase and step both name register v1, so loading one destroys the other. table is a1, the
    // second argument register, which is why the branches can set it and then share one call.
    constexpr Int phase{v1}, step{v1}, table{a1};

    // A marker gives an address and a count of four-byte instructions up to the next marker:
    // 0x80128594 + 8 * 4 = 0x801285B4. After a CALL the same holds from its return address, so a
    // count and the address after it must change together.
    ROUTINE(0x80128594, 8) {
        frame.open();
        self = a0;
        // Tested on each call before the phase is looked at, so the switch to routine 1 also
        // breaks off a reaction that is still running. Nothing else happens in this call; routine
        // 1 starts on the next one.
        if (progress_800BF8DA != progress_255) goto by_phase;
        BLOCK(0x801285B4, 5);
        // Without these two resets routine 1 would start in whatever phase routine 0 had reached
        // and might never take its own place.
        self->reaction_step() = 0;
        self->phase() = Phase::placing;
        self->routine_index() = RoutineIndex::routine_1;
        goto finish;

    by_phase:
        BLOCK(0x801285C8, 16);
        phase = self->phase();
        if (phase == Phase::waiting) goto waiting;
        if (phase == Phase::reacting) goto reacting;
        if (phase != Phase::placing) goto finish;
        BLOCK(0x80128608, 7);
        self->kind_active_byte() = byte_0_9;
        self->heading() = routine_0_heading;
        CALL(search_ground_height(self), 0x80128624, 4);
        self->reaction_step() = 0;
        self->phase() = Phase::waiting;
    waiting:
        JOIN(0x80128634, 2);
        // A zero answer ends the call, and the dispatcher then clears the event, so a code 3 that
        // arrives while the gate is shut is lost, not kept for later.
        CALL(gate_byte_test(self), 0x8012863C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80128644, 4);
        if (self->event() != starting_code) goto finish;
        BLOCK(0x80128654, 2);
        // narrow_choice comes before narrow_test in each routine. Here the test follows at once;
        // in routine 2 a whole sequence lies between them.
        CALL(narrow_choice(3), 0x8012865C, 2);
        CALL(narrow_test(), 0x80128664, 3);
        if (v0 != 0) goto narrow_test_nonzero;
        BLOCK(0x80128670, 2);
        CALL(resident_80040D68(self, sequence_table_80135118), 0x80128678, 3);
        self->reaction_step() = Routine0Step::step_0;
        goto started;

    narrow_test_nonzero:
        BLOCK(0x80128684, 2);
        CALL(resident_80040D68(self, resident_800A3CD0), 0x8012868C, 5);
        // The second table is settled now, though it starts only when this sequence ends. With
        // 0x800BF9D8 at 0 the step is 1 and 0x80135198 follows; at 10, the value that routine 1
        // writes, it is 3 and 0x80135328 follows. A change of the byte in between has no effect.
        self->reaction_step() = progress_800BF9D8 == 0 ? Routine0Step::step_1 : Routine0Step::step_3;
    started:
        JOIN(0x801286A0, 8);
        // A start has to overwrite the status, since a 0xFF left by an earlier sequence could pass
        // for the end of the new one.
        self->sequence_status() = sequence_status_2;
        self->phase() = self->phase() + 1;
        goto finish;

    reacting:
        BLOCK(0x801286C0, 3);
        // Set again on each reacting frame, ahead of the resident calls; the dispatcher tests this
        // byte once the routine has returned.
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801286CC, 2);
        CALL(resident_8004190C(self), 0x801286D4, 2);
        CALL(resident_80041098(self), 0x801286DC, 4);
        // Until the status reads 0xFF each reacting call ends here, so the step below is examined
        // only after the running sequence has ended.
        if (self->sequence_status() != sequence_status_255) goto finish;
        BLOCK(0x801286EC, 9);
        step = self->reaction_step();
        if (step == Routine0Step::step_0) goto at_step_0;
        if (step == Routine0Step::step_1) goto at_step_1;
        if (step == Routine0Step::step_3) goto at_step_3;
        if (step != Routine0Step::step_2) goto finish;
        BLOCK(0x80128710, 6);
        // Reached with step_2, when the second sequence is over. This way back to waiting does not
        // go through resident_80041438, as that of step_0 does.
        self->reaction_step() = 0;
        self->phase() = Phase::waiting;
        goto finish;

    at_step_0:
        BLOCK(0x80128728, 4);
        // On a zero answer neither phase nor step changes, so the next frame comes back to this
        // call while the status still reads 0xFF.
        CALL(resident_80041438(self, routine_0_resident_80041438_a1, resident_80041438_a2), 0x80128738, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80128740, 2);
        self->phase() = Phase::waiting;
        goto finish;

    at_step_1:
        BLOCK(0x80128748, 3);
        table = sequence_table_80135198;
        goto start_step_table;

    at_step_3:
        BLOCK(0x80128754, 3);
        table = sequence_table_80135328;
    start_step_table:
        JOIN(0x80128760, 5);
        CALL(resident_80040D68(self, word(table)), 0x80128774, 5);
        self->sequence_status() = sequence_status_2;
        // Both two-sequence answers meet here. With 0x800BF9D8 at 10, for example, the step byte
        // runs 3, 2, 0.
        self->reaction_step() = Routine0Step::step_2;
    finish:
        JOIN(0x80128788, 4);
        return frame.ret();
    }
}

/// Routine 1: it stands at its point facing 2300 and answers progress byte 0x800BF9D8 at 10, or event code 3 when
/// narrow_test answers nonzero, with the sequence 0x8013535C, after which it hands on to routine 2.
Answer routine_1_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ProgressRoutineActor> self{s0};
    constexpr Int phase{v1}, step{v1};

    ROUTINE(0x80128798, 20) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (phase == Phase::waiting) goto waiting;
        if (phase == Phase::reacting) goto reacting;
        if (phase != Phase::placing) goto tail;
        BLOCK(0x801287E8, 12);
        self->kind_active_byte() = byte_0_9;
        self->x() = routine_1_x;
        self->y() = routine_1_y;
        self->z() = routine_1_z;
        self->heading() = routine_1_heading;
        // Called after the coordinates are stored, so that the actor it receives already stands at
        // the new point.
        CALL(search_ground_height(self), 0x80128818, 4);
        self->reaction_step() = 0;
        self->phase() = Phase::waiting;
    waiting:
        JOIN(0x80128828, 2);
        // The answer is not used here; the call is made on each waiting frame, before either
        // trigger is tested.
        CALL(resident_8007778C(self), 0x80128830, 4);
        // This trigger needs no event and no narrow_test: with the byte already at 10 the sequence
        // starts on the first waiting frame, which can be the placing call itself.
        if (progress_800BF9D8 != value_10) goto event_test;
        BLOCK(0x80128840, 9);
        progress_800BF9EB = progress_800BF9EB + 1;
        CALL(resident_80040D68(self, sequence_table_8013535C), 0x80128864, 6);
        self->sequence_status() = sequence_status_2;
        self->reaction_step() = Routine1Step::handing_over;
        self->phase() = Phase::reacting;
        goto tail;

    event_test:
        BLOCK(0x8012887C, 4);
        if (self->event() != starting_code) goto tail;
        BLOCK(0x8012888C, 2);
        CALL(narrow_choice(3), 0x80128894, 2);
        CALL(narrow_test(), 0x8012889C, 2);
        if (v0 != 0) goto narrow_test_nonzero;
        BLOCK(0x801288A4, 4);
        // The byte goes to 3 for this answer alone and returns to 9 when it is over. The
        // handing-over answers leave it at 9.
        self->kind_active_byte() = byte_0_3;
        CALL(resident_80040D68(self, sequence_table_80135118), 0x801288B4, 3);
        self->reaction_step() = Routine1Step::step_0;
        goto started;

    narrow_test_nonzero:
        BLOCK(0x801288C0, 2);
        CALL(resident_80040D68(self, sequence_table_8013535C), 0x801288C8, 5);
        // The event path starts the count at 0 and stores 10 in 0x800BF9D8. If a later set-up
        // picks routine 1 with both bytes unchanged, the trigger without an event fires and raises
        // the count from 0 to 1.
        progress_800BF9EB = 0;
        progress_800BF9D8 = value_10;
        self->reaction_step() = Routine1Step::handing_over;
    started:
        JOIN(0x801288DC, 4);
        self->sequence_status() = sequence_status_2;
        self->phase() = Phase::reacting;
        goto tail;

    reacting:
        BLOCK(0x801288EC, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801288F8, 2);
        CALL(resident_80041098(self), 0x80128900, 4);
        if (self->sequence_status() != sequence_status_255) goto tail;
        BLOCK(0x80128910, 7);
        step = self->reaction_step();
        if (step == Routine1Step::step_0) goto at_step_0;
        if (step != Routine1Step::handing_over) goto tail;
        // Index, step and phase change together, so the next frame enters routine 2 at placing and
        // moves the actor to its own point.
        self->routine_index() = RoutineIndex::routine_2;
        self->reaction_step() = 0;
        self->phase() = Phase::placing;
        goto tail;

    at_step_0:
        BLOCK(0x8012892C, 4);
        CALL(resident_80041438(self, routine_1_resident_80041438_a1, resident_80041438_a2), 0x8012893C, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x80128944, 6);
        self->kind_active_byte() = byte_0_9;
        self->phase() = Phase::waiting;
    tail:
        JOIN(0x8012895C, 2);
        // Each path through routine 1 ends with this call, placing and waiting frames included;
        // routines 0 and 2 make it only while reacting.
        CALL(resident_8004190C(self), 0x80128964, 4);
        return frame.ret();
    }
}

/// Routine 2: while progress_800BF816 is nonzero and progress_800BF817 is 10 it answers event code 3 with the resident
/// table at 0x800A3D18 and a second sequence whose table and result byte +0x7A narrow_test and progress byte 0x800BF8DC
/// choose, then calls resident_80041438 until it answers nonzero.
Answer routine_2_body() {
    // The saved registers sit at the top of the frame, above the space that the compiler keeps for its locals.
    constexpr Frame frame{48, 40, s0, ra};
    constexpr Ref<ProgressRoutineActor> self{s0};
    // Offset 16 lies just above the o32 argument area and well below the saved registers at 40.
    constexpr Local<u32> stack_local{16};
    constexpr Int phase{v1}, step{v1}, result_value{v1}, table{a1};

    ROUTINE(0x80128980, 23) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (phase == Phase::waiting) goto waiting;
        if (phase == Phase::reacting) goto reacting;
        if (phase != Phase::placing) goto finish;
        BLOCK(0x801289DC, 16);
        self->kind_active_byte() = byte_0_9;
        self->x() = routine_2_x;
        self->y() = routine_2_y;
        self->z() = routine_2_z;
        self->heading() = 0;
        self->reaction_step() = 0;
        // The OR keeps the other bits of +0x28. Unlike the other two routines, this one does not
        // call search_ground_height after placing.
        self->byte_28() = self->byte_28() | bit_0x80;
        self->phase() = Phase::waiting;
    waiting:
        JOIN(0x80128A1C, 4);
        // The two progress bytes, the gate and the event must all agree in the same frame. If any
        // of them fails, the call ends with nothing started, and the event is gone by the next
        // frame.
        if (progress_800BF816 == 0) goto finish;
        BLOCK(0x80128A2C, 4);
        if (progress_800BF817 != progress_800BF817_value) goto finish;
        BLOCK(0x80128A3C, 2);
        CALL(gate_byte_test(self), 0x80128A44, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80128A4C, 4);
        if (self->event() != starting_code) goto finish;
        BLOCK(0x80128A5C, 2);
        self->kind_active_byte() = byte_0_3;
        CALL(narrow_choice(1), 0x80128A64, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80128A74, 5);
        self->sequence_status() = sequence_status_2;
        self->reaction_step() = Routine2Step::step_0;
        self->phase() = Phase::reacting;
        goto finish;

    reacting:
        BLOCK(0x80128A88, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80128A98, 2);
        CALL(resident_8004190C(self), 0x80128AA0, 2);
        CALL(resident_80041098(self), 0x80128AA8, 4);
        if (self->sequence_status() != sequence_status_255) goto finish;
        BLOCK(0x80128AB8, 8);
        step = self->reaction_step();
        if (step == Routine2Step::step_0) goto choose_table;
        if (step == Routine2Step::step_1) goto at_step_1;
        goto finish;

    choose_table:
        BLOCK(0x80128AD8, 2);
        // Asked once the first sequence has ended, so its answer cannot affect that sequence, only
        // the table that comes second.
        CALL(narrow_test(), 0x80128AE0, 4);
        if (v0 == 0) goto narrow_test_zero;
        BLOCK(0x80128AF0, 4);
        if (progress_800BF8DC == progress_255) goto call_80036560;
        BLOCK(0x80128B00, 3);
        self->result_byte() = result_0;
        goto chosen;

    call_80036560:
        BLOCK(0x80128B0C, 4);
        // The first call gets the address of the stack word and the second gets the word itself,
        // so their order cannot be swapped.
        CALL(resident_80036560(resident_80036560_a0, stack_local.address()), 0x80128B1C, 3);
        CALL(resident_80078894(stack_local), 0x80128B28, 6);
        // The answer of resident_80078894 comes first: zero gives 29 whatever 0x800BF931 holds.
        // With a nonzero answer, 0x800BF931 at 0 gives 30 and at 0xFF gives 32.
        if (v0 == 0) {
            result_value = result_29;
        } else if (progress_800BF931 != progress_255) {
            result_value = result_30;
        } else {
            result_value = result_32;
        }
        self->result_byte() = result_value;
    chosen:
        JOIN(0x80128B40, 2);
        table = sequence_table_801353F4;
        goto start_table;

    narrow_test_zero:
        BLOCK(0x80128B48, 1);
        // This branch does not write +0x7A, which keeps the value it had.
        table = sequence_table_80135168;
    start_table:
        JOIN(0x80128B4C, 4);
        CALL(resident_80040D68(self, word(table)), 0x80128B5C, 5);
        self->sequence_status() = sequence_status_2;
        self->reaction_step() = Routine2Step::step_1;
        goto finish;

    at_step_1:
        BLOCK(0x80128B70, 4);
        // Repeated each frame until the answer is nonzero; only then does the kind byte go from 3
        // back to 9 and the wait begin again.
        CALL(resident_80041438(self, 0, resident_80041438_a2), 0x80128B80, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80128B88, 2);
        self->kind_active_byte() = byte_0_9;
        self->phase() = Phase::waiting;
    finish:
        JOIN(0x80128B90, 5);
        return frame.ret();
    }
}

// The dispatcher calls the routines through these addresses, so each must equal the ROUTINE
// address of its body above.
constexpr Routine routine_0{0x80128594}, routine_1{0x80128798}, routine_2{0x80128980};
constexpr s32 resident_800519E0_a1 = 16, resident_80051B04_a1 = 21, resident_80051B04_a2 = 15, value_34 = 34;
constexpr Cell<u32> set_up_word = resource_ptr_table[21], resource_word = resource_ptr_table[14];
constexpr u8 value_64 = 64;
constexpr s16 value_144 = 144, value_192 = 192, value_288 = 288;

/// The dispatcher: sets the actor up, chooses its routine by progress bytes 0x800BF8DA and 0x800BF8D9, then
/// runs it each frame.
Answer dispatcher() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ProgressRoutineActor> self{s0};
    constexpr Int state{v1}, test{v0}, routine{v1};

    ROUTINE(0x80128BAC, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        // test lives in v0, the register that also carries call answers, so it has to be used
        // before the first CALL.
        test = state < 2;
        if (state == Life::running) goto run;
        BLOCK(0x80128BCC, 2);
        if (test == 0) goto later_states;
        BLOCK(0x80128BD4, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80128BDC, 2);
        goto finish;

    later_states:
        BLOCK(0x80128BE4, 3);
        if (state == Life::resident_step) goto call_8007A624;
        BLOCK(0x80128BF0, 2);
        goto finish;

    set_up:
        BLOCK(0x80128BF8, 11);
        CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, stage_f::set_up_table_80131AC8), 0x80128C24, 2);
        // A nonzero answer leaves before this code advances the main state, so the next call tries
        // the set-up again.
        if (v0 != 0) goto finish;
        BLOCK(0x80128C2C, 8);
        // The number counts from 1 and the index from 0, so number 1 picks word 0. It must be at
        // least 1 by the time this line runs.
        CALL(resident_80051B04(self->link_word(self->link_word_number() - 1), resident_80051B04_a1,
                               resident_80051B04_a2),
             0x80128C4C, 8);
        self->resource() = resource_word;
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x80128C6C, 17);
        self->byte_0B() = value_64;
        self->record_radius() = value_144;
        self->half_84() = value_192;
        self->half_82() = value_288;
        self->half_86() = value_288;
        self->half_58() = 0;
        self->half_54() = 0;
        self->set_up_code() = value_34;
        CALL(resident_80041718(self, value_34, 0), 0x80128CB0, 20);
        // 0x800BF8DA is looked at first: unless it is 0xFF, routine 0 runs whatever 0x800BF8D9
        // holds. With both at 0xFF the actor goes straight to routine 2. 0x800BF8D9 is read only
        // here, so a later change of it does not move a running actor.
        if (progress_800BF8DA != progress_255) {
            self->routine_index() = RoutineIndex::routine_0;
        } else if (progress_800BF8D9 != progress_255) {
            self->routine_index() = RoutineIndex::routine_1;
        } else {
            self->routine_index() = RoutineIndex::routine_2;
        }
        // Clears an event that came before the set-up was done, so the first running frame does
        // not answer it.
        self->event() = 0;
        self->main_state() = self->main_state() + 1;
        goto finish;

    run:
        BLOCK(0x80128D00, 14);
        routine = self->routine_index();
        if (routine == RoutineIndex::routine_0) goto run_routine_0;
        if (routine == RoutineIndex::routine_1) goto run_routine_1;
        if (routine == RoutineIndex::routine_2) goto run_routine_2;
        // An index above 2 runs no routine, but the event is still cleared.
        goto tail;

    run_routine_0:
        BLOCK(0x80128D38, 2);
        CALL(routine_0(self), 0x80128D40, 2);
        goto tail;

    run_routine_1:
        BLOCK(0x80128D48, 2);
        CALL(routine_1(self), 0x80128D50, 2);
        goto tail;

    run_routine_2:
        BLOCK(0x80128D58, 2);
        CALL(routine_2(self), 0x80128D60);
    tail:
        BLOCK(0x80128D60, 4);
        if (self->byte_01() == 0) goto clear_event;
        BLOCK(0x80128D70, 2);
        CALL(resident_800518FC(self), 0x80128D78);
    clear_event:
        BLOCK(0x80128D78, 2);
        // Done after the routine has had its one look. An event that arrives during a reaction is
        // therefore dropped and does not start another answer later.
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80128D80, 2);
        CALL(resident_8007A624(self), 0x80128D88);
    finish:
        BLOCK(0x80128D88, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_progress_routine

BODY(stage_f, func_80128594, stage_f_progress_routine::routine_0_body());
BODY(stage_f, func_80128798, stage_f_progress_routine::routine_1_body());
BODY(stage_f, func_80128980, stage_f_progress_routine::routine_2_body());
BODY(stage_f, func_80128BAC, stage_f_progress_routine::dispatcher());
