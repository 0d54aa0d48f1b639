// The prop of thirteen parts: its set-up, which builds parts 0 to 3, 4 to 7 and 8 to 11 in four passes, then part 12.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

// Checks object_stack_count before touching anything, then fills the prop's thirteen part links in
// one loop and places the parts in a second. Each pass of the second loop handles parts i, 4 + i
// and 8 + i together, taking positions from three tables and handing each part to
// resident_80051B04 with an id. Part 12 is placed last from constants. The links must all be
// filled before the second loop, which writes through them. The values left here are the starting
// points that the staged sequence and the shake step work from.
constexpr u8 part_total = 13;
constexpr s32 set_part_argument = 12, parts_0_3_id = 28, parts_4_7_id = 22, part_12_id = 27;
constexpr int group_size = 4, part_4 = 4, part_8 = 8, part_12 = 12;

// The tables adjoin: four triples of three halves take 24 bytes, 0x8013F354 to 0x8013F36C and on
// to 0x8013F384, and four two-byte ids fill the 8 bytes up to 0x8013F38C.
constexpr Address prop_part_vectors_0_3 = 0x8013F354, prop_part_vectors_4_7 = 0x8013F36C;
constexpr Address prop_part_ids_8_11 = 0x8013F384, prop_part_vectors_8_11 = 0x8013F38C;

constexpr s16 other_second_value = 56;
// The staged sequence later lowers this value to 2296, one part after another.
constexpr s16 parts_8_11_half_0C = 4096;

/// Answers 3 when object_stack_count is below 13; otherwise v0 is what the last resident_80051B04 call, for part 12,
/// left in it.
Answer build_thirteen_parts_body() {
    constexpr Frame frame{56, 16, s5, ra, s7, s6, s4, s3, s2, s1, s0};
    constexpr Ref<Prop> self{s5};
    constexpr Cursor<PartLink> link{s0};
    // minus_1 shares s2 with vector_0_3, so it holds -1 only until the second loop is prepared.
    constexpr Int index{s1}, minus_1{s2}, part_4_offset{s4}, id_offset{s6}, vectors_8_11_offset{s7};
    // the entries of the vector tables: three halves each
    constexpr Cursor<ShortTriple> vector_0_3{s2}, vector_4_7{s3};
    constexpr Ref<Part> part{v0}, part_8_i{a0};

    ROUTINE(0x8012F548, 15) {
        v0 = object_stack_count;
        frame.open();
        self = a0;
        if (s16(v0) < part_total) {
            BLOCK(0x8012F584, 3);
            // The value also goes into v0 because the shared exit returns whatever v0 holds. No
            // part has been requested and no other field written on this path.
            v0 = self->lifecycle_byte() = PropLife::ending;
            goto finish;
        }
        BLOCK(0x8012F590, 12);
        index = 0;
        minus_1 = -1;
        // The cursor starts at the prop itself and moves one link per pass, so link->part() is
        // part number index.
        link = self;
        self->part_count() = part_total;
        self->part_count_copy() = part_total;
        self->flags_0D() = 0;
        self->byte_0B() = 0;
        self->angle_54() = 0;
        self->heading() = set_up_heading;
        self->third_angle() = 0;
        do {
            JOIN(0x8012F5C0, 2);
            CALL(resident_8007AAE8(), 0x8012F5C8, 14);
            link->part() = part;
            part->half_06() = minus_1;
            link->part()->half_08() = 0;
            link->part()->half_0A() = 0;
            link->part()->half_0C() = 0;
            ++index;
            ++link;
        } while (index < part_total);

        BLOCK(0x8012F600, 9);
        index = 0;
        vector_4_7 = prop_part_vectors_4_7;
        vectors_8_11_offset = 0;
        id_offset = 0;
        part_4_offset = 4 * part_4;
        vector_0_3 = prop_part_vectors_0_3;
        link = self;
        do {
            JOIN(0x8012F624, 15);
            link->part()->half_00() = vector_0_3->x();
            link->part()->half_02() = vector_0_3->y();
            link->part()->half_04() = vector_0_3->z();
            CALL(resident_80051B04(link->part(), set_part_argument, parts_0_3_id), 0x8012F660, 14);
            self->part(part_4 + index)->half_00() = vector_4_7->x();
            v1 = group_size - 1 - index;
            v0 = (progress_800BF9C4 >> 4) + 2;
            // Tests 3 - index against the shifted progress plus 2. With a sum of 3, part 4 (3 < 3
            // fails) gets 56 and parts 5 to 7 get the table's y; with 2, parts 4 and 5 get 56;
            // with 4 or more, all four get the table's y.
            if (s32(v1) < s32(v0)) {
                BLOCK(0x8012F698, 4);
                self->part(part_4 + index)->half_02() = vector_4_7->y();
            } else {
                BLOCK(0x8012F6A8, 3);
                self->part(part_4 + index)->half_02() = other_second_value;
            }
            JOIN(0x8012F6B4, 12);
            // z must be read before the cursor moves on, or it would come from the next part's
            // triple.
            a0 = vector_4_7->z();
            ++vector_4_7;
            part_4_offset = part_4_offset + 4;
            ++vector_0_3;
            self->part(part_4 + index)->half_04() = a0;
            ++link;
            CALL(resident_80051B04(self->part(part_4 + index), set_part_argument, parts_4_7_id), 0x8012F6E4, 28);
            {
                const Ptr<ShortTriple> vector{prop_part_vectors_8_11 + vectors_8_11_offset};
                // The part number is fixed before index is raised below, so the remaining writes
                // still go to the same part. The loop test then sees the raised index.
                const int part_8_plus_i = part_8 + index;
                self->part(part_8_plus_i)->half_00() = vector->x();
                vectors_8_11_offset = vectors_8_11_offset + ShortTriple::size;
                self->part(part_8_plus_i)->half_02() = vector->y();
                ++index;
                self->part(part_8_plus_i)->half_04() = vector->z();
                self->part(part_8_plus_i)->half_0C() = parts_8_11_half_0C;
                part_8_i = self->part(part_8_plus_i);
            }
            a2 = Cell<s16>{prop_part_ids_8_11 + id_offset};
            id_offset = id_offset + 2;
            CALL(resident_80051B04(part_8_i, set_part_argument, a2), 0x8012F754, 3);
        } while (index < group_size);

        BLOCK(0x8012F760, 12);
        self->part(part_12)->half_00() = -640;
        self->part(part_12)->half_02() = -992;
        self->part(part_12)->half_04() = 96;
        CALL(resident_80051B04(self->part(part_12), set_part_argument, part_12_id), 0x8012F790, 1);
        // Keeps the shake step off until the staged sequence sets a mask, since that sequence
        // tests this field from its first step on.
        self->shake_mask() = 0;
    finish:
        BLOCK(0x8012F794, 11);
        // Returns v0 as it stands, so nothing placed between the last call and here may change it.
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012F548, stage_z_props::build_thirteen_parts_body());
