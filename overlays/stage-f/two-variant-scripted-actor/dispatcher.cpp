// The two-variant scripted actor's behaviour routine with its set-ups, its finish and its spawner.
#include "game/compare_tree.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/two-variant-scripted-actor/two_variant_actor.h"

namespace stage_f_two_variant {
namespace {

// The two run routines have their bodies in run.cpp, the set-up below. These addresses must match
// the ones in their ROUTINE lines.
constexpr Routine set_up_beside_parent{0x8012ACC0}, run_beside_parent{0x8012ADF0}, run_dropping{0x8012AFC0};

constexpr s32 resident_80077B38_a2 = 5, set_up_a1 = 12, set_up_a2 = 31;
constexpr s32 variant_0_finish_a0 = 36, variant_1_finish_a0 = 41;  // a0 of the finishes' first resident calls

/// Variant 1's start point and heading, and the heading that it rests with.
constexpr s16 start_x = 5480, start_y = -4122, start_z = 13490, start_heading = 2500, rest_heading = 2048;

/// Variant 0: beside the parent while the scene step is below 8, else at the rest point. The answer is what the
/// call of resident_8004B354 gave.
Answer set_up_beside_parent_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoVariantActor> self{s0};

    ROUTINE(0x8012ACC0, 11) {
        frame.open();
        self = a0;
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, resident_80077B38_a2), 0x8012ACEC, 19);
        self->byte_0B() = byte_0B_value;
        self->half_82() = 80;
        self->half_86() = 80;
        self->byte_0D() = 0;
        table_set_up_actor::clear_set_up_fields(self);
        self->byte_08() = 0;
        self->half_80() = 40;
        self->half_84() = 40;
        // The scene step decides whether the actor starts at the beginning of its run or directly
        // at its end. At 7 it is placed beside the parent, at 8 at the rest point.
        if (variant_0_scene_step < step_at_rest) goto beside;
        BLOCK(0x8012AD38, 10);
        self->kind_active_byte() = 1;
        self->x() = rest_x;
        self->y() = rest_y;
        self->z() = rest_z;
        // Starting at resting passes over the following, the sequence and the countdown in
        // run_beside_parent.
        self->run_sub_state() = resting;
        goto finish;

    beside:
        BLOCK(0x8012AD60, 27);
        {
            // The parent is read on this path alone, so a variant 0 actor needs a valid parent
            // record while the scene step is below 8.
            const Ptr<ParentRecord> parent = self->parent_record();
            self->kind_active_byte() = 2;
            // run_beside_parent uses the same helper while it follows, so the first position
            // agrees with the later ones.
            place_at_parent_placement_point(self, parent);
        }
        self->run_sub_state() = 0;
    finish:
        JOIN(0x8012ADCC, 5);
        self->half_68() = 38;
        // Made on both paths after the position and sub-state are stored. Its v0 is left untouched
        // as the routine's answer.
        CALL(resident_8004B354(self, 0), 0x8012ADE0, 4);
        return frame.ret();
    }
}

/// The fields of variant 1 that are set up whatever its scene step, once resident_80051B70 answers 0.
void set_up_dropping(Ptr<TwoVariantActor> self) {
    // Run before the scene step is tested, because the heading of 0 stored here is then replaced:
    // by 2048 at rest or by 2500 at the start point.
    self->half_82() = 200;
    self->half_86() = 200;
    self->half_80() = 100;
    self->half_84() = 100;
    self->half_58() = 0;
    self->heading() = 0;
    self->half_54() = 0;
}

