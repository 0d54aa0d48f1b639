// Script steps of the scene at the pool: the player hands over an item, gets it back changed, and is moved away.
#include "game/copy.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Carries an exchange through three routines, each called until it answers go_on, with script_step
// keeping the place between calls. hand_over creates the item and passes it to the trader by
// changing its state. change_and_return lifts that same item, gives it another sprite, lowers it
// and puts a new record in its place. move_player waits for a cue in the player's motion and then
// sets the player down elsewhere. Trader and player take turns: one step starts a motion, and a
// later one waits for a ready value, a cue or the finish byte before the other side acts.
struct Trader : Actor {
    FIELD(Ptr<Actor>, item, 0x14)
    FIELD(s16, item_target_y, 0x60)
};

// Written into the item's state by the steps below: hand_over gives with_trader, then
// change_and_return gives aloft, with_trader again and, just before the release, with_player.
enum ItemState { with_player, with_trader, aloft };

constexpr int given_item = 16, returned_item = 17, changed_sprite = 6, change_effect = 2330;
constexpr int player_standing = 2, player_reaching = 207, player_tumbling = 190;  // motions
constexpr int trader_resting = 0, trader_reaching = 7, trader_holding = 9;
// pause counts calls. The way takes 30 calls up and 30 down, so with two pauses of 21 the item is
// back after 102 calls, provided that the effect is made.
constexpr int lift_height = 120, lift_speed = 4, pause = 21;
constexpr Routine spawn_variant_22{0x80129784};

// Takes the first byte of half_04 and leaves the second out. hand_over goes on at any nonzero
// value, move_player only at 2.
u8 cue_of(Ptr<Actor> actor) { return at<u8>(actor->motion_record()->half_04().address); }
bool still_waiting() { return progress_800BF822 & 1; }

Answer hand_over() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Trader> self{s0};
    constexpr Int step{v1}, spawned{v0}, motion{a1};
    constexpr Table<u32> steps{0x8010A0F0};
    constexpr int step_count = 5;

    ROUTINE(0x80130BA0, 11) {
        frame.open();
        self = a0;
        s1 = main_actor;
        step = self->script_step();
        if (step >= step_count) goto not_yet;
        BLOCK(0x80130BCC, 7);
        JUMP(steps[step])
        CASE(0x80130BE8, 2) {
            CALL(spawn_variant_22(self), 0x80130BF0, 2);
            // The item must exist before the calls for given_item are made; on failure step 0 runs
            // again at the next call.
            if (!spawned) goto not_yet;
            BLOCK(0x80130BF8, 4);
            self->item() = spawned;
            CALL(resident_800440E4(main_actor, player_reaching, 2), 0x80130C08, 3);
            CALL(resident_8004ED0C(given_item, 4), 0x80130C14, 3);
            CALL(resident_8004D650(given_item, 1), 0x80130C20, 2);
        }
        CASE(0x80130C28, 5) {
            // Holds the trader back until the player, set reaching in step 0, is ready. The item
            // then changes hands in step 2, at a cue in the trader's own motion.
            if (!main_actor_ready) goto not_yet;
            BLOCK(0x80130C3C, 2);
            motion = trader_reaching;
            goto change_motion;
        }
        CASE(0x80130C44, 6) {
            if (!cue_of(self)) goto not_yet;
            BLOCK(0x80130C5C, 6);
            self->item()->state() = with_trader;
            CALL(resident_800440E4(main_actor, player_standing, 4), 0x80130C74, 2);
        }
        CASE(0x80130C7C, 4) {
            if (self->finish_byte() != 1) goto not_yet;
            BLOCK(0x80130C8C, 2);
            motion = trader_holding;
        change_motion:
            JOIN(0x80130C94, 2);
            CALL(resident_80041718(self, motion, 4), 0x80130C9C);
        }
        CASE(0x80130CB0, 6) {
            if (still_waiting()) goto not_yet;
            v0 = go_on;
            goto finish;
        }
        END_JUMP
        BLOCK(0x80130C9C, 5);
        ++self->script_step();
    not_yet:
        BLOCK(0x80130CC8, 1);
        v0 = call_again;
    finish:
        JOIN(0x80130CCC, 5);
        return frame.ret();
    }
}

