// The test whether the main actor, in state 2, stands in a box of x and z that its own u16 +0x80 and s16 +0x82 stretch.
// The two exits that it leaves by are the routines at 0x80125DC8 and 0x80125DD0, which only return.
#include "game/main_actor.h"

namespace stage_f::table_steps {
namespace {

constexpr u8 tested_state = 2;
constexpr s32 zone_x = 8988, zone_z = 8955, x_limit = 1800, z_limit = 3400;
// The two exits, by their bodies' names: the first answers 0, the second leaves v0 as it is.
constexpr Address answer_zero = 0x80125DC8, return_at_once = 0x80125DD0;

/// 1 when the main actor is in the zone. The offsets wrap at 16 bits before the signed compare, so a negative
/// h + 1800 always gives 0.
Answer main_actor_in_zone() {
    constexpr Int result{v0}, w{v1}, h{a1}, offset{v0};

    ROUTINE(0x80125D68, 6) {
        result = 0;
        if (main_actor->state() != tested_state) return leave(return_at_once);
        BLOCK(0x80125D80, 10);
        w = u16(main_actor->half_80());
        h = main_actor->half_82();
        offset = u16(u16(main_actor->x()) - zone_x + w);
        if (s32(h) + x_limit < s32(offset)) return leave(answer_zero);
        BLOCK(0x80125DA8, 8);
        offset = u16(u16(main_actor->z()) - zone_z + u16(w));
        return ret(s32(offset) <= s32(h) + z_limit);
    }
}

}  // namespace
}  // namespace stage_f::table_steps

BODY(stage_f, func_80125D68, stage_f::table_steps::main_actor_in_zone());
