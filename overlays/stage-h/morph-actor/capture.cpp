// The morph actor's facing and capture steps: it turns to the reference point while proximity_byte is set, and
// when its contact flag is set it pulls the captured actor in, carries it off and back, shakes, and lets it go,
// counting the captured actor's +0x6E down each time.
#include "overlays/stage-h/morph-actor/morph_actor.h"

namespace stage_h::morph_actor {
namespace {

/// What the copies of the capture step in other stage overlays find at addresses of their own.
struct CapturePlaces {
    Routine morph_step, pull;
    Table<u32> sub_state_table;  // code address per capture sub-state: pull, carry, shake, release, wait
    Table<u32> release_table;    // code address per area from area 10 on: whose word +0x40 the release clears
};
constexpr u32 capture_sub_state_count = 5;
constexpr u32 area_10 = 10, tabled_area_count = 6;

/// The pull leaves the moving record this close to the target's height, and moves it this far per call.
constexpr s32 height_slack = 48, pull_step = 48, pull_reach = 64;

/// resident_80074590's a0 at the contact (137 while the captured actor's +0x6E is 1) and after the shake.
constexpr s32 code_136 = 136, code_137 = 137, code_131 = 131;
/// The carry backs off and comes forward: its speed starts below zero and rises to past the limit.
constexpr s16 carry_start_speed = -12288, carry_speed_limit = 12288;
constexpr s32 carry_speed_gain = 1280;
constexpr s32 shake_spread = 63, shake_offset = 32;
constexpr u16 release_wait = 20;
/// The release clears records' words +0x40 by area only while the captured actor's +0x6E is 2 in area 15, 1 in the
/// others.
constexpr u8 area_15 = 15;
constexpr s32 clears_at_one = 1, clears_at_two = 2;

constexpr s32 last_capture_value = 254;
/// The values that the capture stores in the captured actor's byte +6.
constexpr u8 byte_06_value_3 = 3, byte_06_value_6 = 6;

/// a0: the target, a1: the moving record. Pulls the moving record toward the target; 1 once it is within reach
/// horizontally, else 0.
Answer pull_toward() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> target{s0}, moving{s1};
    constexpr Int dy{v1}, step{v0}, dx{s2}, dz{s3}, c{s2}, angle{s3};

    ROUTINE(0x80119058, 15) {
        frame.open();
        target = a0;
        moving = a1;
        {
            const s16 to = target->y();
            const s16 from = moving->y();
            dy = s16(to - from);
        }
        step = dy;
        if (s32(dy) >= 0) goto magnitude;
        BLOCK(0x80119094, 1);
        step = -s32(dy);
    magnitude:
        JOIN(0x80119098, 4);
        step = step - height_slack;
        if (s16(step) >= 0) goto height;
        BLOCK(0x801190A8, 1);
        step = 0;
    height:
        JOIN(0x801190AC, 3);
        if (s32(dy) < 0) goto lower;
        BLOCK(0x801190B8, 3);
        moving->y() = moving->y() + step;
        goto measure;
    lower:
        BLOCK(0x801190C4, 2);
        moving->y() = moving->y() - step;
    measure:
        JOIN(0x801190CC, 16);
        {
            const s16 to_x = target->x();
            const s16 from_x = moving->x();
            dx = s16(to_x - from_x);
            const s16 to_z = target->z();
            const s16 from_z = moving->z();
            dz = s16(to_z - from_z);
        }
        {
            const s32 xx = mul(dx, dx);
            const s32 zz = mul(dz, dz);
            a0 = u32(xx) + u32(zz);
        }
        CALL(resident_isqrt(a0), 0x8011910C, 3);
        if (s32(v0) < pull_reach) goto within_reach;
        BLOCK(0x80119118, 3);
        CALL(resident_atan2(-s32(dz), dx), 0x80119124, 4);
        angle = s16(v0);
        CALL(resident_cos(angle), 0x80119134, 6);
        c = v0;
        CALL(resident_sin(angle), 0x8011914C, 11);
        moving->x() = moving->x() + (s32(u32(c) * pull_step) >> 12);
        moving->z() = moving->z() + (s32(0u - u32(v0) * pull_step) >> 12);
        v0 = 0;
        goto out;
    within_reach:
        BLOCK(0x80119178, 1);
        v0 = 1;
    out:
        JOIN(0x8011917C, 8);
        return frame.ret();
    }
}

/// a0: the morph actor. Faces the reference point while proximity_byte is set, and starts a capture on contact;
/// goes back to roaming once it is 0. Bobs in every case.
Answer face_step(Routine morph_step) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MorphActor> actor{s0};
    constexpr Ref<CapturedActor> captured{s1};
    constexpr Ref<Part> model{v1};
    constexpr Int code{a0};

