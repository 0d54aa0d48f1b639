// The homing object: it speeds up along its pitch and heading, then turns its pitch toward the reference position
// until its byte +0x2B is set; then it tests its position against the main actor's, and once that test answers nonzero
// it stays on the reference position. In both it slows the main actor, makes its timed call every 150 calls and ends
// its run after five counted presses. A companion record goes with it.
#include "game/stage-o/homing_object.h"

#include "game/compare_tree.h"
#include "game/input.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/routines.h"

namespace stage_o::homing {
namespace {

/// Values of the sub-state +5 while the object runs.
enum SubState : u8 { accelerating, homing, position_test, holding };
/// The kind/active byte +0 once the run ends.
constexpr u8 run_ended = 2;

constexpr u8 byte_0B_value = 0xFF;
constexpr u16 lifetime = 300;
constexpr u16 starting_speed = 256, speed_step = 224;
constexpr s16 full_speed = 4096, top_speed = 6144;
constexpr s16 byte_BE_pitch = 2048;
constexpr s16 set_up_reach = 80, set_up_window_size = 160, set_up_depth = 80, set_up_height = 160;
/// The first argument of resident_800310F4, which makes the companion record.
constexpr s32 companion_argument = 3329;
constexpr u16 timed_call_interval = 150;
/// The magnitude of the main actor's speed above which it is halved in the position test.
constexpr s32 slowing_threshold = 5120;
/// The low byte of the press counter stops here; a press counts when it is below `counting_limit`.
constexpr u8 call_count_cap = 128, counting_limit = 10;
constexpr u16 one_press = 0x100;
constexpr s16 presses_to_end = 5 * one_press;
constexpr u16 press_bits = 0xF0;
constexpr s16 turn_step = 64;

constexpr Routine turn_toward_reference{0x8011836C};

constexpr Ref<HomingObject> self{s1};
constexpr Ref<MainActor> main{s0};
/// The main state that its stores give: 1 (run) at set-up and while it accelerates (the set-up's byte +0x0D and the
/// kind/active byte at full speed, both 1, come from it too), 2 in the position test and the hold, for the fifth
/// counted press.
constexpr Int stored_state{s2};

/// The pitch's cosine times the speed, shifted down by 12 and cut to 16 bits; it waits out the sine call in s2.
s32 cosine_term(s32 cosine) {
    const s32 speed = self->speed();
    return s16(mul(cosine, speed) >> 12);
}

/// Advances the position by the step of one call, and leaves the x and z steps in a1 and a2.
void advance(s32 f, s32 sine) {
    const s32 factor_x = self->factor_x();
    const s32 dx = mul(f, factor_x);
    const s32 factor_z = self->factor_z();
    const s32 dz = mul(f, factor_z);
    const s32 speed = self->speed();
    const s32 sine_term = mul(sine, speed);
    self->fine_z() = self->fine_z() + dz;
    self->fine_x() = self->fine_x() + dx;
    self->fine_y() = self->fine_y() + ((s32(u32(sine_term) << 4) >> 16) << 8);
    a1 = dx;
    a2 = dz;
}

void take_heading() {
    const u16 heading = u16(heading_source);
    self->heading_copy() = heading;
    self->heading() = s16(heading);
}

/// The timed call: every 150 calls the main actor is handed to the resident routine with the object, its byte +0x2B
/// taken from its own heading: RUN(first, first + 0x1C). Both ways out come to first + 0x40.
Answer timed_call() {
    SECTION(0) {
        BLOCK(0x00, 7);
        {
            const u16 left = u16(self->call_timer() - 1);
            self->call_timer() = left;
            if (left != 0) return done();
        }
        BLOCK(0x1C, 9);
        self->call_timer() = timed_call_interval;
        {
            const u16 heading = u16(main->heading());
            main->byte_2B() = u8(heading >> 4);
        }
        return leave_to_callee(resident_80022D08(main_actor, self, 1, 1), 0x40);
    }
}

enum PressOutcome : u8 { press_done, press_cleared };

/// The press counter, from the raise of its low byte on: RUN(first, first + 0x50). A press that comes 10 or more
/// calls after the last clears it (the caller's clearing block), the fifth counted one ends the run.
Answer count_presses() {
    constexpr Int counter{v0}, calls{v1};

    SECTION(0) {
        counter = u16(self->press_counter() + 1);
        self->press_counter() = u16(counter);
        calls = counter & 0xFF;
        if (calls < call_count_cap) goto merge;
        BLOCK(0x00, 1);
        calls = call_count_cap;
    merge:
        BLOCK(0x04, 8);
        counter = (counter & 0xFF00) | calls;
        self->press_counter() = u16(counter);
        if ((pad_buttons & press_bits) == 0) return done(press_done);
        BLOCK(0x24, 4);
        if ((counter & 0xFF) >= counting_limit) return done(press_cleared);
        BLOCK(0x34, 7);
        counter = (counter + one_press) & 0xFF00;
        self->press_counter() = u16(counter);
        if (s16(counter) < presses_to_end) return done(press_done);
        BLOCK(0x50, 3);
        self->kind_active_byte() = u8(stored_state);
        self->main_state() = u8(stored_state);
        return done(press_done);
    }
}

/// The object's behaviour routine, for the record in a0.
Answer run_homing_object() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Int state{v1}, f{s2};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x8011845C, 11) {
        frame.open();
        self = a0;
        main = main_actor;
        stored_state = HomingState::run;
        state = self->main_state();
        if (state == HomingState::run) goto run;
        RUN(0x80118488, 0x801184B8, section::pass_long_tree_of_four(state));
        SELECT(state)
        WHEN(HomingState::set_up) goto set_up;
        WHEN(HomingState::release_companion) goto release;
        WHEN(HomingState::end) goto end;
        else goto leave;

    set_up:
        BLOCK(0x801184C0, 12);
        self->byte_0B() = byte_0B_value;
        self->byte_0D() = u8(stored_state);
        self->flag_29() = 0;
        self->byte_5F() = 0;
        self->byte_2B() = 0;
        self->byte_5E() = 0;
        self->byte_BF() = 0;
        self->lifetime() = lifetime;
        self->press_counter() = 0;
        CALL(resident_8004766C(self), 0x801184F0, 2);  // a1 to a3 as the routine found them
        if (v0 == 0) goto answer_0;
        BLOCK(0x801184F8, 2);
        self->main_state() = u8(stored_state);
        CALL(resident_80049760(self), 0x80118500, 8);
        {
            const u16 heading = u16(heading_source);
            self->speed() = starting_speed;
            self->heading_copy() = heading;
            self->heading() = s16(heading);
        }
        if (self->byte_BE() == 0) goto pitch_0;
        BLOCK(0x80118520, 3);
        self->pitch() = byte_BE_pitch;
        goto halves_80_to_86;
    pitch_0:
        BLOCK(0x8011852C, 1);
        self->pitch() = 0;
    halves_80_to_86:
        JOIN(0x80118530, 9);
        self->reach() = set_up_reach;
        self->window_size() = set_up_window_size;
        self->depth() = set_up_depth;
        self->height() = set_up_height;
        CALL(resident_800310F4(companion_argument, 0), 0x80118554, 2);
        self->companion_record() = Ptr<Actor>(u32(v0));
        if (v0 == 0) goto leave;
        BLOCK(0x8011855C, 2);
        v0.as<Actor>()->parent() = self;
        goto leave;

    run:
        BLOCK(0x80118564, 5);
        if (end_objects_flag != 0) goto stop;
        BLOCK(0x80118578, 6);
        if (progress_800BF80D == 0) goto progress_800BF80D_clear;
    stop:
        BLOCK(0x80118590, 4);
        self->kind_active_byte() = run_ended;
        self->main_state() = HomingState::release_companion;
        goto closing;
    progress_800BF80D_clear:
        BLOCK(0x801185A0, 7);
        if (progress_800BF809 != 0) goto closing;
        BLOCK(0x801185BC, 3);
        {
            const u16 left = u16(self->lifetime() - 1);
            self->lifetime() = left;
            if (left != 0) goto by_sub_state;
        }
        BLOCK(0x801185C8, 4);
        self->kind_active_byte() = run_ended;
        self->main_state() = HomingState::release_companion;
        goto leave;

    by_sub_state:
        state = self->run_sub_state();
        if (state == homing) goto home;
        RUN(0x801185D8, 0x80118600, section::choose_tree<section::short_tree_of_four>(state));
        SELECT(verdict())
        WHEN(accelerating) goto accelerate;
        WHEN(position_test) goto test_position;
        WHEN(holding) goto hold;
        else goto closing;

    accelerate:
        BLOCK(0x80118608, 9);
        {
            const u16 faster = u16(self->speed() + speed_step);
            self->speed() = s16(faster);
            if (s16(faster) <= full_speed) goto move_step;
        }
        BLOCK(0x8011862C, 5);
        self->speed() = full_speed;
        self->kind_active_byte() = u8(stored_state);
        self->run_sub_state() = u8(self->run_sub_state() + 1);
    move_step:
        BLOCK(0x80118640, 3);
        CALL(resident_cos(self->pitch()), 0x8011864C, 7);
        f = cosine_term(v0);
        CALL(resident_sin(self->pitch()), 0x80118668, 27);
        advance(f, v0);
        CALL(resident_8004766C(self, a1, a2), 0x801186D4, 2);  // a3 as it stands
        CALL(resident_80049760(self), 0x801186DC, 6);
        take_heading();
        goto closing;

    home:
        BLOCK(0x801186F4, 3);
        CALL(resident_cos(self->pitch()), 0x80118700, 7);
        f = cosine_term(v0);
        CALL(resident_sin(self->pitch()), 0x8011871C, 27);
        advance(f, v0);
        CALL(resident_8004766C(self, a1, a2), 0x80118788, 2);
        CALL(resident_80049760(self), 0x80118790, 6);
        take_heading();
        CALL(turn_toward_reference(self), 0x801187A8, 4);
        if (self->byte_2B() == 0) goto closing;
        BLOCK(0x801187B8, 4);
        self->run_sub_state() = position_test;
        self->call_timer() = timed_call_interval;
        goto closing;

    test_position:
        BLOCK(0x801187C8, 4);
        stored_state = HomingState::release_companion;
        CALL(resident_8006CEC4(self + 0x2C, main + 0x2C, 0), 0x801187D8, 2);
        if (v0 == 0) goto slow_down;
        BLOCK(0x801187E0, 4);
        self->run_sub_state() = u8(self->run_sub_state() + 1);
    slow_down:
        BLOCK(0x801187F0, 4);
        if (main->byte_164() != 0) goto position_test_timed_call;
        BLOCK(0x80118800, 6);
        v1 = main->speed();
        v0 = v1;
        if (s32(v0) >= 0) goto compare;
        BLOCK(0x80118818, 1);
        v0 = -s32(v0);
    compare:
        BLOCK(0x8011881C, 3);
        if (s32(v0) <= slowing_threshold) goto position_test_timed_call;
        BLOCK(0x80118828, 1);
        main->speed() = s16(s32(v1) >> 1);
    position_test_timed_call:
        RUN(0x8011882C, 0x80118848, timed_call());
        BLOCK(0x8011886C, 8);
        RUN(0x8011888C, 0x801188DC, count_presses());
        if (verdict() == press_cleared) goto clear_presses;
        goto closing;

    hold:
        stored_state = HomingState::release_companion;
        RUN(0x801188E8, 0x80118904, timed_call());
        BLOCK(0x80118928, 4);
        if (main->byte_164() != 0) goto on_reference;
        BLOCK(0x80118938, 5);
        main->speed() = s16(main->speed() >> 1);
    on_reference:
        BLOCK(0x8011894C, 15);
        self->x() = ref_position->x();
        self->y() = ref_position->y();
        self->z() = ref_position->z();
        RUN(0x80118988, 0x801189D8, count_presses());
        if (verdict() == press_cleared) goto clear_presses;
        goto closing;

    clear_presses:
        BLOCK(0x801189E4, 1);
        self->press_counter() = 0;
    closing:
        BLOCK(0x801189E8, 2);
        CALL(resident_8007778C(self), 0x801189F0, 2);
        goto leave;

    release:
        BLOCK(0x801189F8, 4);
        companion = self->companion_record();
        if (!companion) goto released;
        BLOCK(0x80118A08, 1);
        companion->main_state() = Life::state_2;
    answer_0:
    released:
        BLOCK(0x80118A0C, 3);
        self->main_state() = HomingState::end;
        goto leave;

    end:
        BLOCK(0x80118A18, 5);
        live_record_count = u8(live_record_count - 1);
        CALL(resident_8007A624(self), 0x80118A2C);
    leave:
        BLOCK(0x80118A2C, 6);
        return frame.ret();
    }
}

