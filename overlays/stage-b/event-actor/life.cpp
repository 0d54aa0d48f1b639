// The event actor's spawner, set-up and behaviour routine.
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/event-actor/event_actor.h"

namespace stage_b::event_actor {
namespace {

// One 12-byte table entry. The coordinates are signed whole units, and start_at widens them when
// it copies them to the actor.
struct Variant : Record {
    static constexpr u32 size = 12;
    FIELD(u8, byte_2A, 0)  // copied to the record's +0x2A
    FIELD(s16, x, 2)
    FIELD(s16, y, 4)
    FIELD(s16, z, 6)
    FIELD(s16, half_0A, 10)  // a2 of resident_80041194
};

// Set-up indexes this directly with the variant byte once the spawned flag is off, so a variant
// needs an entry here before it is used.
constexpr Array<Variant> event_actor_variant_table{0x80141DE0};
constexpr Table<u32> event_actor_rearm_table{0x8010A238};
// In main state 2 the state byte is a table index from 0 to 8, so it may hold values beyond the
// four that State names.
constexpr int rearm_table_length = 9;

constexpr Routine event_actor_behaviour{0x801337DC}, set_up_state{0x801324B0}, watch_state{0x801326D0},
    turn_state{0x80132968}, throw_state{0x80132D10}, growth_state{0x80132FF4},
    release_shrink_hand_off_state{0x801332D0};

// The section helpers read self without taking it as an argument. A routine must load it from a0
// before running them, and after the frame has opened, because s0 belongs to the caller.
constexpr Ref<EventActor> self{s0};

/// (anything, variant): the new record, or 0. Its spawned flag gives it the growth state.
Answer spawn() {
    constexpr int value_40 = 40;
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int variant{s0};
    constexpr Ref<Actor> record{v0};

    ROUTINE(0x80133A30, 8) {
        frame.open();
        // Moved to a saved register because a1 does not survive the allocation call.
        variant = a1;
        CALL(resident_actor_alloc_alt(3, 2, 0), 0x80133A50, 2);
        if (record) {
            BLOCK(0x80133A58, 7);
            record->behaviour() = event_actor_behaviour;
            record->byte_02() = value_40;
            // Variant 1 is stored as 0x81. The actor's first set-up call takes the flag off again
            // and reads it as the request to grow.
            record->variant() = variant | spawned;
        } else {
            BLOCK(0x80133A74, 1);
        }
        JOIN(0x80133A78, 4);
        return frame.ret();
    }
}

// ---- the set-up ----

void start_at(Ptr<Variant> entry) {
    self->byte_46() = value_0;
    self->contact() = 0;
    self->hold_counter() = 0;
    self->byte_5E() = false;
    self->held_flag() = false;
    self->byte_2A() = entry->byte_2A();
    // The entry's value goes to the upper 16 bits and the lower 16 are cleared: an x of 100
    // becomes 0x640000.
    self->fine_x() = entry->x() * 0x10000;
    self->fine_y() = entry->y() * 0x10000;
    self->fine_z() = entry->z() * 0x10000;
}

/// Variants 0 and 1 take 3584 or 4608 by their bit of progress_800BFA0A. Any other keeps the size that its record has.
Answer choose_size() {
    // These are the lowest bits of two counts in one progress value. The release state adds 1 for
    // variant 0 and 16 for variant 1, so each release flips the bit tested here. An even count
    // gives 4608 and an odd one 3584.
    constexpr int variant_0_bit = 0x01, variant_1_bit = 0x10;
    constexpr Int variant{v1}, size{v0};

    SECTION(0x80132590) {
        variant = self->variant();
        PASS(0x80132590, 3, variant != 0);
        SELECT(variant)
        WHEN(0) {
            BLOCK(0x801325A4, 6);
            size = progress_800BFA0A & variant_0_bit ? size_3584 : size_4608;
            PASS(0x801325BC, 2, size == size_4608);
        }
        WHEN(1) {
            BLOCK(0x801325C4, 5);
            size = progress_800BFA0A & variant_1_bit ? size_3584 : size_4608;
            PASS(0x801325D8, 1, size == size_4608);
        }
        else {
            BLOCK(0x8013259C, 2);
            return done();
        }
        JOIN(0x801325DC, 1);
        self->size() = size;
        return done();
    }
}

/// The variant byte is stored back without the spawned flag before the set-up can fail, so that a later call sets
/// the actor up as if the flag had been clear.
Answer set_up_state_body() {
    constexpr int value_15 = 15, word_23 = 23, word_24 = 24;
    constexpr Address data_80143D48 = 0x80143D48, data_80144DB4 = 0x80144DB4;
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Variant> entry{s1};
    constexpr Int was_spawned{s3}, variant_byte{v0}, size{a0}, a1_value{v1}, new_state{v0};

    ROUTINE(0x801324B0, 25) {
        frame.open();
        self = a0;
        variant_byte = self->variant();
        was_spawned = variant_byte & spawned;
        self->variant() = variant_byte & ~spawned;
        entry = event_actor_variant_table[self->variant()];
        s2 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_15, resource_ptr_table[word_23], data_80143D48), 0x80132514, 2);
        // A nonzero answer leaves main state at 0, so the next call of the behaviour tries the
        // set-up again.
        if (v0) goto finish;
        BLOCK(0x8013251C, 8);
        self->word_7C() = data_80144DB4;
        self->resource() = resource_ptr_table[word_24];
        CALL(resident_80041718(self, value_0, 0), 0x8013253C, 21);
        start_at(entry);
        RUN(0x80132590, 0x801325DC, choose_size());
        JOIN(0x801325E0, 2);
        // A spawned actor overrides whatever choose_size picked. It starts at 3584 and the growth
        // state brings it to 4608; otherwise the actor goes straight to watching at its chosen
        // size.
        if (was_spawned) {
            BLOCK(0x801325E8, 4);
            self->size() = size_3584;
            self->state() = growing;
        } else {
            BLOCK(0x801325F8, 1);
            self->state() = watching;
        }
        JOIN(0x801325FC, 8);
        // Has to follow both places that write the size, or the copies would keep an older one.
        copy_size(self);
        // The next statement relies on the size that this leaves in a0. For 4608 the lengths are
        // 162, 324, 360 and 666, and a1_value becomes 666 - 360 = 306.
        RUN(0x8013261C, 0x80132660, derive_lengths(self, 9));
        // The +0x86 value before its cut to 16 bits, less +0x84 as it reads back.
        a1_value = derived_length_86(s16(size)) - self->length_84();
        CALL(resident_80041194(self, a1_value, entry->half_0A(), 1), 0x80132684, 3);
        CALL(resident_8004130C(self, 1), 0x80132690, 9);
        new_state = self->main_state() + 1;  // read before the stores
        // The mark for no pending turn is -1 and not 0, since 0 is itself a heading.
        self->turn_target() = no_turn;
        self->held_record() = nullptr;
        self->word_14() = nullptr;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->main_state() = new_state;
    finish:
        JOIN(0x801326B4, 7);
        return frame.ret();
    }
}

