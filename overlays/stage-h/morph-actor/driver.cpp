// The morph actor's behaviour routine: its set-up and its move to its base height, then its active life, which
// sways and follows the main actor's height while it roams and hands the frame to the facing, capture and closing
// steps by its step, +5.
#include "game/stage_objects.h"
#include "overlays/stage-h/morph-actor/morph_actor.h"

namespace stage_h::morph_actor {
namespace {

/// The steps of main state 0.
enum EntryStep : u8 { set_up, waiting, moving_to_base, settling };

// A late start puts y at -9300 - 2000 = -11300. At 16 a frame it needs 125 frames to reach -9300,
// and the next frame overshoots and ends the move.
constexpr s16 start_height = -9300, short_of_height = 2000, move_step = 16;
constexpr s16 set_up_80 = 400, set_up_82 = 800, set_up_84 = 100, set_up_86 = 200;
constexpr s32 set_up_a1 = 12, set_up_a2 = 3;  // of resident_80051B70
/// Bit of `progress_800BFA1A` with which the actor starts active at once.
constexpr u8 starts_active = 0x20;
/// The height follow snaps within this of the main actor, and closes in by a sixteenth of at most this.
constexpr s32 snap_range = 32, follow_limit = 512, follow_shift = 4;
/// The model's angle turns this much each roaming frame.
constexpr s32 model_turn_step = 64;

// Fixed stage H addresses. `closing_step` is the routine bound as func_8011968C in closing.cpp, so
// the two must agree.
constexpr Routine face_step{0x8011919C}, capture_step{0x801192C8}, closing_step{0x8011968C};

// The helpers below reach the actor through s1 and take no argument for it, so they work only
// after `behave` has loaded s1 from a0.
constexpr Ref<MorphActor> actor{s1};

/// The sway along x at its fixed z, from the sine that the caller has just had.
void sway_to(s32 sine) { actor->x() = sway_centre + (s32(u32(sine) * u32(sway_amplitude)) >> 12); }

// Called after `sway_to`, so a frame's x comes from the angle before this step. The heading gains
// 8 while the sway angle gains 16 under the same mask, so it goes round half as often.
void advance_sway() {
    actor->sway_angle() = (actor->sway_angle() + sway_step) & angle_mask;
    actor->roam_heading() = (actor->roam_heading() + roam_turn_step) & angle_mask;
}

void set_up_fields() {
    actor->collision_radius() = set_up_80;
    actor->half_82() = set_up_82;
    actor->vertical_offset() = set_up_84;
    actor->vertical_extent_86() = set_up_86;
    actor->roam_heading() = quarter_turn;
    actor->sway_amplitude() = sway_amplitude;
    actor->sway_centre_x() = sway_centre;
    actor->sway_angle() = 0;
    actor->base_height() = start_height;
    actor->y() = start_height;
    actor->kind_active_byte() = 1;
    actor->contact_flag() = 0;
    actor->morph_bob_phase() = 0;
    actor->morph_frame() = 0;
    actor->half_54() = 0;
    actor->half_58() = 0;
    actor->sway_z() = sway_z;
    actor->wait_timer() = 0;
    morph_actor_ptr = actor;
    actor->heading() = actor->roam_heading();
}

/// a0: the morph actor. One frame of its life.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    // No result: v0 keeps what the last call left, so the height follow works outside it.
    constexpr Int main_state{s0}, one{s2}, step{v1}, result{v0}, y{v1}, d{v1}, delta{a0};
    // `model`, `step`, `y` and `d` all share v1: each must be finished with before the next is
    // written, and none may be relied on across a call.
    constexpr Ref<Part> model{v1};