    ROUTINE(0x8011919C, 9) {
        frame.open();
        actor = a0;
        captured = captured_actor_ptr;
        if (proximity_byte != 0) goto face;
        BLOCK(0x801191C0, 9);
        actor->step_05() = roaming;
        actor->sub_state() = 0;
        actor->morph_state() = morph_state_2;
        actor->morph_frame() = 0;
        actor->heading() = actor->roam_heading();
        goto bob;
    face:
        BLOCK(0x801191E4, 6);
        CALL(heading_to_ref(actor), 0x801191FC, 6);
        CALL(resident_angle_approach(s16(v0 - quarter_turn), actor->heading(), turn_step), 0x80119214, 6);
        actor->heading() = v0;
        model = actor->linked_model_record(0);
        CALL(resident_angle_approach(0, model->angle_08(), turn_step), 0x8011922C, 4);
        model = actor->linked_model_record(0);
        model->angle_08() = v0;
        CALL(morph_step(actor), 0x8011923C, 3);
        if (actor->contact_flag() == 0) goto bob;
        BLOCK(0x80119248, 4);
        code = code_136;
        if (captured->captures_left() != 1) goto call_80074590;
        BLOCK(0x80119258, 1);
        code = code_137;
    call_80074590:
        JOIN(0x8011925C, 4);
        CALL(resident_80074590(code, 0, 0), 0x8011926C, 7);
        actor->sub_state() = 0;
        actor->morph_frame() = 0;
        actor->morph_state() = morph_state_3;
        actor->step_05() = actor->step_05() + 1;
    bob:
        JOIN(0x80119288, 3);
        CALL(resident_sin(s16(actor->morph_bob_phase())), 0x80119294, 13);
        v0 = bob_around_base(actor, v0);  // the step has no result, but leaves the new phase in v0
        return frame.ret();
    }
}

