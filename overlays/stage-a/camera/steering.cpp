// The tracker driver: it hands over to the entry byte's case or to the area handler of the area class, and keeps the
// view from sinking too low.
#include "overlays/stage-a/camera/steering.h"

#include "game/stage-a/layout.h"

namespace stage_a_tracker {
namespace {

using namespace stage_a_layout;

// Written to the camera's byte_74 at the end of a pass: `bounded` goes with a height that has been
// held, `unbound` with one left alone.
enum Byte74 { unbound = 0, bounded = 2 };

// Smaller y is higher, so a view at -4600 is above the bound and one at -4300 is below it.
constexpr int driver_half_26 = -400, lowest_view_y = -4400;

constexpr Routine run_entry_byte_case{0x80113AD8}, area_handler_0{0x80113DDC}, area_handler_1{0x80114118},
    area_handler_2{0x801144D4};

Answer tracker_driver() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Camera> self{s0};
    constexpr Ref<MainActor> player{s1};
    constexpr Int entrance{v1};

    ROUTINE(0x80114A70, 13) {
        frame.open();
        self = a0, player = main_actor, s2 = progress_flags;
        if (entry_flag) {
            BLOCK(0x80114AA4, 2);
            CALL(run_entry_byte_case(self, player), 0x80114AAC, 2);
            // A nonzero answer ends the pass here, before the two defaults, the area handler and
            // the height test.
            if (v0) goto finish;
        }
        BLOCK(0x80114AB4, 9);
        // The default has to come before the area handler, because some zone cases replace it with
        // -700 or 0 for the pass.
        self->half_26() = driver_half_26;
        self->half_56() = 0;
        if ((entrance = area_section) < area_class_1_start) {
            BLOCK(0x80114AD8, 2);
            CALL(area_handler_0(self, player), 0x80114AE0);
        } else IF (AT(0x80114B10, 3, entrance < area_class_2_start)) {
            BLOCK(0x80114B1C, 2);
            CALL(area_handler_1(self, player), 0x80114B24, 2);
        } else {
            BLOCK(0x80114B2C, 3);
            CALL(area_handler_2(self, player), 0x80114B38, 4);
            // With entry_flag set the height is not tested at all. Otherwise -4600 leaves the view
            // free, while -4400 itself already goes to `hold`.
            IF (entry_flag, OR(0x80114B48, 6, scratch_point->y() < lowest_view_y)) goto leave_free;
            goto hold;
        }
        BLOCK(0x80114AE0, 4);
        if (entry_flag) goto leave_free;
        BLOCK(0x80114AF0, 6);
        if (scratch_point->y() < lowest_view_y) {
            BLOCK(0x80114B08, 2);
            self->byte_74() = unbound;
            goto finish;
        }
    hold:
        BLOCK(0x80114B60, 5);
        self->byte_74() = bounded;
        scratch_point->y() = lowest_view_y;
        self->held_y() = lowest_view_y;
        goto finish;
    leave_free:
        BLOCK(0x80114B74, 1);
        self->byte_74() = unbound;
    finish:
        JOIN(0x80114B78, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_tracker

BODY(stage_a, func_80114A70, stage_a_tracker::tracker_driver());
