// The slot marker's life: it stands where the facing object that made it stands, its y 100 more, and, once that slot
// is set and not yet served, creates the slot object when func_8010FB64's test of the primary object list answers;
// at the hand-over it makes a new facing object and clears the slot's bit. Also the marker's spawner and the slot set
// step, which stand alone.
#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"

namespace stage_e::slot_marker {
namespace {

enum State : u8 { setting_up, waiting, handing_over, ending };

constexpr s16 marker_y_offset = 100, new_object_y_offset = 100;
constexpr u8 new_object_byte_05 = 2;                     // the new facing object's byte +5
constexpr u8 linked_byte_04 = 2, linked_byte_05 = 0x80;  // what the hand-over leaves in the linked record
constexpr s32 slot_index_addend = 3;                     // resident_8004C0E4 takes the slot index n + 3 as a1
constexpr s32 resident_80040C00_a0 = 10, slots_to_complete = 8;

constexpr Ref<SlotMarker> self{s0};
constexpr Routine hand_over_step{0x8011BDC4};

/// The marker's behaviour routine.
Answer slot_marker_behaviour_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int state{s1}, below_two{v0}, bit{v1}, n{v1};
    constexpr Ref<Actor> slot_object{a0};

    ROUTINE(0x8011BED0, 10) {
        frame.open();
        self = a0;
        state = self->marker_state();
        v1 = 1;
        below_two = u32(state) < handing_over;
        if (state == waiting) goto wait;
        BLOCK(0x8011BEF8, 2);
        if (below_two == 0) goto later_states;
        BLOCK(0x8011BF00, 2);
        v0 = 120;
        if (state == setting_up) goto set_up;
        BLOCK(0x8011BF08, 2);
        goto leave;
    later_states:
        BLOCK(0x8011BF10, 3);
        v0 = ending;
        if (state == handing_over) goto hand_over;
        BLOCK(0x8011BF1C, 2);
        if (state == v0) goto call_8007A624;
        BLOCK(0x8011BF24, 2);
        goto leave;
    set_up:
        BLOCK(0x8011BF2C, 18);
        set_extents(self, 120, 240, 200, 400);
        {
            const u8 marker_state = self->marker_state();
            self->kind_active_byte() = 1;
            const u16 y = self->y();
            self->byte_08() = 0;
            self->byte_09() = 0;
            self->byte_0B() = 0;
            self->marker_state() = marker_state + 1;
            self->y() = y + marker_y_offset;
        }
        goto leave;
    wait:
        BLOCK(0x8011BF74, 8);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011BF94, 8);
        v0 = slot_mask_byte;
        n = self->slot();
        v0 = (s32(v0) >> (n & 31)) & 1;
        {
            const bool slot_set = v0 != 0;
            v0 = progress_page;
            if (!slot_set) goto leave;
        }
        BLOCK(0x8011BFB4, 6);
        s2 = progress_flags;
        v0 = slot_done_word;
        bit = u32(state) << (n & 31);
        if (v0 & bit) goto leave;
        BLOCK(0x8011BFCC, 2);
        CALL(scan_chain(self), 0x8011BFD4, 2);
        a2 = 0;
        if (v0 == 0) goto leave;
        BLOCK(0x8011BFDC, 4);
        CALL(resident_8004C0E4(self, self->slot() + slot_index_addend, 0), 0x8011BFEC, 3);
        slot_object = v0;
        if (!slot_object) goto leave;
        BLOCK(0x8011BFF8, 17);
        slot_object->x() = self->x();
        {
            const u16 y = self->y();
            slot_object->y() = y - u16(self->vertical_offset());
        }
        slot_object->z() = self->z();
        v0 = self->slot();
        v1 = slot_done_word;
        v0 = u32(state) << (v0 & 31);
        slot_done_word = v1 | v0;
        goto leave;
    hand_over:
        BLOCK(0x8011C03C, 2);
        CALL(hand_over_step(self), 0x8011C044, 2);
        goto leave;
    call_8007A624:
        BLOCK(0x8011C04C, 2);
        CALL(resident_8007A624(self), 0x8011C054);
    leave:
        BLOCK(0x8011C054, 6);
        return frame.ret();
    }
}

