// Where waterways meet: decides whether the swimmer takes a fork or rounds a corner.
#include "game/stage_objects.h"
#include "overlays/stage-a/main-actor/water.h"

namespace stage_a_player {
namespace {

// In input_word: idle_input, and the direction that leads to the fork.
constexpr u32 wants_first_fork = 0x60000, wants_second_fork = 0xA0000;

constexpr Ref<Player> self{s0};

// Both wishes contain the bit 0x20000, so all the bits of a wish must be present. A test for any
// shared bit would take 0x60000 for 0xA0000 as well.
bool player_asks(u32 wish) { return (self->input_word() & wish) == wish; }

/// One that is in the state already carries on in it. Block 3: RUN(first, first, ...).
Answer switch_to(PlayerState state, JunctionChoice choice) {
    SECTION(0) {
        v0 = choice;
        if (self->state() != state) {
            BLOCK(0x00, 3);
            set_state(self, state, 0);
        }
        return done();
    }
}

/// Answers a JunctionChoice.
Answer choose_at_junction() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int ways{a0};

    ROUTINE(0x8010F98C, 7) {
        frame.open();
        self = a0;
        // Either condition is enough to answer no_junction, and then the path isn't followed and
        // no input is read.
        IF (object_gate_byte, OR(0x8010F9A8, 5, !is_at_junction(self))) goto none;
        BLOCK(0x8010F9BC, 2);
        CALL(follow_path(self), 0x8010F9C4, 5);
        // The order sets the priority: a second fork that is asked for and present wins, then a
        // corner, then the first fork. If the second fork is asked for but absent, the other two
        // still get their chance.
        if (player_asks(wants_second_fork)) {
            BLOCK(0x8010F9D8, 2);
            CALL(examine_junction(self, 1), 0x8010F9E0, 6);
            if (ground_extra & Junction::second_fork) {
                BLOCK(0x8010F9F8, 18);
                self->code_61() = to_second_fork;
                note_junction(second_fork_code);
                RUN(0x8010FA40, 0x8010FA40, switch_to(swimming_to_other_path, took_second_fork));
                goto finish;
            }
            BLOCK(0x8010FA4C, 1);
        }
        JOIN(0x8010FA50, 2);
        CALL(examine_junction(self, 0), 0x8010FA58, 6);
        // The corner needs no input. The result is kept in ways because the first fork is tested
        // below on this same examination.
        if ((ways = ground_extra) & Junction::corner) {
            BLOCK(0x8010FA70, 16);
            note_junction(corner_code);
            RUN(0x8010FAB0, 0x8010FAB0, switch_to(swimming_round_corner, took_corner));
            goto finish;
        }
        IF (AT(0x8010FABC, 5, player_asks(wants_first_fork)), AND(0x8010FAD0, 3, ways & Junction::first_fork)) {
            BLOCK(0x8010FADC, 18);
            // This is written before switch_to, which may leave the state alone, so the fork is
            // recorded even for a swimmer already in that state.
            self->code_61() = to_first_fork;
            note_junction(first_fork_code);
            RUN(0x8010FB24, 0x8010FB24, switch_to(swimming_to_other_path, took_first_fork));
            goto finish;
        }
    none:
        BLOCK(0x8010FB30, 1);
        v0 = no_junction;
    finish:
        JOIN(0x8010FB34, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_8010F98C, stage_a_player::choose_at_junction());
