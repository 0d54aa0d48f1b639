// The set-ups of the variants that carry part_records: each takes one part_record per part, links it and hands it to
// resident_80051B04 with its part number, or puts the actor into the end state when object_stack_count is below its
// part count.
#include "overlays/stage-f/sub-kind-actor/sub_kind_steps.h"

namespace stage_f_sub_kind {
namespace {

constexpr Address counter_driven_part_table = 0x80133030, follower_part_table = 0x80133048;
constexpr int counter_driven_parts = 3, three_parts = 3, follower_parts = 2;
constexpr int counter_driven_first_number = 32, three_part_first_number = 51, follower_first_number = 37;
constexpr s16 follower_second_0C = 4096;

/// The part_record that the set-up has just taken, at its slot: +0x06, +0x00, +0x02, +0x04 from its table entry, and
/// +0x08, +0x0A, +0x0C = 0. Only the first store takes the part from the allocator's answer; the rest read the slot
/// again.
void fill_from_part_table(Ref<Actor> slots, Ref<Part> fresh, Ptr<PartPlacement> entry) {
    slots->part(0) = fresh;
    fresh->half_06() = entry->half_00();
    slots->part(0)->half_00() = entry->half_02();
    slots->part(0)->half_02() = entry->half_04();
    slots->part(0)->half_04() = entry->half_06();
    slots->part(0)->half_08() = 0;
    slots->part(0)->half_0A() = 0;
    slots->part(0)->half_0C() = 0;
}

/// The same without a table: +0x06 = 0xFFFF and the other six halfwords 0.
void fill_without_table(Ref<Actor> slots, Ref<Part> fresh) {
    slots->part(0) = fresh;
    fresh->half_06() = -1;
    slots->part(0)->half_00() = 0;
    slots->part(0)->half_02() = 0;
    slots->part(0)->half_04() = 0;
    slots->part(0)->half_08() = 0;
    slots->part(0)->half_0A() = 0;
    slots->part(0)->half_0C() = 0;
}

/// The set-up of the variant whose update is the counter-driven one: three parts, and its home_position unless the
/// progress byte 0x800BF8DC is 255; with object_stack_count below three, only the part count and the end state.
Answer set_up_counter_driven() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<SubKindActor> self{s3};
    constexpr Ref<Actor> slots{s0};
    constexpr Cursor<PartPlacement> entry{s1};
    constexpr Ref<Part> fresh{v0};
    constexpr Int taken{s2}, count{v0};

    STORES(0x80115A30, 0x80115A3C, 0x80115A40, 0x80115A44, 0x80115A48, 0x80115A4C, 0x80115A6C, 0x80115A74, 0x80115A78,
           0x80115A7C, 0x80115A80, 0x80115A84, 0x80115A8C, 0x80115AA4, 0x80115AB0, 0x80115AC0, 0x80115AD0, 0x80115AE0,
           0x80115AEC, 0x80115AF8, 0x80115B04, 0x80115B2C, 0x80115B44, 0x80115B54, 0x80115B58, 0x80115B5C);
    ROUTINE(0x80115A2C, 15) {
        frame.open();
        self = a0;
        self->part_count() = counter_driven_parts;
        v1 = counter_driven_parts;
        v0 = object_stack_count < counter_driven_parts;
        taken = 0;
        if (v0 != 0) {
            BLOCK(0x80115A68, 2);
            self->main_state() = Life::end_state;
            goto finish;
        }
        BLOCK(0x80115A70, 8);
        count = self->part_count();
        self->part_count_copy() = counter_driven_parts;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->angle_54() = 0;
        self->heading() = 0;
        self->angle_58() = 0;
        if (count == 0) goto parts_taken;
        BLOCK(0x80115A90, 3);
        entry = counter_driven_part_table;
        slots = self;
        do {
            JOIN(0x80115A9C, 2);
            CALL(resident_8007AAE8(), 0x80115AA4, 28);
            fill_from_part_table(slots, fresh, entry);
            a2 = taken + counter_driven_first_number;
            taken = taken + 1;
            ++entry;
            CALL(resident_80051B04(slots->part(0), set_up_argument, a2), 0x80115B14, 5);
            v0 = s32(taken) < s32(self->part_count());
            slots += 4;
        } while (v0 != 0);
    parts_taken:
        BLOCK(0x80115B28, 6);
        self->byte_2B() = 0;
        v1 = progress_800BF8DC;
        v0 = Life::end_state;
        if (v1 == progress_255) {
            BLOCK(0x80115B40, 2);
            self->main_state() = Life::end_state;
            goto finish;
        }
        BLOCK(0x80115B48, 6);
        v0 = u16(self->x()), v1 = u16(self->y()), a0 = u16(self->z());
        self->home_x() = v0;
        self->home_y() = v1;
        self->home_z() = a0;
    finish:
        JOIN(0x80115B60, 7);
        return frame.ret();
    }
}

/// Three parts filled without a table, with byte +0x0D = 4 and the signal byte cleared.
Answer set_up_three_parts() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<SubKindActor> self{s2};
    constexpr Ref<Actor> slots{s0};
    constexpr Ref<Part> fresh{v0};
    constexpr Int taken{s1}, count{v1};
    constexpr u8 three_part_0D = 4;

