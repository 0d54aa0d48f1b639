// The typed set-up and finish actor: tables in the overlay's data choose by its type which of four blocks sets it up,
// steps it and finishes it. Beside it stand the four of its blocks that are routines of their own, the model set-up and
// counter steps (which do what its third set-up and finish blocks do), its spawner and a wrapper of
// resident_8004C0E4.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_b_assets;

/// The calls of a finish block: resident_8004D4C4 with its a0 follows only when the tested call does not answer
/// negative.
struct FinishCalls {
    Routine tested;
    s32 tested_a0, a0_8004D4C4;
};

constexpr FinishCalls block_1_finish{resident_80040B48, 97, 82}, block_2_finish{resident_80040B48, 133, 148},
    block_3_finish{resident_80040C00, 102, 63};

/// Values of the main state +4.
enum MainState { set_up_state, step_state, finish_state, resident_step_state };

/// The a1 that the blocks hand to resident_8004B354 and resident_8004B374.
enum ResidentA1 : s32 { argument_0, argument_1 };

constexpr int type_count = 5, spawned_types = 4, block_4_type = 4, block_4_first_type = 38;
constexpr int block_1_a2 = 55, block_1_byte_0B = 15, block_2_a2 = 10, block_3_a2 = 11;
constexpr int half_7A_value = 7168;
constexpr int value_32 = 32, value_64 = 64, value_128 = 128, block_2_zone = 7;
constexpr int block_2_finish_bit = 0x10;  // in progress_800BF939

constexpr Table<u32> set_up_table{0x80109D6C}, step_table{0x80109D84}, finish_table{0x80109D9C};
constexpr Routine typed_actor_behaviour_routine{0x80118A8C};

constexpr Frame frame{24, 16, s0, ra};
struct TypedActor : TableSetUpActor {
    FIELD(u8, type, 0x03)
};

constexpr Ref<TypedActor> self{s0};
constexpr Int type{v1}, set_up_answer{v0}, test_answer{v0}, first_answer{v0};

void block_1_stores() {
    self->byte_0B() = block_1_byte_0B;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->byte_0D() = 0;
}

Call set_factors_and_call_80077B38(s32 a2_80077B38) {
    self->byte_0B() = set_up_17;
    set_halves_7A(self, half_7A_value);
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->half_5C() = 0;
    self->byte_0D() = 0;
    return call_80077B38_with_table(self, a2_80077B38);
}

void block_2_stores() {
    self->zone() = block_2_zone;
    self->kind_active_byte() = ActorFlag::bit_0x01;
}

/// The halfwords +0x80 to +0x86, in that order: 32, 64, then half the last and the last.
void set_halves_80_to_86(s32 half_86) {
    self->half_80() = value_32;
    self->half_82() = 2 * value_32;
    self->half_84() = half_86 / 2;
    self->half_86() = half_86;
}

void block_3_stores() {
    self->kind_active_byte() = ActorFlag::bit_0x01;
    set_halves_80_to_86(value_64);
}

/// Adds 1 to the 2-bit field of type_counters that +0x03 numbers (the actor's type; the counter step's field k). A full
/// counter carries into the next.
void add_to_field() { type_counters += 1u << (2 * self->type() & 31); }

/// Says whether the tested call answered not negative.
Answer finish_calls(FinishCalls calls) {
    SECTION(0) {
        CALL(calls.tested(calls.tested_a0), 0x00, 2);
        if (first_answer < 0) return done(false);
        BLOCK(0x08, 2);
        CALL(resident_8004D4C4(calls.a0_8004D4C4, 1), 0x10, 2);
        return done(true);
    }
}

/// The same calls in the standalone bodies of the first two finish blocks.
Answer standalone_finish_calls(FinishCalls calls) {
    SECTION(0) {
        CALL(calls.tested(calls.tested_a0), 0x00, 2);
        if (first_answer < 0) return done(false);
        BLOCK(0x08, 3);
        CALL(resident_8004D4C4(calls.a0_8004D4C4, 1), 0x14, 2);
        return done(true);
    }
}

// ---- the behaviour ----

