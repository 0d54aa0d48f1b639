// The sequenced object: it plays sequence tables on the values of its trigger byte, the table of its variant index
// among them; and the small routines that each make one action or test and answer a small code.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Takes one object through set-up, running and hand-over by its main state, and through four
// sub-states while it runs. A trigger of 2 or 3 moves it from sub-state 0 to 1 with an opening
// sequence; when that has ended, sub-state 1 starts the table that the variant index picks, and
// sub-state 2 waits for its end and goes back to 0. Set-up can enter sub-state 3 instead, which
// waits out a sequence of its own and then joins the cycle at 0. The variant index is first chosen
// from progress bytes and carries the choice from state to state. The small routines at the end
// answer codes to their caller, and one of them moves the step byte that controls variant 2's
// repeat timer.
struct SequencedObject : Actor {
    // Holds a count only after the step byte has been 1 for a run of sub-state 2, since that step
    // loads it.
    FIELD(s16, repeat_timer, 0x42)  // of variant 2
    FIELD(u8, variant_index, 0x5E)  // into the table of sequence tables at 0x801461F0
    FIELD(s16, half_60, 0x60)       // the byte 0x800BF80B as the test chain read it; -1 when the test fails
};

/// The sub-state +0x05, which selects the worker.
enum SubState { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };
/// Sub-state 2 moves variants 0, 2 and 4 on to 1, 3 and 5; the set-up never chooses variant 2.
enum VariantIndex { variant_0, variant_1, variant_2, variant_3, variant_4, variant_5 };
/// The step byte +0x06 in variant 2: 1 arms the repeat timer, 2 runs it.
enum RepeatStep { step_0, arming, armed };

// 27 and 14 index resource_ptr_table: the first word goes to the resident set-up call, the second
// is kept as the object's resource. The 27 of link_a1 is handed on as a number and not looked up
// here.
constexpr int value_15 = 15, set_up_word = 27, resource_word = 14, link_a1 = 27, link_a2 = 15;
// Both calls follow one rule: 0 for variant 5 and 11 for the others.
constexpr int variant_5_a1 = 0, other_a1 = 11;  // of resident_80041718 and resident_80041768
// repeat_period counts runs of the sub-state 2 worker. 39 is compared with the scratchpad byte
// 0x1F800207 at set-up.
constexpr int starts_in_sub_state_3 = 39, value_82 = 82, repeat_period = 6;
// There is no y here, because the main actor keeps the one it has.
constexpr int placed_x = 5825, placed_z = 12412;  // where trigger 2 puts the main actor
constexpr int flag_29_value = 129, ref_position_limit = -5500;
constexpr Address set_up_table = 0x8014159C, sub_state_3_sequence = 0x80145EF8;

// These are called by address with the object as argument, and their bodies take it from a0. What
// has to last from one run to the next therefore lives in the object or in the progress bytes.
constexpr Routine sub_state_0_worker{0x8012CF20}, start_sequence_table_by_5E{0x8012D000},
    sub_state_2_worker{0x8012D060}, sub_state_3_worker{0x8012D144};
constexpr Routine test_chain{0x8012D1EC}, spawn_orbiting_companion{0x8012D398};

// A body on small_frame keeps the object in a0, which a call need not preserve, so it must not use
// the object after a call. One that does needs self_frame, which saves s0 for it.
constexpr Frame small_frame{24, 16, ra}, self_frame{24, 16, s0, ra};

Call call_80051B04_on_link(Ptr<SequencedObject> self) {
    return resident_80051B04(self->linked_record_C0(0), link_a1, link_a2);
}
// While any of these bits is set trigger 2 does nothing, but trigger 3 still works.
bool trigger_2_blocked() { return main_actor->half_17E() & MainStatus::bits_8200; }

// ---- the driver ----

