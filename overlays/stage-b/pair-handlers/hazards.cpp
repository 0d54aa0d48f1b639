// Objects that report a contact with the main actor, seize it or throw it off.
#include "game/main_actor_contact.h"
#include "overlays/stage-b/pair-handlers/pair.h"

namespace stage_b_pairs {
namespace {

enum MainActorState { state_19 = 19, state_24 = 24 };

constexpr Ref<MainActor> player{s0};
constexpr Ref<Actor> object{s1};

/// An object that lies in wait takes hold of a main actor that comes up under it. Otherwise it is only solid.
Answer seize() {
    enum Phase { waiting = 1, holding = 2 };
    constexpr int attacking = 12;
    constexpr Int side{a2}, passed_a3{a3}, phase{v1}, first_flags{a0};

    STORES(0x80110E8C, 0x80110E94, 0x80110E9C, 0x80110F34, 0x80110F3C, 0x80110F40, 0x80110F48, 0x80110F4C, 0x80110F54,
           0x80110F70);
    ROUTINE(0x80110E88, 8) {
        open_pair(player, object);
        CALL(classify_contact(player, object, 1), 0x80110EA8, 3);
        side = contact;
        v0 = attacking;  // readied for the next test
        if (side < 0) goto finish;
        BLOCK(0x80110EB4, 4);
        v1 = player->contact_code();
        v0 = true;  // readied for the phase test, and left for the class hand-on
        if (v1 == attacking) {
            BLOCK(0x80110EC4, 4);
            a0 = player;
            a1 = object;
            passed_a3 = 4;
            goto respond;
        }
        BLOCK(0x80110ED4, 4);
        phase = object->selector();
        a0 = player;
        if (phase != waiting) goto not_waiting;
        BLOCK(0x80110EE4, 3);
        v0 = ContactResult::underneath;
        a1 = object;
        if (side != v0) goto only_solid;
        BLOCK(0x80110EF0, 4);
        first_flags = player->flags();
        if (first_flags == ActorFlag::active) {
            // Each refusal leaves in v0 what the game has loaded or readied by then.
            BLOCK(0x80110F00, 4);
            v0 = scratchpad;
            if (player->count_16E() == 0) goto finish;
            BLOCK(0x80110F10, 4);
            v0 = object_gate_byte;
            if (v0) goto finish;
            BLOCK(0x80110F20, 5);
            v0 = ActorFlag::active | ActorFlag::dealt_with;
            if (contacts_stopped(player)) goto finish;
            BLOCK(0x80110F34, 9);
            player->flags() = ActorFlag::active | ActorFlag::dealt_with;
            object->flags() = ActorFlag::dealt_with;
            object->selector() = holding;
            set_state(player, state_24);
            goto met;
        }
        BLOCK(0x80110F58, 1);
        a0 = player;
    not_waiting:
        JOIN(0x80110F5C, 1);
        a1 = object;
    only_solid:
        JOIN(0x80110F60, 1);
        passed_a3 = 1;
    respond:
        JOIN(0x80110F64, 2);
        CALL(pass_on_contact_class(player, object, side, passed_a3), 0x80110F6C);
    met:
        BLOCK(0x80110F6C, 2);
        end_walk();
    finish:
        JOIN(0x80110F74, 5);
        return pair_frame.ret();
    }
}

/// Reports the main actor's contact and tells the object so.
Answer strike() {
    constexpr Frame own_order{32, 16, s0, ra, s1};

    STORES(0x8011111C, 0x80111124, 0x80111128, 0x8011116C, 0x80111174);
    ROUTINE(0x80111118, 10) {
        open_pair(player, object, own_order);
        v0 = player->status() & MainStatus::stops_contacts;
        if (!v0) {
            BLOCK(0x80111140, 2);
            CALL(test_actor_contact(player, object), 0x80111148, 2);
            a0 = player;  // set on either way, as the game does
            if (contact) {
                BLOCK(0x80111150, 8);
                CALL(report_contact_at_angle(player, object, 0), 0x80111170, 2);
                v0 = 1;
                object->event() = v0;
            }
        }
        JOIN(0x80111178, 5);
        return pair_frame.ret();
    }
}

/// While it is switched on, it throws the main actor back; otherwise it is only solid.
Answer repel() {
    constexpr Ref<Actor> object{a1};

    ROUTINE(0x801114C4, 9) {
        open_mover(player);
        v0 = player->status() & MainStatus::stops_contacts;
        if (v0) goto finish;
        BLOCK(0x801114E8, 4);
        if (object->selector()) {
            BLOCK(0x801114F8, 2);
            CALL(test_actor_contact(player, object), 0x80111500, 2);
            {
                const bool met = contact;
                v0 = 1;
                if (!met) goto finish;
            }
            BLOCK(0x80111508, 4);
            if (player->main_state() != Life::running) goto finish;
            BLOCK(0x80111518, 4);
            v0 = scratchpad;
            if (player->state() == state_19) goto finish;
            BLOCK(0x80111528, 7);
            set_state(player, state_19);
            v0 = contact_angle >> 4;  // the direction in 256 steps, whole
            player->event() = v0;
        } else {
            BLOCK(0x80111544, 3);
            CALL(resident_80020364(player, object, 2), 0x80111550);
        }
    finish:
        BLOCK(0x80111550, 4);
        return mover_frame.ret();
    }
}

/// A solid object that reports the contact of whoever lands on it.
Answer spike() {
    ROUTINE(0x80111560, 7) {
        open_pair(player, object);
        CALL(resident_8001F054(player, object), 0x8011157C, 3);
        if (contact == ContactResult::on_top) {
            BLOCK(0x80111588, 5);
            a0 = player;
            v0 = player->status() & MainStatus::stops_contacts;
            if (!v0) {
                BLOCK(0x8011159C, 8);
                CALL(report_contact_at_angle(player, object, 1), 0x801115BC);
            }
        }
        BLOCK(0x801115BC, 5);
        return pair_frame.ret();
    }
}

/// As report_contact_at_angle, where the direction of the hit has been noted already.

/// Reports the contact of a main actor without the guard item. The object is retired either way, unless it is a lasting
/// one.
Answer burst() {
    constexpr Frame own_order{32, 16, s1, ra, s0};
    constexpr Ref<MainActor> player{s1};
    constexpr Ref<Actor> object{s0};
    constexpr int lasting = 8;

    ROUTINE(0x80111934, 10) {
        open_pair(player, object, own_order);
        v0 = player->status() & MainStatus::stops_contacts;
        if (v0) goto finish;
        BLOCK(0x8011195C, 2);
        CALL(test_actor_contact(player, object), 0x80111964, 2);
        {
            const bool met = contact;
            v0 = scratchpad;
            if (!met) goto finish;
        }
        BLOCK(0x8011196C, 9);
        note_contact_direction(player);
        if (object->flags() & lasting) {
            BLOCK(0x80111990, 4);
            v0 = progress_800BFAD5;
            if (!v0) {
                BLOCK(0x801119A0, 4);
                CALL(report_contact(player, object, 1), 0x801119B0, 2);
            }
        } else {
            BLOCK(0x801119B8, 4);
            v0 = Life::state_2;
            if (!progress_800BFAD5) {
                BLOCK(0x801119C8, 5);
                CALL(report_contact(player, object, 1), 0x801119DC, 1);
                v0 = Life::state_2;
            }
            JOIN(0x801119E0, 4);
            retire_object(object);
        }
    finish:
        JOIN(0x801119F0, 5);
        return pair_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_pairs

BODY(stage_b, func_80110E88, stage_b_pairs::seize());
BODY(stage_b, func_80111118, stage_b_pairs::strike());
BODY(stage_b, func_801114C4, stage_b_pairs::repel());
BODY(stage_b, func_80111560, stage_b_pairs::spike());
BODY(stage_b, func_80111934, stage_b_pairs::burst());
