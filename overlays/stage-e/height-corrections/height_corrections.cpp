// Corrections of a record's height that mark it in its flag byte: the snap onto record L that record B links at
// +0xC0, the lowering of its +0x4A after a hit tested with record B's height offset and span raised, and the clamp to
// the height limit.
#include "game/contact_steps.h"
#include "game/progress.h"

namespace stage_e_height_corrections {
namespace {

constexpr s16 height_raise = 0x12C;  // added to record B's offset and span while the hit is tested
constexpr u8 untested_sub_kind = 8;
constexpr s16 step_4A = 0x800, floor_4A = -0x2000;
constexpr u8 clamp_bit = 0x80;
constexpr u8 raised_limit_selector = 2, least_x_selector = 5;
constexpr s16 raised_limit_from_z = 0x41E6;  // with selector 2, a z above it raises the limit
constexpr s16 limit_raise = 0x28;
constexpr s16 least_x = 0x19DF;  // with selector 5, an x below it is raised to it

/// The reach of the snap: record A's +0x82 less its +0x80, and record B's +0x80.
s32 snap_reach(Ptr<Actor> record_a, Ptr<Actor> record_b) {
    return record_a->half_82() - record_a->reach() + record_b->reach();
}

/// Record A is snapped onto the target height taken from record L, which record B links at +0xC0, when it is within
/// reach and its y lies between that target and the target plus a span, modulo 65536.
Answer snap_to_linked_record() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> record_a{s0}, record_b{s2};
    constexpr Ref<AnchorRecord> record_l{s1};  // L, record B's anchor record
    constexpr Int distance{v0}, target{v0};
    constexpr Int dx{v0}, dz{v1};

    ROUTINE(0x80110694, 26) {
        frame.open();
        record_a = a0;
        record_b = a1;
        record_l = record_b->anchor_record();
        dx = u16(record_a->x());
        dx = dx - u16(record_l->x());
        dz = u16(record_a->z());
        dz = dz - u16(record_l->z());
        CALL(measure_distance(dx, dz), 0x801106FC, 9);
        distance = u16(distance);
        if (snap_reach(record_a, record_b) < s32(distance)) goto out;
        BLOCK(0x80110720, 17);
        {
            // L's y is read once, for the target and for A's y less the target.
            const s32 term_d =
                u16(record_b->height_offset()) + (u16(record_a->height_span()) - u16(record_a->height_offset()));
            const u16 l_y = record_l->y();
            target = l_y - term_d;
            const s32 y_less_target = u16(u16(record_a->y()) - l_y + term_d);
            if (record_a->height_span() + record_b->height_span() < y_less_target) goto out;
        }
        BLOCK(0x80110764, 3);
        record_a->y() = target;
        v0 = 1;
        record_a->flag_29() = v0;
    out:
        JOIN(0x80110770, 6);
        return frame.ret();
    }
}

/// A hit tested with record B's height offset and span raised lowers record A's +0x4A, not below a floor.
Answer lower_4A_on_hit() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> record_b{s0}, record_a{s1};
    constexpr Int saved_offset{s2}, saved_span{s3}, answer{v0}, lowered{v0};

    ROUTINE(0x80110968, 11) {
        frame.open();
        record_b = a1;
        record_a = a0;
        v0 = untested_sub_kind;
        if (record_b->sub_kind_03() == untested_sub_kind) goto out;
        BLOCK(0x80110994, 10);
        saved_offset = u16(record_b->height_offset());
        record_b->height_offset() = saved_offset + height_raise;
        saved_span = u16(record_b->height_span());
        record_b->height_span() = saved_span + height_raise;
        CALL(resident_800240FC(record_a, record_b), 0x801109BC, 2);
        if (!answer) goto restore;
        BLOCK(0x801109C4, 9);
        lowered = u16(record_a->half_4A()) - step_4A;
        record_a->half_4A() = lowered;
        if (s16(lowered) < floor_4A) {
            BLOCK(0x801109E8, 1);
            record_a->half_4A() = floor_4A;
        }
        JOIN(0x801109EC, 2);
        v0 = 1;
        record_a->flag_29() = v0;
    restore:
        JOIN(0x801109F4, 2);
        record_b->height_offset() = saved_offset;
        record_b->height_span() = saved_span;
    out:
        JOIN(0x801109FC, 7);
        return frame.ret();
    }
}

/// Record A's y is clamped to the height limit; two values of the selector byte move the limit or A's x first.
Answer clamp_to_height_limit() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MainActor> record_a{s0};  // record A; MainActor is the record that reaches +0x145
    constexpr Int limit{a1}, selector{v1};
    constexpr Var<s16> limit_offset{v1};  // read once for the limit and the store

    ROUTINE(0x8011080C, 10) {
        frame.open();
        record_a = a0;
        limit = u16(height_limit_800BF812);
        selector = progress_800BF817;
        if (selector == raised_limit_selector) goto raised;
        BLOCK(0x80110834, 5);
        if (selector != least_x_selector) goto clamp;
        BLOCK(0x80110848, 2);
        if (record_a->x() > least_x - 1) goto clamp;
        BLOCK(0x80110850, 3);
        record_a->x() = least_x;
        goto clamp;
    raised:
        BLOCK(0x8011085C, 5);
        if (record_a->z() <= raised_limit_from_z) goto clamp;
        BLOCK(0x80110870, 1);
        limit = limit + limit_raise;
    clamp:
        JOIN(0x80110874, 5);
        v0 = limit << 16;
        if (byte_145_bit_0(record_a)) goto out;
        BLOCK(0x80110888, 8);
        limit_offset = record_a->limit_offset();
        v0 = limit - u16(limit_offset);
        if (record_a->y() < s16(limit) - limit_offset) goto out;
        BLOCK(0x801108A8, 3);
        record_a->y() = v0;
        CALL(resident_80022C78(record_a, limit), 0x801108B4, 4);
        v0 = record_a->flag_29() | clamp_bit;
        record_a->flag_29() = v0;
    out:
        JOIN(0x801108C4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_height_corrections

BODY(stage_e, func_80110694, stage_e_height_corrections::snap_to_linked_record());
BODY(stage_e, func_80110968, stage_e_height_corrections::lower_4A_on_hit());
BODY(stage_e, func_8011080C, stage_e_height_corrections::clamp_to_height_limit());
