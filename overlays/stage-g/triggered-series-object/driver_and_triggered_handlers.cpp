// The triggered-series object's lifecycle driver, and the four handlers that share one shape: a trigger arms them, then
// they play their sequences one after the other, each next step waiting until the marker reads 255.
#include "game/compare_tree.h"
#include "overlays/stage-g/triggered-series-object/triggered_series_object.h"

namespace stage_g::triggered_series_object {
namespace {

// Runs an object whose variant picks how it reacts to a flag byte. The driver sets the record up
// over at least two passes, then calls the variant's handler once a pass and clears the flag byte
// behind it. The handlers below arm themselves through one of two shared sections, which start an
// opening sequence; later passes poll the marker and move on when it reads 255. State, step and
// marker live in the record, so each pass picks up where the last one stopped. One handler can
// pass the object to another by rewriting +0xBF.
constexpr Table<u32> set_up_cases{0x801097A4}, run_cases{0x801097BC};
constexpr s32 value_15 = 15;
constexpr Address block_80129258{0x80129258};
// Entries are 4-byte words: 23 of them make 92 bytes, which leads from the table's start at
// 0x800ECF58 to 0x800ECFB4.
constexpr Cell<u32> resource_word_800ECFB4 = resource_ptr_table[23], resource_word_800ECF90 = resource_ptr_table[14];
constexpr s16 quarter_turn = 1024, three_quarter_turn = 3072;

constexpr Address table_8012B670{0x8012B670}, table_8012B650{0x8012B650}, table_8012B9F8{0x8012B9F8},
    table_8012BFA4{0x8012BFA4}, table_8012B944{0x8012B944}, table_8012B994{0x8012B994}, table_8012B8A8{0x8012B8A8};

// Shared by the driver, the handlers and the arming sections. The sections take no parameter and
// read the object from s0, so a handler has to set self before it runs one.
constexpr Ref<TriggeredSeriesObject> self{s0};

/// The arming step of the handlers that open with the table at 0x800A3D08: when resident_8007778C answers nonzero and
/// the flag byte then reads trigger_value, it starts that table and moves on to state 1. Every way out goes to the
/// caller's tail: RUN(first, first + 0x2C,
/// ...).
Answer arm_with_table_800A3D08() {
    // The addresses inside are offsets from RUN's first argument. Entered at 0x80120764, the
    // section's last call returns to offset 0x2C, which is 0x80120790, RUN's second argument.
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_8007778C(self), 0x08, 2);
        if (v0 == 0) return done();
        BLOCK(0x10, 4);
        if (self->flag_byte() != trigger_value) return done();
        BLOCK(0x20, 3);
        CALL(resident_80040D68(self, resident_800A3D08), 0x2C, 7);
        {
            const u8 next = self->state() + 1;
            // Written after the sequence is started. If the marker still read 255 from the round
            // before, the first playing pass would go on to the next sequence at once.
            self->marker_byte() = Marker::handed;
            self->step_06() = 0;
            self->state() = next;
        }
        return done();
    }
}

/// The arming step of the handlers that open with the sequence at 0x8012B650 and resident_80042354, which ends at once
/// while resident_8007778C answers 0 or the flag byte is not trigger_value: RUN(first, first + 0x2C, ...). Its last
/// call returns to first + 0x54.
Answer arm_with_table_8012B650() {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_8007778C(self), 0x08, 2);
        // The false answer is what the caller's passed() tests. It keeps the caller from moving
        // the state on when nothing was started.
        if (v0 == 0) return done(false);
        BLOCK(0x10, 4);
        if (self->flag_byte() != trigger_value) return done(false);
        BLOCK(0x20, 3);
        CALL(resident_80040D68(self, table_8012B650), 0x2C, 10);
        self->marker_byte() = Marker::handed;
        // The state is not moved on here; the caller does that after this call returns. For the
        // section entered at 0x80120A70, offset 0x54 is 0x80120AC4, where that handler's next
        // block starts.
        return leave_to_callee(resident_80042354(1, 3), 0x54);
    }
}

