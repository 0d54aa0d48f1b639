// The spawn selector, which the stage controller runs whenever its countdown word runs out, and the spawners of the
// actors: the set-up spawner that re-creates the actors of two slots, the three single spawners of the
// selector's cases, and the spawner that another actor runs with its own record.
#include "game/compare_tree.h"
#include "overlays/stage-d/walking-actor/walking_actor.h"

namespace stage_d::walking_actor {
namespace {

// Tested in progress_800BF9F2 when one of each kind is counted. It lies in the low nibble, which
// behave fills from the outcome bits of actors whose variant is not 1.
constexpr int id_56_bit = 0x04;
/// main_actor's main state and state in one halfword, and the value of main state 1 with state 20.
constexpr u16 state_1_20 = 0x1401;
constexpr s16 y_limit = -2499;  // a ref_position y of this value or more rules creation out
constexpr u8 byte_FF = 0xFF;

/// Slot bits, a nibble a slot.
constexpr int slot_created = 1, creation_bit = 2, slot_variant = 4, slot_kind_7 = 8;
constexpr int slot_offset = 0x183;  // of progress_800BF9F3 from area_number

constexpr int id_56 = 56, id_57 = 57, code_61 = 61;
// spawn_variant_4 passes 77 to resident_8004D650 whatever the outcome bits are, and picks 77 or 78
// by those bits for resident_8004ED94.
constexpr int id_77 = 77, id_77_8004ED94 = 77, id_78_8004ED94 = 78, id_84 = 84;
// Reloaded into the controller's countdown word after a successful spawn. The longer one follows
// an actor put into slot 1 by spawn_by_id.
constexpr u32 countdown_30 = 30, countdown_120 = 120;

/// The actor's behaviour routine, which the spawners install.
constexpr Routine behave{0x80126264};
// These addresses must match the routines bound at the end of the file. spawn_slot_actor is the
// exception, as it is not one of them.
constexpr Routine run_set_up_spawner{0x80126E4C}, run_spawn_by_id{0x80127510}, run_spawn_variant_4{0x8012763C},
    run_spawn_variant_5{0x80127720}, spawn_slot_actor{0x80121918};

// Passes a chain of gates, then picks at most one spawner from two counts and a case byte. The
// answer is 0 when a gate closes. Otherwise it is the sum of the counts, the case byte or, for the
// variant 5 spawner, that spawner's own answer, so a nonzero result does not prove that an actor
// was created.
Answer select_spawn() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<ControllerRecord> self{s0};
    constexpr Int count_a{s1}, count_b{s2}, case_byte{s1}, sum{v1}, byte_2A{v1}, id{a1}, n{v0};

