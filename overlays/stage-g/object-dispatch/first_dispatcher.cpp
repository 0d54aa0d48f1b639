// The first per-type dispatcher of stage G's object set, which the objects' routine runs in one of its main states.
// Most types run their handler and return; some drive a sub-state on resident_80076D68, probe the ground and run the
// vertical step, or reset the state bytes; when object_gate_byte is 0 after the handler, some of
// them turn the object into type 32.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "overlays/stage-g/object-dispatch/hand_over.h"
#include "overlays/stage-g/object-dispatch/handlers.h"

namespace stage_g::object_dispatch {
namespace {

// Looks up the object's type byte in a table of code addresses and runs the matching case for one
// pass. A case either leaves at once or goes on to shared steps at the end: the vertical step,
// which moves or lands the object, and the gate test, which can replace its type. Cases with
// several phases keep their place in the sub-state byte, so a new type has to come with a
// sub-state that its case expects. object_gate_byte and progress_800BF80E are shared with code
// outside the object.
constexpr Table<u32> first_types{0x80109180};
// The upper half of the table's address, rounded up because the low half 0x9180 counts as a
// negative offset: 0x80110000 - 0x6E80 = 0x80109180.
constexpr u32 out_of_range_v0 = 0x80110000;  // v0 on return for a type of 59 or more

/// The vertical step: above contact_call_speed a contact calls resident_80074590; the speed grows by speed_step per
/// frame up to speed_clamp.
constexpr s16 contact_call_speed = 0x1E00, speed_step = 0x800, speed_clamp = 0x3000;
constexpr Fall stage_g_fall{contact_call_speed, speed_step, speed_clamp, true};
constexpr int leave_after_fall = 6;  // the fall's last block also jumps to the dispatcher's exit

constexpr s32 change_a2_4 = 4, state_4 = 4, change_a2_2 = 2;  // for resident_object_change_state
constexpr int moving_call_a0 = 0, moving_call_a1 = 5, call_cadence = 7;
constexpr u8 value_1F800236 = 5, area_7 = 7;
constexpr s16 y_added = 10;

Answer dispatch_first() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> parent{a0};
    // state_number and value_1 share s1, which a called routine must preserve, so a value set
    // before a call can be used after it. No case uses both.
    constexpr Int type{v1}, step{v1}, answer{v0}, state_number{s1}, value_1{s1};

