// The facing object's two cycle phases: a resident_80074590 call, then 32 steps through the eight entries of the cycle
// table, after which the object is active again. Unless its variant flag is already 1, the phase with effects first
// starts an effect at the object and, for slot index 1, four more at 200, 400, 600 and 800 units less y.
#include "game/stage_objects.h"
#include "overlays/stage-e/facing-object/facing_object.h"

namespace stage_e::facing_object {
namespace {

enum Phase : u8 { starting, cycling, ending };

constexpr Table<u16> cycle_table{0x8013610C};  // eight entries of three halves
constexpr s32 entry_index_mask = 7, rounds = 4;
constexpr s32 resident_80074590_id = 147;
constexpr s32 effect_id = 36, effect_a2 = -50, effect_spacing = 200;
constexpr s32 resident_80040C00_argument = 9, resident_80040B48_argument = 10;

constexpr Int phase{v1};

/// One step of the cycle: the next entry into the sub-record, and at each wrap of the entries one round less.
/// The caller has marked the step's first block.
Answer step_cycle(Ref<FacingObject> self) {
    SECTION(0) {
        {
            const s32 entry = (u16(self->cycle_index()) + 1) & entry_index_mask;
            self->cycle_index() = entry;
            for (int i = 0; i < 3; ++i) {
                self->sub_record()->cycle_entry(i) = cycle_table[3 * s16(self->cycle_index()) + i];
            }
            if (entry != 0) return done();
        }
        BLOCK(0x00, 7);
        if (--self->cycle_count() != 0) return done();
        BLOCK(0x1C, 5);
        ++self->phase_step();
        return done();
    }
}

/// The plain cycle; the object goes back to its trigger sub-state, its variant flag cleared.
Answer play_plain_cycle() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FacingObject> self{s0};

    ROUTINE(0x8011B268, 8) {
        frame.open();
        self = a0;
        phase = self->phase_step();
        if (phase == cycling) goto cycle;
        RUN(0x8011B288, 0x8011B2A8, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x8011B2B0, 8);
            self->phase_step() = cycling;
            self->cycle_count() = rounds;
            self->cycle_index() = 0;
            CALL(resident_80074590(resident_80074590_id, 0, 0), 0x8011B2D0);
        }
        WHEN(ending) {
            BLOCK(0x8011B398, 5);
            self->variant_flag() = 0;
            self->main_state() = active;
            self->sub_state_05() = trigger_sub_state;
            self->phase_step() = starting;
            JOIN(0x8011B3AC, 1);
            self->kind_active_byte() = 1;
            goto test;
        }
        else goto test;
    cycle:
        BLOCK(0x8011B2D0, 38);
        RUN(0x8011B368, 0x8011B384, step_cycle(self));
    test:
        JOIN(0x8011B3B0, 7);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011B3CC, 2);
        if (v0 != 0) {
            BLOCK(0x8011B3D4, 2);
            CALL(resident_80051844(self), 0x8011B3DC);
        }
        BLOCK(0x8011B3DC, 4);
        return frame.ret();
    }
}

/// The cycle with effects; the object goes back to its timed wait, its variant flag set.
Answer play_cycle_with_effects() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<FacingObject> self{s0};
    constexpr Int one{s1};
    constexpr Ref<EffectRecord> ended{v1};
    constexpr LocalRecord<Position> local_position{16};

    ROUTINE(0x8011B6B0, 9) {
        frame.open();
        self = a0;
        one = 1;
        phase = self->phase_step();
        if (phase == one) goto cycle;
        RUN(0x8011B6D4, 0x8011B6F4, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x8011B6FC, 4);
            {
                const u8 flag = self->variant_flag();
                self->phase_step() = one;
                if (flag == 1) goto call_80074590;
            }
            BLOCK(0x8011B70C, 4);
            CALL(resident_8003116C(effect_id, word(self->position()), effect_a2), 0x8011B71C, 4);
            if (self->slot_index() != one) goto call_80074590;
            BLOCK(0x8011B72C, 11);
            local_position->x() = self->x();
            local_position->y() = u16(self->y()) - effect_spacing;
            local_position->z() = self->z();
            CALL(resident_8003116C(effect_id, word(local_position), effect_a2), 0x8011B758, 7);
            local_position->y() = u16(self->y()) - 2 * effect_spacing;
            CALL(resident_8003116C(effect_id, word(local_position), effect_a2), 0x8011B774, 7);
            local_position->y() = u16(self->y()) - 3 * effect_spacing;
            CALL(resident_8003116C(effect_id, word(local_position), effect_a2), 0x8011B790, 7);
            local_position->y() = u16(self->y()) - 4 * effect_spacing;
            CALL(resident_8003116C(effect_id, word(local_position), effect_a2), 0x8011B7AC);
        call_80074590:
            BLOCK(0x8011B7AC, 9);
            self->variant_flag() = one;
            self->cycle_count() = rounds;
            self->cycle_index() = 0;
            CALL(resident_80074590(resident_80074590_id, 0, 0), 0x8011B7D0, 2);
            CALL(resident_80040C00(resident_80040C00_argument), 0x8011B7D8, 2);
            CALL(resident_80040B48(resident_80040B48_argument), 0x8011B7E0, 4);
            ended = self->effect();
            if (ended) {
                BLOCK(0x8011B7F0, 2);
                ended->main_state() = Life::ended;
                self->effect() = 0;
            }
            JOIN(0x8011B7F8, 2);
            CALL(height_band(self), 0x8011B800);
        }
        WHEN(ending) {
            BLOCK(0x8011B8C8, 4);
            self->main_state() = active;
            self->sub_state_05() = timed_wait_1;
            self->phase_step() = starting;
            JOIN(0x8011B8D8, 1);
            self->kind_active_byte() = 1;
            goto test;
        }
        else goto test;
    cycle:
        BLOCK(0x8011B800, 38);
        RUN(0x8011B898, 0x8011B8B4, step_cycle(self));
    test:
        JOIN(0x8011B8DC, 7);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011B8F8, 2);
        if (v0 != 0) {
            BLOCK(0x8011B900, 2);
            CALL(resident_80051844(self), 0x8011B908);
        }
        BLOCK(0x8011B908, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::facing_object

BODY(stage_e, func_8011B268, facing_object::play_plain_cycle());
BODY(stage_e, func_8011B6B0, facing_object::play_cycle_with_effects());
