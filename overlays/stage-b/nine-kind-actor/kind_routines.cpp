// Three kind routines of the nine-kind actor: one turns its first angle, one turns its two parts in opposite
// directions, and one turns part 1 down once the progress byte allows it.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/nine-kind-actor/nine_kind_actor.h"

namespace stage_b_nine_kind_actor {
namespace {

// Runs three small machines that turn an actor's angle or its parts, one step for each call. The
// first two share this enum: state 0 looks at a progress byte and either starts a slow speed-up or
// goes straight to full speed, so an actor set up late is already turning. The third waits for one
// progress value, turns part 1 down and writes the next value, then waits for a third before it
// rests. Each entry routine picks a state handler and then runs a common tail, which sets byte_01
// whatever the state. The speed-ups and repeated effects are paced by the counter at
// scratch_1F80017C.
enum MachineState { checking_progress, speeding_up, at_full_speed };

// ---- turning the first angle ----

struct AngleTurner : NineKindActor {
    FIELD(u8, threshold_choice, 0xBF)  // which threshold the angle waits for: 0 or 1
};

// The speed reaches 64 after 32 steps of 2, and those steps turn the angle by 2 + 4 + ... + 64 =
// 1056.
constexpr int angle_acceleration = 2, full_angle_speed = 64;
// The two lie 2048 apart, and the angle falls towards the first and wraps round to the second.
constexpr int threshold_1792 = 1792, threshold_3840 = 3840;  // the thresholds of threshold_choice 0 and 1

Call play_sound_24() { return resident_80074590(24, 20, -35); }

/// At each of the two thresholds.
Answer sound_when_due(Ref<AngleTurner> self) {
    // Needs the angle already masked. The angle falls, so choice 0 waits for 1792 or less and
    // choice 1 for the wrap to 3840 or more. Flipping the choice keeps the sound from repeating on
    // each run that the angle stays beyond a threshold.
    SECTION(0x8011A4F4) {
        if (!self->threshold_choice()) {
            BLOCK(0x8011A4F4, 5);
            if (self->first_angle() > threshold_1792) return done();
            BLOCK(0x8011A508, 3);
            CALL(play_sound_24(), 0x8011A514, 2);
            self->threshold_choice() = true;
        } else {
            BLOCK(0x8011A51C, 5);
            if (self->first_angle() < threshold_3840) return done();
            BLOCK(0x8011A530, 3);
            CALL(play_sound_24(), 0x8011A53C, 1);
            self->threshold_choice() = false;
        }
        return done();
    }
}

Answer speed_up_angle(Ref<AngleTurner> self) {
    constexpr Int speed{v1};

    SECTION(0x8011A434) {
        // The second test is reached only if the progress byte is high enough. Even counter values
        // are skipped, so the speed grows on odd ones alone.
        IF (AT(0x8011A434, 7, progress_800BF9BB < turning_begins), OR(0x8011A450, 6, scratch_1F80017C % 2 == 0))
            return done();
        BLOCK(0x8011A468, 9);
        speed = self->turning_speed() += angle_acceleration;
        self->first_angle() -= speed;
        speed = self->turning_speed();  // read again for the tests
        if (speed >= full_angle_speed) {
            BLOCK(0x8011A48C, 5);
            ++self->state();
            return done();
        }
        BLOCK(0x8011A4A0, 3);
        if (speed >= full_angle_speed / 2) {
            // Written at speeds 32 to 62, steps 16 to 31. The step that reaches 64 has already
            // returned above.
            BLOCK(0x8011A4AC, 3);
            progress_800BF9BB = value_4_written;
        }
        return done();
    }
}

Answer turn_first_angle() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<AngleTurner> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x8011A3C0, 9) {
        frame.open();
        self = a0;
        state = self->state();
        s1 = 1;
        RUN(0x8011A3E4, 0x8011A404, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(checking_progress) {
            BLOCK(0x8011A40C, 4);
            // A progress byte that is not zero means the speed-up is not to be played, so the
            // actor starts at full speed.
            if (progress_800BF9BB == 0) {
                BLOCK(0x8011A41C, 3);
                self->state() = speeding_up;
                self->turning_speed() = 0;
            } else {
                BLOCK(0x8011A428, 1);
                self->state() = at_full_speed;
            }
            JOIN(0x8011A42C, 2);
            self->threshold_choice() = false;
        }
        WHEN(speeding_up) RUN(0x8011A434, 0x8011A4AC, speed_up_angle(self));
        WHEN(at_full_speed) {
            BLOCK(0x8011A4B8, 4);
            self->first_angle() -= full_angle_speed;
        }
        JOIN(0x8011A4C8, 1);
        JOIN(0x8011A4CC, 6);
        self->byte_01() = true;
        // Brings an angle that fell below zero back to the high end. It must come before
        // sound_when_due(), whose second threshold waits for that wrap.
        self->first_angle() &= angle_mask;
        CALL(resident_800517F8(self), 0x8011A4E4, 4);
        RUN(0x8011A4F4, 0x8011A53C, sound_when_due(self));
        JOIN(0x8011A540, 5);
        return frame.ret();
    }
}

// ---- turning the two parts in opposite directions ----

constexpr int full_parts_turning_speed = 12, part_range = 120;

Answer turn_parts_opposite_ways() {
    constexpr Ref<NineKindActor> self{a1};
    constexpr Int state{v1};

    ROUTINE(0x8011A554, 5) {
        self = a0;
        state = self->state();
        a0 = 1;
        RUN(0x8011A568, 0x8011A588, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(checking_progress) {
            BLOCK(0x8011A590, 4);
            if (progress_800BF9BB == 0) {
                BLOCK(0x8011A5A0, 3);
                self->state() = speeding_up;
                self->parts_turning_speed() = 0;
            } else {
                BLOCK(0x8011A5AC, 2);
                self->state() = at_full_speed;
            }
        }
        WHEN(speeding_up) {
            // Turns on every fourth counter value only, while at_full_speed turns on each run. The
            // 12 steps add 1 + 2 + ... + 12 = 78.
            IF (AT(0x8011A5B4, 6, progress_800BF9BB >= turning_begins), AND(0x8011A5CC, 5, scratch_1F80017C % 4 == 0)) {
                BLOCK(0x8011A5E0, 9);
                if (++self->parts_turning_speed() >= full_parts_turning_speed) {
                    BLOCK(0x8011A604, 4);
                    // The state moves on but the parts still turn in this run, by the full 12.
                    ++self->state();
                }
                JOIN(0x8011A614, 13);
                self->part(0)->half_3A() += self->parts_turning_speed();
                self->part(1)->half_3A() -= self->parts_turning_speed();
            }
        }
        WHEN(at_full_speed) {
            BLOCK(0x8011A648, 12);
            self->part(0)->half_3A() += full_parts_turning_speed;
            self->part(1)->half_3A() -= full_parts_turning_speed;
        }
        JOIN(0x8011A678, 7);
        // With a base of 1800, a value of 1920 or more goes back to 1800. The excess is dropped:
        // 1878 after the speed-up climbs to 1926 and restarts at 1800, not 1806.
        if (u16(self->part(0)->half_3A()) >= part_turn_base + part_range) {
            BLOCK(0x8011A694, 1);
            self->part(0)->half_3A() = part_turn_base;
        }
        JOIN(0x8011A698, 7);
        // The mirror image for part 1, which falls from 1800 to 1680 and then jumps back.
        if (u16(self->part(1)->half_3A()) <= part_turn_base - part_range) {
            BLOCK(0x8011A6B4, 1);
            self->part(1)->half_3A() = part_turn_base;
        }
        JOIN(0x8011A6B8, 3);
        self->byte_01() = true;
        return ret(1);
    }
}

// ---- turning part 1 down ----

enum TurnDownState { awaiting_progress_4, turning_down, turned_down };

constexpr int sound_149 = 149, effect_36 = 36, effect_1283 = 0x503;
constexpr int step_256 = 256, turn_run_out = 128;  // below 129, the turn has run out

// The two handlers below take no argument. They rely on turn_part_1_down() having put the actor
// into s0 first.
constexpr Ref<NineKindActor> self{s0};
constexpr Ref<Actor> effect{v1};

Answer start_when_due() {
    // Lies at stack offset 16 of the caller's frame, whose saved registers start at 32, so it has
    // the 16 bytes between.
    constexpr LocalRecord<Position> effect_point{16};

    SECTION(0x8011A70C) {
        BLOCK(0x8011A70C, 5);
        if (progress_800BFA00 != progress_4) return done();
        BLOCK(0x8011A720, 4);
        CALL(resident_80074590(sound_149, 15, 0), 0x8011A730, 16);
        copy_words(word(effect_point), self->position(), Position::size);
        // Only the copy on the stack is moved; the actor's own position stays as it is.
        effect_point->x() += 50;
        effect_point->y() += 80;
        CALL(resident_8003116C(effect_36, word(effect_point), -150), 0x8011A770, 3);
        effect = v0;
        // The request can answer 0, and then there is no record to mark. The state moves on either
        // way.
        if (effect) {
            BLOCK(0x8011A77C, 4);
            raise_byte_28_top_bit(effect);
        }
        JOIN(0x8011A78C, 5);
        ++self->state();
        return done();
    }
}

Answer turn_down() {
    constexpr Int halves_38_3C{v1};

    SECTION(0x8011A7A0) {
        BLOCK(0x8011A7A0, 6);
        // Asks for a new effect on every fourth counter value, while the turn itself goes on each
        // run.
        if (scratch_1F80017C % 4 == 0) {
            BLOCK(0x8011A7B8, 3);
            CALL(resident_8003116C(effect_1283, self->position(), common_8003116C_a2), 0x8011A7C4, 3);
            effect = v0;
            if (effect) {
                BLOCK(0x8011A7D0, 4);
                raise_byte_28_top_bit(effect);
            }
        }
        JOIN(0x8011A7E0, 10);
        // From 4096, 15 steps leave 256 and the 16th leaves 0, which ends the turn. The test is
        // unsigned, so a value below zero would read as a large one; the start has to be one that
        // lands in 0 to 128.
        if (u16(self->part(1)->half_3A() -= step_256) <= turn_run_out) {
            BLOCK(0x8011A808, 10);
            // The actor's address is stored before the progress value that announces the end of
            // the turn.
            progress_800BF860 = self;
            progress_800BFA00 = progress_5;
            --self->byte_08();
            ++self->state();
        }
        JOIN(0x8011A830, 14);
        // One and a half times the base value, cut to a whole number: 4000 gives 6000. It is
        // stored again on each run of the turn.
        halves_38_3C = divide_by<10>(15 * u16(self->base_value()));
        self->part(1)->half_3C() = halves_38_3C;
        self->part(1)->half_38() = halves_38_3C;
        return done();
    }
}

// The three states form an exchange through progress_800BFA00: it starts on progress_4,
// turn_down() writes progress_5, and progress_6, which this machine waits for but does not write,
// lets the actor rest.
Answer turn_part_1_down() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Int state{a0};

    ROUTINE(0x8011A6C4, 8) {
        frame.open();
        self = a0;
        state = self->state();
        RUN(0x8011A6E4, 0x8011A704, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(awaiting_progress_4) RUN(0x8011A70C, 0x8011A78C, start_when_due());
        WHEN(turning_down) RUN(0x8011A7A0, 0x8011A830, turn_down());
        WHEN(turned_down) {
            BLOCK(0x8011A868, 5);
            if (progress_800BFA00 == progress_6) {
                BLOCK(0x8011A87C, 1);
                self->main_state() = MainState::resting;
            }
        }
        JOIN(0x8011A880, 1);
        JOIN(0x8011A884, 1);
        JOIN(0x8011A888, 2);
        self->byte_01() = true;
        CALL(resident_80051844(self), 0x8011A890, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_nine_kind_actor

BODY(stage_b, func_8011A3C0, stage_b_nine_kind_actor::turn_first_angle());
BODY(stage_b, func_8011A554, stage_b_nine_kind_actor::turn_parts_opposite_ways());
BODY(stage_b, func_8011A6C4, stage_b_nine_kind_actor::turn_part_1_down());
