// The seven-state actor routine with its spawn, and the turn table steering that it calls. Its run counter moves it
// on at 91 and at 111 runs, and one of its handlers counts presses until five have come within ten runs of each other.
#include "overlays/stage-b/large-record-motions/motions.h"

namespace stage_b_motions {
namespace {

struct SevenStateActor : MainActor {
    FIELD(u8, steering_sub_state, 0x07)  // of the turn table steering; the set-up clears it
    FIELD(s16, step_index, 0x40)
    FIELD(u16, press_counter_40,
          0x40)  // in the press counting handler: the presses in the high byte, the runs since the last in the low
    FIELD(s16, run_counter, 0x42)
    FIELD(s16, saved_58, 0x7E)
};

struct TurnStep : Record {
    static constexpr u32 size = 2;
    FIELD(u8, duration, 0)           // in counted runs
    FIELD(u8, quarter_turn_code, 1)  // the quarter turn to face
};

enum HandlerState { state_0, state_1, state_2, state_3 };
enum Flag177 { flag_177_bit_0 = 1, flag_177_bit_1 = 2 };
constexpr int state_count = 7, set_up_state = 222, threshold_91 = 91, threshold_111 = 111;
constexpr int kind_active_bit_3 = 8;

constexpr Table<u32> state_table{0x80109C3C};
constexpr Array<TurnStep> turn_step_table{0x80140360};
constexpr Routine turn_table_steering_routine{0x801129C0},
    main_actor_stack{0x801196C8};  // here: the spawned record's behaviour routine

// ---- the turn table steering ----

Answer turn_to_step_code(Ref<SevenStateActor> self) {
    constexpr int last_index = 7, approach_step = 128;
    constexpr Int countdown_permission{a1}, c{a0}, f{v1}, t{s0};  // code c, flag f and target t = (2 × f + c) << 10

    SECTION(0x80112A74) {
        BLOCK(0x80112A74, 2);
        IF (countdown_permission == 1, AND(0x80112A7C, 7, --self->step_countdown() == 0)) {
            BLOCK(0x80112A98, 6);
            const u16 index = self->step_index();  // read before the step's store
            self->steering_sub_state() = 1;
            self->step_index() = (index + 1) & last_index;
        }
        JOIN(0x80112AB0, 9);
        s2 = turn_step_table;
        {
            // The index, then the code last reached, then the step's code; the step's address stays in v1.
            const s16 index = self->step_index();
            v0 = self->code_reached();
            v1 = turn_step_table[index];
            c = v1.as<TurnStep>()->quarter_turn_code();
        }
        {
            const bool reached = c == v0;
            v0 = 1;  // in the test's delay slot
            if (reached) return done();
        }
        BLOCK(0x80112AD4, 2);
        f = false;
        if (c == 1) {
            BLOCK(0x80112ADC, 3);
            f = self->byte_147() != 0;
        }
        JOIN(0x80112AE8, 8);
        t = c * quarter_turn + f * half_turn;
        CALL(resident_angle_approach(s16(t), self->turned_heading(), approach_step), 0x80112B08, 5);
        if ((self->turned_heading() = v0) == t) {
            BLOCK(0x80112B1C, 7);
            v0 = turn_step_table[self->step_index()]->quarter_turn_code();
            self->code_reached() = v0;
        }
        return done();
    }
}

/// Turns the heading through a cycle of eight steps of the turn table. Only a1 = 1 lets the step countdown run.
Answer turn_table_steering() {
    enum Step { start, load, run };
    constexpr Frame full_frame{32, 16, s1, ra, s2, s0};  // the shared frame, saved in another order
    constexpr Ref<SevenStateActor> self{s1};
    constexpr Int step{v1};

    STORES(0x801129C4, 0x801129CC, 0x801129D0, 0x801129D4, 0x801129F4, 0x80112A1C, 0x80112A30, 0x80112A38, 0x80112A3C,
           0x80112A44, 0x80112A68, 0x80112A70, 0x80112A88, 0x80112A9C, 0x80112AA8, 0x80112B08, 0x80112B34);
    ROUTINE(0x801129C0, 10) {
        full_frame.open();
        self = a0;
        if (self->byte_02() == 0) {
            BLOCK(0x801129E8, 4);
            self->flags_177() |= flag_177_bit_0;
        }
        JOIN(0x801129F8, 4);
        step = self->steering_sub_state();
        a0 = 1;  // held against a1 when the step turns
        v0 = u32(step) < 2;
        RUN(0x80112A08, 0x80112A2C, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(start, load) {
            if (step == start) {
                BLOCK(0x80112A34, 5);
                const u8 next = self->steering_sub_state() + 1;
                self->step_index() = 0;
                self->code_reached() = 0;
                self->steering_sub_state() = next;
            }
            JOIN(0x80112A48, 11);
            {
                const s16 index = self->step_index();
                v0 = self->steering_sub_state();
                v1 = turn_step_table[index]->duration();
                v0 = v0 + 1;
                self->steering_sub_state() = v0;
                self->step_countdown() = v1;
            }
        }
        WHEN(run) RUN(0x80112A74, 0x80112B1C, turn_to_step_code(self));
        else {
            if (u32(step) > run) v0 = run;  // readied by the test for the run step
            self->steering_sub_state() = start;
        }
        JOIN(0x80112B38, 6);
        return full_frame.ret();
    }
}

// ---- the behaviour record ----

/// Spawns a record that runs main_actor_stack, if the allocator has one.
Answer spawn_behaviour_record() {
    constexpr Ref<Actor> record{a0};

    constexpr Address behaviour_page = 0x80120000;  // the routine's address is formed from it

    SECTION(0) {
        CALL(resident_actor_alloc_alt(2, 3, 1), 0x00, 3);
        record = v0;
        v0 = behaviour_page;
        if (record) {
            BLOCK(0x0C, 8);
            record->behaviour() = main_actor_stack;
            v0 = record->byte_28();
            v1 = 1;  // the value of +3, left in v1 as the game does
            record->byte_02() = 0;
            record->byte_03() = v1;
            v0 = v0 | 0x80;  // left in v0, as the game does
            record->byte_28() = v0;
        }
        return done();
    }
}

Answer behaviour_record_spawner() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x80115F8C, 6) {
        frame.open();
        RUN(0x80115FA4, 0x80115FB0, spawn_behaviour_record());
        JOIN(0x80115FD0, 4);
        return frame.ret();
    }
}

// ---- steps of the first two handlers ----

constexpr Ref<SevenStateActor> self{s0};
constexpr Int answer_80055390{s1};

/// Both are read before either is stored.
void count_run() {
    const u8 flags = self->flags_177();
    const u16 run_counter = self->run_counter();
    self->flags_177() = flags | flag_177_bit_1;
    self->run_counter() = run_counter + 1;
}

Answer object_step() {
    SECTION(0) {
        JOIN(0x00, 3);
        CALL(resident_80055E28(self, 1), 0x0C, 3);
        CALL(resident_80055FBC(self, self->byte_14A()), 0x18, 3);
        CALL(resident_80056B48(self, 0), 0x24, 2);
        CALL(resident_80055D5C(self), 0x2C, 5);
        self->y() += y_step;
        CALL(resident_8005444C(self), 0x40, 2);
        return done();
    }
}

/// Answers whether the handler goes on: resident_80055390 and resident_800558B4 both answered 0.
Answer may_go_on() {
    SECTION(0) {
        CALL(resident_80055390(self), 0x00, 3);
        if ((answer_80055390 = v0)) return done(false);
        BLOCK(0x0C, 2);
        CALL(resident_800558B4(self), 0x14, 2);
        return done(v0 == 0);
    }
}

Answer leave_path() {
    constexpr Int second_argument{a1}, byte_46{v1};

    SECTION(0) {
        BLOCK(0x00, 5);
        byte_46 = self->byte_46();  // read before the stores; held against the state that the set-up requests
        self->state() = main_state_1;
        self->sub_state() = 0;
        if (byte_46 == set_up_state) {
            BLOCK(0x14, 3);
            second_argument = 4;
        } else {
            BLOCK(0x20, 2);
            second_argument = 1;
        }
        JOIN(0x28, 2);
        CALL(resident_80054E80(self, second_argument), 0x30, 4);
        return done();
    }
}

/// The check tail's test: answers whether resident_800559F4 is to be called.
Answer check_tail_test() {
    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(resident_80055C30(self), 0x08, 2);
        if (v0) return done(false);
        BLOCK(0x10, 2);
        return done(!answer_80055390);
    }
}