    ROUTINE(0x80119CC0, 11) {
        frame.open();
        actor = a0;
        one = 1;
        main_state = actor->main_state();
        if (main_state == one) goto active;
        BLOCK(0x80119CEC, 2);
        // States 2 and 3 only call `resident_8007A624`; from 4 up the frame does nothing.
        if (s32(main_state) >= 2) goto later_states;
        BLOCK(0x80119CF4, 2);
        if (main_state == 0) goto entering;
        BLOCK(0x80119CFC, 2);
        goto out;
    later_states:
        BLOCK(0x80119D04, 2);
        if (s32(main_state) < 4) goto call_8007A624;
        BLOCK(0x80119D0C, 2);
        goto out;

        // ---- main state 0: set-up, and the move to the base height ----
    entering:
        BLOCK(0x80119D14, 4);
        step = actor->step_05();
        // Step 1, `waiting`, ends the frame at once, without contact test or movement, and no
        // branch of this routine advances it.
        if (step == one) goto out;
        BLOCK(0x80119D24, 2);
        if (s32(step) < 2) goto below_two;
        BLOCK(0x80119D2C, 3);
        if (step == moving_to_base) goto move_to_base;
        BLOCK(0x80119D38, 2);
        if (step == settling) goto settle;
        BLOCK(0x80119D40, 2);
        goto out;
    below_two:
        BLOCK(0x80119D48, 2);
        if (step == set_up) goto set_up_frame;
        BLOCK(0x80119D50, 2);
        goto out;
    set_up_frame:
        BLOCK(0x80119D58, 3);
        CALL(resident_80051B70(actor, set_up_a1, set_up_a2), 0x80119D64, 2);
        // A nonzero answer leaves step +5 at 0, so the whole set-up is tried again next frame and
        // no field has been written yet.
        if (v0 != 0) goto out;
        BLOCK(0x80119D6C, 32);
        set_up_fields();
        CALL(resident_sin(s16(actor->sway_angle())), 0x80119DEC, 15);
        // The shift by 12 treats 4096 as a sine of one, so x stays within 7616 - 832 = 6784 and
        // 7616 + 832 = 8448.
        sway_to(v0);
        actor->z() = sway_z;
        if ((progress_800BFA1A & starts_active) == 0) goto wait_short;
        BLOCK(0x80119E28, 4);
        // Step +5 is still 0 here, which main state 1 reads as `roaming`, so the waiting and the
        // move are skipped.
        actor->main_state() = actor->main_state() + 1;
        goto placed;
    wait_short:
        BLOCK(0x80119E38, 6);
        actor->step_05() = actor->step_05() + 1;
        // Only y is lowered; `base_height` keeps -9300 and serves as the target of the later move.
        actor->y() = actor->y() - short_of_height;
    placed:
        JOIN(0x80119E50, 3);
        CALL(resident_8006CBA8(actor->position()), 0x80119E5C, 2);
        goto out;

    move_to_base:
        BLOCK(0x80119E64, 8);
        y = u16(actor->y() + move_step);
        actor->y() = y;
        // Equality still counts as short, so the move ends only once y has passed the base; y is
        // then set back to it exactly.
        if (actor->base_height() >= s16(y)) goto short_of_base;
        BLOCK(0x80119E84, 4);
        actor->y() = actor->base_height();
        CALL(resident_8006E1E4(), 0x80119E94, 4);
        actor->step_05() = actor->step_05() + 1;
        goto contact_step;
    short_of_base:
        BLOCK(0x80119EA4, 3);
        CALL(resident_8006CBA8(actor->position()), 0x80119EB0, 2);
        goto contact_step;

    settle:
        BLOCK(0x80119EB8, 5);
        if (object_gate_byte != 0) goto settle_bob;
        BLOCK(0x80119ECC, 2);
        actor->main_state() = 1;
        // Needed because `settling` and `closing` are both 3: without the reset the active life
        // would begin in the closing sequence. The bob below still runs this frame, as the new
        // main state is read on the next.
        actor->step_05() = roaming;
    settle_bob:
        JOIN(0x80119ED4, 2);
        CALL(resident_sin(s16(actor->morph_bob_phase())), 0x80119EDC, 9);
        bob_around_base(actor, v0);
    contact_step:
        JOIN(0x80119F00, 2);
        // Shared by the move and the settling. It leaves through `out`, so main state 0 does not
        // publish the position.
        CALL(resident_8007778C(actor), 0x80119F08, 2);
        if (result == 0) goto out;
        BLOCK(0x80119F10, 2);
        CALL(resident_800517F8(actor), 0x80119F18, 2);
        goto out;

        // ---- main state 1: the active life ----
    active:
        BLOCK(0x80119F20, 4);
        step = actor->step_05();
        if (step == one) goto facing_frame;
        BLOCK(0x80119F30, 2);
        if (s32(step) < 2) goto below_two_active;
        BLOCK(0x80119F38, 3);
        if (step == capture) goto capture_frame;
        BLOCK(0x80119F44, 2);
        if (step == closing) goto closing_frame;
        BLOCK(0x80119F4C, 2);
        goto tail;
    below_two_active:
        BLOCK(0x80119F54, 2);
        if (step != roaming) goto tail;
        BLOCK(0x80119F5C, 4);
        actor->z() = sway_z;
        CALL(resident_sin(s16(actor->sway_angle())), 0x80119F6C, 18);
        sway_to(v0);
        advance_sway();
        // The end-of-sequence answer is dropped here; the call matters for the mesh rewrite. The
        // closing sequence waits on that same answer.
        CALL(morph_step(actor), 0x80119FB4, 5);
        if (proximity_byte != 0) goto turn_to_ref;
        BLOCK(0x80119FC8, 3);
        actor->heading() = actor->roam_heading();
        goto turn_model;
    turn_to_ref:
        BLOCK(0x80119FD4, 10);
        actor->morph_state() = one;
        // From `roaming` to `facing`. The first turn toward the reference point is made in this
        // same frame.
        actor->step_05() = actor->step_05() + 1;
        CALL(heading_to_ref(actor), 0x80119FFC, 6);
        CALL(resident_angle_approach(s16(v0 - quarter_turn), actor->heading(), turn_step), 0x8011A014, 1);
        actor->heading() = v0;
    turn_model:
        JOIN(0x8011A018, 15);
        model = actor->linked_model_record(0);
        model->angle_08() = model->angle_08() + model_turn_step;
        model->angle_08() = model->angle_08() & angle_mask;
        CALL(resident_sin(s16(actor->morph_bob_phase())), 0x8011A054, 14);
        bob_around_base(actor, v0);
        {
            const u16 target = main_actor->y();
            const u16 base = actor->base_height();
            d = u16(target - base);
        }
        // One unsigned test for -32 to 32: d = -32 gives 0 and d = 32 gives 64, which both snap,
        // while d = -33 wraps to 65535 and d = 33 gives 65, which both step.
        if (u32((d + snap_range) & 0xFFFF) > u32(2 * snap_range)) goto follow_by_step;
        BLOCK(0x8011A08C, 3);
        actor->base_height() = main_actor->y();
        goto tail;
    follow_by_step:
        BLOCK(0x8011A098, 3);
        // `delta` becomes the distance without its sign, so that one limit serves both directions;
        // d keeps the sign for later.
        delta = d;
        if (s16(d) >= 0) goto limit;
        BLOCK(0x8011A0A4, 1);
        delta = -s32(s16(d));
    limit:
        JOIN(0x8011A0A8, 3);
        if (s16(delta) <= follow_limit) goto signed_step;
        BLOCK(0x8011A0B4, 1);
        delta = follow_limit;
    signed_step:
        JOIN(0x8011A0B8, 2);
        if (s16(d) >= 0) goto follow;
        BLOCK(0x8011A0C0, 1);
        delta = -s32(delta);
    follow:
        JOIN(0x8011A0C4, 3);
        // At most 512 / 16 = 32 a frame: d = 1000 moves the base by 32. The shift rounds down, so
        // d = 40 gives 2 and d = -40 gives -3, never 0 outside the snap range.
        actor->base_height() = actor->base_height() + (s16(delta) >> follow_shift);
        goto tail;

    facing_frame:
        BLOCK(0x8011A0D0, 5);
        // While this is nonzero the sway stands still: x, z and both angles keep their values and
        // only the facing step runs.
        if (progress_800BF841 != 0) goto face;
        BLOCK(0x8011A0E4, 12);
        actor->z() = sway_z;
        CALL(resident_sin(s16(actor->sway_angle())), 0x8011A114, 16);
        sway_to(v0);
        advance_sway();
    face:
        JOIN(0x8011A154, 2);
        CALL(face_step(actor), 0x8011A15C, 2);
        goto tail;
    capture_frame:
        BLOCK(0x8011A164, 2);
        CALL(capture_step(actor), 0x8011A16C, 2);
        goto tail;
    closing_frame:
        BLOCK(0x8011A174, 2);
        CALL(closing_step(actor), 0x8011A17C);
    tail:
        BLOCK(0x8011A17C, 4);
        // Tested after the step has run, so when the closing sequence sets the flag, the contact
        // test is already skipped in that frame.
        if (actor->contact_steps_off() != 0) goto copy;
        BLOCK(0x8011A18C, 2);
        CALL(resident_8007778C(actor), 0x8011A194, 2);
        if (result == 0) goto copy;
        BLOCK(0x8011A19C, 2);
        CALL(resident_80051844(actor), 0x8011A1A4);
    copy:
        BLOCK(0x8011A1A4, 10);
        // Reached from every step of main state 1, with or without contact, so what is published
        // is the position after this frame's movement.
        publish_position(actor);
        goto out;

    call_8007A624:
        BLOCK(0x8011A1CC, 2);
        CALL(resident_8007A624(actor), 0x8011A1D4);
    out:
        BLOCK(0x8011A1D4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::morph_actor

// Bound for stage H alone, which lets the routine use literal addresses where the closing sequence
// takes a set of places for each overlay.
BODY(stage_h, func_80119CC0, stage_h::morph_actor::behave());
