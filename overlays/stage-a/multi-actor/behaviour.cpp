// The multi-kind actor's behaviour routine, and what each variant does once it is set up. The longer cases have
// workers.
#include "game/compare_tree.h"
#include "overlays/stage-a/multi-actor/run_steps.h"

namespace multi_actor {
namespace {

// Runs an actor whose variant number selects its behaviour. multi_actor_behaviour() dispatches on
// main_state: set-up, the running phase, or the call made in state_3. While running, run_variant()
// looks the variant up in a jump table and either calls a worker routine or runs one of the short
// sections above it. A section answers done() when its case needs nothing more, or continue_at()
// with the address of a shared tail that sets the notify byte, makes a closing call or begins main
// state 3.
constexpr Table<u32> run_cases{0x80109FE4};
// Workers are called by address. The first three must match the ROUTINE addresses in
// approach_and_lift.cpp and eight_case_sequence.cpp.
constexpr Routine run_approach{0x80126AD8}, run_lift{0x80126C68}, run_eight_case_sequence{0x80126E24},
    run_wait_and_jump{0x801273B4}, run_four_step_approach{0x801277E0}, run_timed_sequence{0x80127C58};

constexpr Ref<MultiActor> self{s0};

Answer run_on_linked_records() {
    constexpr Ref<Actor> linked{v1};
    constexpr Int byte_A4E{v0};

    SECTION(0x801286E8) {
        s1 = 1;
        byte_A4E = progress_800BFA4E;
        linked = self->linked_record();
        // Value 1 ends this variant: two calls, then the tail for main state 3. With any other
        // value the linked record is passed on and the actor keeps running.
        if (byte_A4E == progress_4E_value_1) {
            BLOCK(0x801286E8, 3);
            CALL(resident_8004D4C4(call_8004D4C4_a0, 1), 0x801286F4, 2);
            CALL(resident_8004B0D8(self), 0x801286FC, 2);
            return continue_at(short_main_state_3_tail);
        }
        BLOCK(0x80128704, 5);
        CALL(pass_records_at_D8_and_CC(self, linked), 0x80128718, 2);
        self->notify_byte() = true;
        return done();
    }
}

Answer run_climb() {
    SECTION(0x80128750) {
        RUN(0x80128750, 0x80128780, climb_when_due(self));
        // climb_when_due() gives one of three verdicts, and each leaves by a different tail. Only
        // ended runs finish_climb() first.
        SELECT(verdict())
        WHEN(Climb::waiting_or_climbing) {
            return continue_at(short_notify_tail);
        }
        WHEN(Climb::other_state) {
            self->notify_byte() = true;
            return continue_at(call_800517F8_tail);
        }
        WHEN(Climb::ended) {
            BLOCK(0x801287A4, 6);
            finish_climb(self);
        }
        return continue_at(notify_tail);
    }
}

Answer run_while_800BF816_set() {
    constexpr Int test_answer{v0};

    SECTION(0x80128818) {
        // The progress byte keeps the variant alive; once it is zero the actor goes to main state
        // 3 without the test call.
        if (!progress_800BF816) return continue_at(short_main_state_3_tail);
        BLOCK(0x80128818, 2);
        CALL(resident_8007778C(self), 0x80128820, 2);
        if (test_answer) return continue_at(call_800517F8_tail);
        BLOCK(0x80128828, 2);
        return done();
    }
}

Answer pass_records_until_placed() {
    SECTION(0x80128860) {
        BLOCK(0x80128860, 6);
        CALL(pass_main_actors_records_offset_first(self), 0x80128878, 6);
        // The records are passed before this bit is looked at, so they also go out on the call
        // that places the actor.
        if (progress_30_bit_0_set()) {
            BLOCK(0x80128890, 8);
            place_and_advance(self);
        }
        return done();
    }
}

Answer run_between_records() {
    constexpr Int sub_state{v1};

    SECTION(0x80128950) {
        sub_state = self->sub_state_05();
        // Set before the dispatch, so a sub-state that matches neither case still leaves the byte
        // set.
        self->notify_byte() = true;
        PASS(0x80128950, 2, sub_state != with_parent);
        PASS(0x80128958, 2, sub_state < with_parent);
        SELECT(sub_state)
        WHEN(with_main_actor) {
            BLOCK(0x80128960, 7);
            CALL(pass_main_actors_records_offset_first(self), 0x8012897C, 2);
        }
        WHEN(with_parent) {
            BLOCK(0x80128984, 34);
            place_between_records(self, self->linked_record());
        }
        return done();
    }
}

Answer run_lowering() {
    SECTION(0x80128AE4) {
        // Until the byte reads 255 the case does nothing, not even a notify.
        if (progress_800BF922 != progress_255) return done();
        RUN(0x80128AE4, 0x80128B34, lower_when_due(self));
        // Both outcomes notify, but finish_lowering() runs only when lower_when_due() passes.
        if (!passed()) return continue_at(short_notify_tail);
        BLOCK(0x80128B68, 6);
        finish_lowering(self);
        return continue_at(notify_tail);
    }
}

Answer run_variant() {
    constexpr Address routine_end = 0x80128BE4;
    constexpr Address run_cases_page = 0x80110000;  // the upper half of the run cases' address, loaded early
    constexpr Int variant{v1}, entry{v1};

    SECTION(0x80128678) {
        BLOCK(0x80128678, 5);
        variant = self->variant();
        v0 = run_cases_page;
        // A variant past the table is turned away before the lookup and has no running behaviour.
        if (word(variant) >= variant_count) return done();
        BLOCK(0x8012868C, 7);
        // entry takes over v1 from variant, so the variant number is gone from here on. It holds
        // the address of a table slot, and the jump reads its target from there.
        entry = run_cases[variant].address;
        JUMP(entry.table<u32>()[0], v0)
        CASE(0x801286A8, 8) {
            CALL(call_800778E4_with_y_difference(self, scratch_1F8000DC->y()), 0x801286C8, 2);
        }
        CASE(0x801286D0, 6) {
            RUN(0x801286E8, 0x80128718, run_on_linked_records());
        }
        CASE(0x80128720, 2) {
            CALL(run_approach(self), 0x80128728, 2);
        }
        CASE(0x80128730, 2) {
            CALL(run_lift(self), 0x80128738, 2);
        }
        CASE(0x80128740, 4) {
            RUN(0x80128750, 0x801287A4, run_climb());
        }
        CASE(0x801287BC, 4) {
            RUN(0x801287CC, 0x801287FC, await_3A_at_11(self));
            // On a pass the case joins the tail that sets the notify byte and then calls
            // resident_800517F8.
            if (passed()) goto set_notify_byte;
        }
        CASE(0x80128804, 5) {
            RUN(0x80128818, 0x80128828, run_while_800BF816_set());
        }
        CASE(0x80128830, 2) {
            CALL(run_eight_case_sequence(self), 0x80128838, 2);
        }
        CASE(0x80128840, 3) {
            self->notify_byte() = true;
        }
        CASE(0x8012884C, 5) {
            // Only the record passing depends on the sub-state; the call after the join is made
            // either way.
            if (self->sub_state_05() == passing_main_actors_records)
                RUN(0x80128860, 0x80128890, pass_records_until_placed());
            JOIN(0x801288B0, 2);
            CALL(resident_800517F8(self), 0x801288B8);
        }
        CASE(0x801288B8, 2) {
            CALL(resident_8007778C(self), 0x801288C0, 2);
        }
        CASE(0x801288C8, 8) {
            if (bit_is_set(self)) goto main_state_3;
            BLOCK(0x801288E8, 4);
            CALL(notify_with_DAEC(self), 0x801288F8, 5);
            // x moves after the notify, so that call is made with the position from before the
            // step.
            self->x() += x_step;
        }
        CASE(0x8012890C, 2) {
            CALL(run_wait_and_jump(self), 0x80128914, 2);
        }
        CASE(0x8012891C, 5) {
            if (progress_800BFA3A == progress_3A_value_11) goto begin_main_state_3;
            BLOCK(0x80128930, 2);
            goto set_notify_byte;
        }
        CASE(0x80128938, 6) {
            RUN(0x80128950, 0x80128984, run_between_records());
        }
        CASE(0x80128A0C, 2) {
            CALL(run_four_step_approach(self), 0x80128A14, 2);
        }
        CASE(0x80128A1C, 4) {
            RUN(0x80128A2C, 0x80128AB4, step_ramp(self, false));
        }
        CASE(0x80128ACC, 6) {
            RUN(0x80128AE4, 0x80128B68, run_lowering());
        }
        CASE(0x80128B98, 2) {
            CALL(run_timed_sequence(self), 0x80128BA0, 2);
        }
        CASE(0x80128BA8, 5) {
            if (progress_800BF8E3 == progress_255) goto begin_main_state_3;
            BLOCK(0x80128BC8, 3);
            CALL(notify_with_7EBC(self), 0x80128BD4, 2);
        }
        // Variants whose slot holds the routine's end do nothing while running; this address is
        // the closing block of multi_actor_behaviour().
        WHEN(moved(routine_end)) {
        }
        ALSO(0x80128B80);
        END_JUMP_WITH_WORD
        return done();

        // The tails that multi_actor.h names.
        JOIN(0x80128B80, 1);
    // Entry points into one falling sequence: jumping to 0x80128B84 sets the notify byte first,
    // while 0x80128B88 goes straight to the call.
    set_notify_byte:
        JOIN(0x80128B84, 1);
        self->notify_byte() = true;
        JOIN(0x80128B88, 2);
        CALL(resident_800517F8(self), 0x80128B90, 2);
        return done();

    begin_main_state_3:
        BLOCK(0x80128BBC, 1);
    main_state_3:
        JOIN(0x80128BC0, 2);
        // The answer is left in v0, where it becomes the routine's own answer.
        v0 = set_main_state_3(self);
        return done();
    }
}

Answer multi_actor_behaviour() {
    constexpr Frame frame{40, 24, s0, ra, s1};
    constexpr Int main_state{v1};

    ROUTINE(0x801280D0, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // What the compare tree leaves in a0 and v0 is what an idle actor's run answers.
        a0 = Life::running;
        v0 = main_state < Life::idle;
        RUN(0x801280F4, 0x80128120, section::pass_tree_of_four(main_state));
        if (main_state >= Life::idle) v0 = Life::state_3;
        // A main state that matches none of the three cases goes straight to the closing block and
        // does no work.
        SELECT(main_state)
        WHEN(Life::set_up) {
            RUN(0x80128128, 0x8012864C, set_up_variant());
        }
        WHEN(Life::running) {
            RUN(0x80128678, 0x80128BD4, run_variant());
        }
        WHEN(Life::state_3) {
            BLOCK(0x80128BDC, 2);
            CALL(resident_8007A624(self), 0x80128BE4);
        }
        BLOCK(0x80128BE4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_801280D0, multi_actor::multi_actor_behaviour());