// ---- the handlers ----

Answer handler_80112B98() {
    constexpr Int countdown_permission{v0};

    SECTION(0x80112BAC) {
        self->speed() = 0;
        CALL(resident_object_change_state(self, set_up_state, 4), 0x80112BAC, 11);
        {
            const u8 next = self->sub_state() + 1;  // read before the stores
            self->turned_heading() = 0;
            self->steering_sub_state() = 0;
            self->run_counter() = 0;
            self->sub_state() = next;
        }
        IF (object_gate_byte, OR(0x80112BD8, 5, self->kind_active_byte() & ActorFlag::flag_0x02)) {
            BLOCK(0x80112BEC, 2);
            self->run_counter() = 0;
        } else {
            BLOCK(0x80112BF4, 4);
            ++self->run_counter();
        }
        RUN(0x80112C04, 0x80112C44, object_step());
        CALL(resident_800532A0(self), 0x80112C4C, 2);
        if (v0) goto finish;
        BLOCK(0x80112C54, 2);
        RUN(0x80112C5C, 0x80112C70, may_go_on());
        if (!passed()) goto finish;
        BLOCK(0x80112C78, 5);
        if (self->byte_14A() & bit_1_of_14A) {
            BLOCK(0x80112C8C, 2);
            CALL(resident_80076D68(self), 0x80112C94, 5);
            if (object_gate_byte) goto finish;
            BLOCK(0x80112CA8, 2);
            CALL(turn_table_steering_routine(self, countdown_permission), 0x80112CB0, 5);
            if (self->run_counter() < threshold_91) goto finish;
            BLOCK(0x80112CC4, 5);
            self->sub_state() = state_2;
            RUN(0x80112CD8, 0x80112CE4, spawn_behaviour_record());
            JOIN(0x80112D04, 5);
            self->flags_177() |= flag_177_bit_1;
        } else {
            RUN(0x80112D18, 0x80112D48, leave_path());
            CALL(resident_800538E0(self, self->position(), 0), 0x80112D58);
        }
    finish:
        BLOCK(0x80112D58, 5);
        if (self->flag_29() & bit_7_of_29) {
            RUN(0x80112D6C, 0x80112D7C, check_tail_test());
            if (passed()) {
                BLOCK(0x80112D84, 2);
                CALL(resident_800559F4(self), 0x80112D8C);
            }
        }
        BLOCK(0x80112D8C, 2);
        CALL(resident_800551C4(self), 0x80112D94, 3);
        return done();
    }
}

