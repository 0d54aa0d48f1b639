// Things that lie in the stage to be picked up. Tables choose by its variant how each is set up, shown and taken:
// as a model, as the bonus that a card has earned, as a token that is counted, or as one of the game's common items.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_b_assets;

/// What taking a pickup brings. The item is only given when the event does not answer negative.
struct Reward {
    Routine report;
    s32 event, item;
};

constexpr Reward model_reward{resident_80040B48, 97, 82}, bonus_reward{resident_80040B48, 133, 148},
    token_reward{resident_80040C00, 102, 63};

enum Shape : s32 { sprite_shape, model_shape };

// Variants 0 to 4 index the three tables, so every lookup is preceded by a check against
// variant_count. Variants from token_variants up are not produced by drop_pickup.
constexpr int variant_count = 5, token_variants = 4, common_variant = 4, common_item = 38;
constexpr int pickup_model = 55, model_draw_type = 15, bonus_sprite = 10, token_sprite = 11, sprite_scale = 7168;
constexpr int reach = 32, low_height = 64, tall_height = 128, bonus_zone = 7;
constexpr int bonus_taken = 0x10;  // in first_counted_byte

constexpr Table<u32> set_up_table{0x80109D6C}, show_table{0x80109D84}, take_table{0x80109D9C};
constexpr Routine pickup_behaviour{0x80118A8C};

constexpr Frame frame{24, 16, s0, ra};
// The helpers and step functions below take no actor argument: they work on whatever s0 holds, so
// a routine must load self before using them.
constexpr Ref<SpriteActor> self{s0};
// The last three share v0 with every call's answer, so each is meaningful only directly after its
// call.
constexpr Int variant{v1}, no_room{v0}, in_view{v0}, event_answer{v0};

void activate_model() {
    self->flags_0B() = model_draw_type;
    self->flags() = ActorFlag::active;
    self->flags_0D() = 0;
}

// Makes the stores first, then returns the attaching call for the caller's CALL. The activating
// stores belong after that call.
Call attach_pickup_sprite(s32 sprite) {
    self->flags_0B() = scaled_model_set_up;
    set_sprite_scale(self, sprite_scale);
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->half_5C() = 0;
    self->flags_0D() = 0;
    return attach_stage_sprite(self, sprite);
}

void activate_bonus() {
    self->zone() = bonus_zone;
    self->flags() = ActorFlag::active;
}

// The vertical offset is half the height: 64 gives 32, and 128 gives 64. The reach stays 32 for
// both.
void set_extents_of_height(s32 height) { set_extents(self, reach, 2 * reach, height / 2, height); }

void activate_token() {
    self->flags() = ActorFlag::active;
    set_extents_of_height(low_height);
}

/// A full counter carries into the next.
void count_token() { instance_counters += 1u << (2 * self->variant() & 31); }

/// Says whether the reward was due.
Answer grant(Reward reward) {
    // Addresses here are offsets from where RUN places the section: started at 0x80118D68, the
    // call at 0x10 lands on 0x80118D78.
    SECTION(0) {
        CALL(reward.report(reward.event), 0x00, 2);
        // Only a negative answer refuses; zero still gives the item.
        if (event_answer < 0) return done(false);
        BLOCK(0x08, 2);
        CALL(resident_8004D4C4(reward.item, 1), 0x10, 2);
        return done(true);
    }
}

/// The same with the blocks that two of the separate steps have.
Answer grant_in_step(Reward reward) {
    SECTION(0) {
        CALL(reward.report(reward.event), 0x00, 2);
        if (event_answer < 0) return done(false);
        BLOCK(0x08, 3);
        CALL(resident_8004D4C4(reward.item, 1), 0x14, 2);
        return done(true);
    }
}

// ---- the behaviour ----

