// Stage I's item-list actor: it owns one of the overlay's lists of placed items, marks each frame those that lie
// within a distance band and a cone around a direction from a reference point, and draws the marked ones not yet
// taken.
#include "game/stage-i/item_list.h"

#include "game/game.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-i/routines.h"
#include "game/transform.h"

namespace stage_i::item_list {
namespace {

constexpr Table<Address> item_lists{0x801187CC};               // by list number
constexpr s32 counted_table_index = 2, other_table_index = 4;  // handed to resident_80077B38

/// The planar distances at which an item is in range, the last one excluded.
constexpr s32 nearest = 512, too_far = 4609;
/// The cone: the dot product with the direction must reach this many times the distance.
constexpr s32 cone_factor = 3488;

constexpr u8 marked_0B = 31, drawing_0B = 17, drawing_0D = 2;
constexpr u16 drawn_half = 0x1300;
constexpr u32 item_colour_word = 0x2C808080;  // GPU command 0x2C, colour 0x80, 0x80, 0x80

constexpr Routine in_range_and_cone{0x8010FDD8};
constexpr Routine distance_depth_cue{0x801160A4};  // (x, y, z, address of the colour word): depth-cues the word

/// a0: the item-list actor. Sets the actor up on its first run, and marks the items in range and cone on every run.
Answer item_list_behaviour() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ItemListActor> actor{s4};
    constexpr Cursor<ItemEntry> entry{s0};
    constexpr Int index{s1}, state{v1};

    ROUTINE(0x8010FF0C, 13) {
        frame.open();
        actor = a0;
        s2 = s5 = a0 + 0x60;
        state = actor->main_state();
        if (state == Life::running) goto frame_pass;
        BLOCK(0x8010FF40, 3);
        if (s32(state) >= Life::state_2) goto later_states;
        BLOCK(0x8010FF4C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x8010FF54, 2);
        goto finish;

    later_states:
        BLOCK(0x8010FF5C, 2);
        if (state == Life::state_2) goto finish;
        BLOCK(0x8010FF64, 2);
        if (state == Life::state_3) goto call_8007A624;
        BLOCK(0x8010FF6C, 2);
        goto finish;

    set_up:
        BLOCK(0x8010FF74, 9);
        actor->main_state() = Life::running;
        actor->kind_active_byte() = 1;
        actor->taken_mask() = 0;
        actor->list() = item_lists[actor->list_number()];

    frame_pass:
        JOIN(0x8010FF98, 23);
        reference_copy->x() = reference_position->x();
        reference_copy->y() = reference_position->y();
        reference_copy->z() = reference_position->z();
        direction_copy->x() = direction_vector->x();
        direction_copy->y() = direction_vector->y();
        direction_copy->z() = direction_vector->z();
        entry = actor->list();
        index = 0;
        actor->draw_mask() = 0;

    next_entry:
        JOIN(0x8010FFF4, 4);
        if (entry->marker() == end_of_list) goto walk_done;
        BLOCK(0x80110004, 2);
        v0 = actor->taken_mask();
        JOIN(0x8011000C, 4);
        v0 = v0 & entry_bit(index);
        JOIN(0x8011001C, 2);
        if (v0 != 0) goto entry_done;
        BLOCK(0x80110024, 2);
        a0 = entry;
        JOIN(0x8011002C, 2);
        CALL(in_range_and_cone(entry), 0x80110034, 2);
        if (v0 == 0) goto entry_done;
        BLOCK(0x8011003C, 4);
        actor->draw_mask() = actor->draw_mask() | entry_bit(index);
    entry_done:
        JOIN(0x8011004C, 3);
        ++index;
        ++entry;
        goto next_entry;

    walk_done:
        BLOCK(0x80110058, 4);
        actor->entry_count() = index;
        if (actor->draw_mask() == 0) goto finish;
        BLOCK(0x80110068, 6);
        actor->byte_0B() = marked_0B;
        actor->byte_01() = 1;
        CALL(resident_80077EFC(actor), 0x80110080, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x80110088, 2);
        CALL(resident_8007A624(actor), 0x80110090);
    finish:
        BLOCK(0x80110090, 9);
        return frame.ret();
    }
}

/// a0: an item entry. v0 = 1 when the item lies within the distance band and the cone around the direction, else 0.
Answer in_range_and_cone_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ItemEntry> entry{a0};
    constexpr Int dx{s2}, dy{s0}, dz{s1};

