// The step that belongs to the kind of record a subject holds: the held record's type byte picks the routine that runs
// it.
#include "game/stage-o/subject_record.h"

namespace stage_o::hold_steps {
namespace {

/// The state machines, by the type byte of the held record that they serve (the names are those of their bodies).
constexpr Routine run_second_machine{0x8010C268}, run_first_machine{0x8010C7EC};
constexpr u8 held_type_71 = 71, held_type_1 = 1;

/// a1: the mode, handed on as a2 (0 lets the callee run its state step). v0: the callee's, or 1 for another type.
Answer run_held_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SubjectRecord> subject{a0};
    constexpr Ref<Actor> held{a1};
    constexpr Int mode{a2}, type{v1}, type_1_value{v0};

    ROUTINE(0x8010CE90, 9) {
        mode = a1;
        frame.open();
        // The held word is not tested: 0 or 1 makes the type come from guest address 2 or 3.
        held = subject->held();
        type = held->type_02();
        type_1_value = held_type_1;
        if (type == held_type_71) {
            BLOCK(0x8010CEB4, 2);
            CALL(run_second_machine(subject, held, mode), 0x8010CEBC, 2);
            goto finish;
        }
        BLOCK(0x8010CEC4, 2);
        if (type == type_1_value) {
            BLOCK(0x8010CECC, 2);
            CALL(run_first_machine(subject, held, mode), 0x8010CED4);
        }
    finish:
        BLOCK(0x8010CED4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::hold_steps

BODY(stage_o, func_8010CE90, stage_o::hold_steps::run_held_step());
