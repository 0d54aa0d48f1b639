// The facing object's two progress phases. Both record its slot in the progress bytes and finish it: the hand-over
// phase first marks its slot marker and links it to the object of func_80133574; the arc phase records the slot at
// once and then moves the object's y with a growing velocity until its byte +1 is 0.
#include "game/stage_objects.h"
#include "overlays/stage-e/facing-object/facing_object.h"

namespace stage_e::facing_object {
namespace {

enum Arc : u8 { arc_start, arc_step };

constexpr Table<u32> hand_over_steps{0x801099E0};
constexpr s32 hand_over_steps_count = 5;
constexpr s32 resident_80051B04_id = 44, id_146 = 146, id_128 = 128;
constexpr s32 eighth_step_argument = 10, slots_to_complete = 8;
constexpr s16 arc_start_velocity = -32, velocity_growth = 3, angle_step = 256;

constexpr Ref<FacingObject> self{s0};

/// Records the object's slot: its bit, one more in the count, and at the eighth the completion. Nothing while the
/// main actor's half +0x16E is 0. The caller has marked the first block, which tests that.
Answer slot_set_step() {
    constexpr Int mask{v0}, count{a0};

    SECTION(0) {
        if (main_actor->half_16E() == 0) return done();
        BLOCK(0x00, 13);
        s1 = area_number.address, s2 = 1;
        mask = slot_mask_byte;
        count = slot_count_byte;
        mask = mask | (1u << (self->slot_index() & 31));
        count = count + 1;
        slot_mask_byte = mask;
        slot_count_byte = count;
        if (progress_800BF8BE == progress_255) return done();
        BLOCK(0x34, 4);
        if ((count & 0xFF) != slots_to_complete) return done();
        BLOCK(0x44, 2);
        CALL(resident_80040C00(eighth_step_argument), 0x4C, 1);
        slot_complete_byte = s2;
        return done();
    }
}

/// The hand-over phase, a step a call through its table.
Answer hand_over() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Var<u8> step_index{v1};
    constexpr Ref<SlotMarker> marker{v1};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x8011B3EC, 11) {
        frame.open();
        self = a0;
        step_index = self->phase_step();
        if (step_index >= hand_over_steps_count) goto test;
        BLOCK(0x8011B418, 7);
        JUMP(hand_over_steps[u32(step_index)])
        CASE(0x8011B434, 4) {
            CALL(resident_80051B04(self->sub_record(), a1_80051B04, resident_80051B04_id), 0x8011B444, 6);
            marker = self->marker();
            if (marker) marker->hand_over_flag() = 1;
            CALL(spawn_size_cycle_actor(0, self->slot_index()), 0x8011B45C, 6);
            marker = self->marker();
            if (marker) marker->linked_record() = v0;
            CALL(resident_80074590(id_146, 0, 0), 0x8011B474, 4);
            CALL(resident_80074590(id_128, 0, 0), 0x8011B484, 4);
            if (self->slot_index() != companion_slot) goto advance;
            BLOCK(0x8011B494, 4);
            companion = self->second_companion();
            if (!companion) goto advance;
            BLOCK(0x8011B4A4, 10);
            ++companion->byte_05();
            progress_800BF9FC = progress_800BF9FC | slot_6_handed_over;
        advance:
            JOIN(0x8011B4CC, 5);
            ++self->phase_step();
            goto test;
        }
        ALSO(0x8011B4CC);
        CASE(0x8011B4E0, 5) {
            RUN(0x8011B4F4, 0x8011B540, slot_set_step());
            JOIN(0x8011B544, 1);
            JOIN(0x8011B548, 1);
            self->main_state() = finished;
            goto test;
        }
        ALSO(0x8011B54C);
        END_JUMP
    test:
        JOIN(0x8011B54C, 8);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011B56C, 2);
        if (v0 != 0) {
            BLOCK(0x8011B574, 2);
            CALL(resident_800517F8(self), 0x8011B57C);
        }
        BLOCK(0x8011B57C, 6);
        return frame.ret();
    }
}

/// The arc phase: the slot is recorded at once, then the object's y moves by a velocity that starts at -32 and
/// grows by 3 a call, its angle half +0x58 turning by 256, until its byte +1 is 0.
Answer play_arc() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int step{v1};

    STORES(0x8011B66C);
    ROUTINE(0x8011B594, 7) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011B5B0, 2);
        if (v0 != 0) {
            BLOCK(0x8011B5B8, 2);
            CALL(resident_800517F8(self), 0x8011B5C0);
        }
        BLOCK(0x8011B5C0, 4);
        step = self->phase_step();
        if (step == arc_start) goto start_arc;
        BLOCK(0x8011B5D0, 2);
        if (step == arc_step) goto move_arc;
        BLOCK(0x8011B5D8, 2);
        goto leave;
    start_arc:
        BLOCK(0x8011B5E0, 5);
        RUN(0x8011B5F4, 0x8011B640, slot_set_step());
        JOIN(0x8011B644, 5);
        self->arc_velocity() = arc_start_velocity;
        ++self->phase_step();
    move_arc:
        JOIN(0x8011B658, 4);
        if (self->trigger_byte_01() == 0) {
            BLOCK(0x8011B668, 2);
            self->main_state() = finished;
            goto leave;
        }
        BLOCK(0x8011B670, 10);
        self->angle_half() = u16(self->angle_half()) + angle_step;
        {
            const s16 velocity = self->arc_velocity();
            self->arc_velocity() = velocity + velocity_growth;
            self->y() = self->y() + velocity;
        }
    leave:
        JOIN(0x8011B698, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::facing_object

BODY(stage_e, func_8011B3EC, facing_object::hand_over());
BODY(stage_e, func_8011B594, facing_object::play_arc());
