// What a primary record does to the objects that it meets.
#include "game/chain_record.h"
#include "game/stage-b/routines.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

// Passed as the third argument of react_to_contact. The handlers differ mainly in which of the two
// they pass and in what they do with the answer.
enum Force { light = 0, heavy = 5 };

// The default register pair. hit_and_tell and glance_off_part shadow both names with other
// registers, so a line moved between handlers may address the wrong record.
constexpr Ref<ChainRecord> primary{s0};
constexpr Ref<Actor> object{s1};
// This is the return register itself, not a copy, so it must be read before anything else writes
// v0.
constexpr Int outcome{v0};

// An immovable object gets only contact_response and event 4, and the walk goes on. Any other
// object gets a light reaction, and the walk ends unless the answer has the goes_on bit.
Answer hit_unless_immovable() {
    constexpr int knocked = 4;

    STORES(0x80110BD4, 0x80110BDC, 0x80110BE0, 0x80110C20, 0x80110C40);
    // Addresses and counts interlock at four bytes a step: 7 steps from 0x80110BD0 reach
    // 0x80110BEC, the address given with the call, and 2 more reach the block at 0x80110BF4.
    // Adding or moving a step means keeping these sums right.
    ROUTINE(0x80110BD0, 7) {
        open_pair(primary, object);
        CALL(test_actor_contact(primary, object), 0x80110BEC, 2);
        if (contact) {
            BLOCK(0x80110BF4, 5);
            if (object->flags() & ActorFlag::immovable) {
                BLOCK(0x80110C08, 4);
                CALL(contact_response(primary, object), 0x80110C18, 3);
                v0 = knocked;
                object->event() = v0;
            } else {
                BLOCK(0x80110C24, 4);
                CALL(react_to_contact(primary, object, light), 0x80110C34, 3);
                // The bit has to be tested here, because the other branch overwrites v0.
                if (!(outcome & ReactionAnswer::goes_on)) {
                    BLOCK(0x80110C40, 1);
                    end_walk();
                } else {
                    v0 = scratchpad;  // readied for the cursor on either way
                }
            }
        }
        JOIN(0x80110C44, 5);
        return pair_frame.ret();
    }
}

Answer hit_unless_guarded() {
    STORES(0x80110C5C, 0x80110C64, 0x80110C68, 0x80110CB8);
    ROUTINE(0x80110C58, 7) {
        open_pair(primary, object);
        CALL(test_actor_contact(primary, object), 0x80110C74, 2);
        if (contact) {
            BLOCK(0x80110C7C, 4);
            // A nonzero selector swaps the heavy reaction for a plain contact_response. Either way
            // the walk ends, so the selector never lets the primary record carry on to further
            // objects.
            if (object->selector()) {
                BLOCK(0x80110C8C, 4);
                CALL(contact_response(primary, object), 0x80110C9C, 2);
            } else {
                BLOCK(0x80110CA4, 4);
                CALL(react_to_contact(primary, object, heavy), 0x80110CB4, 1);
            }
            JOIN(0x80110CB8, 1);
            end_walk();
        }
        JOIN(0x80110CBC, 5);
        return pair_frame.ret();
    }
}

Answer hit_heavily() {
    STORES(0x80110F8C, 0x80110F94, 0x80110F98, 0x80110FC0);
    ROUTINE(0x80110F88, 7) {
        open_pair(primary, object);
        CALL(test_actor_contact(primary, object), 0x80110FA4, 2);
        a0 = primary;  // set on either way, as the game does
        if (contact) {
            BLOCK(0x80110FAC, 4);
            CALL(react_to_contact(primary, object, heavy), 0x80110FBC, 2);
            // The reaction's answer is not looked at: any contact ends the walk.
            end_walk();
        }
        JOIN(0x80110FC4, 5);
        return pair_frame.ret();
    }
}

