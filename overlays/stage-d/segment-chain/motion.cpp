// The segment chain's motion: the anchor taken from its last subrecord, the spring that sets an angle of every counted
// subrecord, and the swing that turns the placed point about the anchor.
#include "overlays/stage-d/segment-chain/segment_chain.h"

namespace stage_d::segment_chain {
namespace {

// Moves the chain by one step per call: the anchor is taken from the last subrecord, a damped
// spring is advanced, the counted subrecords get their angles from it, and the point is placed
// below the anchor. The swing then replaces that placement with one turned about the same anchor,
// so it has to run second. Both rates are kept in 256ths of a unit and are shifted down by 8 when
// added to their values. The state lives in the actor from 0x60 on, which the swing reaches
// through a pointer to the placed point.
constexpr Routine anchor_step{0x801284AC};
constexpr int pull_factor = 6, spring_damping = 100, spring_rate_bound = 15360;
constexpr int swing_edge = 60, edge_damping = 128, fast_swing = 270, swing_rate_bound = 12800, swing_angle_bound = 300;

/// Bits 1 to 16 of the difference of two position words, as a signed half.
s32 halved(s32 last, s32 first) { return s32(u32(last - first) << 15) >> 16; }

Answer straight_motion() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SegmentChain> self{s0};
    constexpr Int index{a1}, value_l{a2}, rate{v1}, reference_value{v1}, spring_value{a1};

    ROUTINE(0x801281B8, 5) {
        frame.open();
        self = a0;
        // The anchor has to be refreshed before the point is placed from it further down.
        CALL(anchor_step(self), 0x801281CC, 9);
        // The sum is formed on unsigned halves and cut to 16 bits when stored, so it wraps rather
        // than saturates; the bound below sees only the wrapped result.
        v0 = u16(self->spring_acceleration());
        v0 = v0 + u16(self->spring_rate());
        self->spring_rate() = v0;
        // The reference and the spring value are read once, for the test and for the pull back.
        reference_value = self->reference();
        spring_value = self->spring();
        if (!(s16(reference_value) < s16(spring_value))) goto damp;
        BLOCK(0x801281F0, 5);
        // The pull grows with the overshoot: a spring value 10 above the reference takes 60 off
        // the rate. At or below the reference there is no pull, and the acceleration alone drives
        // the spring value up.
        self->spring_rate() = s32(v0) - pull_factor * (s16(spring_value) - s16(reference_value));
    damp:
        JOIN(0x80128204, 3);
        rate = self->spring_rate();
        if (s16(rate) >= 0) goto slow_down;
        BLOCK(0x80128210, 5);
        // Damping moves the rate 100 towards zero and stops there, so it cannot reverse the
        // motion: -60 would become 40 and is stored as 0.
        v0 = s16(rate + spring_damping);
        self->spring_rate() = v0;
        if (s16(v0) <= 0) goto bound;
        BLOCK(0x80128224, 2);
        self->spring_rate() = 0;
        goto bound;
    slow_down:
        BLOCK(0x8012822C, 5);
        v0 = s16(rate - spring_damping);
        self->spring_rate() = v0;
        if (s16(v0) >= 0) goto bound;
        BLOCK(0x80128240, 1);
        self->spring_rate() = 0;
    bound:
        JOIN(0x80128244, 4);
        rate = self->spring_rate();
        // The bound of 15360 limits the change of the spring value to 60 a call, since 15360 >> 8
        // is 60.
        if (s16(rate) >= -spring_rate_bound) goto upper_bound;
        BLOCK(0x80128254, 3);
        self->spring_rate() = -spring_rate_bound;
        goto spring;
    upper_bound:
        BLOCK(0x80128260, 3);
        if (s16(rate) <= spring_rate_bound) goto spring;
        BLOCK(0x8012826C, 2);
        self->spring_rate() = spring_rate_bound;
    spring:
        JOIN(0x80128274, 10);
        v0 = self->spring();
        // The shift rounds down, so small rates are not symmetric: 200 adds 0, but -200 takes 1
        // away. From rest at 420 with acceleration 640, the damped rate is 540 and the spring
        // value becomes 422.
        self->spring() = v0 + (self->spring_rate() >> 8);
        self->point_x() = self->anchor_x();
        v0 = self->anchor_y();
        self->point_y() = v0 + self->reference();
        // A spring value of 420 gives 2100 >> 4 = 131, plus 25, so 156.
        value_l = ((5 * self->spring()) >> 4) + 25;
        index = 0;
        // The loop tests its count at the end, so an empty chain has to leave here before the
        // first pointer is used.
        if (self->subrecord_count() == 0) goto back;
    next_subrecord:
        BLOCK(0x8012829C, 13);
        // The angle grows along the chain. With 156, subrecord 0 gets (312 >> 4) - 4 = 15 and
        // subrecord 11 gets (2028 >> 4) - 4 = 122. The last subrecord lies outside the count and
        // is not written.
        self->subrecord()[u32(index)]->angle_0C() = (mul(s32(index) + 2, s32(value_l)) >> 4) - (s32(value_l) >> 5);
        index = index + 1;
        if (s32(index) < s32(self->subrecord_count())) goto next_subrecord;
    back:
        BLOCK(0x801282D0, 4);
        return frame.ret();
    }
}

Answer anchor_step_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SegmentChain> self{s0};
    constexpr Ref<Actor> linked{s1};
    constexpr Ref<ChainPoint> point{s2};
    constexpr Ref<ActorSubrecord> last{v1}, first{v0};

