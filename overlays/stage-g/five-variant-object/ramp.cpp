// The ramp that worker sets 2 and 3 raise and lower: a level in a linked record, stepped by 0x80.
#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {
namespace {

constexpr s16 level_step = 0x80, top_level = 0x400;

constexpr Ref<FiveVariantObject> class_record{a0};
constexpr Ref<RampRecord> ramp{v1};

/// Steps the level up (a1 = 0) or down; answers 1 on the call that reaches the top or the bottom.
Answer ramp_step_body() {
    STORES(0x80119D74, 0x80119D98, 0x80119DA4, 0x80119DBC, 0x80119DD8, 0x80119DE0);
    ROUTINE(0x80119D58, 2) {
        if (a1 != 0) goto down;
        BLOCK(0x80119D60, 13);
        ramp = class_record->ramp();
        ramp->level() = s16(u16(ramp->level()) + level_step);
        ramp = class_record->ramp();
        if (ramp->level() < top_level) goto not_yet;
        BLOCK(0x80119D94, 5);
        ramp->level() = top_level;
        class_record->limit_flag() = 1;
        return ret(1);

    down:
        BLOCK(0x80119DA8, 12);
        ramp = class_record->ramp();
        ramp->level() = s16(u16(ramp->level()) - level_step);
        ramp = class_record->ramp();
        if (ramp->level() > 0) goto not_yet;
        BLOCK(0x80119DD8, 3);
        ramp->level() = 0;
        class_record->limit_flag() = 0;
        return ret(1);

    not_yet:
        BLOCK(0x80119DE4, 2);
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_80119D58, stage_g::five_variant_object::ramp_step_body());
