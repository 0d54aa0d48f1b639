// The actor's life: its spawner, its set-up, its behaviour routine, its leave test and its depth clamp.
#include "game/compare_tree.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace stage_b::kind_13_actor {
namespace {

// Spawns, sets up and runs one actor, a step per call of its behaviour routine. The spawner fills
// a fresh record from its source and installs the behaviour, which then dispatches on the main
// state: set-up, active step, second mode or end. Set-up writes a whole state word to choose where
// the actor starts, and the active step counts down a blink or a spin before it lets the state
// machine run. The leave test can push an active actor into the second mode, and the depth clamp
// follows as the last move of both modes. Sections work on the record already bound by their
// enclosing routine.
constexpr int own_kind = 13, value_16 = 16;
constexpr Address table_80143DC0 = 0x80143DC0;
constexpr Cell<u32> resource_word_800ECFE8 = resource_ptr_table[36], resource_word_800ECFEC = resource_ptr_table[37];
constexpr int value_4096 = 4096, blink_runs = 70, call_77E20_below = 30, spin_step = 128, call_141 = 141;

// A register binding, not a variable: helpers and sections read whichever record is in s0. A
// routine must therefore open its frame, which saves the caller's s0, and assign self before it
// uses them.
constexpr Ref<Kind13Actor> self{s0};

/// Spawns an actor at `source`. Answers the new record, or 0.
Answer spawn_state_machine_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> source{s0};
    constexpr Int variant_code{s1}, facing_request{s2};
    constexpr Ref<Kind13Actor> new_record{v0};

    ROUTINE(0x80127D70, 13) {
        frame.open();
        // The arguments move into saved registers first, because the allocation call may overwrite
        // a0 to a2 and they are still needed after it.
        source = a0;
        facing_request = a1;
        variant_code = a2;
        CALL(resident_actor_alloc(0, 3, 2, own_kind), 0x80127DA4, 3);
        if (new_record) {
            BLOCK(0x80127DB0, 19);
            new_record->behaviour() = state_machine_behaviour;
            // The code is an offset from second_mode_129, so code 0 gives that variant itself,
            // which set-up starts in the second mode.
            new_record->variant() = word(variant_code) + Variant::second_mode_129;
            new_record->word_10() = nullptr;
            new_record->spawned_object() = nullptr;
            new_record->fine_x() = source->fine_x();
            new_record->fine_y() = source->fine_y();
            new_record->fine_z() = source->fine_z();
            new_record->facing_request() = facing_request;
            new_record->zone() = source->zone();
        }
        JOIN(0x80127DFC, 6);
        // No value is passed, so the answer is what the allocation left in v0; code added above
        // must not disturb that register.
        return frame.ret();
    }
}

// ---- the set-up ----

void set_start_fields() {
    self->half_54() = 0;
    // Heading and angle come from scratch memory as resident_80049674 leaves it, so no call that
    // writes there may come between that call and these reads.
    self->heading() = scratch_1F8001A0;
    self->angle() = scratch_1F8001A2;
    self->reference_heading() = scratch_1F8001A0;
    self->far_wait_countdown() = 0;
    self->flag_halfword() = 0;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->contact_side() = ContactSide::none;
    self->flags_1B() &= ~end_postponed;
}

