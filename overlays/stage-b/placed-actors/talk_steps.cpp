// Steps that the talkers' scripts call while they are on the ground. Each answers whether it is over.
#include "overlays/stage-b/placed-actors/placed_actor_3.h"

namespace stage_b::placed {
namespace {

constexpr int blend = 4;
constexpr Int over{v0};

/// Shows or hides placed actor 3's prop, as the script's argument says.
Answer show_prop() {
    constexpr Ref<PlacedActor3> self{a0};

    ROUTINE(0x80136AC8, 5) {
        self->prop_shown() = at<u8>(self->script_argument(0).address);
        return ret(true);
    }
}

// ---- using the prop ----

/// From the prop's origin to 100 units along its own x axis, on one of the world's axes.
s32 to_tip(Ptr<Part> prop, int axis) { return prop->matrix()->element(axis, 0) * 25 >> 10; }

/// Placed actor 3 waves its prop, which flashes on the cue; then it waits for the scene's answer.
Answer use_prop() {
    enum Phase { starting, awaiting_cue, finishing_motion, awaiting_answer };
    constexpr int waving_motion = 17, resting_motion = 1, flash_effect = 20, flash_sound = 50;
    constexpr Frame frame{40, 32, s0, ra};
    constexpr LocalRecord<Position> tip{16};
    constexpr Ref<PlacedActor3> self{s0};
    constexpr Ref<Part> prop{a3};
    constexpr Ref<Actor> flash{v0};
    constexpr Int phase{v1};

    ROUTINE(0x80135910, 8) {
        frame.open();
        self = a0;
        phase = self->script_step();
        a0 = 1;  // the tree's first constant, which stays until a call replaces it
        over = false;
        RUN(0x80135930, 0x80135958, section::pass_short_tree_of_four(phase));
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x80135960, 4);
            CALL(resident_80041718(self, waving_motion, blend), 0x80135970, 4);
            ++self->script_step();
            goto await_cue;
        }
        WHEN(awaiting_cue) {
        await_cue:
            JOIN(0x80135980, 6);
            a2 = -50;  // the effect's height, readied on either way of the test
            if (!self->motion_record()->half_04()) goto not_yet;
            BLOCK(0x80135998, 37);
            {  // each axis reads the prop's matrix element before its origin
                prop = self->prop();
                s32 along = to_tip(prop, 0);
                tip->x() = prop->x() + along;
                prop = self->prop();
                along = to_tip(prop, 1);
                tip->y() = prop->y() + along;
                prop = self->prop();
                along = to_tip(prop, 2);
                tip->z() = prop->z() + along;
            }
            CALL(spawn_effect_at(flash_effect, word(tip), -50), 0x80135A2C, 3);
            if (flash) {
                BLOCK(0x80135A38, 4);
                raise_spawn_flags_top_bit(flash);
            }
            JOIN(0x80135A48, 6);
            sequence_stage = prop_used;
            CALL(play_sound(flash_sound, -5, 0), 0x80135A60, 2);
            goto next_phase;
        }
        WHEN(finishing_motion) {
            BLOCK(0x80135A68, 4);
            if (self->finish_byte() != 1) goto finish;
            BLOCK(0x80135A78, 4);
            CALL(resident_80041718(self, resting_motion, blend), 0x80135A88);
        next_phase:
            BLOCK(0x80135A88, 5);
            ++self->script_step();
            over = false;
        }
        WHEN(awaiting_answer) {
            BLOCK(0x80135A9C, 5);
            over = true;
            if (sequence_stage == prop_answered) goto finish;
        not_yet:
            BLOCK(0x80135AB0, 1);
            over = false;
        }
    finish:
        JOIN(0x80135AB4, 4);
        return frame.ret();
    }
}

// ---- taking the item ----

struct HandedItem : Actor {
    FIELD(s16, lift, 0x60)
    FIELD(s16, drift, 0x62)
};

constexpr int wanted_item = 45;
constexpr Ref<PlacedActor3> taker{s1};
constexpr Ref<HandedItem> item{s0};

// The item swings about placed actor 3's hand, with its roll for the angle.
constexpr int swing_radius = 160;
void swing_x(s32 sine) { item->x() = taker->hand()->x() - (swing_radius * sine >> 12); }
void swing_y(s32 cosine) { item->y() = taker->hand()->y() + (swing_radius * cosine >> 12); }
void swing_z() { item->z() = taker->hand()->z(); }

Answer hold_item_out() {
    constexpr int offering_motion = 207;
    constexpr Ref<HandedItem> created{v0};

    SECTION(0x80136384) {
        CALL(resident_800440E4(main_actor, offering_motion, 0), 0x80136384, 3);
        CALL(look_up_record(taker, wanted_item), 0x80136390, 5);
        handled_object_ptr = created;
        if (created) {
            BLOCK(0x801363A4, 5);
            created->lift() = 48;
            handled_object_ptr->selector() = 0;
        }
        JOIN(0x801363B8, 3);
        CALL(resident_8004ED0C(wanted_item, 4), 0x801363C4, 3);
        CALL(resident_8004D650(wanted_item, 1), 0x801363D0, 2);
        return done();
    }
}

