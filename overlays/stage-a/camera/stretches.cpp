// The three area handlers of the tracker, by the main actor's zone byte: a value at +0x8C,
// or a fixed viewpoint from which it watches the actor.
#include "overlays/stage-a/camera/steering.h"

namespace stage_a_tracker {
namespace {

// The state picks the path through a handler: `starting` presets the scratch point and goes on to
// the zone cases, `running` goes straight to them, and another value leaves the handler with the
// camera untouched.
enum AreaState { starting, running };

// usual_rise is subtracted, as smaller y is higher: an actor at y -5000 gives a viewpoint at
// -5600. case_half_26 replaces the driver's -400 in one stretch of the first handler.
constexpr int glide_speed = 224, usual_rise = 600, case_half_26 = -700;

/// The case blocks of an area handler, for `count` zones from `first` on.
struct ZoneCases {
    Table<Address> table;
    u32 first, count;
};

// The ranges are zones 1 to 37, 4 to 41 and 1 to 44. A count has to match its table, since
// find_case checks the index against nothing else before the jump.
constexpr ZoneCases first_handler_cases{{0x801095BC}, 1, 37}, second_handler_cases{{0x80109654}, 4, 38},
    third_handler_cases{{0x801096EC}, 1, 44};

constexpr Ref<Camera> self{s0};
constexpr Ref<MainActor> player{s1};
// These five names share register v1, so storing to one destroys the others. That is why find_case
// reads the zone byte afresh, and why x has to be used up before y is loaded.
constexpr Int state{v1}, zone{v1}, case_index{v1}, x{v1}, y{v1};

// Has to run first in a handler: the helpers below take `self` and `player` from the registers it
// fills, not as arguments.
void open_routine() {
    tracker_frame.open();
    self = a0, player = a1;
    state = self->area_state();
}

/// Lets go of the camera, and answers whether the zone has a case that may take it again.
bool find_case(const ZoneCases& cases) {
    // Both are cleared before a case runs, so a case that declines, such as one whose actor is out
    // of range, leaves the camera released without code of its own.
    self->follow_flags() = 0;
    self->mode() &= ~steered_by_area;
    // The comparison is unsigned, so one test covers both ends: with first = 1 and count = 37,
    // zone 0 wraps to 0xFFFFFFFF and fails, and zone 38 gives 37 and fails too.
    return word(case_index = player->zone() - cases.first) < cases.count;
}

void setting_case(s32 value) {
    constexpr int setting_flags = 64;
    self->follow_flags() = setting_flags;
    self->half_8C() = value;
}

void take_over() { self->mode() |= steered_by_area; }
Call look_at_target() { return look_at(self, self->target()); }

Call watch_player() {
    take_over();
    copy_point(self->target(), player->position());
    return look_at_target();
}

/// As watch_player, after take_over and with a target x that the caller has set.
Call watch_player_height_and_depth() {
    self->target()->y() = player->y();
    self->target()->z() = player->z();
    return look_at_target();
}

/// Blocks 2, `count`: RUN(first, first + 8, ...).
Answer glide_to_viewpoint(int count) {
    SECTION(0) {
        // `viewpoint` has to be placed before this runs. A zero answer means that the view is
        // still on its way, and `arrived` then stays as it was.
        CALL(move_view(glide_speed), 0x00, 2);
        if (v0) {
            BLOCK(0x08, count);
            self->arrived() = CameraArrived::fully;
        }
        return done();
    }
}

// ---- the first area handler ----

/// On its first run a handler may preset the scratch point from a fixed position chosen by the zone byte. Likewise in
/// the other handlers.
Answer preset_first_handler() {
    SECTION(0x80113E14) {
        BLOCK(0x80113E14, 6);
        // Set before the zone is looked at, so the preset is spent on the first run even when the
        // zone has no point here.
        self->area_state() = running;
        // The points for zones 1, 5 and 37 share x and z with viewpoints of the cases below, which
        // shortens the glide when that viewpoint is the one in use. Another zone leaves the
        // scratch point as it was.
        if ((zone = player->zone()) == 1) {
            BLOCK(0x80113E2C, 7);
            place(scratch_point, 5759, player->y() - usual_rise, 8729);
        } else IF (AT(0x80113E48, 2, zone == 5)) {
            BLOCK(0x80113E50, 6);
            place(scratch_point, 12031, player->y() - usual_rise, 2844);
        } else {
            BLOCK(0x80113E78, 2);
            if (zone != 37) return done();
            BLOCK(0x80113E80, 7);
            place(scratch_point, 6335, -5842, 9533);
            return done();
        }
        JOIN(0x80113E68, 4);
        return done();
    }
}

// The order is preset, zone lookup, case, glide. A case that wants the view moved fills
// `viewpoint` and goes to `glide`; one that does not apply goes to `finish`. The other two
// handlers have the same shape.
Answer area_handler_0() {
    ROUTINE(0x80113DDC, 9) {
        open_routine();
        if (state == starting) {
            RUN(0x80113E14, 0x80113E80, preset_first_handler());
        } else IF (AT(0x80113E00, 3, state != running)) {
            BLOCK(0x80113E0C, 2);
            goto finish;
        }
        JOIN(0x80113E9C, 10);
        if (!find_case(first_handler_cases)) goto finish;
        BLOCK(0x80113EC4, 7);
        JUMP(first_handler_cases.table[case_index])
        CASE(0x80113EE0, 5) {
            // From x 7209 on, the case gives up before take_over, so the camera stays released for
            // this pass.
            if (player->x() >= 7209) goto finish;
            BLOCK(0x80113EF4, 14);
            CALL(watch_player(), 0x80113F2C, 12);
            place(viewpoint, 5759, player->y() - usual_rise, 8729);
            goto glide;
        }
        CASE(0x80113F5C, 5) {
            if (player->x() < 12801) goto finish;
            BLOCK(0x80113F70, 14);
            CALL(watch_player(), 0x80113FA8, 11);
            place(viewpoint, 12031, player->y(), 2844);
            goto glide;
        }
        CASE(0x80113FD4, 5) setting_case(1746);
        CASE(0x80113FE8, 5) setting_case(1408);
        CASE(0x80113FFC, 5) {  // the side path
            // The path is cut by x: 7000 gets the first viewpoint, 8000 the second, 8500 leaves
            // the camera released but changes half_26, and 9000 changes nothing. x is read once
            // and serves all the tests.
            if ((x = player->x()) < 7764) {
                BLOCK(0x80114010, 14);
                CALL(watch_player(), 0x80114048, 10);
                place(viewpoint, 6335, -5842, 9533);
                goto glide;
            }
            BLOCK(0x80114070, 3);
            if (x < 8130) {
                BLOCK(0x8011407C, 13);
                CALL(watch_player(), 0x801140B0, 9);
                place(viewpoint, 6803, -5785, 8578);
                JOIN(0x801140D4, 1);
                goto glide;
            }
            BLOCK(0x801140F0, 3);
            if (x < 8801) goto finish;
            BLOCK(0x801140FC, 2);
            // This lasts for the pass, as the driver writes -400 again before it calls a handler.
            self->half_26() = case_half_26;
        }
        ALSO(0x801140FC);
        ALSO(0x80114104);
        END_JUMP_WITH_WORD
        goto finish;

    glide:
        JOIN(0x801140D8, 2);
        RUN(0x801140E0, 0x801140E8, glide_to_viewpoint(2));
    finish:
        JOIN(0x80114104, 5);
        return tracker_frame.ret();
    }
}

// ---- the second area handler ----

Answer preset_second_handler() {
    SECTION(0x80114150) {
        BLOCK(0x80114150, 7);
        self->area_state() = running;
        if ((zone = player->zone()) < 6) {
            BLOCK(0x8011416C, 9);
            place(scratch_point, 14432, player->y() - usual_rise, 2485);
        } else IF (AT(0x80114190, 3, zone == 15)) {
            BLOCK(0x8011419C, 7);
            place(scratch_point, 17167, -9692, 2405);
        }
        return done();
    }
}

/// It has a viewpoint on each of two levels. Passes if one applies.
Answer run_two_level_case() {
    constexpr int last_x = 17810, upper_rise = 720;

    SECTION(0x801142C8) {
        // Smaller y is higher, so this is the upper level. With x 17500, y -9000 passes here and y
        // -5000 passes on the lower level, while y -7000 lies between the two and fails. A failure
        // returns before take_over, so the camera stays released.
        if ((y = player->y()) < -8300) {
            BLOCK(0x801142C8, 5);
            if (player->x() < 17001) return done(false);
            BLOCK(0x801142DC, 12);
            take_over();
            // The target follows the actor up to x 17810 and stops there: an actor at 18000 is
            // watched at 17810, with its own y and z.
            if ((self->target()->x() = player->x()) > last_x) {
                BLOCK(0x8011430C, 1);
                self->target()->x() = last_x;
            }
            JOIN(0x80114310, 7);
            CALL(watch_player_height_and_depth(), 0x8011432C, 12);
            place(viewpoint, 17167, player->y() - upper_rise, 2405);
            return done();
        }
        IF (AT(0x8011435C, 2, y < -6400), OR(0x80114364, 2, y >= -4600), OR(0x8011436C, 5, player->x() < 17229))
            return done(false);
        BLOCK(0x80114380, 14);
        CALL(watch_player(), 0x801143B8, 10);
        place(viewpoint, 16895, -5852, 2364);
        return done();
    }
}

Answer area_handler_1() {
    constexpr int first_x = 13634;

    ROUTINE(0x80114118, 9) {
        open_routine();
        if (state == starting) {
            RUN(0x80114150, 0x8011419C, preset_second_handler());
        } else IF (AT(0x8011413C, 3, state != running)) {
            BLOCK(0x80114148, 2);
            goto finish;
        }
        JOIN(0x801141B8, 10);
        if (!find_case(second_handler_cases)) goto finish;
        BLOCK(0x801141E0, 7);
        JUMP(second_handler_cases.table[case_index])
        CASE(0x801141FC, 12) {
            take_over();
            // Here x is bounded from below: an actor at 13000 is watched at 13634. The bound has
            // to be applied before the look call, which is handed the finished target.
            if ((self->target()->x() = player->x()) < first_x) {
                BLOCK(0x8011422C, 2);
                self->target()->x() = first_x;
            }
            JOIN(0x80114234, 7);
            CALL(watch_player_height_and_depth(), 0x80114250, 10);
            place(viewpoint, 14432, -4572, 2485);
            goto glide;
        }
        CASE(0x80114278, 5) setting_case(1024);
        CASE(0x8011428C, 5) setting_case(1152);
        CASE(0x801142A0, 5) setting_case(1344);
        CASE(0x801142B4, 5) {
            RUN(0x801142C8, 0x801143B8, run_two_level_case());
            // The answer tells whether a viewpoint has been set. After a failure `viewpoint` holds
            // nothing from this pass, so the glide has to be skipped.
            if (passed()) goto glide;
        }
        CASE(0x801143E0, 5) {
            if (player->x() >= 14200) goto finish;
            BLOCK(0x801143F4, 14);
            CALL(watch_player(), 0x8011442C, 10);
            place(viewpoint, 14002, -9692, 2421);
            goto glide;
        }
        CASE(0x80114454, 12) {  // the cross path
            take_over();
            place(self->target(), 13952, -8972, 4357);
            CALL(look_at_target(), 0x80114484, 9);
            place(viewpoint, 13072, -9636, 3745);
            JOIN(0x801144A8, 1);
            goto glide;
        }
        ALSO(0x801144C0);
        END_JUMP_WITH_WORD
        goto finish;

    glide:
        JOIN(0x801144AC, 2);
        RUN(0x801144B4, 0x801144BC, glide_to_viewpoint(1));
    finish:
        JOIN(0x801144C0, 5);
        return tracker_frame.ret();
    }
}

// ---- the third area handler, for area classes 2 and 3 ----

Answer preset_third_handler() {
    SECTION(0x8011450C) {
        BLOCK(0x8011450C, 6);
        self->area_state() = running;
        // The four points are also viewpoints of the cases below; the one for zone 39 has the top
        // height of watch_ascent.
        if ((zone = player->zone()) == 1) {
            BLOCK(0x80114524, 7);
            place(scratch_point, 4828, -6083, 10794);
        } else IF (AT(0x80114540, 3, zone == 37)) {
            BLOCK(0x8011454C, 7);
            place(scratch_point, 5587, -6481, 10746);
        } else IF (AT(0x80114568, 3, zone == 38)) {
            BLOCK(0x80114574, 7);
            place(scratch_point, 7280, -6808, 9690);
        } else {
            BLOCK(0x80114590, 3);
            if (zone != 39) return done();
            BLOCK(0x8011459C, 6);
            place(scratch_point, 5875, -9077, 10630);
        }
        JOIN(0x801145B4, 1);
        return done();
    }
}

/// The target keeps to the part of the path between two ends, and above its floor.
Answer run_bounded_path_case() {
    // An actor at x 5000, y -6000 gives the target (5900, -6000, 12263). At x 6000 the actor's own
    // x and z are used, and past 6481 all three coordinates come from the far end.
    constexpr int first_x = 5900, first_z = 12263, last_x = 6481, last_z = 11202, lowest_y = -5572;

    SECTION(0x80114620) {
        take_over();
        if ((x = player->x()) > last_x) {
            BLOCK(0x80114620, 6);
            place(self->target(), last_x, lowest_y, last_z);
        } else {
            BLOCK(0x80114638, 3);
            if (x < first_x) {
                BLOCK(0x80114644, 3);
                self->target()->x() = first_x;
                self->target()->z() = first_z;
            } else {
                BLOCK(0x80114650, 2);
                self->target()->x() = x;
                self->target()->z() = player->z();
            }
            JOIN(0x80114658, 7);
            // This takes the higher of the actor and -5572: -6000 is kept and -5000 becomes -5572.
            // x has been stored by now, as y takes over its register.
            if ((y = player->y()) <= lowest_y) {
                BLOCK(0x80114674, 3);
                self->target()->y() = y;
            } else {
                BLOCK(0x80114680, 1);
                self->target()->y() = lowest_y;
            }
        }
        JOIN(0x80114684, 3);
        CALL(look_at_target(), 0x80114690, 10);
        place(viewpoint, 4828, -6083, 10794);
        return done();
    }
}

/// While the area is grey, the main actor cannot go past it.
Answer watch_and_clamp_x() {
    constexpr int last_x = 12518, last_z = 6220;

    SECTION(0x801146CC) {
        // With entry_flag set neither the watching nor the clamp runs, and the camera stays as
        // find_case released it.
        if (entry_flag) return done();
        BLOCK(0x801146CC, 14);
        CALL(watch_player(), 0x80114704, 11);
        place(viewpoint, 10565, -9287, 5215);
        // The glide is run here, ahead of the clamp, so the caller must not go to its own glide as
        // well, or the view would be moved twice in one pass.
        RUN(0x80114730, 0x80114738, glide_to_viewpoint(1));
        JOIN(0x8011473C, 5);
        // Both x and z are written, so an actor at x 12600 is put at x 12518, z 6220 whatever its
        // z was. The target was copied earlier and still has the position from before the clamp.
        IF (grey_mode_flag, AND(0x80114750, 5, player->x() > last_x)) {
            BLOCK(0x80114764, 4);
            player->x() = last_x;
            player->z() = last_z;
        }
        return done();
    }
}

Answer watch_lower_landing() {
    constexpr int first_z = 11248;

    SECTION(0x801148AC) {
        take_over();
        // Short of z 11248 the view rests on one fixed point; from there on it follows the actor.
        if (player->z() < first_z) {
            BLOCK(0x801148AC, 6);
            place(self->target(), 7007, -5452, first_z);
        } else {
            BLOCK(0x801148C4, 7);
            copy_point(self->target(), player->position());
        }
        JOIN(0x801148E0, 5);
        CALL(look_at_target(), 0x801148F4, 10);
        place(viewpoint, 7280, -6808, 9690);
        return done();
    }
}

/// The viewpoint rises with the main actor, and goes to the top once the actor is high enough.
Answer watch_ascent() {
    constexpr int first_z = 12647, high_y = -6800, top_y = -9077, rise = 300;

    SECTION(0x80114940) {
        take_over();
        if (player->z() < first_z) {
            BLOCK(0x80114940, 6);
            self->target()->x() = 6110;
            self->target()->z() = first_z;
            self->target()->y() = player->y();
        } else {
            BLOCK(0x80114958, 9);
            copy_point(self->target(), player->position());
        }
        JOIN(0x8011497C, 3);
        CALL(look_at_target(), 0x80114988, 9);
        viewpoint->x() = 5875;
        // In both branches the target's y came from the actor, so this tests the actor's height.
        // At y -6000 the viewpoint is at -6300; at -6800 or higher up it is at -9077.
        if (self->target()->y() > high_y) {
            BLOCK(0x801149AC, 3);
            y = player->y() - rise;
        } else {
            BLOCK(0x801149B8, 1);
            y = top_y;
        }
        JOIN(0x801149BC, 6);
        viewpoint->y() = y;
        viewpoint->z() = 10630;
        return done();
    }
}

Answer area_handler_2() {
    ROUTINE(0x801144D4, 9) {
        open_routine();
        if (state == starting) {
            RUN(0x8011450C, 0x801145B4, preset_third_handler());
        } else IF (AT(0x801144F8, 3, state != running)) {
            BLOCK(0x80114504, 2);
            goto finish;
        }
        JOIN(0x801145B8, 10);
        if (!find_case(third_handler_cases)) goto finish;
        BLOCK(0x801145E0, 7);
        JUMP(third_handler_cases.table[case_index])
        CASE(0x801145FC, 9) {
            RUN(0x80114620, 0x80114690, run_bounded_path_case());
            goto glide;
        }
        CASE(0x801146B8, 5) RUN(0x801146CC, 0x80114764, watch_and_clamp_x());
        CASE(0x80114774, 5) setting_case(1326);
        CASE(0x80114788, 5) setting_case(896);
        CASE(0x8011479C, 6) {
            setting_case(2112);
            // Replaces the driver's -400 for this pass; the other setting cases keep it.
            self->half_26() = 0;
        }
        CASE(0x801147B4, 5) {
            if (player->x() < 13738) goto finish;
            BLOCK(0x801147C8, 14);
            CALL(watch_player(), 0x80114800, 10);
            place(viewpoint, 13477, -6840, 2326);
            goto glide;
        }
        CASE(0x80114828, 14) {  // the side path
            CALL(watch_player(), 0x80114860, 10);
            place(viewpoint, 5587, -6481, 10746);
            goto glide;
        }
        CASE(0x80114888, 9) {
            RUN(0x801148AC, 0x801148F4, watch_lower_landing());
            goto glide;
        }
        CASE(0x8011491C, 9) {
            RUN(0x80114940, 0x801149BC, watch_ascent());
            goto glide;
        }
        CASE(0x801149D4, 5) {
            // Once the colour effect is done, the case declines and the camera stays released.
            if (colour_effect_progress == progress_done) goto finish;
            BLOCK(0x801149E8, 14);
            CALL(watch_player(), 0x80114A20, 9);
            place(viewpoint, 13716, -9692, 6994);
            JOIN(0x80114A44, 1);
            goto glide;
        }
        ALSO(0x80114A5C);
        END_JUMP_WITH_WORD
        goto finish;

    glide:
        JOIN(0x80114A48, 2);
        RUN(0x80114A50, 0x80114A58, glide_to_viewpoint(1));
    finish:
        JOIN(0x80114A5C, 5);
        return tracker_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_tracker

BODY(stage_a, func_80113DDC, stage_a_tracker::area_handler_0());
BODY(stage_a, func_80114118, stage_a_tracker::area_handler_1());
BODY(stage_a, func_801144D4, stage_a_tracker::area_handler_2());
