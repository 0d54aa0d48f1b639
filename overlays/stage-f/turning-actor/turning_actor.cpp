// The turning interaction actor: it stands and turns this way and that at random until event code 3 arrives, then plays
// a first sequence, which a progress byte chooses, and a second one, which its progress byte chooses. Once that byte
// reads 2 at the end of the second sequence it only runs the resident per-actor step.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::turning_actor {
namespace {

/// Values of TurningActor::sub_state_byte while the actor is active.
enum SubState : u8 { turning_and_waiting, first_sequence, second_sequence };
/// Values of TurningActor::turning_step while it turns.
struct TurnStep {
    enum : u8 { pause, turning };
};

/// Values of progress that the routines write or test.
enum Progress : u8 { progress_0, progress_1, progress_2 };

constexpr u8 start_event = 3;  // in `event`
constexpr u8 resident_800519E0_a1 = 15, byte_0B_value = 64, kind_active_value = 9;
constexpr s16 turn_rate_value = 64, heading_mask = 0xFFF;
constexpr s16 restart_pause = 30, pause_base = 30, turn_base = 6;
constexpr u32 pause_spread = 63, turn_spread = 15;
constexpr s16 half_80_value = 120, half_82_value = 240, half_84_value = 120, half_86_value = 210;
constexpr int resident_80041718_a1 = 9;

constexpr Address resident_800519E0_a3 = 0x80131960;
constexpr Address sequence_80133630 = 0x80133630;   // the first sequence while turning_actor_choice is set
constexpr Table<u32> second_sequences{0x801337B0};  // one per progress value

constexpr Routine set_up_routine{0x8011E248}, turn_or_wait{0x8011DFF8}, play_second_sequence{0x8011E310},
    finish_cycle{0x8011E36C};

/// The fields that the kind gives a meaning.
struct TurningActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state of state 1
    FIELD(u8, turning_step, 0x06)    // its step of the turning in sub-state 0
    FIELD(s16, countdown, 0x40)      // frames left of the pause or of the turn
    FIELD(s16, turn_rate, 0x50)      // added to the heading on each turning frame
    FIELD(u8, progress, 0x5E)
};

Answer dispatch() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TurningActor> self{s1};
    constexpr Int state{s0}, sub_state{v1};

    ROUTINE(0x8011E13C, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::active) goto active;
        BLOCK(0x8011E160, 3);
        if (state >= Life::idle) goto later_states;
        BLOCK(0x8011E16C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x8011E174, 2);
        goto done;

    later_states:
        BLOCK(0x8011E17C, 3);
        if (state == Life::resident_step) goto call_8007A624;
        BLOCK(0x8011E188, 2);
        goto done;

    set_up:
        BLOCK(0x8011E190, 3);
        CALL(set_up_routine(self), 0x8011E19C, 2);
        goto done;

    active:
        BLOCK(0x8011E1A4, 2);
        CALL(resident_8007778C(self), 0x8011E1AC, 2);
        CALL(resident_80041098(self), 0x8011E1B4, 2);
        CALL(resident_8004190C(self), 0x8011E1BC, 6);
        sub_state = self->sub_state_byte();
        if (sub_state == first_sequence) goto second;
        BLOCK(0x8011E1D4, 2);
        if (sub_state == second_sequence) goto finish;
        BLOCK(0x8011E1DC, 2);
        if (sub_state != turning_and_waiting) goto tail;
        BLOCK(0x8011E1E4, 6);
        CALL(turn_or_wait(self), 0x8011E1FC, 2);
        goto tail;
    second:
        BLOCK(0x8011E204, 2);
        CALL(play_second_sequence(self), 0x8011E20C, 2);
        goto tail;
    finish:
        BLOCK(0x8011E214, 2);
        CALL(finish_cycle(self), 0x8011E21C);
    tail:
        BLOCK(0x8011E21C, 2);
        CALL(resident_800518FC(self), 0x8011E224, 2);
        self->event() = 0;
        goto done;

    call_8007A624:
        BLOCK(0x8011E22C, 2);
        CALL(resident_8007A624(self), 0x8011E234);
    done:
        BLOCK(0x8011E234, 5);
        return frame.ret();
    }
}

/// Waits until resident_800519E0 answers 0, then installs the state table and sets the record up.
Answer set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TurningActor> self{s0};
    constexpr Int progress_copy{v0}, state{v1};

    ROUTINE(0x8011E248, 13) {
        frame.open();
        self = a0;
        self->resource() = resource_ptr_table[14];
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[27], resident_800519E0_a3), 0x8011E27C,
             2);
        if (v0 != 0) goto done;
        BLOCK(0x8011E284, 5);
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3CD0), 0x8011E298, 4);
        CALL(resident_80041718(self, resident_80041718_a1, 0), 0x8011E2A8, 22);
        progress_copy = turning_actor_progress;
        self->half_80() = half_80_value;
        self->half_84() = half_84_value;
        state = self->main_state();
        self->byte_0B() = byte_0B_value;
        self->kind_active_byte() = kind_active_value;
        self->half_82() = half_82_value;
        actor_presets::clear_halves_54_to_58(self);
        self->half_86() = half_86_value;
        self->event() = 0;
        self->byte_29() = 0;
        self->progress() = progress_copy;
        self->main_state() = state + 1;
    done:
        JOIN(0x8011E300, 4);
        return frame.ret();
    }
}

