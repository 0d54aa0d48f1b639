// The steps that the drivers of the state actor family hold in common: stage H's state actor, stage J's state machine
// actor, stage L's opponent, stage M's machine actor and stage O's multi-phase object. Each step is the same code at
// the same distances in every driver that runs it; what differs (a callee, a table, a count) comes in as an argument.
// The set-up makes the ground marker and, in stages J, L and M, hands the record to the sequence that plays first; the
// set-up's second step starts the running life; a running frame (whose head stages J and M also share) calls
// resident_8004190C for the record, runs state 0 or state 4 (which the drivers hold themselves) or a state routine
// from the driver's own table, and closes the frame. The names are stage H's words: stages J and O call the running
// life the active state, its start the activation and a running frame an active frame, whose close is their frame
// tail; stage L calls that start the arming.
#pragma once

#include <concepts>

#include "game/resources.h"
#include "game/stage-h/state_actor.h"

namespace state_driver {

using stage_h::state_actor::StateActor;

/// The records that the drivers run: stage H's state actor and the kinds that stages L and M derive from it.
template <class Kind>
concept StateActorKind = std::derived_from<Kind, StateActor>;

/// The flag byte +0x00 (stages J and L: the kind/active byte) of a record that is handed to its first sequence, and
/// of one that runs (stages J and O: written on activation).
inline constexpr u8 handed_kind_active = 8, running_kind_active = 2;

/// The ground marker that follows the actor: what its byte +0x0B is given.
inline constexpr u8 marker_byte_0B = 32;

/// The resource word at 0x800ECFA4, which the set-up copies into the record's +0x3C.
inline constexpr Cell<u32> resource_word_800ECFA4 = resource_ptr_table[19];

/// The a1 and a2 that the two built-in states hand resident_80041768: on contact in state 0, at the start of the wait
/// and at its end. The wait lasts `wait_base` frames plus the random bits of `wait_spread`.
inline constexpr int contact_a1 = 3, contact_a2 = 4;
inline constexpr int wait_a1 = 10, wait_a2 = 4, wait_end_a1 = 0, wait_end_a2 = 10;
inline constexpr u32 wait_spread = 0x30, wait_base = 40;
/// How far the heading turns to the reference point in a frame.
inline constexpr s16 turn_step = 128;

/// The sub-states of the two built-in states.
enum BuiltInStep : u8 { sub_state_0, sub_state_1 };

/// Makes the ground marker that follows the actor (stages H and L: the companion record; J and O: the child) and
/// gives it its behaviour, its +0x0B, parent and +0x18; without a free record there is no marker. The call's arguments
/// are set in the caller's block: RUN(back, back + 0x0C, ...), where back is the call's return. The caller marks what
/// follows the marker's block.
template <StateActorKind Kind>
Answer attach_ground_marker(Ref<Kind> self, Routine behaviour) {
    constexpr Ref<Actor> marker{v0};

    SECTION(0) {
        CALL(resident_actor_alloc_alt(0, 6, 1), 0x00, 3);
        if (v0 == 0) return done();
        BLOCK(0x0C, 11);
        marker->behaviour() = behaviour;
        marker->byte_0B() = marker_byte_0B;
        marker->parent() = self;
        marker->word_18() = resident_8002AB5C;
        marker->byte_28() |= 0x80;
        return done();
    }
}

/// The sequence that plays before the record first runs (stage H's first-run sequence, the entry sequence of stages
/// J and L, stage M's scripted introduction): the bit of `progress_800BFA1A` that it sets once it has played (stage L:
/// been shown), the state table and the address that resident_object_set_state_table takes after it (a2), and the
/// behaviour routine that plays it.
struct FirstSequence {
    u8 played_bit;
    Address state_table, state_table_a2;
    Routine sequence;
};

/// The end of the set-up's first step in stages J, L and M: the record takes its resource word and the scratchpad word
/// 0x1F80024C takes the record, and then the record either takes the state table into +0x7C and goes on to the second
/// step (the sequence has played) or is handed to the sequence, in state 0. RUN(first, first + 0x64, ...), right after
/// the ground marker, whose block runs into the first block here as the test without a marker branches to it. The
/// hand-over's last call returns to the caller's block at first + 0x88; the other way ends the section.
template <StateActorKind Kind>
Answer hand_to_sequence_unless_played(Ref<Kind> self, FirstSequence first) {
    SECTION(0) {
        JOIN(0x00, 9);
        self->resource() = resource_word_800ECFA4;
        scratch_1F80024C = self;  // stage J's state_actor_ptr, stage L's stage_actor_ptr, stage M's machine_actor_ptr
        if ((progress_800BFA1A & first.played_bit) == 0) goto hand_over;
        BLOCK(0x24, 7);
        self->state_table() = first.state_table;
        ++self->running_state();
        return done();

    hand_over:
        BLOCK(0x40, 9);
        self->kind_active_byte() = handed_kind_active;
        self->side() = 0;
        CALL(resident_object_set_state_table(self, first.state_table, first.state_table_a2), 0x64, 9);
        self->byte_7B() = 0;
        self->behaviour() = first.sequence;
        self->running_state() = 0;
        return leave_to_callee(resident_80041718(self, 0, 0), 0x88);
    }
}

/// The set-up's second step (stages J and O: the activation; stage L: the arming): running in state 0 with the state
/// fields cleared and `counter_6E` at its start, then facing the reference point at once. RUN(first, first + 0x5C,
/// ...).
template <StateActorKind Kind>
Answer start_running(Ref<Kind> self, s16 starting_count) {
    SECTION(0) {
        BLOCK(0x00, 15);
        self->lifecycle() = stage_h::state_actor::running;
        self->running_state() = 0;
        self->sub_state() = 0;
        self->state_count() = 0;
        self->pattern_value() = 0;
        self->pattern_cursor() = 0;
        self->cleared_68() = 0;
        self->path_index() = 0;
        self->aimed_pitch() = 0;
        self->counter_6E() = starting_count;
        self->byte_2A() = 0;
        CALL(resident_80041718(self, 0, 0), 0x3C, 8);
        self->kind_active_byte() = running_kind_active;
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self->position(), a1, a2), 0x5C, 2);
        self->heading() = v0;
        return done();
    }
}

