// The follower's life: its set-up, the phase that it is in, and life state 2, whose selector makes the one-shot call
// or makes it join the list.
#include "game/compare_tree.h"
#include "overlays/stage-z/follower/follower.h"

namespace stage_z::follower {
namespace {

/// Values of the selector in life state 2, which code outside it sets.
enum Selector : u8 { nothing, one_shot, join_2, join_3 };

constexpr int one_shot_a0 = 139, one_shot_a2 = -40, join_a0 = 57;
constexpr u8 byte_0B_on_joining = 15;
enum WaitArgument { flags_set = 0, flags_clear = 3 };  // resident_80041768 a1, by the per-frame flags

// Held in s1 for all the functions below; the body loads it before it runs any of them.
constexpr Ref<Follower> self{s1};

/// A frame of the wait phase: while push_if_in_current_zone answers nonzero, the contact test and resident_80041768.
Answer wait() {
    // The three answers share one register, so each has to be tested before the next call replaces
    // it. The register for one is not loaded here: the body sets it to 1 beforehand.
    constexpr Int byte_816{v0}, answer_8012B118{v0}, answer_80049250{v0}, one{s0};

    SECTION(0x8011E93C) {
        BLOCK(0x8011E93C, 4);
        // A nonzero byte skips the whole wait but not the closing call or the clearing of the
        // flags.
        if ((byte_816 = progress_800BF816) != 0) goto close;
        BLOCK(0x8011E94C, 2);
        CALL(resident_8007778C(self), 0x8011E954, 2);
        CALL(push_if_in_current_zone(self), 0x8011E95C, 2);
        if (!answer_8012B118) goto close;
        BLOCK(0x8011E964, 5);
        a0 = self;
        // A follower that skips the test has a flag set already, so it takes flags_set below.
        if (!(self->frame_flags_29() & skips_contact_test)) {
            BLOCK(0x8011E978, 5);
            self->y() += 16;
            CALL(resident_8004766C(self), 0x8011E98C, 8);
            // With the extents from set-up the last argument is 160 - 64 = 96.
            CALL(resident_80049250(self, 0, s16(u16(self->extents(3)) - u16(self->extents(2)))), 0x8011E9AC, 2);
            // Only an answer of exactly 1 sets the flag, not just a nonzero one.
            if (answer_80049250 == one) {
                BLOCK(0x8011E9B4, 4);
                self->frame_flags_29() |= set_by_contact_test;
            }
        }
        JOIN(0x8011E9C4, 4);
        if (self->frame_flags_29()) {
            BLOCK(0x8011E9E0, 1);
            a1 = flags_set;
        } else {
            BLOCK(0x8011E9D4, 3);
            a1 = flags_clear;
        }
        BLOCK(0x8011E9E4, 2);
        CALL(resident_80041768(self, a1, 4), 0x8011E9EC);
    close:
        BLOCK(0x8011E9EC, 2);
        CALL(resident_800518FC(self), 0x8011E9F4, 3);
        // Both flag bytes last for one frame: they are cleared after their use, on the early exits
        // too.
        self->frame_flags_29() = 0;
        self->frame_flags_5F() = 0;
        return done();
    }
}

/// The start of the join: byte +0x0B, the list link and head, and its place cleared before the count.
void join_list() {
    self->byte_0B() = byte_0B_on_joining;
    // The old head has to be saved in the link before the head is replaced. If A joins and then B,
    // B links to A, which is how B finds its leader when it follows.
    self->list_link() = follower_list_head;
    follower_list_head = self;
    self->list_place() = 0;
}

Answer join() {
    // The bit counter is not set here: the caller puts 0 in a0 before running this section.
    constexpr Int bit{a0}, progress{a1}, one{s0};

    SECTION(0x8011EA58) {
        BLOCK(0x8011EA58, 10);
        progress = progress_flags;
        join_list();
        do {
            JOIN(0x8011EA80, 5);
            // Counts the members that joined earlier. With bits 0 and 2 set the place becomes 2;
            // with none set it stays 0, and that follower trails the main actor.
            if (progress_800BF850 & (1 << (bit & 31))) {
                BLOCK(0x8011EA94, 4);
                ++self->list_place();
            }
            JOIN(0x8011EAA4, 4);
        } while ((bit = bit + 1) < 3);
        BLOCK(0x8011EAB4, 14);
        // The follower's own bit is set after the count, or it would count itself and be one place
        // too far back. The variant must be 0 to 2 for the bit to be among the three counted.
        progress_800BF850 |= 1 << (self->variant() & 31);
        self->motion_table() = stage_z_motion_table;
        CALL(resident_80041718(self, 0, 0), 0x8011EAEC, 6);
        one = 1;
        self->phase() = following;
        // Cleared on leaving life state 2, so a later return to it does not join the list a second
        // time.
        self->selector_05() = nothing;
        self->main_state() = one;
        CALL(resident_8004ED94(join_a0, 66), 0x8011EB04, 2);
        return done();
    }
}

Answer follower_behaviour_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int life_state{v1}, phase{v1}, selector{v1}, one{s0};

