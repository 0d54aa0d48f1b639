// The main actor's contact with one object kind: with either flag bit 0x8000 or 0x0200 of the actor set, a ring hold
// that places the actor on the circle about the object; with both clear, a progress trigger that sets the object's
// contact byte, the object gate and a progress flag.
#include "game/contact.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

constexpr int hold_reach = 32;

constexpr Ref<MainActor> main_actor_record{s1};
constexpr Ref<Actor> object{s2};
constexpr Int touching{v0};
// Constants that the game loads a block early, where a resume at the next block finds them.
constexpr Int turn_a2{a2}, one{v1};
constexpr Int direction{a0};

/// The range test leaves the direction toward the object.
s32 away() { return contact_angle + half_turn; }
s32 along_ring(s32 factor) { return fixed_mul(factor, main_actor_record->contact_radius() + hold_reach); }

Answer hold_on_ring() {
    SECTION(0x8010A574) {
        BLOCK(0x8010A574, 2);
        CALL(resident_8002300C(main_actor_record, object, hold_reach), 0x8010A57C, 2);
        if (!touching) return done();
        BLOCK(0x8010A584, 5);
        turn_a2 = 1;
        if (!has_flag_0x04(main_actor_record)) {
            BLOCK(0x8010A598, 4);
            s0 = scratchpad;
            CALL(resident_cos(away()), 0x8010A5A8, 10);
            push_x = along_ring(v0);
            CALL(resident_sin(away()), 0x8010A5D0, 14);
            place_beside(main_actor_record, object, push_x, along_ring(v0));
            turn_a2 = 1;
        }
        JOIN(0x8010A608, 7);
        direction = s16(at<s16>(contact_angle.address) + half_turn);
        CALL(resident_turn_direction(direction, main_actor_record->angle_140(), turn_a2), 0x8010A624, 3);
        store_turn_direction(main_actor_record->turn_code(), v0);
        return done();
    }
}

Answer ring_hold_or_progress_trigger() {
    constexpr Frame frame{40, 16, s3, s1, s2, ra, s0};

    STORES(0x8010A520, 0x8010A52C, 0x8010A534, 0x8010A53C, 0x8010A544, 0x8010A5EC, 0x8010A600, 0x8010A62C, 0x8010A648,
           0x8010A64C, 0x8010A650);
    ROUTINE(0x8010A51C, 11) {
        frame.open(3);
        main_actor_record = a0, object = a1, s3 = scratchpad;
        v0 = object_gate_byte;
        frame.save_from(3);  // s0 in the delay slot of the gate's test
        if (v0) goto finish;
        BLOCK(0x8010A548, 6);
        s0 = progress_flags;
        if (progress_800BF80D) goto finish;
        BLOCK(0x8010A560, 5);
        if (main_actor_record->flag_halfword() & MainStatus::bits_8200) {
            RUN(0x8010A574, 0x8010A624, hold_on_ring());
        } else {
            BLOCK(0x8010A630, 3);
            CALL(resident_80022F04(main_actor_record, object), 0x8010A63C, 2);
            one = 1;
            if (!touching) goto finish;
            BLOCK(0x8010A644, 4);
            object->contact() = one;
            object_gate_byte = object_gate_2;
            progress_800BF841 = one;
        }
    finish:
        JOIN(0x8010A654, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010A51C, ring_hold_or_progress_trigger());
BODY(stage_b, func_8010A514, ring_hold_or_progress_trigger());
BODY(stage_d, func_8010DCB8, ring_hold_or_progress_trigger());
BODY(stage_e, func_8010BB74, ring_hold_or_progress_trigger());
BODY(stage_q, func_80109078, ring_hold_or_progress_trigger());
