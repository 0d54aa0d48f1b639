// The two-height object: while its flag byte +0x29 is set its y half moves to -3776, and back to -3936 a while after.
// A sequence runs before that travel and another after it; it creates two companion records.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

struct TwoHeightObject : Actor {
    FIELD(u8, phase, 0x05)  // of the running state
    FIELD(s16, hold_counter, 0x42)
    FIELD(u8, arrival_mark, 0x5E)
};

// The order matters, as phases advance by an increment: 0, 1, 2, then 3, for which run() has no
// case. Set-up can enter at 0, 1 or 3, but not at 2.
enum Phase { first_sequence, two_height_travel, second_sequence, no_phase_work };
enum SequenceStep { awaiting_flag, starting_table, running_table };
// `arriving` is answered by the one step that reaches arrival_y and `arrived` by those after it,
// so that the arrival call is made once per arrival.
enum Travel { moving, arriving, arrived };

// The two heights are 160 apart, so at 8 a run the travel takes 20 runs from end to end.
constexpr int unflagged_y = -3936, arrival_y = -3776, travel_speed = 8, hold_runs = 30;
constexpr int set_up_id_59 = 59, progress_value_136 = 136;
constexpr Address first_sequence_table = 0x8014549C;

constexpr Routine object_sequence{0x80121AD8};       // the second sequence
constexpr Routine reach_zone_behaviour{0x8013DDD4};  // the first companion's behaviour routine

// full_frame serves the two routines that work with s0 to s2; small_frame saves only ra, enough
// for those that keep nothing in the s registers.
constexpr Frame full_frame{32, 16, s0, s1, s2, ra}, small_frame{24, 16, ra};
constexpr Ref<TwoHeightObject> self{s1};
// The allocator's answer in v0, which lasts only until the next call, so a companion's fields must
// be filled in straight after its allocation.
constexpr Ref<Actor> allocated{v0};

Call allocate_first_companion() { return resident_actor_alloc(nullptr, 1, 2, 206); }
Call allocate_second_companion() { return resident_actor_alloc(nullptr, 1, 3, 16); }
Call arrival_call() { return resident_80074590(call_26, -8, 0); }

void set_up_first_companion(Ptr<Actor> companion) {
    // A failed allocation is passed over: the object goes on without this companion.
    if (!companion) return;
    companion->behaviour() = reach_zone_behaviour;
    companion->x() = 17500;
    companion->y() = -5417;
    companion->z() = 4160;
}

void set_up_second_companion(Ptr<Actor> companion) {
    constexpr int second_companion_byte_03 = 17;
    if (!companion) return;
    companion->behaviour() = multi_actor_behaviour;
    companion->byte_03() = second_companion_byte_03;
}

Travel move_toward_arrival_y(Ptr<TwoHeightObject> object) {
    // Reloaded on each flagged run, even at the arrival height, so the hold counts from the last
    // run that had the flag set.
    object->hold_counter() = hold_runs;
    const s16 y = object->y();
    if (y == arrival_y) {
        object->arrival_mark() = true;
        return arrived;
    }
    // Stores the new y first, then compares it. From -3784 the step gives -3776, which is not
    // below arrival_y and so counts as arriving; from -3780 it would give -3772, and the next
    // store pulls that back to -3776.
    if ((object->y() = y + travel_speed) < arrival_y) return moving;
    object->y() = arrival_y;
    object->arrival_mark() = true;
    return arriving;
}

void hold_or_move_back() {
    // From 30 the counter takes 30 runs to reach 0, and the run after that makes the first step
    // back. At the unflagged height the step to -3944 is clamped to -3936 again, so an idle object
    // stays there and keeps clearing the progress byte.
    if (const s16 time = self->hold_counter()) {
        self->hold_counter() = time - 1;
    } else if ((self->y() -= travel_speed) <= unflagged_y) {
        self->y() = unflagged_y;
        progress_800BF850 = false;
    }
}