// ---- changing the item ----

Answer change_item(Ref<Trader> self, Ref<Actor> item) {
    constexpr Ref<EffectActor> flash{s1};

    SECTION(0x80130DBC) {
        BLOCK(0x80130DBC, 4);
        CALL(spawn_effect_at(change_effect, word(item->position()), -10), 0x80130DCC, 3);
        // The sound, the new sprite and the timer reset all depend on the effect. Without one the
        // timer stays at 21, so the next pause ends at its first call.
        if (!(flash = v0)) return done();
        BLOCK(0x80130DD8, 3);
        CALL(play_sound(144, 17, 0), 0x80130DE4, 5);
        CALL(attach_sprite(item, stage_a_sprite_table, changed_sprite), 0x80130DF8, 6);
        flash->spawn_flags() |= 0x80;
        self->timer() = 0;
        return done();
    }
}

/// Replaces the stand-in by the item that the player gets.
Answer give_item(Ref<Trader> self, Ref<Actor> item) {
    constexpr Ref<Actor> gift{v0};

    SECTION(0x80130EE0) {
        BLOCK(0x80130EE0, 4);
        item->state() = with_player;
        CALL(resident_800440E4(main_actor, player_standing, 4), 0x80130EF0, 6);
        // Marks the old item as released; the last step no longer reads through the pointer.
        item->main_state() = Life::released;
        CALL(resident_80041718(self, trader_resting, 4), 0x80130F08, 3);
        CALL(resident_8006FF10(self, returned_item), 0x80130F14, 2);
        // The gift appears at the player's position. Without one there is nothing to place, and
        // handled_object_ptr is set to null below.
        if (gift) {
            BLOCK(0x80130F1C, 6);
            copy_words(word(gift->position()), word(main_actor->position()), Position::size);
        }
        JOIN(0x80130F34, 1);
        handled_object_ptr = gift;
        return done();
    }
}

Answer change_and_return() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Trader> self{s0};
    constexpr Ref<Actor> item{s2};
    constexpr Int step{v1}, target_y{v0};
    constexpr Table<u32> steps{0x8010A108};
    constexpr int step_count = 8;

    ROUTINE(0x80130CE0, 14) {
        frame.open();
        self = a0;
        s1 = main_actor;
        // Loaded on each call, since s2 holds it for one call only; hand_over must have stored it
        // before.
        item = self->item();
        step = self->script_step();
        if (step >= step_count) goto not_yet;
        BLOCK(0x80130D18, 7);
        JUMP(steps[step])
        CASE(0x80130D34, 4) {
            if (self->finish_byte() != 1) goto not_yet;
            BLOCK(0x80130D44, 6);
            target_y = item->y() - lift_height;
            item->state() = aloft;
            self->timer() = 0;
            goto set_target;
        }
        CASE(0x80130D5C, 11) {  // up
            // Smaller y is higher. An overshoot is cut back to the target below: with a target of
            // -118, steps of 4 from 0 would reach -120 and then be set to -118.
            if ((item->y() -= lift_speed) > self->item_target_y()) goto not_yet;
            BLOCK(0x80130D88, 4);
            item->y() = self->item_target_y();
            self->timer() = 0;
        }
        CASE(0x80130D98, 9) {
            if (++self->timer() < pause) goto not_yet;
            RUN(0x80130DBC, 0x80130DF8, change_item(self, item));
        }
        CASE(0x80130E10, 9) {
            if (++self->timer() < pause) goto not_yet;
            BLOCK(0x80130E34, 3);
            // Worked out from the stored target, which was the starting y less lift_height, so the
            // item comes back to the exact height at which it started.
            target_y = self->item_target_y() + lift_height;
        set_target:
            JOIN(0x80130E40, 4);
            self->item_target_y() = target_y;
            step = self->script_step();
            goto advance;
        }
        CASE(0x80130E50, 11) {  // down
            if ((item->y() += lift_speed) < self->item_target_y()) goto not_yet;
            BLOCK(0x80130E7C, 7);
            item->y() = self->item_target_y();
            item->state() = with_trader;
            CALL(resident_80041718(self, trader_reaching, 4), 0x80130E98, 2);
        }
        CASE(0x80130EA0, 4) {
            if (self->finish_byte() != 1) goto not_yet;
            BLOCK(0x80130EB0, 4);
            CALL(resident_800440E4(main_actor, player_reaching, 2), 0x80130EC0, 2);
        }
        CASE(0x80130EC8, 6) {
            s3 = progress_flags;
            if (!main_actor_ready) goto not_yet;
            RUN(0x80130EE0, 0x80130F34, give_item(self, item));
        }
        CASE(0x80130F4C, 6) {
            if (still_waiting()) goto not_yet;
            v0 = go_on;
            goto finish;
        }
        END_JUMP
        JOIN(0x80130F38, 1);
        step = self->script_step();
    advance:
        JOIN(0x80130F3C, 4);
        self->script_step() = step + 1;
    not_yet:
        BLOCK(0x80130F64, 1);
        v0 = call_again;
    finish:
        JOIN(0x80130F68, 7);
        return frame.ret();
    }
}

