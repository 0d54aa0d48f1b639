// The pass that pairs every record of the first object list with every active record of the second. An outer record
// of type 88 meets records of type 1, 17 or 71 through the reach contact test and records of type 8 through the
// tilted-slab contact routine; any other outer record may be hit in a type-24 contact, and one of type 103 meets the
// type-100 records through relation_test.
#include "game/contact_steps.h"
#include "game/maths.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"
#include "game/stage-o/link_record.h"
#include "game/stage-o/routines.h"

namespace stage_o::pair_pass {
namespace {

/// Types of outer records with rules of their own.
struct OuterType {
    enum : u8 { type_88 = 88, type_103 = 103 };
};

Answer first_list_against_second() {
    constexpr Frame frame{48, 16, s6, ra, s5, s4, s3, s2, s1, s0};
    constexpr Entry outer_entry{s6}, inner_entry{s3};
    constexpr Ref<Actor> outer{s1}, inner{s0};
    constexpr Ref<LinkRecord> link{s2};
    constexpr Int outer_count{v1}, inner_count_pair{v0}, flags{v0}, outer_type{v1}, inner_type{a0};

    ROUTINE(0x8010AD5C, 18) {
        frame.open();
        outer_entry = lists_0->list_a();
        outer_count = lists_0->count_a();
        inner_count_pair = lists_1->wide_count_a();
        outer_pass_cursor = outer_count;  // also when the second list is empty
        if (inner_count_pair == 0) goto finish;
        BLOCK(0x8010ADA4, 3);
        s5 = scratchpad;
        if (u8(outer_count) == 0) goto finish;
        BLOCK(0x8010ADB0, 1);
        s4 = 1;  // what the contact flag and +0x5E are set to
        do {
            JOIN(0x8010ADB4, 9);
            {
                outer = outer_entry->actor();
                const u8 left = outer_pass_cursor;
                outer_pass_cursor = left - 1;
                ++outer_entry;
            }
            if ((flags = outer->flags()) == PairedFlags::passed_over) goto next_outer;
            BLOCK(0x8010ADD8, 3);
            if (flags & PairedFlags::skipped_bit) goto next_outer;
            BLOCK(0x8010ADE4, 8);
            if (!begin_list_a(inner_entry, lists_1)) goto next_outer;
            // A type-24 hit sets the outer record's +0x00 to 10, and its bytes are read again for every inner record:
            // later type-24 records, which need 4, then no longer match.
            do {
                BLOCK(0x8010AE04, 9);
                if (!take_active(inner_entry, inner)) goto next_inner;
                BLOCK(0x8010AE28, 4);
                outer_type = outer->type_02();
                inner_type = inner->type_02();
                if (outer_type != OuterType::type_88) goto other_outer;

                BLOCK(0x8010AE38, 4);
                if (inner_type == ListedType::tilted_slab) goto tilted_slab;
                BLOCK(0x8010AE48, 2);
                if (s32(inner_type) >= ListedType::tilted_slab + 1) goto upper_types;
                BLOCK(0x8010AE50, 2);
                if (inner_type == ListedType::type_1) goto reach;
                BLOCK(0x8010AE58, 2);
                goto next_inner;
            upper_types:
                BLOCK(0x8010AE60, 2);
                if (inner_type == ListedType::solid_upright_cylinder) goto reach;
                BLOCK(0x8010AE68, 2);
                if (inner_type != ListedType::type_71) goto next_inner;
            reach:
                BLOCK(0x8010AE70, 19);
                link = inner->link_word(0);
                {
                    const u16 x = u16(outer->x()), link_x = u16(link->x());
                    const u16 z = u16(outer->z()), link_z = u16(link->z());
                    a0 = sum_of_squares(s16(x - link_x), s16(z - link_z));
                }
                CALL(resident_isqrt(a0), 0x8010AEBC, 7);
                {
                    const s32 outer_reach = outer->reach(), inner_reach = inner->reach();
                    if (outer_reach + inner_reach < s32(v0 & 0xFFFF)) goto next_inner;
                }
                BLOCK(0x8010AED8, 17);
                {
                    const u16 y = u16(outer->y()), link_y = u16(link->y());
                    const u16 inner_84 = u16(inner->vertical_extent()), outer_86 = u16(outer->vertical_extent_86()),
                              outer_84 = u16(outer->vertical_extent());
                    const s32 t = u16(y - link_y + (inner_84 + outer_86 - outer_84));
                    const s32 outer_span = outer->vertical_extent_86(), inner_span = inner->vertical_extent_86();
                    if (outer_span + inner_span < t) goto next_inner;
                }
                BLOCK(0x8010AF1C, 2);
                outer->contact() = s4;
                goto next_inner;

            tilted_slab:
                BLOCK(0x8010AF24, 4);
                a2 = inner->link_word(0);
                CALL(tilted_slab_contact(outer, inner, a2), 0x8010AF34, 2);
                goto next_inner;

            other_outer:
                BLOCK(0x8010AF3C, 4);
                if (inner_type == ListedType::type_24) goto type_24;
                BLOCK(0x8010AF4C, 2);
                if (inner_type == ListedType::type_100) goto type_100;
                BLOCK(0x8010AF54, 2);
                goto next_inner;
            type_24:
                BLOCK(0x8010AF5C, 4);
                if (outer->flags() != PairedFlags::flags_4) goto next_inner;
                BLOCK(0x8010AF6C, 3);
                CALL(resident_800240FC(outer, inner), 0x8010AF78, 2);
                if (v0 == 0) goto next_inner;
                BLOCK(0x8010AF80, 4);
                outer->byte_5E() = s4;
                outer->flags() = PairedFlags::flags_10;
                goto next_inner;
            type_100:
                BLOCK(0x8010AF90, 3);
                if (outer_type != OuterType::type_103) goto next_inner;
                BLOCK(0x8010AF9C, 3);
                CALL(relation_test(outer, inner), 0x8010AFA8, 1);
            next_inner:
                JOIN(0x8010AFAC, 4);
            } while (object_pass_cursor != 0);
            BLOCK(0x8010AFBC, 1);
        next_outer:
            JOIN(0x8010AFC0, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010AFD0, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::pair_pass

BODY(stage_o, func_8010AD5C, stage_o::pair_pass::first_list_against_second());
