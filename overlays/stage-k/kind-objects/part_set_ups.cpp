// Two set-up handlers of the kind objects that link part records: each takes a fixed number of records from the object
// stack, places them from its entries in the overlay's data and hands each to resident_80051B04, or retires the object
// when the stack holds too few. func_80110918 sets up the craft, which then publishes itself in anchor_actor_ptr for
// the objects that find it there.
#include "game/stage-k/objects.h"
#include "game/stage-k/routines.h"

namespace stage_k::kind_objects {
namespace {

/// A cursor over the record's part links: the record's address plus 4 per part.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<Part>, part, 0xC0)
};

constexpr Address two_part_entries = 0x8011A678, craft_entries = 0x8011A68C;  // PartDescription entries
constexpr u8 two_parts = 2, craft_parts = 3;
constexpr s32 value_12 = 12;  // a1 of resident_80051B04
constexpr s16 two_part_extent_80 = 140, two_part_extent_82 = 280, two_part_extent_84 = 140, two_part_extent_86 = 140;
constexpr u8 kept_flag_bits = 0xC0, set_flag_bit = 0x80;
constexpr s16 craft_part_0_half_0A = 1024;

constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
constexpr Ref<KindObject> self{s0};
constexpr Int index{s1};
constexpr Cursor<PartSlot> slot{s2};
constexpr Cursor<PartDescription> entry{s3};

/// The count is stated first; with fewer records on the stack the object retires and takes none.
bool stack_short(u8 needed) {
    self->part_count() = needed;
    return object_stack_count < needed;
}

void start_linking(u8 count) {
    self->part_count_copy() = count;
    self->byte_0D() = 0;
}

/// The count is read again after each part.
bool next_part() {
    ++index;
    ++slot;
    ++entry;
    return s32(index) < s32(self->part_count());
}

/// As many parts as byte +8 says, from the entries on.
Answer link_parts(Address entries) {
    SECTION(0x80110838) {
        BLOCK(0x80110838, 3);
        index = 0;
        slot = self;
        entry = entries;
        do {
            JOIN(0x80110844, 2);
            CALL(resident_8007AAE8(), 0x8011084C, 29);
            slot->part() = v0;
            place_part_clearing_08_to_0C(slot->part(), entry);  // through the link again for each field
            a0 = slot->part();
            a2 = s32(entry->half_08());
            CALL(resident_80051B04(a0.as<Record>(), value_12, a2), 0x801108C0, 5);
        } while (next_part());
        return done();
    }
}

/// Two parts, with extents of their own.
Answer set_up_two_parts() {
    ROUTINE(0x801107DC, 15) {
        frame.open();
        self = a0;
        if (stack_short(two_parts)) {
            BLOCK(0x80110818, 2);
            self->lifecycle_byte() = Life::retiring;
            goto finish;
        }
        BLOCK(0x80110820, 6);
        start_linking(two_parts);
        if (self->part_count() != 0) {
            RUN(0x80110838, 0x801108C0, link_parts(two_part_entries));
        }
        BLOCK(0x801108D4, 10);
        set_extents(self, two_part_extent_80, two_part_extent_82, two_part_extent_84, two_part_extent_86);
        self->flags_0B() = (self->flags_0B() & kept_flag_bits) | set_flag_bit;
    finish:
        JOIN(0x801108FC, 7);
        return frame.ret();
    }
}

/// Three parts, part 0 with 1024 at its +0x0A; the craft then stands in anchor_actor_ptr.
Answer set_up_craft() {
    ROUTINE(0x80110918, 15) {
        frame.open();
        self = a0;
        if (stack_short(craft_parts)) {
            BLOCK(0x80110954, 2);
            self->lifecycle_byte() = Life::retiring;
            goto finish;
        }
        BLOCK(0x8011095C, 4);
        start_linking(craft_parts);
        if (self->part_count() != 0) {
            RUN(0x8011096C, 0x801109F4, link_parts(craft_entries));
        }
        BLOCK(0x80110A08, 6);
        self->part(0)->half_0A() = craft_part_0_half_0A;
        self->kind_variant() = 0;
        CALL(resident_800517F8(self), 0x80110A20, 2);
        anchor_actor_ptr = self;
    finish:
        JOIN(0x80110A28, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::kind_objects

BODY(stage_k, func_801107DC, kind_objects::set_up_two_parts());
BODY(stage_k, func_80110918, kind_objects::set_up_craft());
