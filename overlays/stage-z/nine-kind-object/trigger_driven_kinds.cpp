// The trigger-driven kind routines, which act on a trigger condition: a kind that sets the main actor's state by two
// of the bits of its byte +0x174 and then runs the steps of its step byte +0x06, and a kind whose sequence has the
// shape of the sequenced kinds'.
#include "overlays/stage-z/nine-kind-object/nine_kind_object.h"

using namespace stage_z_nine_kind;

namespace {

constexpr Ref<NineKindObject> self{s0};

// Goes into the object gate byte when a trigger is accepted; step 0 of the step byte later puts
// that byte back to 0.
constexpr int gate_value = 2;
// Only the kind of block F7 asks for this bit. The kind of block F9 accepts any nonzero value of
// the main actor's flag_29.
constexpr u8 main_bit_0x80 = 0x80;  // of main_actor->flag_29(), beside the object's trigger byte

/// Bits of the main actor's byte +0x174 that pick the main actor's state on the trigger, and the states they pick.
constexpr u8 bit_174_0x02 = 0x02, bit_174_0x01 = 0x01;
// The main actor's sub-state becomes 2 with either state, so only the state tells the two cases
// apart.
constexpr int state_57 = 57, state_56 = 56, main_sub_state_2 = 2;

/// Values of the step byte +0x06, whose step 0 calls resident_8004ED94.
enum StepByte : u8 { step_byte_0, step_byte_1 };

// Compares with bit 0 of byte_147 alone, so a byte_5F above 1 cannot match.
bool byte_5F_matches(Ptr<MainActor> main) { return self->byte_5F() == (main->byte_147() & 1); }

/// The kind of block F7: on the trigger it sets the main actor's state by bits 0x02 and 0x01 of its byte +0x174, then
/// waits for resident_80073328 or for progress_800BF80E and runs the steps of its step byte, whose hand-back test moves
/// it to sub-state 2.
Answer kind_f7_routine() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u32> cases{0x80109CD0};
    // Held in s1, a saved register, because byte_174, the flag and the state of the main actor are
    // used after calls. The kind of block F9 can keep it in a0, since it reads it only before
    // calls.
    constexpr Ref<MainActor> main{s1};
    constexpr Int sub_state{v1}, step{v1}, value{v0}, answer{v0};
    constexpr Int bits_174{v1};  // read once for both of its tests
    // The value indexes the jump table, so the order is fixed. Five blocks serve the six values,
    // so not each value has a block of its own.
    enum : u8 { awaiting_trigger, sub_state_1, sub_state_2, sub_state_3, sub_state_4, sub_state_5, sub_state_count };