/// The class driver: a set-up that waits a run between its calls of resident_800519E0, then the handler of the variant.
Answer drive() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int lifecycle{v1}, type{v1}, progress_byte{v1}, selector{v0}, resources{s1};

    ROUTINE(0x801213AC, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        v0 = s32(lifecycle) < 2;  // in the delay slot of the test for 1
        if (lifecycle == Life::running) goto run;
        RUN(0x801213D0, 0x801213FC, section::choose_tree_in_registers<section::tree_of_four>(lifecycle, v0));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::end_step) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x80121404, 4);
        // The first set-up pass finds the flag at 0, sets it and leaves; the next one gets past
        // this test.
        if (self->set_up_wait_flag() != 0) goto ask_800519E0;
        BLOCK(0x80121414, 2);
        self->set_up_wait_flag() = 1;
        goto leave;

    ask_800519E0:
        BLOCK(0x8012141C, 9);
        resources = resource_ptr_table.address;
        // Cleared before the answer is known, so a nonzero answer costs two passes: one to set the
        // flag again and one to ask again.
        self->set_up_wait_flag() = 0;
        CALL(resident_800519E0(self, value_15, resource_word_800ECFB4, block_80129258), 0x80121440, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x80121448, 7);
        self->resource() = resource_word_800ECF90;
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3D18), 0x80121464, 6);
        self->byte_7B() = 4;
        CALL(resident_80041718(self, 4, 0), 0x8012147C, 20);
        // Loaded after the calls above, since v1 need not survive them.
        type = self->type_index();
        self->byte_0B() = 64;
        self->kind_active_byte() = 9;
        self->half_80() = 170;
        self->half_82() = 340;
        self->half_84() = 224;
        self->half_58() = 0;
        self->half_54() = 0;
        self->half_86() = 384;
        self->flag_byte() = 0;
        self->byte_29() = 0;
        // The compare is unsigned and guards the table read below. An index out of range skips the
        // variant's own set-up but still gets the ground search and the move to the next lifecycle
        // step.
        if (u32(type) >= variant_count) goto call_80126C18;
        BLOCK(0x801214CC, 7);
        JUMP_OUT(set_up_cases[type])
        END_JUMP

        BLOCK(0x801214E8, 2);
        self->heading() = quarter_turn;
        goto call_80126C18;

        BLOCK(0x801214F0, 6);
        self->heading() = 0;
        progress_byte = progress_800BF9FA;
        // +0xBF is written only when the progress byte equals one of the two selectors. Any other
        // value leaves the field as it was, and all three paths go on to the spawn.
        if (progress_byte == selector_0) goto choose_selector_0;
        BLOCK(0x80121508, 2);
        if (progress_byte != selector_1) goto call_8011BF84;
        BLOCK(0x80121510, 2);
        self->handler_selector() = selector_1;
        goto call_8011BF84;
    choose_selector_0:
        BLOCK(0x80121518, 1);
        self->handler_selector() = selector_0;
    call_8011BF84:
        JOIN(0x8012151C, 5);
        CALL(spawn_hopping_object(self, 0), 0x80121530, 2);
        goto call_80126C18;

        BLOCK(0x80121538, 4);
        self->heading() = 0;
        CALL(spawn_hopping_object(self, 1), 0x80121548, 2);
        goto call_80126C18;

        BLOCK(0x80121550, 6);
        self->heading() = quarter_turn;
        // This variant makes a second call of resident_80041718, with 15 in place of 4, and then
        // stores 0 over the 4 that +0x7B got above.
        CALL(resident_80041718(self, 15, 0), 0x80121568, 2);
        self->byte_7B() = 0;
        goto call_80126C18;

        BLOCK(0x80121570, 1);
        self->heading() = three_quarter_turn;
    call_80126C18:
        JOIN(0x80121574, 3);
        CALL(search_ground_height(self), 0x80121580, 5);
        {
            // Raising the lifecycle byte comes last, so the variant's handler first runs on the
            // next pass.
            const u8 next = self->lifecycle_byte() + 1;
            self->set_up_wait_flag() = 0;
            self->lifecycle_byte() = next;
        }
        goto leave;

    run:
        BLOCK(0x80121594, 5);
        type = self->type_index();
        // The same guard as in set-up: an index out of range has no handler, and the pass goes
        // straight to the clean-up.
        if (u32(type) >= variant_count) goto clean_up;
        BLOCK(0x801215A8, 7);
        JUMP(run_cases[type])
        CASE(0x801215C4, 2) {
            CALL(handler_80120718(self), 0x801215CC, 2);
            goto clean_up;
        }
        CASE(0x801215D4, 4) {
            selector = self->handler_selector();
            // The selector is read on each pass, so when selector_1_handler rewrites it, the other
            // handler takes over on the next pass. A value that is neither selector runs no
            // handler.
            if (selector == selector_0) goto selector_0_run;
            BLOCK(0x801215E4, 2);
            if (selector == selector_1) goto selector_1_run;
            BLOCK(0x801215EC, 2);
            goto clean_up;
        selector_0_run:
            BLOCK(0x801215F4, 2);
            CALL(selector_0_handler(self), 0x801215FC, 2);
            goto clean_up;
        selector_1_run:
            BLOCK(0x80121604, 2);
            CALL(selector_1_handler(self), 0x8012160C, 2);
            goto clean_up;
        }
        CASE(0x80121614, 2) {
            CALL(handler_80120BE0(self), 0x8012161C, 2);
            goto clean_up;
        }
        CASE(0x80121624, 2) {
            CALL(handler_80120F70(self), 0x8012162C, 2);
            goto clean_up;
        }
        CASE(0x80121634, 2) CALL(handler_80121268(self), 0x8012163C);
        END_JUMP_WITH_WORD
    clean_up:
        JOIN(0x8012163C, 4);
        // Read after the handler has returned, so a handler that leaves +1 nonzero gets
        // resident_800518FC in the same pass.
        if (self->byte_01() == 0) goto clear_flags;
        BLOCK(0x8012164C, 2);
        CALL(resident_800518FC(self), 0x80121654);
    clear_flags:
        JOIN(0x80121654, 3);
        // Cleared behind the handler on each running pass. A trigger therefore has to be set
        // before the pass that is to see it, and one that arrives while a sequence plays is gone
        // by the time the handler arms again.
        self->byte_29() = 0;
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x80121660, 2);
        CALL(resident_8007A624(self), 0x80121668);
    leave:
        BLOCK(0x80121668, 5);
        return frame.ret();
    }
}

