// The init routines that give an object of behaviour set A its part records: each states the count, refuses when
// the resident object stack holds too few entries (object_stack_count), and fills every part from its template and
// gives it its model.
#include "overlays/stage-e/behaviour-set-a/set_a.h"

namespace stage_e::set_a {
namespace {

/// A cursor over the record's part links: the record's address plus 4 per part.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

constexpr Table<u32> paired_templates{
    0x80135B60};  // the address of a list of template entries for each of types 1 and 2
constexpr Array<PartPlacement> type_0_templates{0x80135B30};
constexpr Array<PartDescription> type_4_templates{0x80135B6C}, launcher_templates{0x80135BD4};
constexpr s32 type_0_first_model = 22, type_1_first_model = 28, type_2_first_model = 35, progress_model_offset = 17;
constexpr s16 type_0_factor = 5376, unit = 4096;
constexpr u8 paired_byte_3F = 240, type_4_byte_3F = 14;

constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};

/// Refused for too few entries on the object stack: the count stays written and the main state becomes 3.
void refuse(Ptr<SetObject> self) { self->main_state() = Life::finished; }

/// Type 0: two parts, and the record's three factors at 5376. Answers 1, or 0 when refused.
Answer set_up_two_parts() {
    constexpr Ref<SetObject> self{s3};
    constexpr Cursor<PartSlot> slot{s0};
    constexpr Cursor<PartPlacement> template_cursor{s1};
    constexpr Int index{s2}, unit_factor{s4};

    ROUTINE(0x80113D44, 15) {
        frame.open();
        self = a0;
        self->part_count() = 2;
        if (object_stack_count >= 2) goto room;
        BLOCK(0x80113D80, 4);
        refuse(self);
        v0 = 0;
        goto done;
    room:
        BLOCK(0x80113D90, 13);
        self->byte_09() = 2;
        self->byte_0D() = 2;
        self->byte_0B() = 0;
        self->angle_54() = 0;
        self->heading() = 0;
        self->third_angle() = 0;
        self->factor_B8() = type_0_factor;
        self->factor_BA() = type_0_factor;
        self->factor_BC() = type_0_factor;
        CALL(resident_8004B354(self, 1), 0x80113DC4, 4);
        v0 = 1;
        if (self->part_count() == 0) goto done;
        BLOCK(0x80113DD4, 4);
        index = 0;
        slot = self;
        template_cursor = type_0_templates.address;
        unit_factor = unit;
    next_part:
        JOIN(0x80113DE4, 2);
        CALL(resident_8007AAE8(), 0x80113DEC, 37);
        slot->part() = v0;
        place_part_clearing_08_to_0C(slot->part(), template_cursor);
        slot->part()->factor_38() = s16(unit_factor);
        slot->part()->factor_3A() = s16(unit_factor);
        slot->part()->factor_3C() = s16(unit_factor);
        CALL(resident_80051B04(slot->part(), resident_80051B04_a1, type_0_first_model + index), 0x80113E80, 6);
        index = index + 1;
        ++slot;
        ++template_cursor;
        if (s32(index) < s32(self->part_count())) goto next_part;
        BLOCK(0x80113E98, 1);
        v0 = 1;
    done:
        JOIN(0x80113E9C, 7);
        return frame.ret();
    }
}

/// Types 1 and 2: two parts from the type's list; part 1's byte +0x3F is then 240.
Answer set_up_paired_parts_body() {
    constexpr Ref<SetObject> self{s3};
    constexpr Cursor<PartSlot> slot{s1};
    constexpr Cursor<PartPlacement> template_cursor{s0};
    constexpr Int index{s2}, first_model{s4};

    ROUTINE(0x80113EB8, 15) {
        frame.open();
        self = a0;
        self->part_count() = 2;
        if (object_stack_count >= 2) goto room;
        BLOCK(0x80113EF4, 4);
        refuse(self);
        goto done;
    room:
        BLOCK(0x80113F04, 15);
        self->byte_09() = 2;
        self->byte_0D() = 4;
        self->byte_0B() = 0;
        self->angle_54() = 0;
        self->heading() = 0;
        self->third_angle() = 0;
        first_model = self->type() == type_1 ? type_1_first_model : type_2_first_model;
        if (self->part_count() == 0) goto set_byte_3F;
        BLOCK(0x80113F40, 8);
        index = 0;
        slot = self;
        template_cursor = paired_templates[self->type() - 1];
    next_part:
        JOIN(0x80113F60, 2);
        CALL(resident_8007AAE8(), 0x80113F68, 28);
        slot->part() = v0;
        place_part_clearing_08_to_0C(slot->part(), template_cursor);
        CALL(resident_80051B04(slot->part(), resident_80051B04_a1, first_model + index), 0x80113FD8, 6);
        index = index + 1;
        ++slot;
        ++template_cursor;
        if (s32(index) < s32(self->part_count())) goto next_part;
    set_byte_3F:
        BLOCK(0x80113FF0, 3);
        self->part(1)->byte_3F() = paired_byte_3F;
    done:
        JOIN(0x80113FFC, 7);
        return frame.ret();
    }
}

/// Type 4: five parts, heading 1024, with the start z kept as the target z. Its secondary entry is the
/// one-instruction block that clears the part counter, with the model offset in a1.
Answer set_up_type_4_parts_body() {
    constexpr Ref<SetObject> self{s3};
    constexpr Cursor<PartSlot> slot{s0};
    constexpr Cursor<PartDescription> template_cursor{s1};
    constexpr Int started{s2}, model_offset{s4};

    ROUTINE(0x80114380, 15) {
        frame.open();
        self = a0;
        self->part_count() = 5;
        if (object_stack_count >= 5) goto room;
        BLOCK(0x801143BC, 4);
        refuse(self);
        goto done;
    room:
        BLOCK(0x801143CC, 7);
        self->byte_09() = 5;
        self->byte_0D() = 4;
        self->byte_0B() = 0;
        a1 = 0;
        // Both tests clear the counter in their delay slots and land past the lone instruction that clears it.
        started = 0;
        if (progress_800BF908 != progress_255) goto offset_chosen;
        BLOCK(0x801143E8, 4);
        if (progress_800BF907 != progress_255) goto offset_chosen;
        BLOCK(0x801143F8, 4);
        a1 = progress_model_offset;
        JOIN(0x80114408, 1);
        started = 0;
    offset_chosen:
        JOIN(0x8011440C, 10);
        model_offset = a1;
        self->finished() = 0;
        self->angle_54() = 0;
        self->heading() = 1024;
        self->third_angle() = 0;
        self->parameter() = self->z();
        if (self->part_count() == 0) goto done;
        BLOCK(0x80114434, 3);
        slot = self;
        template_cursor = type_4_templates.address;
    next_part:
        JOIN(0x80114440, 2);
        started = started + 1;
        CALL(resident_8007AAE8(), 0x80114448, 30);
        slot->part() = v0;
        place_part_clearing_08_to_0C(slot->part(), template_cursor);
        a0 = slot->part();  // the part is read before the model
        a1 = resident_80051B04_a1;
        a2 = template_cursor->model_number() + model_offset;
        CALL(resident_80051B04(), 0x801144C0, 9);
        slot->part()->byte_3F() = type_4_byte_3F;
        ++slot;
        ++template_cursor;
        if (s32(started) < s32(self->part_count())) goto next_part;
    done:
        BLOCK(0x801144E4, 7);
        return frame.ret();
    }
}

/// Type 7: two parts, part 0's vertical factor at 2048, the record at a fixed position, and the u16 at +2 of part 1
/// kept in +0x60 as the base of that part's offset.
Answer set_up_launcher_parts_body() {
    constexpr Ref<SetObject> self{s2};
    constexpr Cursor<PartSlot> slot{s0};
    constexpr Cursor<PartDescription> template_cursor{s1};
    constexpr Int started{s3}, unit_factor{s4};

    ROUTINE(0x80115278, 15) {
        frame.open();
        self = a0;
        self->part_count() = 2;
        if (object_stack_count >= 2) goto room;
        BLOCK(0x801152B4, 4);
        refuse(self);
        goto done;
    room:
        BLOCK(0x801152C4, 8);
        self->byte_09() = 2;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        started = 0;
        if (self->part_count() == 0) goto placed;
        BLOCK(0x801152E4, 2);
        slot = self;
        template_cursor = launcher_templates.address;
        unit_factor = unit;
    next_part:
        JOIN(0x801152EC, 2);
        started = started + 1;
        CALL(resident_8007AAE8(), 0x801152F4, 35);
        slot->part() = v0;
        place_part_clearing_08_to_0C(slot->part(), template_cursor);
        slot->part()->factor_38() = s16(unit_factor);
        slot->part()->factor_3C() = s16(unit_factor);
        a0 = slot->part();  // the part is read before the model
        a1 = resident_80051B04_a1;
        a2 = template_cursor->model_number();
        CALL(resident_80051B04(), 0x80115380, 6);
        ++slot;
        ++template_cursor;
        if (s32(started) < s32(self->part_count())) goto next_part;
    placed:
        BLOCK(0x80115398, 29);
        self->part(0)->factor_3A() = 2048;
        self->part(1)->factor_3A() = unit;
        v1 = self->part(1)->offset_y();
        self->x() = 13924;
        self->y() = -2000;
        self->z() = 9664;
        self->kind_active_byte() = 1;
        self->size_value_80() = 88;
        self->factor_B8() = unit;
        self->factor_BA() = unit;
        self->factor_BC() = unit;
        self->angle_54() = 0;
        self->heading() = 0;
        self->third_angle() = 0;
        self->size_value_82() = 176;
        self->trigger_flag_29() = 0;
        self->parameter() = s16(v1);
    done:
        JOIN(0x8011540C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_a

BODY(stage_e, func_80113D44, stage_e::set_a::set_up_two_parts());
BODY(stage_e, func_80113EB8, stage_e::set_a::set_up_paired_parts_body());
BODY(stage_e, func_80114380, stage_e::set_a::set_up_type_4_parts_body());
BODY(stage_e, func_80115278, stage_e::set_a::set_up_launcher_parts_body());
