// The three zone workers, one for each range of area_section, and the boundaries that each tests by the actor's zone.
// At the right height, one that the main actor crosses leads to another entrance; whether it does or not, the actor is
// put back on it.
#include "game/main_actor_contact.h"
#include "game/stage-a/layout.h"

namespace {

/// A line across the path, at which one coordinate is `edge`.
struct Boundary {
    s32 edge;          // the lowest coordinate on its greater side
    s32 height;        // likewise for y: the way out lies on one side of this
    u16 destination;   // for boundary_request_code
    s32 x = 0, z = 0;  // where the actor is held
};

// Of the first zone worker.
constexpr Boundary first_upper_west{.edge = 6759, .height = -5200, .destination = 0x0815, .x = 6758, .z = 10555};
constexpr Boundary first_lower_west{.edge = 6965, .height = -3859, .destination = 0x0703, .x = 6964, .z = 10139};
constexpr Boundary first_east{.edge = 13440, .height = -3859, .destination = 0x0809, .x = 13440, .z = 4160};
constexpr Boundary first_slide{.edge = 13101, .height = 0, .destination = 0x0811};  // open at any height
constexpr Boundary first_side_path{.edge = 7612, .height = -5200, .destination = 0x0816, .x = 7611, .z = 10954};
constexpr int upper_west_bottom = -5000, lower_west_top = -4351;  // between these, neither holds the actor

// Of the second.
constexpr Boundary second_west{.edge = 13426, .height = -3859, .destination = 0x0802, .x = 13425, .z = 4163};
constexpr Boundary second_cross_path{.edge = 4435, .height = -8909, .destination = 0x0812, .x = 13952, .z = 4455};

// Of the third.
constexpr Boundary third_east{.edge = 6730, .height = -5459, .destination = 0x0804, .x = 6730, .z = 10594};
constexpr Boundary third_cross_path{.edge = 4574, .height = -8909, .destination = 0x080D, .x = 13952, .z = 4573};
constexpr Boundary third_slide{.edge = 12814, .height = -5699, .destination = 0x0803};
constexpr Boundary third_side_path{.edge = 7579, .height = -5459, .destination = 0x0805, .x = 7579, .z = 11016};

enum Zone {
    west_zone = 1,
    east_approach = 4,
    east_zone = 5,
    cross_path_zone = 20,
    slide_zone = 35,
    side_path_zone = 37
};
enum ExitManner { to_other_area = 1, within_area = 7 };
enum TransitionStyle { area_change = 1, sliding = 9 };
enum TransitionStart { usual_start = 2, sliding_start = 4 };
using stage_a_layout::area_class_1_start, stage_a_layout::area_class_2_start;
constexpr int highest_y = -16384;

constexpr Routine zone_worker_1{0x8010ABB0}, zone_worker_2{0x8010AE10}, zone_worker_3{0x8010AF38};

constexpr Int held_z{v0};

/// `barred` stops an exit at the end of a slide, `blocked` any other.
void read_exit_locks(Ptr<MainActor> player, Int barred, Int blocked) {
    barred = events_held | boundary_request;
    blocked = barred | player->busy();
}

void record_boundary_request(const Boundary& boundary) {
    boundary_request = within_area;
    boundary_request_code = boundary.destination;
}

void request_sliding_exit(const Boundary& boundary) {
    transition_byte = sliding;
    record_boundary_request(boundary);
}

void stop_sliding(Ptr<MainActor> player) {
    player->slide_speed() = 0;
    player->speed() = 0;
}

/// The first half of putting the actor back; finish_holding is the second.
void hold_at(Ptr<MainActor> player, const Boundary& boundary) {
    player->x() = boundary.x;
    held_z = boundary.z;
}

Call finish_holding(Ptr<MainActor> player) {
    player->z() = held_z;
    return resident_80054198(player);
}

// The sections below pass when they have begun to hold the actor.

/// Two ways out lie one above the other; the lower leads to another area.
Answer check_west_end(Ptr<MainActor> player, Int blocked) {
    SECTION(0x8010AC28) {
        BLOCK(0x8010AC28, 5);
        if (player->x() < first_upper_west.edge) {
            IF (AT(0x8010AC3C, 5, player->y() < first_upper_west.height), AND(0x8010AC50, 2, !blocked)) {
                BLOCK(0x8010AC58, 3);
                record_boundary_request(first_upper_west);
            }
            JOIN(0x8010AC64, 5);
            if (player->y() >= upper_west_bottom) return done(false);
            BLOCK(0x8010AC78, 4);
            hold_at(player, first_upper_west);
            return done();
        }
        BLOCK(0x8010AC88, 2);
        if (player->x() >= first_lower_west.edge) return done(false);
        IF (AT(0x8010AC90, 5, player->y() >= first_lower_west.height), AND(0x8010ACA4, 2, !blocked)) {
            BLOCK(0x8010ACAC, 2);
            CALL(resident_80054198(player), 0x8010ACB4, 5);
            boundary_request_code = first_lower_west.destination;
            boundary_request = to_other_area;
            transition_byte = area_change;
        }
        JOIN(0x8010ACC8, 5);
        if (player->y() < lower_west_top) return done(false);
        BLOCK(0x8010ACDC, 4);
        hold_at(player, first_lower_west);
        return done();
    }
}

/// Either side of a boundary of the first two zone workers, once the actor is past it. It also caps the height.
Answer cross_main_boundary(Ptr<MainActor> player, Int blocked, const Boundary& boundary) {
    SECTION(0) {
        IF (AT(0x00, 5, player->y() >= boundary.height), AND(0x14, 2, !blocked)) {
            BLOCK(0x1C, 3);
            record_boundary_request(boundary);
        }
        JOIN(0x28, 5);
        if (player->y() < highest_y) {
            BLOCK(0x3C, 2);
            player->y() = highest_y;
        }
        JOIN(0x44, 4);
        hold_at(player, boundary);
        return done();
    }
}

/// Like the other two, it answers boundary_request.
Answer run_zone_worker_1() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<MainActor> player{s1};
    constexpr Int zone{s0}, blocked{a0}, barred{a1};