    ROUTINE(0x80126C00, 10) {
        frame.open();
        self = a0;
        byte_2A = main_actor->byte_2A();
        if (byte_2A == allowing_value) goto set_up;
        BLOCK(0x80126C28, 3);
        if (byte_2A != other_allowing_value) goto ruled_out;
        BLOCK(0x80126C34, 5);
        // The second allowed value counts only while the reference x is at or below the limit.
        if (ref_position->x() <= x_limit) goto set_up;
    ruled_out:
        BLOCK(0x80126C48, 1);
        // Clearing the flag rearms the set-up: the next time the gate opens, the actors of the
        // flagged slots are created again.
        self->set_up_flag() = 0;
    none:
        JOIN(0x80126C4C, 2);
        v0 = 0;
        goto out;

    set_up:
        BLOCK(0x80126C54, 4);
        // The flag holds the set-up to one run for each time the gate opens. It is set even if the
        // spawner had no actor to give.
        if (self->set_up_flag() == 0) {
            BLOCK(0x80126C64, 2);
            CALL(run_set_up_spawner(self), 0x80126C6C, 6);
            self->set_up_result() = s16(v0);
            self->set_up_flag() = 1;
        }
        JOIN(0x80126C84, 5);
        // The second allowed value is enough for the set-up above but stops here, before any new
        // creation.
        if (main_actor->byte_2A() != allowing_value) goto none;
        BLOCK(0x80126C98, 6);
        if (ref_position->y() >= y_limit) goto none;
        BLOCK(0x80126CB0, 4);
        // A nonzero success flag skips the test of the main actor's state.
        if (self->success_flag() == 0) {
            BLOCK(0x80126CC0, 4);
            if (main_actor->state_pair() != state_1_20) goto none;
            BLOCK(0x80126CD0, 1);
        }
        JOIN(0x80126CD4, 9);
        count_a = count_byte_a;
        count_b = count_byte_b;
        sum = count_a + count_b;
        // The sum picks the branch: 0 goes to the case byte, 1 and 2 to a spawn by id, and a
        // larger sum is returned with nothing created.
        if (sum == 1) goto one_counted;
        RUN(0x80126CF8, 0x80126D18, section::choose_tree<section::short_tree_of_three>(sum));
        SELECT(verdict())
        WHEN(0) goto by_case;
        WHEN(2) goto two_counted;
        else {
            v0 = sum;
            goto out;
        }

    by_case:  // a sum of 0: the case byte K
        BLOCK(0x80126D20, 5);
        case_byte = case_byte_k;
        // Case 1 needs a nonzero high nibble in progress_800BF9F3 and case 2 a nonzero low one.
        // Cases above 2 go to the variant 4 spawner without a slot test.
        if (case_byte == 1) {
            BLOCK(0x80126DAC, 3);
            n = progress_800BF9F3 >> 4;
            goto slot_test;
        }
        BLOCK(0x80126D34, 3);
        if (s32(case_byte) >= 2) {
            BLOCK(0x80126D50, 2);
            if (case_byte == 2) {
                BLOCK(0x80126DB8, 3);
                n = progress_800BF9F3 & 0x0F;
                goto slot_test;
            }
            BLOCK(0x80126D58, 2);
            goto variant_4_case;
        }
        BLOCK(0x80126D40, 2);
        if (case_byte != 0) {
            BLOCK(0x80126D48, 2);
            goto variant_4_case;
        }
        BLOCK(0x80126D60, 4);
        // Case 0 spawns variant 5, and all three conditions must hold: this byte at 0xFF, the main
        // actor's bit set and progress_800BFB08 nonzero.
        if (progress_800BF8F2 != byte_FF) goto none;
        BLOCK(0x80126D70, 6);
        if ((main_actor->half_17E() & MainStatus::bit_8000) == 0) goto none;
        BLOCK(0x80126D88, 4);
        if (progress_800BFB08 == 0) goto none;
        BLOCK(0x80126D98, 2);
        CALL(run_spawn_variant_5(self), 0x80126DA0, 3);
        v0 = s16(v0);
        goto out;
    slot_test:
        JOIN(0x80126DC4, 2);
        if (n == 0) goto none;
    variant_4_case:
        BLOCK(0x80126DCC, 2);
        CALL(run_spawn_variant_4(self), 0x80126DD4, 2);
        // The case byte is answered whether or not the spawner got an actor.
        v0 = case_byte;
        goto out;

    one_counted:
        BLOCK(0x80126DDC, 2);
        id = id_57;
        // With a single count, the kind that was counted decides: b gives id 57, a gives id 56.
        if (count_b != 0) goto by_id;
        BLOCK(0x80126DE4, 2);
        id = id_56;
        goto by_id;
    two_counted:
        BLOCK(0x80126DEC, 2);
        // Two of one kind give that kind's id. With one of each, id_56_bit decides: a
        // progress_800BF9F2 of 0x0C has it set and gives 56, while 0x08 gives 57.
        if (count_b == 0) goto take_id_56;
        BLOCK(0x80126DF4, 2);
        if (count_a == 0) goto take_id_57;
        BLOCK(0x80126DFC, 5);
        if ((progress_800BF9F2 & id_56_bit) == 0) goto take_id_57;
        BLOCK(0x80126E10, 3);
        id = id_56;
        goto by_id;
    take_id_57:
        BLOCK(0x80126E1C, 2);
        id = id_57;
        goto by_id;
    take_id_56:
        BLOCK(0x80126E24, 1);
        id = id_56;
    by_id:
        JOIN(0x80126E28, 2);
        CALL(run_spawn_by_id(self, id), 0x80126E30, 1);
        v0 = count_a + count_b;
    out:
        JOIN(0x80126E34, 6);
        return frame.ret();
    }
}

// Walks the two nibbles of progress_800BF9F3, the low one for slot 0 and the high one for slot 1,
// and re-creates an actor for each that has creation_bit. It answers 2 less the number of such
// slots. With 0x60, slot 0 is passed over, slot 1 is created with the variant bit, and the answer
// is 1.
Answer set_up_spawner() {
    constexpr Frame frame{48, 16, s4, ra, s5, s3, s2, s1, s0};
    constexpr Ref<ControllerRecord> self{s4};
    constexpr Ref<WalkingActor> new_actor{a0};
    constexpr Int slot{s1}, field{s0}, count{s2}, area_number_address{s3}, behaviour{s5}, outcome{v0};

    ROUTINE(0x80126E4C, 15) {
        frame.open();
        self = a0;
        slot = 0;
        // Here 0 means that nothing was looked at; the same answer also comes from two flagged
        // slots.
        if (progress_800BF8F4 == byte_FF) {
            BLOCK(0x80126E88, 2);
            v0 = 0;
            goto out;
        }
        BLOCK(0x80126E90, 5);
        count = 2;
        area_number_address = area_number.address;
        behaviour = behave.address;
        do {
            JOIN(0x80126EA4, 2);
            if (slot == 0) {
                BLOCK(0x80126EAC, 3);
                // The byte is read anew for each slot, so a change made while slot 0 is handled is
                // seen by slot 1.
                field = at<u8>(area_number_address + slot_offset) & 0x0F;
            } else {
                BLOCK(0x80126EB8, 3);
                field = at<u8>(area_number_address + slot_offset) >> 4;
            }
            JOIN(0x80126EC4, 3);
            if ((field & creation_bit) == 0) goto next;
            BLOCK(0x80126ED0, 3);
            // Counted before the allocation, so a slot whose actor could not be allocated is still
            // taken off.
            count = count - 1;
            if (field & slot_kind_7) {
                BLOCK(0x80126EDC, 5);
                // Such a slot gets its actor from another routine, which receives the variant bit
                // as 0 or 4. Nothing is allocated here for it.
                CALL(spawn_slot_actor(self, slot, field & slot_variant), 0x80126EF0, 2);
                goto next;
            }
            BLOCK(0x80126EF8, 5);
            CALL(allocate_actor(self), 0x80126F0C, 3);
            new_actor = v0;
            if (new_actor == 0) goto next;
            BLOCK(0x80126F18, 7);
            new_actor->variant() = variant_3;
            // Re-created actors carry slot 2 or 3, which keeps them apart from the 0 and 1 that
            // spawn_by_id hands out.
            new_actor->slot() = slot | 2;
            new_actor->behaviour() = behaviour;
            if (field & slot_variant) {
                BLOCK(0x80126F34, 5);
                new_actor->half_5C() = half_5C_bit_4;
                outcome = outcome_bit_4;
                goto half_5C_set;
            }
            BLOCK(0x80126F48, 3);
            new_actor->half_5C() = half_5C_no_bit;
            outcome = 0;
        half_5C_set:
            JOIN(0x80126F54, 1);
            new_actor->outcome_bits() = outcome;
        next:
            JOIN(0x80126F58, 6);
            slot = s16(slot + 1);
        } while (s16(slot) < 2);
        BLOCK(0x80126F70, 2);
        v0 = s16(count);
    out:
        JOIN(0x80126F78, 9);
        return frame.ret();
    }
}

// Creates a variant 2 actor for id 56 or 57 and marks its slot in progress_800BF9F3. It answers 1,
// or 0 if no actor could be allocated; in that case neither the progress bytes nor the countdown
// are touched.
Answer spawn_by_id() {
    constexpr Frame frame{40, 16, s3, s1, s2, ra, s0};
    constexpr Ref<ControllerRecord> self{s3};
    constexpr Ref<WalkingActor> new_actor{s0};
    constexpr Int id{s1}, bits{s2}, countdown{v1};

    ROUTINE(0x80127510, 13) {
        frame.open();
        self = a0;
        id = a1;
        bits = slot_created;
        CALL(allocate_actor(self), 0x80127544, 3);
        new_actor = v0;
        if (new_actor == 0) {
            BLOCK(0x8012761C, 1);
            v0 = 0;
            goto out;
        }
        BLOCK(0x80127550, 2);
        CALL(resident_8004D650(id, 1), 0x80127558, 3);
        CALL(resident_8004ED0C(id, 5), 0x80127564, 8);
        new_actor->behaviour() = behave;
        new_actor->variant() = variant_2;
        // Id 57 also advances its own counter. Any other id is treated as 56 and gets the variant
        // bit.
        if (id == id_57) {
            BLOCK(0x80127584, 10);
            new_actor->half_5C() = half_5C_no_bit;
            new_actor->outcome_bits() = 0;
            id_57_counter = id_57_counter + 1;
        } else {
            BLOCK(0x801275AC, 3);
            new_actor->half_5C() = half_5C_bit_4;
            new_actor->outcome_bits() = outcome_bit_4;
        }
        JOIN(0x801275B8, 8);
        bits = bits | new_actor->outcome_bits();
        // A zero byte means that neither slot is in use, so the actor takes slot 0 and the low
        // nibble. Otherwise it takes slot 1 and its bits move to the high nibble.
        if (progress_800BF9F3 == 0) {
            BLOCK(0x801275D8, 3);
            new_actor->slot() = 0;
            countdown = countdown_30;
        } else {
            BLOCK(0x801275E4, 2);
            CALL(resident_80040C00(code_61), 0x801275EC, 4);
            bits = bits << 4;
            new_actor->slot() = 1;
            countdown = countdown_120;
        }
        JOIN(0x801275FC, 8);
        self->countdown_word() = countdown;
        // Two spawns of id 57 take the byte from 0 to 0x01 and then to 0x11. creation_bit is not
        // set here, and set_up_spawner passes over a slot without it.
        progress_800BF9F3 = progress_800BF9F3 | bits;
        v0 = 1;
    out:
        JOIN(0x80127620, 7);
        return frame.ret();
    }
}

// Creates a variant 4 actor whose outcome bits come from the variant bit of a slot recorded
// earlier in progress_800BF9F3. A failed allocation answers 0 and leaves the countdown as it was.
Answer spawn_variant_4() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<ControllerRecord> self{s1};
    constexpr Ref<WalkingActor> new_actor{s0};

