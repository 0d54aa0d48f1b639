// The prop of thirteen parts: its set-up, which builds the parts in four groups and a last one.
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

constexpr u8 part_total = 13;
constexpr s16 built_heading = -375;
constexpr s32 set_part_argument = 12, first_group_id = 28, second_group_id = 22, last_part_id = 27;
constexpr int group_size = 4, second_group = 4, third_group = 8, last_part = 12;

constexpr Address prop_part_vectors_0_3 = 0x8013F354, prop_part_vectors_4_7 = 0x8013F36C;
constexpr Address prop_part_ids_8_11 = 0x8013F384, prop_part_vectors_8_11 = 0x8013F38C;

constexpr s16 other_second_value = 56;
constexpr s16 third_group_angle_0C = 4096;

/// Answers 3 when object_stack_count is below 13; otherwise the last part's model call is the last word.
Answer build_thirteen_parts_body() {
    constexpr Frame frame{56, 16, s5, ra, s7, s6, s4, s3, s2, s1, s0};
    constexpr Ref<Prop> self{s5};
    constexpr Cursor<PartLink> link{s0};
    constexpr Int index{s1}, minus_1{s2}, second_offset{s4}, id_offset{s6}, third_offset{s7};
    constexpr Cursor<MatrixRow> first_vector{s2}, second_vector{s3};
    constexpr Ref<Part> part{v0}, third_part{a0};

    ROUTINE(0x8012F548, 15) {
        v0 = object_stack_count;
        frame.open();
        self = a0;
        if (s16(v0) < part_total) {
            BLOCK(0x8012F584, 3);
            v0 = self->main_state() = PropLife::ending;
            goto finish;
        }
        BLOCK(0x8012F590, 12);
        index = 0;
        minus_1 = -1;
        link = self;
        self->part_count() = part_total;
        self->second_part_count() = part_total;
        self->flags_0D() = 0;
        self->flags_0B() = 0;
        self->half_54() = 0;
        self->heading() = built_heading;
        self->third_angle() = 0;
        do {
            JOIN(0x8012F5C0, 2);
            CALL(allocate_part_record(), 0x8012F5C8, 14);
            link->part() = part;
            part->half_06() = minus_1;
            link->part()->angle_08() = 0;
            link->part()->angle_0A() = 0;
            link->part()->angle_0C() = 0;
            ++index;
            ++link;
        } while (index < part_total);

        BLOCK(0x8012F600, 9);
        index = 0;
        second_vector = prop_part_vectors_4_7;
        third_offset = 0;
        id_offset = 0;
        second_offset = 4 * second_group;
        first_vector = prop_part_vectors_0_3;
        link = self;
        do {
            JOIN(0x8012F624, 15);
            link->part()->offset_x() = first_vector->x();
            link->part()->offset_y() = first_vector->y();
            link->part()->offset_z() = first_vector->z();
            CALL(resident_80051B04(link->part(), set_part_argument, first_group_id), 0x8012F660, 14);
            self->part(second_group + index)->offset_x() = second_vector->x();
            v1 = group_size - 1 - index;
            v0 = (progress_800BF9C4 >> 4) + 2;
            if (s32(v1) < s32(v0)) {
                BLOCK(0x8012F698, 4);
                self->part(second_group + index)->offset_y() = second_vector->y();
            } else {
                BLOCK(0x8012F6A8, 3);
                self->part(second_group + index)->offset_y() = other_second_value;
            }
            JOIN(0x8012F6B4, 12);
            a0 = second_vector->z();
            ++second_vector;
            second_offset = second_offset + 4;
            ++first_vector;
            self->part(second_group + index)->offset_z() = a0;
            ++link;
            CALL(resident_80051B04(self->part(second_group + index), set_part_argument, second_group_id), 0x8012F6E4,
                 28);
            {
                const Ptr<MatrixRow> vector{prop_part_vectors_8_11 + third_offset};
                const int third = third_group + index;
                self->part(third)->offset_x() = vector->x();
                third_offset = third_offset + MatrixRow::size;
                self->part(third)->offset_y() = vector->y();
                ++index;
                self->part(third)->offset_z() = vector->z();
                self->part(third)->angle_0C() = third_group_angle_0C;
                third_part = self->part(third);
            }
            a2 = Cell<s16>{prop_part_ids_8_11 + id_offset};
            id_offset = id_offset + 2;
            CALL(resident_80051B04(third_part, set_part_argument, a2), 0x8012F754, 3);
        } while (index < group_size);

        BLOCK(0x8012F760, 12);
        self->part(last_part)->offset_x() = -640;
        self->part(last_part)->offset_y() = -992;
        self->part(last_part)->offset_z() = 96;
        CALL(resident_80051B04(self->part(last_part), set_part_argument, last_part_id), 0x8012F790, 1);
        self->factors_7A()->z() = 0;
    finish:
        BLOCK(0x8012F794, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012F548, stage_z_props::build_thirteen_parts_body());
