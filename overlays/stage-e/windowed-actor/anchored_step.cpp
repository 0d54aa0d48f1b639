// One frame of the anchored actor: the work of its state (a drift, the emit sequence or a pair of hovers, each
// ending in a random pick of the next state), the height limits of its variant, a count of the frames in which the
// main actor's byte +0x164 is 1 and ref_position lies in the variant's trigger region, and its circling about the
// anchor.
#include "game/main_actor.h"
#include "game/scratchpad.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

/// Values of WindowedActor::anchored_state. In its drift, state 1 lowers the value of y and state 2 raises it.
enum AnchoredState : u8 { lowering_state = 1, raising_state = 2, triggered_state = 4, anchored_states = 5 };
// One jump address for each state from 0 to 4. The body compares the state with anchored_states
// first, so an index of 5 or more does not reach the table.
constexpr Table<u32> anchored_state_table{0x801099B4};
// Sixteen bytes, indexed by the low four bits of a random number. Each byte is stored straight
// into anchored_state, so a state listed more than once is picked more often, and a new entry has
// to be a value below 5 to be acted on.
constexpr Table<u8> next_state_table{0x80135C38};
constexpr s16 drift_step = 6;
// For both variants L1 is the greater number, so the permitted heights run from L2 up to, but not
// including, L1: for variant 3 that is -6394 to -5122.
constexpr s16 variant_3_l1 = -5121, variant_3_l2 = -6394, variant_4_l1 = -4736, variant_4_l2 = -7000;
constexpr u16 variant_3_region_x = 17101, variant_3_region_span = 899;
constexpr s16 variant_4_region_z = 6800;
constexpr u8 region_byte_164 = 1;
// The count has to exceed this, so the random draw comes on the 61st counted frame.
constexpr s16 trigger_frames = 60;
// Compared with the random number drawn once the count is full: 0xA000 and above keeps the present
// state, 0x9FFF and below switches to triggered_state.
constexpr s32 keep_state_above = 0x9FFF;
constexpr u8 value_255 = 255;  // in progress_800BF8BF: variant 4's upper limit L2 becomes its lower limit L1

