// Record spawners through resident_80031220: two that fill the new record's spawn_params for their callers, and a
// behaviour routine that creates a record at its parent's position on every run.
#include "game/compare_tree.h"
#include "overlays/stage-a/particle-bursts/burst.h"

namespace particle_bursts {
namespace {

/// (entry, point, count). The entry is not checked against the table's end.
Answer spawn_effect_record() {
    constexpr Frame frame{216, 200, s0, s1, ra};
    constexpr Int entry{s0}, point{a1}, count{s1};
    constexpr LocalArray<SpawnParamEntry> entries{16};

    ROUTINE(0x8011BD98, 9) {
        frame.open();
        entry = a0, count = a2;
        RUN(0x8011BDBC, 0x8011BE78, spawn_step(point, entry, count, entries, 32));
        JOIN(0x8011BEF8, 5);
        return frame.ret();
    }
}

/// (unused, point, count, spiral step)
Answer spawn_fixed_effect_record() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int spiral_step{s0}, point{a1}, count{s1};
    constexpr Ref<Burst> spawned{v0};
    constexpr Ref<SpawnParams> params{v1};

    ROUTINE(0x8011C0C0, 9) {
        frame.open();
        count = a2, spiral_step = a3;
        CALL(create_record(point), 0x8011C0E4, 3);
        params = spawned->spawn_params();
        if (spawned) {
            BLOCK(0x8011C0F0, 17);
            params->spiral_step_mask() = 2047;
            params->base_radius() = 3;
            params->height_offset() = 6;
            params->y_mask() = 31;
            params->size_factor() = 256;
            params->spiral_step() = spiral_step;
            params->x_mask() = 63;
            params->z_mask() = 63;
            params->mode() = BurstMode::still;
            params->count() = count;
        }
        JOIN(0x8011C134, 5);
        return frame.ret();
    }
}

/// Creates a record at its parent's position on every run, and fills none of its parameters.
Answer spawn_at_parent() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<EffectActor> self{a1};
    constexpr Ref<Actor> parent{a2};
    constexpr Int state{v1};

    ROUTINE(0x8011BF0C, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        parent = self->parent();
        RUN(0x8011BF2C, 0x8011BF50, section::pass_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::state_1) {
            if (state == Life::set_up) {
                BLOCK(0x8011BF58, 1);
                self->main_state() = Life::state_1;
            }
            JOIN(0x8011BF5C, 11);
            copy_position(self->position(), parent);
            CALL(create_record(word(self->position())), 0x8011BF88, 2);
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x8011BF90, 2);
            CALL(resident_8007A624(self), 0x8011BF98);
        }
        BLOCK(0x8011BF98, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace particle_bursts

BODY(stage_a, func_8011BD98, particle_bursts::spawn_effect_record());
BODY(stage_a, func_8011BF0C, particle_bursts::spawn_at_parent());
BODY(stage_a, func_8011C0C0, particle_bursts::spawn_fixed_effect_record());
