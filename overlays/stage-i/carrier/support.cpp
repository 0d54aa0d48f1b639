// Small routines of the carrier's kind of record, reached from outside the module: the ground effect on its own, and
// a fixed step that takes the main actor along.
#include "game/main_actor.h"
#include "overlays/stage-i/carrier/carrier.h"

namespace stage_i_carrier {
namespace {

/// Raises the ground effect midway between the record's two placing records, as the carrier does while its rider moves.
Answer raise_ground_effect() {
    constexpr Frame frame{40, 32, ra};
    constexpr LocalRecord<Position> effect_point{16};
    constexpr Ref<Carrier> self{a0};

    ROUTINE(0x80112F78, 28) {
        frame.open();
        place_ground_effect(self, effect_point);
        CALL(resident_8003116C(ground_effect, word(effect_point), ground_effect_value), 0x80112FE8, 4);
        return frame.ret();
    }
}

/// Moves the record by a fixed step along z (byte +3 = 4) or x, and sets the main actor on it.
Answer step_with_rider() {
    constexpr u8 along_z = 4;
    /// The carrier gives its rider the offset -100.
    constexpr s16 step = 12, rider_offset_100 = 100;
    constexpr Ref<Carrier> self{a0}, record{a1};
    constexpr Ref<MainActor> main{a0};
    constexpr Int height{v1};

    ROUTINE(0x80114EAC, 5) {
        if (self->variant() != along_z) goto along_x;
        BLOCK(0x80114EC0, 5);
        self->z() += step;
        goto set_main_actor;
    along_x:
        BLOCK(0x80114ED4, 4);
        self->x() += step;
    set_main_actor:
        BLOCK(0x80114EE4, 14);
        record = a0;
        main = main_actor.address;
        main->x() = record->x();
        height = u16(record->y());
        {
            const s16 further = record->further_offset();
            main->y() = s16(height + (further - rider_offset_100));
        }
        main->z() = record->z();
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_i_carrier

BODY(stage_i, func_80112F78, stage_i_carrier::raise_ground_effect());
BODY(stage_i, func_80114EAC, stage_i_carrier::step_with_rider());
