// The segment chain's set-up: its thirteen subrecords, its linked actor by variant, and the spring's constants.
#include "overlays/stage-d/segment-chain/segment_chain.h"

namespace stage_d::segment_chain {
namespace {

// Builds the chain in one call, or gives up before making anything when too few objects are free.
// Thirteen subrecords are made and joined by parent index, the motion fields are cleared, and the
// variant then picks the heading, the reference and the spawner of the linked actor. A missing
// linked actor is accepted with a weaker acceleration, and the life advances so that the next call
// runs the motion.
constexpr Table<u16> half_2_values{0x801498C4};  // the +2 half of each subrecord
constexpr Address data_8013E9D8{0x8013E9D8};
constexpr Routine spawn_variant_0{0x80117CF8}, spawn_variant_1{0x80117F3C};
constexpr int subrecord_call_a1 = 12, subrecord_call_a2_base = 24;
constexpr u8 linked_byte_0B = 32;
constexpr s16 variant_0_heading = 3368, variant_1_heading = 1700, variant_0_reference = 420, variant_1_reference = 400;
constexpr s16 linked_acceleration = 640, unlinked_acceleration = 512;

Answer set_up() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SegmentChain> self{s3};
    constexpr Int index{s1}, reference{s0};
    constexpr Ref<ActorSubrecord> subrecord{v0};

    ROUTINE(0x80128308, 13) {
        frame.open();
        self = a0;
        self->subrecord_count() = chain_subrecords;
        // Testing for all thirteen before the first is taken means that a half-built chain cannot
        // arise from a shortage. The spawners run later, outside this test, and their result is
        // checked separately.
        if (object_stack_count >= chain_subrecords) goto allocate;
        BLOCK(0x8012833C, 3);
        self->main_state() = Life::final;
        goto back;

    allocate:
        BLOCK(0x80128348, 7);
        self->byte_09() = chain_subrecords;
        index = 0;
    next_subrecord:
        JOIN(0x80128364, 2);
        CALL(resident_8007AAE8(), 0x8012836C, 16);
        self->subrecord()[u32(index)] = subrecord;
        // Subrecord 0 gets parent index -1, and each later one names the one before it: 5 gets 4.
        subrecord->parent_index() = index - 1;
        subrecord->half_00() = 0;
        subrecord->length() = 0;
        subrecord->angle_08() = 0;
        subrecord->angle_0A() = 0;
        subrecord->angle_0C() = 0;
        subrecord->offset_y() = half_2_values[u32(index)];
        CALL(resident_80051B04(subrecord, subrecord_call_a1, index + subrecord_call_a2_base), 0x801283AC, 5);
        index = index + 1;
        // The full count of 13 has to stand until this loop ends, as it is read again on each
        // pass.
        if (s32(index) < s32(self->subrecord_count())) goto next_subrecord;
        BLOCK(0x801283C0, 20);
        self->byte_0B() = linked_byte_0B;
        self->byte_0D() = 0;
        self->word_18() = data_8013E9D8;
        // From here the count is 12, which keeps the motion's angle loop off the last subrecord,
        // the one that supplies the anchor.
        --self->subrecord_count();
        // Clears the sixteen halves from 0x60 to 0x7E: point, anchor, swing and spring. It has to
        // precede the constants below, which lie in the same range.
        for (int offset = 0x7E; offset >= 0x60; offset -= 2) at<s16>(word(self) + offset) = 0;
        v1 = self->variant();
        if (v1 == 0) goto variant_0;
        BLOCK(0x80128410, 3);
        v0 = 1;
        if (v1 == v0) goto variant_1;
        BLOCK(0x8012841C, 2);
        // Another variant spawns nothing and keeps the cleared spring and reference, with linked
        // as it was found.
        goto check_link;

    variant_0:
        BLOCK(0x80128424, 3);
        reference = variant_0_reference;
        self->heading() = variant_0_heading;
        CALL(spawn_variant_0(self), 0x80128430, 2);
        self->linked() = v0;
        goto constants;

    variant_1:
        BLOCK(0x80128438, 3);
        reference = variant_1_reference;
        self->heading() = variant_1_heading;
        CALL(spawn_variant_1(self), 0x80128444, 1);
        self->linked() = v0;
    constants:
        JOIN(0x80128448, 7);
        self->half_78() = 0;
        // Spring value and reference start equal, so the first motion step has no pull back.
        self->spring() = reference;
        self->spring_rate() = 0;
        self->spring_acceleration() = linked_acceleration;
        self->reference() = reference;
        self->half_7E() = 0;
    check_link:
        JOIN(0x80128464, 3);
        // With no linked actor, byte_0B goes back to 0, just as a later release leaves it, and the
        // acceleration drops from 640 to 512.
        if (self->linked() != 0) goto advance;
        BLOCK(0x80128470, 3);
        self->byte_0B() = 0;
        self->spring_acceleration() = unlinked_acceleration;
    advance:
        JOIN(0x8012847C, 3);
        // The shortage path jumps past this step, as it would push the final state one further.
        ++self->main_state();
    back:
        JOIN(0x80128488, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::segment_chain

BODY(stage_d, func_80128308, stage_d::segment_chain::set_up());
