// The zone event sequence and the zone sequence: each acts when the main actor enters the object's zone, and not
// again until it has left.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

constexpr Ref<KindTableObject> self{s0};

// ---- the zone event sequence: its way depends on bits 1 and 0 of main_actor +0x174 ----

struct ZoneEventState {
    enum : u8 { awaiting_zone, choice, action_start, action_wait, wait_for_80E = 5, release, awaiting_zone_exit };
};

constexpr int action_bit = 2, wait_bit = 1;  // in the main actor's byte +0x174: the resident action, the wait
constexpr int action_state = 57, wait_state = 56, release_state = 36, release_main_state = 4;  // its states
constexpr int value_87 = 87, action_start_value = 80, release_value = 81, action_start_call = 145;

void put_main_actor_in(int state, int sub_state) {
    main_actor->state() = state;
    main_actor->sub_state() = sub_state;
}

Answer choose() {
    constexpr Int bits_174{v1};

    SECTION(0x8011E044) {
        BLOCK(0x8011E044, 5);
        bits_174 = main_actor->byte_174();
        // Each way leaves the last value it stored in v0, and the first in v1 its sub-state.
        if (bits_174 & action_bit) {
            BLOCK(0x8011E058, 5);
            self->state() = ZoneEventState::action_start;
            put_main_actor_in(action_state, 2);
            v0 = action_state, v1 = 2;
        } else IF (AT(0x8011E06C, 3, bits_174 & wait_bit)) {
            BLOCK(0x8011E078, 6);
            self->state() = ZoneEventState::wait_for_80E;
            put_main_actor_in(wait_state, 2);
            v0 = 2;
        } else {
            BLOCK(0x8011E090, 3);
            self->state() = ZoneEventState::release;
            v0 = ZoneEventState::release;
        }
        return done();
    }
}

Answer release() {
    constexpr Int parameter{v1};

    SECTION(0x8011E138) {
        a0 = release_value;  // readied in the delay slot
        if (!progress_800BF873) {
            BLOCK(0x8011E138, 2);
            CALL(resident_8004ED94(release_value, 65), 0x8011E140, 4);
            CALL(resident_80074590(25, 0, 0), 0x8011E150);
        }
        BLOCK(0x8011E150, 16);
        v0 = self->state() + 1;  // stays
        self->state() = v0;
        main_actor->main_state() = release_main_state;
        put_main_actor_in(release_state, 0);
        parameter = self->sequence_parameter();  // read before the gate byte is cleared
        object_gate_byte = 0;
        parameter = parameter << 4;
        published_sequence_parameter = parameter;
        return done();
    }
}

Answer zone_event_sequence() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Table<u32> states{0x80109BFC};
    constexpr Int state{v1}, over{v0};

    STORES(0x8011DFA8, 0x8011DFB4, 0x8011DFB8, 0x8011E01C, 0x8011E028, 0x8011E05C, 0x8011E060, 0x8011E068, 0x8011E078,
           0x8011E080, 0x8011E08C, 0x8011E098, 0x8011E0B0, 0x8011E0BC, 0x8011E0D0, 0x8011E0F8, 0x8011E120, 0x8011E15C,
           0x8011E164, 0x8011E16C, 0x8011E170, 0x8011E17C, 0x8011E18C, 0x8011E1A4);
    ROUTINE(0x8011DFA4, 11) {
        frame.open();
        self = a0, s1 = main_actor;
        state = self->state();
        v0 = case_tables_page;
        if (state > ZoneEventState::awaiting_zone_exit) goto finish;
        BLOCK(0x8011DFD0, 7);
        v1 = states[state].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011DFEC, 5) {
            if (!main_actor_in_zone_both_kept(self)) goto finish;
            BLOCK(0x8011E000, 4);
            v0 = main_actor->state();
            a0 = value_87;  // readied in the delay slot
            if (v0) goto finish;
            BLOCK(0x8011E010, 7);
            // The call finds the gate's value in v0 and the scratchpad's base in v1.
            v0 = self->state() + 1;
            v1 = scratchpad;
            self->state() = v0;
            v0 = gate_value;
            object_gate_byte = v0;
            CALL(resident_80040B48(value_87), 0x8011E02C, 2);
        }
        CASE(0x8011E034, 4) {
            v0 = main_actor->byte_17B();
            if (!v0) RUN(0x8011E044, 0x8011E090, choose());
        }
        CASE(0x8011E09C, 14) {
            // The state and the parameter are each read before the store that comes before theirs, and the call finds
            // the parameter's sum in v0 and the parameter in v1.
            v1 = true;
            v0 = self->state();
            self->contact() = v1;
            v1 = self->sequence_parameter();
            v0 = v0 + 1;
            self->state() = v0;
            v0 = (1 - v1) << 4;
            published_sequence_parameter = v0;
            // resident_8004ED94 is handed the page of published_sequence_parameter as well, which the game leaves in
            // its third argument.
            CALL(resident_8004ED94(action_start_value, 65, progress_page), 0x8011E0D4, 4);
            CALL(resident_80074590(action_start_call, 0, 0), 0x8011E0E4);
        }
        CASE(0x8011E0E4, 2) {
            CALL(resident_80073328(self), 0x8011E0EC, 2);
            {
                const bool ended = over;
                v0 = ZoneEventState::awaiting_zone_exit;  // readied in the delay slot, on either way
                if (!ended) goto finish;
            }
            BLOCK(0x8011E0F4, 2);
            self->state() = ZoneEventState::awaiting_zone_exit;
        }
        CASE(0x8011E0FC, 5) {
            v0 = progress_800BF80E;
            if (!v0) goto finish;
            BLOCK(0x8011E110, 5);
            v0 = self->state() + 1;
            self->state() = v0;
        }
        CASE(0x8011E124, 5) RUN(0x8011E138, 0x8011E150, release());
        CASE(0x8011E190, 5) {
            if (main_actor_in_zone_both_kept(self)) goto finish;
            BLOCK(0x8011E1A4, 1);
            self->state() = ZoneEventState::awaiting_zone;
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x8011E1A8, 5);
        return frame.ret();
    }
}

