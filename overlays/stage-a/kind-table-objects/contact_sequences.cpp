// The kind-table objects' contact sequence and contact triggers, which start a transition on a mutual contact with the
// main actor.
#include "game/compare_tree.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

constexpr u16 contact_sequence_transition = 0x011E, contact_trigger_transition = 0x1300,
              pass_through_transition = 0x000A;

constexpr Ref<KindTableObject> self{s1};

/// The transition bytes, but for the transition number.
void write_transition_bytes() {
    scratch_1F800236 = 1;
    progress_800BF80F = 2;
    progress_800BF839 = 1;
}

void start_transition(u16 number) {
    write_transition_bytes();
    transition_number = number;
}

// ---- the contact sequence: a six-case sequence with a two-step sub-sequence ----

struct ContactSequence {
    enum : u8 { testing_byte_871, counting_down, polling, awaiting_contact, bit_02_clear, claimed };
};

constexpr int byte_871_start = 20, byte_871_written = 18, countdown_start = 8, value_43 = 43;

/// Whether bit 0 of the main actor's +0x147 equals the sequence parameter, which stays in v1.
bool bit_0_of_147_matches() {
    const u32 bit_0 = main_actor->byte_147() & 1;
    v1 = self->sequence_parameter();
    return bit_0 == u32(v1);
}

/// Calls resident_8004ED94 and resident_80074590 once, then waits until the contact has ended and bit 0 of the main
/// actor's +0x147 equals the sequence parameter.
Answer call_once_then_wait() {
    enum Step { first_step, waiting };
    constexpr Int step{v1}, over{v0};

    SECTION(0x8011E7B0) {
        step = self->sub_state();
        over = false;
        PASS(0x8011E7B0, 2, step != first_step);
        PASS(0x8011E7B8, 2, step > waiting);
        SELECT(step)
        WHEN(first_step) {
            BLOCK(0x8011E7C0, 6);
            self->sub_state() = waiting;
            object_gate_byte = 0;
            CALL(resident_8004ED94(value_43, 65), 0x8011E7D8, 4);
            CALL(resident_80074590(25, 0, 15), 0x8011E7E8, 2);
            over = false;
        }
        WHEN(waiting) {
            IF (AT(0x8011E7F0, 4, !self->contact()), AND(0x8011E800, 6, bit_0_of_147_matches())) {
                BLOCK(0x8011E818, 2);
                self->sub_state() = first_step;
                over = true;
            }
        }
        JOIN(0x8011E820, 2);
        if (over) {
            BLOCK(0x8011E828, 2);
            self->state() = ContactSequence::testing_byte_871;
        }
        return done();
    }
}

Answer claim() {
    SECTION(0x8011E74C) {
        BLOCK(0x8011E74C, 5);
        v1 = progress_flags;  // the bytes are addressed from it
        v0 = progress_800BF80D;
        if (v0) return done();
        BLOCK(0x8011E760, 4);
        {
            const bool progress_839_set = progress_800BF839;
            v0 = ContactSequence::claimed;  // readied in the delay slot
            if (progress_839_set) return done();
        }
        BLOCK(0x8011E770, 5);
        s0 = gate_value;
        self->state() = v0;
        set_object_gate();
        CALL(resident_80054198(main_actor), 0x8011E784, 5);
        self->activity() = ActorFlag::flag_0x02;
        CALL(resident_80074590(23, 0, 15), 0x8011E798, 2);
        return done();
    }
}

