// Mode handler 80108A60: by its sub-mode it runs the five-step ramp, one of three stepped sub-modes that call
// resident_80044BD4 and wait until scratchpad byte 0x1F80019B is set, or a reset step that rewrites the mode levels.
#include "flow/flow.h"
#include "game/compare_tree.h"

namespace flow {
namespace {

// Each table is read only after an unsigned comparison with its size below, so a value out of
// range does nothing in that pass but return or run the common exit.
constexpr Table<Address> sub_mode_table{0x80106354}, ramp_steps{0x801062B4}, six_step_table{0x801062CC};
constexpr u32 sub_mode_count = 10, ramp_step_count = 5, six_step_table_size = 7;

constexpr int added_to_1F800240 = 26;

// These routines of the mode are called by guest address, like the resident ones; the bodies bound
// at the end of the file carry the same addresses.
constexpr Routine five_step_ramp_routine{0x80107AFC}, place_at_start_routine{0x801079AC}, sub_mode_80107D3C{0x80107D3C},
    sub_mode_80107E20{0x80107E20}, six_step_sub_mode_routine{0x80107F3C};

// A routine that uses s0 has to take the second frame, since the first saves only the return
// address.
constexpr Frame small_frame{24, 16, ra}, one_register_frame{24, 16, s0, ra};

// Starts the area's work for four steps: the ramp's start, the first steps of 80107D3C and
// 80107E20, and the fourth of the six-step sub-mode. Each of these sequences later waits for
// scratchpad byte 0x1F80019B before it goes on.
Call call_80044BD4_with_area() { return resident_80044BD4(resident_800452C0, area_number, 0, 1); }
// With the counter at 31 the grey is 8 * 31 = 248, and with 1 left it is 8.
Call send_falling_grey() { return resident_8007E9C8(falling_grey(mode_record_ptr->ramp_counter()), 0, 4); }
// The negative product wraps in a byte: 31 passes left give 256 - 248 = 8, and 1 left gives 248,
// so the same falling counter yields a rising grey.
Call send_rising_grey() { return resident_8007E9C8(rising_grey(mode_record_ptr->ramp_counter()), 1, 4); }

/// The last step's stores, which hand the machine on to the stage mode's area block.
void hand_on() { enter_stage_mode(mode_record_ptr, area_block); }

// Only picks the routine for the sub-mode. The routines keep their own place in the record's step
// counter, so each pass comes through here and goes on where the last one stopped.
Answer mode_5_handler() {
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> sub_mode{v1};

    ROUTINE(0x80108A60, 9) {
        modes = mode_record_ptr;
        small_frame.open();
        sub_mode = modes->sub_mode();
        if (sub_mode < sub_mode_count) {
            BLOCK(0x80108A84, 7);
            JUMP(sub_mode_table[sub_mode])
            CASE(0x80108AA0, 9) enter_stage_mode(mode_record_ptr, set_up_block);
            CASE(0x80108AC4, 2) CALL(five_step_ramp_routine(), 0x80108ACC, 2);
            CASE(0x80108AD4, 2) CALL(sub_mode_80107E20(), 0x80108ADC, 2);
            CASE(0x80108AE4, 2) CALL(sub_mode_80107D3C(), 0x80108AEC, 2);
            CASE(0x80108AF4, 2) CALL(six_step_sub_mode_routine(), 0x80108AFC);
            END_JUMP
        }
        BLOCK(0x80108AFC, 4);
        return small_frame.ret();
    }
}

// ---- the five-step ramp: the start placement, a falling grey ramp, a wait and a rising one ----

/// The object record that resident_800310F4 hands the start placement, which sets its position.
struct ObjectRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
};

// Reads the main actor's place at the moment of the call, so the actor has to be placed first.
void put_at_main_actor(Ptr<ObjectRecord> object, int y_offset = 0, int z_offset = 0) {
    object->x() = main_actor->x();
    object->y() = main_actor->y() + y_offset;
    object->z() = main_actor->z() + z_offset;
}

/// The start placement: sets the main actor's state byte, place and heading, hands the record at 0x800E8008 one of
/// three data records, and takes an object record that it places by the main actor, as the scratchpad byte 0x1F800236
/// asks.
Answer place_at_start() {
    // s0 and s1 are saved because they hold the actor and the record across the resident calls
    // below.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> actor{s0};
    constexpr Ref<Record800E8008> record_8008{s1};
    constexpr Ref<ObjectRecord> object{v0};
    constexpr Int variant{v1}, data_record{a1};
    constexpr int state_0_variant = 2, variant_b = 3, other_state = 3;
    constexpr Address variant_a_data = 0x80108F78, variant_b_data = 0x80108F84, variant_c_data = 0x80108F90;
    constexpr int variant_a_object_argument = 25, variant_b_and_c_object_argument = 35, start_heading = 0xC00;
    constexpr int half_70_value = 0xC00;

    ROUTINE(0x801079AC, 12) {
        frame.open();
        actor = main_actor;
        record_8008 = record_800E8008;
        // Only variant 2 gets state byte 0; any other value gets 3. This choice is separate from
        // that of the data record further down, where 2 is grouped with the lower values.
        if (scratch_1F800236 == state_0_variant) {
            BLOCK(0x801079DC, 2);
            actor->state_byte() = 0;
        } else {
            BLOCK(0x801079E4, 2);
            actor->state_byte() = other_state;
        }
        JOIN(0x801079EC, 13);
        actor->x() = 1000;
        actor->y() = -1000;
        actor->z() = 3000;
        variant = scratch_1F800236;
        actor->heading() = start_heading;
        // Below 3 takes data A, exactly 3 takes data B, and anything higher takes data C. B and C
        // differ only in the data record and share the rest of their branch.
        if (variant < variant_b) {
            BLOCK(0x80107A20, 3);
            CALL(resident_8006CBD0(record_8008, variant_a_data), 0x80107A2C, 3);
            CALL(resident_8006E3B0(record_8008, record_8008->point_38()), 0x80107A38, 3);
            CALL(resident_800310F4(variant_a_object_argument, 0), 0x80107A44, 12);
            // `object` is v0, where the call just before leaves its answer, so no other call may
            // come between. With the actor still at (1000, -1000, 3000), the object goes to (1000,
            // -870, 7500).
            put_at_main_actor(object, 130, 4500);
        } else {
            BLOCK(0x80107A74, 3);
            if (variant == variant_b) {
                BLOCK(0x80107A80, 4);
                data_record = variant_b_data;
            } else {
                BLOCK(0x80107A90, 3);
                data_record = variant_c_data;
            }
            JOIN(0x80107A9C, 2);
            CALL(resident_8006CBD0(record_8008, data_record), 0x80107AA4, 3);
            CALL(resident_800310F4(variant_b_and_c_object_argument, 0), 0x80107AB0, 12);
            put_at_main_actor(object);
            record_8008->half_70() = half_70_value;
            CALL(resident_8006EF38(object), 0x80107AE0);
        }
        BLOCK(0x80107AE0, 2);
        CALL(resident_80074BF8(8), 0x80107AE8, 5);
        return frame.ret();
    }
}

// Used when the wait is over, to arm the rising ramp; the start step makes the same two stores
// itself for the falling one.
void start_ramp() {
    mode_record_ptr->ramp_counter() = fade_passes;
    next_step();
}

/// Answers whether the ramp is over.
bool count_ramp_down() {
    // Lowers first and tests afterwards, so a counter set to 31 ends the ramp on its 31st pass. It
    // must not start at 0, which the decrement would step past.
    --mode_record_ptr->ramp_counter();
    return mode_record_ptr->ramp_counter() == 0;
}

// Prepares everything in one pass: the placement, the counter for the falling ramp, the move to
// the next step, a first grey of 0xFF just above the ramp's 248, and the area call. That call
// comes before the falling ramp, so the ramp plays before the wait step first looks for the
// result.
Answer ramp_start_step() {
    SECTION(0x80107B50) {
        scratch_1F800234 = true;
        CALL(resident_8007A810(), 0x80107B50, 2);
        CALL(resident_800798F8(), 0x80107B58, 2);
        CALL(resident_8007B0F0(), 0x80107B60, 2);
        CALL(place_at_start_routine(), 0x80107B68, 12);
        mode_record_ptr->ramp_counter() = fade_passes;
        a3 = mode_record_ptr;
        ++a3.as<ModeRecord>()->step();
        CALL(resident_8007E9C8(gpu::grey(0xFF), 0, 4), 0x80107B98, 7);
        CALL(call_80044BD4_with_area(), 0x80107BB4, 2);
        return done();
    }
}

// Carries the ramp through its steps, one part per pass. The first and last steps leave directly
// through `finish`; the three between them also run the four resident calls after the jump.
Answer five_step_ramp() {
    constexpr Frame one_register_frame{24, 16, ra, s0};  // the shared frame, saved in another order
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> step{v1};

    ROUTINE(0x80107AFC, 10) {
        modes = mode_record_ptr;
        one_register_frame.open();
        step = modes->step();
        if (step >= ramp_step_count) goto finish;
        BLOCK(0x80107B24, 7);
        JUMP(ramp_steps[step])
        CASE(0x80107B40, 4) {
            RUN(0x80107B50, 0x80107BB4, ramp_start_step());
            goto finish;
        }
        CASE(0x80107BBC, 12) {
            s0 = scratchpad;
            // Sent before the counter is lowered, so the first pass shows 248 and the last one 8.
            CALL(send_falling_grey(), 0x80107BEC, 12);
            if (count_ramp_down()) {
                BLOCK(0x80107C1C, 5);
                next_step();
            }
        }
        CASE(0x80107C30, 5) {
            // The wait has no limit of its own: the step stays here, making the common calls each
            // pass, until the byte is set.
            if (scratch_1F80019B) {
                BLOCK(0x80107C44, 8);
                start_ramp();
            }
        }
        CASE(0x80107C64, 13) {
            s0 = scratchpad;
            CALL(send_rising_grey(), 0x80107C98, 12);
            a0 = 0;
            // On the last rising pass the step moves on and this one extra call is made; the
            // common calls below still follow in that pass.
            if (count_ramp_down()) {
                BLOCK(0x80107CC8, 5);
                next_step();
                CALL(resident_80050894(0), 0x80107CDC);
            }
        }
        CASE(0x80107D04, 2) {
            CALL(resident_80074E48(), 0x80107D0C, 8);
            // Leaves the mode, so the common calls are skipped.
            hand_on();
            goto finish;
        }
        END_JUMP

        BLOCK(0x80107CDC, 2);
        // Reached by the falling, waiting and rising steps, whether or not they moved on in this
        // pass.
        CALL(resident_80059C60(), 0x80107CE4, 2);
        CALL(resident_8006EF38(), 0x80107CEC, 2);
        CALL(resident_8007B008(), 0x80107CF4, 2);
        CALL(resident_8003FA1C(), 0x80107CFC, 2);
    finish:
        JOIN(0x80107D2C, 4);
        return one_register_frame.ret();
    }
}

// One pass of either grey ramp, without callers: neither tests the counter afterwards nor touches the step counter.

Answer falling_ramp_pass() {
    ROUTINE(0x80108E58, 15) {
        one_register_frame.open();
        s0 = scratchpad;
        CALL(send_falling_grey(), 0x80108E94, 10);
        // Lowered after the grey is sent, as in the five-step ramp: a counter of 31 sends 248 and
        // leaves 30.
        --mode_record_ptr->ramp_counter();
        return one_register_frame.ret();
    }
}

Answer rising_ramp_pass() {
    ROUTINE(0x80108EBC, 16) {
        one_register_frame.open();
        s0 = scratchpad;
        CALL(send_rising_grey(), 0x80108EFC, 10);
        --mode_record_ptr->ramp_counter();
        return one_register_frame.ret();
    }
}

// ---- the stepped sub-modes ----

enum StepOfThree { starting, middle, waiting };

/// The comparisons by which a stepped sub-mode of three steps picks one.
Answer sort_step(Int step) {
    // The addresses are relative to 0 because the same comparisons occur in two routines. Both
    // callers run them over a range of 0x24 bytes: 80107D60 to 80107D84, and 80107E4C to 80107E70.
    SECTION(0) {
        RUN(0x00, 0x24, section::pass_tree_of_three(step));
        return done();
    }
}

// Starts the area call, spends one pass on the middle step, then waits for the scratchpad byte and
// hands the machine to the stage mode's area block.
Answer run_sub_mode_80107D3C() {
    constexpr Ref<ModeRecord> modes{a0};
    constexpr Int step{v1};

    ROUTINE(0x80107D3C, 9) {
        one_register_frame.open();
        s0 = scratchpad, a1 = 1;
        modes = mode_record_ptr;
        step = modes->step();
        RUN(0x80107D60, 0x80107D84, sort_step(step));
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x80107D8C, 11);
            scratch_1F800234 = true;
            // The step is raised before the call because `modes` is in a0, which the call needs
            // for its first argument.
            ++modes->step();
            CALL(call_80044BD4_with_area(), 0x80107DB8, 2);
        }
        WHEN(middle) {
            BLOCK(0x80107DC0, 2);
            CALL(resident_8003FB84(), 0x80107DC8, 7);
            // Goes through `mode_record_ptr` afresh, as the call above may have changed a0.
            next_step();
        }
        WHEN(waiting) {
            BLOCK(0x80107DE4, 4);
            // resident_8003EA88 is called only while the byte is still clear. Once it is set, no
            // call comes before the hand-on, so `modes` still holds the record.
            if (scratch_1F80019B) {
                BLOCK(0x80107DF4, 5);
                enter_stage_mode(modes, area_block);
            } else {
                BLOCK(0x80107E08, 2);
                CALL(resident_8003EA88(), 0x80107E10);
            }
        }
        BLOCK(0x80107E10, 4);
        return one_register_frame.ret();
    }
}

