// Trigger points of stage I's third-list objects: small upright cylinders, each armed by one bit of its object's armed
// mask, that fire once when an actor's cylinder touches them. Firing moves the point's bit from the armed mask to the
// fired mask and hands the point on; at most one point of an object fires in a call.
#include "game/actor_set.h"
#include "game/contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/stage-i/item_list.h"
#include "game/stage-i/routines.h"

namespace stage_i::trigger_points {
namespace {

// A third-list object's trigger_block (+0x6A, +0x6C, +0x70 and +0x74) and the trigger_point's size index and x, y, z
// lie where the item list's declarations name them, so these borrow that layout.
using ThirdListObject = item_list::ItemListActor;
using TriggerPoint = item_list::ItemEntry;

/// The horizontal radius and vertical half-extent of each size index.
struct TriggerSize : Record {
    static constexpr u32 size = 4;
    FIELD(s16, radius, 0)
    FIELD(s16, half_extent, 2)
};
constexpr Array<TriggerSize> trigger_size_table{0x801186C0};

/// The actor that touches points.
struct TriggeringActor : ActorSetActor {
    FIELD(u8, contact_flag_5E, 0x5E)  // the contact flag, set by a contact with a point of nonzero size index
};

/// For each kind of the third list below 9, what the trigger pass does with an object of it: a call of
/// resident_80022060, a test of its points, or nothing.
constexpr Table<u32> trigger_action_table{0x80108FA0};
constexpr u32 listed_kinds = 9;

/// Only an object whose byte +0 is exactly this takes part in the trigger pass.
constexpr u8 taking_part = 1;
/// Bit 9 of the actor's flag word, which disables the trigger pass.
constexpr u16 pass_disabled_bit = 0x0200;
/// The value of progress_800BF85C under which the pass tests points.
constexpr u32 points_tested = 2;
/// a0 of the resident_8004ED94 call that the contact flag's first setting makes, and what +0x40 is set to.
constexpr s32 first_contact_a0 = 103;
constexpr u16 half_40_value = 90;

/// Moves a fired point's bit from the armed mask to the fired one, each read just before its store.
inline void disarm(Ptr<ThirdListObject> object, u32 bit) {
    object->fired_mask() = object->fired_mask() | bit;
    object->armed_mask() = object->armed_mask() & ~bit;
}

constexpr Routine touches_point{0x80109F14};

/// a0: an actor, a1: a trigger point. v0 = 1 when the actor's cylinder touches the point's, else 0.
Answer touches_point_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TriggeringActor> actor{s1};
    constexpr Ref<TriggerPoint> point{s2};
    constexpr Int size_index{s0}, dx{v0}, dz{v1};

    ROUTINE(0x80109F14, 26) {
        frame.open();
        actor = a0;
        point = a1;
        dx = actor->x();
        dx = dx - point->x();
        dz = actor->z();
        dz = dz - point->z();
        CALL(measure_distance(dx, dz), 0x80109F7C, 12);
        {
            const u16 distance = u16(v0);
            size_index = point->size_index();
            const s32 radius = actor->collision_radius();
            if (radius + trigger_size_table[size_index]->radius() < s32(distance)) {
                v0 = 0;
                goto finish;
            }
        }
        BLOCK(0x80109FAC, 13);
        {
            const u16 actor_y = u16(actor->y()), point_y = u16(point->y()), offset = u16(actor->vertical_offset());
            const s16 half_extent = trigger_size_table[size_index]->half_extent();
            const s32 t = u16(actor_y - point_y + offset + u16(half_extent));
            const s32 u = actor->vertical_extent_86() + 2 * half_extent;
            v0 = 0;
            if (u < t) goto finish;
        }
        BLOCK(0x80109FE0, 3);
        v0 = 1;
        if (size_index == 0) goto finish;
        BLOCK(0x80109FEC, 4);
        if (actor->contact_flag_5E() != 0) goto at_0x8010A008;
        BLOCK(0x80109FFC, 3);
        CALL(resident_8004ED94(first_contact_a0, 65), 0x8010A008, 5);
        actor->contact_flag_5E() = 1;
        actor->half_40() = half_40_value;
        v0 = 1;
    finish:
        JOIN(0x8010A01C, 6);
        return frame.ret();
    }
}

/// a0: an actor. Each third-list object that takes part goes by its kind to resident_80022060, to a test of its
/// trigger points, or nowhere.
Answer trigger_pass() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<TriggeringActor> actor{s6};
    constexpr Entry entry{s7};
    constexpr Ref<ThirdListObject> object{s1};
    constexpr Cursor<TriggerPoint> point{s0};
    constexpr Int index{s2}, count{s3}, bit{s4}, kind{v0};