    STORES(0x8010ABB4, 0x8010ABC0, 0x8010ABC8, 0x8010ABCC, 0x8010AC58, 0x8010AC60, 0x8010AC7C, 0x8010ACB8, 0x8010ACC0,
           0x8010ACC4, 0x8010ACE0, 0x8010AD1C, 0x8010AD24, 0x8010AD40, 0x8010AD48, 0x8010AD88, 0x8010AD90, 0x8010AD9C,
           0x8010ADA8, 0x8010ADD4, 0x8010ADDC, 0x8010ADE4, 0x8010ADE8, 0x8010ADEC);
    ROUTINE(0x8010ABB0, 16) {
        frame.open();
        player = a0, s2 = progress_flags;
        read_exit_locks(player, barred, blocked);
        zone = player->zone();
        PASS(0x8010ABF0, 3, zone != east_zone);
        PASS(0x8010ABFC, 2, zone < east_zone);
        PASS(0x8010AC04, 2, zone < east_zone && zone != west_zone);
        PASS(0x8010AC0C, 3, zone > east_zone);
        PASS(0x8010AC18, 2, zone > east_zone && zone != slide_zone);
        PASS(0x8010AC20, 2, zone > east_zone && zone != slide_zone && zone != side_path_zone);
        SELECT(zone)
        WHEN(west_zone) {
            RUN(0x8010AC28, 0x8010ACDC, check_west_end(player, blocked));
            if (!passed()) goto finish;
        }
        WHEN(east_zone) {
            BLOCK(0x8010ACEC, 5);
            if (player->x() < first_east.edge) goto finish;
            RUN(0x8010AD00, 0x8010AD44, cross_main_boundary(player, blocked, first_east));
        }
        WHEN(side_path_zone) {
            BLOCK(0x8010AD54, 5);
            if (player->x() >= first_side_path.edge) goto finish;
            IF (AT(0x8010AD68, 5, player->y() < first_side_path.height), AND(0x8010AD7C, 2, !blocked)) {
                BLOCK(0x8010AD84, 4);
                record_boundary_request(first_side_path);
            }
            JOIN(0x8010AD94, 1);
            JOIN(0x8010AD98, 3);
            hold_at(player, first_side_path);
        }
        WHEN(slide_zone) {
            BLOCK(0x8010ADB4, 5);
            if (player->x() < first_slide.edge) goto finish;
            BLOCK(0x8010ADC8, 2);
            if (!barred) {
                BLOCK(0x8010ADD0, 6);
                request_sliding_exit(first_slide);
            }
            JOIN(0x8010ADE8, 2);
            stop_sliding(player);
            JOIN(0x8010ADF0, 1);
            goto finish;
        }
        else goto finish;

        JOIN(0x8010ADA4, 2);
        CALL(finish_holding(player), 0x8010ADAC, 2);
    finish:
        JOIN(0x8010ADF4, 7);
        return frame.ret(boundary_request);
    }
}