    ROUTINE(0x8011E870, 9) {
        frame.open();
        self = a0;
        life_state = self->main_state();
        one = 1;
        RUN(0x8011E894, 0x8011E8C0, section::pass_tree_of_four(life_state));
        SELECT(life_state)
        WHEN(LifeState::set_up) {
            BLOCK(0x8011E8C8, 15);
            self->motion_table() = stage_z_motion_table;
            self->extents(0) = 96;
            self->extents(1) = 192;
            self->extents(2) = 64;
            {
                const u8 reloaded = self->main_state();
                self->kind_active_byte() = one;
                self->extents(3) = 160;
                self->main_state() = reloaded + 1;
            }
        }
        WHEN(LifeState::active) {
            BLOCK(0x8011E904, 4);
            phase = self->phase();
            RUN(0x8011E914, 0x8011E934, section::pass_short_tree_of_three(phase));
            SELECT(phase)
            WHEN(waiting) RUN(0x8011E93C, 0x8011E9F4, wait());
            WHEN(following) {
                BLOCK(0x8011EA00, 2);
                CALL(follow_phase(self), 0x8011EA08, 2);
            }
            WHEN(leaping) {
                BLOCK(0x8011EA10, 2);
                CALL(leap_and_bounce(self), 0x8011EA18);
            }
            BLOCK(0x8011EA18, 4);
            // Tested after the phase has run, so in the follow phase it sees the value just copied
            // from the main actor.
            if (self->byte_01()) {
                BLOCK(0x8011EA28, 2);
                CALL(resident_80076D68(self), 0x8011EA30, 2);
            }
        }
        WHEN(LifeState::one_shot_join) {
            BLOCK(0x8011EA38, 4);
            if ((selector = self->selector_05()) == one_shot) {
                BLOCK(0x8011EB0C, 4);
                if (self->one_shot_done() == 0) {
                    BLOCK(0x8011EB1C, 4);
                    // The selector is 1 here. It stays set, so this flag is what keeps the call
                    // from being made again on later frames.
                    self->one_shot_done() = selector;
                    CALL(resident_80074590(one_shot_a0, 0, one_shot_a2), 0x8011EB2C);
                }
            } else {
                BLOCK(0x8011EA48, 2);
                // Selectors 2 and 3 join in the same way; 0 and values from 4 up do nothing but
                // the calls below.
                if (selector != nothing) {
                    BLOCK(0x8011EA50, 2);
                    a0 = 0;
                    if (selector < 4) {
                        RUN(0x8011EA58, 0x8011EB04, join());
                        // Joining skips resident_800518FC for this frame.
                        goto state_2_tail;
                    }
                }
            }
            BLOCK(0x8011EB2C, 2);
            CALL(resident_800518FC(self), 0x8011EB34, 1);
        state_2_tail:
            JOIN(0x8011EB38, 6);
            // The main actor's byte is copied on each frame of this state, and the two calls are
            // made only while it is nonzero.
            if ((self->byte_01() = main_actor->byte_01()) != 0) {
                BLOCK(0x8011EB50, 2);
                CALL(resident_80076D68(self), 0x8011EB58, 2);
                CALL(resident_80077E7C(self), 0x8011EB60, 2);
            }
        }
        WHEN(LifeState::resident_step) {
            BLOCK(0x8011EB68, 2);
            CALL(resident_8007A624(self), 0x8011EB70);
        }
        BLOCK(0x8011EB70, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::follower

BODY(stage_z, func_8011E870, stage_z::follower::follower_behaviour_body());