/// The hand-over: with the hand-over flag set and +5 = 1, a new facing object at the marker's x, y - 100, z, the
/// slot's bit cleared and the count lowered.
Answer hand_over_step_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int sub_state{s1};
    constexpr Ref<Actor> object{v1};

    ROUTINE(0x8011BDC4, 9) {
        frame.open();
        self = a0;
        {
            const u8 flag = self->hand_over_flag();
            v0 = 1;
            if (flag != 0) goto flag_set;
        }
        BLOCK(0x8011BDE8, 3);
        self->marker_state() = waiting;
        self->hand_over_sub_state() = 0;
        goto leave;
    flag_set:
        BLOCK(0x8011BDF4, 4);
        sub_state = self->hand_over_sub_state();
        v0 = 1;
        if (sub_state == 0) goto leave;
        BLOCK(0x8011BE04, 2);
        a0 = self;
        if (sub_state != v0) goto leave;
        BLOCK(0x8011BE0C, 4);
        CALL(resident_actor_alloc(self, 1, 2, 16), 0x8011BE1C, 3);
        object = v0;
        v0 = 0x80120000;
        if (!object) goto leave;
        BLOCK(0x8011BE28, 30);
        self->hand_over_flag() = 0;
        object->behaviour() = facing_object_behaviour;
        object->slot_index_03() = self->slot_byte();
        object->x() = self->x();
        a2 = linked_byte_04;
        object->y() = u16(self->y()) - new_object_y_offset;
        a1 = area_number.address;
        object->byte_05() = new_object_byte_05;
        object->z() = self->z();
        {
            const s32 slot = self->slot();
            const u8 mask = slot_mask_byte, count = slot_count_byte;
            const u32 cleared = ~(u32(sub_state) << (slot & 31));
            slot_mask_byte = mask & cleared;
            slot_count_byte = count - 1;
        }
        object = self->linked_record();
        self->marker_state() = ending;
        if (!object) goto leave;
        BLOCK(0x8011BEA0, 7);
        object->byte_04() = linked_byte_04;
        self->linked_record()->byte_05() = linked_byte_05;
        self->linked_record()->byte_06() = 0;
    leave:
        JOIN(0x8011BEBC, 5);
        return frame.ret();
    }
}

/// Makes a slot marker where the actor stands, for the actor's slot, and links it to the actor.
Answer spawn_marker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> creator{s0};
    constexpr Ref<SlotMarker> marker{v1};

    ROUTINE(0x8011C06C, 8) {
        frame.open();
        creator = a0;
        CALL(resident_actor_alloc(creator, 0, 3, 19), 0x8011C08C, 3);
        marker = v0;
        v0 = 0x80120000;
        if (!marker) goto leave;
        BLOCK(0x8011C098, 16);
        marker->behaviour() = slot_marker_behaviour;
        marker->byte_03() = 0;
        marker->slot() = creator->slot_index_03();
        marker->x() = creator->x();
        marker->y() = creator->y();
        v0 = u16(creator->z());
        marker->hand_over_flag() = 0;
        marker->z() = v0;
        creator->link_14() = marker;
    leave:
        JOIN(0x8011C0D8, 4);
        return frame.ret();
    }
}

/// Sets the actor's slot: its bit, one more in the count, and when the count becomes exactly 8 the completion.
/// Nothing while the main actor's half +0x16E is 0.
Answer slot_set_step() {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Int mask{v0}, count{a0};
    constexpr Ref<Actor> actor{a0};

    ROUTINE(0x8011C290, 7) {
        v0 = main_actor->half_16E();
        frame.open();
        if (v0 == 0) goto leave;
        BLOCK(0x8011C2AC, 14);
        s0 = area_number.address, s1 = 1;
        v1 = actor->slot_index_03();
        mask = slot_mask_byte;
        count = slot_count_byte;
        mask = mask | (1u << (v1 & 31));
        v1 = progress_800BF8BE;
        count = count + 1;
        slot_mask_byte = mask;
        v0 = progress_255;
        slot_count_byte = count;
        if (v1 == v0) goto leave;
        BLOCK(0x8011C2E4, 4);
        v1 = count & 0xFF;
        v0 = slots_to_complete;
        if (v1 != v0) goto leave;
        BLOCK(0x8011C2F4, 2);
        CALL(resident_80040C00(resident_80040C00_a0), 0x8011C2FC, 1);
        slot_complete_byte = s1;
    leave:
        JOIN(0x8011C300, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::slot_marker

BODY(stage_e, func_8011BDC4, slot_marker::hand_over_step_body());
BODY(stage_e, func_8011BED0, slot_marker::slot_marker_behaviour_body());
BODY(stage_e, func_8011C06C, slot_marker::spawn_marker());
BODY(stage_e, func_8011C290, slot_marker::slot_set_step());