/// It runs once: a block 1 whose resident_80051B70 answers nonzero is not tried again.
Answer set_up() {
    constexpr Int half_86{v0};
    constexpr Var<ResidentA1> resident_a1{a1};

    SECTION(0x80118AE0) {
        BLOCK(0x80118AE0, 5);
        type = self->type();
        self->main_state() = step_state;
        if (type >= type_count) return done();
        BLOCK(0x80118AF4, 8);
        JUMP_OUT(set_up_table[type])
        CASE(0x80118B14, 4) {
            CALL(resident_80051B70(self, set_up_argument, block_1_a2), 0x80118B24, 2);
            if (set_up_answer) return done();
            BLOCK(0x80118B2C, 12);
            block_1_stores();
            half_86 = value_64;
            resident_a1 = argument_1;
            goto store_halves_80_to_86;
        }
        CASE(0x80118B5C, 18) {
            CALL(set_factors_and_call_80077B38(block_2_a2), 0x80118BA4, 12);
            block_2_stores();
            half_86 = value_128;
            resident_a1 = argument_0;
        store_halves_80_to_86:
            self->half_80() = value_32;
            self->half_82() = 2 * value_32;
            self->half_84() = half_86 / 2;
            JOIN(0x80118BD4, 2);
            self->half_86() = half_86;
            CALL(resident_8004B354(self, resident_a1), 0x80118BDC, 2);
        }
        CASE(0x80118BE4, 18) {
            CALL(set_factors_and_call_80077B38(block_3_a2), 0x80118C2C, 9);
            block_3_stores();
        }
        CASE(0x80118C50, 4) {
            self->type() = block_4_first_type;
            CALL(resident_8004A828(self), 0x80118C60, 10);
            self->type() = block_4_type;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->zone() = 0;
            CALL(resident_80041194(self, value_32, 0, 0), 0x80118C88, 2);
        }
        END_JUMP
        return done();
    }
}

Answer step() {
    SECTION(0x80118C90) {
        BLOCK(0x80118C90, 5);
        type = self->type();
        if (type >= type_count) return done();
        BLOCK(0x80118CA4, 7);
        JUMP(step_table[type])
        CASE(0x80118CC0, 2) {
            CALL(resident_8007778C(self), 0x80118CC8, 2);
            if (!test_answer) return done();
            BLOCK(0x80118CD0, 2);
            CALL(resident_800517F8(self), 0x80118CD8, 3);
            CALL(resident_8004B374(self, argument_1), 0x80118CE4, 2);
        }
        CASE(0x80118CEC, 2) {
            CALL(resident_8007778C(self), 0x80118CF4, 2);
            if (test_answer) goto call_with_0;
            BLOCK(0x80118CFC, 2);
        }
        CASE(0x80118D04, 2) CALL(resident_8007778C(self), 0x80118D0C, 2);
        CASE(0x80118D14, 2) {
            CALL(resident_8007778C(self), 0x80118D1C, 1);
        call_with_0:
            JOIN(0x80118D20, 2);
            CALL(resident_8004B374(self, argument_0), 0x80118D28, 2);
        }
        END_JUMP_WITH_WORD
        return done();
    }
}

Answer finish() {
    constexpr Int answer_8004A3D4{v0};

    SECTION(0x80118D30) {
        BLOCK(0x80118D30, 5);
        type = self->type();
        if (type >= type_count) return done();
        BLOCK(0x80118D44, 7);
        JUMP(finish_table[type])
        CASE(0x80118D60, 2) {
            RUN(0x80118D68, 0x80118D78, finish_calls(block_1_finish));
            if (passed()) {
                CALL(resident_8004B0D8(self), 0x80118D80, 2);
                goto enter_state_3;
            }
        }
        CASE(0x80118D88, 2) {
            RUN(0x80118D90, 0x80118DA0, finish_calls(block_2_finish));
            if (passed()) {
                CALL(resident_8004B0D8(self), 0x80118DA8, 7);
                progress_800BF939 |= block_2_finish_bit;
            }
        }
        CASE(0x80118DC4, 2) {
            RUN(0x80118DCC, 0x80118DDC, finish_calls(block_3_finish));
            if (passed()) {
                CALL(resident_8004B0D8(self), 0x80118DE4, 9);
                add_to_field();
            }
        }
        CASE(0x80118E14, 2) {
            CALL(resident_8004A3D4(self), 0x80118E1C, 2);
            if (answer_8004A3D4) {
                BLOCK(0x80118E24, 5);
                ++self->main_state();
            }
            return done();
        }
        END_JUMP_WITH_WORD
        JOIN(0x80118E08, 1);
    enter_state_3:
        JOIN(0x80118E0C, 2);
        self->main_state() = resident_step_state;
        return done();
    }
}

Answer typed_actor_behaviour() {
    constexpr Int main_state{v1};

    ROUTINE(0x80118A8C, 8) {
        frame.open();
        self = a0;
        a0 = 1;
        main_state = self->main_state();
        RUN(0x80118AAC, 0x80118AD8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up_state) RUN(0x80118AE0, 0x80118C88, set_up());
        WHEN(step_state) RUN(0x80118C90, 0x80118D28, step());
        WHEN(finish_state) RUN(0x80118D30, 0x80118E24, finish());
        WHEN(resident_step_state) {
            BLOCK(0x80118E38, 2);
            CALL(resident_8007A624(self), 0x80118E40);
        }
        BLOCK(0x80118E40, 4);
        return frame.ret();
    }
}