/// It runs once: a model that finds no room is not asked for again.
Answer set_up_pickup() {
    constexpr Int height{v0};
    constexpr Var<Shape> shape{a1};

    SECTION(0x80118AE0) {
        BLOCK(0x80118AE0, 5);
        variant = self->variant();
        // Stored before the variant is checked, so a pickup with variant 5 or more also goes on to
        // running, where show_pickup returns at once.
        self->main_state() = Life::running;
        if (variant >= variant_count) return done();
        BLOCK(0x80118AF4, 8);
        JUMP_OUT(set_up_table[variant])
        CASE(0x80118B14, 4) {
            CALL(resident_80051B70(self, models_12, pickup_model), 0x80118B24, 2);
            if (no_room) return done();
            BLOCK(0x80118B2C, 12);
            activate_model();
            // height is in v0, where the no_room answer was, so it can only be set once that
            // answer has been tested.
            height = low_height;
            shape = model_shape;
            goto stand_up;
        }
        CASE(0x80118B5C, 18) {
            CALL(attach_pickup_sprite(bonus_sprite), 0x80118BA4, 12);
            activate_bonus();
            // height and shape are in v0 and a1, which a call may overwrite, so both are set after
            // the sprite is attached. The model case joins below with its own pair.
            height = tall_height;
            shape = sprite_shape;
        stand_up:
            self->reach() = reach;
            self->half_82() = 2 * reach;
            self->vertical_offset() = height / 2;
            JOIN(0x80118BD4, 2);
            self->height() = height;
            CALL(resident_8004B354(self, shape), 0x80118BDC, 2);
        }
        CASE(0x80118BE4, 18) {
            CALL(attach_pickup_sprite(token_sprite), 0x80118C2C, 9);
            // Tokens get their extents here and do not pass through stand_up, so resident_8004B354
            // is not called for them.
            activate_token();
        }
        CASE(0x80118C50, 4) {
            // The common item's number stands in for the variant during this call only.
            self->variant() = common_item;
            CALL(resident_8004A828(self), 0x80118C60, 10);
            // Must be put back: 38 is past variant_count, so show_pickup and take_pickup would
            // return early on it and the pickup could never be shown or taken.
            self->variant() = common_variant;
            self->flags() = ActorFlag::active;
            self->zone() = 0;
            CALL(resident_80041194(self, reach, 0, 0), 0x80118C88, 2);
        }
        END_JUMP
        return done();
    }
}

// Runs on each call while main_state is running and never changes that state itself.
Answer show_pickup() {
    SECTION(0x80118C90) {
        BLOCK(0x80118C90, 5);
        variant = self->variant();
        if (variant >= variant_count) return done();
        BLOCK(0x80118CA4, 7);
        JUMP(show_table[variant])
        CASE(0x80118CC0, 2) {
            CALL(test_visibility(self), 0x80118CC8, 2);
            // A model out of view skips both remaining calls; the pickup stays in running and is
            // tested again next time.
            if (!in_view) return done();
            BLOCK(0x80118CD0, 2);
            CALL(resident_800517F8(self), 0x80118CD8, 3);
            CALL(resident_8004B374(self, model_shape), 0x80118CE4, 2);
        }
        CASE(0x80118CEC, 2) {
            CALL(test_visibility(self), 0x80118CF4, 2);
            if (in_view) goto show_sprite;
            BLOCK(0x80118CFC, 2);
        }
        // The answer is not used here, and nothing is drawn by this case.
        CASE(0x80118D04, 2) CALL(test_visibility(self), 0x80118D0C, 2);
        // Unlike the case at 0x80118CEC, this one goes on to show the sprite whatever the
        // visibility answer is.
        CASE(0x80118D14, 2) {
            CALL(test_visibility(self), 0x80118D1C, 1);
        show_sprite:
            JOIN(0x80118D20, 2);
            CALL(resident_8004B374(self, sprite_shape), 0x80118D28, 2);
        }
        END_JUMP_WITH_WORD
        return done();
    }
}

