// A chain record against the first two part records of a list object: the first part that touches may take the
// record beside it or onto it, and the contact is reported.
#include "game/stage-d/passes.h"

namespace stage_d_passes {
namespace {

constexpr int placement_enabled = 16;  // ChainRecord::placement_enable: the record may be placed
constexpr int report_a3 = 0x200;

/// The placement, from the placement selector shifted right by 1.
enum Placement { ring_placement, ring_placement_too, height_placement, height_placement_too };

Answer contact_two_parts() {
    constexpr Frame frame{40, 16, s2, s3, s0, s1, ra};
    constexpr Ref<ChainRecord> record{s2};
    constexpr Ref<ListObject> object{s3};
    constexpr Ref<Actor> part_slot{s1};  // the object moved on by four bytes a part: part_slot->part(0) is the part
    constexpr Int slot_address{s1}, ring_x{s0}, answer{v0}, placement{v0};

    ROUTINE(0x80110298, 11) {
        frame.open();
        record = a0, object = a1, s0 = record + 0x60, part_slot = object;
        do {
            JOIN(0x801102C4, 3);
            CALL(resident_80022E04(record, object, part_slot->part(0)), 0x801102D0, 2);
            if (answer) goto touched;
            BLOCK(0x801103DC, 5);
            slot_address = slot_address + 4;
        } while (s32(slot_address) < s32(object + 8));
        goto finish;
    touched:
        BLOCK(0x801102D8, 4);
        if (record->placement_enable() != placement_enabled) goto report;
        BLOCK(0x801102E8, 5);
        if ((placement = record->placement_selector() >> 1) > height_placement_too) goto report;
        BLOCK(0x801102FC, 2);
        if (placement >= height_placement) goto height;
        BLOCK(0x80110304, 3);
        CALL(resident_cos(record->ring_heading() + half_turn), 0x80110310, 11);
        ring_x = fixed_mul(answer, reach_sum(record, object));
        CALL(resident_sin(record->ring_heading() + half_turn), 0x8011033C, 23);
        record->x() = part_slot->part(0)->x() + ring_x;
        record->z() = part_slot->part(0)->z() - fixed_mul(answer, reach_sum(record, object));
        record->y() = part_slot->part(0)->y();
        JOIN(0x80110398, 2);
        goto report_call;
    height:
        BLOCK(0x801103A0, 7);
        record->y() = part_slot->part(0)->y() + object->height_offset() + record->height_offset();
    report:
        JOIN(0x801103BC, 1);
    report_call:
        JOIN(0x801103C0, 4);
        CALL(resident_8001E860(record, object, part_slot->part(0), report_a3), 0x801103D0, 3);
        end_walk();
    finish:
        BLOCK(0x801103F0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d_passes

BODY(stage_d, func_80110298, stage_d_passes::contact_two_parts());
