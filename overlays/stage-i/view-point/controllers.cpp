// Stage I's view point controllers. The orbit controller sets the orbit up around the main actor and places the point,
// hands resident_8006CEC4 a fixed target, turns the orbit with the main actor and places the point, or re-arms the
// orbit and moves the point toward it; the spot follower moves the point toward an orbit spot whose base height is the
// main actor's y less 128.
#include "game/progress.h"
#include "game/services.h"
#include "game/stage_objects.h"
#include "overlays/stage-i/view-point/view_point.h"

namespace stage_i_view_point {
namespace {

/// Values of ViewPointController::state that the orbit controller writes: 5 by the close set-up. What each value runs
/// is the handler table's business.
enum OrbitState : u8 { state_0, state_1, state_2, close_set_up_state = 5 };
/// Values of ViewPointController::spot_state.
enum SpotState : u8 { spot_state_0, spot_state_1 };

constexpr Table<u32> orbit_handlers{0x80108FE8};
constexpr int orbit_state_count = 6;

/// What the set-up stores at main_actor +0x1F4 and +0x1F6.
constexpr s16 value_1F4 = 1280, value_1F6 = 160;

/// Orbit distances and elevations: the set-up's own, the set-up's when progress_800BF871 is 4 or more, and the close
/// set-up's.
constexpr s16 set_up_distance = -2000, from_4_distance = -1800;
constexpr s16 set_up_elevation = 256, from_4_elevation = 0, close_elevation = 352;
constexpr s32 close_distance_term = 800;

/// The scratch_1F800236 values that select the close set-up: 5 and 6.
constexpr u8 close_value_5 = 5, close_values = 2;
/// The progress_800BF871 value from which the set-up takes the distance and elevation above, and the one whose orbit
/// angle is the main actor's heading itself.
constexpr u8 progress_from_4 = 4, heading_angle_value = 5;

/// The fixed target that one handler hands to resident_8006CEC4: integer halves.
constexpr s16 fixed_x = 15800, fixed_y = -2485, fixed_z = 8122;

/// The spot follower's base height is the main actor's y less this, and its first angle is this value less the angle
/// base that view_point +0x22 holds.
constexpr s32 spot_y_less = 128, spot_angle_value = 5120;

/// How near the height snaps.
constexpr s32 height_snap = 10;

/// What the height target rises from.
enum class HeightBase { record_base, main_actor_y_less_128 };

/// Puts view_point's x and z at once on the orbit around the main actor along the angle in s0, at the orbit distance
/// and elevation; the caller's block goes on for `tail` more.
Answer place_on_orbit(int tail) {
    constexpr Ref<ViewPointController> record{s3};
    constexpr Ref<MainActor> main{s5};
    constexpr Int angle{s0}, k{s1};

    SECTION(0) {
        CALL(resident_cos(record->elevation()), 0x00, 10);
        {
            const s32 distance = base_orbit_distance;
            k = scaled_radius(distance + record->distance_term(), v0);
        }
        CALL(resident_cos(angle), 0x28, 9);
        view_point->x() = u16(main->x()) + (mul(v0, k) >> 12);
        CALL(resident_sin(angle), 0x4C, tail);
        view_point->z() = u16(main->z()) - (mul(v0, k) >> 12);
        record->arrived() |= ArrivalBits::horizontally;
        return done();
    }
}

/// Sets the height target to the base plus the orbit radius times the elevation's sine over 4096, and moves
/// view_point's y an eighth of the way there, or onto it when it is within ten.
Answer settle_height(Ref<ViewPointController> record, Ref<MainActor> main, HeightBase base) {
    constexpr Int sine_term{v0}, target{a1}, gap{v1};

    SECTION(0) {
        if (record->radius_selector() != radius_from_record) goto view_radius;
        BLOCK(0x00, 4);
        CALL(resident_sin(record->elevation()), 0x10, 6);
        sine_term = u32(0 - mul(v0, record->alternative_radius())) >> 12;
        goto add_base;
    view_radius:
        BLOCK(0x28, 4);
        CALL(resident_sin(record->elevation()), 0x38, 7);
        {
            const s32 distance = base_orbit_distance;
            sine_term = u32(mul(v0, distance + record->distance_term())) >> 12;
        }
    add_base:
        JOIN(0x54, 8);
        target =
            sine_term + (base == HeightBase::record_base ? s32(record->base_height()) : u16(main->y()) - spot_y_less);
        record->height_target() = target;
        gap = u16(view_point->y()) - target;
        if (u32((gap + height_snap) & 0xFFFF) > 2 * height_snap) goto move;
        BLOCK(0x74, 6);
        view_point->y() = target;
        record->arrived() |= ArrivalBits::vertically;
        return done();
    move:
        BLOCK(0x8C, 9);
        view_point->fine_y() -= s32(u32(gap) << 16) >> 3;
        return done();
    }
}

/// The orbit controller: a table of handlers by state, each run in place.
Answer run_orbit_controller() {
    constexpr Frame frame{64, 32, s0, s1, s2, s3, s4, s5, ra};
    constexpr LocalRecord<Position> fixed_target{16};
    constexpr Ref<ViewPointController> record{s3};
    constexpr Ref<Position> view{s4};
    constexpr Ref<MainActor> main{s5};
    constexpr Int angle{s0}, state{v0};
    constexpr Int heading_gap{t0}, speed{t1}, dividend{t2}, divisor{t3}, d{t4}, q{t5};

    ROUTINE(0x8010AD0C, 15) {
        frame.open();
        record = a0, main = main_actor;
        state = record->state();
        if (u32(state) >= orbit_state_count) goto finish;
        BLOCK(0x8010AD48, 7);
        JUMP(orbit_handlers[state])
        CASE(0x8010AD64, 26) {
            // Set-up: the defaults, the orbit angle at the heading plus a half turn, then the close set-up, or the
            // start that progress_800BF871 below 4 or from 4 on selects.
            record_800E8008->half_6C() = value_1F4;
            record_800E8008->half_6E() = value_1F6;
            view = view_point;
            base_orbit_distance = set_up_distance;
            record->cleared_65() = 0;
            record->distance_term() = 0;
            record->cleared_68() = 0;
            record->shake_phase() = 0;
            record->clamped_height_mode() = pin_under_parent;
            record->byte_03() = 0;
            record->elevation() = set_up_elevation;
            record->orbit_angle() = u16(main->heading()) + half_turn;
            CALL(resident_sin(record->elevation()), 0x8010ADCC, 10);
            {
                const s32 distance = base_orbit_distance;
                record->height_target() = u16(main->y()) + (mul(v0, distance) >> 12);
            }
            if (u32(scratch_1F800236 - close_value_5) >= close_values) goto not_close;
            BLOCK(0x8010ADF4, 12);
            record->elevation() = close_elevation;
            record->distance_term() = close_distance_term;
            record->state() = close_set_up_state;
            angle = (u16(record->orbit_angle()) + half_turn) & angle_mask;
            RUN(0x8010AE24, 0x8010AE70, place_on_orbit(13));
            RUN(0x8010AEA4, 0x8010AF30, settle_height(record, main, HeightBase::record_base));
            JOIN(0x8010AF54, 4);
            CALL(resident_8006E3B0(record, main->position()), 0x8010AF64, 2);
            goto finish;
        not_close:
            BLOCK(0x8010AF6C, 5);
            if (progress_800BF871 >= progress_from_4) goto from_4_start;
            BLOCK(0x8010AF80, 8);
            record->state() += 1;
            angle = (u16(record->orbit_angle()) + half_turn) & angle_mask;
            goto place;
        from_4_start:
            BLOCK(0x8010AFA0, 16);
            base_orbit_distance = from_4_distance;
            record->elevation() = from_4_elevation;
            record->state() = state_2;
            if (progress_800BF871 != heading_angle_value) goto angle_as_it_is;
            BLOCK(0x8010AFE0, 2);
            record->orbit_angle() = u16(main->heading());
        angle_as_it_is:
            JOIN(0x8010AFE8, 2);
            angle = u16(record->orbit_angle()) & angle_mask;
        place:
            JOIN(0x8010AFF0, 3);
            RUN(0x8010AFFC, 0x8010B048, place_on_orbit(11));
            goto finish;
        }
        CASE(0x8010B074, 3) {
            // The fixed target.
            CALL(resident_8006E3F4(record, main->position()), 0x8010B080, 11);
            fixed_target->x() = fixed_x;
            fixed_target->y() = fixed_y;
            fixed_target->z() = fixed_z;
            view = view_point;
            CALL(resident_8006CEC4(view, word(fixed_target), 0), 0x8010B0AC, 2);
            goto finish;
        }
        CASE(0x8010B0B4, 4) {
            // Turn the orbit with the main actor, by approach_angle toward its +0x140 angle or by its speed, and place
            // the point.
            if (progress_800BF85C != 0) goto turn_by_speed;
            BLOCK(0x8010B0C4, 5);
            a0 = main->turn_target_angle();
            CALL(approach_angle(a0, s16(record->orbit_angle()), 1), 0x8010B0D8, 3);
            record->orbit_angle() = v0;
            goto place_clamped;
        turn_by_speed:
            BLOCK(0x8010B0E4, 8);
            {
                const u16 heading = main->heading();
                heading_gap = heading - u16(record->orbit_angle());
            }
            speed = u16(main->speed());
            if (speed == 0) goto place_clamped;
            BLOCK(0x8010B104, 8);
            // d, the signed 12-bit heading difference times 4096, over q = (+0x15E << 12) ÷ (sext16(speed) sra 3).
            d = s32(u32(heading_gap) << 20) >> 8;
            dividend = s32(main->turn_divisor()) << 12;
            divisor = s32(u32(speed) << 16) >> 19;
            RUN(0x8010B124, 0x8010B13C, checked_divide(dividend, divisor));
            JOIN(0x8010B140, 4);
            q = quotient();
            RUN(0x8010B150, 0x8010B168, checked_divide(d, q));
            JOIN(0x8010B16C, 3);
            record->orbit_angle() = u16(record->orbit_angle()) + quotient();
        place_clamped:
            JOIN(0x8010B178, 7);
            CALL(place_clamped_on_orbit(record, main, s16(u16(record->orbit_angle()) + half_turn)), 0x8010B194, 2);
            CALL(resident_8006D02C(record), 0x8010B19C, 2);
            goto finish;
        }
        CASE(0x8010B1A4, 5) {
            // Re-arm the orbit, then run the approach at once.
            record->state() += 1;
            CALL(resident_8006CBA8(main->position()), 0x8010B1B8, 4);
            record->distance_term() = close_distance_term;
            record->elevation() = close_elevation;
        }
        ALSO(0x8010B1C8);
        END_JUMP
        JOIN(0x8010B1C8, 3);
        // The approach: move the point toward the orbit, and go to state 1 once object_gate_byte is 0.
        CALL(resident_8006E3F4(record, main->position()), 0x8010B1D4, 7);
        view = view_point;
        CALL(approach_orbit_spot(record, main, s16(u16(record->orbit_angle()) + half_turn)), 0x8010B1F0, 4);
        RUN(0x8010B200, 0x8010B28C, settle_height(record, main, HeightBase::record_base));
        JOIN(0x8010B2B0, 3);
        if (object_gate_byte != 0) goto finish;
        BLOCK(0x8010B2BC, 4);
        record->state() = state_1;
        record->byte_03() = 0;
    finish:
        JOIN(0x8010B2CC, 9);
        return frame.ret();
    }
}

/// The spot follower: on its first call it takes its orbit angle from view_point's angle base, then it moves the point
/// toward the spot along that angle around the main actor.
Answer run_spot_follower() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr LocalRecord<Position> spot{16};
    constexpr Ref<ViewPointController> record{s0};
    constexpr Int state{s1};
    constexpr Ref<MainActor> main{s2};