    ROUTINE(0x801284AC, 26) {
        frame.open();
        self = a0;
        // 0x60 is the offset of point_x, where the ChainPoint view of the actor begins.
        point = a0 + 0x60;
        last = self->subrecord()[chain_subrecords - 1];
        first = self->subrecord()[0];
        linked = self->linked();
        // Each difference reads the last subrecord's word before the first subrecord's.
        a1 = last->world_x();
        // Halving rounds down, so a difference of -3 gives -2. A difference outside -65536 to
        // 65535 loses its upper bits.
        a1 = halved(a1, first->world_x());
        a2 = last->world_y();
        a2 = halved(a2, first->world_y());
        a3 = last->world_z();
        a3 = halved(a3, first->world_z());
        CALL(resident_800779D0(self, a1, a2, a3), 0x80128514, 2);
        // A zero result ends the step unless there is a linked actor with a nonzero byte_01. On
        // that early return the anchor keeps its earlier values, and straight_motion goes on with
        // them.
        if (v0 != 0) goto step;
        BLOCK(0x8012851C, 3);
        if (linked == 0) goto back;
        BLOCK(0x80128528, 3);
        if (linked->byte_01() == 0) goto back;
    step:
        BLOCK(0x80128534, 6);
        self->byte_01() = 1;
        // The count is raised from 12 to 13 for the call below, so that it includes the last
        // subrecord, and is lowered again on both paths that follow.
        ++self->subrecord_count();
        CALL(resident_800517F8(self), 0x8012854C, 2);
        // Without a linked actor the anchor is not refreshed, so a released chain keeps the last
        // one it had.
        if (linked == 0) goto count_back;
        BLOCK(0x80128554, 21);
        linked->z() = self->subrecord()[chain_subrecords - 1]->z();
        // These copies are made before straight_motion places the point again, so they hold the
        // position from the previous placement, including any swing.
        self->point_x_copy() = point->x();
        self->point_y_copy() = point->y();
        self->anchor_address() = point + 6;
        self->linked_z_copy() = linked->z();
        self->anchor_x() = self->subrecord()[chain_subrecords - 1]->x();
        self->anchor_y() = self->subrecord()[chain_subrecords - 1]->y();
        self->anchor_z() = self->subrecord()[chain_subrecords - 1]->z();
    count_back:
        JOIN(0x801285A8, 4);
        --self->subrecord_count();
    back:
        JOIN(0x801285B8, 6);
        return frame.ret();
    }
}