// For models, bonuses and tokens, one run settles everything: the pickup is released whether or
// not the reward was granted. Only common items can stay for another run.
Answer take_pickup() {
    constexpr Int is_over{v0};

    SECTION(0x80118D30) {
        BLOCK(0x80118D30, 5);
        variant = self->variant();
        if (variant >= variant_count) return done();
        BLOCK(0x80118D44, 7);
        JUMP(take_table[variant])
        CASE(0x80118D60, 2) {
            RUN(0x80118D68, 0x80118D78, grant(model_reward));
            if (passed()) {
                CALL(resident_8004B0D8(self), 0x80118D80, 2);
                // Skips just the joining block; a refused reward reaches the same release by
                // leaving the switch.
                goto release;
            }
        }
        CASE(0x80118D88, 2) {
            RUN(0x80118D90, 0x80118DA0, grant(bonus_reward));
            if (passed()) {
                CALL(resident_8004B0D8(self), 0x80118DA8, 7);
                // Marked only when the reward was granted, so a refused bonus disappears without
                // setting the bit.
                first_counted_byte |= bonus_taken;
            }
        }
        CASE(0x80118DC4, 2) {
            RUN(0x80118DCC, 0x80118DDC, grant(token_reward));
            if (passed()) {
                CALL(resident_8004B0D8(self), 0x80118DE4, 9);
                // Each variant has a two-bit counter: variant 3 shifts by 6 and adds 64. Variants
                // 0 to 3 therefore fill the lowest eight bits.
                count_token();
            }
        }
        CASE(0x80118E14, 2) {
            CALL(resident_8004A3D4(self), 0x80118E1C, 2);
            // While the answer is zero, main_state is left alone and the same call is made again
            // on the next run.
            if (is_over) {
                BLOCK(0x80118E24, 5);
                ++self->main_state();
            }
            // Returns here so as not to fall into release, which would end the pickup before the
            // common item is over.
            return done();
        }
        END_JUMP_WITH_WORD
        JOIN(0x80118E08, 1);
    release:
        JOIN(0x80118E0C, 2);
        self->main_state() = Life::released;
        return done();
    }
}

// Does one life step per call. main_state is read once, so set-up and the first showing fall on
// separate calls, and a pickup marked released is given up on the call after.
Answer pickup() {
    constexpr Int life{v1};

    ROUTINE(0x80118A8C, 8) {
        frame.open();
        self = a0;
        a0 = 1;
        life = self->main_state();
        RUN(0x80118AAC, 0x80118AD8, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80118AE0, 0x80118C88, set_up_pickup());
        WHEN(Life::running) RUN(0x80118C90, 0x80118D28, show_pickup());
        WHEN(Life::state_2) RUN(0x80118D30, 0x80118E24, take_pickup());
        WHEN(Life::released) {
            BLOCK(0x80118E38, 2);
            CALL(release_actor(self), 0x80118E40);
        }
        BLOCK(0x80118E40, 4);
        return frame.ret();
    }
}

// ---- its steps as routines of their own ----

Answer set_up_model() {
    // Does the work of the model case in set_up_pickup but leaves main_state alone, so advancing
    // it is up to the caller. Without room, the actor is left inactive.
    ROUTINE(0x80118E50, 7) {
        frame.open();
        self = a0;
        CALL(resident_80051B70(self, models_12, pickup_model), 0x80118E6C, 2);
        if (!no_room) {
            BLOCK(0x80118E74, 13);
            activate_model();
            set_extents_of_height(low_height);
            CALL(resident_8004B354(self, model_shape), 0x80118EA8);
        }
        BLOCK(0x80118EA8, 4);
        return frame.ret();
    }
}

Answer take_model() {
    ROUTINE(0x80118EB8, 6) {
        frame.open();
        self = a0;
        RUN(0x80118ED0, 0x80118EE4, grant_in_step(model_reward));
        if (passed()) CALL(resident_8004B0D8(self), 0x80118EEC, 1);
        // Both outcomes meet here, so a refused model is released as well.
        JOIN(0x80118EF0, 5);
        self->main_state() = Life::released;
        return frame.ret();
    }
}

