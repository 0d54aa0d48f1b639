// The first group's single-call step routines.
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

// Answers a number rather than true or false: 2 when progress_800BFB53 is zero and 3 for other
// values. It reads no record and changes nothing.
Answer branch_on_item() {
    constexpr int without_item = 2, with_item = 3;
    constexpr Int branch{v0};

    ROUTINE(0x80132468, 5) {
        branch = with_item;
        if (!progress_800BFB53) {
            BLOCK(0x8013247C, 1);
            branch = without_item;
        }
        JOIN(0x80132480, 2);
        // ret() without a value leaves v0 as it is, and branch is v0.
        return ret();
    }
}

// Reduces the script argument to 0 or 1, so an argument of 5 stores 1. Done in a single call.
Answer show_last_part() {
    constexpr Ref<FirstGroupObject> self{a0};

    ROUTINE(0x8013271C, 4) {
        if (self->script_argument(0)) {
            BLOCK(0x8013272C, 2);
            self->byte_BF() = true;
        } else {
            BLOCK(0x80132734, 1);
            self->byte_BF() = false;
        }
        JOIN(0x80132738, 2);
        return ret(true);
    }
}

// Stores the script byte unchanged in rest_value and is over at once.
Answer set_idle_animation() {
    constexpr Ref<FirstGroupObject> self{a0};

    ROUTINE(0x80132740, 5) {
        self->rest_value() = self->script_byte();
        return ret(true);
    }
}

// Answers true even when no effect could be spawned; in that case only the parent link is left
// out.
Answer spawn_attached_effect() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr int effect_number = 2329;
    constexpr Ref<FirstGroupObject> self{s0};
    constexpr Ref<EffectActor> effect{v0};

    ROUTINE(0x80132754, 8) {
        frame.open();
        // Moved from a0 to s0, which a call preserves, because the record is needed again
        // afterwards as the parent.
        self = a0;
        CALL(spawn_effect_at_point(effect_number, 0, -30), 0x80132774, 2);
        if (effect) {
            BLOCK(0x8013277C, 1);
            effect->parent() = self;
        }
        JOIN(0x80132780, 5);
        return frame.ret(true);
    }
}

// Copies the script byte as it is, without reducing it to 0 or 1 as show_last_part does.
Answer show_in_scene() {
    constexpr Ref<FirstGroupObject> self{a0};

    ROUTINE(0x80132794, 5) {
        self->flag_5F() = self->script_byte();
        return ret(true);
    }
}

}  // namespace

BODY(stage_a, func_80132468, branch_on_item());
BODY(stage_a, func_8013271C, show_last_part());
BODY(stage_a, func_80132740, set_idle_animation());
BODY(stage_a, func_80132754, spawn_attached_effect());
BODY(stage_a, func_80132794, show_in_scene());