    ROUTINE(0x8010FDD8, 24) {
        frame.open();
        {
            const u16 item_x = u16(entry->x()), reference_x = u16(reference_copy->x());
            dx = s16(u16(item_x - reference_x));
            const u16 item_y = u16(entry->y()), reference_y = u16(reference_copy->y());
            dy = s16(u16(item_y - reference_y));
            const u16 item_z = u16(entry->z()), reference_z = u16(reference_copy->z());
            dz = s16(u16(item_z - reference_z));
        }
        CALL(resident_800781E0(dx, dz), 0x8010FE38, 4);
        if (s32(v0) >= too_far) goto outside;
        BLOCK(0x8010FE48, 2);
        if (s32(v0) < nearest) goto outside;
        BLOCK(0x8010FE50, 12);
        {
            const u32 xx = u32(mul(dx, dx));
            const u32 yy = u32(mul(dy, dy));
            const u32 zz = u32(mul(dz, dz));
            a0 = xx + yy + zz;
        }
        CALL(resident_80077FB0(a0), 0x8010FE80, 28);
        {
            const s32 distance = s32(v0 & 0xFFFF);
            const u32 along_x = u32(mul(direction_copy->x(), dx));
            const u32 along_y = u32(mul(direction_copy->y(), dy));
            const u32 along_z = u32(mul(direction_copy->z(), dz));
            const s32 dot = s32(along_x + along_y + along_z);
            v0 = dot >= distance * cone_factor ? 1 : 0;
        }
        goto finish;

    outside:
        BLOCK(0x8010FEF0, 1);
        v0 = 0;
    finish:
        JOIN(0x8010FEF4, 6);
        return frame.ret();
    }
}

/// a0: the item-list actor. Draws, through the actor itself, every item that the frame pass marked and that has not
/// been taken.
Answer draw_items() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<ItemListActor> actor{s0};
    constexpr Cursor<ItemFromKind> item{s1};
    constexpr Int index{s2}, half{s4};
    constexpr Int x{a0}, y{a1}, z{a2};

    ROUTINE(0x8010FC70, 15) {
        frame.open();
        actor = a0;
        s3 = a0 + 0x60;
        v0 = actor->entry_count();
        v1 = actor->list();
        if (s32(v0) <= 0) goto finish;
        BLOCK(0x8010FCAC, 5);
        index = 0;
        item = v1 + 3;
        half = drawn_half;
        s6 = resource_ptr_table.address;
        s5 = 0x80120000;

    next_item:
        BLOCK(0x8010FCC0, 6);
        if ((actor->draw_mask() & entry_bit(index)) == 0) goto item_done;
        BLOCK(0x8010FCD8, 5);
        if ((actor->taken_mask() & entry_bit(index)) != 0) goto item_done;
        BLOCK(0x8010FCEC, 26);
        x = item->x();
        y = item->y();
        z = item->z();
        actor->fine_x() = x << 16;
        actor->fine_y() = y << 16;
        actor->byte_0B() = drawing_0B;
        actor->half_7A() = half;
        actor->half_7C() = half;
        actor->half_7E() = half;
        actor->cleared_47() = 0;
        actor->cleared_5A() = 0;
        actor->byte_0D() = drawing_0D;
        actor->colour_word() = item_colour_word;
        actor->fine_z() = z << 16;
        CALL(distance_depth_cue(x, y, z, actor + 0x18), 0x8010FD54, 8);
        actor->cleared_5C() = 0;
        actor->resource() = resource_800ECF80;
        if (item->kind() != counted_item) goto other_kind;
        BLOCK(0x8010FD74, 3);
        a2 = counted_table_index;
        goto call_80077B38;
    other_kind:
        BLOCK(0x8010FD80, 2);
        a2 = other_table_index;
    call_80077B38:
        JOIN(0x8010FD88, 2);
        CALL(resident_80077B38(actor, stage_sprite_descriptors, a2), 0x8010FD90, 2);
        CALL(resident_8003C2D4(actor), 0x8010FD98);  // draws the actor
    item_done:
        BLOCK(0x8010FD98, 6);
        ++index;
        ++item;
        if (s32(index) < actor->entry_count()) goto next_item;

    finish:
        BLOCK(0x8010FDB0, 10);
        return frame.ret();
    }
}

/// The actor as entry_status sees it, from its +0x60.
struct MasksView : Record {
    FIELD(u32, taken_mask, 0x14)
};

/// a0: the item-list actor, a1: an entry, a2: its index. v0 = -1 at the end of the list, 1 when it has not been
/// taken, 0 when it has.
Answer entry_status() {
    constexpr Ref<ItemEntry> entry{a1};
    constexpr Int index{a2};

    ROUTINE(0x801100B4, 4) {
        v1 = entry->marker();
        {
            const bool at_end = v1 == end_of_list;
            a0 = a0 + 0x60;
            if (at_end) return leave(0x801100DC);
        }
        BLOCK(0x801100C4, 6);
        v0 = (a0.as<MasksView>()->taken_mask() & entry_bit(index)) == 0 ? 1 : 0;
        return ret();
    }
}

/// The end-of-list answer of entry_status.
Answer end_of_list_status() {
    ROUTINE(0x801100DC, 2) {
        v0 = -1;
        return ret();
    }
}

}  // namespace
}  // namespace stage_i::item_list

BODY(stage_i, func_8010FF0C, stage_i::item_list::item_list_behaviour());
BODY(stage_i, func_8010FDD8, stage_i::item_list::in_range_and_cone_body());
BODY(stage_i, func_8010FC70, stage_i::item_list::draw_items());
BODY(stage_i, func_801100B4, stage_i::item_list::entry_status());
BODY(stage_i, func_801100DC, stage_i::item_list::end_of_list_status());
