// The strip actor's life: its set-up, a decision on what comes next, a wait, the turning sequence with a record
// that it adopts, and the trigger sequence, which places a supplied record at the main actor.
#include "overlays/stage-d/strip-actor/strip_actor.h"

namespace stage_d::strip_actor {
namespace {

/// Its sub-states in the run state; the word table at 0x80109EC4 leads to each one's step.
enum SubState : u8 { deciding = 0, waiting = 1, turning = 2, sub_state_3 = 3, trigger_sequence = 4 };

/// A part as the set-up clears its halves +0x08 to +0x0E: two words at once.
struct StripPart : Part {
    FIELD(u32, word_08, 0x08)
    FIELD(u32, word_0C, 0x0C)
};

// The sub-state indexes this word table directly, so the values in SubState have to keep the order
// of its entries.
constexpr Table<u32> sub_state_steps{0x80109EC4};
constexpr Table<PartDescription> strip_layout{0x8014A7E4};
constexpr u8 byte_0B_value = 3, awaited_trigger = 3, armed = 1, trigger_sequence_started = 2;
constexpr s32 model_11 = 11, model_78 = 78, supply_a1 = 36;
// Three values of the one progress byte 0x800BF9DD, awaited in this order: 12 ends the wait, 13
// lets the offered record be adopted, and 15 ends the turning. Each is tested for equality, so the
// byte has to hold the value on a call in which the step that awaits it runs.
constexpr u8 wait_ends_at = 12, adopt_at = 13, turned_at = 15;
constexpr u8 main_actor_main_state_4 = 4, main_actor_state_33 = 33;
constexpr s32 value_207 = 207, value_2 = 2, value_4 = 4;
constexpr s32 value_26 = 26, value_27 = 27, value_142 = 142, value_10 = 10;
constexpr u16 strip_page = 15, strip_colour_lookup = 0x3BBF, strip_width = 40, strip_height = 240;
// With u in the low byte and v in the high one, these are (240, 112), (248, 112), (240, 136) and
// (248, 136): a rectangle 8 texels wide and 24 high, its corners in the order of the drawing's
// vertices.
constexpr u16 strip_texels[4] = {0x70F0, 0x70F8, 0x88F0, 0x88F8};
constexpr s16 armed_80 = 350, armed_82 = 700, armed_84 = 200, armed_86 = 400;  // read by no routine here
constexpr Routine run_turning_sequence{0x8013681C};

/// The turning sequence: a call of resident_80074590 and a new model, adopting the record that is offered, turning
/// parts 1 and 2 to the eighth of a turn that it shows, then another resident_80074590 call, and part 3 turned back.
Answer turning_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StripActor> self{s0};
    constexpr Int step{v1}, expected{v0};
    constexpr Ref<AdoptedRecord> adopted{v0};

