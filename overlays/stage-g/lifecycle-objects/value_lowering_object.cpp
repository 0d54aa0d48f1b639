// An object of one part that, once other code stores a nonzero trigger flag +0x2B, calls resident_80074590 and lowers
// the second of its three halves +0xB8, +0xBA, +0xBC over eight runs, and then stays in that final state. Type 0 starts
// there and no flag moves it.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_g_value_lowering_object {
namespace {

constexpr int part_set_up_argument = 12, type_0_identifier = 14, other_type_identifier = 39;
constexpr int resident_80074590_a0 = 136;
// The end value is 4096 less runs times step, 8 × 464 = 3712. The two must be changed together: a
// ninth run at this step would take the half below zero, to -80.
constexpr s16 lowering_runs = 8, lowering_step = 464;  // 4096 falls to 384

/// Values of Actor::sub_state_05.
enum SubState : u8 { waiting, lowering, final_state };
// The running branch tests the flag only while waiting, so neither the 2 stored at the end nor a
// later change by other code has an effect here.
enum Flag : u8 { flag_clear = 0, flag_finished = 2 };  // any other nonzero value starts the lowering
enum KindActive : u8 { kind_active_set_up = 1, kind_active_finished = 2, kind_active_triggered = 3 };

struct ValueLoweringObject : Actor {
    FIELD(s16, set_up_y, 0x60)  // the y half at set-up
};

constexpr Ref<ValueLoweringObject> self{s0};

// Does one run of the object by its lifecycle byte. Sub-states only go forward, from waiting
// through lowering to final_state, with no way back.
Answer value_lowering_object() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    // The names in v1 replace one another: one is last used before the resident_8007AAE8 call, and
    // type takes over the register afterwards.
    constexpr Int lifecycle{s1}, one{v1}, answer_8007778C{v0}, next{v0}, y{v0}, type{v1}, sub_state{v1}, count{v0};
    constexpr Ref<Part> part{v0};

