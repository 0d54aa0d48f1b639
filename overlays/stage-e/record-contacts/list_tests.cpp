// The contact tests of one record against two object lists: pass 1 sets its y from the anchor record of each kind
// 0x16 entry of list A of descriptor 2 whose reach and height it lies within; pass 2 tests it against the kind 8 and
// kind 0x12 entries of list A of descriptor 1.
#include "game/contact_steps.h"
#include "game/object_walk.h"

namespace stage_e::record_contacts {
namespace {

constexpr u8 anchored_kind = 0x16, kind_8 = 8, raised_kind = 0x12, byte_03_passed_over = 8;
constexpr int height_raise = 0x12C, lower_step = 0x800;
constexpr s16 floor_4A = -0x2000;

/// r's reach against an entry e, R, and the height term h, read field by field.
s32 reach_to(Ptr<Actor> r, Ptr<Actor> e) {
    const s16 reach_82 = r->reach_term();
    const s16 reach_80 = r->reach_term_80();
    return reach_82 - reach_80 + e->reach_term_80();
}
s32 height_term(Ptr<Actor> r, Ptr<Actor> e) {
    const u16 e_84 = e->height_term();
    const u16 r_86 = r->height_term_86();
    return e_84 + (r_86 - u16(r->height_term()));
}

Answer test_against_lists() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Entry p{s0};
    constexpr Ref<Actor> e{s1};
    constexpr Ref<Actor> r{s2};
    constexpr Ref<AnchorRecord> anchor{s3};
    constexpr Var<u16> saved_84{s4}, saved_86{s5};
    constexpr Int kind{s6};
    constexpr Int dx{v0}, dz{v1};
    constexpr Int h{v1}, anchor_y{a0};  // read once for the height test and the store

    ROUTINE(0x8010EFBC, 18) {
        frame.open();
        r = a0;
        if (!begin_list_a(p, lists_1)) goto pass_2;
        BLOCK(0x8010F004, 1);
        do {
            JOIN(0x8010F008, 9);
            if (!take_taking_part_counted(p, e)) goto next;
            BLOCK(0x8010F02C, 4);
            if (e->kind() != anchored_kind) goto next;
            BLOCK(0x8010F03C, 19);
            anchor = e->anchor_record();
            dx = u16(r->x());
            dx = dx - u16(anchor->x());
            dz = u16(r->z());
            dz = dz - u16(anchor->z());
            CALL(measure_distance(dx, dz), 0x8010F088, 9);
            if (reach_to(r, e) < s32(v0 & 0xFFFF)) goto next;
            BLOCK(0x8010F0AC, 17);
            h = height_term(r, e);
            {
                const u16 y = r->y();
                anchor_y = u16(anchor->y());
                const s32 t = u16(y - anchor_y + h);
                const s16 r_86 = r->height_term_86();
                if (r_86 + e->height_term_86() < t) goto next;
            }
            BLOCK(0x8010F0F0, 4);
            r->y() = anchor_y - h;
            r->flag_29() = 1;
        next:
            JOIN(0x8010F100, 1);
            JOIN(0x8010F104, 4);
        } while (object_pass_cursor != 0);
    pass_2:
        BLOCK(0x8010F114, 9);
        if (!begin_list_a(p, lists_0)) goto finish;
        BLOCK(0x8010F138, 1);
        do {
            JOIN(0x8010F13C, 9);
            if (!take_taking_part_counted(p, e)) goto next_in_pass_2;
            BLOCK(0x8010F160, 4);
            kind = e->kind();
            if (kind != kind_8) goto other_kind;
            BLOCK(0x8010F170, 3);
            CALL(resident_8002423C(r, e), 0x8010F17C, 2);
            goto next_in_pass_2;
        other_kind:
            BLOCK(0x8010F184, 2);
            if (kind != raised_kind) goto next_in_pass_2;
            BLOCK(0x8010F18C, 4);
            if (e->byte_03() == byte_03_passed_over) goto next_in_pass_2;
            BLOCK(0x8010F19C, 10);
            // The entry's height terms are raised for the call alone.
            saved_84 = u16(e->height_term());
            saved_86 = u16(e->height_term_86());
            e->height_term() = saved_84 + height_raise;
            e->height_term_86() = saved_86 + height_raise;
            CALL(resident_800240FC(r, e), 0x8010F1C4, 2);
            if (!v0) goto restore;
            BLOCK(0x8010F1CC, 9);
            v0 = u16(r->half_4A()) - lower_step;
            r->half_4A() = v0;
            if (s16(v0) < floor_4A) {  // the value as it was stored, not read back
                BLOCK(0x8010F1F0, 1);
                r->half_4A() = floor_4A;
            }
            JOIN(0x8010F1F4, 2);
            r->flag_29() = 1;
        restore:
            JOIN(0x8010F1FC, 2);
            e->height_term() = saved_84;
            e->height_term_86() = saved_86;
        next_in_pass_2:
            JOIN(0x8010F204, 1);
            JOIN(0x8010F208, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010F218, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::record_contacts

BODY(stage_e, func_8010EFBC, stage_e::record_contacts::test_against_lists());
