// The squash actor: a contact squashes its linked record's +0x3A from 4096 to 0 and restores it, and while the contact
// flag is 1, +0x84 follows the squash.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Plays a squash in three phases held in phase_05, changing scale_y of the linked record by 512 a
// run and deriving squash_value from it. The outer routine runs squash and then tail for a running
// actor, so the phases advance whatever the tests in tail answer. The contact flag is shared
// state: a nonzero value starts the cycle, the value 1 also drives squash_value, and the end of
// the restoring phase clears it.
struct SquashActor : Actor {
    FIELD(s16, squash_value, 0x84)  // 0 at set-up and in every idle run; follows the squash while the contact flag is 1
};

enum Phase { idle, squashing, restoring };

constexpr int value_24 = 24, value_23 = 23, value_224 = 224, squash_step = 512;
constexpr int exact_contact = 1;  // in the contact flag
constexpr int value_20 = 20;      // compared with the main actor's +0x18B

constexpr Ref<SquashActor> self{s0};

void fill_sub_record(Ptr<Part> sub_record) {
    sub_record->offset_x() = 0;
    sub_record->offset_y() = 0;
    sub_record->offset_z() = 0;
    sub_record->half_06() = -1;
    sub_record->angle_08() = 0;
    sub_record->angle_0A() = 3 * quarter_turn;
    sub_record->angle_0C() = 0;
    set_xyz_halves(sub_record->scale());
}

Answer set_up() {
    constexpr Int refused{v0};
    // Shares register v0 with refused, so the refusal has to be tested before resident_8007AAE8
    // puts its own result there.
    constexpr Ref<Part> sub_record{v0};

    SECTION(0x80120F58) {
        BLOCK(0x80120F58, 3);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_24), 0x80120F64, 2);
        if (refused) return done();
        BLOCK(0x80120F6C, 2);
        CALL(resident_8007AAE8(), 0x80120F74, 2);
        self->part(1) = sub_record;
        if (!sub_record) {
            BLOCK(0x80120F7C, 3);
            // With no sub-record the actor gives up: part(1) stays null, and the next run takes
            // the state_3 case, which calls resident_8007A624.
            self->main_state() = Life::state_3;
            return done();
        }
        BLOCK(0x80120F88, 36);
        self->part_count() = 2;
        self->byte_09() = 2;
        // Filled before the next call, because sub_record lives in v0 and cannot be relied on once
        // another call has returned.
        fill_sub_record(sub_record);
        CALL(resident_80051B04(sub_record, stage_b_assets::set_up_argument, value_23), 0x80121018, 17);
        self->size_value_80() = 160;
        self->size_value_82() = 320;
        // The same constant is the base of the squash_value formula in squash.
        self->size_value_86() = value_224;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->contact() = 0;
        self->squash_value() = 0;
        self->angle_54() = -96;
        self->heading() = 0;
        self->angle_58() = 0;
        ++self->main_state();
        return done();
    }
}

/// The contact flag stays set until the restoring ends.
Answer squash() {
    constexpr Int phase{v1}, v{v0};

    SECTION(0x8012105C) {
        BLOCK(0x8012105C, 4);
        phase = self->phase_05();
        RUN(0x8012106C, 0x8012108C, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(idle) {
            BLOCK(0x80121094, 4);
            if (self->contact()) {
                BLOCK(0x801210A4, 1);
                self->phase_05() = squashing;
            }
            JOIN(0x801210A8, 2);
            self->squash_value() = 0;
            return done();
        }
        WHEN(squashing) {
            BLOCK(0x801210B0, 13);
            // From 4096, eight runs bring the scale to 0; after seven it is 512, which is not yet
            // below the step. Stopping at any remainder under 512 keeps the next subtraction from
            // wrapping below zero.
            if (u16(self->linked_record_C0(0)->scale_y() -= squash_step) < squash_step) {
                BLOCK(0x801210E4, 5);
                ++self->phase_05();
            }
        }
        WHEN(restoring) {
            BLOCK(0x801210F8, 13);
            if (u16(self->linked_record_C0(0)->scale_y() += squash_step) >= fixed_one) {
                BLOCK(0x8012112C, 3);
                // Pins the scale to exactly full size, so an overshoot cannot carry over into the
                // next cycle.
                self->linked_record_C0(0)->scale_y() = fixed_one;
                self->phase_05() = idle;
                // Clearing the flag makes the test below return early, so squash_value keeps its
                // last value in this run and is zeroed by the next idle run.
                self->contact() = 0;
            }
        }
        else return done();

        JOIN(0x80121138, 4);
        if (self->contact() != exact_contact) return done();
        BLOCK(0x80121148, 11);
        // The part of 224 lost to the squash, with 4096 as full scale. At scale 2048 it is 224 -
        // 112 = 112, so squash_value becomes 28; at 0 it is 224, giving 56; at 3584 it is 28,
        // giving 7.
        v = value_224 - (u16(self->linked_record_C0(0)->scale_y()) * value_224 >> 12);
        // Holds only for a scale above 4096; the division by 4 then rounds toward zero, unlike a
        // plain right shift.
        PASS(0x80121174, 1, v < 0);
        JOIN(0x80121178, 2);
        self->squash_value() = v / 4;
        return done();
    }
}

Answer tail() {
    constexpr Int test_answer{v0};

    SECTION(0x80121180) {
        JOIN(0x80121180, 1);
        JOIN(0x80121184, 4);
        // In this case the actor is marked through byte_01 and passed to resident_80077EBC,
        // without the test and call that follow.
        if (record_800E8008->byte_03() == value_20) {
            BLOCK(0x80121194, 3);
            self->byte_01() = true;
            CALL(resident_80077EBC(self), 0x801211A0, 2);
            return done();
        }
        BLOCK(0x801211A8, 2);
        CALL(resident_8007778C(self), 0x801211B0, 2);
        if (test_answer) {
            BLOCK(0x801211B8, 2);
            CALL(resident_80051844(self), 0x801211C0, 2);
        }
        return done();
    }
}

Answer squash_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80120F08, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        // These lines list the comparisons a state goes through; the work itself is chosen by the
        // SELECT below.
        PASS(0x80120F2C, 2, main_state != Life::running);
        PASS(0x80120F34, 2, main_state < Life::running);
        PASS(0x80120F3C, 2, main_state < Life::set_up);
        PASS(0x80120F44, 3, main_state > Life::running);
        PASS(0x80120F50, 2, main_state > Life::state_3);
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80120F58, 0x80121018, set_up());
        WHEN(Life::running) {
            RUN(0x8012105C, 0x80121178, squash());
            RUN(0x80121180, 0x801211C0, tail());
        }
        WHEN(Life::state_2, Life::state_3) {
            BLOCK(0x801211C8, 2);
            CALL(resident_8007A624(self), 0x801211D0);
        }
        BLOCK(0x801211D0, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80120F08, squash_behaviour());
