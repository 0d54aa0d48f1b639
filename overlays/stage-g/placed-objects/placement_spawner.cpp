// The manager that populates stage G with placed objects from the placement lists that the progress selects: the
// standing set once at set-up and again whenever the stage asks for it, and the tracked set once byte 0x800BF816 is
// nonzero and byte 0x800BF817 is 7, which it ends again, object by object, once byte 0x800BF816 is back at 0.
#include "game/compare_tree.h"
#include "overlays/stage-g/placed-objects/placed_object.h"

namespace stage_g::placed_objects {
namespace {

struct PlacementManager : Actor {
    TABLE(Ptr<PlacedObject>, tracked, 0x0C)  // sixteen: the tracked set, 0 where a slot is free
};

enum TrackedSet : u8 { none_out, tracked_out };
/// The manager's lifecycle: 2 and 3 both end it through resident_8007ADD0.
enum ManagerLife : u8 { manager_setting_up, manager_running, manager_ending_2, manager_ending_3 };

constexpr Table<u32> standing_lists{0x8012AA68}, tracked_lists{0x8012ACF0};  // by list_selector
constexpr u8 tracked_800BF817 = 7;
constexpr u32 slot_count = 16;
constexpr u8 byte_02_value = 21;
constexpr int alloc_a0 = 3, alloc_a1 = 9;

/// Fills a fresh record from its placement entry; `index` counts the records made before it in the pass.
void place(Ref<PlacedObject> record, Ptr<PlacementEntry> entry, Int index) {
    record->behaviour() = placed_object_behaviour;
    record->byte_02() = byte_02_value;
    record->type_index() = entry->type_base() + index - 128;
    record->heading() = entry->heading();
    record->parameters() = entry;
    record->mode() = entry->mode();
    record->stop_index() = entry->stop_index();
    record->x() = entry->home_x();
    record->y() = entry->y();
    record->z() = entry->home_z();
}

/// Makes an object for each entry from `entry` on: passes once the list ends, fails when no record was free. The
/// caller has seen that the list is not empty: RUN(first, first + 0x20, ...).
Answer create_standing(Cursor<PlacementEntry> entry, Int index) {
    constexpr Ref<PlacedObject> created{v0};

    SECTION(0x00) {
    next_entry:
        BLOCK(0x00, 6);
        CALL(resident_actor_alloc_alt(alloc_a0, alloc_a1, 0), 0x18, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x20, 28);
        place(created, entry, index);
        index = index + 1;
        ++entry;
        if (entry->mode() != list_end) goto next_entry;
        return done(true);
    }
}

/// The same for the tracked set, each record also given bit 0x80 of its byte +0x28 and kept in the slot of its index.
Answer create_tracked(Ref<PlacementManager> self, Cursor<PlacementEntry> entry, Int index) {
    constexpr Ref<PlacedObject> created{v0};

    SECTION(0x00) {
    next_entry:
        BLOCK(0x00, 6);
        CALL(resident_actor_alloc_alt(alloc_a0, alloc_a1, 0), 0x18, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x20, 34);
        created->byte_28() = created->byte_28() | 0x80;
        self->tracked()[u32(index)] = created;
        place(created, entry, index);
        index = index + 1;
        ++entry;
        if (entry->mode() != list_end) goto next_entry;
        return done(true);
    }
}

Answer manage() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<PlacementManager> self{s0};
    constexpr Cursor<PlacementEntry> entry{s1};
    constexpr Int index{s2}, life{v1}, state{v1}, request{v1}, k{v1};
    constexpr Ref<PlacedObject> record{a0};

    ROUTINE(0x8011D788, 13) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        v0 = 1;
        if (life == manager_running) goto run;
        v0 = s32(life) < 2;
        RUN(0x8011D7BC, 0x8011D7E8, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(manager_setting_up) {
            goto set_up;
        }
        WHEN(manager_ending_2, manager_ending_3) {
            goto call_8007ADD0;
        }
        goto leave;

        // A set-up that runs out of records is repeated whole on the next run.
    set_up:
        BLOCK(0x8011D7F0, 1);
        k = 0;
    clearing:
        JOIN(0x8011D7F4, 11);
        self->tracked()[s16(k)] = 0;
        k = k + 1;
        if (s16(k) < s32(slot_count)) goto clearing;
        BLOCK(0x8011D820, 12);
        entry = standing_lists[list_selector];
        index = 0;
        if (entry->mode() == list_end) goto set_up_done;
        RUN(0x8011D850, 0x8011D870, create_standing(entry, index));
        if (!passed()) goto leave;
    set_up_done:
        BLOCK(0x8011D8E0, 4);
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto leave;

    run:
        BLOCK(0x8011D8F0, 4);
        state = self->state();
        v0 = 1;
        if (state == none_out) goto tracked_test;
        BLOCK(0x8011D900, 2);
        if (state == tracked_out) goto end_tracked;
        BLOCK(0x8011D908, 2);
        goto leave;

    tracked_test:
        BLOCK(0x8011D910, 6);
        if (!progress_800BF816) goto serve_request;
        BLOCK(0x8011D928, 6);
        if (progress_800BF817 != tracked_800BF817) goto serve_request;
        BLOCK(0x8011D940, 17);
        entry = tracked_lists[list_selector];
        index = 0;
        if (entry->mode() == list_end) goto tracked_done;
        RUN(0x8011D984, 0x8011D9A4, create_tracked(self, entry, index));
        if (!passed()) goto leave;
    tracked_done:
        BLOCK(0x8011DA2C, 3);
        self->state() = self->state() + 1;

        // Once progress_800BF816 is clear, a request for the standing set turns into one to make it now.
    serve_request:
        JOIN(0x8011DA38, 5);
        request = placement_request;
        v0 = request_once_800BF816_clear;
        if (request == create_again) goto create_standing_again;
        BLOCK(0x8011DA4C, 2);
        if (request != request_once_800BF816_clear) goto leave;
        BLOCK(0x8011DA54, 5);
        v0 = create_again;
        if (progress_800BF816) goto leave;
        BLOCK(0x8011DA68, 3);
        placement_request = create_again;
        goto leave;
    create_standing_again:
        BLOCK(0x8011DA74, 21);
        placement_request = no_request;
        entry = standing_lists[list_selector];
        index = 0;
        if (entry->mode() == list_end) goto leave;
        RUN(0x8011DAC8, 0x8011DAE8, create_standing(entry, index));
        if (!passed()) goto leave;
        BLOCK(0x8011DB58, 2);
        goto leave;

        // Once progress_800BF816 is 0 again, every object of the tracked set is told to end.
    end_tracked:
        BLOCK(0x8011DB60, 5);
        if (progress_800BF816) goto leave;
        k = 0;
    ending:
        BLOCK(0x8011DB74, 6);
        record = self->tracked()[s16(k)];
        if (record == 0) goto next_slot;
        BLOCK(0x8011DB8C, 3);
        record->lifecycle_byte() = class_ending;
        self->tracked()[s16(k)] = 0;
    next_slot:
        JOIN(0x8011DB98, 3);
        k = k + 1;
        if (s16(k) < s32(slot_count)) goto ending;
        BLOCK(0x8011DBA4, 2);
        self->state() = none_out;
        goto leave;

    call_8007ADD0:
        BLOCK(0x8011DBAC, 2);
        CALL(resident_8007ADD0(self), 0x8011DBB4);
    leave:
        BLOCK(0x8011DBB4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::placed_objects

BODY(stage_g, func_8011D788, stage_g::placed_objects::manage());