/// Where the head of a running frame reads the skip countdown (stage J's `hold_frames`, the hold counter of stages L
/// and M, stage O's hold-off countdown): after the four extents, or between the second and the third, so that its test
/// at the block's end does not wait on the load.
enum CountdownRead { countdown_after_extents, countdown_amid_extents };

/// The head of a running frame in stages J and M: `frame_flag` set and the extents +0x80 to +0x86 written again
/// (stage H's detection extents; stage J's `body_radius`, `outer_radius`, `height_low` and `height_high`), and the
/// skip countdown read into v0. Answers whether the state step runs; else the countdown has been lowered, and the
/// frame's close follows. RUN(first, first + 0x2C, ...); the state step follows at first + 0x38.
template <StateActorKind Kind>
Answer open_running_frame(Ref<Kind> self, s16 extent_80, s16 extent_82, s16 extent_84, s16 extent_86,
                          CountdownRead read = countdown_after_extents) {
    constexpr Int countdown{v0};

    SECTION(0) {
        BLOCK(0x00, 11);
        self->frame_flag() = 1;
        self->reach() = extent_80;
        self->half_82() = extent_82;
        if (read == countdown_amid_extents) countdown = self->skip_countdown();
        self->vertical_extent() = extent_84;
        self->vertical_extent_86() = extent_86;
        if (read == countdown_after_extents) countdown = self->skip_countdown();
        if (countdown == 0) return done(true);
        BLOCK(0x2C, 3);
        self->skip_countdown() = countdown - 1;
        return done(false);
    }
}

/// Before the state step of a running frame: the call of resident_8004190C, unless progress_800BF809 is set, and the
/// state read into v1. Answers whether the state lies below `state_targets`, the number of targets in the driver's
/// table, so that the table holds it; else the frame's close follows. RUN(first, first + 0x1C, ...), and the table
/// jump's block follows at first + 0x30.
template <StateActorKind Kind>
Answer call_8004190C_and_read_state(Ref<Kind> self, u32 state_targets) {
    constexpr Int state{v1};

    SECTION(0) {
        BLOCK(0x00, 5);
        if (progress_800BF809 != 0) goto read_state;
        BLOCK(0x14, 2);
        CALL(resident_8004190C(self), 0x1C);
    read_state:
        BLOCK(0x1C, 5);
        state = self->running_state();
        return done(u32(state) < state_targets);
    }
}