    ROUTINE(0x8010A034, 16) {
        frame.open();
        actor = a0;
        if (actor->half_16E() == 0) goto finish;
        BLOCK(0x8010A074, 5);
        if (progress_800BF80D != 0) goto finish;
        BLOCK(0x8010A088, 4);
        if ((u16(actor->flag_word_17E()) & pass_disabled_bit) != 0) goto finish;
        BLOCK(0x8010A098, 9);
        if (!begin_list_a(entry, lists_2)) goto finish;
        do {
            BLOCK(0x8010A0BC, 9);
            take_counted(entry, object);
            if (object->kind_active_byte() != taking_part) goto next_object;
            BLOCK(0x8010A0E0, 4);
            if (u32(kind = object->kind()) >= listed_kinds) goto next_object;
            BLOCK(0x8010A0F0, 7);
            JUMP(trigger_action_table[kind])
            CASE(0x8010A10C, 3) {
                CALL(resident_80022060(actor, object), 0x8010A118, 2);
                goto next_object;
            }
            CASE(0x8010A150, 5) {
                if (progress_800BF85C != points_tested) goto next_object;
                BLOCK(0x8010A164, 3);
                count = object->point_count();
                index = 0;
                if (s32(count) <= 0) goto next_object;
                BLOCK(0x8010A170, 2);
                point = object->points();
                do {
                    JOIN(0x8010A178, 5);
                    bit = item_list::entry_bit(index);
                    if ((object->armed_mask() & u32(bit)) == 0) goto next_point;
                    BLOCK(0x8010A18C, 2);
                    CALL(touches_point(actor, point), 0x8010A194, 2);
                    if (v0 != 0) goto fire;
                next_point:
                    BLOCK(0x8010A19C, 6);
                    ++index;
                    ++point;
                } while (s32(index) < s32(count));
                goto next_object;

            fire:  // it stands before the case in the image
                BLOCK(0x8010A120, 10);
                disarm(object, bit);
                CALL(account_taken_item(object, point, 0), 0x8010A148, 2);
                goto next_object;
            }
            ALSO(0x8010A1B4);
            END_JUMP

        next_object:
            BLOCK(0x8010A1B4, 5);
        } while (object_pass_cursor != 0);
    finish:
        JOIN(0x8010A1C8, 12);
        return frame.ret();
    }
}

/// a0: an actor, a1: an object. Tests the object's points alone; v0 = what the firing left, 0 when none fired, or
/// the point count when it is not positive.
Answer test_object_points() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<TriggeringActor> actor{s4};
    constexpr Ref<ThirdListObject> object{s5};
    constexpr Cursor<TriggerPoint> point{s0};
    constexpr Int index{s1}, count{s2}, bit{s3};

    ROUTINE(0x8010A550, 14) {
        frame.open();
        actor = a0;
        object = a1;
        v0 = count = object->point_count();
        if (s32(count) <= 0) goto finish;
        BLOCK(0x8010A588, 2);
        index = 0;
        point = object->points();
        do {
            JOIN(0x8010A590, 6);
            bit = item_list::entry_bit(index);
            if ((object->armed_mask() & u32(bit)) == 0) goto next_point;
            BLOCK(0x8010A5A8, 2);
            CALL(touches_point(actor, point), 0x8010A5B0, 2);
            if (v0 == 0) goto next_point;
            BLOCK(0x8010A5B8, 11);
            disarm(object, bit);
            CALL(account_taken_item(object, point, 0), 0x8010A5E4, 2);
            goto finish;
        next_point:
            BLOCK(0x8010A5EC, 5);
            ++index;
            ++point;
        } while (s32(index) < s32(count));
        BLOCK(0x8010A600, 1);
        v0 = 0;
    finish:
        JOIN(0x8010A604, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::trigger_points

BODY(stage_i, func_80109F14, stage_i::trigger_points::touches_point_body());
BODY(stage_i, func_8010A034, stage_i::trigger_points::trigger_pass());
BODY(stage_i, func_8010A550, stage_i::trigger_points::test_object_points());