/// Three steps picked by the comparisons of 80107D3C; the wait step calls resident_8003E894 on every pass.
Answer run_sub_mode_80107E20() {
    // `step` is in s0 here, so the frame also has to save it, along with s1 and s2.
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int step{s0};

    ROUTINE(0x80107E20, 11) {
        frame.open();
        s1 = scratchpad, s2 = 1;
        step = mode_record_ptr->step();
        RUN(0x80107E4C, 0x80107E70, sort_step(step));
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x80107E78, 2);
            CALL(resident_80074BF8(9), 0x80107E80, 2);
            CALL(resident_8003E264(), 0x80107E88, 13);
            next_step();
            scratch_1F800234 = true;
            CALL(call_80044BD4_with_area(), 0x80107EBC, 2);
        }
        WHEN(middle) {
            BLOCK(0x80107EC4, 2);
            CALL(resident_8003E264(), 0x80107ECC, 7);
            next_step();
        }
        WHEN(waiting) {
            BLOCK(0x80107EE8, 2);
            // Comes before the test, so it runs on the final pass as well.
            CALL(resident_8003E894(), 0x80107EF0, 5);
            if (scratch_1F80019B) {
                BLOCK(0x80107F04, 2);
                CALL(resident_80074E48(), 0x80107F0C, 6);
                hand_on();
            }
        }
        JOIN(0x80107F24, 6);
        return frame.ret();
    }
}