    ROUTINE(0x8013681C, 8) {
        frame.open();
        self = a0;
        step = self->step_number();
        expected = 1;
        if (step == expected) goto adopt;
        BLOCK(0x8013683C, 3);
        // Step 1 has already been taken out, so a number below 2 can only be 0.
        if (s32(step) < 2) goto begin;
        BLOCK(0x80136848, 3);
        expected = 2;
        if (step == expected) goto follow;
        BLOCK(0x80136854, 3);
        expected = 3;
        if (step == expected) goto finish;
        BLOCK(0x80136860, 2);
        goto back;

    begin:
        BLOCK(0x80136868, 5);
        CALL(resident_80074590(value_26, value_27, 0), 0x8013687C, 4);
        CALL(resident_80051B04(self->part(0), value_12, model_11), 0x8013688C, 2);
        goto advance;

    adopt:
        BLOCK(0x80136894, 5);
        // The step number stays at 1 until the byte is 13, so this test is repeated on every call.
        if (progress_800BF9DD != adopt_at) goto back;
        BLOCK(0x801368A8, 6);
        // Taking the record also clears the offer, so the same offer is not taken twice. A word of
        // 0 is stored like any other and the step still advances, which is why the next step tests
        // the pointer before it follows it.
        self->adopted() = offered_record;
        offered_record = 0;
        goto advance;

    follow:
        // The angle is copied on every call until byte 0x800BF9DD is 15.
        BLOCK(0x801368C0, 4);
        adopted = self->adopted();
        if (adopted == 0) goto test_for_15;
        BLOCK(0x801368D0, 13);
        // A full turn is 4096, so each position is worth 512: position 3 gives 1536. The mask
        // drops everything above the low three bits of the position, so 9 gives 4608 & 0xFFF =
        // 512, the same as 1.
        self->part(1)->angle_08() = (adopted->position_block()->position() << 9) & 0xFFF;
        self->part(2)->angle_08() = self->part(1)->angle_08();
    // This is reached with or without a record, so the sequence can end even when nothing was
    // adopted.
    test_for_15:
        JOIN(0x80136904, 5);
        if (progress_800BF9DD != turned_at) goto back;
        BLOCK(0x80136918, 2);
        CALL(resident_80074590(value_142, 0, value_10), 0x80136920);
    // Steps 0, 1 and 2 all leave through here once their work is done. A step that is still
    // waiting goes to back instead and keeps its number.
    advance:
        BLOCK(0x80136920, 4);
        self->step_number() = self->step_number() + 1;
        goto back;

    finish:
        BLOCK(0x80136930, 5);
        // The pointer to part 3 is read before the two state bytes are written, and its angle is
        // cleared last. Parts 1 and 2 keep the last angle they were given, and the adopted pointer
        // stays until the next adoption overwrites it.
        v0 = self->part(3);
        self->sub_state_05() = deciding;
        self->step_number() = 0;
        Ptr<Part> { u32(v0) } -> angle_08() = 0;
    back:
        JOIN(0x80136944, 4);
        return frame.ret();
    }
}

// Dispatches on the main state: 0 sets the actor up and advances it to 1, 1 runs the current
// sub-state, 3 calls resident_8007A624, and 2 or anything higher does nothing. A change of main
// state takes effect on the next call, because each branch leaves the routine when it is done.
Answer behave() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<StripActor> self{s2};
    constexpr Int state{v1}, sub_state{v1}, step{v1}, expected{v0}, index{s3}, link{s0}, one{s0};
    constexpr Ref<PartDescription> layout{s1};
    constexpr Ref<Part> part{v0};
    constexpr Ref<Actor> supplied{v0};

