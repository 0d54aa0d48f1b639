// The two computed arcs of the multi-phase object: an arc toward the main actor or away from it, with horizontal
// movement and a sine hold, and one without either; both end in a run to contact.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

// The arc and the hold leave by incrementing the sub-state, so the order of these values is the
// order of the phase.
enum ArcStep : u8 { arc_set_up, arc, sine_hold, arc_run_to_contact };
enum ArcWithoutHorizontalStep : u8 {
    without_horizontal_set_up,
    without_horizontal_arc,
    without_horizontal_run_to_contact
};

constexpr int entry_3 = 3;
/// The frame count d: this less 3 × level + 1 (at most 19) and less the game-wide word.
constexpr int arc_frames = 32, level_frames_cap = 19;
// Dividing fixed values by the frame count keeps speed times frames nearly constant: fewer frames
// give a faster arc of about the same size. With 25 frames the y speed is 215040 / 25 = 8601 and
// the horizontal speed 102400 / 25 = 4096; with 13 frames they are 16541 and 7876.
constexpr int y_speed_dividend = 0x34800, speed_dividend = 0x19000, speed_limit_0x7FFF = 0x7FFF;
constexpr int sine_hold_frames = 60, hold_angle_step = 128, hold_scale = 128;

constexpr Ref<PhaseObject> self{s0};
constexpr Int answer{v0};
// n and d are one register, so n is gone once d is computed. count_frames hands its results back
// in d and y_or_dividend, which the callers divide at once.
constexpr Int n{a1}, d{a1}, y_or_dividend{a0}, y_speed{a2}, horizontal_speed{a3}, speed{v1};

/// The frame count of an arc, from the level in the caller's block.
Answer count_frames() {
    SECTION(0x20) {
        n = 3 * self->level() + 1;
        // The cap acts from level 7 on, where 3 × 7 + 1 = 22 becomes 19; level 6 gives exactly 19.
        // With a game-wide word of 0, level 2 gives 32 - 7 = 25 frames, and no level gives fewer
        // than 13.
        if (n >= level_frames_cap + 1) {
            BLOCK(0x20, 1);
            n = level_frames_cap;
        }
        JOIN(0x24, 9);
        d = arc_frames - frame_shortening - n;
        y_or_dividend = y_speed_dividend;
        return done();
    }
}

/// The run to contact: y moves by the y speed and the speed by the y acceleration, held at 0x7FFF where the sum
/// would wrap, until its contact bits are set; there its phase ends. Its first block, of 11
/// instructions, is the caller's.
Answer run_to_contact() {
    SECTION(0x2C) {
        y_speed = self->y_speed();
        y_or_dividend = self->fine_y();
        self->y_speed() = speed = y_speed + self->y_acceleration();
        // The position moves by the speed read before the acceleration was added, so the new speed
        // first counts on the next call.
        self->fine_y() = y_or_dividend + y_speed * 256;
        // Where the sum would wrap, the speed stays at 0x7FFF.
        if (s16(speed) <= 0) {
            BLOCK(0x2C, 2);
            // The run starts with a positive speed and a positive acceleration, so a 16-bit sum of
            // 0 or less can only come from wrapping: 32700 + 688 = 33388 reads as -32148. Without
            // the limit the object would turn and move the other way.
            self->y_speed() = speed_limit_0x7FFF;
        }
        JOIN(0x34, 2);
        RUN(0x3C, 0xD4, contact_test(self));
        BLOCK(0xDC, 4);
        // Without contact the sub-state stays as it is and the next call repeats the run, with no
        // limit on the number of calls.
        if (!self->contact()) return done();
        BLOCK(0xEC, 8);
        self->state() = recovery_wait;
        // The phases here start at sub-state 0, so this has to be cleared together with the change
        // of state, or the next one would begin in the middle.
        self->sub_state() = 0;
        RUN(0x10C, 0x120, contact_ending(self));
        return done();
    }
}

