// A scripted actor of stage F: it runs resident_80051614 every run until progress_800BFA2C reaches 12, is then put at a
// fixed point and set up again, waits for 13, and follows a point that its parent names until 16, after which it only
// runs resident_8007A624.
#include "game/compare_tree.h"
#include "game/stage-f/sub_kind_actor.h"

namespace stage_f_scripted_actor {
namespace {

// Splits each run between two nested states: the main state picks the set-up, the scripted steps
// or the closing call, and state_1_step picks the work inside the scripted steps. The steps test
// progress_800BFA2C for equality, so an awaited value has to be present while the step that waits
// for it runs. The step that sees 12 sends the actor back through the set-up, which leaves
// state_1_step alone, so the script resumes where that step pointed it. follow_phase makes the
// first following run differ from the later ones.
constexpr u8 scripted_steps = 1;  // the main state between the set-up and the idle state

// triple_88 and the three halves are the same bytes, so the -90 and the zeros that the set-up
// stores lie at the address passed to resident_80051614.
struct ScriptedActor : Actor {
    FIELD(u8, state_1_step, 0x05)  // its step of state 1
    FIELD(u8, follow_phase, 0x06)
    NESTED(ShortVector, triple_88, 0x88)  // its address goes to resident_80051614
    FIELD(s16, half_88, 0x88)
    FIELD(s16, half_8A, 0x8A)
    FIELD(s16, half_8C, 0x8C)
};

/// F, the followed record: its u16 +0x2C, +0x30 and +0x34 are the followed point's x, y and z.
struct FollowedRecord : Record {
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

/// The parent names the record F whose point the actor follows.
struct ScriptedParent : Actor {
    FIELD(Ptr<FollowedRecord>, followed, 0xDC)
};

// The numbers are not the order of play: step 0 hands over to 2, and 2 to 3. The 3 is also stored
// as a main state when the script ends, so renumbering the steps would change where the actor goes
// then.
enum Step : u8 { calling_80051614, following, waiting_to_follow, following_to_the_end };
enum FollowPhase : u8 { first_follow, copying };

// The values of progress_800BFA2C that it waits for.
constexpr u8 placed_value = 12, follow_value = 13, end_value = 16;

constexpr int set_up_a1 = 12, set_up_a2 = 11;
constexpr s16 set_up_half_88 = -90, set_up_heading = 1024;
constexpr s16 placed_x = 8700, placed_y = -2500, placed_z = 13522;
constexpr s32 follow_y_offset = 50;

Answer behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ScriptedActor> self{s0};
    constexpr Ref<ScriptedParent> parent{v1};
    // state and phase share a0, and the code below also stores a0 and a1 under their plain
    // register names. A call or a new write placed before those stores would change what they
    // write.
    constexpr Int state{a0}, step{a1}, phase{a0};

    STORES(0x80117684, 0x8011768C, 0x80117708, 0x80117710, 0x80117714, 0x80117718, 0x8011771C, 0x80117724, 0x8011772C,
           0x80117740, 0x801177B4, 0x801177D0, 0x801177D8, 0x801177E0, 0x801177E8, 0x801177F0, 0x80117810, 0x80117824,
           0x80117840, 0x80117844, 0x80117848, 0x8011784C, 0x80117858, 0x8011786C, 0x80117884, 0x80117898, 0x801178C0,
           0x801178C8);
    ROUTINE(0x80117680, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        v0 = 1;
        if (state == scripted_steps) goto run;
        v0 = s32(state) < 2;
        RUN(0x801176A0, 0x801176CC, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x801176D4, 4);
            v0 = main_actor->flag_6E();
            a0 = self;
            if (v0 != 0) {
                BLOCK(0x801176E4, 2);
                CALL(resident_8004BEC4(self), 0x801176EC, 1);
                a0 = self;
            }
            JOIN(0x801176F0, 3);
            CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x801176FC, 2);
            // A nonzero answer leaves the main state as it is, so the next run begins the whole
            // set-up again, with the flag_6E test and its call.
            if (v0 != 0) {
                v0 = set_up_half_88;
                goto finish;
            }
            BLOCK(0x80117704, 9);
            self->half_88() = set_up_half_88;
            v0 = set_up_heading;
            self->half_8A() = 0;
            self->half_8C() = 0;
            self->half_58() = 0;
            self->half_54() = 0;
            self->heading() = set_up_heading;
            CALL(resident_800517F8(self), 0x80117728, 7);
            // Reached only once the set-up has succeeded, and again on the second set-up.
            // store_record_800BF860 in sequence_steps.cpp writes the same word, so the later of
            // the two writers wins.
            progress_800BF860 = self;
            v0 = self->main_state();
            self->main_state() = v0 = v0 + 1;
            goto finish;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x801178CC, 2);
            CALL(resident_8007A624(self), 0x801178D4);
        }
        goto finish;

