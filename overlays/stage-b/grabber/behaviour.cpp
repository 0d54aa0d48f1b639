// A grabber's life from set-up to release, and what sets its place, its size and its animation.
#include "game/stage-b/routines.h"
#include "overlays/stage-b/grabber/grabber.h"

namespace stage_b::grabber {
namespace {

constexpr int model_slot = 20;
// Both high offsets count from the spawn y: a spawn y of 0 gives a start at -316 and a height mark
// at -556, which is 240 less than the start.
constexpr int large_head_bank = 20, head_bank = 21, high_start = 316, high_hover = 556;
constexpr Address part_table = 0x801415BC, animations = 0x80144A98;

constexpr Table<u8> head_models{0x80141AF4};  // by animation
constexpr Table<u32> running_cases{0x8010A120}, struck_cases{0x8010A138};

constexpr Routine perch{0x8012D05C};

// Shared by behave and place; animate also keeps a value in s2 and so opens a wider frame of its
// own.
constexpr Frame frame{32, 16, s0, s1, ra};

// Either value being nonzero is enough. The running state then stops before its motion step, while
// the struck state leaves out the fall and still runs its other cases.
bool holds_still() { return objects_held || object_gate_byte; }

Answer set_up(Ref<Grabber> self) {
    constexpr Int refused{v0};

    SECTION(0x8012CC48) {
        CALL(resident_800519E0(self, part_count, resource_ptr_table[model_slot], part_table), 0x8012CC48, 9);
        // A refusal leaves before the main state is advanced, so the next call of behave finds the
        // grabber still in set-up and tries again.
        if (refused) return done();
        self->flags_0B() = 15;
        self->resource() = resource_ptr_table[animation_slot];
        // With no blend this leaves the sequence phase at a full turn; place then sets it to 0, so
        // the two calls cannot change places without changing the first phase.
        CALL(routine::animate(self, Animation::perch, 0), 0x8012CC6C, 2);
        CALL(routine::place(self), 0x8012CC74, 12);
        self->contact_probe_reach() = 200;
        self->ground_reach() = 90;
        self->zone_window_low() = 3;
        self->zone_window_high() = 4;
        ++self->main_state();
        return done();
    }
}

/// Answers whether the model is to be brought up to date.
Answer run(Ref<Grabber> self) {
    constexpr Int state{v1};

    SECTION(0x8012CCAC) {
        CALL(test_visibility_by_zone_choice(self), 0x8012CCAC, 15);
        // The count is tested before it is lowered: a value of 3 skips the motion step, the states
        // and the clearing of the contact bytes on three calls, and the fourth goes on.
        if (const u8 time = self->skip_countdown()) {
            self->skip_countdown() = time - 1;
            goto draw;
        }
        if (holds_still()) return done(false);
        CALL(run_motion_step(self), 0x8012CCF0, 26);
        // v0 holds the motion step's result just until the register is reused, so it is stored
        // before the phase is advanced.
        self->animation_status() = v0;
        advance_sequence_phase(self);
        // This comes after the advance, so a restarted animation begins at phase 0 and not one
        // step in.
        if (self->animation_status() == animation_restarted) self->sequence_phase() = 0;
        // The bound guards the jump table. A state past it runs no state routine, but the contact
        // bytes are still cleared and the cue sound may still play.
        if ((state = self->state()) < running_state_count) {
            JUMP(running_cases[state])
            CASE(0x8012CD58, 2) CALL(perch(self), 0x8012CD60, 2);
            CASE(0x8012CD68, 2) CALL(routine::rise(self), 0x8012CD70, 2);
            CASE(0x8012CD78, 2) CALL(routine::patrol(self), 0x8012CD80, 2);
            CASE(0x8012CD88, 2) CALL(routine::descend(self), 0x8012CD90, 2);
            CASE(0x8012CD98, 2) CALL(routine::swoop(self), 0x8012CDA0);
            END_JUMP
        }
        BLOCK(0x8012CDA0, 16);
        // Cleared after the state routine, which can therefore still read the contacts gathered
        // before this call.
        clear_contact_bytes(self);
        if (!self->visible()) return done(false);
        if (cue_sound_sequences[self->sequence()] && frame_counter_at_1(self))
            CALL(play_sound(Sound::id_143, 0, 0), 0x8012CDF4);
    draw:
        BLOCK(0x8012CDF4, 3);
        // Visibility is read here again because the countdown path arrives without having tested
        // it.
        return done(self->visible());
    }
}

/// Answers likewise.
Answer run_struck(Ref<Grabber> self) {
    constexpr Int gone{v0}, state{v1};

    SECTION(0x8012CE08) {
        CALL(test_visibility(self), 0x8012CE08, 12);
        if ((state = self->state()) < struck_state_count) {
            JUMP(struck_cases[state])
            CASE(0x8012CE38, 9) {
                // A hold delays just the fall itself; the contact bytes are still cleared and the
                // visibility still answered.
                if (!holds_still()) {
                    BLOCK(0x8012CE5C, 2);
                    CALL(routine::fall(self), 0x8012CE64, 2);
                }
            }
            CASE(0x8012CE6C, 2) CALL(routine::be_held(self), 0x8012CE74, 2);
            CASE(0x8012CE7C, 4) {
                CALL(test_for_end(self, 0, 0), 0x8012CE8C, 6);
                if (gone) {
                    // The new main state takes effect on the next call of behave, which has
                    // already chosen its branch for this one. The contact bytes are left as they
                    // are.
                    self->main_state() = Life::released;
                    return done(false);
                }
                // Written before the call below, so the knocked-away routine runs in this same
                // call and finds its own state in place.
                self->state() = Struck::knocked_away;
                JOIN(0x8012CEA4, 2);
                CALL(routine::be_knocked_away(self), 0x8012CEAC);
            }
            ALSO(0x8012CEA4);
            ALSO(0x8012CEAC);
            END_JUMP
        }
        BLOCK(0x8012CEAC, 5);
        clear_contact_bytes(self);
        return done(self->visible());
    }
}

Answer behave() {
    constexpr Ref<Grabber> self{s0};
    constexpr Int life{s1};

    ROUTINE(0x8012CBD4, 14) {
        frame.open();
        self = a0;
        SELECT(life = self->main_state())
        WHEN(Life::set_up) RUN(0x8012CC48, 0x8012CC74, set_up(self));
        WHEN(Life::running) {
            RUN(0x8012CCAC, 0x8012CDF4, run(self));
            if (passed()) CALL(resident_800518FC(self), 0x8012CEC8);
        }
        WHEN(Life::state_2) {
            RUN(0x8012CE08, 0x8012CEAC, run_struck(self));
            if (passed()) CALL(resident_800518FC(self), 0x8012CEC8, 2);
        }
        WHEN(Life::released) {
            // The effect on its head gets a frame in which to let go of the record.
            if (self->flags_1B() & end_held) {
                // The main state stays at released, so the next call comes back here and, with the
                // flag clear, releases the actor.
                self->flags_1B() &= ~end_held;
            } else {
                CALL(release_actor(self), 0x8012CEF4);
            }
        }
        BLOCK(0x8012CEF4, 5);
        return frame.ret();
    }
}

// Must run before take_starting_pose, which works out the height mark, and for a high start the
// new y, from the y set here. The variant indexes the table without a range check.
void move_to_spawn_point(Ptr<Grabber> self) {
    const Ptr<Spot> spot = spawn_points[self->variant()];
    self->x() = spot->x();
    self->y() = spot->y();
    self->z() = spot->z();
}

/// The large one faces against the path.
void take_starting_pose(Ptr<Grabber> self) {
    self->rotation_x() = 0;
    self->pitch() = 0;
    self->hold_mark() = HoldMark::none;
    self->sequence_phase() = 0;
    const bool reversed = is_large(self);
    const u16 along = ref_heading;
    self->reversed() = reversed;
    self->heading() = (along + (reversed ? half_turn : 0)) & angle_mask;
    // Starting with the target equal to the heading leaves no turn to be made.
    self->target_heading() = self->heading();
    if (starts_high(self)) {
        // The spawn y is kept in a local because self's y is overwritten before the height mark is
        // worked out from it.
        const s16 y = self->y();
        self->y() = y - high_start;
        self->height_mark() = y - high_hover;
    } else {
        self->height_mark() = self->y() - hover_height;
    }
    self->target_pitch() = 0;
    // Forgets the model that animate recorded, so the next animate sets the head model again
    // unless its table entry is 0.
    self->last_model_id() = 0;
}

Answer place() {
    constexpr Ref<Grabber> self{s0};

    ROUTINE(0x8012CF08, 14) {
        frame.open();
        self = a0;
        s1 = 1;
        self->flags() = ActorFlag::active;
        self->skip_countdown() = 0;
        clear_contact_bytes(self);
        CALL(routine::set_size(self, 60, usual_top, usual_depth), 0x8012CF40, 25);
        move_to_spawn_point(self);
        CALL(resident_8004766C(self), 0x8012CFA4, 2);
        CALL(resident_80049760(self), 0x8012CFAC, 34);
        take_starting_pose(self);
        return frame.ret();
    }
}

/// Starts an animation, with the wing phase set to come round to 0 as the blending ends.
Answer animate() {
    constexpr Frame wide_frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Grabber> self{s1};
    // The animation and the model share s0: once the model is loaded the animation index is gone,
    // so the sequence and its phase are written first.
    constexpr Int animation{s0}, model{s0}, blend{s2};
    constexpr Ref<Part> head{a0};

    ROUTINE(0x8012F41C, 13) {
        wide_frame.open();
        self = a0;
        animation = a1;
        blend = a2;
        if (blend == 0) {
            CALL(start_animation(self, animations, animation), 0x8012F450, 2);
        } else {
            CALL(resident_80077CFC(self, animations, animation, s16(blend)), 0x8012F474);
        }
        BLOCK(0x8012F474, 20);
        self->sequence() = animation;
        // The phase starts short by what the blend will add: with a blend of 6 and a rate of 100
        // it begins 600 before a full turn and reaches it after six steps.
        self->sequence_phase() = full_turn - mul(blend, phase_rates[animation]);
        model = head_models[animation];
        // The head model is set just when it differs from the last one, and its bank depends on
        // the grabber's size.
        if (self->last_model_id() != model) {
            head = self->part_2();  // read before the kind
            CALL(set_part_model(head, is_large(self) ? large_head_bank : head_bank, model), 0x8012F4E0, 1);
            self->last_model_id() = model;
        }
        JOIN(0x8012F4E4, 6);
        return wide_frame.ret();
    }
}

/// What the large one has over the others: half as much again.
s32 extra_size(Ptr<Grabber> self, s32 length) { return is_large(self) ? length >> 1 : 0; }

/// A negative argument changes nothing, and a negative depth keeps the top too.
Answer set_size() {
    constexpr Ref<Grabber> self{a0};
    constexpr Int reach{a1}, top{a2}, depth{a3}, plain_height{a1};

    ROUTINE(0x8012F690, 20) {
        if (reach >= 0) {
            self->reach() = reach + extra_size(self, reach);
            // Doubles the stored reach, so the extra size is already in it: a reach of 60 gives 90
            // and 180 for a large one.
            self->half_82() = 2 * self->reach();
        }
        if (depth < 0) return ret();
        if (top >= 0) {
            BLOCK(0x8012F6EC, 3);
            self->vertical_offset() = top + extra_size(self, top);
        }
        JOIN(0x8012F6F8, 11);
        // Uses the stored offset, so a negative top with a depth of 0 or more builds the height on
        // the offset of an earlier call. Writing a1 is harmless to the reach, which is finished
        // with.
        plain_height = u16(self->vertical_offset()) + depth;
        self->height() = plain_height;  // stored plain first, then once more when the grabber is large
        // The offset already holds its own extra, so just the depth's half is added: top 40 and
        // depth 60 give 60 + 60 + 30 = 150 for a large one.
        if (is_large(self)) self->height() = plain_height + (depth >> 1);
        return ret();
    }
}

}  // namespace
}  // namespace stage_b::grabber

BODY(stage_b, func_8012CBD4, grabber::behave());
BODY(stage_b, func_8012CF08, grabber::place());
BODY(stage_b, func_8012F41C, grabber::animate());
BODY(stage_b, func_8012F690, grabber::set_size());