/// Stops even a primary record that would fly on.
Answer hit_and_stop() {
    constexpr int stopped = 2;

    STORES(0x801110BC, 0x801110C4, 0x801110C8, 0x801110F8, 0x80111100);
    ROUTINE(0x801110B8, 7) {
        open_pair(primary, object);
        CALL(test_actor_contact(primary, object), 0x801110D4, 2);
        a0 = primary;  // set on either way, as the game does
        if (contact) {
            BLOCK(0x801110DC, 4);
            CALL(react_to_contact(primary, object, light), 0x801110EC, 3);
            // Only a record that would have gone on needs the event written. Otherwise its event
            // stays as the reaction left it.
            if (outcome & ReactionAnswer::goes_on) {
                BLOCK(0x801110F8, 1);
                primary->event() = stopped;
            }
            JOIN(0x801110FC, 2);
            end_walk();
        }
        JOIN(0x80111104, 5);
        return pair_frame.ret();
    }
}

// The object's event becomes 2 whatever the reaction answers, but the walk ends only when the
// goes_on bit is clear.
Answer hit_and_tell() {
    // The roles of s0 and s1 are swapped against the shared pair, which is why open_pair is given
    // its own save order.
    constexpr Ref<ChainRecord> primary{s1};
    constexpr Ref<Actor> object{s0};
    constexpr int struck = 2;
    constexpr Frame own_order{32, 16, s1, s0, ra};

    STORES(0x80111190, 0x80111198, 0x8011119C, 0x801111CC, 0x801111D4);
    ROUTINE(0x8011118C, 7) {
        open_pair(primary, object, own_order);
        CALL(test_actor_contact(primary, object), 0x801111A8, 2);
        a0 = primary;  // set on either way, as the game does
        if (contact) {
            BLOCK(0x801111B0, 4);
            CALL(react_to_contact(primary, object, light), 0x801111C0, 4);
            // The event value goes through v1 so that the answer in v0 survives until it is masked
            // below.
            v1 = struck;
            object->event() = v1;
            outcome &= ReactionAnswer::goes_on;
            if (!outcome) {
                BLOCK(0x801111D0, 2);
                end_walk();
            }
        }
        JOIN(0x801111D8, 5);
        return pair_frame.ret();
    }
}

/// An object that only one class of primary record affects, and never a strong one. It keeps that primary record as its
/// parent.
Answer catch_primary() {
    constexpr Table<u32> class_cases{0x80109B10};
    constexpr Address hit_codes_page = 0x80140000;
    constexpr int primary_kinds = 11, class_mask = 0x0F, strong_bit = 8, caught_class = 2;
    // kind and low_code share v1, so the kind is gone once the table address or the masked code is
    // written.
    constexpr Int kind{v1}, code{a0}, low_code{v1};

    STORES(0x80110FDC, 0x80110FE4, 0x80110FE8, 0x80111084, 0x80111088, 0x8011108C, 0x80111090, 0x80111094, 0x80111098,
           0x8011109C, 0x801110A0);
    ROUTINE(0x80110FD8, 7) {
        open_pair(primary, object);
        CALL(test_actor_contact(primary, object), 0x80110FF4, 2);
        {
            const bool met = contact;
            v0 = hit_codes_page;  // readied for the table before the test is read
            if (!met) goto finish;
        }
        BLOCK(0x80110FFC, 7);
        kind = primary->kind();
        code = class_by_type[kind];
        if (kind < primary_kinds) {
            BLOCK(0x80111018, 7);
            // For example, kind 3 gives 0x80109B10 + 12 = 0x80109B1C.
            kind = class_cases.address + kind * 4;  // the jump leaves the type's slot in v1
            JUMP((Cell<u32>{u32(kind)}), v0)
            CASE(0x80111034, 2) code |= caught_class;
            CASE(0x8011103C, 2) code |= 1;
            ALSO(0x80111044);
            CASE(0x8011104C, 2) code |= 3;
            CASE(0x80111054, 2) code |= 4;
            CASE(0x8011105C, 1) code |= 5;
            END_JUMP
        } else {
            BLOCK(0x80111044, 2);
            // With code 0 the low bits end as 0 or 8, never 2, so a kind of 11 or more is never
            // linked.
            code = 0;
        }
        JOIN(0x80111060, 4);
        if (primary->byte_5E()) {
            BLOCK(0x80111070, 2);
            // This alone rules out a catch: 2 | 8 is 10, which no longer equals caught_class.
            code |= strong_bit;
        }
        JOIN(0x80111078, 3);
        low_code = code & class_mask;  // left in v1, as the game's code leaves it
        if (low_code == caught_class) {
            BLOCK(0x80111084, 7);
            link_list_record(primary, object);
        }
        JOIN(0x801110A0, 1);
        // Reached on every contact, whether or not the record was linked.
        end_walk();
    finish:
        JOIN(0x801110A4, 5);
        return pair_frame.ret();
    }
}

