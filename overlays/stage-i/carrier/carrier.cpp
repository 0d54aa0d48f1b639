// The carrier's life: it carries the main actor, makes one jump on a cue, and hands the stage's timed sequence its
// event values while it lowers and raises view_y_offset.
#include "overlays/stage-i/carrier/carrier.h"

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/stage-i/routines.h"
#include "game/stage-i/variant_object.h"

namespace stage_i_carrier {
namespace {

/// The main actor as the carrier sees it.
struct Rider : MainActor {
    FIELD(u8, landing_mark, 0x18D)  // set to 1 at the end of the jump; step 2 waits for it to be 0 again
};

/// Values of the sequence step +5.
enum Step : u8 {
    awaiting_cue,
    jumping,
    lowering_view_y_offset,
    storing_event_1,
    pausing,
    awaiting_countdown,
    raising_view_y_offset
};
constexpr u8 step_count = 7;
constexpr Table<u32> carrier_step_table{0x80109318};

/// The value of progress_800BF871 with which the set-up starts the sequence at step 3.
constexpr u8 step_3_start = 5;

/// a1 and a3 of the set-up's call of resident_800519E0.
constexpr s32 set_up_a1 = 15;
constexpr Address set_up_table = 0x8011CB3C;
constexpr Cell<u32> set_up_word = resource_ptr_table[18], resource_word = resource_ptr_table[19];
constexpr u8 byte_0B_value = 15;

constexpr s16 start_stage_height = -1568, rider_offset = -100, base_offset = 90, view_ref_y_less = 200;
constexpr s16 jump_speed = -12288, jump_speed_step = 864, jump_speed_limit = 12288;
/// The arguments of the calls of resident_80074590 at the cue, (1, 8) and (10, 5), and at the landing, (13, -4) and
/// (51, 10).
constexpr s32 cue_call_a0 = 1, cue_call_a1 = 8, cue_call_10_a0 = 10, cue_call_10_a1 = 5;
constexpr s32 landing_call_a0 = 13, landing_call_a1 = -4, landing_call_51_a0 = 51, landing_call_51_a1 = 10;
constexpr s16 view_y_offset_step = 80, view_y_offset_raised = 800;
constexpr u16 event_pause = 90;
constexpr u32 event_word_1 = 1, event_word_2 = 2;
/// The cue byte's value that step 0 waits for, and the one that step 4 stores.
constexpr u8 cue_given = 1, step_4_cue = 2;

/// Motions of the carrier, by the rider's speed.
constexpr s32 motion_0 = 0, motion_2 = 2, motion_4 = 4, motion_a2 = 5;
constexpr u8 selects_motion_4 = 4;
/// With motion 2 the ground effect comes every eighth frame below this speed and not at all from it; with
/// motion 4 it comes every fourth frame whenever the rider's speed is not 0.
constexpr s16 no_effect_speed = 6144;
constexpr s32 motion_2_pace = 7, motion_4_pace = 3;

constexpr Ref<Carrier> self{s0};
constexpr Ref<Rider> rider{s2};
constexpr Int life{v1}, step{v1}, resource_table{s1}, one{s1}, pace{v1}, value_1{v0};

/// The rider's y: the carrier's +0x8A + (y + +0x60).
void set_rider_y(s16 y) {
    const s16 offset = self->rider_offset();
    const s16 further = self->further_offset();
    rider->y() = s16(further + s16(y + offset));
}

/// One frame of the carrier: its life, its sequence, the rider and the view on it, its motion and ground effect.
Answer carrier_behaviour() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<Position> effect_point{16};

    ROUTINE(0x80112884, 11) {
        frame.open();
        self = a0;
        rider = main_actor.address;
        life = self->lifecycle();
        value_1 = Life::running;
        if (life == value_1) goto running;
        BLOCK(0x801128B0, 3);
        if (u32(life) >= 2) goto inert_or_released;
        // The flow controller enters here, with the registers as it leaves them.
        BLOCK(0x801128BC, 2);
        if (life == Life::set_up) goto set_up;
        BLOCK(0x801128C4, 2);
        goto leave;

    inert_or_released:
        BLOCK(0x801128CC, 3);
        if (life == Life::inert) goto leave;
        BLOCK(0x801128D8, 2);
        if (life == Life::release) goto release;
        BLOCK(0x801128E0, 2);
        goto leave;

    set_up:
        BLOCK(0x801128E8, 7);
        resource_table = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, set_up_word, set_up_table), 0x80112904, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8011290C, 12);
        self->byte_0B() = byte_0B_value;
        self->rider_offset() = rider_offset;
        self->word_7C() = resident_8001B4DC;
        self->resource() = resource_word;
        CALL(resident_80041718(self, 0, 0), 0x8011293C, 21);
        self->y() = start_stage_height;
        self->stage_height() = start_stage_height;
        self->x() = rider->x();
        self->z() = rider->z();
        set_rider_y(self->y());
        self->vertical_speed() = 0;
        self->heading() = rider->heading();
        ++self->lifecycle();
        CALL(resident_8003315C(self), 0x80112990, 3);
        if (v0 == 0) goto settled;
        BLOCK(0x8011299C, 2);
        v0.as<Actor>()->behaviour() = stage_i_variant::shadow_companion_behaviour;
    settled:
        BLOCK(0x801129A4, 8);
        self->base_offset() = base_offset;
        self->airborne() = 0;
        if (progress_800BF871 != step_3_start) goto leave;
        BLOCK(0x801129C4, 3);
        self->sequence_step() = storing_event_1;
        self->pause() = event_pause;
        goto leave;