Answer choose_variant(Ref<SequencedObject> self) {
    constexpr Int progress{v1};

    SECTION(0x8012CAF8) {
        // 255 here takes precedence, and the other two progress bytes are then not looked at.
        if (progress_800BF915 == progress_255) {
            BLOCK(0x8012CAF8, 4);
            CALL(call_80051B04_on_link(self), 0x8012CB08, 4);
            CALL(resident_80041718(self, variant_5_a1, 0), 0x8012CB18, 3);
            self->variant_index() = variant_5;
            return done();
        }
        BLOCK(0x8012CB24, 3);
        CALL(resident_80041718(self, other_a1, 0), 0x8012CB30, 4);
        progress = progress_800BF914;
        // 0 gives variant 0 and any other value below 255 gives variant 1, so 7 gives 1.
        if (progress != progress_255) {
            BLOCK(0x8012CB64, 2);
            PASS(0x8012CB6C, 2, progress != 0);
            PASS(0x8012CB74, 1, progress == 0);
            self->variant_index() = progress != 0 ? variant_1 : variant_0;
            return done();
        }
        // Reached only with 0x800BF914 at 255. The callback branch_on_progress tests this same
        // byte and also stores 4 into the variant index when it is nonzero, so the two places have
        // to agree.
        IF (AT(0x8012CB40, 4, progress_800BFB06)) {
            BLOCK(0x8012CB50, 2);
            self->variant_index() = variant_4;
        } else {
            BLOCK(0x8012CB58, 3);
            self->variant_index() = variant_3;
        }
        return done();
    }
}

// If the resident set-up call answers nonzero, it returns before it stores any field and without
// raising the main state, so the next run comes here again.
Answer set_up(Ref<SequencedObject> self) {
    constexpr Int unfinished{v0};

    SECTION(0x8012CAA0) {
        BLOCK(0x8012CAA0, 7);
        CALL(resident_800519E0(self, value_15, resource_ptr_table[set_up_word], set_up_table), 0x8012CABC, 2);
        if (unfinished) return done();
        BLOCK(0x8012CAC4, 7);
        self->resource() = resource_ptr_table[resource_word];
        CALL(resident_object_set_state_table(self, table_80148790, resident_800A3D90), 0x8012CAE0, 6);
        RUN(0x8012CAF8, 0x8012CB74, choose_variant(self));
        JOIN(0x8012CB78, 24);
        {
            const u8 main_state = self->main_state();  // read before the stores
            self->kind_active_byte() = kind_active_9;
            set_halves_80_to_86(self, 140, 280, 120, 240);
            self->heading() = 1746;
            clear_trigger_byte_and_flag_29(self);
            clear_halfwords_54_and_58(self);
            self->main_state() = main_state + 1;
        }
        // With 39 in this byte the object opens with a sequence of its own. The 9 just stored then
        // gives way to 2 while that plays, and sub-state 3 puts the 9 back.
        if (scratch_1F800207 != starts_in_sub_state_3) return done();
        BLOCK(0x8012CBD8, 5);
        self->sub_state_05() = sub_state_3;
        CALL(resident_80040D68(self, sub_state_3_sequence), 0x8012CBEC, 5);
        self->byte_70() = 1;
        self->kind_active_byte() = kind_active_2;
        return done();
    }
}

// The main state and the sub-state are each read once per run, so a move made by set_up or by a
// worker is acted on in the next run.
Answer run_sequenced_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SequencedObject> self{s0};
    constexpr Int main_state{s1}, sub_state{v1}, byte_01_value{v0};

    ROUTINE(0x8012CA40, 11) {
        frame.open();
        self = a0;
        s3 = 1;
        main_state = self->main_state();
        RUN(0x8012CA6C, 0x8012CA98, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8012CAA0, 0x8012CBEC, set_up(self));
        WHEN(Life::running) {
            BLOCK(0x8012CC00, 2);
            CALL(resident_8007778C(self), 0x8012CC08, 2);
            CALL(resident_80041098(self), 0x8012CC10, 2);
            CALL(resident_8004190C(self), 0x8012CC18, 4);
            // Read after the three resident calls, so a change made during them already counts in
            // this run.
            sub_state = self->sub_state_05();
            RUN(0x8012CC28, 0x8012CC50, section::pass_short_tree_of_four(sub_state));
            SELECT(sub_state)
            WHEN(sub_state_0) {
                BLOCK(0x8012CC58, 2);
                CALL(sub_state_0_worker(self), 0x8012CC60, 2);
            }
            // Waits for the opening sequence to end and starts the variant's table. It also stores
            // 2 into the sub-state and 0 into the step byte, so variant 2 begins with its repeat
            // timer idle.
            WHEN(sub_state_1) {
                BLOCK(0x8012CC68, 2);
                CALL(start_sequence_table_by_5E(self), 0x8012CC70, 2);
            }
            WHEN(sub_state_2) {
                BLOCK(0x8012CC78, 2);
                CALL(sub_state_2_worker(self), 0x8012CC80, 2);
            }
            WHEN(sub_state_3) {
                BLOCK(0x8012CC88, 2);
                CALL(sub_state_3_worker(self), 0x8012CC90);
            }
            BLOCK(0x8012CC90, 4);
            byte_01_value = self->byte_01();  // read before the trigger is cleared
            // A trigger lasts for one run. Of the four workers only that of sub-state 0 looks at
            // it, so one that arrives while a sequence plays is dropped here and not kept for
            // later.
            self->trigger_byte() = 0;
            if (byte_01_value) {
                BLOCK(0x8012CCA0, 2);
                CALL(resident_800518FC(self), 0x8012CCA8, 2);
            }
        }
        WHEN(Life::hand_over) {
            BLOCK(0x8012CCB0, 2);
            CALL(resident_8007A624(self), 0x8012CCB8);
        }
        BLOCK(0x8012CCB8, 7);
        return frame.ret();
    }
}

