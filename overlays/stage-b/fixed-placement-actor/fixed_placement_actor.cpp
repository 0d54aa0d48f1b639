// The fixed-placement actor: its variant places it at one of two fixed positions, where it waits until the event
// value 3 starts a chain of reaction sequences. Variant 0 also runs a four-step waiting loop and an effect emitter.
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::fixed_placement_actor {
namespace {

using namespace placed_event_actors;

// Drives an actor that waits at a fixed spot and reacts when event holds 3. behave() sets it up,
// runs the pass for its variant while it is active, and clears event at the end of each such pass.
// Both variants share begin_reaction() and the fields sub_state_05 and step_06, which say where in
// the waiting or the reaction they are. Variant 0 has a waiting loop and a branching chain that
// can end the actor; variant 1 plays two sequences and goes back to waiting.
struct FixedPlacementActor : Actor {
    FIELD(u8, sub_state_05, 0x05)      // a SubState
    FIELD(u8, step_06, 0x06)           // the step within the sub-state
    FIELD(s16, pause_countdown, 0x40)  // variant 0's
    FIELD(s16, effect_countdown, 0x42)
    // Written by variant 0's waiting step 0, after its sequence start.
    FIELD(s16, half_64, 0x64)
    FIELD(s16, half_66, 0x66)
    FIELD(s16, half_68, 0x68)
    FIELD(u16, half_6A, 0x6A)
    FIELD(Ptr<Part>, linked_record, 0xC4)  // the origin of variant 0's effect
};

enum Variant { variant_0, variant_1 };
enum SubState { waiting_sub_state, reaction_sub_state };
// Waiting and reaction steps share step_06, and both count from 0, so a change of sub-state has to
// reset the step or the new sub-state would begin in the middle.
enum WaitingStep { waiting_step_0, waiting_step_1, waiting_step_2, waiting_step_3 };
enum ReactionStep { reaction_step_0, reaction_step_1, reaction_step_2, reaction_step_3 };

constexpr u8 reaction_event = 3;         // in the event byte
// Set by variant 0's first reaction. From then on its reaction skips one sequence, its waiting
// loop takes in step 2, and a later set-up gives it the other heading.
constexpr u8 first_reaction_bit = 0x08;  // in progress_800BFA07
constexpr int placement_z = 5230;

constexpr Address data_8013FD44 = 0x8013FD44;
constexpr Address sequence_8014192C = 0x8014192C, sequence_8014193C = 0x8014193C, sequence_80141984 = 0x80141984,
                  sequence_8014199C = 0x8014199C, sequence_80141A84 = 0x80141A84, sequence_80141A8C = 0x80141A8C,
                  sequence_80141A94 = 0x80141A94;
constexpr Routine variant_0_active_step{0x80129D98};

constexpr Ref<FixedPlacementActor> self{s0};
constexpr Int test_answer{v0};

/// The sub-state is read before the sequence status is set to 2.
void begin_reaction() {
    const u8 sub_state = self->sub_state_05();
    mark_sequence_status_2(self);
    self->step_06() = reaction_step_0;
    self->sub_state_05() = sub_state + 1;
}

// ---- variant 0 ----

Answer waiting_step() {
    constexpr int argument_6 = 6, value_2048 = 2048;
    constexpr Int step{v1}, answer{v0};

    SECTION(0x80129E30) {
        BLOCK(0x80129E30, 4);
        step = self->step_06();
        RUN(0x80129E40, 0x80129E68, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(waiting_step_0) {
            BLOCK(0x80129E70, 4);
            CALL(resident_80041768(self, argument_6, 4), 0x80129E80, 10);
            // A z equal to placement_z takes the second sequence; 5229 would take the first.
            CALL(resident_80040D68(self, self->z() < placement_z ? sequence_80141A84 : sequence_80141A8C), 0x80129EB0,
                 10);
            self->half_64() = 2560;
            self->half_66() = 1;
            self->half_68() = 128;
            self->half_6A() = 0xB08A;
            self->step_06() = waiting_step_1;
        }
        WHEN(waiting_step_1) {
            BLOCK(0x80129ED8, 2);
            CALL(resident_80043108(self), 0x80129EE0, 2);
            // The step repeats until the call answers nonzero; the pause length is drawn only
            // then.
            if (!answer) return done();
            BLOCK(0x80129EE8, 4);
            CALL(resident_80041768(self, self->byte_7B(), 4), 0x80129EF8, 2);
            CALL(resident_rand(), 0x80129F00, 10);
            // Gives 60 to 91. The count goes down only in step 3, so the time spent in step 2
            // comes on top of it.
            self->pause_countdown() = (v0 & 31) + 60;
            // With the bit set, the loop goes through step 2 first; without it, straight to the
            // pause.
            self->step_06() = progress_800BFA07 & first_reaction_bit ? self->step_06() + 1 : waiting_step_3;
        }
        WHEN(waiting_step_2) {
            BLOCK(0x80129F28, 4);
            CALL(resident_80041438(self, value_2048, 192), 0x80129F38, 6);
            if (answer) ++self->step_06();
        }
        WHEN(waiting_step_3) {
            BLOCK(0x80129F50, 8);
            if (--self->pause_countdown() == 0) self->step_06() = waiting_step_0;
        }
        return done();
    }
}

/// Variant 0's reaction: starts each sequence of its chain once the one before has ended.
Answer run_reaction_step() {
    constexpr Int step{v1}, next_step{v0}, flags{v0}, sequence_descriptor{a1};

    SECTION(0x80129F90) {
        BLOCK(0x80129F90, 4);
        step = self->step_06();
        RUN(0x80129FA0, 0x80129FC8, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(reaction_step_0) {
            BLOCK(0x80129FD0, 7);
            flags = progress_800BFA07;
            if (!(flags & first_reaction_bit)) {
                BLOCK(0x80129FEC, 4);
                progress_800BFA07 = flags | first_reaction_bit;
                CALL(resident_80040D68(self, sequence_8014193C), 0x80129FFC, 3);
                // next_step is v0, which the call also uses for its answer, so it is worked out
                // after the call.
                next_step = self->step_06() + 1;
                goto store_step;
            }
            BLOCK(0x8012A008, 8);
            if (progress_800BFAE3) {
                CALL(resident_80040D68(self, sequence_8014199C), 0x8012A028, 2);
                next_step = reaction_step_3;
                goto store_step;
            }
            sequence_descriptor = sequence_80141984;
            goto start_sequence;
        }
        WHEN(reaction_step_1) {
            BLOCK(0x8012A038, 8);
            if (progress_800BFAE3) {
                CALL(resident_80040D68(self, sequence_8014199C), 0x8012A058, 2);
                next_step = reaction_step_3;
                goto store_step;
            }
            // The descriptor is the only thing that differs from step 0 here, so both steps share
            // the start below and go on to step 2.
            sequence_descriptor = resident_800A3E38;
        start_sequence:
            BLOCK(0x8012A068, 2);
            CALL(resident_80040D68(self, sequence_descriptor), 0x8012A070, 1);
            next_step = reaction_step_2;
        store_step:
            JOIN(0x8012A074, 3);
            self->step_06() = next_step;
            // The steps that start a sequence all come through here, so each start is followed by
            // the new step and the status 2. Steps 2 and 3 start nothing and leave the status as
            // it is.
            mark_sequence_status_2(self);
        }
        WHEN(reaction_step_2) {
            BLOCK(0x8012A080, 3);
            // Both fields go back to 0, so the waiting loop begins again at step 0, and a new
            // event can start another reaction.
            self->step_06() = waiting_step_0;
            self->sub_state_05() = waiting_sub_state;
        }
        WHEN(reaction_step_3) {
            BLOCK(0x8012A08C, 2);
            // The rest of this pass still runs; behave() acts on the end state on its next call.
            self->main_state() = Life::end_state;
        }
        return done();
    }
}

/// While the countdown +0x42 is nonzero it counts down; at 0, effect 1290 at the linked record's point, its x plus
/// (70 × cos h) >> 12 and its z less (70 × sin h) >> 12, and a new countdown of 20 to 51. Only the whole parts of the
/// point are written.
Answer emit_effect() {
    constexpr int effect_1290 = 1290, distance = 70;
    constexpr LocalRecord<Position> point{16};

    SECTION(0x8012A0AC) {
        BLOCK(0x8012A0AC, 7);
        // The call that finds 0 emits, so a new count of 20 puts the next effect on the 21st call
        // after this one. Set-up leaves the count at 0, and the first call emits at once.
        if (const s16 countdown = self->effect_countdown()) {
            self->effect_countdown() = countdown - 1;
            return done();
        }
        CALL(resident_cos(self->heading()), 0x8012A0C8, 18);
        // The shift takes out a scale of 4096: a cosine of 4096 moves the point by 70, and 2048 by
        // 35.
        point->x() = self->linked_record()->x() + (s32(distance * word(v0)) >> 12);
        point->y() = self->linked_record()->y();
        CALL(resident_sin(self->heading()), 0x8012A110, 14);
        point->z() = self->linked_record()->z() - (s32(distance * word(v0)) >> 12);
        CALL(resident_8003116C(effect_1290, word(point), -10), 0x8012A148, 2);
        CALL(resident_rand(), 0x8012A150, 4);
        self->effect_countdown() = (v0 & 31) + 20;
        return done();
    }
}

Answer variant_0_active_step_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Int sub_state{s1};

    ROUTINE(0x80129D98, 11) {
        frame.open();
        self = a0;
        SELECT(sub_state = self->sub_state_05())
        WHEN(waiting_sub_state) {
            BLOCK(0x80129DCC, 2);
            CALL(zone_group_test(self), 0x80129DD4, 2);
            s1 = reaction_event;
            // An event of 3 counts only while the zone group test holds. Otherwise it is lost,
            // because behave() clears it at the end of the pass.
            IF (test_answer, AND(0x80129DDC, 4, self->event() == reaction_event)) {
                BLOCK(0x80129DEC, 4);
                CALL(resident_80041768(self, self->byte_7B(), 4), 0x80129DFC, 3);
                CALL(resident_80042354(1, 1), 0x80129E08, 4);
                CALL(resident_80040D68(self, sequence_8014192C), 0x80129E18, 6);
                begin_reaction();
            } else if (test_answer) {
                RUN(0x80129E30, 0x80129F50, waiting_step());
            }
        }
        WHEN(reaction_sub_state) {
            BLOCK(0x80129F74, 3);
            self->activity_byte() = true;
            CALL(resident_80077E7C(self), 0x80129F80, 4);
            // The reaction doesn't ask for the zone group test, so once begun it plays on wherever
            // the main actor is.
            if (sequence_finished(self)) RUN(0x80129F90, 0x8012A08C, run_reaction_step());
            JOIN(0x8012A094, 2);
            CALL(resident_80041098(self), 0x8012A09C);
        }
        BLOCK(0x8012A09C, 4);
        // The effect's countdown also stands still while activity_byte is 0.
        if (self->activity_byte()) RUN(0x8012A0AC, 0x8012A150, emit_effect());
        JOIN(0x8012A164, 2);
        CALL(resident_8004190C(self), 0x8012A16C, 5);
        return frame.ret();
    }
}

// ---- both ----

void stand_at(s32 x, s32 y, s32 z) {
    self->fine_x() = x * 0x10000;
    self->fine_y() = y * 0x10000;
    self->fine_z() = z * 0x10000;
}

Answer set_up() {
    constexpr int value_15 = 15;
    constexpr Cell<u32> word_800ECFD0 = resource_ptr_table[30], word_800ECF90 = resource_ptr_table[resource_slot];
    constexpr Int retry{v0}, variant{v1};

    SECTION(0x8012A1DC) {
        BLOCK(0x8012A1DC, 7);
        s1 = resource_ptr_table;
        CALL(resident_800519E0(self, value_15, word_800ECFD0, data_8013FD44), 0x8012A1F8, 2);
        // main_state is unchanged here, so the next call tries the set-up again from the start.
        if (retry) return done();
        BLOCK(0x8012A200, 7);
        self->resource() = word_800ECF90;
        CALL(resident_object_set_state_table(self, table_80144404, resident_800A3D18), 0x8012A21C, 20);
        variant = self->variant();
        self->byte_0B() = 64;
        self->kind_active_byte() = kind_active_9;
        set_halves_80_to_86(self, 85, 170, 144, 288);
        self->event() = 0;
        self->byte_29() = 0;
        self->half_58() = 0;
        self->half_54() = 0;
        // A variant other than these two gets no position, zone or heading here, yet still becomes
        // active.
        if (variant == variant_0) {
            BLOCK(0x8012A274, 18);
            self->zone() = 15;
            self->byte_7B() = 15;
            stand_at(3718, -8912, placement_z);
            // The bit outlives the actor, so one set up after the first reaction starts with the
            // half turn.
            self->heading() = progress_800BFA07 & first_reaction_bit ? half_turn : 0;
            self->effect_countdown() = 0;
        } else if (variant == variant_1) {
            BLOCK(0x8012A2C4, 10);
            stand_at(2527, -11332, 11994);
            self->byte_7B() = 0;
            self->zone() = 25;
            self->heading() = 0;
        }
        JOIN(0x8012A2EC, 4);
        CALL(resident_80041718(self, self->byte_7B(), 0), 0x8012A2FC, 5);
        ++self->main_state();
        return done();
    }
}

// A section inside behave(), which must have put the actor in s0. The returns before activity is
// stored leave activity_byte as it was, and behave() tests it afterwards.
Answer variant_1_active_step() {
    constexpr u8 value_14 = 14, value_15 = 15;
    constexpr Int activity{v0};  // 2 in the frame in which the reaction starts

    SECTION(0x8012A340) {
        BLOCK(0x8012A340, 6);
        SELECT(self->sub_state_05())
        WHEN(waiting_sub_state) {
            BLOCK(0x8012A360, 2);
            CALL(zone_group_test(self), 0x8012A368, 6);
            if (!test_answer || self->event() != reaction_event) return done();
            BLOCK(0x8012A380, 2);
            CALL(resident_80042354(1, 1), 0x8012A388, 4);
            CALL(resident_80040D68(self, resident_800A3D90), 0x8012A398, 6);
            begin_reaction();
            // activity is v0, so it is set after the calls. The same pass then goes on below, as a
            // reaction pass does.
            activity = 2;
        }
        WHEN(reaction_sub_state) activity = 1;
        else return done();
        JOIN(0x8012A3B0, 3);
        self->activity_byte() = activity;
        CALL(resident_80077E7C(self), 0x8012A3BC, 2);
        CALL(resident_80041098(self), 0x8012A3C4, 4);
        if (!sequence_finished(self)) return done();
        BLOCK(0x8012A3D4, 4);
        // Step 0 means that the opening sequence has ended and the second is due; step 1 means
        // that the second has ended too. The step stays at 1 on the way back to waiting, and
        // begin_reaction() clears it.
        if (self->step_06() != reaction_step_0) {
            BLOCK(0x8012A424, 1);
            self->sub_state_05() = waiting_sub_state;
            return done();
        }
        BLOCK(0x8012A3E4, 10);
        self->byte_7A() = progress_800BF8E3 == progress_255 ? value_15 : value_14;
        CALL(resident_80040D68(self, sequence_80141A94), 0x8012A40C, 6);
        {
            const u8 step = self->step_06();
            // The step is read before the status is marked and stored after it, the order
            // begin_reaction() keeps for the sub-state.
            mark_sequence_status_2(self);
            self->step_06() = step + 1;
        }
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x8012A180, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        s2 = 1;
        RUN(0x8012A1A8, 0x8012A1D4, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8012A1DC, 0x8012A2FC, set_up());
        WHEN(Life::active) {
            BLOCK(0x8012A310, 6);
            SELECT(self->variant())
            WHEN(variant_0) {
                BLOCK(0x8012A330, 2);
                // A routine with its own frame, which saves s0 and s1, so behave() still has its
                // self afterwards.
                CALL(variant_0_active_step(self), 0x8012A338, 2);
            }
            WHEN(variant_1) {
                RUN(0x8012A340, 0x8012A424, variant_1_active_step());
                JOIN(0x8012A428, 4);
                if (self->activity_byte()) {
                    BLOCK(0x8012A438, 2);
                    CALL(resident_8004190C(self), 0x8012A440);
                }
            }
            BLOCK(0x8012A440, 4);
            if (self->activity_byte()) {
                BLOCK(0x8012A450, 2);
                CALL(resident_800518FC(self), 0x8012A458);
            }
            BLOCK(0x8012A458, 2);
            // Cleared after the variant's pass, so an event is seen by one pass at most and can't
            // start a second reaction later.
            self->event() = 0;
        }
        WHEN(Life::end_state) {
            BLOCK(0x8012A460, 2);
            CALL(resident_8007A624(self), 0x8012A468);
        }
        BLOCK(0x8012A468, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::fixed_placement_actor

BODY(stage_b, func_80129D98, fixed_placement_actor::variant_0_active_step_body());
BODY(stage_b, func_8012A180, fixed_placement_actor::behave());