Answer swing() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ChainPoint> point{s0};
    constexpr Int rate{v0}, angle{v1};

    ROUTINE(0x801285EC, 11) {
        frame.open();
        // The fields line up with the actor's: 0x60 + 0x0C is swing_angle at 0x6C, and 0x60 + 0x1C
        // is reference at 0x7C.
        point = a0 + 0x60;
        angle = point->swing_angle();
        if (s16(angle) > swing_edge) goto edge;
        BLOCK(0x80128618, 3);
        if (s16(angle) >= -swing_edge) goto step_rate;
    edge:
        BLOCK(0x80128624, 3);
        rate = point->swing_rate();
        // Beyond 60 either way the rate is first drawn 128 towards zero. A zero rate takes the
        // upward branch and becomes 128.
        if (s16(rate) <= 0) goto edge_up;
        BLOCK(0x80128630, 2);
        rate = s16(rate) - edge_damping;
        goto edge_store;
    edge_up:
        BLOCK(0x80128638, 1);
        rate = s16(rate) + edge_damping;
    edge_store:
        JOIN(0x8012863C, 1);
        point->swing_rate() = rate;
    step_rate:
        JOIN(0x80128640, 3);
        rate = point->swing_rate();
        // The step always opposes the sign of the rate and may cross zero. Starting from rate 0
        // and angle 0, successive calls give rates 512, -512, 512 and angles 2, 0, 2.
        if (s16(rate) <= 0) goto rate_up;
        BLOCK(0x8012864C, 3);
        if (s16(rate) <= fast_swing) goto down_slowly;
        BLOCK(0x80128658, 2);
        rate = s16(rate) - 1024;
        goto stepped;
    down_slowly:
        BLOCK(0x80128660, 2);
        rate = s16(rate) - 512;
        goto stepped;
    rate_up:
        BLOCK(0x80128668, 3);
        if (s16(rate) >= -fast_swing) goto up_slowly;
        BLOCK(0x80128674, 2);
        rate = s16(rate) + 1024;
        goto stepped;
    up_slowly:
        BLOCK(0x8012867C, 1);
        rate = s16(rate) + 512;
    stepped:
        JOIN(0x80128680, 4);
        point->swing_rate() = rate;
        // The limit of 12800 allows 50 units of angle a call. The steps above shrink a large rate,
        // so this acts only on one that came in above 13824.
        if (s16(rate) <= swing_rate_bound) goto lower_rate_bound;
        BLOCK(0x80128690, 3);
        rate = swing_rate_bound;
        point->swing_rate() = rate;
        goto turn;
    lower_rate_bound:
        BLOCK(0x8012869C, 3);
        if (s16(rate) >= -swing_rate_bound) goto turn;
        BLOCK(0x801286A8, 2);
        rate = -swing_rate_bound;
        point->swing_rate() = rate;
    turn:
        JOIN(0x801286B0, 6);
        angle = s16(point->swing_angle()) + (s32(s16(rate)) >> 8);
        point->swing_angle() = angle;
        if (s16(angle) == 0) goto place;
        BLOCK(0x801286C8, 3);
        if (s16(angle) < swing_angle_bound) goto lower_angle_bound;
        BLOCK(0x801286D4, 3);
        point->swing_angle() = swing_angle_bound;
        goto place;
    lower_angle_bound:
        BLOCK(0x801286E0, 3);
        // Comparing with -299 makes -300 itself take the store, which leaves it unchanged; the
        // angle stays within -300 to 300.
        if (s16(angle) >= -(swing_angle_bound - 1)) goto place;
        BLOCK(0x801286EC, 2);
        point->swing_angle() = -swing_angle_bound;
    place:
        JOIN(0x801286F4, 5);
        CALL(resident_sin(point->swing_angle()), 0x80128708, 10);
        v1 = point->anchor_x();
        // The shift by 12 takes 4096 as one in the sine and cosine. At angle 0 the point lands at
        // anchor_y plus reference, just where straight_motion put it.
        point->x() = v1 + (mul(v0, point->reference()) >> 12);
        CALL(resident_cos(point->swing_angle()), 0x80128730, 10);
        v1 = point->anchor_y();
        point->y() = v1 + (mul(v0, point->reference()) >> 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::segment_chain

BODY(stage_d, func_801281B8, stage_d::segment_chain::straight_motion());
BODY(stage_d, func_801284AC, stage_d::segment_chain::anchor_step_body());
BODY(stage_d, func_801285EC, stage_d::segment_chain::swing());
