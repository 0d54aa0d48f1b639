// The stage controller actor: it sets the stage up once, then re-creates its tracked group when asked for it.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/row_streams.h"
#include "game/stage-a/area_class.h"
#include "game/stage_set_up.h"

namespace stage_a_set_up {
namespace {

using namespace stage_a_area_class;
using namespace stage_set_up;

// The first address is that of the routine in spawn_list.cpp, which takes the controller and a
// list selector and resets the controller's tracked count on each call.
constexpr Routine spawn_list{0x80114CF8}, step_row_upload_streams{0x801152F0};
constexpr Routine grey_out_rectangles{0x8012AADC};       // the colour-row grey-out, while 0x800BF873 is set
constexpr Routine build_circle_point_table{0x8011B900};  // fills the circle table

constexpr Ref<StageController> self{s0};

// Runs the one-time work of the stage: the list_0 actors first, then the tracked group if the
// stage was entered through certain entry bytes, then the display helpers.
Answer set_up_stage() {
    constexpr int number_23 = 23, number_26 = 26, number_28 = 28, value_0x901 = 0x901;
    constexpr int first_group_entry_byte = 7,
                  last_group_entry_byte = 9;  // entry bytes whose next list makes the tracked group
    constexpr int value_3 = 3;                // of byte_05, +5
    constexpr Int class_byte{v1}, number{a0}, b{v1};

    SECTION(0x8011547C) {
        BLOCK(0x8011547C, 3);
        // Moved on before any of the calls, so the next run of the controller goes to run_stage()
        // and not through the set-up again.
        self->main_state() = Life::running;
        CALL(spawn_list(self, list_0), 0x80115488, 6);
        class_byte = progress_800BF871;
        // Two thresholds give three numbers: below the first it is 23, from the first up to the
        // second 26, and from the second on 28.
        number = class_byte < area_class_1_start ? number_23 : class_byte < area_class_2_start ? number_26 : number_28;
        PASS(0x801154A0, 3, class_byte >= area_class_1_start);
        PASS(0x801154AC, 1, number == number_26);
        JOIN(0x801154B0, 2);
        CALL(resident_8004D8D8(number, 0), 0x801154B8, 6);
        IF (entry_flag, AND(0x801154D0, 6, is_between(b = entry_byte, first_group_entry_byte, last_group_entry_byte))) {
            BLOCK(0x801154E8, 4);
            // The selector is stored by the same expression that passes it on, because run_stage()
            // reads it back to spawn the same list again. Entry byte 8 gives selector 9.
            CALL(spawn_list(self, self->list_selector() = word(b) + 1), 0x801154F8, 2);
            self->byte_05() = value_3;
        }
        JOIN(0x80115500, 2);
        CALL(grey_out_rectangles(), 0x80115508, 3);
        CALL(resident_800310F4(value_0x901, 0), 0x80115514, 2);
        // The streams are reset once here; run_stage() calls the same routine with step_streams on
        // each of its runs.
        CALL(step_row_upload_streams(reset_streams), 0x8011551C, 2);
        CALL(build_circle_point_table(), 0x80115524, 2);
        return done();
    }
}

/// The corner clamp: under a progress condition, moves the main actor back to a point when the reference position lies
/// beyond both limits.
Answer corner_clamp() {
    constexpr int byte_2A_21 = 21, point_x = 12604, point_z = 6391;

    SECTION(0x8011554C) {
        JOIN(0x8011554C, 4);
        // All four conditions must hold, and both limits are strict. A reference position of x
        // 12700 and z 6500 sends the main actor to 12604, 6391; with z at exactly 6391 nothing
        // moves. The height is left as it is.
        IF (progress_800BF8E2 != progress_255, AND(0x8011555C, 5, main_actor->byte_2A() == byte_2A_21),
            AND(0x80115570, 5, ref_position->x() > point_x), AND(0x80115584, 5, ref_position->z() > point_z)) {
            BLOCK(0x80115598, 3);
            main_actor->x() = point_x;
            main_actor->z() = point_z;
        }
        return done();
    }
}

Answer run_stage() {
    constexpr Int answer_80026AD0{v0};

    SECTION(0x8011552C) {
        BLOCK(0x8011552C, 2);
        CALL(resident_80026AD0(self), 0x80115534, 2);
        // A nonzero answer asks for the tracked group again. The list is the one whose selector is
        // held in the controller.
        if (answer_80026AD0) {
            BLOCK(0x8011553C, 3);
            CALL(spawn_list(self, self->list_selector()), 0x80115548, 1);
        }
        RUN(0x8011554C, 0x80115598, corner_clamp());
        JOIN(0x801155A4, 2);
        CALL(step_row_upload_streams(step_streams), 0x801155AC, 2);
        CALL(resident_80026A68(self), 0x801155B4, 2);
        return done();
    }
}

Answer stage_controller() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80115428, 8) {
        frame.open();
        self = a0;
        // Read once, before the dispatch, so a call runs one state's block at most: the call that
        // sets the stage up does not also run it.
        main_state = self->main_state();
        RUN(0x80115448, 0x80115474, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8011547C, 0x80115524, set_up_stage());
        WHEN(Life::running) RUN(0x8011552C, 0x801155B4, run_stage());
        WHEN(Life::final) {
            BLOCK(0x801155BC, 2);
            CALL(resident_8007ADD0(self), 0x801155C4);
        }
        BLOCK(0x801155C4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_set_up

BODY(stage_a, func_80115428, stage_a_set_up::stage_controller());