    ROUTINE(0x8012763C, 9) {
        frame.open();
        self = a0;
        CALL(allocate_actor(self), 0x80127660, 3);
        new_actor = v0;
        if (new_actor == 0) {
            BLOCK(0x80127708, 1);
            v0 = 0;
            goto out;
        }
        BLOCK(0x8012766C, 2);
        CALL(resident_8004D650(id_77, 1), 0x80127674, 12);
        new_actor->behaviour() = behave;
        new_actor->variant() = variant_4;
        new_actor->half_5C() = 0;
        // A value of 1 picks slot 0 and is turned into 0x11, so the next call fails this test and
        // takes slot 1. The slot 1 branch leaves the byte alone.
        if (progress_800BF8F2 == 1) {
            BLOCK(0x801276A4, 8);
            new_actor->slot() = 0;
            {
                const u8 value = progress_800BF8F2, slots = progress_800BF9F3;
                progress_800BF8F2 = value | 0x10;
                new_actor->outcome_bits() = slots & slot_variant;
            }
        } else {
            BLOCK(0x801276C4, 6);
            new_actor->slot() = 1;
            // Shifting first brings the high nibble down, so a byte of 0x40 gives 4, just as 0x04
            // does for slot 0.
            new_actor->outcome_bits() = (progress_800BF9F3 >> 4) & slot_variant;
        }
        JOIN(0x801276DC, 4);
        a0 = id_78_8004ED94;
        if (new_actor->outcome_bits() != 0) {
            BLOCK(0x801276EC, 1);
            a0 = id_77_8004ED94;
        }
        JOIN(0x801276F0, 2);
        CALL(resident_8004ED94(a0, 65), 0x801276F8, 4);
        self->countdown_word() = countdown_30;
        v0 = 1;
    out:
        JOIN(0x8012770C, 5);
        return frame.ret();
    }
}

