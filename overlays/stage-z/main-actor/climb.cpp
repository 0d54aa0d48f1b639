// The main actor climbs up and down a stack of blocks, and hangs from the edge of the top one.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/contacts/contacts.h"
#include "runtime/wide_screen.h"

namespace {

using namespace stage_z_contacts;

// Keeps the main actor attached to a block and moves it up, down or off as the pad asks. climb
// picks a phase by sub_state and reads the pad; placement_step then sets the actor against its
// block, even when it keeps still, so that it follows a block that moves. That step applies the
// stride, searches for a block again, and adopts the one found or lets go. It may write state and
// sub_state itself, so a phase can change from inside the placement as well as from climb. The
// held block, hold_height and hold_mode carry the hold from call to call.
enum Phase { taking_hold, climbing, at_edge };
// Also the index into grab_step_table, where the fast strides follow the first three: downward is
// entry 1, or 1 + 3 = 4 in fast mode.
enum Way { upward, downward, still, way_count };
enum ClimbMotion { leap = 20, hang_from_edge = 24, cling = 64, climb_up = 65, climb_down = 67 };

constexpr int standoff = 64, small_standoff = 32, edge_drop = 16, leap_frames = 8;
constexpr int edge_sound = 4, climb_sound = 5, leap_sound = 29;

// climb calls the placement through this routine, whose body is placement_step_body, bound at the
// end of the file.
constexpr Routine find_block{0x8010F034}, placement_step{0x8011099C};

// ---- one move ----

constexpr Ref<Player> climber{s3};
constexpr Ref<Actor> block{s2};
// face_held_block sets angle and gap, and hold_found_block uses them again for the block that the
// search finds, so nothing in between may change them.
constexpr Int angle{s0}, distance{s1}, grip{s4}, gap{s5}, way{s6};

// Writes no state; a caller that wants the actor standing uses step_off.
void let_go() {
    climber->contact_code() = Hold::none;
    climber->held() = nullptr;
}

Call step_off() {
    let_go();
    climber->state() = Steered::standing;
    climber->sub_state() = 0;
    return resident_object_change_state(climber, Motion::stand, 3);
}

// The angle is the heading plus half a turn, so the actor is put on the side of the block from
// which it faces it.
void take_x(s32 cosine) { climber->x() = block->x() + fixed_mul(distance, cosine); }
void take_z(s32 sine) { climber->z() = block->z() - fixed_mul(distance, sine); }
// Height is kept relative to the block, so a block that rises or sinks takes the climber along.
void take_y() { climber->y() = block->y() + climber->hold_height(); }

/// Takes the held block and the stand-off; answers whether the climber is small, which it reads first.
bool take_held_block() {
    const bool small = is_small(climber);
    block = climber->held();
    // The host takes this constant for a screen offset, so a wide picture holds the climber further off.
    gap = widened_offset(0, standoff);
    return small;
}

Answer face_held_block() {
    SECTION(0x801109FC) {
        BLOCK(0x801109FC, 4);
        if (take_held_block()) {
            BLOCK(0x80110A14, 2);
            // Replaces the gap that take_held_block has just set, so the small climber's stand-off
            // is 32 whatever the width of the picture.
            gap = small_standoff, grip = small_grip_depth;
        } else {
            BLOCK(0x80110A0C, 2);
            grip = grip_depth;
        }
        JOIN(0x80110A1C, 8);
        angle = s16(s7 = u16(climber->heading()) + half_turn);
        CALL(resident_cos(angle), 0x80110A3C, 11);
        distance = block->reach() + gap;
        take_x(answer);
        CALL(resident_sin(angle), 0x80110A68, 12);
        distance = block->reach() + gap;
        take_z(answer);
        return done();
    }
}

/// Upward it stops at the edge, unless another block lies on this one.
Answer take_stride() {
    constexpr Int stride{a1}, edge{v1};

    SECTION(0x80110A98) {
        stride = way;
        if (climber->fast_mode()) {
            BLOCK(0x80110A98, 1);
            stride += way_count;
        }
        JOIN(0x80110A9C, 8);
        stride = grab_step_table[stride];
        PASS(0x80110ABC, 3, way != upward);
        PASS(0x80110AC8, 2, way != upward && way != downward);
        // There is no case for still: hold_height keeps its value, and hold_found_block sets y
        // from it.
        SELECT(way)
        WHEN(upward) {
            BLOCK(0x80110AD0, 12);
            edge = grip - block->vertical_offset();
            // y grows downward, so climbing lowers hold_height. With an edge of -80 and a stride
            // of -6, -78 becomes -84 and is set back to -80. If the block carries another, -84
            // stands, which lets the climber pass on to the upper one.
            IF ((climber->hold_height() += stride) <= edge,
                AND(0x80110B00, 5, !(block->contact() & Stacking::carrying))) {
                BLOCK(0x80110B14, 1);
                climber->hold_height() = edge;
            }
            JOIN(0x80110B18, 7);
            take_y();
            CALL(find_ceiling(climber, 1), 0x80110B34, 2);
        }
        WHEN(downward) {
            BLOCK(0x80110B3C, 8);
            climber->hold_height() += stride;
            take_y();
        }
        return done();
    }
}

/// Answers whether it still holds on: it steps off where it has come down to the ground.
Answer hold_found_block() {
    SECTION(0x80110B74) {
        BLOCK(0x80110B74, 5);
        // The search may have selected a different block from the one held so far, so position,
        // held and y are all taken again from this one.
        block = selected_object_ptr;
        CALL(resident_cos(angle), 0x80110B88, 11);
        distance = block->reach() + gap;
        take_x(answer);
        CALL(resident_sin(angle), 0x80110BB4, 15);
        take_z(answer);
        climber->held() = block;
        take_y();
        // Not asked on the way up, or a climber close to the ground could be put off again before
        // getting clear of it.
        if (way > upward) {
            BLOCK(0x80110BF0, 2);
            CALL(resident_8005444C(climber), 0x80110BF8, 3);
            if (answer & 1) {
                BLOCK(0x80110C04, 7);
                CALL(step_off(), 0x80110C20, 2);
                return done(false);
            }
        }
        BLOCK(0x80110C28, 5);
        if (climber->hold_mode() & Grip::on_edge) {
            BLOCK(0x80110C3C, 4);
            // The sound marks the arrival only, whereas the hanging motion is requested on each
            // call at the edge.
            if (climber->sub_state() != at_edge) {
                BLOCK(0x80110C4C, 3);
                CALL(play_sound(edge_sound, 0, 0), 0x80110C58, 1);
                climber->sub_state() = at_edge;
            }
            JOIN(0x80110C5C, 4);
            CALL(resident_object_change_state(climber, hang_from_edge, 3), 0x80110C6C);
        }
        BLOCK(0x80110C6C, 2);
        return done(true);
    }
}

/// Moves one Way on the held block, then holds whichever block is there. Answers whether it still holds on.
Answer placement_step_body() {
    constexpr Frame frame{56, 16, s3, ra, s7, s6, s5, s4, s2, s1, s0};

    ROUTINE(0x8011099C, 15) {
        frame.open();
        climber = a0, way = a1;
        // A nonzero contact ends the hold at once, before the held block is read.
        if (climber->contact()) {
            BLOCK(0x801109D8, 7);
            CALL(step_off(), 0x801109F4, 2);
            answer = false;
            goto finish;
        }
        RUN(0x801109FC, 0x80110A68, face_held_block());
        RUN(0x80110A98, 0x80110B3C, take_stride());
        JOIN(0x80110B5C, 2);
        CALL(resident_80024AF0(climber), 0x80110B64, 2);
        CALL(find_block(climber), 0x80110B6C, 2);
        if (answer) {
            RUN(0x80110B74, 0x80110C6C, hold_found_block());
            answer = passed();
        } else {
            BLOCK(0x80110C74, 5);
            // No block was found: the hold is dropped, but unlike step_off this writes no state
            // here.
            let_go();
            CALL(resident_80056D44(climber, 0), 0x80110C88, 1);
            answer = false;
        }
    finish:
        JOIN(0x80110C8C, 11);
        return frame.ret();
    }
}

// ---- the state ----

constexpr Ref<Player> self{s0};

// True on one tick in four.
bool sound_is_due() { return (run_pass_count & 3) == 0; }

/// Answers whether it has moved.
Answer follow_steering() {
    constexpr Int steering{v1}, second{a1};

    SECTION(0x80110D64) {
        JOIN(0x80110D64, 2);
        CALL(run_motion_step(self), 0x80110D6C, 6);
        // Up is tested first, so it wins when both directions are held.
        if ((steering = input_bits) & Pad::up) {
            BLOCK(0x80110D84, 3);
            CALL(resident_object_change_state(self, climb_up, 0), 0x80110D90, 3);
            CALL(placement_step(self, upward), 0x80110D9C, 6);
            // Skips just the sound. The move is made and still counts as one, so climb does not
            // place the actor a second time.
            if (!sound_is_due()) return done();
            BLOCK(0x80110DB4, 2);
            second = 3;
        } else IF (AT(0x80110DBC, 3, steering & Pad::down)) {
            BLOCK(0x80110DC8, 3);
            CALL(resident_object_change_state(self, climb_down, 0), 0x80110DD4, 3);
            CALL(placement_step(self, downward), 0x80110DE0, 6);
            if (!sound_is_due()) return done();
            BLOCK(0x80110DF8, 1);
            second = -2;
        } else {
            BLOCK(0x80110E0C, 4);
            CALL(resident_object_change_state(self, cling, 4), 0x80110E1C, 3);
            return done(false);
        }
        JOIN(0x80110DFC, 2);
        CALL(play_sound(climb_sound, second, -60), 0x80110E04, 2);
        return done();
    }
}

Answer leap_off() {
    SECTION(0x80110E38) {
        BLOCK(0x80110E38, 13);
        self->state() = Steered::leaping;
        self->sub_state() = 2;
        self->contact_code() = Hold::none;
        self->step() = 0;
        self->held() = nullptr;
        self->rotation_z() = 0;
        self->timer() = leap_frames;
        CALL(play_sound(leap_sound, 0, 0), 0x80110E6C, 3);
        CALL(resident_80055E28(self, 0), 0x80110E78, 8);
        // Carries the low bit of flags_14A over into steering, added to direction_held.
        self->steering() = (self->flags_14A() & 1) + direction_held;
        CALL(resident_object_change_state(self, leap, 0), 0x80110E98, 2);
        return done();
    }
}

/// Answers whether it has moved on, over the edge or back down.
Answer leave_edge() {
    SECTION(0x80110EA0) {
        BLOCK(0x80110EA0, 2);
        CALL(run_motion_step(self), 0x80110EA8, 6);
        // Up takes it over the edge, and so does a nonzero answer from resident_80055824, which is
        // asked only without up. In the climbing phase that same answer makes it leap off.
        if (!(answer = pad_buttons & Pad::up)) {
            BLOCK(0x80110EC0, 2);
            CALL(resident_80055824(), 0x80110EC8, 2);
        }
        if (answer) {
            BLOCK(0x80110ED0, 4);
            enter_state(self, Steered::climbing_up, at_edge);
            return done(true);
        }
        BLOCK(0x80110EE0, 6);
        if (!(input_bits & Pad::down)) return done(false);
        BLOCK(0x80110EF8, 5);
        self->y() += edge_drop;
        CALL(placement_step(self, downward), 0x80110F0C, 2);
        // Has to follow placement_step, which can write at_edge itself while hold_mode still has
        // on_edge. In the other order the actor could be left in the edge phase.
        self->sub_state() = climbing;
        return done(true);
    }
}

Answer climb() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int phase{s1};

