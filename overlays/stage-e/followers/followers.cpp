// Two objects that follow the record that their parent links to: a plain one, and one that first waits for bit 0x02 of
// progress byte 0x800BFA06 and then runs the seven-step sequence before it settles.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/followers/follower.h"

namespace stage_e_followers {
namespace {

// Both routines fetch the link through the parent, act on their state byte, and then copy the
// link's position in a shared follow step. The sequenced one hands its third state to run_sequence
// once a call and leaves that state when the answer is nonzero. The parent link is read before the
// state is looked at, so it must be valid from the set-up call on.
enum SequencedState : u8 { setting_up, waiting, running_sequence, settled };
enum PlainState : u8 { plain_setting_up, plain_following };

constexpr int awaited_bit = 0x02;  // in progress_800BFA06
constexpr int value_B8 = 6144;
constexpr Routine run_sequence{0x801130CC};

constexpr Ref<Follower> self{s0};
constexpr Ref<LinkRecord> link{s1};

Answer follow_after_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x801132B8, 9) {
        frame.open();
        self = a0;
        link = link_of(self);
        state = self->main_state_05();
        RUN(0x801132DC, 0x80113300, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(setting_up) {
            BLOCK(0x80113308, 14);
            // With the bit already set at the set-up, the follower goes straight to settled and
            // the sequence is never run for it.
            self->main_state_05() = progress_800BFA06 & awaited_bit ? settled : waiting;
            self->kind_active_byte() = 1;
            CALL(resident_8004B354(self, 1), 0x80113340, 6);
            self->half_B8() = value_B8;
            self->half_BA() = value_B8;
            self->half_BC() = value_B8;
        }
        WHEN(waiting) {
            BLOCK(0x80113358, 4);
            if (!(progress_800BFA06 & awaited_bit)) goto follow_step;
            BLOCK(0x80113368, 4);
            self->main_state_05() = running_sequence;
            // run_sequence picks its step by this byte, so it has to start from 0.
            self->sequence_step() = 0;
        }
        WHEN(running_sequence) {
            BLOCK(0x80113378, 2);
            CALL(run_sequence(self), 0x80113380, 3);
            // The answer is 0 while the sequence is under way. The nonzero one raises the state
            // from 2 to 3, which is settled.
            if (!v0) goto follow_step;
            BLOCK(0x8011338C, 3);
            ++self->main_state_05();
        }
    follow_step:
        JOIN(0x80113398, 11);
        follow(self, link);
        CALL(resident_8007778C(self), 0x801133C4, 2);
        if (!v0) goto finish;
        BLOCK(0x801133CC, 2);
        CALL(resident_80051844(self), 0x801133D4, 3);
        // The second argument is the one that the set-up gave to resident_8004B354: 1 here, 0 in
        // the plain follower.
        CALL(resident_8004B374(self, 1), 0x801133E0);
    finish:
        BLOCK(0x801133E0, 5);
        return frame.ret();
    }
}

Answer follow_plainly() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x801133F4, 9) {
        frame.open();
        self = a0;
        link = link_of(self);
        if ((state = self->main_state_05()) == plain_following) goto follow_step;
        BLOCK(0x80113418, 3);
        // States other than 0 and 1 leave at once, without following. The set-up itself runs on
        // into the follow step, so the record has a position from its first call.
        if (state != plain_setting_up) goto finish;
        BLOCK(0x80113424, 7);
        self->main_state_05() = plain_following;
        self->kind_active_byte() = 1;
        CALL(resident_8004B354(self, 0), 0x80113440);
    follow_step:
        BLOCK(0x80113440, 11);
        follow(self, link);
        CALL(resident_8007778C(self), 0x8011346C, 2);
        if (!v0) goto finish;
        BLOCK(0x80113474, 2);
        CALL(resident_8004B374(self, 0), 0x8011347C);
    finish:
        BLOCK(0x8011347C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_followers

BODY(stage_e, func_801132B8, stage_e_followers::follow_after_sequence());
BODY(stage_e, func_801133F4, stage_e_followers::follow_plainly());
