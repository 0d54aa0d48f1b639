// An item that the main actor wears until a scene takes it off.
#include "game/stage-b/assets.h"

namespace {

// Keeps an item attached to main_actor through a small state machine. The spawn function tags a
// new record and stores the behaviour it is given; the behaviour's first successful run fills in
// the offset and sizes, and later runs copy main_actor's visibility and pass the offset on for
// placement. When sequence_stage reaches the taking-off value, one run only changes the state, and
// the record is released on the run after it.
struct WornItem : Actor {
    NESTED(ShortVector, wearing_offset, 0x88)
};

constexpr int item_kind = 18, item_model = 47;
constexpr int taken_off_stage = 2;  // of sequence_stage

void set_up(Ptr<WornItem> self) {
    self->wearing_offset()->x() = -90;
    self->wearing_offset()->y() = 75;
    self->reach() = 60;
    self->half_82() = 120;
    self->vertical_offset() = 150;
    self->wearing_offset()->z() = 0;
    self->height() = 100;
    self->contact() = 0;
    self->rotation_z() = 0;
    self->heading() = 0;
    self->rotation_x() = 0;
}

Answer worn_item() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<WornItem> self{s0};
    constexpr Int life{v1}, no_room{v0};

    ROUTINE(0x8011B674, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        // These conditions spell out the comparisons met on the way to a state, while SELECT makes
        // the choice. For Life::set_up the first two hold; for Life::running none does.
        PASS(0x8011B694, 2, life != Life::running);
        PASS(0x8011B69C, 2, life < Life::running);
        PASS(0x8011B6A4, 2, life < Life::set_up);
        PASS(0x8011B6AC, 3, life > Life::running);
        PASS(0x8011B6B8, 2, life > Life::released);
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8011B6C0, 3);
            CALL(resident_80051B70(self, stage_b_assets::models_12, item_model), 0x8011B6CC, 2);
            if (no_room) {
                v0 = -90;  // the offset's x, which the game loads whatever the answer
                goto finish;
            }
            BLOCK(0x8011B6D4, 18);
            set_up(self);
            CALL(resident_800517F8(self), 0x8011B71C, 5);
            ++self->main_state();
        }
        WHEN(Life::running) {
            BLOCK(0x8011B730, 5);
            // Tested for equality, so the item has to run while the stage is exactly 2 to be taken
            // off.
            if (sequence_stage == taken_off_stage) {
                BLOCK(0x8011B744, 3);
                self->main_state() = Life::released;
                goto finish;
            }
            BLOCK(0x8011B750, 5);
            a1 = self->wearing_offset();  // readied for the call, and left there when another item is out
            // With flag_6E set, visible keeps its earlier value and the placing call is left out
            // for this run.
            if (main_actor->flag_6E()) goto finish;
            BLOCK(0x8011B764, 6);
            self->visible() = main_actor->visible();
            CALL(resident_80051614(self, self->wearing_offset(), 0, 0), 0x8011B77C, 2);
        }
        WHEN(Life::state_2, Life::released) {
            BLOCK(0x8011B784, 2);
            CALL(release_actor(self), 0x8011B78C);
        }
    finish:
        BLOCK(0x8011B78C, 4);
        return frame.ret();
    }
}

/// Returns the item, or 0.
Answer spawn_worn_item(Routine behaviour) {
    constexpr Frame frame{24, 16, ra};
    // v0 carries both the allocator's answer and this routine's result, so code added before the
    // return must preserve it.
    constexpr Ref<Actor> item{v0};

    ROUTINE(0x8011B79C, 6) {
        frame.open();
        CALL(resident_actor_alloc_alt(1, 3, 1), 0x8011B7B4, 2);
        if (item) {
            BLOCK(0x8011B7BC, 9);
            item->kind() = item_kind;
            item->variant() = 0;
            item->behaviour() = behaviour;
            stage_b_assets::raise_spawn_flags_top_bit(item);
        } else {
            BLOCK(0x8011B7E0, 1);
        }
        JOIN(0x8011B7E4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011B674, worn_item());
// The argument has to be the behaviour's address in the same overlay: 0x8011B674 is where
// worn_item starts, and stage_f passes its own.
BODY(stage_b, func_8011B79C, spawn_worn_item({0x8011B674}));
BODY(stage_f, func_801178E4, spawn_worn_item({0x80117680}));