// Chooses the start state from the variant. Each branch leaves a complete state word in v0 and the
// join stores it once, so main state, state and sub-state change together and the set-up state is
// left behind. A variant not named here starts in state_0 of the active mode.
Answer enter_first_state() {
    constexpr Int variant{v1}, first_state{v0};

    SECTION(0x80124220) {
        SELECT(variant = self->variant())
        WHEN(Variant::blinking_start) {
            BLOCK(0x80124220, 19);
            // The request is inverted here but taken as it stands for the second-mode variants: a
            // request of 0 mirrors this actor and leaves those unmirrored.
            set_mirrored(self, !self->facing_request());
            self->blink_countdown() = blink_runs;
            // The bit is added rather than assigned, to keep the bit_0x01 that set_start_fields
            // has just stored.
            self->kind_active_byte() |= blinking;
            CALL(resident_80077E20(self, 32, 48, 255), 0x8012426C, 2);
            first_state = state_word_of(MainState::active, State::state_5);
        }
        WHEN(Variant::second_mode_129, Variant::second_mode_130) {
            BLOCK(0x80124274, 21);
            self->kind_active_byte() =
                ActorFlag::bit_0x01 | (variant == Variant::second_mode_129 ? ActorFlag::flag_0x02 : 0);
            set_mirrored(self, self->facing_request());
            self->blink_countdown() = 0;
            first_state = state_word_of(MainState::second_mode, SecondMode::second_mode_0, 1);
        }
        else {
            BLOCK(0x801242D0, 2);
            // This compares against reference_heading, so set_start_fields must have run before
            // it. The facing request is not used on this path.
            CALL(routine::facing_from_ref_position(self), 0x801242D8, 2);
            self->blink_countdown() = 0;
            first_state = state_word_of(MainState::active, State::state_0);
        }
        JOIN(0x801242E0, 9);
        self->state_word() = first_state;
        return done();
    }
}

/// The set-up's last stores: the three 4096s, the four extents, the two speeds, +0x7C, +0x7E and the saved word.
void fill_extents() {
    self->half_BC() = value_4096;
    self->half_BA() = value_4096;
    self->half_B8() = value_4096;
    self->extents(0) = 56;
    self->extents(1) = 112;
    self->extents(2) = 140;
    self->forward_speed() = 0;
    self->vertical_speed_50() = 0;
    self->extents(3) = 240;
    self->halves_7C(0) = 0;
    self->halves_7C(1) = 0;
    self->saved_word() = self->further_record()->gate_word();
}

// A nonzero answer from resident_800519E0 leaves the main state unchanged, so the behaviour
// routine comes back here on its next call. Once that answer is 0, a zero from resident_8004766C
// ends the actor; otherwise the fields are filled and the first state is entered.
Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int try_again{v0}, answer_766C{v0};

    ROUTINE(0x8012415C, 14) {
        frame.open();
        self = a0;
        s1 = own_fields(self), s2 = resource_ptr_table;
        CALL(resident_800519E0(self, value_16, resource_word_800ECFE8, table_80143DC0), 0x80124194, 2);
        if (try_again) goto finish;
        BLOCK(0x8012419C, 3);
        self->resource() = resource_word_800ECFEC;
        CALL(resident_8004766C(self), 0x801241A8, 2);
        if (!answer_766C) {
            BLOCK(0x801241B0, 2);
            self->main_state() = MainState::end;
            goto finish;
        }
        BLOCK(0x801241B8, 2);
        CALL(resident_80049674(self), 0x801241C0, 24);
        set_start_fields();
        RUN(0x80124220, 0x801242E0, enter_first_state());
        self->variant_copy() = self->variant();
        CALL(switch_motion(self, Motion::motion_0, 0), 0x80124304, 27);
        fill_extents();
        // fill_extents must come before this, since it copies the gate word into saved_word and
        // the word may be zeroed here.
        if (progress_800BFE56_bit_0x10()) {
            BLOCK(0x80124370, 3);
            self->further_record()->gate_word() = 0;
        }
    finish:
        JOIN(0x8012437C, 6);
        return frame.ret();
    }
}

/// Sets the facing bit from the heading toward ref_position, and answers it.
Answer facing_from_ref_position() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int d{v0};

    ROUTINE(0x80127E68, 12) {
        frame.open();
        self = a0;
        s1 = own_fields(self);
        CALL(heading_to_ref_position(self), 0x80127E98, 22);
        // `d` is the heading the call left in v0. The actor is mirrored when that heading and its
        // reference heading are opposed.
        const bool mirrored = are_opposed(self->reference_heading(), d);
        set_mirrored(self, mirrored);
        return frame.ret(mirrored);
    }
}

// ---- every frame ----

