// The driven-record actor: a three-step sequence drives the record at +0x10 along, with a call of resident_8003116C at
// the start and one at a fixed point at the end, and with the first-time actions while bit 0x04 of progress_800BF9B4
// is clear.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

struct DrivenRecordActor : Actor {
    FIELD(Ptr<Actor>, driven_record, 0x10)
    FIELD(s16, frame_counter, 0x40)  // of step 1
};

/// The main state byte +4 of the actor between its set-up and its end.
struct DrivenState {
    enum : u8 { waiting = 1, running_the_sequence = 2 };
};

enum Step { starting, driving, end_of_sequence };

constexpr int first_time_done = 0x04;  // in progress_800BF9B4
constexpr int bit_0x08 = 0x08;         // in progress_800BF929
constexpr int value_1284 = 1284, value_0 = 0, drive_speed = 7168, drive_count_start = 20;
constexpr int fixed_x = 4032, fixed_y = -10120, fixed_z = 11600, value_288 = 288, value_512 = 512;

constexpr Routine sequence{0x801217F8}, hand_to_8004C0E4{0x80119588};

constexpr Ref<DrivenRecordActor> self{s1};
constexpr Ref<Actor> driven{s0};
constexpr LocalRecord<Position> fixed_point{16};
constexpr Int first_argument{a0};

/// RUN(first, first, ...)
Answer choose_first_argument() {
    SECTION(0) {
        first_argument = value_0;
        if (!stage_b_assets::progress_800BFE56_bit_0x10()) {
            BLOCK(0, 1);
            first_argument = value_1284;
        }
        return done();
    }
}

/// Step 0: the first-time actions while bit 0x04 of progress_800BF9B4 is clear, and the call of resident_8003116C at
/// the start.
Answer start_sequence() {
    SECTION(0x80121850) {
        BLOCK(0x80121850, 6);
        s2 = progress_800BF870.address;
        if (!(progress_800BF9B4 & first_time_done)) {
            BLOCK(0x80121868, 4);
            object_gate_byte = object_gate_2;
            CALL(resident_8006E1C0(a0_1), 0x80121878, 2);
            CALL(resident_8006CBA8(self->position()), 0x80121880, 10);
            // main_actor +0x1F6, +0x1F8 and +0x1F4
            record_800E8008->half_6E() = value_288;
            record_800E8008->half_70() = value_512;
            record_800E8008->half_6C() = -scratch_1F8000EE;
        }
        JOIN(0x801218A8, 5);
        RUN(0x801218BC, 0x801218BC, choose_first_argument());
        JOIN(0x801218C0, 3);
        CALL(resident_8003116C(first_argument, word(self->position()), common_8003116C_a2), 0x801218CC, 10);
        self->speed() = drive_speed;
        self->frame_counter() = drive_count_start;
        ++self->step_05();
        driven->y() = self->y();
        return done();
    }
}

/// Each product reads the direction before the speed.
void drive_step() {
    const s16 along_x = driven->motion_x();
    driven->fine_x() += mul(along_x, self->speed());
    const s16 along_z = driven->motion_z();
    driven->fine_z() += mul(along_z, self->speed());
}

Answer drive() {
    SECTION(0x801218F4) {
        BLOCK(0x801218F4, 18);
        drive_step();
        CALL(resident_800518FC(driven), 0x8012193C, 8);
        if (--self->frame_counter() == -1) {
            BLOCK(0x8012195C, 6);
            driven->main_state() = Life::state_3;
            ++self->step_05();
        }
        return done();
    }
}

/// Step 2: the call of resident_8003116C at a fixed point, then by byte 0x800BF929 and bit 0x04 of 0x800BF9B4 one of
/// resident_80042354, hand_to_8004C0E4 or resident_8006E1E4.
Answer end_sequence() {
    constexpr Var<s8> b{v1};  // byte 0x800BF929

    SECTION(0x80121974) {
        BLOCK(0x80121974, 10);
        fixed_point->x() = fixed_x;
        fixed_point->y() = fixed_y;
        fixed_point->z() = fixed_z;
        RUN(0x8012199C, 0x8012199C, choose_first_argument());
        JOIN(0x801219A0, 3);
        CALL(resident_8003116C(first_argument, word(fixed_point), common_8003116C_a2), 0x801219AC, 6);
        s0 = progress_800BF870.address;
        b = progress_800BF929;
        IF (b > 0, AND(0x801219C4, 2, !(b & bit_0x08))) {
            BLOCK(0x801219CC, 2);
            CALL(resident_80042354(1, 1), 0x801219D4, 5);
            progress_800BF929 |= bit_0x08;
        } else IF (b <= 0, AND(0x801219E8, 5, !(progress_800BF9B4 & first_time_done))) {
            BLOCK(0x801219FC, 2);
            CALL(hand_to_8004C0E4(self), 0x80121A04, 5);
            progress_800BF9B4 |= first_time_done;
            CALL(resident_8006CBA8(fixed_point), 0x80121A18, 2);
        } else {
            BLOCK(0x80121A20, 2);
            CALL(resident_8006E1E4(), 0x80121A28, 2);
            object_gate_byte = 0;
        }
        JOIN(0x80121A30, 1);
        JOIN(0x80121A34, 3);
        self->main_state() = DrivenState::waiting;
        self->step_05() = starting;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        return done();
    }
}

Answer sequence_body() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int step{v1};

    ROUTINE(0x801217F8, 11) {
        frame.open();
        self = a0;
        step = self->step_05();
        driven = self->driven_record();
        RUN(0x80121824, 0x80121848, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(starting) RUN(0x80121850, 0x801218CC, start_sequence());
        WHEN(driving) RUN(0x801218F4, 0x8012195C, drive());
        WHEN(end_of_sequence) RUN(0x80121974, 0x80121A34, end_sequence());
        JOIN(0x80121A40, 6);
        return frame.ret();
    }
}

/// Code outside these routines puts it into running the sequence; the record that it drives is the one at +0x10.
Answer driven_record_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1};

    ROUTINE(0x80121A58, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80121A78, 0x80121AA4, section::choose_tree<section::tree_of_four>(main_state, Life::state_1));
        SELECT(verdict())
        WHEN(Life::set_up) {
            BLOCK(0x80121AAC, 12);
            self->size_value_80() = 118;
            self->size_value_82() = 236;
            self->size_value_84() = 200;
            self->main_state() = DrivenState::waiting;
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->size_value_86() = 400;
            self->contact() = 0;
            self->contact_code_2B() = 0;
        }
        WHEN(DrivenState::waiting) {
            BLOCK(0x80121ADC, 2);
            CALL(resident_8007778C(self), 0x80121AE4, 2);
        }
        WHEN(DrivenState::running_the_sequence) {
            BLOCK(0x80121AEC, 2);
            CALL(resident_8007778C(self), 0x80121AF4, 2);
            CALL(sequence(self), 0x80121AFC, 2);
        }
        WHEN(Life::ending) {
            BLOCK(0x80121B04, 2);
            CALL(resident_8007A624(self), 0x80121B0C);
        }
        BLOCK(0x80121B0C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801217F8, sequence_body());
BODY(stage_b, func_80121A58, driven_record_actor());