    ROUTINE(0x80110CB8, 10) {
        frame.open();
        self = a0;
        phase = self->sub_state(), s2 = 1;
        RUN(0x80110CE0, 0x80110D04, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(taking_hold) {
            BLOCK(0x80110D0C, 2);
            CALL(resident_80054198(self), 0x80110D14, 5);
            self->surface_flags() = 0;
            // hold_mode decides the first phase. Both ways run on into their phase within this
            // call, so the actor is placed against the block without a call's delay.
            if (self->hold_mode() & Grip::on_edge) {
                BLOCK(0x80110D28, 4);
                CALL(resident_object_change_state(self, hang_from_edge, 3), 0x80110D38, 3);
                self->sub_state() = at_edge;
                goto hang_still;
            }
            BLOCK(0x80110D44, 4);
            CALL(resident_object_change_state(self, cling, 3), 0x80110D54, 4);
            ++self->sub_state();
            goto climb_on;
        }
        WHEN(climbing) {
        climb_on:
            RUN(0x80110D64, 0x80110E1C, follow_steering());
            // Without a move the actor must still be placed, or it would stay behind when its
            // block moves.
            if (!passed()) CALL(placement_step(self, still), 0x80110E28);
            BLOCK(0x80110E28, 2);
            // Asked after the placement, so a leap overrides the state and sub_state that the
            // placement may just have written.
            CALL(resident_80055824(), 0x80110E30, 2);
            if (answer) RUN(0x80110E38, 0x80110E98, leap_off());
        }
        WHEN(at_edge) {
            RUN(0x80110EA0, 0x80110F0C, leave_edge());
            if (!passed()) {
            hang_still:
                BLOCK(0x80110F14, 3);
                CALL(placement_step(self, still), 0x80110F20);
            }
        }
        BLOCK(0x80110F20, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8011099C, placement_step_body());
BODY(stage_z, func_80110CB8, climb());