/// Counts down the blink that active_step() has read into `b`.
Answer blink() {
    constexpr Int b{v1};

    SECTION(0x80124410) {
        BLOCK(0x80124410, 6);
        // With a start of 70, the first 40 calls store 69 down to 30 and only count. The next 29,
        // storing 29 down to 1, also call resident_80077E20 with arguments that alternate: 29 is
        // odd and gives 128, 128, 255, while 28 gives 32, 48, 128. The 70th reaches 0 and clears
        // the blink bits.
        b = b - 1;
        self->blink_countdown() = b;
        if (b == 0) {
            BLOCK(0x80124428, 8);
            self->kind_active_byte() &= ~blinking;
            self->flags_0D() &= ~bit_1_0D;
        } else if (b < call_77E20_below) {
            BLOCK(0x80124448, 10);
            CALL(b & 1 ? resident_80077E20(self, 128, 128, 255) : resident_80077E20(self, 32, 48, 128), 0x80124474);
        }
        BLOCK(0x80124474, 2);
        // A spin requested during the blink is dropped, not delayed, because its countdown is
        // zeroed on each blinking step.
        self->spin_countdown() = 0;
        return done();
    }
}

/// The zone-gated call of the paths that do not step the state machine: zone_group_test, then resident_800518FC when
/// it passes. Blocks 2, 2 and 2: RUN(first, first + 0x10, ...).
Answer zone_gated_call() {
    constexpr Int test_answer{v0};

    SECTION(0) {
        CALL(zone_group_test(self), 0x00, 2);
        if (test_answer) {
            BLOCK(0x08, 2);
            CALL(resident_800518FC(self), 0x10, 2);
        }
        return done();
    }
}

/// The running path: one step of the state machine, then the zone-gated calls, then the per-step fields cleared.
Answer running_path() {
    constexpr Int predicate{v0}, test_answer{v0};

    SECTION(0x80124538) {
        BLOCK(0x80124538, 2);
        CALL(routine::answer_one(self), 0x80124540, 2);
        // A zero answer skips the state step too, yet the per-step bytes are still cleared.
        if (!predicate) goto clear_step_bytes;
        BLOCK(0x80124548, 6);
        if (self->variant() == Variant::blinking_start) {
            CALL(routine::variant_128_state_step(self), 0x80124560, 2);
        } else {
            CALL(routine::state_selector(self), 0x80124570);
        }
        BLOCK(0x80124570, 2);
        CALL(zone_group_test(self), 0x80124578, 2);
        // The state has already advanced when this test fails; only the launch call, the two
        // resident calls and the flag update are lost. step_event is cleared below, so a launch
        // missed here is not made up on a later step.
        if (!test_answer) goto clear_step_bytes;
        BLOCK(0x80124580, 4);
        if (self->step_event() == StepEvent::launch) {
            BLOCK(0x80124590, 3);
            CALL(resident_80074590(call_141, 0, 0), 0x8012459C);
        }
        BLOCK(0x8012459C, 2);
        CALL(resident_80076D68(self), 0x801245A4, 2);
        CALL(resident_800518FC(self), 0x801245AC, 13);
        set_flags_0B_by_landing_latch(self);
    clear_step_bytes:
        JOIN(0x801245E0, 3);
        // These are cleared last because the code above still reads the latch and the event. A
        // latch left set would send the next shared_state_step past its ground routines.
        self->landing_latch() = false;
        self->contact_side() = ContactSide::none;
        self->step_event() = StepEvent::none;
        return done();
    }
}

/// Fails while the actor spins, when it does nothing else.
Answer active_step() {
    constexpr Int predicate{v0}, leaves{v0}, b{v1}, n{v0};

    SECTION(0x80124400) {
        BLOCK(0x80124400, 4);
        b = self->blink_countdown();
        // Blinking takes priority over spinning, and a blinking actor still goes on to the state
        // step below.
        if (b > 0) {
            RUN(0x80124410, 0x80124474, blink());
        } else {
            BLOCK(0x8012447C, 4);
            n = self->spin_countdown();
            if (n) {
                BLOCK(0x8012448C, 13);
                self->spin_countdown() = n - 1;
                // Bit 0 of scratch_1F80017C picks the direction: an odd value adds 128 and an even
                // one takes 128 away.
                self->heading() += scratch_1F80017C & 1 ? spin_step : -spin_step;
                RUN(0x801244CC, 0x801244DC, zone_gated_call());
                // The early return skips the state step and the leave test, and the false answer
                // makes the behaviour routine skip the depth clamp as well.
                return done(false);
            }
        }
        BLOCK(0x801244E4, 9);
        // Either byte being nonzero holds the state machine: no state step runs and the per-step
        // bytes keep their values. The leave test below still runs.
        if (object_gate_byte || progress_800BF809) {
            BLOCK(0x80124508, 2);
            CALL(routine::answer_one(self), 0x80124510, 4);
            if (predicate) RUN(0x80124520, 0x80124530, zone_gated_call());
        } else {
            RUN(0x80124538, 0x801245E0, running_path());
        }
        JOIN(0x801245EC, 2);
        CALL(routine::leave_test(self), 0x801245F4, 4);
        if (leaves) enter_second_mode(self);
        return done(true);
    }
}