Answer handler_80112DA0() {
    SECTION(0x80112DB4) {
        IF (object_gate_byte, OR(0x80112DB4, 5, self->kind_active_byte() & ActorFlag::flag_0x02)) {
            BLOCK(0x80112DC8, 3);
            self->run_counter() = 0;
            self->sub_state() = state_1;
        } else {
            BLOCK(0x80112DD4, 6);
            count_run();
        }
        RUN(0x80112DEC, 0x80112E2C, object_step());
        RUN(0x80112E34, 0x80112E48, may_go_on());
        if (!passed()) goto finish;
        BLOCK(0x80112E50, 5);
        if (self->byte_14A() & bit_1_of_14A) {
            BLOCK(0x80112E64, 2);
            CALL(resident_80076D68(self), 0x80112E6C, 5);
            if (self->run_counter() < threshold_111) goto finish;
            BLOCK(0x80112E80, 9);
            {
                const u16 value_58 = self->half_58();  // read before the stores
                self->sub_state() = state_3;
                self->press_counter_40() = 0;
                self->saved_58() = value_58;
            }
            if (!progress_800BFAD5) {
                BLOCK(0x80112EA4, 2);
                CALL(resident_80022C0C(self, 1), 0x80112EAC);
            }
            BLOCK(0x80112EAC, 5);
            self->kind_active_byte() |= kind_active_bit_3;
        } else {
            RUN(0x80112EC0, 0x80112EF0, leave_path());
            CALL(resident_800538E0(self, self->position(), 0), 0x80112F00);
        }
    finish:
        BLOCK(0x80112F00, 5);
        IF (self->flag_29() & bit_7_of_29, AND(0x80112F14, 4, self->sub_state() != state_3)) {
            RUN(0x80112F24, 0x80112F34, check_tail_test());
            if (passed()) {
                BLOCK(0x80112F3C, 2);
                CALL(resident_800559F4(self), 0x80112F44);
            }
        }
        BLOCK(0x80112F44, 2);
        CALL(resident_800551C4(self), 0x80112F4C, 4);
        return done();
    }
}