/// Case 0 tests byte 0x800BF871: at 20 the object sets its activity byte to 2, calls resident_80072EFC and starts a
/// countdown of 8, else it goes to state 3.
Answer contact_sequence() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Table<u32> states{0x80109C3C};
    constexpr Int state{v1}, answered{v0}, byte_871{v1};

    STORES(0x8011E60C, 0x8011E618, 0x8011E61C, 0x8011E66C, 0x8011E678, 0x8011E684, 0x8011E690, 0x8011E698, 0x8011E6A8,
           0x8011E6D8, 0x8011E6E4, 0x8011E6F0, 0x8011E748, 0x8011E770, 0x8011E780, 0x8011E794, 0x8011E7C8, 0x8011E7D4,
           0x8011E818, 0x8011E82C, 0x8011E84C, 0x8011E854, 0x8011E860, 0x8011E868, 0x8011E86C);
    ROUTINE(0x8011E608, 11) {
        frame.open();
        self = a0;
        state = self->state();
        a0 = main_actor;  // for every case that calls nothing on the object
        v0 = case_tables_page;
        if (state > ContactSequence::claimed) goto finish;
        BLOCK(0x8011E634, 7);
        v1 = states[state].address;  // the word's address stays in v1
        JUMP(Cell<u32>{u32(v1)}, v0)
        CASE(0x8011E650, 5) {
            byte_871 = progress_800BF871;
            v0 = ContactSequence::awaiting_contact;  // readied in the delay slot
            if (byte_871 == byte_871_start) {
                BLOCK(0x8011E664, 9);
                {
                    self->activity() = ActorFlag::flag_0x02;
                    const u8 next_state = self->state() + 1;
                    self->half_50() = value_1024;
                    self->state() = next_state;
                }
                CALL(resident_80072EFC(self), 0x8011E688, 3);
                v0 = countdown_start;
                self->countdown_42() = v0;
            } else {
                BLOCK(0x8011E694, 2);
                self->state() = v0;
            }
        }
        CASE(0x8011E69C, 8) {
            if (count_down_to_minus_one(self)) goto advance;
            BLOCK(0x8011E6BC, 2);
        }
        CASE(0x8011E6C4, 2) {
            CALL(resident_80072F14(self), 0x8011E6CC, 2);
            v1 = ActorFlag::bit_0x01;  // readied in the delay slot
            if (!answered) goto finish;
            BLOCK(0x8011E6D4, 8);
            {
                const u8 next = self->state() + 1;
                self->activity() = ActorFlag::bit_0x01;
                self->state() = next;
            }
            v1 = progress_page, v0 = byte_871_written;
            progress_800BF871 = v0;
        }
        CASE(0x8011E6F4, 4) {
            // Each test leaves its byte in v0, the last one the flags' page from its delay slot.
            v0 = self->contact();
            if (!v0) goto finish;
            BLOCK(0x8011E704, 4);
            v0 = main_actor->contact();
            if (!v0) goto finish;
            BLOCK(0x8011E714, 4);
            {
                const bool blocked = main_actor->byte_17B();
                v0 = progress_page;
                if (blocked) goto finish;
            }
            BLOCK(0x8011E724, 5);
            if (progress_800BFE56 & progress_800BFE56_bit_02) {
                RUN(0x8011E74C, 0x8011E798, claim());
                goto finish;
            }
        advance:
            BLOCK(0x8011E738, 5);
            v0 = self->state() + 1;  // stays
            self->state() = v0;
        }
        CASE(0x8011E7A0, 4) RUN(0x8011E7B0, 0x8011E828, call_once_then_wait());
        CASE(0x8011E830, 2) {
            CALL(resident_80072E60(self), 0x8011E838, 2);
            a0 = 1;  // readied in the delay slot, for the transition bytes
            if (!answered) goto finish;
            BLOCK(0x8011E840, 12);
            ++self->state();
            start_transition(contact_sequence_transition);
            v0 = progress_flags, v1 = contact_sequence_transition;  // the flags' base and the number stay
        }
        END_JUMP_WITH_WORD
    finish:
        JOIN(0x8011E870, 5);
        return frame.ret();
    }
}

// ---- the contact triggers ----

struct ContactTrigger {
    enum : u8 { starting, awaiting_byte_80F, awaiting_contact, transition_started };
};

constexpr Frame trigger_frame{40, 16, s1, ra, s3, s2, s0};