/// The run case at 0x801215C4: once armed it plays one sequence and goes back to state 0; it ends once progress byte
/// 0x800BF8C1 reads 255.
Answer handler_80120718_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    ROUTINE(0x80120718, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == arming) goto arm;
        BLOCK(0x80120738, 2);
        if (state == state_1) goto play;
        BLOCK(0x80120740, 2);
        goto tail;

    arm:
        BLOCK(0x80120748, 5);
        // Looked at in the arming state only, so a round that has begun plays to its end before
        // the object is ended. This way out also skips the tail.
        if (progress_800BF8C1 != progress_255) goto test_trigger;
        BLOCK(0x8012075C, 2);
        self->lifecycle_byte() = Life::end_step;
        goto leave;
    test_trigger:
        RUN(0x80120764, 0x80120790, arm_with_table_800A3D08());
        goto tail;

    play:
        BLOCK(0x801207AC, 4);
        // While a sequence is running the pass does nothing but set +1 and make the closing calls.
        if (self->marker_byte() != Marker::awaited) goto set_byte_01;
        BLOCK(0x801207BC, 4);
        // The step counts the sequences begun since the opening one. At 0 the marker's 255 means
        // that the opening sequence is over and the main one is due; at 1 it means that the main
        // one is over too, and the handler arms again.
        if (self->step_06() != 0) goto back_to_arming;
        BLOCK(0x801207CC, 8);
        CALL(resident_80040D68(self, table_8012B670), 0x801207EC, 6);
        {
            const u8 next = self->step_06() + 1;
            self->marker_byte() = Marker::handed;
            self->step_06() = next;
        }
        goto set_byte_01;
    back_to_arming:
        BLOCK(0x80120804, 1);
        self->state() = arming;
    set_byte_01:
        JOIN(0x80120808, 4);
        // The paths of the playing state meet here, including the pass that returns to arming, so
        // that pass still makes the call below.
        self->byte_01() = 1;
        return leave_to_callee(resident_80077E7C(self), 0x80120818);  // returns into the tail
    tail:
        RUN(0x80120818, 0x80120830, run_tail(self));
    leave:
        BLOCK(0x80120838, 4);
        return frame.ret();
    }
}