// The main state is read once and one branch runs for it, so a main state written during that
// branch is dispatched on at the next call.
Answer state_machine_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state_byte{v1};

    ROUTINE(0x80124394, 11) {
        frame.open();
        self = a0;
        s1 = own_fields(self);
        main_state_byte = self->main_state();
        RUN(0x801243C0, 0x801243E8, section::pass_short_tree_of_four(main_state_byte));
        SELECT(main_state_byte)
        WHEN(MainState::set_up) {
            BLOCK(0x801243F0, 2);
            CALL(routine::set_up(self), 0x801243F8, 2);
        }
        WHEN(MainState::active) {
            RUN(0x80124400, 0x801245F4, active_step());
            // A completed active step jumps into the tail of the second-mode branch to share its
            // depth clamp; a spinning one goes straight to the return.
            if (passed()) goto call_depth_clamp;
        }
        WHEN(MainState::second_mode) {
            BLOCK(0x80124604, 2);
            CALL(routine::second_mode(self), 0x8012460C, 2);
            CALL(resident_80076D68(self), 0x80124614);
        call_depth_clamp:
            BLOCK(0x80124614, 2);
            CALL(routine::depth_clamp(self), 0x8012461C, 2);
        }
        WHEN(MainState::end) {
            BLOCK(0x80124624, 8);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            // The bit delays the end by one call: it is cleared here, and if the main state is
            // still end next time, resident_8007A624 is called.
            if (self->flags_1B() & end_postponed) {
                self->flags_1B() &= ~end_postponed;
            } else {
                BLOCK(0x80124644, 2);
                CALL(resident_8007A624(self), 0x8012464C);
            }
        }
        BLOCK(0x8012464C, 5);
        return frame.ret();
    }
}

// ---- the leave test and the depth clamp ----

Answer leave_test() {
    constexpr Ref<Kind13Actor> actor{a0};
    constexpr int last_staying_zone = 25, leave_below_z = 4033;

    ROUTINE(0x80127E14, 5) {
        // Above zone 25 the answer is true whatever z is. Up to zone 25 the bound is exclusive: z
        // 4032 leaves and 4033 stays.
        if (actor->zone() <= last_staying_zone) {
            BLOCK(0x80127E28, 3);
            return ret(actor->z() < leave_below_z);
        }
        BLOCK(0x80127E34, 2);
        return ret(true);
    }
}

// Acts in zone 15 alone, where a z of 4800 becomes 4854 and 4854 is left as it is. In the active
// step it runs after the leave test, which therefore judges the unclamped z.
Answer depth_clamp() {
    constexpr Ref<Kind13Actor> actor{a0};
    constexpr int clamped_zone = 15, least_z = 4854;

    ROUTINE(0x8012807C, 4) {
        if (actor->zone() == clamped_zone) {
            BLOCK(0x8012808C, 6);
            if (actor->z() < least_z) actor->z() = least_z;
        }
        JOIN(0x801280A4, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_b::kind_13_actor

BODY(stage_b, func_8012415C, kind_13_actor::set_up());
BODY(stage_b, func_80124394, kind_13_actor::state_machine_behaviour_body());
BODY(stage_b, func_80127D70, kind_13_actor::spawn_state_machine_actor());
BODY(stage_b, func_80127E14, kind_13_actor::leave_test());
BODY(stage_b, func_80127E68, kind_13_actor::facing_from_ref_position());
BODY(stage_b, func_8012807C, kind_13_actor::depth_clamp());
