// The child's behaviour: set up by the progress bytes 0x800BF873, 0x800BF9FA and 0x800BF871, it runs the offset worker
// on every run frame off the short path and, once the gate bit is set, the step sequence (skipped when the bit is set
// from the start).
#include "game/stage_objects.h"
#include "overlays/stage-e/linked-child/linked_child.h"

namespace stage_e_linked_child {
namespace {

constexpr Routine step_sequence_routine{0x801279AC};
// The body behind this address is offset_worker in offset_workers.cpp, so its sub-states and the
// phases here advance separately on the same record.
constexpr Routine offset_worker{0x801276E4};

/// Values of LinkedChild::phase_05 in state 1.
struct Phase {
    // The order matters: phase_1 and sequence both leave by adding 1, so phase_1 has to be
    // followed by sequence and sequence by phase_3. Phase_3 has no work of its own beyond the
    // offset worker.
    enum : u8 { phase_0, phase_1, sequence, phase_3 };
};

constexpr s32 resident_80051B70_a1 = 12, resident_80051B70_a2 = 4;
constexpr u8 linked_byte_3F = 16;  // into the linked record (+0xC0) at set-up

// Its set-up x, by byte 0x800BF873 (progress_800BF873): 0 or not.
constexpr s16 x_with_873_clear = 0x4408, x_with_873_set = 0x4828, set_up_y = -6810, set_up_z = 0x2340;
constexpr s16 linked_half_0_with_873_clear = 0x420;
constexpr s16 child_half_80 = 0x470, child_half_82 = 0x8E0, child_half_84 = 0x28, child_half_86 = 0x50;

/// The values of progress_800BF9FA and progress_800BF871 at which the set-up offset is 0.
constexpr u8 value_9FA_24 = 24, value_871_13 = 13;
// A mask, not a bit number: 4 is bit 2 of the byte, as the 2 below is bit 1.
constexpr u8 sequence_gate_bit = 4;  // of progress_800BFA06: it moves the phases on
constexpr u8 sequence_running = 2;   // of progress_800BF9F0

// The step sequence.
constexpr Table<Routine> step_table{0x80109CB0};
// The jump below has one case for each of these steps. A changed count has to match both the table
// and the cases, since the count is the bound that guards the table lookup.
constexpr u32 sequence_step_count = 5;
constexpr Address resident_8006CC1C_a1 = 0x80137660;  // an address in overlay data
constexpr s32 resident_8006CC1C_a2 = 64;
constexpr s16 countdown_start = 48;

/// The child's first run.
void set_up(Ptr<LinkedChild> child) {
    // The other flag bits are kept. The linked record is written without a test, so this runs
    // after the resident call at the head of the set-up state has returned 0.
    child->flags_0D() |= 4;
    child->linked_record()->byte_3F() = linked_byte_3F;
    child->kind_active_byte() = 1;
    child->main_state() = u8(child->main_state() + 1);
}

// Gives the child its place and clears what the later states count with: sequence step, rise speed
// and the request pair. The offset is not touched here, because the caller derives it from the
// progress bytes afterwards.
void set_up_place_and_halves(Ptr<LinkedChild> child, Int x) {
    child->x() = x;
    child->half_80() = child_half_80;
    child->half_82() = child_half_82;
    child->half_84() = child_half_84;
    child->half_86() = child_half_86;
    child->y() = set_up_y;
    child->z() = set_up_z;
    child->byte_29() = 0;
    child->byte_2B() = 0;
    child->sequence_step() = 0;
    child->rise_speed() = 0;
    child->half_4A() = 0;
    child->half_54() = 0;
    child->half_56() = 0;
    child->request_flag() = Request::none;
    child->request_counter() = 0;
}

// Dispatches on the main state. The set-up state places the child and picks its offset, the
// running state drives the phases and the offset worker, and the hand-off state makes a single
// resident call.
Answer child_behaviour() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<LinkedChild> self{s0};
    constexpr Int main_state{s1}, one{s2}, x{v1}, offset{v0}, phase{v1};

