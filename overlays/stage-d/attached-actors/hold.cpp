// The holds of an attached actor on anchors of two more kinds: the swing step places it at the end of a swing arm
// for one, and the kind-8 hold step keeps it on the other until resident_80049280 says that the hold ends.
#include "game/game.h"
#include "overlays/stage-d/attached-actors/attached.h"

namespace stage_d::attached {
namespace {

enum HoldMark : u8 { released_mark, kind_8_mark, swing_mark };

constexpr Routine place_relative_to_parent{0x8010B42C};  // the anchored placement
constexpr int release_state = 2, swing_x_offset = 40;
constexpr u16 flag_test_bits = 0x50;

struct Holder : AttachedActor {
    FIELD(s16, swing_angle, 0x58)  // 4096 to the turn
    FIELD(s16, arm, 0x64)          // the swing arm's length
};

bool flag_test_fires(Ptr<Holder> self) {
    if (self->flag_test_switch()) return false;
    const u16 mask = mask_halfword_172 | flag_test_bits;
    return flag_halfword & mask;
}

/// The kind-8 hold step: placed through the anchored placement, and released as soon as resident_80049280 ends the
/// hold. Answers 0, or the flag halfword when the flag test placed it without the end test. The first call returns at
/// `first`: RUN(first, first + 0xC0, ...).
Answer kind_8_hold_step(Ref<Holder> self, Ref<Anchor> anchor) {
    SECTION(0x00) {
        anchor->hold_mark() = kind_8_mark;
        anchor->half_60() = -u16(self->placement_distance());
        CALL(resident_800635D4(self, 1), 0x00, 2);
        CALL(resident_80076D68(self), 0x08, 12);
        if (flag_test_fires(self)) {
            BLOCK(0x38, 2);
            self->swing_angle() = 0;
            CALL(place_relative_to_parent(self, anchor), 0x40, 3);
            v0 = u16(flag_halfword);
            return done();
        }
        BLOCK(0x4C, 2);
        CALL(place_relative_to_parent(self, anchor), 0x54, 4);
        CALL(resident_80049280(self, 0, self->half_62()), 0x64, 8);
        if (!v0) return done();
        self->flag_29() = 1;
        self->half_6A() = scratch_1F8001A6;
        CALL(resident_80049674(self), 0x84, 8);
        self->copied_angle() = scratch_1F8001A2;
        anchor->hold_mark() = released_mark;
        self->attach_state() = 0;
        self->anchor_link() = nullptr;
        CALL(resident_80054198(self), 0xA4, 7);
        // the three state bytes
        self->state() = 0;
        self->sub_state() = 0;
        self->state_byte_07() = 0;
        CALL(resident_object_change_state(self, release_state, state_variant), 0xC0, 1);
        v0 = 0;
        return done();
    }
}

/// The kind-5/kind-8 controller: the swing step for an anchor of kind 5, the kind-8 hold step for one of kind 8.
Answer kind_5_8_controller() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Holder> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Var<u8> kind{v1};  // read once for both tests

    ROUTINE(0x8010B600, 12) {
        frame.open();
        self = a0;
        anchor = self->anchor_link();
        v0 = 0;
        if (anchor->mode() != machine_mode) goto finish;
        BLOCK(0x8010B630, 2);
        kind = anchor->kind();
        if (kind == swing_kind) {
            BLOCK(0x8010B638, 4);
            CALL(Routine{0x8010B29C}(self, anchor), 0x8010B648, 2);
            goto finish;
        }
        BLOCK(0x8010B650, 2);
        v0 = 0;
        if (kind != hold_kind) goto finish;
        BLOCK(0x8010B658, 8);
        RUN(0x8010B678, 0x8010B738, kind_8_hold_step(self, anchor));
    finish:
        BLOCK(0x8010B73C, 6);
        return frame.ret();
    }
}

Answer hold_given_anchor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Holder> self{s0};
    constexpr Ref<Anchor> anchor{s1};

    ROUTINE(0x8010C8E4, 14) {
        frame.open();
        self = a0;
        anchor = a1;
        RUN(0x8010C91C, 0x8010C9DC, kind_8_hold_step(self, anchor));
        BLOCK(0x8010C9E0, 6);
        return frame.ret();
    }
}

/// The swing step: places the actor at the end of its swing arm, or directly by the parent while the flag test fires.
Answer swing_step() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Holder> self{s0};
    constexpr Ref<ParentRecord> parent{s1};
    constexpr Var<s16> a{s2};
    constexpr Int d{s3};
    constexpr Ref<Anchor> anchor{a1};

    ROUTINE(0x8010B29C, 12) {
        frame.open();
        self = a0;
        parent = self->parent_record();
        anchor->hold_mark() = swing_mark;
        CALL(resident_800635D4(self, 1), 0x8010B2CC, 2);
        CALL(resident_80076D68(self), 0x8010B2D4, 12);
        if (flag_test_fires(self)) {
            BLOCK(0x8010B304, 12);
            self->x() = u16(parent->x()) + u16(self->placement_distance());
            self->y() = u16(self->arm()) + u16(parent->y()) + u16(self->placement_height());
            v0 = u16(flag_halfword);
            goto finish;
        }
        BLOCK(0x8010B334, 7);
        self->x() = u16(parent->x()) + u16(self->placement_distance()) + swing_x_offset;
        CALL(resident_sin(self->swing_angle()), 0x8010B350, 7);
        a = mul(v0, self->arm()) >> 12;
        CALL(resident_sin(self->heading()), 0x8010B36C, 7);
        d = mul(v0, a) >> 12;
        CALL(resident_cos(self->heading()), 0x8010B388, 13);
        self->z() = u16(self->z()) + d;
        self->x() = u16(self->x()) - (mul(v0, a) >> 12);
        CALL(resident_sin(parent->angle_0C()), 0x8010B3BC, 12);
        self->y() = (mul(v0, self->placement_distance()) >> 12) + u16(parent->y()) + u16(self->placement_height());
        CALL(resident_cos(self->swing_angle()), 0x8010B3EC, 8);
        self->y() = u16(self->y()) + (mul(v0, self->arm()) >> 12);
        v0 = 0;
    finish:
        JOIN(0x8010B40C, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::attached

BODY(stage_d, func_8010B600, stage_d::attached::kind_5_8_controller());
BODY(stage_d, func_8010C8E4, stage_d::attached::hold_given_anchor());
BODY(stage_d, func_8010B29C, stage_d::attached::swing_step());
