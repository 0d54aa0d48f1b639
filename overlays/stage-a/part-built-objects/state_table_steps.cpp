// The steps that install a state table and run it until the record's state-table status, byte +0x70, reads 255.
#include "overlays/stage-a/part-built-objects/part_built_object.h"

using namespace object_steps;

namespace part_built_objects {
namespace {

// A run goes from choosing to either running_table or final_state, and running_table leads on to
// final_state. No branch handles final_state, so once there each call returns without doing
// anything.
enum State { choosing, running_table, final_state };
enum TableStep { awaiting_install, running };

constexpr Address state_table = 0x8014597C;
constexpr int installed = 1, end_value = 255;  // of the state-table status, byte +0x70

Answer state_table_steps() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PartBuiltObject> self{s1};
    constexpr Int state{s0};

    ROUTINE(0x801267D4, 12) {
        frame.open();
        self = a0;
        state = self->state();
        RUN(0x80126810, 0x801268A0, run_state_table_steps(self, state));
        BLOCK(0x801268C4, 5);
        return frame.ret();
    }
}

}  // namespace

Answer run_state_table_steps(Ptr<PartBuiltObject> self, Int state) {
    SECTION(0x80126810) {
        if (state == choosing) {
            BLOCK(0x80126810, 7);
            // Only the stored state changes here, not the `state` argument the caller read
            // beforehand, so the chosen state first acts on the next call.
            self->state() = progress_800BF8F5 == progress_255 ? final_state : running_table;
            return done();
        }
        if (state != running_table) return done();
        BLOCK(0x8012682C, 6);
        SELECT(self->sub_state())
        WHEN(awaiting_install) {
            BLOCK(0x80126844, 5);
            // The sub-state stays at awaiting_install while this progress byte is nonzero, so the
            // install is tried again on the next call.
            if (progress_800BF80F) return done();
            BLOCK(0x80126858, 3);
            self->sub_state() = running;
            CALL(resident_80042354(1, 2), 0x80126864, 5);
            CALL(resident_object_set_state_table(self, 0, state_table), 0x80126878, 2);
            // Stored after the install call, this overwrites any 255 still in the status, which
            // the running step would take for the end of the table.
            self->state_table_status() = installed;
        }
        WHEN(running) {
            BLOCK(0x80126880, 2);
            CALL(resident_80041098(self), 0x80126888, 4);
            if (self->state_table_status() != end_value) return done();
            BLOCK(0x80126898, 2);
            // The sub-state goes back to 0 before the state moves on, so the next state does not
            // inherit `running`.
            self->sub_state() = awaiting_install;
            CALL(resident_80042310(), 0x801268A0, 7);
            ++self->state();
        }
        return done();
    }
}

}  // namespace part_built_objects

BODY(stage_a, func_801267D4, part_built_objects::state_table_steps());
