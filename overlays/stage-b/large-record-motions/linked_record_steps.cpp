// The linked record step routine and its driver: a record coupled to its linked record (+0x158) and placed relative to
// its parent, through a direct dispatch of four steps or a table dispatch of seven; its count and input check, its
// short step routines, and the circular placement routine.
#include "overlays/stage-b/large-record-motions/motions.h"

namespace stage_b_motions {
namespace {

/// The bits of input_bits that the routines test.
constexpr u16 input_bit_0x10 = 0x10, input_bit_0x40 = 0x40, input_bits_0xF0 = 0xF0;

// `turn_rate` is the step of a half turn. `counter` is how far the half turn has come, or the count of the input check.

/// Values of `step` in the direct dispatch, and in the table dispatch.
enum DirectStep { direct_0, direct_1, direct_2, direct_3 };
enum TableStep { table_3 = 3, table_5 = 5, table_6 = 6, table_steps };

enum StateCode { code_39 = 39, code_40, code_52 = 52, code_55 = 55, code_61 = 61 };
enum SecondCode { code_168 = 168, code_169 };
/// Values of resident_80062A30's third argument.
enum Argument80062A30 { argument_0 = 0, argument_69 = 69, argument_129 = 129, argument_133 = 133 };

constexpr int byte_2_to_act = 1, byte_3_table_mode = 98;  // the linked record's: +3 at 98 or more chooses the table
constexpr int table_dispatch_bit = 0x40;                  // in the flag bits +0x17E
constexpr int bit_2 = 4, kept_bits = 3;
constexpr int value_149_14A = 2;                 // what +0x149 and +0x14A are set to: 2, or 3 with side 1
constexpr int countdown_90 = 90, counter_8 = 8;  // the second: at or above the input check's 6
constexpr int call_39 = 39, call_39_third = -70, second_minus_5 = -5, second_minus_3 = -3;

constexpr Table<u32> step_table{0x80109C5C};
constexpr Routine count_and_check_input_routine{0x801131E0}, linked_record_step_routine{0x801133CC};

Call call_80062A30(Ptr<Actor> self, Ptr<Actor> linked, Argument80062A30 argument) {
    return resident_80062A30(self, linked, argument);
}
Call periodic_call(s32 second) { return resident_80074590(call_39, second, call_39_third); }
bool call_is_due() { return (tick_half & 3) == 0; }
bool masked_input(Cell<u16> mask) { return input_bits & mask; }

// The kind/active byte is read before the stores that precede its own.

void ready_state_55(Ptr<MainActor> self) {
    const u8 kind = self->kind_active_byte();
    self->step() = direct_0;
    self->turn_rate() = 0;
    self->counter() = 0;
    self->kind_active_byte() = kind | bit_2;
}

/// The two callers keep the kind/active byte and the new step in registers of their own.
void end_half_turn(Ptr<MainActor> self, Int kind, Int step) {
    kind = self->kind_active_byte();
    step = direct_3;
    self->counter() = 0;
    self->step() = step;
    self->turn_rate() = 0;
    kind = kind & kept_bits;
    self->kind_active_byte() = kind;
}

/// Turning to side 1 stores the side before it reads the base heading; turning to side 0 reads the base heading first.
void turn_to_side(Ptr<MainActor> self, s32 side) {
    s16 base_heading = 0;
    if (!side) base_heading = self->base_heading();
    self->side() = side;
    if (side) base_heading = self->base_heading();
    self->byte_149() = value_149_14A | side;
    self->byte_14A() = value_149_14A | side;
    self->heading() = base_heading + side * half_turn;
}

/// Blocks 4, `count`: RUN(first, first + 0x10, ...).
Answer state_and_80062A30(Ref<MainActor> self, Ref<Actor> linked, StateCode object_state, Argument80062A30 argument,
                          int count) {
    SECTION(0) {
        CALL(resident_object_change_state(self, object_state, 0), 0x00, 4);
        CALL(call_80062A30(self, linked, argument), 0x10, count);
        return done();
    }
}

/// One run of a half turn. Answers whether it has come past half a turn.
Answer half_turn_run(Ref<MainActor> self) {
    constexpr Int rate{v1}, heading{v0}, side{a1}, byte_15C{a0};

    SECTION(0) {
        {
            const u16 turned = self->counter();
            rate = self->turn_rate();
            side = self->side();
            byte_15C = self->byte_15C();
            self->counter() = turned + rate;
        }
        if (side == byte_15C) {
            BLOCK(0x00, 3);
            heading = self->heading() - rate;
        } else {
            BLOCK(0x0C, 4);
            heading = self->heading() + self->turn_rate();
        }
        JOIN(0x1C, 6);
        self->heading() = heading;
        v0 = s16(self->counter()) <= half_turn;  // the test, left in v0
        if (v0) return done(false);
        BLOCK(0x34, 4);
        if (self->side() == 0) {
            BLOCK(0x44, 9);
            turn_to_side(self, 1);
        } else {
            BLOCK(0x68, 5);
            turn_to_side(self, 0);
        }
        return done(true);
    }
}

/// Raises the counter and, by input_bits and the side, may request state 55, 168, 52 or 61; with none requested and
/// the counter at 151, writes 72 to progress_800BF840.
Answer count_and_check_input() {
    constexpr Frame medium_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> linked{s1};
    constexpr int count_6 = 6, count_151 = 151, code_72 = 72;

    ROUTINE(0x801131E0, 14) {
        medium_frame.open();
        self = a0, linked = a1;
        if (++self->counter() >= count_6) {
            IF (AT(0x80113218, 8, masked_input(input_mask_a)), AND(0x80113238, 4, self->side() == 0))
                goto state_55_request;
            BLOCK(0x80113248, 7);
            if (masked_input(input_mask_b)) {
                BLOCK(0x80113264, 4);
                if (self->side() != 1) goto no_state_55;
                BLOCK(0x80113274, 1);
            state_55_request:
                JOIN(0x80113278, 9);
                ready_state_55(self);
                CALL(resident_object_change_state(self, code_55, 0), 0x8011329C, 2);
                goto finish;
            }
        }
        BLOCK(0x801132A4, 1);
    no_state_55:
        JOIN(0x801132A8, 7);
        IF (masked_input(input_mask_a), AND(0x801132C4, 4, self->side() == 1)) goto state_168_request;
        IF (AT(0x801132D4, 8, masked_input(input_mask_b)), AND(0x801132F4, 4, self->side() == 0)) {
            BLOCK(0x80113304, 1);
        state_168_request:
            JOIN(0x80113308, 5);
            self->step() = table_6;
            CALL(resident_object_change_state(self, code_168, 0), 0x8011331C, 2);
        } else IF (AT(0x80113324, 5, input_bits & input_bit_0x10)) {
            BLOCK(0x80113338, 5);
            self->step() = table_5;
            RUN(0x8011334C, 0x8011335C, state_and_80062A30(self, linked, code_52, argument_0, 2));
        } else IF (AT(0x80113364, 3, input_bits & input_bit_0x40)) {
            BLOCK(0x80113370, 5);
            self->step() = table_5;
            RUN(0x80113384, 0x80113394, state_and_80062A30(self, linked, code_61, argument_129, 2));
        } else {
            BLOCK(0x8011339C, 5);
            v0 = self->counter() < count_151;
            v1 = progress_page;  // readied for the byte, left at the return
            if (!v0) {
                BLOCK(0x801133B0, 2);
                v0 = code_72;
                progress_800BF840 = v0;
            }
        }
    finish:
        JOIN(0x801133B8, 5);
        return medium_frame.ret();
    }
}

// ---- the step routine ----

/// What is left to do after a step. `state_change` takes the two registers below.
enum Remainder { nothing, call_80076D68, state_change, state_169 };

constexpr Ref<MainActor> self{s1};
constexpr Ref<Actor> linked{s0};
constexpr Int object_state{a1}, second_argument{a2}, step{v1};

constexpr Address bit_0x10_requests = 0x801138BC, bit_0x40_requests = 0x801138F4;

Answer direct_dispatch() {
    constexpr Int half_turn_done{a0};

    SECTION(0x80113420) {
        BLOCK(0x80113420, 4);
        step = self->step();
        RUN(0x80113430, 0x80113458, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(direct_0) {
            BLOCK(0x80113460, 2);
            CALL(resident_80063098(self), 0x80113468, 2);
            CALL(resident_80076D68(self), 0x80113470, 2);
            goto argument_69_call;
        }
        WHEN(direct_1) {
            BLOCK(0x80113478, 2);
            CALL(resident_80076D68(self), 0x80113480, 7);
            RUN(0x8011349C, 0x80113504, half_turn_run(self));
            if ((half_turn_done = passed())) {
                JOIN(0x80113518, 8);
                half_turn_done = true;
                end_half_turn(self, v1, v0);
            }
            JOIN(0x80113538, 2);
            if (half_turn_done) {
                BLOCK(0x80113540, 3);
                CALL(call_80062A30(self, linked, argument_133), 0x8011354C, 2);
            } else {
            argument_69_call:
                BLOCK(0x80113554, 3);
                CALL(call_80062A30(self, linked, argument_69), 0x80113560, 2);
            }
        }
        WHEN(direct_2) {
            BLOCK(0x80113568, 11);
            const u8 kind = self->kind_active_byte();
            self->step() = direct_0;
            self->turn_rate() = 0;
            self->byte_5E() = 0;
            self->counter() = 0;
            self->kind_active_byte() = kind | bit_2;
            object_state = code_41, second_argument = 4;
            return done(state_change);
        }
        WHEN(direct_3) {
            BLOCK(0x80113594, 3);
            RUN(0x801135A0, 0x801135B0, state_and_80062A30(self, linked, code_61, argument_133, 6));
            if (call_is_due()) {
                BLOCK(0x801135C8, 3);
                CALL(periodic_call(second_minus_3), 0x801135D4, 2);
            }
            return done(call_80076D68);
        }
        return done(nothing);
    }
}

Answer continuation_80113730() {
    SECTION(0x80113738) {
        CALL(resident_80076D68(self), 0x80113738, 6);
        if (input_bits & input_bit_0x10) {
            BLOCK(0x80113750, 5);
            if (call_is_due()) {
                BLOCK(0x80113764, 4);
                CALL(periodic_call(second_minus_5), 0x80113774, 2);
            }
            return continue_at(bit_0x10_requests);
        }
        BLOCK(0x8011377C, 3);
        if (input_bits & input_bit_0x40) {
            BLOCK(0x80113788, 5);
            if (call_is_due()) {
                BLOCK(0x8011379C, 4);
                CALL(periodic_call(second_minus_3), 0x801137AC, 2);
            }
            return continue_at(bit_0x40_requests);
        }
        BLOCK(0x801137B4, 8);
        self->step() = table_3;
        self->counter() = counter_8;
        CALL(resident_object_change_state(self, code_41, 4), 0x801137D4, 3);
        self->countdown() = countdown_90;
        return done(nothing);
    }
}

Answer continuation_801137E0() {
    SECTION(0x801137F8) {
        if (!(input_bits & input_bits_0xF0)) return done(state_169);
        IF (AT(0x801137F8, 6, masked_input(input_mask_a)), AND(0x80113810, 4, self->side() == 0)) {
            // The state 55 request is written once for each side.
            BLOCK(0x80113820, 10);
            ready_state_55(self);
            object_state = code_55, second_argument = 0;
            return done(state_change);
        }
        BLOCK(0x80113848, 7);
        if (!masked_input(input_mask_b)) {
            BLOCK(0x8011389C, 1);
        } else IF (AT(0x80113864, 4, self->side() == 1)) {
            BLOCK(0x80113874, 10);
            ready_state_55(self);
            object_state = code_55, second_argument = 0;
            return done(state_change);
        }
        JOIN(0x801138A0, 5);
        if (input_bits & input_bit_0x10) {
            BLOCK(0x801138B4, 2);
            self->step() = table_5;
            JOIN(0x801138BC, 3);  // bit_0x10_requests
            RUN(0x801138C8, 0x801138D8, state_and_80062A30(self, linked, code_52, argument_0, 2));
            return done(nothing);
        }
        BLOCK(0x801138E0, 3);
        if (!(input_bits & input_bit_0x40)) return done(call_80076D68);
        BLOCK(0x801138EC, 2);
        self->step() = table_5;
        JOIN(0x801138F4, 3);  // bit_0x40_requests
        RUN(0x80113900, 0x80113910, state_and_80062A30(self, linked, code_61, argument_129, 2));
        return done(nothing);
    }
}

/// The table dispatch on the step byte.
Answer table_dispatch() {
    SECTION(0x801135DC) {
        BLOCK(0x801135DC, 5);
        if ((step = self->step()) >= table_steps) return done(nothing);
        BLOCK(0x801135F0, 7);
        step = step_table.address + step * 4;  // the jump leaves the step's slot in v1
        JUMP((Cell<u32>{u32(step)}), v0)
        CASE(0x8011360C, 2) {
            CALL(resident_80063098(self), 0x80113614, 2);
            return done(call_80076D68);
        }
        CASE(0x8011361C, 2) {
            CALL(resident_80063158(self), 0x80113624, 2);
            return done(call_80076D68);
        }
        CASE(0x8011362C, 6) {
            self->byte_5E() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, code_41, 4), 0x80113644, 12);
            v0 = self->step();
            v1 = countdown_90;
            self->countdown() = v1;
            self->step() = v0 + 1;
            ENTRY(0x80113658, 7);
            if (--self->countdown() != 0) goto count_and_check;
            BLOCK(0x80113674, 6);
            v0 = self->step();
            v1 = countdown_90;
            self->countdown() = v1;
            self->step() = v0 + 1;
            CALL(resident_rand(), 0x8011368C, 3);
            if (v0 & 1) {
                BLOCK(0x801136A0, 1);
                object_state = code_39;
            } else {
                BLOCK(0x80113698, 2);
                object_state = code_40;
            }
            JOIN(0x801136A4, 1);
            second_argument = 0;
        }
        ALSO(0x80113658);
        CASE(0x801136C4, 7) {
            if (--self->countdown() != 0) goto count_and_check;
            BLOCK(0x801136E0, 5);
            --self->step();
            CALL(resident_rand(), 0x801136F4, 9);
            {
                const s32 next_countdown = countdown_90 + 30 * (v0 & 3);
                v0 = self->counter() < counter_8;
                self->countdown() = next_countdown;
            }
            if (v0) {
                BLOCK(0x80113718, 2);
                self->counter() = counter_8;
            }
            JOIN(0x80113720, 4);
            object_state = code_41, second_argument = 4;
        }
        CASE(0x80113730, 2) {
            RUN(0x80113738, 0x801137D4, continuation_80113730());
            return done(verdict());
        }
        CASE(0x801137E0, 6) {
            RUN(0x801137F8, 0x80113910, continuation_801137E0());
            return done(verdict());
        }
        END_JUMP_WITH_WORD
        JOIN(0x801136A8, 2);
        CALL(resident_object_change_state(self, object_state, second_argument), 0x801136B0, 1);
    count_and_check:
        JOIN(0x801136B4, 2);
        CALL(count_and_check_input_routine(self, linked), 0x801136BC, 2);
        return done(call_80076D68);
    }
}

/// With a2 set, the record is only placed. a3 chooses the table dispatch.
Answer linked_record_step() {
    constexpr Frame full_frame{32, 16, s1, s0, ra, s2};  // the shared frame, saved in another order
    constexpr Int skip_flag{a2}, table_mode{a3};
    constexpr Ref<ParentRecord> parent{s2};

    ROUTINE(0x801133CC, 9) {
        full_frame.open();
        self = a0, linked = a1;
        self->byte_160() = 0;
        if (skip_flag) goto place;
        IF (AT(0x801133F0, 2, table_mode), OR(0x801133F8, 5, progress_800BFE56_bit_0x10()),
            OR(0x8011340C, 5, self->flag_word() & table_dispatch_bit)) {
            RUN(0x801135DC, 0x80113910, table_dispatch());
        } else {
            RUN(0x80113420, 0x801135D4, direct_dispatch());
        }
        SELECT(verdict())
        WHEN(call_80076D68) {
            BLOCK(0x80113918, 2);
            CALL(resident_80076D68(self), 0x80113920, 2);
        }
        WHEN(state_169) {
            BLOCK(0x80113928, 9);
            self->countdown() = countdown_90;
            self->counter() = counter_8;
            self->step() = table_3;
            object_state = code_169, second_argument = 0;
            goto change_state;
        }
        WHEN(state_change) {
        change_state:
            JOIN(0x8011394C, 2);
            CALL(resident_object_change_state(self, object_state, second_argument), 0x80113954);
        }
    place:
        BLOCK(0x80113954, 4);
        v0 = self->linked_record();
        parent = self->parent_record();
        if (v0) {
            BLOCK(0x80113964, 7);
            RUN(0x80113980, 0x801139A8, place_round_parent(self, parent, 8, &t0));
        }
        JOIN(0x801139C8, 11);
        // As place_at_parent_height, leaving the height above the parent in v1 and the whole sum in v0 as the game
        // does.
        v0 = u16(parent->y());
        v1 = u16(self->height_above_parent());
        v0 = v0 + v1;
        self->y() = v0;
        return full_frame.ret();
    }
}

/// Runs the step routine when the linked record's +2 is 1. Answers whether the direct dispatch handled the record.
Answer linked_record_driver() {
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> linked{a1};
    constexpr Int skip_flag{a2}, direct_handled{v0};

    ROUTINE(0x80115EF0, 11) {
        small_frame.open();
        self = a0, skip_flag = a1;
        linked = self->linked_record();
        v1 = linked->byte_02();  // left in v1 when it is not 1
        direct_handled = false;
        if (v1 != byte_2_to_act) goto finish;
        BLOCK(0x80115F1C, 5);
        v0 = linked->byte_03() < byte_3_table_mode;  // the test, which the linked_record_step finds in v0
        if (!v0) {
            BLOCK(0x80115F30, 2);
            CALL(linked_record_step_routine(self, linked, skip_flag, true), 0x80115F38, 2);
            direct_handled = false;
            goto finish;
        }
        BLOCK(0x80115F40, 3);
        CALL(linked_record_step_routine(self, linked, skip_flag, false), 0x80115F4C, 6);
        direct_handled = false;
        if (progress_800BFE56_bit_0x10()) goto finish;
        BLOCK(0x80115F64, 5);
        v1 = self->flag_word() & table_dispatch_bit;
        direct_handled = true;
        if (v1) {
            BLOCK(0x80115F78, 1);
            direct_handled = false;
        }
    finish:
        JOIN(0x80115F7C, 4);
        return small_frame.ret();
    }
}

// ---- short step routines ----

Answer direct_step_3_requests() {
    constexpr Ref<MainActor> self{s0};
    constexpr Ref<Actor> linked{s1};

    ROUTINE(0x80115FE0, 9) {
        medium_frame.open();
        self = a0, linked = a1;
        RUN(0x80116004, 0x80116014, state_and_80062A30(self, linked, code_61, argument_133, 6));
        v0 = tick_half & 3;  // left for the caller when no resident_80074590 call is due
        a0 = call_39;        // readied on either way
        if (!v0) {
            BLOCK(0x8011602C, 3);
            CALL(periodic_call(second_minus_3), 0x80116038);
        }
        BLOCK(0x80116038, 5);
        return medium_frame.ret();
    }
}

/// The turning step of direct step 1. Answers whether the half turn has ended.
Answer half_turn_step() {
    constexpr Ref<MainActor> self{a2};

    ROUTINE(0x8011604C, 8) {
        self = a0;
        RUN(0x8011606C, 0x801160D4, half_turn_run(self));
        if (passed()) {
            JOIN(0x801160E8, 9);
            end_half_turn(self, a0, v1);
            return ret(true);
        }
        BLOCK(0x8011610C, 2);
        return ret(false);
    }
}

// ---- the circular placement ----

void end_circular_placement(Ptr<MainActor> self) {
    constexpr int end_angle = 3 * quarter_turn;

    const u8 kind = self->kind_active_byte();  // the kind/active byte, read before the stores
    self->byte_149() = value_149_14A;
    self->byte_14A() = value_149_14A;
    self->angle_56() = end_angle;
    self->base_heading() = end_angle;
    self->byte_2A() = 1;
    self->byte_147() = 0;
    set_state(self, main_state_4);
    self->byte_61() = 0;
    self->kind_active_byte() = kind & kept_bits;
}

/// Turns the angle +0x56 back by a step that shrinks by 32 down to 32 and places the record on the circle round its
/// parent; once the angle has passed below -1023 it ends the motion with +5 = 4.
Answer circular_placement() {
    constexpr Frame full_frame{32, 16, s2, ra, s1, s0};  // the shared frame, saved in another order
    constexpr Ref<MainActor> self{s2};
    constexpr Ref<ParentRecord> parent{s1};
    enum SubState { start, turning };
    constexpr int step_at_start = 256, step_less = 32, least_step = 32;
    constexpr Int A{v1};          // the angle after this call's turn, from which the placement angle t is formed
    constexpr Int sub_state{v1};  // the record's +7

    ROUTINE(0x80113FA4, 10) {
        full_frame.open();
        self = a0;
        if ((sub_state = self->byte_07()) == start) {
            BLOCK(0x80113FDC, 6);
            const u8 sub_state_read = self->byte_07();  // read again, before it and the angle are stored
            self->angle_step() = step_at_start;
            self->angle_56() = 0;
            self->byte_07() = sub_state_read + 1;
        } else IF (AT(0x80113FCC, 2, sub_state != turning)) {
            BLOCK(0x80113FD4, 2);
            goto finish;
        }
        JOIN(0x80113FF4, 9);
        if ((self->angle_step() -= step_less) < least_step) {
            BLOCK(0x80114018, 1);
            self->angle_step() = least_step;
        }
        JOIN(0x8011401C, 9);
        A = self->angle_56();
        A -= self->angle_step();
        self->angle_56() = A;
        if (s16(A) <= -quarter_turn) {
            BLOCK(0x80114040, 18);
            end_circular_placement(self);
        } else {
            BLOCK(0x80114088, 6);
            parent = self->parent_record();
            RUN(0x801140A0, 0x801140C8, place_round_parent(self, parent, 13, &a1, &A));
            place_at_parent_height(self, parent);
        }
    finish:
        JOIN(0x801140FC, 2);
        CALL(resident_80076D68(self), 0x80114104, 6);
        return full_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_motions

BODY(stage_b, func_801131E0, stage_b_motions::count_and_check_input());
BODY(stage_b, func_801133CC, stage_b_motions::linked_record_step());
BODY(stage_b, func_80113FA4, stage_b_motions::circular_placement());
BODY(stage_b, func_80115EF0, stage_b_motions::linked_record_driver());
BODY(stage_b, func_80115FE0, stage_b_motions::direct_step_3_requests());
BODY(stage_b, func_8011604C, stage_b_motions::half_turn_step());
