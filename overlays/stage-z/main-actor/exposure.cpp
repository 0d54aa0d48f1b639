// The main actor overcome by the area: it falls, drifts back toward shelter, and has to be shaken free.
#include "game/compare_tree.h"
#include "overlays/stage-z/main-actor/player.h"

namespace {

using namespace stage_z_player;

// Moves the main actor while it is overcome, on the ground through struggle and in the air through
// struck_flight. Both set the trailing bits in flags_177 on each call, run the same drift, and
// give the actor back by setting main_state to steered. struggle waits for enough quick button
// presses or for shelter; struck_flight handles the strike once, then follows the rest of the jump
// down to the ground. drift_step and spawn_trail offer the drift and the trail as routines of
// their own. y grows downward, so gravity adds to the speed.
struct Struggler : Player {
    FIELD(u16, presses, 0x40)  // their number in the high byte, the frames since the last in the low
    FIELD(s16, rest_roll, 0x7E)
};

enum StrugglePhase { starting, struggling };
enum FlightPhase { struck, rising, falling };

constexpr int drift_zone = 1, drift_from_z = 7600, drift_rate = 224, top_drift_speed = -5120, freed_at_z = 6000;
// A press is 1 in the high byte, so five presses make 0x500, and the low byte can be cleared
// without touching the count.
constexpr int frames_mask = 0xFF, longest_wait = 0x80, press_window = 10, one_press = 0x100, presses_to_free = 5;
constexpr int ground_pull = 8, gravity = 0x400, strike_sound = 35, strike_effect = 6;
constexpr u8 on_firm_ground = 0x80;  // in the contact byte
constexpr u8 spawned = 0x80;

constexpr Routine growing_follower_behaviour{0x8012E454};

// ---- the drift ----

/// The way in which drift() came to its end.
enum DriftEnd { gaining, settled, slowed_backward };

/// On the last stretch of ground before shelter it gathers speed toward it; anywhere else it slows down.
/// The last block has `count` instructions.
Answer drift(Ref<Player> player, u32 count) {
    constexpr Int speed{a1}, left{v1}, backward_speed{v0};

    SECTION(0x10) {
        IF (player->zone() == drift_zone, AND(0x10, 4, player->contact()), AND(0x20, 5, player->z() <= drift_from_z)) {
            BLOCK(0x34, 9);
            backward_speed = top_drift_speed;
            // From rest, the 22nd call gives -4928 and the 23rd gives -5152, which is then held at
            // -5120.
            if ((player->speed() -= drift_rate) >= top_drift_speed) return done(gaining);
            BLOCK(0x58, 2);
            player->speed() = top_drift_speed;
            return done(settled);
        }
        BLOCK(0x60, 4);
        speed = player->speed();
        PASS(0x70, 1, speed < 0);
        JOIN(0x74, 5);
        // The size shrinks and the sign is put back afterwards: 300 becomes 76 and then 0, -300
        // becomes -76 and then 0. Without the stop at 0 the last step would carry the speed past
        // rest, and it would swing to and fro.
        if ((left = abs(speed) - drift_rate) <= 0) {
            BLOCK(0x88, 1);
            left = 0;
        }
        JOIN(0x8C, 2);
        backward_speed = -left;
        if (speed >= 0) {
            BLOCK(0x94, 2);
            player->speed() = left;
            return done(settled);
        }
        BLOCK(0x9C, count);
        player->speed() = backward_speed;
        return done(slowed_backward);
    }
}

Answer drift_step() {
    constexpr Ref<Player> player{a0};

    ROUTINE(0x80110FB4, 4) {
        RUN(0x80110FC4, 0x80111050, drift(player, 3));
        // gaining and slowed_backward finish at the same place, one by a jump and the other by
        // running into it; settled returns directly.
        if (verdict() == gaining) return jump_to(0x80111054);
        if (verdict() == slowed_backward) ENTRY(0x80111054, 2);
        return ret();
    }
}

// ---- the trail that follows it meanwhile ----

Call allocate_trail() { return resident_actor_alloc_alt(2, 3, 1); }

void set_up_trail(Ptr<Actor> trail) {
    // The bits already in spawn_flags are kept, and spawned is added to them.
    const u8 flags = trail->spawn_flags();
    trail->behaviour() = growing_follower_behaviour;
    trail->kind() = 0;
    trail->spawn_flags() = flags | spawned;
}

/// Answers the trail, or 0.
Answer spawn_trail() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8011105C, 6) {
        frame.open();
        CALL(allocate_trail(), 0x80111074, 2);
        v1 = 0x80130000;
        if (v0 != 0) {
            BLOCK(0x8011107C, 6);
            set_up_trail(v0.as<Actor>());
        }
        JOIN(0x80111094, 4);
        return frame.ret();
    }
}

// ---- struggling on the ground ----

bool any_button_pressed() {
    // One test over the joined masks, so several buttons in the same call count as one press.
    return pad_buttons & (button_mask_170 | Pad::directions | input_mask_c | action_button_mask);
}

