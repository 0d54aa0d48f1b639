// A springy object: its first part hops when it is struck.
#include "game/actor.h"

namespace {

struct Spring : Record {
    FIELD(s16, swing, 0x0C)
    FIELD(s16, hop_velocity, 0x14)
};

struct Springy : Actor {
    FIELD(s16, hop_mode, 0x78)
    FIELD(Ptr<Spring>, spring, 0xC0)
};

enum HopMode { resting, rising, dipping };
constexpr int pull = 8, last_velocity = -32;

void end_hop(Ptr<Springy> self) {
    const Ptr<Spring> spring = self->spring();
    self->hop_mode() = resting;
    spring->swing() = 0;
}

/// Moves the swing value by a velocity that falls off every frame; an event cuts the hop short.
Answer hop() {
    constexpr Ref<Springy> self{a1};
    constexpr Int mode{v1}, swing{v0};
    constexpr Ref<Spring> spring{v1};  // once the mode has been tested

    ROUTINE(0x8011CA98, 5) {
        self = a0;
        mode = self->hop_mode();
        PASS(0x8011CAAC, 3, mode != rising);
        PASS(0x8011CAB8, 2, mode != rising && mode != dipping);
        SELECT(mode)
        WHEN(rising) {
            BLOCK(0x8011CAC0, 6);
            spring = self->spring();
            swing = spring->swing();
            swing += spring->hop_velocity();
        }
        WHEN(dipping) {
            BLOCK(0x8011CAD8, 6);
            spring = self->spring();
            swing = spring->swing();
            swing -= spring->hop_velocity();
        }
        else goto check_event;

        JOIN(0x8011CAF0, 14);
        spring->swing() = swing;
        spring = self->spring();
        spring->hop_velocity() -= pull;
        if (self->spring()->hop_velocity() < last_velocity) {
            BLOCK(0x8011CB28, 3);
            end_hop(self);
        }
    check_event:
        JOIN(0x8011CB34, 4);
        if (self->event()) {
            BLOCK(0x8011CB44, 3);
            end_hop(self);
        }
        JOIN(0x8011CB50, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_8011CA98, hop());