    ROUTINE(0x80127AF8, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // Both the main state and this 1 sit in saved registers, so they outlast the calls below.
        // Each is later stored in byte_01, the main state on the short path and this 1 after the
        // offset worker.
        one = 1;
        RUN(0x80127B20, 0x80127B4C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80127B54, 3);
            CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x80127B60, 2);
            // A nonzero answer leaves before the main state is advanced, so the next run enters
            // set-up again and repeats the call.
            if (v0 != 0) goto finish;
            BLOCK(0x80127B68, 15);
            set_up(self);
            if (progress_800BF873 != 0) goto with_873_set;
            BLOCK(0x80127BA4, 5);
            self->linked_record()->half_00() = linked_half_0_with_873_clear;
            x = x_with_873_clear;
            goto placed;
        with_873_set:
            BLOCK(0x80127BB8, 4);
            self->linked_record()->half_00() = 0;
            x = x_with_873_set;
        placed:
            JOIN(0x80127BC8, 28);
            set_up_place_and_halves(self, x);
            // The child starts at the lowest offset when three tests all fail: 9FA at 24, 871 at
            // 13, and 873 nonzero. With 9FA = 10, 871 = 5 and 873 = 0 it starts at -1024; with 873
            // = 1 instead it starts at 0.
            if (progress_800BF9FA == value_9FA_24) goto offset_0;
            BLOCK(0x80127C38, 4);
            if (progress_800BF871 == value_871_13) goto offset_0;
            BLOCK(0x80127C48, 4);
            if (progress_800BF873 != 0) goto offset_0;
            BLOCK(0x80127C58, 2);
            offset = lowest_offset;
            goto offset_set;
        offset_0:
            BLOCK(0x80127C60, 2);
            offset = 0;
        offset_set:
            JOIN(0x80127C68, 6);
            self->offset() = offset;
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x80127C80, 4);
            // The short path needs an offset of 0 together with either 9FA at 24 or 873 nonzero. A
            // child at -300 still goes through the phases when 9FA is 24, so its offset keeps
            // being worked.
            if (progress_800BF9FA != value_9FA_24) {
                BLOCK(0x80127C90, 4);
                if (progress_800BF873 == 0) goto phases;
            }
            if (self->offset() != 0) goto phases;
            BLOCK(0x80127CA0, 2);
            // The short path runs neither the phases nor the offset worker. Its two resident calls
            // come in the opposite order to those after the worker.
            CALL(resident_800517F8(self), 0x80127CA8, 3);
            self->byte_01() = main_state;
            CALL(resident_80077EBC(self), 0x80127CB4, 2);
            goto finish;
        phases:
            BLOCK(0x80127CBC, 4);
            phase = self->phase_05();
            if (phase == Phase::phase_1) goto phase_1;
            RUN(0x80127CCC, 0x80127CEC, section::pass_short_tree_of_three(phase));
            SELECT(phase)
            WHEN(Phase::phase_0) {
                BLOCK(0x80127CF4, 5);
                // This choice is made once. A gate bit that is already set leads to phase_3 and so
                // past the sequence; a clear one leads to phase_1, which waits for it. The offset
                // worker still runs on this frame.
                v0 = (progress_800BFA06 & sequence_gate_bit) ? Phase::phase_3 : Phase::phase_1;
                JOIN(0x80127D08, 2);
                self->phase_05() = v0;
                goto worker;
            }
            WHEN(Phase::sequence) {
                BLOCK(0x80127D48, 2);
                CALL(step_sequence_routine(self), 0x80127D50, 2);
                // Zero means the sequence is still going, and the phase stays. On 1 the running
                // bit is taken back before the phase moves to phase_3, which ends the calls to the
                // sequence.
                if (v0 == 0) goto worker;
                BLOCK(0x80127D58, 6);
                progress_800BF9F0 &= ~sequence_running;
                goto advance;
            }
            else goto others;
        phase_1:
            BLOCK(0x80127D10, 7);
            if (!(progress_800BFA06 & sequence_gate_bit)) goto worker;
            BLOCK(0x80127D2C, 7);
            // The running bit is raised and the step index zeroed before the phase moves on. The
            // first sequence step runs on the next run frame, because this one goes on to the
            // worker.
            progress_800BF9F0 |= sequence_running;
            self->sequence_step() = 0;
            goto advance;
        advance:
            JOIN(0x80127D70, 2);
            // Shared by two phases: 1 becomes 2 when the gate opens, and 2 becomes 3 when the
            // sequence is over.
            self->phase_05() = u8(self->phase_05() + 1);
            goto worker;
        others:
            BLOCK(0x80127D78, 1);
        worker:
            JOIN(0x80127D7C, 2);
            CALL(offset_worker(self), 0x80127D84, 4);
            self->byte_01() = one;
            CALL(resident_80077EBC(self), 0x80127D94, 2);
            CALL(resident_800517F8(self), 0x80127D9C, 2);
            goto finish;
        }
        WHEN(Life::hand_off) {
            BLOCK(0x80127DA4, 2);
            CALL(resident_8007A624(self), 0x80127DAC);
        }
    finish:
        BLOCK(0x80127DAC, 6);
        return frame.ret();
    }
}

