// Small tests and single steps that actor behaviours use as conditions: the guarded call pair, the height band, the
// look-ahead probe, the nearness test and the request to a partner.
#include "overlays/stage-f/follower-actor/follower_actor.h"

namespace stage_f_follower {
namespace {

constexpr s16 least_y = -2749;
constexpr u8 request_made = 15, request_answered = 17;

/// The actor_record that these routines take in a0: only the cells that they use.
struct ConditionRecord : Actor {
    FIELD(Ptr<GateRecord>, gate_record, 0x38)
    FIELD(u16, half_68, 0x68)      // set to 128 by the guarded call pair
    FIELD(u8, request_step, 0x78)  // of the request to a partner: 0 not yet made, 1 made
};

struct Request {
    enum : u8 { to_make, made };
};

/// The call pair, resident_80074590 then resident_800521F4, unless the gate record's halfword is nonzero; answers
/// that halfword, or the new +0x68.
Answer guarded_call_pair() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ConditionRecord> self{s0};

    ROUTINE(0x80126D6C, 10) {
        frame.open();
        self = a0;
        v0 = self->gate_record()->gate_half();
        if (v0 != 0) goto finish;
        BLOCK(0x80126D94, 3);
        CALL(resident_80074590(id_130, 0, 0), 0x80126DA0, 5);
        CALL(resident_800521F4(0, 0, 241, 2), 0x80126DB4, 2);
        v0 = half_68_value;
        self->half_68() = half_68_value;
    finish:
        JOIN(0x80126DBC, 4);
        return frame.ret();
    }
}

/// 0 while the reference point's y lies from -3240 to -2160, else 1.
Answer outside_band() {
    ROUTINE(0x80126DCC, 8) {
        return ret(u32(!ref_in_band()));
    }
}

/// Probes the collision grid one radius ahead of the actor; 1 where the probe reports a hit.
Answer probe_ahead() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int step_z{s1};

    ROUTINE(0x80126DEC, 8) {
        frame.open();
        self = a0;
        CALL(resident_sin(self->heading()), 0x80126E0C, 7);
        step_z = mul(0 - s32(v0), self->record_radius()) >> 12;
        CALL(resident_cos(self->heading()), 0x80126E28, 16);
        probe_offset->x() = mul(s32(v0), self->record_radius()) >> 12;
        probe_offset->z() = step_z;
        probe_offset->y() = self->half_86() - self->half_84();
        CALL(stage_f::push_out(self->position(), probe_offset, 0), 0x80126E68, 6);
        return frame.ret(u32(v0 != 0));
    }
}

/// 1 when bits 0x8000 and 0x0200 of the main actor's +0x17E are clear, ref_position's y is not below -2749 and the
/// point is nearer than 900.
Answer near_enough() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};

    ROUTINE(0x80126E80, 8) {
        frame.open();
        if ((main_actor->half_17E() & MainStatus::bits_8200) != 0) goto answer_0;
        BLOCK(0x80126EA0, 6);
        if (ref_position->y() < least_y) goto answer_0;
        BLOCK(0x80126EB8, 17);
        {
            const s32 dx = ref_offset(ref_position->x(), self->x()), dz = ref_offset(ref_position->z(), self->z());
            a0 = squared_length(dx, dz);
        }
        CALL(resident_isqrt(word(a0)), 0x80126EFC, 2);
        v0 = u32(s32(v0) < near_enough_distance);
        goto finish;

    answer_0:
        BLOCK(0x80126F04, 1);
        v0 = 0;
    finish:
        JOIN(0x80126F08, 5);
        return frame.ret();
    }
}

/// The request to a partner: at step 0, the actor's address into partner_word and 15 into progress_800BFA2C; at
/// step 1, 1 when that byte reads 17.
Answer request_partner() {
    constexpr Ref<ConditionRecord> self{a0};
    constexpr Int step{v1};

    ROUTINE(0x80126F1C, 4) {
        step = self->request_step();
        if (step == Request::to_make) goto make;
        BLOCK(0x80126F2C, 2);
        if (step != Request::made) goto answer_0;
        BLOCK(0x80126F34, 6);
        return ret(u32(progress_800BFA2C == request_answered));

    make:
        BLOCK(0x80126F4C, 11);
        partner_word = self;
        progress_800BFA2C = request_made;
        self->request_step() = self->request_step() + 1;
        return ret(0);

    answer_0:
        BLOCK(0x80126F78, 2);
        return ret(0);
    }
}

}  // namespace
}  // namespace stage_f_follower

BODY(stage_f, func_80126D6C, stage_f_follower::guarded_call_pair());
BODY(stage_f, func_80126DCC, stage_f_follower::outside_band());
BODY(stage_f, func_80126DEC, stage_f_follower::probe_ahead());
BODY(stage_f, func_80126E80, stage_f_follower::near_enough());
BODY(stage_f, func_80126F1C, stage_f_follower::request_partner());
