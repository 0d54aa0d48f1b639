// The pair-midpoint actor's companion: once its set-up through resident_80051B70 is done it takes the position of the
// actor that spawned it, with 205 added to y, and ends when that actor has ended.
#include "game/compare_tree.h"
#include "overlays/stage-f/pair-midpoint/spawner.h"

namespace stage_f_pair_midpoint {
namespace {

constexpr s32 set_up_a1 = 12, set_up_a2 = 41, y_offset = 205;

/// Values of the companion's Actor::main_state.
struct State {
    enum : u8 { set_up, following, idle, ended };
};
/// The parent's main state once it has ended.
constexpr u8 parent_ended = 3;

/// Takes the parent's position, with y_offset added to y.
void follow(Ptr<Actor> self, Ptr<Actor> parent) {
    self->x() = parent->x();
    self->y() = parent->y() + y_offset;
}

Answer companion_behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0}, parent{s1};
    constexpr Int state{v1};

    ROUTINE(0x80119454, 12) {
        frame.open();
        self = a0;
        parent = self->parent();
        state = self->main_state();
        RUN(0x80119484, 0x801194AC, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(State::set_up, State::following) {
            if (state == State::set_up) {
                BLOCK(0x801194B4, 2);
                // Tried again on every run until the set-up answers 0.
                CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x801194BC, 2);
                if (v0 != 0) goto finish;
                BLOCK(0x801194C4, 14);
                self->half_54() = 0;
                self->half_56() = 0;
                self->half_58() = 0;
                ++self->main_state();
                follow(self, parent);
                self->z() = parent->z();
            }
            JOIN(0x801194FC, 4);
            if (parent->main_state() == parent_ended) {
                BLOCK(0x8011950C, 3);
                self->main_state() = State::ended;
                goto finish;
            }
            BLOCK(0x80119518, 13);
            follow(self, parent);
            self->byte_01() = 1;
            self->z() = parent->z();
            CALL(resident_800517F8(self), 0x8011954C, 2);
            goto finish;
        }
        WHEN(State::ended) {
            BLOCK(0x80119554, 2);
            CALL(resident_8007A624(self), 0x8011955C);
        }
    finish:
        BLOCK(0x8011955C, 5);
        return frame.ret();
    }
}

}  // namespace

constexpr SpawnKind companion_kind{1, 40, 0x80119454};

Answer spawn_companion() { return spawn(companion_kind); }

}  // namespace stage_f_pair_midpoint

BODY(stage_f, func_80119454, stage_f_pair_midpoint::companion_behaviour());
BODY(stage_f, func_801193DC, stage_f_pair_midpoint::spawn_companion());
