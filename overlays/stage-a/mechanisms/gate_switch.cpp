// The five switches of the sliding gate. Each is set with an item; one of them is fixed to the gate itself.
#include "game/compare_tree.h"
#include "overlays/stage-a/set-pieces/steps.h"

using namespace object_steps;

namespace {

// Runs one switch through its life: gate_switch picks set_up, run or the release by main_state. In
// each running pass, run first lets the switch on the gate follow its mount, then calls sequence
// until that answers true, and last draws and clears the pass's inputs. The sequence advances
// through sub_state, from the use through the two timed poses to the fitted item, or through a
// wait and back to armed when the item is lacking. What has been achieved is kept in
// opening_switch_bits, which set_up reads to choose the model and whether the switch can be used.
struct Switch : Actor {
    // The sequence is called only while this is zero. The pass in which the sequence answers true
    // raises it.
    FIELD(u8, is_set, 0x05)
    FIELD(Ptr<Part>, mount, 0x10)  // of the switch on the gate
};

// Kept in sub_state. The values for armed and reaching must stay neighbours, because answer_use
// goes from one to the other with an increment.
enum Step { armed, reaching, fitting, fitted, flag_clear_wait, awaiting_release, rearming = 99 };
enum Model { empty_model = 62, set_model = 63, gate_model = 64 };

constexpr int on_gate = 2;                              // the variant
// The low five bits must all be set before gate_opened is added, so a full set of 0x1F is stored
// as 0x9F.
constexpr int all_switches = 0x1F, gate_opened = 0x80;  // in opening_switch_bits
// The first two count down to -1, so 45 lasts 46 calls and 30 lasts 31. The last one counts down
// to 0, so its 30 lasts 30 calls.
constexpr int reach_time = 45, fit_time = 30, flag_clear_time = 30;
constexpr int reaching_pose = 114, fitting_pose = 115;

constexpr Routine run_sequence{0x80122280};

// Shared by sequence and gate_switch. As s0 and s1 are saved, sequence can load its own self and
// player without spoiling those of the caller.
constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Ref<Switch> self{s0};
constexpr Ref<MainActor> player{s1};

bool is_on_gate() { return self->variant() == on_gate; }
// Reads the bit that the fitting step records, so a switch that is set up again later comes back
// as already set.
bool was_set_before() { return opening_switch_bits & bit_of(self); }

/// The switch shows its item in place. The variant is read before the part.
Call show_fitted() {
    const int model = is_on_gate() ? gate_model : set_model;
    const Ptr<Part> part = self->part(0);
    return set_part_model(part, model_bank, model);
}

/// With the item, the main actor begins to fit it; without, it calls resident_8004ED94.
Answer answer_use() {
    constexpr Routine spawn_fitted_item{0x801294B4};
    constexpr int switch_event = 59, switch_item = 53, flag_clear_id = 114;

    SECTION(0x80122304) {
        JOIN(0x80122304, 4);
        // The event is cleared at the end of each running pass, so a use has to be noticed in the
        // pass in which it is raised.
        if (self->event() != trigger_value) return done();
        BLOCK(0x80122314, 4);
        if (!progress_800BFAE9) {
            BLOCK(0x8012238C, 5);
            // Without the item the main actor isn't taken over. The switch only waits, then makes
            // itself usable again.
            self->timer() = flag_clear_time;
            CALL(resident_8004ED94(flag_clear_id, 65), 0x801223A0, 3);
            self->sub_state() = flag_clear_wait;
            return done();
        }
        BLOCK(0x80122324, 6);
        self->timer() = reach_time;
        // Relies on sub_state being armed here, which is why the rearming step stores armed before
        // it comes to this code.
        ++self->sub_state();
        CALL(resident_80042354(1, 2), 0x8012233C, 10);
        take_over_main_actor(state_33);
        player->code_61() = 0;
        CALL(change_main_actor_state(reaching_pose, 0), 0x80122364, 2);
        CALL(resident_80040B48(switch_event), 0x8012236C, 3);
        CALL(spawn_fitted_item(self->variant()), 0x80122378, 3);
        CALL(resident_8004D604(switch_item, 1), 0x80122384, 2);
        return done();
    }
}

/// The last switch leaves the scene running, for the gate to take over.
Answer finish_fitting() {
    constexpr Int bits{a0};

    SECTION(0x80122484) {
        BLOCK(0x80122484, 8);
        // This switch's own bit is already among these, since the fitting step stored it one call
        // earlier.
        bits = opening_switch_bits;
        // With four switches set, say 0x17, the test fails and the scene is ended below. The fifth
        // makes it 0x1F, and 0x9F is stored.
        if ((bits & all_switches) == all_switches) {
            BLOCK(0x801224A4, 3);
            opening_switch_bits = bits | gate_opened;
        } else {
            BLOCK(0x801224B0, 4);
            self->flags() = ActorFlag::dealt_with;
            CALL(resident_80042310(bits, area_number.address), 0x801224C0);
        }
        BLOCK(0x801224C0, 2);
        self->sub_state() = armed;
        return done();
    }
}

/// Answers whether the switch has just been set.
Answer sequence() {
    constexpr Int now_set{v0};

    ROUTINE(0x80122280, 18) {
        frame.open();
        self = a0, player = main_actor;
        SELECT(self->sub_state())
        WHEN(rearming) {
            BLOCK(0x801222F8, 3);
            self->sub_state() = armed;
            self->flags() = ActorFlag::active;
            // Goes on to the armed step in the same call, so a use that arrives with the rearming
            // isn't lost.
            goto await_use;
        }
        WHEN(armed) {
        await_use:
            RUN(0x80122304, 0x801223A0, answer_use());
        }
        WHEN(reaching) {
            BLOCK(0x801223AC, 8);
            // The timer is compared after the decrement. Zero still counts as waiting, and the
            // step ends on the call that reaches -1.
            if (--self->timer() != -1) goto not_yet;
            BLOCK(0x801223CC, 8);
            self->timer() = fit_time;
            self->sub_state() = fitting;
            CALL(change_main_actor_state(fitting_pose, 0), 0x801223EC, 2);
        }
        WHEN(fitting) {
            BLOCK(0x801223F4, 8);
            if (--self->timer() != -1) goto not_yet;
            BLOCK(0x80122414, 14);
            self->sub_state() = fitted;
            CALL(show_fitted(), 0x8012244C, 12);
            // Recorded before the fitted step, which counts the bits to find out whether this was
            // the last switch.
            opening_switch_bits |= bit_of(self);
            CALL(play_sound(clunk_sound, 10, 0, area_number.address), 0x8012247C, 2);
        }
        WHEN(fitted) {
            RUN(0x80122484, 0x801224C0, finish_fitting());
            // The only path that answers true; run reacts by not calling the sequence again.
            now_set = true;
            goto finish;
        }
        WHEN(flag_clear_wait) {
            BLOCK(0x801224C8, 8);
            if (--self->timer() != 0) goto not_yet;
            BLOCK(0x801224E8, 7);
            // A switch off the gate is rearmed at once. The one on the gate must first see a call
            // without an event, because ride_gate can raise a new one in every pass while the main
            // actor stays in contact.
            if (!is_on_gate()) goto rearm;
            self->sub_state() = awaiting_release;
        }
        WHEN(awaiting_release) {
            BLOCK(0x8012250C, 4);
            if (self->event()) goto not_yet;
        rearm:
            BLOCK(0x8012251C, 4);
            // The switch spends one call as dealt_with. The next call finds rearming and makes it
            // active again.
            self->flags() = ActorFlag::dealt_with;
            self->sub_state() = rearming;
        }
    not_yet:
        JOIN(0x8012252C, 1);
        now_set = false;
    finish:
        JOIN(0x80122530, 5);
        return frame.ret();
    }
}

// The width is the full extent, twice the reach: a reach of 80 gives 160, and 200 gives 400.
void activate(s32 reach, s32 height) {
    self->reach() = reach;
    self->width() = 2 * reach;
    self->flags() = ActorFlag::active;
    self->top() = height;
    self->height() = height;
}

Answer set_up() {
    constexpr int gate_draw_mode = 16;
    constexpr Int refused{v0};

    SECTION(0x80122598) {
        BLOCK(0x80122598, 4);
        if (is_on_gate()) {
            BLOCK(0x801225A8, 4);
            CALL(resident_80051B70(self, model_bank, gate_model), 0x801225B8, 2);
            // Returning here leaves main_state as it is, so the next call of gate_switch tries the
            // whole set-up again.
            if (refused) return done();
            BLOCK(0x801225C0, 28);
            clear_rotation(self);
            if (!was_set_before()) {
                // Until the item is fitted the part has model 0; show_fitted later puts gate_model
                // back. A switch that was set before keeps gate_model and isn't activated.
                self->part(0)->model() = 0;
                activate(80, 104);
            }
            self->flags_0D() |= own_draw_modes;
            self->part(0)->byte_3F() = gate_draw_mode;
        } else IF (AT(0x80122634, 6, !was_set_before())) {
            BLOCK(0x8012264C, 3);
            CALL(resident_80051B70(self, model_bank, empty_model), 0x80122658, 2);
            if (refused) return done();
            BLOCK(0x80122660, 9);
            activate(200, 256);
            self->is_set() = false;
        } else {
            BLOCK(0x80122684, 3);
            CALL(resident_80051B70(self, model_bank, set_model), 0x80122690, 2);
            if (refused) return done();
            BLOCK(0x80122698, 1);
            self->is_set() = true;
        }
        JOIN(0x8012269C, 6);
        self->contact() = 0;
        self->event() = 0;
        ++self->main_state();
        return done();
    }
}

/// The switch on the gate moves with it, and sees to it itself that the main actor turns to use it.
Answer ride_gate() {
    constexpr int mount_height = 107, blocking_ability = 0x200;
    constexpr Int free{v0}, side{v0};
    constexpr Var<s16> direction{v0};

    SECTION(0x801226C4) {
        BLOCK(0x801226C4, 14);
        // The position is copied before the contact test, so the switch keeps up with the gate
        // even when nobody touches it.
        self->x() = self->mount()->x();
        self->y() = self->mount()->y() - mount_height;
        self->z() = self->mount()->z();
        if (!self->contact()) return done();
        BLOCK(0x801226FC, 5);
        player = main_actor;
        // Any one of these three conditions stops the use: no contact on the main actor's side,
        // the condition bit, or the blocking ability.
        IF (!player->contact(), OR(0x80122710, 5, player->condition() & MainCondition::bit_04),
            OR(0x80122724, 6, progress_800BF89E & blocking_ability))
            return done();
        BLOCK(0x8012273C, 2);
        CALL(resident_8005308C(self), 0x80122744, 2);
        if (!free) return done();
        BLOCK(0x8012274C, 5);
        // Takes effect in this same pass, since run calls the sequence after ride_gate.
        self->event() = trigger_value;
        a1 = self->x();
        a2 = self->z();
        CALL(heading_to_point(player->position(), a1, a2), 0x80122760, 5);
        CALL(resident_turn_direction(direction, player->facing(), 0), 0x80122774, 3);
        player->side() = side;
        return leave_to_callee(resident_80055284(player), 0x80122780);
    }
}

Answer run() {
    constexpr int near_zone = 6, other_near_zone = 15;
    constexpr Int now_set{v0}, zone{v1};

    SECTION(0x801226B4) {
        BLOCK(0x801226B4, 4);
        // Must come before the sequence, which reads the event that this may raise.
        if (is_on_gate()) RUN(0x801226C4, 0x80122774, ride_gate());
        BLOCK(0x80122780, 4);
        if (!self->is_set()) {
            BLOCK(0x80122790, 2);
            CALL(run_sequence(self), 0x80122798, 2);
            if (now_set) {
                BLOCK(0x801227A0, 4);
                ++self->is_set();
            }
        }
        JOIN(0x801227B0, 7);
        zone = scratch_code_byte;
        // In these two zones the visibility test is replaced by forcing the switch into view.
        if (zone == near_zone || zone == other_near_zone) {
            BLOCK(0x801227CC, 4);
            CALL(force_into_view(self), 0x801227DC, 2);
        } else {
            BLOCK(0x801227E4, 2);
            CALL(test_visibility(self), 0x801227EC);
        }
        BLOCK(0x801227EC, 4);
        if (self->visible()) {
            BLOCK(0x801227FC, 2);
            CALL(resident_800517F8(self), 0x80122804);
        }
        BLOCK(0x80122804, 3);
        // Cleared last, after both ride_gate and the sequence have read them. Left standing, an
        // old contact or event would count as a new use in the next pass.
        self->contact() = 0;
        self->event() = 0;
        return done();
    }
}

Answer gate_switch() {
    constexpr Int life{v1};

    ROUTINE(0x80122544, 9) {
        frame.open();
        // set_up and run take no arguments; they find the switch in s0 through self.
        self = a0, s1 = 1;
        life = self->main_state();
        RUN(0x80122568, 0x80122590, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80122598, 0x8012269C, set_up());
        WHEN(Life::running) RUN(0x801226B4, 0x80122804, run());
        WHEN(Life::released) {
            BLOCK(0x80122810, 2);
            CALL(release_actor(self), 0x80122818);
        }
        BLOCK(0x80122818, 5);
        return frame.ret();
    }
}

}  // namespace

// The address matches run_sequence, through which run calls this as a routine with a frame of its
// own.
BODY(stage_a, func_80122280, sequence());
BODY(stage_a, func_80122544, gate_switch());