    STORES(0x80117D68, 0x80117D70, 0x80117D74, 0x80117DB8, 0x80117DD4, 0x80117DD8, 0x80117DE0, 0x80117DE8, 0x80117DEC,
           0x80117DF4, 0x80117DF8, 0x80117DFC, 0x80117E00, 0x80117E04, 0x80117E10, 0x80117E18, 0x80117E1C, 0x80117E28,
           0x80117E34, 0x80117E40, 0x80117E4C, 0x80117E58, 0x80117E64, 0x80117E70, 0x80117E74, 0x80117E78, 0x80117E7C,
           0x80117E88, 0x80117E94, 0x80117EA0, 0x80117EA8, 0x80117EC0, 0x80117F30, 0x80117F3C, 0x80117F48, 0x80117F60,
           0x80117F74, 0x80117F78, 0x80117F80, 0x80117F90);
    ROUTINE(0x80117D64, 9) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        RUN(0x80117D88, 0x80117DB0, section::pass_short_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x80117DB8, 5);
            self->part_count() = one;
            // Without a positive count no part is requested. The object is marked as ending, and
            // resident_8007A624 gets it on the next run.
            if (object_stack_count <= 0) {
                BLOCK(0x80117DCC, 3);
                self->lifecycle_byte() = Life::ending;
            } else {
                BLOCK(0x80117DD8, 15);
                self->size_value_80() = 80;
                self->size_value_82() = 160;
                next = self->lifecycle_byte();
                self->byte_09() = one;
                self->kind_active_byte() = kind_active_set_up;
                self->byte_0D() = 0;
                self->byte_0B() = 0;
                self->flag_29() = 0;
                self->size_value_84() = 196;
                self->size_value_86() = 196;
                next = next + 1;
                // Moves the lifecycle from set-up to running, so the set-up is done once.
                self->lifecycle_byte() = next;
                CALL(resident_8007AAE8(), 0x80117E14, 38);
                // Keeps the call's answer, which is still in v0, as the object's only part; the
                // stores after the next one reach it through this pointer.
                self->part(0) = part;
                part->half_06() = -1;
                self->part(0)->half_00() = 0;
                self->part(0)->half_02() = 0;
                self->part(0)->half_04() = 0;
                self->part(0)->half_08() = 0;
                self->part(0)->half_0A() = 0;
                self->part(0)->angle_0C() = 0;
                part = self->part(0);
                // All three halves start at the same value, as do the part's +0x38, +0x3A and
                // +0x3C. Of these six, only half_BA is changed later in this routine.
                self->half_B8() = fixed_one;
                self->half_BA() = fixed_one;
                self->half_BC() = fixed_one;
                part->half_38() = fixed_one;
                self->part(0)->half_3A() = fixed_one;
                self->part(0)->half_3C() = fixed_one;
                y = self->y();
                type = self->type_index();
                self->trigger_flag() = flag_clear;
                self->set_up_y() = y;
                // Type 0 skips the lowering altogether, so its half_BA stays at fixed_one and does
                // not become 384, although its sub-state is the one that lowering ends in.
                if (type == 0) {
                    BLOCK(0x80117EAC, 6);
                    // The part is read before the sub-state is stored, which the call's delay slot does.
                    a1 = part_set_up_argument;
                    a0 = self->part(0);
                    a2 = type_0_identifier;
                    self->sub_state_05() = final_state;
                    // The arguments are already in a0 to a2, loaded one by one above, so the call
                    // lists none.
                    CALL(resident_80051B04(), 0x80117EC4, 2);
                } else {
                    BLOCK(0x80117ECC, 4);
                    // This way does not write sub_state_05, so the object waits for the flag only
                    // if that byte is already 0.
                    CALL(resident_80051B04(self->part(0), part_set_up_argument, other_type_identifier), 0x80117EDC, 2);
                }
            }
        }
        WHEN(Life::running) {
            BLOCK(0x80117EE4, 2);
            CALL(resident_8007778C(self), 0x80117EEC, 2);
            // A zero answer skips the timer, the flag test and the resident_80051844 call, so a
            // lowering in progress pauses and later resumes where it was.
            if (!answer_8007778C) goto finish;
            BLOCK(0x80117EF4, 4);
            sub_state = self->sub_state_05();
            // Lowering is tested first, then the values below it. A final_state of 2 matches
            // neither and goes directly to the shared call at the end.
            if (sub_state == lowering) {
                BLOCK(0x80117F54, 7);
                count = u16(self->timer()) - 1;
                self->timer() = count;
                // Zero ends the lowering, but this run still takes its step below, which makes
                // eight in all: 4096, 3632 and so on to 848, then 384.
                if (u16(count) == 0) {
                    BLOCK(0x80117F70, 5);
                    next = self->sub_state_05();
                    self->trigger_flag() = flag_finished;
                    self->kind_active_byte() = kind_active_finished;
                    // Goes from lowering (1) to final_state (2), which stops both the timer and
                    // the steps.
                    self->sub_state_05() = next + 1;
                }
                JOIN(0x80117F84, 4);
                self->half_BA() = u16(self->half_BA()) - lowering_step;
            } else {
                BLOCK(0x80117F04, 2);
                if (sub_state < lowering) {
                    BLOCK(0x80117F0C, 2);
                    if (sub_state == waiting) {
                        BLOCK(0x80117F14, 4);
                        // The run that sees the flag only arms the timer and moves the sub-state
                        // on; the first 464 comes off on the next active run.
                        if (self->trigger_flag() != flag_clear) {
                            BLOCK(0x80117F24, 10);
                            self->kind_active_byte() = kind_active_triggered;
                            next = self->sub_state_05();
                            self->timer() = lowering_runs;
                            self->sub_state_05() = next + 1;
                            // Called once for an object, at the start of its lowering, as no
                            // branch here returns the sub-state to waiting.
                            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80117F4C, 2);
                        }
                    }
                }
            }
            JOIN(0x80117F94, 2);
            // Reached from every sub-state, final_state included, after any change to half_BA in
            // the same run.
            CALL(resident_80051844(self), 0x80117F9C, 2);
        }
        WHEN(Life::ending) {
            BLOCK(0x80117FA4, 2);
            CALL(resident_8007A624(self), 0x80117FAC);
        }
    finish:
        BLOCK(0x80117FAC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_value_lowering_object

BODY(stage_g, func_80117D64, stage_g_value_lowering_object::value_lowering_object());
