// The second per-type dispatcher of stage G's object set, which the objects' routine runs in another of its main
// states. It sets the input flag +0x165 from the controller word masked with the scratch mask or from bits 0x30 of its
// byte +0x174, then runs the handler of its type; after four of them a nonzero object_gate_byte hands the object over.
#include "game/input.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "overlays/stage-g/object-dispatch/hand_over.h"
#include "overlays/stage-g/object-dispatch/handlers.h"

namespace stage_g::object_dispatch {
namespace {

// Runs one object for one frame. The input flag is stored first, the type then indexes the jump
// table, and a handler's outcome is read from the shared object_gate_byte, not from its answer.
// Where a handler can lead to a hand-over, a nonzero byte sends control into two stacked tails,
// entered at the top or halfway, and both entries leave the object in main state 4. One type is
// stepped through its sub-states in place, and there the byte works the other way round: zero lets
// the object change state.
constexpr Table<u32> second_types{0x80109090};
constexpr u8 limit_800BF80A = 3;  // up to this progress_800BF80A, the kind/active byte takes kind_active_3

Answer dispatch_second() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> parent{a0};
    // flag and answer are both v0, type and step both v1, so writing one name replaces the other.
    constexpr Int flag{v0}, type{v1}, step{v1}, answer{v0};

    ROUTINE(0x8010ED88, 4) {
        v0 = u16(controller_word);
        v1 = u16(scratch_mask_170);
        JOIN(0x8010ED98, 6);
        frame.open();
        self = a0;
        if (v0 & v1) goto input_flag_1;
        BLOCK(0x8010EDB0, 5);
        if (self->byte_174() & ActorSetByte174::bits_30) goto input_flag_1;
        BLOCK(0x8010EDC4, 3);
        flag = 0;
        goto store_input_flag;
    input_flag_1:
        BLOCK(0x8010EDD0, 1);
        flag = 1;
    store_input_flag:
        JOIN(0x8010EDD4, 5);
        // Stored before the type is looked at, so the handler called below finds this frame's
        // value, and an object whose type is out of range gets it too.
        self->input_flag() = flag;
        // The unsigned comparison also turns away a negative type, so the table is indexed with 0
        // to type_count - 1 only.
        if (u32(type = self->type()) >= type_count) goto finish;
        BLOCK(0x8010EDE8, 7);
        JUMP(second_types[type])
        CASE(0x8010EE04, 2) {
            CALL(stand(self), 0x8010EE0C, 5);
            if (!object_gate_byte) goto finish;
            BLOCK(0x8010EE20, 4);
            // The type is read again after the handler has run; with any other type the object
            // stays as the handler left it, even though the gate byte is set.
            if (self->type() != type_after_stand) goto finish;
            BLOCK(0x8010EE30, 2);
            v0 = kind_active_3;
            goto hand_over_tail;
        }
        CASE(0x8010EE38, 2) {
            CALL(move(self), 0x8010EE40, 2);
            goto finish;
        }
        CASE(0x8010EE48, 2) {
            CALL(push_parent(self), 0x8010EE50, 5);
            if (!object_gate_byte) goto finish;
            BLOCK(0x8010EE64, 4);
            if (self->type() != type_after_push) goto finish;
            BLOCK(0x8010EE74, 2);
            v0 = kind_active_3;
            goto hand_over_tail;
        }
        CASE(0x8010EE7C, 2) {
            CALL(spawn_and_wait(self), 0x8010EE84, 2);
            goto finish;
        }
        CASE(0x8010EE8C, 4) {
            step = self->sub_state();
            parent = self->parent();
            answer = 1;
            // The marking step runs on into the resident call in the same frame, while the waiting
            // step makes that call alone. Any other sub-state leaves with 1 in v0 and nothing
            // changed.
            if (step == marking_parent) goto mark_the_parent;
            BLOCK(0x8010EE9C, 2);
            if (step != waiting_on_gate) goto finish;
            BLOCK(0x8010EEA4, 2);
            goto call_80076D68;
        mark_the_parent:
            BLOCK(0x8010EEAC, 6);
            mark_parent(self, parent);
        call_80076D68:
            JOIN(0x8010EEC4, 2);
            CALL(resident_80076D68(self), 0x8010EECC, 5);
            // A nonzero byte holds the object in this type; the reset and the state change wait
            // for the first frame on which it reads 0 after the call.
            if (object_gate_byte) goto finish;
            BLOCK(0x8010EEE0, 10);
            reset_state_bytes(self);
            CALL(resident_object_change_state(self, state_2, change_a2_6), 0x8010EF08, 2);
            goto finish;
        }
        CASE(0x8010EF10, 2) {
            CALL(leap(self), 0x8010EF18, 2);
            goto finish;
        }
        CASE(0x8010EF20, 2) {
            CALL(move_at_fixed_spot(self), 0x8010EF28, 2);
            goto finish;
        }
        CASE(0x8010EF30, 2) {
            CALL(slide_backward(self), 0x8010EF38, 2);
            goto finish;
        }
        CASE(0x8010EF40, 2) {
            CALL(resident_8005F2F0(self), 0x8010EF48, 2);
            goto finish;
        }
        CASE(0x8010EF50, 2) {
            CALL(progress_flag_state(self), 0x8010EF58, 5);
            if (!object_gate_byte) goto finish;
            BLOCK(0x8010EF6C, 5);
            v0 = kind_active_3;
            // With progress at 3 the kind/active byte is written, with 4 it keeps its value. Both
            // ways skip the upper tail, so this type leaves progress_800BF80E alone.
            if (progress_800BF80A > limit_800BF80A) goto state_4_tail;
            BLOCK(0x8010EF80, 2);
            self->kind_active_byte() = kind_active_3;
            goto state_4_tail;
        }
        CASE(0x8010EF88, 2) {
            CALL(ground_wait_and_hold(self), 0x8010EF90, 2);
            goto finish;
        }
        CASE(0x8010EF98, 2) {
            CALL(timed_walk_handler(self), 0x8010EFA0, 2);
            goto finish;
        }
        CASE(0x8010EFA8, 2) {
            CALL(resident_800624B4(self), 0x8010EFB0, 2);
            goto finish;
        }
        CASE(0x8010EFB8, 2) {
            CALL(resident_80061A7C(self), 0x8010EFC0, 2);
            goto finish;
        }
        CASE(0x8010EFC8, 2) {
            CALL(partner_approach(self), 0x8010EFD0, 5);
            if (!object_gate_byte) goto finish;
            BLOCK(0x8010EFE4, 1);
            // No jump follows: control runs on into hand_over_tail, which stores v0, so v0 must
            // hold the kind/active value on every way in.
            v0 = kind_active_3;
        }
        ALSO(0x8010F00C);
        END_JUMP

    hand_over_tail:
        // The kind/active byte takes the value chosen above, and progress byte 0x800BF80E is set.
        JOIN(0x8010EFE8, 3);
        self->kind_active_byte() = v0;
        progress_800BF80E = 1;
    state_4_tail:
        JOIN(0x8010EFF4, 6);
        self->main_state() = ActorSetMode::main_state_4;
        // Both input words are emptied once the object has changed main state, so code that reads
        // them afterwards finds no buttons until they are filled again. The input flag stored
        // above is not touched.
        scratch_pad_buttons = 0;
        scratch_controller_word = 0;
    finish:
        JOIN(0x8010F00C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_dispatch

BODY(stage_g, func_8010ED88, stage_g::object_dispatch::dispatch_second());
