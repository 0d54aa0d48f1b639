// The oscillation of the attached object as a step of its own, and its companion spawn alone: both are coded again
// inside the object's behaviour and set-up.
#include "overlays/stage-e/attached-strip-object/attached_object.h"

namespace stage_e::attached_object {
namespace {

/// A nonzero trigger flag +0x2B restarts the oscillation; otherwise the phase turns, and a full turn lowers a nonzero
/// amplitude by 8. Attachment mode 2 does neither.
Answer oscillate() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<AttachedObject> self{a0};
    constexpr Int q{v0};

    ROUTINE(0x8012ABB4, 6) {
        frame.open();
        if (self->mode() == mode_2) goto leave;
        BLOCK(0x8012ABCC, 4);
        if (self->trigger_flag() == 0) goto turn;
        BLOCK(0x8012ABDC, 10);
        q = size_steps(self->part_record()->hang_length());
        if (q != 0) goto not_smallest;
        BLOCK(0x8012AC04, 2);
        q = fewest_steps;
        goto restart;
    not_smallest:
        BLOCK(0x8012AC0C, 3);
        if (s32(q) < most_steps + 1) goto restart;
        BLOCK(0x8012AC18, 1);
        q = most_steps;
    restart:
        JOIN(0x8012AC1C, 7);
        self->phase() = 0;
        self->amplitude() = amplitude_step * q;
        CALL(resident_80074590(oscillation_call, 0, 0), 0x8012AC38, 2);
        goto leave;
    turn:
        BLOCK(0x8012AC40, 9);
        {
            const u16 phase = (self->phase() + phase_step) & 0xFFF;
            self->phase() = phase;
            if (phase >= phase_step) goto leave;
        }
        BLOCK(0x8012AC64, 2);
        if (self->amplitude() == 0) goto leave;
        BLOCK(0x8012AC6C, 2);
        self->amplitude() = self->amplitude() - amplitude_step;
    leave:
        JOIN(0x8012AC74, 4);
        return frame.ret();
    }
}

/// Spawns the companion of the parent record in a0; nothing is answered.
Answer spawn_companion() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<AttachedObject> parent{s0};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x8012AB50, 8) {
        frame.open();
        parent = a0;
        CALL(allocate_companion(), 0x8012AB70, 3);
        companion = v0;
        if (!companion) goto leave;
        BLOCK(0x8012AB7C, 10);
        fill_companion(companion, parent);
    leave:
        JOIN(0x8012ABA4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::attached_object

BODY(stage_e, func_8012AB50, stage_e::attached_object::spawn_companion());
BODY(stage_e, func_8012ABB4, stage_e::attached_object::oscillate());