// Creates a variant 5 actor without giving it a slot or outcome bits, and records nothing in the
// progress bytes. Its answer of 1 or 0 is passed on by select_spawn.
Answer spawn_variant_5() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<ControllerRecord> self{s1};
    constexpr Ref<WalkingActor> new_actor{s0};

    ROUTINE(0x80127720, 9) {
        frame.open();
        self = a0;
        CALL(allocate_actor(self), 0x80127744, 3);
        new_actor = v0;
        if (new_actor == 0) {
            BLOCK(0x80127750, 2);
            v0 = 0;
            goto out;
        }
        BLOCK(0x80127758, 2);
        CALL(resident_8004D604(id_84, 1), 0x80127760, 9);
        new_actor->behaviour() = behave;
        new_actor->variant() = variant_5;
        new_actor->half_5C() = 0;
        self->countdown_word() = countdown_30;
        v0 = 1;
    out:
        JOIN(0x80127784, 5);
        return frame.ret();
    }
}

/// The record of the actor that runs this spawner: its variant and a halfword whose bits give the new actor's +0x5C,
/// +0x5E and +0x60.
struct CallerRecord : Actor {
    FIELD(u16, half_7A, 0x7A)  // bit 6: half_5C_bit_4 and outcome_bit_4; bits 4 and 5: the link index
};