Answer set_up_bonus() {
    ROUTINE(0x80118F04, 21) {
        frame.open();
        self = a0;
        CALL(attach_pickup_sprite(bonus_sprite), 0x80118F58, 14);
        activate_bonus();
        // Gives the same reach, offset and height as stand_up does for a bonus: 32, 64 and 128.
        set_extents_of_height(tall_height);
        CALL(resident_8004B354(self, sprite_shape), 0x80118F90, 4);
        return frame.ret();
    }
}

Answer take_bonus() {
    ROUTINE(0x80118FA0, 6) {
        frame.open();
        self = a0;
        RUN(0x80118FB8, 0x80118FCC, grant_in_step(bonus_reward));
        // The taken bit is tied to the grant, while the release below is not.
        if (passed()) {
            CALL(resident_8004B0D8(self), 0x80118FD4, 7);
            first_counted_byte |= bonus_taken;
        }
        JOIN(0x80118FF0, 5);
        self->main_state() = Life::released;
        return frame.ret();
    }
}

Answer set_up_token() {
    ROUTINE(0x80119080, 21) {
        frame.open();
        self = a0;
        CALL(attach_pickup_sprite(token_sprite), 0x801190D4, 12);
        // Follows the attaching call, as in the token case of set_up_pickup; main_state is not
        // touched.
        activate_token();
        v0 = low_height;  // as its last store leaves it
        return frame.ret();
    }
}

Answer take_token() {
    ROUTINE(0x80119104, 6) {
        frame.open();
        self = a0;
        // Uses grant, not grant_in_step, because the second call lies 0x10 after the start here:
        // 0x8011911C to 0x8011912C.
        RUN(0x8011911C, 0x8011912C, grant(token_reward));
        if (passed()) {
            CALL(resident_8004B0D8(self), 0x80119134, 9);
            count_token();
        } else {
            a0 = token_reward.item;  // readied for the item before the answer is tested
        }
        JOIN(0x80119158, 6);
        self->main_state() = Life::released;
        v0 = Life::released;  // as its last store leaves it
        return frame.ret();
    }
}

// ---- spawning ----

/// Leaves a pickup where an actor stands, and returns it or 0.
Answer drop_pickup() {
    // dropper occupies s0, the same register as self, so calling one of the self helpers here
    // would alter the dropper and not the new pickup.
    constexpr Ref<Actor> dropper{s0}, dropped{v1};

    ROUTINE(0x80119004, 8) {
        frame.open();
        dropper = a0;
        CALL(resident_actor_alloc(dropper, 0, 5, 3), 0x80119024, 3);
        dropped = v0;
        // With no actor allocated, nothing is written and the dropper is left as it was.
        if (dropped) {
            BLOCK(0x80119030, 15);
            dropped->behaviour() = pickup_behaviour;
            // The remainder keeps the new variant below common_variant: 6 becomes 2, and 4 becomes
            // 0. A dropped pickup is thus never a common item.
            dropped->variant() = dropper->variant() % token_variants;
            copy_position(dropped, dropper);
        } else {
            BLOCK(0x8011906C, 1);
        }
        JOIN(0x80119070, 4);
        return frame.ret();
    }
}

Answer spawn_default_item() {
    // Saves only ra, since a0 goes straight into the call and nothing has to survive it.
    constexpr Frame small_frame{24, 16, ra};

    ROUTINE(0x80119588, 5) {
        small_frame.open();
        CALL(resident_8004C0E4(a0, 0, 0), 0x8011959C, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80118A8C, pickup());
BODY(stage_b, func_80118E50, set_up_model());
BODY(stage_b, func_80118EB8, take_model());
BODY(stage_b, func_80118F04, set_up_bonus());
BODY(stage_b, func_80118FA0, take_bonus());
BODY(stage_b, func_80119004, drop_pickup());
BODY(stage_b, func_80119080, set_up_token());
BODY(stage_b, func_80119104, take_token());
BODY(stage_b, func_80119588, spawn_default_item());