/// Every press shakes it, and counts if it comes soon after the last. Enough of them free it, as does shelter.
Answer shake(Ref<Struggler> self) {
    constexpr Int presses{v1};

    SECTION(0x801104D0) {
        JOIN(0x801104D0, 5);
        // Shelter is tested before the buttons and so frees the actor without a press. It takes
        // both firm ground and a z of 6000 or less.
        IF (self->contact() & on_firm_ground, AND(0x801104E4, 5, self->z() <= freed_at_z)) goto break_free;
        BLOCK(0x801104F8, 1);
        JOIN(0x801104FC, 13);
        if (!any_button_pressed()) {
            // Without a press the roll returns to rest; the count stays, and its wait goes on
            // growing in struggle.
            BLOCK(0x801105B8, 3);
            self->rotation_z() = self->rest_roll();
            return done();
        }
        BLOCK(0x80110530, 2);
        CALL(resident_rand(), 0x80110538, 10);
        // The random part runs from -16 to 15, so the roll lies between 64 below and 60 above its
        // rest value. Starting from rest_roll keeps the shakes from adding up.
        self->rotation_z() = self->rest_roll() + ((v0 & 31) - 16) * 4;
        // A press that comes too late wipes the count and is not counted itself, but it restarts
        // the wait. With three presses counted and a wait of 12, 0x030C becomes 0, and five more
        // quick presses are needed.
        if (((presses = self->presses()) & frames_mask) >= press_window) {
            BLOCK(0x801105B0, 2);
            self->presses() = 0;
            return done();
        }
        BLOCK(0x80110560, 9);
        // Adds one to the count and clears the wait: 0x0403 becomes 0x0500, which is no longer
        // below the limit, so the fifth counted press frees the actor.
        if (s16(self->presses() = (presses + one_press) & ~frames_mask) < presses_to_free * one_press) return done();
    break_free:
        BLOCK(0x80110584, 6);
        s0 = 1;
        self->flags() = ActorFlag::active;
        // This keeps the trailing bits and clears the rest of flags_177, not the other way round.
        self->flags_177() &= trailing;
        CALL(resident_80054198(self), 0x8011059C, 5);
        self->main_state() = Control::steered;
        enter_state(self, Steered::standing);
        return done();
    }
}

Answer struggle() {
    constexpr Frame state_frame{32, 16, s1, ra, s0};
    constexpr Ref<Struggler> self{s1};
    constexpr Int phase{v1}, presses{v1}, wait{a2};

    ROUTINE(0x80110380, 10) {
        state_frame.open();
        self = a0;
        self->flags_177() |= trailing;
        phase = self->sub_state();
        PASS(0x801103A8, 3, phase != starting);
        PASS(0x801103B4, 2, phase > struggling);
        if (phase > struggling) goto finish;
        // The first call prepares and then goes on as an ordinary one. rest_roll has to be saved
        // before shake first alters the roll.
        if (phase == starting) {
            BLOCK(0x801103BC, 6);
            self->presses() = 0;
            self->rest_roll() = self->rotation_z();
            ++self->sub_state();
        }
        JOIN(0x801103D4, 8);
        presses = ++self->presses();
        // The wait stays at 0x80: the next call makes it 0x81 and it is set back. Left to grow, it
        // would pass 0xFF and carry into the press count as a press that was never made.
        if ((wait = presses & frames_mask) >= longest_wait) {
            BLOCK(0x801103F4, 1);
            wait = longest_wait;
        }
        JOIN(0x801103F8, 7);
        self->presses() = (presses & ~frames_mask) | wait;
        CALL(resident_80056B48(self, 1), 0x80110414, 2);  // the wait is still in a2
        CALL(resident_80055D5C(self), 0x8011041C, 5);
        // Moves the actor 8 units down ahead of resident_8005444C; drift and shake read contact
        // after that call.
        self->y() += ground_pull;
        CALL(resident_8005444C(self), 0x80110430, 4);
        RUN(0x80110440, 0x801104CC, drift(Ref<Player>{self}, 1));
        RUN(0x801104D0, 0x801105B8, shake(self));
        JOIN(0x801105C4, 1);
        JOIN(0x801105C8, 2);
        CALL(resident_80056C00(self, 1), 0x801105D0, 4);
        if (self->contact()) {
            BLOCK(0x801105E0, 2);
            state_6_request_allowed = 1;
        }
    finish:
        JOIN(0x801105E8, 5);
        return state_frame.ret();
    }
}

// ---- finishing the jump that it was struck in ----

constexpr Ref<Player> flier{s0};