/// One step of the step sequence, through the step table: resident calls on the record at 0x800E8008 (main_actor
/// +0x188), a wait on the parent and a countdown. 1 when step block 80127AC0 finds byte 0x800E806E at 3.
Answer step_sequence() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Ref<LinkedChild> self{s0};
    constexpr Ref<Record800E8008> record{s1};
    constexpr Int step{v1}, countdown{v1};

    ROUTINE(0x801279AC, 11) {
        frame.open();
        self = a0;
        record = record_800E8008;
        // The unsigned comparison keeps an index of 5 or more away from the table; such a call
        // does nothing and answers 0.
        if (u32(step = self->sequence_step()) >= sequence_step_count) goto not_over;
        BLOCK(0x801279D8, 7);
        JUMP(step_table[step])
        CASE(0x801279F4, 2) {
            CALL(resident_8006E1C0(stage_objects::a0_7), 0x801279FC, 14);
            // The reference position is copied into the record's point before the resident call
            // that takes the record. This step does not wait, so it advances on its first call.
            record->point_38()->z() = ref_position->z();
            record->point_38()->x() = ref_position->x();
            record->point_38()->y() = ref_position->y();
            CALL(resident_8006CC1C(record, resident_8006CC1C_a1, resident_8006CC1C_a2), 0x80127A34, 2);
            goto advance;
        }
        CASE(0x80127A3C, 2) {
            CALL(resident_8006CDCC(record), 0x80127A44, 3);
            // The step repeats its resident call until the answer is exactly 1; another nonzero
            // value keeps it waiting.
            if (v0 != 1) goto not_over;
            BLOCK(0x80127A50, 5);
            goto advance;
        }
        CASE(0x80127A64, 6) {
            // Holds the sequence until the parent's +0x4A is 0, then loads the countdown for the
            // next step.
            if (self->parent().as<ChildParent>()->half_4A() != 0) goto not_over;
            BLOCK(0x80127A7C, 4);
            self->countdown() = countdown_start;
            goto advance;
        }
        CASE(0x80127A8C, 4) {
            countdown = self->countdown();
            // The test comes before the decrement, so a countdown of 48 takes 48 calls to reach 0
            // and the 49th call moves on.
            if (countdown == 0) goto countdown_over;
            BLOCK(0x80127A9C, 2);
            self->countdown() = s16(countdown - 1);
            goto not_over;
        countdown_over:
            BLOCK(0x80127AA4, 2);
            CALL(resident_8006E1E4(), 0x80127AAC, 1);
            goto advance;
        }
        CASE(0x80127AC0, 4) {
            // The last step answers 1 without advancing the index, so the index stays in range.
            // The caller stops calling by leaving its sequence phase, and zeroes the index
            // whenever it starts the sequence.
            if (record->byte_66() != Byte66::value_3) goto not_over;
            BLOCK(0x80127AD0, 2);
            CALL(resident_80042310(), 0x80127AD8, 2);
            v0 = 1;
            goto finish;
        }
        END_JUMP
    advance:
        JOIN(0x80127AB0, 4);
        // Falls through to the 0 answer, so a call completes at most one step and the next step
        // begins on the following call.
        self->sequence_step() = u8(self->sequence_step() + 1);
    not_over:
        BLOCK(0x80127AE0, 1);
        v0 = 0;
    finish:
        JOIN(0x80127AE4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_linked_child

BODY(stage_e, func_80127AF8, stage_e_linked_child::child_behaviour());
BODY(stage_e, func_801279AC, stage_e_linked_child::step_sequence());