/// The handler of the variant with two handlers that +0xBF = 1 selects: armed, it plays one of two sequences by
/// progress byte 0x800BF8C0, and once that byte reads 255 hands the next runs to the one that +0xBF = 0 selects.
Answer selector_1_handler_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1}, step{s1};

    ROUTINE(0x80120A3C, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == arming) goto arm;
        BLOCK(0x80120A60, 2);
        if (state == state_1) goto play;
        BLOCK(0x80120A68, 2);
        goto tail;

    arm:
        RUN(0x80120A70, 0x80120A9C, arm_with_table_8012B650());
        // Without this test a pass with no trigger would still go on to state 1 and wait on a
        // sequence that was never started.
        if (!passed()) goto tail;
        BLOCK(0x80120AC4, 5);
        {
            const u8 next = self->state() + 1;
            // This arming section leaves +6 alone, so it is set to 0 here; otherwise the step of
            // the last round would pick the wrong branch in play.
            self->step_06() = 0;
            self->state() = next;
        }
        goto tail;

    play:
        BLOCK(0x80120AD8, 4);
        if (self->marker_byte() != Marker::awaited) goto set_byte_01;
        BLOCK(0x80120AE8, 4);
        step = self->step_06();
        // Step 0 starts the chosen sequence and step 1 decides what follows it. Any other step
        // only sets +1 and makes the closing calls.
        if (step == 0) goto step_0;
        BLOCK(0x80120AF8, 2);
        if (step == 1) goto step_1;
        BLOCK(0x80120B00, 2);
        goto set_byte_01;

    step_0:
        BLOCK(0x80120B08, 5);
        // Both branches leave their table in a1 for the shared call: 255 picks 0x8012B944, any
        // other value 0x8012B994.
        if (progress_800BF8C0 != progress_255) goto progress_not_255;
        BLOCK(0x80120B1C, 3);
        a1 = table_8012B944;
        goto start_chosen;
    progress_not_255:
        BLOCK(0x80120B28, 1);
        a1 = table_8012B994;
    start_chosen:
        JOIN(0x80120B2C, 2);
        CALL(resident_80040D68(self, a1), 0x80120B34, 5);
        self->marker_byte() = Marker::handed;
        // step sits in s1, which the call preserves, so this stores 1 and the next 255 of the
        // marker leads to step_1.
        self->step_06() = u8(step + 1);
        goto set_byte_01;

    step_1:
        BLOCK(0x80120B48, 5);
        // The byte is read afresh, not remembered from step 0. If it turns to 255 while the
        // sequence at 0x8012B994 plays, the hand-over below still takes place.
        if (progress_800BF8C0 != progress_255) goto back_to_arming;
        BLOCK(0x80120B5C, 9);
        // The hand-over also brings +0x80 and +0x82 down from the 170 and 340 of set-up to 90 and
        // 180.
        self->half_80() = 90;
        self->handler_selector() = selector_0;
        self->half_82() = 180;
        CALL(resident_80040D68(self, table_8012B8A8), 0x80120B80, 7);
        self->marker_byte() = Marker::handed;
        // The handler for selector_0 takes the object over in the middle of a round: it finds
        // state 1, step 3 and a sequence already started. Changing these values means changing
        // what that handler expects on entry.
        self->step_06() = 3;
        self->state() = state_1;
        goto set_byte_01;
    back_to_arming:
        BLOCK(0x80120B9C, 1);
        self->state() = arming;
    set_byte_01:
        JOIN(0x80120BA0, 3);
        self->byte_01() = 1;
        return leave_to_callee(resident_80077E7C(self), 0x80120BAC);  // returns into the tail
    tail:
        RUN(0x80120BAC, 0x80120BC4, run_tail(self));
        BLOCK(0x80120BCC, 5);
        return frame.ret();
    }
}