    ROUTINE(0x80128A74, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        // The z is written on each frame before the sub-state is looked at, even when that is out
        // of range. With a saved z of 1000 it is 744 while progress_800BF816 is set and the kind
        // matches, and 1000 otherwise. x and y are left alone.
        if (progress_800BF816) {
            BLOCK(0x80128AA4, 5);
            if (kind_matches_800BF817(self)) {
                BLOCK(0x80128AB8, 3);
                value = self->saved_z() - 256;
                goto store_z;
            }
        }
        BLOCK(0x80128AC4, 1);
        value = self->saved_z();
    store_z:
        JOIN(0x80128AC8, 7);
        self->z() = value;
        sub_state = self->sub_state_05();
        if (word(sub_state) >= sub_state_count) goto exit;
        BLOCK(0x80128AE4, 7);
        JUMP(cases[sub_state])
        CASE(0x80128B00, 4) {
            // Three conditions in one frame: the object's trigger byte, bit 0x80 of the main
            // actor's flag, and byte_17B at 0. If one fails, nothing but z has changed and the
            // wait goes on.
            if (!self->trigger_byte_29()) goto exit;
            BLOCK(0x80128B10, 5);
            if (!(main->flag_29() & main_bit_0x80)) goto exit;
            BLOCK(0x80128B24, 4);
            if (main->byte_17B()) goto exit;
            BLOCK(0x80128B34, 2);
            CALL(resident_80040B48(87), 0x80128B3C, 7);
            object_gate_byte = gate_value;
            // Bit 0x02 is tested first and wins: a byte_174 of 3 gives state 57 and sub-state 1, a
            // 1 gives state 56 and sub-state 4. With both bits clear the object goes to sub-state
            // 5 and the main actor's state is not written.
            if ((bits_174 = main->byte_174()) & bit_174_0x02) {
                BLOCK(0x80128B58, 3);
                self->sub_state_05() = sub_state_1;
                value = state_57;
            } else {
                BLOCK(0x80128B64, 3);
                if (!(bits_174 & bit_174_0x01)) {
                    BLOCK(0x80128B84, 3);
                    self->sub_state_05() = sub_state_5;
                    goto exit;
                }
                JOIN(0x80128B70, 2);
                self->sub_state_05() = sub_state_4;
                value = state_56;
            }
            JOIN(0x80128B78, 3);
            main->state() = value;
            main->sub_state() = main_sub_state_2;
        }
        CASE(0x80128B90, 9) {
            self->trigger_byte_29() = 1;
            // The new sub-state is stored before the called routine begins, so that routine would
            // already see the raised value.
            self->sub_state_05() = self->sub_state_05() + 1;  // in the call's delay slot
            CALL(resident_80074590(148, 0, 0), 0x80128BB4, 3);
            CALL(resident_8004ED94(80, 65), 0x80128BC0);
            // Goes on to the wait in the same frame, so a nonzero answer can send the object back
            // to waiting for its trigger at once, overwriting the sub-state just stored.
            goto pass_through;
        }
        CASE(0x80128BC0, 2) {
        pass_through:
            CALL(resident_80073328(self), 0x80128BC8, 2);
            if (answer) {
                BLOCK(0x80128BD0, 2);
                self->sub_state_05() = awaiting_trigger;
            }
        }
        CASE(0x80128BD8, 5) {
            // Nothing happens until this byte is nonzero; the increment then leads on to the next
            // sub-state.
            if (progress_800BF80E) {
                BLOCK(0x80128BEC, 5);
                ++self->sub_state_05();
            }
        }
        CASE(0x80128C00, 4) {
            step = self->step_byte_06();
            // Runs once per visit, because the step byte moves to 1 before the calls. It still
            // goes through the hand-back test in this frame, which can set the gate byte to 2
            // again right after the 0 written here.
            if (step == step_byte_0) {
                BLOCK(0x80128C20, 4);
                self->step_byte_06() = step_byte_1;
                CALL(resident_8004ED94(81, 65), 0x80128C30, 4);
                CALL(resident_80074590(25, 0, 15), 0x80128C40, 3);
                object_gate_byte = 0;
                goto hand_back;
            }
            JOIN(0x80128C10, 2);
            if (step == step_byte_1) {
                BLOCK(0x80128C4C, 4);
                // The way back to waiting needs the trigger byte clear and byte_5F matching. If
                // either fails, the hand-back test is made instead, so the object can leave this
                // step in two ways.
                if (!self->trigger_byte_29()) {
                    BLOCK(0x80128C5C, 6);
                    if (byte_5F_matches(main)) {
                        BLOCK(0x80128C74, 3);
                        self->step_byte_06() = step_byte_0;
                        self->sub_state_05() = awaiting_trigger;
                        goto exit;
                    }
                }
                goto hand_back;
            }
            JOIN(0x80128C18, 2);
            BLOCK(0x80128C80, 1);
            JOIN(0x80128C84, 2);
        hand_back:
            // Reached from step 0, from a step 1 that has not finished, and from any other step
            // value. It looks only at the main actor, not at the object's own trigger byte.
            BLOCK(0x80128C8C, 5);
            if (!(main->byte_174() & bit_174_0x02)) goto exit;
            BLOCK(0x80128CA0, 5);
            if (!(main->flag_29() & main_bit_0x80)) goto exit;
            BLOCK(0x80128CB4, 4);
            if (main->byte_17B()) goto exit;
            BLOCK(0x80128CC4, 6);
            progress_800BF81E = 0;
            object_gate_byte = gate_value;
            self->sub_state_05() = sub_state_2;
            // Reset so that the next visit to the steps begins with the calls of step 0 again.
            self->step_byte_06() = step_byte_0;
        }
        END_JUMP_WITH_WORD
    exit:
        JOIN(0x80128CDC, 5);
        return frame.ret();
    }
}