/// A nonzero step says that it took no harm.
Answer take_strike() {
    constexpr Int jump{v1};

    SECTION(0x80110660) {
        BLOCK(0x80110660, 4);
        // Has to be read before step is zeroed below.
        if (flier->step() == 0) {
            BLOCK(0x80110670, 4);
            CALL(play_sound(strike_sound, 0, 0), 0x80110680, 4);
            CALL(spawn_effect_at_position(strike_effect, flier->position(), -80), 0x80110690, 1);
        }
        JOIN(0x80110694, 7);
        objects_held = false;
        flier->step() = 0;
        flier->code_61() = 0;
        flier->byte_146() = 0;
        flier->rotation_z() = 0;
        CALL(resident_80053D90(flier), 0x801106B0, 8);
        flier->steering() = flier->flags_14A() = flier->side() + direction_held;
        CALL(resident_object_change_state(flier, Motion::stand, 4), 0x801106D0, 4);
        CALL(allocate_trail(), 0x801106E0, 3);
        if (v0 != 0) {
            BLOCK(0x801106EC, 6);
            set_up_trail(v0.as<Actor>());
        }
        JOIN(0x80110704, 2);
        CALL(resident_800551C4(flier), 0x8011070C, 4);
        // struck_flight has already read its phase, so the sub_state chosen here takes effect on
        // the next call. An actor in neither part of a jump skips the flight and goes straight to
        // recovering.
        if ((jump = flier->jump_phase()) == JumpPhase::rising) {
            BLOCK(0x8011071C, 2);
            flier->sub_state() = rising;
        } else IF (AT(0x80110724, 2, jump == JumpPhase::falling)) {
            BLOCK(0x8011072C, 2);
            flier->sub_state() = falling;
        } else {
            BLOCK(0x80110734, 5);
            flier->jump_phase() = JumpPhase::none;
            flier->main_state() = Control::steered;
            flier->state() = Steered::recovering;
            flier->sub_state() = 0;
        }
        return done();
    }
}

/// Ends in a block of `count` instructions.
Answer fly_on(u32 count) {
    SECTION(0) {
        BLOCK(0x00, 4);
        // The gain in drift needs a nonzero contact, so while the actor is clear of the ground its
        // speed can only fade.
        RUN(0x10, 0x9C, drift(flier, 1));
        JOIN(0xA0, 3);
        CALL(resident_80056B48(flier, 1), 0xAC, 2);
        CALL(resident_80055D5C(flier), 0xB4, count);
        return done();
    }
}

Answer rise() {
    SECTION(0x80110748) {
        RUN(0x80110748, 0x801107FC, fly_on(7));
        // From -0x800 the speed goes to -0x400, then 0, then 0x400. Zero still counts as rising;
        // the call that reaches 0x400 turns to falling and already moves 4 units down.
        if ((flier->vertical_speed() += gravity) > 0) {
            BLOCK(0x80110818, 4);
            flier->jump_phase() = JumpPhase::falling;
            ++flier->sub_state();
        }
        JOIN(0x80110828, 7);
        move_vertically(flier, flier->vertical_speed());
        CALL(resident_800551C4(flier), 0x80110844, 2);
        return done();
    }
}

Answer fall() {
    constexpr Int drop{v0}, fine_y{v1};

    SECTION(0x8011084C) {
        RUN(0x8011084C, 0x80110900, fly_on(9));
        a0 = flier;
        // Capped before the move, so that no call drops the actor further than max_fall_speed
        // allows.
        if ((flier->vertical_speed() += gravity) > max_fall_speed) {
            BLOCK(0x80110924, 2);
            flier->vertical_speed() = max_fall_speed;
        }
        JOIN(0x8011092C, 6);
        drop = flier->vertical_speed() << 8;
        fine_y = flier->fine_y();
        ENTRY(0x80110938, 3);
        flier->fine_y() = fine_y += drop;
        CALL(resident_8005444C(a0.as<Record>()), 0x80110944, 4);
        // Contact is tested after the move and the ground call, so landing is noticed in the call
        // in which it happens; otherwise the fall goes on next time.
        if (!flier->contact()) return done();
        BLOCK(0x80110954, 2);
        CALL(resident_8005314C(flier), 0x8011095C, 2);
        CALL(resident_800551C4(flier), 0x80110964, 9);
        flier->main_state() = Control::steered;
        // The marks of the jump are cleared along with the change to the steered state, so
        // recovering does not begin with the actor still airborne.
        flier->airborne() = false;
        flier->fall_speed() = 0;
        flier->jump_phase() = JumpPhase::none;
        enter_state(flier, Steered::recovering);
        return done();
    }
}

Answer struck_flight() {
    constexpr Frame state_frame{32, 16, s0, ra, s1};
    constexpr Int phase{v1};

    ROUTINE(0x801105FC, 10) {
        state_frame.open();
        flier = a0;
        // Set before the phase is chosen, so it holds for the strike as well as for both parts of
        // the flight.
        flier->flags_177() |= trailing;
        CALL(run_motion_step(flier), 0x80110624, 4);
        s1 = 1;
        phase = flier->sub_state();
        RUN(0x80110634, 0x80110658, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(struck) RUN(0x80110660, 0x80110734, take_strike());
        WHEN(rising) RUN(0x80110748, 0x80110844, rise());
        WHEN(falling) RUN(0x8011084C, 0x80110964, fall());
        JOIN(0x80110988, 5);
        return state_frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80110380, struggle());
BODY(stage_z, func_801105FC, struck_flight());
BODY(stage_z, func_80110FB4, drift_step());
BODY(stage_z, func_8011105C, spawn_trail());
