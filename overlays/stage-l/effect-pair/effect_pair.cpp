// A pair of effects at a record's horizontal position on the probe height, the second 80 further along y, with sound 7:
// the pair that the level contact spawns at the level height.
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/vector.h"

namespace stage_l::effect_pair {
namespace {

constexpr int effect_3846 = 3846, effect_3852 = 3852, effect_offset = -10;
/// How much further along y the second effect is placed.
constexpr int y_step = 80, pair_sound = 7;

Answer spawn_effect_pair() {
    constexpr Frame frame{40, 32, ra};
    constexpr Ref<Actor> record{a2};
    constexpr LocalRecord<Position> point{16};  // only the integer halves are written

    ROUTINE(0x8010B4F4, 14) {
        frame.open();
        record = a0;
        a0 = effect_3846;
        {
            const u16 x = record->x();
            const u16 y = probe_height;
            point->x() = x;
            const u16 z = record->z();
            point->y() = y;
            point->z() = z;
        }
        CALL(resident_800312D4(a0, point, effect_offset), 0x8010B52C, 7);
        point->y() = u16(point->y()) + y_step;
        CALL(resident_800312D4(effect_3852, point, effect_offset), 0x8010B548, 4);
        CALL(resident_80074590(pair_sound, 0, 0), 0x8010B558, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::effect_pair

BODY(stage_l, func_8010B4F4, stage_l::effect_pair::spawn_effect_pair());
