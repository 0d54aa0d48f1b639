// The behaviour of the kind objects: a set-up on the first run and a per-frame step after it, each picked by the kind
// through a table in the overlay's data, and the retiring state, which hands the whole frame to resident_8007A624.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/stage-k/objects.h"
#include "game/stage-k/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_k::kind_objects {
namespace {

constexpr Table<u32> set_ups{0x80109118}, frame_steps{0x80109138};
constexpr u32 kind_count = 8;

using namespace table_set_ups;

/// The arguments of resident_80051B70 for the two set-up handlers that call it.
constexpr s32 value_12 = 12, value_5 = 5, value_6 = 6;

/// The bouncing piece's turn and the step of its base y.
constexpr s16 bounce_turn_step = 48, bounce_y_step = 4;
constexpr u32 y_step_random_mask = 3;

/// The lowering part: how far it goes down each frame, where it stops, and the sequence steps around it.
constexpr s16 lowering_step = 128, lowering_limit = -1791;
constexpr u8 lowering_starts_at = 2, lowered_step = 3;

/// Phases of the lowering part and of the number label.
enum Phase : u8 { phase_0, phase_1, phase_2 };
enum LabelPhase : u8 { number_pending, number_written };

// The set-ups that have routines of their own; the per-frame ones are in game/stage-k/routines.h.
constexpr Routine set_up_two_parts{0x801107DC}, set_up_craft{0x80110918};

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<KindObject> self{s0};

Answer kind_object_behaviour_body() {
    constexpr Int life{v1}, kind{v1}, sine_term{v1}, phase{v1};

    ROUTINE(0x80111744, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto frame_step;
        RUN(0x80111764, 0x80111790, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::retiring) {
            BLOCK(0x80111BDC, 2);
            CALL(resident_8007A624(self), 0x80111BE4);
        }
        goto finish;

    set_up:
        // The state goes to running before the kind is looked at, so a kind of 8 or more is left running and nothing
        // else is done.
        BLOCK(0x80111798, 5);
        kind = self->object_kind();
        self->lifecycle_byte() = Life::running;
        if (word(kind) >= kind_count) goto finish;
        BLOCK(0x801117AC, 8);
        JUMP_OUT_WITH_WORD(set_ups[kind])
        CASE(0x801117CC, 4) {
            CALL(resident_80051B70(self, value_12, value_5), 0x801117DC, 2);
            goto call_800517F8;
        }
        CASE(0x801117E4, 2) {
            CALL(set_up_two_parts(self), 0x801117EC, 2);
            goto finish;
        }
        CASE(0x801117F4, 2) {
            CALL(set_up_craft(self), 0x801117FC, 2);
            goto finish;
        }
        CASE(0x80111804, 4) {
            CALL(resident_80051B70(self, value_12, value_6), 0x80111814, 2);
            goto call_800517F8;
        }
        CASE(0x8011181C, 4) {
            // The number is written once; the set-up runs again each frame until event_step is nonzero.
            if (self->phase() != number_pending) goto label_written;
            BLOCK(0x8011182C, 8);
            self->phase() = number_written;
            // The number is the score word, or the count word plus 100 times the score word while the count word is
            // nonzero (the words that the tally writes).
            v1 = count_word;
            if (v1 == 0) {
                BLOCK(0x80111870, 1);
                a0 = score_word;
            } else {
                BLOCK(0x8011184C, 9);
                a0 = v1 + u32(score_word) * 100;
            }
            JOIN(0x80111874, 2);
            a1 = self + 0x44;
            CALL(resident_80079634(a0, a1), 0x8011187C, 8);
            self->character_count() = v0;
            {
                const s16 x = self->x(), y = self->y(), z = self->z();
                self->position_copy_x() = x;
                self->position_copy_y() = y;
                self->position_copy_z() = z;
            }
        label_written:
            JOIN(0x8011189C, 4);
            if (stage_k_event_step != 0) {
                BLOCK(0x801118AC, 3);
                self->lifecycle_byte() = Life::running;
                self->phase() = number_pending;
            } else {
                BLOCK(0x801118B8, 2);
                self->lifecycle_byte() = Life::set_up;
            }
            goto finish;
        }
        CASE(0x801118C0, 6) {
            self->resource() = resource_800ECF80;
            if (self->kind_variant() != 0) {
                BLOCK(0x801118D8, 5);
                a2 = fixed_variant_index;
            } else {
                BLOCK(0x801118EC, 4);
                a2 = fixed_index;
            }
            JOIN(0x801118FC, 2);
            CALL(resident_80077B38(self, set_up_table, a2), 0x80111904, 12);
            store_fixed_point(self);
            goto finish;
        }
        CASE(0x80111934, 9) {
            self->resource() = resource_800ECF80;
            a2 = bouncing_index;
            if (stage_k_event_step != 0) {
                BLOCK(0x80111958, 1);
                a2 = a2 + event_step_index_step;
            }
            JOIN(0x8011195C, 4);
            if (self->kind_variant() != 0) {
                BLOCK(0x8011196C, 1);
                a2 = a2 + variant_index_step;
            }
            JOIN(0x80111970, 3);
            CALL(resident_80077B38(self, set_up_table, a2), 0x8011197C, 15);
            clear_at_reference_point(self);
            {
                const s16 x = ref_position->x();
                self->x() = x;
                self->bounce_base_x() = x;
                const s16 z = ref_position->z();
                self->z() = z;
                self->bounce_base_z() = z;
            }
            if (self->kind_variant() != 0) {
                BLOCK(0x801119B8, 9);
                self->bounce_angle() = 0;
                self->bounce_radius() = variant_radius;
                const s16 y = s16(ref_position->y() - variant_y_offset);
                self->y() = y;
                self->bounce_base_y() = y;
            } else {
                BLOCK(0x801119DC, 9);
                self->bounce_angle() = plain_start_angle;
                self->bounce_radius() = plain_radius;
                const s16 y = ref_position->y();
                self->y() = y;
                self->bounce_base_y() = y;
            }
            goto finish;
        }
        CASE(0x80111A00, 8) {
            self->resource() = resource_800ECF80;
            CALL(resident_80077B38(self, set_up_table, in_place_index), 0x80111A20, 6);
            finish_in_place(self);
            goto finish;
        }
        END_JUMP_WITH_WORD

    frame_step:
        BLOCK(0x80111A38, 5);
        kind = self->object_kind();
        if (word(kind) >= kind_count) goto finish;
        BLOCK(0x80111A4C, 7);
        JUMP(frame_steps[kind])
        CASE(0x80111A68, 4) {
            // Half +8 of part record 1 is lowered once event_step reaches 2; below -1791 it sets event_step to 3.
            // The phase is read once for the three tests.
            phase = self->phase();
            if (phase == phase_1) goto lower;
            BLOCK(0x80111A78, 2);
            if (phase >= phase_2) goto every_phase;
            BLOCK(0x80111A80, 2);
            if (phase != phase_0) goto every_phase;
            BLOCK(0x80111A88, 6);
            if (stage_k_event_step < lowering_starts_at) goto every_phase;
            BLOCK(0x80111AA0, 3);
            self->phase() = phase_1;
            goto set_byte_1;
        lower:
            BLOCK(0x80111AAC, 13);
            {
                // The link is read once; the half is read back after its store.
                const Ptr<Part> lowered_part = self->part(1);
                lowered_part->half_08() = s16(lowered_part->half_08() - lowering_step);
                if (lowered_part->half_08() >= lowering_limit) goto every_phase;
            }
            BLOCK(0x80111AE0, 6);
            self->phase() = phase_2;
            stage_k_event_step = lowered_step;
        every_phase:
            JOIN(0x80111AF8, 1);
        set_byte_1:
            JOIN(0x80111AFC, 1);
            self->byte_01() = 1;
            JOIN(0x80111B00, 2);
            CALL(resident_80077E7C(self), 0x80111B08);
        call_800517F8:
            BLOCK(0x80111B08, 2);
            CALL(resident_800517F8(self), 0x80111B10, 2);
            goto finish;
        }
        CASE(0x80111B18, 2) {
            CALL(run_craft(self), 0x80111B20, 2);
            goto finish;
        }
        CASE(0x80111B28, 2) {
            CALL(draw_number_label(self), 0x80111B30, 2);
            goto finish;
        }
        CASE(0x80111B38, 2) {
            CALL(move_thrown_piece(self), 0x80111B40, 2);
            goto finish;
        }
        CASE(0x80111B48, 6) {
            // y is the base y less |(sine << 4) >> 12|, z the base z plus (cosine x radius) >> 12, and the base y grows
            // by 4 to 7 each frame.
            self->byte_01() = 1;
            self->x() = self->bounce_base_x();
            CALL(resident_sin(self->bounce_angle()), 0x80111B60, 4);
            sine_term = s32(u32(v0) << 4) >> 12;
            v0 = self->bounce_base_y();
            if (s32(sine_term) < 0) {
                BLOCK(0x80111B70, 1);
                sine_term = -s32(sine_term);
            }
            JOIN(0x80111B74, 5);
            self->y() = s16(v0 - sine_term);
            CALL(resident_cos(self->bounce_angle()), 0x80111B88, 9);
            {
                const s32 radius = self->bounce_radius();
                const s32 z_offset = mul(v0, radius) >> 12;
                self->z() = s16(self->bounce_base_z() + z_offset);
            }
            CALL(resident_rand(), 0x80111BAC, 9);
            self->bounce_base_y() = s16(self->bounce_base_y() + bounce_y_step + (v0 & y_step_random_mask));
            self->bounce_angle() = s16(self->bounce_angle() + bounce_turn_step);
            goto finish;
        }
        CASE(0x80111BD0, 3) {
            self->byte_01() = 1;
            goto finish;
        }
        END_JUMP_WITH_WORD

    finish:
        BLOCK(0x80111BE4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::kind_objects

BODY(stage_k, func_80111744, kind_objects::kind_object_behaviour_body());
