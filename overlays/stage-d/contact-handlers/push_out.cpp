// The acting record (the main actor) against a solid object: it is handed to a resident reaction or pushed out to the
// rim. Against any other object it is knocked back.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr int solid = 1;                                                // in a list object's +0x00: a solid object
constexpr int reaction_a1 = -32766, reaction_a2 = 3, reaction_a3 = 32;  // resident_8001FDB4's after the object

// The contact kind from resident_8001F40C picks the outcome. A solid object gets a resident
// reaction only when reaction_gate is 1 and the kind is 0 or 1; with any other gate or kind the
// record is pushed out.
Answer push_out_or_knock_back() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MainActor> acting{s1};
    constexpr Ref<Actor> object{s2};
    constexpr Int answer{v0}, contact{v1}, push_x{s0};

    ROUTINE(0x8010EA80, 11) {
        frame.open();
        acting = a0, object = a1, s0 = scratchpad;
        if (u16(acting->flag_bits()) & MainStatus::stops_contacts) goto finish;
        BLOCK(0x8010EAAC, 5);
        if (progress_800BF841) goto finish;
        BLOCK(0x8010EAC0, 2);
        CALL(resident_8001F40C(acting, object, 1), 0x8010EAC8, 3);
        // A negative answer is a miss. It leaves before end_walk(), so only a real contact ends
        // the walk.
        if ((contact = answer) < 0) goto finish;
        BLOCK(0x8010EAD4, 5);
        end_walk();
        if (object->kind_active_byte() != solid) goto knock_back;
        BLOCK(0x8010EAE8, 4);
        if (acting->reaction_gate() != 1) goto push_out;
        BLOCK(0x8010EAF8, 3);
        if (contact >= 2) goto push_out;
        BLOCK(0x8010EB04, 5);
        // Read as signed here, so the sign bit alone chooses between the two reactions.
        if (acting->flag_bits() < 0) {
            BLOCK(0x8010EB18, 2);
            CALL(resident_8001F830(acting, object), 0x8010EB20, 2);
        } else {
            BLOCK(0x8010EB28, 5);
            CALL(resident_8001FDB4(object, reaction_a1, reaction_a2, reaction_a3), 0x8010EB3C, 2);
        }
        goto finish;
    push_out:
        BLOCK(0x8010EB44, 3);
        CALL(resident_cos(contact_angle), 0x8010EB50, 9);
        // Kept in s0 because the sine call below overwrites v0, where the cosine arrived.
        push_x = fixed_mul(reach_sum(acting, object), answer);
        CALL(resident_sin(contact_angle), 0x8010EB74, 15);
        acting->x() = object->x() + push_x;
        JOIN(0x8010EBB0, 4);
        // The record lands exactly one reach from the object's centre, whatever its depth before;
        // y stays as it was. At angle 0 it goes to x + reach with z equal to the object's, at a
        // quarter turn to z - reach.
        acting->z() = object->z() - fixed_mul(reach_sum(acting, object), answer);
        goto finish;
    knock_back:
        BLOCK(0x8010EBC0, 5);
        // The walk has already ended, so a gate that stops the knock-back here still uses up the
        // contact.
        if (object_gate_byte) goto finish;
        BLOCK(0x8010EBD4, 5);
        if (acting->flags() & blocks_knock_back) goto finish;
        BLOCK(0x8010EBE8, 4);
        if (acting->reaction_gate() >= bars_knock_back) goto finish;
        CALL(resident_turn_direction(acting->heading(), at<s16>(contact_angle.address), 0), 0x8010EBF8, 2);
        // A nonzero answer keeps the contact angle, zero turns it round: 0x400 gives 0x40 or 0xC0.
        if (answer) {
            BLOCK(0x8010EC00, 3);
            v0 = contact_angle >> 4;
        } else {
            BLOCK(0x8010EC0C, 4);
            v0 = (contact_angle + half_turn) >> 4;
        }
        JOIN(0x8010EC1C, 9);
        // Both branches leave the direction in v0, which answer names, so nothing may write v0
        // before this store.
        acting->direction_byte() = answer;  // 256 units a turn
        acting->main_state() = 2;
        acting->state() = 2;
        acting->flags() = byte_00_3;
        acting->sub_state() = 0;
        acting->timer_172() = knock_back_time;
    finish:
        JOIN(0x8010EC40, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_8010EA80, stage_d_passes::push_out_or_knock_back());