    ROUTINE(0x8010F01C, 10) {
        frame.open();
        self = a0;
        answer = out_of_range_v0;
        // The comparison is unsigned and comes before the table read, so only types 0 to 58 index
        // the table.
        if (u32(type = self->type()) >= type_count) goto finish;
        BLOCK(0x8010F044, 7);
        // The CASE labels are the code addresses held in the table, so their order here says
        // nothing about type numbers, and several types can share a case.
        JUMP(first_types[type], v0)
        CASE(0x8010F060, 2) {
            CALL(stand(self), 0x8010F068, 2);
            goto gate_tail;
        }
        CASE(0x8010F070, 2) {
            CALL(move(self), 0x8010F078, 2);
            goto finish;
        }
        CASE(0x8010F080, 2) {
            CALL(push_parent(self), 0x8010F088, 5);
            // This case has its own gate test: at 0 the object goes to main state 1 and keeps its
            // type, instead of becoming type 32.
            if (object_gate_byte) goto finish;
            BLOCK(0x8010F09C, 4);
            progress_800BF80E = 0;
            self->main_state() = ActorSetMode::main_state_1;
            goto finish;
        }
        CASE(0x8010F0AC, 2) {
            CALL(spawn_and_wait(self), 0x8010F0B4, 2);
            goto finish;
        }
        CASE(0x8010F0BC, 4) {
            step = self->sub_state();
            parent = self->parent();
            answer = 1;
            // Sub-state 0 marks the parent and goes on to the call in the same pass; sub-state 1
            // makes only the call. Any other sub-state leaves with 1 in v0.
            if (step == marking_parent) goto mark_the_parent;
            BLOCK(0x8010F0CC, 2);
            if (step != waiting_on_gate) goto finish;
            BLOCK(0x8010F0D4, 2);
            goto case_a_call_80076D68;
        mark_the_parent:
            BLOCK(0x8010F0DC, 6);
            mark_parent(self, parent);
        case_a_call_80076D68:
            JOIN(0x8010F0F4, 2);
            CALL(resident_80076D68(self), 0x8010F0FC, 5);
            // The gate may already be 0 on the pass that marks the parent, and then marking and
            // reset both happen in that pass.
            if (object_gate_byte) goto finish;
            BLOCK(0x8010F110, 10);
            reset_state_bytes(self);
            CALL(resident_object_change_state(self, state_2, change_a2_6), 0x8010F138, 2);
            goto finish;
        }
        CASE(0x8010F140, 2) {
            CALL(leap(self), 0x8010F148, 2);
            goto finish;
        }
        CASE(0x8010F150, 2) {
            CALL(move_at_fixed_spot(self), 0x8010F158, 2);
            goto finish;
        }
        CASE(0x8010F160, 2) {
            CALL(slide_backward(self), 0x8010F168, 2);
            goto finish;
        }
        CASE(0x8010F170, 2) {
            CALL(resident_8005F2F0(self), 0x8010F178, 2);
            goto finish;
        }
        CASE(0x8010F180, 2) {
            CALL(progress_flag_state(self), 0x8010F188, 2);
            goto gate_tail;
        }
        CASE(0x8010F190, 2) {
            CALL(ground_wait_and_hold(self), 0x8010F198, 2);
            goto finish;
        }
        CASE(0x8010F1A0, 2) {
            CALL(timed_walk_handler(self), 0x8010F1A8, 2);
            goto finish;
        }
        CASE(0x8010F1B0, 2) {
            CALL(resident_800624B4(self), 0x8010F1B8, 2);
            goto finish;
        }
        CASE(0x8010F1C0, 2) {
            CALL(resident_80061A7C(self), 0x8010F1C8, 5);
            if (progress_800BF809) goto finish;
            BLOCK(0x8010F1DC, 2);
            // The gate is cleared here, so the jump goes past the gate test straight to the store
            // of type 32.
            object_gate_byte = 0;
            goto at_0x8010F61C;
        }
        CASE(0x8010F1E4, 2) {
            CALL(turn_to_angle(self), 0x8010F1EC, 2);
            goto gate_tail;
        }
        CASE(0x8010F1F4, 2) {
            CALL(partner_approach(self), 0x8010F1FC, 2);
            goto gate_tail;
        }
        CASE(0x8010F204, 4) {
            // Sub-state 0 changes the object state to (2, 6) first; every sub-state runs resident_80076D68 and the
            // ground probe.
            if ((step = self->sub_state()) == 0) goto change_state_first;
            BLOCK(0x8010F214, 2);
            if (step == 1) goto at_0x8010F248;
            BLOCK(0x8010F21C, 2);
            goto call_80076D68_then_probe;
        change_state_first:
            BLOCK(0x8010F224, 4);
            CALL(resident_object_change_state(self, state_2, change_a2_6), 0x8010F234, 5);
            // This value lasts only until reset_state_bytes below writes 0 to the sub-state.
            self->sub_state() = self->sub_state() + 1;
            // The address also serves as the label at_0x8010F248, where sub-state 1 enters. Both
            // sub-states therefore run the reset, which leaves type 0, and the next lookup by type
            // uses entry 0.
            JOIN(0x8010F248, 10);
            progress_800BF80E = 0;
            reset_state_bytes(self, true);
        call_80076D68_then_probe:
            JOIN(0x8010F270, 2);
            CALL(resident_80076D68(self), 0x8010F278, 2);
            CALL(probe_ground(self), 0x8010F280, 4);
            // The contact flag is read after the probe, so the step acts on this pass's ground
            // result. This case then leaves without the gate test.
            RUN(0x8010F290, 0x8010F2E0,
                section::land_or_fall(self, self->contact_flag_29(), self->vertical_speed_50(), stage_g_fall,
                                      leave_after_fall));
            goto finish;
        }
        CASE(0x8010F2F8, 4) {
            if ((step = self->sub_state()) != 0) goto check_step;
            BLOCK(0x8010F308, 2);
            // Sub-states 0 and 1 both make the call and set progress_800BF80E to 1; higher ones go
            // directly to the gate test.
            self->sub_state() = 1;
            goto call_80076D68;
        check_step:
            BLOCK(0x8010F310, 2);
            if (step != 1) goto gate_tail;
            BLOCK(0x8010F318, 1);
        call_80076D68:
            JOIN(0x8010F31C, 2);
            CALL(resident_80076D68(self), 0x8010F324, 4);
            progress_800BF80E = 1;
            goto gate_tail;
        }
        CASE(0x8010F334, 4) {
            if (u32(step = self->sub_state()) > 1) goto gate_tail;
            BLOCK(0x8010F344, 2);
            if (step == 0) goto at_0x8010F354;
            BLOCK(0x8010F34C, 2);
            goto case_d_call_80076D68;
            BLOCK(0x8010F354, 6);
            progress_800BF80E = 0;
            self->sub_state() = self->sub_state() + 1;
        case_d_call_80076D68:
            JOIN(0x8010F36C, 2);
            CALL(resident_80076D68(self), 0x8010F374, 3);
            // answer is v0, the result of the call just made. progress_800BF80E goes to 0 on the
            // first pass and to 1 once that result is 1.
            if (answer != 1) goto at_0x8010F38C;
            BLOCK(0x8010F380, 3);
            progress_800BF80E = 1;
            JOIN(0x8010F38C, 4);
            // While the request record's first word equals record_word_1 the object neither falls
            // nor lands: its vertical speed is held at 0 and the ground probe is skipped.
            if (word(request_record_ptr) != record_word_1) goto vertical_step;
        clear_50_and_4A:
            BLOCK(0x8010F39C, 3);
            self->vertical_speed_50() = 0;
            self->half_4A() = 0;
            goto gate_tail;
        }
        CASE(0x8010F3E8, 10) {
            self->cleared_58() = 0;
            progress_800BF80E = 0;
            // The type changes before the handler runs, so turn_to_angle already works on a type
            // 30 object, and later lookups use entry 30 until the type changes again.
            self->type() = type_30;
            self->sub_state() = self->sub_state() + 1;
            CALL(turn_to_angle(self), 0x8010F410, 2);
            goto finish;
        }
        CASE(0x8010F418, 2) {
            CALL(timed_move(self), 0x8010F420, 2);
            goto finish;
        }
        CASE(0x8010F428, 2) {
            CALL(face_partner(self), 0x8010F430, 2);
            goto finish;
        }
        CASE(0x8010F438, 4) {
            if (u32(step = self->sub_state()) > 1) goto gate_tail;
            BLOCK(0x8010F448, 2);
            if (step == 0) goto at_0x8010F458;
            BLOCK(0x8010F450, 2);
            goto case_e_call_80076D68;
            BLOCK(0x8010F458, 6);
            progress_800BF80E = 0;
            self->sub_state() = self->sub_state() + 1;
        case_e_call_80076D68:
            JOIN(0x8010F470, 2);
            CALL(resident_80076D68(self), 0x8010F478, 3);
            // Kept in s1 because the state change below comes between this line and the store to
            // progress_800BF80E.
            value_1 = 1;
            if (answer != value_1) goto at_0x8010F4A0;
            BLOCK(0x8010F484, 4);
            CALL(resident_object_change_state(self, state_2, change_a2_4), 0x8010F494, 3);
            progress_800BF80E = value_1;
            JOIN(0x8010F4A0, 4);
            if (word(request_record_ptr) == record_word_1) goto clear_50_and_4A;
            BLOCK(0x8010F4B0, 2);
            CALL(probe_ground(self), 0x8010F4B8, 4);
            // Repeats the probe and test of the shared vertical step, then joins it at the contact
            // or no-contact part, so landing and falling follow the same rules.
            if (self->contact_flag_29() == 0) goto no_contact;
            BLOCK(0x8010F4C8, 2);
            goto contact_set;
        }
        CASE(0x8010F4D0, 2) {
            CALL(resident_80076D68(self), 0x8010F4D8, 4);
            state_number = state_2;
            // Speed 0 asks for state 2 and any other speed for state 4. Both then go through the
            // same state change and the vertical step.
            if (self->speed() == 0) goto change_state_call;
            BLOCK(0x8010F4E8, 16);
            state_number = state_4;
            // While the object moves, the call below is made only when the counter is a multiple
            // of 7: at 14 it runs, at 15 it doesn't.
            if (modulo(u16(pacing_counter), call_cadence) != 0) goto change_state_call;
            BLOCK(0x8010F528, 4);
            CALL(resident_80074590(moving_call_a0, moving_call_a1, 0), 0x8010F538);
        change_state_call:
            BLOCK(0x8010F538, 4);
            CALL(resident_object_change_state(self, state_number, change_a2_2), 0x8010F548, 2);
            goto vertical_step;
        }
        CASE(0x8010F590, 2) {
            CALL(resident_80076D68(self), 0x8010F598, 5);
            if (scratch_1F800236 != value_1F800236) goto gate_tail;
            BLOCK(0x8010F5AC, 4);
            // The steps below advance the sub-state when the probe answers nonzero, so
            // main_actor_half_7E is set once and later passes stop here.
            if (self->sub_state() != 0) goto gate_tail;
            BLOCK(0x8010F5BC, 5);
            if (area_number == area_7) {
                BLOCK(0x8010F5D0, 4);
                // Moved before the probe, so the probe works from the new height. If it answers 0
                // the sub-state stays 0, and another 10 is added on the next pass that gets this
                // far.
                self->y() = u16(self->y()) + y_added;
            }
            JOIN(0x8010F5E0, 2);
            CALL(probe_ground(self), 0x8010F5E8, 2);
            if (answer == 0) goto gate_tail;
            BLOCK(0x8010F5F0, 6);
            self->sub_state() = self->sub_state() + 1;
            main_actor_half_7E = 1;
            goto gate_tail;
        }
        // The address of the common exit is a valid table target too: a type whose entry holds it
        // does nothing on this pass.
        ALSO(0x8010F628);
        END_JUMP

        // The vertical step after a ground probe, on the same constants as the fall step of the actor set.
    vertical_step:
        BLOCK(0x8010F3A8, 2);
        CALL(probe_ground(self), 0x8010F3B0, 4);
        if (self->contact_flag_29() == 0) goto no_contact;
    contact_set:
        BLOCK(0x8010F3C0, 5);
        // The target is the return address of the call below, so a slow contact skips only the
        // call. The speed is cleared in both cases, and exactly 0x1E00 still counts as slow.
        if (self->vertical_speed_50() <= contact_call_speed) goto at_0x8010F3E0;
        BLOCK(0x8010F3D4, 3);
        CALL(resident_80074590(landing_effect_code, 0, 0), 0x8010F3E0, 2);
        self->vertical_speed_50() = 0;
        goto check_gate;
    no_contact:
        BLOCK(0x8010F550, 9);
        answer = self->vertical_speed_50() + speed_step;
        self->vertical_speed_50() = answer;
        // The sum is compared as a signed 16-bit value, the width of the speed constants. From
        // 0x3000 it becomes 0x3800 and is set back to 0x3000.
        if (s16(answer) > speed_clamp) {
            BLOCK(0x8010F574, 1);
            self->vertical_speed_50() = speed_clamp;
        }
        JOIN(0x8010F578, 6);
        // Uses the speed after the clamp, scaled by 256: a speed of 0x800 adds 0x80000 to fine_y.
        self->fine_y() = self->fine_y() + (self->vertical_speed_50() << 8);
        goto check_gate;

        // Once object_gate_byte is 0, type 32.
    gate_tail:
        JOIN(0x8010F608, 1);
    check_gate:
        JOIN(0x8010F60C, 4);
        // Read after the handler, so a gate that it brought to 0 takes effect in the same pass.
        if (object_gate_byte) goto finish;
        BLOCK(0x8010F61C, 3);
        self->type() = type_32;
        // Type 32 starts from sub-state 0, whatever phase the previous type had reached.
        self->sub_state() = 0;
    finish:
        JOIN(0x8010F628, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::object_dispatch

// The address in the name is the one given to ROUTINE in dispatch_first, 0x8010F01C, and the two
// have to stay equal.
BODY(stage_g, func_8010F01C, stage_g::object_dispatch::dispatch_first());