/// a0: the morph actor. One frame of a capture: pull, carry, shake, release, wait.
Answer capture_step(CapturePlaces places) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MorphActor> actor{s0};
    constexpr Ref<CapturedActor> captured{s1};
    constexpr Int sub_state{v1}, done{s2}, p{s3}, flag{v1}, speed{v0}, area_index{v1}, left{v0};
    constexpr Var<s32> clears_at{a0};

    ROUTINE(0x801192C8, 12) {
        frame.open();
        actor = a0;
        captured = captured_actor_ptr;
        sub_state = actor->sub_state();
        if (u32(sub_state) >= capture_sub_state_count) goto out;
        BLOCK(0x801192F8, 8);
        JUMP(places.sub_state_table[sub_state])
        ALSO(0x80119318);
        ALSO(0x80119384);
        ALSO(0x8011946C);
        ALSO(0x80119514);
        ALSO(0x80119640);
        END_JUMP

        // ---- pull the captured actor in ----
        BLOCK(0x80119318, 5);
        CALL(resident_800521F4(0, 0, 129, 2), 0x8011932C, 2);
        CALL(places.morph_step(actor), 0x80119334, 3);
        CALL(places.pull(actor, captured), 0x80119340, 3);
        if (v0 != 1) goto out;
        BLOCK(0x8011934C, 14);
        actor->morph_state() = morph_state_4;
        actor->sub_state() = actor->sub_state() + 1;
        captured->byte_06() = byte_06_value_3;
        actor->saved_position_x() = actor->x();
        actor->saved_position_y() = actor->y();
        actor->saved_position_z() = actor->z();
        actor->speed() = carry_start_speed;
        goto out;

        // ---- carry it off and back ----
        BLOCK(0x80119384, 2);
        CALL(places.morph_step(actor), 0x8011938C, 6);
        done = v0;
        if (actor->speed() > carry_speed_limit) goto held_still;
        BLOCK(0x801193A4, 4);
        CALL(resident_cos(s32(actor->heading()) + quarter_turn), 0x801193B4, 9);
        p = mul(v0, actor->speed()) >> 4;
        CALL(resident_sin(s32(actor->heading()) + quarter_turn), 0x801193D8, 20);
        {
            const s32 q = mul(v0, actor->speed());
            speed = u16(actor->speed() + carry_speed_gain);
            actor->speed() = speed;
            flag = s32(0x30000000) < s32(u32(speed) << 16);
            actor->fine_x() = actor->fine_x() + p;
            actor->fine_z() = actor->fine_z() + (s32(0u - u32(q)) >> 4);
        }
        goto carried;
    held_still:
        BLOCK(0x80119428, 1);
        flag = 1;
    carried:
        JOIN(0x8011942C, 3);
        if (flag != 1) goto out;
        BLOCK(0x80119438, 2);
        if (done != 1) goto out;
        BLOCK(0x80119440, 11);
        actor->x() = actor->saved_position_x();
        actor->z() = actor->saved_position_z();
        captured->captures_left() = captured->captures_left() - 1;
        actor->morph_state() = morph_state_6;
        actor->morph_frame() = 0;
        actor->sub_state() = actor->sub_state() + 1;
        goto out;

        // ---- shake it ----
        BLOCK(0x8011946C, 2);
        CALL(resident_rand(), 0x80119474, 7);
        actor->y() = actor->saved_position_y() - shake_offset + (v0 & shake_spread);
        CALL(places.morph_step(actor), 0x80119490, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80119498, 3);
        if (captured->captures_left() != 0) goto another;
        BLOCK(0x801194A4, 6);
        progress_800BF84C = 1;
        CALL(resident_80075070(last_capture_value), 0x801194BC, 5);
        last_capture_byte = 1;
        actor->step_05() = closing;
        actor->sub_state() = 0;
        actor->morph_state() = morph_state_9;
        actor->morph_frame() = 0;
        goto out;
    another:
        BLOCK(0x801194D0, 4);
        CALL(resident_80074590(code_131, 0, 0), 0x801194E0, 13);
        actor->morph_state() = morph_state_5;
        actor->morph_frame() = 0;
        actor->sub_state() = actor->sub_state() + 1;
        actor->x() = actor->saved_position_x();
        actor->y() = actor->saved_position_y();
        actor->z() = actor->saved_position_z();
        goto out;

        // ---- let it go, clearing records' words +0x40 by area ----
        BLOCK(0x80119514, 2);
        CALL(places.morph_step(actor), 0x8011951C, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80119524, 10);
        actor->sub_state() = actor->sub_state() + 1;
        captured->byte_06() = byte_06_value_6;
        captured->byte_07() = 0;
        clears_at = clears_at_one;
        if (area_number != area_15) goto count_known;
        BLOCK(0x8011954C, 1);
        clears_at = clears_at_two;
    count_known:
        JOIN(0x80119550, 4);
        if (captured->captures_left() != clears_at) goto set_wait;
        BLOCK(0x80119560, 4);
        area_index = u32(area_number) - area_10;
        if (u32(area_index) >= tabled_area_count) goto set_wait;
        BLOCK(0x80119570, 10);
        JUMP(places.release_table[area_index])
        ALSO(0x80119598);
        ALSO(0x801195B0);
        ALSO(0x80119610);
        END_JUMP

        BLOCK(0x80119598, 6);
        captured->further()[0]->word_40() = 0;
        captured->further()[1]->word_40() = 0;
        goto set_wait;

        BLOCK(0x801195B0, 24);
        for (s32 i = 1; i <= 8; i++) captured->further()[i]->word_40() = 0;
        goto set_wait;

        BLOCK(0x80119610, 6);
        captured->further()[0]->word_40() = 0;
        captured->further()[1]->word_40() = 0;
        captured->further()[2]->word_40() = 0;
    set_wait:
        JOIN(0x80119628, 6);
        actor->wait_timer() = release_wait;
        goto out;

        // ---- wait, then roam again ----
        BLOCK(0x80119640, 7);
        left = u16(actor->wait_timer() - 1);
        actor->wait_timer() = left;
        if (left != 0) goto out;
        BLOCK(0x8011965C, 5);
        actor->contact_flag() = 0;
        actor->step_05() = roaming;
        actor->sub_state() = 0;
        actor->morph_state() = morph_state_2;
        actor->morph_frame() = 0;
    out:
        JOIN(0x80119670, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::morph_actor

BODY(stage_h, func_80119058, stage_h::morph_actor::pull_toward());
BODY(stage_j, func_80116D58, stage_h::morph_actor::pull_toward());
BODY(stage_l, func_801160E0, stage_h::morph_actor::pull_toward());
BODY(stage_m, func_801158B8, stage_h::morph_actor::pull_toward());
BODY(stage_v, func_80115DD0, stage_h::morph_actor::pull_toward());
BODY(stage_h, func_8011919C, stage_h::morph_actor::face_step(morph_step));
BODY(stage_j, func_80116E9C, stage_h::morph_actor::face_step({0x8011636C}));
BODY(stage_l, func_80116224, stage_h::morph_actor::face_step({0x801156F4}));
BODY(stage_m, func_801159FC, stage_h::morph_actor::face_step({0x80114ECC}));
BODY(stage_v, func_80115F14, stage_h::morph_actor::face_step({0x801153E4}));
BODY(stage_h, func_801192C8,
     stage_h::morph_actor::capture_step({morph_step, {0x80119058}, {0x801092C4}, {0x801092DC}}));
BODY(stage_j, func_80116FC8,
     stage_h::morph_actor::capture_step({{0x8011636C}, {0x80116D58}, {0x801092B8}, {0x801092D0}}));
// Stage L's copy has this routine's sub-state table at 0x801092AC; its release table follows at 0x801092C4 and
// the closing step's table at 0x801092DC, in the order of the other overlays' tables.
BODY(stage_l, func_80116350,
     stage_h::morph_actor::capture_step({{0x801156F4}, {0x801160E0}, {0x801092AC}, {0x801092C4}}));
BODY(stage_m, func_80115B28,
     stage_h::morph_actor::capture_step({{0x80114ECC}, {0x801158B8}, {0x80109260}, {0x80109278}}));
BODY(stage_v, func_80116040,
     stage_h::morph_actor::capture_step({{0x801153E4}, {0x80115DD0}, {0x80109278}, {0x80109290}}));
