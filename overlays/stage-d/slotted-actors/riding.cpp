// The parent-attached actor worker: it keeps the actor on its parent with a swing and a bounce until the parent's
// detach bit is set, then lets it hop about on its own, half a turn after each landing.
#include "overlays/stage-d/slotted-actors/slotted_actor.h"

namespace stage_d::slotted_actors {
namespace {

constexpr Routine place_on_parent{0x80123C94};  // (record): nonzero when it has placed the actor itself
constexpr Routine run_hop{0x8012400C};

struct Mode {
    enum : u8 { attached, hopping };
};

// set_up is left after one call. From then on the cycle is start, rising, falling and back to
// start.
struct HopPhase {
    enum : u8 { set_up, start, rising, falling };
};

// Speeds are in 1/256 unit a frame, negative upward: the high hop leaves at 20 units a frame, the
// low one at 12 with a stronger pull.
constexpr s16 high_hop_speed = -5120, high_hop_pull = 384, low_hop_speed = -3072, low_hop_pull = 512;
constexpr s32 call_80074590_a0 = 143, call_8003116C_a0 = 8, call_8003116C_a2 = -10;

// While attached, the position is worked out anew from the parent each frame. Once the detach bit
// is seen, the mode changes and hop takes over from the next call.
Answer parent_attached_worker() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<SlottedActor> self{s2};
    // parent sits in a0, which calls overwrite, so after a call the parent is fetched again into
    // v0 as parent_again.
    constexpr Ref<RiddenParent> parent{a0}, parent_again{v0};
    constexpr Ref<ShortVector> placed{s0};
    constexpr Int mode{v1}, scratchpad_base{s1};

    ROUTINE(0x801241BC, 10) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (mode == Mode::hopping) goto hopping;
        BLOCK(0x801241E4, 2);
        if (mode == Mode::attached) goto attached;
        BLOCK(0x801241EC, 2);
        goto out;

    attached:
        BLOCK(0x801241F4, 9);
        parent = self->parent();
        // Only the low five bits of the number count: number 5 tests mask 0x20, and so does 37.
        if (((detach_bits >> (parent->bit_number() & 31)) & 1) == 0) goto bit_clear;  // the parent's detach bit
        BLOCK(0x80124218, 14);
        // Takes over the parent's own position, without the attachment offset, as the starting
        // point for hopping. Both phases are cleared so that hop begins with its set-up.
        self->x() = parent->x();
        self->y() = parent->y();
        v0 = parent->z();
        self->mode() = Mode::hopping;
        self->hop_phase_05() = 0;
        self->phase_06() = 0;
        self->kind_active_byte() = 1;
        self->z() = v0;
        goto out;

    bit_clear:
        BLOCK(0x80124250, 6);
        v0 = parent->byte_01();
        // Copies the parent's byte first. When it is zero the actor gets no new position this
        // frame.
        self->byte_01() = v0;
        if (v0 == 0) goto out;
        BLOCK(0x80124268, 2);
        CALL(resident_80077E7C(self), 0x80124270, 2);
        CALL(place_on_parent(self), 0x80124278, 2);
        // Nonzero means place_on_parent has already done the placing, so the swing and bounce must
        // not be applied on top.
        if (v0 != 0) goto out;
        BLOCK(0x80124280, 12);
        parent_again = self->parent();
        v1 = parent_again->height_84();
        // Adding the sign bit before the shift rounds toward zero: a height of 5 gives -2, and -5
        // gives 2. A plain shift would turn -5 into -3.
        self->offset_66() = -((s32(v1) + (u32(v1) >> 31)) >> 1);  // halved toward zero
        CALL(swing(self), 0x801242B0, 7);
        scratchpad_base = scratchpad;
        placed = placement_point;
        parent_again = self->parent();
        CALL(resident_80051D90(parent_again->word_C0(), word(self->offset_vector()), placed), 0x801242CC, 15);
        self->x() = placed->x();
        self->y() = placed->y();
        self->z() = placed->z();
        // Added after y has been stored afresh from the placement, so the bounce does not pile up
        // from frame to frame.
        self->fine_y() += s32(self->bounce_offset()) << 8;
        goto out;

