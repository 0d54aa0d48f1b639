// A drive end's active frame: it follows its own member's drive speed, and in a handshake with the
// other end it turns end part 1 at a rate that follows the speed, ticking the faster the higher the speed.
#include "game/compare_tree.h"
#include "game/stage-j/drive.h"

namespace stage_j::drive_end {
namespace {

// The divisor turns the top speed into a round step: 0x1F00 is 7936, and 7936 / 62 is 128 a frame.
// A speed from 0 to 61 gives a step of 0.
constexpr s32 turn_divisor = 62;
// The tick period in frames is ((highest_speed - copy) >> 7) + 7. A speed of 0x200 gives 7424 >> 7
// = 58, so 65 frames; from 0x1F00 up it stays at 7.
constexpr s32 highest_speed = 0x1F00, shortest_period = 7, period_shift = 7;
constexpr s32 tick_call_a0 = 142;

constexpr Ref<DriveEnd> self{s0};
/// The member's speed as this frame read it: the turn takes it, not the copy.
constexpr Int speed{a1};

/// Turns end part 1 by a 62nd of the frame's speed: added while the drive mode is 0, else taken off.
Answer turn_end_part() {
    constexpr Int turn{v1};
    constexpr Ref<EndPart> end_part{v0};

    // The block addresses count from the start of the caller's RUN, because the same steps stand
    // at two places, one for each turning phase. The caller must have self and speed loaded first.
    SECTION(0x00) {
        BLOCK(0x00, 4);
        if (self->drive_mode() != 0) goto mode_nonzero;
        BLOCK(0x10, 13);
        turn = divide_by<turn_divisor>(s16(speed));
        end_part = self->end_part_1();
        // The sum is cut to 16 bits, so the angle wraps and needs no range check.
        end_part->turn_angle() = s16(u16(end_part->turn_angle()) + turn);
        return done();
    mode_nonzero:
        BLOCK(0x44, 12);
        turn = divide_by<turn_divisor>(s16(speed));
        end_part = self->end_part_1();
        end_part->turn_angle() = s16(u16(end_part->turn_angle()) - turn);
        return done();
    }
}

// One end leads the handshake: its own speed takes it out of waiting and it commands the other
// end, which turns until the leader's speed is back at 0. The tail runs in every phase.
Answer drive_end_active_frame() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int phase{v1}, copy{v1}, period{a0}, count{v0};
    constexpr Ref<DriveEnd> other{v1};

    ROUTINE(0x80114784, 10) {
        frame.open();
        self = a0;
        speed = u16(self->own_member()->drive_speed());
        phase = self->end_phase();
        self->speed_copy() = s16(speed);
        RUN(0x801147AC, 0x801147D0,
            section::choose_tree<section::wide_tree_of_three>(phase, EndPhase::turning_by_speed));
        SELECT(verdict())
        WHEN(EndPhase::waiting) {
            BLOCK(0x801147D8, 2);
            // The end's own speed comes before a command: the command is looked at only while the
            // speed is 0.
            if (u16(speed) == 0) goto maybe_commanded;
            BLOCK(0x801147E0, 9);
            other = self->other_end();
            other->drive_command() = drive_stop;
            // The mode picks adding or taking off in turn_end_part, so handing it over makes both
            // ends turn by the same rule.
            other->drive_mode() = self->drive_mode();
            self->end_phase() = EndPhase::turning_by_speed;
            goto tail;
        maybe_commanded:
            BLOCK(0x80114804, 4);
            if (self->drive_command() != drive_stop) goto tail;
            BLOCK(0x80114814, 2);
            self->end_phase() = EndPhase::turning_on_command;
            goto tail;
        }
        WHEN(EndPhase::turning_by_speed) {
            RUN(0x8011481C, 0x80114860, turn_end_part());
            JOIN(0x80114890, 5);
            copy = self->speed_copy();
            if (copy != 0) goto ticking;
            BLOCK(0x801148A4, 4);
            self->end_phase() = EndPhase::waiting;
            // This releases the other end, whose turning_on_command phase lasts until it reads
            // drive_idle.
            self->other_end()->drive_command() = drive_idle;
            goto tail;
        ticking:
            BLOCK(0x801148B4, 2);
            if (copy >= highest_speed) goto shortest;
            BLOCK(0x801148BC, 8);
            period = ((highest_speed - copy) >> period_shift) + shortest_period;
        counted:
            JOIN(0x801148DC, 10);
            count = s16(u16(self->tick_timer() + 1));
            self->tick_timer() = u16(count);
            // The period is worked out anew each frame, so a rise in speed can bring it below the
            // count already reached; the test therefore accepts a count past the period.
            if (count < period) goto tail;
            goto tick;
        shortest:
            BLOCK(0x80114904, 2);
            period = shortest_period;
            goto counted;
        tick:
            BLOCK(0x8011490C, 3);
            CALL(resident_80074590(tick_call_a0, 0, 0), 0x80114918, 2);
            self->tick_timer() = 0;
            goto tail;
        }
        WHEN(EndPhase::turning_on_command) {
            RUN(0x80114920, 0x80114964, turn_end_part());
            JOIN(0x80114994, 5);
            if (self->drive_command() != drive_idle) goto tail;
            BLOCK(0x801149A8, 1);
            self->end_phase() = EndPhase::waiting;
        }
    tail:
        JOIN(0x801149AC, 2);
        CALL(resident_8007778C(self), 0x801149B4, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801149BC, 2);
        CALL(resident_800517F8(self), 0x801149C4);
    finish:
        BLOCK(0x801149C4, 5);
        // The flag is cleared last, after the tail's calls, whether or not the second one ran.
        self->flag_29() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::drive_end

BODY(stage_j, func_80114784, stage_j::drive_end::drive_end_active_frame());