    ROUTINE(0x80136954, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        expected = Life::running;
        if (state == expected) goto run;
        BLOCK(0x80136980, 3);
        if (s32(state) < 2) goto set_up;
        BLOCK(0x8013698C, 3);
        expected = Life::state_2;
        if (state == expected) goto back;
        BLOCK(0x80136998, 3);
        expected = Life::state_3;
        if (state == expected) goto state_3;
        BLOCK(0x801369A4, 2);
        goto back;

    set_up:
        BLOCK(0x801369AC, 5);
        // All four parts must be available before any is taken. With fewer, the actor goes to main
        // state 3 without having made a part.
        if (object_stack_count >= strip_parts) goto take;
        BLOCK(0x801369C0, 3);
        self->main_state() = Life::state_3;
        goto back;
    take:
        BLOCK(0x801369CC, 12);
        self->part_count() = strip_parts;
        self->byte_09() = strip_parts;
        self->byte_0B() = byte_0B_value;
        v1 = self->main_state();
        v0 = self->part_count();
        self->byte_0D() = 0;
        self->main_state() = v1 + 1;
        if (v0 == 0) goto strip_fields;
        BLOCK(0x801369FC, 3);
        index = 0;
        layout = strip_layout.address;
        // Three cursors advance together in the loop: index by 1, layout by the size of a
        // description, and link by 4, the size of one part pointer in the list that begins at
        // +0xC0.
        link = word(self) + 0xC0;
    next_part:
        JOIN(0x80136A08, 3);
        CALL(resident_8007AAE8(), 0x80136A14, 26);
        // The new part is stored in its link first, and the writes that follow reach it by reading
        // the link again.
        part_at_link<StripPart>(link) = part;
        part_at_link<StripPart>(link)->preceding_part_index() = layout->half_00();
        part_at_link<StripPart>(link)->offset_x() = layout->offset()->x();
        part_at_link<StripPart>(link)->offset_y() = layout->offset()->y();
        part_at_link<StripPart>(link)->offset_z() = layout->offset()->z();
        part_at_link<StripPart>(link)->word_08() = 0;
        part_at_link<StripPart>(link)->word_0C() = 0;
        a2 = layout->model_number();  // read before the part's word
        a0 = part_at_link<StripPart>(link);
        a1 = value_12;
        CALL(resident_80051B04(), 0x80136A7C, 6);
        index = index + 1;
        layout = word(layout) + PartDescription::size;
        link = link + 4;
        if (s32(index) < s32(self->part_count())) goto next_part;
    strip_fields:
        // What the strip is drawn with.
        BLOCK(0x80136A94, 17);
        self->texture_page() = strip_page;
        self->colour_lookup() = strip_colour_lookup;
        for (int i = 0; i < 4; ++i) self->vertex_texel(i) = strip_texels[i];
        self->strip_width() = strip_width;
        self->half_6E() = 0;
        // At 240 the band is exactly two packets of 120, and the width of 40 puts its edges 20 to
        // either side of the centre.
        self->strip_height() = strip_height;
        self->half_50() = 0;
        self->trigger() = 0;
        goto back;

    run:
        BLOCK(0x80136AD8, 4);
        CALL(resident_8007778C(self), 0x80136AE8, 3);
        // An answer of 0 skips the common end as well as the sub-state, so the trigger byte is not
        // cleared and a value in it is still there on the next call.
        if (v0 == 0) goto back;
        BLOCK(0x80136AF4, 5);
        sub_state = self->sub_state_05();
        // The comparison is unsigned and keeps the table index within 0 to 4; a higher value goes
        // straight to the common end.
        if (u32(sub_state) > trigger_sequence) goto common_end;
        BLOCK(0x80136B08, 6);
        JUMP(sub_state_steps[sub_state])
        CASE(0x80136B20, 5) {
            // The decision: any value but 255 here leads to turning. With 255, a zero in
            // 0x800BF937 leads to waiting; otherwise bit 0 of 0x800BFA4B chooses between waiting
            // and the trigger sequence.
            if (progress_800BF8B9 != progress_255) goto to_turning;
            BLOCK(0x80136B34, 5);
            if (progress_800BF937 != 0) goto arm_test;
            BLOCK(0x80136B48, 3);
            CALL(resident_80051B04(self->part(0), value_12, model_11), 0x80136B54, 3);
            v0 = waiting;
            goto to_sub_state;
        arm_test:
            BLOCK(0x80136B60, 5);
            // The masked bit serves as the next sub-state too: when it is set, v0 is 1, which is
            // the number of waiting, and it is stored as it stands. Renumbering waiting would
            // break this path. Part 0 keeps its model here, unlike on the other two paths that
            // stay out of turning.
            v0 = progress_800BFA4B & 1;
            if (v0 != 0) goto to_sub_state;
            BLOCK(0x80136B74, 12);
            self->kind_active_byte() = armed;
            self->half_80() = armed_80;
            self->half_82() = armed_82;
            self->half_84() = armed_84;
            self->half_86() = armed_86;
            CALL(resident_80051B04(self->part(0), value_12, model_11), 0x80136BA4, 4);
            v0 = trigger_sequence;
            goto to_sub_state;
        to_turning:
            BLOCK(0x80136BB4, 1);
            v0 = turning;
        to_sub_state:
            JOIN(0x80136BB8, 2);
            // Only the number is stored; the chosen sub-state first runs on the next call.
            self->sub_state_05() = v0;
            goto common_end;
        }
        CASE(0x80136BC0, 5) {
            if (progress_800BF9DD != wait_ends_at) goto common_end;
            BLOCK(0x80136BD4, 5);
            // Adding 1 takes waiting to turning, so these two values have to stay neighbours.
            self->sub_state_05() = self->sub_state_05() + 1;
            goto common_end;
        }
        CASE(0x80136BE8, 2) {
            CALL(run_turning_sequence(self), 0x80136BF0, 2);
            goto common_end;
        }
        CASE(0x80136BF8, 6) {
            // This 1 is kept in a saved register across the calls below, since the last step
            // stores it as the sub-state number of waiting.
            one = 1;
            step = self->step_number();
            if (step == one) goto trigger_step_1;
            BLOCK(0x80136C10, 3);
            if (s32(step) < 2) goto wait_for_trigger;
            BLOCK(0x80136C1C, 3);
            expected = 2;
            if (step == expected) goto place_record;
            BLOCK(0x80136C28, 3);
            expected = 3;
            if (step == expected) goto close_trigger_sequence;
            BLOCK(0x80136C34, 2);
            goto common_end;

        wait_for_trigger:
            BLOCK(0x80136C3C, 4);
            // The common end clears the trigger on every run that reaches it, so a 3 counts only
            // if it was written since then; one that came during another sub-state is not
            // remembered.
            if (self->trigger() != awaited_trigger) goto common_end;
            BLOCK(0x80136C4C, 14);
            main_actor->main_state() = main_actor_main_state_4;
            main_actor->state() = main_actor_state_33;
            main_actor->sub_state() = 0;
            main_actor->byte_61() = 0;
            self->kind_active_byte() = trigger_sequence_started;
            // The step read above is 0 here, so this stores 1.
            self->step_number() = step + 1;
            CALL(resident_80042354(1, 1), 0x80136C84, 2);
            goto common_end;

        trigger_step_1:
            BLOCK(0x80136C8C, 5);
            // Steps 1 and 2 both hold until 0x800BF80E is nonzero, and then share the call at
            // call_800440E4, with 207 and 2 as their second argument.
            if (progress_800BF80E == 0) goto common_end;
            BLOCK(0x80136CA0, 4);
            a1 = value_207;
            goto call_800440E4;

        place_record:
            // The record goes to the main actor's position; an answer of 0 is tried again on the next call.
            BLOCK(0x80136CB0, 5);
            if (progress_800BF80E == 0) goto common_end;
            BLOCK(0x80136CC4, 3);
            CALL(resident_8006FF10(self, supply_a1), 0x80136CD0, 4);
            // The answer is stored before it is tested, so the progress word holds 0 after a
            // failed try. Part 0's model, the progress bit and the step number change only once a
            // record has been supplied.
            progress_800BF844 = supplied;
            if (supplied == 0) goto common_end;
            BLOCK(0x80136CE0, 10);
            supplied->fine_x() = main_actor->fine_x();
            supplied->fine_y() = main_actor->fine_y();
            supplied->fine_z() = main_actor->fine_z();
            CALL(resident_80051B04(self->part(0), value_12, model_78), 0x80136D08, 7);
            // This is the bit that the decision tests: while it stays set, the actor goes to
            // waiting rather than arming the trigger sequence again.
            progress_800BFA4B = progress_800BFA4B | 1;
            a1 = value_2;
        call_800440E4:
            JOIN(0x80136D24, 3);
            CALL(resident_800440E4(main_actor, a1, value_4), 0x80136D30, 5);
            self->step_number() = self->step_number() + 1;
            goto common_end;

        close_trigger_sequence:
            BLOCK(0x80136D44, 5);
            if (progress_800BF822 & 1) goto common_end;
            BLOCK(0x80136D58, 2);
            CALL(resident_80042310(), 0x80136D60, 2);
            // The step number is shared with the turning sequence, which follows the wait, so it
            // must be 0 again for that sequence to start at its first step.
            self->step_number() = 0;
            self->sub_state_05() = one;
        }
        ALSO(0x80136D68);
        END_JUMP

    common_end:
        JOIN(0x80136D68, 2);
        CALL(resident_800517F8(self), 0x80136D70, 2);
        // Cleared last, after the sub-state has had its chance to read it.
        self->trigger() = 0;
        goto back;

    state_3:
        BLOCK(0x80136D78, 2);
        // The main state is not changed here, so a further call in state 3 would come here again.
        CALL(resident_8007A624(self), 0x80136D80);
    back:
        BLOCK(0x80136D80, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::strip_actor

BODY(stage_d, func_8013681C, stage_d::strip_actor::turning_sequence());
BODY(stage_d, func_80136954, stage_d::strip_actor::behave());
