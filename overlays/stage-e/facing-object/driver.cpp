// The facing object's behaviour routine: its set-up with its slot marker and second companion, the active state in
// which it follows its trigger or runs a 120-frame wait while it faces the main actor, and the phase that others
// choose.
#include "game/stage_objects.h"
#include "overlays/stage-e/facing-object/facing_object.h"

namespace stage_e::facing_object {
namespace {

// Each call does the work of one main state and returns, so progress between calls lives in the
// object's own bytes. Set-up either finishes the object, leaves early to be entered again, or
// advances it to active. The active and phase states hand their work to routines in the
// neighbouring files, then meet at a shared tail that refreshes the extents and clears two flags;
// set-up and the finished state jump past that tail. Byte +5 picks the sub-state or phase and byte
// +6 its step, so whoever changes +5 must also leave a fitting +6.
constexpr Table<u32> phase_table{0x801099F8};
constexpr u32 phase_count = 7;
constexpr Routine follow_trigger{0x8011B100};
constexpr Routine play_plain_cycle{0x8011B268}, hand_over{0x8011B3EC}, play_arc{0x8011B594},
    play_cycle_with_effects{0x8011B6B0};
constexpr Routine row_spawner_behaviour{0x8012AC84};

constexpr s16 extent_80 = 110, extent_82 = 220;
// The same pair as the ids of the lowest height band in turn.cpp: 13, and 13 + 25 = 38 for the
// re-spawned variant.
constexpr s32 a2_80051B70 = 13, a2_80051B70_respawned = 38;
constexpr s16 half_0A_at_set_up = -1024;

constexpr Ref<FacingObject> self{s0};
constexpr Ref<SlotMarker> marker{v0};
constexpr Ref<SlotMarker> held_marker{v1};
constexpr Ref<Actor> companion{v0};
// These names are views of registers, not separate variables: main_state, sub, wait_step, flag and
// held_marker overwrite one another in v1, and extent, marker, companion and call results share
// v0. A value holds only until the next write to its register.
constexpr Int main_state{v1}, sub{v1}, wait_step{v1}, extent{v0}, flag{v1};

Answer facing_object_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011BC1C, 0x8011BC20);
    ROUTINE(0x8011B91C, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        a1 = 1;
        if (main_state == active) goto run_active;
        RUN(0x8011B93C, 0x8011B968, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(setting_up) {
            BLOCK(0x8011B970, 4);
            // Both progress tests come before anything is stored or allocated. The first ends the
            // object at once; the second leaves main_state alone, so the next call starts set-up
            // again.
            if (progress_800BF873 != 0) goto finish_at_once;
            BLOCK(0x8011B980, 5);
            if (progress_800BF816 != 0) goto leave;
            BLOCK(0x8011B994, 5);
            self->extents(0) = extent_80;
            self->extents(1) = extent_82;
            flag = self->variant_flag();
            // Flag 1 gives 120 whatever the slot; flag 0 gives 800 for slot 1 and 160 for the
            // others; with another flag value, +0x84 keeps what it holds.
            if (flag == 0) goto set_up_by_slot;
            BLOCK(0x8011B9A8, 2);
            extent = respawned_extent;
            if (flag == 1) goto set_up_extent;
            BLOCK(0x8011B9B0, 2);
            goto set_up_kept;
        set_up_by_slot:
            BLOCK(0x8011B9B8, 4);
            extent = extent_160;
            if (self->slot_index() != large_slot) goto set_up_extent;
            BLOCK(0x8011B9C8, 2);
            extent = large_extent;
        set_up_extent:
            JOIN(0x8011B9D0, 1);
            self->extents(2) = extent;
        set_up_kept:
            JOIN(0x8011B9D4, 3);
            JOIN(0x8011B9E0, 8);
            // The game forms a1 as the signed +0x84 less itself, from the value it copies.
            extent = self->extents(2);
            self->extents(3) = extent;
            CALL(resident_80041194(self, s16(extent) - s16(extent), 1, 0), 0x8011BA00, 8);
            // The links are cleared before the allocations, so a failed one leaves a null that
            // later code, such as the hand-over phase, tests for.
            self->effect() = 0;
            self->marker() = 0;
            self->second_companion() = 0;
            CALL(resident_actor_alloc(self, 0, 3, 19), 0x8011BA20, 3);
            if (marker) {
                BLOCK(0x8011BA2C, 16);
                marker->behaviour() = slot_marker_behaviour;
                marker->byte_03() = 0;
                marker->slot() = self->slot_index();
                marker->x() = self->x();
                marker->y() = self->y();
                marker->hand_over_flag() = 0;
                marker->z() = self->z();
                self->marker() = marker;
            }
            JOIN(0x8011BA6C, 9);
            // Slot 6, for example, tests bit 0x40, which the progress phases set when they record
            // the slot. The marker is made before this test, so a slot already recorded still gets
            // one before the object finishes.
            if (((slot_mask_byte >> (self->slot_index() & 31)) & 1) == 0) goto not_recorded;
            BLOCK(0x8011BA90, 2);
            CALL(spawn_size_cycle_actor(0, self->slot_index()), 0x8011BA98, 4);
            // The spawned actor is still in v0 here; the marker is loaded into v1 so that it can
            // be stored into the marker's link.
            held_marker = self->marker();
            if (held_marker) {
                BLOCK(0x8011BAA8, 1);
                held_marker->linked_record() = v0;
            }
            JOIN(0x8011BAAC, 1);
        finish_at_once:
            JOIN(0x8011BAB0, 2);
            self->main_state() = finished;
            goto leave;
        not_recorded:
            BLOCK(0x8011BAB8, 2);
            if (self->slot_index() != companion_slot) goto call_80051B70;
            BLOCK(0x8011BAC0, 5);
            // The hand-over phase sets this bit once it has advanced the companion's byte +5, and
            // from then on no new companion is made.
            if (progress_800BF9FC & slot_6_handed_over) goto call_80051B70;
            BLOCK(0x8011BAD4, 4);
            CALL(resident_actor_alloc(self, 1, 4, 28), 0x8011BAE4, 3);
            if (companion) {
                BLOCK(0x8011BAF0, 3);
                companion->behaviour() = row_spawner_behaviour;
                self->second_companion() = companion;
            }
        call_80051B70:
            JOIN(0x8011BAFC, 4);
            // The variant and the active sub-state are the same byte, +5, and set-up does not
            // rewrite it here. A re-spawned object's 2 is therefore read as timed_wait_2 once
            // active, and it begins with the wait.
            if (self->variant_05() == respawned) {
                BLOCK(0x8011BB0C, 3);
                CALL(resident_80051B70(self, a1_80051B70, a2_80051B70_respawned), 0x8011BB18, 2);
                if (v0 != 0) goto leave;
                BLOCK(0x8011BB20, 2);
                v0 = 1;
                goto mark_variant;
            }
            BLOCK(0x8011BB28, 3);
            CALL(resident_80051B70(self, a1_80051B70, a2_80051B70), 0x8011BB34, 2);
            if (v0 != 0) goto leave;
            v0 = 0;
        mark_variant:
            BLOCK(0x8011BB3C, 1);
            // The extent above was chosen before this store, so a flag changed here first affects
            // it in the active state.
            self->variant_flag() = v0;
            JOIN(0x8011BB40, 18);
            self->kind_active_byte() = 1;
            self->half_BC() = 4096;
            self->half_BA() = 4096;
            self->half_B8() = 4096;
            ++self->main_state();
            self->byte_0D() = 0;
            self->flag_29() = 0;
            self->flag_byte() = 0;
            self->sub_record()->half_0A() = half_0A_at_set_up;
            CALL(resident_8004130C(self, 1), 0x8011BB88, 3);
            // The facing turn starts only when the side it computes differs from this byte, so it
            // needs a value before the first active call.
            self->side() = self->watched_side();
            goto leave;
        }
        WHEN(in_phase) {
            BLOCK(0x8011BCAC, 5);
            sub = self->sub_state_05();
            // The table has seven entries, so a byte of 7 or more must not index it; such a call
            // only refreshes the extents.
            if (u8(sub) >= phase_count) goto phase_extent;
            BLOCK(0x8011BCC0, 7);
            JUMP(phase_table[u32(sub)])
            CASE(0x8011BCDC, 2) {
                CALL(play_plain_cycle(self), 0x8011BCE4, 2);
                goto phase_extent;
            }
            CASE(0x8011BCEC, 2) {
                CALL(hand_over(self), 0x8011BCF4, 2);
                goto phase_extent;
            }
            CASE(0x8011BCFC, 2) {
                CALL(play_arc(self), 0x8011BD04, 2);
                goto phase_extent;
            }
            CASE(0x8011BD0C, 13) {
                self->kind_active_byte() = 1;
                // Takes effect on the next call. Step 0 is essential, because the wait loads its
                // countdown only from that step.
                self->main_state() = active;
                self->sub_state_05() = timed_wait_1;
                self->step_byte_06() = 0;
                CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011BD40, 2);
                if (v0 != 0) {
                    BLOCK(0x8011BD48, 2);
                    CALL(resident_800517F8(self), 0x8011BD50);
                }
                BLOCK(0x8011BD50, 2);
                goto phase_extent;
            }
            CASE(0x8011BD58, 2) {
                CALL(play_cycle_with_effects(self), 0x8011BD60);
            }
            ALSO(0x8011BD60);
            END_JUMP
        phase_extent:
            BLOCK(0x8011BD60, 4);
            flag = self->variant_flag();
            if (flag == 0) goto extent_by_slot;
            BLOCK(0x8011BD70, 2);
            extent = respawned_extent;
            if (flag == 1) goto store_extent;
            BLOCK(0x8011BD78, 2);
            goto close_frame;
        }
        WHEN(finished) {
            BLOCK(0x8011BDAC, 2);
            CALL(resident_8007A624(self), 0x8011BDB4);
        }
        else goto leave;
        goto leave;

    run_active:
        BLOCK(0x8011BB94, 4);
        sub = self->sub_state_05();
        // Both wait sub-states run the same countdown and differ only in the branch that reaches
        // it.
        if (sub == timed_wait_1) goto wait_first;
        RUN(0x8011BBA4, 0x8011BBC8, section::pass_tree_of_three(sub));
        SELECT(sub)
        WHEN(trigger_sub_state) {
            BLOCK(0x8011BBD0, 2);
            // This routine runs the facing turn and vertical test itself, so the jump skips them
            // below; otherwise they would run twice in a call.
            CALL(follow_trigger(self), 0x8011BBD8, 2);
            goto active_extent;
        }
        WHEN(timed_wait_2) {
            BLOCK(0x8011BBF8, 4);
            wait_step = self->step_byte_06();
            if (wait_step == 0) goto wait_from_start;
            goto wait_going;
        }
        else goto active_extent;
    wait_first:
        BLOCK(0x8011BBE0, 4);
        wait_step = self->step_byte_06();
        if (wait_step != 0) goto wait_going;
        BLOCK(0x8011BBF0, 2);
        goto wait_start;
    wait_going:
        BLOCK(0x8011BC08, 2);
        if (wait_step == 1) goto count_down;
        BLOCK(0x8011BC10, 2);
        goto face;
    wait_from_start:
        BLOCK(0x8011BC18, 1);
    wait_start:
        JOIN(0x8011BC1C, 2);
        self->step_byte_06() = 1;
        // Control falls into the decrement, so the starting call already counts: 120 becomes 119
        // at once, and zero comes on the 120th call. The field shares +0x40 with the cycle phases'
        // count, so an old value there means nothing to the wait.
        self->countdown() = wait_frames;
    count_down:
        JOIN(0x8011BC24, 7);
        if (--self->countdown() != 0) goto face;
        BLOCK(0x8011BC40, 3);
        // Step 0 is also the trigger sub-state's awaiting step. Clearing the flag before the
        // facing turn lets this same call use the height ids without the offset of 25 and the
        // extent chosen by slot.
        self->sub_state_05() = trigger_sub_state;
        self->step_byte_06() = 0;
        self->variant_flag() = 0;
    face:
        JOIN(0x8011BC4C, 2);
        CALL(facing_turn_routine(self), 0x8011BC54, 8);
        CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x8011BC74, 2);
        if (v0 != 0) {
            BLOCK(0x8011BC7C, 2);
            CALL(resident_800517F8(self), 0x8011BC84);
        }
    active_extent:
        BLOCK(0x8011BC84, 4);
        flag = self->variant_flag();
        if (flag == 0) goto extent_by_slot;
        BLOCK(0x8011BC94, 4);
        extent = respawned_extent;
        if (flag == 1) goto store_extent;
        BLOCK(0x8011BCA4, 2);
        goto close_frame;

    // Reached from both the active and the phase state. set_extent in steps.cpp holds the same
    // rule, so a change to one belongs in both.
    extent_by_slot:
        BLOCK(0x8011BD80, 4);
        extent = extent_160;
        if (self->slot_index() != large_slot) goto store_extent;
        BLOCK(0x8011BD90, 1);
        extent = large_extent;
    store_extent:
        JOIN(0x8011BD94, 1);
        self->extents(2) = extent;
    close_frame:
        JOIN(0x8011BD98, 5);
        self->flag_29() = 0;
        self->flag_byte() = 0;
        // The copy comes last so that +0x86 equals +0x84 even when the flag left the extent
        // untouched.
        self->extents(3) = self->extents(2);
    leave:
        BLOCK(0x8011BDB4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::facing_object

BODY(stage_e, func_8011B91C, facing_object::facing_object_behaviour());
