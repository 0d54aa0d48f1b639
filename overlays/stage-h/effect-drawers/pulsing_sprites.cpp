// The pulsing sprites: two sprites of overlay data handed to resident_8002847C, with the scratchpad's scale words
// scaled by a pulse that two of the effect's angles give.
#include "game/effects.h"
#include "game/stage-h/effect_actors.h"

namespace stage_h::effect_drawers {
namespace {

using namespace effects;

/// Where a copy finds its sprites' descriptors and byte table in overlay data.
struct PulsingSprites {
    Address first_descriptor, second_descriptor,
        byte_table;  // a sprite's byte table entry is a1 of its resident_8002847C
};

/// The pulse factor is raised to this when it is below it.
constexpr s32 least_pulse = 16;

/// a0: the effect.
Answer draw_pulsing_sprites(PulsingSprites data) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ParticleCloud> self{s0};
    constexpr Int first_term{s1}, pulse{s1}, bytes{s2};

    ROUTINE(0x80113B78, 18) {
        frame.open();
        self = a0;
        clear_far_colour();
        sprite_parameter = 0;
        CALL(resident_800329E0(6), 0x80113BC0, 5);
        gte::load(gte::VXY0, self->position()->xy_word());
        gte::load(gte::VZ0, self->position()->z_word());
        CALL(resident_800317CC(self->half_32()), 0x80113BD4, 2);
        if (v0 != 0) goto leave;

        BLOCK(0x80113BDC, 3);
        CALL(resident_sin(self->first_pulse_angle()), 0x80113BE8, 3);
        first_term = s32(v0) >> 3;
        CALL(resident_sin(self->second_pulse_angle()), 0x80113BF4, 5);
        pulse = first_term + (s32(v0) >> 8);
        if (s32(pulse) >= least_pulse) goto scaled;
        BLOCK(0x80113C08, 1);
        pulse = least_pulse;
    scaled:
        JOIN(0x80113C0C, 18);
        // The product stays in a3, which the first sprite call does not set.
        a3 = mul(first_scale_value, pulse);
        set_scale_words(s32(a3) >> 8);
        bytes = data.byte_table;
        CALL(resident_8002847C(data.first_descriptor, at<u8>(bytes + (self->first_sprite_index() >> 1)), 0), 0x80113C54,
             8);
        CALL(resident_8002847C(data.second_descriptor, at<u8>(bytes + (self->second_sprite_index() >> 1)), 0),
             0x80113C74);

    leave:
        BLOCK(0x80113C74, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_drawers

BODY(stage_h, func_80113B78, stage_h::effect_drawers::draw_pulsing_sprites({0x801207CC, 0x80120784, 0x8012086C}));
BODY(stage_j, func_80112990, stage_h::effect_drawers::draw_pulsing_sprites({0x8011E9FC, 0x8011E9B4, 0x8011EB2C}));
BODY(stage_l, func_8011282C, stage_h::effect_drawers::draw_pulsing_sprites({0x8011CDA0, 0x8011CD58, 0x8011CEA4}));
BODY(stage_m, func_8011199C, stage_h::effect_drawers::draw_pulsing_sprites({0x8011BFA0, 0x8011BF58, 0x8011C034}));
BODY(stage_o, func_801127D4, stage_h::effect_drawers::draw_pulsing_sprites({0x8011DBC0, 0x8011DB78, 0x8011DC50}));
