// The position-gated refresh of a linked record: only where resident_800317CC answers 0 for its position does the
// record take a new link from resident_80027A4C.
#include "game/effects.h"

namespace {

using namespace effects;

struct LinkingActor : Actor {
    FIELD(u32, link, 0x78)  // replaced on each refresh; 0 takes the default record
};

/// The default record lies right behind the word that goes to the call in a1.
Answer refresh_link(FrameTable data) {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr int depth_bias = -10, random_mask = 0x7FF;
    constexpr Ref<LinkingActor> self{s1};
    constexpr Int link{s0}, hidden{v0};
    constexpr LocalRecord<ShortVector> point{16};

    ROUTINE(0x8011BC14, 9) {
        frame.open();
        self = a0;
        if ((link = self->link()) == 0) {
            BLOCK(0x8011BC38, 1);
            link = data.frames();
        }
        JOIN(0x8011BC3C, 2);
        CALL(resident_800329E0(6), 0x8011BC44, 14);
        copy_position(point, self);
        load_point(point);
        CALL(resident_800317CC(depth_bias), 0x8011BC7C, 2);
        if (!hidden) {
            BLOCK(0x8011BC84, 4);
            copy_scale_word_84_to_88();
            CALL(resident_rand(), 0x8011BC94, 7);
            parameter_word_90 = v0 & random_mask;
            CALL(draw_image(data, link), 0x8011BCB0, 1);
            self->link() = v0;
        }
        JOIN(0x8011BCB4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011BC14, refresh_link({0x80143D44}));
BODY(stage_b, func_8013CC28, refresh_link({0x80142968}));
