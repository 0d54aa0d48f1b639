// The push trigger actor: when the flag bytes of it and of the main actor are both set and the main actor faces it,
// it takes the main actor over, hands the resident program its position, and pushes the main actor along a fixed
// direction for 24 frames before it writes a request into the progress block. A passive variant only makes its
// per-frame resident call.
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_f_push_trigger {
namespace {

using namespace stage_objects;

struct PushTrigger : Actor {
    FIELD(u8, push_step, 0x05)        // of the push sequence
    FIELD(s16, push_countdown, 0x40)  // frames of the push still to come
    FIELD(s16, push_speed, 0x44)      // raised after each push frame until it reaches push_top_speed
    FIELD(s16, push_direction, 0x60)  // 4096 to the turn
};

struct State {
    enum : u8 { set_up, running, halted, ending };
};

struct PushStep {
    enum : u8 { waiting, handing_over, waiting_for_resident, pushing, done, past_end };
};

constexpr Table<u32> push_step_table{0x80109710};

constexpr u16 bit_200 = 0x200;      // in progress_800BF89E
constexpr s32 facing_limit = 8192;  // 16 times the widest folded heading difference that still faces it
constexpr s16 fixed_push_direction = 4032, take_over_heading = 3072;
constexpr s32 push_frames = 24, push_top_speed = 512, push_speed_step = 32;
constexpr s32 flag_call_argument = 124;
constexpr u16 value_800BF83A = 0x602;
constexpr s16 value_1F6 = 128, value_1F8 = -512;  // for main_actor +0x1F6 and +0x1F8
constexpr u8 value_1EE = 3;                       // the value that step 2 waits for in main_actor +0x1EE
constexpr s32 scale_1F4 = 5;

constexpr Routine run_push_sequence{0x8011B10C};

Answer push_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PushTrigger> self{s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Ref<Record800E8008> main_actor_base{a1};  // reaches main_actor +0x1EC to +0x1F8 as +0x64 to +0x70
    constexpr Int step{v1}, angle{v0}, folded{v0};

    ROUTINE(0x8011B10C, 14) {
        frame.open();
        self = a0;
        main = main_actor;
        main_actor_base = record_800E8008;
        step = self->push_step();
        if (step >= PushStep::past_end) goto finish;
        BLOCK(0x8011B144, 6);
        JUMP(push_step_table[step])
        CASE(0x8011B15C, 4) {
            if (self->flag_29() == 0) goto finish;
            BLOCK(0x8011B16C, 4);
            if (main->flag_29() == 0) goto finish;
            BLOCK(0x8011B17C, 4);
            if (main->busy() != 0) goto finish;
            BLOCK(0x8011B18C, 12);
            a0 = -s32(s16(u16(self->z()) - u16(main->z())));
            a1 = s32(s16(u16(self->x()) - u16(main->x())));
            CALL(resident_atan2(a0, a1), 0x8011B1BC, 8);
            angle = (angle & 0xFFF) - u16(main->heading());
            if ((progress_800BF89E & bit_200) == 0) goto flag_call;
            BLOCK(0x8011B1DC, 4);
            folded = s32(s16(folded << 4));
            if (s32(folded) >= 0) goto compare_facing;
            BLOCK(0x8011B1EC, 1);
            folded = -s32(folded);
        compare_facing:
            JOIN(0x8011B1F0, 3);
            if (s32(folded) > facing_limit) goto flag_call;
            BLOCK(0x8011B1FC, 10);
            self->push_direction() = fixed_push_direction;
            self->push_step() = PushStep::handing_over;
            object_gate_byte = object_gate_2;
            CALL(resident_80054198(main), 0x8011B224, 9);
            take_over_main_actor(state_33);
            CALL(change_main_actor_state(2, 0), 0x8011B248, 2);
            main->heading() = take_over_heading;
        flag_call:
            JOIN(0x8011B250, 2);
            CALL(resident_80040B48(flag_call_argument), 0x8011B258, 2);
            goto finish;
        }
        CASE(0x8011B260, 16) {
            self->push_step() = PushStep::waiting_for_resident;
            a0 = word(self) + 0x2C;
            main_actor_base->byte_64() = 1;  // main_actor +0x1EC
            main_actor_base->half_6E() = value_1F6;
            v1 = half_801003F8;
            main_actor_base->half_70() = value_1F8;
            main_actor_base->half_6C() = s32(s16(v1)) * scale_1F4;
            CALL(resident_8006CBA8(a0.as<Position>()), 0x8011B2A0, 2);
            goto finish;
        }
        CASE(0x8011B2A8, 4) {
            if (main_actor_base->byte_66() != value_1EE) goto finish;  // main_actor +0x1EE
            BLOCK(0x8011B2B8, 6);
            self->push_countdown() = push_frames;
            self->push_speed() = 0;
            self->push_step() = PushStep::pushing;
            goto finish;
        }
        CASE(0x8011B2D0, 4) {
            v0 = self->push_countdown();
            if (s16(v0) != 0) goto push;
            BLOCK(0x8011B2E0, 2);
            CALL(resident_80042728(), 0x8011B2E8, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x8011B2F0, 6);
            self->push_step() = PushStep::done;
            CALL(resident_8005082C(0, 0, 0), 0x8011B308, 11);
            scratch_1F800236 = 0;
            progress_800BF80F = 2;
            progress_800BF83A = value_800BF83A;
            progress_800BF839 = 1;
            progress_800BFA2B = 1;
            goto finish;

        push:
            BLOCK(0x8011B334, 5);
            // The count goes down while the sine is called, after its angle has been read.
            a0 = self->push_direction();
            self->push_countdown() = s16(v0) - 1;
            CALL(resident_sin(a0), 0x8011B348, 10);
            main->fine_x() = main->fine_x() + mul(s32(v0), s32(self->push_speed()));
            CALL(resident_cos(self->push_direction()), 0x8011B370, 11);
            main->fine_z() = main->fine_z() + mul(s32(v0), s32(self->push_speed()));
            if (self->push_speed() >= push_top_speed) goto finish;
            BLOCK(0x8011B39C, 2);
            self->push_speed() = u16(self->push_speed()) + push_speed_step;
            goto finish;
        }
        ALSO(0x8011B3A4);
        END_JUMP

    finish:
        JOIN(0x8011B3A4, 5);
        return frame.ret();
    }
}

Answer dispatcher() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PushTrigger> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8011B3B8, 8) {
        frame.open();
        self = a0;
        a0 = 1;
        state = self->main_state();
        if (word(state) == word(a0)) goto running;
        BLOCK(0x8011B3D8, 3);
        if (state < 2) goto set_up;
        BLOCK(0x8011B3E4, 3);
        if (state == State::halted) goto finish;
        BLOCK(0x8011B3F0, 2);
        if (state == State::ending) goto ending;
        BLOCK(0x8011B3F8, 2);
        goto finish;

    set_up:
        BLOCK(0x8011B400, 5);
        v0 = self->variant();
        self->main_state() = a0;
        self->kind_active_byte() = a0;
        if (v0 != 0) goto frame_end;
        BLOCK(0x8011B414, 11);
        self->extents(0) = 156;
        self->extents(1) = 312;
        self->extents(2) = 200;
        self->extents(3) = 300;
        goto frame_end;

    running:
        BLOCK(0x8011B440, 4);
        if (self->variant() != 0) goto per_frame_call;
        BLOCK(0x8011B450, 2);
        CALL(run_push_sequence(self), 0x8011B458);
    per_frame_call:
        BLOCK(0x8011B458, 2);
        CALL(resident_8007778C(self), 0x8011B460);
    frame_end:
        BLOCK(0x8011B460, 2);
        self->flag_29() = 0;
        goto finish;

    ending:
        BLOCK(0x8011B468, 2);
        CALL(resident_8007A624(self), 0x8011B470);
    finish:
        BLOCK(0x8011B470, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_push_trigger

BODY(stage_f, func_8011B10C, stage_f_push_trigger::push_sequence());
BODY(stage_f, func_8011B3B8, stage_f_push_trigger::dispatcher());
