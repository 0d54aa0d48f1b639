// The hopping child: it hops between two points of its parent, a short low hop there and a long high hop back, until
// a hop ends with the parent's phase at 3; then it lowers the parent's count of children and from then on only calls
// resident_8007A624.
#include "game/stage-f/hopping_child.h"

#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/support.h"
#include "game/table_set_up_actor.h"

namespace stage_f_hopping_child {
namespace {

using stage_f::HopParent, stage_f::HoppingChild;

struct State {
    enum : u8 { set_up, hopping, leaving, ended };
};

struct HopPhase {
    enum : u8 { start_short, short_hop, start_long, long_hop };
};

struct HopKind {
    enum : u8 { short_hop, long_hop };
};

constexpr u8 leaving_phase = 3;                        // the parent's phase that makes the child leave
constexpr Table<u8> set_up_byte_by_index{0x80134DCC};  // by index - 1
// resident_80074590 at the start of a long hop: a1 by the alternation flag.
constexpr s32 resident_80074590_a0 = 15, a1_while_flag_set = 24, a1_otherwise = 17, resident_80074590_a2 = -30;
constexpr u8 kind_active_after_set_up = 2;

/// (child, kind): sets up the next hop from the parent's points: its countdown, angle step, arc angle, base point and
/// hop vector.
constexpr Routine set_up_hop{0x801273F8};
constexpr Routine hop_step{0x801271BC};

/// One frame of the child.
Answer hopping_child_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HoppingChild> self{s0};
    constexpr Int state{v1}, test{v0}, phase{v1};

    ROUTINE(0x80126F84, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        test = state < 2;
        if (state == State::hopping) goto hopping;
        BLOCK(0x80126FA4, 2);
        if (test == 0) goto later_states;
        BLOCK(0x80126FAC, 2);
        if (state == State::set_up) goto set_up;
        BLOCK(0x80126FB4, 2);
        goto finish;

    later_states:
        BLOCK(0x80126FBC, 3);
        if (state == State::leaving) goto leaving;
        BLOCK(0x80126FC8, 2);
        if (state == State::ended) goto ended;
        BLOCK(0x80126FD0, 2);
        goto finish;

    set_up:
        BLOCK(0x80126FD8, 19);
        self->main_state() = State::hopping;
        self->byte_0B() = table_set_up_actor::set_up_16;
        self->resource() = resource_800ECF80;
        self->byte_0D() = 0;
        self->half_5A() = 0;
        self->byte_08() = 0;
        self->half_5C() = 0;
        CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, set_up_byte_by_index[self->index() - 1]),
             0x80127024, 7);
        self->byte_47() = 0;
        self->kind_active_byte() = kind_active_after_set_up;
        self->alternation_flag() = self->index() & 1;
        goto finish;

    hopping:
        BLOCK(0x80127040, 5);
        if (progress_800BF816 == 0) goto to_ended;
        BLOCK(0x80127054, 2);
        CALL(resident_80077B5C(self), 0x8012705C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80127068, 4);
        phase = self->hop_phase();
        test = phase < 2;
        if (phase == HopPhase::short_hop) goto short_hop;
        BLOCK(0x80127078, 2);
        if (test == 0) goto later_phases;
        BLOCK(0x80127080, 2);
        if (phase == HopPhase::start_short) goto start_short;
        BLOCK(0x80127088, 2);
        goto finish;

    later_phases:
        BLOCK(0x80127090, 3);
        if (phase == HopPhase::start_long) goto start_long;
        BLOCK(0x8012709C, 2);
        if (phase == HopPhase::long_hop) goto long_hop;
        BLOCK(0x801270A4, 2);
        goto finish;

    start_short:
        BLOCK(0x801270AC, 2);
        CALL(set_up_hop(self, HopKind::short_hop), 0x801270B4, 4);
        self->hop_phase() = self->hop_phase() + 1;
    short_hop:
        JOIN(0x801270C4, 3);
        CALL(hop_step(self, HopKind::short_hop), 0x801270D0, 3);
        if (v0 != 1) goto finish;
        BLOCK(0x801270DC, 7);
        if (self->hop_parent()->phase() == leaving_phase) goto to_leaving;
        BLOCK(0x801270F8, 2);
        self->hop_phase() = self->hop_phase() + 1;
        goto finish;

