// How variant 1 finishes: a start step with two resident calls, a three-frame count, a wait for the main actor, then a
// state table and a run step until byte +0x70 reads 255.
#include "game/compare_tree.h"
#include "game/scratchpad.h"
#include "overlays/stage-z/four-variant-object/four_variant_object.h"

namespace four_variant_object {
namespace {

// Each call carries out one state of the sequence kept in the object. A state that is done raises
// that byte, so its successor first runs on the next call. The state read at the start stays in a
// register for the whole call and also supplies the values 2 and 3 that the later states store.
enum SequenceState { starting, counting, waiting, running };

constexpr int count_frames = 3;
constexpr Address state_table = 0x8013C4D0;

constexpr Ref<FourVariantObject> self{s1};
constexpr Ref<MainActor> main{s2};
constexpr Int sequence_state{s0};

Answer finish_variant_1() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Local<u32> fifth_argument{16};
    constexpr Int scratch{v0};

    ROUTINE(0x80112778, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        sequence_state = self->sequence_state();
        RUN(0x801127A8, 0x801127D4, section::pass_tree_of_four(sequence_state));
        SELECT(sequence_state)
        WHEN(starting) {
            BLOCK(0x801127DC, 2);
            CALL(resident_80042354(1, 1), 0x801127E4, 4);
            if (main->byte_164() == 0) {
                BLOCK(0x801127F4, 2);
                CALL(resident_80054198(main), 0x801127FC);
            }
            BLOCK(0x801127FC, 5);
            self->frame_count() = 0;
            ++self->sequence_state();
        }
        WHEN(counting) {
            BLOCK(0x80112810, 9);
            // The count is raised before the test: from 0 it goes 1, 2, 3, so the third call in
            // this state moves on.
            if (++self->frame_count() >= count_frames) {
                BLOCK(0x80112834, 4);
                ++self->sequence_state();
            }
        }
        WHEN(waiting) {
            BLOCK(0x80112844, 4);
            // A nonzero flag_29 or a nonzero byte_164 lets the sequence go on; it stays here only
            // while both read 0.
            if (main->flag_29() == 0) {
                BLOCK(0x80112854, 3);
                if (main->byte_164() == 0) goto epilogue;
            }
            BLOCK(0x80112860, 3);
            self->byte_7A() = 0;
            CALL(resident_object_set_state_table(self, 0, state_table), 0x8011286C, 5);
            // Replaces a 255 left in the status, which the run step would take as finished.
            self->sequence_status() = sequence_state;  // 2
            ++self->sequence_state();
        }
        WHEN(running) {
            BLOCK(0x80112880, 2);
            CALL(resident_8007778C(self), 0x80112888, 4);
            a1 = 0;
            if (self->sequence_status() == SequenceStatus::finished) {
                BLOCK(0x80112898, 2);
                CALL(resident_8004A3D4(self), 0x801128A0, 2);
                // The value is MainState::resident_step; the jump then skips the two calls below.
                self->main_state() = sequence_state;  // 3
                goto epilogue;
            }
            BLOCK(0x801128A8, 10);
            // Keeps the upper half only: 0x1F8000C0 gives 0x1F800000, so the first store adds 0xC0
            // itself.
            scratch = scratch_1F8000C0.address & 0xFFFF0000;
            at<u16>(scratch + 0xC0) = 0;
            a0 = self;
            a2 = main->word_DC();
            a3 = main->word_D0();
            // The flow controller enters here, with the registers as it leaves them.
            ENTRY(0x801128BC, 5);
            // Code entering here must bring the upper half in scratch and a0 to a3 loaded. The sum
            // is the address of three halfwords, passed on as the fifth argument.
            scratch += 0xC0;
            at<u16>(scratch + 2) = 0;
            at<u16>(scratch + 4) = 0;
            fifth_argument = scratch;
            CALL(resident_8004BD64(a0, a1, a2, a3), 0x801128D0, 2);
            CALL(resident_80041098(self), 0x801128D8);
        }
    epilogue:
        BLOCK(0x801128D8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace four_variant_object

BODY(stage_z, func_80112778, four_variant_object::finish_variant_1());
