// The set-ups of the child-list actor's variants: each takes its child records from resident_8007AAE8 once the
// object stack holds enough, and fills their offsets and angles: from an entry list, in the pattern of variant 3, or
// from the matching child of its parent record, with a fixed vector turned by that child's three angles added to the
// offsets.
#include "overlays/stage-d/child-list-actor/child_list_actor.h"

namespace stage_d::child_list_actor {
namespace {

/// One child's entry in the entry lists of the set-up of variants 0 to 2.
struct ChildEntry : Record {
    // The distance that ++entry moves: five halfwords at offsets 0 to 8, with no padding between
    // entries.
    static constexpr u32 size = 10;
    FIELD(u16, value_06, 0)  // for the child's +6
    FIELD(u16, angle_08, 2)
    FIELD(u16, angle_0A, 4)
    FIELD(u16, angle_0C, 6)
    FIELD(s16, half_08, 8)  // resident_80051B04's a2
};

// Variants 0 and 1 share the first list, since both shift to 0, and variant 2 uses the second.
constexpr Table<u32> entry_lists{0x80149EBC};  // by variant >> 1
constexpr int call_80051B04_a1 = 12, set_up_value = 5;
constexpr u16 value_FFFF = 0xFFFF;  // for the child's +6
constexpr s16 variant_3_3A = 873, variant_4_3A = 723, variant_3_offset_y = 64, variant_3_angle = 1024;
constexpr s16 vector_length = 873;  // of the vector that variant 4 turns by its parent's child's angles

/// Stores the nine halfwords from +0x60 that variants 3 and 4 share.
void store_halves_60(Ptr<ChildListActor> self) {
    constexpr u16 halves_60[] = {13, 0x3CF7, 0x88D8, 0x88DF, 0x97D8, 0x97DF, 40, 80, 0xFFF8};
    // The bound 9 is written out separately from the array, so both must change together. The
    // halfwords fill +0x60 to +0x71.
    for (int i = 0; i < 9; ++i) self->halves_60(i) = halves_60[i];
}

Answer set_up_variants_0_to_2() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ChildListActor> self{s2};
    constexpr Ref<Part> child{s0};
    constexpr Cursor<ChildEntry> entry{s1};
    constexpr Int i{s3}, count{v1};

    ROUTINE(0x801296E0, 12) {
        frame.open();
        self = a0;
        count = 1;
        // Variants 0 and 1 get four children; variant 2 keeps the single one.
        if (self->variant() < 2) {
            BLOCK(0x80129710, 1);
            count = 4;
        }
        JOIN(0x80129714, 8);
        self->child_count() = count;
        // The whole number is checked before any record is taken, so a shortage leaves nothing
        // half built. Main state 3 then sends the driver to its release branch on the next run.
        if (object_stack_count < s32(count)) {
            BLOCK(0x80129734, 2);
            self->main_state() = released;
            goto out;
        }
        BLOCK(0x8012973C, 16);
        self->count_copy() = count;
        // Moves the main state from 0 to 1. The driver leaves after a set-up, so the run handler
        // starts with the next run, when the list is filled.
        ++self->main_state();
        self->byte_0D() = 0;
        self->set_up_byte() = 0;
        entry = u32(entry_lists[self->variant() >> 1]);
        if (count == 0) goto out;
        BLOCK(0x8012977C, 1);
        i = 0;
        do {
            JOIN(0x80129780, 2);
            // The new record comes back in v0 and is moved to s0 at once, because it is needed as
            // an argument to the later call in this round.
            CALL(resident_8007AAE8(), 0x80129788, 29);
            child = v0;
            self->child(i) = child;
            child->half_06() = entry->value_06();
            child->offset_x() = 0;
            child->offset_y() = 0;
            child->offset_z() = 0;
            child->angle_08() = entry->angle_08();
            child->angle_0A() = entry->angle_0A();
            child->angle_0C() = entry->angle_0C();
            CALL(resident_80051B04(child, call_80051B04_a1, entry->half_08()), 0x801297FC, 5);
            // The entry and the index advance together, so child i is filled from entry i and the
            // list needs as many entries as the variant has children.
            ++entry;
            i = i + 1;
        } while (s32(i) < s32(self->child_count()));
    out:
        BLOCK(0x80129810, 7);
        return frame.ret();
    }
}

Answer set_up_variant_3() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ChildListActor> self{s2};
    constexpr Ref<Part> child{v0};
    constexpr Int i{s0};

