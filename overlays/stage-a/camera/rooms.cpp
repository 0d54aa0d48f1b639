// The tracker's cases by the entry byte: each holds a viewpoint row of its own and watches the main actor.
#include "game/maths.h"
#include "overlays/stage-a/camera/steering.h"

namespace stage_a_tracker {
namespace {

struct ViewpointRow : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

constexpr int entry_byte_count = 10;

constexpr Table<Address> entry_case_table{0x80109594};
/// One row for each entry byte, and then rows 10 to 12, which the first case picks by the main actor's zone.
constexpr Array<ViewpointRow> position_table{0x801418D8};

constexpr Ref<Camera> self{s1};
constexpr Ref<MainActor> player{s0};
constexpr LocalRecord<Position> target = viewpoint;  // the same space serves first for the one, then for the other
constexpr Int target_y{v0};

void take_over() { self->mode() |= steered_by_area; }

void take_viewpoint(Ptr<Position> point, Ptr<ViewpointRow> from) {
    point->x() = from->x();
    point->y() = from->y();
    point->z() = from->z();
}

/// Aims at the main actor, but no lower than `floor`, and answers whether the actor is that high.
/// The height waits in target_y for look_at_target.
bool aim_above(s32 floor) {
    take_over();
    target->x() = player->x();
    target->z() = player->z();
    const s32 y = player->y();
    target_y = min(y, floor);
    return y <= floor;
}

Call look_at_target() {
    target->y() = target_y;
    return look_at(self, target);
}

Answer run_case_80113B20() {
    constexpr int first_zone = 8, second_zone = 9, floor = -3700;
    constexpr Int zone{v1};

    SECTION(0x80113B5C) {
        if (aim_above(floor)) {
            BLOCK(0x80113B5C, 2);
        } else {
            BLOCK(0x80113B64, 1);
        }
        JOIN(0x80113B68, 3);
        CALL(look_at_target(), 0x80113B74, 4);
        zone = player->zone();
        PASS(0x80113B84, 3, zone != first_zone);
        PASS(0x80113B90, 1, zone == second_zone);
        JOIN(0x80113B94, 15);
        take_viewpoint(viewpoint, position_table[entry_byte_count
                                                 + (zone == first_zone    ? 0
                                                    : zone == second_zone ? 1
                                                                          : 2)]);
        CALL(move_view(0), 0x80113BD0, 2);
        return done();
    }
}

Answer run_case_80113C2C() {
    constexpr int floor = -9006;

    SECTION(0x80113C68) {
        if (aim_above(floor)) {
            BLOCK(0x80113C68, 3);
        } else {
            BLOCK(0x80113C74, 1);
        }
        JOIN(0x80113C78, 3);
        CALL(look_at_target(), 0x80113C84, 19);
        take_viewpoint(viewpoint, position_table[entry_byte]);
        CALL(move_view(0), 0x80113CD0, 2);
        return done();
    }
}

/// Takes the tracker record and the main actor, and answers whether the entry byte has a case. Two cases also clamp
/// the main actor's x (and z).
Answer run_entry_byte_case() {
    constexpr int lower_floor = -3790, highest_x = 18210, lowest_x = 6059, lowest_x_z = 11955;
    constexpr Int entry{v1};
    constexpr Ref<Position> watched{a1};

    ROUTINE(0x80113AD8, 10) {
        tracker_frame.open();
        self = a0, player = a1;
        if ((entry = entry_byte) >= entry_byte_count) {
            BLOCK(0x80113DB8, 4);
            self->mode() &= ~steered_by_area;
            v0 = false;
            goto finish;
        }
        BLOCK(0x80113B00, 8);
        JUMP_OUT(entry_case_table[entry])
        CASE(0x80113B20, 15) {
            RUN(0x80113B5C, 0x80113BD0, run_case_80113B20());
            goto placed;
        }
        CASE(0x80113BD8, 15) {
            if (aim_above(lower_floor)) {
                BLOCK(0x80113C14, 2);
            } else {
                BLOCK(0x80113C1C, 1);
            }
            JOIN(0x80113C20, 3);
            target->y() = target_y;
            watched = target;
        }
        CASE(0x80113C2C, 15) {
            RUN(0x80113C68, 0x80113CD0, run_case_80113C2C());
            goto placed;
        }
        CASE(0x80113CD8, 9) {
            take_over();
            if (player->x() > highest_x) {
                BLOCK(0x80113CFC, 1);
                player->x() = highest_x;
            }
            JOIN(0x80113D00, 10);
            copy_point(target, player->position());
            watched = target;
        }
        CASE(0x80113D28, 5) {
            if (player->x() < lowest_x) {
                BLOCK(0x80113D3C, 3);
                player->x() = lowest_x;
                player->z() = lowest_x_z;
            }
            JOIN(0x80113D48, 5);
            take_over();
            watched = player->position();
        }
        END_JUMP

        JOIN(0x80113D5C, 2);
        CALL(look_at(self, watched), 0x80113D64, 18);
        take_viewpoint(scratch_point, position_table[entry_byte]);
    placed:
        JOIN(0x80113DAC, 3);
        self->arrived() = CameraArrived::fully;
        v0 = true;
    finish:
        JOIN(0x80113DC8, 5);
        return tracker_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_tracker

BODY(stage_a, func_80113AD8, stage_a_tracker::run_entry_byte_case());
