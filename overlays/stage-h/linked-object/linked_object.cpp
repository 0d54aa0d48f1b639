// An object record linked through +0x158 to another record and hanging through +0x10 on a parent: a state machine of
// timers, random draws and state changes that the control_bits steer, and after each call its place by the parent.
#include "overlays/stage-h/linked-object/linked_object.h"

#include "game/maths.h"
#include "game/mode.h"
#include "game/services.h"
#include "game/seven_state_cases.h"

namespace stage_h::linked_object {
namespace {

constexpr Table<u32> linked_state_table{0x80108FC0};

/// a0: the object, a1: its linked record, a2: nonzero to skip the states. Answers 1 when its link word is 0 at the
/// placement, else 0 after a full placement.
Answer run_linked_state() {
    constexpr Frame frame{32, 16, s1, s0, ra, s2};
    constexpr Ref<ObjectRecord> self{s1};
    constexpr Ref<Actor> link{s0};
    constexpr Var<s16> angle{s0};  // from the placement on
    constexpr Ref<ParentRecord> parent{s2};
    constexpr Var<u16> height{v1};  // at the placement

    STORES(0x8010B4EC, 0x8010B4F4, 0x8010B4FC, 0x8010B500, 0x8010B508, 0x8010B568, 0x8010B570, 0x8010B57C, 0x8010B584,
           0x8010B594, 0x8010B5AC, 0x8010B5B8, 0x8010B5F0, 0x8010B610, 0x8010B634, 0x8010B63C, 0x8010B734, 0x8010B740,
           0x8010B758, 0x8010B7D8, 0x8010B7DC, 0x8010B7E0, 0x8010B7EC, 0x8010B810, 0x8010B840, 0x8010B884, 0x8010B88C,
           0x8010B898, 0x8010B910, 0x8010B934, 0x8010B944);
    ROUTINE(0x8010B4E8, 9) {
        frame.open();
        self = a0;
        link = a1;
        // The skip test and the seven cases, with this routine's table, the routine that states 2 to 4 call and the
        // cells they read.
        RUN(0x8010B50C, 0x8010B8A8,
            seven_state_cases::run_head_and_cases(self, link, linked_state_table, moved(decide_routine), control_bits,
                                                  control_mask_a, control_mask_b, scratch_tick));
        // The placement.
        BLOCK(0x8010B8B0, 4);
        v0 = self->linked_record();
        parent = self->parent_record();
        {
            const bool linked = v0 != 0;
            v0 = 1;
            if (linked) goto horizontal_placement;
        }
        BLOCK(0x8010B8C0, 4);
        height = u16(parent->y()) + u16(self->height_above_parent());
        goto store_height;
    horizontal_placement:
        BLOCK(0x8010B8D0, 7);
        angle = self->heading() + half_turn;
        CALL(resident_cos(angle), 0x8010B8EC, 10);
        {
            const s32 x_offset = mul(self->parent_distance(), v0) >> 12;
            self->x() = u16(parent->x()) + x_offset;
        }
        CALL(resident_sin(angle), 0x8010B914, 12);
        {
            const s32 z_offset = mul(self->parent_distance(), v0) >> 12;
            self->z() = u16(parent->z()) - z_offset;
        }
        height = u16(parent->y()) + u16(self->height_above_parent());
        v0 = 0;
    store_height:
        JOIN(0x8010B944, 7);
        self->y() = height;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::linked_object

BODY(stage_h, func_8010B4E8, stage_h::linked_object::run_linked_state());
BODY(stage_j, func_8010AC84, stage_h::linked_object::run_linked_state());
