// A small actor of eight types: its type picks one set-up body and one working body. Four working bodies attach it to
// a parent at a fixed offset, and three of those close it when a progress byte reaches a given value.
#include "overlays/stage-d/eight-type-actor/eight_type_actor.h"

#include "game/game.h"

namespace stage_d::eight_type_actor {
namespace {

// Both tables are indexed by the type, four bytes an entry. Eight entries from 0x80109DAC end at
// 0x80109DCC, where the working table begins, so a set-up index of 8 would already pick a working
// body; the bound check before each jump prevents that.
constexpr Table<u32> set_up_table{0x80109DAC}, working_table{0x80109DCC};
constexpr u32 type_count = 8;
/// An address in the high-RAM overlay region that no module holds; the host runs whatever is there.
constexpr Routine routine_8018C574{0x8018C574};

// The two names for s1 share one register, so a body may use only one of them: the main-actor body
// keeps its sub-state there, while the bodies that read a parent keep the parent there and hold
// the sub-state in v1 just long enough to test it.
constexpr Ref<TypedActor> self{s0};
constexpr Int attach_sub_state{s1};
constexpr Ref<AttachParent> parent{s1};
constexpr Int sub_state{v1};  // where s1 holds the parent

// Each call acts on the life-cycle state found at entry, so a state stored during a call is acted
// on by the next one. Set-up is passed through once, the working body runs on every call after it,
// and a state outside the four tested ones goes straight to the exit.
Answer eight_type_behaviour() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int state{v1}, type{v1};

