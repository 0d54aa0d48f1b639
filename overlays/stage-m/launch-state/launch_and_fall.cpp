// The launch state of stage M for an actor of the main actor's layout: a set-up that spawns the child that watches
// bit value 2 of main_actor's byte +0x177 and picks the phase by `launch_phase`, then a rise until the vertical speed
// turns positive and a fall that lasts until its flag byte +0x29 is set, after which it hands the actor to main state
// 1, state 26.
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::launch_and_fall {
namespace {

enum Phase : u8 { set_up, rise, fall };
/// Values of `launch_phase`, which the set-up takes as its sub-state.
struct LaunchPhase {
    enum : u8 { none, rise, fall };
};

/// Set in `flags_177` on every call: the flag that the spawned child watches in main_actor.
constexpr u8 watched_flag = 2;
constexpr s32 value_35 = 35, value_6 = 6, value_minus_80 = -80;
/// The object state that the set-up changes the actor to.
constexpr s32 object_state_a1 = 2, object_state_a2 = 4;
/// The child's allocation: (2, 3, 1).
constexpr s32 alloc_a0 = 2, alloc_a1 = 3, alloc_a2 = 1;
/// The state that the actor is handed to when this one ends, under main state 1 (the 1 that s1 holds).
constexpr u8 next_state = 26;
/// Added to the vertical speed every frame, and its cap in the fall.
constexpr s32 vertical_speed_step = 1024;
constexpr s32 fall_speed_cap = 0x3E00;

/// The speed loses `speed_decay_step` toward zero, as the overlay's own decay routine does it, then resident_80056B48
/// and resident_80055D5C are called. RUN(first, first + 0x4C, ...); its last call returns to the caller's block at
/// first + 0x54.
Answer speed_decay_then_calls(Ref<MainActor> self) {
    constexpr Int speed{a1}, magnitude{v0}, kept{v1};

    SECTION(0) {
        BLOCK(0x00, 4);
        speed = self->speed();
        magnitude = speed;
        if (speed >= 0) goto positive;
        BLOCK(0x10, 1);
        magnitude = -magnitude;
    positive:
        JOIN(0x14, 5);
        magnitude = magnitude - speed_decay_step;
        kept = magnitude;
        if (s32(u32(magnitude) << 16) > 0) goto kept_positive;
        BLOCK(0x28, 1);
        kept = 0;
    kept_positive:
        JOIN(0x2C, 2);
        magnitude = -kept;
        if (speed >= 0) goto store_kept;
        BLOCK(0x34, 2);
        self->speed() = magnitude;
        goto decayed;
    store_kept:
        BLOCK(0x3C, 1);
        self->speed() = kept;
    decayed:
        JOIN(0x40, 3);
        CALL(resident_80056B48(self, 1), 0x4C, 2);
        return leave_to_callee(resident_80055D5C(self), 0x54);
    }
}

/// a0: the actor. No result.
Answer launch_and_fall() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> self{s0};
    constexpr Int one{s1}, phase{v1}, value{v0}, flags{v1}, y{v1};
    constexpr Ref<Actor> child{v0};

    ROUTINE(0x8010B938, 10) {
        frame.open();
        self = a0;
        self->flags_177() |= watched_flag;
        CALL(resident_80076D68(self), 0x8010B960, 4);
        phase = self->sub_state();
        one = 1;
        if (phase == one) goto rising;
        BLOCK(0x8010B970, 2);
        if (s32(phase) >= 2) goto two_or_more;
        BLOCK(0x8010B978, 2);
        if (phase == set_up) goto setting_up;
        BLOCK(0x8010B980, 2);
        goto finish;
    two_or_more:
        BLOCK(0x8010B988, 3);
        if (phase == fall) goto falling;
        BLOCK(0x8010B994, 2);
        goto finish;

    setting_up:
        BLOCK(0x8010B99C, 4);
        if (self->byte_07() != 0) goto after_calls;
        BLOCK(0x8010B9AC, 4);
        CALL(resident_80074590(value_35, 0, 0), 0x8010B9BC, 4);
        CALL(resident_800312D4(value_6, self + 0x2C, value_minus_80), 0x8010B9CC);
    after_calls:
        BLOCK(0x8010B9CC, 8);
        progress_800BF809 = 0;
        self->byte_07() = 0;
        self->byte_61() = 0;
        self->byte_146() = 0;
        self->half_58() = 0;
        CALL(resident_80053D90(self), 0x8010B9EC, 8);
        value = self->base_value() + 2;
        self->byte_14A() = value;
        self->byte_149() = value;
        CALL(resident_object_change_state(self, object_state_a1, object_state_a2), 0x8010BA0C, 4);
        CALL(resident_actor_alloc_alt(alloc_a0, alloc_a1, alloc_a2), 0x8010BA1C, 2);
        if (v0 == 0) goto no_child;
        BLOCK(0x8010BA24, 7);
        flags = child->flag_byte_28();
        child->behaviour() = attached_parts_behaviour;
        child->byte_02() = 0;
        child->flag_byte_28() = flags | spawned_child_flag;
    no_child:
        JOIN(0x8010BA40, 2);
        CALL(resident_800551C4(self), 0x8010BA48, 4);
        phase = self->launch_phase();
        value = LaunchPhase::fall;
        if (phase == one) goto take_phase;
        BLOCK(0x8010BA58, 2);
        if (phase == value) goto take_phase;
        BLOCK(0x8010BA60, 4);
        // Neither phase: the state ends at once, the child spawned all the same.
        self->launch_phase() = LaunchPhase::none;
        self->main_state() = one;
        value = next_state;
        goto end_state_tail;
    take_phase:
        BLOCK(0x8010BA70, 3);
        self->sub_state() = phase;
        goto finish;

    rising:
        RUN(0x8010BA7C, 0x8010BAC8, speed_decay_then_calls(self));
        BLOCK(0x8010BAD0, 7);
        value = u16(self->vertical_speed()) + vertical_speed_step;
        self->vertical_speed() = value;
        if (s16(value) <= 0) goto rise_moved;
        BLOCK(0x8010BAEC, 4);
        value = self->sub_state();
        self->launch_phase() = LaunchPhase::fall;
        self->sub_state() = value + 1;
    rise_moved:
        JOIN(0x8010BAFC, 7);
        value = self->vertical_speed();
        y = self->fine_y();
        self->fine_y() = y + (value << 8);
        CALL(resident_800551C4(self), 0x8010BB18, 2);
        goto finish;

    falling:
        RUN(0x8010BB20, 0x8010BB6C, speed_decay_then_calls(self));
        BLOCK(0x8010BB74, 9);
        value = u16(self->vertical_speed()) + vertical_speed_step;
        self->vertical_speed() = value;
        if (s16(value) <= fall_speed_cap) goto fall_capped;
        BLOCK(0x8010BB98, 1);
        self->vertical_speed() = fall_speed_cap;
    fall_capped:
        JOIN(0x8010BB9C, 7);
        value = self->vertical_speed();
        y = self->fine_y();
        self->fine_y() = y + (value << 8);
        CALL(resident_8005444C(self), 0x8010BBB8, 4);
        // Read after resident_8005444C, so that a flag it sets ends the state in the same frame.
        if (self->flag_29() == 0) goto finish;
        BLOCK(0x8010BBC8, 2);
        CALL(resident_8005314C(self), 0x8010BBD0, 2);
        CALL(resident_800551C4(self), 0x8010BBD8, 5);
        self->main_state() = one;
        self->byte_148() = 0;
        self->half_50() = 0;
        self->launch_phase() = LaunchPhase::none;
        value = next_state;
    end_state_tail:
        JOIN(0x8010BBEC, 4);
        self->state() = value;
        self->sub_state() = set_up;
        self->byte_07() = 0;

    finish:
        JOIN(0x8010BBFC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::launch_and_fall

BODY(stage_m, func_8010B938, stage_m::launch_and_fall::launch_and_fall());
