// The stage set-up routine: it sets the stage up, and then on every update spawns from its list when resident_80026AD0
// answers nonzero.
#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "overlays/stage-b/stage-set-up/set_up.h"

namespace stage_b_set_up {
namespace {

constexpr int value_for_list_2 = 1, list_2 = 2;
constexpr int value_500 = 0x500, value_1FFF = 0x1FFF;
constexpr int argument_30 = 30, argument_6 = 6;

constexpr Routine spawn_list_spawner{0x8011635C}, animate_palettes{0x80116884}, build_fade_levels{0x80117E18},
    build_circle_point_table{0x8013CF70};

// Shared by the three routines below. keep_stage saves s0 in its frame and loads it from a0, so
// the other two may run only from inside keep_stage.
constexpr Ref<StageSetupRecord> self{s0};

// Marks the record as running before anything else, then spawns the base list in every case and
// list 2 on top of it when both progress values agree.
Answer set_up_stage() {
    constexpr Int first_argument{a0};

    SECTION(0x80116A40) {
        BLOCK(0x80116A40, 3);
        self->main_state() = Life::running;
        CALL(spawn_list_spawner(self, base_list), 0x80116A4C, 2);
        CALL(resident_800752B4(0), 0x80116A54, 6);
        IF (progress_800BF816, AND(0x80116A6C, 4, progress_800BF817 == value_for_list_2)) {
            BLOCK(0x80116A7C, 4);
            // update_stage hands this field to the spawner, so storing 2 here makes later updates
            // spawn from list 2 as well.
            self->list_number() = list_2;
            CALL(spawn_list_spawner(self, list_2), 0x80116A8C, 4);
            self->byte_05() = 3;
            self->byte_07() = 2;
        }
        JOIN(0x80116A9C, 2);
        CALL(animate_palettes(palette_animation_reset), 0x80116AA4, 2);
        CALL(build_fade_levels(), 0x80116AAC, 3);
        CALL(resident_800310F4(value_500, 0), 0x80116AB8, 2);
        CALL(resident_800752B4(0), 0x80116AC0, 5);
        // Loaded after the call above because that call takes its own argument in a0. The 30
        // stands when progress_800BF871 equals progress_871_7; otherwise 6 replaces it.
        first_argument = argument_30;
        if (progress_800BF871 != progress_871_7) {
            BLOCK(0x80116AD4, 1);
            first_argument = argument_6;
        }
        JOIN(0x80116AD8, 2);
        CALL(resident_8004D8D8(first_argument, 0), 0x80116AE0, 2);
        CALL(build_circle_point_table(), 0x80116AE8, 2);
        return done();
    }
}

Answer update_stage() {
    constexpr Int answer_80026AD0{v0};

    SECTION(0x80116AF0) {
        BLOCK(0x80116AF0, 2);
        CALL(resident_80075D24(value_1FFF), 0x80116AF8, 2);
        CALL(resident_80026AD0(self), 0x80116B00, 2);
        // The answer lies in v0, so it has to be tested before another call. The palettes step
        // whether or not anything was spawned.
        if (answer_80026AD0) {
            BLOCK(0x80116B08, 3);
            CALL(spawn_list_spawner(self, self->list_number()), 0x80116B14);
        }
        BLOCK(0x80116B14, 2);
        CALL(animate_palettes(palette_animation_step), 0x80116B1C, 2);
        CALL(resident_80026A68(self), 0x80116B24, 2);
        return done();
    }
}

// Runs one branch per call. The state is copied into v1 first, so the call that sets the stage up
// does not go on into update_stage, although the record already says running.
Answer keep_stage() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int main_state{v1};

    ROUTINE(0x801169E8, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        s1 = 1;
        RUN(0x80116A0C, 0x80116A38, section::choose_tree<section::tree_of_four>(main_state, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) RUN(0x80116A40, 0x80116AE8, set_up_stage());
        WHEN(Life::running) RUN(0x80116AF0, 0x80116B24, update_stage());
        WHEN(Life::state_3) {
            BLOCK(0x80116B2C, 2);
            CALL(resident_8007ADD0(self), 0x80116B34);
        }
        BLOCK(0x80116B34, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_set_up

BODY(stage_b, func_801169E8, stage_b_set_up::keep_stage());