// ---- its states ----

Answer sub_state_0_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SequencedObject> self{s1};
    // record and passed both name the result register v0, so each is valid only straight after the
    // call it belongs to.
    constexpr Ref<Actor> record{v0};
    constexpr Int trigger{v1}, passed{v0};

    ROUTINE(0x8012CF20, 10) {
        frame.open();
        self = a0;
        trigger = self->trigger_byte();
        PASS(0x8012CF48, 2, trigger != trigger_2);
        PASS(0x8012CF50, 2, trigger != trigger_2 && trigger != trigger_3);
        // Trigger 2 has to pass three tests, and a failure of any of them leaves the object in
        // sub-state 0 with no sequence started.
        if (trigger == trigger_2) {
            BLOCK(0x8012CF58, 7);
            s2 = main_actor;
            if (trigger_2_blocked()) goto finish;
            BLOCK(0x8012CF74, 5);
            s0 = progress_flags;
            if (progress_800BF80A != 1) goto finish;
            BLOCK(0x8012CF88, 2);
            // This test comes last because passing it stores variant 2. If it ran earlier and
            // another test then failed, a later trigger 3 would play the wrong table.
            CALL(test_chain(self), 0x8012CF90, 2);
            if (!passed) goto finish;
            BLOCK(0x8012CF98, 3);
            CALL(resident_8006FB0C(self, progress_800BF80B), 0x8012CFA4, 2);
            // The answer is stored even when it is null; only the write into the record depends on
            // there being one.
            progress_800BF844 = record;
            if (record) {
                BLOCK(0x8012CFAC, 1);
                record->byte_5E() = 0;
            }
            JOIN(0x8012CFB0, 5);
            main_actor->x() = placed_x;
            main_actor->z() = placed_z;
        } else if (trigger != trigger_3) {
            goto finish;
        }
        // Both triggers meet here. After trigger 2 the variant index is 2; after trigger 3 it is
        // whatever it was before.
        JOIN(0x8012CFC4, 2);
        CALL(resident_80042354(1, 1), 0x8012CFCC, 4);
        CALL(resident_80040D68(self, resident_800A3D90), 0x8012CFDC, 3);
        self->byte_70() = 1;
        self->sub_state_05() = sub_state_1;
    finish:
        JOIN(0x8012CFE8, 6);
        return frame.ret();
    }
}

/// Answers whether the byte 0x800BF80B lies in 89 to 92 or in 102 to 104, and 0 once 0x800BF914 is 255.
Answer test_chain_body() {
    constexpr Ref<SequencedObject> self{a0};
    constexpr Int page{v0}, value{v1};
    constexpr auto tested = [](Address base) { return at<u8>(base + (progress_800BF80B.address - progress_page)); };

    ROUTINE(0x8012D1EC, 5) {
        page = progress_page;
        // This way out leaves +0x60 and the variant index as they were, whereas a failed range
        // test stores -1 into +0x60.
        if (progress_800BF914 == progress_255) {
            BLOCK(0x8012D200, 2);
            return ret(false);
        }
        BLOCK(0x8012D208, 9);
        self->half_60() = tested(page);
        value = tested(page);
        PASS(0x8012D22C, 3, value >= 89);
        PASS(0x8012D238, 3, value > 92);
        PASS(0x8012D244, 3, is_between(value, 93, 104));
        PASS(0x8012D250, 1, is_between(value, 102, 104));
        // The ranges include their ends: 92 and 102 pass, 93 and 101 fail. With 90, +0x60 stays 90
        // and the variant becomes 2; with 95, +0x60 goes from 95 to -1 and the variant is kept.
        if (!is_between(value, 89, 92) && !is_between(value, 102, 104)) {
            BLOCK(0x8012D25C, 3);
            self->half_60() = -1;
            return ret(false);
        }
        JOIN(0x8012D254, 2);
        self->variant_index() = variant_2;
        BLOCK(0x8012D268, 2);
        return ret(true);
    }
}