/// The run case at 0x80121614: armed, it plays one sequence and then goes idle.
Answer handler_80120BE0_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1}, one{s1};

    ROUTINE(0x80120BE0, 9) {
        frame.open();
        self = a0;
        // Kept in s1, which survives the calls, and stored in +1 near the end.
        one = 1;
        state = self->state();
        if (state == state_1) goto play;
        BLOCK(0x80120C04, 2);
        if (state >= 2) goto state_2_or_more;
        BLOCK(0x80120C0C, 2);
        if (state == arming) goto arm;
        BLOCK(0x80120C14, 2);
        goto tail;
    state_2_or_more:
        BLOCK(0x80120C1C, 2);
        if (state == state_2) goto state_2_step;
        BLOCK(0x80120C24, 2);
        goto tail;

    arm:
        RUN(0x80120C2C, 0x80120C58, arm_with_table_8012B650());
        if (!passed()) goto tail;
        BLOCK(0x80120C80, 5);
        // This handler has a state for each sequence and does not use the step, so nothing but the
        // state is moved on here.
        self->state() = self->state() + 1;
        goto tail;

    play:
        BLOCK(0x80120C94, 4);
        if (self->marker_byte() != Marker::awaited) goto set_byte_01;
        BLOCK(0x80120CA4, 3);
        CALL(resident_80040D68(self, table_8012B9F8), 0x80120CB0, 7);
        self->marker_byte() = Marker::handed;
        // State 2 waits for the end of the sequence just started. The marker has to be overwritten
        // in the same pass, or the 255 that led here would end the wait at once.
        self->state() = self->state() + 1;
        goto set_byte_01;

    state_2_step:
        BLOCK(0x80120CCC, 4);
        if (self->marker_byte() != Marker::awaited) goto set_byte_01;
        BLOCK(0x80120CDC, 1);
        // The driver picks no path for idle, so from the next pass on this handler is not called.
        // The flag byte is no longer cleared by the driver either.
        self->lifecycle_byte() = Life::idle;
    set_byte_01:
        JOIN(0x80120CE0, 2);
        self->byte_01() = u8(one);
        return leave_to_callee(resident_80077E7C(self), 0x80120CE8);  // returns into the tail
    tail:
        RUN(0x80120CE8, 0x80120D00, run_tail(self));
        BLOCK(0x80120D08, 5);
        return frame.ret();
    }
}

/// The run case at 0x80121634: once armed it plays one sequence, with +0x7A picked by two progress bytes, and goes back
/// to state 0.
Answer handler_80121268_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    ROUTINE(0x80121268, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == arming) goto arm;
        BLOCK(0x80121288, 2);
        if (state == state_1) goto play;
        BLOCK(0x80121290, 2);
        goto tail;

    arm:
        RUN(0x80121298, 0x801212C4, arm_with_table_800A3D08());
        goto tail;

    play:
        BLOCK(0x801212E0, 4);
        if (self->marker_byte() != Marker::awaited) goto set_byte_01;
        BLOCK(0x801212F0, 4);
        if (self->step_06() != 0) goto back_to_arming;
        BLOCK(0x80121300, 4);
        // Each value is loaded before the test that may keep it. With 0x800BF8C8 at 0 the choice
        // is 28, whatever the other byte holds; with it nonzero, 0x800BF8C7 decides between 29
        // and, at 255, 32.
        v0 = 28;
        if (progress_800BF8C8 != 0) goto byte_8C8_set;
        BLOCK(0x80121310, 2);
        goto store_choice;
    byte_8C8_set:
        BLOCK(0x80121318, 5);
        v0 = 29;
        if (progress_800BF8C7 != progress_255) goto store_choice;
        BLOCK(0x8012132C, 1);
        v0 = 32;
    store_choice:
        JOIN(0x80121330, 8);
        // Stored before the sequence is started, so the choice is already in the record when
        // resident_80040D68 receives it.
        self->byte_7A() = u8(v0);
        CALL(resident_80040D68(self, table_8012BFA4), 0x80121350, 6);
        {
            const u8 next = self->step_06() + 1;
            self->marker_byte() = Marker::handed;
            self->step_06() = next;
        }
        goto set_byte_01;
    back_to_arming:
        BLOCK(0x80121368, 1);
        // Only the state goes back. The step stays at 1 until the arming section sets it to 0 with
        // the next trigger.
        self->state() = arming;
    set_byte_01:
        JOIN(0x8012136C, 4);
        self->byte_01() = 1;
        return leave_to_callee(resident_80077E7C(self), 0x8012137C);  // returns into the tail
    tail:
        RUN(0x8012137C, 0x80121394, run_tail(self));
        BLOCK(0x8012139C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::triggered_series_object

// The driver reaches the four handlers below by their addresses, so the number in each name has to
// match the routine that the run cases call.
BODY(stage_g, func_801213AC, stage_g::triggered_series_object::drive());
BODY(stage_g, func_80120718, stage_g::triggered_series_object::handler_80120718_body());
BODY(stage_g, func_80120A3C, stage_g::triggered_series_object::selector_1_handler_body());
BODY(stage_g, func_80120BE0, stage_g::triggered_series_object::handler_80120BE0_body());
BODY(stage_g, func_80121268, stage_g::triggered_series_object::handler_80121268_body());
