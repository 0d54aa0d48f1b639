// The four-mode handler: set-up, idle, a finishing mode that spawns a second actor once the state byte has reached 2 or
// 3, and the final mode.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

// Does the work of one mode a call, picked by main_state. Set-up and finishing store the next mode
// themselves, set-up once its resource call answers zero and finishing once its closing work is
// done. The state byte is a separate value: it does not pick the mode, but tells finishing when to
// do that work.
enum Mode { set_up_mode, idle, finishing, final };
constexpr int value_45 = 45, resident_80051B70_a2 = 47, value_20 = 20;
constexpr int first_finish_state = 2, last_finish_state = 3;

constexpr Routine spawn_state_machine_actor{0x8011B79C};  // spawns a second actor

constexpr Ref<Actor> self{s0};

Answer set_up() {
    SECTION(0x80131E60) {
        BLOCK(0x80131E60, 3);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, resident_80051B70_a2), 0x80131E6C, 2);
        // A nonzero answer leaves main_state at set_up_mode, so the next call starts the set-up
        // over and none of the fields below are written yet.
        if (v0) return done();
        BLOCK(0x80131E74, 13);
        self->extents(0) = 60;
        self->extents(1) = 120;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->extents(2) = 160;
        self->extents(3) = 160;
        self->flag_29() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        CALL(resident_800517F8(self), 0x80131EA8, 5);
        ++self->main_state();
        return done();
    }
}

Answer finishing_mode() {
    // Shares v1 with the caller's mode, which is no longer needed once the case has been chosen.
    constexpr Int state{v1};

    SECTION(0x80131ECC) {
        BLOCK(0x80131ECC, 3);
        self->byte_01() = true;
        CALL(resident_80077E7C(self), 0x80131ED8, 2);
        CALL(resident_800517F8(self), 0x80131EE0, 4);
        // Read after the two calls above, so a change they make to it counts in this same frame.
        // States 2 and 3 go on; 1 and 4 return here and the test is made again on the next call.
        state = self->state();
        IF (AT(0x80131EF0, 2, state < first_finish_state), OR(0x80131EF8, 2, state > last_finish_state)) return done();
        BLOCK(0x80131F00, 4);
        // The flag decides on this one call alone; the spawn and the rest follow either way.
        if (main_actor->flag_6E()) {
            BLOCK(0x80131F10, 2);
            CALL(resident_8004BEC4(), 0x80131F18, 1);
        }
        JOIN(0x80131F1C, 3);
        CALL(spawn_state_machine_actor(scratch_actor_ptr), 0x80131F28, 3);
        CALL(resident_8004D4C4(value_45, 1), 0x80131F34, 2);
        CALL(resident_8004B0D8(self), 0x80131F3C, 2);
        CALL(resident_80040B48(value_20), 0x80131F44, 3);
        // Moving to final keeps the spawn to a single time, since the next call no longer comes
        // through here.
        self->main_state() = final;
        return done();
    }
}

Answer four_mode_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int mode{v1};

    ROUTINE(0x80131E08, 9) {
        frame.open();
        self = a0;
        mode = self->main_state();
        s1 = 1;
        RUN(0x80131E2C, 0x80131E58, section::pass_tree_of_four(mode));
        // A mode outside 0 to 3 matches no case and goes straight to the return.
        SELECT(mode)
        WHEN(set_up_mode) RUN(0x80131E60, 0x80131EA8, set_up());
        WHEN(idle) {
            BLOCK(0x80131EBC, 2);
            CALL(resident_8007778C(self), 0x80131EC4, 2);
        }
        WHEN(finishing) RUN(0x80131ECC, 0x80131F44, finishing_mode());
        WHEN(final) {
            BLOCK(0x80131F50, 2);
            CALL(resident_8007A624(self), 0x80131F58);
        }
        BLOCK(0x80131F58, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80131E08, four_mode_behaviour());