    start_long:
        BLOCK(0x80127100, 2);
        CALL(set_up_hop(self, HopKind::long_hop), 0x80127108, 5);
        a1 = a1_while_flag_set;
        if (self->alternation_flag() != 0) goto call_80074590;
        BLOCK(0x8012711C, 1);
        a1 = a1_otherwise;
    call_80074590:
        JOIN(0x80127120, 3);
        CALL(resident_80074590(resident_80074590_a0, word(a1), resident_80074590_a2), 0x8012712C, 6);
        self->alternation_flag() = self->alternation_flag() ^ 1;
        self->hop_phase() = self->hop_phase() + 1;
    long_hop:
        JOIN(0x80127144, 3);
        CALL(hop_step(self, HopKind::long_hop), 0x80127150, 3);
        if (v0 != 1) goto finish;
        BLOCK(0x8012715C, 5);
        if (self->hop_parent()->phase() == leaving_phase) goto to_leaving;
        BLOCK(0x80127170, 2);
        self->hop_phase() = HopPhase::start_short;
        goto finish;

    to_leaving:
        BLOCK(0x80127178, 2);
        self->main_state() = State::leaving;
        goto finish;

    leaving:
        BLOCK(0x80127180, 5);
        {
            const Ptr<HopParent> parent = self->hop_parent();
            parent->children_out() = parent->children_out() - 1;
        }
    to_ended:
        JOIN(0x80127194, 2);
        self->main_state() = State::ended;
        goto finish;

    ended:
        BLOCK(0x8012719C, 2);
        CALL(resident_8007A624(self), 0x801271A4);
    finish:
        BLOCK(0x801271A4, 6);
        return frame.ret();
    }
}

/// The hop vector's share that is still to go, for `frames` left of a hop of `length` frames.
s32 share_of_vector(s32 frames, s16 component, s32 length) { return mul(frames, component) / length; }

/// One frame of a hop: along the line from its start to its end, lifted by half a sine.
Answer hop_step_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HoppingChild> self{s0};
    constexpr Int kind{a1}, left{a2};

    ROUTINE(0x801271BC, 19) {
        frame.open();
        self = a0;
        self->x() = self->base_point()->x();
        self->y() = self->base_point()->y();
        self->z() = self->base_point()->z();
        self->arc_angle() = self->arc_angle() + self->arc_step();
        left = s16(self->countdown() - 1);
        self->countdown() = left;
        if (kind != 0) goto long_hop;
        BLOCK(0x80127208, 35);
        self->x() = self->x() + share_of_vector(left, self->hop_vector()->x(), 16);
        self->y() = self->y() + share_of_vector(left, self->hop_vector()->y(), 16);
        self->z() = self->z() + share_of_vector(left, self->hop_vector()->z(), 16);
        CALL(resident_sin(s16(self->arc_angle())), 0x80127294, 3);
        self->y() = self->y() - (s32(v0) >> 7);
        goto answer;

    long_hop:
        BLOCK(0x801272A0, 36);
        self->x() = self->x() + share_of_vector(left, self->hop_vector()->x(), 64);
        self->y() = self->y() + share_of_vector(left, self->hop_vector()->y(), 64);
        self->z() = self->z() + share_of_vector(left, self->hop_vector()->z(), 64);
        CALL(resident_sin(s16(self->arc_angle())), 0x80127330, 4);
        self->y() = self->y() - (s32(v0) >> 4);
    answer:
        JOIN(0x80127340, 6);
        return frame.ret(u32(s16(self->countdown()) == 0));
    }
}

}  // namespace
}  // namespace stage_f_hopping_child

BODY(stage_f, func_80126F84, stage_f_hopping_child::hopping_child_behaviour());
BODY(stage_f, func_801271BC, stage_f_hopping_child::hop_step_body());