    STORES(0x8011653C, 0x80116548, 0x8011654C, 0x80116550, 0x80116554, 0x80116574, 0x80116578, 0x80116584, 0x8011658C,
           0x801165A0, 0x801165A4, 0x801165B0, 0x801165BC, 0x801165C8, 0x801165D4, 0x801165E0, 0x801165EC, 0x80116604);
    ROUTINE(0x80116538, 14) {
        frame.open();
        self = a0;
        self->part_count() = three_parts;
        v1 = three_parts;
        v0 = object_stack_count < three_parts;
        taken = 0;
        if (v0 != 0) {
            BLOCK(0x80116570, 2);
            self->main_state() = Life::end_state;
            goto finish;
        }
        BLOCK(0x80116578, 6);
        self->part_count_copy() = three_parts;
        count = self->part_count();
        self->byte_0D() = three_part_0D;
        self->signal() = 0;
        if (count == 0) goto finish;
        BLOCK(0x80116590, 1);
        slots = self;
        do {
            JOIN(0x80116594, 2);
            CALL(resident_8007AAE8(), 0x8011659C, 24);
            v1 = -1;
            fill_without_table(slots, fresh);
            CALL(resident_80051B04(slots->part(0), set_up_argument, taken + three_part_first_number), 0x801165FC, 8);
            taken = taken + 1;
            slots->part(0)->byte_3F() = 0;
            v0 = s32(taken) < s32(self->part_count());
            slots += 4;
        } while (v0 != 0);
    finish:
        BLOCK(0x8011661C, 6);
        return frame.ret();
    }
}

/// The follower: two parts, the second with +0x0C at 4096, which its update steps down in mode 2.
Answer set_up_follower() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<SubKindActor> self{s3};
    constexpr Ref<Actor> slots{s0};
    constexpr Cursor<PartPlacement> entry{s1};
    constexpr Ref<Part> fresh{v0};
    constexpr Int taken{s2}, count{v1};

    STORES(0x80116638, 0x80116644, 0x80116648, 0x8011664C, 0x80116650, 0x80116654, 0x80116674, 0x80116684, 0x80116688,
           0x8011668C, 0x80116690, 0x80116694, 0x8011669C, 0x801166B4, 0x801166C0, 0x801166D0, 0x801166E0, 0x801166F0,
           0x801166FC, 0x80116708, 0x80116714, 0x80116740, 0x80116744);
    ROUTINE(0x80116634, 15) {
        frame.open();
        self = a0;
        self->part_count() = follower_parts;
        v0 = Life::end_state;
        if (object_stack_count < follower_parts) {
            BLOCK(0x80116670, 2);
            self->main_state() = Life::end_state;
            goto finish;
        }
        BLOCK(0x80116678, 10);
        taken = 0;
        count = self->part_count();
        self->part_count_copy() = follower_parts;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->angle_54() = 0;
        self->heading() = 0;
        self->angle_58() = 0;
        if (count == 0) goto linked;
        BLOCK(0x801166A0, 3);
        entry = follower_part_table;
        slots = self;
        do {
            JOIN(0x801166AC, 2);
            CALL(resident_8007AAE8(), 0x801166B4, 28);
            fill_from_part_table(slots, fresh, entry);
            a2 = taken + follower_first_number;
            taken = taken + 1;
            ++entry;
            CALL(resident_80051B04(slots->part(0), set_up_argument, a2), 0x80116724, 5);
            v0 = s32(taken) < s32(self->part_count());
            slots += 4;
        } while (v0 != 0);
    linked:
        BLOCK(0x80116738, 4);
        self->part(1)->half_0C() = follower_second_0C;
        self->byte_2B() = 0;
    finish:
        JOIN(0x80116748, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_sub_kind

BODY(stage_f, func_80115A2C, stage_f_sub_kind::set_up_counter_driven());
BODY(stage_f, func_80116538, stage_f_sub_kind::set_up_three_parts());
BODY(stage_f, func_80116634, stage_f_sub_kind::set_up_follower());