/// Sets the activity byte to 2, waits until the byte 0x800BF80F is 0 to mark the object active, then for a mutual
/// contact. Answers whether the transition is to start now. `byte_05` is the byte +0x05 under its caller's name (the
/// contact trigger's state, the pass-through trigger's step byte). RUN(first, first + 0xA0, ...).
Answer await_mutual_contact(Cell<u8> byte_05) {
    constexpr Int state{s0};

    SECTION(0) {
        state = byte_05;
        s3 = 1, a0 = main_actor;
        RUN(0x00, 0x24, section::pass_wide_tree_of_three(state));
        if (state != ContactTrigger::awaiting_byte_80F) v0 = 2;  // from the tree's delay slots
        SELECT(state)
        WHEN(ContactTrigger::starting, ContactTrigger::awaiting_byte_80F) {
            if (state == ContactTrigger::starting) {
                BLOCK(0x2C, 2);
                byte_05 = ContactTrigger::awaiting_byte_80F;
                self->activity() = ActorFlag::flag_0x02;
            }
            JOIN(0x34, 5);
            v0 = progress_800BF80F, v1 = ActorFlag::active;
            if (!v0) {
                BLOCK(0x48, 5);
                v0 = byte_05 + 1;  // stays
                self->activity() = ActorFlag::active;
                byte_05 = v0;
            }
        }
        WHEN(ContactTrigger::awaiting_contact) {
            // The last two tests ready the page of progress_flags and the started state in v0, which a failed test
            // returns with.
            // The first two tests and the 0x800BF80D test leave their bytes in v0.
            IF (AT(0x5C, 4, (v0 = self->contact(), v0 != 0)), AND(0x6C, 4, (v0 = main_actor->contact(), v0 != 0)),
                AND(0x7C, 4, (v0 = progress_page, !main_actor->byte_17B()))) {
                s2 = progress_flags;
                IF (AT(0x8C, 5, (v0 = progress_800BF80D, v0 == 0)),
                    AND(0xA0, 4, (v0 = ContactTrigger::transition_started, !progress_800BF839)))
                    return done(true);
            }
        }
        return done(false);
    }
}

Answer contact_trigger() {
    STORES(0x8011EBAC, 0x8011EBB8, 0x8011EBBC, 0x8011EBC0, 0x8011EBC4, 0x8011EC04, 0x8011EC08, 0x8011EC24, 0x8011EC30,
           0x8011EC8C, 0x8011ECA0, 0x8011ECB0, 0x8011ECB4, 0x8011ECBC, 0x8011ECC0, 0x8011ECC4);
    ROUTINE(0x8011EBA8, 12) {
        trigger_frame.open();
        self = a0;
        RUN(0x8011EBD8, 0x8011EC78, await_mutual_contact(self->state()));
        if (passed()) {
            BLOCK(0x8011EC88, 6);
            // The call finds the gate byte as it was read in v0, and the scratchpad's base in v1.
            v1 = scratchpad;
            self->state() = ContactTrigger::transition_started;
            v0 = object_gate_byte;
            if (!v0) {
                BLOCK(0x8011ECA0, 1);
                set_object_gate();
            }
            JOIN(0x8011ECA4, 2);
            CALL(resident_80054198(main_actor), 0x8011ECAC, 7);
            self->activity() = ActorFlag::flag_0x02;
            start_transition(contact_trigger_transition);
            v0 = contact_trigger_transition;  // stays
        }
        JOIN(0x8011ECC8, 7);
        return trigger_frame.ret();
    }
}

Answer pass_through_trigger() {
    STORES(0x8011F034, 0x8011F040, 0x8011F044, 0x8011F048, 0x8011F04C, 0x8011F08C, 0x8011F090, 0x8011F0AC, 0x8011F0B8,
           0x8011F114, 0x8011F11C, 0x8011F12C, 0x8011F130, 0x8011F134, 0x8011F138, 0x8011F144, 0x8011F14C);
    ROUTINE(0x8011F030, 12) {
        trigger_frame.open();
        self = a0;
        RUN(0x8011F060, 0x8011F100, await_mutual_contact(self->step_byte_05()));
        if (passed()) {
            BLOCK(0x8011F110, 2);
            self->step_byte_05() = ContactTrigger::transition_started;
            CALL(resident_80054198(main_actor), 0x8011F118, 14);
            set_object_gate();
            a0 = area_number.address;  // the base of progress_800BF9DB, which stays
            self->activity() = ActorFlag::flag_0x02;
            write_transition_bytes();
            v0 = progress_800BF9DB;  // read before the transition number is stored, and left
            transition_number = pass_through_transition;
            progress_800BF9DB = v0 | 1;
        }
        JOIN(0x8011F150, 7);
        return trigger_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011E608, contact_sequence());
BODY(stage_a, func_8011EBA8, contact_trigger());
BODY(stage_a, func_8011F030, pass_through_trigger());
