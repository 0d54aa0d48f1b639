// The record that sets stage H up: it spawns the actors of spawn table 0, resets its palette animation and fills the
// point tables, then spawns again whenever resident_80026AD0 answers nonzero for it.
#include "game/compare_tree.h"
#include "game/row_streams.h"
#include "game/stage-h/routines.h"
#include "game/stage_set_up.h"

namespace stage_h::set_up_actor {
namespace {

using namespace stage_set_up;

constexpr s32 call_80075D24_a0 = 0x1FFF;

/// Values of the record's byte +4.
enum Lifecycle : u8 { set_up, running, idle, hand_off };

constexpr Ref<StageSetUpActor> self{s0};

Answer set_up_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int lifecycle{v1}, r{v0};

    ROUTINE(0x8010E084, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        RUN(0x8010E0A4, 0x8010E0D0, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(set_up) {
            BLOCK(0x8010E0D8, 4);
            self->lifecycle() = running;
            CALL(spawn_table(self, list_0), 0x8010E0E8, 2);
            CALL(animate_palettes(palette_anim_reset), 0x8010E0F0, 2);
            CALL(resident_800752B4(0), 0x8010E0F8, 2);
            CALL(resident_80075D24(call_80075D24_a0), 0x8010E100, 2);
            CALL(fill_point_shell(), 0x8010E108, 2);
        }
        WHEN(running) {
            BLOCK(0x8010E110, 2);
            CALL(resident_80026AD0(self), 0x8010E118, 2);
            if (r) {
                BLOCK(0x8010E120, 3);
                CALL(spawn_table(self, self->spawn_table_index()), 0x8010E12C);
            }
            BLOCK(0x8010E12C, 2);
            CALL(resident_80026A68(self), 0x8010E134, 2);
            CALL(animate_palettes(palette_anim_step), 0x8010E13C, 2);
        }
        WHEN(hand_off) {
            BLOCK(0x8010E144, 2);
            CALL(resident_8007ADD0(self), 0x8010E14C);
        }
        BLOCK(0x8010E14C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::set_up_actor

BODY(stage_h, func_8010E084, stage_h::set_up_actor::set_up_stage());