Answer computed_arc_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    STORES(0x801240E8, 0x801240F0, 0x80124140, 0x801241AC, 0x801241C8, 0x80124238, 0x801242A8, 0x801242B0, 0x801242B4,
           0x801242F4, 0x8012430C, 0x80124314, 0x80124330, 0x80124334, 0x80124340, 0x8012435C, 0x80124374, 0x80124380,
           0x80124394, 0x8012439C, 0x801243BC, 0x801243C8, 0x801243D0, 0x80124408, 0x80124450, 0x80124464, 0x80124468,
           0x80124470, 0x80124490, 0x80124498);
    ROUTINE(0x801240E4, 8) {
        frame.open();
        self = a0;
        if ((step = self->sub_state()) != arc) {
            RUN(0x80124104, 0x8012412C, section::pass_short_tree_of_four(step));
            SELECT(step)
            WHEN(arc_set_up) {
                BLOCK(0x80124134, 4);
                self->sub_state() = arc;
                RUN(0x80124144, 0x801241B0, aim_and_turn(self, entry_3));
                BLOCK(0x801241CC, 8);
                RUN(0x801241EC, 0x801241F0, count_frames());
                RUN(0x80124214, 0x8012422C, checked_divide(y_or_dividend, d));
                JOIN(0x80124230, 8);
                // Each quotient has to be taken before the next checked_divide replaces it. The
                // acceleration is the y speed divided by the frame count a second time: 8601 / 25
                // = 344, which uses up the starting speed in about 25 calls.
                y_speed = quotient();
                self->frame_count() = d;
                speed = speed_dividend;
                a0 = self->frame_count();
                RUN(0x80124250, 0x80124268, checked_divide(speed, a0));
                JOIN(0x8012426C, 6);
                horizontal_speed = quotient();
                RUN(0x80124284, 0x8012429C, checked_divide(y_speed, d));
                JOIN(0x801242A0, 11);
                self->y_speed() = -y_speed;
                self->speed() = horizontal_speed;
                self->y_acceleration() = quotient();
                // The launch call is made only while the object shares the main actor's zone; the
                // arc itself is set up either way.
                if (in_main_actors_zone(self)) {
                    BLOCK(0x801242CC, 3);
                    CALL(resident_80074590(launch_call, 0, value_minus_20), 0x801242D8, 2);
                }
            }
            WHEN(sine_hold) {
                BLOCK(0x80124344, 7);
                // The angle is raised before it is used, so the hold runs from 128 on its first
                // call to 60 × 128 = 7680 on its last.
                CALL(resident_sin(s16(self->hold_phase_angle() += hold_angle_step)), 0x80124360, 9);
                {
                    const s32 offset = answer * hold_scale;
                    const s32 y = self->fine_y();
                    const u16 left = --self->hold_countdown();
                    self->fine_y() = y + offset;
                    // y has already been moved when the countdown is tested, so the sixtieth call
                    // still applies its offset before the step changes.
                    if (left != 0) goto epilogue;
                }
                BLOCK(0x80124384, 7);
                ++self->sub_state();
                // The hold leaves the y speed alone, so the run carries on from the arc's last
                // speed, now with twice the acceleration: 344 becomes 688.
                self->y_acceleration() = 2 * self->y_acceleration();
            }
            WHEN(arc_run_to_contact) {
                BLOCK(0x801243A0, 11);
                RUN(0x801243CC, 0x801244C0, run_to_contact());
            }
            // Set-up ends its call here, so the first movement of the arc comes on the next call.
            goto epilogue;
        }
        BLOCK(0x801242E0, 3);
        CALL(step_and_probe(self, 1), 0x801242EC, 16);
        // The answer is stored before anything else because its register is reused by later calls.
        self->probe_answer() = answer;
        y_speed = self->y_speed();
        y_or_dividend = self->fine_y();
        self->y_speed() = speed = y_speed + self->y_acceleration();
        self->fine_y() = y_or_dividend + y_speed * 256;
        // The arc ends once the speed exceeds one step of acceleration, slightly past the top.
        // From -8601 with 344 per call, the speed is -1 after 25 calls, 343 after 26 and 687 after
        // 27, and only the last passes the test.
        if (self->y_acceleration() < s16(speed)) {
            BLOCK(0x8012432C, 6);
            self->hold_countdown() = sine_hold_frames;
            self->hold_phase_angle() = 0;
            ++self->sub_state();
        }

    epilogue:
        BLOCK(0x801244CC, 4);
        return frame.ret();
    }
}

Answer computed_arc_without_horizontal_movement_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    STORES(0x801244E0, 0x801244E8, 0x80124530, 0x8012459C, 0x801245B8, 0x80124658, 0x80124660, 0x8012466C, 0x801246B0,
           0x801246B8, 0x801246E0, 0x801246E8, 0x80124708, 0x80124714, 0x8012471C, 0x80124754, 0x8012479C, 0x801247B0,
           0x801247B4, 0x801247BC, 0x801247DC, 0x801247E4);
    ROUTINE(0x801244DC, 8) {
        frame.open();
        self = a0;
        // This arc stores no horizontal speed and makes no step_and_probe call while it rises, so
        // only y changes until the run to contact.
        if ((step = self->sub_state()) != without_horizontal_arc) {
            RUN(0x801244FC, 0x8012451C, section::pass_short_tree_of_three(step));
            SELECT(step)
            WHEN(without_horizontal_set_up) {
                BLOCK(0x80124524, 4);
                self->sub_state() = without_horizontal_arc;
                RUN(0x80124534, 0x801245A0, aim_and_turn(self, entry_3));
                BLOCK(0x801245BC, 8);
                RUN(0x801245DC, 0x801245E0, count_frames());
                RUN(0x80124604, 0x8012461C, checked_divide(y_or_dividend, d));
                JOIN(0x80124620, 6);
                y_speed = quotient();
                // The undivided y speed stays in y_speed through this second division, because it
                // is still needed for the negated store below.
                RUN(0x80124638, 0x80124650, checked_divide(y_speed, d));
                JOIN(0x80124654, 11);
                self->frame_count() = d;
                self->y_speed() = -y_speed;
                self->y_acceleration() = quotient();
                if (in_main_actors_zone(self)) {
                    BLOCK(0x80124680, 3);
                    CALL(resident_80074590(launch_call, 0, value_minus_20), 0x8012468C, 2);
                }
            }
            WHEN(without_horizontal_run_to_contact) {
                BLOCK(0x801246EC, 11);
                RUN(0x80124718, 0x8012480C, run_to_contact());
            }
            goto epilogue;
        }
        BLOCK(0x80124694, 15);
        y_speed = self->y_speed();
        y_or_dividend = self->fine_y();
        self->y_speed() = speed = y_speed + self->y_acceleration();
        self->fine_y() = y_or_dividend + y_speed * 256;
        if (self->y_acceleration() < s16(speed)) {
            BLOCK(0x801246D0, 7);
            ++self->sub_state();
            // With no hold in between, the doubling for the run happens here, on the call that
            // ends the arc, and must happen only once.
            self->y_acceleration() = 2 * self->y_acceleration();
        }

    epilogue:
        BLOCK(0x80124818, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_801240E4, stage_z::phase_object::computed_arc_body());
BODY(stage_z, func_801244DC, stage_z::phase_object::computed_arc_without_horizontal_movement_body());
