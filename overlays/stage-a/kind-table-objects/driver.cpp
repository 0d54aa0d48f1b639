// The behaviour routine of every kind-table object.
#include "game/compare_tree.h"
#include "overlays/stage-a/kind-table-objects/kind_table_object.h"

using namespace kind_table_objects;

namespace {

// Dispatches on the object's main state, read once per call: one arm runs, so a state changed by
// set_up or run is acted on at the next call at the earliest.
Answer kind_table_object() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Ref<KindTableObject> self{s0};
    constexpr Int main_state{v1};

    // The addresses reach through the ranges of set_up and run as well, since both run as sections
    // of this routine.
    STORES(0x8011F170, 0x8011F178, 0x8011F1D4, 0x8011F1E0, 0x8011F1E4, 0x8011F220, 0x8011F228, 0x8011F248, 0x8011F288,
           0x8011F28C, 0x8011F2CC, 0x8011F2D0, 0x8011F2FC, 0x8011F318, 0x8011F334, 0x8011F35C, 0x8011F368, 0x8011F36C,
           0x8011F384, 0x8011F394, 0x8011F398, 0x8011F39C, 0x8011F3D4, 0x8011F3D8, 0x8011F3E0, 0x8011F3EC, 0x8011F3F8,
           0x8011F404, 0x8011F40C, 0x8011F428, 0x8011F42C, 0x8011F43C, 0x8011F468, 0x8011F470, 0x8011F478, 0x8011F484,
           0x8011F48C, 0x8011F4B8, 0x8011F4BC, 0x8011F4C4, 0x8011F4D4, 0x8011F4D8, 0x8011F4DC, 0x8011F508, 0x8011F50C,
           0x8011F514, 0x8011F520, 0x8011F528, 0x8011F538, 0x8011F53C, 0x8011F540, 0x8011F56C, 0x8011F570, 0x8011F578,
           0x8011F584, 0x8011F590, 0x8011F594, 0x8011F598, 0x8011F5AC, 0x8011F5B4, 0x8011F5C0, 0x8011F5EC, 0x8011F5F0,
           0x8011F5F8, 0x8011F608, 0x8011F60C, 0x8011F654, 0x8011F684, 0x8011F68C, 0x8011F690, 0x8011F694, 0x8011F6B0,
           0x8011F6B8, 0x8011F6C8, 0x8011F6E0, 0x8011F6F0, 0x8011F6FC, 0x8011F708, 0x8011F728, 0x8011F734, 0x8011F750,
           0x8011F758, 0x8011F760, 0x8011F768, 0x8011F76C, 0x8011F77C, 0x8011F784, 0x8011F78C, 0x8011F794, 0x8011F79C,
           0x8011F7A4, 0x8011F7AC, 0x8011F86C, 0x8011F870, 0x8011F8CC, 0x8011F8D0, 0x8011F9A4, 0x8011F9AC, 0x8011F9B4,
           0x8011F9C8, 0x8011F9CC, 0x8011F9F0, 0x8011FA0C, 0x8011FAA4, 0x8011FB34, 0x8011FB3C, 0x8011FB68, 0x8011FB78,
           0x8011FB80, 0x8011FBDC, 0x8011FC24, 0x8011FC44, 0x8011FC6C);
    ROUTINE(0x8011F16C, 8) {
        frame.open();
        // Has to follow frame.open(): self lives in s0, which the frame lists, and this assignment
        // overwrites the caller's value.
        self = a0;
        main_state = self->main_state();
        // Nothing tests an answer from the tree here; the arm is chosen by the SELECT below, from
        // the same register.
        RUN(0x8011F18C, 0x8011F1B8, section::pass_tree_of_four(main_state));
        // State 2 and values above 3 match no arm: with 2, nothing is called on the object and the
        // routine returns with 3 in v0.
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x8011F1C0, 0x8011F770, set_up(self));
        WHEN(Life::running) RUN(0x8011F7B0, 0x8011FC68, run(self));
        WHEN(Life::state_3) {
            v0 = Life::state_3;  // from the tree's delay slot, as for 2 and above
            BLOCK(0x8011FC70, 2);
            CALL(resident_8007A624(self), 0x8011FC78);
        }
        else v0 = Life::state_3;
        // Every arm ends here, so the frame is closed in one place whichever state was found.
        BLOCK(0x8011FC78, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011F16C, kind_table_object());
