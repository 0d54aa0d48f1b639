// The zone-switched step actor, and the zone choice of its step routine that other handlers call for their own actors.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Chooses between two resident calls by the z of ref_position and a scratchpad half. The actor
// makes the choice in choose_step for itself, while zone_choice offers the same choice as a
// routine of its own for an actor passed in a0. Both use the two predicates below, so a changed
// limit affects the actor and the callers of zone_choice alike.
constexpr int value_7 = 7, value_15 = 15, y_step = 40;

constexpr Ref<Actor> self{s0};

// The zone choice: resident_8007703C only while both hold.
bool ref_position_z_at_least_12301() { return ref_position->z() > 12300; }
bool scratchpad_F2_below_1024() { return scratch_1F8000F2 < 1024; }

Answer zone_choice() {
    constexpr Frame frame{24, 16, ra};
    // Taken straight from a0 and not from self, because a caller's s0 need not hold this actor.
    constexpr Ref<Actor> actor{a0};

    ROUTINE(0x80121C70, 6) {
        frame.open();
        // A z of 12301 with a half of 1023 takes the first call; a z of 12300 or a half of 1024
        // takes the second.
        IF (ref_position_z_at_least_12301(), AND(0x80121C88, 6, scratchpad_F2_below_1024())) {
            BLOCK(0x80121CA0, 2);
            CALL(resident_8007703C(actor), 0x80121CA8, 2);
        } else {
            BLOCK(0x80121CB0, 2);
            CALL(resident_8007778C(actor), 0x80121CB8);
        }
        BLOCK(0x80121CB8, 4);
        return frame.ret();
    }
}

Answer set_up() {
    constexpr Int refused{v0};

    SECTION(0x80121B74) {
        BLOCK(0x80121B74, 3);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_7), 0x80121B80, 2);
        // Returning before any field is written leaves main_state in set-up, so a later try starts
        // afresh and the y shift below is applied only once.
        if (refused) return done();
        BLOCK(0x80121B88, 21);
        self->byte_0B() = value_15;
        self->size_value_80() = 150;
        self->size_value_82() = 300;
        self->size_value_86() = 120;
        self->size_value_84() = 120;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->contact() = 0;
        self->byte_2A() = 0;
        ++self->main_state();
        CALL(resident_80041194(self, stage_objects::half_86_less_84(self), 0, 0), 0x80121BDC, 5);
        // Added after resident_80041194 has returned, so that call runs while y is still
        // unshifted.
        self->y() += y_step;
        return done();
    }
}

Answer choose_step() {
    SECTION(0x80121BF0) {
        IF (AT(0x80121BF0, 6, ref_position_z_at_least_12301()), AND(0x80121C08, 5, scratchpad_F2_below_1024())) {
            BLOCK(0x80121C1C, 2);
            CALL(resident_8007703C(self), 0x80121C24, 2);
        } else {
            BLOCK(0x80121C2C, 2);
            CALL(resident_8007778C(self), 0x80121C34);
        }
        BLOCK(0x80121C34, 4);
        // Read after the chosen call has returned. This actor never writes byte_01 itself, so
        // whether resident_800517F8 runs depends on what other code leaves there.
        if (self->byte_01()) {
            BLOCK(0x80121C44, 2);
            CALL(resident_800517F8(self), 0x80121C4C, 2);
        }
        return done();
    }
}

Answer zone_switched_step_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80121B1C, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x80121B40, 0x80121B6C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80121B74, 0x80121BDC, set_up());
        WHEN(Life::running) RUN(0x80121BF0, 0x80121C4C, choose_step());
        WHEN(Life::state_3) {
            BLOCK(0x80121C54, 2);
            CALL(resident_8007A624(self), 0x80121C5C);
        }
        BLOCK(0x80121C5C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80121B1C, zone_switched_step_actor());
// A second entry point, separate from the actor: it opens its own frame and does not need self to
// be loaded.
BODY(stage_b, func_80121C70, zone_choice());
