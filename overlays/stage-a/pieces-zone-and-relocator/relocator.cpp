// The main actor relocation handler: in its acting state it narrows its range test, or puts the main actor at a fixed
// x/z once and ends.
#include "game/compare_tree.h"
#include "game/stage_objects.h"

namespace {

/// Values of the sub-state in the acting state.
enum ActingSubState { narrowing = 1, relocating_2, relocating_3 };

/// Values of its byte +4 between the set-up and the end.
struct RelocatorState {
    // The set-up reaches waiting by adding 1 to main_state, so these values must stay consecutive
    // and follow the set-up value.
    enum : u8 { waiting = 1, acting };
};

constexpr int argument_12 = 12, argument_65 = 65;
constexpr int active_value = 1;  // of the kind/active byte
constexpr int narrow_offset = 90, narrow_extent = 80;
constexpr int target_x = 16129, target_z = 7743, id_27 = 27, argument_48 = 48;
constexpr int relocation_bit = 2;  // in progress_800BFA44

constexpr Ref<Actor> self{s0};

// Runs again on each call until resident_80051B70 answers zero. A nonzero answer returns before
// any field is written here and leaves main_state on set-up, which is what brings the next try.
Answer set_up() {
    constexpr Int try_again{v0};

    SECTION(0x80140E68) {
        BLOCK(0x80140E68, 3);
        CALL(resident_80051B70(self, argument_12, argument_65), 0x80140E74, 2);
        if (try_again) return done();
        BLOCK(0x80140E7C, 14);
        self->reach() = 60;
        // Kept at double the reach, 2 * 60 = 120, so change the two together.
        self->twice_reach() = 120;
        self->vertical_offset() = 160;
        self->kind_active_byte() = active_value;
        self->vertical_extent_86() = 136;
        self->flag_29() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        CALL(resident_800517F8(self), 0x80140EB4, 5);
        // Raised last, so the waiting branch finds all the fields above already filled.
        ++self->main_state();
        return done();
    }
}

Answer act() {
    SECTION(0x80140EE0) {
        BLOCK(0x80140EE0, 3);
        self->byte_01() = true;
        CALL(resident_80077E7C(self), 0x80140EEC, 2);
        CALL(resident_800517F8(self), 0x80140EF4, 7);
        SELECT(self->sub_state_05())
        WHEN(narrowing) {
            // once_flag limits the narrowing to one call: the first finds 0, cuts the offset from
            // 160 to 90 and the extent from 136 to 80, then raises the flag, and later calls skip
            // the block.
            IF (AT(0x80140F14, 4, self->once_flag() == 0)) {
                BLOCK(0x80140F24, 7);
                self->vertical_offset() = narrow_offset;
                self->vertical_extent_86() = narrow_extent;
                ++self->once_flag();
            }
        }
        // Both sub-states take the same path, and no assignment here depends on which of them it
        // was.
        WHEN(relocating_2, relocating_3) {
            BLOCK(0x80140F40, 3);
            CALL(resident_80042354(1, 1), 0x80140F4C, 14);
            // Only x and z are assigned; there is no target for y.
            main_actor->x() = target_x;
            main_actor->z() = target_z;
            progress_800BFA44 |= relocation_bit;
            CALL(resident_8004D4C4(id_27, 1, area_number.address, main_actor), 0x80140F84, 2);
            CALL(resident_8004B0D8(self), 0x80140F8C, 2);
            CALL(resident_80040B48(argument_48), 0x80140F94, 3);
            // Makes the relocation happen once: the next call takes the end-state branch instead
            // of moving the main actor again.
            self->main_state() = Life::end_state;
        }
        return done();
    }
}

Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int handler_state{v1};

    ROUTINE(0x80140E10, 9) {
        frame.open();
        self = a0, s1 = 1;
        // The state is read once per call, so a branch that changes main_state takes effect on the
        // next call.
        handler_state = self->main_state();
        RUN(0x80140E34, 0x80140E60, section::pass_tree_of_four(handler_state));
        SELECT(handler_state)
        WHEN(Life::set_up) RUN(0x80140E68, 0x80140EB4, set_up());
        WHEN(RelocatorState::waiting) {
            BLOCK(0x80140EC8, 2);
            CALL(resident_8007778C(self), 0x80140ED0, 2);
            CALL(resident_800517F8(self), 0x80140ED8, 2);
        }
        WHEN(RelocatorState::acting) RUN(0x80140EE0, 0x80140F94, act());
        WHEN(Life::end_state) {
            BLOCK(0x80140FA0, 2);
            CALL(resident_8007A624(self), 0x80140FA8);
        }
        BLOCK(0x80140FA8, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80140E10, behaviour());
