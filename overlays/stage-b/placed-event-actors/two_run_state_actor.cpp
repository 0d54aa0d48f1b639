// The event actor with two run states: its behaviour routine, its five-step event routine, and its closing fall and
// sequences.
#include "game/copy.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::placed_event_actors {
namespace {

/// The lifecycle byte +4 in the actor's two run states.
struct RunState {
    // The same byte also takes Life values: the set-up ends by adding 1 to it, and the closing
    // ends by writing Life::state_3. The behaviour routine compares by order, so both values must
    // stay between Life::set_up and Life::state_3.
    enum : u8 { first_run_state = 1, second_run_state = 2 };
};

// The second run state serves five_steps, one_request and relocation, and the first serves
// closing, so an event state has effect only together with the right lifecycle value.
enum EventState { five_steps, one_request, closing, relocation };
/// The steps of the closing routine, and the sub-steps of its last one.
enum ClosingStep { fall_step, main_actor_wait, sequences_step };
// A value names the work that is due when the running sequence ends, so it is stored as that
// sequence starts.
enum ClosingSubStep { first_closing, second_closing, closing_end };

// five_steps_done is raised when the five-step event hands back, and the set-up reads it to choose
// a position and an event. landing_done is raised by the closing fall.
constexpr u8 five_steps_done = 0x02, landing_done = 0x04;  // in progress_800BF929
constexpr u8 main_actor_bit_80 = 0x80;                     // in main_actor's byte +0x29

constexpr int request_106 = 106, request_105 = 105, request_102 = 102;
constexpr int request_21 = 21, request_25 = 25, request_195 = 195;

constexpr int speed_offset = -4096, lowest_speed = -16384, highest_speed = -6144, end_increment = 641;
// The arc's speed climbs by 112 a call from -11264 and is held at 0 from the 101st call on. Its
// vertical speed climbs by 512 from -10240: it is 0 after 20 calls and would meet its cap of 15872
// after 51.
constexpr int arc_speed = -11264, arc_vertical_speed = -10240, speed_step = 112, arc_acceleration = 512,
              top_vertical_speed = 15872;

constexpr int effect_y_offset = 80, relocation_y = -7633;

constexpr Address step_1_sequence = 0x80141D18, first_closing_sequence = 0x80141CB0,
                  second_closing_sequence = 0x80141D30, bit_0x10_closing_sequence = 0x80141D48;
// The step is compared with step_count before this table is read, so a further step needs a longer
// table as well as a higher count.
constexpr Table<u32> step_cases{0x8010A1BC};
constexpr int step_count = 5;

// The last two addresses are also bound by BODY lines at the end, so a change to one must be made
// in both places.
constexpr Routine set_up_first_actor{0x8012FBD8}, five_step_event{0x80130344}, closing_routine{0x801308E8};

// Four saved registers from offset 16 fill the 32 bytes. A routine that needs a local record must
// open a larger frame, as the five-step event does.
constexpr Frame full_frame{32, 16, s0, s1, s2, ra};
// The helpers share self through s0 instead of taking it as an argument. A routine must open a
// frame that saves s0 before it assigns self, because its caller may still hold its own value
// there.
constexpr Ref<PlacedEventActor> self{s0};

Call effect_at(Address position) { return resident_8003116C(13, position, -20); }
Call play_effect_sound() { return resident_80074590(138, 11, -50); }
Call play_sound_3() { return resident_80074590(3, 0, 0); }

/// A request for N with mode m, which the guard skips when it holds N. The caller marks the block 16 bytes after its
/// last.
Answer make_request(int number, int mode, Call (*first_call)(Ptr<PlacedEventActor>) = first_call_minus_1) {
    // The addresses are those of the use in step 4. Other callers give RUN their own pair with the
    // same 12-byte spacing, such as 0x801303A8 and 0x801303B4 in step 0. When the guard already
    // holds the number, neither call is made.
    SECTION(0x80130714) {
        if (self->request_guard() == number) return done();
        BLOCK(0x80130714, 3);
        CALL(first_call(self), 0x80130720, 4);
        return leave_to_callee(resident_80041718(self, number, mode), 0x80130730);
    }
}

/// The +0x32 step and resident_8004130C. The caller marks the block 12 bytes on.
Answer y_step() {
    // y is raised by 8 before the first call. Steps 1 and 2 read the contact byte only after this
    // has run.
    SECTION(0x801303F0) {
        self->y() += 8;
        CALL(resident_80041938(self, 0, 128), 0x801303F0, 3);
        return leave_to_callee(resident_8004130C(self, true), 0x801303FC);
    }
}

// ---- the five-step event ----

/// The three-call step with f.
Answer three_call_step(bool f) {
    SECTION(0x80130444) {
        CALL(resident_80041A1C(self, f), 0x80130444, 2);
        CALL(resident_80041AC0(self), 0x8013044C, 2);
        CALL(resident_8004190C(self), 0x80130454, 7);
        return done();
    }
}

// Step 1 follows within the same call of the event, so the step number is already 1 when that code
// runs.
Answer step_0_start() {
    SECTION(0x80130390) {
        CALL(resident_80042354(1, 1), 0x80130390, 6);
        self->byte_BE() = true;
        RUN(0x801303A8, 0x801303B4, make_request(request_106, 0));
        BLOCK(0x801303C4, 11);
        // The start speed follows the main actor's: if that is -2048, this one becomes -6144.
        self->speed() = main_actor->speed() + speed_offset;
        RUN(0x801303F0, 0x801303F0, y_step());
        BLOCK(0x801303FC, 4);
        ++self->event_step();
        return done();
    }
}

/// Lowers the speed value until a contact comes while +0x62 is 0.
Answer step_1_lower() {
    SECTION(0x80130444) {
        // Speeds are negative here, so lowering makes them larger in size. With a speed of -16000
        // and a decrement of 100 the sum is -16400, which is held at -16384.
        if ((self->speed() -= 4 * self->speed_decrement()) < lowest_speed) self->speed() = lowest_speed;
        RUN(0x80130444, 0x80130454, three_call_step(false));
        RUN(0x80130470, 0x80130470, y_step());
        BLOCK(0x8013047C, 10);
        // The second run state clears the contact byte after each call of the event, so a contact
        // from an earlier call does not count.
        if (self->contact() && self->speed_increment() == 0) ++self->event_step();
        return done();
    }
}

/// Raises the speed value until a contact comes while +0x62 is at least 641.
Answer step_2_raise() {
    SECTION(0x801304B0) {
        RUN(0x801304B0, 0x801304C0, three_call_step(false));
        RUN(0x801304DC, 0x801304DC, y_step());
        BLOCK(0x801304E8, 15);
        // The speed changes after the two groups of calls, whereas step 1 changes it before them.
        // From -6200 with an increment of 20 the sum is -6120, which is held at -6144.
        if ((self->speed() += 4 * self->speed_increment()) > highest_speed) self->speed() = highest_speed;
        if (!self->contact()) return done();
        BLOCK(0x80130524, 12);
        // An increment of 640 stays in this step and 641 leaves it. The arc then replaces the
        // speed reached so far with its own start values.
        if (self->speed_increment() < end_increment) return done();
        self->speed() = arc_speed;
        self->vertical_speed() = arc_vertical_speed;
        RUN(0x80130554, 0x80130560, make_request(request_105, 6));
        BLOCK(0x80130570, 5);
        ++self->event_step();
        return done();
    }
}

Answer step_3_arc() {
    // The record lies at offset 16 of the event routine's frame, below the registers saved from
    // offset 32.
    constexpr LocalRecord<Position> effect_point{16};

    SECTION(0x801305B0) {
        if ((self->speed() += speed_step) >= 0) self->speed() = 0;
        RUN(0x801305B0, 0x801305C0, three_call_step(true));
        JOIN(0x801305DC, 14);
        if ((self->vertical_speed() += arc_acceleration) > top_vertical_speed)
            self->vertical_speed() = top_vertical_speed;
        add_speed_to_y(self, self->vertical_speed());
        // No contact is looked for while the vertical speed is 0 or less. It turns positive on the
        // 21st call, so a contact with the ground being left cannot end the arc at once.
        if (self->vertical_speed() <= 0) return done();
        CALL(resident_80041938(self, 0, 128), 0x80130614, 4);
        if (!self->contact()) return done();
        BLOCK(0x80130624, 21);
        // The offset is added to a copy, so the actor's own position stays as it is.
        copy_words(word(effect_point), self->position(), Position::size);
        effect_point->y() += effect_y_offset;
        // This replaces the whole byte, and so also drops the flag_0x04 that the set-up gives at
        // the second position.
        self->kind_active_byte() = ActorFlag::bit_0x01;
        if (progress_800BFE56_bit_0x10()) {
            CALL(play_sound_3(), 0x8013069C);
        } else {
            CALL(effect_at(word(effect_point)), 0x80130678, 9);
            CALL(play_effect_sound(), 0x8013069C);
        }
        BLOCK(0x8013069C, 12);
        self->speed() = 0;
        ++self->event_step();
        raise_flags_0B_bit_6(self);
        RUN(0x801306CC, 0x801306D8, make_request(request_102, 4));
        BLOCK(0x801306E8, 2);
        return done();
    }
}

Answer step_4_hand_back() {
    constexpr int step_repeats = 2;

    SECTION(0x801306F8) {
        CALL(resident_80076D68(self), 0x801306F8, 7);
        // v0 still holds the answer of the call above. An answer of 2 keeps the actor in this
        // step, and the next call of the event asks again.
        if (v0 == step_repeats) return done();
        RUN(0x80130714, 0x80130720, make_request(request_226, 0));
        BLOCK(0x80130730, 11);
        // With the step and the event state back at their first values, a later entry into the
        // second run state would play the event from step 0.
        self->lifecycle_byte() = RunState::first_run_state;
        self->event_step() = 0;
        self->event_state() = five_steps;
        progress_800BF929 |= five_steps_done;
        a0 = self;  // not an argument, but the callee finds it there
        return leave_to_callee(resident_80042310(), 0x8013075C);
    }
}

Answer five_step_event_body() {
    // The saved registers start at 32 instead of 16, which leaves 16 bytes for the effect position
    // of step 3.
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Int t{v1};

    ROUTINE(0x80130344, 16) {
        frame.open();
        self = a0;
        // A step number of 5 or more does nothing.
        if ((t = self->event_step()) < step_count) {
            JUMP(step_cases[t])
            CASE(0x80130384, 3) {
                RUN(0x80130390, 0x801303FC, step_0_start());
                JOIN(0x8013040C, 14);
                RUN(0x80130444, 0x8013047C, step_1_lower());
            }
            // Table entry 1 enters in the middle of the case above, at the point where step 0 runs
            // on into step 1.
            ALSO(0x8013040C);
            CASE(0x801304A4, 3) RUN(0x801304B0, 0x80130570, step_2_raise());
            CASE(0x80130584, 11) RUN(0x801305B0, 0x801306E8, step_3_arc());
            CASE(0x801306F0, 2) RUN(0x801306F8, 0x80130730, step_4_hand_back());
            END_JUMP
        }
        BLOCK(0x8013075C, 4);
        return frame.ret();
    }
}

// ---- the closing fall and sequences ----

Answer fall() {
    SECTION(0x80130944) {
        CALL(resident_8004766C(self), 0x80130944, 13);
        // The speed grows before it is applied. The relocation sets it to 0 with an acceleration
        // of 384, so the first two calls add speeds of 384 and 768; unlike the arc, this fall has
        // no cap.
        add_speed_to_y(self, self->vertical_speed() += self->fall_acceleration());
        CALL(resident_80041938(self, 0, 128), 0x80130978, 10);
        if (!self->contact()) return done();
        if (progress_800BFE56_bit_0x10()) {
            CALL(play_sound_3(), 0x801309E4);
        } else {
            // The effect call gets the actor's own position, so y is shifted just for that call
            // and must be put back afterwards.
            self->y() += effect_y_offset;
            CALL(effect_at(self->position()), 0x801309B8, 11);
            self->y() -= effect_y_offset;
            CALL(play_effect_sound(), 0x801309E4);
        }
        BLOCK(0x801309E4, 9);
        self->vertical_speed() = 0;
        raise_flags_0B_bit_6(self);
        RUN(0x80130A08, 0x80130A14, make_request(request_195, 4));
        BLOCK(0x80130A24, 14);
        self->heading() -= 200;
        progress_800BF929 |= landing_done;
        ++self->event_step();
        return done();
    }
}

// Call this after a sequence has been given to resident_80040D68. The sub-step stored is the one
// that runs when that sequence has ended.
void start_closing_sub_step(ClosingSubStep sub_step) {
    mark_sequence_status_2(self);
    self->sub_step() = sub_step;
}

Answer closing_sequences() {
    SECTION(0x80130AA4) {
        CALL(resident_80041098(self), 0x80130AA4, 6);
        if (!sequence_status_awaited(self)) return done();
        BLOCK(0x80130AC4, 12);
        // The chain takes one sub-step per ended sequence: the sequence from main_actor_wait leads
        // to first_closing, that one's to second_closing, and that one's to closing_end, which
        // leaves the run states.
        SELECT(self->sub_step())
        WHEN(first_closing) {
            self->event_variant() = 11;
            CALL(resident_80040D68(self, first_closing_sequence), 0x80130B00, 5);
            start_closing_sub_step(second_closing);
        }
        WHEN(second_closing) {
            CALL(resident_80040D68(self,
                                   progress_800BFE56_bit_0x10() ? bit_0x10_closing_sequence : second_closing_sequence),
                 0x80130B40, 5);
            start_closing_sub_step(closing_end);
        }
        WHEN(closing_end) self->lifecycle_byte() = Life::state_3;
        return done();
    }
}

Answer closing_routine_body() {
    // The behaviour routine keeps the lifecycle value in s1 while it calls this routine, and
    // full_frame restores it on return.
    constexpr Int t{s1};

    ROUTINE(0x801308E8, 16) {
        full_frame.open();
        self = a0;
        s2 = 1;
        SELECT(t = self->event_step())
        WHEN(fall_step) RUN(0x80130944, 0x80130A24, fall());
        WHEN(main_actor_wait) {
            // The step is asked again on each call until the main actor's bit is set.
            if (main_actor->flag_29() & main_actor_bit_80) {
                CALL(resident_80040D68(self, step_1_sequence), 0x80130A80, 7);
                start_closing_sub_step(first_closing);
                ++self->event_step();
            }
        }
        WHEN(sequences_step) RUN(0x80130AA4, 0x80130B40, closing_sequences());
        BLOCK(0x80130B5C, 6);
        return full_frame.ret();
    }
}

// ---- the behaviour routine ----

/// It takes the first position once its five-step event has ended on an earlier occasion, else the second.
Answer set_up() {
    constexpr Int set_up_done{v0}, rest{s1};

    SECTION(0x80130BD8) {
        CALL(set_up_first_actor(self), 0x80130BD8, 7);
        rest = 5;
        // On an answer of 0 the lifecycle byte is left alone, so the set-up is tried again on the
        // next call.
        if (!set_up_done) return done();
        self->rest_value() = rest;
        RUN(0x80130BF4, 0x80130C00, make_request(request_226, 0));
        BLOCK(0x80130C10, 22);
        self->contact() = 0;
        // The bit decides more than the place: with it set, the second run state makes a single
        // request, and without it that state plays the five steps.
        if (progress_800BF929 & five_steps_done) {
            self->x() = 5568;
            self->y() = -7400;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->z() = 4791;
            self->class_byte() = 1;
            CALL(resident_80041194(self, 128, 1, 0), 0x80130CA4, 8);
            self->event_state() = one_request;
        } else {
            self->x() = 4263;
            self->y() = -7470;
            self->z() = 6464;
            self->kind_active_byte() = ActorFlag::bit_0x01 | ActorFlag::flag_0x04;
            self->class_byte() = 36;
            clear_flags_0B_top_bits(self);
            CALL(resident_80041194(self, 128, 0, 0), 0x80130C6C, 8);
            self->event_state() = five_steps;
        }
        RUN(0x80130CC4, 0x80130CC4, y_step());
        BLOCK(0x80130CD0, 5);
        ++self->lifecycle_byte();
        return done();
    }
}

/// The caller marks the block 8 bytes after its last.
Answer zone_gated_calls() {
    constexpr Int gate_answer{v0};

    SECTION(0x80130D04) {
        CALL(zone_group_test(self), 0x80130D04, 4);  // stage B: "the gate"
        if (!gate_answer) return done();
        CALL(resident_8004190C(self), 0x80130D14, 2);
        return leave_to_callee(resident_800518FC(self), 0x80130D1C);
    }
}

/// The relocation of the record and of the main actor, which leads into the closing routine.
Answer relocate() {
    SECTION(0x80130D88) {
        CALL(resident_80042354(1, 1), 0x80130D88, 22);
        // Both actors get the same y and stand 198 apart in z, at 4712 and 4910. Their x values
        // are kept.
        main_actor->y() = relocation_y;
        main_actor->z() = 4712;
        self->kind_active_byte() = kind_active_9;
        self->z() = 4910;
        self->lower_height_term() = 128;
        self->upper_height_term() = 256;
        self->y() = relocation_y;
        self->byte_BE() = true;
        self->vertical_speed() = 0;
        self->fall_acceleration() = 384;
        CALL(resident_8004130C(self, false), 0x80130DE0, 4);
        RUN(0x80130DF0, 0x80130DFC, make_request(request_25, 0));
        BLOCK(0x80130E0C, 8);
        // The closing is served in the first run state, so the lifecycle byte must go back along
        // with the change of event state.
        self->lifecycle_byte() = RunState::first_run_state;
        self->event_state() = closing;
        self->event_step() = fall_step;
        clear_flags_0B_top_bits(self);
        return done();
    }
}

/// The second run state, which is entered from outside: the five-step event, a request for 21 or the relocation.
Answer second_run_state() {
    SECTION(0x80130D30) {
        RUN(0x80130D30, 0x80130D40, zone_gated_calls());
        BLOCK(0x80130D48, 12);
        SELECT(self->event_state())
        WHEN(five_steps) {
            CALL(five_step_event(self), 0x80130E8C, 2);
            // Cleared after the event has read it, so that the steps need a new contact on the
            // next call.
            self->contact() = 0;
        }
        WHEN(one_request) {
            // The step number serves as a latch: it is raised after the request, and later calls
            // return here.
            if (self->event_step() != 0) return done();
            self->upper_height_term() = 96;
            self->lower_height_term() = 0;
            RUN(0x80130E54, 0x80130E60, make_request(request_21, 0, first_call_14));
            BLOCK(0x80130E70, 5);
            ++self->event_step();
        }
        WHEN(relocation) RUN(0x80130D88, 0x80130E0C, relocate());
        return done();
    }
}

Answer two_run_state_behaviour() {
    constexpr Int lifecycle{s1};

    ROUTINE(0x80130B74, 10) {
        full_frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        s2 = 1;
        // These lines mark the comparisons passed on the way to a state and choose nothing
        // themselves; SELECT below does that. A lifecycle of 2 passes the first and the third.
        PASS(0x80130B9C, 2, lifecycle != RunState::first_run_state);
        PASS(0x80130BA4, 2, lifecycle < RunState::first_run_state);
        PASS(0x80130BB4, 3, lifecycle > RunState::first_run_state);
        PASS(0x80130BC0, 2, lifecycle > RunState::second_run_state);
        if (lifecycle > Life::state_3) {
            BLOCK(0x80130BC8, 2);
            goto finish;
        }
        SELECT(lifecycle)
        WHEN(Life::set_up) RUN(0x80130BD8, 0x80130CD0, set_up());
        WHEN(RunState::first_run_state) {
            if (self->event_state() == closing) CALL(closing_routine(self), 0x80130CFC);
            BLOCK(0x80130CFC, 2);
            RUN(0x80130D04, 0x80130D14, zone_gated_calls());
            BLOCK(0x80130D1C, 3);
            // Both bytes are cleared after the closing routine, whose fall reads the contact byte.
            self->contact() = 0;
            self->trigger_byte() = 0;
        }
        WHEN(RunState::second_run_state) RUN(0x80130D30, 0x80130E8C, second_run_state());
        WHEN(Life::state_3) CALL(resident_8007A624(self), 0x80130E9C);
    finish:
        BLOCK(0x80130E9C, 6);
        return full_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed_event_actors

BODY(stage_b, func_80130344, placed_event_actors::five_step_event_body());
BODY(stage_b, func_801308E8, placed_event_actors::closing_routine_body());
BODY(stage_b, func_80130B74, placed_event_actors::two_run_state_behaviour());
