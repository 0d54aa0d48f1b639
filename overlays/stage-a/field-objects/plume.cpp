// A plume that flares up when the player comes near and sinks when it is struck. The first three die down for good,
// one after the other, as ordered_sequence_stage calls them.
#include "game/contact.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/field-objects/field_object.h"

namespace {

using namespace stage_a_objects;

// main_state picks what plume() does in a call. Within that, state tracks the place in the ordered
// sequence, and step tracks the reaction to contact. length is what is shown, and it only creeps
// towards target_length, so reactions set the target and leave length alone.
struct Plume : FieldObject {
    FIELD(u8, number, 0x03)  // its place in the order
    FIELD(s8, signed_contact, 0x29)
    FIELD(u8, texture_u, 0x60)
    FIELD(u8, texture_v, 0x61)
    FIELD(u8, slow_picture, 0x62)
    FIELD(u8, fast_picture, 0x63)
    FIELD(s16, length, 0x64)
    FIELD(s16, target_length, 0x66)
    FIELD(s16, fade, 0x68)
};

enum RunningState { before_sequence, awaiting_turn };
// Kept in the same state field as RunningState, and both count from 0. The meaning therefore
// depends on main_state, and the two must be changed together, as start_fading does.
enum EndingState { fading, handing_on, closing_sequence };
enum Step { calm, stirred, quenched };
// player_near is the sign bit of the byte: read through signed_contact it is -128, so a test for
// at least struck does not take a near player for a blow.
enum Contact { touched = 1, struck = 2, player_near = 0x80 };

constexpr int ordered_count = 3, last_number = ordered_count - 1, sequence_complete = 0x80;
constexpr int calm_length = 200, flicker_length = 150, touched_length = 300, ordered_flare = 600, other_flare = 700;
constexpr int top_margin = 64, height_margin = 464, sense_height = 600;
constexpr int stirred_time = 30, quenched_time = 40, fade_step = 409, pause = 20;
constexpr int picture_size = 64, sheet_size = 192, slow_pictures = 6, fast_pictures = 9;

// One zone byte per plume, indexed by number, so a plume with a new number needs an entry here.
constexpr Table<u8> zones{0x80146208};
constexpr Routine draw_layered_model{0x80117628}, spawn_follower{0x80122C70};
constexpr Routine proximity_step{0x8012E82C}, animation_step{0x8012E6CC};

// ---- sensing the player ----

/// Starts with a call: RUN(first, first + 0x14, ...).
Answer is_player_near(Ref<Plume> self, Ref<MainActor> player) {
    constexpr Var<u16> distance{v0};

    SECTION(0) {
        player = main_actor;
        CALL(measure_distance_between(self, player), 0x00, 5);
        if (distance > player->reach()) return done(false);
        BLOCK(0x14, 16);
        {
            const s32 dy = player->y() - self->y(), lead = sense_height + clearance_above(player, self);
            return done(in_contact_window(dy, lead, player->height() + self->height() + sense_height));
        }
    }
}

// The proximity test on its own: it marks the contact and answers true when the player is near,
// and otherwise leaves the contact byte as it was.
Answer test_for_player() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Plume> self{s1};

    ROUTINE(0x8012ED44, 25) {
        frame.open();
        self = a0;
        RUN(0x8012EDA8, 0x8012EDBC, is_player_near(self, Ref<MainActor>{s0}));
        if (passed()) {
            BLOCK(0x8012EDFC, 3);
            self->contact() = player_near;
            v0 = true;
        } else {
            BLOCK(0x8012EE08, 1);
            v0 = false;
        }
        JOIN(0x8012EE0C, 5);
        return frame.ret();
    }
}

// The helpers below that take no argument work on this register, so a routine must load self from
// a0 before it calls them. animation_step_body takes its plume in a0 instead.
constexpr Ref<Plume> self{s0};

