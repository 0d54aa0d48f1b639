// Single steps of stage H's driven objects as routines of their own: the variant's table values, and the contact
// test alone and in two stages.
#include "game/actor.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage-h/routines.h"

namespace stage_h::object_steps {
namespace {

struct DrivenObject : Actor {
    FIELD(u8, mark, 0x00)         // 2 on a hit
    FIELD(s16, counter_40, 0x40)  // the counter
    FIELD(u16, deceleration, 0x76)
};

constexpr u16 counter_value = 2;
constexpr u8 hit_mark = 2, exempt_variant = 3;
/// The 2 that the end check leaves in v0 on every path; it stores none of it.
constexpr s32 v0_left = 2;

/// The counter and the launch speed of the record's variant.
Answer set_launch_speed() {
    constexpr Ref<DrivenObject> self{a0};
    constexpr Int entry{v1};

    STORES(0x8010D940, 0x8010D948);
    ROUTINE(0x8010D924, 10) {
        v1 = s32(variant_half44_table.address);
        v0 = self->variant();
        entry = variant_half44_table[v0];
        v0 = counter_value;
        self->counter_40() = counter_value;
        self->speed() = entry;
        return ret();
    }
}

/// The deceleration of the record's variant.
Answer set_deceleration() {
    constexpr Ref<DrivenObject> self{a0};

    STORES(0x8010D964);
    ROUTINE(0x8010D94C, 7) {
        v1 = self->variant();
        v0 = variant_byte76_table[v1];
        self->deceleration() = v0;
        return ret();
    }
}

/// The contact test: 1 when resident_800495DC answers above 0, else 0.
Answer contact_test() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x8010D970);
    ROUTINE(0x8010D968, 5) {
        frame.open();
        CALL(resident_800495DC(a0, 0, 0), 0x8010D97C, 4);
        v0 = s32(v0) > 0;
        return frame.ret();
    }
}

/// The first stage, resident_8004766C (below 0: a contact by itself), then, unless a2 says no or the contact state
/// +0x2B is set (a1 overrides that), the contact test: 1 or 0.
Answer two_stage_contact_test() {
    constexpr Frame frame{32, 16, s0, s2, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int ignore_contact_state{s2}, no_contact_test{s1};

    STORES(0x8010D990, 0x8010D998, 0x8010D9A0, 0x8010D9A4);
    ROUTINE(0x8010D98C, 9) {
        frame.open();
        self = a0;
        ignore_contact_state = a1;
        no_contact_test = a2;
        CALL(resident_8004766C(a0, a1, a2, a3), 0x8010D9B0, 2);
        if (s32(v0) >= 0) goto not_negative;
        BLOCK(0x8010D9B8, 2);
        CALL(resident_80049760(self), 0x8010D9C0, 2);
        v0 = 1;
        goto leave;

    not_negative:
        BLOCK(0x8010D9C8, 2);
        CALL(resident_80049760(self), 0x8010D9D0, 2);
        v0 = 0;
        if (no_contact_test != 0) goto leave;
        BLOCK(0x8010D9D8, 2);
        if (ignore_contact_state != 0) goto test;
        BLOCK(0x8010D9E0, 4);
        v0 = 0;
        if (self->contact_state_byte() != 0) goto leave;
    test:
        BLOCK(0x8010D9F0, 4);
        CALL(resident_800495DC(self, 0, 0), 0x8010DA00, 1);
        v0 = s32(v0) > 0;

    leave:
        JOIN(0x8010DA04, 6);
        return frame.ret();
    }
}

/// The same two tests without the gates, and on a hit the hit marks, the resident_80074590 call and the effect at the
/// record's own position: 1 on a hit, else 0.
Answer take_hit() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DrivenObject> self{s0};
    constexpr Int is_hit{v0};

    STORES(0x8010DA20, 0x8010DA24, 0x8010DA90, 0x8010DA98);
    ROUTINE(0x8010DA1C, 5) {
        frame.open();
        self = a0;
        CALL(resident_8004766C(a0, a1, a2, a3), 0x8010DA30, 2);
        if (s32(v0) >= 0) goto not_negative;
        BLOCK(0x8010DA38, 2);
        CALL(resident_80049760(self), 0x8010DA40, 2);
        is_hit = 1;
        goto decide;

    not_negative:
        BLOCK(0x8010DA48, 2);
        CALL(resident_80049760(self), 0x8010DA50, 4);
        is_hit = 0;
        if (self->contact_state_byte() != 0) goto decide;
        BLOCK(0x8010DA60, 4);
        CALL(resident_800495DC(self, 0, 0), 0x8010DA70, 1);
        is_hit = s32(v0) > 0;

    decide:
        JOIN(0x8010DA74, 2);
        a0 = hit_80074590_a0;
        if (is_hit != 0) goto mark;
        BLOCK(0x8010DA7C, 2);
        v0 = 0;
        goto leave;

    mark:
        BLOCK(0x8010DA84, 6);
        self->mark() = hit_mark;
        self->contact_state_byte() = hit_mark;
        CALL(resident_80074590(hit_80074590_a0, 0, 0), 0x8010DA9C, 5);
        CALL(resident_80031470(hit_80031470_a0, self + 0x2C, 0, self + 0x68), 0x8010DAB0, 1);
        v0 = 1;

    leave:
        JOIN(0x8010DAB4, 4);
        return frame.ret();
    }
}

/// Ends the run of a record marked at +0x00 (2), unless it is of variant 3, which is exempt.
Answer end_if_marked() {
    constexpr Ref<DrivenObject> self{a0};
    constexpr Int marked{v1};

    STORES(0x8010DC68, 0x8010DC6C);
    ROUTINE(0x8010DC48, 4) {
        v1 = self->variant();
        v0 = exempt_variant;
        if (v1 == exempt_variant) {
            v0 = v0_left;
            goto leave;
        }
        v0 = v0_left;
        BLOCK(0x8010DC58, 4);
        marked = self->mark();
        if (marked != hit_mark) goto leave;
        BLOCK(0x8010DC68, 2);
        self->contact_state_byte() = u8(marked);
        self->driver_state() = u8(marked);
    leave:
        JOIN(0x8010DC70, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_h::object_steps

BODY(stage_h, func_8010D924, stage_h::object_steps::set_launch_speed());
BODY(stage_h, func_8010D94C, stage_h::object_steps::set_deceleration());
BODY(stage_h, func_8010D968, stage_h::object_steps::contact_test());
BODY(stage_h, func_8010D98C, stage_h::object_steps::two_stage_contact_test());
BODY(stage_h, func_8010DA1C, stage_h::object_steps::take_hit());
BODY(stage_h, func_8010DC48, stage_h::object_steps::end_if_marked());