    ROUTINE(0x8012DA04, 9) {
        frame.open();
        self = a0;
        state = self->life_cycle();
        if (state == LifeCycle::working) goto working;
        BLOCK(0x8012DA28, 2);
        if (state >= 2) goto higher;
        BLOCK(0x8012DA30, 2);
        if (state == LifeCycle::set_up) goto set_up;
        BLOCK(0x8012DA38, 2);
        goto back;
    higher:
        BLOCK(0x8012DA40, 2);
        if (state == LifeCycle::finishing) goto finishing;
        BLOCK(0x8012DA48, 2);
        if (state == LifeCycle::closed) goto closed;
        BLOCK(0x8012DA50, 2);
        goto back;

    set_up:
        BLOCK(0x8012DA58, 6);
        type = self->type();
        // Stored before the type is checked and before the body runs. An actor with an unknown
        // type, or one whose set-up leaves early, therefore still moves on to working and does not
        // repeat its set-up.
        self->life_cycle() = LifeCycle::working;
        // The comparison is unsigned, so a negative type counts as a very large number and is
        // turned away together with 8 and above.
        if (word(type) >= type_count) goto back;
        BLOCK(0x8012DA70, 8);
        JUMP_OUT(set_up_table[type])
        CASE(0x8012DA90, 10) {
            store_set_up_fields(self);
            goto back;
        }
        CASE(0x8012DAB8, 4) {
            // A nonzero answer ends the set-up here; the linked record is written, and
            // resident_800517F8 called, only after an answer of 0.
            CALL(resident_80051B70(self, set_up_a1, linked_set_up_a2), 0x8012DAC8, 2);
            if (v0 != 0) goto back;
            BLOCK(0x8012DAD0, 4);
            // Two types share this body and differ only in the sign of the value put in the linked
            // record's +0x08. Any other type sent here by the table skips the store and goes on to
            // the common ending.
            if (self->type() == type_182) goto store_182;
            BLOCK(0x8012DAE0, 2);
            if (self->type() != type_minus_182) goto call_800517F8;
            BLOCK(0x8012DAE8, 4);
            self->linked_record()->half_08() = -value_182;
            goto call_800517F8;
        store_182:
            BLOCK(0x8012DAF8, 4);
            self->linked_record()->half_08() = value_182;
            goto call_800517F8;
        }
        CASE(0x8012DB08, 4) {
            CALL(resident_80051B70(self, set_up_a1, set_up_8012DB08_a2), 0x8012DB18, 2);
            if (v0 != 0) goto back;
        // Common ending of both bodies that call resident_80051B70; the body above jumps into this
        // one.
        call_800517F8:
            BLOCK(0x8012DB20, 2);
            CALL(resident_800517F8(self), 0x8012DB28, 2);
            goto back;
        }
        END_JUMP

    working:
        BLOCK(0x8012DB30, 4);
        type = self->type();
        // Checked again because an actor with an out-of-range type does reach the working state;
        // it then does nothing on each call.
        if (word(type) >= type_count) goto back;
        BLOCK(0x8012DB40, 8);
        JUMP(working_table[type])
        CASE(0x8012DB60, 3) {  // on the main actor, once its start gate opens; its end test closes it
            attach_sub_state = self->attach_sub_state();
            if (attach_sub_state == AttachSubState::starting) goto start_on_main_actor;
            BLOCK(0x8012DB6C, 2);
            if (attach_sub_state == AttachSubState::attached) goto attached_on_main_actor;
            BLOCK(0x8012DB74, 2);
            goto back;
        start_on_main_actor:
            // Until the gate byte holds its opening value nothing is set up, and the sub-state
            // stays at starting for the next call to test again.
            BLOCK(0x8012DB7C, 5);
            if (progress_800BF9DD != gate_open) goto back;
            BLOCK(0x8012DB90, 12);
            start_attaching(self);
            CALL(resident_80077B38(self, overlay_data_8014C808, attach_on_main_actor.index), 0x8012DBC0, 6);
            set_offset(self, attach_on_main_actor);
            // Leaves after the start, so the attached part first runs on a later call. The bodies
            // that use a parent instead fall through from their start into their attached part
            // within the same call.
            goto back;
        attached_on_main_actor:
            BLOCK(0x8012DBD8, 6);
            CALL(call_8004BD64_on_main_actor(self), 0x8012DBF0, 6);
            // Here +0x01 takes the sub-state, which s1 has kept across the call; the bodies below
            // copy the parent's +0x01 instead.
            self->byte_01() = attach_sub_state;
            if (progress_800BF9DD != closing_value_on_main_actor) goto back;
            BLOCK(0x8012DC08, 2);
            // Closes directly, without the two resident calls at the close label, so this body
            // passes no close code.
            self->life_cycle() = LifeCycle::closed;
            goto back;
        }
        CASE(0x8012DC10, 2) {
            CALL(routine_8018C574(self), 0x8012DC18, 2);
            goto back;
        }
        CASE(0x8012DC20, 4) {  // with the parent's word +0xDC, and no end test
            sub_state = self->attach_sub_state();
            // Loaded before the sub-state is tested because both the start and the attached part
            // need it in s1. The attached part reads through it on every call, so the actor must
            // have a parent.
            parent = self->parent();
            if (sub_state == AttachSubState::starting) goto start_without_end;
            BLOCK(0x8012DC30, 2);
            if (sub_state == AttachSubState::attached) goto attached_without_end;
            BLOCK(0x8012DC38, 2);
            goto back;
        start_without_end:
            BLOCK(0x8012DC40, 9);
            start_attaching(self);
            CALL(resident_80077B38(self, overlay_data_8014C808, attach_without_end.index), 0x8012DC64, 5);
            set_offset(self, attach_without_end);
        attached_without_end:
            JOIN(0x8012DC78, 7);
            CALL(call_8004BD64_with_DC(self, parent), 0x8012DC94, 3);
            // Copied again on every attached call, so the actor's +0x01 follows later changes in
            // the parent's.
            self->byte_01() = parent->byte_01();
            goto back;
        }
        CASE(0x8012DCA0, 2) {
            CALL(resident_8007778C(self), 0x8012DCA8, 2);
            goto back;
        }
        CASE(0x8012DCB0, 4) {  // with the parent's word +0xD0, until progress byte 0x800BF9B5 reaches 5
            sub_state = self->attach_sub_state();
            parent = self->parent();
            if (sub_state == AttachSubState::starting) goto start_until_5;
            BLOCK(0x8012DCC0, 2);
            if (sub_state == AttachSubState::attached) goto attached_until_5;
            BLOCK(0x8012DCC8, 2);
            goto back;
        start_until_5:
            BLOCK(0x8012DCD0, 9);
            start_attaching(self);
            CALL(resident_80077B38(self, overlay_data_8014C808, attach_until_5.index), 0x8012DCF4, 5);
            set_offset(self, attach_until_5);
        attached_until_5:
            JOIN(0x8012DD08, 7);
            CALL(call_8004BD64_with_D0(self, parent), 0x8012DD24, 8);
            self->byte_01() = parent->byte_01();
            // Tests for equality, not for a minimum: a byte that passes from 4 to 6 between two
            // calls would not close the actor. Since the start falls through to here, a byte that
            // already holds 5 closes it on its very first working call.
            if (progress_800BF9B5 != attach_until_5.closing_value) goto back;
            BLOCK(0x8012DD44, 2);
            // The close code travels in a0 to the shared ending, so it is loaded after the last
            // call of this body, as a call may overwrite a0.
            a0 = attach_until_5.close_code;
            goto close;
        }
        CASE(0x8012DD4C, 4) {  // as 0x8012DCB0 with index 14, offset 48 for 32 and close code 35, until that byte is 6
            sub_state = self->attach_sub_state();
            parent = self->parent();
            if (sub_state == AttachSubState::starting) goto start_until_6;
            BLOCK(0x8012DD5C, 2);
            if (sub_state == AttachSubState::attached) goto attached_until_6;
            BLOCK(0x8012DD64, 2);
            goto back;
        start_until_6:
            BLOCK(0x8012DD6C, 9);
            start_attaching(self);
            CALL(resident_80077B38(self, overlay_data_8014C808, attach_until_6.index), 0x8012DD90, 5);
            set_offset(self, attach_until_6);
        attached_until_6:
            JOIN(0x8012DDA4, 7);
            CALL(call_8004BD64_with_D0(self, parent), 0x8012DDC0, 8);
            self->byte_01() = parent->byte_01();
            // The same byte as in the body above with a different value, so an actor of this body
            // stays attached while the byte holds 5.
            if (progress_800BF9B5 != attach_until_6.closing_value) goto back;
            BLOCK(0x8012DDE0, 2);
            a0 = attach_until_6.close_code;
            goto close;
        }
        END_JUMP

    finishing:
        BLOCK(0x8012DDE8, 4);
        // Only one type has an ending of its own here; an actor of another type stays in this
        // state, and the routine does nothing more for it.
        if (self->type() != finishing_type) goto back;
        BLOCK(0x8012DDF8, 1);
        a0 = finishing_close_code;
    // Entered from the finishing state and from the two working bodies that watch 0x800BF9B5, each
    // with its own code in a0. The closed state is stored last, and the next call then reaches
    // resident_8007A624.
    close:
        JOIN(0x8012DDFC, 2);
        CALL(resident_8004D4C4(a0, 1), 0x8012DE04, 2);
        CALL(resident_8004B0D8(self), 0x8012DE0C, 3);
        self->life_cycle() = LifeCycle::closed;
        goto back;

    closed:
        BLOCK(0x8012DE18, 2);
        CALL(resident_8007A624(self), 0x8012DE20);
    back:
        BLOCK(0x8012DE20, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::eight_type_actor

BODY(stage_d, func_8012DA04, stage_d::eight_type_actor::eight_type_behaviour());
