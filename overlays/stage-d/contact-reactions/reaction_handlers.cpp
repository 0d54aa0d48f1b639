// Reaction handlers of the acting record: on a contact with one of an object's part records they write its reaction
// code and fields, record the object and end the pass.
#include "overlays/stage-d/contact-reactions/contact_reactions.h"

namespace stage_d::contact_reactions {
namespace {

/// The reaction code that each handler writes into the acting record.
enum Reaction : u8 { part_1_reaction = 2, later_part_reaction = 5 };

constexpr s16 value_156 = 20;

/// Part 1 reacts only while the acting record's +0x147 is 0 and the part's word +0x2C less the object's +0x80 is not
/// below the acting record's +0x2E.
Answer react_to_part_1() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> acting{s0};  // R, a record with the main actor's extended fields
    constexpr Ref<Actor> object{s1};

    ROUTINE(0x801147EC, 8) {
        frame.open();
        object = a1;
        acting = a0;
        CALL(resident_80024BD8(acting, object, object->part(1)), 0x8011480C, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80114814, 4);
        if (acting->byte_147() != 0) goto out;
        BLOCK(0x80114824, 8);
        if (s32(object->part(1)->world_x() - object->horizontal_radius()) < acting->x()) goto out;
        BLOCK(0x80114844, 12);
        {
            acting->half_156() = value_156;
            const s32 sum_80 = u16(object->horizontal_radius()) + u16(acting->horizontal_radius());
            acting->reaction_code() = part_1_reaction;
            contact_object_ptr = object;
            end_walk();
            acting->half_152() = -sum_80;
        }
    out:
        JOIN(0x80114874, 5);
        return frame.ret();
    }
}

/// Answers 1 when a part from 2 up to the last but one reacts; a part whose +0x16 is above 0 ends the walk.
Answer react_to_later_part() {
    constexpr Frame frame{40, 16, s3, s2, ra, s1, s0};
    constexpr Ref<MainActor> acting{s3};          // R, a record with the main actor's extended fields
    constexpr Ref<Actor> object{s2}, cursor{s1};  // the word at cursor+0xC0 is the part in hand
    constexpr Ref<ContactPart> part{a2};
    constexpr Int index{s0};

    ROUTINE(0x801148D8, 13) {
        frame.open();
        object = a1;
        index = 2;
        acting = a0;
        if (!(2 < object->part_count() - 1)) goto none;
        BLOCK(0x8011490C, 1);
        cursor = word(object) + 8;
        do {
            JOIN(0x80114910, 6);
            part = cursor->part(0);
            v0 = 0;
            if (part->state_16() > 0) goto out;
            BLOCK(0x80114928, 3);
            CALL(resident_80024BD8(acting, object, part), 0x80114934, 2);
            index = index + 1;
            if (v0 != 0) {
                BLOCK(0x8011493C, 10);
                v0 = 1;
                acting->reaction_code() = later_part_reaction;
                acting->byte_15C() = 1;
                contact_object_ptr = object;
                end_walk();
                goto out;
            }
            BLOCK(0x80114964, 6);
            cursor = word(cursor) + 4;
        } while (index < object->part_count() - 1);
    none:
        BLOCK(0x8011497C, 1);
        v0 = 0;
    out:
        JOIN(0x80114980, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::contact_reactions

BODY(stage_d, func_801147EC, contact_reactions::react_to_part_1());
BODY(stage_d, func_801148D8, contact_reactions::react_to_later_part());