// Turns the contact into a target length. Any contact also starts the stirred step: near gives 600
// for plumes 0 to 2 and 700 for the others, touched gives 300, and a blow gives 0.
Answer choose_length() {
    constexpr Int contact{v1}, length{v0};

    SECTION(0x8012E928) {
        JOIN(0x8012E928, 4);
        contact = self->contact();
        if (contact) {
            BLOCK(0x8012E938, 8);
            self->timer() = stirred_time;
            self->step() = stirred;
            if (contact & player_near) {
                BLOCK(0x8012E958, 5);
                length = self->number() < ordered_count ? ordered_flare : other_flare;
                PASS(0x8012E96C, 2, length == ordered_flare);
                PASS(0x8012E974, 3, length == other_flare);
            } else {
                BLOCK(0x8012E980, 3);
                length = contact == touched ? touched_length : 0;
                PASS(0x8012E98C, 2, length != 0);
                PASS(0x8012E994, 2, length == 0);
            }
        } else {
            BLOCK(0x8012E99C, 8);
            // Without contact the target swaps between 200 and 150 every 16 passes. The number
            // shifts the rhythm by 4 passes: plume 0 turns to 150 at count 16, plume 1 already at
            // 12, so neighbours do not flicker together.
            length = (run_pass_count + 4 * self->number()) & 0x10 ? flicker_length : calm_length;
            PASS(0x8012E9BC, 2, length == flicker_length);
            PASS(0x8012E9C4, 3, length == calm_length);
        }
        self->target_length() = length;
        return done();
    }
}

// Clearing the contact matters as much as the step: choose_length would otherwise find the old
// contact on the next call and stir the plume again.
void calm_down() {
    self->contact() = 0;
    self->step() = calm;
}

// One call is one tick of the reaction. Calm looks for the player and picks a target, stirred
// holds it for 30 calls unless a blow cuts it short, and quenched holds length 0 as the target for
// 40. A player who stays near sets off a new flare after each return to calm.
Answer proximity_step_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int step{v1};

    ROUTINE(0x8012E82C, 10) {
        frame.open();
        self = a0;
        s1 = self->texture_u().address;
        step = self->step();
        RUN(0x8012E854, 0x8012E87C, section::pass_long_tree_of_three(step));
        SELECT(step)
        WHEN(calm) {
            BLOCK(0x8012E884, 19);
            // The player goes into s2 here because s0 already holds self. A near player replaces
            // whatever contact was waiting, so the flare wins over a touch or blow in this call.
            RUN(0x8012E8D0, 0x8012E8E4, is_player_near(self, Ref<MainActor>{s2}));
            if (passed()) {
                BLOCK(0x8012E924, 1);
                self->contact() = player_near;
            }
            RUN(0x8012E928, 0x8012E9C4, choose_length());
        }
        WHEN(stirred) {
            BLOCK(0x8012E9D0, 5);
            // A blow chosen in the calm step also arrives here on the next call, since its contact
            // byte is still set, and so moves on to the longer quenched time.
            if (self->signed_contact() >= struck) {
                BLOCK(0x8012E9E4, 6);
                self->target_length() = 0;
                self->timer() = quenched_time;
                self->step() = quenched;
                goto finish;
            }
            IF (AT(0x8012E9FC, 7, --self->timer() == 0)) {
                BLOCK(0x8012EA18, 5);
                calm_down();
            }
        }
        WHEN(quenched) {
            IF (AT(0x8012EA2C, 7, --self->timer() == 0)) {
                BLOCK(0x8012EA48, 2);
                calm_down();
            }
        }
    finish:
        JOIN(0x8012EA50, 6);
        return frame.ret();
    }
}

// ---- its looks ----

void ease_length(Ptr<Plume> plume, int shift) {
    const s32 length = plume->length();
    plume->length() = length + ((plume->target_length() - length) >> shift);
}

