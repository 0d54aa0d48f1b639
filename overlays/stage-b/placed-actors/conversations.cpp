// What placed actor 3 and the character on the summit say when they are spoken to: each script's end picks the next.
#include "overlays/stage-b/placed-actors/placed_actor_3.h"

namespace stage_b::placed {
namespace {

// Both speakers run one two-state machine. In idle, event value 3 makes open_conversation start an
// opening script, clear the sub-state and raise the state to talking. In talking, a finished
// script is followed by the one that the sub-state selects, and the same step stores the sub-state
// under which the next end is looked up. What is said also depends on values kept outside the
// actors: progress_800BFAE1 and sequence_stage for actor 3, event_actor_flags and
// progress_800BFAE2 for the summit. Returning to idle allows a new talk; actor 3 can instead go on
// to hover and depart.
enum TalkState { idle, talking };
constexpr int spoken_to = 3;  // in the event byte

constexpr Frame frame{32, 16, s0, s1, ra};
// The choosing steps only load this register, and the start_sequence_table call after the join
// takes it as its second argument, so nothing may overwrite a1 in between.
constexpr Int script{a1};

// Serves both speakers, which differ here only in the opening script. Zeroing the sub-state makes
// the end of that script be looked up under 0, whatever an earlier talk left behind.
Answer open_conversation(Ptr<Actor> self, Address opening_script) {
    SECTION(0x80136634) {
        CALL(resident_80042354(1, 1), 0x80136634, 4);
        CALL(start_sequence_table(self, opening_script), 0x80136644, 7);
        // Fetched after both calls, so a change that either of them made to the state would be
        // carried into the increment.
        const u8 state = self->state();  // read again, before the stores
        mark_script_playing(self);
        self->sub_state() = 0;
        self->state() = u8(state + 1);
        return done();
    }
}

// ---- placed actor 3 ----

constexpr Ref<PlacedActor3> actor_3{s0};
// Sub-states 0 to 4 have a step to run when a script ends. From 5 on, continue_actor_3_talk is not
// entered, and this bound is the only range check before the sub-state indexes
// pair_substate_table.
constexpr int actor_3_talk_count = 5, hovering = 3;  // sub-states
constexpr int parts_without_prop = 15, parts_with_prop = 16;
constexpr Table<u32> pair_substate_table{0x8010A2E8};

// Writes the two counts as a pair. It works through the s0 register, so placed_actor_3 must have
// loaded a0 into actor_3 first.
void set_part_count(int count) {
    actor_3->part_count() = count;
    actor_3->second_part_count() = count;
}

// Only picks an address; the shared tail of continue_actor_3_talk starts it and advances the
// sub-state. progress_800BFAE1 takes precedence over sequence_stage, so a first talk while it is
// set does not mark the actor as met.
Answer choose_actor_3_request() {
    constexpr Address first_request = 0x80141E30, repeated_request = 0x80141EC0, item_noticed = 0x80141ED8;

    SECTION(0x801366C0) {
        if (progress_800BFAE1) {
            BLOCK(0x801366C0, 3);
            script = item_noticed;
        } else IF (AT(0x801366CC, 4, sequence_stage != not_met)) {
            BLOCK(0x801366DC, 2);
            script = repeated_request;
        } else {
            BLOCK(0x801366E4, 4);
            script = first_request;
            // From here on the not_met test fails, so a later talk gets repeated_request unless
            // progress_800BFAE1 is set by then.
            sequence_stage = met;
        }
        JOIN(0x801366F4, 2);
        return done();
    }
}

/// Goes on from a script that has ended. Fails after the last.
Answer continue_actor_3_talk(Int talk) {
    constexpr Address take_off_script = 0x80141F50, hover_script = 0x80142078, departure_script = 0x80142098;
    constexpr Ref<Actor> bystander{v1};

    SECTION(0x8013668C) {
        BLOCK(0x8013668C, 7);
        // Cases that merely load `script` go on to the shared tail below. The take-off and the
        // last case return by themselves, because the first also stores the attached object and
        // the second starts no script.
        JUMP(pair_substate_table[talk])
        CASE(0x801366A8, 6) RUN(0x801366C0, 0x801366F4, choose_actor_3_request());
        CASE(0x801366FC, 5) {
            // Short of progress_done the talk ends here. Only the state changes; the sub-state
            // keeps its value until open_conversation clears it at the next talk.
            if (placed_actor_progress != progress_done) {
                BLOCK(0x80136740, 2);
                actor_3->state() = idle;
                return done();
            }
            BLOCK(0x80136710, 3);
            CALL(start_sequence_table(actor_3, take_off_script), 0x8013671C, 9);
            const u32 attached = handled_object_ptr;  // both are read before the stores
            const u8 talk = actor_3->sub_state();
            mark_script_playing(actor_3);
            // The actor keeps its own copy of the pointer value, so a later change of
            // handled_object_ptr does not change what is attached.
            actor_3->attached() = attached;
            actor_3->sub_state() = u8(talk + 1);
            return done();
        }
        CASE(0x80136748, 4) script = hover_script;
        CASE(0x80136758, 3) script = departure_script;
        CASE(0x80136784, 6) {
            bystander = area_actor_ptr;
            // A null pointer skips only the bystander; actor 3's own main state is changed on both
            // paths.
            if (bystander) {
                BLOCK(0x8013679C, 5);
                bystander->main_state() = Life::state_2;
                area_actor_ptr->state() = 0;
            }
            JOIN(0x801367B0, 4);
            actor_3->main_state() = Life::state_2;
            // This failure sends placed_actor_3 to keep_prop, past the hover, the two resident
            // calls and the prop test.
            return done(false);
        }
        END_JUMP
        JOIN(0x80136764, 2);
        CALL(start_sequence_table(actor_3, script), 0x8013676C, 6);
        const u8 talk = actor_3->sub_state();  // read before the script's status is stored
        mark_script_playing(actor_3);
        // When this stores 3, the hover starts within the same call, because placed_actor_3 reads
        // the sub-state again afterwards.
        actor_3->sub_state() = u8(talk + 1);
        return done();
    }
}

// Sets y afresh from hover_y and the sine instead of adding to the old y, so the movement cannot
// drift. carry_attached comes last and so runs with the new height in place.
Answer hover() {
    constexpr int bob_rate = 32, bob_divisor = 64;
    constexpr Int sine{v0};

    SECTION(0x801367D0) {
        BLOCK(0x801367D0, 7);
        CALL(resident_sin(actor_3->bob_phase() += bob_rate), 0x801367EC, 2);
        // A negative sine needs a step of its own because the division truncates towards zero:
        // -100 / 64 gives -1, where a plain shift right by 6 would give -2.
        PASS(0x801367F4, 1, sine < 0);
        JOIN(0x801367F8, 21);
        actor_3->y() = hover_y + sine / bob_divisor;
        carry_attached(actor_3);
        return done();
    }
}

/// The script and the animation always see the prop; the drawing only while it is shown.
Answer placed_actor_3() {
    constexpr Address opening_script = 0x80141E20;
    // Both names stand for v1, so reading the sub-state destroys the state; `state` must not be
    // used after that.
    constexpr Int state{v1}, talk{v1};

    ROUTINE(0x801365DC, 9) {
        frame.open();
        actor_3 = a0;
        state = actor_3->state();
        PASS(0x80136600, 2, state != idle);
        SELECT(state)
        WHEN(idle) {
            BLOCK(0x80136610, 2);
            CALL(test_visibility(actor_3), 0x80136618, 4);
            if (actor_3->event() == spoken_to) {
                BLOCK(0x80136628, 3);
                RUN(0x80136634, 0x80136644, open_conversation(actor_3, opening_script));
            }
        }
        WHEN(talking) {
            BLOCK(0x80136660, 2);
            actor_3->visible() = true;
            CALL(resident_80077E7C(actor_3), 0x80136668, 4);
            // The sub-state is compared only once the script has finished. While one is still
            // playing, control goes on to the hover test, so the hover moves during its script.
            IF (script_finished(actor_3), AND(0x80136678, 5, (talk = actor_3->sub_state()) < actor_3_talk_count)) {
                RUN(0x8013668C, 0x801367B0, continue_actor_3_talk(talk));
                if (!passed()) goto keep_prop;
            }
            BLOCK(0x801367C0, 1);
            // Read again because the step above may have raised it, and because the first read is
            // skipped while a script plays.
            talk = actor_3->sub_state();
            JOIN(0x801367C4, 3);
            if (talk != hovering) goto play;
            RUN(0x801367D0, 0x801367F8, hover());
        }
        else {
            BLOCK(0x80136608, 2);
            goto play;
        }
        JOIN(0x8013684C, 1);
    play:
        JOIN(0x80136850, 1);
        s1 = parts_with_prop;
        JOIN(0x80136854, 3);
        // Must come before the two calls: a 15 left by the previous call would otherwise still
        // stand while they run.
        set_part_count(parts_with_prop);
        CALL(resident_80041098(actor_3), 0x80136860, 2);
        CALL(resident_8004190C(actor_3), 0x80136868, 4);
        if (!actor_3->prop_shown()) {
            BLOCK(0x80136878, 3);
            set_part_count(parts_without_prop);
        } else {
        keep_prop:
            // Also reached by the jump after the last talk step, in which case the count is 16
            // whatever prop_shown() holds.
            BLOCK(0x80136884, 2);
            set_part_count(parts_with_prop);
        }
        JOIN(0x8013688C, 5);
        return frame.ret();
    }
}

// ---- the one on the summit ----

constexpr Ref<Character> summit{s1};
// Set only after start_sequence_table has returned, since v0 is also the result register and a
// call may overwrite it.
constexpr Int next_talk{v0};

// The value says what the end of the current script leads to. After the thanks, choosing + 1 gives
// closing; after a request, asking comes first and then closing.
enum SummitTalk { choosing, closing, asking };

/// Bits of event_actor_flags.
enum SummitFlag { request_heard = 0x04, thanks_heard = 0x10, request_met = 0x40 };

/// Starts the request or the thanks, either in a shorter form the second time, and sets `next_talk`.
Answer choose_summit_topic() {
    constexpr Address thanks_script = 0x801420C0, first_request = 0x801420F0, repeated_request = 0x80142180;
    constexpr Int flags{v1}, dialogue{v0};

    SECTION(0x80136BB4) {
        BLOCK(0x80136BB4, 6);
        flags = event_actor_flags;
        // Example from flags 0: the first talk stores 0x04, and the next finds it and takes the
        // repeated request. Once 0x40 has been added, giving 0x44, the first thanks store 0x54.
        // This routine tests 0x40 but does not set it.
        if (!(flags & request_met)) {
            BLOCK(0x80136BCC, 3);
            if (!(flags & request_heard)) {
                BLOCK(0x80136BD8, 6);
                event_actor_flags = flags | request_heard;
                script = first_request;
            } else {
                BLOCK(0x80136BF0, 4);
                summit->script_choice() = 5;
                script = repeated_request;
            }
            JOIN(0x80136C00, 2);
            CALL(start_sequence_table(summit, script), 0x80136C08, 2);
            next_talk = asking;
            return done();
        }
        BLOCK(0x80136C10, 2);
        if (!(flags & thanks_heard)) {
            BLOCK(0x80136C18, 4);
            event_actor_flags = flags | thanks_heard;
            // Both forms of the thanks use the same script address and differ only in
            // script_choice, 6 at first and 7 afterwards.
            dialogue = 6;
        } else {
            BLOCK(0x80136C28, 1);
            dialogue = 7;
        }
        JOIN(0x80136C2C, 5);
        summit->script_choice() = dialogue;
        CALL(start_sequence_table(summit, thanks_script), 0x80136C40, 3);
        next_talk = summit->sub_state() + 1;
        return done();
    }
}

// A branch that starts a script leaves the follow-up in next_talk for the tail to store. Closing
// and an unexpected sub-state return before the tail, so they start nothing and leave the
// sub-state alone.
Answer continue_summit_talk() {
    constexpr Address item_noticed = 0x80142190;
    constexpr Int talk{v1};

    SECTION(0x80136B7C) {
        BLOCK(0x80136B7C, 4);
        talk = summit->sub_state();
        RUN(0x80136B8C, 0x80136BAC, section::pass_short_tree_of_three(talk));
        SELECT(talk)
        WHEN(choosing) RUN(0x80136BB4, 0x80136C40, choose_summit_topic());
        WHEN(closing) {
            BLOCK(0x80136C4C, 2);
            summit->state() = idle;
            return done();
        }
        WHEN(asking) {
            BLOCK(0x80136C54, 4);
            // Decides only which script follows the request; on both paths closing comes next.
            if (progress_800BFAE2) {
                BLOCK(0x80136C64, 3);
                script = item_noticed;
            } else {
                BLOCK(0x80136C70, 3);
                script = common_script_800A3E38;
            }
            JOIN(0x80136C7C, 2);
            CALL(start_sequence_table(summit, script), 0x80136C84, 1);
            next_talk = closing;
        }
        else return done();

        JOIN(0x80136C88, 3);
        summit->sub_state() = next_talk;
        mark_script_playing(summit);
        return done();
    }
}

Answer summit_talk() {
    constexpr Address opening_script = 0x801420B0;
    constexpr Int state{s0};

    ROUTINE(0x80136ADC, 9) {
        frame.open();
        summit = a0;
        state = summit->state();
        PASS(0x80136B00, 2, state != idle);
        SELECT(state)
        WHEN(idle) {
            BLOCK(0x80136B10, 2);
            CALL(test_visibility(summit), 0x80136B18, 2);
            // A zero result skips the event test and both resident calls, so no talk can open in
            // that call. The talking state has no such test.
            if (!v0) goto finish;
            BLOCK(0x80136B20, 4);
            if (summit->event() == spoken_to) {
                BLOCK(0x80136B30, 2);
                RUN(0x80136B38, 0x80136B48, open_conversation(summit, opening_script));
            }
        }
        WHEN(talking) {
            BLOCK(0x80136B64, 2);
            summit->visible() = true;
            CALL(resident_80077E7C(summit), 0x80136B6C, 4);
            if (script_finished(summit)) RUN(0x80136B7C, 0x80136C88, continue_summit_talk());
        }
        else BLOCK(0x80136B08, 2);

        // A state that is neither idle nor talking arrives here too and still gets both resident
        // calls.
        JOIN(0x80136C94, 2);
        CALL(resident_80041098(summit), 0x80136C9C, 2);
        CALL(resident_8004190C(summit), 0x80136CA4);
    finish:
        BLOCK(0x80136CA4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_801365DC, placed::placed_actor_3());
BODY(stage_b, func_80136ADC, placed::summit_talk());
