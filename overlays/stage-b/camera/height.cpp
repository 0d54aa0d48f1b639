// How the camera follows the main actor up and down.
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace {

constexpr s32 unit = 1 << 16;

// ---- the target ----

/// The target rests while it lies from `offset` to `offset + slack` below the main actor.
struct Window {
    s32 offset, slack;
};
constexpr Window usual_window{460 * unit, 140 * unit}, small_window{580 * unit, 20 * unit};

constexpr s32 snap_distance = 8 * unit, sink_acceleration = 16 * unit, sink_reset_speed = 80 * unit;
constexpr s32 rise_speed = -22 * unit, rise_acceleration = -11 * unit / 8;
constexpr s32 jump_slack = -256 * unit, jump_rise_speed = -96 * unit;

/// Moves the camera's target toward its window. Answers 1 while it is within.
/// The routine is cut into three bodies and has two more entries, so every view below is part of its interface.
Answer follow_height() {
    constexpr Ref<Camera> self{a0};
    constexpr Ref<MainActor> player{a3};
    constexpr Int player_y{t0}, gap{a1}, slack{a2}, offset{v1}, must_rise{v0}, speed{v1};
    constexpr Int rise_limit{a2}, rise_floor{v1};           // as the rise reads them
    constexpr Address add_v0_and_v1_as_speed = 0x80111E0C;  // within the block that speeds up the sinking

    STORES(0x80111DB0, 0x80111DF4, 0x80111E14, 0x80111E1C, 0x80111E60, 0x80111EA4, 0x80111EBC);
    ROUTINE(0x80111D60, 8) {
        player = main_actor;
        player_y = player->fine_y();
        gap = player_y - self->target()->fine_y();
        if (!(player->status() & MainStatus::bit_8000)) {
            BLOCK(0x80111D80, 3);
            slack = usual_window.slack, offset = usual_window.offset;
        } else {
            BLOCK(0x80111D8C, 2);
            slack = small_window.slack, offset = small_window.offset;
        }
        JOIN(0x80111D94, 3);
        must_rise = false;
        if ((gap += offset) < 0) {
            BLOCK(0x80111DA0, 3);
            must_rise = true;
            if ((gap += slack) >= 0) {
                BLOCK(0x80111DAC, 2);
                self->vertical_speed() = 0;
                return ret(true);
            }
        }

        BLOCK(0x80111DB4, 3);
        if (!u8(must_rise)) {
            BLOCK(0x80111DC0, 3);
            if (gap <= snap_distance) {
                BLOCK(0x80111E18, 2);
                return ret(self->target()->fine_y() = player_y + offset);
            }
            BLOCK(0x80111DCC, 5);
            if ((speed = self->vertical_speed()) > gap) {
                BLOCK(0x80111DE0, 4);
                v0 = sink_reset_speed;
                if (gap < sink_reset_speed) goto close_gap;
                BLOCK(0x80111DF0, 2);
                self->vertical_speed() = v0;
                goto move;
            }
            BLOCK(0x80111DF8, 2);
            if (speed < 0) {
                BLOCK(0x80111E00, 1);
                self->vertical_speed() = 0;
            }
            JOIN(0x80111E04, 5);
            v0 = self->vertical_speed(), v1 = sink_acceleration;
            self->vertical_speed() = v0 = v0 + v1;
            goto move;
        }
        v0 = snap_distance;

        BLOCK(0x80111E20, 4);
        if (!player->jump_phase()) {
            BLOCK(0x80111E30, 4);
            rise_limit = rise_speed;
            if (gap >= rise_limit) goto close_gap;
            BLOCK(0x80111E40, 5);
            if ((speed = self->vertical_speed()) < gap) {
                BLOCK(0x80111E54, 2);
                if (gap > rise_limit) goto close_gap;
                BLOCK(0x80111E5C, 2);
                self->vertical_speed() = rise_limit;
                goto move;
            }
            BLOCK(0x80111E64, 2);
            if (speed > 0) {
                BLOCK(0x80111E6C, 1);
                self->vertical_speed() = 0;
            }
            JOIN(0x80111E70, 4);
            v0 = self->vertical_speed(), v1 = rise_acceleration;
            return jump_to(add_v0_and_v1_as_speed);
        }

        // An ordinary jump leaves the camera where it is.
        BLOCK(0x80111E80, 3);
        v0 = -jump_slack;
        if (gap >= jump_slack) goto finish;
        BLOCK(0x80111E8C, 5);
        rise_floor = jump_rise_speed;
        if ((gap -= jump_slack) > rise_floor) {
        close_gap:
            BLOCK(0x80111EA0, 2);
            self->vertical_speed() = gap;
        } else {
            BLOCK(0x80111EA8, 1);
            self->vertical_speed() = rise_floor;
        }
    move:
        JOIN(0x80111EAC, 5);
        v0 = self->target()->fine_y();
        speed = self->vertical_speed();
        self->target()->fine_y() = v0 = v0 + speed;
    finish:
        JOIN(0x80111EC0, 2);
        return ret();
    }
}

// ---- the view ----

struct HeightStepCamera : Camera {
    FIELD(s32, word_34, 0x34)  // taken off the view matrix's z translation with +0x28
};

constexpr int lowest_target_y = -6450, highest_view_y = -8000, ascent_z = 12500, near_enough = 10;

constexpr Ref<HeightStepCamera> self{s1};
constexpr Ref<MainActor> player{s2};

/// Takes the view an eighth of the way to the target's height, but no higher than a limit that rises with depth.
Answer ease_view_height() {
    constexpr Int ascent{a2}, at_target{a1}, error{v0}, depth{v1};
    constexpr Var<s16> limit{v1};
    constexpr Var<u16> limit_bits{a0};

    SECTION(0x80111F50) {
        BLOCK(0x80111F50, 5);
        ascent = 0;
        if ((depth = player->z()) > ascent_z) {
            BLOCK(0x80111F64, 2);
            ascent = u32(depth - ascent_z) / 2;
        }
        JOIN(0x80111F6C, 11);
        // The limit is read twice, signed for the test and unsigned for the difference.
        limit = view_target->y();
        limit_bits = view_target->y();
        if (limit < highest_view_y - s16(ascent)) {
            BLOCK(0x80111F98, 5);
            at_target = false;
            error = scratch_position_record->y() - (highest_view_y - ascent);
        } else {
            BLOCK(0x80111FAC, 3);
            at_target = true;
            error = scratch_position_record->y() - limit_bits;
        }
        JOIN(0x80111FB8, 5);
        if (!is_between(s16(error), -near_enough, near_enough)) {
            BLOCK(0x80111FCC, 8);
            scratch_position_record->fine_y() -= s16(error) * (unit / 8);
            return done();
        }
        BLOCK(0x80111FEC, 2);
        if (!at_target) {
            BLOCK(0x80111FF4, 5);
            scratch_position_record->y() = highest_view_y - ascent;
        } else {
            BLOCK(0x80112008, 4);
            scratch_position_record->y() = view_target->y();
        }
        JOIN(0x80112018, 4);
        self->arrived() |= CameraArrived::vertically;
        return done();
    }
}

/// The resident camera's frame, with a rule of its own for the height of the view.
Answer follow_under_limit() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<Position> target{s0};

    STORES(0x80111ECC, 0x80111ED8, 0x80111EE0, 0x80111EE8, 0x80111F2C, 0x80111FE8, 0x80112004, 0x80112014, 0x80112024,
           0x8011204C);
    ROUTINE(0x80111EC8, 9) {
        frame.open();
        self = a0;
        player = main_actor;
        CALL(resident_8006D2AC(self), 0x80111EEC, 4);
        target = self->target();
        CALL(resident_8006D960(self, target), 0x80111EFC, 2);
        CALL(resident_8006D654(self), 0x80111F04, 3);
        CALL(resident_8006DA54(self, target), 0x80111F10, 7);
        if (view_target->y() > lowest_target_y) {
            BLOCK(0x80111F2C, 1);
            view_target->y() = lowest_target_y;
        }
        JOIN(0x80111F30, 4);
        IF (!self->byte_76(), AND(0x80111F40, 4, !player->holds_height_step()))
            RUN(0x80111F50, 0x80112018, ease_view_height());
        JOIN(0x80112028, 2);
        CALL(resident_8006D02C(self), 0x80112030, 14);
        // The two words and the new depth are left in v1, a1 and v0, and the view's address in a0, as the game does.
        a0 = scratch_position_record;
        v1 = self->word_28();
        a1 = self->word_34();
        v0 = view_matrix->translation()->z();
        v1 = v1 + a1;
        v0 = v0 - v1;
        view_matrix->translation()->z() = v0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80111D60, follow_height());
BODY(stage_b, func_80111EC8, follow_under_limit());