/// Waits for the variant's sequence to end. In variant 2, once its step byte arms it, a repeat timer calls
/// resident_80074590 every sixth run.
Answer sub_state_2_worker_body() {
    constexpr Ref<SequencedObject> self{a0};
    constexpr Int variant{v1}, step{v1};

    ROUTINE(0x8012D060, 6) {
        small_frame.open();
        if (sequence_ended(self)) {
            BLOCK(0x8012D078, 4);
            variant = self->variant_index();
            PASS(0x8012D088, 2, variant != variant_2);
            PASS(0x8012D090, 2, variant < variant_2);
            PASS(0x8012D098, 2, variant == variant_1);
            PASS(0x8012D0A0, 2, variant > variant_2);
            // The table of an even variant gives way to the next one after a single playing. Odd
            // variants stay, so each later trigger 3 plays the same table again.
            if (variant == variant_0 || variant == variant_2 || variant == variant_4) {
                BLOCK(0x8012D0A8, 4);
                ++self->variant_index();
            }
            JOIN(0x8012D0B8, 1);
            self->sub_state_05() = sub_state_0;
        }
        JOIN(0x8012D0BC, 4);
        // Read again after the move above: a variant 2 whose sequence has just ended is 3 by now,
        // and the timer stops in the same run.
        if (self->variant_index() == variant_2) {
            BLOCK(0x8012D0CC, 4);
            step = self->step_byte_06();
            PASS(0x8012D0DC, 2, step != arming);
            PASS(0x8012D0E4, 2, step != arming && step != armed);
            // Steps other than 1 and 2 leave the timer alone. A call of advance_step on the object
            // itself takes 0 to 1 and so starts the repeats; a further one while the timer is
            // armed takes 2 to 3 and ends them.
            SELECT(step)
            WHEN(arming) {
                BLOCK(0x8012D0EC, 6);
                self->repeat_timer() = repeat_period;
                ++self->step_byte_06();
            }
            WHEN(armed) {
                // The 6 goes down to 5, 4, 3, 2 and 1 over five runs; the sixth brings it to 0,
                // makes the call and loads 6 again.
                IF (AT(0x8012D104, 7, --self->repeat_timer() <= 0)) {
                    BLOCK(0x8012D120, 5);
                    self->repeat_timer() = repeat_period;
                    CALL(resident_80074590(8, 6, -30), 0x8012D134);
                }
            }
        }
        BLOCK(0x8012D134, 4);
        return small_frame.ret();
    }
}

// Waits for the sequence that set-up started, then releases the object into the trigger cycle with
// its kind byte back at 9.
Answer sub_state_3_worker_body() {
    constexpr Ref<SequencedObject> self{s0};
    constexpr Int a1_value{a1};

    ROUTINE(0x8012D144, 8) {
        self_frame.open();
        self = a0;
        if (!sequence_ended(self)) goto finish;
        BLOCK(0x8012D164, 4);
        // A step byte raised in the meantime, as advance_step can do, skips both calls; the return
        // to sub-state 0 happens either way.
        if (self->step_byte_06() == 0) {
            BLOCK(0x8012D174, 4);
            a1_value = self->variant_index() == variant_5 ? variant_5_a1 : other_a1;
            PASS(0x8012D184, 2, a1_value == variant_5_a1);
            PASS(0x8012D18C, 1, a1_value == other_a1);
            JOIN(0x8012D190, 2);
            CALL(resident_80041768(self, a1_value, 4), 0x8012D198, 4);
            CALL(resident_80074590(3, 0, 0), 0x8012D1A8, 1);
        }
        JOIN(0x8012D1AC, 2);
        self->sub_state_05() = sub_state_0;
        self->kind_active_byte() = kind_active_9;
    finish:
        JOIN(0x8012D1B4, 4);
        return self_frame.ret();
    }
}

