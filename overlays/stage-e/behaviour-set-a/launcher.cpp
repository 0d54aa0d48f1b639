// The type-7 object: once armed and triggered it waits a short delay, launches the main actor, grows the factor of
// its part 0 and sets three progress values, then wobbles. Every call it sets part 1's offset and its two size values
// from part 0's factor.
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {
namespace {

// Within this routine the sub-state only moves forward, and a value outside these four goes
// straight to the tail. After the triggering call come five calls in delay and eleven in launch.
enum SubState : u8 { armed, delay, launch, after_launch };

// Both counters are decremented first and then compared with -1, so a start value of n lasts n + 1
// calls: 4 runs through 3, 2, 1, 0, -1 and the fifth call launches.
constexpr s16 launch_delay = 4, launch_calls = 10, launch_stretch_speed = 1024, stretch_change_per_call = -128;
constexpr s16 launch_vertical_speed = -12288, vertical_speed_step = 256, wobble_step = 512;
constexpr s32 launch_state = 18, launch_state_argument = 4, resident_80074590_number = 37, launch_83A_value = 270;
constexpr u8 launched_main_state = 4, launched_state = 33;

/// Part 1's +2 = +0x60 x part 0's factor / 4096, and the two size values = 157 x that factor / 4096 + 68.
void follow_stretch(Ptr<SetObject> self) {
    const u16 factor = self->part(0)->factor_3A();
    // Adding 4095 to a negative product makes the shift round toward zero: a base of -101 at
    // factor 2048 gives -50, where the bare shift would give -51.
    const s32 offset = mul(self->parameter(), factor);
    self->part(1)->offset_y() = s16((offset + (offset < 0 ? 4095 : 0)) >> 12);
    // At the set-up's factor of 2048 this is 78, so both size values become 146; at 5632, where
    // the stretch ends, it is 215 and they become 283.
    const s32 size = (157 * s32(factor)) >> 12;
    self->size_value_86() = s16(size + 68);
    self->size_value_84() = s16(size + 68);
}

Answer run_launcher_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetObject> self{s0};
    constexpr Ref<MainActor> main_actor_a1{a1};
    constexpr Var<u8> sub_state{a0};

    ROUTINE(0x80115428, 11) {
        frame.open();
        // The record must leave a0 first, because sub_state is loaded into that same register.
        self = a0;
        main_actor_a1 = main_actor;
        sub_state = self->sub_state_05();
        if (sub_state == delay) goto wait;
        BLOCK(0x80115454, 2);
        if (sub_state < launch) goto check_trigger;
        BLOCK(0x8011545C, 2);
        if (sub_state == launch) goto launch;
        BLOCK(0x80115464, 2);
        if (sub_state == after_launch) goto motion;
        BLOCK(0x8011546C, 5);
        goto tail;

    check_trigger:
        BLOCK(0x80115480, 4);
        if (self->armed() == 0) goto tail;
        BLOCK(0x80115490, 4);
        // An armed object that finds no trigger on this call is disarmed, so it has to be armed
        // again before a later trigger can count.
        if (self->trigger_flag_29() == 0) goto disarm;
        BLOCK(0x801154A0, 7);
        self->sub_state_05() = delay;
        self->call_counter() = launch_delay;
        object_gate_byte = 2;
        goto tail;
    disarm:
        BLOCK(0x801154BC, 2);
        self->armed() = 0;
        goto tail;

    wait:
        BLOCK(0x801154C4, 9);
        if (--self->call_counter() != -1) goto tail;
        BLOCK(0x801154E8, 16);
        self->stretch_speed() = launch_stretch_speed;
        self->stretch_change() = stretch_change_per_call;
        self->wobble_phase() = 0;
        self->sub_state_05() = launch;
        // These writes must come before the next call, whose second argument overwrites a1; the
        // motion step further down reads main_actor afresh.
        main_actor_a1->main_state() = launched_main_state;
        main_actor_a1->state() = launched_state;
        main_actor_a1->sub_state() = 0;
        main_actor_a1->vertical_speed() = launch_vertical_speed;
        CALL(stage_objects::change_main_actor_state(launch_state, launch_state_argument), 0x80115528, 6);
        self->call_counter() = launch_calls;
        CALL(resident_80074590(resident_80074590_number, 0, 0), 0x80115540, 2);
        goto tail;

    launch:
        BLOCK(0x80115548, 8);
        if (--self->call_counter() != -1) goto motion;
        BLOCK(0x80115568, 10);
        self->sub_state_05() = after_launch;
        progress_800BF839 = 3;
        progress_800BF80F = 2;
        progress_800BF83A = launch_83A_value;
    motion:
        JOIN(0x80115590, 12);
        // The position moves before the speed changes, so the first step uses the full -12288; the
        // speed reaches 0 after 48 steps.
        main_actor->fine_y() += s32(main_actor->vertical_speed()) << 8;
        main_actor->vertical_speed() += vertical_speed_step;
        if (self->stretch_speed() == 0) goto wobble;
        BLOCK(0x801155C0, 10);
        {
            const u16 speed = self->stretch_speed();
            // The sum wraps in 16 bits, which is how the negative change works: 1024 + 65408 is
            // stored as 896. Part 0's factor therefore grows by 896, 768 and so on down to 128,
            // 3584 in all, and the eighth motion call stores 0. Wobbling starts on the ninth,
            // still in sub-state launch.
            const u16 changed = speed + u16(self->stretch_change());
            self->stretch_speed() = changed;
            self->part(0)->factor_3A() += changed;  // the new speed as it was stored
        }
        goto tail;
    wobble:
        BLOCK(0x801155E8, 6);
        self->wobble_phase() += wobble_step;
        CALL(resident_sin(s16(self->wobble_phase())), 0x80115600, 3);
        self->third_angle() = s32(v0) >> 4;

    tail:
        JOIN(0x8011560C, 29);
        follow_stretch(self);
        CALL(resident_80051844(self), 0x80115680, 4);
        self->byte_01() = 1;
        CALL(resident_80077EBC(self), 0x80115690, 5);
        // Cleared on every call, whatever the sub-state, so a trigger counts only if it is set
        // between the end of one call and the test in the next.
        self->trigger_flag_29() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80115428, stage_e::set_a::run_launcher_body());
