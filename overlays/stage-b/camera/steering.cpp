// The area's camera routine: bounds and fixed viewpoints by zone, and the views that go with two rides.
#include "game/game.h"
#include "game/transform.h"

namespace {

// The rides return to this state when they end. Its case in steer_camera() raises the state by one
// and runs roam() in the same call.
enum AreaState { starting };
enum Zone { near_side = 1, ascent = 2, first_framed = 5, first_past_the_dip = 6 };
enum Byte74 { unbound = 0, bounded = 2, levelling = 4 };
constexpr int area_states = 23, framed_zones = 40;
// The first is a bit of the camera's mode, which steer_camera() clears at the start of each call,
// so a state has to set it again for as long as it wants it. The second is a bit of the follow
// flags.
constexpr int steered_by_area = 0x80, changing_path = 0x40;
constexpr int carried = 8, chute_footing = 6;  // the main actor's flags and footing during the rides
constexpr int usual_distance = -1750, usual_half_56 = 256, lowest_view_y = -6800, glide_speed = 224;

constexpr Table<u32> state_cases{0x80109B3C}, zone_cases{0x80109B9C};
constexpr Routine follow_under_limit{0x80111EC8};

constexpr Ref<Camera> self{s1};
constexpr Ref<MainActor> player{a1};
constexpr LocalRecord<Position> viewpoint{16};
// The z of a chosen viewpoint waits in v0 until the glide label in frame_zone() stores it, so
// nothing between choose_viewpoint() and that label may change v0.
constexpr Int viewpoint_z{v0};

// Two ways to the end of the routine besides done().
Answer go_to_last_bound() { return continue_at(0x80112770); }
// Enters steer_camera() just before the bound, where the camera distance is set back to the usual
// one; the height bound is then applied as on the other ways out.
Answer go_to_usual_distance() { return continue_at(0x80112768); }

void hold_view_at_z(s32 z) {
    self->arrived() |= CameraArrived::horizontally;
    scratch_position_record->z() = z;
}

// The height goes into the view and into held_y together, so the two agree whenever a bound takes
// hold.
void hold_view_at_y(s32 y) {
    scratch_position_record->y() = y;
    self->held_y() = y;
}

void take_over() { self->mode() |= steered_by_area; }

// Copies the main actor's position into the target before handing back the call, so any correction
// to that position has to be made first.
Call look_at_player() {
    self->target()->x() = player->x();
    self->target()->y() = player->y();
    self->target()->z() = player->z();
    return resident_8006E3F4(self, self->target());
}

void choose_viewpoint(s32 x, s32 y, s32 z) {
    viewpoint->x() = x;
    viewpoint->y() = y;
    viewpoint_z = z;
}

// ---- the zones ----

/// Keeps the view from coming nearer than `nearest_z`, and stops following a main actor in front of `front_z`.
Answer keep_back(s32 front_z, s32 nearest_z) {
    // The addresses here are offsets, because frame_zone() runs this section at two places with
    // different limits.
    SECTION(0) {
        BLOCK(0x00, 5);
        if (player->z() < front_z) {
            BLOCK(0x14, 5);
            self->follow_flags() |= 3;
        }
        JOIN(0x28, 6);
        // A view exactly at the limit is also held, which marks it as arrived horizontally. With a
        // limit of 5900, a view at 5700 is moved to 5900 and one at 5901 is left alone.
        if (scratch_position_record->z() > nearest_z) return go_to_last_bound();
        BLOCK(0x40, 7);
        hold_view_at_z(nearest_z);
        return done();
    }
}

/// A fixed view of the third room, whose back wall also stops the main actor.
Answer watch_third_room() {
    constexpr int back_wall_z = 12000;

    SECTION(0x80112368) {
        BLOCK(0x80112368, 9);
        take_over();
        // This changes the main actor itself and not just the camera. It comes before
        // look_at_player(), so the target receives the corrected z: 12100 becomes 12000 for both.
        if (player->z() > back_wall_z) {
            BLOCK(0x8011238C, 1);
            player->z() = back_wall_z;
        }
        JOIN(0x80112390, 10);
        CALL(look_at_player(), 0x801123B8, 9);
        // The view is put straight at this point, without the glide the other rooms use. Its y is
        // already below lowest_view_y, so the final bound leaves it alone.
        scratch_position_record->x() = 4165;
        scratch_position_record->y() = -10457;
        scratch_position_record->z() = 11802;
        return done();
    }
}

Answer keep_within_room() {
    constexpr int nearest_z = 12013, farthest_z = 12682;
    constexpr Int z{v1};

    SECTION(0x8011245C) {
        BLOCK(0x8011245C, 6);
        // Both ends count as outside: at 12013 or 12682 the view is held and marked as arrived,
        // and only between them does it move freely.
        if ((z = scratch_position_record->z()) <= nearest_z) {
            BLOCK(0x80112474, 7);
            hold_view_at_z(nearest_z);
            return done();
        }
        BLOCK(0x80112490, 2);
        if (z < farthest_z) return go_to_last_bound();
        BLOCK(0x80112498, 7);
        hold_view_at_z(farthest_z);
        return done();
    }
}

Answer frame_zone() {
    constexpr int upper_level_y = -11000, third_room = 2, high_view_y = -9130, low_view_y = -7800;
    constexpr Int index{v1}, held_y{v0};

    SECTION(0x80112164) {
        BLOCK(0x80112164, 6);
        index = player->zone() - first_framed;
        camera_distance = a2;  // the usual distance, as the state readied it
        // The unsigned comparison turns away zones below 5 as well as those from 45 on: zone 3
        // gives -2, which becomes a huge number. Those zones keep the settings roam() has just
        // made.
        if (u32(index) >= framed_zones) return done();
        BLOCK(0x8011217C, 8);
        index = zone_cases.address + index * 4;  // the jump leaves the case's slot in v1
        JUMP_OUT((Cell<u32>{u32(index)}), v0)
        CASE(0x8011219C, 5) {
            if (player->z() < 15411) return go_to_last_bound();
            BLOCK(0x801121B0, 5);
            self->follow_flags() |= 2;
        }
        CASE(0x801121C4, 5) {
            a0 = self;  // readied for the call in the test's delay slot, and left when no call follows
            if (player->z() < 9500) return done();
            BLOCK(0x801121D8, 14);
            take_over();
            CALL(look_at_player(), 0x80112210, 10);
            choose_viewpoint(6400, -9800, 9500);
            goto glide;
        }
        CASE(0x80112238, 5) {
            // Smaller y is higher up. The upper level has its own pair of limits, because the main
            // actor and the view are stopped at other depths there.
            if (player->y() < upper_level_y) {
                RUN(0x8011224C, 0x8011228C, keep_back(5162, 5900));
            } else {
                RUN(0x801122A8, 0x801122E8, keep_back(5022, 5300));
            }
        }
        CASE(0x80112304, 7) {
            // Keeps the view at this height or above it: -9000 becomes -9130, while -9500 stays.
            // The result is beyond the final bound, which therefore does not replace the held
            // height.
            if (scratch_position_record->y() < high_view_y) return done();
            BLOCK(0x80112320, 3);
            self->byte_74() = bounded;
            held_y = high_view_y;
            goto hold_height;
        }
        CASE(0x8011232C, 5) self->follow_flags() |= 6;
        CASE(0x80112340, 6) {
            s0 = scratchpad;  // the record's base is built in s0 over two delay slots, and kept past the calls
            // Without the entry flag this zone is treated like the next case. With it, entry byte
            // 2 chooses the third room's fixed view and other values glide to the same viewpoint
            // as outdoors.
            if (!entry_flag) goto outdoors;
            BLOCK(0x80112358, 4);
            s0 = scratch_position_record;
            if (entry_byte != third_room) goto watch_other_rooms;
            RUN(0x80112368, 0x801123B8, watch_third_room());
        }
        CASE(0x801123DC, 1) {
            s0 = scratchpad;
        outdoors:
            JOIN(0x801123E0, 1);
            s0 = scratch_position_record;
        watch_other_rooms:
            JOIN(0x801123E4, 16);
            camera_distance = -2248;
            take_over();
            CALL(look_at_player(), 0x80112424, 9);
            choose_viewpoint(5468, -10933, 10205);
            goto glide;
        }
        CASE(0x80112448, 5) {
            if (entry_flag) {
                RUN(0x8011245C, 0x80112498, keep_within_room());
                return done();
            }
            BLOCK(0x801124B4, 18);
            s0 = scratch_position_record;
            camera_distance = -2150;
            take_over();
            CALL(look_at_player(), 0x801124FC, 8);
            choose_viewpoint(4565, -11544, 11032);
        // Shared by three viewpoints. It completes the record with the z left in v0 and then moves
        // the view toward it at glide_speed.
        glide:
            JOIN(0x8011251C, 2);
            viewpoint->z() = viewpoint_z;
            CALL(move_view_towards(scratch_position_record, viewpoint, glide_speed), 0x80112524, 2);
            return go_to_last_bound();
        }
        CASE(0x8011252C, 5) {
            if (player->z() < 4300) {
                BLOCK(0x80112540, 1);
                self->half_56() = 0;
            }
            JOIN(0x80112544, 5);
            // The height is held only while the main actor's z is below 6300. At z 5000 a view at
            // -7500 goes to -7800 and half_56 keeps 256; at z 4000 half_56 is cleared too.
            if (player->z() >= 6300) return done();
            BLOCK(0x80112558, 6);
            if (scratch_position_record->y() < low_view_y) return go_to_last_bound();
            BLOCK(0x80112570, 3);
            self->byte_74() = bounded;
            held_y = low_view_y;
        // The cases that come here have set byte_74 to bounded and left the wanted height in v0.
        hold_height:
            JOIN(0x8011257C, 3);
            hold_view_at_y(held_y);
        }
        END_JUMP
        return done();
    }
}

// ---- the states ----

Answer roam() {
    // The settings are put back to their usual values on each call before the zone is looked at,
    // so what a zone changes does not outlast the main actor's stay in it. frame_zone() also
    // relies on the distance left in a2.
    constexpr int near_side_z = 4413;
    constexpr Int zone{v1};

    SECTION(0x80112118) {
        a0 = scratch_position_record;
        a2 = usual_distance;
        self->byte_74() = unbound;
        self->half_26() = 0;
        camera_distance = a2;
        self->half_56() = usual_half_56;
        if ((zone = player->zone()) == near_side) {
            BLOCK(0x80112118, 5);
            if (scratch_position_record->z() > near_side_z) return go_to_last_bound();
            BLOCK(0x8011212C, 7);
            hold_view_at_z(near_side_z);
        } else IF (AT(0x80112148, 2, zone == ascent)) {
            BLOCK(0x80112150, 5);
            // The jump for this call has already been made, so the next state's routine first runs
            // on the next call.
            ++self->area_state();
        } else {
            RUN(0x80112164, 0x8011257C, frame_zone());
        }
        return done();
    }
}

Answer follow_ascent() {
    constexpr int far_end_z = 17000;

    SECTION(0x801125A8) {
        {
            const u8 mode = self->mode();  // read before the follow flags are cleared
            self->follow_flags() = 0;
            self->mode() = mode | steered_by_area;
        }
        // Only the near side leads back to the previous state; in other zones the ascent goes on
        // being followed.
        if (player->zone() == near_side) {
            BLOCK(0x801125A8, 5);
            --self->area_state();
            return done();
        }
        BLOCK(0x801125BC, 5);
        if (player->z() >= far_end_z) {
            BLOCK(0x801125D0, 1);
            self->follow_flags() = 2;
        }
        JOIN(0x801125D4, 2);
        // The camera's own height rule runs first, and the call after it works on the position
        // that leaves. The height bound still comes last.
        CALL(follow_under_limit(self), 0x801125DC, 2);
        CALL(resident_8006E464(self), 0x801125E4, 2);
        return go_to_last_bound();
    }
}

/// Tilts the view while the main actor is carried through the first zones.
Answer watch_carried_low() {
    SECTION(0x801125FC) {
        if (player->flags() != carried) {
            BLOCK(0x801125FC, 2);
            self->area_state() = starting;
            return done();
        }
        BLOCK(0x80112604, 5);
        // From this zone on, the tilt is no longer written, so half_26 and half_56 keep their last
        // values until another state sets them.
        if (player->zone() >= first_past_the_dip) return done();
        BLOCK(0x80112618, 6);
        self->half_26() = -1800;
        self->half_56() = -576;
        return go_to_usual_distance();
    }
}

/// Brings the view to a set height while the main actor is carried.
Answer watch_carried_level() {
    // The view moves 32 a call and is set exactly on the level once a step reaches or passes it.
    // From -10000 it goes to -9968; from -9920 the step gives -9888, so it is put at -9900. A view
    // already at the level steps to -9932 and is put back.
    constexpr int level_y = -9900, speed = 32;
    constexpr Int below{v0}, height{v1};

    SECTION(0x80112658) {
        a0 = scratch_position_record;  // readied for the record, and left at the return
        camera_distance = -2250;
        self->half_26() = 0;
        self->half_56() = 0;
        if (player->flags() != carried) {
            BLOCK(0x80112658, 3);
            self->area_state() = starting;
            self->byte_74() = unbound;
            return done();
        }
        BLOCK(0x80112664, 6);
        // The final bound can replace this value. A view at -6700 steps to -6732, which is still
        // too low, so it is set to -6800 and byte_74 becomes bounded.
        self->byte_74() = levelling;
        // The height is read twice here, for the test and for the step.
        below = scratch_position_record->y() < level_y;
        height = u16(scratch_position_record->y());
        if (below) {
            BLOCK(0x8011267C, 6);
            scratch_position_record->y() = height + speed;
            // The height was read unsigned, so the sum has to be narrowed to 16 signed bits before
            // the test: -9920 is held as 55616, and 55648 reads as -9888.
            if (s16(height + speed) < level_y) return go_to_last_bound();
            BLOCK(0x80112694, 2);
        } else {
            BLOCK(0x8011269C, 7);
            scratch_position_record->y() = height - speed;
            if (s16(height - speed) > level_y) return done();
        }
        BLOCK(0x801126B8, 2);
        scratch_position_record->y() = level_y;
        return done();
    }
}

/// Draws back and ramps +0x8C and +0x26 for as long as the main actor is in the chute.
Answer watch_chute() {
    // The two ramps rise by 3 and 10 a call and are cut at their limits after the addition: 127
    // becomes 130 and then 128, and 495 becomes 505 and then 500. From zero they take 43 and 50
    // calls.
    constexpr int most_half_8C = 128, most_half_26 = 500, farthest_x = 7184;
    constexpr Int capped{v0}, beyond{v0};

    SECTION(0x801126DC) {
        self->byte_74() = unbound;
        self->half_56() = usual_half_56;
        if (player->code_16A() != chute_footing) {
            BLOCK(0x8011275C, 3);
            self->half_26() = 0;
            self->area_state() = starting;
            return go_to_usual_distance();
        }
        BLOCK(0x801126DC, 10);
        {
            const u32 ramped = u16(self->half_8C()) + 3;  // read before the follow flags are stored
            self->follow_flags() = changing_path;
            self->half_8C() = ramped;
            capped = s16(ramped) > most_half_8C;
        }
        if (capped) {
            BLOCK(0x80112704, 1);
            self->half_8C() = most_half_8C;
        }
        JOIN(0x80112708, 9);
        if ((self->half_26() += 10) > most_half_26) {
            BLOCK(0x8011272C, 3);
            self->half_26() = most_half_26;
        }
        JOIN(0x80112738, 6);
        a0 = scratch_position_record;                         // left at the return
        beyond = scratch_position_record->x() >= farthest_x;  // read before the distance is stored
        camera_distance = -3750;
        if (beyond) {
            // Stops the view at this x while the distance above draws it back.
            BLOCK(0x80112750, 3);
            scratch_position_record->x() = farthest_x;
        }
        return done();
    }
}

Answer steer_camera() {
    constexpr Frame frame{48, 32, ra, s1, s0};
    constexpr Int state{v1};

    STORES(0x80112074, 0x80112078, 0x8011207C, 0x80112098, 0x8011209C, 0x801120AC, 0x801120E4, 0x801120F8, 0x801120FC,
           0x80112100, 0x80112104, 0x80112138, 0x80112144, 0x80112160, 0x80112178, 0x801121C0, 0x801121E4, 0x801121F0,
           0x801121FC, 0x8011220C, 0x80112224, 0x8011222C, 0x8011226C, 0x80112298, 0x801122A4, 0x801122C8, 0x801122F4,
           0x80112300, 0x80112320, 0x8011233C, 0x80112374, 0x8011238C, 0x80112398, 0x801123A4, 0x801123B4, 0x801123C4,
           0x801123CC, 0x801123D8, 0x801123E8, 0x801123F8, 0x80112404, 0x80112410, 0x80112420, 0x80112434, 0x8011243C,
           0x80112480, 0x8011248C, 0x801124A4, 0x801124B0, 0x801124C0, 0x801124D0, 0x801124DC, 0x801124E8, 0x801124F8,
           0x8011250C, 0x80112514, 0x80112520, 0x80112540, 0x80112574, 0x8011257C, 0x80112584, 0x8011258C, 0x80112594,
           0x801125B8, 0x801125D0, 0x80112600, 0x80112618, 0x80112624, 0x8011263C, 0x80112640, 0x80112644, 0x80112658,
           0x80112660, 0x80112664, 0x8011267C, 0x801126A0, 0x801126BC, 0x801126C4, 0x801126C8, 0x801126E4, 0x801126EC,
           0x80112704, 0x80112714, 0x80112730, 0x8011274C, 0x80112758, 0x80112760, 0x80112764, 0x80112768, 0x80112788,
           0x80112790, 0x80112794);
    ROUTINE(0x80112068, 10) {
        frame.open();
        self = a0;
        player = main_actor;
        // The follow flags start afresh on each call. The zones add bits to them, so keep_back()
        // can make 0x43 of 0x40, while the ascent and the chute replace them outright.
        if (player->code_61()) {
            BLOCK(0x80112090, 3);
            self->follow_flags() = changing_path;
        } else {
            BLOCK(0x8011209C, 1);
            self->follow_flags() = 0;
        }
        JOIN(0x801120A0, 7);
        {
            const u8 mode = self->mode();  // read before the state
            state = self->area_state();
            self->mode() = mode & ~steered_by_area;
        }
        // A state outside the table does nothing of its own but still reaches the height bound.
        if (state < area_states) {
            BLOCK(0x801120BC, 7);
            state = state_cases.address + state * 4;  // the jump leaves the state's slot in v1
            JUMP((Cell<u32>{u32(state)}), v0)
            CASE(0x801120D8, 16) {
                // The raised state is stored before roam() runs, so later calls enter at roam()
                // directly. If roam() raises it again in this call, the ascent follows next.
                ++self->area_state();
                ENTRY(0x801120E8, 12);
                RUN(0x80112118, 0x8011257C, roam());
            }
            ALSO(0x801120E8);
            CASE(0x80112588, 8) RUN(0x801125A8, 0x801125E4, follow_ascent());
            CASE(0x801125EC, 4) RUN(0x801125FC, 0x80112618, watch_carried_low());
            CASE(0x80112630, 10) RUN(0x80112658, 0x801126B8, watch_carried_level());
            CASE(0x801126C0, 7) RUN(0x801126DC, 0x8011275C, watch_chute());
            ALSO(0x8011276C);
            END_JUMP_WITH_WORD
        }
        // Passes over the line that restores the usual distance, which would otherwise undo the
        // distance a state has chosen.
        goto bound;

        JOIN(0x80112768, 1);  // from go_to_usual_distance
        camera_distance = usual_distance;
    bound:
        JOIN(0x8011276C, 1);
        JOIN(0x80112770, 6);
        v1 = scratch_position_record;  // the view's base, left at the return
        v0 = bounded;                  // readied before the test; the caller finds it, or the bound, in v0
        // Comes after every state, so it has the last word on height: a view at -6500 is set to
        // -6800 and held there. A higher view keeps its y and whatever byte_74 the state left.
        if (scratch_position_record->y() >= lowest_view_y) {
            BLOCK(0x80112788, 4);
            self->byte_74() = bounded;
            v0 = lowest_view_y;
            hold_view_at_y(lowest_view_y);
        }
        JOIN(0x80112798, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80112068, steer_camera());