// Creates an actor with the caller's own variant and unpacks the rest from half_7A. It sets no
// countdown and records no progress.
Answer spawn_for_caller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CallerRecord> self{s0};
    constexpr Ref<WalkingActor> new_actor{a0};

    ROUTINE(0x80127384, 8) {
        frame.open();
        self = a0;
        CALL(allocate_actor(self), 0x801273A4, 3);
        new_actor = v0;
        if (new_actor == 0) {
            BLOCK(0x8012740C, 1);
            v0 = 0;
            goto out;
        }
        BLOCK(0x801273B0, 10);
        new_actor->behaviour() = behave;
        new_actor->variant() = self->variant();
        if (self->half_7A() & 0x40) {
            BLOCK(0x801273D8, 4);
            new_actor->half_5C() = half_5C_bit_4;
            new_actor->outcome_bits() = outcome_bit_4;
        } else {
            BLOCK(0x801273E8, 3);
            new_actor->half_5C() = half_5C_no_bit;
            new_actor->outcome_bits() = 0;
        }
        JOIN(0x801273F4, 6);
        // A half_7A of 0x60 has bit 6 set and gives link index 2, since 6 & 3 is 2. The index is
        // thus 0 to 3, and set_up uses it to find the linked record whose position the actor
        // takes.
        new_actor->link_index() = (self->half_7A() >> 4) & 3;
        v0 = 1;
    out:
        JOIN(0x80127410, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::walking_actor

// select_spawn reaches its spawners through the address constants above, so a changed binding here
// needs the same change there.
BODY(stage_d, func_80126C00, walking_actor::select_spawn());
BODY(stage_d, func_80126E4C, walking_actor::set_up_spawner());
BODY(stage_d, func_80127510, walking_actor::spawn_by_id());
BODY(stage_d, func_8012763C, walking_actor::spawn_variant_4());
BODY(stage_d, func_80127720, walking_actor::spawn_variant_5());
BODY(stage_d, func_80127384, walking_actor::spawn_for_caller());