    ROUTINE(0x8010B2F0, 12) {
        frame.open();
        record = a0, main = main_actor;
        state = record->spot_state();
        if (state == spot_state_0) goto take_angle;
        BLOCK(0x8010B320, 2);
        if (state == spot_state_1) goto move_toward_spot;
        BLOCK(0x8010B328, 2);
        goto finish;

    take_angle:
        BLOCK(0x8010B330, 8);
        record->orbit_angle() = spot_angle_value - u16(angle_base);
        record->spot_state() = state + 1;
        goto finish;

    move_toward_spot:
        BLOCK(0x8010B350, 10);
        spot->x() = u16(main->x());
        spot->y() = u16(main->y()) - spot_y_less;
        spot->z() = u16(main->z());
        CALL(resident_8006E3F4(record, word(spot)), 0x8010B378, 4);
        CALL(approach_orbit_spot(record, main, s16(record->orbit_angle())), 0x8010B388, 4);
        RUN(0x8010B398, 0x8010B424, settle_height(record, main, HeightBase::main_actor_y_less_128));
    finish:
        JOIN(0x8010B448, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i_view_point

BODY(stage_i, func_8010AD0C, stage_i_view_point::run_orbit_controller());
BODY(stage_i, func_8010B2F0, stage_i_view_point::run_spot_follower());