/// Steps the pictures, eases the length and turns it to the camera.
Answer animation_step_body() {
    constexpr Ref<Plume> plume{a0};

    ROUTINE(0x8012E6CC, 8) {
        a1 = plume->texture_u().address;
        // u steps through 0, 64 and 128, and v moves on when u wraps, so the nine cells of the
        // sheet take nine calls.
        if ((plume->texture_u() += picture_size) >= sheet_size) {
            BLOCK(0x8012E6EC, 9);
            plume->texture_u() = 0;
            if ((plume->texture_v() += picture_size) >= sheet_size) {
                BLOCK(0x8012E710, 1);
                plume->texture_v() = 0;
            }
            JOIN(0x8012E714, 1);
        }
        JOIN(0x8012E718, 5);
        // The slow picture advances on odd passes only, so its 6 pictures last 12 passes against 9
        // for the fast ones.
        IF (run_pass_count & 1, AND(0x8012E72C, 8, ++plume->slow_picture() >= slow_pictures)) {
            BLOCK(0x8012E74C, 1);
            plume->slow_picture() = 0;
        }
        JOIN(0x8012E750, 8);
        if (++plume->fast_picture() >= fast_pictures) {
            BLOCK(0x8012E770, 1);
            plume->fast_picture() = 0;
        }
        JOIN(0x8012E774, 5);
        // A near player or a blow eases quickly; a mere touch, or no contact, takes the slower
        // rate.
        if (plume->contact() & player_near) {
            BLOCK(0x8012E788, 7);
            ease_length(plume, 3);
        } else IF (AT(0x8012E7A4, 5, plume->signed_contact() >= struck)) {
            BLOCK(0x8012E7B8, 7);
            ease_length(plume, 3);
        } else {
            BLOCK(0x8012E7D4, 6);
            ease_length(plume, 4);
        }
        JOIN(0x8012E7EC, 16);
        // Offset and height follow the eased length, so they must be worked out after it: length
        // 200 gives 264 and 664.
        plume->vertical_offset() = plume->length() + top_margin;
        plume->rotation_x() = 0;
        plume->height() = plume->length() + height_margin;
        plume->rotation_z() = 0;
        plume->heading() = -view_heading;
        return ret();
    }
}

// ---- the order ----

s32 turn_of(s32 number) { return 2 * (number + 1); }
bool is_its_turn() { return ordered_sequence_stage == turn_of(self->number()); }

// Drops any contact but keeps step and timer, so a count under way runs on while the plume waits
// for its turn.
void join_sequence() {
    self->contact() = 0;
    self->state() = awaiting_turn;
}

void start_fading() {
    self->main_state() = Life::state_2;
    self->state() = fading;
    self->contact() = struck;
}

constexpr Frame small_frame{24, 16, s0, ra};
constexpr Int state{v1};

// The same wait as in run(), but without the check of the number and without animation or
// visibility test.
Answer await_turn() {
    ROUTINE(0x8012EE20, 8) {
        small_frame.open();
        self = a0;
        state = self->state();
        PASS(0x8012EE40, 2, state != before_sequence);
        PASS(0x8012EE48, 2, state > awaiting_turn);
        SELECT(state)
        WHEN(before_sequence) {
            IF (AT(0x8012EE50, 5, ordered_sequence_stage != 0)) {
                BLOCK(0x8012EE64, 5);
                join_sequence();
            } else {
                BLOCK(0x8012EE78, 2);
                CALL(proximity_step(self), 0x8012EE80, 2);
            }
        }
        WHEN(awaiting_turn) {
            BLOCK(0x8012EE88, 2);
            CALL(proximity_step(self), 0x8012EE90, 7);
            if (is_its_turn()) {
                BLOCK(0x8012EEAC, 3);
                start_fading();
            }
        }
        JOIN(0x8012EEB8, 4);
        return small_frame.ret();
    }
}

Answer set_up() {
    SECTION(0x8012EAC0) {
        // Once the sequence is complete, the ordered plumes go straight to released and are never
        // drawn or given a follower; the others are set up regardless.
        IF (AT(0x8012EAC0, 5, self->number() < ordered_count),
            AND(0x8012EAD4, 5, ordered_sequence_stage & sequence_complete)) {
            BLOCK(0x8012EAE8, 2);
            self->main_state() = Life::released;
            return done();
        }
        BLOCK(0x8012EAF0, 30);
        self->flags_0B() = custom_draw_type;
        self->drawer() = draw_layered_model;
        self->length() = calm_length;
        self->target_length() = calm_length;
        self->texture_u() = 0;
        self->texture_v() = 0;
        self->slow_picture() = 0;
        self->fast_picture() = 0;
        self->fade() = 0;
        self->reach() = 70;
        self->half_82() = 140;
        self->vertical_offset() = self->length() + top_margin;
        self->flags() = ActorFlag::active;
        self->main_state() = Life::running;
        self->contact() = 0;
        self->speed() = 0;
        self->height() = self->length() + height_margin;
        CALL(spawn_follower(self), 0x8012EB68, 7);
        self->zone() = zones[self->number()];
        return done();
    }
}

