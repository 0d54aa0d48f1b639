// The table sequences as routines of their own: wait for byte +0x2B to read 3, install the table, run it to its end.
#include "overlays/stage-z/three-mode-object/three_mode_object.h"

namespace three_mode_object {
namespace {

// These two name the registers s1 and s0 and are shared by both routines. Each routine overwrites
// them, so each frame has to list s1 and s0 beside ra.
constexpr Ref<ThreeModeObject> self{s1};
constexpr Int sub_state{s0};

/// The table 0x8013CA08, which answers 1 on the call on which it ends.
Answer play_8013CA08() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int answer{v0};

    ROUTINE(0x80115668, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        // The sub-state is read once on entry, so a store to +6 takes effect on the next call. If
        // call 1 finds the release byte at 3, call 2 installs the table and call 3 is the first to
        // step it.
        if (sub_state == installing) {
            BLOCK(0x801156DC, 8);
            self->sub_state() = running;
            CALL(install(self, state_table_8013CA08), 0x801156FC, 2);
            // Still the value read on entry, 1 in this branch, although +6 already holds 2.
            self->sequence_status() = sub_state;
            goto nothing;
        }
        BLOCK(0x8011568C, 2);
        if (sub_state < installing) {
            BLOCK(0x801156B4, 4);
            // The byte is tested only while waiting and is not cleared here, so a 3 still present
            // after the table ends starts it again.
            if (self->release_byte() != awaited_value) goto nothing;
            BLOCK(0x801156C4, 4);
            self->sub_state() = installing;
            CALL(resident_80042354(1, 1), 0x801156D4, 2);
            goto nothing;
        }
        BLOCK(0x80115694, 3);
        // A sub-state above 2 changes nothing and answers 0.
        if (sub_state != running) {
            BLOCK(0x801156A0, 2);
            goto nothing;
        }
        BLOCK(0x80115704, 2);
        CALL(resident_80041098(self), 0x8011570C, 4);
        if (self->sequence_status() == SequenceStatus::awaited) {
            BLOCK(0x8011571C, 3);
            self->sub_state() = waiting;
            answer = 1;
            // Jumps past the shared tail, which would overwrite the 1 with 0.
            goto exit;
        }
    nothing:
        BLOCK(0x80115728, 1);
        answer = 0;
    exit:
        BLOCK(0x8011572C, 5);
        return frame.ret();
    }
}

/// A table sequence that finishes by call: +6 = 0, then resident_80042310.
Answer play_table(Address table) {
    constexpr Frame frame{32, 16, s1, ra, s0};

    // The same steps as above, but no answer is set here: the end shows only in +6 and in the
    // closing call.
    ROUTINE(0x80115740, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == installing) {
            BLOCK(0x801157B4, 8);
            self->sub_state() = running;
            CALL(install(self, table), 0x801157D4, 2);
            self->sequence_status() = sub_state;
            goto exit;
        }
        BLOCK(0x80115764, 2);
        if (sub_state < installing) {
            BLOCK(0x8011578C, 4);
            if (self->release_byte() != awaited_value) goto exit;
            BLOCK(0x8011579C, 4);
            self->sub_state() = installing;
            CALL(resident_80042354(1, 1), 0x801157AC, 2);
            goto exit;
        }
        BLOCK(0x8011576C, 3);
        if (sub_state != running) {
            BLOCK(0x80115778, 2);
            goto exit;
        }
        BLOCK(0x801157DC, 2);
        CALL(resident_80041098(self), 0x801157E4, 4);
        if (self->sequence_status() == SequenceStatus::awaited) {
            BLOCK(0x801157F4, 2);
            self->sub_state() = waiting;
            // Reached only on the call that ends the table, after +6 is back at 0.
            CALL(resident_80042310(), 0x801157FC);
        }
    exit:
        BLOCK(0x801157FC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace three_mode_object

BODY(stage_z, func_80115668, three_mode_object::play_8013CA08());
// The block addresses inside play_table are this routine's; the next two start 0xD0 and 0x1A0
// after it.
BODY(stage_z, func_80115740, three_mode_object::play_table(three_mode_object::state_table_8013CA80));
BODY(stage_z, func_80115810, three_mode_object::play_table(three_mode_object::state_table_8013CAB0));
BODY(stage_z, func_801158E0, three_mode_object::play_table(three_mode_object::state_table_8013CAB0));
