// What the actor handlers of this folder share: the four set-up values of +0x80 to +0x86 that each set-up gives, and
// the state test and set-up of the two whose active state is a resident call or two.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_v::actor_handlers {

/// A kind's set-up values of +0x80, +0x82, +0x84 and +0x86, in the order in which its set-up stores them.
struct SetUpValues {
    s16 half_80, half_82, half_84, half_86;
};

/// The set-up's first stores. +0x80's value comes from v0, which the branch's delay slot set to it.
inline void write_set_up_values(Ptr<Actor> self, const SetUpValues& values) {
    self->half_80() = v0;
    self->half_82() = values.half_82;
    self->half_84() = values.half_84;
    self->half_86() = values.half_86;
}

/// resident_80051B70's a1 in all four kinds.
inline constexpr s32 call_80051B70_a1 = 12;

enum class Tested : u8 { nothing_to_do, set_up, state_3 };

/// From the test of a state other than 1, the active state, to the stores of a finished set-up, whose block the caller
/// ends: RUN(first, first + 0x48, ...). `one` holds 1.
inline Answer test_state_and_set_up(Ref<Actor> self, Int state, Int scratch, Int one, s32 set_up_id,
                                    const SetUpValues& values) {
    SECTION(0) {
        RUN(0x00, 0x2C, section::split_tree_of_four_in_registers(state, scratch));
        SELECT(verdict())
        WHEN(Life::set_up) {
            // a0 still holds the actor from the entry.
            BLOCK(0x34, 3);
            CALL(resident_80051B70(a0.as<Actor>(), call_80051B70_a1, set_up_id), 0x40, 2);
            {
                const bool again = v0 != 0;
                v0 = values.half_80;
                if (again) return done(Tested::nothing_to_do);
            }
            BLOCK(0x48, 12);
            write_set_up_values(self, values);
            {
                const u8 next = self->main_state() + 1;
                self->kind_active_byte() = one;
                self->main_state() = next;
            }
            return done(Tested::set_up);
        }
        WHEN(Life::state_3) return done(Tested::state_3);
        else return done(Tested::nothing_to_do);
    }
}

}  // namespace stage_v::actor_handlers
