// The second progress-variant actor, which turns at random on the spot while it waits in variants 0 to 2 and makes
// and signals a child actor in variant 4.
#include "overlays/stage-b/progress-variant-actors/progress_variant_actors.h"

namespace stage_b::progress_variant {
namespace {

/// Values of the child's byte +5 that the spawner is handed or that a signal step writes.
enum ChildState { child_state_0, child_state_1, child_state_2 };

constexpr SetUpValues values{
    .call_800519E0_a1 = 8, .set_up_word_slot = 43, .resource_slot = 44, .block = 0x8013FEFC, .state_table = 0x801461BC};
constexpr Workers workers{.state_0{0x8013A518}, .state_1{0x8013A7F8}, .state_2{0x8013A6B8}};
constexpr Address table_80142478 = 0x80142478;
constexpr Routine spawn_companion{0x8011C364};  // the spawner of a child actor

constexpr int value_149 = 149, turn_step_size = 64;

// Follows the same lifecycle as the first actor's routine, with three additions at set-up: variant
// 5 makes its companion at once in child state 2, the trigger byte is cleared, and the child
// pointer starts as null.
Answer second_behaviour() {
    constexpr Int life{s0};

    ROUTINE(0x8013A294, 12) {
        behaviour_frame.open();
        actor = a0;
        s2 = 1;
        SELECT(life = actor->lifecycle_byte())
        WHEN(Life::set_up) {
            BLOCK(0x8013A2EC, 8);
            RUN(0x8013A30C, 0x8013A330, set_up(values));
            if (!passed()) goto finish;
            SELECT(actor->variant_byte())
            WHEN(variant_5) {
                CALL(call_80041718_by_variant(), 0x8013A36C, 5);
                actor->heading() = quarter_turn;
                CALL(spawn_companion(actor, child_state_2), 0x8013A380, 2);
            }
            WHEN(variant_0) {
                CALL(call_80041718_by_variant(), 0x8013A410, 2);
                actor->heading() = half_turn;
            }
            else CALL(call_80041718_by_variant(), 0x8013A3F8, 2);
            JOIN(0x8013A418, 20);
            start_running(194, lifecycle_read_last);
            // Drops any value left in the shared byte, so that an old signal does not start either
            // actor's table.
            stage_b_trigger_byte = trigger_clear;
            // Comes after the spawn for variant 5, whose answer is not kept. The pointer is filled
            // later, by the make_child step of variant 4.
            actor->child_record() = nullptr;
        }
        WHEN(Life::running) RUN(0x8013A468, 0x8013A4F0, run_frame(workers));
        WHEN(Life::state_3) {
            BLOCK(0x8013A4F8, 2);
            CALL(resident_8007A624(actor), 0x8013A500);
        }
    finish:
        BLOCK(0x8013A500, 6);
        return behaviour_frame.ret();
    }
}

/// The fields that only the second actor uses, those of its turning phase.
struct SecondProgressVariantActor : ProgressVariantActor {
    FIELD(s16, countdown, 0x40)  // of the turning phases
    FIELD(s16, turn_step, 0x50)  // +64 or -64 heading units a frame
};

constexpr Ref<SecondProgressVariantActor> self{s0};

/// The turning phase: waits and turns to either side, each of random length.
Answer turning_phase() {
    enum { phase_wait, phase_turn };
    constexpr Int random{v0};

    SECTION(0x8013A600) {
        SELECT(self->sub_state())
        WHEN(phase_wait) {
            BLOCK(0x8013A600, 8);
            // The count is lowered before the test and the phase ends below 0, so a countdown of
            // 30 lasts 31 frames.
            if (--self->countdown() >= 0) return done();
            CALL(resident_rand(), 0x8013A628, 6);
            self->turn_step() = random & 1 ? turn_step_size : -turn_step_size;
            CALL(resident_rand(), 0x8013A640, 7);
            // Gives 6 to 21. The turning phase moves the heading before it tests the count, so
            // this makes 7 to 22 steps of 64 units, a turn of 448 to 1408 units to one side.
            self->countdown() = (random & 15) + 6;
            ++self->sub_state();
        }
        WHEN(phase_turn) {
            BLOCK(0x8013A65C, 12);
            // The mask wraps the sum at both ends: a step of -64 from heading 0 gives -64, which
            // it turns into the matching positive heading.
            self->heading() = (self->heading() + self->turn_step()) & angle_mask;
            if (--self->countdown() >= 0) return done();
            self->sub_state() = phase_wait;
            CALL(resident_rand(), 0x8013A694, 3);
            // Gives 30 to 93, a pause of 31 to 94 frames before the next turn.
            self->countdown() = (random & 63) + 30;
        }
        return done();
    }
}

void enter_state_1() {
    mark_table_installed(self);
    self->run_state() = state_1;
}

// Starts on event 3 or on the first actor's trigger value, and otherwise idles. Both starts lead
// to state_1, whereas the first actor can go straight to variant_table. An even variant started by
// the event signals the first actor; an odd one leaves the trigger byte alone.
Answer second_state_0_worker() {
    ROUTINE(0x8013A518, 10) {
        behaviour_frame.open();
        self = a0;
        if (has_event_3(self)) {
            BLOCK(0x8013A540, 3);
            CALL(resident_80042354(1, 1), 0x8013A54C, 8);
            if (is_even_variant(self)) {
                CALL(resident_80040D68(self, table_80142478), 0x8013A580, 3);
                stage_b_trigger_byte = starts_progress_variant_actor;
            } else {
                CALL(resident_80040D68(self, resident_800A3D70), 0x8013A56C, 2);
            }
            JOIN(0x8013A58C, 4);
            enter_state_1();
            goto finish;
        }
        BLOCK(0x8013A59C, 4);
        if (stage_b_trigger_byte == starts_second_actor) {
            BLOCK(0x8013A5AC, 4);
            CALL(resident_80040D68(self, table_80142478), 0x8013A5BC, 5);
            enter_state_1();
            // Replaces the value that was just acted on, so the one store both uses up the first
            // actor's signal and sends the answering one.
            stage_b_trigger_byte = starts_progress_variant_actor;
        } else {
            BLOCK(0x8013A5D0, 10);
            // Variants 3 to 5 do nothing while they wait.
            if (self->variant_byte() < variant_3) RUN(0x8013A600, 0x8013A694, turning_phase());
        }
    finish:
        JOIN(0x8013A6A0, 6);
        return behaviour_frame.ret();
    }
}

void end_state_2() {
    const u8 variant = self->variant_byte();
    // variant_from_byte_939 tests this bit to choose variant 3 over variant 2, so a later set-up
    // does not go back to the variant that has ended here.
    if (variant == variant_2) key_byte_939 |= variant_2_ended;
    if (variant == variant_0 || variant == variant_2 || variant == variant_4) ++self->variant_byte();
    self->run_state() = waiting;
    // The sub-state serves both the turning phase and the signal steps. Clearing it makes the next
    // wait begin in phase_wait and keeps an old signal step from being taken for a phase.
    self->sub_state() = 0;
}

void signal_step_5(Ptr<Actor> child) {
    child->state() = child_state_1;
    child->sub_state() = 0;
}

/// The signal steps: code outside ends the steps 0, 2 and 4, and the steps 1, 3 and 5 are acted on here.
Answer signal_child() {
    // Only odd steps are handled. After acting, the step is raised to the even number above it,
    // where nothing more happens until it is raised again: step 1 makes the child and becomes 2,
    // and step 3 must be set before the child is signalled.
    enum { make_child = 1, signal_3 = 3, signal_5 = 5 };
    constexpr Ref<Actor> made{v0};

    SECTION(0x8013A79C) {
        SELECT(self->sub_state())
        WHEN(make_child) {
            CALL(spawn_companion(self, child_state_0), 0x8013A79C, 2);
            self->child_record() = made;
            // With no child made, the sub-state stays at 1, so the next frame tries again. The
            // steps past 1 therefore follow a spawn that gave a record.
            if (!made) return done();
            BLOCK(0x8013A7A4, 3);
            CALL(resident_8004ED0C(value_149, 4), 0x8013A7B0, 3);
            CALL(resident_8004D650(value_149, 1), 0x8013A7BC, 2);
        }
        // Uses the pointer without a test, relying on make_child having stored a child before the
        // steps went on.
        WHEN(signal_3) self->child_record()->sub_state() = 1;
        WHEN(signal_5) signal_step_5(self->child_record());
        else return done();

        BLOCK(0x8013A7D8, 4);
        ++self->sub_state();
        return done();
    }
}

// The end mark of 255 has priority: on that frame the state ends and no signal step is handled,
// even in variant 4.
Answer second_state_2_worker() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8013A6B8, 8) {
        frame.open();
        self = a0;
        if (end_mark_set(self)) {
            BLOCK(0x8013A6D8, 18);
            end_state_2();
        } else {
            BLOCK(0x8013A744, 12);
            if (self->variant_byte() == variant_4) RUN(0x8013A79C, 0x8013A7D8, signal_child());
        }
        JOIN(0x8013A7E8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::progress_variant

BODY(stage_b, func_8013A294, progress_variant::second_behaviour());
BODY(stage_b, func_8013A518, progress_variant::second_state_0_worker());
BODY(stage_b, func_8013A6B8, progress_variant::second_state_2_worker());