    hopping:
        BLOCK(0x80124308, 2);
        CALL(run_hop(self), 0x80124310);
    out:
        BLOCK(0x80124310, 6);
        return frame.ret();
    }
}

// Runs one frame of free hopping. A zero from the first resident call ends it with nothing moved;
// otherwise every phase finishes through resident_80077B5C.
Answer hop() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<SlottedActor> self{s0};
    constexpr Int phase{v1}, one{s1}, step{a1}, speed{v0};

    ROUTINE(0x8012400C, 6) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80124024, 2);
        // Kept in s1 across the calls. It serves both as the number of the start phase and as the
        // active byte's value.
        one = 1;
        if (v0 == 0) goto out;
        BLOCK(0x8012402C, 4);
        phase = self->hop_phase_05();
        if (phase == HopPhase::start) goto start;
        RUN(0x8012403C, 0x80124064, section::pass_short_tree_of_four(phase));
        SELECT(phase)
        WHEN(HopPhase::set_up) {
            BLOCK(0x8012406C, 5);
            self->hop_phase_05() = one;
            CALL(resident_80077B38(self, overlay_data_8014C808, 4), 0x80124080, 5);
            self->kind_active_byte() = one;
            self->half_54() = 0;
            self->heading() = 0;
            self->half_58() = 0;
            goto call_80077B5C;
        }
        WHEN(HopPhase::rising) goto rise;
        WHEN(HopPhase::falling) {
            BLOCK(0x80124124, 10);
            speed = self->vertical_speed();
            step = speed << 8;
            // Moves by the old speed and only then adds the pull. A speed of 512 gives a step of
            // 0x20000, two whole units.
            self->fine_y() += step;
            a2 = self->pull();
            self->vertical_speed() = speed + a2;
            CALL(resident_8004766C(self, step, a2), 0x8012414C, 8);
            CALL(resident_80049250(self, 0, s16(self->parameter_set(3) - self->parameter_set(2))), 0x8012416C, 2);
            // Zero means no landing yet, so the actor goes on falling next frame.
            if (v0 == 0) goto call_80077B5C;
            BLOCK(0x80124174, 3);
            CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80124180, 4);
            CALL(resident_8003116C(call_8003116C_a0, word(self->position()), call_8003116C_a2), 0x80124190, 4);
            // Returns to start rather than set_up, so the heading survives and the half turn below
            // adds to it at each landing.
            self->hop_phase_05() = one;
            self->heading() += 2048;
            goto call_80077B5C;
        }
        else goto call_80077B5C;

    start:
        BLOCK(0x80124094, 3);
        self->hop_phase_05() = HopPhase::rising;
        CALL(resident_rand(), 0x801240A0, 10);
        // A random number divisible by 3, about one in three, picks the high hop; 9 does, 10 does
        // not.
        if (s32(v0) == divide_by<3>(s32(v0)) * 3) {
            BLOCK(0x801240C8, 3);
            self->vertical_speed() = high_hop_speed;
            v1 = high_hop_pull;
            goto set_pull;
        }
        BLOCK(0x801240D4, 3);
        self->vertical_speed() = low_hop_speed;
        v1 = low_hop_pull;
    set_pull:
        JOIN(0x801240E0, 1);
        self->pull() = v1;
    rise:
        JOIN(0x801240E4, 11);
        flight_step(self, speed);
        // Stays in rising while the speed is zero or upward. The landing check belongs to falling
        // alone, so the ground just left can't end the hop.
        if (speed <= 0) goto call_80077B5C;
        BLOCK(0x80124110, 5);
        ++self->hop_phase_05();

    call_80077B5C:
        JOIN(0x801241A0, 2);
        CALL(resident_80077B5C(self), 0x801241A8);
    out:
        BLOCK(0x801241A8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::slotted_actors

BODY(stage_d, func_801241BC, stage_d::slotted_actors::parent_attached_worker());
BODY(stage_d, func_8012400C, stage_d::slotted_actors::hop());