// ---- every call ----

Answer act() {
    constexpr Int hold{v0}, state{v1};

    SECTION(0x80133870) {
        BLOCK(0x80133870, 4);
        hold = self->hold_counter();
        // A nonzero counter uses up the call: a count of 3 skips the state routine three times,
        // and the fourth call runs it. The behaviour's tail still runs meanwhile.
        if (hold) {
            BLOCK(0x80133880, 2);
            self->hold_counter() = hold - 1;
            return done();
        }
        BLOCK(0x80133888, 4);
        state = self->state();
        RUN(0x80133898, 0x801338C0, section::choose_tree<section::short_tree_of_four>(state, turning));
        SELECT(verdict())
        WHEN(watching) {
            BLOCK(0x801338C8, 2);
            CALL(watch_state(self), 0x801338D0, 2);
        }
        WHEN(turning) {
            BLOCK(0x801338D8, 2);
            CALL(turn_state(self), 0x801338E0, 2);
        }
        WHEN(throwing) {
            BLOCK(0x801338E8, 2);
            CALL(throw_state(self), 0x801338F0, 2);
        }
        WHEN(growing) {
            BLOCK(0x801338F8, 2);
            CALL(growth_state(self), 0x80133900, 2);
        }
        return done();
    }
}

/// The re-arm step: back to main state 1, in the turn state when a turn target is pending, else the watch state.
Answer rearm() {
    SECTION(0x80133974) {
        // Cleared so that act does not sit out any calls once main state 1 is back.
        self->hold_counter() = 0;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->main_state() = active;
        RUN(0x80133974, 0x801339B8, derive_lengths(self, 7));
        // A turn target set earlier outlasts main state 2. It resumes the turn at sub-state 1
        // instead of 0, and without one the watch starts from its beginning.
        if (self->turn_target() != no_turn) {
            BLOCK(0x801339D4, 3);
            self->sub_state() = 1;
            self->state() = turning;
        } else {
            BLOCK(0x801339E0, 2);
            self->sub_state() = 0;
            self->state() = watching;
        }
        JOIN(0x801339E8, 1);
        self->step() = 0;
        return done();
    }
}

