// The closing hold phase: a 20-call wait in which the record at 0x800E8008 receives the object's position, then the
// progress word 0x800BF85C raised by one, progress byte 0x800BF9C9 moved from 63 to 255, and a final step that may
// write 0 to object_gate_byte.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// The steps only move forward: set-up runs straight into the first wait call, the wait ends by
// incrementing to final_step, and done_step has no branch of its own, so later calls just return.
enum Step : u8 { set_up_step, wait_step, final_step, done_step };

// Set-up and the first countdown share a call, so the counter reads 19 after the first call, 16
// after the fourth, where the extra call is made, and 0 after the twentieth.
constexpr int wait_calls = 20, call_at_count = 16, value_16 = 16, value_3 = 3;
constexpr u8 value_63 = 63, value_255 = 255;  // values of progress_800BF9C9

constexpr Ref<PhaseObject> self{s0};

Answer closing_hold_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, t{v0}, g{v1};

    ROUTINE(0x80125A20, 8) {
        frame.open();
        self = a0, a3 = 1;
        if ((step = self->step_06()) != wait_step) {
            RUN(0x80125A40, 0x80125A64, section::pass_tree_of_three(step));
            SELECT(step)
            WHEN(set_up_step) {
                BLOCK(0x80125A6C, 5);
                self->step_06() = a3;
                CALL(resident_80077C40(self, table_80142108, 0, a3), 0x80125A80, 3);
                self->angle_58() = 0;
                self->wait_counter() = wait_calls;
                goto wait_countdown;
            }
            WHEN(final_step) {
                BLOCK(0x80125B50, 9);
                self->step_06() = done_step;
                record_800E8008->byte_64() = 0;  // the main actor's byte +0x1EC
                // A wait that found 63 has already written 255, so this exit leaves both
                // progress_800BF841 and the gate byte as they are.
                if (progress_800BF9C9 == value_255) goto epilogue;
                BLOCK(0x80125B74, 5);
                g = progress_800BF9C3;
                progress_800BF841 = 0;
                // The gate is cleared when bit 0x80 is set or the value is 0; 0x81 and 0 clear it,
                // while 1 leaves it.
                if (g & 0x80) goto clear_gate;
                BLOCK(0x80125B88, 2);
                if (g) goto epilogue;
            clear_gate:
                BLOCK(0x80125B90, 1);
                object_gate_byte = 0;
            }
            goto epilogue;
        }
    wait_countdown:
        BLOCK(0x80125A8C, 8);
        if ((t = s16(--self->wait_counter())) == 0) {
            BLOCK(0x80125AAC, 15);
            ++self->step_06();
            // The arcs and runs subtract this word from their frame counts, so each finished hold
            // makes those set up later one frame shorter.
            frame_shortening = frame_shortening + 1;
            if (progress_800BF9C9 == value_63) {
                BLOCK(0x80125AE8, 3);
                progress_800BF9C9 = value_255;
            }
        } else {
            BLOCK(0x80125AF4, 2);
            if (t == call_at_count) {
                BLOCK(0x80125AFC, 4);
                CALL(resident_80074590(value_16, value_3, 0), 0x80125B0C, 1);
            }
        }
        JOIN(0x80125B10, 16);
        // Both branches meet here, so the record gets the position on the call that ends the wait
        // too, but not in the final step.
        copy_position_into_record_800E8008(self);

    epilogue:
        BLOCK(0x80125B94, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80125A20, stage_z::phase_object::closing_hold_body());