Answer grasp_item() {
    constexpr int swinging_motion = 24, main_actor_standing = 2;

    SECTION(0x80136418) {
        BLOCK(0x80136418, 3);
        CALL(resident_80041718(taker, swinging_motion, blend), 0x80136424, 5);
        CALL(resident_800440E4(main_actor, main_actor_standing, blend), 0x80136438, 8);
        item = handled_object_ptr;
        item->lift() = 0;
        item->state() = 1;
        item->rotation_z() = 0;
        CALL(resident_sin(0), 0x80136458, 10);
        swing_x(v0);
        CALL(resident_cos(item->rotation_z()), 0x80136480, 13);
        swing_y(v0);
        swing_z();
        return done();
    }
}

/// Passes once the item has gone all the way round to placed actor 3's back.
Answer swing_item() {
    constexpr int swing_rate = 120, swing_end = -3000;
    constexpr Int angle{v1};

    SECTION(0x801364E0) {
        item = handled_object_ptr;
        CALL(resident_sin(item->rotation_z()), 0x801364E0, 10);
        swing_x(v0);
        CALL(resident_cos(item->rotation_z()), 0x80136508, 18);
        swing_y(v0);
        angle = item->rotation_z() -= swing_rate;
        swing_z();
        if (angle > swing_end) return done(false);
        BLOCK(0x80136550, 4);
        CALL(resident_80041718(taker, 0, blend), 0x80136560, 16);
        item->selector() = 3;
        item->state() = 0;
        item->lift() = 60;
        item->drift() = 0;
        item->rotation_z() = 0;
        taker->flags() = ActorFlag::dealt_with;
        taker->reach() = 140;
        taker->timer() = 0;
        ++taker->script_step();
        return done(true);
    }
}

/// The main actor holds the item out, and placed actor 3 swings it onto its back.
Answer take_item() {
    constexpr int phase_count = 5, reaching_motion = 19, closing_frames = 30;
    constexpr Table<u32> step_case_table{0x8010A2D0};
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int phase{v1};

    ROUTINE(0x8013632C, 10) {
        frame.open();
        taker = a0;
        phase = taker->script_step();
        if (phase >= phase_count) goto not_yet;
        BLOCK(0x80136354, 7);
        JUMP(step_case_table[phase])
        CASE(0x80136370, 5) RUN(0x80136384, 0x801363D0, hold_item_out());
        CASE(0x801363D8, 5) {
            if (!main_actor_ready) goto not_yet;
            BLOCK(0x801363EC, 3);
            CALL(resident_80041718(taker, reaching_motion, blend), 0x801363F8, 2);
        }
        CASE(0x80136400, 6) {
            if (!taker->motion_record()->half_04()) goto not_yet;
            RUN(0x80136418, 0x80136480, grasp_item());
        }
        CASE(0x801364C8, 6) {
            RUN(0x801364E0, 0x80136560, swing_item());
            if (!passed()) goto not_yet;
            over = false;
            goto finish;
        }
        CASE(0x801365A0, 9) {
            over = true;
            if (++taker->timer() >= closing_frames) goto finish;
        not_yet:
            BLOCK(0x801365C4, 1);
            over = false;
            goto finish;
        }
        END_JUMP
        JOIN(0x801364B4, 5);
        ++taker->script_step();
        over = false;
    finish:
        JOIN(0x801365C8, 5);
        return frame.ret();
    }
}

// ---- on the summit ----

/// As measure_direction_between, but it measures z first.
Call measure_direction_to_main_actor(Ptr<Actor> from) {
    const s32 to_z = ref_position->z(), from_z = from->z();
    const s32 to_x = ref_position->x(), from_x = from->x();
    return measure_direction(to_x - from_x, to_z - from_z);
}

/// Sends out a follow-up actor; the scene's second actor watches the main actor until that one has done its work.
Answer send_follow_up() {
    enum Phase { starting, watching };
    constexpr int follow_up_variant = 2, follow_up_done = 0x80;
    constexpr Routine spawn_float_actor{0x80120260};
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0}, watcher{s0};
    constexpr Int phase{v1};

    ROUTINE(0x80136E68, 8) {
        frame.open();
        self = a0;
        phase = self->script_step();
        PASS(0x80136E88, 2, phase != starting);
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x80136E98, 3);
            CALL(spawn_float_actor(self, follow_up_variant), 0x80136EA4, 5);
            ++self->script_step();
            over = false;
        }
        WHEN(watching) {
            BLOCK(0x80136EB8, 15);
            watcher = scratch_actor_ptr;
            CALL(measure_direction_to_main_actor(watcher), 0x80136EF4, 7);
            watcher->heading() = v0 & angle_mask;
            over = event_step == follow_up_done;
            PASS(0x80136F10, 1, !over);
        }
        else {
            BLOCK(0x80136E90, 2);
            over = false;
        }
        JOIN(0x80136F14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80135910, placed::use_prop());
BODY(stage_b, func_8013632C, placed::take_item());
BODY(stage_b, func_80136AC8, placed::show_prop());
BODY(stage_b, func_80136E68, placed::send_follow_up());
