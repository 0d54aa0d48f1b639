// The main actor hangs by its hands from the end of a slab that tilts.
#include "overlays/stage-b/main-actor-moves/moves.h"

namespace stage_b_moves {
namespace {

struct Hanger : MainActor {
    FIELD(s16, arm_length, 0x64)  // from its hands to its position
};

struct Slab : Actor {
    FIELD(s16, load_offset, 0x60)  // where along it the weight hangs
};

constexpr Frame hang_frame{40, 16, s0, s1, s2, s3, ra};

/// Places the record relative to its parent: from the parent's position and two of its angles, an angle of a second
/// record, two local offsets and a reach with two angles of the record itself.
Answer place_relative_to_parent() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<Hanger> self{s1};
    constexpr Ref<Part> anchor{s2};
    constexpr Ref<Slab> slab{s5};
    constexpr Int drop{s0}, hand_x{s3}, hand_z{s2}, z_part{s4};
    constexpr Var<s16> lean{s0}, along{s0}, swing{s0};

    STORES(0x801155AC, 0x80115648, 0x8011565C, 0x801156A8, 0x801156C0, 0x801156E0);
    ROUTINE(0x80115534, 14) {
        frame.open();
        self = a0, slab = a1;
        anchor = self->anchor();
        CALL(resident_cos(anchor->roll()), 0x8011556C, 7);
        drop = fixed_mul(v0, self->hold_height());
        CALL(resident_sin(anchor->roll()), 0x80115588, 13);
        self->y() = anchor->y() + drop + (-mul(v0, self->hold_distance()) >> 12);

        CALL(resident_cos(anchor->roll() + quarter_turn), 0x801155BC, 7);
        lean = fixed_mul(v0, self->hold_height());
        CALL(resident_cos(anchor->heading()), 0x801155D8, 7);
        z_part = fixed_mul(v0, lean);
        CALL(resident_sin(anchor->heading()), 0x801155F4, 10);
        hand_x = anchor->x() - fixed_mul(v0, lean);
        {
            const s32 anchor_z = anchor->z();
            a0 = anchor->roll();  // before hand_z takes the parent's register
            hand_z = anchor_z + z_part;
        }

        // The grip's place along the slab counts in z alone.
        CALL(resident_cos(a0), 0x8011561C, 7);
        along = fixed_mul(v0, self->hold_distance());
        CALL(resident_sin(slab->heading()), 0x80115638, 10);
        self->x() = hand_x;
        {
            const s32 z = hand_z + fixed_mul(v0, along);
            a0 = self->rotation_z();  // the store of z lies in the call's delay slot
            self->z() = z;
        }
        CALL(resident_sin(a0), 0x80115660, 7);
        swing = fixed_mul(v0, self->arm_length());
        CALL(resident_sin(self->heading()), 0x8011567C, 7);
        z_part = fixed_mul(v0, swing);
        CALL(resident_cos(self->heading()), 0x80115698, 11);
        self->z() += z_part;
        {
            const s32 shift = fixed_mul(v0, swing);
            const s32 x = self->x() - shift;
            a0 = self->rotation_z();  // the store of x lies in the call's delay slot
            self->x() = x;
        }
        CALL(resident_cos(a0), 0x801156C4, 17);
        v0 = fixed_mul(v0, self->arm_length());
        v0 = v0 + u16(self->y());  // the whole sum stays in v0, as the game leaves it
        self->y() = v0;
        return frame.ret();
    }
}

/// Leaves in v0 the buttons by which the main actor lets go, if any; too steep a tilt counts as pressing down.
/// RUN(first, first + 0x74, ...).
Answer hang_on(Ref<Hanger> self, Ref<Slab> slab, Routine place) {
    constexpr Ref<Part> anchor{s3};
    constexpr Int buttons{v0}, tilt{v0};
    constexpr int steepest = eighth_turn;

    SECTION(0x80116154) {
        anchor = self->anchor();
        slab->contact() = true;
        slab->load_offset() = -self->hold_distance();
        CALL(resident_800635D4(self, 1), 0x80116154, 2);
        CALL(run_motion_step(self), 0x8011615C, 4);
        if (!self->byte_169()) {
            BLOCK(0x8011616C, 8);
            s2 = input_page;
            if (input_bits & (input_mask_c | Pad::up | Pad::down)) {
                BLOCK(0x8011618C, 2);
                self->rotation_z() = 0;
                CALL(place(self, slab), 0x80116194, 3);
                buttons = input_bits;
                return done();
            }
        }
        BLOCK(0x801161A0, 2);
        CALL(place(self, slab), 0x801161A8, 4);
        tilt = anchor->roll();
        PASS(0x801161B8, 1, tilt < 0);
        JOIN(0x801161BC, 3);
        if (abs(tilt) <= steepest) {
            buttons = 0;
        } else {
            BLOCK(0x801161C8, 2);
            self->rotation_z() = 0;
            buttons = Pad::down;
        }
        return done();
    }
}

Answer hang_from_slab(Routine place) {
    constexpr Ref<Hanger> self{s0};
    constexpr Ref<Slab> slab{s1};

    ROUTINE(0x80116114, 16) {
        hang_frame.open();
        self = a0, slab = a1;
        RUN(0x80116154, 0x801161C8, hang_on(self, slab, place));
        JOIN(0x801161D0, 7);
        return hang_frame.ret();
    }
}

/// The same for the held object, if that is a slab.
Answer hang_if_slab(Routine place) {
    constexpr Ref<Hanger> self{s1};
    constexpr Ref<Slab> slab{s0};
    constexpr int slab_category = 4, slab_kind = 8;

    ROUTINE(0x801161EC, 13) {
        hang_frame.open();
        self = a0;
        slab = self->held();
        IF (slab->category() == slab_category, AND(0x80116220, 4, slab->kind() == slab_kind)) {
            BLOCK(0x80116230, 8);
            RUN(0x80116250, 0x801162C4, hang_on(self, slab, place));
        } else {
            v0 = 0;
        }
        JOIN(0x801162CC, 7);
        return hang_frame.ret();
    }
}

/// The same for the record held, if its type alone says slab; this copy saves its frame in another order.
Answer hang_if_typed_slab(Routine place) {
    constexpr Frame frame{40, 16, s0, ra, s3, s2, s1};
    constexpr Ref<Hanger> self{s0};
    constexpr Ref<Slab> slab{s1};
    constexpr int slab_kind = 8;

    ROUTINE(0x8010CDA4, 13) {
        frame.open();
        self = a0;
        // The held word is not tested: 0 or 1 makes the type come from guest address 2 or 3.
        slab = self->held();
        if (slab->kind() == slab_kind) {
            BLOCK(0x8010CDD8, 8);
            RUN(0x8010CDF8, 0x8010CE6C, hang_on(self, slab, place));
        } else {
            v0 = 0;
        }
        JOIN(0x8010CE74, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_moves

BODY(stage_b, func_80115534, stage_b_moves::place_relative_to_parent());
BODY(stage_d, func_8010B42C, stage_b_moves::place_relative_to_parent());
BODY(stage_o, func_8010BF40, stage_b_moves::place_relative_to_parent());
BODY(stage_b, func_80116114, stage_b_moves::hang_from_slab(Routine{0x80115534}));
BODY(stage_o, func_8010CCCC, stage_b_moves::hang_from_slab(Routine{0x8010BF40}));
BODY(stage_b, func_801161EC, stage_b_moves::hang_if_slab(Routine{0x80115534}));
BODY(stage_o, func_8010CDA4, stage_b_moves::hang_if_typed_slab(Routine{0x8010BF40}));