/// Once the flag byte is set, puts the main actor at its x and z and runs the first sequence. Passes when that has
/// ended.
Answer run_first_sequence() {
    constexpr Int step{s0};
    // Shares s0 with `step`, which must not be read once the main actor's address has replaced it.
    constexpr Ref<Actor> main_actor_in_s0{s0};

    SECTION(0x801221D0) {
        SELECT(step = self->sub_state())
        WHEN(awaiting_flag) {
            BLOCK(0x801221D0, 4);
            if (!self->flag_29()) return done(false);
            BLOCK(0x801221E0, 3);
            self->sub_state() = starting_table;
            CALL(resident_80054198(main_actor), 0x801221EC, 9);
            main_actor_in_s0 = main_actor;
            main_actor_in_s0->x() = self->x();
            progress_800BF850 = true;
            main_actor_in_s0->z() = self->z();
            CALL(resident_80042354(1, 2), 0x80122210, 2);
        }
        WHEN(starting_table) {
            BLOCK(0x80122218, 7);
            self->sub_state() = running_table;
            CALL(resident_object_set_state_table(self, 0, first_sequence_table), 0x80122234, 2);
            // Replaces the old status before running_table tests it, so that a `finished` left
            // from earlier is not taken for the end of this sequence.
            self->sequence_status() = SequenceStatus::started;
        }
        WHEN(running_table) {
            BLOCK(0x8012223C, 2);
            CALL(resident_80041098(self), 0x80122244, 4);
            if (self->sequence_status() != SequenceStatus::finished) return done(false);
            BLOCK(0x80122254, 2);
            // Back to the first step, so that a later call would wait for the flag again.
            self->sub_state() = awaiting_flag;
            CALL(resident_80042310(), 0x8012225C, 2);
            return done(true);
        }
        return done(false);
    }
}

Answer set_up() {
    constexpr Int put_off{v0}, progress{v1};

    SECTION(0x80121C88) {
        BLOCK(0x80121C88, 3);
        s0 = 1;
        CALL(resident_80051B70(self, set_up_argument, set_up_id_59), 0x80121C94, 2);
        // main_state is still unchanged here, so a nonzero answer has the whole set-up tried again
        // at the next call.
        if (put_off) return done();
        BLOCK(0x80121C9C, 17);
        self->extents()[0] = 93;
        self->extents()[1] = 186;
        self->kind_active_byte() = 1;
        self->extents()[2] = 0;
        self->extents()[3] = 64;
        self->flag_29() = 0;
        self->hold_counter() = 0;
        ++self->main_state();
        CALL(allocate_first_companion(), 0x80121CE0, 16);
        set_up_first_companion(allocated);
        progress = progress_800BF928;
        // progress_255 skips the phase work, so what the travel would have brought about is done
        // here: the arrival height, the set progress byte and the second companion. Zero starts
        // with the first sequence, any other value with the travel.
        if (progress == progress_255) {
            BLOCK(0x80121D20, 10);
            self->phase() = no_phase_work;
            self->y() = arrival_y;
            progress_800BF850 = true;
            CALL(allocate_second_companion(), 0x80121D48, 7);
            set_up_second_companion(allocated);
        } else {
            BLOCK(0x80121D64, 6);
            self->y() = unflagged_y;
            self->phase() = progress ? two_height_travel : first_sequence;
        }
        return done();
    }
}

Answer travel() {
    SECTION(0x80121EE8) {
        BLOCK(0x80121EE8, 4);
        // Cleared on each run of this phase and set again only at arrival_y. The mark therefore
        // drops on the first run without the flag, while the hold still keeps y in place.
        self->arrival_mark() = false;
        if (!self->flag_29()) {
            BLOCK(0x80121FA8, 14);
            hold_or_move_back();
            return done();
        }
        BLOCK(0x80121EF8, 12);
        if (move_toward_arrival_y(self) == arriving) {
            BLOCK(0x80121F28, 5);
            CALL(arrival_call(), 0x80121F3C);
        }
        BLOCK(0x80121F3C, 10);
        progress_800BF850 = true;
        // Tested only in a run with the flag set, whatever the travel step answered. The phase
        // then moves on to second_sequence, so the companion is not created again by a later run.
        if (progress_800BF80A && progress_800BF80B == progress_value_136) {
            BLOCK(0x80121F64, 2);
            CALL(resident_80042354(1, 2), 0x80121F6C, 8);
            ++self->phase();
            CALL(allocate_second_companion(), 0x80121F8C, 7);
            set_up_second_companion(allocated);
        }
        return done();
    }
}

