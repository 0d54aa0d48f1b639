// A record that follows its parent's state: on every run that finds the parent's state byte at 2 or more it sets its
// own to 3, and on every run it calls resident_80032918 with itself and gives back its answer.
#include "game/game.h"

namespace {

constexpr u8 state_3 = 3;

constexpr Ref<EffectActor> self{a0};
constexpr Ref<Actor> parent{v0};  // the parent actor_record, word +0x10

Answer follow_parent_state() {
    constexpr Frame frame{24, 16, ra};

    STORES(0x8013A3DC);
    ROUTINE(0x8013A3B8, 9) {
        frame.open();
        parent = self->parent();
        if (parent->main_state() >= Life::state_2) {
            BLOCK(0x8013A3DC, 1);
            self->main_state() = state_3;
        }
        JOIN(0x8013A3E0, 2);
        CALL(resident_80032918(self), 0x8013A3E8, 3);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013A3B8, follow_parent_state());
