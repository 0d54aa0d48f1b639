// The four-variant actor's behaviour routine: one frame of any of its variants. The first frame moves the record on to
// running and sets it up for its variant; later frames run the variant's frame step, until a variant enters the
// finishing state and the record is handed to resident_8007A624.
#include "game/compare_tree.h"
#include "overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace stage_r::four_variant_actor {
namespace {

// The main state picks the arm, and in set-up and running the variant picks the work; a main state
// without an arm changes nothing in the record. The state is read once at the top, so one written
// during a frame takes effect on the next run. state, variant and companion share v1, so each
// assignment ends the use of the one before; self, parent and sub_state sit in saved registers and
// hold across the calls.
Answer four_variant_actor_behaviour() {
    constexpr Frame frame{40, 24, s1, ra, s2, s0};
    constexpr Ref<FourVariantActor> self{s1}, companion{v1};
    constexpr Ref<Actor> parent{s2};
    constexpr Int state{v1}, variant{v1}, sub_state{s0}, flag{v0};

    ROUTINE(0x8010CA1C, 10) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        state = self->main_state();
        RUN(0x8010CA44, 0x8010CA70, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8010CA78, 4);
            // Written before the variant's work, so the set-up is not repeated on later frames,
            // even when the anchor's allocation gives no record.
            self->main_state() = Life::running;
            variant = self->variant();
            RUN(0x8010CA88, 0x8010CAB8, section::pass_long_tree_of_four(variant));
            SELECT(variant)
            WHEN(FourVariant::anchor) {
                BLOCK(0x8010CAC0, 3);
                CALL(resident_80051B70(self, anchor_set_up_a1, anchor_set_up_a2), 0x8010CACC, 8);
                mark_anchor_link(self);
                CALL(resident_800517F8(self), 0x8010CAEC, 5);
                CALL(resident_actor_alloc(self, companion_alloc_a1, companion_alloc_a2, companion_alloc_a3), 0x8010CB00,
                     3);
                // The result has to leave v0 before the next line overwrites it. On zero the
                // anchor carries on without a companion.
                companion = v0;
                v0 = 1;
                if (companion != 0) {
                    BLOCK(0x8010CB0C, 12);
                    install_companion(companion, self);
                }
            }
            WHEN(FourVariant::companion) {
                BLOCK(0x8010CB3C, 8);
                self->resource() = resource_800ECF80;
                CALL(call_80077B38(self, companion_index), 0x8010CB5C, 9);
                finish_companion(self);
            }
            WHEN(FourVariant::phase_follower) {
                BLOCK(0x8010CB80, 8);
                self->resource() = resource_800ECF80;
                CALL(call_80077B38(self, follower_index), 0x8010CBA0, 8);
                finish_follower(self);
            }
            WHEN(FourVariant::end_trigger_variant) {
                BLOCK(0x8010CBC0, 8);
                self->resource() = resource_800ECF80;
                // Read before the call and kept in s2 for the position copy after it. That copy is
                // made once: the running arm of this variant does not touch its position.
                parent = self->parent();
                CALL(call_80077B38(self, end_trigger_index), 0x8010CBE0, 18);
                finish_end_trigger_variant(self, parent);
            }
        }
        WHEN(Life::running) {
            BLOCK(0x8010CC28, 4);
            variant = self->variant();
            RUN(0x8010CC38, 0x8010CC64, section::pass_tree_of_four(variant));
            SELECT(variant)
            WHEN(FourVariant::anchor) {
                BLOCK(0x8010CC6C, 2);
                CALL(resident_8007778C(self), 0x8010CC74, 2);
            }
            WHEN(FourVariant::companion) {
                BLOCK(0x8010CC7C, 8);
                // Copied afresh in each running frame, so the companion's flag follows its
                // parent's. At 0 the shade step is skipped, but resident_80077B5C still runs.
                flag = self->parent()->flag_01();
                self->flag_01() = flag;
                if (flag != 0) {
                    BLOCK(0x8010CC9C, 2);
                    CALL(shade_step(self), 0x8010CCA4);
                }
                BLOCK(0x8010CCA4, 2);
                CALL(resident_80077B5C(self), 0x8010CCAC, 2);
            }
            WHEN(FourVariant::phase_follower) {
                BLOCK(0x8010CCB4, 6);
                sub_state = self->follower_sub_state();
                parent = self->parent();
                // Loaded ahead of both tests for the fall-through: a sub-state of 2, for example,
                // gets flag_01 set to 1 and passes no words.
                v0 = 1;
                if (sub_state == waiting_for_phase_word) goto wait_for_phase;
                BLOCK(0x8010CCCC, 2);
                if (sub_state == tracking) goto follow_phase;
                BLOCK(0x8010CCD4, 2);
                self->flag_01() = v0;
                goto finish;

            wait_for_phase:
                BLOCK(0x8010CCDC, 5);
                // The frame that sees phase_tracking moves the sub-state from 0 to 1 but still
                // passes the main actor's words; the parent's words and the steps in x begin on
                // the next frame.
                if (transfer_pending == phase_tracking) {
                    BLOCK(0x8010CCF0, 3);
                    CALL(resident_8004ED94(start_tracking_a0, 66), 0x8010CCFC, 5);
                    self->follower_sub_state() = sub_state + 1;
                }
                BLOCK(0x8010CD10, 5);
                CALL(pass_words_of(self, main_actor), 0x8010CD24, 2);
                // Loaded again because the call need not preserve v0, from which the shared store
                // below takes the flag.
                v0 = 1;
                goto flag_this_frame;

            follow_phase:
                BLOCK(0x8010CD2C, 5);
                if (transfer_pending == phase_finishing) {
                    BLOCK(0x8010CD40, 3);
                    CALL(resident_8004ED94(finishing_a0, 66), 0x8010CD4C, 3);
                    // This does not cut the frame short: the parent's words are passed and x is
                    // lowered once more before the finishing arm takes over.
                    self->main_state() = Life::finishing;
                }
                BLOCK(0x8010CD58, 5);
                CALL(pass_words_of(self, parent), 0x8010CD6C, 5);
                // Comes after the call, so the words are passed before the move. An x of 1000
                // becomes 952, then 904 on the next frame.
                self->x() -= follower_x_step;
                v0 = 1;

            flag_this_frame:
                BLOCK(0x8010CD80, 2);
                self->flag_01() = v0;
            }
            WHEN(FourVariant::end_trigger_variant) {
                BLOCK(0x8010CD88, 5);
                // Any nonzero value ends this variant. The move to finishing leaves this arm, so
                // the progress byte is not written again on the next frame.
                if (end_trigger != 0) {
                    BLOCK(0x8010CD9C, 2);
                    self->main_state() = Life::finishing;
                    progress_800BFE55 = 1;
                }
                BLOCK(0x8010CDA4, 2);
                self->flag_01() = 1;
            }
        }
        WHEN(Life::finishing) {
            BLOCK(0x8010CDAC, 2);
            // Within this routine only the phase follower and the end trigger variant enter this
            // state; the anchor and companion arms leave the main state at running.
            CALL(resident_8007A624(self), 0x8010CDB4);
        }
    finish:
        BLOCK(0x8010CDB4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::four_variant_actor

BODY(stage_r, func_8010CA1C, stage_r::four_variant_actor::four_variant_actor_behaviour());
