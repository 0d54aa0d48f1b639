// The progress-bit trigger actor: it calls resident_80040B48 (53) while its flag byte +0x29 is set, and in state 2,
// when byte +0x6F of the main actor is 21, it sets its bit in the progress byte 0x800BFA3D, hands its first linked
// record's word +0x40 to resident_80027144 twice with a resident_80074590 call each time, and moves to state 3 once
// the progress byte 0x800BF809 is clear.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_f_bit_trigger_actor {
namespace {

struct BitTriggerActor : Actor {
    // The number must be 0 to 7 for its bit to land inside the progress byte.
    FIELD(u8, bit_number, 0x03)         // its bit in progress_800BFA3D
    FIELD(u8, trigger_sub_state, 0x06)  // its sub-state of state 2
};

// checking is 0 and waiting is 1, which is why the sequence below can store the register one to
// reach waiting.
enum TriggerSubState : u8 { checking, waiting };

constexpr s32 set_up_a1 = 12, set_up_a2 = 56;
constexpr s16 set_up_heading = 1592;
constexpr s32 id_53 = 53;
constexpr u8 value_21 = 21;
constexpr s32 id_55 = 55, id_55_a2 = -32, resident_80027144_a2 = 1792, resident_80027144_a3 = 8, id_12 = 12;
constexpr u32 progress_block = progress_800BF870.address;

// One call runs one step of the current main state and returns. State 2 is entered from outside
// this routine, and its sub-state has to be checking at that point for the test of +0x6F to be
// made.
Answer behave() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<BitTriggerActor> self{s0};
    // state and sub_state share v1, so the main state is gone once the sub-state is read. one sits
    // in a saved register and keeps its value across the calls.
    constexpr Int one{s1}, state{v1}, sub_state{v1};
    constexpr LocalRecord<Position> point{16};

    ROUTINE(0x8011D4AC, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == Life::state_1) goto run;
        RUN(0x8011D4D0, 0x8011D4FC, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8011D504, 3);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8011D510, 2);
            // A nonzero answer leaves the main state as it was, so the next call tries the set-up
            // again; the fields are filled only after an answer of 0.
            if (v0 != 0) goto finish;
            BLOCK(0x8011D518, 18);
            set_extents(self, 80, 160, 320, 320);
            self->kind_active_byte() = 1;
            self->byte_2B() = 0;
            self->flag_29() = 0;
            self->half_54() = 0;
            self->heading() = set_up_heading;
            self->half_58() = 0;
            self->main_state() = self->main_state() + 1;
            goto finish;
        }
        WHEN(Life::state_2) {
            goto in_state_2;
        }
        WHEN(Life::state_3) {
            goto call_8007A624;
        }
        goto finish;

    run:
        BLOCK(0x8011D560, 4);
        if (self->flag_29() == 0) goto call_8007778C;
        BLOCK(0x8011D570, 3);
        // A set flag is not enough: 0x800BF8E9 must also be 0 for the call with 53 to be made.
        if (progress_800BF8E9 != 0) goto call_8007778C;
        BLOCK(0x8011D57C, 2);
        CALL(resident_80040B48(id_53), 0x8011D584);
    call_8007778C:
        BLOCK(0x8011D584, 2);
        CALL(resident_8007778C(self), 0x8011D58C, 2);
        if (v0 == 0) goto serviced;
        BLOCK(0x8011D594, 2);
        CALL(resident_800517F8(self), 0x8011D59C);
    serviced:
        BLOCK(0x8011D59C, 3);
        // Both bytes are cleared after the flag was tested, so one setting of +0x29 serves one
        // pass, and it must be set again before the next.
        self->byte_2B() = 0;
        self->flag_29() = 0;
        goto finish;

    in_state_2:
        BLOCK(0x8011D5A8, 4);
        sub_state = self->trigger_sub_state();
        if (sub_state == checking) goto test_6F;
        BLOCK(0x8011D5B8, 2);
        if (sub_state == waiting) goto wait_for_progress;
        BLOCK(0x8011D5C0, 2);
        goto finish;

    test_6F:
        BLOCK(0x8011D5C8, 5);
        if (main_actor->byte_6F() == value_21) goto trigger_sequence;
        // Any other value: the fall-back to state 1.
        BLOCK(0x8011D5DC, 6);
        // The actor goes back to state 1 and drops its flag, so a stale flag cannot cause the call
        // with 53 on the next pass. The sub-state is left at checking for the next entry into
        // state 2.
        self->kind_active_byte() = one;
        self->main_state() = one;
        self->byte_05() = 0;
        self->trigger_sub_state() = checking;
        self->flag_29() = 0;
        CALL(resident_8007778C(self), 0x8011D5F4, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x8011D5FC, 2);
        CALL(resident_800517F8(self), 0x8011D604, 2);
        goto finish;

    trigger_sequence:
        BLOCK(0x8011D60C, 3);
        // Moving on to waiting first makes the sequence run once; later calls in state 2 go to the
        // wait instead.
        self->trigger_sub_state() = one;
        CALL(resident_80040C00(id_53), 0x8011D618, 9);
        // The OR keeps the bits already set: with a byte of 0x02 and bit number 3, the result is
        // 0x0A. The spawn list's condition on this byte reads the same bit by sub-kind.
        progress_800BFA3D = progress_800BFA3D | (1u << (self->bit_number() & 31));
        CALL(resident_8006E1C0(stage_objects::a0_8, progress_block), 0x8011D63C, 17);
        {
            const s32 size = self->extents(2);
            point->x() = self->x();
            // Adding the sign bit before the shift halves toward zero: a size of -3 gives -1,
            // where a bare shift would give -2. With y 1000 and size 320, the point's y is 840.
            point->y() = self->y() - ((size + s32(u32(size) >> 31)) >> 1);
            point->z() = self->z();
        }
        CALL(resident_8006CBA8(point), 0x8011D680, 4);
        CALL(resident_8003116C(id_55, word(point), id_55_a2), 0x8011D690, 6);
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), point, resident_80027144_a2, resident_80027144_a3),
             0x8011D6A8, 4);
        CALL(resident_80074590(id_12, 0, 0), 0x8011D6B8, 6);
        // The second call takes the actor's own position, not the shifted point, and reads the
        // linked record afresh.
        CALL(resident_80027144(self->linked_record_C0(0)->word_40(), self->position(), resident_80027144_a2,
                               resident_80027144_a3),
             0x8011D6D0, 4);
        CALL(resident_80074590(id_12, 0, 0), 0x8011D6E0, 2);
        goto finish;

    wait_for_progress:
        BLOCK(0x8011D6E8, 4);
        if (progress_800BF809 != 0) goto finish;
        BLOCK(0x8011D6F8, 2);
        // State 3 takes effect on the next call, since this one goes straight to finish; until the
        // progress byte clears, each call leaves the actor waiting.
        self->main_state() = Life::state_3;
        CALL(resident_8006E1E4(), 0x8011D700, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x8011D708, 2);
        CALL(resident_8007A624(self), 0x8011D710);
    finish:
        BLOCK(0x8011D710, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_bit_trigger_actor

BODY(stage_f, func_8011D4AC, stage_f_bit_trigger_actor::behave());