// The other two keep all in argument registers.
constexpr Frame short_frame{24, 16, ra};

Answer run_zone_worker_2() {
    constexpr Ref<MainActor> player{a0};
    constexpr Int zone{v1}, blocked{a1};

    STORES(0x8010AE1C, 0x8010AE94, 0x8010AE9C, 0x8010AEB8, 0x8010AEC0, 0x8010AF00, 0x8010AF08, 0x8010AF10, 0x8010AF1C);
    ROUTINE(0x8010AE10, 14) {
        short_frame.open();
        a2 = progress_flags;
        read_exit_locks(player, blocked, blocked);
        zone = player->zone();
        if (zone < east_approach) goto unchanged;
        BLOCK(0x8010AE48, 3);
        PASS(0x8010AE54, 2, zone > east_zone);
        PASS(0x8010AE5C, 2, zone > east_zone && zone != cross_path_zone);
        SELECT(zone)
        WHEN(east_approach, east_zone) {
            BLOCK(0x8010AE64, 5);
            if (player->x() >= second_west.edge) goto finish;
            RUN(0x8010AE78, 0x8010AEBC, cross_main_boundary(player, blocked, second_west));
        }
        WHEN(cross_path_zone) {
            IF (AT(0x8010AECC, 5, player->z() < second_cross_path.edge),
                OR(0x8010AEE0, 5, player->y() < second_cross_path.height))
                goto finish;
            BLOCK(0x8010AEF4, 2);
            if (!blocked) {
                BLOCK(0x8010AEFC, 5);
                record_boundary_request(second_cross_path);
            }
            JOIN(0x8010AF10, 2);
            hold_at(player, second_cross_path);
        }
        else goto finish;

        JOIN(0x8010AF18, 2);
        CALL(finish_holding(player), 0x8010AF20);
    unchanged:
        BLOCK(0x8010AF20, 1);
    finish:
        JOIN(0x8010AF24, 5);
        return short_frame.ret(boundary_request);
    }
}