/// Glances off the part in a2; a record that may be placed is first put on the circle of the summed reaches around
/// it. Answers whether they met.
Answer glance_off_part() {
    constexpr Frame frame{40, 16, s1, s2, s3, s0, ra};
    constexpr Ref<ChainRecord> primary{s1};
    constexpr Ref<Actor> object{s2};
    constexpr Ref<Part> part{s3};
    // back_x sits in a saved register because it must outlive the sine call. rebound is in a3, the
    // fourth argument of contact_response.
    constexpr Int back_x{s0}, rebound{a3}, response{a0};
    constexpr int first_fixed_variant = 98, picky_variant = 3, rebound_speed = 0x1200;

    ROUTINE(0x801115D0, 11) {
        frame.open();
        primary = a0, object = a1, part = a2;
        s0 = a0 + 0x60;
        CALL(resident_80022E04(primary, object, part), 0x801115FC, 2);
        if (!contact) goto finish;
        BLOCK(0x80111604, 5);
        // Variants from 98 up are neither placed nor given a rebound speed.
        if (object->variant() >= first_fixed_variant) {
            BLOCK(0x80111618, 5);
            rebound = 0;
        } else {
            BLOCK(0x8011162C, 4);
            if (primary->placement_enable() == ChainRecord::placement_enabled) {
                BLOCK(0x8011163C, 3);
                // The half turn points back along the flight: at direction 0 the cosine is minus
                // one, so back_x is minus the summed reach.
                CALL(resident_cos(primary->direction_angle() + half_turn), 0x80111648, 11);
                back_x = fixed_mul(reach_sum(primary, object), v0);
                CALL(resident_sin(primary->direction_angle() + half_turn), 0x80111674, 14);
                place_beside(primary, part, back_x, fixed_mul(reach_sum(primary, object), v0));
            }
            JOIN(0x801116AC, 4);
            rebound = rebound_speed;
        }
        JOIN(0x801116BC, 2);
        CALL(contact_response(primary, object, part, rebound), 0x801116C4, 5);
        response = outcome;
        // Variant 3 gets event 1 only when contact_response answered zero. The other variants get
        // it regardless.
        if (object->variant() == picky_variant) {
            BLOCK(0x801116D8, 2);
            if (response) goto unmarked;
            BLOCK(0x801116E0, 1);
        }
        JOIN(0x801116E4, 2);
        object->event() = 1;
    unmarked:
        JOIN(0x801116EC, 2);
        end_walk();
        // Set after end_walk so that a meeting answers true. A miss jumps past it with the test's
        // own zero.
        contact = true;
    finish:
        JOIN(0x801116F4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

// Each name carries the address that its handler's ROUTINE opens with. The list runs by address,
// not by order of definition.
BODY(stage_b, func_80110BD0, stage_b_pairs::hit_unless_immovable());
BODY(stage_b, func_80110C58, stage_b_pairs::hit_unless_guarded());
BODY(stage_b, func_80110F88, stage_b_pairs::hit_heavily());
BODY(stage_b, func_80110FD8, stage_b_pairs::catch_primary());
BODY(stage_b, func_801110B8, stage_b_pairs::hit_and_stop());
BODY(stage_b, func_8011118C, stage_b_pairs::hit_and_tell());
BODY(stage_b, func_801115D0, stage_b_pairs::glance_off_part());