/// The kind of block F9: a start while byte 0x800BF871 is 8, a count-down, the waits and the steps of its step byte.
Answer kind_f9_routine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Table<u32> cases{0x80109CE8};
    constexpr Ref<MainActor> main{a0};
    constexpr Int sub_state{v1}, step{v1}, answer{v0};
    // Increments carry the sequence from one value to the next, so the order has to fit the jump
    // table. over has no block, and the routine then returns without doing anything.
    enum : u8 { starting, counting_down, awaiting_72F14, awaiting_trigger, stepping, awaiting_72E60, over };
    constexpr int byte_871_8 = 8, byte_871_5 = 5, value_23 = 23, half_83A_283 = 283;
    constexpr u16 bit_0x02 = 0x02;  // of progress_800BFE56

    ROUTINE(0x80128CF0, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        main = main_actor;
        if (word(sub_state) >= over) goto exit;
        BLOCK(0x80128D18, 7);
        JUMP(cases[sub_state])
        CASE(0x80128D34, 5) {
            // Only an 8 plays the opening part; any other value goes directly to waiting for the
            // trigger, with the active byte untouched.
            if (progress_800BF871 == byte_871_8) {
                BLOCK(0x80128D48, 8);
                self->sub_state_05() = counting_down;
                self->kind_active_byte() = ActorFlag::flag_0x02;
                self->half_50() = value_50;
                CALL(resident_80072EFC(self), 0x80128D68, 3);
                self->countdown_42() = countdown_start;
            } else {
                BLOCK(0x80128D74, 2);
                self->sub_state_05() = awaiting_trigger;
            }
        }
        CASE(0x80128D7C, 8) {
            // The count starts at 15 and runs out at -1, not at 0, which takes 16 frames after the
            // one that set it.
            if ((self->countdown_42() = s16(self->countdown_42() - 1)) == -1) {
                BLOCK(0x80128D9C, 2);
                BLOCK(0x80128EF8, 1);
                JOIN(0x80128EFC, 2);
                ++self->sub_state_05();
                JOIN(0x80128F04, 2);
            }
        }
        CASE(0x80128DA4, 2) {
            CALL(resident_80072F14(self), 0x80128DAC, 2);
            if (answer) {
                BLOCK(0x80128DB4, 8);
                self->kind_active_byte() = ActorFlag::bit_0x01;
                ++self->sub_state_05();
                // The 5 replaces the 8 that started the sequence, so when the steps later send it
                // back to sub-state 0, it passes on to the trigger wait without a second
                // count-down, unless 8 is written again.
                progress_800BF871 = byte_871_5;
            }
        }
        CASE(0x80128DD4, 4) {
            if (!self->trigger_byte_29()) goto exit;
            BLOCK(0x80128DE4, 4);
            if (!main->flag_29()) goto exit;
            BLOCK(0x80128DF4, 4);
            if (main->byte_17B()) goto exit;
            BLOCK(0x80128E04, 6);
            // Written as soon as the three trigger tests pass, before the ones below. It therefore
            // stays at 2 even when progress_800BF80D or progress_800BF839 holds the sequence in
            // this sub-state.
            object_gate_byte = gate_value;
            // With the bit clear the object goes through the steps and may come back to this wait;
            // with it set the sequence heads for its end.
            if (!(progress_800BFE56 & bit_0x02)) {
                BLOCK(0x80128E1C, 5);
                ++self->sub_state_05();
                goto exit;
            }
            BLOCK(0x80128E30, 6);
            if (progress_800BF80D != 0) goto exit;
            BLOCK(0x80128E48, 4);
            if (progress_800BF839 != 0) goto exit;
            BLOCK(0x80128E58, 6);
            // Set by name, from 3 to 5, to pass over the stepping sub-state.
            self->sub_state_05() = awaiting_72E60;
            // The called routine already finds the active byte at 2, and it keeps that value
            // through the last wait as far as this routine goes.
            self->kind_active_byte() = ActorFlag::flag_0x02;  // in the call's delay slot
            CALL(resident_80074590(value_23, 0, 15), 0x80128E70, 2);
        }
        CASE(0x80128E78, 4) {
            step = self->step_byte_06();
            // Unlike the kind of block F7, this one has no hand-back test, so step 1 can be left
            // only through its own two conditions.
            if (step == step_byte_0) {
                BLOCK(0x80128E98, 4);
                self->step_byte_06() = step_byte_1;
                CALL(resident_8004ED94(43, 65), 0x80128EA8, 4);
                CALL(resident_80074590(25, 0, 15), 0x80128EB8, 3);
                object_gate_byte = 0;
                goto exit;
            }
            JOIN(0x80128E88, 2);
            if (step == step_byte_1) {
                BLOCK(0x80128EC4, 4);
                // Waits until the trigger byte has gone back to 0, so that one long trigger does
                // not start the sequence over while it still lasts.
                if (self->trigger_byte_29()) goto exit;
                BLOCK(0x80128ED4, 6);
                if (!byte_5F_matches(main)) goto exit;
                BLOCK(0x80128EEC, 3);
                self->step_byte_06() = step_byte_0;
                // Returns to sub-state 0 and not to the trigger wait itself, so progress_800BF871
                // is looked at again before the next trigger is accepted.
                self->sub_state_05() = starting;
                goto exit;
            }
            JOIN(0x80128E90, 2);
        }
        CASE(0x80128F0C, 2) {
            CALL(resident_80072E60(self), 0x80128F14, 2);
            if (answer) {
                BLOCK(0x80128F1C, 12);
                // Moves to over, which makes the writes below happen once. The 1 in
                // progress_800BF839 is nonzero, so it holds back other sequences that test that
                // byte for 0, just as the 3 of the sequenced kinds does.
                ++self->sub_state_05();
                scratch_1F800236 = 1;
                progress_800BF80F = 2;
                progress_800BF839 = 1;
                progress_800BF83A = half_83A_283;
            }
        }
        END_JUMP_WITH_WORD
    exit:
        JOIN(0x80128F4C, 4);
        return frame.ret();
    }
}

}  // namespace

// The driver reaches both kinds through the addresses 0x80128A74 and 0x80128CF0, so these bindings
// and the driver's constants have to agree.
BODY(stage_z, func_80128A74, kind_f7_routine());
BODY(stage_z, func_80128CF0, kind_f9_routine());
