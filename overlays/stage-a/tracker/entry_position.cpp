// The entry-position handler: it works by the entry byte, and each of its cases makes the follow call on the main
// actor's position, clamped, and sets the scratch point or the target vector from a row of the position table.
#include "game/maths.h"
#include "overlays/stage-a/tracker/tracker.h"

namespace stage_a_tracker {
namespace {

struct PositionRow : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

constexpr int entry_byte_count = 10;

constexpr Table<Address> entry_case_table{0x80109594};
/// One row for each entry byte, and then rows 10 to 12, which case 0x80113B20 picks by the main actor's +0x2A.
constexpr Array<PositionRow> position_table{0x801418D8};

constexpr Ref<TrackerRecord> tracker{s1};
constexpr Ref<MainActor> main{s0};
constexpr Int target_y{v0};

void set_follow_case_bit() { tracker->flag_byte() |= follow_case_bit; }

void take_row(Ptr<Position> point, Ptr<PositionRow> from) {
    point->x() = from->x();
    point->y() = from->y();
    point->z() = from->z();
}

/// Fills the target vector from the main actor's position, its y at most `y_cap`, and answers whether the
/// actor's y is at the cap or below. The y waits in target_y for follow_target_vector.
bool fill_target_vector(s32 y_cap) {
    set_follow_case_bit();
    target_vector->x() = main->x();
    target_vector->z() = main->z();
    const s32 y = main->y();
    target_y = min(y, y_cap);
    return y <= y_cap;
}

Call follow_target_vector() {
    target_vector->y() = target_y;
    return follow_call(tracker, target_vector);
}

Answer run_case_80113B20() {
    constexpr int row_10_selector = 8, row_11_selector = 9, y_cap = -3700;
    constexpr Int selector{v1};

    SECTION(0x80113B5C) {
        if (fill_target_vector(y_cap)) {
            BLOCK(0x80113B5C, 2);
        } else {
            BLOCK(0x80113B64, 1);
        }
        JOIN(0x80113B68, 3);
        CALL(follow_target_vector(), 0x80113B74, 4);
        selector = main->case_selector();
        PASS(0x80113B84, 3, selector != row_10_selector);
        PASS(0x80113B90, 1, selector == row_11_selector);
        JOIN(0x80113B94, 15);
        take_row(target_vector, position_table[entry_byte_count
                                               + (selector == row_10_selector   ? 0
                                                  : selector == row_11_selector ? 1
                                                                                : 2)]);
        CALL(target_call(0), 0x80113BD0, 2);
        return done();
    }
}

Answer run_case_80113C2C() {
    constexpr int y_cap = -9006;

    SECTION(0x80113C68) {
        if (fill_target_vector(y_cap)) {
            BLOCK(0x80113C68, 3);
        } else {
            BLOCK(0x80113C74, 1);
        }
        JOIN(0x80113C78, 3);
        CALL(follow_target_vector(), 0x80113C84, 19);
        take_row(target_vector, position_table[entry_byte]);
        CALL(target_call(0), 0x80113CD0, 2);
        return done();
    }
}

/// Takes the tracker record and the main actor, and answers whether the entry byte has a case. Two cases also clamp
/// the main actor's x (and z).
Answer entry_position_handler() {
    constexpr int y_cap_80113BD8 = -3790, highest_x = 18210, lowest_x = 6059, clamped_z = 11955;
    constexpr Int entry{v1};
    constexpr Ref<Position> followed{a1};

    ROUTINE(0x80113AD8, 10) {
        tracker_frame.open();
        tracker = a0, main = a1;
        if ((entry = entry_byte) >= entry_byte_count) {
            BLOCK(0x80113DB8, 4);
            tracker->flag_byte() &= ~follow_case_bit;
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
            if (fill_target_vector(y_cap_80113BD8)) {
                BLOCK(0x80113C14, 2);
            } else {
                BLOCK(0x80113C1C, 1);
            }
            JOIN(0x80113C20, 3);
            target_vector->y() = target_y;
            followed = target_vector;
        }
        CASE(0x80113C2C, 15) {
            RUN(0x80113C68, 0x80113CD0, run_case_80113C2C());
            goto placed;
        }
        CASE(0x80113CD8, 9) {
            set_follow_case_bit();
            if (main->x() > highest_x) {
                BLOCK(0x80113CFC, 1);
                main->x() = highest_x;
            }
            JOIN(0x80113D00, 10);
            copy_point(target_vector, main->position());
            followed = target_vector;
        }
        CASE(0x80113D28, 5) {
            if (main->x() < lowest_x) {
                BLOCK(0x80113D3C, 3);
                main->x() = lowest_x;
                main->z() = clamped_z;
            }
            JOIN(0x80113D48, 5);
            set_follow_case_bit();
            followed = main->position();
        }
        END_JUMP

        JOIN(0x80113D5C, 2);
        CALL(follow_call(tracker, followed), 0x80113D64, 18);
        take_row(scratch_point, position_table[entry_byte]);
    placed:
        JOIN(0x80113DAC, 3);
        tracker->byte_66() = byte_66_value;
        v0 = true;
    finish:
        JOIN(0x80113DC8, 5);
        return tracker_frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_tracker

BODY(stage_a, func_80113AD8, stage_a_tracker::entry_position_handler());
