// Small routines between the stage object list pass and the actor set: a predicate on the actor's flag bits, the
// placing of one record beside another, and the pass that hands the third list's stage objects to the contact pass.
#include "game/actor_set.h"
#include "game/contact.h"

namespace stage_f::object_pass_leaves {
namespace {

constexpr Routine answer_one{0x8010CF54};
constexpr u16 bit_0x200 = 0x200;

/// 1 while the actor's byte +0x174 is nonzero or its flag bits have bit 0x200, else 0.
Answer test_flag_bits() {
    constexpr Ref<ActorSetActor> self{a0};

    ROUTINE(0x8010CF30, 4) {
        if (self->flag_bits_174() != 0) return leave(answer_one.address);
        BLOCK(0x8010CF40, 5);
        return ret((self->flag_bits() & bit_0x200) != 0 ? 1 : 0);
    }
}

/// Places record A beside record B, along contact_angle at the sum of their sizes (+0x80), when resident_80022F04
/// says so. Only the integer halves of x and z change.
Answer place_beside() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Actor> placed{s0}, reference{s1};
    constexpr Int dx{s2};

    ROUTINE(0x8010CF5C, 8) {
        frame.open();
        placed = a0;
        reference = a1;
        CALL(resident_80022F04(placed, reference), 0x8010CF7C, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8010CF84, 3);
        CALL(resident_cos(contact_angle), 0x8010CF90, 9);
        dx = mul(placed->record_size() + reference->record_size(), v0) >> 12;
        CALL(resident_sin(contact_angle), 0x8010CFB4, 14);
        placed->x() = reference->x() + dx;
        placed->z() = reference->z() - (mul(placed->record_size() + reference->record_size(), v0) >> 12);
    leave:
        JOIN(0x8010CFEC, 6);
        return frame.ret();
    }
}

/// Hands every stage object of the third list whose flag bit 1 is clear and whose kind is 0, 4 or 5 to `contact_pass`.
Answer pass_stage_objects(Routine contact_pass) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Cursor<ObjectListEntry> entry{s0};
    constexpr Ref<Actor> object{s1};
    constexpr Var<u8> kind{v0};

    ROUTINE(0x8010D004, 10) {
        frame.open();
        entry = object_list_desc[2]->list_a();
        {
            const u8 count = object_list_desc[2]->count_a();
            outer_pass_cursor = count;
            if (count == 0) goto leave;
        }

    next_entry:
        BLOCK(0x8010D02C, 10);
        --outer_pass_cursor;
        object = entry->actor();
        ++entry;
        if ((object->flags() & ActorFlag::flag_0x02) != 0) goto at_0x8010D08C;
        BLOCK(0x8010D054, 11);
        kind = object->kind();
        if (kind != 0 && kind != 4 && kind != 5) goto at_0x8010D08C;
        BLOCK(0x8010D080, 3);
        CALL(contact_pass(object), 0x8010D08C, 3);
        if (outer_pass_cursor != 0) goto next_entry;
    leave:
        BLOCK(0x8010D098, 6);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_f::object_pass_leaves

BODY(stage_f, func_8010CF30, stage_f::object_pass_leaves::test_flag_bits());
BODY(stage_f, func_8010CF5C, stage_f::object_pass_leaves::place_beside());
BODY(stage_f, func_8010D004, stage_f::object_pass_leaves::pass_stage_objects({0x8010CBB8}));
// Stage G: the kind pass.
BODY(stage_g, func_80112C58, stage_f::object_pass_leaves::pass_stage_objects({0x80112140}));
BODY(stage_i, func_8010A4A0, stage_f::object_pass_leaves::pass_stage_objects({0x80109DBC}));
