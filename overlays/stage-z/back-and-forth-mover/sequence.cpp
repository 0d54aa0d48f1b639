// The mover's first sequence: it moves in y until it touches down, starts two motion descriptors one after the other
// once the main actor's +0x29 is set, then holds for up to 90 frames while a sum of ref_position stays unchanged.
#include "game/scratchpad.h"
#include "overlays/stage-z/back-and-forth-mover/mover.h"

namespace back_and_forth_mover {
namespace {

// Runs one step of a five-step sequence per call, chosen by phase_step. A step whose condition is
// not met returns with phase_step unchanged, so the next call runs it again. The two descriptors
// are chained through +0x70: one step starts a descriptor and overwrites that byte, and the next
// step waits there for 255. The hold ends the sequence by clearing phase_step and choosing phase 2
// or phase 4.
enum SequenceStep { until_touch_down, awaiting_main_actor, second_motion, starting_hold, holding, step_count };

constexpr Table<u32> phase_step_table{0x80109814};
constexpr Address first_descriptor = 0x8013C548, second_descriptor = 0x8013C570, other_second_descriptor = 0x8013C5C8;
constexpr u8 bit_0x20 = 0x20;
constexpr Cell<u32> progress_word_800BF808{
    progress_flags};  // progress_800BF80A and progress_800BF80B in its upper half
// With little-endian bytes, this one compare needs 0x01 at 0x800BF80A and 0x86 at 0x800BF80B.
constexpr u32 upper_half_8601 = 0x86010000;
constexpr int entry_36 = 36, hold_frames = 90;
constexpr u8 byte_0C_9 = 9, byte_0C_2 = 2;  // into +0x0C: 9 on the hold and on leaving to phase 4

constexpr Ref<Mover> self{s0};

/// The 16-bit sum of ref_position's z and y halves, z read first.
u16 reference_sum() {
    // The sum wraps at 16 bits, so 30000 + 40000 gives 4464. An unchanged position gives an
    // unchanged sum, but so does z up 5 with y down 5.
    const u16 z = ref_position->z();
    return z + u16(ref_position->y());
}

Answer play_first_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, next_phase{v1};

    ROUTINE(0x80113A6C, 9) {
        frame.open();
        self = a0;
        // The step indexes a table of five addresses, so 5 or more has to leave before the jump.
        if ((step = self->phase_step()) >= step_count) goto finish;
        BLOCK(0x80113A90, 7);
        JUMP(phase_step_table[step])
        CASE(0x80113AAC, 2) {
            CALL(resident_8004766C(self), 0x80113AB4, 17);
            self->y_speed() += self->y_acceleration();
            // y_speed counts 1/256 units and fine_y 1/65536, hence the shift: a speed of 896 adds
            // 229376, or 3.5 units. The acceleration goes in first, so a run moves by the already
            // raised speed.
            self->fine_y() += self->y_speed() << 8;
            CALL(resident_80041938(self, 0, difference_86_84(self)), 0x80113AF8, 4);
            if (self->flag_29() == 0) goto finish;
            BLOCK(0x80113B08, 5);
            self->y_speed() = 0;
            set_flags_0B(self);
            RUN(0x80113B1C, 0x80113B3C, switch_entry(self, entry_36, 0));
            BLOCK(0x80113B4C, 2);
            goto advance;
        }
        CASE(0x80113B54, 4) {
            if (main_actor->flag_29() == 0) goto finish;
            BLOCK(0x80113B64, 4);
            CALL(resident_80040D68(self, first_descriptor), 0x80113B74, 4);
            self->sequence_progress() = sequence_status_2;
            goto advance;
        }
        CASE(0x80113B84, 4) {
            if (self->sequence_progress() != descriptor_completed) goto finish;
            BLOCK(0x80113B94, 4);
            if (progress_800BF91D != 0) {
                BLOCK(0x80113BAC, 1);
                a1 = other_second_descriptor;
            } else {
                BLOCK(0x80113BA4, 2);
                a1 = second_descriptor;
            }
            BLOCK(0x80113BB0, 4);
            CALL(resident_80040D68(self, a1), 0x80113BC0, 4);
            // Replaces the 255 just seen; left in place, it would let starting_hold pass before
            // the second descriptor has completed.
            self->sequence_progress() = sequence_status_2;
            goto advance;
        }
        CASE(0x80113BD0, 4) {
            if (self->sequence_progress() != descriptor_completed) goto finish;
            BLOCK(0x80113BE0, 8);
            self->byte_0C() = byte_0C_9;
            self->reference_sum() = reference_sum();
            // Does nothing while entry 36 from the first step is still current; the parameter 4 is
            // passed on only if another entry has become current since.
            RUN(0x80113C00, 0x80113C20, switch_entry(self, entry_36, 4));
            BLOCK(0x80113C30, 13);
            self->hold_countdown() = hold_frames;
            progress_800BFA07 |= bit_0x20;
            ++self->phase_step();
            goto finish;
        }
        CASE(0x80113C64, 7) {
            if ((progress_word_800BF808 & 0xFFFF0000) == upper_half_8601) {
                BLOCK(0x80113C80, 2);
                CALL(resident_80042354(1, 3), 0x80113C88, 4);
                self->byte_0C() = byte_0C_9;
                // Set after the call because next_phase is in v1, which a call need not preserve.
                next_phase = final_sequence;
                goto leave;
            }
            BLOCK(0x80113C98, 7);
            // From 90, the 90th run of this step reaches 0 and leaves without comparing the sums.
            if (--self->hold_countdown() > 0) {
                BLOCK(0x80113CB4, 7);
                // The field is s16, so the fresh sum must be too: 40000 is stored as -25536 and
                // would not match as u16.
                const s16 sum = reference_sum();
                if (sum == self->reference_sum()) goto finish;
            }
            BLOCK(0x80113CD0, 3);
            self->byte_0C() = byte_0C_2;
            next_phase = moving;
        leave:
            JOIN(0x80113CDC, 11);
            // Both ways out of the hold meet here. The step returns to 0 for the next time this
            // phase runs, and bit 0x20 is cleared, so it is set just for the hold.
            self->reference_sum() = 0;
            self->phase_step() = until_touch_down;
            self->phase() = next_phase;
            progress_800BFA07 &= ~bit_0x20;
            goto finish;
        }
        END_JUMP

    advance:
        BLOCK(0x80113D08, 3);
        ++self->phase_step();
    finish:
        JOIN(0x80113D14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace back_and_forth_mover

BODY(stage_z, func_80113A6C, back_and_forth_mover::play_first_sequence());