/// The six-step sub-mode: a start step for the scratchpad halfword 0x1F800240 plus 26, a middle step that moves on once
/// scratchpad byte 0x1F80019B is set and one that moves on once resident_8003EBE0 answers nonzero, then a second start
/// step for the area, a middle step and the wait step that hands the machine on.
Answer six_step_sub_mode() {
    // Goes through two start-and-wait rounds, the first with the number made from the halfword and
    // the second with the area, so both waits test the same scratchpad byte. Steps that aren't
    // ready leave through `finish` without touching the counter and are repeated on the next pass.
    constexpr Ref<ModeRecord> modes{v0};
    constexpr Var<u32> step{v1};
    constexpr Var<u8> number{a1};
    constexpr Int answer{v0};

    ROUTINE(0x80107F3C, 9) {
        modes = mode_record_ptr;
        small_frame.open();
        step = modes->step();
        if (step >= six_step_table_size) goto finish;
        BLOCK(0x80107F60, 7);
        JUMP(six_step_table[step])
        CASE(0x80107F7C, 2) {
            CALL(resident_80074BF8(9), 0x80107F84, 2);
            CALL(resident_8003E264(), 0x80107F8C, 17);
            scratch_1F800234 = true;
            // `number` is a byte: a halfword of 4 gives 30, while 240 gives 266, which is kept as
            // 10.
            number = scratch_s16_1F800240 + added_to_1F800240;
            next_step();
            // Passes resident_80044F58 and the computed number, where the area call passes
            // resident_800452C0 and the area number.
            CALL(resident_80044BD4(resident_80044F58, number, 0, 1), 0x80107FD0, 2);
        }
        CASE(0x80107FD8, 2) {
            CALL(resident_8003E894(), 0x80107FE0, 5);
            if (!scratch_1F80019B) goto finish;
            BLOCK(0x80107FF4, 7);
            next_step();
            CALL(resident_80074E48(), 0x80108010, 2);
            CALL(resident_8001D71C(9), 0x80108018, 2);
            CALL(resident_8003FB94(), 0x80108020, 2);
        }
        CASE(0x80108028, 2) {
            CALL(resident_8003EBE0(), 0x80108030, 2);
            // `answer` is v0, so it has to be tested before another call replaces it.
            if (!answer) goto finish;
            BLOCK(0x80108038, 2);
            CALL(resident_8001CF2C(), 0x80108040, 2);
            // Shares the step increment at the end of the fifth step instead of having its own.
            goto advance;
        }
        CASE(0x80108048, 2) {
            CALL(resident_80074BF8(8), 0x80108050, 2);
            CALL(resident_8003E264(), 0x80108058, 12);
            next_step();
            CALL(call_80044BD4_with_area(), 0x80108088, 2);
        }
        CASE(0x80108090, 2) {
            // The fifth step never waits: it makes its call and moves on in the same pass.
            CALL(resident_8003E264(), 0x80108098, 1);
        advance:
            JOIN(0x8010809C, 7);
            next_step();
        }
        CASE(0x801080B8, 2) {
            CALL(resident_8003E894(), 0x801080C0, 5);
            // The second round's wait. Its end doesn't raise the step but changes the mode, so the
            // increments in this routine go no higher than 5.
            if (!scratch_1F80019B) goto finish;
            BLOCK(0x801080D4, 2);
            CALL(resident_80074E48(), 0x801080DC, 8);
            hand_on();
        }
        END_JUMP
    finish:
        JOIN(0x801080FC, 4);
        return small_frame.ret();
    }
}

}  // namespace
}  // namespace flow

// Binds each body to its guest address, which must agree with its `ROUTINE` and with the `Routine`
// constant that calls it; this one is the target of `place_at_start_routine`.
BODY(flow, func_801079AC, place_at_start());
BODY(flow, func_80107AFC, five_step_ramp());
BODY(flow, func_80107D3C, run_sub_mode_80107D3C());
BODY(flow, func_80107E20, run_sub_mode_80107E20());
BODY(flow, func_80107F3C, six_step_sub_mode());
BODY(flow, func_80108A60, mode_5_handler());
BODY(flow, func_80108E58, falling_ramp_pass());
BODY(flow, func_80108EBC, rising_ramp_pass());
