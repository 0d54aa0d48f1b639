// Steps of the nine-kind class that also stand alone as routines, and two small state machines that end by showing the
// progress count (progress_number_text).
#include "overlays/stage-z/kind-dispatcher/state_226_sequence.h"

namespace stage_z::kind_object {
namespace {

// Each routine here is entered on its own with the record in a0 and, except for clear_parent,
// opens a stack frame that keeps the caller's s0. The gated call, the two set-ups and the clearing
// of the parent take the same steps as the driver's sections but are separate copies, so a change
// to one does not reach the other; they share the helpers and constants of kind_object.h. The two
// progress-count routines go by the record's state byte and finish by setting byte_01 to 1.
constexpr Ref<KindObject> self{s0};

/// With progress_800BF816 clear, or progress_800BF817 at another value, resident_800517F8 is not called.
constexpr u8 called_800BF817 = 3;

Answer progress_gated_call() {
    constexpr Frame frame{24, 16, ra, s0};

    STORES(0x8013275C, 0x80132760);
    ROUTINE(0x80132750, 9) {
        frame.open();
        self = a0;
        // Both conditions must hold: progress_800BF816 nonzero and progress_800BF817 equal to 3.
        // Otherwise byte_01 keeps its value.
        if (progress_800BF816 != 0) {
            BLOCK(0x80132774, 4);
            if (progress_800BF817 == called_800BF817) {
                BLOCK(0x80132784, 2);
                CALL(resident_800517F8(self), 0x8013278C, 2);
                self->byte_01() = 1;
            }
        }
        JOIN(0x80132794, 4);
        return frame.ret();
    }
}

/// Steps the main actor into object state 226 once its +0x05 reads 0, and shows the progress count on every frame.
Answer progress_count_through_state_226() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int b{v1};
    constexpr int state_226 = 226;

    STORES(0x801328E0, 0x801328EC, 0x801328F0);
    ROUTINE(0x801328DC, 10) {
        frame.open();
        self = a0;
        // main and b are both loaded before the shared sequence runs, in the same order as in
        // sequence_b of step_main_actor_states, which also passes 226.
        state_226_sequence::main = main_actor;
        b = self->state();
        RUN(0x80132904, 0x8013299C, state_226_sequence::change_state_and_show_progress_count(b, state_226));
        BLOCK(0x801329A4, 7);
        self->byte_01() = 1;
        return frame.ret();
    }
}

/// Shows the progress count, with a resident_80074590 call while the state byte is 0.
Answer progress_count_with_call() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int value_146 = 146;

    STORES(0x801329C4, 0x801329CC);
    ROUTINE(0x801329C0, 8) {
        frame.open();
        self = a0;
        // The state byte becomes 1 in the same pass, so while it stays nonzero later passes skip
        // the call with 146 and only show the count.
        if (self->state() == 0) {
            BLOCK(0x801329E0, 5);
            self->state() = 1;
            CALL(resident_80074590(value_146, 0, 0), 0x801329F4);
        }
        BLOCK(0x801329F4, 2);
        CALL(progress_number_text(self), 0x801329FC, 2);
        CALL(resident_800517F8(self), 0x80132A04, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

Answer progress_set_up() {
    constexpr Frame frame{24, 16, ra, s0};

    STORES(0x80132AD4, 0x80132AD8);
    ROUTINE(0x80132AC8, 10) {
        frame.open();
        self = a0;
        // The limit is 2: progress 1 takes 85 at once, while 2 goes on to the second test and
        // takes 86 unless progress_800BF92E is 255.
        if (progress_800BFA11 < value_86_progress) goto takes_85;
        BLOCK(0x80132AF0, 4);
        if (progress_800BF92E == progress_255) goto takes_85;
        BLOCK(0x80132B18, 3);
        CALL(resident_80051B70(self, argument_12, value_86), 0x80132B24, 2);
        self->variant_byte() = 1;
        goto picked;
    takes_85:
        BLOCK(0x80132B00, 4);
        CALL(resident_80051B70(self, argument_12, value_85), 0x80132B10, 2);
        self->variant_byte() = 0;
    picked:
        BLOCK(0x80132B2C, 10);
        mark_progress_set_up(self);
        return frame.ret();
    }
}

Answer clear_parent() {
    // Works straight from a0, makes no call and changes no saved register, so it needs no stack
    // frame.
    constexpr Ref<KindObject> record{a0};

    ROUTINE(0x80132B54, 2) {
        record->parent() = nullptr;
        return ret();
    }
}

Answer take_random_pose() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int random{v0};

    STORES(0x80132B68, 0x80132B70);
    ROUTINE(0x80132B5C, 8) {
        frame.open();
        self = a0;
        self->resource() = resource_800ECF80;
        CALL(resident_rand(), 0x80132B7C, 6);
        // Only the low two bits of the draw count: 11 gives 3, and so number 17. The second
        // resident_rand call replaces the value in v0.
        CALL(resident_80077B38(self, table_80140E40, first_pose_number + (random & 3)), 0x80132B94, 8);
        clear_for_pose(self);
        CALL(resident_rand(), 0x80132BB4, 12);
        take_pose(self, random);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_80132750, kind_object::progress_gated_call());
BODY(stage_z, func_801328DC, kind_object::progress_count_through_state_226());
BODY(stage_z, func_801329C0, kind_object::progress_count_with_call());
BODY(stage_z, func_80132AC8, kind_object::progress_set_up());
BODY(stage_z, func_80132B54, kind_object::clear_parent());
BODY(stage_z, func_80132B5C, kind_object::take_random_pose());
