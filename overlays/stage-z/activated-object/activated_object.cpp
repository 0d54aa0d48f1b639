// An object that, put into state 2 while the main actor's number_6F is 19, sets its bit in the progress byte
// 0x800BFA3D, makes its resident calls on an effect point at its position, and ends once byte 0x800BF809 is 0.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_z_activated_object {
namespace {

/// Values of the state byte +4; 4 and up do nothing.
struct State {
    // The set-up's increment leads to idle, and the idle branch leaves this byte alone. Activation
    // is entered only by a write from outside this routine.
    enum : u8 { set_up, idle, activation, ended };
};

// Any sub-state other than these two makes the activation return without doing anything.
enum Activation : u8 { awaiting_number, awaiting_clear_byte };

constexpr s32 set_up_a1 = 12, set_up_a2 = 93;
constexpr s16 size_80 = 80, size_82 = 160, size_84 = 320, size_86 = 320, angle_56 = 2048;
constexpr u8 awaited_number = 19;  // main_actor's number_6F
constexpr s32 value_51 =
    51;  // to resident_80040B48 while the contact flag is set, to resident_80040C00 on the activation
constexpr s32 resident_8003116C_a0 = 55, resident_8003116C_a2 = -32, resident_80027144_a2 = 1792,
              resident_80027144_a3 = 8;
constexpr int resident_80074590_a0 = 12;

constexpr Ref<Actor> self{s0};
// `one` sits in a saved register, so it still holds 1 after the resident calls. `test_answer` is
// the return register, so it must be read before the next call.
constexpr Int one{s1}, test_answer{v0};

/// The effect point's y, less half the object's height: the object's y is read first.
s32 effect_point_y() {
    const s32 y = self->y();
    // With y 100 and height 41 the result is 80, because the division drops the half.
    return y - self->object_height() / 2;
}

/// Drops back to idle unless the main actor's number_6F is the awaited one; then it activates, and ends once byte
/// 0x800BF809 is 0.
Answer activate() {
    // The record lies in the stack frame that behave() opens, below the registers saved at 32.
    // This routine opens no frame of its own, so it may run only from inside behave().
    constexpr LocalRecord<Position> effect_point{16};
    constexpr Int sub_state{v1};

    SECTION(0x8012E1C4) {
        BLOCK(0x8012E1C4, 4);
        sub_state = self->sub_state();
        if (sub_state != awaiting_number) {
            BLOCK(0x8012E1D4, 2);
            if (sub_state == awaiting_clear_byte) goto await_clear_byte;
            BLOCK(0x8012E1DC, 2);
            return done();
        }
        BLOCK(0x8012E1E4, 5);
        if (main_actor->number_6F() != awaited_number) {
            BLOCK(0x8012E1F8, 6);
            // The main state goes back to 1, idle, and the sub-state to 0, so that a later
            // activation starts again by testing the number.
            self->kind_active_byte() = one;
            self->main_state() = one;
            self->byte_05() = 0;
            self->sub_state() = 0;
            self->contact_flag_29() = 0;
            // This is the test that closes an idle pass, so a refused activation still makes it in
            // the same pass.
            CALL(resident_8007778C(self), 0x8012E210, 2);
            if (test_answer) {
                BLOCK(0x8012E218, 2);
                CALL(resident_800517F8(self), 0x8012E220);
            }
            BLOCK(0x8012E220, 2);
            return done();
        }
        BLOCK(0x8012E228, 3);
        // The sub-state moves on before the calls below, so they run once per activation. Later
        // passes go straight to the wait for the clear byte.
        self->sub_state() = one;
        CALL(resident_80040C00(value_51), 0x8012E234, 9);
        {
            const u8 bits = progress_800BFA3D;
            // Bit number 3 turns 0x01 into 0x09. The OR keeps the bits already set and makes a
            // repeat harmless. The mask keeps the shift within 0 to 31, but numbers from 8 up fall
            // outside the byte and leave it unchanged.
            progress_800BFA3D = bits | (1 << (self->progress_bit_number() & 31));
        }
        CALL(resident_8006E1C0(stage_objects::a0_8, area_number.address), 0x8012E258, 17);
        // The point must be complete before the calls below, which receive its address. At y 100
        // and height 40 its y is 80.
        effect_point->x() = self->x();
        effect_point->y() = effect_point_y();
        effect_point->z() = self->z();
        CALL(resident_8006CBA8(effect_point), 0x8012E29C, 4);
        CALL(resident_8003116C(resident_8003116C_a0, word(effect_point), resident_8003116C_a2), 0x8012E2AC, 6);
        CALL(resident_80027144(self->part(0)->word_40(), Ptr<Record>{word(effect_point)}, resident_80027144_a2,
                               resident_80027144_a3),
             0x8012E2C4, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8012E2D4, 6);
        // This is the same call as the one above, with the object's own position in place of the
        // effect point.
        CALL(resident_80027144(self->part(0)->word_40(), self->position(), resident_80027144_a2, resident_80027144_a3),
             0x8012E2EC, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x8012E2FC, 2);
        return done();

    await_clear_byte:
        BLOCK(0x8012E304, 4);
        // While the byte is nonzero each pass ends here and the object stays in this sub-state.
        if (progress_800BF809 != 0) return done();
        BLOCK(0x8012E314, 2);
        // The ended state is acted on in the next pass, since this one goes on to the common exit.
        self->main_state() = State::ended;
        CALL(resident_8006E1E4(), 0x8012E31C, 2);
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Int state{v1}, set_up_answer{v0};

    ROUTINE(0x8012E0C8, 9) {
        frame.open();
        // The frame must be open first: this line and the next overwrite s0 and s1, whose old
        // values it has to restore.
        self = a0;
        one = 1;
        state = self->main_state();
        if (state == State::idle) goto idle;
        RUN(0x8012E0EC, 0x8012E110, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(State::set_up) {
            BLOCK(0x8012E120, 3);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8012E12C, 2);
            // A nonzero answer leaves the state at 0, so the whole set-up is tried again on the
            // next pass.
            if (set_up_answer) goto finish;
            BLOCK(0x8012E134, 17);
            {
                const u8 was = self->main_state();
                set_size_values(self, size_80, size_82, size_84, size_86);
                self->kind_active_byte() = one;
                self->flag_byte() = 0;
                self->contact_flag_29() = 0;
                self->angle_54() = 0;
                self->angle_56() = angle_56;
                self->angle_58() = 0;
                // The state read at the start of this block is 0 here, so the object becomes idle.
                self->main_state() = was + 1;
            }
        }
        WHEN(State::activation) {
            RUN(0x8012E1C4, 0x8012E31C, activate());
        }
        WHEN(State::ended) {
            BLOCK(0x8012E324, 2);
            CALL(resident_8007A624(self), 0x8012E32C);
        }
        else {
            BLOCK(0x8012E118, 2);
        }
        goto finish;

    idle:
        BLOCK(0x8012E178, 4);
        // The flag is cleared at the end of each idle pass, so it has to be set again for another
        // call. A nonzero 0x800BF8E7 suppresses the call, and the flag is still cleared.
        if (self->contact_flag_29() != 0) {
            BLOCK(0x8012E188, 4);
            if (progress_800BF8E7 == 0) {
                BLOCK(0x8012E198, 2);
                CALL(resident_80040B48(value_51), 0x8012E1A0);
            }
        }
        BLOCK(0x8012E1A0, 2);
        CALL(resident_8007778C(self), 0x8012E1A8, 2);
        if (test_answer) {
            BLOCK(0x8012E1B0, 2);
            CALL(resident_800517F8(self), 0x8012E1B8);
        }
        BLOCK(0x8012E1B8, 3);
        self->flag_byte() = 0;
        self->contact_flag_29() = 0;
    finish:
        BLOCK(0x8012E32C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_activated_object

BODY(stage_z, func_8012E0C8, stage_z_activated_object::behave());
