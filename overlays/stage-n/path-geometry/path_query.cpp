// The path query: from an element of the path and a time offset, forward or back, it finds the interval that holds
// that time and interpolates the position between the interval's two elements, and the orientation too unless the
// later one carries none. Forward past the last element the walk wraps to the first; back past the first it goes on
// from the end marker. Each element has two timings; one copy of the query walks by each.
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"
#include "game/transform.h"

namespace stage_n::path_geometry {
namespace {

Cell<s16> coordinate(Ptr<PathElement> element, int axis) {
    return axis == 0 ? element->x() : axis == 1 ? element->y() : element->z();
}

Cell<s16> coordinate(Ptr<PathPoint> point, int axis) {
    return axis == 0 ? point->x() : axis == 1 ? point->y() : point->z();
}

Cell<s16> duration_cell(Ptr<PathElement> element, bool second_timing) {
    return second_timing ? element->second_duration() : element->first_duration();
}

Cell<u32> end_word(Ptr<PathElement> element, bool second_timing) {
    return second_timing ? element->second_end_word() : element->first_end_word();
}

constexpr Ref<PathElement> element{a0}, next{v1};
constexpr Int time{a1}, end{v0}, duration{t0}, dividend{t1}, first{t2}, fraction{t3}, from{t4}, to{t5}, value{t6};
constexpr Ref<PathPoint> outputs{a2};
constexpr Ref<Matrix> transform{a3};

/// from + fraction of the way to `to`, in 16.16.
void interpolate(Cell<s16> from_cell, Cell<s16> to_cell) {
    from = from_cell;
    to = to_cell;
    value = from + (mul(fraction, to - from) >> 16);
}

/// The second timing's forward step still tests the first timing's end word, and where that is 0 it goes on to the
/// end check of its own timing instead of wrapping at once.
Answer query_path(bool second_timing) {
    ROUTINE(0x8010C060, 2) {
        if (element != 0) goto sign_test;
    from_first:
        BLOCK(0x8010C068, 2);
        element = path_element_table.address;
    sign_test:
        JOIN(0x8010C070, 2);
        if (time < 0) goto backward;

    forward:
        BLOCK(0x8010C078, 5);
        next = element + PathElement::size;
        end = next->first_end_word();
        if (end == 0) {
            if (second_timing) goto end_check;
            goto from_first;
        }
        BLOCK(0x8010C08C, 5);
        duration = duration_cell(element, second_timing);
        if (time < duration) goto end_check;
        BLOCK(0x8010C0A0, 3);
        time -= duration;
        element = next;
        goto forward;

    backward:
        BLOCK(0x8010C0AC, 7);
        next = element;
        element = next - PathElement::size;
        first = path_element_table.address;
        if (u32(element) < u32(first)) goto find_end_marker;
        BLOCK(0x8010C0C8, 5);
        duration = duration_cell(element, second_timing);
        time += duration;
        if (time < 0) goto backward;
        BLOCK(0x8010C0DC, 2);
        goto end_check;

    find_end_marker:
        BLOCK(0x8010C0E4, 1);
        element = next;
        for (;;) {
            JOIN(0x8010C0E8, 4);
            end = end_word(element, second_timing);
            if (end == 0) goto sign_test;
            BLOCK(0x8010C0F8, 2);
            element = element + PathElement::size;
        }

    end_check:
        // With the first timing, only a backward walk that wrapped meets the end marker here: the rest of the time runs
        // on from the first.
        BLOCK(0x8010C100, 4);
        end = end_word(next, second_timing);
        if (end == 0) goto from_first;
        BLOCK(0x8010C110, 6);
        dividend = time << 16;
        duration = duration_cell(element, second_timing);
        RUN(0x8010C128, 0x8010C140, checked_divide(dividend, duration));
        JOIN(0x8010C144, 42);
        fraction = quotient();
        for (int axis = 0; axis < 3; ++axis) {
            interpolate(coordinate(element, axis), coordinate(next, axis));
            coordinate(outputs, axis) = value;
            transform->translation()->component(axis) = s16(value);
        }
        outputs->time_left() = time;
        if (next->flags() & no_orientation) goto found;

        // The first and third columns are swapped.
        BLOCK(0x8010C1EC, 94);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                interpolate(element->rotation(row, 2 - column), next->rotation(row, 2 - column));
                transform->element(row, column) = value;
            }
        }
    found:
        JOIN(0x8010C364, 2);
        return ret(element);
    }
}

Answer query_path_first_timing() { return query_path(false); }
Answer query_path_second_timing() { return query_path(true); }

}  // namespace
}  // namespace stage_n::path_geometry

BODY(stage_n, func_8010C060, stage_n::path_geometry::query_path_first_timing());
BODY(stage_n, func_8010C36C, stage_n::path_geometry::query_path_second_timing());
