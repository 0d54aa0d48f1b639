// Three small routines: a spawn, the record from resident_8003116C with the caller's record as its parent; the heading
// toward the pivot actor; and the countdown +0x5F that calls resident_80074590 at 0, the tick step that the kind-4
// sequence also holds in its own code.
#include "overlays/stage-d/composite-kinds/composite_kinds.h"

namespace stage_d::composite_kinds {
namespace {

/// (parent, a1 passed on, table index): the record that resident_8003116C gives for the kind table's kind, with the
/// caller's record as its parent and bit 7 of its +0x28 set; or 0.
Answer spawn_with_parent() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0}, made{v0};

    ROUTINE(0x8012CE30, 11) {
        frame.open();
        parent = a0;
        CALL(resident_8003116C(table_8014A240[a2], a1, value_minus_100), 0x8012CE5C, 2);
        if (made == 0) goto back;
        BLOCK(0x8012CE64, 4);
        {
            const u8 byte_28 = made->byte_28();
            made->parent() = parent;
            made->byte_28() = byte_28 | 0x80;
        }
    back:
        JOIN(0x8012CE74, 6);
        return frame.ret();
    }
}

/// (position of 16.16 words): the heading from it toward the pivot actor.
Answer heading_to_pivot() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Position> from{a0};
    constexpr Ref<Actor> pivot{v0};

    ROUTINE(0x8012CE8C, 16) {
        pivot = pivot_actor_ptr;
        frame.open();
        {
            const s16 dx = s16(u16(pivot->x()) - u16(from->x()));
            const s16 dz = s16(u16(pivot->z()) - u16(from->z()));
            a1 = dx;
            a0 = -dz;
        }
        CALL(resident_atan2(a0, a1), 0x8012CECC, 5);
        v0 = s16(v0);
        return frame.ret();
    }
}

/// (actor): counts the countdown +0x5F down; at 0 it calls resident_80074590 (6, 4, 30) and reloads the countdown from
/// the tick interval that bits 6 to 8 of sub-record 0's turn speed pick. Answers the new countdown.
Answer tick_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<CompositeActor> self{s0};

    ROUTINE(0x8012CEE0, 8) {
        frame.open();
        self = a0;
        v0 = self->tick_countdown();
        if (v0 != 0) goto count_down;
        BLOCK(0x8012CF00, 4);
        CALL(resident_80074590(6, 4, 30), 0x8012CF10, 9);
        v0 = table_8014A258[(u16(turning_sub_record(self, 0)->turn_speed()) >> 6) & 7];
        self->tick_countdown() = v0;
        goto back;
    count_down:
        BLOCK(0x8012CF34, 2);
        v0 = v0 - 1;
        self->tick_countdown() = v0;
    back:
        JOIN(0x8012CF3C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::composite_kinds

BODY(stage_d, func_8012CE30, stage_d::composite_kinds::spawn_with_parent());
BODY(stage_d, func_8012CE8C, stage_d::composite_kinds::heading_to_pivot());
BODY(stage_d, func_8012CEE0, stage_d::composite_kinds::tick_step());