// ---- the zone sequence, with its three position calls ----

/// Three positions around the main actor: at its x with its y less 80 or 140, then at x - 60 and x + 60 with its y.
Answer three_position_calls() {
    constexpr int call_a0 = 8, call_a2 = -30, x_offset = 60, plain_y_less = 140, bit_04_y_less = 80;
    constexpr LocalRecord<Position> position_vector{16};
    // The halves are read unsigned; the calls find the last of them, or the sum made from it, in v0 and v1.
    constexpr Int y{v0}, bit_04{v1}, z{v0}, x_less_60{v0}, plain_y{v1}, x_plus_60{v0};
    constexpr Var<u16> x{a1};

    SECTION(0x8011E51C) {
        // Its x and its byte +0x174 are read before object_gate_byte is set.
        x = main_actor->x();
        bit_04 = main_actor->byte_174();
        set_object_gate();
        bit_04 = bit_04 & MainByte174::bit_04;
        position_vector->x() = x;
        if (bit_04) {
            BLOCK(0x8011E51C, 3);
            y = u16(main_actor->y()) - bit_04_y_less;
        } else {
            BLOCK(0x8011E528, 3);
            y = u16(main_actor->y()) - plain_y_less;
        }
        JOIN(0x8011E534, 7);
        position_vector->y() = y;
        z = u16(main_actor->z());
        position_vector->z() = z;
        CALL(resident_8003116C(call_a0, word(position_vector), call_a2), 0x8011E550, 9);
        x_less_60 = u16(main_actor->x());  // both read before either is stored
        plain_y = u16(main_actor->y());
        x_less_60 = x_less_60 - x_offset;
        position_vector->y() = plain_y;
        position_vector->x() = x_less_60;
        CALL(resident_8003116C(call_a0, word(position_vector), call_a2), 0x8011E574, 7);
        x_plus_60 = u16(main_actor->x()) + x_offset;
        position_vector->x() = x_plus_60;
        CALL(resident_8003116C(call_a0, word(position_vector), call_a2), 0x8011E590, 2);
        return done();
    }
}

Answer zone_sequence() {
    constexpr int selected_z_shift = -72;
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int state{a0};

    STORES(0x8011E43C, 0x8011E450, 0x8011E454, 0x8011E490, 0x8011E4FC, 0x8011E50C, 0x8011E518, 0x8011E534, 0x8011E54C,
           0x8011E568, 0x8011E570, 0x8011E58C, 0x8011E59C, 0x8011E5A8, 0x8011E5B4, 0x8011E5D8, 0x8011E5F0);
    ROUTINE(0x8011E438, 12) {
        frame.open();
        self = a0, s1 = main_actor;
        RUN(0x8011E468, 0x8011E48C, place_z(self, selected_z_shift, 6, v1));
        state = self->state();
        a1 = ZoneStates::publishing;  // the first value compared, and the one stored on entry
        RUN(0x8011E4A4, 0x8011E4D0, section::pass_tree_of_four(state));
        if (state > ZoneStates::publishing) v0 = ZoneStates::awaiting_zone_exit;  // from the tree's delay slot
        SELECT(state)
        WHEN(ZoneStates::awaiting_entry) {
            IF (AT(0x8011E4D8, 5, main_actor_in_zone_both_kept(self)),
                AND(0x8011E4EC, 4, (v0 = main_actor->state(), a0 = scratchpad, v0 == 0))) {
                BLOCK(0x8011E4FC, 8);
                self->state() = ZoneStates::publishing;
                RUN(0x8011E51C, 0x8011E590, three_position_calls());
            }
        }
        WHEN(ZoneStates::publishing, ZoneStates::stepping) {
            if (state == ZoneStates::publishing) {
                BLOCK(0x8011E598, 8);
                // The parameter is read before the contact is stored, and the call finds the parameter's byte in v0 and
                // the page of the flags in v1. The contact and the parameter's sum take the state's 1 that a0 holds.
                v0 = ZoneStates::stepping;
                self->state() = v0;
                v0 = self->sequence_parameter();
                v1 = progress_page;
                self->contact() = state;
                v0 = (state - v0) << 4;
                published_sequence_parameter = v0;
            }
            RUN(0x8011E5B8, 0x8011E5C8, run_resident_step(self, self->state()));
        }
        WHEN(ZoneStates::awaiting_zone_exit) {
            IF (AT(0x8011E5DC, 5, !main_actor_in_zone_both_kept(self))) {
                BLOCK(0x8011E5F0, 1);
                self->state() = ZoneStates::awaiting_entry;
            }
        }
        JOIN(0x8011E5F4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011DFA4, zone_event_sequence());
BODY(stage_a, func_8011E438, zone_sequence());