    ROUTINE(0x8012982C, 14) {
        frame.open();
        self = a0;
        self->child_count() = 4;
        // The same all-or-nothing test as for variants 0 to 2, with a fixed four. On a shortage
        // the halfwords at +0x60 are not written either.
        if (object_stack_count < 4) {
            BLOCK(0x80129864, 2);
            self->main_state() = released;
            goto out;
        }
        BLOCK(0x8012986C, 11);
        self->count_copy() = 4;
        self->set_up_byte() = set_up_value;
        self->byte_0D() = 0;
        ++self->main_state();
        i = 0;
        if (self->child_count() == 0) goto halves_60;
        BLOCK(0x80129898, 1);
        do {
            JOIN(0x8012989C, 2);
            CALL(resident_8007AAE8(), 0x801298A4, 32);
            child = v0;
            self->child(i) = child;
            child->half_06() = value_FFFF;
            child->offset_x() = 0;
            child->offset_y() = variant_3_offset_y;
            child->offset_z() = 0;
            child->angle_08() = variant_3_angle;
            // The children differ only in this angle: i from 0 to 3 gives 0, 1024, 2048 and 3072.
            child->angle_0A() = i << 10;
            child->angle_0C() = 0;
            child->word_40() = 0;
            child->half_3A() = variant_3_3A;
            i = i + 1;
        } while (s32(i) < s32(self->child_count()));
    // The halfwords belong to the actor and not to a child, so they are stored once after the
    // loop, and an empty list comes here too.
    halves_60:
        BLOCK(0x80129924, 18);
        store_halves_60(self);
    out:
        JOIN(0x8012996C, 6);
        return frame.ret();
    }
}

Answer set_up_variant_4() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<ChildListActor> self{s2};
    constexpr Ref<ChildListActor> parent{s1};
    constexpr Ref<Part> parent_child{s3}, child{s4};
    constexpr Int i{s0}, work{s5}, input{s6}, output{s7};

    ROUTINE(0x80129984, 19) {
        frame.open();
        self = a0;
        self->child_count() = 4;
        // The parent must already have its own child list: the loop below follows its pointers 0
        // to 3 without testing them or the parent's count.
        parent = self->parent();
        if (object_stack_count < 4) {
            BLOCK(0x801299D0, 2);
            self->main_state() = released;
            goto out;
        }
        BLOCK(0x801299D8, 11);
        self->count_copy() = 4;
        self->set_up_byte() = set_up_value;
        self->byte_0D() = 0;
        ++self->main_state();
        i = 0;
        if (self->child_count() == 0) goto halves_60;
        BLOCK(0x80129A04, 8);
        // The three buffer addresses do not change from child to child, so they are loaded once
        // into registers that the calls preserve.
        work = scratchpad;
        input = input_triple.address;
        output = output_triple.address;
        do {
            JOIN(0x80129A24, 2);
            CALL(resident_8007AAE8(), 0x80129A2C, 41);
            child = v0;
            // Read after the call, and kept in s3 because its angles are needed again for the turn
            // calls below.
            parent_child = parent->child(i);
            self->child(i) = child;
            child->half_06() = value_FFFF;
            child->half_3A() = variant_4_3A;
            child->offset_x() = parent_child->offset_x();
            child->offset_y() = parent_child->offset_y();
            child->offset_z() = parent_child->offset_z();
            // Only the first angle changes sign, so a parent's child at 1024 gives -1024 here. The
            // driver's stepping case acts on such negative angles, raising those below -127.
            child->angle_08() = -parent_child->angle_08();
            child->angle_0A() = parent_child->angle_0A();
            child->angle_0C() = parent_child->angle_0C();
            child->word_40() = 0;
            // These four calls work on the same buffer in turn. Turns about different axes do not
            // commute, so the order +8, +0xA, +0xC is part of the result, and the angles are the
            // parent's child's own, without the sign change.
            CALL(resident_80051794(work), 0x80129AD0, 5);
            CALL(resident_80084D10(parent_child->angle_08(), work), 0x80129AE4, 5);
            CALL(resident_80084EB0(parent_child->angle_0A(), work), 0x80129AF8, 5);
            CALL(resident_80085050(parent_child->angle_0C(), work), 0x80129B0C, 9);
            input_triple->x() = 0;
            input_triple->y() = vector_length;
            input_triple->z() = 0;
            CALL(resident_800844C0(work, input, output), 0x80129B30, 23);
            // Each offset is read before the turned vector's part that is added to it.
            v0 = child->offset_x();
            // With all three angles 0 the vector stays (0, 873, 0), so a parent's child at offsets
            // (0, 64, 0) puts the new child at (0, 937, 0).
            child->offset_x() = v0 + output_triple->x();
            v0 = child->offset_y();
            child->offset_y() = v0 + output_triple->y();
            v0 = child->offset_z();
            child->offset_z() = v0 + output_triple->z();
            i = i + 1;
        } while (s32(i) < s32(self->child_count()));
    halves_60:
        BLOCK(0x80129B8C, 18);
        store_halves_60(self);
    out:
        JOIN(0x80129BD4, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::child_list_actor

// The driver calls these three bodies through Routine constants holding the same addresses, so a
// changed address must be changed there too.
BODY(stage_d, func_801296E0, child_list_actor::set_up_variants_0_to_2());
BODY(stage_d, func_8012982C, child_list_actor::set_up_variant_3());
BODY(stage_d, func_80129984, child_list_actor::set_up_variant_4());
