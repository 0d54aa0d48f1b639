// Small routines of stage M's overlay-only objects, reached from routine addresses in overlay data or from the
// resident program: the speed decay with its tail, and the spawner of a child whose behaviour routine is
// 0x80114608.
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::small_routines {
namespace {

/// The decay's tail, which a negative speed branches to.
constexpr Address store_speed_routine = 0x8010BE30;

/// a0: an actor. The speed moves speed_decay_step toward zero, and one of speed_decay_step or less becomes 0. Leaves
/// the negated new magnitude n in v0 on both paths, the old speed s in a1 and n in v1.
Answer decay_speed() {
    constexpr Ref<Actor> actor{a0};
    constexpr Int s{a1}, n{v1};

    ROUTINE(0x8010BDF4, 4) {
        s = actor->speed();
        v0 = s;
        if (s32(s) < 0) {
            BLOCK(0x8010BE04, 1);
            v0 = -v0;
        }
        JOIN(0x8010BE08, 5);
        v0 = v0 - speed_decay_step;
        n = v0;
        if (s32(v0 << 16) <= 0) {
            BLOCK(0x8010BE1C, 1);
            n = 0;
        }
        JOIN(0x8010BE20, 2);
        v0 = -n;
        if (s32(s) < 0) return leave(store_speed_routine);
        BLOCK(0x8010BE28, 2);
        actor->speed() = n;
        return ret();
    }
}

/// a0: an actor, v0: its new speed. The tail of the decay for a negative speed; v0 stays.
Answer store_speed() {
    constexpr Ref<Actor> actor{a0};

    ROUTINE(0x8010BE30, 2) {
        actor->speed() = v0;
        return ret();
    }
}

/// No arguments. Allocates a child with the behaviour routine 0x80114608; the child, or 0 when resident_actor_alloc_alt
/// returns 0.
Answer spawn_child() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> child{v0};

    ROUTINE(0x8010BE38, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(2, 3, 1), 0x8010BE50, 2);
        if (child == 0) goto finish;
        BLOCK(0x8010BE58, 7);
        {
            Int flags{v1};
            flags = child->flag_byte_28();
            child->behaviour() = attached_parts_behaviour;
            child->byte_02() = 0;
            child->flag_byte_28() = flags | spawned_child_flag;
        }
    finish:
        JOIN(0x8010BE74, 3);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::small_routines

BODY(stage_m, func_8010BDF4, stage_m::small_routines::decay_speed());
BODY(stage_m, func_8010BE30, stage_m::small_routines::store_speed());
BODY(stage_m, func_8010BE38, stage_m::small_routines::spawn_child());