// ---- its blocks as routines of their own, and the model set-up and counter steps ----

Answer set_up_block_1() {
    ROUTINE(0x80118E50, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, set_up_argument, block_1_a2), 0x80118E6C, 2);
        if (!set_up_answer) {
            BLOCK(0x80118E74, 13);
            block_1_stores();
            set_halves_80_to_86(value_64);
            CALL(resident_8004B354(self, argument_1), 0x80118EA8);
        }
        BLOCK(0x80118EA8, 4);
        return frame.ret();
    }
}

Answer finish_block_1() {
    ROUTINE(0x80118EB8, 6) {
        frame.open();
        self = a0;
        RUN(0x80118ED0, 0x80118EE4, standalone_finish_calls(block_1_finish));
        if (passed()) CALL(resident_8004B0D8(self), 0x80118EEC, 1);
        JOIN(0x80118EF0, 5);
        self->main_state() = resident_step_state;
        return frame.ret();
    }
}

Answer set_up_block_2() {
    ROUTINE(0x80118F04, 21) {
        frame.open();
        self = a0;
        CALL(set_factors_and_call_80077B38(block_2_a2), 0x80118F58, 14);
        block_2_stores();
        set_halves_80_to_86(value_128);
        CALL(resident_8004B354(self, argument_0), 0x80118F90, 4);
        return frame.ret();
    }
}

Answer finish_block_2() {
    ROUTINE(0x80118FA0, 6) {
        frame.open();
        self = a0;
        RUN(0x80118FB8, 0x80118FCC, standalone_finish_calls(block_2_finish));
        if (passed()) {
            CALL(resident_8004B0D8(self), 0x80118FD4, 7);
            progress_800BF939 |= block_2_finish_bit;
        }
        JOIN(0x80118FF0, 5);
        self->main_state() = resident_step_state;
        return frame.ret();
    }
}

Answer model_set_up_step() {
    ROUTINE(0x80119080, 21) {
        frame.open();
        self = a0;
        CALL(set_factors_and_call_80077B38(block_3_a2), 0x801190D4, 12);
        block_3_stores();
        v0 = value_64;  // as its last store leaves it
        return frame.ret();
    }
}

/// Byte +0x03 is the number of the 2-bit field of type_counters that it counts in.
Answer counter_step() {
    ROUTINE(0x80119104, 6) {
        frame.open();
        self = a0;
        RUN(0x8011911C, 0x8011912C, finish_calls(block_3_finish));
        if (passed()) {
            CALL(resident_8004B0D8(self), 0x80119134, 9);
            add_to_field();
        } else {
            a0 = block_3_finish.a0_8004D4C4;  // readied for the second call before the answer is tested
        }
        JOIN(0x80119158, 6);
        self->main_state() = resident_step_state;
        v0 = resident_step_state;  // as its last store leaves it
        return frame.ret();
    }
}

// ---- spawning ----

/// Makes a typed actor of one of the first four types at the caller record's position, and returns it or 0.
Answer spawn_typed_actor() {
    constexpr Ref<Actor> caller{s0};
    constexpr Ref<TypedActor> spawned{v1};

    ROUTINE(0x80119004, 8) {
        frame.open();
        caller = a0;
        CALL(resident_actor_alloc(caller, 0, 5, 3), 0x80119024, 3);
        spawned = v0;
        if (spawned) {
            BLOCK(0x80119030, 15);
            spawned->behaviour() = typed_actor_behaviour_routine;
            spawned->type() = caller->variant() % spawned_types;
            copy_position(spawned, caller);
        } else {
            BLOCK(0x8011906C, 1);
        }
        JOIN(0x80119070, 4);
        return frame.ret();
    }
}

Answer hand_to_8004C0E4() {
    constexpr Frame small_frame{24, 16, ra};

    ROUTINE(0x80119588, 5) {
        small_frame.open();
        CALL(resident_8004C0E4(a0, 0, 0), 0x8011959C, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80118A8C, typed_actor_behaviour());
BODY(stage_b, func_80118E50, set_up_block_1());
BODY(stage_b, func_80118EB8, finish_block_1());
BODY(stage_b, func_80118F04, set_up_block_2());
BODY(stage_b, func_80118FA0, finish_block_2());
BODY(stage_b, func_80119004, spawn_typed_actor());
BODY(stage_b, func_80119080, model_set_up_step());
BODY(stage_b, func_80119104, counter_step());
BODY(stage_b, func_80119588, hand_to_8004C0E4());