/// Moves the pitch of the record in a0 toward the reference position, by at most 64, and speeds it up.
Answer turn_toward_reference_body() {
    constexpr Frame frame{40, 16, s4, ra, s3, s2, s1, s0};
    constexpr Ref<HomingObject> object{s4};
    constexpr Int dx{s0}, dz{s1}, dy{s2}, cosine{s3};

    ROUTINE(0x8011836C, 23) {
        frame.open();
        object = a0;
        // Each axis reads the reference's half before the record's.
        {
            const s32 target_x = ref_position->x();
            dx = target_x - object->x();
        }
        {
            const s32 target_y = ref_position->y();
            dy = target_y - object->y();
        }
        {
            const s32 target_z = ref_position->z();
            dz = target_z - object->z();
        }
        CALL(resident_cos(-s32(object->heading())), 0x801183C8, 4);
        cosine = v0;
        CALL(resident_sin(-s32(object->heading())), 0x801183D8, 10);
        {
            const s32 along_x = mul(cosine, dx);
            const s32 along_z = mul(v0, dz);
            a1 = (along_x + along_z) >> 12;
        }
        CALL(resident_atan2(dy, a1), 0x80118400, 5);
        a0 = s16(v0);
        CALL(resident_angle_approach(a0, object->pitch(), turn_step), 0x80118414, 9);
        object->pitch() = s16(v0);
        {
            const u16 faster = u16(object->speed() + speed_step);
            object->speed() = s16(faster);
            v0 = top_speed;
            if (s16(faster) <= top_speed) goto leave;
        }
        BLOCK(0x80118438, 1);
        object->speed() = top_speed;
    leave:
        JOIN(0x8011843C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::homing

BODY(stage_o, func_8011845C, stage_o::homing::run_homing_object());
BODY(stage_o, func_8011836C, stage_o::homing::turn_toward_reference_body());
