// The position-gated refresh of a linked record: only where resident_800317CC answers 0 for its position does the
// record take a new link from resident_80027A4C.
#include "game/effects.h"

namespace {

using namespace effects;

struct LinkingActor : Actor {
    FIELD(u32, link, 0x78)  // replaced on each refresh; 0 takes the default record
};

/// A word of the overlay's data, which resident_80027A4C is given in a1, with the fixed default record right behind it.
struct DataWord {
    Address address;

    constexpr Cell<u32> word() const { return Cell<u32>{address}; }
    constexpr Address default_record() const { return address + 4; }
};

Answer refresh_link(DataWord data) {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr int query_argument = -10, random_mask = 0x7FF;
    constexpr Ref<LinkingActor> self{s1};
    constexpr Int link{s0}, answer{v0};
    constexpr LocalRecord<ShortVector> point{16};

    ROUTINE(0x8011BC14, 9) {
        frame.open();
        self = a0;
        if ((link = self->link()) == 0) {
            BLOCK(0x8011BC38, 1);
            link = data.default_record();
        }
        JOIN(0x8011BC3C, 2);
        CALL(resident_800329E0(6), 0x8011BC44, 14);
        copy_position(point, self);
        load_point(point);
        CALL(resident_800317CC(query_argument), 0x8011BC7C, 2);
        if (!answer) {
            BLOCK(0x8011BC84, 4);
            copy_drawing_word_84_to_88();
            CALL(resident_rand(), 0x8011BC94, 7);
            drawing_word_90 = v0 & random_mask;
            CALL(resident_80027A4C(link, data.word()), 0x8011BCB0, 1);
            self->link() = v0;
        }
        JOIN(0x8011BCB4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011BC14, refresh_link({0x80143D44}));
BODY(stage_b, func_8013CC28, refresh_link({0x80142968}));