// Works in three parts: the jump on anchored_state, the height limits, which can force a drift
// state, and then the trigger count or, after a forced state, the circling at once. Each state's
// work leaves through limits, so a state picked in this frame is already the one the limits test,
// while its own work begins on the next call.
Answer anchored_step_body() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<WindowedActor> self{s1};
    constexpr Int l1{s5}, l2{s4}, in_region{s3}, new_state{v0};
    // These three share v1, so reading one destroys the others. That is why the code below loads
    // the state, sub-state or variant again from the actor instead of relying on an earlier read.
    constexpr Var<u8> anchored_state{v1}, sub_state{v1}, variant{v1};
    constexpr Var<s16> height{v0};
    constexpr Var<u16> count{v0}, phase{v0};

    STORES(0x8011953C, 0x80119540);

    ROUTINE(0x80119320, 14) {
        frame.open();
        self = a0;
        s2 = self + 0x60;
        anchored_state = self->anchored_state();
        // Guards the jump table. A state of 5 or more is put back to 0 with sub-state 0, and the
        // frame still goes on to the limits and the circling.
        if (anchored_state >= anchored_states) goto reset;
        BLOCK(0x80119358, 8);
        JUMP_OUT(anchored_state_table[u32(anchored_state)])
        CASE(0x80119378, 4) {
            sub_state = self->sub_state();
            if (s32(sub_state) >= 2) goto limits;
            BLOCK(0x80119388, 2);
            if (sub_state == 0) goto drift_start;
            BLOCK(0x80119390, 2);
            goto drift;
        drift_start:
            BLOCK(0x80119398, 5);
            // The step is cleared before the first call of anchored_hover, and control falls
            // through, so sub-state 0 already hovers and drifts in its own frame.
            self->step() = 0;
            ++self->sub_state();
        drift:
            JOIN(0x801193AC, 3);
            CALL(anchored_hover(self, 1, 60), 0x801193B8, 3);
            // The code at pick reads the table address from s0, so each route to it must load s0
            // first; here that happens before the answer is tested.
            s0 = next_state_table;
            if (u16(v0)) goto pick;
            BLOCK(0x801193C4, 4);
            anchored_state = self->anchored_state();
            if (anchored_state == raising_state) goto rise;
            BLOCK(0x801193D4, 2);
            if (anchored_state != lowering_state) goto limits;
            BLOCK(0x801193DC, 5);
            // Done in 16 bits, so y changes by 6 a frame for as long as the hover is unfinished.
            // In the frame in which the hover ends, the jump to pick skips the drift.
            self->y() = u16(self->y()) - drift_step;
            goto limits;
        rise:
            BLOCK(0x801193F0, 5);
            self->y() = u16(self->y()) + drift_step;
            goto limits;
        }
        CASE(0x80119404, 4) {
            // Sub-state 0 prepares, 1 emits until emit_sequence answers nonzero, 2 hovers with (8,
            // 90) and 3 hovers with (7, 120) and then picks. A greater value does no state work
            // and goes to the limits.
            sub_state = self->sub_state();
            if (s32(sub_state) >= 2) goto emit_later;
            BLOCK(0x80119414, 2);
            if (sub_state == 0) goto emit_start;
            BLOCK(0x8011941C, 2);
            goto emit;
        emit_later:
            BLOCK(0x80119424, 2);
            if (sub_state == 2) goto hover_after_emit;
            BLOCK(0x8011942C, 2);
            if (sub_state == 3) goto last_hover;
            BLOCK(0x80119434, 2);
            goto limits;
        emit_start:
            BLOCK(0x8011943C, 2);
            self->step() = 0;
            JOIN(0x80119444, 4);
            ++self->sub_state();
        emit:
            JOIN(0x80119454, 2);
            CALL(emit_sequence(self), 0x8011945C, 2);
            if (!u16(v0)) goto limits;
            BLOCK(0x80119464, 4);
            // The next hover must begin with a step of zero, so the step is cleared together with
            // the advance to sub-state 2.
            self->step() = 0;
            ++self->sub_state();
            goto limits;
        last_hover:
            BLOCK(0x80119474, 3);
            a1 = 7, a2 = 120;
            goto hover_then_pick;
        }
        CASE(0x80119480, 4) {
            // Sub-states 0 and 1 hover with (5, 150), and 2 hovers with (7, 60) and then picks.
            // The labels that end the hovers are shared with the emit sequence, which jumps in
            // with its own a1 and a2.
            sub_state = self->sub_state();
            if (s32(sub_state) >= 2) goto pair_later;
            BLOCK(0x80119490, 2);
            if (sub_state != 0) goto pair_sub_state_1;
            BLOCK(0x80119498, 2);
            goto pair_start;
        pair_later:
            BLOCK(0x801194A0, 2);
            if (sub_state == 2) goto pair_sub_state_2;
            BLOCK(0x801194A8, 2);
            goto limits;
        pair_start:
            BLOCK(0x801194B0, 2);
            self->step() = 0;
            ++self->sub_state();
            goto pair_sub_state_1;
        hover_after_emit:
            BLOCK(0x801194B8, 4);
            a1 = 8, a2 = 90;
            goto hover_then_advance;
        pair_sub_state_1:
            BLOCK(0x801194C8, 3);
            a1 = 5, a2 = 150;
        // Shared by two hovers, so a1 and a2 must be set on every way in. While the answer's low
        // half is zero the sub-state stays, and the same hover is called again next frame.
        hover_then_advance:
            JOIN(0x801194D4, 2);
            CALL(anchored_hover(self, a1, a2), 0x801194DC, 1);
            JOIN(0x801194E0, 2);
            if (!u16(v0)) goto limits;
            BLOCK(0x801194E8, 5);
            self->step() = 0;
            ++self->sub_state();
            goto limits;
        pair_sub_state_2:
            BLOCK(0x801194FC, 2);
            a1 = 7, a2 = 60;
        hover_then_pick:
            JOIN(0x80119504, 2);
            CALL(anchored_hover(self, a1, a2), 0x8011950C, 3);
            if (!u16(v0)) goto limits;
            BLOCK(0x80119518, 1);
            s0 = next_state_table;
        pick:
            JOIN(0x8011951C, 2);
            CALL(resident_rand(), 0x80119524, 6);
            self->sub_state() = 0;
            // The mask keeps the index between 0 and 15: a random number of 0x1234 takes entry 4.
            // The sub-state is cleared as well, so that the new state starts with its own
            // preparation.
            self->anchored_state() = Table<u8>{u32(s0)}[v0 & 15];
            goto limits;
        }
        END_JUMP
    reset:
        BLOCK(0x8011953C, 2);
        self->anchored_state() = 0;
        self->sub_state() = 0;
    limits:
        JOIN(0x80119544, 4);
        variant = self->variant();
        if (variant == anchored_variant_3) goto variant_3_l1_limit;
        BLOCK(0x80119554, 2);
        if (variant != anchored_variant_4) goto lower_test;
        BLOCK(0x8011955C, 2);
        l1 = variant_4_l1;
        goto lower_test;
    variant_3_l1_limit:
        BLOCK(0x80119564, 2);
        l1 = variant_3_l1;
        JOIN(0x8011956C, 1);
    lower_test:
        JOIN(0x80119570, 6);
        height = self->y();
        // At or above L1 the lowering state is forced. For variant 3, a y of -5121 forces it,
        // while -5122 goes on to the test against L2.
        if (height < l1) goto below_lower;
        BLOCK(0x80119588, 4);
        // A state that already moves the right way is left alone. Forcing it again each frame
        // would keep clearing the sub-state and restart its hover.
        if (self->anchored_state() == lowering_state) goto trigger;
        BLOCK(0x80119598, 2);
        new_state = lowering_state;
        goto force_state;
    below_lower:
        BLOCK(0x801195A0, 4);
        variant = self->variant();
        if (variant == anchored_variant_3) goto variant_3_l2_limit;
        BLOCK(0x801195B0, 2);
        if (variant == anchored_variant_4) goto variant_4_l2_limit;
        BLOCK(0x801195B8, 2);
        goto upper_test;
    variant_3_l2_limit:
        BLOCK(0x801195C0, 2);
        l2 = variant_3_l2;
        goto upper_test;
    variant_4_l2_limit:
        BLOCK(0x801195C8, 4);
        l2 = variant_4_l2;
        if (progress_800BF8BF != value_255) goto upper_test;
        BLOCK(0x801195D8, 1);
        // With L2 equal to L1 the band is empty: y is already below -4736 here, so the test below
        // succeeds at any such height and the raising state is forced until y is back at -4736.
        l2 = variant_4_l1;
    upper_test:
        JOIN(0x801195DC, 6);
        if (!(self->y() < l2)) goto trigger;
        BLOCK(0x801195F4, 4);
        if (self->anchored_state() == raising_state) goto trigger;
        BLOCK(0x80119604, 1);
        new_state = raising_state;
    force_state:
        JOIN(0x80119608, 2);
        // This breaks off whatever the actor was doing, including an emit sequence or a hover. It
        // also passes over the trigger test, so trigger_counter is neither raised nor cleared in
        // such a frame.
        self->anchored_state() = u8(new_state);
        self->sub_state() = 0;
        goto circle;
    not_counted:
        BLOCK(0x80119610, 1);
        self->trigger_counter() = 0;
        JOIN(0x80119614, 2);
        goto circle;
    trigger:
        BLOCK(0x8011961C, 4);
        // While the triggered state runs the counter is held at zero, so a new count starts from
        // nothing afterwards.
        if (self->anchored_state() == triggered_state) goto not_counted;
        BLOCK(0x8011962C, 4);
        if (main_actor->byte_164() != region_byte_164) goto not_counted;
        BLOCK(0x8011963C, 4);
        variant = self->variant();
        if (variant == anchored_variant_3) goto variant_3_region;
        BLOCK(0x8011964C, 2);
        if (variant == anchored_variant_4) goto variant_4_region;
        BLOCK(0x80119654, 2);
        goto region_known;
    variant_3_region:
        BLOCK(0x8011965C, 6);
        // One unsigned comparison tests both ends: 17101 gives 0 and 17999 gives 898, both inside;
        // 18000 gives 899 and is outside, and 17100 gives -1, which wraps to a huge number and is
        // outside too.
        in_region = u32(u16(ref_position->x()) - variant_3_region_x) < variant_3_region_span;
        JOIN(0x80119674, 2);
        goto region_known;
    variant_4_region:
        BLOCK(0x8011967C, 6);
        in_region = ref_position->z() < variant_4_region_z;
        JOIN(0x80119694, 1);
        JOIN(0x80119698, 1);
    region_known:
        JOIN(0x8011969C, 2);
        if (!in_region) goto not_counted;
        BLOCK(0x801196A4, 9);
        // A frame that fails one of the tests above clears the counter, so the count must build up
        // again from zero after the main actor leaves the region.
        count = self->trigger_counter() + 1;
        self->trigger_counter() = count;
        if (s16(count) <= trigger_frames) goto circle;
        BLOCK(0x801196C8, 2);
        CALL(resident_rand(), 0x801196D0, 4);
        if (keep_state_above < s32(v0)) goto clear_counter;
        BLOCK(0x801196E0, 2);
        self->anchored_state() = triggered_state;
        self->sub_state() = 0;
    clear_counter:
        JOIN(0x801196E8, 1);
        // Cleared whether or not the state changed, so a draw that keeps the state is followed by
        // another full count before the next draw.
        self->trigger_counter() = 0;
    circle:
        JOIN(0x801196EC, 3);
        CALL(resident_cos(s16(self->bob_phase())), 0x801196F8, 5);
        // The height is added to what y already holds, so bobbing and drift accumulate. It uses
        // the phase before this frame's advance; a cosine of 4096 adds 8.
        self->y() = u16(self->y()) + (s32(v0) >> 9);
        CALL(resident_rand(), 0x8011970C, 7);
        // The phase advances by a random amount, which makes the pace of the circling uneven.
        phase = u16(self->bob_phase()) + (s32(v0) >> 11);
        self->bob_phase() = phase;
        CALL(resident_cos(s16(phase)), 0x80119728, 7);
        // The position is rebuilt from the anchor, not added to the old one, so the circle cannot
        // wander and an earlier change to x in this frame is lost. A cosine of 4096 gives an
        // offset of 16. The same holds for z below.
        self->x() = self->anchor_x() + (s32(v0) >> 8);
        CALL(resident_sin(s16(self->bob_phase())), 0x80119744, 13);
        self->z() = self->anchor_z() + (s32(v0) >> 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80119320, stage_e::windowed::anchored_step_body());
