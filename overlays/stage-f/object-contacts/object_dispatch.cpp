// One stage object against the records of list A of the second descriptor and then of the first, each given the
// contact routine that its kind or its class picks.
#include "game/contact.h"
#include "game/object_walk.h"

namespace stage_f_object_contacts {
namespace {

// In the first walk (list A of the second descriptor): the kinds that go to resident_800241FC, and those of this
// overlay's handlers.
constexpr int first_resident_kind = 14, last_resident_kind = 15, high_resident_kind = 50;
constexpr int block_kind = 74, barrier_or_platform_kind = 76;
// In the second walk (list A of the first descriptor), of class 2: kind 84 goes to resident_800241FC, and kind 8 to one
// of two resident routines as the object's own kind chooses.
constexpr int typed_class = 2;  // the record's kind picks its contact routine
constexpr int circular_obstacle_class = 9;
constexpr int caught_kind = 83, object_kind_chosen = 8, resident_typed_kind = 84;
constexpr int object_kind_800241FC = 5;

constexpr Routine block_contact{0x8010B1E0}, barrier_contact{0x8010B3F8}, circular_obstacle_contact{0x8010CA60},
    catch_record{0x8010AAA8};

Answer dispatch_contacts() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> object{s0}, record{a1};
    constexpr Entry entry{s1};
    constexpr Int kind{v1}, contact_class{v1};

    ROUTINE(0x8010CBB8, 13) {
        frame.open();
        object = a0, s2 = scratchpad;
        if (!begin_list_a(entry, lists_1)) goto first_list;
        do {
            BLOCK(0x8010CBEC, 9);
            if (!take_taking_part_counted(entry, record)) goto next_second;
            BLOCK(0x8010CC10, 4);
            if ((kind = record->kind()) == high_resident_kind) goto call_800241FC_second_list;
            BLOCK(0x8010CC20, 2);
            if (kind > high_resident_kind) goto above_high;
            BLOCK(0x8010CC28, 2);
            if (kind > last_resident_kind) goto next_second;
            BLOCK(0x8010CC30, 2);
            if (kind >= first_resident_kind) goto call_800241FC_second_list;
            BLOCK(0x8010CC38, 2);
            goto next_second;
        above_high:
            BLOCK(0x8010CC40, 3);
            if (kind == block_kind) goto block;
            BLOCK(0x8010CC4C, 2);
            if (kind != barrier_or_platform_kind) goto next_second;
            BLOCK(0x8010CC54, 2);
            goto barrier;
        call_800241FC_second_list:
            BLOCK(0x8010CC5C, 2);
            CALL(resident_800241FC(object, record), 0x8010CC64, 2);
            goto next_second;
        block:
            BLOCK(0x8010CC6C, 2);
            CALL(block_contact(object, record), 0x8010CC74, 2);
            goto next_second;
        barrier:
            BLOCK(0x8010CC7C, 2);
            CALL(barrier_contact(object, record), 0x8010CC84);
        next_second:
            BLOCK(0x8010CC84, 4);
        } while (object_pass_cursor != 0);
    first_list:
        BLOCK(0x8010CC94, 6);
        if (!begin_list_a(entry, lists_0)) goto finish;
        do {
            BLOCK(0x8010CCAC, 9);
            if (!take_taking_part_counted(entry, record)) goto next_first;
            BLOCK(0x8010CCD0, 4);
            if ((contact_class = record->contact_class()) == circular_obstacle_class) goto obstacle;
            BLOCK(0x8010CCE0, 2);
            if (contact_class != typed_class) goto next_first;
            BLOCK(0x8010CCE8, 2);
            goto typed;
        obstacle:
            BLOCK(0x8010CCF0, 2);
            CALL(circular_obstacle_contact(object, record), 0x8010CCF8, 2);
            goto next_first;
        typed:
            BLOCK(0x8010CD00, 6);
            if ((kind = record->kind()) != caught_kind) goto not_caught;
            BLOCK(0x8010CD18, 2);
            CALL(catch_record(object, record), 0x8010CD20, 2);
            goto next_first;
        not_caught:
            BLOCK(0x8010CD28, 2);
            if (kind != object_kind_chosen) goto typed_kind;
            BLOCK(0x8010CD30, 4);
            if (object->kind() == object_kind_800241FC) goto call_800241FC_first_list;
            BLOCK(0x8010CD40, 2);
            CALL(resident_8002423C(object, record), 0x8010CD48, 2);
            goto next_first;
        typed_kind:
            BLOCK(0x8010CD50, 2);
            if (kind != resident_typed_kind) goto next_first;
        call_800241FC_first_list:
            BLOCK(0x8010CD58, 2);
            CALL(resident_800241FC(object, record), 0x8010CD60);
        next_first:
            BLOCK(0x8010CD60, 4);
        } while (object_pass_cursor != 0);
    finish:
        BLOCK(0x8010CD70, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_object_contacts

BODY(stage_f, func_8010CBB8, stage_f_object_contacts::dispatch_contacts());