/// State 0 (stage H's approach state, stage J's overlap state, stage L's idle step, stage O's move chooser): the next
/// state chosen and contact with the main actor tested (contact starts state 1 at once), then the turn to the
/// reference point; from sub-state 2 on only the turn. Nothing while progress_800BF80D or progress_800BF809 is set.
/// progress_800BF80D is tested in the block of the state's table target: RUN(target + 0x18, target + 0x88,
/// ...). Answers whether the turn follows, which the driver shares with its wait state (`wait_state`); else the frame's
/// close follows.
template <StateActorKind Kind>
Answer choose_and_test_contact(Ref<Kind> self, Routine choose_next_state, Routine meets_main_actor) {
    constexpr Int step{v1};

    SECTION(0) {
        if (progress_800BF80D != 0) return done(false);
        BLOCK(0x00, 4);
        if (progress_800BF809 != 0) return done(false);
        BLOCK(0x10, 4);
        step = self->sub_state();
        v0 = sub_state_1;
        if (step == sub_state_0) goto start;
        BLOCK(0x20, 2);
        if (step == sub_state_1) goto choose;
        BLOCK(0x28, 2);
        return done(true);
    start:
        BLOCK(0x30, 1);
        self->sub_state() = u8(v0);
    choose:
        JOIN(0x34, 2);
        CALL(choose_next_state(self), 0x3C, 2);
        CALL(meets_main_actor(self), 0x44, 2);
        if (v0 == 0) goto tested;
        BLOCK(0x4C, 9);
        self->frame_flag() = 1;
        self->kind_active_byte() = running_kind_active;
        self->running_state() = 1;
        self->sub_state() = 1;
        CALL(resident_80041768(self, contact_a1, contact_a2), 0x70);
    tested:
        BLOCK(0x70, 2);
        self->state_count() = 0;
        return done(true);
    }
}

/// State 4: a wait of random length (stage H's wait state, stage J's rest state, stage L's pause step, stage M's pause,
/// stage O's timed rest), turning to the reference point, then back to state 0; nothing while progress_800BF809 is
/// set, which the block of the state's table target tests: RUN(target + 0x14, target + 0xCC, ...).
/// The turn at target + 0xA0 is also where state 0 goes on. Every way out leads to the frame's close.
template <StateActorKind Kind>
Answer wait_state(Ref<Kind> self) {
    constexpr Int step{v1}, timer{v0};

    SECTION(0) {
        if (progress_800BF809 != 0) return done();
        BLOCK(0x00, 4);
        step = self->sub_state();
        if (step == sub_state_0) goto start;
        BLOCK(0x10, 2);
        if (step == sub_state_1) goto count_down;
        BLOCK(0x18, 2);
        return done();
    start:
        BLOCK(0x20, 4);
        CALL(resident_80041768(self, wait_a1, wait_a2), 0x30, 2);
        CALL(resident_rand(), 0x38, 7);
        self->timer() = (v0 & wait_spread) + wait_base;
        ++self->sub_state();
        return done();
    count_down:
        BLOCK(0x54, 7);
        timer = u16(self->timer()) - 1;
        self->timer() = timer;
        if (u16(timer) != 0) goto turn_on;
        BLOCK(0x70, 4);
        CALL(resident_80041768(self, wait_end_a1, wait_end_a2), 0x80, 3);
        self->running_state() = 0;
        self->sub_state() = 0;
        self->pattern_value() = 0;
        // The turn, where state 0 goes on.
        JOIN(0x8C, 1);
    turn_on:
        JOIN(0x90, 5);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self->position(), a1, a2), 0xA4, 5);
        a0 = s16(v0);
        a1 = self->heading();
        CALL(resident_angle_approach(a0, a1, turn_step), 0xB8, 2);
        self->heading() = v0;
        return done();
    }
}

/// The close of every running frame (the frame tail of stages J, L and O, stage M's tail): the frame's two resident
/// calls while `frame_flag` is set, then the per-frame flags cleared. RUN(first, first + 0x20, ...); the caller goes on
/// to its return.
template <StateActorKind Kind>
Answer close_running_frame(Ref<Kind> self) {
    SECTION(0) {
        BLOCK(0x00, 4);
        if (self->frame_flag() == 0) goto clear_flags;
        BLOCK(0x10, 2);
        CALL(resident_80077E7C(self), 0x18, 2);
        CALL(resident_800518FC(self), 0x20);
    clear_flags:
        BLOCK(0x20, 4);
        self->wall_flag() = 0;
        self->byte_5E() = 0;
        self->floor_flag() = 0;
        return done();
    }
}

}  // namespace state_driver
