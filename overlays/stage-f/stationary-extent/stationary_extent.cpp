// The stationary extent actor: it writes its four extents and its +0 byte on its first frame and from then on only
// hands itself to resident_8007778C.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_f_stationary_extent {
namespace {

/// The states, in the layout of the other actor kinds of its group.
struct ExtentState {
    enum : u8 { set_up, active, halted, handed_to_8007A624 };
};

/// What the set-up writes to the four extents.
constexpr s32 set_up_extent_80 = 270, set_up_extent_82 = 500, set_up_extent_84 = 100, set_up_extent_86 = 200;

Answer behaviour() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int state{v1}, one{a1};

    ROUTINE(0x8011D410, 6) {
        frame.open();
        state = self->main_state();
        one = 1;
        RUN(0x8011D428, 0x8011D450, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(ExtentState::set_up) {
            // The state is set outright, not stepped on.
            BLOCK(0x8011D458, 11);
            self->extents(0) = set_up_extent_80;
            self->extents(1) = set_up_extent_82;
            self->extents(2) = set_up_extent_84;
            self->main_state() = one;
            self->kind_active_byte() = one;
            v0 = set_up_extent_86;
            self->extents(3) = set_up_extent_86;
        }
        WHEN(ExtentState::active) {
            BLOCK(0x8011D484, 2);
            CALL(resident_8007778C(self), 0x8011D48C, 2);
        }
        WHEN(ExtentState::handed_to_8007A624) {
            BLOCK(0x8011D494, 2);
            CALL(resident_8007A624(self), 0x8011D49C);
        }
        BLOCK(0x8011D49C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_stationary_extent

BODY(stage_f, func_8011D410, stage_f_stationary_extent::behaviour());