/// Counts the presses that come within ten runs of each other; the fifth leaves the state.
Answer count_presses() {
    constexpr int runs_mask = 0xFF, one_press = 0x100, most_runs = 128, longest_gap = 9, presses_needed = 5,
                  bits_0xF0 = 0xF0;
    constexpr Int count{a0}, runs{a1}, pressed{v1};

    SECTION(0x80112F90) {
        count = self->press_counter_40() + 1;
        {
            const u8 flags = self->flags_177();  // read before the count is stored
            self->press_counter_40() = count;
            self->flags_177() = flags | flag_177_bit_1;
        }
        if ((runs = count & runs_mask) >= most_runs) {
            BLOCK(0x80112F90, 1);
            runs = most_runs;
        }
        JOIN(0x80112F94, 21);
        s1 = ~runs_mask;
        self->press_counter_40() = (count & ~runs_mask) | runs;
        ++self->run_counter();
        {
            // The masks are gathered before the buttons are read.
            u16 mask = bits_0xF0 | button_mask_170;
            mask |= input_mask_c;
            mask |= button_mask_174;
            pressed = pad_buttons & mask;
        }
        if (!pressed) {
            BLOCK(0x80113054, 3);
            self->half_58() = self->saved_58();
            return done();
        }
        BLOCK(0x80112FE8, 2);
        CALL(resident_rand(), 0x80112FF0, 10);
        {
            const u16 saved = self->saved_58();  // before the count
            count = self->press_counter_40();
            self->half_58() = saved + ((v0 & 31) - 16) * 4;
        }
        if ((count & runs_mask) > longest_gap) {
            BLOCK(0x8011304C, 2);
            self->press_counter_40() = 0;
            return done();
        }
        BLOCK(0x80113018, 8);
        if (s16(self->press_counter_40() = (count + one_press) & ~runs_mask) >= presses_needed * one_press) {
            BLOCK(0x80113038, 5);
            const u8 flags = self->flags_177();  // read before the sub-state is stored
            self->sub_state() = state_0;
            self->flags_177() = flags & flag_177_bit_1;
        }
        return done();
    }
}

// The spawn handler and the handler at 0x80113168.

Answer handler_801130B8() {
    constexpr int call_id = 35;

    SECTION(0x801130DC) {
        {
            const u8 flags = self->flags_177();  // read before the run counter is stored
            self->run_counter() = threshold_91;
            self->flags_177() = flags | flag_177_bit_1;
        }
        RUN(0x801130DC, 0x801130E8, spawn_behaviour_record());
        JOIN(0x80113108, 4);
        CALL(resident_80074590(call_id, 0, 0), 0x80113118, 2);
        CALL(resident_80053D90(self), 0x80113120, 6);
        self->half_58() = 0;
        self->byte_61() = 0;
        self->byte_146() = 0;
        CALL(resident_800663A8(self, 0), 0x80113138, 2);
        return done();
    }
}

Answer handler_80113168() {
    constexpr Int flag_29{v0};

    SECTION(0x80113188) {
        count_run();
        CALL(resident_80066538(self), 0x80113188, 4);
        flag_29 = self->flag_29();  // read before the store
        self->byte_144() = 0;
        if (flag_29) {
            BLOCK(0x80113198, 2);
            CALL(resident_8005314C(self), 0x801131A0, 9);
            const u16 value_58 = self->half_58();  // read before the stores
            self->speed() = 0;
            self->byte_145() = 0;
            self->half_50() = 0;
            self->byte_148() = 0;
            self->press_counter_40() = 0;
            self->sub_state() = state_3;
            self->saved_58() = value_58;
        }
        JOIN(0x801131C4, 2);
        return done();
    }
}

