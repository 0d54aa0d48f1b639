// The roaming actor's zone check: the zone of its place along its variant's axis, with its direction bit,
// tells the main state that it is to switch to, if any.
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

/// Values of the roaming actor's main state (Actor::main_state_05) that the check asks for; 0 is none.
enum NewState : s32 {
    no_new_state = 0,
    state_2 = 2,  // zone code -1 with the direction bit clear
    state_3 = 3,  // zone code 1 with the direction bit set
};
/// The zone codes: 0 between the bounds; which side gives 1 and which -1 differs by variant.
enum Zone : s32 { zone_code_1 = 1, between_bounds = 0, zone_code_minus_1 = -1 };

Answer zone_check() {
    constexpr Ref<WindowedActor> actor{a0};
    constexpr Ref<Position> position{a0};
    constexpr Ref<ActorFrom60> at_60{a2};  // actor + 0x60
    constexpr Var<u8> variant{a1};
    constexpr Int zone_code{v1}, result{a0};
    constexpr Int along{v0};

    ROUTINE(0x80117188, 6) {
        variant = actor->variant();
        a2 = actor + 0x60;
        position = actor + 0x2C;
        if (variant == 1) goto variant_1_axis;
        BLOCK(0x801171A0, 3);
        if (variant >= 2) goto variant_2_or_more;
        BLOCK(0x801171AC, 2);
        if (variant == 0) goto variant_0_axis;
        BLOCK(0x801171B4, 2);
        goto no_axis;
    variant_2_or_more:
        BLOCK(0x801171BC, 2);
        if (variant == 2) goto variant_2_axis;
    no_axis:
        BLOCK(0x801171C4, 2);
        zone_code = between_bounds;
        result = no_new_state;
        goto by_zone;
    variant_0_axis:
        BLOCK(0x801171CC, 5);
        zone_code = zone_code_1;
        along = position->x();
        if (along < 14203) goto decide;
        BLOCK(0x801171E0, 3);
        zone_code = between_bounds;
        if (along < 15740) goto decide;
        BLOCK(0x801171EC, 2);
        zone_code = zone_code_minus_1;
        goto decide;
    variant_1_axis:
        BLOCK(0x801171F4, 5);
        zone_code = zone_code_minus_1;
        along = position->z();
        if (along < 7172) goto decide;
        BLOCK(0x80117208, 3);
        zone_code = between_bounds;
        if (along < 11501) goto decide;
        BLOCK(0x80117214, 2);
        zone_code = zone_code_1;
        goto decide;
    variant_2_axis:
        BLOCK(0x8011721C, 5);
        zone_code = zone_code_minus_1;
        along = position->z();
        if (along < 11000) goto decide;
        BLOCK(0x80117230, 3);
        zone_code = between_bounds;
        if (along < 14001) goto decide;
        BLOCK(0x8011723C, 1);
        zone_code = zone_code_1;
    decide:
        JOIN(0x80117240, 1);
        result = no_new_state;
    by_zone:
        JOIN(0x80117244, 2);
        if (zone_code == between_bounds) goto answer;
        BLOCK(0x8011724C, 2);
        if (zone_code < 0) goto minus_1;
        BLOCK(0x80117254, 5);
        if (!(at_60->flag_half() & direction_bit)) goto answer;
        BLOCK(0x80117268, 2);
        result = state_3;
        goto answer;
    minus_1:
        BLOCK(0x80117270, 5);
        if (at_60->flag_half() & direction_bit) goto answer;
        result = state_2;
    answer:
        JOIN(0x80117284, 3);
        return ret(s16(result));
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80117188, stage_e::windowed::zone_check());