// ---- moving the player ----

Answer move_player() {
    enum Step { starting, tumbling, moving, landing };
    constexpr int vanishing_cue = 2, player_moved = 0x20, landing_time = 9;
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Trader> self{s1};
    constexpr Ref<MainActor> player{s0};
    constexpr Int step{v1};

    ROUTINE(0x80130F84, 11) {
        frame.open();
        self = a0;
        player = main_actor;
        step = self->script_step();
        RUN(0x80130FB0, 0x80130FD8, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(starting, tumbling) {
            // The motion is started once, as script_step then already says tumbling, and its cue
            // is looked at for the first time in the same call.
            if (step == starting) {
                BLOCK(0x80130FE0, 4);
                CALL(resident_800440E4(main_actor, player_tumbling, 4), 0x80130FF0, 4);
                ++self->script_step();
            }
            JOIN(0x80131000, 6);
            if (cue_of(player) == vanishing_cue) {
                BLOCK(0x80131018, 3);
                CALL(resident_80074810(3, 0), 0x80131024, 4);
                CALL(play_sound(45, -18, 0), 0x80131034, 7);
                // Set at the cue, one call before the next step changes the coordinates.
                progress_800BFA3F |= player_moved;
                goto advance;
            }
        }
        WHEN(moving) {
            BLOCK(0x80131050, 8);
            self->timer() = 0;
            player->x() = 11579;
            // state, step and sub_state go to 0 together, so that no step of an earlier state is
            // carried over to the new place.
            player->state() = 0;
            player->step() = 0;
            player->sub_state() = 0;
            player->z() = 6134;
        advance:
            JOIN(0x80131070, 5);
            ++self->script_step();
        }
        WHEN(landing) {
            // The timer was cleared with the move: counts 1 to 8 answer call_again, and 9 plays
            // the sound and ends the script.
            IF (AT(0x80131084, 9, ++self->timer() >= landing_time)) {
                BLOCK(0x801310A8, 4);
                CALL(play_sound(7, 0, 0), 0x801310B8, 2);
                v0 = go_on;
                goto finish;
            }
        }
        BLOCK(0x801310C0, 1);
        v0 = call_again;
    finish:
        JOIN(0x801310C4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80130BA0, hand_over());
BODY(stage_a, func_80130CE0, change_and_return());
BODY(stage_a, func_80130F84, move_player());