Answer run() {
    constexpr Int sequence_ended{v0};

    SECTION(0x80121D84) {
        s2 = 1;
        // While progress_800BF80A is set and the other byte is not 136, phase, height and hold
        // counter stand still. The return comes before the flag is cleared, so this run does not
        // use up a set flag.
        IF (AT(0x80121D84, 6, progress_800BF80A), AND(0x80121D9C, 5, progress_800BF80B != progress_value_136)) {
            BLOCK(0x80121DB0, 2);
            CALL(resident_8007778C(self), 0x80121DB8, 2);
            CALL(resident_800517F8(self), 0x80121DC0, 2);
            return done();
        }
        BLOCK(0x80121DC8, 8);
        SELECT(self->phase())
        WHEN(first_sequence) {
            BLOCK(0x80121E04, 9);
            RUN(0x80121E3C, 0x80121EC8, run_first_sequence());
            // Jumps into the second_sequence case to share its increment; here it leads from the
            // first sequence to the travel.
            if (passed()) goto next_phase;
        }
        WHEN(two_height_travel) RUN(0x80121EE8, 0x80121FA8, travel());
        WHEN(second_sequence) {
            BLOCK(0x80122004, 2);
            CALL(object_sequence(self), 0x8012200C, 2);
            if (sequence_ended) {
            next_phase:
                BLOCK(0x80122014, 4);
                ++self->phase();
            }
        }
        JOIN(0x80122024, 2);
        RUN(0x8012202C, 0x80122034, call_800517F8_if_8007778C(self));
        BLOCK(0x8012203C, 2);
        // The flag counts for one run: it must be set again before the next one for the travel to
        // go on or the height to be kept.
        self->flag_29() = 0;
        return done();
    }
}

Answer behaviour() {
    constexpr Int main_state{v1};

    ROUTINE(0x80121C2C, 10) {
        full_frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80121C54, 0x80121C80, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80121C88, 0x80121D64, set_up());
        WHEN(Life::running) RUN(0x80121D84, 0x8012203C, run());
        WHEN(Life::state_3) {
            BLOCK(0x80122044, 2);
            CALL(resident_8007A624(self), 0x8012204C);
        }
        BLOCK(0x8012204C, 6);
        return full_frame.ret();
    }
}

// ---- its steps as routines of their own ----

Answer spawn_first_companion() {
    ROUTINE(0x80122064, 7) {
        small_frame.open();
        CALL(allocate_first_companion(), 0x80122080, 15);
        set_up_first_companion(allocated);
        return small_frame.ret();
    }
}

Answer spawn_second_companion() {
    ROUTINE(0x801220BC, 7) {
        small_frame.open();
        CALL(allocate_second_companion(), 0x801220D8, 11);
        set_up_second_companion(allocated);
        return small_frame.ret();
    }
}

/// Answers whether the y half now stands at -3776.
Answer travel_step() {
    constexpr Ref<TwoHeightObject> object{a0};

    ROUTINE(0x80122104, 20) {
        small_frame.open();
        // `arrived` has no case and goes straight to the true answer; `arriving` makes its call
        // first. `object` is not used after that call, which is free to change a0.
        SELECT(move_toward_arrival_y(object))
        WHEN(moving) return small_frame.ret(false);
        WHEN(arriving) {
            BLOCK(0x80122154, 5);
            CALL(arrival_call(), 0x80122168, 5);
        }
        return small_frame.ret(true);
    }
}

/// Answers whether the first sequence has ended.
Answer first_sequence_step() {
    constexpr Int ended{v0};

    ROUTINE(0x8012217C, 14) {
        full_frame.open();
        // run_first_sequence() works on self, not on an argument, so this routine prepares the
        // registers that behaviour() and run() otherwise set.
        self = a0, s2 = 1;
        RUN(0x801221D0, 0x8012225C, run_first_sequence());
        // The sub-state is kept in the object, so a caller repeats this routine until it answers
        // true.
        ended = passed();
        BLOCK(0x80122268, 6);
        return full_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80121C2C, behaviour());
BODY(stage_a, func_80122064, spawn_first_companion());
BODY(stage_a, func_801220BC, spawn_second_companion());
BODY(stage_a, func_80122104, travel_step());
BODY(stage_a, func_8012217C, first_sequence_step());
