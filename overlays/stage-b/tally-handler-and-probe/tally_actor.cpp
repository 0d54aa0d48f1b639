// The tally actor: in main state 2 it runs the tally step at once, or spins and moves along y until two resident tests
// answer nonzero and runs it then. The tally step makes two resident_80027144 calls at its position, each followed by
// a call of resident_80074590, spawns a follow-up actor and counts it.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"

namespace {

enum State { tally_at_once = 2, spin_and_move = 3 };
enum MainState { set_up_state, common_step, spin_and_move_or_tally_step, hand_over };
constexpr int resident_80051B70_a2 = 6, spin_step = 0x200, y_step = 32;

// spawn_kind_207_actor (the tally step): "a follow-up actor"
constexpr Routine tally_step{0x80135864}, spawn_kind_207_actor{0x8013AA98};

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<Actor> self{s0};

s16 range_argument() { return self->half_86() - self->half_84(); }

Answer set_up() {
    SECTION(0x801356F0) {
        BLOCK(0x801356F0, 3);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, resident_80051B70_a2), 0x801356FC, 2);
        if (v0) return done();
        BLOCK(0x80135704, 28);
        self->byte_0B() = 15;
        self->byte_0D() |= 0x04;
        self->linked_record_C0(0)->byte_3F() = 12;
        set_extents(self, 127, 254, 190, 276);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->flag_29() = 0;
        self->byte_2A() = 0;
        ++self->main_state();
        CALL(resident_80041194(self, range_argument(), 0, 0), 0x80135774, 2);
        return done();
    }
}

/// Passes when resident_8007778C and resident_800517F8 are still to be called.
Answer main_state_2() {
    constexpr Int state{s1};

    SECTION(0x80135790) {
        BLOCK(0x80135790, 4);
        state = self->state();
        PASS(0x801357A0, 2, state != tally_at_once);
        PASS(0x801357A8, 2, state > tally_at_once);
        PASS(0x801357B0, 2, state > spin_and_move);
        SELECT(state)
        WHEN(tally_at_once) {
            BLOCK(0x801357B8, 2);
            CALL(tally_step(self), 0x801357C0, 3);
        }
        WHEN(spin_and_move) {
            BLOCK(0x801357CC, 7);
            self->spin_angle() += spin_step;
            self->y() += y_step;
            CALL(resident_8004766C(self), 0x801357E8, 2);
            if (!v0) return done(false);
            BLOCK(0x801357F0, 8);
            CALL(resident_80049250(self, 0, range_argument()), 0x80135810, 2);
            if (!v0) return done(true);
            BLOCK(0x80135818, 2);
            CALL(tally_step(self), 0x80135820, 2);
        }
        else return done(true);

        self->main_state() = hand_over;
        return done(false);
    }
}

Answer tally_actor() {
    constexpr Frame frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr Int main_state{v1}, byte_01_value{v0};

    ROUTINE(0x80135698, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        s1 = 1;
        RUN(0x801356BC, 0x801356E8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up_state) RUN(0x801356F0, 0x80135774, set_up());
        WHEN(common_step) {
            BLOCK(0x8013577C, 2);
            CALL(zone_choice(self), 0x80135784, 3);  // stage B: "the shared step"
            byte_01_value = self->byte_01();
            goto gated_call;
        }
        WHEN(spin_and_move_or_tally_step) {
            RUN(0x80135790, 0x80135820, main_state_2());
            if (!passed()) goto finish;
            BLOCK(0x80135828, 2);
            CALL(resident_8007778C(self), 0x80135830);
        gated_call:
            BLOCK(0x80135830, 2);
            if (byte_01_value) {
                BLOCK(0x80135838, 2);
                CALL(resident_800517F8(self), 0x80135840, 2);
            }
        }
        WHEN(hand_over) {
            BLOCK(0x80135848, 2);
            CALL(resident_8007A624(self), 0x80135850);
        }
    finish:
        BLOCK(0x80135850, 5);
        return frame.ret();
    }
}

/// Answers the new tally, or 0 when the follow-up actor could not be allocated.
Answer tally_step_body() {
    constexpr int value_12 = 12, tally_y_step = 100;
    constexpr s16 value_0x18 = 0x0018, value_0x8018 = s16(0x8018);
    constexpr Ref<Position> position{s1};

    ROUTINE(0x80135864, 12) {
        frame.open();
        self = a0;
        position = self->position();
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), position, 0x700, value_0x18), 0x80135894, 4);
        CALL(resident_80074590(value_12, 0, 0), 0x801358A4, 9);
        self->y() += tally_y_step;
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), position, 0x800, value_0x8018), 0x801358C8, 4);
        CALL(resident_80074590(value_12, 0, 0), 0x801358D8, 2);
        CALL(spawn_kind_207_actor(self), 0x801358E0, 2);
        if (v0) {
            BLOCK(0x801358E8, 5);
            v0 = ++tally_byte;
        }
        JOIN(0x801358FC, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80135698, tally_actor());
BODY(stage_b, func_80135864, tally_step_body());