// ---- the small action and test routines ----

Answer call_80051B04_on_link_body() {
    // Makes the call that choose_variant makes for variant 5, and answers 1 whatever the resident
    // routine returns.
    ROUTINE(0x8012D1C4, 6) {
        small_frame.open();
        CALL(call_80051B04_on_link(a0.as<SequencedObject>()), 0x8012D1DC, 4);
        return small_frame.ret(answer_1);
    }
}

/// Keeps the orbiting companion that it spawns and, once there is one, hands 82 to resident_8004D650.
Answer store_companion() {
    constexpr Ref<SequencedObject> self{s0};
    constexpr Ref<Actor> spawned{v0};

    ROUTINE(0x8012D298, 5) {
        self_frame.open();
        self = a0;
        CALL(spawn_orbiting_companion(self), 0x8012D2AC, 2);
        // Stored before the test, so a failed spawn leaves a null companion, which advance_step
        // checks for.
        self->companion() = spawned;
        if (!spawned) {
            BLOCK(0x8012D2B4, 2);
            v0 = answer_0;
        } else {
            BLOCK(0x8012D2BC, 3);
            CALL(resident_8004D650(value_82, 1), 0x8012D2C8, 1);
            v0 = answer_1;
        }
        JOIN(0x8012D2CC, 4);
        return self_frame.ret();
    }
}

/// Moves on its own step byte or, with a nonzero +0x72, its companion's sub-state, if it has one.
Answer advance_step() {
    constexpr Ref<SequencedObject> self{a0};

    ROUTINE(0x8012D2DC, 4) {
        if (self->entry_parameter(0) == 0) {
            BLOCK(0x8012D2EC, 5);
            ++self->step_byte_06();
        } else {
            BLOCK(0x8012D300, 6);
            // Without a companion nothing is moved, yet the answer is still 1, so the caller
            // cannot tell the difference.
            if (const Ptr<Actor> companion = self->companion()) ++companion->sub_state_05();
        }
        JOIN(0x8012D318, 2);
        return ret(answer_1);
    }
}

// Hands on the same 82 as store_companion, with 4 beside it instead of 1, and ignores the result.
Answer call_8004ED0C_with_82() {
    ROUTINE(0x8012D320, 5) {
        small_frame.open();
        CALL(resident_8004ED0C(value_82, 4), 0x8012D334, 4);
        return small_frame.ret(answer_1);
    }
}

/// Answers 0 unless the main actor's +0x29 is 129 and ref_position's second halfword is -5500 or more; then 3 when any
/// of the bits 0x8200 of the main actor's +0x17E is set, else 2.
Answer test_main_actor_flag_29() {
    constexpr Int answer{v0};

    ROUTINE(0x8012D344, 6) {
        a0 = main_actor;
        answer = answer_0;
        // Unless both tests hold, the 0 set above stands. With +0x29 at 129, a halfword of -5500
        // passes and -5501 does not.
        IF (main_actor->flag_29() == flag_29_value, AND(0x8012D35C, 6, ref_position->y() >= ref_position_limit)) {
            BLOCK(0x8012D374, 5);
            answer = answer_3;
            // These are the bits that hold back trigger 2, so answer 2 is given only while they do
            // not block it.
            if (!(main_actor->half_17E() & MainStatus::bits_8200)) {
                BLOCK(0x8012D388, 2);
                return ret(answer_2);
            }
        }
        BLOCK(0x8012D390, 2);
        return ret();
    }
}

}  // namespace

// The Routine constants above call by the addresses in these names: sub_state_2_worker is
// 0x8012D060 and so reaches func_8012D060. Pairing a name with another body would send the driver
// to the wrong worker.
BODY(stage_a, func_8012CA40, run_sequenced_object());
BODY(stage_a, func_8012CF20, sub_state_0_worker_body());
BODY(stage_a, func_8012D060, sub_state_2_worker_body());
BODY(stage_a, func_8012D144, sub_state_3_worker_body());
BODY(stage_a, func_8012D1C4, call_80051B04_on_link_body());
BODY(stage_a, func_8012D1EC, test_chain_body());
BODY(stage_a, func_8012D298, store_companion());
BODY(stage_a, func_8012D2DC, advance_step());
BODY(stage_a, func_8012D320, call_8004ED0C_with_82());
BODY(stage_a, func_8012D344, test_main_actor_flag_29());