Answer seven_state_routine() {
    constexpr Frame medium_frame{32, 16, s0, ra, s1};  // the shared frame, saved in another order
    constexpr Int sub_state{v1}, argument_80056C00{a1}, flag_29{v1};

    STORES(0x80112B54, 0x80112B5C, 0x80112B60, 0x80112BA8, 0x80112BB0, 0x80112BB4, 0x80112BB8, 0x80112BC0, 0x80112BF0,
           0x80112C00, 0x80112C40, 0x80112CC4, 0x80112CE8, 0x80112CF4, 0x80112CF8, 0x80112D00, 0x80112D14, 0x80112D1C,
           0x80112D28, 0x80112DC8, 0x80112DD0, 0x80112DE4, 0x80112DE8, 0x80112E28, 0x80112E84, 0x80112E8C, 0x80112E90,
           0x80112EBC, 0x80112EC4, 0x80112ED0, 0x80112F80, 0x80112F8C, 0x80112FA4, 0x80112FB8, 0x80113014, 0x80113020,
           0x8011303C, 0x80113048, 0x80113050, 0x8011305C, 0x80113070, 0x801130B4, 0x801130CC, 0x801130D8, 0x801130EC,
           0x801130F8, 0x801130FC, 0x80113104, 0x80113128, 0x8011312C, 0x80113134, 0x80113154, 0x8011315C, 0x8011317C,
           0x80113184, 0x80113194, 0x801131A8, 0x801131AC, 0x801131B0, 0x801131B4, 0x801131B8, 0x801131BC, 0x801131C0);
    ROUTINE(0x80112B50, 10) {
        medium_frame.open();
        self = a0;
        answer_80055390 = false;
        sub_state = self->sub_state();
        v0 = u32(sub_state) < state_count;
        if (!v0) goto finish;
        BLOCK(0x80112B78, 8);
        sub_state = state_table.address + sub_state * 4;  // the jump leaves the case's slot in v1
        JUMP_OUT((Cell<u32>{u32(sub_state)}), v0)
        CASE(0x80112B98, 5) {
            RUN(0x80112BAC, 0x80112D94, handler_80112B98());
            argument_80056C00 = false;
        }
        CASE(0x80112DA0, 5) {
            RUN(0x80112DB4, 0x80112F4C, handler_80112DA0());
            if (self->sub_state() == state_3) goto with_argument_1;
            BLOCK(0x80112F5C, 2);
            argument_80056C00 = false;
        }
        CASE(0x80112F64, 11) {
            RUN(0x80112F90, 0x80113054, count_presses());
            JOIN(0x80113060, 5);
            {
                const u16 y = self->y();
                flag_29 = self->flag_29();  // read before y is stored
                self->y() = y + y_step;
            }
            if (!flag_29) {
                BLOCK(0x80113074, 2);
                CALL(resident_8005444C(self), 0x8011307C);
            }
        with_argument_1:
            BLOCK(0x8011307C, 2);
            argument_80056C00 = true;
        }
        CASE(0x801130B8, 9) {
            RUN(0x801130DC, 0x80113138, handler_801130B8());
            goto finish;
        }
        CASE(0x80113140, 8) {
            count_run();
            CALL(resident_80066478(self), 0x80113160, 2);
            goto finish;
        }
        CASE(0x80113168, 8) {
            RUN(0x80113188, 0x801131C4, handler_80113168());
            CALL(resident_800551C4(self), 0x801131CC);
        }
        END_JUMP
        JOIN(0x80113084, 2);
        CALL(resident_80056C00(self, argument_80056C00), 0x8011308C, 4);
        IF (self->state() == main_state_0, AND(0x8011309C, 4, self->flag_29())) {
            BLOCK(0x801130AC, 3);
            progress_800BF81E = 1;
        }
    finish:
        BLOCK(0x801131CC, 5);
        return medium_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_motions

BODY(stage_b, func_801129C0, stage_b_motions::turn_table_steering());
BODY(stage_b, func_80112B50, stage_b_motions::seven_state_routine());
BODY(stage_b, func_80115F8C, stage_b_motions::behaviour_record_spawner());