Answer run() {
    SECTION(0x8012EB84) {
        BLOCK(0x8012EB84, 5);
        // Only plumes 0 to 2 can join the sequence. The others, and the ordered ones while the
        // stage is 0, just react to contact and stay in the running state.
        if (self->number() < ordered_count) {
            BLOCK(0x8012EB98, 4);
            state = self->state();
            PASS(0x8012EBA8, 2, state != before_sequence);
            PASS(0x8012EBB0, 2, state > awaiting_turn);
            SELECT(state)
            WHEN(before_sequence) {
                BLOCK(0x8012EBB8, 5);
                if (ordered_sequence_stage == 0) goto only_sense;
                BLOCK(0x8012EBCC, 5);
                join_sequence();
            }
            WHEN(awaiting_turn) {
                BLOCK(0x8012EBE0, 2);
                CALL(proximity_step(self), 0x8012EBE8, 7);
                if (is_its_turn()) {
                    BLOCK(0x8012EC04, 4);
                    start_fading();
                }
            }
        } else {
        only_sense:
            BLOCK(0x8012EC14, 2);
            CALL(proximity_step(self), 0x8012EC1C);
        }
        BLOCK(0x8012EC1C, 2);
        // Comes after proximity_step, so the contact and target chosen in this call already shape
        // the length.
        CALL(animation_step(self), 0x8012EC24, 2);
        CALL(test_visibility_by_zone(self), 0x8012EC2C, 2);
        return done();
    }
}

// The fade runs to its limit, then a pause of 20 calls follows before the next plume's turn is
// announced. The last plume waits a second pause before it marks the whole sequence complete.
Answer die_down() {
    SECTION(0x8012EC34) {
        BLOCK(0x8012EC34, 4);
        state = self->state();
        RUN(0x8012EC44, 0x8012EC64, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(fading) {
            IF (AT(0x8012EC6C, 9, (self->fade() += fade_step) >= fixed_one)) {
                BLOCK(0x8012EC90, 2);
                goto start_pause;
            }
        }
        WHEN(handing_on) {
            IF (AT(0x8012EC98, 7, --self->timer() == 0)) {
                BLOCK(0x8012ECB4, 9);
                // Writes the next plume's turn: plume 0 sets 4, which wakes plume 1. Plume 2 sets
                // 8, which matches no plume, and goes on to the closing pause.
                ordered_sequence_stage = turn_of(self->number() + 1);
                if (self->number() != last_number) goto vanish;
            // Shared by two states: the increment leads from fading to handing_on, and for the
            // last plume from handing_on to closing_sequence.
            start_pause:
                BLOCK(0x8012ECD8, 6);
                self->timer() = pause;
                ++self->state();
            }
        }
        WHEN(closing_sequence) {
            IF (AT(0x8012ECF0, 7, --self->timer() == 0)) {
                BLOCK(0x8012ED0C, 3);
                ordered_sequence_stage = sequence_complete;
            vanish:
                JOIN(0x8012ED18, 1);
                // Only marks the plume; the actor is released on the next call of plume(), so self
                // is still valid for the visibility test below.
                self->main_state() = Life::released;
            }
        }
        JOIN(0x8012ED1C, 2);
        CALL(test_visibility(self), 0x8012ED24, 2);
        return done();
    }
}

// Each call handles one life state, read once at the start, so a change made by a handler takes
// effect on the next call.
Answer plume() {
    constexpr Int life{a0};

    ROUTINE(0x8012EA68, 8) {
        small_frame.open();
        self = a0;
        a1 = self->texture_u().address, a2 = 1;
        life = self->main_state();
        RUN(0x8012EA88, 0x8012EAB8, section::pass_long_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x8012EAC0, 0x8012EB68, set_up());
        WHEN(Life::running) RUN(0x8012EB84, 0x8012EC2C, run());
        WHEN(Life::state_2) RUN(0x8012EC34, 0x8012ED24, die_down());
        WHEN(Life::released) {
            BLOCK(0x8012ED2C, 2);
            CALL(release_actor(self), 0x8012ED34);
        }
        BLOCK(0x8012ED34, 4);
        return small_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012E6CC, animation_step_body());
BODY(stage_a, func_8012E82C, proximity_step_body());
BODY(stage_a, func_8012EA68, plume());
BODY(stage_a, func_8012ED44, test_for_player());
BODY(stage_a, func_8012EE20, await_turn());
