// Small routines reached by address from outside the overlay's code: four resident_8004190C calls, the changes of the
// fields +0x5E and +0x06 that the single-routine actor's reaction tests, the change of the record whose address
// progress_800BF844 holds and of the record that its link word +0xC0 names, and the move of an actor along y at a
// growing speed to the end height.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/services.h"

namespace stage_f_single_routine_actor {
namespace {

struct StepRecord : Actor {
    FIELD(u8, reaction_step, 0x06)
    FIELD(u8, fall_phase, 0x78)  // FallPhase
    FIELD(s16, speed_increment, 0x50)
};

/// The record that record R's link word +0xC0 names: the second record, L.
struct RecordL : Actor {
    FIELD(u8, byte_3F, 0x3F)
};

/// The record whose address progress_800BF844 holds: record R.
struct RecordR : Actor {
    FIELD(s16, half_62, 0x62)
    FIELD(Ptr<RecordL>, link_word, 0xC0)
};

struct FallPhase {
    enum : u8 { start, accelerating, constant_speed };
};

constexpr s32 call_count = 4;
constexpr u8 bit_4 = 4, byte_3F_value = 237;
constexpr s16 half_62_value = 16, speed_increment = 2, speed_limit = 16, end_height = -2676;
constexpr s32 end_call_argument = 3;

/// resident_8004190C four times in one frame, then resident_800518FC.
Answer four_8004190C_calls() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s1};
    constexpr Int count{s0};

    ROUTINE(0x80129E88, 6) {
        frame.open();
        self = a0;
        count = 0;
    again:
        JOIN(0x80129EA0, 2);
        CALL(resident_8004190C(self), 0x80129EA8, 4);
        if (s32(++count) < call_count) goto again;
        BLOCK(0x80129EB8, 2);
        CALL(resident_800518FC(self), 0x80129EC0, 6);
        return frame.ret(1);
    }
}

/// Sets +0x5E to 1: from now on the reaction calls resident_8004190C every frame.
Answer set_byte_5E() {
    constexpr Ref<StepRecord> self{a0};

    ROUTINE(0x80129ED8, 4) {
        self->byte_5E() = 1;
        return ret(1);
    }
}

/// Sets the bit of value 4 in record R's +0x0D and 16 in its +0x62, and 237 in record L's +0x3F.
Answer change_record_and_link() {
    constexpr Ref<RecordR> record_r{a0};
    constexpr Ref<RecordL> record_l{v1};

    ROUTINE(0x80129EE8, 13) {
        record_r = word(progress_800BF844);
        record_l = record_r->link_word();
        record_r->byte_0D() = record_r->byte_0D() | bit_4;
        record_l->byte_3F() = byte_3F_value;
        record_r->half_62() = half_62_value;
        return ret(1);
    }
}

/// Moves the reaction on by one step.
Answer next_reaction_step() {
    constexpr Ref<StepRecord> self{a0};

    ROUTINE(0x80129F1C, 6) {
        self->reaction_step() = self->reaction_step() + 1;
        return ret(1);
    }
}

/// One call of the move along y: the speed grows by 2 up to 16, and the first call that reaches the end height stops
/// there, calls resident_80074590(3, 0, 0) and answers 1. Later calls go on stopping there, each with that call.
Answer move_to_end_height() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<StepRecord> self{a0};
    constexpr Int phase{v1}, value{v0};

    ROUTINE(0x80129F34, 6) {
        frame.open();
        phase = self->fall_phase();
        RUN(0x80129F4C, 0x80129F70, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(FallPhase::start, FallPhase::accelerating, FallPhase::constant_speed) {
            if (phase == FallPhase::start) {
                BLOCK(0x80129F78, 5);
                self->vertical_speed() = 0;
                self->speed_increment() = speed_increment;
                self->fall_phase() = FallPhase::accelerating;
            }
            if (phase != FallPhase::constant_speed) {
                JOIN(0x80129F8C, 10);
                value = self->vertical_speed();
                value = value + self->speed_increment();
                self->vertical_speed() = value;
                if (s16(value) < speed_limit) goto falling;
                BLOCK(0x80129FB4, 3);
                self->vertical_speed() = speed_limit;
                self->fall_phase() = FallPhase::constant_speed;
            }
        falling:
            JOIN(0x80129FC0, 10);
            value = self->y();
            value = value + self->vertical_speed();
            self->y() = value;
            if (s16(value) < end_height) goto not_done;
            BLOCK(0x80129FE8, 5);
            self->y() = end_height;
            CALL(resident_80074590(end_call_argument, 0, 0), 0x80129FFC, 2);
            v0 = 1;
            goto finish;
        }
    not_done:
        BLOCK(0x8012A004, 1);
        v0 = 0;
    finish:
        JOIN(0x8012A008, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_single_routine_actor

BODY(stage_f, func_80129E88, stage_f_single_routine_actor::four_8004190C_calls());
BODY(stage_f, func_80129ED8, stage_f_single_routine_actor::set_byte_5E());
BODY(stage_f, func_80129EE8, stage_f_single_routine_actor::change_record_and_link());
BODY(stage_f, func_80129F1C, stage_f_single_routine_actor::next_reaction_step());
BODY(stage_f, func_80129F34, stage_f_single_routine_actor::move_to_end_height());