Answer run_rearm_table() {
    constexpr Int state{v1};

    SECTION(0x80133908) {
        BLOCK(0x80133908, 2);
        CALL(zone_group_test(self), 0x80133910, 5);  // the class test
        state = self->state();
        // An index of 9 or more returns before the table is read. The behaviour then goes on to
        // its tail as usual.
        if (state >= rearm_table_length) return done();
        BLOCK(0x80133924, 7);
        JUMP(event_actor_rearm_table[state])
        CASE(0x80133940, 2) CALL(release_shrink_hand_off_state(self), 0x80133948, 2);
        CASE(0x80133950, 9) RUN(0x80133974, 0x801339E8, rearm());
        END_JUMP
        return done();
    }
}

Answer event_actor_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{s1};

    ROUTINE(0x801337DC, 9) {
        frame.open();
        self = a0;
        // Read once, so a change made by a handler counts from the next call: after a successful
        // set-up, act first runs one call later.
        main_state = self->main_state();
        RUN(0x80133800, 0x8013382C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up) {
            BLOCK(0x80133834, 2);
            CALL(set_up_state(self), 0x8013383C, 2);
        }
        WHEN(active) {
            BLOCK(0x80133844, 2);
            CALL(zone_group_test(self), 0x8013384C, 5);  // this actor's own word for it: the class test
            // If either byte is nonzero, the state routine and the tail are both skipped, but the
            // contact byte is still cleared.
            IF (object_gate_byte, OR(0x80133860, 4, progress_800BF809)) goto clear_contact;
            RUN(0x80133870, 0x80133900, act());
            goto tail;
        }
        WHEN(table_driven) {
            RUN(0x80133908, 0x801339E8, run_rearm_table());
        tail:
            JOIN(0x801339EC, 4);
            // Shared by main states 1 and 2, after their state work is done.
            if (self->tail_switch()) {
                BLOCK(0x801339FC, 2);
                CALL(resident_8004190C(self), 0x80133A04, 2);
                CALL(resident_800518FC(self), 0x80133A0C);
            }
        clear_contact:
            BLOCK(0x80133A0C, 2);
            // The contact byte lasts until here, after the states have used it. Clearing it makes
            // the next contact_update probe afresh unless something sets the byte in between.
            self->contact() = 0;
        }
        WHEN(end) {
            BLOCK(0x80133A14, 2);
            // Reached on the call after hand_off has written this main state, not during the
            // hand-off itself.
            CALL(resident_8007A624(self), 0x80133A1C);
        }
        BLOCK(0x80133A1C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::event_actor

// The address in each name is the one its ROUTINE opens with and the one the Routine constants
// call, so the three have to change together.
BODY(stage_b, func_801324B0, event_actor::set_up_state_body());
BODY(stage_b, func_801337DC, event_actor::event_actor_behaviour_body());
BODY(stage_b, func_80133A30, event_actor::spawn());