    run:
        BLOCK(0x80117744, 4);
        step = self->state_1_step();
        if (step == following) goto follow;
        v0 = s32(step) < 2;
        RUN(0x80117754, 0x80117780, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(calling_80051614) {
            BLOCK(0x80117788, 6);
            v1 = main_actor;
            v0 = main_actor->half_17E() & MainStatus::bits_8200;
            a1 = word(self->triple_88());
            // While either of these bits is set, the run ends before the call and before the
            // progress test, so a 12 goes unnoticed until both are clear.
            if (v0 != 0) goto finish;
            BLOCK(0x801177A0, 6);
            self->byte_01() = v0 = main_actor->byte_01();
            CALL(resident_80051614(self, self->triple_88(), 0, 0), 0x801177B8, 5);
            v1 = progress_800BFA2C;
            v0 = placed_x;
            if (v1 != placed_value) goto finish;
            BLOCK(0x801177CC, 10);
            self->x() = placed_x;
            self->y() = placed_y;
            self->z() = placed_z;
            // The next run repeats the set-up, which puts half_88 and the heading back to -90 and
            // 1024. The step stored next is what keeps the script from starting over at step 0.
            self->main_state() = Life::set_up;
            self->state_1_step() = waiting_to_follow;
            CALL(resident_800517F8(self), 0x801177F4, 2);
            goto finish;
        }
        WHEN(waiting_to_follow) {
            BLOCK(0x801178AC, 5);
            v1 = progress_800BFA2C;
            v0 = following_to_the_end;
            // The new step takes effect on the next run; this one does not follow yet.
            if (v1 == follow_value) {
                BLOCK(0x801178C0, 1);
                self->state_1_step() = v0;
            }
            JOIN(0x801178C4, 2);
            // a0 still holds the main state read at the top, which is 1 on every path to this
            // point, so byte_01 becomes 1.
            self->byte_01() = a0;
            goto finish;
        }
        WHEN(following_to_the_end) {
            BLOCK(0x801177FC, 4);
            v1 = progress_800BFA2C;
            // The run that sees 16 skips the following altogether, so the actor stays at the last
            // point it copied.
            if (v1 != end_value) goto follow;
            BLOCK(0x8011780C, 2);
            // a1 still holds the step, 3 here, and that number becomes the main state.
            self->main_state() = a1;
        }
        goto finish;

    follow:
        BLOCK(0x80117814, 5);
        parent = self->parent();
        phase = self->follow_phase();
        self->byte_01() = v0 = parent->byte_01();
        // The first following run only clears the halves, including the -90 from the set-up, and
        // advances the phase. The position is copied from the next run on.
        if (phase == first_follow) {
            BLOCK(0x8011783C, 8);
            v0 = self->follow_phase();
            self->half_8C() = 0;
            self->half_8A() = 0;
            self->half_88() = 0;
            self->half_58() = 0;
            self->follow_phase() = v0 + 1;
            goto call_800517F8;
        }
        BLOCK(0x80117828, 3);
        v0 = copying;
        if (phase != copying) {
            BLOCK(0x80117834, 2);
            goto call_800517F8;
        }
        BLOCK(0x8011785C, 16);
        self->x() = parent->followed()->x();
        // The sum works on the 16-bit pattern, so negative heights come out right: -2500 is read
        // as 63036, plus 50 gives 63086, which is -2450 as a signed halfword.
        self->y() = u16(parent->followed()->y()) + follow_y_offset;
        self->z() = parent->followed()->z();
    call_800517F8:
        JOIN(0x8011789C, 2);
        CALL(resident_800517F8(self), 0x801178A4, 2);
    finish:
        BLOCK(0x801178D4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_scripted_actor

BODY(stage_f, func_80117680, stage_f_scripted_actor::behaviour());
