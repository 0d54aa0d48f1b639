// Whether a three-part object exists at all, its parts, and the sequence in which it starts.
#include "overlays/stage-a/stage-objects/part_seeds.h"
#include "overlays/stage-a/three-part-object/three_part_object.h"

using namespace object_steps;
using namespace part_seeds;
using namespace three_part;

namespace {

// One part's entry in the seed table: its placement first, then value_5 for resident_80051B04. The
// size is the seed cursor's stride, so the three parts' entries lie at +0, +10 and +20.
struct Seed : PartPlacement {
    static constexpr u32 size = 10;
    FIELD(s16, value_5, 8)
};

constexpr Routine build_parts{0x80124C14};

/// (object, seeds): answers 1 if too few part records are free.
Answer build_parts_body() {
    constexpr int part_count = 3, value_4 = 4, byte_3F_of_part_0 = 32, byte_3F_of_parts_1_and_2 = 240;
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Cursor<PartSlot> slot{s0};
    constexpr Cursor<Seed> seed{s1};
    constexpr Ref<ThreePartObject> self{s2};
    constexpr Int made{s3}, too_few{v0};
    constexpr Ref<Part> allocated{v0}, part{a0};
    constexpr Var<s16> value_a{v1}, value_b{a0}, half_7C{a1};

    ROUTINE(0x80124C14, 14) {
        frame.open();
        self = a0;
        self->part_count() = part_count;
        // The count is tested before the loop takes anything, so a shortage leaves no half-built
        // object: with 2 records free the answer is 1 and none is taken, with 3 the loop can fill
        // every slot.
        if (object_stack_count < part_count) {
            BLOCK(0x80124C4C, 2);
            too_few = true;
            goto finish;
        }
        BLOCK(0x80124C54, 24);
        self->second_part_count() = part_count;
        self->byte_0D() = value_4;
        set_halves_80_to_86(self, 128, 256, 220, 450);
        self->byte_0B() = 0;
        self->half_B8() = fixed_one, self->half_BA() = fixed_one, self->half_BC() = fixed_one;
        slot = self->part(), seed = a1, s4 = fixed_one;
        for (made = 0; made < self->part_count(); ++made, ++slot, ++seed) {
            JOIN(0x80124CB4, 2);
            CALL(resident_8007AAE8(), 0x80124CBC, 38);
            slot->part() = allocated;
            place_part_clearing_08_to_0C(slot->part(), seed);
            set_halves_38_to_3C(slot->part());
            part = slot->part();  // before its seed value 5, in this order
            CALL(resident_80051B04(part, resident_80051B04_a1, seed->value_5()), 0x80124D54, 5);
        }
        BLOCK(0x80124D68, 12);
        self->part_0()->byte_3F() = byte_3F_of_part_0;
        self->part_1()->byte_3F() = byte_3F_of_parts_1_and_2;
        self->part_2()->byte_3F() = byte_3F_of_parts_1_and_2;
        self->trigger_byte_29() = 0;
        self->trigger_byte() = 0;
        CALL(resident_8004766C(self), 0x80124D98, 2);
        CALL(resident_80048750(self), 0x80124DA0, 11);
        // The three are read before any of them is written.
        value_a = scratch_1F8001A0;
        value_b = scratch_1F8001A2;
        half_7C = self->half_7C();
        self->reference_angle() = value_a;
        self->half_62() = value_b;
        self->heading() = value_a;
        // Has to follow the loop, where place_part_clearing_08_to_0C clears the range that holds
        // half_0A. The driver's set_fields makes the value 1024.
        self->part_0()->half_0A() = half_7C;
        // Set last, because v0 carries the answer and the calls above use the same register for
        // their results.
        too_few = false;
    finish:
        JOIN(0x80124DCC, 8);
        return frame.ret();
    }
}

// Writes through the part pointers, so it may run only after build_parts has answered 0. Both
// callers go on to a sequence other than the swing.
void set_parts_1_and_2_to_2048(Ptr<ThreePartObject> self) {
    constexpr int value_2048 = 2048;
    side_part(self->part_1())->swing_angle() = value_2048;
    side_part(self->part_2())->swing_angle() = value_2048;
}

/// (object, seeds): releases the object, starts one of its sequences, or moves it on to the waiting sub-state 2.
Answer check_activation() {
    constexpr int id_mask = 0x7F;
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ThreePartObject> self{s0};
    constexpr Int seeds{a1}, index{v1}, count{a2}, id{a3}, too_few{v0};

    ROUTINE(0x80124DEC, 14) {
        frame.open();
        self = a0;
        count = listed_id_count;
        id = self->listed_id();
        for (index = 0; index < count; ++index) {
            JOIN(0x80124E24, 9);
            // The top bit of an entry is ignored: id 24 matches both 24 and 152 (0x98). An empty
            // list goes straight to the release.
            if ((listed_ids[index] & id_mask) == id) goto listed;
        }
        goto release;
    listed:
        BLOCK(0x80124E58, 10);
        s1 = area_number.address;
        // The main-actor state sequence sets a bit of this word when it takes the gate, so an
        // object whose bit is set is released here before any part is taken.
        if (sequence_started_bits & bit_of(self)) goto release;
        BLOCK(0x80124E80, 2);
        CALL(moved(build_parts)(self, seeds), 0x80124E88, 2);
        if (too_few) {
        release:
            BLOCK(0x80124E90, 3);
            self->main_state() = ThreePartState::released;
        } else IF (AT(0x80124E9C, 5, self->half_7A() == progress_800BF871)) {
            // Tested ahead of the completion bit, so this sequence wins when both conditions hold.
            // With the driver's half_7A it needs progress_800BF871 to be 12.
            BLOCK(0x80124EB0, 12);
            set_parts_1_and_2_to_2048(self);
            start_sequence(self, main_actor_state);
        } else IF (AT(0x80124EE0, 7, completion_bits & bit_of(self))) {
            BLOCK(0x80124EFC, 11);
            set_parts_1_and_2_to_2048(self);
            self->kind_active_byte() = 1;
            start_sequence(self, pull);
        } else {
            BLOCK(0x80124F28, 3);
            // The driver's set-up has already stored 1, so this gives 2, awaiting_progress.
            ++self->waiting_sub_state();
        }
        JOIN(0x80124F34, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80124C14, build_parts_body());
BODY(stage_b, func_80123008, build_parts_body());
BODY(stage_e, func_8012CB28, build_parts_body());
BODY(stage_q, func_8010A820, build_parts_body());

// In all four stages this routine lies 0x1D8 after build_parts, so one displacement per stage fits
// both: stage B's two are each 0x1C0C below stage A's.
BODY(stage_a, func_80124DEC, check_activation());
BODY(stage_b, func_801231E0, check_activation());
BODY(stage_e, func_8012CD00, check_activation());
BODY(stage_q, func_8010A9F8, check_activation());