Answer two_variant_scripted_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoVariantActor> self{s0};
    constexpr Int main_state{s1}, one{s2}, variant{v1}, answer{v0}, step{v1};

    ROUTINE(0x8012B1B4, 10) {
        frame.open();
        self = a0;
        // Kept in s1, which lasts across calls: the finish of variant 1 stores it later. A case
        // that changes the field takes effect on the next call, since the selection uses this
        // copy.
        main_state = self->main_state();
        one = 1;
        RUN(0x8012B1DC, 0x8012B208, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x8012B210, 4);
            variant = self->variant();
            if (variant == Variant::beside_parent) goto set_up_variant_0;
            BLOCK(0x8012B220, 2);
            if (word(variant) == word(one)) goto set_up_variant_1;
            BLOCK(0x8012B228, 2);
            // An unknown variant gets no set-up but still advances; the run and finish cases then
            // do nothing for it.
            goto next_state;

        set_up_variant_0:
            BLOCK(0x8012B230, 2);
            CALL(set_up_beside_parent(self), 0x8012B238, 2);
            goto next_state;

        set_up_variant_1:
            BLOCK(0x8012B240, 3);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8012B24C, 2);
            if (answer != 0) goto next_state;
            BLOCK(0x8012B254, 14);
            set_up_dropping(self);
            // run_dropping stores variant_1_at_rest when its pause ends, so an actor set up after
            // that doesn't drop again.
            if (variant_1_scene_step < variant_1_at_rest) goto at_start;
            BLOCK(0x8012B28C, 10);
            self->run_sub_state() = resting;
            self->kind_active_byte() = 1;
            self->heading() = rest_heading;
            // The OR keeps the other flags. run_dropping sets the same bit when it reaches rest,
            // so both ways into resting leave it set.
            self->flags_28() = self->flags_28() | 0x80;
            goto set_up_done;

        at_start:
            BLOCK(0x8012B2B4, 11);
            self->heading() = start_heading;
            self->kind_active_byte() = 2;
            self->x() = start_x;
            // The drop raises y from -4122 until it is at least -2500, a fall of 1622 or a little
            // more. A new start height changes how long it takes.
            self->y() = start_y;
            self->z() = start_z;
            self->run_sub_state() = 0;
        set_up_done:
            JOIN(0x8012B2E0, 2);
            self->half_68() = 26;
        next_state:
            JOIN(0x8012B2E8, 5);
            // Every set-up path ends here, including a nonzero answer from resident_80051B70, so
            // the set-up case is passed through once and not repeated.
            self->main_state() = self->main_state() + 1;
        }
        WHEN(MainState::run) {
            BLOCK(0x8012B2FC, 4);
            variant = self->variant();
            if (word(variant) == word(one)) goto run_variant_1;
            BLOCK(0x8012B30C, 2);
            if (variant != Variant::beside_parent) goto finish;
            BLOCK(0x8012B314, 2);
            CALL(run_beside_parent(self), 0x8012B31C, 2);
            goto finish;

        run_variant_1:
            BLOCK(0x8012B324, 2);
            CALL(run_dropping(self), 0x8012B32C, 2);
        }
        WHEN(MainState::finish) {
            BLOCK(0x8012B334, 4);
            variant = self->variant();
            if (variant == Variant::beside_parent) goto finish_variant_0;
            BLOCK(0x8012B344, 2);
            if (word(variant) == word(one)) goto finish_variant_1;
            BLOCK(0x8012B34C, 2);
            goto finish;

        finish_variant_0:
            BLOCK(0x8012B354, 4);
            // Variant 0 finishes in a single frame: it records the scene step, makes its two calls
            // and moves to release, whose case runs on the next call.
            variant_0_scene_step = step_finished;
            CALL(resident_80040C00(variant_0_finish_a0), 0x8012B364, 2);
            CALL(resident_8004A3D4(self), 0x8012B36C, 3);
            self->main_state() = MainState::release;
            goto finish;

        finish_variant_1:
            BLOCK(0x8012B378, 4);
            // Variant 1 finishes over several frames. Step 0 does the one-time work, step 1 waits
            // for resident_80042728, and any other step does nothing.
            step = self->finish_step();
            a0 = variant_1_finish_a0;  // in the branch's delay slot: step 1's path takes it too
            if (word(step) == word(one)) goto finish_variant_1_step_1;
            BLOCK(0x8012B388, 2);
            if (step != 0) goto finish;
            BLOCK(0x8012B390, 3);
            // Raised at once, so that resident_80040B48 and the scene step store are not repeated
            // while the finish waits.
            self->finish_step() = one;
            CALL(resident_80040B48(variant_1_finish_a0), 0x8012B39C, 5);
            variant_1_scene_step = variant_1_finished;
            CALL(resident_8004A3D4(self), 0x8012B3B0, 3);
            // The gate byte holds the finish state's number from here until the wait is over, when
            // step 1 puts it to 0.
            object_gate_byte = main_state;
            goto finish;

        finish_variant_1_step_1:
            BLOCK(0x8012B3BC, 2);
            CALL(resident_80042728(), 0x8012B3C4, 2);
            // An answer of 0 keeps main_state and finish_step, so the question is asked again next
            // frame with the gate byte still set.
            if (answer == 0) goto finish;
            BLOCK(0x8012B3CC, 4);
            object_gate_byte = 0;
            self->main_state() = MainState::release;
            goto finish;
        }
        WHEN(MainState::release) {
            BLOCK(0x8012B3DC, 2);
            CALL(resident_8007A624(self), 0x8012B3E4);
        }
    finish:
        BLOCK(0x8012B3E4, 6);
        return frame.ret();
    }
}

/// A variant 1 actor with no parent. The answer is the record, or 0 when none was allocated.
Answer spawn_two_variant_actor() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TwoVariantActor> actor{v0};

    STORES(0x8012B450, 0x8012B470, 0x8012B47C, 0x8012B484);
    ROUTINE(0x8012B44C, 7) {
        frame.open();
        CALL(resident_actor_alloc(0, 1, 5, 3), 0x8012B468, 2);
        if (actor == 0) goto finish;  // v0 is then already the answer
        BLOCK(0x8012B470, 6);
        // The variant has to be in place before the behaviour first runs, because its set-up case
        // chooses by it and then advances in any case.
        actor->variant() = Variant::dropping;
        actor->behaviour() = stage_f::two_variant_scripted_behaviour;
        // The routines shown for variant 1 never read the parent, so 0 serves here; variant 0
        // could not be spawned this way below scene step 8.
        actor->parent_record() = 0;
    finish:
        JOIN(0x8012B488, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_two_variant

BODY(stage_f, func_8012ACC0, stage_f_two_variant::set_up_beside_parent_body());
BODY(stage_f, func_8012B1B4, stage_f_two_variant::two_variant_scripted_behaviour_body());
BODY(stage_f, func_8012B44C, stage_f_two_variant::spawn_two_variant_actor());
