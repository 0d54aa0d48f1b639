// The view director: a record that pins the view's x and z in its follow state, points the view at the event
// records while the event byte is nonzero, then counts down 12 runs before it follows again. Whenever the event byte
// is zero, it clamps the view's y at -4976.
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/transform.h"

namespace stage_o::view_director {
namespace {

struct ViewDirector : Actor {
    FIELD(u8, director_state, 0x03)
    FIELD(s16, half_26, 0x26)    // 200 from the set-up on
    FIELD(s32, word_28, 0x28)    // with fine_z, what every follow run takes off the view record's word +0x44
    FIELD(s16, clamped_y, 0x4A)  // -4976, whenever the clamp acts
    FIELD(u8, flags_64, 0x64)    // bit 7 set on every follow run, cleared when an event ends
    FIELD(u8, flags_66, 0x66)    // bit 0 set when resident_8006D960 answers nonzero
    FIELD(u16, state_3_countdown, 0x68)
    FIELD(u8, clamp_flag, 0x74)     // 2 when the clamp acted on this run, 0 when it found no need
    FIELD(u8, skip_8006DCF4, 0x76)  // nonzero: no call of resident_8006DCF4
    FIELD(u8, skip_8006E010, 0x77)  // nonzero: no call of resident_8006E010
};

/// The record whose half +0x7C the event aim takes.
struct EventTarget : Actor {
    FIELD(u16, half_7C, 0x7C)
};

enum DirectorState : u8 { set_up, follow, event, countdown };
/// Values of event_byte in the event state: 1 has 0x8010D108 steer the view by the event record at 0x1F800248, 2 and
/// above aim the view.
enum EventMode : u8 { event_0, event_1 };

constexpr u8 bit_7 = 0x80, bit_0 = 0x01;
constexpr s16 half_26_value = 200, set_up_view_1E = -2250;
constexpr u8 set_up_progress_value = 2;
/// The x and z to which the follow state pins the view.
constexpr s16 pinned_x = 0x1600, pinned_z = 0x12C0;
/// The point that the event aim gives resident_8006CEC4: this x and z, and the target's half +0x7C less 100.
constexpr s16 aim_x = 0x15C8, aim_z = 0x1701, aim_y_less = 100;
constexpr u16 countdown_start = 12;
/// The view's y half is kept from going below this.
constexpr s16 clamp_y = -4976;
constexpr u8 clamped_value = 2;
/// Steers the view record toward the target, as stage H's follow step does: (directing record, target, 0).
constexpr Routine run_follow_step{0x8010D108};

Answer run_view_director() {
    constexpr Frame frame{48, 32, s1, s0, ra};
    constexpr LocalRecord<Position> aim{16};
    constexpr Ref<ViewDirector> self{s1};
    constexpr Int state{v1}, one{a0}, mode{v1}, count{v0};
    constexpr Ref<Actor> reference_record{v0};
    constexpr Ref<EventTarget> target{v1};

    ROUTINE(0x8010D2D8, 10) {
        frame.open();
        self = a0;
        s0 = main_actor;
        state = self->director_state();
        one = 1;
        if (state == follow) goto follow_state;
        PASS(0x8010D300, 3, true);
        PASS(0x8010D30C, 2, state < follow);
        PASS(0x8010D314, 2, false);  // below 2 and neither 0 nor 1
        PASS(0x8010D31C, 2, state > follow);
        PASS(0x8010D324, 2, state > event);
        PASS(0x8010D32C, 2, state > countdown);
        if (state == event) goto aim_at_event;
        if (state == countdown) goto count_down;
        if (state != set_up) goto clamp_test;

        BLOCK(0x8010D334, 13);
        self->half_26() = half_26_value;
        progress_800BF821 = set_up_progress_value;
        self->heading() = 0;
        scratch_1F8000EE = set_up_view_1E;
        self->director_state() = self->director_state() + 1;

    follow_state:
        JOIN(0x8010D368, 15);
        view_record->x() = pinned_x;
        view_record->z() = pinned_z;
        self->flags_64() = self->flags_64() | bit_7;
        if (event_byte == event_0) goto call_8006D960;
        BLOCK(0x8010D3A4, 4);
        // The event starts on the next run; this one still follows.
        self->director_state() = self->director_state() + 1;
    call_8006D960:
        JOIN(0x8010D3B4, 2);
        CALL(resident_8006D960(self, main_actor->position()), 0x8010D3BC, 2);
        if (v0 == 0) goto call_8006D654;
        BLOCK(0x8010D3C4, 4);
        self->flags_66() = self->flags_66() | bit_0;
    call_8006D654:
        JOIN(0x8010D3D4, 2);
        CALL(resident_8006D654(self), 0x8010D3DC, 3);
        CALL(resident_8006DA54(self, self + 0x08), 0x8010D3E8, 2);
        CALL(resident_8006C80C(self), 0x8010D3F0, 4);
        if (self->skip_8006DCF4() != 0) goto call_8006DCF4_done;
        BLOCK(0x8010D400, 4);
        if (main_actor->byte_17A() != 0) goto call_8006DCF4_done;
        BLOCK(0x8010D410, 2);
        CALL(resident_8006DCF4(self), 0x8010D418);
    call_8006DCF4_done:
        BLOCK(0x8010D418, 2);
        CALL(resident_8006D02C(self), 0x8010D420, 4);
        if (self->skip_8006E010() != 0) goto reduce_word_44;
        BLOCK(0x8010D430, 2);
        CALL(resident_8006E010(self), 0x8010D438, 1);
    reduce_word_44:
        JOIN(0x8010D43C, 8);
        {
            const s32 word_28 = self->word_28();
            const s32 own_z = self->fine_z();
            const s32 word_44 = view_record_word_44;
            view_record_word_44 = word_44 - (word_28 + own_z);
        }
        goto follow_done;

    aim_at_event:
        BLOCK(0x8010D45C, 5);
        mode = event_byte;
        if (mode != event_0) goto event_runs;
        BLOCK(0x8010D470, 9);
        self->state_3_countdown() = countdown_start;
        self->flags_64() = self->flags_64() & ~bit_7;
        self->director_state() = self->director_state() + 1;
        goto clamp_test;
    event_runs:
        BLOCK(0x8010D494, 2);
        if (mode != event_1) goto aim_view;
        BLOCK(0x8010D49C, 4);
        CALL(run_follow_step(self, event_record_248_ptr, 0), 0x8010D4AC, 5);
        reference_record = event_record_24C_ptr;
        // The resident call finds a2 as 0x8010D108 left it.
        CALL(resident_8006E3F4(self, reference_record->position()), 0x8010D4C0, 2);
        goto clamp_test;
    aim_view:
        BLOCK(0x8010D4C8, 2);
        if (mode != 2) goto aim_at_record_248;
        BLOCK(0x8010D4D0, 5);
        reference_record = event_record_24C_ptr;
        CALL(resident_8006E3F4(self, reference_record->position()), 0x8010D4E4, 7);
        target = event_record_248_ptr;
        goto aim;
    aim_at_record_248:
        BLOCK(0x8010D500, 4);
        reference_record = event_record_248_ptr;
        CALL(resident_8006E3F4(self, reference_record->position()), 0x8010D510, 5);
        target = event_record_248_ptr;
    aim:
        JOIN(0x8010D524, 8);
        // Only the whole halves of the aim are written; the fractions keep what the stack held.
        aim->x() = aim_x;
        {
            const s32 aim_y = u16(target->half_7C()) - aim_y_less;
            aim->z() = aim_z;
            aim->y() = aim_y;
        }
        CALL(resident_8006CEC4(view_record, aim, 0), 0x8010D544, 2);
        goto clamp_test;

    count_down:
        BLOCK(0x8010D54C, 7);
        count = u16(self->state_3_countdown()) - 1;
        self->state_3_countdown() = count;
        if ((count & 0xFFFF) != 0) goto clamp_test;
        BLOCK(0x8010D568, 6);
        if (progress_800BF841 == 0) goto back_to_following;
        BLOCK(0x8010D580, 2);
        progress_800BF809 = 0;
        progress_800BF841 = 0;
    back_to_following:
        JOIN(0x8010D588, 1);
        self->director_state() = one;
    follow_done:
        JOIN(0x8010D58C, 1);
    clamp_test:
        JOIN(0x8010D590, 4);
        if (event_byte != event_0) goto finish;
        BLOCK(0x8010D5A0, 6);
        if (!(view_record->y() < clamp_y)) goto not_clamped;
        BLOCK(0x8010D5B8, 5);
        self->clamp_flag() = clamped_value;
        view_record->y() = clamp_y;
        self->clamped_y() = clamp_y;
        goto finish;
    not_clamped:
        BLOCK(0x8010D5CC, 1);
        self->clamp_flag() = 0;
    finish:
        JOIN(0x8010D5D0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::view_director

BODY(stage_o, func_8010D2D8, stage_o::view_director::run_view_director());
