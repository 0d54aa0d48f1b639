// The bobbing actor's behaviour routine: it takes its four parts and its home, then runs its motion on the frames
// that the stage lets it.
#include "game/transform.h"
#include "overlays/stage-d/bobbing-actor/bobbing_actor.h"

namespace stage_d::bobbing_actor {
namespace {

/// A part layout entry: the part's offsets, and the half that resident_80051B04 takes as a2.
struct PartLayout : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, half_06, 6)
};
constexpr Array<PartLayout> part_layouts{0x8014A780};

/// The words +0x08 and +0x0C that the set-up clears; it sets the index of the preceding part to -1.
struct BobbingPart : Part {
    FIELD(u32, word_08, 0x08)
    FIELD(u32, word_0C, 0x0C)
};

/// The part addresses from +0xC0 on, as the set-up walks them.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<BobbingPart>, part, 0)
};

constexpr Routine motion{0x80135414};
/// Variant 0 takes its push box's x max for +0x2E when its x is less than ref_position's x.
constexpr Cell<s16> box_0_x_max{0x8014A7BA};  // x_max of variant 0's push box
/// The main actor's main state and state together: 2 and 3.
constexpr u16 home_reset_state_pair = 0x0302;
constexpr u8 reset_2A_28 = 28, reset_2A_38 = 38;
constexpr u8 gate_207_up_to = 21, gate_207_with_DA = 23, gate_2A_from = 32;
constexpr s16 limit_11000 = 11000;  // for the half at 0x1F8000DA
constexpr u8 part_a1 = 12;
constexpr s16 half_80 = 30, half_82 = 60, half_84 = 50, half_86 = 100;

constexpr Ref<BobbingActor> self{s2};
constexpr Int index{s1}, reset{a0};
constexpr Cursor<PartSlot> slot{s0};
constexpr Cursor<PartLayout> layout{s3};
constexpr Ref<Home> home{v1};

Answer bobbing_actor_behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};

    ROUTINE(0x80135D64, 12) {
        frame.open();
        self = a0;
        v1 = self->main_state();
        if (v1 == Life::running) goto run;
        BLOCK(0x80135D94, 3);
        if (u32(v1) < 2) goto set_up;
        BLOCK(0x80135DA0, 2);
        if (v1 == Life::end_state) goto end_state;
        BLOCK(0x80135DA8, 2);
        goto back;

    set_up:
        BLOCK(0x80135DB0, 5);
        if (!(u32(self->variant()) < variants_with_parts)) goto fields;
        BLOCK(0x80135DC4, 5);
        if (object_stack_count < part_count) {
            BLOCK(0x80135DD8, 2);
            self->main_state() = Life::end_state;
            goto back;
        }
        BLOCK(0x80135DE0, 16);
        self->part_count() = part_count;
        self->part_count_copy() = part_count;
        index = 0;
        slot = self->part().address;
        layout = part_layouts.address;
    take_part:
        JOIN(0x80135E20, 4);
        CALL(resident_8007AAE8(), 0x80135E30, 25);
        slot->part() = v0;
        slot->part()->preceding_part_index() = -1;
        slot->part()->offset_x() = layout->x();
        slot->part()->offset_y() = layout->y();
        slot->part()->offset_z() = layout->z();
        slot->part()->word_08() = 0;
        slot->part()->word_0C() = 0;
        a2 = layout->half_06();  // read before the part's word
        a0 = slot->part();
        a1 = part_a1;
        CALL(resident_80051B04(), 0x80135E94, 7);
        index = index + 1;
        ++slot;
        ++layout;
        if (s32(index) < s32(self->part_count())) goto take_part;
    fields:
        BLOCK(0x80135EB0, 30);
        self->main_state() = Life::running;
        self->active() = 1;
        set_halves_80_to_86(self, half_80, half_82, half_84, half_86);
        self->byte_05() = 0;
        self->sub_state() = settle;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->contact_flag_29() = 0;
        home = homes[self->variant()].address;
        self->x() = home->x();
        self->y() = home->y();
        self->half_54() = 0;
        self->z() = home->z();
        self->half_58() = 0;
        self->heading() = home->heading();
        if (self->variant() != 0) goto bob_start;
        BLOCK(0x80135F28, 6);
        if (!(self->x() < ref_position->x())) goto bob_start;
        BLOCK(0x80135F40, 3);
        self->x() = box_0_x_max;
    bob_start:
        JOIN(0x80135F4C, 8);
        self->bob_phase() = fresh_phase;
        self->bob_amplitude() = fresh_amplitude;
        self->base_height() = self->y();
        goto step;

    run:
        // The home reset: for variant 0 when the main actor's bytes +0x04 and +0x05 are 2 and 3 and ref_position x is
        // below the box's x max, or when the main actor's byte +0x2A is 28 or 38; heading and base height stay.
        BLOCK(0x80135F78, 6);
        reset = 0;
        if (self->variant() != 0) goto reset_2A;
        BLOCK(0x80135F90, 5);
        if (main_actor->state_pair() != home_reset_state_pair) goto reset_2A;
        BLOCK(0x80135FA4, 6);
        reset = ref_position->x() < box_0_x_max;
    reset_2A:
        JOIN(0x80135FBC, 5);
        v1 = main_actor->zone();
        if (v1 == reset_2A_28) goto go_home;
        BLOCK(0x80135FD0, 2);
        if (v1 != reset_2A_38) goto reset_test;
    go_home:
        BLOCK(0x80135FD8, 1);
        reset = 1;
    reset_test:
        JOIN(0x80135FDC, 2);
        if (reset == 0) goto gates;
        BLOCK(0x80135FE4, 12);
        home = homes[self->variant()].address;
        self->x() = home->x();
        self->y() = home->y();
        self->z() = home->z();
    gates:
        JOIN(0x80136014, 5);
        v1 = actor_gate;
        if (u32(v1) <= gate_207_up_to) goto back;
        BLOCK(0x80136028, 2);
        if (v1 != gate_207_with_DA) goto gate_2A;
        BLOCK(0x80136030, 5);
        if (scratch_1F8000D0->half_0A() < limit_11000) goto back;  // the s16 at 0x1F8000DA
    gate_2A:
        BLOCK(0x8013606C, 6);
        if (!(u32(main_actor->zone()) < gate_2A_from)) goto back;
        BLOCK(0x8013609C, 3);
        CALL(resident_8007778C(self), 0x801360A8, 2);
        if (v0 == 0) goto back;
    step:
        BLOCK(0x801360B0, 3);
        CALL(motion(self), 0x801360BC, 2);
        CALL(resident_800517F8(self), 0x801360C4, 2);
        goto back;

    end_state:
        BLOCK(0x801360CC, 2);
        CALL(resident_8007A624(self), 0x801360D4);
    back:
        BLOCK(0x801360D4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::bobbing_actor

BODY(stage_d, func_80135D64, stage_d::bobbing_actor::bobbing_actor_behaviour());
