// An item that the main actor holds out and hands to a partner.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

// Runs an item through being offered, turned toward a partner, taken and let go. handed_item
// dispatches on main_state and, while it is running, hands over to hand_over, which keeps its own
// progress in state. The two meet in main_state: the last step of hand_over writes released there,
// and the next run of handed_item then releases the actor. The giver is always main_actor, while
// the partner comes from the item's own field and must be set before hand_over first runs.
struct Partner : Actor {
    FIELD(u8, has_item, 0xBF)
};

struct HandedItem : Actor {
    FIELD(Ptr<Partner>, partner, 0x14)
    FIELD(s16, partner_direction, 0x4E)
    FIELD(u8, held_back, 0x5E)
};

// The order matters: steps advance with ++state, so each must directly follow the one before it.
enum HandOverStep { awaiting_offer, turning, reaching, letting_go };
enum HandOverReport { taken = 1, finished };

constexpr int offering_state = 18;  // of the main actor
constexpr int turn_step = 256;
constexpr int first_hand = 7, second_hand = 4;  // parts of the main actor

constexpr Routine step_hand_over{0x80118858};

Answer hand_over() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<HandedItem> self{s1};
    constexpr Ref<Partner> partner{s2};
    constexpr Ref<MainActor> giver{s3};
    // direction, has_turned and report are all v0, so each holds only until the next call and must
    // be used or stored first.
    constexpr Int state{s0}, direction{v0}, has_turned{v0}, report{v0}, partner_x{a1};

    ROUTINE(0x80118858, 15) {
        frame.open();
        self = a0;
        // Read once, so a step that advances state takes effect on the next run, not in this one.
        state = self->state();
        partner = self->partner();
        giver = main_actor;
        s4 = 1, s5 = 2;
        RUN(0x80118894, 0x801188C0, section::pass_wide_tree_of_four(state));
        SELECT(state)
        WHEN(awaiting_offer) {
            BLOCK(0x801188C8, 4);
            // Until the giver is in state 18 the item is neither advanced nor shown, because
            // finish lies past the show block.
            if (giver->state() != offering_state) goto finish;
            BLOCK(0x801188D8, 5);
            self->state() = turning;
            object_gate_byte = object_gate_2;
            CALL(resident_80054198(giver), 0x801188EC, 4);
            partner_x = partner->x();  // before the z
            CALL(heading_to_point(giver->position(), partner_x, partner->z()), 0x801188FC, 2);
            // Kept in the item because turning takes several runs; the direction is measured once
            // and does not follow a partner who moves afterwards.
            self->partner_direction() = direction;
            goto finish;
        }
        WHEN(turning) {
            BLOCK(0x80118904, 4);
            CALL(turn_actor_toward(giver, self->partner_direction(), turn_step), 0x80118914, 2);
            if (has_turned) {
                BLOCK(0x8011891C, 4);
                ++self->state();
            }
            JOIN(0x8011892C, 3);
            // Copied on every turning run, finished or not, so the item keeps facing the same way
            // as the giver.
            self->heading() = giver->heading();
        }
        WHEN(reaching) {
            BLOCK(0x80118938, 3);
            CALL(resident_8004B528(self, partner), 0x80118944, 2);
            if (report != taken) goto show;
            BLOCK(0x8011894C, 6);
            // Set once, on the run that reports taken; state then moves on, so this block is not
            // reached again.
            partner->has_item() = true;
            ++self->state();
        }
        WHEN(letting_go) {
            BLOCK(0x80118964, 2);
            CALL(resident_8004B528(self, partner), 0x8011896C, 2);
            if (report != finished) goto show;
            BLOCK(0x80118974, 1);
            // The item is still shown on this run, since control goes on into the show block.
            self->main_state() = Life::released;
        }
        else goto show;
        JOIN(0x80118978, 1);
    show:
        JOIN(0x8011897C, 5);
        CALL(resident_8004BD64(self, 0, giver->part(first_hand), giver->part(second_hand), 0), 0x80118990, 4);
        self->visible() = true;
        CALL(resident_80077EFC(self), 0x801189A0);
    finish:
        BLOCK(0x801189A0, 9);
        return frame.ret();
    }
}

Answer handed_item() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HandedItem> self{s0};
    constexpr Int life{v1};

    ROUTINE(0x801189C4, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x801189E4, 0x80118A10, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x80118A18, 4);
            // main_state advances below either way, so an item held back at this moment never gets
            // this call later.
            if (!self->held_back()) {
                BLOCK(0x80118A28, 2);
                CALL(resident_8004BEF4(self), 0x80118A30);
            }
            BLOCK(0x80118A30, 5);
            ++self->main_state();
        }
        WHEN(Life::running) {
            BLOCK(0x80118A44, 4);
            // While held back the item stays in running with its hand-over step untouched, and
            // resumes there once the flag is clear.
            if (!self->held_back()) {
                BLOCK(0x80118A54, 2);
                CALL(step_hand_over(self), 0x80118A5C, 2);
            }
        }
        WHEN(Life::state_2) {
            BLOCK(0x80118A64, 2);
            CALL(resident_8004B9C8(self), 0x80118A6C, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x80118A74, 2);
            CALL(release_actor(self), 0x80118A7C);
        }
        BLOCK(0x80118A7C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80118858, hand_over());
BODY(stage_b, func_801189C4, handed_item());