    running:
        BLOCK(0x801129D0, 3);
        self->display_flag() = value_1;
        CALL(resident_8004190C(self), 0x801129DC, 4);
        step = self->sequence_step();
        if (u32(step) >= step_count) goto carry;
        BLOCK(0x801129EC, 8);
        JUMP(carrier_step_table[step])
        CASE(0x80112A0C, 5) {
            if (cue != cue_given) goto carry;
            BLOCK(0x80112A20, 9);
            self->vertical_speed() = jump_speed;
            ++self->sequence_step();
            CALL(resident_80074590(cue_call_a0, cue_call_a1, 0), 0x80112A44, 4);
            CALL(resident_80074590(cue_call_10_a0, cue_call_10_a1, 0), 0x80112A54, 2);
            goto carry;
        }
        CASE(0x80112A5C, 10) {
            one = 1;
            self->airborne() = one;
            self->vertical_speed() += jump_speed_step;
            if (self->vertical_speed() > jump_speed_limit) {
                BLOCK(0x80112A84, 2);
                self->vertical_speed() = jump_speed_limit;
            }
            BLOCK(0x80112A8C, 10);
            {
                const s16 speed = self->vertical_speed();
                self->stage_height() += speed >> 8;
            }
            if (self->stage_height() <= start_stage_height) goto carry;
            BLOCK(0x80112AB4, 4);
            CALL(resident_80074590(landing_call_a0, landing_call_a1, 0), 0x80112AC4, 11);
            self->stage_height() = start_stage_height;
            ++self->sequence_step();
            rider->landing_mark() = one;
            CALL(resident_80074590(landing_call_51_a0, landing_call_51_a1, 0), 0x80112AF0, 2);
            goto carry;
        }
        CASE(0x80112AF8, 6) {
            view_y_offset -= view_y_offset_step;
            if (s16(view_y_offset) <= 0) {
                BLOCK(0x80112B10, 1);
                view_y_offset = 0;
            }
            BLOCK(0x80112B14, 4);
            if (rider->landing_mark() != 0) goto carry;
            BLOCK(0x80112B24, 1);
            ++self->sequence_step();
            goto carry;
        }
        CASE(0x80112B28, 9) {
            ++self->sequence_step();
            event_word = event_word_1;
            self->pause() = event_pause;
            goto carry;
        }
        CASE(0x80112B4C, 6) {
            if (--self->pause() != 0) goto carry;
            BLOCK(0x80112B64, 11);
            ++self->sequence_step();
            cue = step_4_cue;
            event_word = event_word_2;
            goto carry;
        }
        CASE(0x80112B90, 6) {
            self->airborne() = 0;
            if (countdown_word != 0) goto carry;
            BLOCK(0x80112BA8, 5);
            ++self->sequence_step();
            goto carry;
        }
        CASE(0x80112BBC, 9) {
            view_y_offset += view_y_offset_step;
            if (s16(view_y_offset) >= view_y_offset_raised) {
                BLOCK(0x80112BE0, 2);
                view_y_offset = view_y_offset_raised;
            }
        }
        END_JUMP

    carry:
        BLOCK(0x80112BE8, 30);
        {
            const s16 height = self->stage_height();
            const s16 offset = s16(view_y_offset);
            self->y() = s16(height - offset);
        }
        self->x() = rider->x();
        set_rider_y(self->y());
        self->z() = rider->z();
        self->heading() = rider->heading();
        view_ref->x() = self->x();
        view_ref->y() = s16(self->y() - view_ref_y_less);
        view_ref->z() = self->z();
        CALL(resident_800518FC(self), 0x80112C60, 4);
        if (rider->byte_149() != selects_motion_4) goto by_speed;
        BLOCK(0x80112C70, 3);
        CALL(resident_80041768(self, motion_4, motion_a2), 0x80112C7C, 4);
        pace = motion_4_pace;
        if (rider->speed() == 0) goto leave;
        BLOCK(0x80112C8C, 2);
        goto paced;

    by_speed:
        BLOCK(0x80112C94, 3);
        if (rider->speed() != 0) goto moving;
        BLOCK(0x80112CA0, 6);
        CALL(resident_80041768(self, motion_0, motion_a2), 0x80112CB8, 2);
        goto leave;

    moving:
        BLOCK(0x80112CC0, 2);
        CALL(resident_80041768(self, motion_2, motion_a2), 0x80112CC8, 4);
        pace = motion_2_pace;
        if (rider->speed() >= no_effect_speed) goto leave;
    paced:
        BLOCK(0x80112CD8, 5);
        if ((frame_counter & pace) != 0) goto leave;
        BLOCK(0x80112CEC, 27);
        place_ground_effect(self, effect_point);
        CALL(resident_8003116C(ground_effect, word(effect_point), ground_effect_value), 0x80112D58, 2);
        goto leave;

    release:
        BLOCK(0x80112D60, 2);
        CALL(resident_8007A624(self), 0x80112D68);
    leave:
        BLOCK(0x80112D68, 6);
        return frame.ret();
    }
}

/// Makes a carrier and gives it its behaviour.
Answer spawn_carrier() {
    constexpr Frame frame{24, 16, ra};
    constexpr s32 alloc_a1 = 3, alloc_a2 = 3, alloc_a3 = 35;
    constexpr Routine carrier_behaviour{0x80112884};

    ROUTINE(0x80112F34, 6) {
        frame.open();
        CALL(resident_actor_alloc(a0, alloc_a1, alloc_a2, alloc_a3), 0x80112F4C, 3);
        if (v0 == 0) goto done;
        BLOCK(0x80112F58, 2);
        v0.as<Actor>()->behaviour() = carrier_behaviour;
    done:
        BLOCK(0x80112F60, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_carrier

BODY(stage_i, func_80112884, stage_i_carrier::carrier_behaviour());
BODY(stage_i, func_80112F34, stage_i_carrier::spawn_carrier());
