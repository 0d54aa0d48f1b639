// The set D object's part layouts, and its test of whether the reference position is near enough to wake it.
#include "overlays/stage-e/behaviour-set-d/set_d.h"

namespace stage_e::set_d {
namespace {

/// A part layout entry: four halves, the index of the part's parent first.
using LayoutEntry = PartPlacement;

/// A layout: one 8-byte entry per part, read from overlay data, and the resource word of the parts' resource.
struct Layout {
    Address table;
    u32 resource;  // address of a resource_ptr_table word
    s32 parts;
};
constexpr Layout layout_0{first_part_table, resource_ptr_table[19].address, 5},
    layout_1{0x8013593C, resource_ptr_table[20].address, 5}, layout_2{0x80135964, resource_ptr_table[21].address, 3};

/// The part variant, which picks the layout, is bits 0-3 of the pose word.
constexpr u16 variant_bits = 0xF;

/// Writes the layout's entries into the object's parts and points each part at its data in the resource block.
/// Its loop's returns lie 0x70 apart in the three copies: RUN(first, first + 0x18, ...).
Answer lay_out(Ptr<SetDObject> self, Layout layout) {
    constexpr Int index{t0}, entry{t1}, base{t2};

    SECTION(0x8011DA38) {
        BLOCK(0x8011DA38, 6);
        base = at<u32>(layout.resource);
        entry = layout.table;
        index = 0;
        do {
            JOIN(0x8011DA50, 20);
            const Ptr<LayoutEntry> layout_entry{u32(entry)};
            const Ptr<Part> part = self->part(index);
            part->parent_index() = layout_entry->parent_index();
            part->half_00() = Table<s16>{u32(entry)}[1];
            part->half_02() = Table<s16>{u32(entry)}[2];
            part->half_04() = Table<s16>{u32(entry)}[3];
            part->part_data() = u32(base) + Table<u32>{u32(base) + 4}[index];  // its data in the shared block
            index = index + 1;
            entry = entry + LayoutEntry::size;
        } while (s32(index) < layout.parts);
        return done();
    }
}

/// (object, slot): applies the layout of the pose word's part variant when that differs from the variant in the slot.
Answer apply_part_layout() {
    constexpr Ref<SetDObject> self{a0};
    constexpr Int slot{a1}, variant{t3};

    ROUTINE(0x8011D9E4, 8) {
        variant = self->current_block()->pose() & variant_bits;
        if (self->slot(slot) == s16(variant)) goto done;
        BLOCK(0x8011DA04, 2);
        if (variant == 1) goto at_layout_1;
        BLOCK(0x8011DA0C, 2);
        if (s32(variant) >= 2) goto layout_2_test;
        BLOCK(0x8011DA14, 2);
        if (variant == 0) goto at_layout_0;
        BLOCK(0x8011DA1C, 2);
        goto record;
    layout_2_test:
        BLOCK(0x8011DA24, 3);
        if (variant == 2) goto at_layout_2;
        BLOCK(0x8011DA30, 2);
        goto record;

    at_layout_1:
        RUN(0x8011DA38, 0x8011DA50, lay_out(self, layout_1));
        BLOCK(0x8011DAA0, 2);
        goto record;
    at_layout_0:
        RUN(0x8011DAA8, 0x8011DAC0, lay_out(self, layout_0));
        BLOCK(0x8011DB10, 2);
        goto record;
    at_layout_2:
        RUN(0x8011DB18, 0x8011DB30, lay_out(self, layout_2));

    record:
        BLOCK(0x8011DB80, 7);
        self->slot(slot) = s16(variant);
    done:
        JOIN(0x8011DB9C, 2);
        return ret();
    }
}

constexpr s32 proximity_radius = 640;

/// Answers 1 when the object lies within 640 units of the reference position in x and z and its y less the reference
/// y (modulo 65536) lies from 0 to its +0x6E, and 0 while main_actor's +0x17E has either of the bits 0x8200.
Answer proximity_test_body() {
    constexpr Ref<SetDObject> self{a0};

    ROUTINE(0x8011DBA4, 6) {
        if (main_actor->status() & MainStatus::blocks_range_tests) goto out_of_range;
        BLOCK(0x8011DBBC, 2);
        a1 = proximity_radius * proximity_radius;
        JOIN(0x8011DBC4, 23);
        {
            const s32 dx = s16(u16(ref_position->x()) - u16(self->x()));
            const s32 dz = s16(u16(ref_position->z()) - u16(self->z()));
            const s32 x_square = mul(dx, dx);
            if (s32(a1) < x_square + mul(dz, dz)) goto out_of_range;
        }
        BLOCK(0x8011DC20, 9);
        {
            const s32 dy = (u16(self->y()) - u16(ref_position->y())) & 0xFFFF;
            return ret(dy <= self->height_window() ? 1 : 0);
        }
    out_of_range:
        BLOCK(0x8011DC44, 2);
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_e::set_d

BODY(stage_e, func_8011D9E4, stage_e::set_d::apply_part_layout());
BODY(stage_e, func_8011DBA4, stage_e::set_d::proximity_test_body());