Answer run_zone_worker_3() {
    constexpr Ref<MainActor> player{a0};
    constexpr Int zone{v1}, blocked{a1}, barred{a3};

    STORES(0x8010AF44, 0x8010AFD8, 0x8010AFE0, 0x8010AFE8, 0x8010B028, 0x8010B030, 0x8010B038, 0x8010B078, 0x8010B080,
           0x8010B088, 0x8010B08C, 0x8010B094, 0x8010B0CC, 0x8010B0D4, 0x8010B0DC, 0x8010B0E8);
    ROUTINE(0x8010AF38, 14) {
        short_frame.open();
        a2 = progress_flags;
        read_exit_locks(player, barred, blocked);
        zone = player->zone();
        PASS(0x8010AF70, 2, zone != cross_path_zone);
        PASS(0x8010AF78, 2, zone < cross_path_zone);
        PASS(0x8010AF80, 2, zone < cross_path_zone && zone != west_zone);
        PASS(0x8010AF88, 3, zone > cross_path_zone);
        PASS(0x8010AF94, 2, zone > cross_path_zone && zone != slide_zone);
        PASS(0x8010AF9C, 2, zone > cross_path_zone && zone != slide_zone && zone != side_path_zone);
        SELECT(zone)
        WHEN(west_zone) {
            BLOCK(0x8010AFA4, 5);
            if (player->x() < third_east.edge) goto finish;
            IF (AT(0x8010AFB8, 5, player->y() >= third_east.height), AND(0x8010AFCC, 2, !blocked)) {
                BLOCK(0x8010AFD4, 4);
                record_boundary_request(third_east);
            }
            JOIN(0x8010AFE4, 4);
            hold_at(player, third_east);
        }
        WHEN(cross_path_zone) {
            IF (AT(0x8010AFF4, 5, player->z() >= third_cross_path.edge),
                OR(0x8010B008, 5, player->y() < third_cross_path.height))
                goto finish;
            BLOCK(0x8010B01C, 2);
            if (!blocked) {
                BLOCK(0x8010B024, 4);
                record_boundary_request(third_cross_path);
            }
            JOIN(0x8010B034, 4);
            hold_at(player, third_cross_path);
        }
        WHEN(slide_zone) {
            IF (AT(0x8010B044, 5, player->x() >= third_slide.edge), OR(0x8010B058, 5, player->y() < third_slide.height))
                goto finish;
            BLOCK(0x8010B06C, 2);
            if (!barred) {
                BLOCK(0x8010B074, 6);
                request_sliding_exit(third_slide);
            }
            JOIN(0x8010B08C, 3);
            stop_sliding(player);
            goto stopped;
        }
        WHEN(side_path_zone) {
            BLOCK(0x8010B098, 5);
            if (player->x() < third_side_path.edge) goto finish;
            IF (AT(0x8010B0AC, 5, player->y() >= third_side_path.height), AND(0x8010B0C0, 2, !blocked)) {
                BLOCK(0x8010B0C8, 5);
                record_boundary_request(third_side_path);
            }
            JOIN(0x8010B0DC, 2);
            hold_at(player, third_side_path);
        }
        else goto finish;

        JOIN(0x8010B0E4, 2);
        CALL(finish_holding(player), 0x8010B0EC);
    stopped:
        BLOCK(0x8010B0EC, 1);
    finish:
        JOIN(0x8010B0F0, 5);
        return short_frame.ret(boundary_request);
    }
}

/// Hands the actor to the zone worker of area_section, and starts the screen change for any exit that is pending.
Answer check_boundaries() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<MainActor> player{a0};
    constexpr Int leaving{v0}, entrance{v1};

    STORES(0x8010B10C, 0x8010B114, 0x8010B118, 0x8010B160, 0x8010B17C, 0x8010B19C, 0x8010B1B0, 0x8010B1CC, 0x8010B1D0);
    ROUTINE(0x8010B104, 10) {
        frame.open();
        s0 = object_gate_2, s1 = progress_flags;
        IF (entry_flag, OR(0x8010B12C, 4, player->flags() == ActorFlag::dealt_with)) goto finish;
        BLOCK(0x8010B13C, 5);
        entrance = area_section;
        PASS(0x8010B180, 2, entrance >= area_class_1_start);
        if (entrance < area_class_1_start) {
            BLOCK(0x8010B150, 2);
            CALL(zone_worker_1(player), 0x8010B158, 2);
            if (!leaving) goto finish;
            BLOCK(0x8010B160, 6);
            object_gate_byte = object_gate_2;
            if (transition_byte == sliding) goto slide_out;
            BLOCK(0x8010B178, 2);
            transition_state = usual_start;
            goto finish;
        } else if (entrance < area_class_2_start) {
            BLOCK(0x8010B188, 2);
            CALL(zone_worker_2(player), 0x8010B190, 2);
            if (!leaving) goto finish;
            BLOCK(0x8010B198, 2);
            object_gate_byte = object_gate_2;
        } else {
            BLOCK(0x8010B1A0, 2);
            CALL(zone_worker_3(player), 0x8010B1A8, 2);
            if (!leaving) goto finish;
            BLOCK(0x8010B1B0, 6);
            object_gate_byte = object_gate_2;
            if (transition_byte == sliding) {
            slide_out:
                BLOCK(0x8010B1C8, 2);
                transition_state = sliding_start;
                goto finish;
            }
        }
        BLOCK(0x8010B1D0, 1);
        transition_state = usual_start;
    finish:
        JOIN(0x8010B1D4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010ABB0, run_zone_worker_1());
BODY(stage_a, func_8010AE10, run_zone_worker_2());
BODY(stage_a, func_8010AF38, run_zone_worker_3());
BODY(stage_a, func_8010B104, check_boundaries());