/// Pauses or turns, and starts the first sequence on event code 3.
Answer turn_or_wait_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TurningActor> self{s0};
    constexpr Int step{v1}, answer{v0};

    ROUTINE(0x8011DFF8, 8) {
        frame.open();
        self = a0;
        if (self->event() != start_event) goto by_turning_step;
        BLOCK(0x8011E018, 4);
        if (turning_actor_choice == 0) goto choice_clear;
        BLOCK(0x8011E028, 2);
        CALL(resident_80040D68(a0.as<Actor>(), sequence_80133630), 0x8011E030, 4);
        if (self->progress() == progress_0) goto started;
        BLOCK(0x8011E040, 2);
        self->progress() = progress_2;
        goto started;
    choice_clear:
        BLOCK(0x8011E048, 4);
        CALL(resident_80040D68(self, resident_800A3CC0), 0x8011E058);
    started:
        BLOCK(0x8011E058, 6);
        turning_actor_progress = 1;
        self->sequence_status() = 1;
        self->sub_state_byte() = first_sequence;
        goto done;

    by_turning_step:
        BLOCK(0x8011E070, 4);
        step = self->turning_step();
        if (step == TurnStep::pause) goto pause;
        BLOCK(0x8011E080, 3);
        if (step == TurnStep::turning) goto turning;
        BLOCK(0x8011E08C, 2);
        goto done;

    pause:
        BLOCK(0x8011E094, 6);
        if (--self->countdown() >= 0) goto done;
        BLOCK(0x8011E0AC, 2);
        CALL(resident_rand(), 0x8011E0B4, 6);
        self->turn_rate() = (answer & 1) != 0 ? turn_rate_value : s16(-turn_rate_value);
        CALL(resident_rand(), 0x8011E0CC, 8);
        self->countdown() = s16((answer & turn_spread) + turn_base);
        ++self->turning_step();
        goto done;

    turning:
        BLOCK(0x8011E0EC, 11);
        self->heading() = s16((u16(self->heading()) + u16(self->turn_rate())) & heading_mask);
        if (--self->countdown() >= 0) goto done;
        BLOCK(0x8011E118, 2);
        self->turning_step() = TurnStep::pause;
        CALL(resident_rand(), 0x8011E120, 3);
        self->countdown() = s16((answer & pause_spread) + pause_base);
    done:
        JOIN(0x8011E12C, 4);
        return frame.ret();
    }
}

/// Once the first sequence has ended, starts the second one that the progress chooses.
Answer play_second_sequence_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TurningActor> self{s0};

    ROUTINE(0x8011E310, 9) {
        frame.open();
        self = a0;
        if (self->sequence_flags() != SequenceFlags::ended) goto done;
        BLOCK(0x8011E334, 6);
        CALL(resident_80040D68(a0.as<Actor>(), second_sequences[self->progress()]), 0x8011E34C, 4);
        self->sequence_status() = 1;
        self->sub_state_byte() = second_sequence;
    done:
        JOIN(0x8011E35C, 4);
        return frame.ret();
    }
}

/// Once the second sequence has ended: a progress byte of 2 leaves the actor to the resident step (state 3); any
/// other sends it back to turning, and one of 0 becomes 1 first. The resets lie in the routine after it, which has two
/// more entry points further in.
Answer finish_cycle_body() {
    constexpr Ref<TurningActor> self{a0};
    constexpr Int progress{v1}, value{v0};

    ROUTINE(0x8011E36C, 4) {
        if (self->sequence_flags() != SequenceFlags::ended) return leave(0x8011E3CC);
        BLOCK(0x8011E37C, 4);
        progress = self->progress();
        value = progress_1;
        if (progress != progress_0) goto progress_nonzero;
        BLOCK(0x8011E38C, 5);
        self->progress() = value;
        turning_actor_progress = value;
        return leave(0x8011E3BC);
    progress_nonzero:
        BLOCK(0x8011E3A0, 3);
        if (progress != progress_2) return leave(0x8011E3BC);
        BLOCK(0x8011E3AC, 4);
        self->main_state() = Life::resident_step;
        return ret();
    }
}

/// Back to turning, from a pause of 30 frames; entered further on, with a pause of v0 frames or with nothing to do.
Answer restart_turning() {
    constexpr Ref<TurningActor> self{a0};
    constexpr Int pause{v0};

    ROUTINE(0x8011E3BC, 2) {
        self->sub_state_byte() = turning_and_waiting;
        pause = restart_pause;
        JOIN(0x8011E3C4, 2);
        self->turning_step() = TurnStep::pause;
        self->countdown() = s16(pause);
        JOIN(0x8011E3CC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_f::turning_actor

BODY(stage_f, func_8011E13C, stage_f::turning_actor::dispatch());
BODY(stage_f, func_8011E248, stage_f::turning_actor::set_up());
BODY(stage_f, func_8011DFF8, stage_f::turning_actor::turn_or_wait_body());
BODY(stage_f, func_8011E310, stage_f::turning_actor::play_second_sequence_body());
BODY(stage_f, func_8011E36C, stage_f::turning_actor::finish_cycle_body());
BODY(stage_f, func_8011E3BC, stage_f::turning_actor::restart_turning());
